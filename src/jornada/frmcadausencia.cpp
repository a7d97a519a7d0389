/*
 * Edits one absence and passes the result to cliConf as a single request. The mode given at
 * construction decides which fields are open, what the button says and which operation is sent.
 * The dates are filled at once, but the reasons come later through a slot, which selects the
 * current one by name. OK validates, emits and closes the dialog without waiting for an answer.
 */
#include "jornada/frmcadausencia.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "widgets/perguntasimnao.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QMessageBox>

// The driver id arrives with 64 bits and is kept with 32, the width the save signal carries, so it
// must fit there.
frmCadAusencia::frmCadAusencia(QWidget *parent, cliConf *conf, int32_t idAusencia,
                               const QString &nomeJustificativa, int16_t modo, int64_t idMotorista,
                               const QDate &inicio, const QDate &fim)
    : QDialog(parent)
    , modo(modo)
    , idAusencia(idAusencia)
    , idMotorista(int32_t(idMotorista))
    , nomeJustificativa(nomeJustificativa)
    , inicioReferencia(inicio)
    , fimReferencia(fim)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);

    // Connected before the request is emitted below, so that even an immediate answer reaches the
    // slot.
    connect(conf, &cliConf::getJustificativasAusenciaOk, this,
            &frmCadAusencia::getJustificativasAusenciaOk);
    connect(this, &frmCadAusencia::getJustificativasAusencia, conf,
            &cliConf::getJustificativasAusencia);
    connect(this, &frmCadAusencia::salvarEditarExcluirAusencia, conf,
            &cliConf::salvarEditarExcluirAusencia);
    emit getJustificativasAusencia(this);

    switch (modo) {
    case Adicionar:
        // Counted from the session's today: on the 15th the new absence is offered as the 8th to
        // the 15th.
        dtInicial->setDate(hojeDaSessao(*conf).addDays(-7));
        dtFinal->setDate(hojeDaSessao(*conf));
        btnOK->setText(tr("Adicionar"));
        break;
    case Excluir:
        dtInicial->setEnabled(false);
        dtFinal->setEnabled(false);
        btnOK->setText(tr("Excluir"));
        dtInicial->setDate(inicio);
        dtFinal->setDate(fim);
        break;
    // Any mode other than adding or deleting is treated as a change.
    default:
        btnOK->setText(tr("Alterar"));
        dtInicial->setDate(inicio);
        dtFinal->setDate(fim);
        break;
    }
}

// Every list of reasons is taken, whoever asked for it; the combo shows the latest one alone.
void frmCadAusencia::getJustificativasAusenciaOk(uint16_t, const QList<stJustificativa> &lista)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    cbAusencia->clear();
    // This entry holds index 0 and carries no id, so a real reason has an index of 1 or more; the
    // checks in this class rely on that.
    cbAusencia->addItem(tr("Selecione..."));
    for (const stJustificativa &j : lista)
        cbAusencia->addItem(j.nome, j.id);
    if (modo != Adicionar) {
        // The editor was given the reason's name, not its id. A name missing from the list gives
        // -1 and leaves "Selecione..." current.
        const int indice = cbAusencia->findText(nomeJustificativa, Qt::MatchExactly);
        if (indice > 0)
            cbAusencia->setCurrentIndex(indice);
    }
    if (modo == Excluir)
        cbAusencia->setEnabled(false);
}

bool frmCadAusencia::validarDados()
{
    // A delete names the absence by its id: its reason is not needed, and may no longer be
    // among the server's reasons at all.
    if (modo != Excluir && cbAusencia->currentIndex() <= 0) {
        QMessageBox::critical(nullptr, tr("Campo deve ser informado"),
                              tr("Tipo de Ausência deve ser informado!"), QMessageBox::Ok);
        cbAusencia->setFocus();
        return false;
    }
    // Equal dates pass, which makes an absence of a single day.
    if (dtFinal->date() < dtInicial->date()) {
        QMessageBox::critical(nullptr, tr("Alerta"), tr("Data final menor que data inicial!"),
                              QMessageBox::Ok);
        dtFinal->setFocus();
        return false;
    }
    // Dates outside the searched interval are not refused: the operator's answer becomes the
    // result. A delete does not get here with such dates, since its locked fields hold the
    // interval's own limits.
    if (dtInicial->date() < inicioReferencia || dtFinal->date() > fimReferencia)
        return perguntarSimNao(
            this, tr("Data fora do intervalo de busca!"),
            tr("Deseja realmente incluir uma justificativa de ausência com a data fora do "
               "intervalo selecionado?\nApós concluída a inclusão, para visualizar deve ser "
               "feito uma nova consulta com o intervalo que deseja consultar!"));
    return true;
}

void frmCadAusencia::on_btnOK_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!validarDados())
        return;
    // After validation only a delete can still lack a reason, and it then sends 0.
    const int32_t justificativa
        = cbAusencia->currentIndex() > 0 ? cbAusencia->currentData().toInt() : 0;
    // An insert sends absence id 0 whatever id the editor was opened with; a change or delete
    // sends the id it was given.
    emit salvarEditarExcluirAusencia(this, modo == Adicionar ? 0 : idAusencia, idMotorista,
                                     justificativa, modo, dtInicial->date(), dtFinal->date());
    accept();
}

void frmCadAusencia::on_btnFechar_clicked()
{
    reject();
}

#include "moc_frmcadausencia.cpp"
