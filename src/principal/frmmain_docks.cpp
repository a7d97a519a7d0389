#include "principal/frmmain.h"

#include "comum/sdebug.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/scheckcoluna.h"
#include "widgets/sdockwidget.h"

#include <QFrame>
#include <QGridLayout>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QTextBrowser>

namespace {

// Room beside the title for the dock's float and close buttons and its margins.
constexpr int MARGEM_TITULO_DOCA = 64;

sDockWidget *novaDock(const QString &titulo, const char *nome, QWidget *janela)
{
    auto *dock = new sDockWidget(titulo, janela);
    dock->setObjectName(QString::fromLatin1(nome));
    // However a saved layout squeezed it, a dock keeps its title, and so a line of its list,
    // whole.
    dock->setMinimumWidth(dock->fontMetrics().horizontalAdvance(titulo) + MARGEM_TITULO_DOCA);
    return dock;
}

QListWidget *novoResumo(sDockWidget *dock)
{
    auto *lista = new QListWidget(dock);
    dock->setWidget(lista);
    return lista;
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
    rolagem->setWidget(quadroColunas);
    dockColunas->setWidget(rolagem);

    auto *dockAlertas = novaDock(tr("Resumo de Alertas"), "dockAlertas", this);
    m_listaAlertas = novoResumo(dockAlertas);
    auto *dockMensagens = novaDock(tr("Resumo de Mensagens"), "dockMensagens", this);
    m_listaMensagens = novoResumo(dockMensagens);
    auto *dockMacros = novaDock(tr("Resumo de Macros"), "dockMacros", this);
    m_listaMacros = novoResumo(dockMacros);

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

// Without a saved layout the map's own size would take most of the height: the bottom row
// gets three eighths of the screen and the grid the rest.
void frmMain::alturaInicialDocas()
{
    const QScreen *tela = screen();
    if (!tela)
        return;
    const QSize area = tela->availableGeometry().size();
    auto *mapa = findChild<QDockWidget *>(QStringLiteral("dockMapa"));
    if (!mapa)
        return;
    // The map spans the row's whole height: its height is the row's.
    resizeDocks({mapa}, {area.height() * 3 / 8}, Qt::Vertical);
    // Across the row, the map takes the largest share: a docked map narrower than its tool bar
    // shows a strip of streets. The summaries and the message panel share the rest; the column
    // chooser holds short names.
    QList<QDockWidget *> fila;
    QList<int> larguras;
    const struct
    {
        const char *nome;
        int parte; // in hundredths of the width
    } partes[] = {{"dockColunas", 12}, {"dockMapa", 40}, {"dockAlertas", 26}, {"dockMensagens", 22}};
    for (const auto &p : partes) {
        if (auto *doca = findChild<QDockWidget *>(QLatin1String(p.nome))) {
            fila.append(doca);
            larguras.append(area.width() * p.parte / 100);
        }
    }
    resizeDocks(fila, larguras, Qt::Horizontal);
}
