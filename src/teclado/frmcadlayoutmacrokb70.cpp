/*
 * Keeps the list of KB70 layouts in step with the server and carries a layout to a vehicle.
 * Requests leave as signals naming this window as requester, and an answer is dropped when the
 * command behind its ticket belongs to another requester. Selecting a stored layout asks for its
 * detail; once that is in the local store, selecting the first root loads the keypad. Saving
 * writes the header and the shown macro into the store before the signal, which carries just the
 * id. Id 0 stands for a layout not saved yet. Embarking takes two steps: the drivers on board are
 * asked for first.
 */
#include "teclado/frmcadlayoutmacrokb70.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "widgets/caixaveiculos.h"
#include "widgets/linhalista.h"
#include "widgets/perguntasimnao.h"
#include "widgets/textopermitido.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <utility>

// The register's window: the layout list, save, delete, lock and embark.
// The keypad that edits a layout's tree lives in frmcadlayoutmacrokb70_teclado.cpp.

namespace {

// The terminals of these classes take no macro layout.
constexpr std::array<uint32_t, 12> CLASSES_SEM_LAYOUT{107, 108, 140, 161, 172, 173,
                                                      390, 391, 398, 399, 400, 401};
// The driver terminal that needs a driver logged in before a layout comes.
constexpr uint16_t DISPOSITIVO_MOTORISTA = 224;

} // namespace

frmCadLayoutMacroKb70::frmCadLayoutMacroKb70(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , iconeBloquear(QStringLiteral(":/main/imagens/234.png"))
    , iconeDesbloquear(QStringLiteral(":/main/imagens/227.png"))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // Creates the widgets, so it must come before anything that touches them. It also connects the
    // slots named on_<widget>_<signal> by name: renaming a widget or such a slot silently breaks
    // the link.
    setupUi(this);
    // Every row one line high: a list at its largest is laid out without measuring each.
    lstwLayoutMacroKb70->setUniformItemSizes(true);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    montarTeclado();
    configurarValidadores();
}

// The form names the keys one by one; the keypad code reaches them by position.
void frmCadLayoutMacroKb70::montarTeclado()
{
    // The order is the contract of teclaF and teclaIr: ten F keys at 0 to 9, then seven Ir keys
    // from 10 on, so teclaIr(2) reads index 12, btnIr2.
    const std::array<QPushButton *, NUM_TECLAS_F + NUM_TECLAS_IR> botoes{
        btnF0, btnF1,  btnF2,  btnF3,  btnF4,  btnF5,  btnF6,  btnF7, btnF8,
        btnF9, btnIr0, btnIr1, btnIr2, btnIr3, btnIr4, btnIr5, btnIr6};
    teclas = botoes;
    for (int n = 0; n < NUM_TECLAS_F; ++n)
        connect(teclaF(n), &QPushButton::clicked, this, [this, n] { selecionaMacro(n); });
    for (int n = 0; n < NUM_TECLAS_IR; ++n)
        connect(teclaIr(n), &QPushButton::clicked, this, [this, n] { irParaMacro(n); });
    reiniciarTeclas();
}

// One range for the shortcut, 0 to 255, which the save checks again: a three-digit number
// above it stays in the field as unfinished input.
void frmCadLayoutMacroKb70::configurarValidadores()
{
    ledtAtalho->setValidator(new QIntValidator(0, 255, ledtAtalho));
    ledtNome->setValidator(textoPermitido::validador(ledtNome));
}

bool frmCadLayoutMacroKb70::meu(uint16_t ticket) const
{
    return m_conf->getComando(ticket).solicitante == this;
}

