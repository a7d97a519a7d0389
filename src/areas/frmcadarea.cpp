/*
 * Keeps a filterable list of areas in step with the session's store and turns its buttons into
 * signals, most of which carry the chosen ids. show() asks for the list and blocks the window;
 * getAreasOk, on the answer to this window's own request, starts the fill and unblocks it.
 * carregaAreas lays the rows in over turns of the event loop, so the operator can filter, select
 * or delete while rows are still arriving. m_carga and m_lugar carry the state of that fill
 * between turns.
 */
#include "areas/frmcadarea.h"

#include "comum/cargaemturnos.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "pontos/cadastrolista.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"
#include "widgets/perguntasimnao.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

frmCadArea::frmCadArea(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_edtFiltro(new QLineEdit(this))
    , m_lstAreas(new QListWidget(this))
    , m_carga(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(tr("Cadastro de Áreas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_area.png")));
    m_edtFiltro->setObjectName(QStringLiteral("edtFiltro"));
    m_lstAreas->setObjectName(QStringLiteral("lstAreas"));
    m_lstAreas->setSelectionMode(QAbstractItemView::MultiSelection);
    // Every row one line high: a list at its largest is laid out without measuring each.
    m_lstAreas->setUniformItemSizes(true);

    QVBoxLayout *direita = cadastroLista::montar(this, tr("Lista de Áreas:"), tr("Filtro:"),
                                                 m_edtFiltro, m_lstAreas);
    const auto botao
        = [this, direita](const char *nome, const QString &texto, const QString &icone, auto slot) {
              connect(cadastroLista::botao(this, direita, nome, texto, icone),
                      &QPushButton::clicked, this, slot);
          };
    botao("btnAdicionar", tr("&Adicionar"), QStringLiteral(":/main/imagens/adicionar.png"),
          &frmCadArea::adicionar);
    botao("btnSelTodos", tr("&Selecionar todos"), QString(), &frmCadArea::btnSelTodos_clicked);
    botao("btnExibir", tr("Exibir no mapa"), QStringLiteral(":/main/imagens/mapa_exibir.png"),
          &frmCadArea::exibir);
    botao("btnRemover", tr("&Remover do mapa"), QStringLiteral(":/main/imagens/mapa_remover.png"),
          &frmCadArea::remover);
    botao("btnExcluir", tr("E&xcluir"), QStringLiteral(":/main/imagens/excluir.png"),
          &frmCadArea::excluir);
    botao("btnFechar", tr("&Fechar"), QStringLiteral(":/main/imagens/fechar.png"),
          &QDialog::reject);
    direita->addStretch();

    // The session can also announce areas without a request from here; that refill leaves the
    // window's enabled state alone.
    connect(m_conf, &cliConf::carregaAreas, this, &frmCadArea::carregaAreas);
    connect(m_edtFiltro, &QLineEdit::textChanged, this, &frmCadArea::edtFiltro_textChanged);
    connect(this, &QDialog::finished, this, &frmCadArea::janela_finished);
}

frmCadArea::~frmCadArea()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
}

// QWidget::show is not virtual, so the permission test and the request run only when the call is
// made on a frmCadArea. The window is shown disabled, and getAreasOk enables it again.
void frmCadArea::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadArea) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    emit getAreas(this);
    setEnabled(false);
    QDialog::show();
}

void frmCadArea::getAreasOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getAreasOk()\n");
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    carregaAreas();
    setEnabled(true);
}

void frmCadArea::limpar()
{
    // The load is stopped first: its last step dereferences m_lugar, and its row steps would add
    // to the list just cleared.
    m_carga->cancelar();
    m_lugar.reset();
    m_lstAreas->clear();
}

void frmCadArea::carregaAreas()
{
    VELTO_LOG(SDebug::Metodos, "carregaAreas()\n");
    // A list still being laid in keeps the place taken before it, unless the operator has
    // chosen an entry since.
    const LugarLista lugar(m_lstAreas);
    // An empty m_lugar is filled even during a load, because the last step below needs a value to
    // restore.
    if (!m_carga->emAndamento() || lugar.temAtual() || !m_lugar)
        m_lugar = lugar;
    // The old steps hold their own vector and would go on adding rows of the earlier answer.
    m_carga->cancelar();
    linhaLista::esvaziar(m_lstAreas, *m_carga);
    // In the store's order, laid in over turns of the event loop: one answer lists up to 50,000
    // areas, and a list filled in one call held the loop for most of a second.
    auto areas = std::make_shared<QVector<stEntradaLista>>(m_conf->getEntradasAreas());
    m_carga->iniciar(
        {CargaEmTurnos::porItens(areas->size(),
                                 [this, areas](int i) {
                                     const stEntradaLista &a = areas->at(i);
                                     QListWidgetItem *item = linhaLista::nova(
                                         a.descricao + QStringLiteral(": ") + a.nome, a.id);
                                     // The item joins the list before setHidden, which acts
                                     // through the owning list and does nothing without one. An
                                     // empty filter is contained in any text, so it hides nothing.
                                     m_lstAreas->addItem(item);
                                     // The filter typed meanwhile hides it as it comes.
                                     if (!item->text().contains(m_edtFiltro->text(),
                                                                Qt::CaseInsensitive))
                                         item->setHidden(true);
                                 }),
         CargaEmTurnos::deUmaVez([this] {
             // An entry the operator chose while the rows came in outweighs the old place.
             const LugarLista escolhido(m_lstAreas);
             (escolhido.temAtual() ? escolhido : *m_lugar).restaurar(m_lstAreas, nullptr);
             m_lugar.reset();
         })});
}

// Covers the rows already in; those still to come are tested by carregaAreas as they arrive.
void frmCadArea::edtFiltro_textChanged(QString texto)
{
    cadastroLista::filtrar(m_lstAreas, texto);
}

// Runs when the dialog ends through accept or reject, not after the plain hide() of adicionar,
// exibir and remover, so the filter survives those.
void frmCadArea::janela_finished(int)
{
    m_edtFiltro->clear();
}

void frmCadArea::adicionar()
{
    VELTO_LOG(SDebug::Metodos, "adicionar()\n");
    hide();
    emit adicionarArea();
}

void frmCadArea::exibir()
{
    const QList<uint32_t> ids = cadastroLista::idsSelecionados(m_lstAreas);
    if (ids.isEmpty())
        return;
    hide();
    emit exibirArea(ids);
}

void frmCadArea::remover()
{
    const QList<uint32_t> ids = cadastroLista::idsSelecionados(m_lstAreas);
    if (ids.isEmpty())
        return;
    hide();
    emit removerArea(ids);
}

void frmCadArea::btnSelTodos_clicked()
{
    // Every area, those still to come included.
    m_carga->concluir();
    cadastroLista::selecionarTodos(m_lstAreas);
}

void frmCadArea::excluir()
{
    VELTO_LOG(SDebug::Metodos, "excluir()\n");
    if (!m_lstAreas->currentItem())
        return;
    // No answer, and nothing more here, when the session ended under the question.
    if (!perguntarSimNao(this, windowTitle(), tr("Tem certeza que deseja excluir esta Área?")))
        return;
    // Read after the question, since rows may be laid in or replaced while it is open, which would
    // leave item pointers taken earlier dangling.
    const QList<QListWidgetItem *> selecionados = m_lstAreas->selectedItems();
    for (QListWidgetItem *item : selecionados) {
        // The id is read before the delete, which also takes the row out of the list; the row goes
        // at once, without waiting for an answer.
        emit excluirArea(this, item->data(Qt::UserRole).toUInt());
        delete item;
    }
}

#include "moc_frmcadarea.cpp"
