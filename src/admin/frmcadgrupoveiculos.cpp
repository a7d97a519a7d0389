/*
 * Keeps the register of vehicle groups: the operator adds, renames or deletes a group and moves
 * vehicles between an available and a linked side. Requests leave as signals carrying this dialog
 * as the requester, and the slots that load lists take only the answers whose ticket leads back to
 * it. Making a group current asks for both of its sides and locks the controls until the linked
 * side arrives. Moves change just the local pair lists; the server hears of them when the save
 * sends the ids of the whole linked side.
 */
#include "admin/frmcadgrupoveiculos.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"

#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Role under which a row's id is read back, so that sorting, filtering or moving rows does not
// lose which record a row stands for.
constexpr int PAPEL_ID = Qt::UserRole;
// The server keeps every group of this window under the same client id.
constexpr uint64_t CLIENTE_GRUPOS = 1;
// Counted in QString units after the upper-casing: a name of 255 passes and one of 256 is refused.
constexpr int TAMANHO_MAXIMO_NOME = 255;

// Accepts an id stored as text, as the answers bring it, or as a number, as restaurar passes it:
// the variant converts both. Text that is not a number gives 0. The item must not be null.
uint32_t idDe(const QListWidgetItem *item)
{
    return item->data(PAPEL_ID).toUInt();
}

void novaLinha(QListWidget *lista, const QString &texto, const QVariant &id)
{
    linhaLista::acrescentar(lista, texto, id);
}

} // namespace

frmCadGrupoVeiculos::frmCadGrupoVeiculos(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // Besides creating the widgets, setupUi connects the on_object_signal slots by name. Renaming
    // a widget or one of those slots breaks the link without a compile error.
    setupUi(this);
    setWindowTitle(tr("Cadastro de Grupo de Veículos."));
    // Each line starts with the plate: the operator looks a vehicle up by it, whatever order the
    // server answers in and wherever a transfer puts it.
    tab_lista_veiculos->setSortingEnabled(true);
    tab_lista_veiculos_grupo->setSortingEnabled(true);
    // Every row one line high: lists at their largest are laid out without measuring each.
    for (QListWidget *lista : {tabListaGrupos, tab_lista_veiculos, tab_lista_veiculos_grupo})
        lista->setUniformItemSizes(true);
}

frmCadGrupoVeiculos::~frmCadGrupoVeiculos() = default;

// Answers are told apart by ticket: the command recorded under it must name this dialog as its
// requester, which is why the requests pass this as first argument.
bool frmCadGrupoVeiculos::ehMeu(uint16_t ticket) const
{
    return m_conf->getComando(ticket).solicitante == this;
}

// Adding a group, linking to the logins and closing are not in this list, so they stay usable
// while the vehicles of a group are loading.
void frmCadGrupoVeiculos::habilitar(bool sim)
{
    const QList<QWidget *> controles = {btnExcluirGrupo,
                                        btnEditarGrupo,
                                        btnAddVeiculoGrupo,
                                        btnRemoveVeiculoGrupo,
                                        btnAtualizar,
                                        tab_lista_veiculos,
                                        tab_lista_veiculos_grupo,
                                        tabListaGrupos,
                                        btnFiltrarVeiculos,
                                        btnFiltrarVeiculosGrupo,
                                        btnLimparFiltroVeiculoGrupo,
                                        btnLimparFiltroVeiculos};
    for (QWidget *controle : controles)
        controle->setEnabled(sim);
}

void frmCadGrupoVeiculos::enableButton()
{
    habilitar(true);
}

void frmCadGrupoVeiculos::disableButton()
{
    habilitar(false);
}

// Built by hand to have its own button labels. Whatever ends the box other than the first button
// counts as a no; Enter confirms, since that button is the default.
bool frmCadGrupoVeiculos::perguntar(const QString &texto)
{
    QMessageBox caixa(QMessageBox::Question, windowTitle(), texto, QMessageBox::NoButton, this);
    QPushButton *sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    return caixa.clickedButton() == sim;
}

void frmCadGrupoVeiculos::aviso(const QString &texto)
{
    QMessageBox::warning(this, tr("Atenção!"), texto);
}

