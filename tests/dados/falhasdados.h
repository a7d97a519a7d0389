#pragma once

#include "dados/auxiliardados.h"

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

// Statements of one kind ("insert", "update" or "delete") on the table abort with the
// reason; with a condition, only those on the rows it holds for.
inline bool recusar(const dados &bd, const QString &tabela, const char *instrucao,
                    const QString &motivo, const QString &condicao = QString())
{
    const QString quando = condicao.isEmpty() ? QString() : QStringLiteral(" when ") + condicao;
    return auxiliar::executar(
        bd, QStringLiteral("create trigger recusa_%1_%2 before %2 on %1%3 begin select "
                           "raise(abort, '%4'); end")
                .arg(tabela, QLatin1String(instrucao), quando, motivo));
}

// Reads keep working; every write to the table fails with "bloqueado".
inline bool bloquearEscritas(const dados &bd, const QString &tabela)
{
    for (const char *instrucao : {"insert", "update", "delete"})
        if (!recusar(bd, tabela, instrucao, QStringLiteral("bloqueado")))
            return false;
    return true;
}

// The inserts of the rows the condition holds for fail with "linha recusada"; the others run.
inline bool recusarQuando(const dados &bd, const QString &tabela, const QString &condicao)
{
    return recusar(bd, tabela, "insert", QStringLiteral("linha recusada"), condicao);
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
