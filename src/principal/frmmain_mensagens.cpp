#include "principal/frmmain.h"

#include "comum/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "sessao/cliconf.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/retencaoponteiro.h"

#include <QDateTime>
#include <QLabel>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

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
          + (negrito ? QStringLiteral("<b>") + texto + QStringLiteral("</b>") : texto);
    // Each line goes in at the top as blocks of its own, rather than the whole panel set anew:
    // only the new line is parsed and laid out, however full the panel, and no line's markup
    // reaches the lines below it.
    QTextDocument *documento = m_painelMensagens->document();
    const int blocosAntes = m_linhasPainel.isEmpty() ? 0 : documento->blockCount();
    QTextCursor cursor(documento);
    cursor.beginEditBlock();
    if (!m_linhasPainel.isEmpty()) {
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.movePosition(QTextCursor::Start);
    }
    // A line is a notice: bounded as one, and counted as it is shown.
    const QString limitada
        = documentoHtmlSeguro::limitado(linha, documentoHtmlSeguro::LIMITES_ROTULO);
    cursor.insertHtml(limitada);
    cursor.endEditBlock();
    m_linhasPainel.prepend({int(limitada.size()), documento->blockCount() - blocosAntes});
    m_tamanhoPainel += limitada.size();
    // Whole lines drop off, so that no cut falls inside a line.
    while (m_tamanhoPainel > LIMITE_PAINEL && m_linhasPainel.size() > 1)
        soltarLinhaMaisAntiga();
}

void frmMain::soltarLinhaMaisAntiga()
{
    const LinhaPainel antiga = m_linhasPainel.takeLast();
    m_tamanhoPainel -= antiga.tamanho;
    QTextDocument *documento = m_painelMensagens->document();
    // From the end of the block above the line's first block, so that the separator goes too.
    const QTextBlock primeiro
        = documento->findBlockByNumber(documento->blockCount() - antiga.blocos);
    QTextCursor cursor(documento);
    cursor.setPosition(primeiro.position() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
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
    // Over the grid's header the hold's sign hid a column's title.
    m_tabelaMonitor->retencaoPonteiro()->avisarNaBarra(statusBar());
}

void frmMain::aplicarToggleFusoHorario()
{
    if (!m_conf->getFeatureToggles().timeZone)
        m_rotuloFusoHorario->hide();
}
