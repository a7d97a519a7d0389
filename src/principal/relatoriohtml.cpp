/*
 * Builds HTML reports as strings, each with one table, from parallel lists or, for the panic test,
 * from one list of fields per row. Titles pass through titulo for translation, and cell values
 * through e, directly or by way of linha, so that data cannot break the markup. Reports made from
 * parallel lists stop at the shortest one. Vehicle plates and date conversions come from the
 * session object that the caller passes in.
 */
#include "principal/relatoriohtml.h"

#include "dados/dadosveiculo.h"
#include "sessao/cliconf.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <initializer_list>

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP calls below, or the lookup finds no
// translation and the source text is shown.
const char CONTEXTO[] = "frmMain";

// Translates at the moment of the call, so a report follows the translators installed then. The
// result goes into the page unescaped.
QString titulo(const char *texto)
{
    return QCoreApplication::translate(CONTEXTO, texto);
}

QString e(const QString &texto)
{
    return texto.toHtmlEscaped();
}

// Bounds the row loops so that at(i) stays inside each list. Sizes 3, 2 and 3 give two rows, and
// the surplus entries are left out; one empty list gives a table with just its header.
int menor(std::initializer_list<int> tamanhos)
{
    return std::min(tamanhos);
}

// A header row whose titles stand between "<tr><b><td>" and "</td></b></tr>".
QString cabecalho(const QStringList &titulos)
{
    return QStringLiteral("<tr><b><td>") + titulos.join(QStringLiteral("</td><td>"))
           + QStringLiteral("</td></b></tr>");
}

// Escapes the cells itself, so callers pass plain text: text escaped beforehand would be escaped
// twice, and markup would appear as text.
QString linha(const QStringList &celulas)
{
    QStringList escapadas;
    for (const QString &celula : celulas)
        escapadas.append(e(celula));
    return QStringLiteral("<tr><td>") + escapadas.join(QStringLiteral("</td><td>"))
           + QStringLiteral("</td></tr>");
}

// Built during static initialization, like FIM, so code that runs in another file's static
// initializers must not count on them.
const QString INICIO = QStringLiteral("<html><table border='2'>");
const QString FIM = QStringLiteral("</table></html>");

// Ends inside an open header row with its first th cell open. panicoTeste goes on with the first
// title and closes the cell and the row after the last one.
const char ESTILO_PANICO[]
    = "<html>  <style type=\"text/css\">.header {  border-style: solid;  background-color: "
      "#808080;    color: #FFF;    height: 100px;    padding: 3px;     font-size: 14px;  }  "
      ".line1 {    background-color: #E8E8E8;    font-size: 13px;  }  .line2 {    "
      "background-color: #FFF;    font-size: 13px;  }  .header th {padding: 5px;}  .line1 td, "
      ".line2 td {padding: 3px;}  .fonte {    font-family: Verdana, Geneva, sans-serif;  "
      "}</style><table border=\"0\"><tr class=\"header fonte\"><th>";

} // namespace

// The columns are date, login and note, an order that differs from that of the parameters.
QString relatorioHtml::notas(const QStringList &notas, const QStringList &datas,
                             const QStringList &logins)
{
    QString html = INICIO + QStringLiteral("<tr><td>")
                   + titulo(QT_TRANSLATE_NOOP("frmMain", "Data")) + QStringLiteral("</td><td>")
                   + titulo(QT_TRANSLATE_NOOP("frmMain", "Login")) + QStringLiteral("</td><td>")
                   + titulo(QT_TRANSLATE_NOOP("frmMain", "Nota")) + QStringLiteral("</td></tr>");
    const int linhas = menor({notas.size(), datas.size(), logins.size()});
    for (int i = 0; i < linhas; ++i)
        html += linha({datas.at(i), logins.at(i), notas.at(i)});
    return html + FIM;
}

QString relatorioHtml::mensagens(const QStringList &datasEnvio, const QStringList &mensagens,
                                 const QStringList &origens)
{
    QString html = INICIO
                   + cabecalho({titulo(QT_TRANSLATE_NOOP("frmMain", "Data Envio")),
                                titulo(QT_TRANSLATE_NOOP("frmMain", "Mensagem")),
                                titulo(QT_TRANSLATE_NOOP("frmMain", "Origem"))});
    const int linhas = menor({datasEnvio.size(), mensagens.size(), origens.size()});
    for (int i = 0; i < linhas; ++i)
        html += linha({datasEnvio.at(i), mensagens.at(i), origens.at(i)});
    return html + FIM;
}

QString relatorioHtml::operacao(cliConf &conf, const QList<uint32_t> &veioids,
                                const QStringList &loginsInicio, const QStringList &datasInicio,
                                const QStringList &loginsFim, const QStringList &datasFim,
                                const QList<uint32_t> &rotaoids, const QStringList &rotasNomes)
{
    // Two of the titles hold a soft hyphen, U+00AD. It is part of the translation key, so removing
    // it here would lose any translation stored under the present text.
    QString html = INICIO
                   + cabecalho({titulo(QT_TRANSLATE_NOOP("frmMain", "Placa")),
                                titulo(QT_TRANSLATE_NOOP("frmMain", "Login iní\u00AD"
                                                                    "cio")),
                                titulo(QT_TRANSLATE_NOOP("frmMain", "Data iní\u00AD"
                                                                    "cio")),
                                titulo(QT_TRANSLATE_NOOP("frmMain", "Login fim")),
                                titulo(QT_TRANSLATE_NOOP("frmMain", "Data fim")),
                                titulo(QT_TRANSLATE_NOOP("frmMain", "Rota"))});
    // rotaoids is not shown in any column, yet its size counts: with fewer ids than names, the
    // last rows are left out.
    const int linhas
        = menor({veioids.size(), loginsInicio.size(), datasInicio.size(), loginsFim.size(),
                 datasFim.size(), rotaoids.size(), rotasNomes.size()});
    for (int i = 0; i < linhas; ++i) {
        // The plate is looked up in the session by vehicle id, while the other cells come straight
        // from the lists.
        html += linha({conf.getVeiculo(veioids.at(i)).getPlaca(), loginsInicio.at(i),
                       datasInicio.at(i), loginsFim.at(i), datasFim.at(i), rotasNomes.at(i)});
    }
    return html + FIM;
}

