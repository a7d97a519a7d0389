/*
 * Lists the justifications held by the session object and lets the operator add, rename or delete
 * one. The list is not edited locally: a change goes out as a signal, followed by a new request
 * for the list, whose answer rebuilds the rows. Answers are matched to this window by the
 * requester stored under their ticket. A second, modal dialog edits the name alone and asks its
 * parent window whether the name is taken. The id travels in the user data of the rows, and 0
 * stands for a justification not yet created.
 */
#include "jornada/frmcadjustificativatempodirecao.h"

#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"
#include "widgets/perguntasimnao.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpressionValidator>

FrmCadJustificativaTempoDirecao::FrmCadJustificativaTempoDirecao(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    setWindowTitle(tr("Cadastro de Justificativas"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    connect(m_conf, &cliConf::getJustificativaTempoDirecaoOk, this,
            qOverload<uint16_t>(&FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk));
    connect(this, &FrmCadJustificativaTempoDirecao::carregarJustificativas, m_conf,
            &cliConf::carregarJustificativas);
}

bool FrmCadJustificativaTempoDirecao::existeJustificativa(const QString &nome,
                                                          int32_t ignorar) const
{
    for (int i = 0; i < lstJornada->count(); ++i) {
        const QListWidgetItem *item = lstJornada->item(i);
        // Case counts in the comparison. When id 7, "Chuva", is saved under the same name, its own
        // row is skipped and the answer is false; a row with id 9 and that text would give true.
        if (item->text() == nome && (ignorar == 0 || item->data(Qt::UserRole).toInt() != ignorar))
            return true;
    }
    return false;
}

void FrmCadJustificativaTempoDirecao::mostra_janela()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Nothing is shown yet: the window opens in getJustificativaTempoDirecaoOk, once the list has
    // arrived.
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando pedido = m_conf->getComando(ticket);
    const QList<stJustificativa> justificativas = m_conf->getJustificativas();
    // Without this test the answer to another requester would rebuild the list and open this
    // window.
    if (pedido.solicitante != this)
        return;
    lstJornada->clear();
    for (const stJustificativa &j : justificativas)
        linhaLista::acrescentar(lstJornada, j.nome, j.id);
    show();
}

// Runs the name editor; an accepted name is sent and the list asked for again at once.
void FrmCadJustificativaTempoDirecao::editar(int32_t id, const QString &nome)
{
    // The editor needs this window as its parent: it reaches existeJustificativa through parent().
    frmCadJustificativaPopUp editor(this);
    editor.setNome(nome);
    editor.setIdProprio(id);
    if (editor.exec() != QDialog::Accepted)
        return;
    // The change goes out before the reload, so that the list asked for can already include it.
    emit atualizaJustificativas(this, id, editor.getNome());
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::on_btnAdicionar_clicked()
{
    editar(0, QString());
}

void FrmCadJustificativaTempoDirecao::on_btnEditar_clicked()
{
    const QListWidgetItem *item = lstJornada->currentItem();
    // An item can stay current after its selection is cleared, so both are tested.
    if (!item || !item->isSelected()) {
        QMessageBox::information(this, tr("Editar Notificação"),
                                 tr("Favor selecione uma justificativa"));
        return;
    }
    editar(item->data(Qt::UserRole).toInt(), item->text());
}

void FrmCadJustificativaTempoDirecao::on_btnExcluir_clicked()
{
    const QListWidgetItem *item = lstJornada->currentItem();
    if (!item || !item->isSelected()) {
        QMessageBox::information(this, tr("Excluir Justificativa"),
                                 tr("Favor selecione uma justificativa"));
        return;
    }
    const int32_t id = item->data(Qt::UserRole).toInt();
    if (!perguntarSimNao(this, tr("Excluir Justificativa"),
                         tr("Deseja realmente excluir a justificativa, \"%1\"?")
                             .arg(trechoLegivel::de(item->text()))))
        return;
    emit apagaJustificativas(this, id);
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::on_btnFechar_clicked()
{
    close();
}

frmCadJustificativaPopUp::frmCadJustificativaPopUp(QWidget *parent)
    : QDialog(parent)
    , padraoNome(QStringLiteral("^[a-zA-Z0-9]{1,}([ _]?[a-zA-Z0-9]{1,})*$"))
{
    setupUi(this);
    // The pattern wants unaccented letters and digits, with at most one space or underscore
    // between them: "Chuva_forte 2" passes, "Chuva__forte" does not. While typing, the validator
    // lets through an unfinished text such as "Chuva_", so on_btnSalvar_clicked matches the whole
    // name again.
    ledtNome->setValidator(
        new QRegularExpressionValidator(QRegularExpression(padraoNome), ledtNome));
}

void frmCadJustificativaPopUp::setNome(const QString &nome)
{
    ledtNome->setText(nome);
}

QString frmCadJustificativaPopUp::getNome() const
{
    return ledtNome->text();
}

void frmCadJustificativaPopUp::on_btnSalvar_clicked()
{
    const QString nome = getNome();
    QString erro;
    // Only the first rule broken is reported. The duplicate search runs last and is skipped when
    // the parent is not the list window.
    if (nome.isEmpty()) {
        erro = tr("Nome da justificativa não pode ser vazio");
    } else if (!QRegularExpression(QRegularExpression::anchoredPattern(padraoNome))
                    .match(nome)
                    .hasMatch()) {
        erro = tr("Nome inválido");
    } else if (const auto *lista = qobject_cast<FrmCadJustificativaTempoDirecao *>(parent());
               lista && lista->existeJustificativa(nome, m_idProprio)) {
        erro = tr("Nome da justificativa já utilizado");
    }
    if (!erro.isEmpty()) {
        QMessageBox::information(this, tr("Justificativa"), erro);
        return;
    }
    accept();
}

void frmCadJustificativaPopUp::on_btnCancelar_clicked()
{
    reject();
}

#include "moc_frmcadjustificativatempodirecao.cpp"