// Gives 0 both for no selection and for the layout not saved yet, so callers that must tell them
// apart check currentItem first.
uint32_t frmCadLayoutMacroKb70::idLayoutAtual() const
{
    const QListWidgetItem *item = lstwLayoutMacroKb70->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

uint32_t frmCadLayoutMacroKb70::idMacroInicial()
{
    return m_conf->getMacroKb70Inicial().getMttdoid();
}

void frmCadLayoutMacroKb70::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const uint64_t permissoes = m_conf->getPermVisualizacao();
    if ((permissoes & PermVisualizacao::JanCadLayoutMacroKb70) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    const bool paraVeiculos = !m_conf->getLoginAdministrador();
    cmbVeiculos->setVisible(paraVeiculos);
    btnEmbarcar->setVisible(paraVeiculos);
    btnDesembarcar->setVisible(paraVeiculos);
    btnbloquearedicao->setVisible((permissoes & PermVisualizacao::BlockLayoutKB70) != 0);
    limpar();
    QDialog::show();
    emit getLayoutKb70(this);
}

// Empties the fields but leaves the layout list, lttdoidAtual, mttdoidatual and lstMacros as they
// are. The next-macro box is cleared before it is refilled because carregarProximaMacro would
// otherwise carry the old choice over. Clearing the roots reports row -1, which their handler
// ignores after disabling the remove button.
void frmCadLayoutMacroKb70::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    reiniciarTeclas();
    lstmttd.clear();
    ledtNome->clear();
    ledtAtalho->clear();
    cmbProximaMacro->clear();
    carregarProximaMacro();
    preencherVeiculos();
    txtMacroFinal->setFont(QFont(QStringLiteral("Courier"), 10));
    txtMacroFinal->setPlainText(m_conf->getMacroKb70Inicial().getMacro());
    lblNomeMacroAtual->clear();
    lstwRaizes->clear();
    btnCancelar->setEnabled(false);
    lstAtalhos.clear();
}

void frmCadLayoutMacroKb70::preencherVeiculos()
{
    CaixaVeiculos::preencher(
        cmbVeiculos, tr("Selecione..."), m_conf->getEntradasVeiculos(modelosKb70()),
        [](const stEntradaVeiculo &v) {
            return std::find(CLASSES_SEM_LAYOUT.begin(), CLASSES_SEM_LAYOUT.end(), v.classeNova)
                   == CLASSES_SEM_LAYOUT.end();
        });
}

void frmCadLayoutMacroKb70::getLayoutKb70Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meu(ticket))
        return;
    // Read and zeroed in one step, so that the id of a saved layout selects a row for one list
    // answer and a later refresh does not jump back to it.
    const uint32_t atual = std::exchange(m_idGravado, 0);
    limpar();
    lstwLayoutMacroKb70->clear();
    for (const QStringList &linha : m_conf->getLayoutKb70()) {
        if (linha.size() < 2)
            continue;
        linhaLista::acrescentar(lstwLayoutMacroKb70, linha.at(1), linha.at(0));
    }
    preencherLstwRaizes(m_conf->getLayoutKb70(lttdoidAtual).getMenus());
    linhaLista::tornarAtual(lstwLayoutMacroKb70, atual);
}

// A stored layout keeps its item's text whole, so that a save before its detail arrives does
// not rename it; the unsaved item's name is what follows its marker ("*novo" gives "novo").
void frmCadLayoutMacroKb70::on_lstwLayoutMacroKb70_currentItemChanged(QListWidgetItem *atual,
                                                                      QListWidgetItem *)
{
    if (atual) {
        lttdoidAtual = atual->data(Qt::UserRole).toUInt();
        const QString texto = atual->text();
        // Without a colon indexOf gives -1, so the cut starts at position 1 and drops just the
        // asterisk. With one it starts two places after it: "Layout: abc" has the colon at 6 and
        // gives "abc" from 8.
        ledtNome->setText(lttdoidAtual == 0 ? texto.mid(texto.indexOf(QLatin1Char(':')) + 2)
                                            : texto);
        if (lttdoidAtual != 0)
            emit getDetalheLayoutKb70(this, lttdoidAtual);
    }
    // Runs on each change of selection, so a new layout must enable Cancel after it is made
    // current. Forgetting the embarked row lets the same layout go to the same vehicle again.
    btnCancelar->setEnabled(false);
    layoutEmbarcado = NENHUM;
}

// The id comes from the command that was asked, not from the list. limpar has to run first, since
// it empties the name and the roots filled below, and lstMacros must be loaded before
// carregarProximaMacro, which takes its names from there. Filling the roots comes last: it selects
// row 0, whose handler reads the lock state and loads that root's screen.
void frmCadLayoutMacroKb70::getDetalheLayoutKb70Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando comando = m_conf->getComando(ticket);
    if (comando.solicitante != this)
        return;
    limpar();
    lttdoidAtual = comando.parametros.toUInt();
    const dadosLayoutKb70 layout = m_conf->getLayoutKb70(lttdoidAtual);
    ledtNome->setText(layout.getNome());
    const QList<dadosLayoutKb70Menu> menus = layout.getMenus();
    if (!menus.isEmpty())
        mttdoidatual = menus.first().getMttdoid();
    lstMacros = m_conf->getMacroKb70();
    carregarProximaMacro();
    carregarMenus(layout, mttdoidatual);
    preencherLstwRaizes(menus);
}

