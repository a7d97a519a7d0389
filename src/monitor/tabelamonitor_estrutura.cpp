// Family: the grid's structure: columns, the row index, suspension of updates, filters and sorting.

#include "monitor/tabelamonitor.h"

#include "comum/memorialivre.h"
#include "comum/sdebug.h"
#include "monitor/chavenumerica.h"
#include "monitor/delegatecorlinha.h"
#include "monitor/iconcenterdelegate.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "sessao/loginprofiler.h"
#include "widgets/quadropintura.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPersistentModelIndex>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {
// A cell of a numeric column (speed, odometer, temperatures, counts) sorts by value, not by
// its characters: 7 km/h before 62 km/h. A text without a number ("- -", "N/A") sorts before
// every number, among its like by text. The key is read when the text is written, so a sort
// compares numbers only.
class CelulaNumerica : public QTableWidgetItem
{
public:
    static constexpr int Tipo = QTableWidgetItem::UserType + 1;

    CelulaNumerica()
        : QTableWidgetItem(Tipo)
    {}

    QTableWidgetItem *clone() const override
    {
        auto *copia = new CelulaNumerica;
        *copia = *this;
        return copia;
    }

    void setData(int papel, const QVariant &valor) override
    {
        // Read before the write, which may move the row of a sorted column.
        if (papel == Qt::DisplayRole || papel == Qt::EditRole)
            m_chave = ChaveNumerica::ler(valor.toString());
        QTableWidgetItem::setData(papel, valor);
    }

    bool operator<(const QTableWidgetItem &outro) const override
    {
        if (outro.type() != Tipo)
            return QTableWidgetItem::operator<(outro);
        const ChaveNumerica &outra = static_cast<const CelulaNumerica &>(outro).m_chave;
        if (!m_chave.valida && !outra.valida)
            return QTableWidgetItem::operator<(outro);
        return m_chave < outra;
    }

private:
    ChaveNumerica m_chave;
};

bool colunaNumerica(int coluna)
{
    switch (coluna) {
    case tabelaMonitor::ColVelocidade:
    case tabelaMonitor::ColBateria:
    case tabelaMonitor::ColNumero:
    case tabelaMonitor::ColAlertas:
    case tabelaMonitor::ColOdometro:
    case tabelaMonitor::ColHorimetro:
    case tabelaMonitor::ColRpm:
        return true;
    default:
        return (coluna >= tabelaMonitor::ColTemperatura1
                && coluna < tabelaMonitor::ColUmidDigital1 + 3);
    }
}

// The header texts in column order; translated in the grid's own context.
const char *const TEXTOS_CABECALHO[tabelaMonitor::QuantidadeColunas] = {
    QT_TRANSLATE_NOOP("tabelaMonitor", "Cliente"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Placa"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Motorista Logado"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Modelo"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Cor"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Data posição"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Ignição"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Bloqueio"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Bateria"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Latitude"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Longitude"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Pais"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Estado"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Município"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Rua"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Bairro"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Número"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Satélite"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Memória"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Operação"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Rota"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Nota1"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Ponto de referência embarcado"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "GPS"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Alertas"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Odômetro"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Horímetro"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "RPM"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Temper. 1"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Temper. 2"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Temper. 3"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Temp. Digital 1"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Temp. Digital 2"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Temp. Digital 3"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Umid. Digital 1"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Umid. Digital 2"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Umid. Digital 3"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Ponto de referência próximo"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Nota2"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Descrição1"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Descrição2"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Frota"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Grupo"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Macro"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Vídeo"),
};

// Keeps a vertical header out of its model's row removals and insertions for a scope, through
// the connections QHeaderView::setModel makes for them. At each, the header rebuilds its table
// of hidden sections, every hidden row each time; a row moved by a removal and an insertion
// leaves the count of rows as it was, and the caller shifts the hidden marks of the rows it
// passed itself. When Qt wires the header otherwise, nothing is kept out (ativo() is false).
class CabecalhoAlheio
{
public:
    CabecalhoAlheio(QAbstractItemModel *modelo, QHeaderView *cabecalho, bool querido)
        : m_modelo(modelo)
        , m_cabecalho(cabecalho)
    {
        if (!querido)
            return;
        const Ligacoes &ligacoes = Ligacoes::deQHeaderView();
        if (!ligacoes.valida)
            return;
        m_insercao = QObject::disconnect(modelo, ligacoes.inseridas, cabecalho, ligacoes.inserir);
        m_remocao = QObject::disconnect(modelo, ligacoes.removidas, cabecalho, ligacoes.remover);
        if (!ativo())
            religar();
    }
    ~CabecalhoAlheio() { religar(); }
    CabecalhoAlheio(const CabecalhoAlheio &) = delete;
    CabecalhoAlheio &operator=(const CabecalhoAlheio &) = delete;

