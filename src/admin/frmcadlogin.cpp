/*
 * Manages the operator logins and, for the current one, which vehicles and vehicle groups it may
 * use. Choosing a login starts a load of three requests, plus one per group for its vehicles;
 * their tickets are kept, so that an answer meant for an earlier choice is dropped. Saving stays
 * off until that load is complete, since it sends the whole permitted side of vehicles and of
 * groups. Pair lists hold the real content of each side, while the lists and trees on the screen
 * may show less after a filter. Moves between sides stay local until the save.
 */
#include "admin/frmcadlogin.h"

#include "admin/frmcadlogindetalhe.h"
#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/ticketpedido.h"
#include "widgets/larguratexto.h"
#include "widgets/linhalista.h"

#include <algorithm>
#include <memory>

#include <QCoreApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// The save button rests this long after a save, whatever the server answers.
constexpr int PAUSA_ATUALIZAR_MS = 2000;
// Holds the id of a row in the lists, and in column 0 of the trees.
constexpr int PAPEL_ID = Qt::UserRole;
// These two values name a tree in the requests for a group's vehicles and in the table of pending
// ones; arvoreDe turns them back into the widget.
constexpr uint32_t ARVORE_NAO_PERMITIDOS = 0;
constexpr uint32_t ARVORE_PERMITIDOS = 1;

uint32_t idDe(const QListWidgetItem *item)
{
    return item->data(PAPEL_ID).toUInt();
}

// Vehicle rows under a group are created without an id and give 0 here, which is how moverGrupo
// tells them from groups.
uint32_t idDe(const QTreeWidgetItem *item)
{
    return item->data(0, PAPEL_ID).toUInt();
}

// Group and vehicle names are shown translated when the translation knows them.
QString traduzido(const QString &texto)
{
    // The text itself comes back when there is no translation for it, so a name the translation
    // does not know is shown as it was registered.
    return QCoreApplication::translate("QObject", texto.toUtf8().constData());
}

QListWidgetItem *novaLinha(QListWidget *lista, const QString &texto, const QVariant &id)
{
    return linhaLista::acrescentar(lista, texto, id);
}

QTreeWidgetItem *novoGrupo(QTreeWidget *arvore, const QString &texto, const QVariant &id)
{
    auto *item = new QTreeWidgetItem(arvore, QStringList{texto});
    item->setData(0, PAPEL_ID, id);
    return item;
}

} // namespace

frmCadLogin::frmCadLogin(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Every row one line high: lists at their largest are laid out without measuring each.
    for (QListWidget *lista : {lstwLogins, lstwVeicNaoPerm, lstwVeicPerm})
        lista->setUniformItemSizes(true);
    setWindowTitle(tr("Cadastro de Logins"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_login.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Fills the login list in portions. One object serves all the loads, so that a new load can
    // cancel the one still running.
    m_turnosLogins = new CargaEmTurnos(this);
    m_editor = new frmCadLoginDetalhe(this, conf);
    // The editor's signals go through this window, which sends them on with itself as the
    // requester.
    connect(m_editor, &frmCadLoginDetalhe::inserirLogin, this, &frmCadLogin::inserirLoginEmit);
    connect(m_editor, &frmCadLoginDetalhe::atualizarLogin, this, &frmCadLogin::atualizarLoginEmit);
    lstGrpVeicNaoPerm->setHeaderLabel(tr("Grupos de veículos não permitidos:"));
    lstGrpVeicPerm->setHeaderLabel(tr("Grupos de veículos permitidos:"));
    for (QAbstractItemView *lista : std::initializer_list<QAbstractItemView *>{
             lstwVeicNaoPerm, lstwVeicPerm, lstGrpVeicNaoPerm, lstGrpVeicPerm})
        larguraTexto::acomodarLinhas(lista);
}

frmCadLogin::~frmCadLogin() = default;

// --- permissions and requests

bool frmCadLogin::podeDirecionar() const
{
    // Guards the moving of vehicles and the saving alike. It is a different bit from the one that
    // allows logins to be added, edited and deleted.
    return (m_conf->getPermVisualizacao() & PermVisualizacao::JanCadDirecionamentoVeiculo) != 0;
}

bool frmCadLogin::minhaResposta(uint16_t ticket) const
{
    return m_conf->getComando(ticket).solicitante == this;
}

// The ticket that the request just emitted took, when the connection took one for it.
std::optional<uint16_t> frmCadLogin::ticketEmitido(int codigo, qint64 antes) const
{
    return ticketDoPedido(m_conf, antes, codigo, this);
}

// --- opening and the login list

void frmCadLogin::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    const uint64_t visualizacao = m_conf->getPermVisualizacao();
    // Either permission opens the window: one is for managing the logins, the other for directing
    // vehicles to them.
    if (!(visualizacao
          & (PermVisualizacao::JanCadLogin | PermVisualizacao::JanCadDirecionamentoVeiculo))) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    emit getLogins(this);
    lstwVeicPerm->clear();
    lstwVeicNaoPerm->clear();
    // Rows left from an earlier opening are still here; the first one serves until the new list
    // arrives.
    if (lstwLogins->count() > 0)
        lstwLogins->setCurrentRow(0);
    limpar();
    // Must follow limpar, which enables these three buttons whatever the permissions are.
    if (!(visualizacao & PermVisualizacao::JanCadLogin)) {
        btnAdicionar->setEnabled(false);
        btnEditar->setEnabled(false);
        btnExcluir->setEnabled(false);
    }
    btnSelecionar->setEnabled(podeDirecionar());
    btnDesselecionar->setEnabled(podeDirecionar());
    btnAtualizar->setEnabled(podeSalvar());
    // The vehicle lists are read from this table when a login's vehicles are answered; the
    // server answers in order, so the table is full by then.
    m_conf->limparVeiculoGerenciadora();
    emit getVeiculosGerenciadora(this);
    QDialog::show();
}

void frmCadLogin::getLoginsOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getLoginsOk()\n");
    // The answer carries no logins: they are read from m_conf in the first step of carregarLogins.
    if (!minhaResposta(ticket))
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    carregarLogins();
}

