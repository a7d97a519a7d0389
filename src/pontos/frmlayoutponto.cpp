/*
 * Fits the generic layout editor of layoutGrupos to reference points. The constructor hands the
 * base the widgets of this form and a set of functions, each of which emits one or more of this
 * class's signals, so the base can ask for data without knowing the commands. The answers come
 * back through the slots ending in Ok, which pass the data to the base once ehResposta accepts the
 * ticket. The overrides supply what differs for points: the vehicles accepted, the items and the
 * texts.
 */
#include "pontos/frmlayoutponto.h"

#include "comum/comando.h"
#include "comum/emconjunto.h"
#include "comum/modelosequipamento.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"

// setupUi has to come first, since the widgets handed to the base are created by it. iniciar comes
// last, when both the widgets and the request functions are filled in.
frmLayoutPonto::frmLayoutPonto(QWidget *parent, cliConf *conf)
    : layoutGrupos(parent, conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    Widgets w = widgetsDoFormulario(QStringLiteral("lstwPontos"));
    w.layouts = lstwLayouts;
    w.caixas = {tb15, tb610, tb1115};
    w.veiculos = cbVeiculos;
    w.botoesItens = {btnAdicionarPonto, btnCopiarPonto, btnExcluirPonto};
    Pedidos p;
    // Three separate requests, each answered on its own; the code that receives them should not
    // count on their order.
    p.inicio = [this] {
        emit getPontosReferencia(this);
        emit getGrupo(this);
        emit getConfigGrupoPonto(this);
    };
    p.layouts = [this] { emit getLayoutsGrupoPonto(this); };
    p.detalhe = [this](uint32_t layout) { emit getDetalheLayoutGrupoPonto(this, layout); };
    p.exclusao = [this](uint32_t layout) { emit excluirLayoutGrupoPonto(this, layout); };
    p.gravacao = [this](uint32_t layout, const QString &nome, const QList<uint32_t> &ids,
                        const QList<uint16_t> &grupos) {
        emit insLayoutGrupoPonto(this, layout, nome, ids, grupos);
    };
    // Vehicle first, layout second. Both are uint32_t, so the compiler would not notice them
    // swapped.
    p.embarque = [this](uint32_t veioid, uint32_t layout) {
        emit embarcarLayoutGrupoPonto(this, veioid, layout);
    };
    p.desembarque = [this](uint32_t veioid) { emit desembarcarLayoutGrupoPonto(this, veioid); };
    p.itensDoGrupo = [this](uint32_t grupo) { emit getPontosGrupo(this, grupo); };
    iniciar(w, p,
            {tr("Erro na recepção dos nomes dos grupos!"),
             tr("Por favor, selecione pelo menos um ponto antes de salvar!"),
             tr("Lista de pontos")});
}

// QWidget::show is not virtual: a call through a QWidget pointer does not come here and skips
// abrir.
void frmLayoutPonto::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    abrir();
}

// Both conditions must hold: a model from the list, and a class other than 107 and 108. Model 18
// with class 107 is refused.
bool frmLayoutPonto::veiculoAceito(const stEntradaVeiculo &veiculo) const
{
    const int classe = veiculo.classe;
    return em(veiculo.modelo, {1, 8, 13, 15, 18, 22}) && classe != 107 && classe != 108;
}

// Reduces each point to the id and name that the base works with. With no points stored, the list
// is empty.
QList<layoutGrupos::Item> frmLayoutPonto::itensDisponiveis()
{
    QList<Item> itens;
    for (const dadosPontoReferencia &p : m_conf->getPontosReferencia(true, false))
        itens.append({p.getPoreoid(), p.getNome()});
    return itens;
}

// Only the slots up to 2 have their names translated; from 3 on the name is shown as received. The
// name given for slot 2 goes through traduzirGrupoPonto, and the one for slot 3 does not.
QString frmLayoutPonto::legenda(int grupo, const QString &nome) const
{
    return grupo <= 2 ? cliConf::traduzirGrupoPonto(nome) : nome;
}

