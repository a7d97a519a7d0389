// Family: tool bars, status bar, grid filters, dock windows and the occurrence summary.

#include "principal/frmmain.h"

#include "comum/nomesacoes.h"
#include "comum/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "widgets/filteredtablewidget.h"
#include "widgets/stoolbar.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// The tool bars along the top edge, each with its object name (the key of the saved window
// state), its switch in "&Exibir" and its commands, in this order.
struct BarraFerramentas
{
    const char *titulo;
    const char *nome;
    const char *alternancia;
    const char *acoes[4];
};

const BarraFerramentas BARRAS[] = {
    {QT_TRANSLATE_NOOP("frmMain", "Arquivo"),
     "toolBarArquivo",
     NomeAcao::BarraArquivo,
     {NomeAcao::Login}},
    {QT_TRANSLATE_NOOP("frmMain", "Exibir"),
     "toolBarExibir",
     NomeAcao::BarraExibir,
     {NomeAcao::Mensagens, NomeAcao::Colunas, NomeAcao::MapaMonitor}},
    {QT_TRANSLATE_NOOP("frmMain", "Resumos"),
     "toolBarResumos",
     NomeAcao::BarraResumos,
     {NomeAcao::ResumoAlertas, NomeAcao::ResumoMensagens, NomeAcao::ResumoMacros,
      NomeAcao::Notificacoes}},
    {QT_TRANSLATE_NOOP("frmMain", "Ferramentas"),
     "toolBarFerramentas",
     NomeAcao::BarraFerramentas,
     {NomeAcao::JanelaMapa, NomeAcao::ConfigurarSistema, NomeAcao::GoogleEarth}},
};

sToolBar *novaBarra(QMainWindow *janela, const QString &titulo, const char *nome)
{
    auto *barra = new sToolBar(titulo, janela, false);
    barra->setObjectName(QLatin1String(nome));
    janela->addToolBar(Qt::TopToolBarArea, barra);
    return barra;
}

QFrame *novaPagina(QStackedWidget *paginas)
{
    auto *pagina = new QFrame(paginas);
    pagina->setObjectName(QStringLiteral("fraFiltro"));
    pagina->setLineWidth(0);
    pagina->setMidLineWidth(0);
    auto *layout = new QHBoxLayout(pagina);
    layout->setContentsMargins(1, 1, 1, 1);
    paginas->addWidget(pagina);
    return pagina;
}

QToolButton *novoBotao(QWidget *pagina, const char *nome, const char *icone, const QString &dica)
{
    auto *botao = new QToolButton(pagina);
    botao->setObjectName(QLatin1String(nome));
    botao->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    botao->setToolTip(dica);
    pagina->layout()->addWidget(botao);
    return botao;
}

} // namespace

void frmMain::criarToolBars()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    for (const BarraFerramentas &b : BARRAS) {
        sToolBar *barra = novaBarra(this, tr(b.titulo), b.nome);
        for (const char *nome : b.acoes) {
            if (QAction *acao = nome ? acaoComando(nome) : nullptr)
                barra->addAction(acao);
        }
        if (QAction *alternancia = acaoComando(b.alternancia)) {
            connect(alternancia, &QAction::triggered, barra, &sToolBar::setVisible);
            connect(barra, &sToolBar::visible, alternancia, &QAction::setChecked);
        }
    }
    // The summary counters live in the icon texts, so they show beside the icons.
    if (auto *resumos = findChild<sToolBar *>(QStringLiteral("toolBarResumos")))
        resumos->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    criarBarraFiltro();
}