// Over turns of the event loop, a block a turn at most: an answer lists up to 50,000 logins,
// and a list of them filled in one call held the loop. The login current before is current
// again at the end, also over a load started before the last ended.
void frmCadLogin::carregarLogins()
{
    VELTO_LOG(SDebug::Metodos, "carregarLogins()\n");
    // Once a load has emptied the list there is no current row to read. If login 42 was current
    // and a second answer arrives at that point, the condition is false and the 42 already noted
    // is kept. A row the operator has chosen meanwhile takes its place.
    if (!m_turnosLogins->emAndamento() || lstwLogins->currentItem())
        m_loginAtual = linhaLista::idAtual(lstwLogins);
    // The running load goes first, or its remaining steps would add their rows to the list being
    // filled anew.
    m_turnosLogins->cancelar();
    linhaLista::esvaziar(lstwLogins, *m_turnosLogins);
    // Shared among the steps, which run after this function has returned; the last one to be
    // released frees the list.
    auto logins = std::make_shared<QList<QStringList>>();
    // Three steps in order: read and sift the logins, add a row for each, restore the current one.
    // The number of rows is given as a function because the list is still empty when the steps are
    // built.
    m_turnosLogins->iniciar(
        {CargaEmTurnos::deUmaVez([this, logins] {
             *logins = m_conf->getLogins();
             // Without the login permission the operator sees just the login of the session,
             // compared without regard to case.
             const bool todos
                 = (m_conf->getPermVisualizacao() & PermVisualizacao::JanCadLogin) != 0;
             const QString proprio = m_conf->getLoginSessao();
             // The first row holds the column names.
             if (!logins->isEmpty())
                 logins->removeFirst();
             logins->erase(
                 std::remove_if(
                     logins->begin(), logins->end(),
                     [todos, &proprio](const QStringList &l) {
                         // The length is tested first, which keeps this at(1) and the at(3) of the
                         // next step in range.
                         return l.size() < 4
                                || (!todos && l.at(1).compare(proprio, Qt::CaseInsensitive) != 0);
                     }),
                 logins->end());
         }),
         CargaEmTurnos::porItens([logins] { return int(logins->size()); },
                                 [this, logins](int i) {
                                     const QStringList &l = logins->at(i);
                                     // A line {"7", "A", "B", "C"} becomes the row "A: B, C" with
                                     // id 7.
                                     novaLinha(lstwLogins,
                                               l.at(1) + QStringLiteral(": ") + l.at(2)
                                                   + QStringLiteral(", ") + l.at(3),
                                               l.at(0));
                                 }),
         CargaEmTurnos::deUmaVez([this] { linhaLista::tornarAtual(lstwLogins, m_loginAtual); })});
}

