#pragma once

#include "comum/textoscompartilhados.h"
#include "monitor/chavenumerica.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// The cells of a live grid, one row per vehicle, kept apart from the order they show in.
// Each vehicle's cells stay in its own slot for as long as it is on the grid; what the view
// sees is an order of slots, sorted by one column and holding only the rows the filter lets
// through. A write changes the slot at once and only marks the row: the rows a frame marked
// take their places in one pass (aplicarAlteracoes), so a flow of positions costs a merge of
// the order per frame and one layout change, not a move of the whole table per position.
// Rows left out by the filter are out of the order, not hidden rows of the view: a view
// restores hidden rows one by one after each layout change, at a cost of the whole table each.
class modeloGrade : public QAbstractTableModel
{
    Q_OBJECT

public:
    using ColunaNumerica = std::function<bool(int coluna)>;
    // Whether a vehicle's row shows under the current filter.
    using Filtro = std::function<bool(uint32_t veioid)>;

    modeloGrade(const QStringList &cabecalhos, ColunaNumerica numerica, QObject *pai = nullptr);

    int rowCount(const QModelIndex &pai = QModelIndex()) const override;
    int columnCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;
    // Sorts at once (the view's header asks for it); -1 leaves the rows in arrival order.
    void sort(int coluna, Qt::SortOrder sentido = Qt::AscendingOrder) override;
    int colunaOrdenada() const { return m_coluna; }
    Qt::SortOrder sentidoOrdenado() const { return m_sentido; }

    // --- vehicles
    bool contemVeiculo(uint32_t veioid) const { return m_slots.contains(veioid); }
    int quantidadeVeiculos() const { return m_slots.size(); }
    // The row a vehicle shows at, -1 when it is not on the grid or the filter leaves it out.
    int linhaDoVeiculo(uint32_t veioid) const;
    uint32_t veiculoDaLinha(int linha) const;
    // A new vehicle's row is empty and takes its place with the next frame.
    void inserirVeiculo(uint32_t veioid);
    void removerVeiculo(uint32_t veioid);
    void limpar();
    // Every vehicle: those shown in the order they show in, then those the filter leaves out,
    // in the order they came.
    std::vector<uint32_t> veiculos() const;

    // --- cells, by vehicle: the rows they stand at move under a sort
    QString texto(uint32_t veioid, int coluna) const;
    QVariant valor(uint32_t veioid, int coluna, int papel) const;
    void escreverTexto(uint32_t veioid, int coluna, const QString &texto);
    void escreverValor(uint32_t veioid, int coluna, int papel, const QVariant &valor);

    // Whether cell 'coluna' of vehicle a shows as that of vehicle b: the same text and the
    // same roles a paint reads (an icon, a colour, a font), and their rows the same colour, kept
    // in column 'colunaCor' (the delegates paint it on every cell). A role whose values Qt
    // cannot compare (an icon) counts as different.
    bool mesmaAparencia(uint32_t a, uint32_t b, int coluna, int colunaCor) const;
    // The columns written since the last frame for a vehicle, a bit each (see m_colunasEscritas).
    uint64_t colunasEscritas(uint32_t veioid) const;

    // --- filter: a new one re-filters every row at once; a vehicle whose cells the filter
    // reads changed is asked again with the next frame (refiltrar).
    void setFiltro(Filtro filtro);
    void refiltrar(uint32_t veioid);

    // --- frames
    bool alteracoesPendentes() const { return !m_marcados.isEmpty() || m_linhasAlteradas; }
    // Places the rows marked since the last frame and tells the views once.
    void aplicarAlteracoes();
    // Tells the views of the values written since the last frame, and leaves every row where
    // it stands: the marked rows keep their marks for the next aplicarAlteracoes. Each written
    // row is told apart, its written columns as runs of cells, so that a view repaints those
    // cells and not the whole table.
    void mostrarValores();

    // --- the first fill: between the two calls writes tell no view, and the end sorts and
    // filters every row and resets the views once.
    void iniciarCarga();
    void terminarCarga();
    bool emCarga() const { return m_carga; }

private:
    // The other roles of a cell (icon, tip, colours, ids), which most cells lack: kept apart,
    // a short list for each slot, so that a cell without them costs its text's pointer alone
    // and a row's few cost one block, not a map for each cell.
    struct Papel
    {
        int coluna;
        int papel;
        QVariant valor;
    };

