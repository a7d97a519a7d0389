/*
 * Runs the editor of layouts, their groups, and the points and areas of each group. Opening starts
 * a chain in which each answer asks for the next list: layouts, messages, groups, reference
 * points, three kinds of area, and last the relations that fill the groups. Requests leave as
 * signals and answers come back through slots. The selected layout decides which pages tbGrupos
 * holds, and idsGrupos keeps the group id of each page at the same index. Prompts and dialogs run
 * their own event loops, in which a reload may arrive, so ids are kept and looked up again
 * afterwards.
 */
#include "rotograma/frmrotogramafalado.h"

#include "comum/acoesembarcadas.h"
#include "comum/areaseta.h"
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "comum/relacaogrupopontoarea.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "rotograma/embarquelayoutrotograma.h"
#include "rotograma/frmeditargruporotograma.h"
#include "rotograma/frmitensanaliserotograma.h"
#include "rotograma/frmitensanaliserotogramavelocidadearea.h"
#include "rotograma/inputdialog.h"
#include "rotograma/itensrotograma.h"
#include "sessao/cliconf.h"
#include "teclado/frmselecionarveiculos.h"
#include "widgets/embarqueaguarde.h"
#include "widgets/linhalista.h"
#include "widgets/textopermitido.h"

#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The kinds of area the arrow requests name.
uint8_t tipoSeta(const QString &tipo)
{
    if (tipo == TipoItemRotograma::areaQzt)
        return 1;
    if (tipo == TipoItemRotograma::circular)
        return 2;
    // A plain area ends here, and so would a text that matches neither kind above.
    return 0;
}

} // namespace

// The name prompt is held as a function, with the InputDialog as its default, so setPrompt() can
// swap it without touching the handlers that ask for names.
frmRotogramaFalado::frmRotogramaFalado(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_prompt([this](const QString &titulo, const QString &rotulo, int tamanho,
                      const QString &inicial) {
        return InputDialog::obterTexto(this, titulo, rotulo, tamanho, inicial);
    })
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    aguarde = new EmbarqueAguarde(this);
    // One shot, started once in exibir(): the limit covers the whole loading chain and not each
    // answer. encerrarAguarde() stops it.
    m_tempoLimite.setSingleShot(true);
    m_tempoLimite.setInterval(TEMPO_LIMITE_AGUARDE_MS);
    connect(&m_tempoLimite, &QTimer::timeout, this, [this] {
        interromperCarregamento(tr("O servidor não respondeu a tempo: o Rotograma Falado não "
                                   "foi carregado."));
    });
    // The embark request is passed on with this window as its requester. comandoAceito() depends
    // on that, since ehMeu() compares the requester stored for the ticket.
    embarque = new EmbarqueLayoutRotograma(this, conf);
    connect(embarque, &EmbarqueLayoutRotograma::embarqueRotograma, this,
            [this](uint16_t comando, uint32_t idLayout, QList<uint32_t> veiculos) {
                emit embarqueRotograma(this, comando, idLayout, veiculos);
            });
    lblMensagemErro->hide();
    for (QTreeWidget *arvore : {treeAcoesEntrar, treeAcoesSair}) {
        arvore->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        arvore->expandAll();
    }
    // Called by hand to put the new form in its state without a layout: buttons off, no pages,
    // blank summary.
    on_lstwLayouts_currentItemChanged(nullptr, nullptr);
    lePesquisar->setValidator(textoPermitido::validador(this));
    lePesquisar->setMaxLength(20);
}

void frmRotogramaFalado::setPrompt(Prompt prompt)
{
    m_prompt = std::move(prompt);
}

// The ticket leads to the stored command, and both its requester and its number must match.
// Checking the requester alone would let an answer to another of this window's commands pass for
// the expected one.
bool frmRotogramaFalado::ehMeu(uint16_t ticket, int32_t codigo) const
{
    const stComando pedido = m_conf->getComando(ticket);
    return pedido.solicitante == this && pedido.nrComando == codigo;
}

// --- opening and the loading chain

void frmRotogramaFalado::exibir()
{
    VELTO_LOG(SDebug::Metodos, "exibir()\n");
    // Without this permission bit the window is not shown and nothing is requested.
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadRotogramaFalado) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição de acesso"), tr("Permissão negada!"));
        return;
    }
    QDialog::show();
    emit getInfoSemParametro(this, Comando::GetRotogramas);
    // The wait window is application modal and may not be closed while the chain runs, so no
    // handler of the editor can be clicked on half-loaded data. encerrarAguarde() undoes this at
    // the end of the load, on a refusal, on a lost connection or when the time runs out.
    aguarde->setWindowFlags(Qt::SplashScreen);
    aguarde->setPodeFechar(false);
    aguarde->setAguardando(true);
    aguarde->setWindowModality(Qt::ApplicationModal);
    aguarde->show();
    m_tempoLimite.start();
}

void frmRotogramaFalado::encerrarAguarde()
{
    // The timer stops first, so that it cannot report a load that has already ended. Closing is
    // allowed again before close() is called, because exibir() had forbidden it.
    m_tempoLimite.stop();
    aguarde->setPodeFechar(true);
    aguarde->setAguardando(false);
    aguarde->close();
}

