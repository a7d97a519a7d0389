/*
 * Runs a dialog in which an operator spreads items over numbered groups and keeps the arrangement
 * as a layout. Requests leave through m_pedidos and answers enter through the methods ending in
 * Recebidos: the group names show the window and ask for the layouts, the layout list makes its
 * first row current, and a row asks for its detail. iniciar must run before these, as it supplies
 * widgets, requests and texts. m_novo and m_editando mark a layout in the making, and late answers
 * are judged by them. The list widgets are the working copy that saving reads back.
 */
#include "pontos/layoutgrupos.h"

#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "pontos/frmselecaolistwidget.h"
#include "sessao/cliconf.h"
#include "widgets/caixaveiculos.h"
#include "widgets/linhalista.h"
#include "widgets/nomesgrupos.h"
#include "widgets/textopermitido.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBox>

#include <algorithm>
#include <type_traits>

namespace {

constexpr int ABAS = 3;
// With 3 tabs of 5 pages there are 15 lists, and group numbers run from 1 to 15. The same factor
// turns a group's place into tab and page in listaAtual and nomesRecebidos, so the form's object
// names must change along with it.
constexpr int PAGINAS = 5;

} // namespace

layoutGrupos::layoutGrupos(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

// The form's children must exist by now, as they are searched by object name. Layout list, tool
// boxes, vehicle box and item buttons are not filled in here: the caller has to set them before
// iniciar.
layoutGrupos::Widgets layoutGrupos::widgetsDoFormulario(const QString &prefixoListas) const
{
    const auto porNome = [this](auto *&widget, const QString &nome) {
        // The pointer's declared type picks the class searched for, so a child of the right name
        // but another class is not found.
        widget = findChild<std::remove_reference_t<decltype(*widget)> *>(nome);
        Q_ASSERT_X(widget, "layoutGrupos::widgetsDoFormulario", qPrintable(nome));
    };
    Widgets w;
    porNome(w.abas, QStringLiteral("tabWidget"));
    porNome(w.nome, QStringLiteral("edtNome"));
    porNome(w.adicionar, QStringLiteral("btnAdicionar"));
    porNome(w.editar, QStringLiteral("btnEditar"));
    porNome(w.excluir, QStringLiteral("btnExcluir"));
    porNome(w.salvar, QStringLiteral("btnSalvar"));
    porNome(w.fechar, QStringLiteral("btnFechar"));
    porNome(w.embarcar, QStringLiteral("btnEmbarcar"));
    porNome(w.desembarcar, QStringLiteral("btnDesembarcar"));
    for (int aba = 1; aba <= ABAS; ++aba) {
        for (int pagina = 1; pagina <= PAGINAS; ++pagina) {
            QListWidget *lista = nullptr;
            // The page is padded to two digits: tab 2, page 3 gives the suffix "2_03" and lands at
            // index 7, which is group 8. The loop order is what makes index plus one equal the
            // group number.
            porNome(lista,
                    prefixoListas
                        + QStringLiteral("%1_%2").arg(aba).arg(pagina, 2, 10, QLatin1Char('0')));
            w.listas.append(lista);
        }
    }
    return w;
}

void layoutGrupos::iniciar(const Widgets &widgets, const Pedidos &pedidos, const Textos &textos)
{
    m_w = widgets;
    m_pedidos = pedidos;
    m_textos = textos;
    for (QListWidget *lista : qAsConst(m_w.listas)) {
        lista->setSelectionMode(QAbstractItemView::MultiSelection);
        lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    m_w.nome->setValidator(textoPermitido::validador(this));
    limpar();
}

// Both the sender and the command code must match, so an answer to another window's request, or to
// another command of this one, is not taken.
bool layoutGrupos::ehResposta(uint16_t ticket, int32_t codigo) const
{
    const stComando pedido = m_conf->getComando(ticket);
    return pedido.solicitante == this && pedido.nrComando == codigo;
}

// The tabs stay on while the lists go off, so the operator can leaf through a layout's pages
// without changing them.
void layoutGrupos::limpar()
{
    m_w.abas->setEnabled(true);
    m_w.abas->setCurrentIndex(0);
    for (QToolBox *caixa : qAsConst(m_w.caixas))
        caixa->setCurrentIndex(0);
    // A layout being made or edited keeps the list off until it is saved or cancelled.
    m_w.layouts->setEnabled(!m_novo && !m_editando);
    habilitarListas(false);
    esvaziarListas();
}

void layoutGrupos::habilitarListas(bool habilitar)
{
    for (QListWidget *lista : qAsConst(m_w.listas))
        lista->setEnabled(habilitar);
}

void layoutGrupos::esvaziarListas()
{
    for (QListWidget *lista : qAsConst(m_w.listas))
        lista->clear();
}

// Swaps the browsing widgets for the editing ones. The delete button is left alone because it
// serves as the cancel button during an edit. The flags m_novo and m_editando are the caller's to
// set, and the tabs switched off here come back on in limpar or detalheRecebido.
void layoutGrupos::habilitarEdicao(bool editando)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_w.layouts, m_w.adicionar, m_w.editar, m_w.fechar})
        w->setEnabled(!editando);
    for (QWidget *w : std::initializer_list<QWidget *>{m_w.salvar, m_w.nome, m_w.abas})
        w->setEnabled(editando);
    for (QPushButton *b : qAsConst(m_w.botoesItens))
        b->setEnabled(editando);
}

