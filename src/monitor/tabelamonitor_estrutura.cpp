// Family: the grid's structure: columns, cells by vehicle, the operator's row, frames, suspension
// of updates and filters.

#include "monitor/tabelamonitor.h"

#include "comum/sdebug.h"
#include "monitor/chavenumerica.h"
#include "monitor/delegatecorlinha.h"
#include "monitor/iconcenterdelegate.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "sessao/loginprofiler.h"
#include "widgets/quadropintura.h"
#include "widgets/retencaoponteiro.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaMethod>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {
// A numeric column (speed, odometer, temperatures, counts) sorts by value, not by its
// characters: 7 km/h before 62 km/h (ChaveNumerica).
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

} // namespace

tabelaMonitor::tabelaMonitor(QWidget *parent, cliConf *conf, QList<QLineEdit *> *filtros)
    : QTableView(parent)
    , conf(conf)
    , filtrosColuna(filtros)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    traduzirTextos();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    criarColunas();
    setIconSize(QSize(30, 35));
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &indice) {
        celulaDuploClique(indice.row(), indice.column());
    });
    if (conf)
        connect(conf, &cliConf::sigVideoTokenAtualizado, this,
                &tabelaMonitor::onVideoTokenAtualizado);
}

void tabelaMonitor::criarColunas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    cabecalhos.clear();
    for (const char *texto : TEXTOS_CABECALHO)
        cabecalhos.append(tr(texto));
    modelo = new modeloGrade(cabecalhos, colunaNumerica, this);
    modelo->setFiltro([this](uint32_t veioid) { return veiculoPassaFiltros(veioid); });
    ligarVeiculoAtual();
    setModel(modelo);
    ligarCabecalhos();
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &atual) {
                if (!guardandoAtual)
                    veiculoAtual = veiculoDaLinha(atual.row());
            });
    // After the header's own: it makes the sections of the rows coming in.
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int linha, int, int altura) { lembrarAltura(linha, altura); });
    connect(modelo, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int primeira, int ultima) {
                restaurarAlturas(primeira, ultima);
            });
    connect(modelo, &QAbstractItemModel::modelReset, this,
            [this] { restaurarAlturas(0, rowCount() - 1); });
    // A filter's rows come and go with the frames as positions change what they hold.
    for (const auto sinal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(modelo, sinal, this, &tabelaMonitor::anunciarFiltroSemResultado);
    connect(modelo, &QAbstractItemModel::modelReset, this,
            &tabelaMonitor::anunciarFiltroSemResultado);
    // One line a row: a cut name keeps what fits of it rather than its first words alone.
    setWordWrap(false);
    larguraInicialColunas();
    horizontalHeader()->setSectionsMovable(true);
    // A row's colour is kept on its plate and painted on every other cell by the delegates.
    const auto colunaCor = [] { return int(ColPlaca); };
    setItemDelegate(new DelegateCorLinha(colunaCor, this));
    setItemDelegateForColumn(ColVideo, new IconCenterDelegate(colunaCor, this));
    setSortingEnabled(true);
    sortByColumn(ColPlaca, Qt::AscendingOrder);
    quadro = new QuadroPintura([this] { fecharQuadro(); }, this);
    retencao = new RetencaoPonteiro(
        viewport(),
        [this] {
            if (modelo->alteracoesPendentes())
                aplicarQuadro();
        },
        this);
}

