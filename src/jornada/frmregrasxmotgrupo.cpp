#include "jornada/frmregrasxmotgrupo.h"

#include "comum/sdebug.h"
#include "jornada/formulariolistasduplas.h"
#include "sessao/cliconf.h"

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
    montarFormulario();
    setWindowTitle(tr("Vinculo de Regras a Grupos"));
    QMetaObject::connectSlotsByName(this);
}

void frmRegrasXMotGrupo::montarFormulario()
{
    setObjectName(QStringLiteral("frmRegrasXMotGrupo"));
    const formularioListasDuplas f = formularioListasDuplas::montar(
        this,
        {"cbRegras", "cbRegrasTo", "tbwGruposRegra1", "tbwGruposRegra2", "btnVincularAdicionando",
         "btnVincularSubstituindo"},
        tr("Regra:"), tr("Regra"));
    m_cbRegras = f.comboEsquerda;
    m_cbRegrasTo = f.comboDireita;
    m_tbwGruposRegra1 = f.listaEsquerda;
    m_tbwGruposRegra2 = f.listaDireita;
    m_btnVincularAdicionando = f.paraDireita;
    m_btnVincularSubstituindo = f.paraEsquerda;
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
    m_cbRegras->clear();
    m_cbRegrasTo->clear();
    m_cbRegras->addItem(tr("Todos"), QStringLiteral("-1"));
    m_cbRegrasTo->addItem(tr("Todos"), QStringLiteral("-1"));
    for (const stTempoDirecaoRegra &regra : regras) {
        m_cbRegras->addItem(regra.nome, regra.id);
        m_cbRegrasTo->addItem(regra.nome, regra.id);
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
    emit carregarGrupoVeiculosRegra1(this, regraAtual(m_cbRegras));
    enableDisableButtons();
}

void frmRegrasXMotGrupo::on_cbRegrasTo_currentIndexChanged(int indice)
{
    if (indice < 0)
        return;
    emit carregarGrupoVeiculosRegra2(this, regraAtual(m_cbRegrasTo));
    enableDisableButtons();
}

// A group list answered to another window leaves the list empty.
bool frmRegrasXMotGrupo::preencherGrupos(QListWidget *lista, uint16_t ticket,
                                         const QList<QStringList> &linhas)
{
    lista->clear();
    if (m_conf->getComando(ticket).solicitante != this)
        return false;
    for (const QStringList &linha : linhas) {
        auto *item = new QListWidgetItem(linha.value(1), lista);
        item->setData(Qt::UserRole, linha.value(0));
    }
    return true;
}

void frmRegrasXMotGrupo::carregarGrupoRegra1Ok(uint16_t ticket, const QList<QStringList> &linhas)
{
    if (preencherGrupos(m_tbwGruposRegra1, ticket, linhas))
        m_tbwGruposRegra1->setCurrentRow(0);
    m_tbwGruposRegra1->clearSelection();
}

void frmRegrasXMotGrupo::carregarGrupoRegra2Ok(uint16_t ticket, const QList<QStringList> &linhas)
{
    preencherGrupos(m_tbwGruposRegra2, ticket, linhas);
    m_tbwGruposRegra2->clearSelection();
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
    vincular(m_tbwGruposRegra1, m_cbRegrasTo);
}

void frmRegrasXMotGrupo::on_btnVincularSubstituindo_clicked()
{
    vincular(m_tbwGruposRegra2, m_cbRegras);
}

void frmRegrasXMotGrupo::insertGrupoRegraOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    emit carregarGrupoVeiculosRegra1(this, regraAtual(m_cbRegras));
    emit carregarGrupoVeiculosRegra2(this, regraAtual(m_cbRegrasTo));
}

// Nothing is linked to "Todos", nor while both sides show the same rule.
void frmRegrasXMotGrupo::enableDisableButtons()
{
    const int32_t esquerda = regraAtual(m_cbRegras);
    const int32_t direita = regraAtual(m_cbRegrasTo);
    m_btnVincularSubstituindo->setEnabled(esquerda != -1 && esquerda != direita);
    m_btnVincularAdicionando->setEnabled(direita != -1 && esquerda != direita);
}

void frmRegrasXMotGrupo::closeEvent(QCloseEvent *evento)
{
    emit killChild(0);
    QDialog::closeEvent(evento);
}

#include "moc_frmregrasxmotgrupo.cpp"
