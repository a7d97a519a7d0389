/*
 * Lets the operator keep named layouts of actions and put one aboard a vehicle. Requests leave as
 * signals that carry this dialog as requester; the answering slots check the ticket, then read the
 * rows back from conf. Selecting a layout sets m_laemoidAtual and asks for its detail, whose
 * answer fills both action lists. A row id of 0 marks a layout not saved yet. Embarking takes two
 * steps, as the vehicle's drivers are asked for first and the work goes on in their answer.
 * Confirmations run a nested event loop, so what a request needs is read before the question.
 */
#include "acoes/frmcadlayoutacaoembarcadakrv410.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "widgets/caixaveiculos.h"
#include "widgets/linhalista.h"
#include "widgets/textopermitido.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The accessory that needs a driver embarked before a layout is.
constexpr uint16_t ACESSORIO_MOTORISTA = 224;
// Device classes that take no layout.
constexpr uint32_t CLASSES_SEM_LAYOUT[]
    = {107, 108, 140, 161, 172, 173, 390, 391, 398, 399, 400, 401};

// A row added with text alone has no data under UserRole, and an invalid QVariant converts to 0,
// so such a row reads as unsaved, just like a null item.
uint32_t idDe(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

// The item belongs to no list until the caller's addItem takes it. The id may come as text or as a
// number, since idDe reads both: "17" and 17 give 17.
QListWidgetItem *novoItem(const QString &texto, const QVariant &id)
{
    auto *item = new QListWidgetItem(texto);
    item->setData(Qt::UserRole, id);
    return item;
}

} // namespace

