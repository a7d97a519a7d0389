#pragma once

#include "auxiliardados.h"

#include <QString>
#include <QStringList>

// Making statements fail on purpose, and reading the error text they leave.
namespace falhas {

// Every later statement on the table fails with "no such table".
inline bool derrubar(const dados &bd, const QStringList &tabelas)
{
    for (const QString &tabela : tabelas)
        if (!auxiliar::executar(bd, QStringLiteral("drop table \"%1\"").arg(tabela)))
            return false;
    return true;
}

// Whether the error text is exactly these messages, in this order, each followed by a
// driver's text of its own.
inline bool mensagens(const QString &erro, const QStringList &esperadas)
{
    if (erro.count(QStringLiteral("\nDetalhes: ")) != esperadas.size())
        return false;
    int posicao = 0;
    for (int i = 0; i < esperadas.size(); ++i) {
        if (!erro.midRef(posicao).startsWith(esperadas.at(i)))
            return false;
        posicao += esperadas.at(i).size();
        const int proxima = i + 1 < esperadas.size()
            ? erro.indexOf(esperadas.at(i + 1), posicao + 1)
            : erro.size();
        if (proxima <= posicao)
            return false;
        posicao = proxima;
    }
    return true;
}

} // namespace falhas
