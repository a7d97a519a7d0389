#include "principal/frmmain.h"

#include "comum/sdebug.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

// Shutdown, the keep-alive of the main connection and the chat entry.

void frmMain::habilitarChat(bool habilitar)
{
    // Start-up calls this on every window it builds, also on one that could not be built.
    if (!m_acaoChat)
        return;
    m_acaoChat->setEnabled(habilitar);
    m_acaoChat->setVisible(habilitar);
}

void frmMain::habilitaChat(bool habilitar)
{
    // Configuration mode keeps the chat hidden whatever the server allows.
    if (m_conf->getLoginAdministrador())
        return;
    habilitarChat(habilitar);
}

bool frmMain::confirmarSaida()
{
    return QMessageBox::question(this, windowTitle(), tr("Tem certeza que deseja sair do sistema?"),
                                 tr("&Sim"), tr("&Não"), QString(), 0, -1)
           == 0;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!confirmarSaida()) {
        event->ignore();
        return;
    }
    const bool modoConfiguracao = m_conf->getLoginAdministrador();
    if (modoConfiguracao)
        telaModoAdministrador(false);
    // The server hears that the operator leaves in every login state.
    emit registraLogout(this);
    QCoreApplication::processEvents();
    if (m_estadoLogin == Logado && !modoConfiguracao)
        writeSettings();
    event->accept();
    QCoreApplication::quit();
}

void frmMain::estouroKeep()
{
    VELTO_LOG(SDebug::Metodos, "estouroKeep()\n");
    // Stopped while the keep-alive goes out, so that its own send does not re-arm the timer.
    m_timerKeepAlive->stop();
    emit sgnKeepAlive(this);
    m_timerKeepAlive->start(m_intervaloKeepAlive);
}

void frmMain::keepCLicked(bool ativo)
{
    VELTO_LOG(SDebug::Metodos, "keepCLicked(%d)\n", int(ativo));
    if (!ativo) {
        m_timerKeepAlive->stop();
        return;
    }
    if (m_estadoLogin == Logado)
        m_timerKeepAlive->start(m_intervaloKeepAlive);
}

void frmMain::setIntervaloKeepAlive(int ms)
{
    m_intervaloKeepAlive = ms;
    m_tcpClientPrincipal->setIntervaloKeepAlive(ms);
}