QString relatorioHtml::loginOnline(const cliConf &conf, const QList<uint32_t> &logoids,
                                   const QStringList &logins, const QStringList &ipsLocais,
                                   const QStringList &ipsConexao, const QStringList &datasConexao)
{
    const QString formato = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    QString html = INICIO
                   + cabecalho({titulo(QT_TRANSLATE_NOOP("frmMain", "Login")),
                                titulo(QT_TRANSLATE_NOOP("frmMain", "Ip local")),
                                titulo(QT_TRANSLATE_NOOP("frmMain", "Ip da conexão")),
                                titulo(QT_TRANSLATE_NOOP("frmMain", "Data da conexão"))});
    // logoids serves only to limit the number of rows; the ids themselves are not printed.
    const int linhas = menor(
        {logoids.size(), logins.size(), ipsLocais.size(), ipsConexao.size(), datasConexao.size()});
    for (int i = 0; i < linhas; ++i) {
        // The format dd/MM/yyyy hh:mm:ss is 19 characters long, so anything after the seconds is
        // cut off before the text is parsed.
        const QString data = datasConexao.at(i).left(19);
        const QString convertida = conf.converterDataHoraDoServidor(data, formato);
        // The UTC text is asked for the row's own date, not for today, so an offset that changes
        // over the year can match that date. It uses the date as received, before conversion, and
        // stands in parentheses after the converted one.
        const QString utc = conf.getTextoUtcNaData(QDateTime::fromString(data, formato));
        html += linha({logins.at(i), ipsLocais.at(i), ipsConexao.at(i),
                       convertida + QStringLiteral(" (") + utc + QLatin1Char(')')});
    }
    return html + FIM;
}

QString relatorioHtml::panicoTeste(const cliConf &conf, const QList<QStringList> &linhas)
{
    // These positions must match both the order of the fields in each incoming row and the order
    // of the titles below. Campos comes last and so equals the number of fields, 8.
    enum { Cliente, Placa, Data, Velocidade, Ignicao, Estado, Municipio, Rua, Campos };
    QString html = QString::fromUtf8(ESTILO_PANICO)
                   + QStringList{titulo(QT_TRANSLATE_NOOP("frmMain", "Cliente")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Placa")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Data Posição")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Velocidade")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Ignição")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Estado")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Município")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Rua"))}
                         .join(QStringLiteral("</th><th>"))
                   + QStringLiteral("</th></tr>");
    // The message takes the place of the rows; the loop below then runs zero times.
    if (linhas.isEmpty()) {
        html += QStringLiteral("<tr><td rowspan=\"8\" class=\"fonte\">")
                + titulo(QT_TRANSLATE_NOOP("frmMain", "Não há nenhum veículo em teste de pânico."))
                + QStringLiteral("</td></tr>");
    }
    // Both separators close one cell and open the next, so the row opens its first cell and closes
    // its last by itself. The separator before a value decides that value's alignment.
    const QString centro = QStringLiteral("</td><td align=\"center\">");
    const QString celula = QStringLiteral("</td><td>");
    for (int i = 0; i < linhas.size(); ++i) {
        // A copy, so filling it up leaves the caller's list as it was. A row of five fields gains
        // three empty ones, which keeps each at() in range; fields past the eighth are ignored.
        QStringList campos = linhas.at(i);
        while (campos.size() < Campos)
            campos.append(QString());
        // An empty date stays an empty cell and does not go through the conversion.
        const QString data = campos.at(Data).isEmpty()
                                 ? QString()
                                 : conf.converterDataHoraDoServidor(
                                     campos.at(Data), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Only "1" reads as on; any other value, including a field added as padding, reads as off.
        const QString ignicao = campos.at(Ignicao) == QLatin1String("1")
                                    ? titulo(QT_TRANSLATE_NOOP("frmMain", "Sim"))
                                    : titulo(QT_TRANSLATE_NOOP("frmMain", "Não"));
        // Rows alternate from line2: index 0 gets line2 and index 1 gets line1. The ignition text
        // is not escaped because it comes from titulo, not from the data.
        html += QStringLiteral("<tr class=\"fonte ")
                + (i % 2 ? QStringLiteral("line1") : QStringLiteral("line2"))
                + QStringLiteral("\"><td>") + e(campos.at(Cliente)) + celula + e(campos.at(Placa))
                + celula + e(data) + centro + e(campos.at(Velocidade)) + centro + ignicao + centro
                + e(campos.at(Estado)) + celula + e(campos.at(Municipio)) + celula
                + e(campos.at(Rua)) + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table></html>");
}
