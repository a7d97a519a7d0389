#include "principal/frmmain.h"

#include "comum/sdebug.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "widgets/delegadocontagem.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/limitadorjanelas.h"
#include "widgets/retencaoponteiro.h"
#include "widgets/scheckcoluna.h"
#include "widgets/sdockwidget.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// On the first layout the grid keeps this many rows above the docks, and the map's picture
// is this high where they leave room for it: positions read on it at a street's scale.
constexpr int LINHAS_GRADE_INICIAL = 8;
constexpr int ALTURA_MAPA_INICIAL = 300;

// The width of a dock's title bar that shows its title whole: the text, the float and close
// buttons beside it, and the style's margins around the text and between the buttons. Measured
// rather than guessed: on a 1024-pixel screen the bottom row holds four docks side by side,
// two of them at about their titles' widths, and a few pixels too many on each come off the map.
int larguraTitulo(const QDockWidget *dock)
{
    int botoes = 0;
    for (const QAbstractButton *botao :
         dock->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        botoes += botao->sizeHint().width();
    const int margem = dock->style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, dock);
    const int folga
        = dock->style()->pixelMetric(QStyle::PM_DockWidgetTitleBarButtonMargin, nullptr, dock);
    return dock->fontMetrics().horizontalAdvance(dock->windowTitle()) + botoes + margem * 2
           + folga * 4;
}

sDockWidget *novaDock(const QString &titulo, const char *nome, QWidget *janela)
{
    auto *dock = new sDockWidget(titulo, janela);
    dock->setObjectName(QString::fromLatin1(nome));
    // However a saved layout squeezed it, a dock keeps its title, and so a line of its list,
    // whole.
    dock->setMinimumWidth(larguraTitulo(dock));
    return dock;
}

// A summary's entries are rule descriptions of the server's, often longer than the dock is
// wide: each keeps one line, so that a short dock lists twice the entries it listed wrapped,
// and a long one keeps its count at its end in view, its description elided before it and
// whole in its tool tip (scrolled sideways, a Spanish rule hid its count at 1024 pixels).
QListWidget *novoResumo(sDockWidget *dock)
{
    auto *lista = new QListWidget(dock);
    lista->setWordWrap(false);
    lista->setTextElideMode(Qt::ElideNone);
    lista->setItemDelegate(new DelegadoContagem(lista));
    lista->setResizeMode(QListView::Adjust);
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // An icon no taller than the text: a row a line high.
    const int linha = lista->fontMetrics().height();
    lista->setIconSize(QSize(linha, linha));
    dock->setWidget(lista);
    return lista;
}

// The width that shows a dock's scrolled content whole beside its vertical scroll bar: the
// column chooser's longest column name in the language chosen; for a summary, which the
// session fills after the first layout, an entry of 'letras' characters with its icon.
int larguraDoConteudo(const QDockWidget *dock, int letras)
{
    const auto *rolagem = qobject_cast<const QAbstractScrollArea *>(dock->widget());
    if (!rolagem)
        return 0;
    const QStyle *estilo = rolagem->style();
    int conteudo = 0;
    if (const auto *area = qobject_cast<const QScrollArea *>(rolagem)) {
        conteudo = area->widget() ? area->widget()->sizeHint().width() : 0;
    } else if (const auto *lista = qobject_cast<const QListWidget *>(rolagem);
               lista && letras > 0) {
        const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1;
        conteudo = lista->iconSize().width() + lista->fontMetrics().averageCharWidth() * letras
                   + margem * 2;
    }
    if (conteudo <= 0)
        return 0;
    return conteudo + rolagem->frameWidth() * 2
           + estilo->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rolagem);
}

// The height that shows 'linhas' rows of the grid under its header, a sideways scroll bar
// included.
int alturaGrade(const QTableView *grade, int linhas)
{
    return grade->horizontalHeader()->sizeHint().height()
           + linhas * grade->verticalHeader()->defaultSectionSize()
           + grade->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grade)
           + grade->frameWidth() * 2;
}

// The height of the bottom row on the first layout of 'janela', whose frame leaves
// 'alturaTela' less its title bar and borders: the map's picture ALTURA_MAPA_INICIAL high, or
// three eighths of the screen where that is more, within what eight grid rows leave.
int alturaInicialFila(QMainWindow *janela, int alturaTela, const QDockWidget *doca,
                      const sMapa *mapa, const QTableView *grade)
{
    const QMargins moldura = LimitadorJanelas::moldura(janela);
    const int interior = qMax(alturaTela - moldura.top() - moldura.bottom(), janela->height());
    // Above and below the grid and the docks: the menu, the rows of tool bars at the top, the
    // status bar and the separator between the grid and the docks.
    int barras = 0;
    int filasBarras = 0;
    for (QToolBar *barra :
         janela->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (janela->toolBarArea(barra) != Qt::TopToolBarArea || barra->isHidden())
            continue;
        barras = qMax(barras, barra->sizeHint().height());
        filasBarras += filasBarras == 0 || janela->toolBarBreak(barra) ? 1 : 0;
    }
    const int acima
        = janela->menuBar()->sizeHint().height() + barras * filasBarras
          + janela->statusBar()->sizeHint().height()
          + janela->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, janela);
    // The grid's own frame within the central area (its column filters' row) counts with it.
    int areaGrade = 0;
    if (grade && janela->centralWidget())
        areaGrade
            = alturaGrade(grade, LINHAS_GRADE_INICIAL)
              + qMax(0, janela->centralWidget()->sizeHint().height() - grade->sizeHint().height());
    const int teto = interior - acima - areaGrade;
    // What the dock holds around the map's picture: its title, the map's tool bar, the
    // direction buttons, the legend and the status line.
    const int emVolta
        = mapa ? doca->minimumSizeHint().height() - mapa->view()->minimumSizeHint().height() : 0;
    const int desejada = qMax(alturaTela * 3 / 8, ALTURA_MAPA_INICIAL + emVolta);
    return qMax(qMin(desejada, teto), doca->minimumSizeHint().height());
}

} // namespace