    bool ativo() const { return m_insercao && m_remocao; }

private:
    struct Ligacoes
    {
        QMetaMethod inseridas = QMetaMethod::fromSignal(&QAbstractItemModel::rowsInserted);
        QMetaMethod removidas = QMetaMethod::fromSignal(&QAbstractItemModel::rowsRemoved);
        QMetaMethod inserir;
        QMetaMethod remover;
        bool valida = false;

        static const Ligacoes &deQHeaderView()
        {
            static const Ligacoes ligacoes = [] {
                Ligacoes l;
                const QMetaObject *meta = &QHeaderView::staticMetaObject;
                l.inserir = meta->method(meta->indexOfSlot("sectionsInserted(QModelIndex,int,int)"));
                l.remover
                    = meta->method(meta->indexOfSlot("_q_sectionsRemoved(QModelIndex,int,int)"));
                l.valida = l.inserir.isValid() && l.remover.isValid();
                return l;
            }();
            return ligacoes;
        }
    };

    void religar()
    {
        const Ligacoes &ligacoes = Ligacoes::deQHeaderView();
        if (std::exchange(m_insercao, false))
            QObject::connect(m_modelo, ligacoes.inseridas, m_cabecalho, ligacoes.inserir);
        if (std::exchange(m_remocao, false))
            QObject::connect(m_modelo, ligacoes.removidas, m_cabecalho, ligacoes.remover);
    }

    QAbstractItemModel *m_modelo;
    QHeaderView *m_cabecalho;
    bool m_insercao = false;
    bool m_remocao = false;
};

// Holds a header's painting for a scope: a header that paints finds its sections' places
// anew at each size or hidden mark set, a cost of every row.
class CabecalhoSemPintura
{
public:
    explicit CabecalhoSemPintura(QHeaderView *cabecalho)
        : m_cabecalho(cabecalho)
        , m_pintura(cabecalho->updatesEnabled())
    {
        m_cabecalho->setUpdatesEnabled(false);
    }
    ~CabecalhoSemPintura() { m_cabecalho->setUpdatesEnabled(m_pintura); }
    CabecalhoSemPintura(const CabecalhoSemPintura &) = delete;
    CabecalhoSemPintura &operator=(const CabecalhoSemPintura &) = delete;

private:
    QHeaderView *m_cabecalho;
    bool m_pintura;
};
} // namespace

tabelaMonitor::tabelaMonitor(QWidget *parent, cliConf *conf, QList<QLineEdit *> *filtros)
    : QTableWidget(parent)
    , conf(conf)
    , filtrosColuna(filtros)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    criarColunas();
    setIconSize(QSize(30, 35));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            &tabelaMonitor::horizontalHeader_sectionClicked);
    connect(this, &QTableWidget::cellDoubleClicked, this, &tabelaMonitor::celulaDuploClique);
    if (conf)
        connect(conf, &cliConf::sigVideoTokenAtualizado, this,
                &tabelaMonitor::onVideoTokenAtualizado);
    // A hidden row keeps the height it had, out of reach: rows are moved with their hidden
    // marks alone (moverLinha) only while every row has the default height.
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int altura) {
        if (altura != 0 && altura != verticalHeader()->defaultSectionSize())
            alturasVariadas = true;
    });
}

void tabelaMonitor::criarColunas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    cabecalhos.clear();
    for (const char *texto : TEXTOS_CABECALHO)
        cabecalhos.append(tr(texto));
    setRowCount(1);
    for (int i = 0; i < QuantidadeColunas; ++i) {
        indiceColuna[i] = i;
        insertColumn(i);
        setHorizontalHeaderItem(i, new QTableWidgetItem(cabecalhos.at(i)));
    }
    removeRow(0);
    // One line a row: a cut name keeps what fits of it rather than its first words alone.
    setWordWrap(false);
    larguraInicialColunas();
    horizontalHeader()->setSectionsMovable(true);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &tabelaMonitor::onSortIndicatorChanged);
    // A row's colour is kept on its plate and painted on every other cell by the delegates, so
    // an empty cell needs no item of its own.
    const auto colunaCor = [this] { return indiceColuna[ColPlaca]; };
    setItemDelegate(new DelegateCorLinha(colunaCor, this));
    setItemDelegateForColumn(ColVideo, new IconCenterDelegate(colunaCor, this));
    setSortingEnabled(true);
    sortByColumn(ColPlaca, Qt::AscendingOrder);
    reconstruirIndiceLinhas();
    quadro = new QuadroPintura([this] { fecharQuadro(); }, this);
}

void tabelaMonitor::marcarQuadro()
{
    if (cargaEmLote || !quadro->marcar())
        return;
    viewport()->setUpdatesEnabled(false);
    verticalHeader()->viewport()->setUpdatesEnabled(false);
}