// Cancelling and accepting an empty text are different results: nullopt makes the callers leave
// silently, while an empty string reaches their own checks and warnings.
std::optional<QString> frmCadGrupoVeiculos::pedirNome(const QString &inicial)
{
    if (m_pedidoNome)
        return m_pedidoNome(inicial);
    bool ok = false;
    const QString texto
        = QInputDialog::getText(this, tr("Cadastro de Grupo"), tr("Digite o nome do grupo:"),
                                QLineEdit::Normal, inicial, &ok);
    if (!ok)
        return std::nullopt;
    return texto;
}

void frmCadGrupoVeiculos::recarregarGrupos()
{
    // Read before the clear below, which takes the current row away; carregarGrupoVeiculosOk uses
    // it to put the operator back on the same group.
    m_grupoAtual = linhaLista::idAtual(tabListaGrupos);
    // The answer to the request only appends rows, so without this clear a reload would show the
    // groups twice.
    tabListaGrupos->clear();
    emit carregarGrupoVeiculos(this, CLIENTE_GRUPOS);
}

// --- opening and answers

void frmCadGrupoVeiculos::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Without the permission bit nothing is requested and the window does not open.
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadGrupoVeiculos) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    recarregarGrupos();
    tab_lista_veiculos->clear();
    tab_lista_veiculos_grupo->clear();
    QDialog::show();
}

void frmCadGrupoVeiculos::carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> linhas)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!ehMeu(ticket))
        return;
    // A line is the id followed by the name: {"7", "NORTE"} becomes the row NORTE with id 7.
    // Shorter lines are skipped, which keeps the at() calls in range.
    for (const QStringList &linha : linhas)
        if (linha.size() >= 2)
            novaLinha(tabListaGrupos, linha.at(1), linha.at(0));
    // When this changes the current row, on_tabListaGrupos_currentItemChanged runs and asks for
    // the vehicles of that group, so the rows must already be in the list.
    linhaLista::tornarAtual(tabListaGrupos, m_grupoAtual);
    const bool temGrupos = tabListaGrupos->count() > 0;
    btnExcluirGrupo->setEnabled(temGrupos);
    btnEditarGrupo->setEnabled(temGrupos);
    if (!temGrupos) {
        btnAddVeiculoGrupo->setEnabled(false);
        btnRemoveVeiculoGrupo->setEnabled(false);
        btnAtualizar->setEnabled(false);
    }
}

void frmCadGrupoVeiculos::on_tabListaGrupos_currentItemChanged(QListWidgetItem *current,
                                                               QListWidgetItem *)
{
    const bool temGrupos = tabListaGrupos->count() > 0;
    btnAddVeiculoGrupo->setEnabled(temGrupos);
    btnAtualizar->setEnabled(temGrupos);
    if (!temGrupos)
        btnRemoveVeiculoGrupo->setEnabled(false);
    // What is shown belongs to the previous group. With no current group the slot ends with both
    // sides empty and asks for nothing.
    tab_lista_veiculos->clear();
    veiculosfiltro->clear();
    tab_lista_veiculos_grupo->clear();
    veiculosGrupofiltro->clear();
    if (!current)
        return;
    const uint32_t id = idDe(current);
    // The pair lists still hold the previous group's vehicles until the answers replace them.
    // Saving is locked meanwhile, so that those vehicles are not sent under the new group's id.
    disableButton();
    atualizarTitulos();
    // The available side is asked for first and the linked side last, because it is the answer
    // with the linked side that unlocks the controls.
    emit carregarVeiculosGruposVeiculos(this, id);
    emit carregarVeiculosGruposVeiculosSelecionados(this, id);
}