void frmCadLogin::on_lstwLogins_currentItemChanged(QListWidgetItem *current, QListWidgetItem *)
{
    // There is no current row while the list is emptied or refilled, and no login to load for.
    if (!current)
        return;
    iniciarCarga(idDe(current));
}

// A new login's lists start empty and the save waits for all of them: a save meanwhile would
// give this login the lists of the previous one.
void frmCadLogin::iniciarCarga(uint32_t logoid)
{
    lstVeiculosNaoPermitidos.clear();
    lstVeiculosPermitidos.clear();
    lstGruposNaoPermitidos.clear();
    lstGruposPermitidos.clear();
    lstwVeicNaoPerm->clear();
    lstwVeicPerm->clear();
    // The table goes together with the count of pending answers in m_carga: an entry kept from the
    // old load would lower the count of the new one.
    m_pedidosFilhos.clear();
    // The old tickets go with the old object, so a late answer for the previous login no longer
    // matches and is dropped.
    m_carga = cargaLogin();
    m_carga.logoid = logoid;
    btnAtualizar->setEnabled(false);

    // Read right before each emit, as the mark from which ticketEmitido looks for the command that
    // the emit added. Another request between the two lines would blur that mark.
    qint64 antes = m_conf->quantidadeComandos();
    emit getAssociacaoLoginVeiculo(this, logoid);
    // When no ticket was taken this stays empty and matches no answer; the vehicles then do not
    // count as loaded and the save remains off.
    m_carga.ticketVeiculos = ticketEmitido(Comando::GetAssociacaoLoginVeiculo, antes);
    lstGrpVeicNaoPerm->clear();
    antes = m_conf->quantidadeComandos();
    emit carregarGrupoVeiculosLogin(this, logoid);
    m_carga.ticketGruposFora = ticketEmitido(Comando::CarregarGrupoVeiculosLogin, antes);
    lstGrpVeicPerm->clear();
    antes = m_conf->quantidadeComandos();
    emit carregarGrupoVeiculosSelecionadosLogin(this, logoid);
    m_carga.ticketGruposDentro
        = ticketEmitido(Comando::CarregarGrupoVeiculosSelecionadosLogin, antes);
}

// With no login current the load does not matter, as the save then sends nothing. Otherwise the
// permission, the end of the pause and a complete load are needed together.
bool frmCadLogin::podeSalvar() const
{
    return podeDirecionar() && !m_pausaAtualizar
           && (!lstwLogins->currentItem() || m_carga.completa());
}

void frmCadLogin::verificarCarga()
{
    // Runs after each accepted answer. The controls come back once the groups are complete, while
    // saving also waits for whatever else podeSalvar asks, such as the vehicles.
    if (m_carga.gruposCompletos())
        habilitarControles();
    btnAtualizar->setEnabled(podeSalvar());
}

// --- the vehicles of a login

void frmCadLogin::getAssociacaoLoginVeiculoOk(uint16_t ticket, uint32_t logoid)
{
    VELTO_LOG(SDebug::Metodos, "getAssociacaoLoginVeiculoOk()\n");
    // Three reasons to drop an answer: another requester, a ticket from an earlier choice of
    // login, or vehicles already in place. A repeated answer would otherwise undo moves the
    // operator has made since.
    if (!minhaResposta(ticket) || m_carga.ticketVeiculos != ticket || m_carga.veiculos)
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    lstwVeicNaoPerm->clear();
    lstwVeicPerm->clear();
    const auto preencher
        = [](QListWidget *lista, QList<parIdTexto> &pares, const QList<QStringList> &linhas) {
              pares.clear();
              for (const QStringList &l : linhas) {
                  if (l.size() < 3)
                      continue;
                  // The third column leads: {"12", "TRUCK", "ABC1D23"} gives "ABC1D23 - TRUCK".
                  // Row and pair share this text, and moverVeiculos matches them by id and text.
                  const QString texto = l.at(2) + QStringLiteral(" - ") + l.at(1);
                  novaLinha(lista, texto, l.at(0));
                  pares.append({l.at(0).toUInt(), texto});
              }
          };
    preencher(lstwVeicNaoPerm, lstVeiculosNaoPermitidos, m_conf->getLoginVeiculosFora(logoid));
    preencher(lstwVeicPerm, lstVeiculosPermitidos, m_conf->getLoginVeiculosDentro(logoid));
    m_carga.veiculos = true;
    verificarCarga();
}

