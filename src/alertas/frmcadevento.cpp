/*
 * Runs the standard alert register over the base RegistroRegra, with a Linha value that adapts it
 * to an equipment line. The catalogue methods decide which conditions and actions a new row
 * offers, and each row is a widget in one of two layouts. Those layouts hold the rule being
 * edited: salvar reads the rows back into one text of conditions and one of actions. It then sends
 * an insertion or an update, clears the editor and asks for the list again. The answers arrive
 * through slots that refill the lists.
 */
#include "alertas/frmcadevento.h"

#include "alertas/codigoscatalogo.h"
#include "alertas/listasregra.h"
#include "alertas/sframeeventoitem.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {

using namespace codigoCatalogo;

// Tells a row which kind it is; novaLinha hands the time zone only to rows of this context.
constexpr int CONTEXTO_CONDICAO = 0;
constexpr int CONTEXTO_ACAO = 1;
constexpr quint8 OPCAO_LINHA = 3;

// Catalogue groups: the character code of the type letter.
constexpr uint8_t GRUPOS_CONDICAO[] = {'E', 'S', 'O', '<', 'I', 'c'};
// Areas, points and messages stand apart from the fixed groups because they are offered only when
// the configuration holds some to choose from.
constexpr uint8_t GRUPO_AREA = 'r';
constexpr uint8_t GRUPO_PONTO = 'p';
constexpr uint8_t GRUPO_MENSAGEM = 'M';
constexpr uint8_t GRUPOS_ACAO[] = {'E', 'S', 'A', 'y', 'T'};
// Selects a keyboard message list of the configuration; catalogoCondicao pairs each of the two
// with a message entry by position.
constexpr int MENSAGENS_KB60 = 0;
constexpr int MENSAGENS_VLQR = 1;

} // namespace

frmCadEvento::frmCadEvento(QWidget *parent, cliConf *conf)
    : frmCadEvento(parent, conf, Linha{tr("Cadastro de Alertas"), 1, 1, {}})
{}

// The base takes its title from the parameter because bases are built before members: the member
// of the same name does not exist yet.
frmCadEvento::frmCadEvento(QWidget *parent, cliConf *conf, const Linha &linha)
    : RegistroRegra(parent, conf, linha.titulo)
    , linha(linha)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadEvento::salvar);
    connect(conf, &cliConf::carregaEventos, this, &frmCadEvento::carregaEventos);
    connect(lstwEventos, &QListWidget::currentItemChanged, this, &frmCadEvento::eventoSelecionado);
    enviarPor<frmCadEvento>(
        this, {&frmCadEvento::getEventosEntidade, &frmCadEvento::getAssociacaoEventoVeiculo,
               &frmCadEvento::inserirEvento, &frmCadEvento::atualizarEvento,
               &frmCadEvento::excluirEvento, &frmCadEvento::associarEventoVeiculos});
    limpar();
}

// --- catalogues

QList<frmCadEvento::ItemCatalogo> frmCadEvento::entradasCatalogo(uint8_t grupo,
                                                                 const QSet<uint16_t> &excluidos)
{
    QList<ItemCatalogo> itens;
    // A catalogue entry holds its code at 0 and its text at 1, and the result swaps them, so
    // item.second is the code. value() gives an empty text for a missing field, whose code then
    // reads as 0.
    for (const QStringList &entrada : conf->getAtuadores(grupo, linha.mascara)) {
        const uint16_t codigo = entrada.value(0).toUShort();
        if (excluidos.contains(codigo))
            continue;
        // An empty set of permitted codes means no restriction, not that everything is refused.
        if (!linha.codigosPermitidos.isEmpty() && !linha.codigosPermitidos.contains(codigo))
            continue;
        itens.append({entrada.value(1), entrada.value(0)});
    }
    return itens;
}

QList<frmCadEvento::ItemCatalogo> frmCadEvento::entradasComCodigos(
    std::initializer_list<uint8_t> grupos, const QSet<uint16_t> &codigos)
{
    QList<ItemCatalogo> itens;
    for (const uint8_t grupo : grupos) {
        for (const ItemCatalogo &item : entradasCatalogo(grupo, {})) {
            bool ok = false;
            const uint codigo = item.second.toUInt(&ok);
            // Checked against 16 bits before narrowing, since a cast alone would turn 65592 into
            // 56. The set only filters: the order is that of the groups given and of the catalogue
            // within each.
            if (ok && codigo <= 0xFFFF && codigos.contains(uint16_t(codigo)))
                itens.append(item);
        }
    }
    return itens;
}

