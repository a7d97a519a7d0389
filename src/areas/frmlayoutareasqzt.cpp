/*
 * Fits the shared layout form of layoutGrupos to QZT areas. The base class runs the form; this
 * class gives it the widgets, the requests to send, the areas on offer and the wording of its
 * questions. Requests go out as signals that carry the form as the asker. Answers come back
 * through the ...Ok slots, which check the ticket and hand the data to the base class.
 */
#include "areas/frmlayoutareasqzt.h"

#include "comum/comando.h"
#include "comum/emconjunto.h"
#include "comum/modelosequipamento.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"

#include <QMessageBox>

frmLayoutAreasQzt::frmLayoutAreasQzt(QWidget *parent, cliConf *conf)
    : layoutGrupos(parent, conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // Must come before the widgets are gathered, as their pointers are set here; it also connects
    // the on_... slots by name.
    setupUi(this);
    Widgets w = widgetsDoFormulario(QStringLiteral("lstwAreasQzt"));
    w.layouts = lstwLayoutsAreasQzt;
    w.caixas = {tab1to5, tab6to10, tab11to15};
    w.veiculos = cmbVeiculos;
    w.botoesItens = {btnAdicionarAreaQzt, btnCopiarAreaQzt, btnExcluirAreaQzt};
    // The base class does not know these signals, so each request reaches it as a function that
    // emits the right one.
    Pedidos p;
    // Three separate requests: the areas, their groups and the names of the slots. Each answer is
    // handled by itself, so no slot here relies on the order in which they arrive.
    p.inicio = [this] {
        emit getAreasQzt(this);
        emit getGrupoAreasQzt(this);
        emit getConfigGrupoAreasQzt(this);
    };
    p.layouts = [this] { emit getLayoutsGrupoAreasQzt(this); };
    p.detalhe = [this](uint32_t layout) { emit getDetalheLayoutGrupoAreasQzt(this, layout); };
    p.exclusao = [this](uint32_t layout) { emit excluirLayoutGrupoAreasQzt(this, layout); };
    p.gravacao = [this](uint32_t layout, const QString &nome, const QList<uint32_t> &ids,
                        const QList<uint16_t> &grupos) {
        emit insLayoutGrupoAreasQzt(this, layout, nome, ids, grupos);
    };
    // Vehicle first, then layout: both are plain numbers of the same type, so a swap would
    // compile.
    p.embarque = [this](uint32_t veioid, uint32_t layout) {
        emit embarcarLayoutGrupoAreasQzt(this, veioid, layout);
    };
    p.desembarque = [this](uint32_t veioid) { emit desembarcarLayoutGrupoAreasQzt(this, veioid); };
    p.itensDoGrupo = [this](uint32_t grupo) { emit getAreasQztGrupo(this, grupo); };
    // Comes last, once the widgets and requests are complete.
    iniciar(w, p,
            {tr("Erro na recepção dos nomes dos grupos de áreas QZT!"),
             tr("Por favor, selecione pelo menos uma área QZT antes de salvar!"),
             tr("Lista de áreas QZT")});
}

// QWidget's show() is not virtual, so the permission test belongs to calls made through this type
// and not through a QWidget pointer.
void frmLayoutAreasQzt::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadLayoutGrupoAreasQzt) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição de acesso"), tr("Permissão negada!"),
                              QMessageBox::Ok);
        return;
    }
    abrir();
}

// Goes by the model code alone: 8 is accepted and 9 is not. A new model must be added to this list
// before the form takes its vehicles.
bool frmLayoutAreasQzt::veiculoAceito(const stEntradaVeiculo &veiculo) const
{
    return em(veiculo.modelo, {1, 8, 13, 15, 18, 22});
}

QList<layoutGrupos::Item> frmLayoutAreasQzt::itensDisponiveis()
{
    QList<Item> itens;
    // Reads the areas the session holds at the time of the call; those that arrive later need
    // another call.
    for (const dadosAreaQzt &a : m_conf->getAreasQzt())
        itens.append({a.getAreqztoid(), a.getNome()});
    return itens;
}

// The slot number is not used: the caption is the bare name.
QString frmLayoutAreasQzt::legenda(int, const QString &nome) const
{
    return nome;
}