void frmCadLogin::moverVeiculos(QListWidget *origem, QListWidget *destino,
                                QList<parIdTexto> &deLista, QList<parIdTexto> &paraLista)
{
    const QList<QListWidgetItem *> selecionados = origem->selectedItems();
    if (selecionados.isEmpty())
        return;
    // How many pairs equal to each moved row must still leave the source; equal rows add up.
    QHash<parIdTexto, int> retirados;
    for (QListWidgetItem *item : selecionados) {
        const parIdTexto par(idDe(item), item->text());
        novaLinha(destino, par.second, item->data(PAPEL_ID));
        paraLista.append(par);
        ++retirados[par];
        // takeItem hands the item over to the caller, hence the delete. The row number is looked
        // up at each turn because the earlier removals have shifted it.
        delete origem->takeItem(origem->row(item));
    }
    // One pass over the source list, however many rows moved.
    for (auto it = deLista.begin(); it != deLista.end() && !retirados.isEmpty();) {
        const auto achado = retirados.find(*it);
        if (achado == retirados.end()) {
            ++it;
            continue;
        }
        // An entry whose count reaches zero goes away, so that further equal pairs stay, and the
        // loop ends early once the table is empty. With one of two equal rows moved, the first
        // pair leaves and the second remains.
        if (--achado.value() == 0)
            retirados.erase(achado);
        it = deLista.erase(it);
    }
}

void frmCadLogin::on_btnSelecionar_clicked()
{
    moverVeiculos(lstwVeicNaoPerm, lstwVeicPerm, lstVeiculosNaoPermitidos, lstVeiculosPermitidos);
}

void frmCadLogin::on_btnDesselecionar_clicked()
{
    moverVeiculos(lstwVeicPerm, lstwVeicNaoPerm, lstVeiculosPermitidos, lstVeiculosNaoPermitidos);
}

bool frmCadLogin::filtroInformado(const QLineEdit *texto)
{
    if (!texto->text().isEmpty())
        return true;
    QMessageBox::information(nullptr, tr("Aviso"),
                             tr("É necessário digitar um texto para filtrar!"));
    return false;
}

// The typed text is matched in upper case, exactly, against the rows as they stand.
QString frmCadLogin::textoFiltro(const QLineEdit *texto)
{
    return texto->text().toUpper();
}

void frmCadLogin::filtrarVeiculos(QListWidget *lista, QLineEdit *texto)
{
    if (!filtroInformado(texto))
        return;
    const QString filtro = textoFiltro(texto);
    // Runs from the last row to the first, so that a removal does not shift the rows still to be
    // visited. The pairs keep what is removed here, and the save still sends it.
    for (int i = lista->count() - 1; i >= 0; --i)
        if (!lista->item(i)->text().contains(filtro, Qt::CaseSensitive))
            delete lista->takeItem(i);
}

void frmCadLogin::limparFiltroVeiculos(QListWidget *lista, QLineEdit *texto,
                                       const QList<parIdTexto> &pares)
{
    texto->clear();
    lista->clear();
    // The pairs already reflect the moves made under the filter, so each vehicle returns on its
    // present side.
    for (const parIdTexto &par : pares)
        novaLinha(lista, par.second, par.first);
}

void frmCadLogin::on_btnFiltrarVeicNaoPerm_clicked()
{
    filtrarVeiculos(lstwVeicNaoPerm, ledtTextoVeicNaoPerm);
}

void frmCadLogin::on_btnFiltroLimparVeicNaoPerm_clicked()
{
    limparFiltroVeiculos(lstwVeicNaoPerm, ledtTextoVeicNaoPerm, lstVeiculosNaoPermitidos);
}

void frmCadLogin::on_btnFiltrarVeicPerm_clicked()
{
    filtrarVeiculos(lstwVeicPerm, ledtTextoVeicPerm);
}

void frmCadLogin::on_btnFiltroLimparVeicPerm_clicked()
{
    limparFiltroVeiculos(lstwVeicPerm, ledtTextoVeicPerm, lstVeiculosPermitidos);
}