QList<frmCadEvento::ItemCatalogo> frmCadEvento::entradasComPontosEAreas(
    std::initializer_list<uint8_t> grupos, const QSet<uint16_t> &excluidos)
{
    QList<ItemCatalogo> itens;
    for (const uint8_t grupo : grupos)
        itens += entradasCatalogo(grupo, excluidos);
    // Points come before areas here, the reverse of catalogoCondicao, and the combo shows the
    // entries in the order returned.
    if (conf->existePontosReferenciaEmb())
        itens += entradasCatalogo(GRUPO_PONTO, excluidos);
    // The first list row is its header: more than one row means one area at least.
    if (conf->getAreas().size() > 1)
        itens += entradasCatalogo(GRUPO_AREA, excluidos);
    return itens;
}

QList<frmCadEvento::ItemCatalogo> frmCadEvento::acoesFixasProduto()
{
    return {{QStringLiteral("Nenhuma"), QStringLiteral("-1")},
            {QStringLiteral("Todos os Sensores"), QStringLiteral("0")}};
}

QList<frmCadEvento::ItemCatalogo> frmCadEvento::catalogoCondicao()
{
    const QSet<uint16_t> excluidos{CODIGO_RESERVADO};
    QList<ItemCatalogo> itens;
    for (const uint8_t grupo : GRUPOS_CONDICAO)
        itens += entradasCatalogo(grupo, excluidos);
    // The first list row is its header: more than one row means one area at least.
    if (conf->getAreas().size() > 1)
        itens += entradasCatalogo(GRUPO_AREA, excluidos);
    if (conf->existePontosReferenciaEmb())
        itens += entradasCatalogo(GRUPO_PONTO, excluidos);
    // A message condition needs two messages to choose from.
    const QList<ItemCatalogo> mensagens = entradasCatalogo(GRUPO_MENSAGEM, excluidos);
    // Message entries are taken by position after the filters, so their order in the catalogue
    // matters. With two messages in the first list and one in the second, only the first entry is
    // offered.
    if (mensagens.size() > 0 && conf->getMensagensTeclado(MENSAGENS_KB60).size() >= 2)
        itens.append(mensagens.at(0));
    if (mensagens.size() > 1 && conf->getMensagensTeclado(MENSAGENS_VLQR).size() >= 2)
        itens.append(mensagens.at(1));
    return itens;
}

QList<frmCadEvento::ItemCatalogo> frmCadEvento::catalogoAcao()
{
    const QSet<uint16_t> excluidos{CODIGO_ACAO_517, CODIGO_RESERVADO, CODIGO_DESCARTADO};
    // Code -1 stands for no action: valoresAceitaveis does not check the value of such a row.
    QList<ItemCatalogo> itens{{tr("Nenhuma"), QStringLiteral("-1")},
                              {tr("Todos os sensores"), QStringLiteral("0")}};
    for (const uint8_t grupo : GRUPOS_ACAO)
        itens += entradasCatalogo(grupo, excluidos);
    return itens;
}

// --- requests of the standard line

void frmCadEvento::pedirCarga()
{
    // The lists that rows choose from are requested before the rules themselves. A later reload
    // asks only through pedirRecarga and does not repeat these.
    emit getMensagensKB60(conf);
    emit getMensagensVLQR(conf);
    emit getAreas(this);
    emit getPontosReferencia(this);
    emit getGrupoComando(this, conf->getGrupoComandoUltimo());
    emit getAcaoEmbarcada(this);
    pedirRecarga();
}

void frmCadEvento::pedirRecarga()
{
    pedidos.recarga();
}

void frmCadEvento::pedirInsercao(const QString &condicoes, const QString &acoes)
{
    pedidos.insercao(condicoes, acoes);
}

void frmCadEvento::pedirAtualizacao(uint32_t eveoid, const QString &condicoes, const QString &acoes)
{
    pedidos.atualizacao(eveoid, condicoes, acoes);
}

void frmCadEvento::pedirExclusao(uint32_t eveoid)
{
    pedidos.exclusao(eveoid);
}

void frmCadEvento::pedirAssociacao(uint32_t eveoid, const QList<uint32_t> &veiculos)
{
    pedidos.associacao(eveoid, veiculos);
}

// --- opening and loading

void frmCadEvento::show()
{
    // The argument is false only when the line hides vehicles during configuration and the login
    // is an administrator. The first load is requested only if abrirRegistro returns true.
    if (abrirRegistro(!linha.ocultarVeiculosEmConfiguracao || !conf->getLoginAdministrador()))
        pedirCarga();
}

void frmCadEvento::getAssociacaoEventoVeiculoOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, "getAssociacaoEventoVeiculoOk( )\n");
    associacaoRecarregada();
}

void frmCadEvento::carregaEventos()
{
    VELTO_LOG(SDebug::Metodos, "carregaEventos()\n");
    listasRegra::preencherRegras(lstwEventos, conf, linha.tpEquipamento);
}

