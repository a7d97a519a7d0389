/*
 * Edits groups of areas through three lists: the groups, the areas outside the current group and
 * those inside it. Making a group current lists all areas as outside and asks for its members, and
 * the answer lists them again, split in two. m_carga lays the area lists in over turns of the
 * event loop, so a new listing cancels the one before, and moving or saving first completes the
 * one in progress. Answers are matched to this window by ticket, and a row with id 0 is a group
 * not saved yet.
 */
#include "areas/frmcadgrupoareasqzt.h"

#include "comum/cargaemturnos.h"
#include "comum/membrosporid.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/stentradalista.h"
#include "comum/trecholegivel.h"
#include "dados/dadosareaqzt.h"
#include "sessao/cliconf.h"
#include "widgets/caixaveiculos.h"
#include "widgets/itemlistadica.h"
#include "widgets/larguratexto.h"
#include "widgets/linhalista.h"
#include "widgets/textopermitido.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

// The limit is inclusive: on_btnSalvar_clicked() accepts a group of 800 areas and refuses one of
// 801.
constexpr int MAX_AREAS_GRUPO = 800;
// Equipment models that hold QZT area groups.
constexpr uint8_t MODELOS_QZT[] = {1, 8, 13, 22};

// Reads the id that rows of all three lists keep under Qt::UserRole. An item without that data
// gives 0, the same value that marks an unsaved group.
uint32_t idDe(const QListWidgetItem *item)
{
    return item->data(Qt::UserRole).toUInt();
}

} // namespace

frmCadGrupoAreasQZT::frmCadGrupoAreasQZT(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_carga(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    for (QListWidget *lista : {lstwGrupoAreasQzt, lstwAreaQztFora, lstwAreaQztDentro})
        lista->setUniformItemSizes(true);
    // The group list above shares the height: at the window's first size each list of areas
    // had room for four rows.
    for (QListWidget *lista : {lstwAreaQztFora, lstwAreaQztDentro})
        larguraTexto::acomodarLinhas(lista);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ledtNome->setValidator(textoPermitido::validador(ledtNome));
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

frmCadGrupoAreasQZT::~frmCadGrupoAreasQZT()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
    // The form's widgets are children of this dialog and are deleted by the base class destructor,
    // so they still exist here and can be emptied.
    limpar();
}

void frmCadGrupoAreasQZT::limpar()
{
    // Stops the running load before the lists are emptied. Its remaining steps would otherwise add
    // old rows to lists that were just cleared.
    m_carga->cancelar();
    ledtNome->clear();
    // Each may hold every stored area: their rows go over later turns.
    for (QListWidget *lista : {lstwGrupoAreasQzt, lstwAreaQztDentro, lstwAreaQztFora})
        linhaLista::esvaziar(lista, *m_carga);
}

void frmCadGrupoAreasQZT::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadGrupoAreasQzt) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição de acesso"), tr("Permissão negada!"));
        return;
    }
    // An administrator login gets no vehicle box and no embark or disembark buttons; editing the
    // groups stays available to it.
    const bool veiculosVisiveis = !m_conf->getLoginAdministrador();
    btnEmbarcar->setVisible(veiculosVisiveis);
    btnDesembarcar->setVisible(veiculosVisiveis);
    cbmVeiculos->setVisible(veiculosVisiveis);
    // Has to come before the requests, because getGrupoAreasQztOk() appends to the group list
    // without clearing it. Without this, opening the window a second time would list the groups
    // twice. The vehicle box is also filled again at each opening, with the models in MODELOS_QZT.
    limpar();
    emit getAreasQzt(this);
    emit getGrupoAreasQzt(this);
    CaixaVeiculos::preencher(cbmVeiculos, tr("Selecione..."),
                             m_conf->getEntradasVeiculos(
                                 QVector<uint8_t>(std::begin(MODELOS_QZT), std::end(MODELOS_QZT))));
    QDialog::show();
}

