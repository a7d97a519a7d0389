/*
 * Stores vehicle positions in relatorio_posicoes and reads them back as rows of text for a report.
 * Both getRelatorioPosicoes overloads go through lerRelatorioPosicoes, which runs the select,
 * turns the rows into text and rewrites the date cell. The overload without arguments puts a
 * heading row in front, while the paged one returns data rows only. The headings, the select list
 * and COLUNAS_RELATORIO share one order of 19 columns and have to change together.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QDate>
#include <QSqlQuery>
#include <QTime>

#include <algorithm>

namespace {
// Lists 23 columns, more than the report shows. Binding is by name, so each placeholder needs a
// key of the same name in insRelatorioPosicoes.
const QString SQL_INSERIR = QStringLiteral(
    "insert into relatorio_posicoes (data, velocidade, ignicao, bloqueio, bateria, latitude, "
    "longitude, estado, municipio, rua, bairro, numero, satelite, memoria, gps, rpm, "
    "ponto_referencia, hodometro, temperatura1, temperatura2, bateria2, gps2, temperatura3) "
    "values (:data, :velocidade, :ignicao, :bloqueio, :bateria, :latitude, :longitude, :estado, "
    ":municipio, :rua, :bairro, :numero, :satelite, :memoria, :gps, :rpm, :ponto_referencia, "
    ":hodometro, :temperatura1, :temperatura2, :bateria2, :gps2, :temperatura3)");

// The readers address the cells by position (the map takes the date from cell 0 and the
// coordinates from cells 5 and 6), so the order is fixed. Battery and GPS are the second
// readings; bateria, gps, rpm and hodometro are stored but not reported.
const QStringList COLUNAS_RELATORIO{
    QStringLiteral("data"),         QStringLiteral("velocidade"),
    QStringLiteral("ignicao"),      QStringLiteral("bloqueio"),
    QStringLiteral("bateria2"),     QStringLiteral("latitude"),
    QStringLiteral("longitude"),    QStringLiteral("estado"),
    QStringLiteral("municipio"),    QStringLiteral("rua"),
    QStringLiteral("bairro"),       QStringLiteral("numero"),
    QStringLiteral("satelite"),     QStringLiteral("memoria"),
    QStringLiteral("gps2"),         QStringLiteral("ponto_referencia"),
    QStringLiteral("temperatura1"), QStringLiteral("temperatura2"),
    QStringLiteral("temperatura3")};

constexpr int TEMPERATURA_SEM_LEITURA = -125;

// -125 stands for a probe without a reading and is stored as an empty text.
QString temperatura(const QString &valor)
{
    bool ok = false;
    const int numero = valor.toInt(&ok, 10);
    // Only a whole number equal to -125 is blanked: "-125" becomes empty, while "23.5" or "-125.0"
    // does not parse as an integer and passes through unchanged.
    return (ok && numero == TEMPERATURA_SEM_LEITURA) ? QString() : valor;
}

// "yyyy-MM-dd", a "T" or a blank, then the time, shown as "dd-MM-yyyy hh:mm:ss". The date and
// the time are read apart, so no time zone and no daylight-saving gap can touch them.
QString dataDoRelatorio(const QString &valor)
{
    // Twelve characters are the least that can hold ten of date, the separator and some time. The
    // length is tested first because at(10) needs that character to exist.
    if (valor.size() < 12 || (valor.at(10) != QLatin1Char('T') && valor.at(10) != QLatin1Char(' ')))
        return QString();
    // Characters 0 to 9 are the date and those from 11 on the time. A time without seconds is
    // accepted too: "14:07" is shown as "14:07:00".
    const QDate data = QDate::fromString(valor.left(10), Qt::ISODate);
    const QTime hora = QTime::fromString(valor.mid(11), Qt::ISODate);
    // If either half is invalid the whole cell becomes empty, rather than showing half a date.
    if (!data.isValid() || !hora.isValid())
        return QString();
    return data.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ')
           + hora.toString(QStringLiteral("hh:mm:ss"));
}
} // namespace

void dados::insRelatorioPosicoes(const dadosRelatorioPosicoes &p)
{
    QSqlQuery query(m_db);
    // The three temperatures pass through temperatura() before they are stored, so readers of the
    // table do not meet the -125 marker. The hodometer goes in as the record gives it, without the
    // division by ten applied for veiculo_posicao.
    executarSql(query, SQL_INSERIR,
                {{":data", textoSql(p.getData())},
                 {":velocidade", int(p.getVelocidade())},
                 {":ignicao", int(p.getIgnicao())},
                 {":bloqueio", int(p.getBloqueio())},
                 {":bateria", int(p.getBateria())},
                 {":latitude", p.getLatitude()},
                 {":longitude", p.getLongitude()},
                 {":estado", textoSql(p.getEstado())},
                 {":municipio", textoSql(p.getMunicipio())},
                 {":rua", textoSql(p.getRua())},
                 {":bairro", textoSql(p.getBairro())},
                 {":numero", int(p.getNumero())},
                 {":satelite", int(p.getSatelite())},
                 {":memoria", int(p.getMemoria())},
                 {":gps", int(p.getGps())},
                 {":rpm", int(p.getRpm())},
                 {":ponto_referencia", textoSql(p.getPontoReferencia())},
                 {":hodometro", p.getHodometro()},
                 {":temperatura1", textoSql(temperatura(p.getTemperatura1()))},
                 {":temperatura2", textoSql(temperatura(p.getTemperatura2()))},
                 {":bateria2", textoSql(p.getBateria2())},
                 {":gps2", textoSql(p.getGps2())},
                 {":temperatura3", textoSql(temperatura(p.getTemperatura3()))}},
                QT_TRANSLATE_NOOP(
                    "dados", "Erro ao inserir dados na tabela relatorio_posicoes\nDetalhes: "));
}

void dados::limparRelatorioPosicoes()
{
    QSqlQuery query(m_db);
    // insRelatorioPosicoes does not clear the table, so this has to run before a new report is
    // stored if its rows must not mix with the old ones.
    executarSql(
        query, QStringLiteral("delete from relatorio_posicoes"), {},
        QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela relatorio_posicoes.\nDetalhes: "),
        "dados::limparRelatorioPosicoes");
}

QStringList dados::cabecalhoRelatorioPosicoes()
{
    // One title per entry of COLUNAS_RELATORIO, in the same order; "Bateria" and "GPS" therefore
    // head the columns bateria2 and gps2. The title for municipio contains a soft hyphen, so it
    // does not compare equal to the plainly written word. The texts are translated at each call
    // and follow the translator installed at that moment.
    return {tr("Data"),
            tr("Velocidade"),
            tr("Ignição"),
            tr("Bloqueio"),
            tr("Bateria"),
            tr("Latitude"),
            tr("Longitude"),
            tr("Estado"),
            tr("Municí\u00AD"
               "pio"),
            tr("Rua"),
            tr("Bairro"),
            tr("Número"),
            tr("Satélite"),
            tr("Memória"),
            tr("GPS"),
            tr("Ponto Ref. Emb."),
            tr("Temp. 1"),
            tr("Temp. 2"),
            tr("Temp. 3")};
}

// restricao is appended as SQL right after the table name, so it must be empty or start with a
// blank. Anything variable belongs in valores, under the placeholders that restricao names.
QList<QStringList> dados::lerRelatorioPosicoes(const QString &restricao, const ValoresSql &valores)
{
    QSqlQuery query(m_db);
    executarSql(
        query,
        QStringLiteral("select data, velocidade, ignicao, bloqueio, bateria2, latitude, "
                       "longitude, estado, municipio, rua, bairro, numero, satelite, "
                       "memoria, gps2, ponto_referencia, temperatura1, temperatura2, "
                       "temperatura3 from relatorio_posicoes")
            + restricao,
        valores,
        QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela relatorio_posicoes.\nDetalhes: "),
        "dados::getRelatorioPosicoes");
    QList<QStringList> linhas = linhasDeTexto(query, COLUNAS_RELATORIO);
    // Cell 0 is the date because COLUNAS_RELATORIO starts with data. A date that cannot be read
    // empties the cell but keeps the row, so the number of rows still agrees with the table.
    for (QStringList &linha : linhas)
        linha[0] = dataDoRelatorio(linha.at(0));
    return linhas;
}

QList<QStringList> dados::getRelatorioPosicoes()
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "getRelatorioPosicoes()");
    // Loads the whole table at once. The heading is present even when there are no positions, so
    // the data starts at row 1.
    return QList<QStringList>{cabecalhoRelatorioPosicoes()} + lerRelatorioPosicoes(QString(), {});
}

QList<QStringList> dados::getRelatorioPosicoes(int inicio, int quantidade)
{
    VELTO_LOG(SDebug::BancoDeDados, " getRelatorioPosicoes(%d, %d)\n", inicio, quantidade);
    // Ordering by rowid lets pages join up: (0, 50) and then (50, 50) neither repeat nor skip a
    // row while the table is unchanged. SQLite takes a negative limit as no limit, so a quantidade
    // of -1 is raised to 0 and returns nothing instead of the whole table.
    return lerRelatorioPosicoes(
        QStringLiteral(" order by rowid limit :quantidade offset :inicio"),
        {{":quantidade", std::max(0, quantidade)}, {":inicio", std::max(0, inicio)}});
}

int dados::contarRelatorioPosicoes()
{
    QSqlQuery query(m_db);
    // next() is reached only if the statement ran. A failure therefore returns 0, the same as an
    // empty table.
    if (!executarSql(query, QStringLiteral("select count(*) from relatorio_posicoes"), {},
                     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela "
                                                "relatorio_posicoes.\nDetalhes: "),
                     "dados::contarRelatorioPosicoes")
        || !query.next())
        return 0;
    // Counts data rows only, which suits the paged overload; the full list is one row longer
    // because of its heading.
    return query.value(0).toInt();
}