// --- save, add, edit, delete, close

void frmCadLogin::on_btnAtualizar_clicked()
{
    btnAtualizar->setEnabled(false);
    btnAtualizar->setText(tr("Atualizando"));
    // Makes podeSalvar answer no, so an answer that completes a load during the pause cannot turn
    // the button on early.
    m_pausaAtualizar = true;
    // Started before the returns below, so the button gets its text back even when nothing is
    // sent. With this as context the call is dropped if the window is destroyed first.
    QTimer::singleShot(PAUSA_ATUALIZAR_MS, this, &frmCadLogin::reenable_btnAtualizar);
    const QListWidgetItem *atual = lstwLogins->currentItem();
    if (!atual)
        return;
    const uint32_t logoid = idDe(atual);
    // Only the lists of this very login may go to it.
    if (m_carga.logoid != logoid || !m_carga.completa())
        return;
    // Built from the pairs, so vehicles hidden by a filter keep their permission. An empty list is
    // sent too, which is the case when the operator has taken every vehicle away.
    QList<uint32_t> veiculos;
    veiculos.reserve(lstVeiculosPermitidos.size());
    for (const parIdTexto &par : qAsConst(lstVeiculosPermitidos))
        veiculos.append(par.first);
    VELTO_LOG(SDebug::Metodos, "associarVeiculosLogin()\n");
    emit associarLoginVeiculos(this, logoid, veiculos);
    QList<uint32_t> grupos;
    grupos.reserve(lstGruposPermitidos.size());
    for (const parIdTexto &par : qAsConst(lstGruposPermitidos))
        grupos.append(par.first);
    VELTO_LOG(SDebug::Metodos, "associarVeiculosGrupoVeiculos()\n");
    // Vehicles and groups travel as two separate requests, both for the login read at the start.
    emit associarGruposVeiculosLogin(this, logoid, grupos);
}

void frmCadLogin::reenable_btnAtualizar()
{
    // Must come before podeSalvar is asked, which answers no while the flag is set. The button
    // still stays off if a login chosen during the pause is loading.
    m_pausaAtualizar = false;
    btnAtualizar->setText(tr("Atualizar"));
    btnAtualizar->setEnabled(podeSalvar());
}

void frmCadLogin::on_btnAdicionar_clicked()
{
    // The same editor serves for adding and for editing; a new login has no id yet, so 0 goes in
    // its place.
    m_editor->exec(0, false);
}

void frmCadLogin::on_btnEditar_clicked()
{
    const QListWidgetItem *atual = lstwLogins->currentItem();
    if (!atual) {
        QMessageBox::information(nullptr, tr("Aviso"), tr("Deve ser selecionado um login!"));
        return;
    }
    m_editor->exec(idDe(atual), true);
}

void frmCadLogin::inserirLoginEmit(QString login, QString nome, QString email, QString senha,
                                   uint64_t perm_visualizacao, uint64_t perm_comandos,
                                   uint64_t perm_especial)
{
    emit inserirLogin(this, login, nome, email, senha, perm_visualizacao, perm_comandos,
                      perm_especial);
}

void frmCadLogin::atualizarLoginEmit(uint32_t logoid, QString nome, QString email, QString senha,
                                     uint64_t perm_visualizacao, uint64_t perm_comandos,
                                     uint64_t perm_especial)
{
    emit atualizarLogin(this, logoid, nome, email, senha, perm_visualizacao, perm_comandos,
                        perm_especial);
}

void frmCadLogin::on_btnExcluir_clicked()
{
    const QListWidgetItem *atual = lstwLogins->currentItem();
    if (!atual)
        return;
    // The server's own rows are marked so and are not for deleting.
    if (atual->text().startsWith(QLatin1Char('*'))) {
        limpar();
        return;
    }
    // Copied before the question: its box runs an event loop, in which a reload of the logins can
    // delete the row.
    const uint32_t logoid = idDe(atual);
    QMessageBox pergunta(QMessageBox::Question, windowTitle(),
                         tr("Tem certeza que deseja excluir este login?"), QMessageBox::NoButton,
                         this);
    QPushButton *sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
    pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
    pergunta.setDefaultButton(sim);
    pergunta.exec();
    // Closing the box without choosing counts as a no.
    if (pergunta.clickedButton() != sim)
        return;
    emit excluirLogin(this, logoid);
    limpar();
}

