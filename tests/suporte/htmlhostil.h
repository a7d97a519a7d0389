#pragma once

#include <QString>
#include <QVector>

// Rich text as an attacker sends it in a pop-up, a report page or a message: each costs Qt's
// parser or layout far more than its size, by its nesting, its spans, a run no line can
// break, its entities or its combining marks; or by the sum of many small things: margins in
// units of a large font, newlines Qt makes blocks of, pictures, changes of direction. Each
// starts with "miolo", which must still be shown once the text is bounded.
struct HtmlHostil
{
    const char *nome;
    QString html;
};

// Text in a paragraph of the largest font and line height whose margin leaves it no width.
inline QString linhasLargas(const QString &peca)
{
    return QStringLiteral("<p style=\"font-size:72pt;line-height:200%;margin-left:2000px\">")
           + peca.repeated(40 * 1000 / peca.size()) + QStringLiteral("</p>");
}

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
        // 1,960 bytes whose margins, 2000 'em' of a 72 pt font each, Qt's layout never places.
        {"margens em unidades da fonte",
         miolo
             + QStringLiteral("<p style=\"font-size:72pt;margin-top:2000em\">x</p>").repeated(40)},
        // Lines of the largest font: a pop-up of them is a box many screens tall.
        {"parágrafos de fonte grande",
         miolo + QStringLiteral("<p style=\"font-size:72pt\">x</p>").repeated(250)},
        {"quebras num pre", QStringLiteral("<pre>") + miolo
                                + QStringLiteral("&#10;").repeated(40 * 1000)
                                + QStringLiteral("</pre>")},
        {"quebras em pre-wrap", QStringLiteral("<p style=\"white-space:pre-wrap\">") + miolo
                                    + QStringLiteral("x&#10;").repeated(40 * 1000)
                                    + QStringLiteral("</p>")},
        {"separadores de parágrafo", miolo + QString(40 * 1000, QChar(0x2029))},
        {"separadores em entidades", miolo + QStringLiteral("&#8233;").repeated(40 * 1000)},
        {"trocas de direção",
         miolo + QStringLiteral(" ") + QStringLiteral("a&#1488;").repeated(100 * 1000)},
        // Pieces of a line, each on a line of its own at the largest font and line height: in a
        // block its margin leaves no width, in a cell a wide one squeezes, words or ideographs,
        // which break between any two (3,800,000 and 7,600,000 pixels tall).
        {"palavras numa margem larga",
         miolo + QStringLiteral(" ") + linhasLargas(QStringLiteral("a "))},
        {"ideogramas numa margem larga",
         miolo + QStringLiteral(" ") + linhasLargas(QString(QChar(0x4E2D)))},
        {"palavras numa célula espremida",
         QStringLiteral("<table><tr><td width=2000>") + miolo
             + QStringLiteral("</td><td style=\"font-size:72pt;line-height:200%\">")
             + QStringLiteral("a ").repeated(20 * 1000) + QStringLiteral("</td></tr></table>")},
        {"ideogramas numa célula espremida",
         QStringLiteral("<table><tr><td width=2000>") + miolo + QStringLiteral("</td><td>")
             + QString(40 * 1000, QChar(0x4E2D)) + QStringLiteral("</td></tr></table>")},
        {"ideogramas sem marcação", miolo + QString(40 * 1000, QChar(0x4E2D))},
        // A picture of one pixel, four thousand times in one line.
        {"imagens numa linha",
         QStringLiteral("<p>") + miolo
             + QStringLiteral("<img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAAB"
                              "CAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==\">")
                   .repeated(4000)
             + QStringLiteral("</p>")},
    };
}
