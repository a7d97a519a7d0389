#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What of a text from outside (a file, the server) a box, a tip or a status line may quote: Qt
// lays a box's text out whole, so a name or a value of megabytes held the event loop for
// minutes, and no operator reads past a few lines of it anyway.
class trechoLegivel
{
    Q_DECLARE_TR_FUNCTIONS(trechoLegivel)

public:
    // Characters of one quoted value.
    static constexpr int CARACTERES = 120;
    // Items of one quoted list.
    static constexpr int ITENS = 20;

    // The text cut to 'maximo' characters, with an ellipsis where it was cut (a surrogate pair
    // is never split); line breaks and other control characters become blanks, so a value
    // stays on its line. Linear in 'maximo', whatever the text's length.
    static QString de(const QString &texto, int maximo = CARACTERES);
    // The first 'maximo' items, each cut as de() cuts, joined by 'separador', and a last
    // item that counts the others.
    static QString lista(const QStringList &itens, const QString &separador, int maximo = ITENS);
    // The last item of a list cut short, that counts the 'quantidade' items left out.
    static QString mais(int quantidade);
};