// A load that cannot end closes the editor, as a refusal does, and says why.
void frmRotogramaFalado::interromperCarregamento(const QString &motivo)
{
    VELTO_LOG(SDebug::Erros, " carregamento interrompido\n");
    // The application-modal wait window has to go before another box can be used. The message
    // comes last because it blocks until answered, and it hangs on the parent because this dialog
    // is hidden by then.
    encerrarAguarde();
    reject();
    QMessageBox::critical(parentWidget(), tr("Rotograma Falado"), motivo);
}

void frmRotogramaFalado::conexaoPerdida()
{
    // Deletions still waiting for an answer will not get it on this connection. An id left in the
    // set would keep its group out of later lists and swallow the next iuGrupoOk() for it.
    gruposExcluidos.clear();
    // With no load under way the editor stays open with what it has.
    if (!aguarde->isAguardando())
        return;
    interromperCarregamento(tr("A conexão com o servidor foi perdida: o Rotograma Falado não "
                               "foi carregado."));
}

void frmRotogramaFalado::updateDadosDeRotograma()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Starts the same chain as exibir(), but with no wait window and no time limit, so the
    // operator can go on working while the lists are replaced.
    emit getInfoSemParametro(this, Comando::GetRotogramas);
}

// Rebuilds the rows from the full map and selects the one whose id is 'atual'. Callers pass 0 when
// there is no row to select again. Selecting a row runs on_lstwLayouts_currentItemChanged(), which
// rebuilds the group pages.
void frmRotogramaFalado::carregarListaLayouts(uint32_t atual)
{
    lstwLayouts->clear();
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it) {
        auto *item = new QListWidgetItem(it.value());
        item->setData(Qt::UserRole, QVariant::fromValue<uint>(it.key()));
        lstwLayouts->addItem(item);
        if (it.key() == atual)
            lstwLayouts->setCurrentItem(item);
    }
}

void frmRotogramaFalado::ackGetRotogramas(MapIntStr &lista)
{
    VELTO_LOG(SDebug::Metodos, "ackGetRotogramas()\n");
    lePesquisar->clear();
    // This map stays complete while a search removes rows from the widget, and
    // on_btnLimpar_clicked() restores the rows from it.
    layouts = lista;
    carregarListaLayouts(0);
    emit getInfoSemParametro(this, Comando::GetMensagensRotogramas);
}

void frmRotogramaFalado::ackGetMensagensRotogramas(MapIntStr &entrada, MapIntStr &saida)
{
    VELTO_LOG(SDebug::Metodos, "ackGetMensagensRotogramas()\n");
    // Kept as members because the summary looks texts up by id and the dialogs receive pointers to
    // these two maps.
    mensagensEntrada = entrada;
    mensagensSaida = saida;
    emit getInfoSemParametro(this, Comando::GetGruposRotograma);
}

void frmRotogramaFalado::ackGetGruposRotograma(GruposRotograma &lista)
{
    VELTO_LOG(SDebug::Metodos, "ackGetGruposRotograma()\n");
    grupos = lista;
    // A list asked for before a deletion of ours still holds the group.
    for (const uint32_t id : qAsConst(gruposExcluidos))
        grupos.remove(id);
    emit getPontosReferencia(this);
}

// From here the answers carry a ticket. The same lists may be answered to another requester, and
// without the check such an answer would push this chain forward.
void frmRotogramaFalado::getPontosReferenciaOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (ehMeu(ticket, Comando::GetPontosReferencia))
        emit getAreasQzt(this);
}

void frmRotogramaFalado::getAreasQztOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (ehMeu(ticket, Comando::GetAreasQzt))
        emit getAreas(this);
}

void frmRotogramaFalado::getAreasOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (ehMeu(ticket, Comando::GetAreas))
        emit getAreaCircular(this);
}

void frmRotogramaFalado::getAreaCircularOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!ehMeu(ticket, Comando::GetAreaCircular))
        return;
    // All four lists are in place only now, so the catalogues are built here, before the relations
    // that refer to their entries are requested.
    montarCatalogos();
    emit getInfoSemParametro(this, Comando::GetPontosAreasRotograma);
}

// Each catalogue maps a pair of kind and id to a name, a number of vertices and a rule flag. The
// kind is part of the key because a circle and a polygon may have the same id.
void frmRotogramaFalado::montarCatalogos()
{
    catalogoPontos.clear();
    catalogoAreas.clear();
    // Points and QZT areas count as 4 vertices, a circle as 1 and a polygon as its own number. A
    // group with one point, one circle and a polygon of 6 therefore adds up to 4 + 1 + 6 = 11.
    for (const dadosPontoReferencia &p : m_conf->getPontosReferencia(true, false))
        catalogoPontos.insert({TipoItemRotograma::ponto, p.getPoreoid()}, {p.getNome(), 4, false});
    for (const dadosAreaQzt &a : m_conf->getAreasQzt())
        catalogoAreas.insert({TipoItemRotograma::areaQzt, a.getAreqztoid()},
                             {a.getNome(), 4, a.getRegra()});
    for (const dadosAreaCircular &a : m_conf->getAreasCircular())
        catalogoAreas.insert({TipoItemRotograma::circular, a.getIdArea()},
                             {a.getNome(), 1, a.getRegra() != 0});
    const QList<QStringList> linhas = m_conf->getAreas();
    // The first row names the columns: areoid, arenome, arequantpontos, ..., areregra.
    for (int i = 1; i < linhas.size(); ++i) {
        // value() gives an empty text for a missing column, which the conversions turn into 0, so
        // a short row does not read out of range.
        const QStringList &l = linhas.at(i);
        catalogoAreas.insert({TipoItemRotograma::area, l.value(0).toUInt()},
                             {l.value(1), l.value(2).toInt(), l.value(5).toInt() != 0});
    }
}