frmCadLayoutAcaoEmbarcadaKRV410::frmCadLayoutAcaoEmbarcadaKRV410(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
{
    // setupUi also connects the on_<widget>_<signal> slots by name, so renaming such a slot or its
    // widget cuts the link with no compile error.
    setupUi(this);
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    label_5->setText(tr("Recurso disponível para\nclasses Bramolix."));
    label_5->setStyleSheet(QStringLiteral("color: black; background-color: yellow;"));
    setWindowTitle(tr("Cadastro de Layouts de Ações Embarcadas - QZT"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_acao_embarcada.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    m_validadorNome = textoPermitido::validador(this);
    ledtNome->setValidator(m_validadorNome);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    // textEdited fires for the operator's typing but not for setText, so showing a layout's name
    // on selection does not mark it as changed.
    connect(ledtNome, &QLineEdit::textEdited, this, [this] { m_alterado = true; });
}

frmCadLayoutAcaoEmbarcadaKRV410::~frmCadLayoutAcaoEmbarcadaKRV410() = default;

QString frmCadLayoutAcaoEmbarcadaKRV410::textoAcoes(const QListWidget *lista)
{
    QString texto;
    // Rows with ids 12 and 7 give "12 7 "; an empty list gives an empty string.
    for (int i = 0; i < lista->count(); ++i)
        texto += QString::number(idDe(lista->item(i))) + QLatin1Char(' ');
    return texto;
}

// An answer brings only a ticket. The command recorded under it tells who asked, which keeps this
// dialog from reacting to another requester's answer.
bool frmCadLayoutAcaoEmbarcadaKRV410::ehMeu(uint16_t ticket) const
{
    return conf->getComando(ticket).solicitante == this;
}

// --- opening and loading

void frmCadLayoutAcaoEmbarcadaKRV410::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if ((conf->getPermVisualizacao() & PermVisualizacao::JanCadLayoutAcaoEmbarcadaKRV410) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    // An administrator login sees neither the vehicle box nor the two embark buttons; the layout
    // controls are left as they are.
    const bool comVeiculos = !conf->getLoginAdministrador();
    for (QWidget *w : std::initializer_list<QWidget *>{cmbVeiculos, btnEmbarcar, btnDesembarcar})
        w->setVisible(comVeiculos);
    // Clearing comes before the requests, so that whatever they bring is not wiped afterwards.
    limpar();
    carregarVeiculos();
    emit getLayoutAcaoEmbarcadaKRV410(this);
    emit getAcaoEmbarcadaKRV410(this);
    QDialog::show();
}

void frmCadLayoutAcaoEmbarcadaKRV410::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Clearing a list with a current row reports row -1, which on_lstwLayouts_currentRowChanged
    // ignores, so no detail is requested from here.
    lstwLayouts->clear();
    ledtNome->clear();
    lstwAcoes->clear();
    lstwAcoesEmbarcadas->clear();
    cmbVeiculos->clear();
    m_alterado = false;
}

void frmCadLayoutAcaoEmbarcadaKRV410::carregarVeiculos()
{
    CaixaVeiculos::preencher(cmbVeiculos, tr("Selecione"), conf->getEntradasVeiculos(modelosKb70()),
                             [](const stEntradaVeiculo &v) {
                                 // std::find returns the end only for a class outside the table:
                                 // class 140 gives false, 141 gives true.
                                 return std::find(std::begin(CLASSES_SEM_LAYOUT),
                                                  std::end(CLASSES_SEM_LAYOUT), v.classeNova)
                                        == std::end(CLASSES_SEM_LAYOUT);
                             });
}

void frmCadLayoutAcaoEmbarcadaKRV410::carregarLayouts()
{
    // The id is read before clear() loses the current row and is used again after the refill. A
    // row that becomes current runs on_lstwLayouts_currentRowChanged, which empties the action
    // lists and asks for the detail again. A row that was only added on screen is not among conf's
    // rows, so it does not outlive this reload.
    const uint32_t atual = linhaLista::idAtual(lstwLayouts);
    lstwLayouts->clear();
    for (const QStringList &layout : conf->getLayoutAcaoEmbarcadaKRV410())
        lstwLayouts->addItem(novoItem(layout.value(1), layout.value(0)));
    linhaLista::tornarAtual(lstwLayouts, atual);
}

void frmCadLayoutAcaoEmbarcadaKRV410::carregarAcoesEmbarcadas()
{
    // The detail is looked up by the layout selected now, not by the one the ticket asked about,
    // so a late answer does not bring in rows under the earlier id.
    lstwAcoesEmbarcadas->clear();
    for (const QStringList &acao : conf->getLayoutAcaoEmbarcadaDetalheKRV410(m_laemoidAtual))
        lstwAcoesEmbarcadas->addItem(novoItem(acao.value(1), acao.value(0)));
    m_alterado = false;
}

void frmCadLayoutAcaoEmbarcadaKRV410::carregarAcoes()
{
    lstwAcoes->clear();
    // Needs lstwAcoesEmbarcadas filled first, because its ids are left out here: with actions 1, 2
    // and 3 in conf and 2 in the layout, this list gets 1 and 3.
    QSet<uint32_t> noLayout;
    for (int i = 0; i < lstwAcoesEmbarcadas->count(); ++i)
        noLayout.insert(idDe(lstwAcoesEmbarcadas->item(i)));
    for (const QStringList &acao : conf->getAcaoEmbarcadaKRV410()) {
        const uint32_t aemoid = acao.value(0).toUInt();
        if (!noLayout.contains(aemoid))
            lstwAcoes->addItem(novoItem(acao.value(1), aemoid));
    }
}

// A layout's action lists show that layout only: the previous layout's rows are not kept
// until the detail comes, where a save would write them into this one.
void frmCadLayoutAcaoEmbarcadaKRV410::on_lstwLayouts_currentRowChanged(int currentRow)
{
    // Row -1 means no current layout, as after clear(); item() would then give null.
    if (currentRow < 0)
        return;
    QListWidgetItem *item = lstwLayouts->item(currentRow);
    m_laemoidAtual = idDe(item);
    ledtNome->setText(item->text());
    lstwAcoes->clear();
    lstwAcoesEmbarcadas->clear();
    m_alterado = false;
    emit getLayoutAcaoEmbarcadaDetalheKRV410(this, m_laemoidAtual);
}

// --- answers

void frmCadLayoutAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok(uint16_t)
{
    // Nothing is filled here: which actions are still available depends on the layout, so
    // carregarAcoes reads them from conf when a detail arrives.
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaKRV410Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (ehMeu(ticket))
        carregarLayouts();
}

void frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaDetalheKRV410Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!ehMeu(ticket))
        return;
    // The order matters: carregarAcoes takes the ids to leave out from the list that
    // carregarAcoesEmbarcadas has just filled.
    carregarAcoesEmbarcadas();
    carregarAcoes();
}

// --- layouts

std::optional<QString> frmCadLayoutAcaoEmbarcadaKRV410::pedirNome()
{
    if (m_pedidoNome)
        return m_pedidoNome();
    QDialog dialogo(this);
    dialogo.setWindowTitle(tr("Novo layout"));
    auto *campo = new QLineEdit(&dialogo);
    // Same rule as ledtNome, but in a validator owned by the field, so it goes away with this
    // temporary dialog while m_validadorNome stays with the window.
    campo->setValidator(
        new QRegularExpressionValidator(m_validadorNome->regularExpression(), campo));
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &dialogo);
    auto *cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                     tr("&Cancelar"), &dialogo);
    auto *linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(tr("Nome:"), &dialogo));
    linhaNome->addWidget(campo);
    auto *linhaBotoes = new QHBoxLayout;
    linhaBotoes->addWidget(ok);
    linhaBotoes->addWidget(cancelar);
    auto *layout = new QVBoxLayout(&dialogo);
    layout->addLayout(linhaNome);
    layout->addLayout(linhaBotoes);
    connect(ok, &QPushButton::clicked, &dialogo, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    // Ok on an empty field returns an empty string, not nullopt, so the caller can tell it from a
    // cancel and ask again.
    return campo->text();
}

