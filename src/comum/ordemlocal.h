#pragma once

#include <QCollator>
#include <QHash>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

// The order of QString::localeAwareCompare, the order a table widget sorts its texts in, for
// many texts at once: one collation key per distinct text, made once, where the comparison
// itself collates both texts of every pair it compares. Texts can be added a few at a time
// (a long list over several turns of the event loop); texts the order holds equal share a place.
class OrdemLocal
{
public:
    OrdemLocal();
    Q_DISABLE_COPY_MOVE(OrdemLocal)

    // The text's number among the distinct texts added so far.
    int adicionar(const QString &texto);
    // The place in the order of each distinct text, by its number.
    QVector<int> posicoes() const;

private:
    // The distinct texts' numbers are kept sorted as they come, in runs whose lengths halve
    // from the first: a run of as many as the one before it is merged into it at once, so an
    // addition merges at most as many numbers as were added before it (a few milliseconds at
    // 50,000), and asking for the order merges what is left, a few runs. The sort's comparisons
    // are so spread over the additions (a few turns of the event loop each), not made all at
    // once when the order is asked for. A tree kept sorted did that too, at three times the cost
    // (a node allocated for each text and its cache misses), and took 10-60 ms to free.
    bool menor(int a, int b) const { return m_chaves[size_t(a)].compare(m_chaves[size_t(b)]) < 0; }
    size_t fimDasCorridas() const;
    void fecharCorrida();
    // Merges the last two runs of 'numeros' (lengths in 'corridas').
    void juntarUltimas(std::vector<int> &numeros, std::vector<int> &corridas) const;

    QCollator m_colacao;
    QHash<QString, int> m_numeros;
    std::vector<QCollatorSortKey> m_chaves;
    // Every number added, runs sorted one after the other, then the last ones not yet in a run.
    std::vector<int> m_ordenados;
    std::vector<int> m_corridas;
};

// Texts to be listed in that order, added a few at a time (a list over several turns of the
// event loop).
class ListaOrdemLocal
{
public:
    void reservar(int quantidade) { m_numeros.reserve(quantidade); }
    void adicionar(const QString &texto) { m_numeros.append(m_ordem.adicionar(texto)); }
    // Where equal texts go: in the order they came, or the last first, as a list that sorts
    // itself puts each new row before the equal ones it holds.
    enum class Empates { NaOrdemEmQueVieram, UltimoPrimeiro };
    // The indices of the texts added, in their order.
    QVector<int> indicesOrdenados(Empates empates = Empates::NaOrdemEmQueVieram) const;

private:
    OrdemLocal m_ordem;
    QVector<int> m_numeros;
};

// Rows sorted by several columns of texts at once: each column's texts numbered as the rows
// come, their places fixed once every row is in.
class OrdemColunas
{
public:
    explicit OrdemColunas(int colunas);

    // The text's number in its column, for the row to keep.
    int adicionar(int coluna, const QString &texto)
    {
        return m_ordens[size_t(coluna)]->adicionar(texto);
    }
    // Once every row is in.
    void fixar();
    // The place in its column's order of the text of that number.
    int lugar(int coluna, int numero) const { return m_lugares[size_t(coluna)].at(numero); }

private:
    std::vector<std::unique_ptr<OrdemLocal>> m_ordens;
    std::vector<QVector<int>> m_lugares;
};

// Each text's place in that order.
QVector<int> posicoesOrdemLocal(const QVector<QString> &textos);