void frmRotogramaFalado::getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea> &relacoes)
{
    VELTO_LOG(SDebug::Metodos, "getPontosAreasRotogramaOk()\n");
    // The groups arrived without contents; the relations put the points and areas into them. The
    // signal goes out after that, so its receivers get the filled groups.
    aplicarRelacoes(grupos, relacoes);
    emit atualizaAreasGrupos(grupos);
    encerrarAguarde();
    // Selected last, because the handler builds the pages from the groups and both catalogues,
    // which are complete only at this point.
    lstwLayouts->setCurrentRow(0);
}

// --- layouts

void frmRotogramaFalado::limparGrupos()
{
    // Removing a page can change the current index, and the handler would then read idsGrupos,
    // which still lists the removed pages until the loop is over.
    const QSignalBlocker bloqueio(tbGrupos);
    while (tbGrupos->count() > 0) {
        QWidget *pagina = tbGrupos->widget(0);
        tbGrupos->removeItem(0);
        // QToolBox::removeItem() takes the page out but does not delete it, so it is freed here.
        delete pagina;
    }
    idsGrupos.clear();
    areasPorNome.clear();
    totalVertices = 0;
}

// The page has no parent yet; the toolbox takes ownership when the caller adds it.
QListWidget *frmRotogramaFalado::novaPagina()
{
    auto *lista = new QListWidget;
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setStyleSheet(QStringLiteral("QScrollBar:horizontal { height: 0px; } "
                                        "QScrollBar:vertical { width: 15px; }"));
    return lista;
}

// A group "Norte" with 9 vertices gives "Norte (9 vértices)", followed by the road-direction mark
// when the complement is not zero. Both values go into one arg() call, so a "%2" typed in a
// group's name is not taken for a placeholder.
QString frmRotogramaFalado::tituloGrupo(const grupoRotograma &grupo, int vertices) const
{
    QString titulo = tr("%1 (%2 vértices)").arg(grupo.nome, QString::number(vertices));
    if (grupo.acoes.complemento != 0)
        titulo += tr(" ( SENTIDO DA VIA )");
    return titulo;
}

void frmRotogramaFalado::mostrarLimiteVertices()
{
    // Exactly MAX_VERTICES is still allowed. With 3 above it the text asks to remove 3, and
    // embarking stays disabled while the layout shown is over the limit.
    const bool excedido = totalVertices > MAX_VERTICES;
    if (excedido)
        lblMensagemErro->setText(
            tr("Limite de vértices atingido. Favor reduzir %n vértices do Layout", nullptr,
               totalVertices - MAX_VERTICES));
    lblMensagemErro->setVisible(excedido);
    btnEmbarcarLayout->setEnabled(!excedido);
}

void frmRotogramaFalado::on_lstwLayouts_currentItemChanged(QListWidgetItem *atual,
                                                           QListWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    for (QPushButton *b :
         {btnRenomearLayout, btnExcluirLayout, btnEmbarcarLayout, btnAdicionarGrupo})
        b->setEnabled(atual != nullptr);
    // The old pages, the name map and the vertex total belong to the previous selection and are
    // dropped in either case, with or without a new layout.
    limparGrupos();
    if (!atual) {
        limparResumoAcoes();
        // limparGrupos() kept the toolbox silent, so the handler is called by hand with -1 to
        // switch the group buttons off.
        on_tbGrupos_currentChanged(-1);
        return;
    }
    const uint32_t idLayout = atual->data(Qt::UserRole).toUInt();
    {
        const QSignalBlocker bloqueio(tbGrupos);
        for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
            // 'grupos' holds the groups of all layouts together; those of the others are passed
            // over.
            if (it->idLayout != idLayout)
                continue;
            QListWidget *pagina = novaPagina();
            int vertices = 0;
            for (const chaveItemRotograma &chave : it->pontos) {
                const auto item = catalogoPontos.constFind(chave);
                // A key without a catalogue entry gets no row and adds no vertices, but it stays
                // in the group.
                if (item == catalogoPontos.cend())
                    continue;
                pagina->addItem(item->nome);
                vertices += item->vertices;
            }
            for (const chaveItemRotograma &chave : it->areas) {
                const auto item = catalogoAreas.constFind(chave);
                if (item == catalogoAreas.cend())
                    continue;
                pagina->addItem(item->nome);
                vertices += item->vertices;
                // Only areas are recorded. on_btnVelocidadeAreaGrupo_clicked() takes a name
                // missing from this map for a point.
                areasPorNome.insert(item->nome, chave);
            }
            totalVertices += vertices;
            const int indice = tbGrupos->addItem(pagina, tituloGrupo(*it, vertices));
            // Inserted at the index the toolbox returned, which keeps idsGrupos and the pages
            // aligned.
            idsGrupos.insert(indice, it.key());
        }
    }
    mostrarLimiteVertices();
    if (idsGrupos.isEmpty()) {
        limparResumoAcoes();
        on_tbGrupos_currentChanged(-1);
        return;
    }
    tbGrupos->setCurrentIndex(0);
    // The first page became current while the signals were blocked, so setCurrentIndex(0) reports
    // no change and the handler has to be called directly.
    on_tbGrupos_currentChanged(0);
}