void frmCadLayoutAcaoEmbarcadaKRV410::on_btnAdicionar_clicked()
{
    QString nome;
    // Repeats until a name remains after trimming: "  Rota   A " becomes "Rota A", while blanks
    // alone become empty and bring the question back. Cancelling is the way out without a name.
    while (nome.isEmpty()) {
        const std::optional<QString> resposta = pedirNome();
        if (!resposta)
            return;
        nome = resposta->simplified();
    }
    // Added with no id, so idDe gives 0 until the layout is saved and the list reloaded. Making it
    // current then empties the action lists through the row-changed slot.
    lstwLayouts->addItem(nome);
    lstwLayouts->setCurrentRow(lstwLayouts->count() - 1);
}

bool frmCadLayoutAcaoEmbarcadaKRV410::perguntar(const QString &texto)
{
    // This overload returns the index of the pressed button, 0 for Sim and 1 for Não, so only Sim
    // gives true. The 0 after the texts makes Sim the default button. Other slots can run while
    // the question is open, so callers must not rely on item pointers afterwards.
    return QMessageBox::question(this, windowTitle(), texto, tr("&Sim"), tr("&Não"), QString(), 0,
                                 -1)
           == 0;
}

void frmCadLayoutAcaoEmbarcadaKRV410::on_btnExcluir_clicked()
{
    const QListWidgetItem *atual = lstwLayouts->currentItem();
    if (!atual)
        return;
    // Taken before the question, whose loop may reload the list.
    const uint32_t laemoid = idDe(atual);
    // The row is kept as well because unsaved layouts share id 0 and the id alone cannot tell them
    // apart.
    const int linha = lstwLayouts->row(atual);
    if (!perguntar(tr("Tem certeza que deseja excluir o layout de ação embarcada \"%1\"?")
                       .arg(trechoLegivel::de(atual->text()))))
        return;
    if (laemoid == 0) {
        // Never saved: the server has nothing to delete.
        delete lstwLayouts->takeItem(linhaLista::reencontrar(lstwLayouts, 0, linha));
        return;
    }
    // conf is called before the reload because carregarLayouts rebuilds the list from what conf
    // holds.
    conf->exlcuirLayoutAcaoEmbarcadaKRV410O(laemoid);
    emit excluirLayoutAcaoEmbarcadaKRV410(this, laemoid);
    carregarLayouts();
}

void frmCadLayoutAcaoEmbarcadaKRV410::on_btnSalvar_clicked()
{
    const QListWidgetItem *atual = lstwLayouts->currentItem();
    if (!atual)
        return;
    const uint32_t laemoid = idDe(atual);
    const int linha = lstwLayouts->row(atual);
    // Name and actions are copied before the question: a detail answer arriving while it is open
    // refills the lists, and the save must carry what the operator saw when pressing the button.
    const QString nome = ledtNome->text().simplified();
    const QString acoes = textoAcoes(lstwAcoesEmbarcadas);
    if (!perguntar(tr("Tem certeza que deseja alterar o layout \"%1\"?")
                       .arg(trechoLegivel::de(atual->text()))))
        return;
    // The row is looked up again because a reload during the question deletes the old items, atual
    // included. item() gives null for a row out of range, and the renaming is then skipped.
    if (QListWidgetItem *item
        = lstwLayouts->item(linhaLista::reencontrar(lstwLayouts, laemoid, linha)))
        item->setText(nome);
    // An id of 0 goes out here for a new layout. The save is emitted before the list is requested,
    // so that the list can already contain it; the reload below shows what conf holds until that
    // answer comes.
    emit insLayoutAcaoEmbarcadaKRV410(this, laemoid, nome, acoes);
    emit getLayoutAcaoEmbarcadaKRV410(this);
    carregarLayouts();
}

// --- actions of the layout

void frmCadLayoutAcaoEmbarcadaKRV410::moverAcoes(QListWidget *de, QListWidget *para)
{
    if (!de->currentItem())
        return;
    // Copies are appended top to bottom, which keeps the rows' order in the target list, before
    // anything is removed from the source.
    for (int i = 0; i < de->count(); ++i) {
        QListWidgetItem *item = de->item(i);
        if (item->isSelected())
            para->addItem(novoItem(item->text(), item->data(Qt::UserRole)));
    }
    // Goes from the end because takeItem shifts the rows below: with 1 and 2 selected, removing 2
    // first leaves 1 in its place. takeItem gives up ownership, hence the delete.
    for (int i = de->count() - 1; i >= 0; --i)
        if (de->item(i)->isSelected())
            delete de->takeItem(i);
    m_alterado = true;
}