void frmCadEvento::eventoSelecionado(QListWidgetItem *current, QListWidgetItem *)
{
    // QListWidget passes a null current item when none is left, for instance after the list is
    // cleared, and it is handed on unchanged.
    mostrarVeiculosDaRegra(current, linha.tpEquipamento);
}

// --- rows

sFrameEventoItem *frmCadEvento::novaLinha(QFrame *pai, QVBoxLayout *layout, int contexto,
                                          const QList<ItemCatalogo> &catalogo)
{
    auto *item = new sFrameEventoItem(pai, conf, contexto, OPCAO_LINHA);
    // Set here so that it is in force before the callers run iniciar with the stored text. For the
    // same reason the combo is filled in this method and not after it.
    item->setManterNaoOferecidos(true);
    layout->addWidget(item);
    for (const ItemCatalogo &entrada : catalogo)
        item->cboEvento->addItem(entrada.first, entrada.second);
    if (contexto == CONTEXTO_CONDICAO)
        item->setFusoHorario(fusoHorario);
    return item;
}

void frmCadEvento::adicionarItemEvento()
{
    adicionarItemEvento(QString());
}

void frmCadEvento::adicionarItemEvento(QString texto)
{
    // Only a new blank row is held to the limit. A stored rule is loaded whole however long it is,
    // since refusing one of its rows would lose a condition.
    if (texto.isEmpty() && !aceitarNovaCondicao())
        return;
    sFrameEventoItem *item
        = novaLinha(fraEventos, layEventos, CONTEXTO_CONDICAO, catalogoCondicao());
    // QOverload<>::of picks the form without arguments, so the add button opens a blank row and
    // passes the limit check.
    connect(item->btnAdd, &QPushButton::clicked, this,
            QOverload<>::of(&frmCadEvento::adicionarItemEvento));
    connect(item, &sFrameEventoItem::removerItemEvento, this, &frmCadEvento::removerItemEvento);
    item->iniciar(texto);
    // A loaded row receives its stored text together with the text it would write now, before the
    // operator changes anything.
    if (!texto.isEmpty())
        item->conferirEscrita(texto, textoCondicao(*item), fusoHorario);
}

void frmCadEvento::adicionarItemAcao()
{
    adicionarItemAcao(QString());
}

void frmCadEvento::adicionarItemAcao(QString texto)
{
    VELTO_LOG(SDebug::Metodos, "adicionarItemAcao()\n");
    if (texto.isEmpty() && !aceitarNovaAcao())
        return;
    sFrameEventoItem *item = novaLinha(fraAcoes, layAcoes, CONTEXTO_ACAO, catalogoAcao());
    connect(item->btnAdd, &QPushButton::clicked, this,
            QOverload<>::of(&frmCadEvento::adicionarItemAcao));
    connect(item, &sFrameEventoItem::removerItemAcao, this, &frmCadEvento::removerItemAcao);
    item->iniciar(texto);
    if (!texto.isEmpty())
        item->conferirEscrita(texto, item->textoAcao(), fusoHorario);
}

void frmCadEvento::removerItemEvento(QWidget *item)
{
    // The last row stays, and with it an add button to continue from. The actions follow the same
    // rule.
    if (sFrameEventoItem::linhasDe(layEventos).size() > 1)
        sFrameEventoItem::descartar(layEventos, item);
}

void frmCadEvento::removerItemAcao(QWidget *item)
{
    if (sFrameEventoItem::linhasDe(layAcoes).size() > 1)
        sFrameEventoItem::descartar(layAcoes, item);
}

bool frmCadEvento::aceitarNovaCondicao()
{
    if (verificarLimiteEventos())
        return true;
    QMessageBox::information(this, windowTitle(),
                             tr("Identificamos um número elevado de alertas.Remova um ou mais "
                                "alertas antes de salvar as alterações."));
    return false;
}

bool frmCadEvento::aceitarNovaAcao()
{
    // Actions have no limit here, so a blank action row is accepted at once.
    return true;
}

bool frmCadEvento::aceitarSalvar()
{
    // Measured again on saving, because aceitarNovaCondicao ran before the new row had been filled
    // in.
    if (verificarLimiteEventos())
        return true;
    QMessageBox::critical(this, windowTitle(),
                          tr("Identificamos um número elevado de alertas.Remova um ou mais "
                             "alertas e tente salvar novamente"));
    return false;
}

int frmCadEvento::quantidadeCondicoes() const
{
    return sFrameEventoItem::linhasDe(layEventos).size();
}

int frmCadEvento::quantidadeAcoes() const
{
    return sFrameEventoItem::linhasDe(layAcoes).size();
}

// --- rule texts