void frmRotogramaFalado::on_tbGrupos_currentChanged(int indice)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // An index alone is not enough: without a recorded id there is no group for the buttons to act
    // on.
    const bool comGrupo = indice >= 0 && !idsGrupos.isEmpty();
    if (indice < 0)
        limparResumoAcoes();
    for (QPushButton *b : {btnExcluirGrupo, btnRenomearGrupo, btnEditarAcoes, btnEditarGrupo})
        b->setEnabled(comGrupo);
    // A page beyond the recorded ids has no group to summarise; reading idsGrupos at that index
    // would be out of range.
    if (!comGrupo || indice >= idsGrupos.size())
        return;
    const auto grupo = grupos.constFind(idsGrupos.at(indice));
    if (idsGrupos.at(indice) != 0 && grupo != grupos.cend())
        atualizarResumoAcoes(grupo->acoes);
}

bool frmRotogramaFalado::layoutExiste(const QString &nome) const
{
    for (int i = 0; i < lstwLayouts->count(); ++i)
        if (lstwLayouts->item(i)->text() == nome)
            return true;
    return false;
}

void frmRotogramaFalado::on_btnNovoLayout_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    adicionandoGrupo = false;
    const QString nome = m_prompt(tr("Cadastrar Layout Rotograma Falado"),
                                  tr("Digite o nome do novo Layout:"), 50, QString());
    if (nome.isEmpty())
        return;
    if (layoutExiste(nome)) {
        QMessageBox::information(this, tr("Nome já cadastrado"),
                                 tr("Nome de Layout de Rotograma Falado já cadastrado."));
        return;
    }
    // Id 0 asks for a new layout. The row is added only when iuLayoutRotogramaOk() brings the id
    // the server gave it.
    emit iuLayoutRotograma(this, Comando::IuLayoutRotograma, 0, nome);
}

void frmRotogramaFalado::iuLayoutRotogramaOk(uint32_t id, QString nome)
{
    VELTO_LOG(SDebug::Metodos, "iuLayoutRotogramaOk()\n");
    if (id == 0)
        return;
    // Creations and renames both end here. An unknown id is a new layout: it gets a row and
    // becomes the selection. For a known id only the map is updated, since
    // on_btnRenomearLayout_clicked() has already changed the row's text.
    if (!layouts.contains(id)) {
        auto *item = new QListWidgetItem(nome);
        item->setData(Qt::UserRole, QVariant::fromValue<uint>(id));
        lstwLayouts->addItem(item);
        layouts.insert(id, nome);
        lstwLayouts->setCurrentItem(item);
    }
    layouts.insert(id, nome);
}

void frmRotogramaFalado::on_btnRenomearLayout_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QListWidgetItem *atual = lstwLayouts->currentItem();
    if (!atual)
        return;
    adicionandoGrupo = false;
    // Taken before the prompt, whose loop may reload the list.
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    const int linha = lstwLayouts->row(atual);
    const QString antigo = atual->text();
    const QString nome = m_prompt(tr("Renomear Layout Rotograma Falado"),
                                  tr("Digite o novo nome do Layout:"), 50, antigo);
    if (nome.isEmpty() || nome == antigo)
        return;
    if (layoutExiste(nome)) {
        QMessageBox::information(this, tr("Nome já cadastrado"),
                                 tr("Nome de Layout de Rotograma Falado já cadastrado."));
        return;
    }
    // The row is searched again by id, with its old position passed along. item() returns null for
    // a row out of range, so a layout that left the list is not touched.
    if (QListWidgetItem *item = lstwLayouts->item(linhaLista::reencontrar(lstwLayouts, id, linha)))
        item->setText(nome);
    emit iuLayoutRotograma(this, Comando::IuLayoutRotograma, id, nome);
}

void frmRotogramaFalado::on_btnExcluirLayout_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QListWidgetItem *atual = lstwLayouts->currentItem();
    if (!atual)
        return;
    // Taken before the question, whose loop may reload the list.
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    const int linha = lstwLayouts->row(atual);
    // This form of question() returns the position of the button pressed: 0 is "Sim", 1 is "Não"
    // and -1 is Escape. Anything but 0 keeps the layout.
    if (QMessageBox::question(
            this, tr("Excluir Layout Rotograma Falado"),
            tr("Deseja realmente excluir o Layout %1?").arg(trechoLegivel::de(atual->text())),
            tr("&Sim"), tr("&Não"), QString(), 0, -1)
        != 0)
        return;
    emit iuLayoutRotograma(this, Comando::ExcluirLayoutRotograma, id, QString());
    // takeItem() hands the row over to the caller, hence the delete. The row goes at once, without
    // waiting for the server's answer.
    delete lstwLayouts->takeItem(linhaLista::reencontrar(lstwLayouts, id, linha));
    layouts.remove(id);
}

// --- groups

uint32_t frmRotogramaFalado::idGrupoAtual() const
{
    // 0 stands for no group, and the callers take it as a reason to do nothing.
    const int indice = tbGrupos->currentIndex();
    return indice >= 0 && indice < idsGrupos.size() ? idsGrupos.at(indice) : 0;
}

// idsGrupos covers just the layout on screen, so the same name may be used in another layout.
bool frmRotogramaFalado::grupoExisteNoLayout(const QString &nome) const
{
    for (const uint32_t id : idsGrupos) {
        const auto grupo = grupos.constFind(id);
        if (grupo != grupos.cend() && grupo->nome == nome)
            return true;
    }
    return false;
}

