#pragma once

#include <QChar>
#include <QRegularExpression>
#include <QString>

// The accelerator letter of a text ("Sa&lvar" -> 'l'), lower-cased; a null QChar when the text
// has none ("&&" is a literal ampersand).
inline QChar letraAtalho(QString texto)
{
    texto.remove(QStringLiteral("&&"));
    static const QRegularExpression atalho(QStringLiteral("&(\\w)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const auto achado = atalho.match(texto);
    return achado.hasMatch() ? achado.captured(1).at(0).toLower() : QChar();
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
