#pragma once

#include <QString>
#include <QVector>

// Rich text as an attacker sends it in a pop-up, a report page or a message: each costs Qt's
// parser or layout far more than its size, by its nesting, its spans, a run no line can
// break, its entities or its combining marks. Each starts with "miolo", which must still be
// shown once the text is bounded.
struct HtmlHostil
{
    const char *nome;
    QString html;
};

inline QVector<HtmlHostil> htmlHostis()
{
    const QString miolo = QStringLiteral("miolo");
    const QString palavra = QString(100 * 1000, QLatin1Char('a'));
    return {
        {"tabelas aninhadas", QStringLiteral("<table><tr><td>").repeated(30) + miolo
                                  + QStringLiteral("</td></tr></table>").repeated(30)},
        {"tabelas abertas", miolo + QStringLiteral("<table><tr><td>").repeated(50)},
        // 91 bytes held every acknowledgement for seconds.
        {"colunas aninhadas", miolo + QStringLiteral("<table><tr><td colspan=100000>").repeated(3)
                                  + QStringLiteral("x</table>").repeated(3)},
        {"linha de colunas", miolo + QStringLiteral("<table><tr>")
                                 + QStringLiteral("<td colspan=99999>x</td>").repeated(40)
                                 + QStringLiteral("</tr></table>")},
        {"linhas de uma célula", miolo + QStringLiteral("<table><tr>")
                                     + QStringLiteral("<td rowspan=99999>x</td>").repeated(40)
                                     + QStringLiteral("</tr></table>")},
        {"palavra", QStringLiteral("<p>") + miolo + palavra + QStringLiteral("</p>")},
        {"palavra em negritos", miolo + QStringLiteral("<b>a</b>").repeated(20 * 1000)},
        {"tabelas em volta do texto", QStringLiteral("<table><tr><td>").repeated(4) + miolo
                                          + QStringLiteral(" palavra").repeated(12 * 1000)
                                          + QStringLiteral("</td></tr></table>").repeated(4)},
        {"entidades", miolo + QStringLiteral("&amp;").repeated(200 * 1000)},
        {"espaços inseparáveis", miolo + QStringLiteral("&nbsp;").repeated(100 * 1000)},
        {"marcas", miolo + QString(100 * 1000, QChar(0x0301))},
        {"marcas em entidades", miolo + QStringLiteral("&#769;").repeated(100 * 1000)},
        {"negritos aninhados", QStringLiteral("<b>").repeated(100 * 1000) + miolo},
    };
}
