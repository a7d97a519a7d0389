/*
 * Checks the typed number and asks for confirmation before accepting; the caller then reads the
 * text through getSenhaCoacao. The plate appears only in the question, so setPlaca must come
 * before OK is pressed. A refused entry or any answer but yes leaves the dialog open.
 */
#include "monitor/frmsetarsenhacoacao.h"

#include "comum/trecholegivel.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>

frmSetarSenhaCoacao::frmSetarSenhaCoacao(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
{
    // Also connects on_btnOk_clicked by name: renaming the slot or the button breaks OK without a
    // compile error.
    setupUi(this);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::close);
    ledtSenhaCoacao->clear();
    ledtSenhaCoacao->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("([0-9]+)|([1-9]+,[0-9]*)|(0,[0-9]*)"), Qt::CaseSensitive), this));
}

frmSetarSenhaCoacao::~frmSetarSenhaCoacao() = default;

void frmSetarSenhaCoacao::setPlaca(const QString &placa)
{
    placaVeiculo = placa;
}

QString frmSetarSenhaCoacao::getSenhaCoacao() const
{
    return ledtSenhaCoacao->text();
}

void frmSetarSenhaCoacao::show()
{
    // QWidget::show is not virtual: exec() or a call through a base pointer skips this clearing.
    ledtSenhaCoacao->clear();
    QDialog::show();
}

void frmSetarSenhaCoacao::on_btnOk_clicked()
{
    const QString texto = ledtSenhaCoacao->text();
    if (texto.isEmpty()) {
        QMessageBox::information(this, windowTitle(), tr("Você deve informar uma senha de coação!"),
                                 QMessageBox::Ok);
        return;
    }
    // toUInt gives 0 for "000" and also for text it cannot convert, such as 4294967296, so both
    // stop here.
    if (texto.toUInt(nullptr, 10) == 0) {
        QMessageBox::information(this, windowTitle(), tr("Senha de coação não pode ser zero!"),
                                 QMessageBox::Ok);
        ledtSenhaCoacao->clear();
        return;
    }
    QMessageBox pergunta(QMessageBox::Question, windowTitle(),
                         tr("Deseja mesmo setar a senha de coação para o veículo placa %1?")
                             .arg(trechoLegivel::de(placaVeiculo)),
                         QMessageBox::NoButton, this);
    QPushButton *sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
    pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
    pergunta.setDefaultButton(sim);
    pergunta.exec();
    if (pergunta.clickedButton() == static_cast<QAbstractButton *>(sim))
        accept();
}