// Painting on again repaints the whole visible grid: under a sort, the rows a frame moved
// shift every row between their two places, and what the frame hid or showed moves the rest.
void tabelaMonitor::fecharQuadro()
{
    viewport()->setUpdatesEnabled(true);
    verticalHeader()->viewport()->setUpdatesEnabled(true);
}

// Columns of names, with the characters a usual name of theirs takes ("Distribuidora Ibañez
// Queiroz Ltda.", "Mercedes-Benz Actros"): narrower, the rows of one client or model read alike.
namespace {
struct LarguraNome
{
    int coluna;
    int caracteres;
};
constexpr LarguraNome LARGURAS_NOMES[] = {
    {tabelaMonitor::ColCliente, 36},     {tabelaMonitor::ColMotorista, 24},
    {tabelaMonitor::ColModelo, 20},      {tabelaMonitor::ColMunicipio, 20},
    {tabelaMonitor::ColRua, 28},         {tabelaMonitor::ColBairro, 20},
    {tabelaMonitor::ColRota, 20},        {tabelaMonitor::ColPontoEmbarcado, 20},
    {tabelaMonitor::ColPontoProximo, 24}, {tabelaMonitor::ColDescricao1, 20},
    {tabelaMonitor::ColDescricao2, 20},  {tabelaMonitor::ColFrota, 16},
    {tabelaMonitor::ColGrupo, 16}};
} // namespace

// Until the operator widens or narrows them, columns show their whole header, the position's
// date with its time and a usual name whole.
void tabelaMonitor::larguraInicialColunas()
{
    QHeaderView *cabecalho = horizontalHeader();
    const QFontMetrics letrasCabecalho(cabecalho->font());
    // The margins either side and the sort arrow.
    const int margemCabecalho
        = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho)
          + style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, cabecalho) + 8;
    const int margemCelula = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    for (int i = 0; i < QuantidadeColunas; ++i) {
        int largura = letrasCabecalho.horizontalAdvance(cabecalhos.at(i)) + margemCabecalho;
        if (i == ColDataPosicao)
            largura = qMax(largura, fontMetrics().horizontalAdvance(
                                        QStringLiteral("8888-88-88 88:88:88"))
                                        + margemCelula);
        setColumnWidth(i, qMax(largura, cabecalho->defaultSectionSize()));
    }
    // Coordinates whole, as wide as a hemisphere writes them.
    const std::pair<int, QString> coordenadas[] = {
        {ColLatitude, formatarLatitude(-88.888888)}, {ColLongitude, formatarLongitude(-178.888888)}};
    for (const auto &[coluna, amostra] : coordenadas)
        setColumnWidth(coluna, qMax(columnWidth(coluna),
                                    fontMetrics().horizontalAdvance(amostra) + margemCelula));
    const int letraMedia = fontMetrics().averageCharWidth();
    for (const LarguraNome &nome : LARGURAS_NOMES)
        setColumnWidth(nome.coluna, qMax(columnWidth(nome.coluna),
                                         nome.caracteres * letraMedia + margemCelula));
}

void tabelaMonitor::setLogado(bool valor)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    logado = valor;
    if (logado)
        ajustarTamanhos();
    emit getMensagemAudioQzt(this);
    emit getEventosEntidadeKRV410(this);
    emit getEventosEntidade(this);
    emit getEventosEntidadeDlx(this);
    emit getGruposFeriados(this);
    emit getFeriados(this);
    emit getGrupoMotoristas(this);
    emit getGrupoMotorista(this);
}

void tabelaMonitor::ajustarTamanhos()
{
    if (!logado)
        return;
    if (ajusteColunas)
        resizeColumnsToContents();
    if (ajusteLinhas)
        resizeRowsToContents();
}

void tabelaMonitor::ajustarTamColunas(bool ajustar)
{
    ajusteColunas = ajustar;
}

void tabelaMonitor::ajustarTamLinhas(bool ajustar)
{
    ajusteLinhas = ajustar;
}

// --- cells and the row index

QTableWidgetItem *tabelaMonitor::itemModelo(int linha, int colunaModelo) const
{
    if (linha == linhaEmEdicao && colunaModelo >= 0 && colunaModelo < QuantidadeColunas)
        return itensEmEdicao[size_t(colunaModelo)];
    return item(linha, colunaModelo);
}

QTableWidgetItem *tabelaMonitor::itemCelula(int linha, int coluna) const
{
    return itemModelo(linha, indiceColuna[coluna]);
}

QTableWidgetItem *tabelaMonitor::garantirItem(int linha, int coluna)
{
    QTableWidgetItem *celula = itemCelula(linha, coluna);
    if (celula)
        return celula;
    celula = colunaNumerica(coluna) ? new CelulaNumerica : new QTableWidgetItem;
    if (linha == linhaEmEdicao)
        itensEmEdicao[size_t(indiceColuna[coluna])] = celula;
    else
        setItem(linha, indiceColuna[coluna], celula);
    return celula;
}