QListWidget *layoutGrupos::listaAtual() const
{
    // Qt gives index -1 when nothing is current, which is read as the first tab or page. Tab 1 and
    // page 2, counted from 0, give 1 * 5 + 2 = 7, the list of group 8.
    const int aba = std::max(0, m_w.abas->currentIndex());
    const int pagina = std::max(0, m_w.caixas.at(aba)->currentIndex());
    return m_w.listas.at(aba * PAGINAS + pagina);
}

// Searches the lists in group order and returns the first hit, numbered from 1, which leaves 0
// free to mean that the item is in no group.
int layoutGrupos::grupoDoItem(uint32_t id) const
{
    for (int g = 0; g < m_w.listas.size(); ++g) {
        const QListWidget *lista = m_w.listas.at(g);
        for (int i = 0; i < lista->count(); ++i)
            if (linhaLista::idDe(lista->item(i)) == id)
                return g + 1;
    }
    return 0;
}

void layoutGrupos::removerItemDosGrupos(uint32_t id)
{
    const int grupo = grupoDoItem(id);
    if (grupo == 0)
        return;
    QListWidget *lista = m_w.listas.at(grupo - 1);
    for (int i = 0; i < lista->count(); ++i) {
        if (linhaLista::idDe(lista->item(i)) == id) {
            // takeItem hands ownership to the caller, hence the delete. Returning at once keeps
            // the loop from going on over rows that have shifted.
            delete lista->takeItem(i);
            return;
        }
    }
}

void layoutGrupos::anexar(QListWidget *lista, uint32_t id, const QString &nome)
{
    auto *item = new QListWidgetItem(nome);
    item->setData(Qt::UserRole, QVariant::fromValue<uint>(id));
    lista->addItem(item);
    // NoUpdate makes the new row current without selecting it. The lists allow multiple selection,
    // and a row selected here would be removed by the next excluirItensSelecionados.
    lista->setCurrentItem(item, QItemSelectionModel::NoUpdate);
}

// True stands for the first button, whatever its text: itensDoGrupoRecebidos passes "Manter"
// first, so there true means leave the item where it is. The empty third text leaves the box with
// two buttons.
bool layoutGrupos::perguntar(const QString &texto, const QString &sim, const QString &nao)
{
    return QMessageBox::question(this, windowTitle(), texto, sim, nao, QString(), 0, -1) == 0;
}

// Ends an edit, whether saved or cancelled. It wipes the name, the lists and both flags, so
// whatever has to be sent must be read before the call.
void layoutGrupos::voltarAoInicio()
{
    habilitarEdicao(false);
    m_editando = false;
    m_novo = false;
    m_w.excluir->setText(tr("E&xcluir"));
    esvaziarListas();
    for (QToolBox *caixa : qAsConst(m_w.caixas))
        caixa->setCurrentIndex(0);
    m_w.abas->setCurrentIndex(0);
    m_w.nome->clear();
    m_w.layouts->setFocus();
}