QString frmCadEvento::montarDescricaoEvento() const
{
    QStringList condicoes;
    // Joins the rows in layout order with one space between them: texts A and B give "A B".
    for (const sFrameEventoItem *item : sFrameEventoItem::linhasDe(layEventos))
        condicoes.append(textoCondicao(*item));
    return condicoes.join(QLatin1Char(' '));
}

QString frmCadEvento::textoCondicao(const sFrameEventoItem &item) const
{
    // Both the check made on loading and the text saved go through this method, so the two cannot
    // drift apart.
    return item.textoCondicao();
}

bool frmCadEvento::verificarLimiteEventos() const
{
    // The limit counts characters of the joined text, spaces included, and not conditions. It is
    // strict: a text of exactly LIMITE_CONDICOES characters is refused.
    return montarDescricaoEvento().size() < LIMITE_CONDICOES;
}

bool frmCadEvento::montarDescricaoAcao(QString &acoes)
{
    // The rows and their values are read first: a box below runs its own loop.
    QStringList triplas;
    QList<QPair<int, int>> valores;
    for (const sFrameEventoItem *item : sFrameEventoItem::linhasDe(layAcoes)) {
        const QString texto = item->textoAcao();
        // Rows without a text are skipped, so the join leaves no double space and such a row
        // brings no value to the minimum check.
        if (texto.isEmpty())
            continue;
        triplas.append(texto);
        if (item->valorVisivel())
            valores.append({item->codigo(), item->txtValor->text().toInt()});
    }
    // The text is filled in even when the minimums are then refused, so the caller must go by the
    // returned value.
    acoes = triplas.join(QLatin1Char(' '));
    return !linha.minimosAcao || minimosAceitos(valores);
}

bool frmCadEvento::valoresAceitaveis()
{
    for (const QVBoxLayout *layout : {layEventos, layAcoes}) {
        for (const sFrameEventoItem *item : sFrameEventoItem::linhasDe(layout)) {
            // The first bad row ends the search, so the operator sees one message however many
            // rows are wrong.
            if (item->codigo() != -1 && !item->valorAceitavel()) {
                QMessageBox::critical(
                    this, windowTitle(),
                    tr("Corrija o valor incompleto ou inválido antes de salvar."));
                return false;
            }
        }
    }
    return true;
}

// --- list and rule states

void frmCadEvento::salvar()
{
    // Nothing is sent or cleared until the checks have passed, so a refusal leaves the rows as the
    // operator filled them.
    if (!aceitarSalvar())
        return;
    if (sFrameEventoItem::linhasDe(layEventos).isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhum alerta!"));
        return;
    }
    if (!valoresAceitaveis())
        return;
    const QString condicoes = montarDescricaoEvento();
    if (sFrameEventoItem::linhasDe(layAcoes).isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhuma ação!"));
        return;
    }
    // Taken before the boxes below, whose loops may reload the list.
    const bool atualizacao = editando;
    const uint32_t eveoid = m_eveoidEditado;
    QString acoes;
    if (!montarDescricaoAcao(acoes))
        return;
    if (atualizacao) {
        // An update without the rule's id would change nothing the operator chose.
        if (eveoid == 0)
            return;
        pedirAtualizacao(eveoid, condicoes, acoes);
    } else {
        pedirInsercao(condicoes, acoes);
    }
    // A new rule has no id at this point and passes 0; an update passes the id copied before the
    // boxes.
    guardarRegraGravada(atualizacao ? eveoid : 0);
    limpar();
    // The list is not patched by hand: it is requested again after the change, and carregaEventos
    // fills it.
    pedirRecarga();
}

// --- vehicles of the rule

void frmCadEvento::associar(uint32_t eveoid, const QList<uint32_t> &veiculos)
{
    // With the flag on, vehicles linked to the rule but listed in neither list go along with those
    // chosen; otherwise the request would leave them out.
    pedirAssociacao(eveoid, linha.manterVinculosForaDaLinha ? veiculos + vinculosForaDaLinha(eveoid)
                                                            : veiculos);
}

QList<uint32_t> frmCadEvento::vinculosForaDaLinha(uint32_t eveoid) const
{
    QSet<uint32_t> listados;
    for (const QListWidget *lista : {lstwVeiculosDentro, lstwVeiculosFora})
        for (const uint32_t veioid : listasRegra::ids(lista))
            listados.insert(veioid);
    QList<uint32_t> fora;
    for (const QString &texto : conf->getEvento_veiculo(eveoid)) {
        const uint32_t veioid = texto.toUInt();
        // An unreadable id converts to 0 and is dropped, as are repeats: links 4, 9, 9 and x, with
        // 4 listed, give only 9.
        if (veioid != 0 && !listados.contains(veioid) && !fora.contains(veioid))
            fora.append(veioid);
    }
    return fora;
}

#include "moc_frmcadevento.cpp"