// The model's layout changes are new orders of the same rows (a frame, a sort): the headers'
// sections stay as they are, and Qt's headers repainted themselves whole at each, ten times a
// second in a flow, whatever showed in them. What a new order changes in them is done here: a
// row of a height of its own takes its vehicle's height, and the vertical header marks the
// current row where it went.
void tabelaMonitor::ligarCabecalhos()
{
    const QMetaMethod antes = QMetaMethod::fromSignal(&QAbstractItemModel::layoutAboutToBeChanged);
    const QMetaMethod depois = QMetaMethod::fromSignal(&QAbstractItemModel::layoutChanged);
    for (QHeaderView *cabecalho : {horizontalHeader(), verticalHeader()}) {
        disconnect(modelo, antes, cabecalho, QMetaMethod());
        disconnect(modelo, depois, cabecalho, QMetaMethod());
    }
    connect(modelo, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this] { linhaAtualAntesDaOrdem = currentRow(); });
    connect(modelo, &QAbstractItemModel::layoutChanged, this, [this] {
        if (!alturasProprias.isEmpty())
            restaurarAlturas(0, rowCount() - 1);
        const int agora = currentRow();
        if (agora == linhaAtualAntesDaOrdem || !verticalHeader()->highlightSections())
            return;
        for (const int linha : {linhaAtualAntesDaOrdem, agora}) {
            if (linha < 0)
                continue;
            QHeaderView *cabecalho = verticalHeader();
            cabecalho->viewport()->update(QRect(0, cabecalho->sectionViewportPosition(linha),
                                                cabecalho->viewport()->width(),
                                                cabecalho->sectionSize(linha)));
        }
    });
}

// Made before the view's own: the selection model moves the current index to a neighbour
// before a row leaves, and that move must not be taken for the operator's choice.
void tabelaMonitor::ligarVeiculoAtual()
{
    const auto guardar = [this] { guardandoAtual = true; };
    connect(modelo, &QAbstractItemModel::rowsAboutToBeRemoved, this, guardar);
    connect(modelo, &QAbstractItemModel::modelAboutToBeReset, this, guardar);
    connect(modelo, &QAbstractItemModel::rowsRemoved, this, &tabelaMonitor::seguirVeiculoAtual);
    connect(modelo, &QAbstractItemModel::rowsInserted, this, &tabelaMonitor::seguirVeiculoAtual);
    connect(modelo, &QAbstractItemModel::modelReset, this, &tabelaMonitor::seguirVeiculoAtual);
}

// A command goes to the current row's vehicle: a row that only took the place of the
// operator's must never become current by itself.
void tabelaMonitor::seguirVeiculoAtual()
{
    guardandoAtual = true;
    const int linha = buscarLinhaVeiculo(veiculoAtual);
    if (linha < 0) {
        if (currentIndex().isValid() || selectionModel()->hasSelection())
            selectionModel()->clear();
    } else if (currentRow() != linha) {
        selectionModel()->setCurrentIndex(modelo->index(linha, std::max(currentColumn(), 0)),
                                          QItemSelectionModel::ClearAndSelect
                                              | QItemSelectionModel::Rows);
    }
    guardandoAtual = false;
}

void tabelaMonitor::lembrarAltura(int linha, int altura)
{
    const uint32_t veioid = veiculoDaLinha(linha);
    if (veioid == 0)
        return;
    if (altura == verticalHeader()->defaultSectionSize())
        alturasProprias.remove(veioid);
    else
        alturasProprias.insert(veioid, altura);
}

// After a reset the header keeps the heights of the first rows' places, whichever vehicles
// stand there now: each row takes its own vehicle's height, or the default.
void tabelaMonitor::restaurarAlturas(int primeira, int ultima)
{
    if (alturasProprias.isEmpty())
        return;
    const int padrao = verticalHeader()->defaultSectionSize();
    for (int linha = primeira; linha <= ultima; ++linha) {
        const int altura = alturasProprias.value(veiculoDaLinha(linha), padrao);
        if (rowHeight(linha) != altura)
            setRowHeight(linha, altura);
    }
}

// A frame's changes wait in the model for its end, so an open frame paints nothing by itself.
// Turning the viewport's updates off for every frame cost a paint of the whole viewport at each
// frame's end (Qt repaints all of a widget whose updates come back on), whether a row in sight
// changed or not.
void tabelaMonitor::marcarQuadro()
{
    if (cargaEmLote || modelo->emCarga())
        return;
    quadro->marcar();
}