void frmRotogramaFalado::on_btnAdicionarGrupo_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QListWidgetItem *layout = lstwLayouts->currentItem();
    if (!layout)
        return;
    // Taken before the prompt, whose loop may reload the list.
    const uint32_t idLayout = layout->data(Qt::UserRole).toUInt();
    adicionandoGrupo = true;
    // Checked before the prompt, so that nobody types a name that cannot be used.
    if (tbGrupos->count() >= MAX_GRUPOS) {
        QMessageBox::critical(this, tr("Erro"),
                              tr("Número maximo de grupos permitidos atingido. ")
                                  + QStringLiteral("\r\n")
                                  + tr("Não é possivel cadastrar novos Grupos."));
        return;
    }
    QString nome
        = m_prompt(tr("Adicionar Grupo"), tr("Digite o nome do novo Grupo:"), 30, QString());
    adicionandoGrupo = false;
    uint32_t comRegras = 0;
    // The prompt reports the road-direction choice as a marker at the end of the name. It is cut
    // off before the checks below, so a marker with no name counts as empty and the duplicate
    // search compares the bare name.
    if (nome.endsWith(InputDialog::marcadorComRegras)) {
        comRegras = 1;
        nome.chop(1);
    }
    if (nome.isEmpty())
        return;
    if (grupoExisteNoLayout(nome)) {
        QMessageBox::information(this, tr("Nome já cadastrado"),
                                 tr("Nome de Grupo já cadastrado para o Layout"));
        return;
    }
    // Id 0 asks for a new group; its page appears when iuGrupoOk() receives the record.
    emit iuGrupoRotograma(this, Comando::IuGrupoRotograma, 0, idLayout, nome, comRegras);
}

// Points and areas share one loop: a key not found among the points is looked up among the areas.
// A point and a circle give 4 + 1 = 5.
int frmRotogramaFalado::verticesGrupo(const grupoRotograma &grupo) const
{
    int vertices = 0;
    for (const chaveItemRotograma &chave : grupo.pontos + grupo.areas)
        vertices += catalogoPontos.value(chave, catalogoAreas.value(chave)).vertices;
    return vertices;
}

// Creations, renames and deletions are all answered here. A deletion is recognised by its id in
// gruposExcluidos and ends at once, because the page and the record are already gone. Otherwise
// the record is stored first, and the pages change only if the group belongs to the selected
// layout.
void frmRotogramaFalado::iuGrupoOk(grupoRotograma &grupo)
{
    VELTO_LOG(SDebug::Metodos, "iuGrupoOk()\n");
    // The answer to a deletion is the deleted group's record.
    if (gruposExcluidos.remove(grupo.id))
        return;
    // The record carries no contents: a renamed group keeps its points and areas.
    auto guardado = grupos.find(grupo.id);
    if (guardado == grupos.end()) {
        guardado = grupos.insert(grupo.id, grupo);
    } else {
        guardado->nome = grupo.nome;
        guardado->idLayout = grupo.idLayout;
        guardado->acoes = grupo.acoes;
    }
    // A group of another layout has no page here, and a renamed group has one already.
    const QListWidgetItem *layout = lstwLayouts->currentItem();
    if (!layout || layout->data(Qt::UserRole).toUInt() != grupo.idLayout)
        return;
    const int existente = idsGrupos.indexOf(grupo.id);
    if (existente >= 0) {
        tbGrupos->setItemText(existente, tituloGrupo(*guardado, verticesGrupo(*guardado)));
        if (tbGrupos->currentIndex() == existente)
            atualizarResumoAcoes(guardado->acoes);
        return;
    }
    int indice = 0;
    {
        // The first page added to an empty toolbox becomes current at once, and the handler would
        // run before the page's id is in idsGrupos.
        const QSignalBlocker bloqueio(tbGrupos);
        indice = tbGrupos->addItem(novaPagina(), tituloGrupo(grupo, 0));
        idsGrupos.insert(indice, grupo.id);
    }
    atualizarResumoAcoes(grupo.acoes);
    // A page that is already current causes no change signal, so the handler is called directly.
    // For any other page, setCurrentIndex() runs it.
    if (tbGrupos->currentIndex() == indice)
        on_tbGrupos_currentChanged(indice);
    else
        tbGrupos->setCurrentIndex(indice);
}

void frmRotogramaFalado::on_btnRenomearGrupo_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const uint32_t id = idGrupoAtual();
    const auto grupo = grupos.constFind(id);
    if (id == 0 || grupo == grupos.cend())
        return;
    adicionandoGrupo = false;
    // Copied, because the prompt's loop may replace the groups and leave the iterator invalid.
    // After the prompt only the id and this text are used.
    const QString antigo = grupo->nome;
    const QString nome
        = m_prompt(tr("Renomear Grupo"), tr("Digite o novo nome do Grupo:"), 30, antigo);
    if (nome.isEmpty() || nome == antigo)
        return;
    if (grupoExisteNoLayout(nome)) {
        QMessageBox::information(this, tr("Nome já cadastrado"),
                                 tr("Nome de Grupo já cadastrado para o Layout"));
        return;
    }
    // The prompt's and the box's loops may have reloaded the groups or moved their pages.
    const auto renomeado = grupos.constFind(id);
    const int indice = idsGrupos.indexOf(id);
    if (renomeado == grupos.cend() || indice < 0)
        return;
    // The bare name stands until iuGrupoOk() writes the full title again, with the vertices and
    // the road-direction mark.
    tbGrupos->setItemText(indice, nome);
    emit iuGrupoRotograma(this, Comando::IuGrupoRotograma, id, renomeado->idLayout, nome,
                          renomeado->acoes.complemento);
}