// --- a row written out of the table

tabelaMonitor::EdicaoLinha::EdicaoLinha(tabelaMonitor &grade, int linha)
    : m_grade(grade)
    , m_linha(linha)
    , m_ativa(linha >= 0 && linha < grade.rowCount() && grade.linhaEmEdicao < 0
              && grade.isSortingEnabled()
              && grade.horizontalHeader()->sortIndicatorSection()
                     != grade.indiceColuna[ColPlaca])
{
    if (!m_ativa)
        return;
    // Taken by place, the items need no search for where they stand, and detached, their
    // writes neither signal nor re-sort. The sorted column's item stays in the table and a
    // copy takes the writes: put back whole, it would move the row among equal keys.
    const int ordenada = grade.horizontalHeader()->sortIndicatorSection();
    const QSignalBlocker bloqueio(grade.model());
    for (int coluna = 0; coluna < QuantidadeColunas; ++coluna) {
        QTableWidgetItem *celula = grade.item(linha, coluna);
        if (coluna != ordenada)
            celula = grade.takeItem(linha, coluna);
        else if (celula)
            celula = celula->clone();
        grade.itensEmEdicao[size_t(coluna)] = celula;
    }
    grade.linhaEmEdicao = linha;
}

tabelaMonitor::EdicaoLinha::~EdicaoLinha()
{
    devolver();
}

int tabelaMonitor::EdicaoLinha::devolver()
{
    if (!m_ativa)
        return m_linha;
    m_ativa = false;
    tabelaMonitor &grade = m_grade;
    const uint32_t veioid = grade.veiculoDaLinha(m_linha);
    grade.linhaEmEdicao = -1;
    const int ordenada = grade.horizontalHeader()->sortIndicatorSection();
    const bool colunaValida = ordenada >= 0 && ordenada < QuantidadeColunas;
    // No key: the sorted cell was left empty, or emptied by the writes.
    QTableWidgetItem *chaveOrdem
        = colunaValida ? std::exchange(grade.itensEmEdicao[size_t(ordenada)], nullptr) : nullptr;
    QTableWidgetItem *original = colunaValida ? grade.item(m_linha, ordenada) : nullptr;
    const bool chaveNova = chaveOrdem ? !original || chaveOrdem->text() != original->text()
                                      : original != nullptr;
    const int destino = chaveNova ? grade.lugarOrdenado(chaveOrdem, m_linha) : m_linha;
    // A row the operator has selected moves with the model's own sort, which carries the
    // selection along; any other row is moved by removal and insertion (see moverLinha). The
    // model does not move a row whose key is taken away: that row is moved by removal too, and
    // the operator's current cell follows it.
    const bool selecionada = grade.linhaSelecionadaOuAtual(m_linha);
    const int colunaAtual = grade.currentRow() == m_linha ? grade.currentColumn() : -1;
    int nova = m_linha;
    if (destino == m_linha && (original || !chaveOrdem)) {
        recolocar(chaveOrdem, original);
    } else if (destino != m_linha && (!selecionada || !chaveOrdem)) {
        nova = grade.moverLinha(m_linha, destino, chaveOrdem);
        if (selecionada)
            grade.setCurrentCell(nova, std::max(colunaAtual, 0));
    } else {
        nova = reordenar(chaveOrdem);
    }
    grade.indexarLinha(veioid, nova);
    m_linha = nova;
    return nova;
}

// Puts the row back where it stands, its key's place unchanged. The key's values go into the
// item in the table quietly: a change of the sorted column told through the model makes Qt
// look over the whole column for the row's place, twice, to find the place it already has.
void tabelaMonitor::EdicaoLinha::recolocar(QTableWidgetItem *chaveOrdem, QTableWidgetItem *original)
{
    tabelaMonitor &grade = m_grade;
    const int ordenada = grade.horizontalHeader()->sortIndicatorSection();
    grade.recolocarItens(m_linha);
    if (chaveOrdem) {
        {
            const QSignalBlocker bloqueio(grade.model());
            *original = *chaveOrdem;
        }
        delete chaveOrdem;
        // The whole visible grid: a cell's own place would have the view lay out every row
        // that moved since it last did, here and now.
        grade.viewport()->update();
    } else if (original) {
        // The key taken away: the row already stands first among the rows without one.
        delete grade.takeItem(m_linha, ordenada);
    }
    grade.avisarLinhaAlterada(m_linha, ordenada);
}

