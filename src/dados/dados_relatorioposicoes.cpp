#include "dados.h"

#include "sdebug.h"

#include <QDate>
#include <QSqlQuery>
#include <QTime>

namespace {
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
    return (ok && numero == TEMPERATURA_SEM_LEITURA) ? QString() : valor;
}

// "yyyy-MM-dd", a "T" or a blank, then the time, shown as "dd-MM-yyyy hh:mm:ss". The date and
// the time are read apart, so no time zone and no daylight-saving gap can touch them.
QString dataDoRelatorio(const QString &valor)
{
    if (valor.size() < 12 || (valor.at(10) != QLatin1Char('T') && valor.at(10) != QLatin1Char(' ')))
        return QString();
    const QDate data = QDate::fromString(valor.left(10), Qt::ISODate);
    const QTime hora = QTime::fromString(valor.mid(11), Qt::ISODate);
    if (!data.isValid() || !hora.isValid())
        return QString();
    return data.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ')
           + hora.toString(QStringLiteral("hh:mm:ss"));
}
} // namespace

void dados::insRelatorioPosicoes(const dadosRelatorioPosicoes &p)
{
    QSqlQuery query(m_db);
    consultar(query, SQL_INSERIR,
              {{QStringLiteral(":data"), textoSql(p.getData())},
               {QStringLiteral(":velocidade"), int(p.getVelocidade())},
               {QStringLiteral(":ignicao"), int(p.getIgnicao())},
               {QStringLiteral(":bloqueio"), int(p.getBloqueio())},
               {QStringLiteral(":bateria"), int(p.getBateria())},
               {QStringLiteral(":latitude"), p.getLatitude()},
               {QStringLiteral(":longitude"), p.getLongitude()},
               {QStringLiteral(":estado"), textoSql(p.getEstado())},
               {QStringLiteral(":municipio"), textoSql(p.getMunicipio())},
               {QStringLiteral(":rua"), textoSql(p.getRua())},
               {QStringLiteral(":bairro"), textoSql(p.getBairro())},
               {QStringLiteral(":numero"), int(p.getNumero())},
               {QStringLiteral(":satelite"), int(p.getSatelite())},
               {QStringLiteral(":memoria"), int(p.getMemoria())},
               {QStringLiteral(":gps"), int(p.getGps())},
               {QStringLiteral(":rpm"), int(p.getRpm())},
               {QStringLiteral(":ponto_referencia"), textoSql(p.getPontoReferencia())},
               {QStringLiteral(":hodometro"), p.getHodometro()},
               {QStringLiteral(":temperatura1"), textoSql(temperatura(p.getTemperatura1()))},
               {QStringLiteral(":temperatura2"), textoSql(temperatura(p.getTemperatura2()))},
               {QStringLiteral(":bateria2"), textoSql(p.getBateria2())},
               {QStringLiteral(":gps2"), textoSql(p.getGps2())},
               {QStringLiteral(":temperatura3"), textoSql(temperatura(p.getTemperatura3()))}},
              nullptr,
              QT_TRANSLATE_NOOP("dados",
                                "Erro ao inserir dados na tabela relatorio_posicoes\nDetalhes: "));
}

void dados::limparRelatorioPosicoes()
{
    QSqlQuery query(m_db);
    consultar(
        query, QStringLiteral("delete from relatorio_posicoes"), {},
        "dados::limparRelatorioPosicoes",
        QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela relatorio_posicoes.\nDetalhes: "));
}

QList<QStringList> dados::getRelatorioPosicoes()
{
    VELTO_LOG("dados::getRelatorioPosicoes", SDebug::BancoDeDados, " %s\n",
              "getRelatorioPosicoes()");

    QList<QStringList> linhas;
    linhas.append(QStringList{tr("Data"), tr("Velocidade"), tr("Ignição"), tr("Bloqueio"),
                              tr("Bateria"), tr("Latitude"), tr("Longitude"), tr("Estado"),
                              tr("Municí­pio"), tr("Rua"), tr("Bairro"), tr("Número"),
                              tr("Satélite"), tr("Memória"), tr("GPS"), tr("Ponto Ref. Emb."),
                              tr("Temp. 1"), tr("Temp. 2"), tr("Temp. 3")});

    QSqlQuery query(m_db);
    consultar(query,
              QStringLiteral("select data, velocidade, ignicao, bloqueio, bateria2, latitude, "
                             "longitude, estado, municipio, rua, bairro, numero, satelite, "
                             "memoria, gps2, ponto_referencia, temperatura1, temperatura2, "
                             "temperatura3 from relatorio_posicoes"),
              {}, "dados::getRelatorioPosicoes",
              QT_TRANSLATE_NOOP("dados",
                                "Erro ao obter dados da tabela relatorio_posicoes.\nDetalhes: "));
    for (QStringList &linha : linhasDeTexto(query, COLUNAS_RELATORIO)) {
        linha[0] = dataDoRelatorio(linha.at(0));
        linhas.append(linha);
    }
    return linhas;
}