void frmRotogramaFalado::on_btnExcluirGrupo_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const int atual = tbGrupos->currentIndex();
    if (atual < 0)
        return;
    // The group asked about is the one deleted, whatever the question's loop changed.
    const uint32_t id = idGrupoAtual();
    if (QMessageBox::question(this, tr("Excluir Grupo Rotograma Falado"),
                              tr("Tem certeza que deseja excluir o Grupo %1?")
                                  .arg(trechoLegivel::de(tbGrupos->itemText(atual))),
                              tr("&Sim"), tr("&Não"), QString(), 0, -1)
        != 0)
        return;
    const int indice = idsGrupos.indexOf(id);
    if (id == 0 || indice < 0)
        return;
    // Recorded before the request goes out, so that the answer and any list still on its way find
    // the id already in the set.
    gruposExcluidos.insert(id);
    // The layout id is read from the record here, before the record is removed below.
    emit iuGrupoRotograma(this, Comando::ExcluirGrupoRotograma, id, grupos.value(id).idLayout,
                          QString(), 0);
    QWidget *pagina = tbGrupos->widget(indice);
    // The id leaves before the page, since removeItem() may run the handler, which reads
    // idsGrupos. With ids 7, 8, 9 and page 1 deleted, index 1 must already mean 9 by then.
    idsGrupos.removeAt(indice);
    tbGrupos->removeItem(indice);
    delete pagina;
    grupos.remove(id);
}

void frmRotogramaFalado::on_btnEditarGrupo_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const uint32_t id = idGrupoAtual();
    const auto aberto = grupos.constFind(id);
    if (id == 0 || aberto == grupos.cend())
        return;
    frmEditarGrupoRotograma dialogo(this, *aberto, layouts, grupos, catalogoPontos, catalogoAreas);
    // If the editor is closed by a refusal or a lost connection, the open dialog is rejected too.
    // Its exec() then returns and the handler ends without changing the group.
    connect(this, &QDialog::rejected, &dialogo, &QDialog::reject);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The dialog's loop may have reloaded the groups or moved their pages.
    const auto grupo = grupos.find(id);
    const int indice = idsGrupos.indexOf(id);
    if (grupo == grupos.end() || indice < 0)
        return;
    // The dialog returns either areas or points, never both. The two lists of the group are
    // cleared below, so switching from one kind to the other drops the former contents.
    const bool areas = dialogo.isListaAreas();
    const MapaItensRotograma escolhidos
        = areas ? dialogo.getAreasSelecionadas() : dialogo.getPontosSelecionados();
    auto *pagina = qobject_cast<QListWidget *>(tbGrupos->widget(indice));
    pagina->clear();
    grupo->pontos.clear();
    grupo->areas.clear();
    int vertices = 0;
    for (auto it = escolhidos.cbegin(); it != escolhidos.cend(); ++it) {
        pagina->addItem(it->nome);
        vertices += it->vertices;
        if (areas) {
            areasPorNome.insert(it->nome, it.key());
            grupo->areas.append(it.key());
        } else {
            grupo->pontos.append(it.key());
        }
    }
    tbGrupos->setItemText(indice, tituloGrupo(*grupo, vertices));
    btnEmbarcarLayout->setEnabled(true);
    lblMensagemErro->hide();
    // The request carries bare ids, so the kind is expressed by the list an id is in. QZT area 12
    // and circle 5 give qzt = [12] and circulares = [5], with the other two lists empty.
    QList<uint32_t> pontos, qzt, poligonos, circulares;
    for (const chaveItemRotograma &chave : qAsConst(grupo->pontos))
        pontos.append(chave.id);
    for (const chaveItemRotograma &chave : qAsConst(grupo->areas)) {
        if (chave.tipo == TipoItemRotograma::areaQzt)
            qzt.append(chave.id);
        else if (chave.tipo == TipoItemRotograma::area)
            poligonos.append(chave.id);
        else if (chave.tipo == TipoItemRotograma::circular)
            circulares.append(chave.id);
    }
    // The complete new contents are sent and not the difference from the old ones.
    emit associarPontoAreaGrupoRotograma(this, id, pontos, qzt, poligonos, circulares);
}

void frmRotogramaFalado::on_btnEditarAcoes_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const uint32_t id = idGrupoAtual();
    const auto grupo = grupos.find(id);
    if (id == 0 || grupo == grupos.end())
        return;
    // The dialog edits a copy: the group keeps its actions when the operator cancels.
    acoesEmbarcadas acoes = grupo->acoes;
    frmItensAnaliseRotograma dialogo(m_conf, this, tbGrupos->itemText(tbGrupos->currentIndex()),
                                     &acoes, &mensagensEntrada, &mensagensSaida);
    connect(this, &QDialog::rejected, &dialogo, &QDialog::reject);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    atualizarResumoAcoes(acoes);
    // Looked up again because a reload during the dialog may have replaced the map the first
    // iterator pointed into.
    const auto salvo = grupos.find(id);
    if (salvo != grupos.end())
        salvo->acoes = acoes;
    emit setAcoesRotograma(this, id, acoes);
}

