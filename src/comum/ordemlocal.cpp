#include "comum/ordemlocal.h"

#include <algorithm>
#include <numeric>

// QLocale() is the session's language, as localeAwareCompare takes it; the machine's may
// order other letters (a Spanish operator's "ñ" comes after "n") or be no language at all.
OrdemLocal::OrdemLocal()
    : m_colacao(QLocale())
{}

namespace {
// Numbers sorted at a time before they make a run: a sort of this few costs well under a
// millisecond, and the runs stay few.
constexpr int CORRIDA_MINIMA = 256;
} // namespace

int OrdemLocal::adicionar(const QString &texto)
{
    auto it = m_numeros.constFind(texto);
    if (it == m_numeros.constEnd()) {
        const int numero = int(m_chaves.size());
        it = m_numeros.insert(texto, numero);
        m_chaves.push_back(m_colacao.sortKey(texto));
        m_ordenados.push_back(numero);
        if (m_ordenados.size() - fimDasCorridas() >= size_t(CORRIDA_MINIMA))
            fecharCorrida();
    }
    return it.value();
}

size_t OrdemLocal::fimDasCorridas() const
{
    return size_t(std::accumulate(m_corridas.begin(), m_corridas.end(), 0));
}

// The numbers not yet in a run sorted as one, then merged with the one before while it is no
// longer than the new one.
void OrdemLocal::fecharCorrida()
{
    const size_t inicio = fimDasCorridas();
    const auto porChave = [this](int a, int b) { return menor(a, b); };
    std::stable_sort(m_ordenados.begin() + std::ptrdiff_t(inicio), m_ordenados.end(), porChave);
    m_corridas.push_back(int(m_ordenados.size() - inicio));
    while (m_corridas.size() >= 2 && m_corridas[m_corridas.size() - 2] <= m_corridas.back())
        juntarUltimas(m_ordenados, m_corridas);
}

void OrdemLocal::juntarUltimas(std::vector<int> &numeros, std::vector<int> &corridas) const
{
    const int ultima = corridas.back();
    corridas.pop_back();
    const auto fim
        = numeros.begin()
          + std::ptrdiff_t(std::accumulate(corridas.begin(), corridas.end(), 0) + ultima);
    const auto meio = fim - ultima;
    std::inplace_merge(meio - corridas.back(), meio, fim,
                       [this](int a, int b) { return menor(a, b); });
    corridas.back() += ultima;
}

QVector<int> OrdemLocal::posicoes() const
{
    // The last numbers sorted and every run merged, on a copy: asking leaves the runs as they are.
    std::vector<int> ordem = m_ordenados;
    std::vector<int> corridas = m_corridas;
    const size_t fim = size_t(std::accumulate(corridas.begin(), corridas.end(), 0));
    if (fim < ordem.size()) {
        std::stable_sort(ordem.begin() + std::ptrdiff_t(fim), ordem.end(),
                         [this](int a, int b) { return menor(a, b); });
        corridas.push_back(int(ordem.size() - fim));
    }
    while (corridas.size() >= 2)
        juntarUltimas(ordem, corridas);
    QVector<int> lugar(int(m_chaves.size()));
    int i = 0;
    int anterior = -1;
    for (int numero : ordem) {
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