void frmCadGrupoVeiculos::preencher(QListWidget *lista, QList<parIdTexto> &pares,
                                    const QList<QStringList> &linhas)
{
    // Only the pairs are emptied here; the list widget must come in empty, as the change of group
    // leaves it.
    pares.clear();
    for (const QStringList &linha : linhas) {
        if (linha.size() < 3)
            continue;
        // The row and its pair get the same text, which transferir relies on to find the pair of a
        // selected row. For example {"12", "ABC1D23", "TRUCK"} gives the row "ABC1D23 - TRUCK" and
        // the pair (12, "ABC1D23 - TRUCK").
        const QString texto = linha.at(1) + QStringLiteral(" - ") + linha.at(2);
        novaLinha(lista, texto, linha.at(0));
        pares.append({linha.at(0).toUInt(), texto});
    }
    lista->setCurrentRow(-1);
}

void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosOk(uint16_t ticket,
                                                           QList<QStringList> linhas)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!ehMeu(ticket))
        return;
    preencher(tab_lista_veiculos, listaVeiculosDisponiveis, linhas);
    if (tab_lista_veiculos->count() == 0)
        btnAddVeiculoGrupo->setEnabled(false);
    atualizarTitulos();
}

void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t ticket,
                                                                       QList<QStringList> linhas)
{
    VELTO_LOG(SDebug::Metodos, "carregarVeiculosGruposVeiculosSelecionadosOk()\n");
    if (!ehMeu(ticket))
        return;
    preencher(tab_lista_veiculos_grupo, listaVeiculosVinculados, linhas);
    atualizarTitulos();
    enableButton();
}

// --- adding, renaming and deleting groups

void frmCadGrupoVeiculos::on_btnAdicionarGrupo_clicked()
{
    const std::optional<QString> digitado = pedirNome(QString());
    if (!digitado)
        return;
    // Converted before the checks because upper-casing can lengthen a text: a German sharp s
    // becomes SS, and the limit applies to the name that is sent.
    const QString nome = digitado->toUpper();
    if (nome.isEmpty()) {
        aviso(tr("Favor digitar um nome para o grupo."));
        return;
    }
    // Built once and kept for later clicks. One listed character anywhere refuses the name:
    // "NORTE-1" fails on the hyphen, while "NORTE 1" passes, since a space is not listed.
    static const QRegularExpression especiais(
        QStringLiteral("([a-z]|[:!?$@#&^<>''%\\-\\*/=,\\.])"));
    if (especiais.match(nome).hasMatch()) {
        aviso(tr("Favor digitar um nome sem caracteres especiais"));
        return;
    }
    if (nome.size() > TAMANHO_MAXIMO_NOME) {
        aviso(tr("Esta acima do limite de 255 letras,tente novamente."));
        return;
    }
    // The insert goes out before the reload, so that the list asked for afterwards can include the
    // new group.
    emit inserirGrupoVeiculos(this, nome, CLIENTE_GRUPOS);
    recarregarGrupos();
}

void frmCadGrupoVeiculos::on_btnEditarGrupo_clicked()
{
    const QListWidgetItem *atual = tabListaGrupos->currentItem();
    if (!atual)
        return;
    // The id and the name are copied before the name is asked for: the input dialog runs its own
    // event loop, in which a reload can delete the row.
    const uint32_t id = idDe(atual);
    const QString nomeAtual = atual->text();
    const std::optional<QString> digitado = pedirNome(nomeAtual);
    if (!digitado)
        return;
    const QString nome = digitado->toUpper();
    // An empty name is refused only when the group had one; a group that is already nameless may
    // be left so.
    if (!nomeAtual.isEmpty() && nome.isEmpty()) {
        aviso(tr("Favor digitar um nome."));
        return;
    }
    // The last argument is the group's id here, whereas inserirGrupoVeiculos takes the client id
    // in the same place.
    emit atualizarGrupoVeiculos(this, nome, uint64_t(id));
    recarregarGrupos();
}

void frmCadGrupoVeiculos::on_btnExcluirGrupo_clicked()
{
    const QListWidgetItem *atual = tabListaGrupos->currentItem();
    if (!atual)
        return;
    // Deleting takes two steps: this id waits while the server checks the logins, and
    // checkloginsOk asks the operator and sends the deletion. Another click before the answer
    // replaces the waiting id.
    m_grupoAExcluir = idDe(atual);
    emit checkLoginsAntesDeExcluir(this, *m_grupoAExcluir);
}