// The six docks around the grid. Their object names are the keys under which a saved window
// state finds them again. The column chooser's boxes follow the grid's columns.
void frmMain::criarDockWindows()
{
    VELTO_LOG(SDebug::Testes, ">\n");
    auto *dockMensagensSistema = novaDock(tr("Mensagens do sistema"), "dockMensagensSistema", this);
    m_painelMensagens = new QTextBrowser(dockMensagensSistema);
    // Server texts reach the panel; none may make it read a local file.
    documentoHtmlSeguro::instalar(m_painelMensagens);
    dockMensagensSistema->setWidget(m_painelMensagens);
    mensagemNova(tr("Entrada no sistema"), true);

    auto *dockColunas = novaDock(tr("Exibir Colunas"), "dockColunas", this);
    auto *rolagem = new QScrollArea(dockColunas);
    rolagem->setWidgetResizable(true);
    auto *quadroColunas = new QFrame(rolagem);
    auto *gradeColunas = new QGridLayout;
    quadroColunas->setLayout(gradeColunas);
    // One box per grid column, in logical order from row 1; row 0 stays empty.
    for (int coluna = 0; coluna < m_tabelaMonitor->columnCount(); ++coluna) {
        const QString titulo
            = m_tabelaMonitor->model()->headerData(coluna, Qt::Horizontal).toString();
        auto *caixa = new sCheckColuna(titulo, quadroColunas);
        gradeColunas->addWidget(caixa, coluna + 1, 0);
        m_colunas.append(caixa);
        connect(caixa, &sCheckColuna::statusAlterado, this, &frmMain::colunaAlterado);
    }
    // The room below the boxes goes there, not into the boxes, which grow only to a second
    // line of their names.
    gradeColunas->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                          m_tabelaMonitor->columnCount() + 1, 0);
    rolagem->setWidget(quadroColunas);
    dockColunas->setWidget(rolagem);

    auto *dockAlertas = novaDock(tr("Resumo de Alertas"), "dockAlertas", this);
    m_listaAlertas = novoResumo(dockAlertas);
    auto *dockMensagens = novaDock(tr("Resumo de Mensagens"), "dockMensagens", this);
    m_listaMensagens = novoResumo(dockMensagens);
    auto *dockMacros = novaDock(tr("Resumo de Macros"), "dockMacros", this);
    m_listaMacros = novoResumo(dockMacros);
    for (QListWidget *lista : {m_listaAlertas, m_listaMensagens, m_listaMacros})
        m_retencoesResumo.append(new RetencaoPonteiro(
            lista->viewport(), [this] { soltarResumo(); }, lista));

    auto *dockMapa = novaDock(tr("Mapa"), "dockMapa", this);
    m_mapa = new sMapa(dockMapa, m_conf);
    dockMapa->setWidget(m_mapa);

    // The bottom row, left to right: columns, map, alerts above the message panel, messages
    // above macros. A restored window state replaces it.
    for (sDockWidget *dock :
         {dockColunas, dockMapa, dockAlertas, dockMensagens, dockMacros, dockMensagensSistema})
        addDockWidget(Qt::BottomDockWidgetArea, dock, Qt::Horizontal);
    splitDockWidget(dockAlertas, dockMensagensSistema, Qt::Vertical);
    splitDockWidget(dockMensagens, dockMacros, Qt::Vertical);
}