// Puts the row back with its new key through the model, which moves the row to its sorted
// place and tells the view, the selection following the row; returns the row it went to. The
// vertical header then sets every hidden row's mark again, one by one: painting, it would find
// its rows' places anew at each (40 ms a position with 9,000 of 10,000 rows hidden, 3 without).
int tabelaMonitor::EdicaoLinha::reordenar(QTableWidgetItem *chaveOrdem)
{
    tabelaMonitor &grade = m_grade;
    const int ordenada = grade.horizontalHeader()->sortIndicatorSection();
    grade.recolocarItens(m_linha);
    QAbstractItemModel *modelo = grade.model();
    const QPersistentModelIndex lugar(modelo->index(m_linha, 0));
    {
        const CabecalhoSemPintura semPintura(grade.verticalHeader());
        grade.setItem(m_linha, ordenada, chaveOrdem);
    }
    const int nova = lugar.isValid() ? lugar.row() : m_linha;
    grade.avisarLinhaAlterada(nova, ordenada);
    return nova;
}

// Puts the items held out of the table back into a row, quietly: the caller tells the view.
void tabelaMonitor::recolocarItens(int linha)
{
    const QSignalBlocker bloqueio(model());
    for (int coluna = 0; coluna < QuantidadeColunas; ++coluna) {
        if (QTableWidgetItem *celula = std::exchange(itensEmEdicao[size_t(coluna)], nullptr))
            setItem(linha, coluna, celula);
    }
}

void tabelaMonitor::avisarLinhaAlterada(int linha, int excetoColuna)
{
    QAbstractItemModel *modelo = model();
    if (excetoColuna > 0)
        emit modelo->dataChanged(modelo->index(linha, 0), modelo->index(linha, excetoColuna - 1));
    if (excetoColuna < QuantidadeColunas - 1)
        emit modelo->dataChanged(modelo->index(linha, std::max(excetoColuna + 1, 0)),
                                 modelo->index(linha, QuantidadeColunas - 1));
}

// Where a row with this key goes in the sorted table, among the rows other than its own: the
// first place whose key does not come before it. Rows without a key stand last in both orders,
// as Qt's sort leaves them, and a row losing its key goes first among them. Qt's sorted
// insertion finds the same place, so a key set there moves nothing.
int tabelaMonitor::lugarOrdenado(const QTableWidgetItem *chave, int excetoLinha) const
{
    const int ordenada = horizontalHeader()->sortIndicatorSection();
    const bool crescente = horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
    const auto vemAntes = [&](int i) {
        const QTableWidgetItem *outra = item(i < excetoLinha ? i : i + 1, ordenada);
        return outra && (!chave || (crescente ? *outra < *chave : *chave < *outra));
    };
    int primeiro = 0;
    int quantos = rowCount() - 1;
    while (quantos > 0) {
        const int metade = quantos / 2;
        if (vemAntes(primeiro + metade)) {
            primeiro += metade + 1;
            quantos -= metade + 1;
        } else {
            quantos = metade;
        }
    }
    return primeiro;
}

bool tabelaMonitor::linhaSelecionadaOuAtual(int linha) const
{
    return currentRow() == linha || selectionModel()->isRowSelected(linha, QModelIndex());
}

// Moves a row held out of the table to its sorted place by removing it and inserting it
// there. The model's own sort would tell the view of a new layout, and the view then restores
// every hidden row one by one, each at a cost that grows with the table: with a filter hiding
// most of 10,000 rows that is most of a second per position. A removal and an insertion cost
// the view little, but the vertical header goes over every row at each, and when rows are
// hidden rebuilds its table of them: it is kept out, the count of rows being the same after
// both, and the hidden marks of the rows passed shift here, a cost of the rows between the two
// places. Rows between the two places shift by one, as with the sort.
int tabelaMonitor::moverLinha(int linha, int destino, QTableWidgetItem *chaveOrdem)
{
    const bool oculta = isRowHidden(linha);
    QHeaderView *cabecalho = verticalHeader();
    bool marcasProprias = false;
    int altura = cabecalho->defaultSectionSize();
    {
        CabecalhoAlheio alheio(model(), cabecalho,
                               !cabecalho->sectionsMoved() && !alturasVariadas);
        marcasProprias = alheio.ativo();
        if (!marcasProprias)
            altura = alturaDaLinha(linha);
        removeRow(linha);
        insertRow(destino);
    }
    recolocarItens(destino);
    const int ordenada = horizontalHeader()->sortIndicatorSection();
    if (chaveOrdem) {
        // Quietly, as in recolocar: Qt's sorted insertion looks over the column once to find
        // the place the row already stands at; told, it would look again.
        const QSignalBlocker bloqueio(model());
        setItem(destino, ordenada, chaveOrdem);
        Q_ASSERT(row(chaveOrdem) == destino);
    }
    if (marcasProprias) {
        if (cabecalho->sectionsHidden())
            deslocarMarcasOcultas(linha, destino, oculta);
    } else {
        if (altura != cabecalho->defaultSectionSize())
            setRowHeight(destino, altura);
        if (oculta)
            setRowHidden(destino, true);
    }
    viewport()->update();
    avisarLinhaAlterada(destino, ordenada);
    return destino;
}

