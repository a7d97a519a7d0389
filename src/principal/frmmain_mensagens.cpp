#include "principal/frmmain.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/documentohtmlseguro.h"

#include <QDateTime>
#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>

// The operator's running log in the message panel, and the status bar with the session's
// time zone and login.

namespace {

// The panel keeps about this much HTML; older lines drop off the bottom.
constexpr int LIMITE_PAINEL = 10000;

} // namespace

void frmMain::mensagemNova(QString texto, bool negrito)
{
    const QString hora = m_conf->getDataHoraAtual().time().toString(Qt::TextDate);
    const QString linha
        = hora + QLatin1Char(' ')
          + (negrito ? QStringLiteral("<b>") + texto + QStringLiteral("</b>") : texto)
          + QStringLiteral("<br>");
    // Whole lines drop off, so that no cut falls inside a tag.
    m_linhasPainel.prepend(linha);
    m_tamanhoPainel += linha.size();
    while (m_tamanhoPainel > LIMITE_PAINEL && m_linhasPainel.size() > 1)
        m_tamanhoPainel -= m_linhasPainel.takeLast().size();
    m_painelMensagens->setHtml(documentoHtmlSeguro::limitado(m_linhasPainel.join(QString())));
}

void frmMain::criarStatusBar()
{
    VELTO_LOG(SDebug::Metodos, "criarStatusBar()\n");
    statusBar()->showMessage(tr("Pronto"));
    m_rotuloFusoHorario
        = new QLabel(m_conf->getNomeFusoHorario(m_conf->getTimeZone()) + QStringLiteral(" (")
                         + m_conf->getTextoFusoHorario() + QLatin1Char(')'),
                     statusBar());
    m_rotuloFusoHorario->setObjectName(QStringLiteral("rotuloFusoHorario"));
    m_rotuloLogin = new QLabel(tr("Login:"), statusBar());
    m_rotuloLogin->setObjectName(QStringLiteral("rotuloLogin"));
    // It shows the session's login as the server knows it.
    m_rotuloLogin->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(m_rotuloFusoHorario);
    statusBar()->addPermanentWidget(m_rotuloLogin);
}

void frmMain::aplicarToggleFusoHorario()
{
    if (!m_conf->getFeatureToggles().timeZone)
        m_rotuloFusoHorario->hide();
}