void frmRotogramaFalado::on_btnFechar_clicked()
{
    accept();
}

// --- action summary

void frmRotogramaFalado::limparResumoAcoes()
{
    // Both trees must have the same shape in the form: item 0 with three rows for the speed limit
    // and item 1 with two for the message and the limit's state. Values go into column 1. With
    // fewer rows child() would return null and the call on it would crash.
    for (QTreeWidget *arvore : {treeAcoesEntrar, treeAcoesSair}) {
        for (int c = 0; c < 3; ++c)
            arvore->topLevelItem(0)->child(c)->setText(1, QStringLiteral("---"));
        for (int c = 0; c < 2; ++c)
            arvore->topLevelItem(1)->child(c)->setText(1, QString());
    }
    btnEditarAcoes->setEnabled(false);
}

void frmRotogramaFalado::atualizarResumoAcoes(const acoesEmbarcadas &acoes)
{
    // A group with road-direction rules has a complement other than zero, and the whole panel is
    // hidden for it. The texts below are written all the same.
    const bool painel = acoes.complemento == 0;
    for (QWidget *w :
         std::initializer_list<QWidget *>{label, treeAcoesEntrar, treeAcoesSair, btnEditarAcoes})
        w->setVisible(painel);

    QTreeWidgetItem *entrada = treeAcoesEntrar->topLevelItem(0);
    if (acoes.limiteEntradaLigado != 0) {
        entrada->child(0)->setText(1, tr("%1 km/h").arg(acoes.velEntradaSeco));
        entrada->child(1)->setText(1, tr("%1 km/h").arg(acoes.velEntradaChuva));
        entrada->child(2)->setText(
            1, tr("%n segundos", nullptr, static_cast<int>(acoes.tempoAtivacao)));
    } else {
        entrada->child(0)->setText(1, tr("NÃO SERÁ ALTERADO"));
        entrada->child(1)->setText(1, tr("NÃO SERÁ ALTERADO"));
        entrada->child(2)->setText(1, QStringLiteral("---"));
    }
    QTreeWidgetItem *saida = treeAcoesSair->topLevelItem(0);
    // Three cases on leaving: limit on with the default restored shows "PADRÃO" and "Sim"; limit
    // on without it shows the speeds, such as "80km/h", and "Não"; limit off shows no change. The
    // restore flag counts only while the limit is on, so it is tested together with it.
    if (acoes.limiteSaidaLigado != 0 && acoes.restaurarPadrao) {
        saida->child(0)->setText(1, tr("PADRÃO"));
        saida->child(1)->setText(1, tr("PADRÃO"));
        saida->child(2)->setText(1, tr("Sim"));
    } else if (acoes.limiteSaidaLigado != 0) {
        saida->child(0)->setText(1, tr("%1km/h").arg(acoes.velSaidaSeco));
        saida->child(1)->setText(1, tr("%1km/h").arg(acoes.velSaidaChuva));
        saida->child(2)->setText(1, tr("Não"));
    } else {
        saida->child(0)->setText(1, tr("NÃO SERÁ ALTERADO"));
        saida->child(1)->setText(1, tr("NÃO SERÁ ALTERADO"));
        saida->child(2)->setText(1, QStringLiteral("---"));
    }
    // Fills the second branch of either tree. Message id 0 means off; an id that is not in the map
    // gives an empty text.
    const auto comunicacao
        = [](QTreeWidget *arvore, uint32_t audio, const MapIntStr &mensagens, uint32_t limite) {
              QTreeWidgetItem *linha = arvore->topLevelItem(1);
              linha->child(0)->setText(1, audio == 0 ? tr("DESLIGADO") : mensagens.value(audio));
              linha->child(1)->setText(1, limite != 0 ? tr("LIGADO") : tr("DESLIGADO"));
          };
    comunicacao(treeAcoesEntrar, acoes.audioEntrada, mensagensEntrada, acoes.limiteEntradaLigado);
    comunicacao(treeAcoesSair, acoes.audioSaida, mensagensSaida, acoes.limiteSaidaLigado);
    btnEditarAcoes->setEnabled(true);
}

// --- layout search

void frmRotogramaFalado::on_btnPesquisar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QString texto = lePesquisar->text();
    if (texto.isEmpty())
        return;
    // Runs from the last row to the first, because taking a row out shifts those after it. The
    // match ignores case and accepts any part of the name: "sul" keeps "Rota Sul". A second search
    // narrows what the first one left.
    for (int i = lstwLayouts->count() - 1; i >= 0; --i)
        if (!lstwLayouts->item(i)->text().contains(texto, Qt::CaseInsensitive))
            delete lstwLayouts->takeItem(i);
    // The selected layout may have been filtered out; the first remaining row then takes its
    // place. On an empty list this selects nothing.
    if (!lstwLayouts->currentItem())
        lstwLayouts->setCurrentRow(0);
}

void frmRotogramaFalado::on_btnLimpar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    lePesquisar->clear();
    // With as many rows as layouts nothing is filtered out, and the list is left alone so that the
    // pages are not rebuilt for nothing.
    if (lstwLayouts->count() == layouts.size())
        return;
    const QListWidgetItem *atual = lstwLayouts->currentItem();
    // The id is read before the call, since the rebuild deletes the row that 'atual' points to.
    carregarListaLayouts(atual ? atual->data(Qt::UserRole).toUInt() : 0);
    if (!lstwLayouts->currentItem())
        lstwLayouts->setCurrentRow(0);
}