// Resets the state and sends the first request but does not show the window; nomesRecebidos does
// that.
void layoutGrupos::abrir()
{
    habilitarEdicao(false);
    m_editando = false;
    m_novo = false;
    const bool configuracao = m_conf->getLoginAdministrador();
    // An administrator's login works on layouts alone, so the vehicle box and its two buttons are
    // hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{m_w.veiculos, m_w.embarcar, m_w.desembarcar})
        w->setVisible(!configuracao);
    CaixaVeiculos::preencher(m_w.veiculos, tr("Selecione..."), m_conf->getEntradasVeiculos(),
                             [this](const stEntradaVeiculo &v) { return veiculoAceito(v); });
    m_pedidos.inicio();
}

void layoutGrupos::nomesRecebidos(const QStringList &nomes)
{
    if (nomes.size() == nomesGrupos::QUANTIDADE) {
        // Name 8 has i = 7 and goes to tool box 7 / 5 = 1, page 7 % 5 = 2, the same place
        // listaAtual computes. An answer of another size leaves the captions as they were, yet the
        // layouts are still requested and the window still opens.
        for (int i = 0; i < nomes.size(); ++i)
            m_w.caixas.at(i / PAGINAS)->setItemText(i % PAGINAS, legenda(i + 1, nomes.at(i)));
    } else {
        QMessageBox::information(this, windowTitle(), m_textos.erroNomes);
    }
    habilitarEdicao(false);
    m_editando = false;
    m_pedidos.layouts();
    QDialog::show();
}

void layoutGrupos::layoutsRecebidos(const QStringList &nomes, const QList<uint32_t> &ids)
{
    // A list answer that arrives while a layout is being made or edited (the answer to an
    // earlier save, say) must not load another layout into the slots the operator is filling:
    // the list is refilled quietly and keeps the layout being edited current.
    const bool emEdicao = m_novo || m_editando;
    // Read before clear, which deletes the item it comes from.
    const uint32_t atual = linhaLista::idDe(m_w.layouts->currentItem());
    // Outside an edit the blocker gets null and blocks nothing, so the change of row is signalled
    // as usual.
    const QSignalBlocker bloqueio(emEdicao ? m_w.layouts : nullptr);
    m_w.layouts->clear();
    const int n = std::min(nomes.size(), ids.size());
    for (int i = 0; i < n; ++i) {
        auto *item = new QListWidgetItem(nomes.at(i));
        item->setData(Qt::UserRole, QVariant::fromValue<uint>(ids.at(i)));
        m_w.layouts->addItem(item);
        if (emEdicao && ids.at(i) == atual)
            m_w.layouts->setCurrentItem(item);
    }
    if (emEdicao)
        return;
    esvaziarListas();
    m_w.layouts->setCurrentRow(0);
}

// Row -1 means that no layout is current: the lists are emptied and nothing is requested. Emptying
// them first also keeps the previous layout's items from showing until the new detail arrives.
void layoutGrupos::layoutAtualMudou(int linha)
{
    limpar();
    if (linha >= 0)
        m_pedidos.detalhe(linhaLista::idDe(m_w.layouts->item(linha)));
}

void layoutGrupos::detalheRecebido(const QStringList &nomes, const QList<uint32_t> &ids,
                                   const QList<uint16_t> &grupos)
{
    // The detail of a row chosen before "Adicionar" is no part of the new layout.
    if (m_novo)
        return;
    // A second answer (a reselection, or "Editar" right after a change of row) would
    // otherwise list every item twice.
    esvaziarListas();
    // The three lists run in parallel, so the shortest sets how many entries can be read.
    const int n = std::min({nomes.size(), ids.size(), grupos.size()});
    for (int i = 0; i < n; ++i) {
        const int grupo = grupos.at(i);
        // Group 8 goes to listas.at(7). With 15 lists, 0 and 16 are both out of range: such an
        // item is logged and left out, and the rest are still placed.
        if (grupo < 1 || grupo > m_w.listas.size()) {
            VELTO_LOG(SDebug::Metodos, " item %u fora dos grupos (%d)\n", ids.at(i), grupo);
            continue;
        }
        anexar(m_w.listas.at(grupo - 1), ids.at(i), nomes.at(i));
    }
    m_w.abas->setEnabled(true);
    for (QToolBox *caixa : qAsConst(m_w.caixas))
        caixa->setEnabled(true);
}