// The hidden marks after the row at 'de' went to 'para' behind the header's back: those of the
// rows between move one place toward 'de', and the row's own goes with it. Each mark set
// costs the header little with its painting held, and a header that paints moves its
// sections' places at each.
void tabelaMonitor::deslocarMarcasOcultas(int de, int para, bool oculta)
{
    const CabecalhoSemPintura semPintura(verticalHeader());
    const auto marcar = [this](int linha, bool ocultar) {
        if (isRowHidden(linha) != ocultar)
            setRowHidden(linha, ocultar);
    };
    const int passo = de < para ? 1 : -1;
    for (int linha = de; linha != para; linha += passo)
        marcar(linha, isRowHidden(linha + passo));
    marcar(para, oculta);
}

// The height a row shows at, hidden or not: the header keeps a hidden row's out of reach
// (a hidden row measures 0), and shows the row for the reading.
int tabelaMonitor::alturaDaLinha(int linha)
{
    if (!isRowHidden(linha))
        return rowHeight(linha);
    const CabecalhoSemPintura semPintura(verticalHeader());
    setRowHidden(linha, false);
    const int altura = rowHeight(linha);
    setRowHidden(linha, true);
    return altura;
}

// An empty text leaves the cell without an item, which most cells of a row stay: an item costs
// a few hundred bytes, times 46 cells and the fleet. An item that holds more than its text
// (an icon, a tip, an id) keeps it, and so does the sorted column's outside a row's edit,
// where taking it away would leave the row out of its sorted place.
void tabelaMonitor::escreverCelula(int linha, int coluna, const QString &texto)
{
    QTableWidgetItem *celula = itemCelula(linha, coluna);
    if (!texto.isEmpty()) {
        (celula ? celula : garantirItem(linha, coluna))->setText(texto);
        return;
    }
    if (!celula)
        return;
    const int modelo = indiceColuna[coluna];
    const bool chaveNaTabela = linha != linhaEmEdicao && isSortingEnabled()
                               && horizontalHeader()->sortIndicatorSection() == modelo;
    if (chaveNaTabela || !soTexto(*celula)) {
        celula->setText(texto);
        return;
    }
    if (linha == linhaEmEdicao)
        delete std::exchange(itensEmEdicao[size_t(modelo)], nullptr);
    else
        delete takeItem(linha, modelo);
}

bool tabelaMonitor::soTexto(const QTableWidgetItem &celula)
{
    for (int papel : {int(Qt::DecorationRole), int(Qt::ToolTipRole), int(Qt::BackgroundRole),
                      int(Qt::ForegroundRole), int(Qt::FontRole), int(Qt::CheckStateRole),
                      int(Qt::UserRole), Qt::UserRole + 1}) {
        if (celula.data(papel).isValid())
            return false;
    }
    return true;
}

uint32_t tabelaMonitor::veiculoDaLinha(int linha) const
{
    const QTableWidgetItem *chave = itemCelula(linha, ColPlaca);
    return chave ? chave->data(Qt::UserRole).toUInt() : 0;
}

uint32_t tabelaMonitor::getVeiculoSelecionado() const
{
    return veiculoDaLinha(currentRow());
}

int tabelaMonitor::getPosicaoColuna(int coluna) const
{
    return horizontalHeader()->visualIndex(coluna);
}

void tabelaMonitor::moverColuna(int coluna, int posicao)
{
    const int atual = horizontalHeader()->visualIndex(coluna);
    if (atual != posicao)
        horizontalHeader()->swapSections(atual, posicao);
}

int tabelaMonitor::buscarLinhaVeiculo(uint32_t veioid)
{
    if (veioid == 0)
        return -1;
    const auto registro = indiceLinhas.constFind(veioid);
    if (registro == indiceLinhas.constEnd())
        return -1;
    // A row moved by a sort shifts the rows it passes by one place each: the search goes
    // outward from the recorded place, where the row nearly always still is or is near.
    const int total = rowCount();
    const int palpite = std::clamp(registro.value(), 0, std::max(total - 1, 0));
    for (int distancia = 0; distancia < total; ++distancia) {
        const int abaixo = palpite + distancia;
        const int acima = palpite - distancia;
        if (abaixo >= total && acima < 0)
            break;
        for (int linha : {abaixo, acima}) {
            if (linha >= 0 && linha < total && veiculoDaLinha(linha) == veioid) {
                indiceLinhas.insert(veioid, linha);
                return linha;
            }
        }
    }
    indiceLinhas.remove(veioid);
    return -1;
}

void tabelaMonitor::indexarLinha(uint32_t veioid, int linha)
{
    if (veioid != 0 && linha >= 0)
        indiceLinhas.insert(veioid, linha);
}

void tabelaMonitor::desindexarVeiculo(uint32_t veioid)
{
    indiceLinhas.remove(veioid);
}

