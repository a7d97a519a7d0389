/*
 * Asks for the name of a copied area and hands it back through the caller's string. iniciar must
 * run before exec(): it stores the names in use and the address of that string, then fills in the
 * proposal. Edits are judged by on_lnNovoNomeDaArea_textChanged, and Salvar writes the accepted
 * text to the caller.
 */
#include "areas/frmcadareajaembarcada.h"

#include "comum/sdebug.h"

#include "ui_frmcadareajaembarcada.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmCadAreaJaEmbarcada::FrmCadAreaJaEmbarcada(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::FrmCadAreaJaEmbarcada>())
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    ui->setupUi(this);
    limpar();
}

// Defined here because unique_ptr needs the complete Ui class to delete it.
FrmCadAreaJaEmbarcada::~FrmCadAreaJaEmbarcada() = default;

void FrmCadAreaJaEmbarcada::limpar()
{
    ui->label->setText(tr("Digite o nome da nova área:"));
    ui->pbCancelar->setVisible(true);
    ui->pbSalvar->setVisible(true);
    ui->lnNovoNomeDaArea->setVisible(true);
    ui->lnNovoNomeDaArea->clear();
    // Called directly because clear() emits no textChanged on a line that is already empty.
    on_lnNovoNomeDaArea_textChanged(ui->lnNovoNomeDaArea->text());
}

// "Lote" gives "Lote_1" and "Lote_1_9" gives "Lote_1_10", while "Lote_sul" gives an empty name.
// The 64-bit sum lets 2147483647 become 2147483648.
QString FrmCadAreaJaEmbarcada::proporNome(const QString &nome)
{
    if (!nome.contains(QLatin1Char('_')))
        return nome + QStringLiteral("_1");
    QStringList partes = nome.split(QLatin1Char('_'));
    bool ok = false;
    const int numero = partes.last().toInt(&ok);
    if (!ok)
        return QString();
    partes.removeLast();
    return partes.join(QLatin1Char('_')) + QLatin1Char('_') + QString::number(qint64(numero) + 1);
}

void FrmCadAreaJaEmbarcada::iniciar(QString &nome, const QSet<QString> &nomes)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    limpar();
    // Set before setText below, whose signal checks the proposal against these names; the proposal
    // itself may already be in use.
    nomesExistentes = nomes;
    // Just the address is kept, so the caller's string must outlive the dialog's run.
    nomeDestino = &nome;
    // exec() shows it; a show here would let exec() start on an already visible dialog.
    ui->lnNovoNomeDaArea->setText(proporNome(nome));
}

void FrmCadAreaJaEmbarcada::on_lnNovoNomeDaArea_textChanged(const QString &texto)
{
    if (nomesExistentes.contains(texto)) {
        ui->label_erro->setText(
            QStringLiteral("<html><head/><body><p><span style=\" font-style:italic; "
                           "color:#d90000;\">")
            + tr("Esse nome de área já existe").toHtmlEscaped()
            + QStringLiteral("</span></p></body></html>"));
        ui->pbSalvar->setEnabled(false);
        return;
    }
    ui->label_erro->clear();
    // A blank name would create an area nobody can find again.
    ui->pbSalvar->setEnabled(!texto.trimmed().isEmpty());
    novoNome = texto;
}

void FrmCadAreaJaEmbarcada::on_pbSalvar_clicked()
{
    if (novoNome.trimmed().isEmpty())
        return;
    if (nomeDestino)
        *nomeDestino = novoNome;
    accept();
}

void FrmCadAreaJaEmbarcada::on_pbCancelar_clicked()
{
    limpar();
    reject();
}

#include "moc_frmcadareajaembarcada.cpp"
