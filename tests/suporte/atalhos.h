#pragma once

#include <QChar>
#include <QString>

// The accelerator of a text as Qt reads it, lower-cased: the character after the first '&'
// that is not part of a "&&" (a literal ampersand), whatever it is ("Sa&lvar" -> 'l',
// "&>>" -> '>', "A && &B" -> 'b'); a null QChar when the text has none.
inline QChar letraAtalho(const QString &texto)
{
    for (int i = 0; i + 1 < texto.size(); ++i) {
        if (texto.at(i) != QLatin1Char('&'))
            continue;
        const QChar seguinte = texto.at(i + 1);
        if (seguinte == QLatin1Char('&'))
            ++i;
        else if (seguinte.isPrint())
            return seguinte.toLower();
    }
    return QChar();
}

// Two texts of one window that share an accelerator letter although their Portuguese sources
// do not: the translation made a clash the program does not have.
inline bool atalhoColideNaTraducao(const QString &fonte1, const QString &traducao1,
                                   const QString &fonte2, const QString &traducao2)
{
    const QChar letra = letraAtalho(traducao1);
    return !letra.isNull() && letra == letraAtalho(traducao2)
           && letraAtalho(fonte1) != letraAtalho(fonte2);
}
