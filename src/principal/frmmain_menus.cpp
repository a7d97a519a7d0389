/*
 * Builds the main window's menu bar and decides which report entries a login sees. criarMenus
 * fills the fixed menus from action lists sorted by ordenadas, and wires the report, log and chat
 * entries to the objects that answer them. Each time the reports menu is about to open,
 * verificarExibicaoRelatorios sets the visibility of the restricted entries from m_conf, so it
 * follows the login of that moment.
 */
#include "principal/frmmain.h"

#include "admin/frmlog.h"
#include "comum/nomesacoes.h"
#include "comum/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "principal/ordenacaomenu.h"
#include "sessao/cliconf.h"
#include "widgets/frmchatlogin.h"

#include <QAction>

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

// The two menus that a session fills, and which of their report entries a login may see.

namespace {

// Driving-time reports that a managing company's login does not see.
bool relatorioRestrito(const QAction *acao)
{
    // Data that is absent or not a number leaves numero false, and the entry counts as
    // unrestricted. An id of 47 gives true, 46 gives false.
    bool numero = false;
    const int id = acao->data().toInt(&numero);
    return numero && (id == 45 || id == 47 || id == 48 || id == 50);
}

QMenu *novoMenu(QMenuBar *barra, const QString &titulo, const char *nome)
{
    QMenu *menu = barra->addMenu(titulo);
    menu->setObjectName(QString::fromLatin1(nome));
    return menu;
}

QList<QAction *> ordenadas(QList<QAction *> acoes)
{
    // The list is a copy, so the caller's list keeps its order. Nulls go before the comparison
    // runs, and the stable sort leaves equal actions as they were given.
    acoes.removeAll(nullptr);
    std::stable_sort(acoes.begin(), acoes.end(), &ordenacaoMenu::compararAcoes);
    return acoes;
}

} // namespace

// The action lists are read once, here: an action appended to m_acoesLogs afterwards does not
// reach the menu.
void frmMain::criarMenus()
{
    VELTO_LOG(SDebug::Testes, "criarMenus()\n");
    QMenu *arquivo = novoMenu(menuBar(), tr("&Arquivo"), "menuArquivo");
    arquivo->addAction(acaoComando(NomeAcao::Login));
    arquivo->addSeparator();
    arquivo->addAction(acaoComando(NomeAcao::Sair));

    QMenu *exibir = novoMenu(menuBar(), tr("&Exibir"), "menuExibir");
    exibir->addActions(ordenadas(m_acoesExibir));
    exibir->addSeparator();
    exibir->addActions(ordenadas(m_acoesDocas));

    QMenu *ferramentas = novoMenu(menuBar(), tr("&Ferramentas"), "menuFerramentas");
    ferramentas->addActions(ordenadas(
        {acaoComando(NomeAcao::JanelaMapa), acaoComando(NomeAcao::ConfigurarSistema),
         acaoComando(NomeAcao::ConfigurarIconeVeiculo), acaoComando(NomeAcao::GoogleEarth)}));

    // Both start empty: the login completion fills them, a logout empties them.
    m_menuCadastro = novoMenu(menuBar(), tr("&Cadastro"), "menuCadastro");
    m_menuRelatorios = novoMenu(menuBar(), tr("&Relatórios"), "menuRelatorios");
    connect(m_menuRelatorios, &QMenu::aboutToShow, this, &frmMain::verificarExibicaoRelatorios);
    // QOverload picks the form with one argument; checkIfRelatoriosGerados calls the one with two.
    connect(m_menuRelatorios, &QMenu::triggered, m_tabelaMonitor,
            QOverload<QAction *>::of(&tabelaMonitor::montarJanRelatorio));

    QMenu *logs = novoMenu(menuBar(), tr("&Logs"), "menuLogs");
    connect(logs, &QMenu::triggered, m_frmLog, &frmLog::mostrar);
    logs->addActions(ordenadas(m_acoesLogs));

    m_acaoChat = menuBar()->addAction(tr("Chat-Online"));
    m_acaoChat->setObjectName(QStringLiteral("actionChat"));
    habilitarChat(false);
    connect(m_acaoChat, &QAction::triggered, m_frmChatLogin,
            QOverload<>::of(&frmChatLogin::mostraTelaLogin));
    menuBar()->addSeparator();

    QMenu *ajuda = novoMenu(menuBar(), tr("A&juda"), "menuAjuda");
    ajuda->addActions(ordenadas({acaoComando(NomeAcao::SobreQt)}));
}

void frmMain::verificarExibicaoRelatorios()
{
    if (!m_menuRelatorios)
        return;
    const bool visivel = !m_conf->isLoginGerenciadora();
    const auto acoes = m_menuRelatorios->actions();
    for (QAction *acao : acoes) {
        // setVisible runs with true as well, so entries hidden from one login come back for the
        // next.
        if (relatorioRestrito(acao))
            acao->setVisible(visivel);
    }
}

void frmMain::verificarExibicaoRelatorios_direcao()
{
    if (!m_menuRelatoriosJornada)
        return;
    const bool visivel = !m_conf->isLoginGerenciadora();
    const auto acoes = m_menuRelatoriosJornada->actions();
    for (QAction *acao : acoes) {
        if (relatorioRestrito(acao))
            acao->setVisible(visivel);
    }
}

// Actions outside m_acoesRelatorios are ignored, so a menu that mixes in other entries may be
// connected here.
void frmMain::checkIfRelatoriosGerados(QAction *acao)
{
    if (m_acoesRelatorios.contains(acao))
        m_tabelaMonitor->montarJanRelatorio(acao, 0);
}