// The rows the frame changed take their places in one pass, and the view paints once what
// shows of them.
void tabelaMonitor::fecharQuadro()
{
    vistaAntesDoQuadro = vistaAtual();
    colocarLinhas();
    // The layout the frame's changes asked for, now: left to the next pass of the loop, it
    // would paint the grid a second time.
    executeDelayedItemsLayout();
    vistaAntesDoQuadro.reset();
    if (!std::exchange(pinturasRetidas, false))
        return;
    viewport()->setUpdatesEnabled(true);
    verticalHeader()->viewport()->setUpdatesEnabled(true);
}

void tabelaMonitor::reterPinturasDoQuadro()
{
    // Events come before the frame exists, while the view is being built.
    if (pinturasRetidas || !quadro || !quadro->aberto())
        return;
    pinturasRetidas = true;
    viewport()->setUpdatesEnabled(false);
    verticalHeader()->viewport()->setUpdatesEnabled(false);
}

namespace {
// Events that change nothing the grid shows by themselves: anything else that reaches the grid
// in an open frame holds its paints for the frame.
bool semEfeitoNaPintura(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::LayoutRequest:
    case QEvent::DeferredDelete:
        return true;
    default:
        return false;
    }
}
} // namespace

bool tabelaMonitor::viewportEvent(QEvent *evento)
{
    if (!semEfeitoNaPintura(evento->type()))
        reterPinturasDoQuadro();
    return QTableView::viewportEvent(evento);
}

bool tabelaMonitor::event(QEvent *evento)
{
    if (!semEfeitoNaPintura(evento->type()))
        reterPinturasDoQuadro();
    return QTableView::event(evento);
}

void tabelaMonitor::scrollContentsBy(int dx, int dy)
{
    reterPinturasDoQuadro();
    QTableView::scrollContentsBy(dx, dy);
}

tabelaMonitor::VistaDoQuadro tabelaMonitor::vistaAtual() const
{
    VistaDoQuadro vista;
    vista.linhas = rowCount();
    vista.topo = rowAt(0);
    if (vista.topo < 0)
        return vista;
    int base = rowAt(viewport()->height() - 1);
    if (base < 0)
        base = vista.linhas - 1;
    vista.veiculos.reserve(size_t(base - vista.topo + 1));
    vista.escritas.reserve(size_t(base - vista.topo + 1));
    vista.bordas.reserve(size_t(base - vista.topo + 2));
    for (int linha = vista.topo; linha <= base; ++linha) {
        const uint32_t veioid = veiculoDaLinha(linha);
        vista.veiculos.push_back(veioid);
        vista.escritas.push_back(modelo->colunasEscritas(veioid));
        vista.bordas.push_back(rowViewportPosition(linha));
    }
    vista.bordas.push_back(rowViewportPosition(base) + rowHeight(base));
    return vista;
}

// A frame that moved rows: of the rows in sight whose vehicle changed, the cells that show
// otherwise are painted again, where Qt's own layout paints the whole viewport (a cell's text is
// laid out anew at each paint, the largest part of the grid's cost in a flow). Nor are the
// geometries laid out again: the rows and the columns are as many and as wide as before, and
// Qt's layout measured the header's row numbers anew at each frame. Anything else (rows come or
// go, the view scrolled, a row of its own height changed place and moved the rows in sight up or
// down, a layout outside a frame) is laid out as Qt does.
void tabelaMonitor::doItemsLayout()
{
    if (!vistaAntesDoQuadro || vistaAntesDoQuadro->veiculos.empty()) {
        QTableView::doItemsLayout();
        return;
    }
    const VistaDoQuadro depois = vistaAtual();
    if (depois.linhas != vistaAntesDoQuadro->linhas || depois.topo != vistaAntesDoQuadro->topo
        || depois.bordas != vistaAntesDoQuadro->bordas) {
        QTableView::doItemsLayout();
        return;
    }
    // As Qt's own layout of a table does.
    if (!verticalHeader()->updatesEnabled())
        verticalHeader()->setUpdatesEnabled(true);
    std::vector<uint32_t> doOperador;
    for (const QModelIndex &linha : selectionModel()->selectedRows())
        doOperador.push_back(veiculoDaLinha(linha.row()));
    doOperador.push_back(veiculoDaLinha(currentRow()));
    QRegion area;
    for (size_t i = 0; i < depois.veiculos.size(); ++i) {
        if (depois.veiculos[i] != vistaAntesDoQuadro->veiculos[i])
            area += areaQueMudou(depois.topo + int(i), vistaAntesDoQuadro->veiculos[i],
                                 vistaAntesDoQuadro->escritas[i], depois.veiculos[i], doOperador);
    }
    if (!area.isEmpty())
        viewport()->update(area);
}