void layoutGrupos::gruposRecebidos(const QList<uint32_t> &ids, const QStringList &nomes)
{
    // Kept for copiarDoGrupo, which offers these groups for choice without a new request.
    m_idsGrupos = ids;
    m_nomesGrupos = nomes;
}

void layoutGrupos::on_btnAdicionar_clicked()
{
    habilitarListas(true);
    esvaziarListas();
    habilitarEdicao(true);
    m_editando = false;
    // From here detalheRecebido drops its answers. The row current in the layout list stays so,
    // which is why saving looks at m_editando and not at that row to tell a new layout.
    m_novo = true;
    m_w.excluir->setText(tr("&Cancelar"));
    m_w.nome->setText(tr("*novo"));
    m_w.nome->setFocus();
}

void layoutGrupos::on_btnEditar_clicked()
{
    const QListWidgetItem *atual = m_w.layouts->currentItem();
    if (!atual)
        return;
    habilitarEdicao(true);
    m_editando = true;
    m_w.excluir->setText(tr("&Cancelar"));
    m_w.nome->setText(atual->text());
    m_w.nome->setFocus();
    habilitarListas(true);
    esvaziarListas();
    // The lists stay empty until this detail arrives. The flag is already set, so a layout list
    // that arrives meanwhile keeps this row current.
    m_pedidos.detalhe(linhaLista::idDe(atual));
}

// Has two roles: during an edit it cancels and sends nothing, otherwise it deletes the current
// layout after a question. The list is requested again whatever the answer, after any deletion
// request.
void layoutGrupos::on_btnExcluir_clicked()
{
    if (m_editando || m_novo) {
        voltarAoInicio();
        return;
    }
    const QListWidgetItem *atual = m_w.layouts->currentItem();
    if (!atual)
        return;
    // Taken before the question, whose loop may reload the list.
    const uint32_t id = linhaLista::idDe(atual);
    if (perguntar(tr("Tem certeza que deseja excluir o seguinte layout? \n%1")
                      .arg(trechoLegivel::de(atual->text())),
                  tr("&Sim"), tr("&Não")))
        m_pedidos.exclusao(id);
    m_pedidos.layouts();
    QDialog::show();
}

void layoutGrupos::on_btnSalvar_clicked()
{
    QList<uint32_t> ids;
    QList<uint16_t> grupos;
    // Flattens the lists into two parallel ones, the inverse of detalheRecebido: item 42 in
    // listas.at(7) becomes id 42 with group 8. Items of a group keep their order on screen.
    for (int g = 0; g < m_w.listas.size(); ++g) {
        const QListWidget *lista = m_w.listas.at(g);
        for (int i = 0; i < lista->count(); ++i) {
            ids.append(linhaLista::idDe(lista->item(i)));
            grupos.append(uint16_t(g + 1));
        }
    }
    // Refusing here leaves the edit open with its flags and name intact.
    if (ids.isEmpty()) {
        QMessageBox::information(this, windowTitle(), m_textos.salvarVazio);
        return;
    }
    // A layout without a name could be neither told apart nor chosen again.
    if (m_w.nome->text().trimmed().isEmpty()) {
        QMessageBox::information(this, windowTitle(), tr("Informe o nome do layout!"));
        m_w.nome->setFocus();
        return;
    }
    const QListWidgetItem *atual = m_w.layouts->currentItem();
    // Id 0 marks a new layout. This must come before voltarAoInicio, which clears both m_editando
    // and the name.
    m_pedidos.gravacao(m_editando ? linhaLista::idDe(atual) : 0, m_w.nome->text(), ids, grupos);
    voltarAoInicio();
    m_pedidos.layouts();
    QDialog::show();
}

