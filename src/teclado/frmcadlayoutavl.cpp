/*
 * Edits a named set of numbered messages in a scrolling column and sends each request out by a
 * signal that carries this window as requester. The base class drives the flow: the steps given to
 * definirPassos let it clear the fields, ask for the list and ask for a detail, and the slots
 * ending in Ok pass the answers back to it. Choosing a stored entry clears the form and requests
 * its texts; saving sends them all, and the confirmation requests the list again.
 */
#include "teclado/frmcadlayoutavl.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/textopermitido.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Upper limit in characters of a message field. setMaxLength also cuts text set from code, so a
// longer stored message is shown, and saved again, cut to this length.
constexpr int TAMANHO_MENSAGEM = 80;

} // namespace

frmCadLayoutAvl::frmCadLayoutAvl(QWidget *parent, cliConf *conf)
    : frmCadLayoutBase(parent, conf, tr("Lista de Layouts AVL:"), true)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmCadLayoutAvl"));
    setWindowTitle(tr("Cadastro de Layout AVL"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_teclado_kb60.png")));
    ledtNome->setValidator(textoPermitido::validador(ledtNome));

    auto *rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    auto *quadro = new QFrame(rolagem);
    auto *grade = new QGridLayout(quadro);
    for (int i = 0; i < NUM_MENSAGENS; ++i) {
        // Field names and labels count from 1 while the array counts from 0: i = 0 makes
        // ledtMensagem1, labelled 1 and kept in m_mensagens[0].
        auto *campo = new QLineEdit(quadro);
        campo->setObjectName(QStringLiteral("ledtMensagem%1").arg(i + 1));
        campo->setMaxLength(TAMANHO_MENSAGEM);
        campo->setValidator(textoPermitido::validador(campo));
        grade->addWidget(new QLabel(QString::number(i + 1), quadro), i, 0);
        grade->addWidget(campo, i, 1);
        m_mensagens.at(size_t(i)) = campo;
    }
    rolagem->setWidget(quadro);
    corpo->addWidget(rolagem);

    // These must be in place before the window is first shown or an entry is chosen, because the
    // base calls them without checking that they are set.
    Passos passos;
    passos.limpar = [this] { limpar(); };
    passos.pedirLista = [this] { emit getLayoutAvl(this); };
    passos.pedirDetalhe = [this](uint32_t id) { emit getDetalheLayoutAvl(this, id); };
    definirPassos(passos);

    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadLayoutAvl::adicionar);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadLayoutAvl::salvar);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadLayoutAvl::excluir);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadLayoutAvl::embarcar);
    connect(btnDesembarcar, &QPushButton::clicked, this, &frmCadLayoutAvl::desembarcar);
    connect(lstwLayouts, &QListWidget::currentItemChanged, this, &frmCadLayoutAvl::itemSelecionado);
}

void frmCadLayoutAvl::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    ledtNome->clear();
    for (QLineEdit *campo : m_mensagens)
        campo->clear();
}

// QWidget::show is not virtual, so the permission check in abrirCadastro runs for calls made
// through this class, not for those made through a QWidget or QDialog pointer.
void frmCadLayoutAvl::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    abrirCadastro(PermVisualizacao::JanCadLayoutAvl, TerminalLayout::Avl);
}

void frmCadLayoutAvl::getLayoutAvlOk(uint16_t ticket, QList<uint32_t> ids, QStringList nomes,
                                     QStringList rotulos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    listaRecebida(ticket, ids, nomes, rotulos);
}

void frmCadLayoutAvl::itemSelecionado(QListWidgetItem *atual, QListWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    entradaEscolhida(atual);
}

void frmCadLayoutAvl::getDetalheLayoutAvlOk(uint16_t ticket, QString nome, QStringList textos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // detalheRecebido runs first and sets the name, so a reply with another number of texts still
    // changes the name but leaves the message fields as they were.
    if (!detalheRecebido(ticket, nome) || textos.size() != NUM_MENSAGENS)
        return;
    for (int i = 0; i < NUM_MENSAGENS; ++i)
        m_mensagens.at(size_t(i))->setText(textos.at(i).trimmed());
}

void frmCadLayoutAvl::adicionar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    novaEntrada(tr("*novo"));
}

void frmCadLayoutAvl::editar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutAvl::salvar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!lstwLayouts->currentItem())
        return;
    const QString nome = nomeValidado();
    if (nome.isEmpty())
        return;
    // Blank messages are sent as empty strings, not skipped, since a text's position is its
    // message number and the detail slot takes only lists of exactly 64.
    QStringList textos;
    for (const QLineEdit *campo : m_mensagens)
        textos << campo->text().trimmed();
    emit insLayoutAvl(this, idAtual(), nome, textos);
}

void frmCadLayoutAvl::insLayoutAvlOk(uint16_t ticket, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    gravacaoConfirmada(ticket);
}

void frmCadLayoutAvl::excluir()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    uint32_t id = 0;
    if (confirmarExclusao(windowTitle(), tr("Tem certeza que deseja excluir este Layout?"), id))
        emit delLayoutAvl(this, id);
}

void frmCadLayoutAvl::embarcar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Only the two ids go out, so edits not yet saved are not part of what is embarked.
    if (confirmarEmbarque(tr("Você deve selecionar um layout e um veí\u00AD"
                             "culo para embarcar!"),
                          windowTitle(),
                          tr("Tem certeza que deseja embarcar o layout \"%1\" no veí\u00AD"
                             "culo %2?")))
        emit embarcarLayoutAvl(this, veiculoAtual(), idAtual());
}

void frmCadLayoutAvl::desembarcar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (confirmarDesembarque(tr("Você deve selecionar um veí\u00AD"
                                "culo para desembarcar!"),
                             tr("Desembarcar layout AVL"),
                             tr("Tem certeza que deseja desembarcar o layout do veí\u00AD"
                                "culo %1?")))
        emit desembarcarLayoutAvl(this, veiculoAtual());
}

#include "moc_frmcadlayoutavl.cpp"