void frmCadGrupoVeiculos::checkloginsOk(uint32_t tipo_msg)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QString pergunta;
    if (tipo_msg == 1)
        pergunta = tr("O grupo que deseja excluir está sendo utilizado por outro login, "
                      "confirma a exclusão?");
    else if (tipo_msg == 2)
        pergunta = tr("Tem certeza que deseja excluir esse grupo?");
    else
        return;
    // The group asked about, not the one current now: the list may have been reloaded or
    // another group chosen while the answer travelled.
    const std::optional<uint32_t> grupo = m_grupoAExcluir;
    // Cleared before the question, whose box runs an event loop: an answer arriving meanwhile
    // finds no group waiting, and this call goes on with its own copy.
    m_grupoAExcluir.reset();
    if (!perguntar(pergunta))
        return;
    if (grupo)
        emit excluirGrupoVeiculos(this, *grupo);
    recarregarGrupos();
}

// --- moving vehicles and saving

void frmCadGrupoVeiculos::transferir(QListWidget *origem, QList<parIdTexto> &paresOrigem,
                                     QListWidget *destino, QList<parIdTexto> &paresDestino,
                                     QPushButton *botaoOrigem, QPushButton *botaoDestino,
                                     const char *pergunta)
{
    // Only rows on the screen can be selected, so vehicles taken out by a filter stay on their
    // side.
    const QList<QListWidgetItem *> selecionados = origem->selectedItems();
    if (selecionados.isEmpty())
        return;
    // The question arrives untranslated: only with the count can tr() pick its plural form.
    if (!perguntar(tr(pergunta, nullptr, selecionados.size())))
        return;
    // Each pair moved takes the first of its equals out of the source's pairs, as a search of
    // them per pair did, in one pass (a search per pair took selected x listed).
    QHash<parIdTexto, int> aTirar;
    for (const QListWidgetItem *item : selecionados) {
        novaLinha(destino, item->text(), item->data(PAPEL_ID));
        const parIdTexto par{idDe(item), item->text()};
        paresDestino.append(par);
        // Counts equal rows: if three pairs are equal and two of their rows are selected, two
        // pairs leave the source and one stays.
        ++aTirar[par];
    }
    // The counts are captured by reference because the algorithm may copy the predicate, and the
    // copies must lower the same counts.
    paresOrigem.erase(std::remove_if(paresOrigem.begin(), paresOrigem.end(),
                                     [&aTirar](const parIdTexto &par) {
                                         const auto lugar = aTirar.find(par);
                                         if (lugar == aTirar.end() || lugar.value() == 0)
                                             return false;
                                         --lugar.value();
                                         return true;
                                     }),
                      paresOrigem.end());
    // Deleting an item also takes it out of its list widget. This comes after the loop that reads
    // the texts and ids of these rows.
    qDeleteAll(selecionados);
    if (origem->count() == 0)
        botaoOrigem->setEnabled(false);
    if (destino->count() > 0) {
        botaoDestino->setEnabled(true);
        destino->setCurrentRow(-1);
    }
    origem->setCurrentRow(-1);
}

// Nothing is sent by a move; it stays local until on_btnAtualizar_clicked. The button of the
// source side is given first, as transferir turns that one off when its list runs empty.
void frmCadGrupoVeiculos::on_btnAddVeiculoGrupo_clicked()
{
    transferir(tab_lista_veiculos, listaVeiculosDisponiveis, tab_lista_veiculos_grupo,
               listaVeiculosVinculados, btnAddVeiculoGrupo, btnRemoveVeiculoGrupo,
               QT_TR_N_NOOP("Tem certeza que deseja adicionar %n veículos?"));
}

void frmCadGrupoVeiculos::on_btnRemoveVeiculoGrupo_clicked()
{
    transferir(tab_lista_veiculos_grupo, listaVeiculosVinculados, tab_lista_veiculos,
               listaVeiculosDisponiveis, btnRemoveVeiculoGrupo, btnAddVeiculoGrupo,
               QT_TR_N_NOOP("Tem certeza que deseja remover %n veículos?"));
}