    size_t indiceCelula(int slot, int coluna) const
    {
        return size_t(slot) * size_t(m_colunas) + size_t(coluna);
    }
    // The bit of a column in a slot's masks; columns past the 64th share the last.
    static uint64_t bitColuna(int coluna) { return uint64_t(1) << std::min(coluna, 63); }
    // The slot of a vehicle whose cell (veioid, coluna) exists, or -1.
    int slotDaCelula(uint32_t veioid, int coluna) const;
    int slotDe(uint32_t veioid) const;
    const QString &textoDoSlot(int slot, int coluna) const
    {
        return m_textos[indiceCelula(slot, coluna)];
    }
    const QVariant *papelDoSlot(int slot, int coluna, int papel) const;
    bool temPapeis(int slot, int coluna) const;
    static bool temColuna(const std::vector<Papel> &papeis, int coluna);
    // Whether every role a paint reads that slot a holds on its column is held alike by slot b.
    bool papeisContidos(int a, int b, int coluna) const;
    QVariant valorDoSlot(int slot, int coluna, int papel) const;
    // A cell that holds nothing sorts after every other; one with an icon or an id and no
    // text sorts as an empty text.
    bool celulaVazia(int slot, int coluna) const
    {
        return textoDoSlot(slot, coluna).isEmpty() && !temPapeis(slot, coluna);
    }
    void marcar(int slot);
    void alterouCelula(int slot, int coluna, bool texto);
    void esquecerEscritas();
    void lerChave(int slot);
    // Every vehicle's key of the sorted column; each write of that column reads its own.
    void lerChaves();
    bool semChave(int slot) const;
    // Whether the row in slot a stands before the row in slot b in the current order.
    bool vemAntes(int a, int b) const;
    bool passaFiltro(int slot) const;
    std::vector<int> slotsEmOrdem(bool soFiltrados) const;
    std::vector<int> ordemCompleta() const;
    void renumerar(int desde);
    void removerDaOrdem(const std::vector<int> &saem);
    void reordenar(const std::vector<int> &movidos);
    void inserirNaOrdem(const std::vector<int> &entram);
    // A new order for the rows shown, told the views as one layout change.
    void trocarOrdem(std::vector<int> nova);

    QStringList m_cabecalhos;
    ColunaNumerica m_numerica;
    int m_colunas;
    // Slot after slot, a text for each of the 46 cells: a deque grows without moving the
    // texts it holds. Texts repeated down a column share one copy (m_compartilhados).
    std::deque<QString> m_textos;
    std::vector<TextosCompartilhados> m_compartilhados;
    std::vector<std::vector<Papel>> m_papeis;
    // The columns of each slot that have roles, a bit each: a paint asks every cell for half
    // a dozen roles, and a bit spares it a walk of the slot's list.
    std::vector<uint64_t> m_colunasComPapeis;
    std::vector<uint32_t> m_veiculos;
    // Each slot's row in the order, -1 while it is out of it.
    std::vector<int> m_lugar;
    // The sorted column's key of each slot, read when its text is written: a number, and the
    // text's collation key, so that a sort compares bytes, not texts through the locale.
    struct Chave
    {
        ChaveNumerica numero;
        std::optional<QCollatorSortKey> texto;
    };
    std::vector<Chave> m_chaves;
    // The column the keys were all read for (lerChaves); -2 before they ever were.
    int m_colunaDasChaves = -2;
    // The session's language (the start-up makes it the default), not the machine's.
    QCollator m_colacao{QLocale()};
    // The order in which vehicles came: the rows' order when no column sorts them.
    std::vector<uint64_t> m_sequencia;
    uint64_t m_proximaSequencia = 0;
    std::vector<int> m_livres;
    QHash<uint32_t, int> m_slots;
    mutable uint32_t m_ultimoVeiculo = 0;
    mutable int m_ultimoSlot = -1;
    std::vector<int> m_ordem;
    QSet<int> m_marcados;
    bool m_linhasAlteradas = false;
    // The columns written since the last frame, a bit each, by slot (a column past the 64th
    // shares the last bit, which then stands for every column from there), and the slots
    // written, once each while their bits stay set.
    std::vector<uint64_t> m_colunasEscritas;
    std::vector<int> m_slotsEscritos;
    int m_coluna = -1;
    Qt::SortOrder m_sentido = Qt::AscendingOrder;
    Filtro m_filtro;
    bool m_carga = false;
};
