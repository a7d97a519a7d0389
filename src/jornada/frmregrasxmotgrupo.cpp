#include "jornada/frmregrasxmotgrupo.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

// Filling the combos adds their first items, which runs their slots and through the event
// loop could start another fill: one fill at a time, across every instance.
bool preenchendo = false;

} // namespace

frmRegrasXMotGrupo::frmRegrasXMotGrupo(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Every row one line high: lists at their largest are laid out without measuring each.
    for (QListWidget *lista : {tbwGruposRegra1, tbwGruposRegra2})
        lista->setUniformItemSizes(true);
    setWindowTitle(tr("Vinculo de Regras a Grupos"));
}

void frmRegrasXMotGrupo::exibir()
{
    emit getRegrasTD(this);
    show();
}

// Only this window asks for this list.
void frmRegrasXMotGrupo::getRegrasTDOk(uint16_t, const QList<stTempoDirecaoRegra> &regras)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_regras = regras;
    carregarRegras();
}

void frmRegrasXMotGrupo::carregarRegras()
{
    if (preenchendo)
        return;
    preenchendo = true;
    // A copy: an answer that arrives meanwhile must not change the list being walked.
    const QList<stTempoDirecaoRegra> regras = m_regras;
    cbRegras->clear();
    cbRegrasTo->clear();
    cbRegras->addItem(tr("Todos"), QStringLiteral("-1"));
    cbRegrasTo->addItem(tr("Todos"), QStringLiteral("-1"));
    for (const stTempoDirecaoRegra &regra : regras) {
        cbRegras->addItem(regra.nome, regra.id);
        cbRegrasTo->addItem(regra.nome, regra.id);
    }
    preenchendo = false;
}

int32_t frmRegrasXMotGrupo::regraAtual(const QComboBox *combo)
{
    return combo->currentData().toString().toInt();
}

void frmRegrasXMotGrupo::on_cbRegras_currentIndexChanged(int indice)
{
    if (indice < 0)
        return;
    emit carregarGrupoVeiculosRegra1(this, regraAtual(cbRegras));
    enableDisableButtons();
}

void frmRegrasXMotGrupo::on_cbRegrasTo_currentIndexChanged(int indice)
{
    if (indice < 0)
        return;
    emit carregarGrupoVeiculosRegra2(this, regraAtual(cbRegrasTo));
    enableDisableButtons();
}

// A group list answered to another window leaves the list empty.
bool frmRegrasXMotGrupo::preencherGrupos(QListWidget *lista, uint16_t ticket,
                                         const QList<QStringList> &linhas)
{
    lista->clear();
    if (m_conf->getComando(ticket).solicitante != this)
        return false;
    for (const QStringList &linha : linhas)
        linhaLista::acrescentar(lista, linha.value(1), linha.value(0));
    return true;
}

void frmRegrasXMotGrupo::carregarGrupoRegra1Ok(uint16_t ticket, const QList<QStringList> &linhas)
{
    if (preencherGrupos(tbwGruposRegra1, ticket, linhas))
        tbwGruposRegra1->setCurrentRow(0);
    tbwGruposRegra1->clearSelection();
}

void frmRegrasXMotGrupo::carregarGrupoRegra2Ok(uint16_t ticket, const QList<QStringList> &linhas)
{
    preencherGrupos(tbwGruposRegra2, ticket, linhas);
    tbwGruposRegra2->clearSelection();
}

void frmRegrasXMotGrupo::vincular(QListWidget *origem, QComboBox *destino)
{
    const int32_t regra = regraAtual(destino);
    const QList<QListWidgetItem *> selecionados = origem->selectedItems();
    for (const QListWidgetItem *item : selecionados)
        emit insertGrupoRegra(this, regra, item->data(Qt::UserRole).toString().toInt());
}

void frmRegrasXMotGrupo::on_btnVincularAdicionando_clicked()
{
    vincular(tbwGruposRegra1, cbRegrasTo);
}

void frmRegrasXMotGrupo::on_btnVincularSubstituindo_clicked()
{
    vincular(tbwGruposRegra2, cbRegras);
}

void frmRegrasXMotGrupo::insertGrupoRegraOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    emit carregarGrupoVeiculosRegra1(this, regraAtual(cbRegras));
    emit carregarGrupoVeiculosRegra2(this, regraAtual(cbRegrasTo));
}

// Nothing is linked to "Todos", nor while both sides show the same rule.
void frmRegrasXMotGrupo::enableDisableButtons()
{
    const int32_t esquerda = regraAtual(cbRegras);
    const int32_t direita = regraAtual(cbRegrasTo);
    btnVincularSubstituindo->setEnabled(esquerda != -1 && esquerda != direita);
    btnVincularAdicionando->setEnabled(direita != -1 && esquerda != direita);
}

void frmRegrasXMotGrupo::closeEvent(QCloseEvent *evento)
{
    emit killChild(0);
    QDialog::closeEvent(evento);
}

#include "moc_frmregrasxmotgrupo.cpp"