// The counts in the titles are plural forms, so that one vehicle reads in the singular.
void frmCadGrupoVeiculos::atualizarTitulos()
{
    // The number is that of the rows on the screen, so a filtered list counts less than its pair
    // list holds.
    grpBoxFiltroVeicDisp->setTitle(
        tr("Veículos disponíveis: %n", nullptr, tab_lista_veiculos->count()));
    grpBoxFiltroVeicNaoDisp->setTitle(
        tr("Veículos vinculado: %n", nullptr, tab_lista_veiculos_grupo->count()));
}

void frmCadGrupoVeiculos::on_btnAtualizar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "associarVeiculosGrupoVeiculos()\n");
    disableButton();
    if (const QListWidgetItem *atual = tabListaGrupos->currentItem()) {
        // Taken from the pairs and not from the rows, so that a filter does not unlink what it
        // hides: with five vehicles linked and two shown, five ids go out. An empty linked side is
        // sent as an empty list.
        QList<uint32_t> ids;
        ids.reserve(listaVeiculosVinculados.size());
        for (const parIdTexto &par : qAsConst(listaVeiculosVinculados))
            ids.append(par.first);
        emit associarVeiculosGruposVeiculos(this, idDe(atual), ids);
    }
    btnAddVeiculoGrupo->setEnabled(true);
    btnRemoveVeiculoGrupo->setEnabled(true);
    atualizarTitulos();
    enableButton();
}

// --- filters and closing

void frmCadGrupoVeiculos::filtrar(QListWidget *lista, const QString &texto)
{
    if (texto.isEmpty()) {
        QMessageBox::information(nullptr, tr("Aviso"),
                                 tr("É necessário digitar um texto para filtrar!"));
        return;
    }
    const QByteArray procurado = texto.toUtf8();
    // Collected first and deleted afterwards, because deleting during the loop would shift the
    // rows still to be visited. The pair lists are not touched, and a second filter searches only
    // what the first one left.
    QList<QListWidgetItem *> fora;
    for (int i = 0; i < lista->count(); ++i)
        if (!lista->item(i)->text().toUtf8().contains(procurado))
            fora.append(lista->item(i));
    qDeleteAll(fora);
}

// Rebuilds the rows from the pairs, so a vehicle moved while a filter was on comes back on the
// side it was moved to.
void frmCadGrupoVeiculos::restaurar(QListWidget *lista, const QList<parIdTexto> &pares)
{
    lista->clear();
    for (const parIdTexto &par : pares)
        novaLinha(lista, par.second, par.first);
}

void frmCadGrupoVeiculos::on_btnFiltrarVeiculos_clicked()
{
    filtrar(tab_lista_veiculos, veiculosfiltro->text().toUpper());
}

void frmCadGrupoVeiculos::on_btnFiltrarVeiculosGrupo_clicked()
{
    filtrar(tab_lista_veiculos_grupo, veiculosGrupofiltro->text());
}

void frmCadGrupoVeiculos::on_btnLimparFiltroVeiculos_clicked()
{
    restaurar(tab_lista_veiculos, listaVeiculosDisponiveis);
    veiculosfiltro->clear();
}

void frmCadGrupoVeiculos::on_btnLimparFiltroVeiculoGrupo_clicked()
{
    restaurar(tab_lista_veiculos_grupo, listaVeiculosVinculados);
    veiculosGrupofiltro->clear();
}

// Only moves the focus; the filtering itself belongs to the clicked slot of the button.
void frmCadGrupoVeiculos::on_veiculosfiltro_returnPressed()
{
    btnFiltrarVeiculos->setFocus();
}

void frmCadGrupoVeiculos::on_veiculosGrupofiltro_returnPressed()
{
    btnFiltrarVeiculosGrupo->setFocus();
}

void frmCadGrupoVeiculos::on_btnFechar_clicked()
{
    close();
}

void frmCadGrupoVeiculos::on_btnVincular_clicked()
{
    // This dialog just announces the wish; opening the login register is up to whoever is
    // connected to the signal.
    emit showCadLogin();
    close();
}

#include "moc_frmcadgrupoveiculos.cpp"
