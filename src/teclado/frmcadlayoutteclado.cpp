/*
 * Shows one keypad layout at a time as editable fields and turns the operator's actions into
 * server requests. The constructor builds the fields and gives the base class three callbacks, for
 * emptying the form, asking for the list and asking for one layout's detail. Requests leave as
 * signals that carry this object; answers come back through the slots ending in Ok, which pass
 * their ticket to the base. The three field arrays are the shared state: limpar resets them, the
 * detail answer fills them and salvar reads them back. A text is tied to its key only by its
 * position in the array.
 */
#include "teclado/frmcadlayoutteclado.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/larguratexto.h"
#include "widgets/textopermitido.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Counted in characters. QLineEdit cuts longer text given by setText as well as typed text, so a
// preset must fit too: "CONFIRMAR PEDIDO DE COMUNICACAO" takes 31 of the 32.
constexpr int TAMANHO_MENSAGEM = 32;

// The pointers refer to string literals, which live as long as the program. The texts are only
// marked for translation here; tr() must be called where they are used.
struct Preconfigurada
{
    // Name only; the constructor puts the resource folder in front of it.
    const char *imagem;
    // Shown from construction until limpar or a detail answer writes another text into the field.
    const char *rotulo;
    // What limpar puts in the field, and so what salvar sends unless a detail answer replaced it.
    const char *texto;
};

// The keypad's fixed functions, in the order of their keys.
const std::array<Preconfigurada, frmCadLayoutTeclado::NUM_PRECONFIGURADAS> PRECONFIGURADAS{{
    {"kb60_acidente_na_via.png", QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "Acidente na via"),
     QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "ACIDENTE NA VIA")},
    {"kb60_acidente_com_veiculos.png",
     QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "Acidente com veí\u00AD"
                                              "culos"),
     QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "ACIDENTE COM VEICULOS")},
    {"kb60_confirmar_pedido_comunicao.png",
     QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "Confirmar pedido de comunicação"),
     QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "CONFIRMAR PEDIDO DE COMUNICACAO")},
    {"kb60_aceitar_mensagem.png", QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "Aceitar mensagem"),
     QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "ACEITAR MENSAGEM")},
    {"kb60_rejeitar_mensagem.png", QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "Rejeitar mensagem"),
     QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "REJEITAR MENSAGEM")},
}};

// The trip messages every new or cleared layout starts with.
const std::array<const char *, 4> VIAGEM{
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "INICIO DE VIAGEM"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "FIM DE VIAGEM"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "REINICIO DE VIAGEM"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "PERNOITE"),
};

} // namespace