// Without a saved layout the map's own size would take most of the height, and three eighths
// of the screen left the map's picture a strip under its tool bar and legend: the bottom row
// is as high as a picture a dispatcher reads positions on needs, at least three eighths of the
// screen, and never so high that the grid keeps fewer than eight rows.
void frmMain::alturaInicialDocas()
{
    const QScreen *tela = screen();
    if (!tela)
        return;
    // A window larger than its screen was made so on purpose (a test or a benchmark standing
    // for a larger desk): it lays out for its own size.
    const QSize area = tela->availableGeometry().size().expandedTo(size());
    auto *mapa = findChild<QDockWidget *>(QStringLiteral("dockMapa"));
    if (!mapa)
        return;
    // The map spans the row's whole height: its height is the row's.
    const int alturaFila = alturaInicialFila(this, area.height(), mapa, m_mapa, m_tabelaMonitor);
    resizeDocks({mapa}, {alturaFila}, Qt::Vertical);
    // The alert summary lists the rules to act on; the message panel under it, its last lines:
    // two thirds of their column go to the alerts.
    auto *alertas = findChild<QDockWidget *>(QStringLiteral("dockAlertas"));
    auto *painel = findChild<QDockWidget *>(QStringLiteral("dockMensagensSistema"));
    if (alertas && painel) {
        const int coluna
            = alturaFila
              - style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
        resizeDocks({alertas, painel}, {coluna * 2 / 3, coluna - coluna * 2 / 3}, Qt::Vertical);
    }
    // Across the row, the map takes the largest share: a docked map narrower than its tool bar
    // shows a strip of streets. The summaries and the message panel share the rest, each column
    // no narrower than the wider title of its two docks, and the alert summary, where the row
    // has room, no narrower than a rule of 32 characters with its count on its one line
    // (novoResumo(): "Alarma: Caja EN ESTADO ACTIVO (3)"). The column chooser is no narrower
    // than its longest name in the language chosen where the row has room. What the operator
    // watches keeps its room longest: room a dock needs beyond its share comes off the alert
    // summary's beyond its rule, then off the message summary down to its title, then off the
    // column chooser, a setting, down to its title (its names elide, each whole in its tool
    // tip), then off the map down to a third of the row, and only then off all alike. With the
    // chooser's names whole, a 1024-pixel screen cut the alerts' rules in Spanish to "Alarma:
    // Puertas EN EST"; taken from all in proportion, the map lost a sixth of its width to a
    // long language's column names.
    constexpr int NUNCA = -1;
    constexpr int CONTEUDO = -2; // its content's width (larguraDoConteudo())
    const struct
    {
        const char *nome;
        const char *abaixo; // the dock split under it, in the same column
        int parte;          // in hundredths of the width
        int letras;         // for a summary, the characters of an entry its content shows whole
        int pisos[5]; // in each round, hundredths of the width it gives room down to, or as named
    } partes[]
        = {{"dockColunas", nullptr, 12, 0, {NUNCA, NUNCA, 0, NUNCA, NUNCA}},
           {"dockMapa", nullptr, 42, 0, {NUNCA, NUNCA, NUNCA, 33, 0}},
           {"dockAlertas", "dockMensagensSistema", 25, 32, {CONTEUDO, NUNCA, NUNCA, NUNCA, 0}},
           {"dockMensagens", "dockMacros", 21, 0, {NUNCA, 0, NUNCA, NUNCA, NUNCA}}};
    constexpr int RODADAS = int(std::size(partes[0].pisos));
    // The least width the main window's layout grants a dock: its title's (novaDock()).
    const auto minimoDe = [this](const char *nome) {
        const auto *doca = nome ? findChild<QDockWidget *>(QLatin1String(nome)) : nullptr;
        if (!doca)
            return 0;
        return doca->minimumWidth() > 0 ? doca->minimumWidth() : doca->minimumSizeHint().width();
    };
    // The screen's width, which the window is maximized to (a window the window manager has
    // not maximized yet is narrower, one wider than its screen is placed so by its operator),
    // less the separators between the four docks.
    const int separador = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const int largura = qMax(area.width(), width()) - separador * int(std::size(partes) - 1);
    QList<QDockWidget *> fila;
    QList<int> larguras;
    QList<std::array<int, RODADAS>> pisos; // in pixels; a dock never gives below its title's
    int excesso = 0;
    for (const auto &p : partes) {
        auto *doca = findChild<QDockWidget *>(QLatin1String(p.nome));
        if (!doca)
            continue;
        const int parte = largura * p.parte / 100;
        const int minimo = qMax(minimoDe(p.nome), minimoDe(p.abaixo));
        const int conteudo = larguraDoConteudo(doca, p.letras);
        fila.append(doca);
        larguras.append(std::max({parte, conteudo, minimo}));
        std::array<int, RODADAS> emPixels{};
        for (int r = 0; r < RODADAS; ++r)
            emPixels[r] = p.pisos[r] == NUNCA      ? larguras.last()
                          : p.pisos[r] == CONTEUDO ? qMax(minimo, conteudo)
                                                   : qMax(minimo, largura * p.pisos[r] / 100);
        pisos.append(emPixels);
        excesso += larguras.last() - parte;
    }
    // In each round the docks give in proportion to what each can give in it.
    for (int r = 0; r < RODADAS && excesso > 0; ++r) {
        QList<int> folgas;
        int podem = 0;
        for (int i = 0; i < fila.size(); ++i) {
            folgas.append(qMax(0, larguras.at(i) - pisos.at(i)[r]));
            podem += folgas.last();
        }
        if (podem <= 0)
            continue;
        const int tirar = qMin(excesso, podem);
        for (int i = 0; i < fila.size(); ++i)
            larguras[i] -= tirar * folgas.at(i) / podem;
        excesso -= tirar;
    }
    resizeDocks(fila, larguras, Qt::Horizontal);
}