// A new layout gets its header in the working copy at once, so that its bound keys read
// back with their captions before the first save.
void frmCadLayoutMacroKb70::on_btnAdicionar_clicked()
{
    limpar();
    // Making the item current runs the selection handler, which sets lttdoidAtual to 0 and puts
    // "novo" in the name field. The header stored below takes its name from that field, so this
    // has to come first.
    lstwLayoutMacroKb70->setCurrentItem(
        linhaLista::acrescentar(lstwLayoutMacroKb70, tr("*novo"), 0));
    mttdoidatual = idMacroInicial();
    // The unsaved layout always lives under id 0, so entries left there by an earlier one must go
    // before the new one starts.
    m_conf->remLayoutKb70Menus(0);
    m_conf->insLayoutKb70(0, ledtNome->text().simplified(), 0);
    lstwRaizes->addItem(tr("Principal"));
    btnCancelar->setEnabled(true);
    carregarMenus(m_conf->getLayoutKb70(0), mttdoidatual);
}

void frmCadLayoutMacroKb70::on_btnSalvar_clicked()
{
    if (!lstwLayoutMacroKb70->currentItem())
        return;
    const QString nome = ledtNome->text().simplified();
    if (nome.isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"));
        ledtNome->setFocus();
        return;
    }
    // The signal below carries no content, just the id, so the name, the lock flag and the shown
    // macro's properties must be in the store before it goes out. A nonzero return means the
    // shortcut was refused and the user told, and nothing is sent.
    m_conf->insLayoutKb70(lttdoidAtual, nome, travado ? 1 : 0);
    if (guardaPropriedadesMacroAtual() != 0)
        return;
    emit insLayoutKb70(this, lttdoidAtual);
}

void frmCadLayoutMacroKb70::insLayoutKb70Ok(uint16_t ticket, uint32_t id)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meu(ticket))
        return;
    // A new layout is known by the id the server gave it; an edited one keeps its own.
    m_idGravado = id != 0 ? id : linhaLista::idAtual(lstwLayoutMacroKb70);
    limpar();
    // The answer to this request rebuilds the list and makes the layout in m_idGravado current,
    // which in turn asks for its detail.
    emit getLayoutKb70(this);
}

void frmCadLayoutMacroKb70::on_btnExcluir_clicked()
{
    excluirOuCancelar(tr("Tem certeza que deseja excluir este layout?"));
}

void frmCadLayoutMacroKb70::on_btnCancelar_clicked()
{
    excluirOuCancelar(tr("Tem certeza que deseja cancelar este layout?"));
}

// A layout never saved exists only here: it leaves the list and the working copy, and the
// server, which does not know it, is not asked.
void frmCadLayoutMacroKb70::excluirOuCancelar(const QString &pergunta)
{
    if (!lstwLayoutMacroKb70->currentItem())
        return;
    if (!perguntarSimNao(this, windowTitle(), pergunta))
        return;
    // Read before the row is taken out, because taking it moves the selection to another item.
    const uint32_t id = idLayoutAtual();
    if (id != 0)
        emit delLayoutKb70(this, id);
    else
        m_conf->remLayoutKb70Menus(0);
    // takeItem hands ownership to the caller, hence the delete.
    delete lstwLayoutMacroKb70->takeItem(lstwLayoutMacroKb70->currentRow());
}

// Returns true when the action must stop, with the user already told. Callers check that an item
// is selected, since no selection would read as not saved.
bool frmCadLayoutMacroKb70::recusarNaoSalvo()
{
    if (idLayoutAtual() != 0)
        return false;
    QMessageBox::information(this, windowTitle(), tr("Salve o layout antes."));
    return true;
}

// The working copy takes the new lock state only when the server has taken it.
void frmCadLayoutMacroKb70::on_btnbloquearedicao_clicked()
{
    if (!lstwLayoutMacroKb70->currentItem() || recusarNaoSalvo())
        return;
    // The three values go in through a single arg call, which replaces them in one pass: a layout
    // named "A%3" is shown as it is, where chained calls would fill its %3 too.
    const QString pergunta
        = QStringLiteral("Deseja %1 o layout \"%2\"?\nEsta ação %3 qualquer alteração no layout")
              .arg(travado ? QStringLiteral("DESBLOQUEAR") : QStringLiteral("BLOQUEAR"),
                   ledtNome->text(),
                   travado ? QStringLiteral("PERMITIRÁ") : QStringLiteral("IMPEDIRÁ"));
    if (!perguntarSimNao(this, windowTitle(), pergunta))
        return;
    // Id, name and wanted state are kept from the moment of asking, so the answer changes the
    // right layout even if the selection has moved meanwhile.
    m_travamento = {idLayoutAtual(), ledtNome->text().simplified(), uint8_t(travado ? 0 : 1)};
    emit blockLayoutKB70(this, m_travamento.lttdoid, m_travamento.travado);
}

