/*
 * Runs the window that lists embedded actions and sends the additions, changes and deletions made
 * there. Requests leave as signals carrying this window as requester; answers come back to slots
 * with a ticket, and the slots that act on one first check that the ticket is theirs. Choosing a
 * row asks for its detail, and editing opens only once that detail has arrived, with a timer
 * covering an answer that is lost. The editor is one shared dialog whose five returned texts are
 * sent on, and the confirmed save makes the list load again.
 */
#include "acoes/frmcadacaoembarcadakrv410.h"

#include "acoes/frmcadacaoembarcadadetalhekrv410.h"
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"
#include "widgets/perguntasimnao.h"

#include <QMessageBox>

namespace {
// In order: id, name, time, condition text and action text, as enviar reads them.
constexpr int CAMPOS_RETORNO = 5;
// The highest column read from a driver row is 12, so a usable row has at least 13.
constexpr int CAMPOS_MOTORISTA = 13;
constexpr int ESPERA_DETALHE_MS = 30000;
} // namespace

frmCadAcaoEmbarcadaKRV410::frmCadAcaoEmbarcadaKRV410(QWidget *parent, cliConf *conf,
                                                     frmCadAcaoEmbarcadaDetalheKRV410 *detalhe)
    : QDialog(parent)
    , detalhe(detalhe)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    this->conf = conf;
    setupUi(this);
    // Every row one line high: a list at its largest is laid out without measuring each.
    lstwAcoes->setUniformItemSizes(true);
    setWindowTitle(tr("Cadastro de Ações Embarcadas - QZT"));
    // The editor reads an existing action from what the detail answer stored: until that
    // answer arrives for the current row the store holds the name only, and saving would
    // overwrite the server's rule with empty strings.
    btnEditar->setEnabled(false);
    // One warning per request: the timer does not repeat, and pedirDetalhe starts it afresh.
    m_esperaDetalhe.setSingleShot(true);
    m_esperaDetalhe.setInterval(ESPERA_DETALHE_MS);
    connect(&m_esperaDetalhe, &QTimer::timeout, this, &frmCadAcaoEmbarcadaKRV410::detalheNaoVeio);
    connect(this, &QDialog::finished, this, &frmCadAcaoEmbarcadaKRV410::on_close);
}

// An answer slot can be called for a request another window made, so the requester stored under
// the ticket is compared with this object. Without a configuration object, no answer counts as
// ours.
bool frmCadAcaoEmbarcadaKRV410::solicitadoPorMim(uint16_t ticket) const
{
    return conf && conf->getComando(ticket).solicitante == this;
}

// --- opening and answers

void frmCadAcaoEmbarcadaKRV410::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // A missing permission bit ends here, before anything is cleared or requested, so the window
    // is not shown.
    if ((conf->getPermVisualizacao() & PermVisualizacao::JanCadAcaoEmbarcadaKRV410) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    limpar();
    // The window is still hidden at this point; it appears when the answer to this first request
    // reaches getAcaoEmbarcadaKRV410Ok.
    emit getAcaoEmbarcadaKRV410(this);
    emit getMotoristas(this);
    emit getAreasQzt(this);
    emit getPontosReferencia(this);
    emit getLayoutsGrupoPonto(this);
    emit getLayoutKb70(this);
    emit getMacroKb70(this);
    emit getMensagemAudioQzt(this);
}

void frmCadAcaoEmbarcadaKRV410::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    lstwAcoes->clear();
    btnEditar->setEnabled(false);
    m_detalhePronto = false;
    m_esperaDetalhe.stop();
}

void frmCadAcaoEmbarcadaKRV410::insAcaoEmbarcadaKRV410Ok(uint16_t ticket, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (solicitadoPorMim(ticket))
        emit getAcaoEmbarcadaKRV410(this);
}

void frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!solicitadoPorMim(ticket))
        return;
    const QList<QStringList> acoes = conf->getAcaoEmbarcadaKRV410();
    // If a row was current, clearing the list reports row -1, which turns editing off and stops
    // the wait for its detail.
    lstwAcoes->clear();
    // A missing column reads as an empty text through value(), so a short row gets id 0 or an
    // empty name instead of an out-of-range access.
    for (const QStringList &acao : acoes)
        linhaLista::acrescentar(lstwAcoes, acao.value(1),
                                QVariant::fromValue<uint32_t>(acao.value(0).toUInt()));
    // The qualified call matters: this class's own show() would send every request again, and each
    // list answer would start another round.
    QDialog::show();
}

void frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaDetalheKRV410Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!solicitadoPorMim(ticket))
        return;
    const QListWidgetItem *atual = lstwAcoes->currentItem();
    // The id asked for is kept in the command's parameters. If row 7 is chosen and then row 9, the
    // late answer for 7 differs from the current 9 and leaves the button off; the answer for 9
    // turns it on.
    const uint32_t pedido = conf->getComando(ticket).parametros.toUInt();
    if (atual && atual->data(Qt::UserRole).toUInt() == pedido) {
        m_esperaDetalhe.stop();
        m_detalhePronto = true;
        btnEditar->setEnabled(true);
    }
}

void frmCadAcaoEmbarcadaKRV410::comandoRecusado(uint16_t comando, uint16_t ticket, QString)
{
    if (comando != Comando::GetAcaoEmbarcadaDetalheKRV410 || !solicitadoPorMim(ticket))
        return;
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Only the refusal of the row still current matters; an older row's is past.
    if (conf->getComando(ticket).parametros.toUInt() == aemoidAtual && !m_detalhePronto)
        detalheNaoVeio();
}

// A refused or lost detail would leave "Editar" off for good: it comes back, and asks again.
void frmCadAcaoEmbarcadaKRV410::detalheNaoVeio()
{
    m_esperaDetalhe.stop();
    // After a refill aemoidAtual still holds the former row's id, so a refusal can get this far
    // with no row selected; there is then nothing to edit or warn about.
    if (!lstwAcoes->currentItem())
        return;
    // m_detalhePronto stays false, so the next click on the button requests the detail instead of
    // opening the editor.
    btnEditar->setEnabled(true);
    QMessageBox::warning(this, windowTitle(),
                         tr("Os detalhes da ação embarcada não foram recebidos. Clique em "
                            "\"Editar\" para pedi-los novamente."));
}

void frmCadAcaoEmbarcadaKRV410::pedirDetalhe()
{
    // The state is reset before the signal goes out, so an answer delivered during the emit is not
    // undone afterwards.
    m_detalhePronto = false;
    btnEditar->setEnabled(false);
    m_esperaDetalhe.start();
    emit getAcaoEmbarcadaDetalheKRV410(this, aemoidAtual);
}

void frmCadAcaoEmbarcadaKRV410::getMotoristasOk(uint16_t ticket, QList<QStringList> infoMotoristas)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!solicitadoPorMim(ticket))
        return;
    conf->limparMotoristas();
    for (const QStringList &m : qAsConst(infoMotoristas)) {
        // Shorter rows are skipped, since at() requires the index to exist.
        if (m.size() < CAMPOS_MOTORISTA)
            continue;
        // Numbers are parsed as signed and then converted, so a text of "-1" is stored as
        // 4294967295.
        conf->insMotorista(uint32_t(m.at(0).toInt()), m.at(1), m.at(2), m.at(3), m.at(4), m.at(5),
                           m.at(6), uint32_t(m.at(7).toInt()), uint32_t(m.at(8).toInt()),
                           uint32_t(m.at(9).toInt()), m.at(10), m.at(11), m.at(12));
    }
}

void frmCadAcaoEmbarcadaKRV410::getAreasQztOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "> %d\n", int(solicitadoPorMim(ticket)));
}

void frmCadAcaoEmbarcadaKRV410::getLayoutsGrupoPontoOk(uint16_t ticket, QStringList stlNomes,
                                                       QList<uint32_t> lstIds)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!solicitadoPorMim(ticket))
        return;
    // Emptied first, so that a repeated answer replaces the layouts instead of adding to them.
    conf->limparLayoutGrupoPonto();
    conf->insLayoutGrupoPonto(lstIds, stlNomes);
}

void frmCadAcaoEmbarcadaKRV410::getLayoutKb70Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "> %d\n", int(solicitadoPorMim(ticket)));
}

void frmCadAcaoEmbarcadaKRV410::getMacroKb70Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "> %d\n", int(solicitadoPorMim(ticket)));
}

// --- the list and its buttons