QRegion tabelaMonitor::areaQueMudou(int linha, uint32_t antigo, uint64_t escritas, uint32_t novo,
                                    const std::vector<uint32_t> &doOperador) const
{
    const auto doOperadorE = [&](uint32_t veioid) {
        return std::find(doOperador.begin(), doOperador.end(), veioid) != doOperador.end();
    };
    if (doOperadorE(antigo) || doOperadorE(novo))
        return areaDasCelulas(linha, 0, QuantidadeColunas - 1);
    QRegion area;
    for (int coluna = 0; coluna < QuantidadeColunas; ++coluna) {
        const QRegion celula = areaDasCelulas(linha, coluna, coluna);
        if (celula.isEmpty())
            continue;
        const bool escrita = (escritas >> std::min(coluna, 63) & 1) != 0;
        if (escrita || !modelo->mesmaAparencia(antigo, novo, coluna, ColPlaca))
            area += celula;
    }
    return area;
}

// A frame's writes come a run of cells at a time: only those in sight are painted again,
// where Qt's own repaints the whole viewport for any range of cells. A single cell too: Qt's
// leaves it to a layout pending, which a frame's own layout no longer paints whole.
void tabelaMonitor::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                const QVector<int> &roles)
{
    if (topLeft.row() != bottomRight.row()) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // Qt's tells the accessibility layer of the change.
    if (QAccessible::isActive())
        QTableView::dataChanged(topLeft, bottomRight, roles);
    const QRegion area = areaDasCelulas(topLeft.row(), topLeft.column(), bottomRight.column());
    if (!area.isEmpty())
        viewport()->update(area);
}

QRegion tabelaMonitor::areaDasCelulas(int linha, int primeira, int ultima) const
{
    const QRect vista = viewport()->rect();
    const int y = rowViewportPosition(linha);
    const int altura = rowHeight(linha);
    if (isRowHidden(linha) || y + altura <= 0 || y >= vista.height())
        return QRegion();
    QRegion area;
    for (int coluna = primeira; coluna <= ultima; ++coluna) {
        if (isColumnHidden(coluna))
            continue;
        const QRect celula(columnViewportPosition(coluna), y, columnWidth(coluna), altura);
        if (celula.intersects(vista))
            area += celula & vista;
    }
    return area;
}

void tabelaMonitor::aplicarQuadro()
{
    colocarLinhas();
}

// While the pointer is over the grid, rows show their new values but keep their places; they
// take them when the hold ends.
void tabelaMonitor::colocarLinhas()
{
    if (!retencao->retendo()) {
        modelo->aplicarAlteracoes();
        return;
    }
    modelo->mostrarValores();
    if (modelo->alteracoesPendentes())
        retencao->adiar();
}