// --- area arrows

void frmRotogramaFalado::on_btnVelocidadeAreaGrupo_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const int indice = tbGrupos->currentIndex();
    if (indice < 0 || idGrupoAtual() == 0)
        return;
    const auto *pagina = qobject_cast<QListWidget *>(tbGrupos->widget(indice));
    const QListWidgetItem *item = pagina ? pagina->currentItem() : nullptr;
    if (!item) {
        QMessageBox::critical(this, windowTitle(), tr("Favor selecionar uma área com setas"));
        return;
    }
    // The rows carry only a name, so the kind and id come from the map filled along with the
    // pages.
    const auto chave = areasPorNome.constFind(item->text());
    if (chave == areasPorNome.cend()) {
        QMessageBox::critical(this, windowTitle(),
                              tr("O item selecionado é um ponto e não uma área!"));
        return;
    }
    // Kept in members because two answers are still to come: the authentication, which gives the
    // page's address, and then the arrows. Both the arrow request and the final save use this
    // pair.
    idAreaSeta = chave->id;
    tipoAreaSeta = tipoSeta(chave->tipo);
    emit autenticacaoAreaSetas(this);
}

void frmRotogramaFalado::autenticacaoAreaSetasOk(uint16_t ticket, uint32_t login, QString chave,
                                                 QString endereco)
{
    VELTO_LOG(SDebug::Metodos, "autenticacaoAreaSetasOk()\n");
    // Another window asks for the same authentication; its answer is not ours to act on.
    if (!ehMeu(ticket, Comando::AutenticacaoAreaSetas))
        return;
    QUrl url(endereco);
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("velto"), QStringLiteral("true"));
    consulta.addQueryItem(QStringLiteral("locale"),
                          QLocale::countryToString(QLocale::system().country()));
    consulta.addQueryItem(QStringLiteral("login"), QString::number(login));
    consulta.addQueryItem(QStringLiteral("key"), chave);
    consulta.addQueryItem(QStringLiteral("areaSeta"), QStringLiteral("true"));
    // Replaces any query the received address already had.
    url.setQuery(consulta);
    urlAreaSeta = url.toString(QUrl::FullyEncoded);
    // The arrows' answer carries no ticket, so this flag is what tells that the editor asked for
    // them. It is raised before the signal, in case the answer comes while the signal is still
    // being handled.
    m_setasPedidas = true;
    emit getAreaSetas(this, idAreaSeta, tipoAreaSeta);
}

void frmRotogramaFalado::getAreaSetasOK(QList<areaSeta> &setas)
{
    VELTO_LOG(SDebug::Metodos, "getAreaSetasOK()\n");
    if (!m_setasPedidas)
        return;
    // Lowered before any box or dialog opens, so that a further answer arriving in their loops is
    // ignored instead of opening a second dialog.
    m_setasPedidas = false;
    if (setas.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("Erro zero setas"));
        return;
    }
    frmItensAnaliseRotogramaVelocidadeArea dialogo(nullptr, m_conf);
    // The dialog receives a pointer and edits this very list, which is why 'setas' can be sent as
    // it stands after acceptance. The setters only store what they are given, so they come before
    // montarJanela() builds the window from it.
    dialogo.setSetas(&setas);
    dialogo.setArea(idAreaSeta, tipoAreaSeta);
    dialogo.setUrl(urlAreaSeta);
    dialogo.setMensagens(&mensagensEntrada, &mensagensSaida);
    dialogo.montarJanela();
    connect(this, &QDialog::rejected, &dialogo, &QDialog::reject);
    if (dialogo.exec() == QDialog::Accepted)
        emit inserirAtualizarSeta(this, idAreaSeta, tipoAreaSeta, setas);
}

// --- embarking

void frmRotogramaFalado::on_btnEmbarcarLayout_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QListWidgetItem *atual = lstwLayouts->currentItem();
    if (!atual)
        return;
    // The layout id is fixed now, but the check is passed as a function: it looks at the groups as
    // they are when it is called, not as they are at the click.
    embarque->abrirSeletor(atual->data(Qt::UserRole).toUInt(),
                           [this] { return validarGruposLayout(); });
}

bool frmRotogramaFalado::validarGruposLayout()
{
    // With no layout selected the check receives id 0.
    const QListWidgetItem *atual = lstwLayouts->currentItem();
    return EmbarqueLayoutRotograma::validarGruposLayout(
        this, grupos, atual ? atual->data(Qt::UserRole).toUInt() : 0);
}

// --- answers to commands

void frmRotogramaFalado::comandoAceito(uint16_t comando, uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Only this editor's own embarks: another window's acceptance is not news here.
    if (!ehMeu(ticket, comando))
        return;
    embarque->comandoAceito(comando, idsGrupos, grupos);
}

void frmRotogramaFalado::comandoRecusado(uint16_t, uint16_t ticket, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Any refused command of this window counts, so only the requester is compared; ehMeu() would
    // also demand one given command number.
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    // Arrows that still arrive after the refusal must not open their dialog over a closed editor.
    m_setasPedidas = false;
    // The editor closes: the next opening reloads what the server holds.
    gruposExcluidos.clear();
    encerrarAguarde();
    // reject() also emits rejected, which closes a group, action or arrow dialog still open.
    reject();
}

#include "moc_frmrotogramafalado.cpp"