QString frmLayoutPonto::perguntaEmbarque(const QString &layout, const QString &placa,
                                         uint8_t modelo) const
{
    QString texto = tr("Tem certeza que deseja embarcar o layout de grupos de pontos \"%1\" no "
                       "veí\u00AD"
                       "culo %2?")
                        .arg(trechoLegivel::de(layout), trechoLegivel::de(placa));
    // For these models the question also warns that only two of the groups will be embarked, so
    // the operator knows it before confirming.
    if (modeloCarga(modelo))
        texto += tr("\n\nObs. Para este veículo serão embarcados apenas os grupos \"PONTO "
                    "PARADA NO CLIENTE\" e \"PONTO DE CHECAGEM\" \nNão serão embarcados os "
                    "demais pontos.");
    return texto;
}

QString frmLayoutPonto::perguntaDesembarque(const QString &placa) const
{
    return tr("Tem certeza que deseja desembarcar o layout de grupos de pontos do veí\u00AD"
              "culo %1?")
        .arg(trechoLegivel::de(placa));
}

QString frmLayoutPonto::perguntaJaEncontrado(const QString &nome, int grupo) const
{
    return tr("O ponto %1 já foi encontrado na lista %2!\nVocê deseja manter o ponto no grupo ou "
              "mover para o novo grupo?")
        .arg(trechoLegivel::de(nome))
        .arg(grupo);
}

// The ticket is checked together with the command expected, and an answer that does not fit is
// ignored without a message. The other Ok slots follow the same pattern.
void frmLayoutPonto::getConfigGrupoPontoOk(uint16_t ticket, QStringList nomes)
{
    VELTO_LOG(SDebug::Metodos, "getConfigGrupoPontoOk()\n");
    if (ehResposta(ticket, Comando::GetConfigGrupoPonto))
        nomesRecebidos(nomes);
}

void frmLayoutPonto::getLayoutsGrupoPontoOk(uint16_t ticket, QStringList nomes, QList<uint32_t> ids)
{
    VELTO_LOG(SDebug::Metodos, "getLayoutsGrupoPontoOk()\n");
    if (ehResposta(ticket, Comando::GetLayoutsGrupoPonto))
        layoutsRecebidos(nomes, ids);
}

void frmLayoutPonto::getDetalheLayoutGrupoPontoOk(uint16_t ticket, QStringList nomes,
                                                  QList<uint32_t> ids, QList<uint16_t> grupos)
{
    VELTO_LOG(SDebug::Metodos, "getDetalheLayoutGrupoPontoOk()\n");
    if (ehResposta(ticket, Comando::GetDetalheLayoutGrupoPonto))
        detalheRecebido(nomes, ids, grupos);
}

// The third list of the answer is left unnamed because the base needs only ids and names. Note the
// order: ids first here, names first in getLayoutsGrupoPontoOk.
void frmLayoutPonto::getGrupoOk(uint16_t ticket, QList<uint32_t> ids, QStringList nomes,
                                QList<uint8_t>)
{
    VELTO_LOG(SDebug::Metodos, "getGrupoOk()\n");
    if (ehResposta(ticket, Comando::GetGrupo))
        gruposRecebidos(ids, nomes);
}

// The last two lists are part of the signal's shape and are not used.
void frmLayoutPonto::getPontosGrupoOk(uint16_t ticket, QList<uint32_t> ids, QStringList nomes,
                                      QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, "getPontosGrupoOk()\n");
    if (ehResposta(ticket, Comando::GetPontosGrupo))
        itensDoGrupoRecebidos(ids, nomes);
}

// This slot and the three below only forward to the base, which does the work under names that do
// not mention points.
void frmLayoutPonto::on_btnAdicionarPonto_clicked()
{
    adicionarItens();
}

void frmLayoutPonto::on_btnCopiarPonto_clicked()
{
    copiarDoGrupo();
}

void frmLayoutPonto::on_btnExcluirPonto_clicked()
{
    excluirItensSelecionados();
}

void frmLayoutPonto::on_lstwLayouts_currentRowChanged(int linha)
{
    layoutAtualMudou(linha);
}

#include "moc_frmlayoutponto.cpp"