// Columns of names, with the characters a usual name of theirs takes ("Distribuidora Ibañez
// Queiroz Ltda.", "Mercedes-Benz Actros", a driver's first name and two surnames, "Conceição
// Andrade Vasconcelos"): narrower, the rows of one client or model read alike.
namespace {
struct LarguraNome
{
    int coluna;
    int caracteres;
};
constexpr LarguraNome LARGURAS_NOMES[]
    = {{tabelaMonitor::ColCliente, 36},      {tabelaMonitor::ColMotorista, 30},
       {tabelaMonitor::ColModelo, 20},       {tabelaMonitor::ColMunicipio, 20},
       {tabelaMonitor::ColRua, 28},          {tabelaMonitor::ColBairro, 20},
       {tabelaMonitor::ColRota, 20},         {tabelaMonitor::ColPontoEmbarcado, 20},
       {tabelaMonitor::ColPontoProximo, 24}, {tabelaMonitor::ColDescricao1, 20},
       {tabelaMonitor::ColDescricao2, 20},   {tabelaMonitor::ColFrota, 16},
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
            largura = qMax(largura,
                           fontMetrics().horizontalAdvance(QStringLiteral("8888-88-88 88:88:88"))
                               + margemCelula);
        setColumnWidth(i, qMax(largura, cabecalho->defaultSectionSize()));
    }
    // Coordinates whole, as wide as a hemisphere writes them.
    const std::pair<int, QString> coordenadas[] = {{ColLatitude, formatarLatitude(-88.888888)},
                                                   {ColLongitude, formatarLongitude(-178.888888)}};
    for (const auto &[coluna, amostra] : coordenadas)
        setColumnWidth(coluna, qMax(columnWidth(coluna),
                                    fontMetrics().horizontalAdvance(amostra) + margemCelula));
    const int letraMedia = fontMetrics().averageCharWidth();
    for (const LarguraNome &nome : LARGURAS_NOMES)
        setColumnWidth(nome.coluna,
                       qMax(columnWidth(nome.coluna), nome.caracteres * letraMedia + margemCelula));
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

// --- cells

QString tabelaMonitor::texto(int linha, int coluna) const
{
    return dado(linha, coluna, Qt::DisplayRole).toString();
}

QVariant tabelaMonitor::dado(int linha, int coluna, int papel) const
{
    return modelo->data(modelo->index(linha, coluna), papel);
}

QString tabelaMonitor::textoCelula(uint32_t veioid, int coluna) const
{
    return modelo->texto(veioid, coluna);
}

QVariant tabelaMonitor::dadoCelula(uint32_t veioid, int coluna, int papel) const
{
    return modelo->valor(veioid, coluna, papel);
}

void tabelaMonitor::escreverDado(uint32_t veioid, int coluna, int papel, const QVariant &valor)
{
    modelo->escreverValor(veioid, coluna, papel, valor);
}

void tabelaMonitor::escreverCelula(uint32_t veioid, int coluna, const QString &texto)
{
    modelo->escreverTexto(veioid, coluna, texto.isEmpty() ? QString() : texto);
}

void tabelaMonitor::setCurrentCell(int linha, int coluna)
{
    setCurrentIndex(modelo->index(linha, coluna));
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

void tabelaMonitor::removerVeiculo(uint32_t veioid)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    modelo->removerVeiculo(veioid);
}

// --- suspension of updates: a login fills the grid as one reset of its model

void tabelaMonitor::disableUpdateGrid()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (contadorSuspensao++ > 0)
        return;
    setUpdatesEnabled(false);
    modelo->iniciarCarga();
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
    }
    etapa.start();
    modelo->terminarCarga();
    const qint64 ordenacaoMs = etapa.elapsed();
    if (filtrando())
        emit filtrosAlterados();
    if (pendente)
        ajustarTamanhos();
    setUpdatesEnabled(true);
    LoginProfiler::instancia().registrar(
        QStringLiteral("tabelamonitor.enableUpdateGrid.done"),
        QStringLiteral("duration_ms=%1 sort_ms=%2 repaint_ms=%3 pending=%4")
            .arg(relogio.elapsed())
            .arg(ordenacaoMs)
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
    contadorSuspensao = 0;
    repinturaPendente = false;
    atualizacaoHabilitada = true;
    veiculoAtual = 0;
    alturasProprias.clear();
    // Also ends a fill a login cancelled inside its chain left open.
    modelo->limpar();
    ajustarTamanhos();
    logado = false;
    setUpdatesEnabled(true);
    sortByColumn(ColPlaca, Qt::AscendingOrder);
    // The summary's filter went with the occurrences it listed.
    emit filtrosAlterados();
}

// --- filters