// Compares the requester recorded for the ticket with this object. The kind of command is not
// checked, so each slot relies on being connected to its own answer.
bool frmCadGrupoAreasQZT::meuPedido(uint16_t ticket) const
{
    return m_conf->getComando(ticket).solicitante == this;
}

// Appends one row per group, pairing id and name by position. If the two lists differ in length,
// the surplus is dropped: 5 ids with 4 names give 4 rows. The caller must have emptied the list,
// as show() and inserirGrupoAreasQztOk() do through limpar().
void frmCadGrupoAreasQZT::getGrupoAreasQztOk(uint16_t ticket, QList<uint32_t> ids,
                                             QStringList nomes)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meuPedido(ticket))
        return;
    QDialog::show();
    const int linhas = std::min(ids.size(), nomes.size());
    for (int i = 0; i < linhas; ++i) {
        auto *item = new QListWidgetItem(nomes.at(i));
        item->setData(Qt::UserRole, QVariant::fromValue<uint32_t>(ids.at(i)));
        lstwGrupoAreasQzt->addItem(item);
    }
    // The operator picks the group: none is current, whenever the window takes the focus.
    linhaLista::semAtual(lstwGrupoAreasQzt);
}

// With no members, every stored area lands in the outside list. This is the state shown until the
// members of a saved group arrive, and the starting point of a new group.
void frmCadGrupoAreasQZT::listarAreasFora()
{
    listarAreas({});
}

// The areas outside the group and its members inside (a member that is no stored area is left
// out), read and laid in over turns of the event loop: the store's read of 50,000 areas and
// their entries in one turn held it 115-186 ms. The rows listed before go over those turns too.
void frmCadGrupoAreasQZT::listarAreas(const QList<uint32_t> &membros)
{
    // Without this, the steps left from the previous listing would go on adding rows, mixing the
    // areas of two groups.
    m_carga->cancelar();
    for (QListWidget *lista : {lstwAreaQztFora, lstwAreaQztDentro})
        linhaLista::esvaziar(lista, *m_carga);
    struct Carga
    {
        QVector<stEntradaLista> areas;
        QList<uint32_t> membros;
        std::unique_ptr<MembrosPorId> separados;
    };
    // The steps run after this method has returned, so what they share cannot live on its stack.
    // Each lambda holds a reference to it, and it is freed when the last of them goes.
    auto c = std::make_shared<Carga>();
    c->membros = membros;
    const auto entrada = [c](int i) {
        const stEntradaLista &a = c->areas.at(i);
        auto *item = new ItemListaDica(a.nome, a.descricao);
        item->setData(Qt::UserRole, QVariant::fromValue<uint32_t>(a.id));
        return item;
    };
    // Three steps that depend on their order: read the areas and match them with the members, add
    // the members inside, then add the rest outside. With stored areas 5, 7 and 9 and members 9
    // and 4, area 9 goes inside, 4 is skipped, and 5 and 7 go outside. The last step takes its
    // count from a function because the number of areas is unknown until the first step has run,
    // while the number of members is known already.
    m_carga->iniciar({CargaEmTurnos::deUmaVez([this, c] {
                          c->areas = m_conf->getEntradasAreasQzt();
                          c->separados = std::make_unique<MembrosPorId>(c->areas, c->membros);
                      }),
                      CargaEmTurnos::porItens(membros.size(),
                                              [this, c, entrada](int i) {
                                                  // The inside list follows the order of the member
                                                  // ids, not that of the stored areas. A negative
                                                  // index means the member matched no stored area.
                                                  const int area
                                                      = c->separados->entradaDoMembro.at(i);
                                                  if (area >= 0)
                                                      lstwAreaQztDentro->addItem(entrada(area));
                                              }),
                      CargaEmTurnos::porItens([c] { return c->areas.size(); },
                                              [this, c, entrada](int i) {
                                                  // True for an area claimed by a member, which the
                                                  // step before has already placed inside.
                                                  if (!c->separados->tomada.at(i))
                                                      lstwAreaQztFora->addItem(entrada(i));
                                              })});
}