// The base constructor has to provide ledtNome, corpo, the buttons and the list first, because
// this body uses them all. The new widgets belong to their Qt parents, so the arrays hold plain
// pointers and nothing here deletes them.
frmCadLayoutTeclado::frmCadLayoutTeclado(QWidget *parent, cliConf *conf)
    : frmCadLayoutBase(parent, conf, tr("Lista de Layouts de Teclado:"), false)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmCadLayoutTeclado"));
    setWindowTitle(tr("Cadastro de Layout de Teclados"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_teclado_kb60.png")));
    ledtNome->setValidator(textoPermitido::validador(ledtNome));

    // Builds one titled column and stores its field pointers through campos, which must have room
    // for NUM_MENSAGENS entries. Both message columns use it, so they keep the same limits and
    // validator.
    const auto coluna = [&](const QString &titulo, const char *prefixo, QLineEdit **campos) {
        auto *quadro = new QFrame(this);
        auto *caixa = new QVBoxLayout(quadro);
        caixa->addWidget(new QLabel(titulo, quadro));
        for (int i = 0; i < NUM_MENSAGENS; ++i) {
            auto *campo = new QLineEdit(quadro);
            // Object names count from 1 while the array counts from 0: index 0 is ledtMensagem1
            // and index 14 is ledtMensagem15.
            campo->setObjectName(QLatin1String(prefixo) + QString::number(i + 1));
            campo->setMaxLength(TAMANHO_MENSAGEM);
            campo->setValidator(textoPermitido::validador(campo));
            caixa->addWidget(campo);
            campos[i] = campo;
        }
        // Takes up the spare height, so the fields stay together at the top.
        caixa->addStretch();
        return quadro;
    };
    auto *colunas = new QHBoxLayout;
    colunas->addWidget(coluna(tr("Mensagens:"), "ledtMensagem", m_mensagens.data()));
    colunas->addWidget(coluna(tr("Defeito:"), "ledtDefeito", m_defeitos.data()));
    auto *quadro = new QFrame(this);
    auto *grade = new QGridLayout(quadro);
    // The title fills row 0 across both columns, which is why preset i sits in row i + 1.
    grade->addWidget(new QLabel(tr("Pré-configurada:"), quadro), 0, 0, 1, 2);
    for (int i = 0; i < NUM_PRECONFIGURADAS; ++i) {
        const Preconfigurada &p = PRECONFIGURADAS.at(size_t(i));
        auto *figura = new QLabel(quadro);
        figura->setPixmap(QPixmap(QStringLiteral(":/main/imagens/") + QLatin1String(p.imagem)));
        auto *campo = new QLineEdit(tr(p.rotulo), quadro);
        campo->setObjectName(QStringLiteral("ledtPreconfigurada%1").arg(i + 1));
        campo->setMaxLength(TAMANHO_MENSAGEM);
        // Blocks typing only; setText still works, and limpar and the detail answer rely on that.
        campo->setReadOnly(true);
        grade->addWidget(figura, i + 1, 0);
        grade->addWidget(campo, i + 1, 1);
        m_preconfiguradas.at(size_t(i)) = campo;
    }
    // Empty widgets fill rows 6 to 15, giving the grid 16 rows: as many as a title and 15 messages
    // take in the other columns.
    for (int linha = NUM_PRECONFIGURADAS + 1; linha <= NUM_MENSAGENS; ++linha)
        grade->addWidget(new QWidget(quadro), linha, 0, 1, 2);
    colunas->addWidget(quadro);
    corpo->addLayout(colunas);

    // The callbacks capture this, which is sound because the base that keeps them is part of the
    // same object. The signals they emit name this form as the requester.
    Passos passos;
    passos.limpar = [this] { limpar(); };
    passos.pedirLista = [this] { emit getLayoutTeclado(this); };
    passos.pedirDetalhe = [this](uint32_t id) { emit getDetalhesLayoutTeclado(this, id); };
    definirPassos(passos);

    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadLayoutTeclado::adicionar);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadLayoutTeclado::salvar);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadLayoutTeclado::excluir);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadLayoutTeclado::embarcar);
    connect(lstwLayouts, &QListWidget::currentItemChanged, this,
            &frmCadLayoutTeclado::layoutSelecionado);
}

void frmCadLayoutTeclado::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    ledtNome->clear();
    for (int i = 0; i < NUM_MENSAGENS; ++i) {
        // VIAGEM has 4 entries, so indexes 0 to 3 get a trip message and 4 to 14 become empty. The
        // size test also keeps at() from throwing beyond the fourth.
        m_mensagens.at(size_t(i))->setText(size_t(i) < VIAGEM.size() ? tr(VIAGEM.at(size_t(i)))
                                                                     : QString());
        m_defeitos.at(size_t(i))->clear();
    }
    for (int i = 0; i < NUM_PRECONFIGURADAS; ++i)
        m_preconfiguradas.at(size_t(i))->setText(tr(PRECONFIGURADAS.at(size_t(i)).texto));
    // Has to come after the last setText, since the widths are taken from the texts now in the
    // fields.
    mostrarTextosInteiros();
}

void frmCadLayoutTeclado::mostrarTextosInteiros()
{
    for (QLineEdit *campo : m_mensagens)
        larguraTexto::acomodarCampo(campo, campo->text());
    for (QLineEdit *campo : m_defeitos)
        larguraTexto::acomodarCampo(campo, campo->text());
    for (QLineEdit *campo : m_preconfiguradas)
        larguraTexto::acomodarCampo(campo, campo->text());
}

