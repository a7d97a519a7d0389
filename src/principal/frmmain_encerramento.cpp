#include "frmmain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>

void frmMain::habilitarChat(bool habilitar)
{
    // Start-up calls this on every window it builds, also on one that could not be built.
    if (!m_acaoChat)
        return;
    m_acaoChat->setEnabled(habilitar);
    m_acaoChat->setVisible(habilitar);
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
    event->accept();
    QCoreApplication::quit();
}