// Lists all areas as outside at once, so the previous group's members are not left under the new
// name while the answer is awaited. A null current item, as when the list becomes empty, changes
// nothing.
void frmCadGrupoAreasQZT::on_lstwGrupoAreasQzt_currentItemChanged(QListWidgetItem *atual,
                                                                  QListWidgetItem *)
{
    if (!atual)
        return;
    listarAreasFora();
    // A group not saved yet has no areas on the server to ask for.
    if (idDe(atual) != 0)
        emit getAreasQztGrupo(this, idDe(atual));
    ledtNome->setText(atual->text());
}

// If group 7 was asked for and the operator has since moved to group 9, the answer for 7 is
// dropped. An empty parameter list reads as id 0, which no request from this window carries. A
// matching answer rebuilds both area lists from the start.
void frmCadGrupoAreasQZT::getAreasQztGrupoOk(uint16_t ticket, QList<uint32_t> ids, QStringList,
                                             QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meuPedido(ticket))
        return;
    // The group asked for travels with the request: a late answer for a group that is no
    // longer the current one would fill the current group with another's areas.
    const QListWidgetItem *atual = lstwGrupoAreasQzt->currentItem();
    const uint32_t pedido = m_conf->getComando(ticket).parametros.toList().value(0).toUInt();
    if (!atual || idDe(atual) != pedido)
        return;
    listarAreas(ids);
}

// Reloads the groups after a save, so a new group's row comes back with the id given by the server
// instead of 0. The id in the answer is not used, and no group stays selected.
void frmCadGrupoAreasQZT::inserirGrupoAreasQztOk(uint16_t ticket, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meuPedido(ticket))
        return;
    limpar();
    emit getGrupoAreasQzt(this);
}

void frmCadGrupoAreasQZT::on_btnAdicionar_clicked()
{
    auto *item = new QListWidgetItem(tr("*novaAreaQZT"));
    item->setData(Qt::UserRole, QVariant::fromValue<uint32_t>(0));
    lstwGrupoAreasQzt->addItem(item);
    // Making the row current runs on_lstwGrupoAreasQzt_currentItemChanged(), which lists the areas
    // as outside and copies the provisional name to the name field. With id 0, no members are
    // requested.
    lstwGrupoAreasQzt->setCurrentItem(item);
}

// Hands the items over from one list to the other. takeItem() releases ownership and addItem()
// passes it on, so nothing is copied or deleted. The row is looked up for each item because every
// removal shifts the rows below it.
void frmCadGrupoAreasQZT::mover(QListWidget *de, QListWidget *para,
                                const QList<QListWidgetItem *> &itens)
{
    for (QListWidgetItem *item : itens) {
        QListWidgetItem *levado = de->takeItem(de->row(item));
        levado->setSelected(false);
        para->addItem(levado);
    }
}

// The operator's actions on the lists act on them whole, even while they are still laid in.
void frmCadGrupoAreasQZT::on_btnAreaAdi_clicked()
{
    m_carga->concluir();
    mover(lstwAreaQztFora, lstwAreaQztDentro, lstwAreaQztFora->selectedItems());
}

void frmCadGrupoAreasQZT::on_btnAreaExc_clicked()
{
    m_carga->concluir();
    mover(lstwAreaQztDentro, lstwAreaQztFora, lstwAreaQztDentro->selectedItems());
}

