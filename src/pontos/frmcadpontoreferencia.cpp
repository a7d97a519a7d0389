/*
 * Shows a filterable list of reference points and turns its buttons into signals that carry point
 * ids. Opening the window checks a permission, asks the server for the points and keeps the window
 * disabled until the answer with its own ticket arrives. The rows come from the session object
 * through a loader that can still have some to lay in, so clearing or selecting everything goes
 * through the loader first. Each row holds its text and, as user data, the point id, and the
 * actions work on those ids.
 */
#include "pontos/frmcadpontoreferencia.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "pontos/cadastrolista.h"
#include "pontos/cargalistacadastro.h"
#include "sessao/cliconf.h"
#include "widgets/perguntasimnao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

// The loader is built from the list and the filter field, so both must be declared before it in
// the class: members are initialised in declaration order, whatever order is written here.
frmCadPontoReferencia::frmCadPontoReferencia(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_classe(QStringLiteral("frmCadPontoReferencia"))
    , m_conf(conf)
    , m_edtFiltro(new QLineEdit(this))
    , m_lstPontos(new QListWidget(this))
    , m_carga(new CargaListaCadastro(m_lstPontos, m_edtFiltro, this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(tr("Cadastro de Pontos de Referência"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_ponto_referencia.png")));
    m_edtFiltro->setObjectName(QStringLiteral("edtFiltro"));
    m_lstPontos->setObjectName(QStringLiteral("lstPontos"));
    m_lstPontos->setSelectionMode(QAbstractItemView::MultiSelection);

    QVBoxLayout *direita = cadastroLista::montar(this, tr("Lista de pontos de referência:"),
                                                 tr("Filtro:"), m_edtFiltro, m_lstPontos);
    // The slot parameter is auto so that members of this class and QDialog::reject can both be
    // passed.
    const auto botao
        = [this, direita](const char *nome, const QString &texto, const QString &icone, auto slot) {
              connect(cadastroLista::botao(this, direita, nome, texto, icone),
                      &QPushButton::clicked, this, slot);
          };
    botao("btnAdicionar", tr("&Adicionar"), QStringLiteral(":/main/imagens/adicionar.png"),
          &frmCadPontoReferencia::adicionar);
    botao("btnEditar", tr("&Editar"), QStringLiteral(":/main/imagens/editar.png"),
          &frmCadPontoReferencia::editar);
    botao("btnSelTodos", tr("&Selecionar todos"), QString(),
          &frmCadPontoReferencia::btnSelTodos_clicked);
    botao("btnExibir", tr("Exi&bir no mapa"), QStringLiteral(":/main/imagens/mapa_exibir.png"),
          &frmCadPontoReferencia::exibir);
    botao("btnRemover", tr("&Remover do mapa"), QStringLiteral(":/main/imagens/mapa_remover.png"),
          &frmCadPontoReferencia::remover);
    botao("btnExcluir", tr("E&xcluir"), QStringLiteral(":/main/imagens/excluir.png"),
          &frmCadPontoReferencia::excluir);
    botao("btnFechar", tr("&Fechar"), QStringLiteral(":/main/imagens/fechar.png"),
          &QDialog::reject);
    // Comes after the last button, so that spare height gathers below the column instead of
    // between the buttons.
    direita->addStretch();

    // Reloads the list whenever the session announces new points, even when another window asked
    // for them.
    connect(m_conf, &cliConf::carregaPontosReferencia, this,
            &frmCadPontoReferencia::carregaPontosReferencia);
    connect(m_edtFiltro, &QLineEdit::textChanged, this,
            &frmCadPontoReferencia::edtFiltro_textChanged);
    // QDialog emits finished when it is accepted, rejected or closed, but not on a plain hide(),
    // so the filter survives exibir().
    connect(this, &QDialog::finished, this, &frmCadPontoReferencia::janela_finished);
}

frmCadPontoReferencia::~frmCadPontoReferencia()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
}

void frmCadPontoReferencia::limpar()
{
    // Goes through the loader and not straight to the widget, since the loader may still have rows
    // to lay in.
    m_carga->limpar();
}

void frmCadPontoReferencia::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    // The permissions are a bit mask: a zero result means the bit for this window is missing, and
    // nothing is requested or shown.
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadPontoReferencia) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    // The local table is emptied by the answer itself: a refused or lost request leaves the
    // points that every other window shows.
    emit getPontosReferencia(this);
    // Stays disabled until getPontosReferenciaOk recognises the answer, so no action runs on rows
    // about to be replaced.
    setEnabled(false);
    QDialog::show();
}

void frmCadPontoReferencia::getPontosReferenciaOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getPontosReferenciaOk()\n");
    // The ticket leads back to the object that asked. An answer to another window must not enable
    // this one while its own request is pending.
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    VELTO_LOG(SDebug::Metodos, "getPontosReferenciaOk() continuando\n");
    carregaPontosReferencia();
    setEnabled(true);
}

