#include "jornada/frmregrasxmotgrupo.h"

#include "comum/cargaemturnos.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/larguratexto.h"
#include "widgets/linhalista.h"
#include "widgets/linhasordenadas.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace {

// Filling the combos adds their first items, which runs their slots and through the event
// loop could start another fill: one fill at a time, across every instance.
bool preenchendo = false;

} // namespace

frmRegrasXMotGrupo::frmRegrasXMotGrupo(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_carga1(new CargaEmTurnos(this))
    , m_carga2(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Every row one line high: lists at their largest are laid out without measuring each.
    for (QListWidget *lista : {tbwGruposRegra1, tbwGruposRegra2})
        lista->setUniformItemSizes(true);
    // The rules are named by the operator: their lists and tips show a long name whole.
    for (QComboBox *regras : {cbRegras, cbRegrasTo})
        larguraTexto::acompanharCaixa(regras);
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

// A group list answered to another window leaves the list empty. The groups are laid in over
// turns of the event loop (in one, 50,000 groups held it 368-507 ms), then 'depois' runs.
bool frmRegrasXMotGrupo::preencherGrupos(QListWidget *lista, CargaEmTurnos *carga, uint16_t ticket,
                                         const QList<QStringList> &linhas,
                                         std::function<void()> depois)
{
    carga->cancelar();
    lista->clear();
    if (m_conf->getComando(ticket).solicitante != this)
        return false;
    auto grupos = std::make_shared<QList<QStringList>>(linhas);
    auto ordenadas = std::make_shared<LinhasOrdenadas>(lista, [grupos](int i, const QString &nome) {
        return linhaLista::nova(nome, grupos->at(i).value(0));
    });
    ordenadas->reservar(grupos->size());
    QVector<CargaEmTurnos::Passo> trechos{
        CargaEmTurnos::porItens(grupos->size(), [grupos, ordenadas](int i) {
            ordenadas->adicionar(grupos->at(i).value(1), i);
        })};
    trechos += LinhasOrdenadas::assentar(ordenadas);
    trechos += CargaEmTurnos::deUmaVez(std::move(depois));
    carga->iniciar(std::move(trechos));
    return true;
}

void frmRegrasXMotGrupo::carregarGrupoRegra1Ok(uint16_t ticket, const QList<QStringList> &linhas)
{
    const auto depois = [this] {
        tbwGruposRegra1->setCurrentRow(0);
        tbwGruposRegra1->clearSelection();
    };
    if (!preencherGrupos(tbwGruposRegra1, m_carga1, ticket, linhas, depois))
        tbwGruposRegra1->clearSelection();
}

void frmRegrasXMotGrupo::carregarGrupoRegra2Ok(uint16_t ticket, const QList<QStringList> &linhas)
{
    preencherGrupos(tbwGruposRegra2, m_carga2, ticket, linhas,
                    [this] { tbwGruposRegra2->clearSelection(); });
}

void frmRegrasXMotGrupo::vincular(QListWidget *origem, QComboBox *destino)
{
    // The operator's choice is of the whole list.
    m_carga1->concluir();
    m_carga2->concluir();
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