void tabelaMonitor::reconstruirIndiceLinhas()
{
    indiceLinhas.clear();
    indiceLinhas.reserve(rowCount());
    for (int i = 0; i < rowCount(); ++i)
        indexarLinha(veiculoDaLinha(i), i);
}

void tabelaMonitor::removerVeiculo(uint32_t veioid)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const int linha = buscarLinhaVeiculo(veioid);
    if (linha < 0)
        return;
    desindexarVeiculo(veioid);
    removeRow(linha);
    reconstruirIndiceLinhas();
}

// --- suspension of updates

void tabelaMonitor::disableUpdateGrid()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (contadorSuspensao++ > 0)
        return;
    setSortingEnabled(false);
    setUpdatesEnabled(false);
    atualizacaoHabilitada = false;
    repinturaPendente = true;
}

void tabelaMonitor::enableUpdateGrid()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QElapsedTimer relogio;
    relogio.start();
    const bool pendente = repinturaPendente;
    if (contadorSuspensao > 0 && --contadorSuspensao > 0) {
        LoginProfiler::instancia().registrar(
            QStringLiteral("tabelamonitor.enableUpdateGrid.deferred"),
            QStringLiteral("suspend_count=%1").arg(contadorSuspensao), rowCount(), -1);
        return;
    }
    contadorSuspensao = 0;
    atualizacaoHabilitada = true;

    QElapsedTimer etapa;
    qint64 repinturaMs = 0;
    if (pendente) {
        repinturaPendente = false;
        etapa.start();
        repintarTabela();
        repinturaMs = etapa.elapsed();
        ajustarTamanhos();
    }
    setSortingEnabled(true);
    setUpdatesEnabled(true);
    // Sorting, back on, has just moved the rows: the index and the items' places must follow,
    // or the first change of nearly every row searches the whole table.
    etapa.start();
    renovarPosicoesItens();
    const qint64 reconstrucaoMs = etapa.elapsed();
    LoginProfiler::instancia().registrar(
        QStringLiteral("tabelamonitor.enableUpdateGrid.done"),
        QStringLiteral("duration_ms=%1 rebuild_ms=%2 repaint_ms=%3 pending=%4")
            .arg(relogio.elapsed())
            .arg(reconstrucaoMs)
            .arg(repinturaMs)
            .arg(pendente ? 1 : 0),
        rowCount(), -1);
}

// --- clearing at login changes

void tabelaMonitor::limpar()
{
    VELTO_LOG(SDebug::Metodos, "limpar()\n");
    filtroResumo.clear();
    filtroResumoConjunto.clear();
    memoMotoristas.clear();
    motoristasGenericos.clear();
    motoristasEspecificos.clear();
    motoristasCarregados = false;
    if (conf) {
        conf->limparNomesPontosReferencia();
        conf->limparPontosReferenciaSolicitados();
    }
    indiceLinhas.clear();
    contadorSuspensao = 0;
    repinturaPendente = false;
    atualizacaoHabilitada = true;
    setRowCount(0);
    ajustarTamanhos();
    logado = false;
    // A login cancelled inside its chain leaves a suspension open: ending it here must also
    // give painting and sorting back, or the grid stays frozen until the next login ends.
    setUpdatesEnabled(true);
    setSortingEnabled(true);
    sortByColumn(ColPlaca, Qt::AscendingOrder);
    reconstruirIndiceLinhas();
}

// --- filters