// Resets the widgets only; the pair lists and the state of the load stay as they are.
void frmCadLogin::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    lstwLogins->setEnabled(true);
    btnAdicionar->setEnabled(true);
    btnEditar->setEnabled(true);
    btnExcluir->setEnabled(true);
    ledtTextoVeicPerm->clear();
    ledtTextoVeicNaoPerm->clear();
    lstwVeicNaoPerm->clear();
    lstwVeicPerm->clear();
}

void frmCadLogin::on_btnFechar_clicked()
{
    lstGrpVeicNaoPerm->clear();
    lstGrpVeicPerm->clear();
    close();
}

// --- the vehicle groups of a login

void frmCadLogin::desabilitarControles()
{
    // The login list is locked too, so the operator cannot choose another login while the groups
    // of this one are coming in. Filters, adding, editing and closing are not affected.
    for (QWidget *w : std::initializer_list<QWidget *>{
             btnGrpSelecionar, btnGrpDesselecionar, btnAddGrupo, btnSelecionar, btnDesselecionar,
             btnAtualizar, lstwLogins, lstwVeicNaoPerm, lstwVeicPerm, lstGrpVeicNaoPerm,
             lstGrpVeicPerm})
        w->setEnabled(false);
}

void frmCadLogin::habilitarControles()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             btnGrpSelecionar, btnGrpDesselecionar, btnAddGrupo, lstwLogins, lstwVeicNaoPerm,
             lstwVeicPerm, lstGrpVeicNaoPerm, lstGrpVeicPerm})
        w->setEnabled(true);
    // Unlike the controls above, these depend on the permission, and the save on the load and the
    // pause as well; switching them on with the rest would bypass that.
    btnSelecionar->setEnabled(podeDirecionar());
    btnDesselecionar->setEnabled(podeDirecionar());
    btnAtualizar->setEnabled(podeSalvar());
}

QTreeWidget *frmCadLogin::arvoreDe(uint32_t selecionados) const
{
    return selecionados != ARVORE_NAO_PERMITIDOS ? lstGrpVeicPerm : lstGrpVeicNaoPerm;
}

// Asks for the vehicles of one group and notes under the ticket where the answer belongs. The flag
// daCarga tells whether the login's load has to wait for it.
void frmCadLogin::pedirFilhos(uint32_t grupoId, uint32_t index, uint32_t selecionados, bool daCarga)
{
    const qint64 antes = m_conf->quantidadeComandos();
    emit carregarFilhosGruposVeiculos(this, grupoId, index, selecionados);
    const auto ticket = ticketEmitido(Comando::CarregarFilhosGruposVeiculos, antes);
    // Without a ticket the answer could not be recognised, so it is not counted either; the load
    // would otherwise wait for it for good.
    if (!ticket)
        return;
    // The last value lets the answer add its rows; limparFiltroArvore withdraws it when it
    // rebuilds the tree.
    m_pedidosFilhos.insert(*ticket, {grupoId, selecionados, daCarga, true});
    if (daCarga)
        ++m_carga.filhosPendentes;
}

void frmCadLogin::preencherArvore(QTreeWidget *arvore, QList<parIdTexto> &pares,
                                  const QList<QStringList> &linhas, uint32_t selecionados)
{
    pares.clear();
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList &l = linhas.at(i);
        if (l.size() < 2)
            continue;
        const uint32_t id = l.at(0).toUInt();
        QTreeWidgetItem *grupo = novoGrupo(arvore, traduzido(l.at(1)), l.at(0));
        // The pair keeps the name as the server gave it, while the tree shows the translated one.
        // The tree itself must come in empty, as iniciarCarga leaves it.
        pares.append({id, l.at(1)});
        arvore->setCurrentItem(grupo);
        pedirFilhos(id, uint32_t(arvore->indexOfTopLevelItem(grupo)), selecionados, true);
    }
    if (arvore->topLevelItemCount() > 0)
        arvore->setCurrentItem(arvore->topLevelItem(0));
}