void frmCadLayoutTeclado::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    abrirCadastro(PermVisualizacao::JanCadLayoutKb60, TerminalLayout::Kb60);
}

void frmCadLayoutTeclado::getLayoutTecladoOk(uint16_t ticket, QList<uint32_t> ids,
                                             QStringList nomes)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    listaRecebida(ticket, ids, nomes);
}

void frmCadLayoutTeclado::layoutSelecionado(QListWidgetItem *atual, QListWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    entradaEscolhida(atual);
}

// Texts are matched to fields by index. The base is asked first, so it has handled the answer even
// when the message count then stops the fields from being filled.
void frmCadLayoutTeclado::getDetalhesLayoutTecladoOk(uint16_t ticket, QString nome,
                                                     QStringList mensagens, QStringList defeitos,
                                                     QStringList preconfiguradas)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!detalheRecebido(ticket, nome) || mensagens.size() != NUM_MENSAGENS)
        return;
    // The size check above makes at(i) valid for the messages. The other two lists are not
    // checked, so value(i) is used: a short list leaves its remaining fields empty.
    for (int i = 0; i < NUM_MENSAGENS; ++i) {
        m_mensagens.at(size_t(i))->setText(mensagens.at(i));
        m_defeitos.at(size_t(i))->setText(defeitos.value(i));
    }
    for (int i = 0; i < NUM_PRECONFIGURADAS; ++i)
        m_preconfiguradas.at(size_t(i))->setText(preconfiguradas.value(i));
    mostrarTextosInteiros();
}

void frmCadLayoutTeclado::adicionar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    novaEntrada(tr("*novo"));
}

void frmCadLayoutTeclado::editar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

// Entry i of the result is the text of field i. Blank fields are kept as empty strings, so the
// list has exactly quantidade entries; dropping them would shift later texts to other keys and
// break the count the detail slot demands.
QStringList frmCadLayoutTeclado::textos(const QLineEdit *const *campos, int quantidade) const
{
    QStringList r;
    for (int i = 0; i < quantidade; ++i)
        r << campos[i]->text();
    return r;
}

// Sends nothing without a current row, which supplies the id, or when nomeValidado returns an
// empty name.
void frmCadLayoutTeclado::salvar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!lstwLayouts->currentItem())
        return;
    const QString nome = nomeValidado();
    if (nome.isEmpty())
        return;
    // The three lists have the same type, so the compiler would not notice a swap: messages,
    // defects, presets.
    emit atualizarLayoutTeclado(this, idAtual(), nome, textos(m_mensagens.data(), NUM_MENSAGENS),
                                textos(m_defeitos.data(), NUM_MENSAGENS),
                                textos(m_preconfiguradas.data(), NUM_PRECONFIGURADAS));
}

void frmCadLayoutTeclado::atualizarLayoutTecladoOk(uint16_t ticket, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    gravacaoConfirmada(ticket);
}

void frmCadLayoutTeclado::excluir()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Filled in by confirmarExclusao through its last argument and used only when that returns
    // true.
    uint32_t id = 0;
    if (confirmarExclusao(windowTitle(), tr("Tem certeza que deseja excluir este Layout?"), id))
        emit excluirLayoutTeclado(this, id);
}

// The signal takes the vehicle before the layout; both are plain 32-bit numbers, so a swapped
// order would still compile.
void frmCadLayoutTeclado::embarcar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (confirmarEmbarque(tr("Você deve selecionar um layout e um veículo para embarcar!"),
                          windowTitle(),
                          tr("Tem certeza que deseja embarcar o layout \"%1\" no veí\u00AD"
                             "culo %2?")))
        emit embarcarLayoutTeclado(this, veiculoAtual(), idAtual());
}

#include "moc_frmcadlayoutteclado.cpp"