bool tabelaMonitor::veiculoContemTexto(uint32_t veioid, const QString &texto) const
{
    for (int coluna = 0; coluna < QuantidadeColunas; ++coluna) {
        if (modelo->texto(veioid, coluna).contains(texto, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool tabelaMonitor::veiculoPassaFiltrosColuna(uint32_t veioid) const
{
    for (const QPair<int, QString> &filtro : textosFiltroColuna) {
        if (!modelo->texto(veioid, filtro.first).contains(filtro.second, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool tabelaMonitor::filtrosColunaAtivos() const
{
    return !textosFiltroColuna.isEmpty();
}

void tabelaMonitor::lerFiltrosColuna()
{
    textosFiltroColuna.clear();
    if (!filtrosColuna)
        return;
    for (int coluna = 0; coluna < filtrosColuna->size(); ++coluna) {
        const QLineEdit *edicao = filtrosColuna->at(coluna);
        if (edicao && !edicao->text().isEmpty())
            textosFiltroColuna.append({coluna, edicao->text()});
    }
}

// A text shows the rows that hold it, none when no row does, as the map shows their vehicles;
// the summary's list shows its vehicles alone; the column boxes apply on top of either.
bool tabelaMonitor::veiculoPassaFiltros(uint32_t veioid) const
{
    if (!filtroResumo.isEmpty() && !filtroResumoConjunto.contains(veioid))
        return false;
    if (!textoFiltro.isEmpty() && !veiculoContemTexto(veioid, textoFiltro))
        return false;
    return veiculoPassaFiltrosColuna(veioid);
}

bool tabelaMonitor::filtrando() const
{
    return !textoFiltro.isEmpty() || !filtroResumo.isEmpty() || filtrosColunaAtivos();
}

bool tabelaMonitor::veiculoMostrado(uint32_t veioid) const
{
    return !filtrando() || (modelo->contemVeiculo(veioid) && veiculoPassaFiltros(veioid));
}

// Whatever filter changed, the grid and the map judge every vehicle again by the same
// predicate, so that no kind of filter, nor a combination, can leave them disagreeing.
void tabelaMonitor::aplicarFiltros()
{
    modelo->setFiltro([this](uint32_t veioid) { return veiculoPassaFiltros(veioid); });
    emit filtrosAlterados();
    anunciarFiltroSemResultado();
}

// Told from the rows the grid shows, so that the message and the grid never disagree.
void tabelaMonitor::anunciarFiltroSemResultado()
{
    const bool semResultado
        = filtrando() && modelo->quantidadeVeiculos() > 0 && modelo->rowCount() == 0;
    if (semResultado == filtroSemResultadoAnunciado)
        return;
    filtroSemResultadoAnunciado = semResultado;
    emit filtroSemResultado(semResultado);
}

void tabelaMonitor::filtrarColunas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    lerFiltrosColuna();
    aplicarFiltros();
}

void tabelaMonitor::ocultarColuna(int coluna, bool ocultar)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (coluna < 0 || coluna >= QuantidadeColunas)
        return;
    setColumnHidden(coluna, ocultar);
    if (filtrosColuna && coluna < filtrosColuna->size() && filtrosColuna->at(coluna))
        filtrosColuna->at(coluna)->clear();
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
    aplicarFiltros();
}

void tabelaMonitor::removerFiltro()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    textoFiltro.clear();
    filtroResumo.clear();
    filtroResumoConjunto.clear();
    aplicarFiltros();
}

// A vehicle whose content changed is judged again by the filters in force, on its own: the
// outcome for the others cannot change, so a fill costs the row, not the table. Its row takes
// its place, or leaves, with the frame.
void tabelaMonitor::filtrarVeiculo(uint32_t veioid)
{
    emit setVeiculoHidden(veioid, !veiculoMostrado(veioid));
    modelo->refiltrar(veioid);
}

void tabelaMonitor::reaplicarFiltros(uint32_t veioid)
{
    if (!modelo->contemVeiculo(veioid))
        return;
    if (filtrando())
        filtrarVeiculo(veioid);
}