void frmCadLogin::carregarGrupoVeiculosLoginOk(uint16_t ticket,
                                               QList<QStringList> lstGruposVeiculosLogin)
{
    if (!minhaResposta(ticket) || m_carga.ticketGruposFora != ticket || m_carga.gruposFora)
        return;
    // The controls stay locked until verificarCarga finds the groups complete.
    desabilitarControles();
    preencherArvore(lstGrpVeicNaoPerm, lstGruposNaoPermitidos, lstGruposVeiculosLogin,
                    ARVORE_NAO_PERMITIDOS);
    // Set after preencherArvore has counted its requests, so that verificarCarga does not take the
    // groups for complete while their vehicles are still awaited.
    m_carga.gruposFora = true;
    verificarCarga();
}

void frmCadLogin::carregarGrupoVeiculosSelecionadosLoginOk(
    uint16_t ticket, QList<QStringList> lstGruposVeiculosLogin)
{
    if (!minhaResposta(ticket) || m_carga.ticketGruposDentro != ticket || m_carga.gruposDentro)
        return;
    preencherArvore(lstGrpVeicPerm, lstGruposPermitidos, lstGruposVeiculosLogin, ARVORE_PERMITIDOS);
    m_carga.gruposDentro = true;
    verificarCarga();
}

// The group and the tree come from the request the ticket names: the answer's own echo of
// them is missing for a group without vehicles, and the row may have moved meanwhile.
void frmCadLogin::carregarFilhosGruposVeiculosOk(uint16_t ticket, QList<QStringList> lstVeiculos,
                                                 uint32_t, uint32_t)
{
    VELTO_LOG_EM("frmCadLogin::carregarFilhosGruposVeiculosOk", SDebug::Metodos,
                 "carregarVeiculosGruposVeiculosSelecionadosOk()\n");
    if (!minhaResposta(ticket))
        return;
    const auto achado = m_pedidosFilhos.find(ticket);
    if (achado == m_pedidosFilhos.end())
        return;
    // Copied because the erase below ends the entry. With the entry gone, a second answer under
    // the same ticket is ignored.
    const pedidoFilhos pedido = achado.value();
    m_pedidosFilhos.erase(achado);
    if (pedido.anexar) {
        QTreeWidget *arvore = arvoreDe(pedido.arvore);
        // Looked up by id among the groups now in the tree. If a filter has removed the group it
        // stays null and the vehicles are not added.
        QTreeWidgetItem *grupo = nullptr;
        for (int i = 0; i < arvore->topLevelItemCount() && !grupo; ++i)
            if (idDe(arvore->topLevelItem(i)) == pedido.grupoId)
                grupo = arvore->topLevelItem(i);
        for (const QStringList &l : qAsConst(lstVeiculos)) {
            if (!grupo || l.size() < 3)
                break;
            // Created without an id on purpose: the 0 read from it marks a vehicle row.
            new QTreeWidgetItem(grupo,
                                QStringList{traduzido(l.at(1) + QStringLiteral(" - ") + l.at(2))});
        }
    }
    // Lowered even when no row was added, because the load counts answers and not rows.
    if (pedido.daCarga)
        --m_carga.filhosPendentes;
    verificarCarga();
}

void frmCadLogin::moverGrupo(QTreeWidget *origem, QTreeWidget *destino, QList<parIdTexto> &deLista,
                             QList<parIdTexto> &paraLista, QPushButton *pressionado,
                             QPushButton *outro)
{
    const QList<QTreeWidgetItem *> selecionados = origem->selectedItems();
    if (!selecionados.isEmpty()) {
        // One group moves per click, even if more rows are selected.
        QTreeWidgetItem *g = selecionados.first();
        // A selected vehicle stands for its group: clicking one under group 5 reads id 0, and the
        // parent with id 5 is moved.
        if (idDe(g) == 0 && g->parent())
            g = g->parent();
        const uint32_t id = idDe(g);
        // The shown text may be a translation, so the name is taken back from the pairs; otherwise
        // the pair added to the other side would carry the translated name.
        QString nome = g->text(0);
        for (const parIdTexto &par : qAsConst(deLista))
            if (par.first == id)
                nome = par.second;
        QTreeWidgetItem *novo = novoGrupo(destino, traduzido(nome), g->data(0, PAPEL_ID));
        paraLista.append({id, nome});
        deLista.erase(std::remove_if(deLista.begin(), deLista.end(),
                                     [id](const parIdTexto &p) { return p.first == id; }),
                      deLista.end());
        // The vehicle rows are copied first, since deleting the group below deletes its children
        // with it.
        for (int i = 0; i < g->childCount(); ++i)
            new QTreeWidgetItem(novo, QStringList{g->child(i)->text(0)});
        delete g;
    }
    // Asked after the deletion, when the tree may have selected another row; the button goes off
    // only if nothing is selected.
    if (origem->selectedItems().isEmpty())
        pressionado->setEnabled(false);
    outro->setEnabled(true);
    destino->setCurrentItem(nullptr);
}

