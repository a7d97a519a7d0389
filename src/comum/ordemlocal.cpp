#include "comum/ordemlocal.h"

#include <algorithm>
#include <numeric>

// QLocale() is the session's language, as localeAwareCompare takes it; the machine's may
// order other letters (a Spanish operator's "ñ" comes after "n") or be no language at all.
OrdemLocal::OrdemLocal()
    : m_colacao(QLocale())
{}

int OrdemLocal::adicionar(const QString &texto)
{
    auto it = m_numeros.constFind(texto);
    if (it == m_numeros.constEnd()) {
        const int numero = int(m_chaves.size());
        it = m_numeros.insert(texto, numero);
        m_chaves.push_back(m_colacao.sortKey(texto));
        m_ordem.insert(numero);
    }
    return it.value();
}

QVector<int> OrdemLocal::posicoes() const
{
    QVector<int> lugar(int(m_chaves.size()));
    int i = 0;
    int anterior = -1;
    for (int numero : m_ordem) {
        const bool igual
            = anterior >= 0 && m_chaves[size_t(anterior)].compare(m_chaves[size_t(numero)]) == 0;
        lugar[numero] = igual ? lugar[anterior] : i;
        anterior = numero;
        ++i;
    }
    return lugar;
}

OrdemColunas::OrdemColunas(int colunas)
    : m_lugares(size_t(colunas))
{
    for (int c = 0; c < colunas; ++c)
        m_ordens.push_back(std::make_unique<OrdemLocal>());
}

void OrdemColunas::fixar()
{
    for (size_t c = 0; c < m_ordens.size(); ++c)
        m_lugares[c] = m_ordens[c]->posicoes();
}

QVector<int> ListaOrdemLocal::indicesOrdenados(Empates empates) const
{
    const QVector<int> lugar = m_ordem.posicoes();
    QVector<int> indices(m_numeros.size());
    std::iota(indices.begin(), indices.end(), 0);
    if (empates == Empates::UltimoPrimeiro)
        std::reverse(indices.begin(), indices.end());
    std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) {
        return lugar.at(m_numeros.at(a)) < lugar.at(m_numeros.at(b));
    });
    return indices;
}

QVector<int> posicoesOrdemLocal(const QVector<QString> &textos)
{
    OrdemLocal ordem;
    QVector<int> numeros;
    numeros.reserve(textos.size());
    for (const QString &t : textos)
        numeros.append(ordem.adicionar(t));
    const QVector<int> lugar = ordem.posicoes();
    QVector<int> posicoes;
    posicoes.reserve(textos.size());
    for (int n : qAsConst(numeros))
        posicoes.append(lugar.at(n));
    return posicoes;
}