QString frmLayoutAreasQzt::perguntaEmbarque(const QString &layout, const QString &placa,
                                            uint8_t modelo) const
{
    // Both names go in through one arg() call, so a layout name that contains %2 is not filled in
    // with the plate. The soft hyphen is part of the text tr() looks up, and changing it would
    // lose the translation made for that text.
    QString texto = tr("Tem certeza que deseja embarcar o layout de grupos de áreas QZT \"%1\"no "
                       "veí\u00AD"
                       "culo %2?")
                        .arg(trechoLegivel::de(layout), trechoLegivel::de(placa));
    // This only tells the operator. The request sent afterwards carries just the vehicle and the
    // layout, so the two groups are not picked out here.
    if (modeloCarga(modelo))
        texto += tr("\n\nObs. Para este veí\u00AD"
                    "culo serão embarcados apenas os grupos \"ÁREA DE RISCO\" e \"CENTRO DE "
                    "CONTROLE E DISTRIBUIÇÃO (CCD)\"");
    return texto;
}

QString frmLayoutAreasQzt::perguntaDesembarque(const QString &placa) const
{
    return tr("Tem certeza que deseja desembarcar o layout de grupos de áreas QZT do veí\u00AD"
              "culo %1?")
        .arg(trechoLegivel::de(placa));
}

QString frmLayoutAreasQzt::perguntaJaEncontrado(const QString &nome, int grupo) const
{
    return tr("A área qzt %1 já foi encontrada na lista %2!\n Você deseja manter a área qzt no "
              "grupo ou mover para um novo grupo?")
        .arg(trechoLegivel::de(nome))
        .arg(grupo);
}

// As in the other ...Ok slots, an answer that ehResposta() does not take for this form and this
// command is ignored.
void frmLayoutAreasQzt::getConfigGrupoAreasQztOk(uint16_t ticket, QStringList nomes)
{
    VELTO_LOG(SDebug::Metodos, "getConfigGrupoAreasQztOk()\n");
    if (ehResposta(ticket, Comando::GetConfigGrupoAreasQzt))
        nomesRecebidos(nomes);
}

// Here the names come before the ids, while the group and area answers below bring the ids first.
void frmLayoutAreasQzt::getLayoutsGrupoAreasQztOk(uint16_t ticket, QStringList nomes,
                                                  QList<uint32_t> ids)
{
    VELTO_LOG(SDebug::Metodos, "getLayoutsGrupoAreasQztOk()\n");
    if (ehResposta(ticket, Comando::GetLayoutsGrupoAreasQzt))
        layoutsRecebidos(nomes, ids);
}

void frmLayoutAreasQzt::getDetalheLayoutGrupoAreasQztOk(uint16_t ticket, QStringList nomes,
                                                        QList<uint32_t> ids, QList<uint16_t> grupos)
{
    VELTO_LOG(SDebug::Metodos, "getDetalheLayoutGrupoAreasQztOk()\n");
    if (ehResposta(ticket, Comando::GetDetalheLayoutGrupoAreasQzt))
        detalheRecebido(nomes, ids, grupos);
}

void frmLayoutAreasQzt::getGrupoAreasQztOk(uint16_t ticket, QList<uint32_t> ids, QStringList nomes)
{
    VELTO_LOG(SDebug::Metodos, "getGrupoAreasQztOk()\n");
    if (ehResposta(ticket, Comando::GetGrupoAreasQzt))
        gruposRecebidos(ids, nomes);
}

// The last list of the answer is not used by this form.
void frmLayoutAreasQzt::getAreasQztGrupoOk(uint16_t ticket, QList<uint32_t> ids, QStringList nomes,
                                           QStringList)
{
    VELTO_LOG(SDebug::Metodos, "getAreasQztGrupoOk()\n");
    if (ehResposta(ticket, Comando::GetAreasQztGrupo))
        itensDoGrupoRecebidos(ids, nomes);
}

void frmLayoutAreasQzt::on_btnAdicionarAreaQzt_clicked()
{
    adicionarItens();
}

void frmLayoutAreasQzt::on_btnCopiarAreaQzt_clicked()
{
    copiarDoGrupo();
}

void frmLayoutAreasQzt::on_btnExcluirAreaQzt_clicked()
{
    excluirItensSelecionados();
}

// Qt gives -1 when the list has no current row, as when it is emptied, and that value is passed on
// unchanged.
void frmLayoutAreasQzt::on_lstwLayoutsAreasQzt_currentRowChanged(int linha)
{
    layoutAtualMudou(linha);
}

#include "moc_frmlayoutareasqzt.cpp"