void frmCadLogin::on_btnGrpSelecionar_clicked()
{
    moverGrupo(lstGrpVeicNaoPerm, lstGrpVeicPerm, lstGruposNaoPermitidos, lstGruposPermitidos,
               btnGrpSelecionar, btnGrpDesselecionar);
}

void frmCadLogin::on_btnGrpDesselecionar_clicked()
{
    moverGrupo(lstGrpVeicPerm, lstGrpVeicNaoPerm, lstGruposPermitidos, lstGruposNaoPermitidos,
               btnGrpDesselecionar, btnGrpSelecionar);
}

// Only groups are filtered: a group that stays keeps all its vehicles.
void frmCadLogin::filtrarArvore(QTreeWidget *arvore, QLineEdit *texto)
{
    if (!filtroInformado(texto))
        return;
    const QString filtro = textoFiltro(texto);
    // From the last group to the first, for the same reason as in filtrarVeiculos. Deleting a
    // group also deletes its vehicle rows, which is why limparFiltroArvore has to ask for them
    // again.
    for (int i = arvore->topLevelItemCount() - 1; i >= 0; --i)
        if (!arvore->topLevelItem(i)->text(0).contains(filtro, Qt::CaseSensitive))
            delete arvore->takeTopLevelItem(i);
}

void frmCadLogin::limparFiltroArvore(QTreeWidget *arvore, QLineEdit *texto,
                                     const QList<parIdTexto> &pares, uint32_t selecionados)
{
    // Vehicles still on their way belong to rows that are gone.
    for (pedidoFilhos &pedido : m_pedidosFilhos)
        if (pedido.arvore == selecionados)
            pedido.anexar = false;
    // Comes after the pending requests were marked and before the new ones are made: these enter
    // the same table and must keep the right to add their rows.
    arvore->clear();
    for (int i = 0; i < pares.size(); ++i) {
        QTreeWidgetItem *grupo
            = novoGrupo(arvore, traduzido(pares.at(i).second), pares.at(i).first);
        arvore->setCurrentItem(grupo);
        // The tree was just emptied, so i is also the position of the group. These requests do not
        // belong to the login's load and so do not hold back the save.
        pedirFilhos(pares.at(i).first, uint32_t(i), selecionados, false);
    }
    if (arvore->topLevelItemCount() > 0)
        arvore->setCurrentItem(arvore->topLevelItem(0));
    texto->clear();
}

void frmCadLogin::on_btnGrpFiltrarVeicNaoPerm_clicked()
{
    filtrarArvore(lstGrpVeicNaoPerm, ledtTextoGrpVeicNaoPerm);
}

void frmCadLogin::on_btnFiltroLimparGrpVeicNaoPerm_clicked()
{
    limparFiltroArvore(lstGrpVeicNaoPerm, ledtTextoGrpVeicNaoPerm, lstGruposNaoPermitidos,
                       ARVORE_NAO_PERMITIDOS);
    // moverGrupo may have turned the button off when nothing was left selected; with groups back
    // in the tree there is something to move again.
    if (!lstGruposNaoPermitidos.isEmpty())
        btnGrpSelecionar->setEnabled(true);
}

void frmCadLogin::on_btnGrpFiltrarVeicPerm_clicked()
{
    filtrarArvore(lstGrpVeicPerm, ledtTextoGrpVeicPerm);
}

void frmCadLogin::on_btnFiltroLimparGrpVeicPerm_clicked()
{
    limparFiltroArvore(lstGrpVeicPerm, ledtTextoGrpVeicPerm, lstGruposPermitidos,
                       ARVORE_PERMITIDOS);
}

void frmCadLogin::on_btnAddGrupo_clicked()
{
    // Leaves the opening of the group register to whoever is connected, and closes this window.
    emit showCadGruposVeiculos();
    close();
}

#include "moc_frmcadlogin.cpp"