void frmCadAcaoEmbarcadaKRV410::on_lstwAcoes_currentRowChanged(int currentRow)
{
    VELTO_LOG(SDebug::Metodos, "> %d\n", currentRow);
    btnEditar->setEnabled(false);
    m_detalhePronto = false;
    m_esperaDetalhe.stop();
    if (currentRow < 0)
        return;
    // Stored before the request, because pedirDetalhe sends this id and comandoRecusado compares
    // refusals with it.
    aemoidAtual = lstwAcoes->currentItem()->data(Qt::UserRole).toUInt();
    pedirDetalhe();
}

std::optional<QStringList> frmCadAcaoEmbarcadaKRV410::editar(uint32_t aemoid, const QString &nome,
                                                             bool edicao)
{
    if (!detalhe)
        return std::nullopt;
    // The same editor object serves every action, so id, name and mode are all set anew before
    // each opening.
    detalhe->setAemoid(aemoid);
    detalhe->setNome(nome);
    detalhe->setEdicao(edicao);
    if (detalhe->exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList retorno = detalhe->getRetorno();
    // enviar reads positions 1 to 4 unchecked and relies on this size test.
    if (retorno.size() != CAMPOS_RETORNO)
        return std::nullopt;
    return retorno;
}

void frmCadAcaoEmbarcadaKRV410::enviar(uint32_t aemoid, const QStringList &retorno)
{
    const QString &aemnome = retorno.at(1);
    // The time is sent in 16 bits: 65535 is the largest that fits, and 65536 would go out as 0.
    const auto aemtempo = uint16_t(retorno.at(2).toUInt());
    const QString &aemcondicao = retorno.at(3);
    const QString &aemacao = retorno.at(4);
    VELTO_LOG(SDebug::Metodos,
              "aemoid = %u, aemnome = %s, aemtempo = %d, aemcondicao = %s, aemacao = %s\n", aemoid,
              aemnome.toLatin1().constData(), int(aemtempo), aemcondicao.toLatin1().constData(),
              aemacao.toLatin1().constData());
    emit insAcaoEmbarcadaKRV410(this, aemoid, aemnome, aemtempo, aemcondicao, aemacao);
}

void frmCadAcaoEmbarcadaKRV410::on_btnAdicionar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const std::optional<QStringList> retorno = editar(0, QString(), false);
    // For a new action the id comes from the editor's first text; an edit uses the id of its row
    // instead.
    if (retorno)
        enviar(retorno->at(0).toUInt(), *retorno);
}

void frmCadAcaoEmbarcadaKRV410::on_btnEditar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QListWidgetItem *atual = lstwAcoes->currentItem();
    if (!atual) {
        QMessageBox::information(this, windowTitle(),
                                 tr("é necessario selecionar uma ação embarcada!"));
        return;
    }
    // Without the detail the editor would show empty rules and save them over the server's.
    if (!m_detalhePronto) {
        pedirDetalhe();
        return;
    }
    // Id and name are read before the editor opens, since a list answer arriving meanwhile deletes
    // the items and leaves this pointer dangling.
    const uint32_t aemoid = atual->data(Qt::UserRole).toUInt();
    const std::optional<QStringList> retorno = editar(aemoid, atual->text(), true);
    if (retorno)
        enviar(aemoid, *retorno);
}

void frmCadAcaoEmbarcadaKRV410::on_btnExcluir_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QListWidgetItem *atual = lstwAcoes->currentItem();
    if (!atual)
        return;
    // A list answer may refill the rows while the question is open: the row is found again by
    // its id afterwards.
    const uint32_t aemoid = atual->data(Qt::UserRole).toUInt();
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Tem certeza que deseja excluir esta ação embarcada?")))
        return;
    emit excluirAcaoEmbarcadaKRV410(this, aemoid);
    // The row goes at once, without waiting for an answer to the deletion. If a refill has already
    // dropped the id, the loop finds nothing.
    for (int i = 0; i < lstwAcoes->count(); ++i) {
        if (lstwAcoes->item(i)->data(Qt::UserRole).toUInt() == aemoid) {
            // takeItem hands ownership to the caller, hence the delete. Taking the current row
            // also moves the selection, which can start a detail request for a neighbour.
            delete lstwAcoes->takeItem(i);
            break;
        }
    }
}

void frmCadAcaoEmbarcadaKRV410::on_close()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!detalhe)
        return;
    detalhe->limpar();
    detalhe->close();
}

#include "moc_frmcadacaoembarcadakrv410.cpp"
