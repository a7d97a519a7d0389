/*
 * Feeds two frames of one class, one per tab, that differ in the mode given at construction. New
 * notifications go to the frame of current rows, answers to a query go to the history frame, and
 * the requests the frames raise pass by signal straight to the connection object. The dialog keeps
 * no total: it only emits how the number of current rows changes.
 */
#include "admin/frmnotificacaokorvan.h"

#include "admin/framenotificacaokorvan.h"
#include "comum/sdebug.h"
#include "protocolo/tcpclient.h"
#include "ui_frmnotificacaokorvan.h"

frmNotificacaoKorvan::frmNotificacaoKorvan(QWidget *parent, cliConf *conf, tcpClient *conexao)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::frmNotificacaoKorvan>())
    , m_alvo(conexao)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    m_ui->setupUi(this);
    setWindowTitle(tr("Notificações"));
    m_atuais
        = new FrameNotificacaoKorvan(m_ui->tabNotificacoes, conf, FrameNotificacaoKorvan::Atuais);
    m_historico
        = new FrameNotificacaoKorvan(m_ui->tabHistorico, conf, FrameNotificacaoKorvan::Historico);
    // With a null connection both frames are still built, but their requests lead nowhere.
    if (m_alvo) {
        connect(m_historico,
                qOverload<QObject *, QString, QString, QString>(
                    &FrameNotificacaoKorvan::getNotificacaoKorvan),
                m_alvo, &tcpClient::getNotificacaoKorvan);
        connect(m_atuais, &FrameNotificacaoKorvan::concluirNotificacoes, m_alvo,
                &tcpClient::concluirNotificacoes);
    }
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares it.
frmNotificacaoKorvan::~frmNotificacaoKorvan() = default;

void frmNotificacaoKorvan::insereNotificacaoKorvan(notificacaoKorvan notificacao)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Emitted before the row goes in: a directly connected listener runs while the tab still lacks
    // it.
    emit atualizarNotificacoes(1);
    m_atuais->insereNotificacaoKorvan(notificacao);
}

void frmNotificacaoKorvan::insereNotificacoesKorvan(QList<notificacaoKorvan> notificacoes)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (notificacoes.isEmpty())
        return;
    emit atualizarNotificacoes(uint32_t(notificacoes.size()));
    m_atuais->insereNotificacoesKorvan(notificacoes);
}

// Only a row that was shown takes one off the count, so the count never passes below the
// rows of the tab.
void frmNotificacaoKorvan::removeNotificacaoKorvan(notificacaoKorvan notificacao)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Added to an unsigned 32-bit total, uint32_t(-1) wraps to one less: 5 becomes 4.
    if (m_atuais->removeNotificacaoKorvan(notificacao))
        emit atualizarNotificacoes(uint32_t(-1));
}

void frmNotificacaoKorvan::getNotificacaoKorvanOk(notificacaoKorvan notificacao)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_historico->insereNotificacaoKorvan(notificacao);
}

void frmNotificacaoKorvan::clearNotificacoes()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_atuais->clearNotificacoes();
    m_historico->clearNotificacoes();
}

// QWidget::show is not virtual, so a direct call through a QWidget or QDialog pointer skips this
// version and leaves the old history in place.
void frmNotificacaoKorvan::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_historico->clearNotificacoes();
    m_historico->show();
    QDialog::show();
}

void frmNotificacaoKorvan::on_pushOk_clicked()
{
    close();
}

#include "moc_frmnotificacaokorvan.cpp"