void frmCadLayoutMacroKb70::blockLayoutKb70Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando comando = m_conf->getComando(ticket);
    if (comando.solicitante != this)
        return;
    // The test against 0 matters because an idle m_travamento has id 0 and an unreadable parameter
    // also converts to 0; the two would match and write a header for the unsaved layout.
    if (comando.parametros.toUInt() == m_travamento.lttdoid && m_travamento.lttdoid != 0)
        m_conf->insLayoutKb70(m_travamento.lttdoid, m_travamento.nome, m_travamento.travado);
    m_travamento = {};
    // Selecting the root again is what rereads travado from the store and enables or disables the
    // keypad to suit.
    on_lstwRaizes_currentRowChanged(lstwRaizes->currentRow());
}

// Only checks the choice and asks for the drivers on board; getMotoristasEmbarcadosOk sends the
// layout. Index 0 of the vehicle box is the prompt, so a vehicle starts at 1.
void frmCadLayoutMacroKb70::on_btnEmbarcar_clicked()
{
    const int idx = cmbVeiculos->currentIndex();
    if (idx == veiculoEmbarcado && lstwLayoutMacroKb70->currentRow() == layoutEmbarcado) {
        QMessageBox::information(
            this, windowTitle(),
            tr("É preciso alterar o layout para embarcar neste veículo novamente!"));
        return;
    }
    if (idx < 1 || !lstwLayoutMacroKb70->currentItem()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Você deve selecionar um layout e um veículo para embarcar!"));
        return;
    }
    if (recusarNaoSalvo())
        return;
    emit getMotoristasEmbarcados(this, cmbVeiculos->itemData(idx).toUInt());
}

void frmCadLayoutMacroKb70::getMotoristasEmbarcadosOk(uint16_t ticket, QList<uint32_t> motoristas,
                                                      QStringList, QList<uint32_t>, QStringList,
                                                      QStringList, char, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando comando = m_conf->getComando(ticket);
    if (comando.solicitante != this)
        return;
    const int idx = cmbVeiculos->currentIndex();
    const uint32_t veioid = comando.parametros.toUInt();
    // The vehicle may have been changed while the answer was on its way; drivers of another
    // vehicle say nothing about this one.
    if (idx < 1 || veioid != cmbVeiculos->itemData(idx).toUInt()) {
        VELTO_LOG(SDebug::Testes,
                  "Recebido motoristas embarcados de um veículo diferente do selecionado.\n");
        return;
    }
    if (m_conf->temDispositivoSerial(veioid, DISPOSITIVO_MOTORISTA) && motoristas.isEmpty()) {
        QMessageBox::information(
            this, tr("Atenção"),
            tr("Para Embarque de Layout de Macros é necessário embarcar motorista."));
        return;
    }
    // Read again rather than remembered from the click, because the selection may have changed or
    // gone since the request.
    const QListWidgetItem *layout = lstwLayoutMacroKb70->currentItem();
    if (!layout || recusarNaoSalvo())
        return;
    const QString pergunta = tr("Tem certeza que deseja embarcar \"%1\" no veículo %2?")
                                 .arg(trechoLegivel::de(layout->text()),
                                      trechoLegivel::de(cmbVeiculos->currentText()));
    if (!perguntarSimNao(this, windowTitle(), pergunta))
        return;
    emit embarcarLayoutKb70(this, veioid, idLayoutAtual());
    // Box index and list row, not ids, are remembered when the order is sent, without waiting for
    // the terminal. on_btnEmbarcar_clicked refuses the same pair until the layout selection
    // changes.
    veiculoEmbarcado = idx;
    layoutEmbarcado = lstwLayoutMacroKb70->currentRow();
}

void frmCadLayoutMacroKb70::on_btnDesembarcar_clicked()
{
    const int idx = cmbVeiculos->currentIndex();
    if (idx < 1) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Você deve selecionar um veículo para desembarcar!"));
        return;
    }
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Tem certeza que deseja desembarcar a macro do veículo %1")
                             .arg(trechoLegivel::de(cmbVeiculos->currentText()))))
        return;
    emit desembarcarLayoutKb70(this, cmbVeiculos->itemData(idx).toUInt());
}

#include "moc_frmcadlayoutmacrokb70.cpp"
