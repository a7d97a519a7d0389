#include "alertas/esperaassociacao.h"

#include <QEventLoop>

EsperaAssociacao::EsperaAssociacao(std::function<void()> aoExpirar)
{
    m_tempoLimite.setSingleShot(true);
    m_tempoLimite.setInterval(TEMPO_LIMITE_MS);
    QObject::connect(&m_tempoLimite, &QTimer::timeout, &m_tempoLimite, std::move(aoExpirar));
}

bool EsperaAssociacao::iniciar()
{
    if (m_janela.isAguardando())
        return false;
    m_janela.setPodeFechar(false);
    m_janela.setAguardando(true);
    m_tempoLimite.start();
    return true;
}

void EsperaAssociacao::abrir()
{
    if (!m_janela.isAguardando())
        return;
    m_janela.setWindowFlags(Qt::SplashScreen);
    m_janela.setWindowModality(Qt::ApplicationModal);
    // Showing the dialog may already deliver the answer that ends the wait: the loop runs
    // only when the wait is still on once the dialog is up.
    QEventLoop laco;
    QObject::connect(&m_janela, &QDialog::finished, &laco, &QEventLoop::quit);
    m_janela.show();
    if (m_janela.isAguardando())
        laco.exec(QEventLoop::DialogExec);
}

void EsperaAssociacao::encerrar()
{
    if (!m_janela.isAguardando())
        return;
    m_tempoLimite.stop();
    m_janela.setPodeFechar(true);
    m_janela.setAguardando(false);
    m_janela.close();
    // Closed before it was ever shown, it has no close event that ends its loop.
    m_janela.hide();
}