void frmCadPontoReferencia::carregaPontosReferencia()
{
    VELTO_LOG(SDebug::Metodos, "carregaPontosReferencia()\n");
    // The loader gets one function that fetches the points and one that turns a point into a row.
    // Login "ana" and name "Posto 4" give the text "ana: Posto 4", with the id beside it for
    // idDe() to read back.
    m_carga->carregar<dadosPontoReferencia>(
        [this] { return m_conf->getPontosReferencia(false, false); },
        [](const dadosPontoReferencia &p) {
            return CargaListaCadastro::Linha{p.getLogin() + QStringLiteral(": ") + p.getNome(),
                                             QVariant::fromValue<uint32_t>(p.getPoreoid())};
        });
}

void frmCadPontoReferencia::edtFiltro_textChanged(QString texto)
{
    cadastroLista::filtrar(m_lstPontos, texto);
}

void frmCadPontoReferencia::janela_finished(int)
{
    // Emptying a field that held text emits textChanged, which runs the filter again with an empty
    // text, so the next opening does not start with an old search.
    m_edtFiltro->clear();
}

void frmCadPontoReferencia::adicionar()
{
    VELTO_LOG(SDebug::Metodos, "adicionar()\n");
    emit adicionarPontoReferencia();
}

uint32_t frmCadPontoReferencia::idDe(const QListWidgetItem *item)
{
    return item->data(Qt::UserRole).toUInt();
}

QList<uint32_t> frmCadPontoReferencia::idsSelecionados() const
{
    return cadastroLista::idsSelecionados(m_lstPontos);
}

void frmCadPontoReferencia::editar()
{
    VELTO_LOG(SDebug::Metodos, "editar()\n");
    // The list allows several selected rows, but editing needs exactly one: none and more than one
    // are refused with different messages.
    const QList<uint32_t> ids = idsSelecionados();
    if (ids.isEmpty()) {
        QMessageBox::critical(this, tr("Editar"), tr("Selecione um ponto para editar!"));
        return;
    }
    if (ids.size() > 1) {
        QMessageBox::critical(this, tr("Editar"), tr("Selecione somente um ponto para editar!"));
        return;
    }
    // A named local is needed because the signal takes a non-const reference, which cannot bind to
    // a temporary. It dies when this method returns, so a receiver must copy what it wants to
    // keep.
    dadosPontoReferencia ponto = m_conf->getPontoReferencia(ids.first());
    emit editar_ponto_referencia(ponto);
}

void frmCadPontoReferencia::exibir()
{
    VELTO_LOG(SDebug::Metodos, "exibir()\n");
    const QList<uint32_t> ids = idsSelecionados();
    if (ids.isEmpty())
        return;
    // The ids were copied beforehand, so the signal does not depend on the list once the window is
    // hidden.
    hide();
    emit exibirPontoReferencia(ids);
}

void frmCadPontoReferencia::remover()
{
    VELTO_LOG(SDebug::Metodos, "remover()\n");
    const QList<uint32_t> ids = idsSelecionados();
    if (!ids.isEmpty())
        emit removerPontoReferencia(ids);
}

void frmCadPontoReferencia::btnSelTodos_clicked()
{
    // Every point, those still to come included.
    m_carga->concluir();
    cadastroLista::selecionarTodos(m_lstPontos);
}

void frmCadPontoReferencia::excluir()
{
    VELTO_LOG(SDebug::Metodos, "excluir()\n");
    if (!m_lstPontos->currentItem())
        return;
    // No answer, and nothing more here, when the session ended under the question.
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Tem certeza que deseja excluir este(s) ponto(s)?")))
        return;
    // Must run before the rows are deleted, because remover() takes its ids from the selection.
    remover();
    // Read after the question, whose event loop may let the list be reloaded and leave earlier
    // item pointers dangling. The returned list is a copy, so deleting items inside the loop does
    // not disturb it.
    const QList<QListWidgetItem *> selecionados = m_lstPontos->selectedItems();
    for (QListWidgetItem *item : selecionados) {
        emit excluirPontoReferencia(this, idDe(item));
        // Deleting an item also takes it out of the widget. Its id has to be read first, as the
        // line above does.
        delete item;
    }
}

#include "moc_frmcadpontoreferencia.cpp"
