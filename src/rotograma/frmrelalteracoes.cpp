/*
 * Offers the two choices of a report filter, company and kind of change, and hands them out as
 * text. montarJanela() creates the widgets, so it has to run before getCliente() or
 * getTipoRegistro(), which read the boxes directly.
 */
#include "rotograma/frmrelalteracoes.h"

#include "rotograma/frmrelembarquerotograma.h"
#include "sessao/cliconf.h"
#include "ui_frmrelalteracoes.h"

frmRelAlteracoes::frmRelAlteracoes(QWidget *parent, cliConf *conf)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmRelAlteracoes>())
    , conf(conf)
{}

frmRelAlteracoes::~frmRelAlteracoes() = default;

void frmRelAlteracoes::montarJanela()
{
    ui->setupUi(this);
    const QList<dadosCliente> clientes = conf->getClientes();
    // The empty entry takes index 0, which clienteDaCaixa() reads as "0" whatever the entry holds.
    if (conf->isLoginGerenciadora())
        ui->comboBox_empresa->addItem(QString());
    for (const dadosCliente &cliente : clientes)
        ui->comboBox_empresa->addItem(cliente.getNome(), cliente.getClioid());

    const QString tipos[] = {tr("Todos"),
                             tr("Criação de layout"),
                             tr("Edição do nome de layout"),
                             tr("Exclusão de layout"),
                             tr("Criação de grupo"),
                             tr("Edição do nome do grupo"),
                             tr("Exclusão de grupo"),
                             tr("Vincular área"),
                             tr("Desvincular área"),
                             tr("Vincular ponto"),
                             tr("Desvincular ponto"),
                             tr("Edição de ações embarcadas"),
                             tr("Criação de área"),
                             tr("Edição de área"),
                             tr("Exclusão de área"),
                             tr("Criação de setas"),
                             tr("Edição de setas"),
                             tr("Exclusão de setas")};
    int valor = 0;
    for (const QString &texto : tipos)
        ui->comboBox_registro->addItem(texto, valor++);
    ui->comboBox_registro->setCurrentIndex(0);
}

QString frmRelAlteracoes::getCliente() const
{
    return clienteDaCaixa(*ui->comboBox_empresa);
}

QString frmRelAlteracoes::getTipoRegistro() const
{
    return QString::number(ui->comboBox_registro->currentData().toInt());
}
