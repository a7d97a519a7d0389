#include "comum/ordemlocal.h"

#include <QLocale>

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
        it = m_numeros.insert(texto, int(m_chaves.size()));
        m_chaves.push_back(m_colacao.sortKey(texto));
    }
    return it.value();
}

QVector<int> OrdemLocal::posicoes() const
{
    std::vector<int> ordem(m_chaves.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::sort(ordem.begin(), ordem.end(), [this](int a, int b) {
        return m_chaves[size_t(a)].compare(m_chaves[size_t(b)]) < 0;
    });
    QVector<int> lugar(int(m_chaves.size()));
    for (size_t i = 0; i < ordem.size(); ++i) {
        const bool igual
            = i > 0 && m_chaves[size_t(ordem[i - 1])].compare(m_chaves[size_t(ordem[i])]) == 0;
        lugar[ordem[i]] = igual ? lugar[ordem[i - 1]] : int(i);
    }
    return lugar;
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