bool tabelaMonitor::linhaContemTexto(int linha, const QString &texto) const
{
    for (int coluna = 0; coluna < columnCount(); ++coluna) {
        const QTableWidgetItem *celula = itemModelo(linha, coluna);
        if (celula && celula->text().contains(texto, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool tabelaMonitor::linhaPassaFiltrosColuna(int linha) const
{
    if (!filtrosColuna)
        return true;
    for (int coluna = 0; coluna < filtrosColuna->size(); ++coluna) {
        const QLineEdit *edicao = filtrosColuna->at(coluna);
        if (!edicao || edicao->text().isEmpty())
            continue;
        const QTableWidgetItem *celula = itemModelo(linha, coluna);
        const QString texto = celula ? celula->text() : QString();
        if (!texto.contains(edicao->text(), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

void tabelaMonitor::filtrarColunas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (rowCount() == 0)
        return;
    for (int linha = 0; linha < rowCount(); ++linha) {
        if (!filtroTextoAtivo)
            setRowHidden(linha, false);
        if (!isRowHidden(linha) && !linhaPassaFiltrosColuna(linha))
            setRowHidden(linha, true);
    }
}

void tabelaMonitor::ocultarColuna(int coluna, bool ocultar)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (coluna < 0 || coluna >= QuantidadeColunas)
        return;
    const int modelo = indiceColuna[coluna];
    setColumnHidden(modelo, ocultar);
    if (filtrosColuna && modelo < filtrosColuna->size() && filtrosColuna->at(modelo))
        filtrosColuna->at(modelo)->clear();
    filtrarColunas();
}

void tabelaMonitor::filtrar(const QString &texto)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (texto.isEmpty())
        return;
    textoFiltro = texto;
    filtroResumo.clear();
    filtroResumoConjunto.clear();
    if (rowCount() == 0)
        return;
    emit setVeiculoHidden(0, true);
    // Each row is judged once, whatever the number of its matching cells, so the map hears
    // of each vehicle once.
    for (int linha = 0; linha < rowCount(); ++linha) {
        const bool confere = linhaContemTexto(linha, texto);
        setRowHidden(linha, !confere);
        if (!confere || !itemCelula(linha, ColPlaca))
            continue;
        emit setVeiculoHidden(veiculoDaLinha(linha), false);
        filtroTextoAtivo = true;
    }
    filtrarColunas();
}

void tabelaMonitor::removerFiltro()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    for (int linha = 0; linha < rowCount(); ++linha)
        setRowHidden(linha, false);
    emit setVeiculoHidden(0, false);
    textoFiltro.clear();
    filtroResumo.clear();
    filtroResumoConjunto.clear();
    filtroTextoAtivo = false;
}

// A row whose content changed is judged again by the filter in force, on its own: the
// outcome for the other rows cannot change, so a fill costs the row, not the table.
void tabelaMonitor::filtrarLinha(int linha)
{
    const uint32_t veioid = veiculoDaLinha(linha);
    if (!textoFiltro.isEmpty()) {
        const bool confere = linhaContemTexto(linha, textoFiltro);
        if (confere && !filtroTextoAtivo) {
            // The first match hides every other row: that is the whole table's business.
            filtrar(textoFiltro);
            return;
        }
        setRowHidden(linha, filtroTextoAtivo && !confere);
        if (veioid != 0)
            emit setVeiculoHidden(veioid, !confere);
        if (!isRowHidden(linha) && !linhaPassaFiltrosColuna(linha))
            setRowHidden(linha, true);
        return;
    }
    if (!filtroResumo.isEmpty() && itemCelula(linha, ColPlaca)) {
        const bool oculto = !filtroResumoConjunto.contains(veioid);
        setRowHidden(linha, oculto);
        emit setVeiculoHidden(veioid, oculto);
    }
}

void tabelaMonitor::reaplicarFiltros(int linha)
{
    if (linha < 0 || linha >= rowCount())
        return;
    if (!textoFiltro.isEmpty() || !filtroResumo.isEmpty())
        filtrarLinha(linha);
}

// --- sorting

void tabelaMonitor::horizontalHeader_sectionClicked(int coluna)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!textoFiltro.isEmpty()) {
        sortItems(coluna, horizontalHeader()->sortIndicatorOrder());
        reconstruirIndiceLinhas();
        filtrar(textoFiltro);
    } else if (!filtroResumo.isEmpty()) {
        sortItems(coluna, horizontalHeader()->sortIndicatorOrder());
        reconstruirIndiceLinhas();
        filtroResumoEventos(filtroResumo);
    } else {
        reconstruirIndiceLinhas();
    }
}

void tabelaMonitor::onSortIndicatorChanged(int, Qt::SortOrder)
{
    reconstruirIndiceLinhas();
    // The view sorts on the same signal, perhaps after this slot: renew once it has.
    QMetaObject::invokeMethod(this, &tabelaMonitor::renovarPosicoesItens, Qt::QueuedConnection);
}

// Qt's table model finds an item's cell by the place it recorded when the item was set, and a
// sort moves the items without updating it: every later change of a moved item would search
// the whole table (all rows times 46 cells) for it. Setting each item again where it is
// records its place anew. Sorting is off meanwhile, since setting an item of the sorted column
// re-sorts; back on, its stable sort finds the table in order and leaves every item in place.
void tabelaMonitor::renovarPosicoesItens()
{
    renovarPosicoesLinhas(0, rowCount() - 1);
    // Every caller follows a sort of the whole table, whose scratch is freed by now.
    devolverMemoriaLivre();
}

void tabelaMonitor::renovarPosicoesLinhas(int primeira, int ultima)
{
    const bool ordenacao = isSortingEnabled();
    if (ordenacao)
        setSortingEnabled(false);
    {
        const QSignalBlocker bloqueio(model());
        for (int linha = std::max(primeira, 0); linha <= ultima && linha < rowCount(); ++linha) {
            for (int coluna = 0; coluna < columnCount(); ++coluna) {
                if (QTableWidgetItem *celula = takeItem(linha, coluna))
                    setItem(linha, coluna, celula);
            }
        }
    }
    if (ordenacao)
        setSortingEnabled(true);
    reconstruirIndiceLinhas();
}