// Page 0 holds the text filter; page 1, shown when only the column filters are on, a lone
// show-all button at the right.
void frmMain::criarBarraFiltro()
{
    sToolBar *barra = novaBarra(this, tr("Filtro"), "toolBarFiltro");
    m_barraFiltro = barra;
    auto *paginas = new QStackedWidget(barra);
    paginas->setObjectName(QStringLiteral("paginasFiltro"));
    m_paginasFiltro = paginas;

    QFrame *texto = novaPagina(paginas);
    m_caixaFiltro = new QLineEdit(texto);
    m_caixaFiltro->setObjectName(QStringLiteral("caixaFiltro"));
    // Room for a plate or a name; the box widens with what the other bars leave, and never
    // pushes their buttons into the overflow menu.
    m_caixaFiltro->setMinimumWidth(m_caixaFiltro->fontMetrics().averageCharWidth() * 20);
    m_caixaFiltro->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    texto->layout()->addWidget(m_caixaFiltro);
    QToolButton *filtrarBotao = novoBotao(texto, "botaoFiltrar", "filtrar.png", tr("Filtrar"));
    QToolButton *mostrarTudo
        = novoBotao(texto, "botaoMostrarTudo", "filtrar_limpar.png", tr("Mostrar tudo"));

    QFrame *colunas = novaPagina(paginas);
    auto *espaco = new QWidget(colunas);
    espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    colunas->layout()->addWidget(espaco);
    QToolButton *mostrarTudoColunas
        = novoBotao(colunas, "botaoMostrarTudoColunas", "filtrar_limpar.png", tr("Mostrar tudo"));
    paginas->setCurrentIndex(0);
    barra->addWidget(paginas);
    criarAvisoFiltroSemResultado(barra);
    criarAvisoFiltroResumo(barra);

    connect(m_caixaFiltro, &QLineEdit::returnPressed, filtrarBotao, &QToolButton::click);
    connect(filtrarBotao, &QToolButton::clicked, this, QOverload<>::of(&frmMain::filtrar));
    connect(this, QOverload<QString>::of(&frmMain::filtrar), m_tabelaMonitor,
            &tabelaMonitor::filtrar);
    connect(mostrarTudoColunas, &QToolButton::clicked, mostrarTudo, &QToolButton::click);
    connect(mostrarTudo, &QToolButton::clicked, m_tabelaMonitor, &tabelaMonitor::removerFiltro);
    connect(mostrarTudo, &QToolButton::clicked, this, &frmMain::limparFiltros);
    connect(mostrarTudo, &QToolButton::clicked, m_filtroColunas,
            &FilteredTableWidget::limparFiltros);
    // A filter the grid set itself shows in the box, the bar open, where the operator sees that
    // rows are hidden and clears it as any other.
    connect(m_tabelaMonitor, &tabelaMonitor::filtroDefinido, this, [this](const QString &texto) {
        m_caixaFiltro->setText(texto);
        abrirBarraFiltro();
    });
    for (const char *nome : {NomeAcao::Filtro, NomeAcao::FiltroColunas}) {
        if (QAction *acao = acaoComando(nome))
            connect(acao, &QAction::triggered, this, &frmMain::processarFiltros);
    }
    if (m_atalhoFiltro) {
        connect(m_atalhoFiltro, &QShortcut::activated, m_caixaFiltro, [caixa = m_caixaFiltro] {
            caixa->selectAll();
            caixa->setFocus();
        });
    }
}

// Beside the box, on either page: an empty grid under a filter says why it is empty.
void frmMain::criarAvisoFiltroSemResultado(QToolBar *barra)
{
    auto *aviso = new QLabel(tr("Nenhum veículo corresponde ao filtro."), barra);
    aviso->setObjectName(QStringLiteral("avisoFiltroSemResultado"));
    aviso->setContentsMargins(6, 0, 6, 0);
    QAction *acao = barra->addWidget(aviso);
    acao->setVisible(false);
    connect(m_tabelaMonitor, &tabelaMonitor::filtroSemResultado, acao, &QAction::setVisible);
}

// Beside the box: the summary entry that cut the grid to its vehicles, and a button that
// shows the whole fleet again, so that a cut grid never passes for the whole fleet.
void frmMain::criarAvisoFiltroResumo(QToolBar *barra)
{
    auto *aviso = new QWidget(barra);
    aviso->setObjectName(QStringLiteral("avisoFiltroResumo"));
    auto *layout = new QHBoxLayout(aviso);
    layout->setContentsMargins(6, 0, 0, 0);
    // The entry's text comes from the server's event names: plain text, never markup.
    m_rotuloFiltroResumo = new QLabel(aviso);
    m_rotuloFiltroResumo->setObjectName(QStringLiteral("rotuloFiltroResumo"));
    m_rotuloFiltroResumo->setTextFormat(Qt::PlainText);
    layout->addWidget(m_rotuloFiltroResumo);
    auto *limpar = new QToolButton(aviso);
    limpar->setObjectName(QStringLiteral("botaoLimparFiltroResumo"));
    limpar->setIcon(QIcon(QStringLiteral(":/main/imagens/filtrar_limpar.png")));
    limpar->setText(tr("Limpar"));
    limpar->setToolTip(tr("Mostrar todos os veículos"));
    limpar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(limpar);
    m_acaoAvisoFiltroResumo = barra->addWidget(aviso);
    m_acaoAvisoFiltroResumo->setVisible(false);
    connect(limpar, &QToolButton::clicked, m_tabelaMonitor, &tabelaMonitor::removerFiltro);
    connect(m_tabelaMonitor, &tabelaMonitor::filtrosAlterados, this, &frmMain::mostrarFiltroResumo);
}

void frmMain::abrirBarraFiltro()
{
    if (QAction *acao = acaoComando(NomeAcao::Filtro)) {
        acao->setChecked(true);
        processarFiltros();
    }
}

void frmMain::processarFiltros()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QAction *acaoTexto = acaoComando(NomeAcao::Filtro);
    const QAction *acaoColunas = acaoComando(NomeAcao::FiltroColunas);
    const bool texto = acaoTexto && acaoTexto->isChecked();
    const bool colunas = acaoColunas && acaoColunas->isChecked();
    if (m_barraFiltro)
        m_barraFiltro->setVisible(texto || colunas);
    if (m_areaFiltros)
        m_areaFiltros->setVisible(colunas);
    if (auto *paginas = qobject_cast<QStackedWidget *>(m_paginasFiltro)) {
        if (texto)
            paginas->setCurrentIndex(0);
        else if (colunas)
            paginas->setCurrentIndex(1);
    }
    if (!colunas && m_filtroColunas)
        m_filtroColunas->limparFiltros();
}

void frmMain::limparFiltros()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_caixaFiltro)
        m_caixaFiltro->clear();
}

void frmMain::filtrar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    emit filtrar(m_caixaFiltro ? m_caixaFiltro->text() : QString());
}
