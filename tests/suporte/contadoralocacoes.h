#pragma once

#include <QtGlobal>

// How many times this thread has called the global operator new (what Qt's objects, hashes
// and sets take their memory from; texts and vectors take theirs from malloc and are not
// counted). Only a program linked with contadoralocacoes.cpp counts: elsewhere it stays 0.
qint64 alocacoesDaLinha();

// The allocations this thread made while the object lived: work that allocates for each item
// of a long list (a set built per row) shows as thousands where the whole work takes a few.
class ContadorAlocacoes
{
public:
    ContadorAlocacoes()
        : m_inicio(alocacoesDaLinha())
    {}

    qint64 quantas() const { return alocacoesDaLinha() - m_inicio; }

    // Whether the program's operator new is the counting one (in the instrumented build too).
    static bool ativo()
    {
        const qint64 antes = alocacoesDaLinha();
        ::operator delete(::operator new(1));
        return alocacoesDaLinha() > antes;
    }

private:
    qint64 m_inicio;
};
