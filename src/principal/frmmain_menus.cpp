#include "frmmain.h"

#include "cliconf.h"
#include "sdebug.h"
#include "tabelamonitor.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The two menus that a session fills, and which of their report entries a login may see.

namespace {

// Driving-time reports that a managing company's login does not see.
bool relatorioRestrito(const QAction *acao)
{
    bool numero = false;
    const int id = acao->data().toInt(&numero);
    return numero && (id == 45 || id == 47 || id == 48 || id == 50);
}

} // namespace

void frmMain::criarMenus()
{
    VELTO_LOG("frmMain::criarMenus", SDebug::Testes, "criarMenus()\n");
    // Both start empty: the login completion fills them, a logout empties them.
    m_menuCadastro = new QMenu(tr("&Cadastro"), menuBar());
    m_menuCadastro->setObjectName(QStringLiteral("menuCadastro"));
    menuBar()->insertMenu(m_acaoChat, m_menuCadastro);

    m_menuRelatorios = new QMenu(tr("&Relatórios"), menuBar());
    m_menuRelatorios->setObjectName(QStringLiteral("menuRelatorios"));
    menuBar()->insertMenu(m_acaoChat, m_menuRelatorios);
    connect(m_menuRelatorios, &QMenu::aboutToShow, this, &frmMain::verificarExibicaoRelatorios);
    connect(m_menuRelatorios, &QMenu::triggered, m_tabelaMonitor,
            QOverload<QAction *>::of(&tabelaMonitor::montarJanRelatorio));
}

void frmMain::verificarExibicaoRelatorios()
{
    if (!m_menuRelatorios)
        return;
    const bool visivel = !m_conf->isLoginGerenciadora();
    const auto acoes = m_menuRelatorios->actions();
    for (QAction *acao : acoes) {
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

void frmMain::checkIfRelatoriosGerados(QAction *acao)
{
    if (m_acoesRelatorios.contains(acao))
        m_tabelaMonitor->montarJanRelatorio(acao, 0);
}