void frmCadGrupoAreasQZT::on_btnSalvar_clicked()
{
    // The checks and the id list below read the inside list as it stands. Saving halfway through a
    // load would store the group without the members still to come.
    m_carga->concluir();
    // Outer spaces are removed and inner runs become one space, so a name made of spaces alone
    // counts as empty.
    const QString nome = ledtNome->text().simplified();
    if (nome.isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Nome para grupo de áreas QZT inválido!"));
        ledtNome->setFocus();
        return;
    }
    if (lstwAreaQztDentro->count() == 0) {
        QMessageBox::critical(this, tr("Erro"), tr("Insira ao menos uma área QZT no grupo!"));
        return;
    }
    if (lstwAreaQztDentro->count() > MAX_AREAS_GRUPO) {
        QMessageBox::information(
            this, windowTitle(),
            tr("Número máximo de áreas QZT: %1\nRemova algumas áreas QZT.").arg(MAX_AREAS_GRUPO));
        return;
    }
    const QListWidgetItem *atual = lstwGrupoAreasQzt->currentItem();
    if (!atual)
        return;
    QList<uint32_t> areas;
    for (int i = 0; i < lstwAreaQztDentro->count(); ++i)
        areas.append(idDe(lstwAreaQztDentro->item(i)));
    // Id 0 goes out for a group not saved yet, any other id for an existing one. The full list of
    // areas is sent, not the changes since the last save.
    emit inserirGrupoAreasQzt(this, idDe(atual), nome, areas);
}

// The call returns the index of the button pressed, so 0 means the first button, "Sim", which is
// also the default one. Any other result counts as no.
bool frmCadGrupoAreasQZT::perguntar(const QString &texto)
{
    return QMessageBox::question(this, windowTitle(), texto, tr("&Sim"), tr("&Não"), QString(), 0,
                                 -1)
           == 0;
}

void frmCadGrupoAreasQZT::on_btnExcluir_clicked()
{
    const QListWidgetItem *atual = lstwGrupoAreasQzt->currentItem();
    if (!atual)
        return;
    // Taken before the question, whose loop may reload the list.
    const uint32_t id = idDe(atual);
    // The row number is kept along with the id because several unsaved groups may share id 0, and
    // the id alone could not tell them apart.
    const int linha = lstwGrupoAreasQzt->row(atual);
    if (!perguntar(tr("Tem certeza que deseja excluir este Grupo de áreas QZT?")))
        return;
    // A row never saved exists only here: there is nothing to delete on the server.
    if (id != 0)
        emit excluirGrupoAreasQzt(this, id);
    delete lstwGrupoAreasQzt->takeItem(linhaLista::reencontrar(lstwGrupoAreasQzt, id, linha));
}

void frmCadGrupoAreasQZT::on_btnEmbarcar_clicked()
{
    // Row 0 is the "Selecione..." entry and -1 means no current row, so a vehicle starts at row 1.
    if (cbmVeiculos->currentIndex() <= 0) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Veí\u00AD"
                                    "culo deve ser selecionado para a embarcação"));
        return;
    }
    const QListWidgetItem *atual = lstwGrupoAreasQzt->currentItem();
    if (!atual) {
        QMessageBox::information(this, windowTitle(),
                                 tr("É necessario selecionar um grupo de áreas QZT!"));
        return;
    }
    // Captured before asking: the box runs a loop in which the lists may change.
    const uint32_t veioid = cbmVeiculos->currentData().toUInt();
    const uint32_t grupo = idDe(atual);
    const QString pergunta
        = tr("Tem certeza que deseja embarcar as áreas QZT do grupo \"%1\" no veículo %2?")
              .arg(trechoLegivel::de(atual->text()), trechoLegivel::de(cbmVeiculos->currentText()));
    if (perguntar(pergunta))
        emit embarcarGrupoAreasQzt(this, veioid, grupo);
}

void frmCadGrupoAreasQZT::on_btnDesembarcar_clicked()
{
    if (cbmVeiculos->currentIndex() <= 0) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Veí\u00AD"
                                    "culo deve ser selecionado para a desembarcação"));
        return;
    }
    const uint32_t veioid = cbmVeiculos->currentData().toUInt();
    if (perguntar(tr("Tem certeza que deseja desembarcar as áreas QZT do veículo %1?")
                      .arg(trechoLegivel::de(cbmVeiculos->currentText()))))
        emit desembarcarGrupoAreasQZT(this, veioid);
}

#include "moc_frmcadgrupoareasqzt.cpp"
