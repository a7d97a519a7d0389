#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVector>

#include <functional>
#include <utility>

// A long load (a list from the server read, sorted and laid into a view) done over several
// turns of the event loop, so that the loop keeps turning however long the list. The load is a
// sequence of stretches; each call of a stretch's step does a bounded piece and says whether
// the stretch is done. A turn lays in a block of items at most, whatever the machine, and ends
// sooner once its time budget is spent, where the steps are slow; a step that lays no items (a
// sort, a piece of a document's layout) is bounded by the budget alone. A short load is done
// in its first turn, before `iniciar` returns, unless that budget ran out first.
class CargaEmTurnos : public QObject
{
    Q_OBJECT

public:
    using Passo = std::function<bool()>;

    // How long one turn may work: well within a tenth of a second, with room for the view's
    // own work in the same turn.
    static constexpr int ORCAMENTO_MS = 30;
    // Items handled between two readings of the clock.
    static constexpr int ITENS_POR_PASSO = 64;
    // Rows a view grows by at a time while it is filled: 50,000 new rows in one go held the
    // loop 100 ms.
    static constexpr int LINHAS_POR_BLOCO = 1024;

    // What a turn did, as the observer below is told at its end.
    struct Turno
    {
        const CargaEmTurnos *carga = nullptr;
        // The load's steps and the items they laid in, and the steps that let go of old rows.
        int passos = 0;
        int itens = 0;
        int descartes = 0;
        // Done by `concluir`, which does the whole rest at once.
        bool apressado = false;
    };
    // Called on the load's thread at the end of every turn of every load: a test counts what a
    // turn did. Empty by default.
    static void setObservadorTurno(std::function<void(const Turno &)> observador);

    explicit CargaEmTurnos(QObject *parent);

    // Grows 'tabela' (a table view's rows) a block at a time as row 'linha' of 'total' is
    // about to be laid in.
    template <typename Tabela>
    static void crescerPorBlocos(Tabela &tabela, int linha, int total)
    {
        if (linha == tabela.rowCount())
            tabela.setRowCount(qMin(total, linha + LINHAS_POR_BLOCO));
    }

    // Drops the load in progress, if any, and starts this one.
    void iniciar(QVector<Passo> trechos);
    // Drops the load in progress; what is being let go of goes on.
    void cancelar();
    // Does what is left of the load now, whatever it takes: for an action of the operator's
    // that needs the whole list (a save of what the grid holds).
    void concluir();
    bool emAndamento() const { return m_trecho < m_trechos.size(); }

    // Lets go of what an earlier load left (a view's rows taken out of it at once) a step at a
    // time, in what the turns of this load and the next leave of their budget: 50,000 rows
    // freed in one go held the loop 79-84 ms. Neither a cancel nor a new load drops it, nor
    // does `concluir` hurry it; whatever is left goes with this object.
    void descartar(Passo passo);
    bool descartando() const { return !m_descartes.isEmpty(); }

    // Counts 'quantidade' items (ITENS_POR_PASSO at most) towards the turn under way: a step of
    // a stretch of its own that lays rows in says so, as porItens and emPartes do.
    static void contarItens(int quantidade);

    // A stretch that calls `item` for each of 0 .. quantidade - 1, a few per step.
    static Passo porItens(int quantidade, std::function<void(int)> item);
    // The same for a count known only once an earlier stretch is done (a read of the store).
    static Passo porItens(std::function<int()> quantidade, std::function<void(int)> item);
    // A stretch done in a single step (a sort of keys made beforehand).
    static Passo deUmaVez(std::function<void()> trabalho);
    // A stretch that reads a long list a part at a time ('parte' reads the next one; one shorter
    // than 'tamanho' is the last) and hands each element to 'item', a few per step: a part's
    // read is a step of its own, and a list read whole held the loop 50-100 ms at 50,000 rows.
    template <typename Elemento>
    static Passo emPartes(int tamanho, std::function<QVector<Elemento>()> parte,
                          std::function<void(const Elemento &)> item);

signals:
    void concluida();

private:
    void turno();
    // False when a step started or cancelled another load, which then took the turn over.
    // 'limitada' ends it at a block of items; 'feito' counts what it did.
    bool trabalhar(const QElapsedTimer &relogio, qint64 orcamentoMs, bool limitada, Turno &feito);
    void relatar(const Turno &turno) const;

    QVector<Passo> m_trechos;
    int m_trecho = 0;
    // A load started and not yet done nor cancelled: one of no stretches is done at once.
    bool m_ativa = false;
    QVector<Passo> m_descartes;
    // Bumped by every start and cancel: a step that starts another load ends the old turn.
    quint64 m_geracao = 0;
    QTimer m_proximoTurno;
};

template <typename Elemento>
CargaEmTurnos::Passo CargaEmTurnos::emPartes(int tamanho, std::function<QVector<Elemento>()> parte,
                                             std::function<void(const Elemento &)> item)
{
    struct Leitura
    {
        QVector<Elemento> parte;
        int proximo = 0;
        bool ultima = false;
    };
    return [tamanho, parte = std::move(parte), item = std::move(item), l = Leitura()]() mutable {
        if (l.proximo == l.parte.size()) {
            if (l.ultima)
                return true;
            l.parte = parte();
            l.proximo = 0;
            l.ultima = l.parte.size() < tamanho;
            return l.ultima && l.parte.isEmpty();
        }
        const int fim = qMin(l.parte.size(), l.proximo + ITENS_POR_PASSO);
        contarItens(fim - l.proximo);
        for (; l.proximo < fim; ++l.proximo)
            item(l.parte.at(l.proximo));
        return l.ultima && l.proximo == l.parte.size();
    };
}