void layoutGrupos::adicionarItens()
{
    QStringList nomes;
    QList<uint32_t> ids;
    for (const Item &item : itensDisponiveis()) {
        // Offering only items that are in no group yet keeps each one from being placed twice.
        if (grupoDoItem(item.id) == 0) {
            nomes.append(item.nome);
            ids.append(item.id);
        }
    }
    frmSelecaoListWidget lista(this);
    lista.preencherLista(nomes, ids, m_textos.tituloLista);
    if (lista.exec() != QDialog::Accepted)
        return;
    QListWidget *destino = listaAtual();
    // The chosen rows belong to the selection dialog, which goes at the end of this method, so new
    // items are made from their id and text.
    for (const QListWidgetItem *escolhido : lista.getItensSelecionados())
        anexar(destino, linhaLista::idDe(escolhido), escolhido->text());
}

void layoutGrupos::copiarDoGrupo()
{
    frmSelecaoListWidget lista(this);
    lista.preencherLista(m_nomesGrupos, m_idsGrupos, m_textos.tituloLista);
    if (lista.exec() != QDialog::Accepted)
        return;
    // Sends one request per chosen group; the items are placed when itensDoGrupoRecebidos gets
    // them.
    for (const QListWidgetItem *escolhido : lista.getItensSelecionados())
        m_pedidos.itensDoGrupo(linhaLista::idDe(escolhido));
}

void layoutGrupos::itensDoGrupoRecebidos(const QList<uint32_t> &ids, const QStringList &nomes)
{
    const int n = std::min(ids.size(), nomes.size());
    for (int i = 0; i < n; ++i) {
        const uint32_t id = ids.at(i);
        // Looked up anew for each entry, so an id that occurs twice in one answer is found the
        // second time and asked about.
        const int grupo = grupoDoItem(id);
        if (grupo != 0) {
            if (perguntar(perguntaJaEncontrado(nomes.at(i), grupo), tr("Manter"), tr("Mover")))
                continue;
            // Must come before anexar: the removal deletes the first match in group order, which
            // could otherwise be the new entry.
            removerItemDosGrupos(id);
        }
        // The target is the page open when the answer is handled, not the one open when the group
        // was chosen.
        anexar(listaAtual(), id, nomes.at(i));
    }
}

void layoutGrupos::excluirItensSelecionados()
{
    // Only the entries the operator chose: another entry of the same name is another item.
    QListWidget *lista = listaAtual();
    const QList<QListWidgetItem *> selecionados = lista->selectedItems();
    // The row is looked up for each item because every removal shifts the rows below it.
    for (QListWidgetItem *item : selecionados)
        delete lista->takeItem(lista->row(item));
}

void layoutGrupos::on_btnEmbarcar_clicked()
{
    // Index 0 is the "Selecione..." entry and -1 means no entry at all; both are turned away.
    if (m_w.veiculos->currentIndex() < 1) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Você deve selecionar um veí\u00AD"
                                    "culo para embarcar!"));
        return;
    }
    const QListWidgetItem *atual = m_w.layouts->currentItem();
    if (!atual)
        return;
    // Both ids are read before the question opens, so the request carries the vehicle and layout
    // chosen when the button was pressed.
    const uint32_t veioid = m_w.veiculos->currentData().toUInt();
    const uint32_t id = linhaLista::idDe(atual);
    const dadosVeiculo veiculo = m_conf->getVeiculo(veioid);
    if (perguntar(
            perguntaEmbarque(atual->text(), m_w.veiculos->currentText(), veiculo.getEquipModelo()),
            tr("&Sim"), tr("&Não")))
        m_pedidos.embarque(veioid, id);
}

void layoutGrupos::on_btnDesembarcar_clicked()
{
    // "Selecione..." stands for no vehicle: the server would be asked about vehicle 0.
    if (m_w.veiculos->currentIndex() < 1) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Você deve selecionar um veí\u00AD"
                                    "culo para desembarcar!"));
        return;
    }
    const uint32_t veioid = m_w.veiculos->currentData().toUInt();
    if (perguntar(perguntaDesembarque(m_w.veiculos->currentText()), tr("&Sim"), tr("&Não")))
        m_pedidos.desembarque(veioid);
}

#include "moc_layoutgrupos.cpp"