void frmCadLayoutAcaoEmbarcadaKRV410::on_btnAdicionarAcao_clicked()
{
    moverAcoes(lstwAcoes, lstwAcoesEmbarcadas);
}

void frmCadLayoutAcaoEmbarcadaKRV410::on_btnRemoverAcao_clicked()
{
    moverAcoes(lstwAcoesEmbarcadas, lstwAcoes);
}

// --- vehicles

uint32_t frmCadLayoutAcaoEmbarcadaKRV410::veiculoEscolhido() const
{
    // Index 0 is the "Selecione" prompt and -1 an empty box; both give 0, which the callers read
    // as no vehicle.
    return cmbVeiculos->currentIndex() > 0 ? cmbVeiculos->currentData().toUInt() : 0;
}

void frmCadLayoutAcaoEmbarcadaKRV410::on_btnEmbarcar_clicked()
{
    const uint32_t veioid = veiculoEscolhido();
    if (veioid == 0 || !lstwLayouts->currentItem()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Você deve selecionar um layout e um veí\u00AD"
                                    "culo para embarcar!"));
        return;
    }
    if (lstwAcoesEmbarcadas->count() == 0) {
        QMessageBox::information(this, windowTitle(),
                                 tr("O layout deve conter pelo menos uma ação embarcada!"));
        return;
    }
    // The vehicle would take what the server keeps, not what the window shows.
    if (idDe(lstwLayouts->currentItem()) == 0 || m_alterado) {
        QMessageBox::information(this, windowTitle(), tr("Salve o layout antes de embarcá-lo."));
        return;
    }
    // Nothing is embarked yet: getMotoristasEmbarcadosOk checks the drivers, asks for confirmation
    // and sends the layout.
    emit getMotoristasEmbarcados(this, veioid);
}

void frmCadLayoutAcaoEmbarcadaKRV410::getMotoristasEmbarcadosOk(uint16_t ticket,
                                                                QList<uint32_t> motoristas,
                                                                QStringList, QList<uint32_t>,
                                                                QStringList, QStringList, char,
                                                                QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando pedido = conf->getComando(ticket);
    if (pedido.solicitante != this)
        return;
    // The vehicle is taken from the recorded request, as the box may have changed since. An answer
    // for a vehicle no longer chosen is dropped.
    const uint32_t veioid = pedido.parametros.toUInt();
    if (veioid != veiculoEscolhido()) {
        VELTO_LOG(SDebug::Testes,
                  "Recebido motoristas embarcados de um veículo diferente do selecionado.\n");
        return;
    }
    // A driver is demanded only of a vehicle that has the accessory; without it, an empty driver
    // list passes.
    if (conf->temDispositivoSerial(veioid, ACESSORIO_MOTORISTA) && motoristas.isEmpty()) {
        QMessageBox::information(this, tr("Atenção"),
                                 tr("Para Embarque de Layout de Ações Embarcadas é necessário "
                                    "embarcar motorista."));
        return;
    }
    QListWidgetItem *layout = lstwLayouts->currentItem();
    if (!layout)
        return;
    // Read before the question, so the layout sent is the one named in it even if another row
    // becomes current meanwhile.
    const uint32_t laemoid = idDe(layout);
    if (!perguntar(tr("Tem certeza que deseja embarcar \"%1\" no veí\u00AD"
                      "culo \"%2\"?")
                       .arg(trechoLegivel::de(layout->text()),
                            trechoLegivel::de(cmbVeiculos->currentText()))))
        return;
    // The question's loop may have let the operator choose another vehicle.
    if (veiculoEscolhido() != veioid)
        return;
    emit embarcarLayoutAcaoEmbarcadaKRV410(this, veioid, laemoid);
    // Back to the prompt, so another embark needs a fresh choice of vehicle.
    cmbVeiculos->setCurrentIndex(0);
}

void frmCadLayoutAcaoEmbarcadaKRV410::on_btnDesembarcar_clicked()
{
    const uint32_t veioid = veiculoEscolhido();
    if (veioid == 0) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Você deve selecionar um veí\u00AD"
                                    "culo para desembarcar!"));
        return;
    }
    if (!perguntar(tr("Tem certeza que deseja remover esta ação embarcada?")))
        return;
    // The request names only the vehicle, so no layout has to be selected for it.
    emit desembarcarLayoutAcaoEmbarcadaKRV410(this, veioid);
    cmbVeiculos->setCurrentIndex(0);
}

#include "moc_frmcadlayoutacaoembarcadakrv410.cpp"
