/*
 * Runs the list, buttons, vehicle box and name field shared by the layout windows, either built
 * here or taken over through adotar. Answers are matched by ticket: one belongs to this window
 * only if the command stored in m_conf names it as requester. List entries carry their layout id
 * in Qt::UserRole, with 0 for one not yet saved, and deleting and embarking depend on that.
 * abrirCadastro starts the cycle of list, choice, detail and save, which runs through the steps in
 * m_passos.
 */
#include "teclado/frmcadlayoutbase.h"

#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "widgets/caixaveiculos.h"
#include "widgets/linhalista.h"
#include "widgets/perguntasimnao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

frmCadLayoutBase::frmCadLayoutBase(QWidget *parent, cliConf *conf, bool comDesembarque)
    : QDialog(parent)
    , m_conf(conf)
    , m_comDesembarque(comDesembarque)
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

frmCadLayoutBase::frmCadLayoutBase(QWidget *parent, cliConf *conf, const QString &rotuloLista,
                                   bool comDesembarque)
    : frmCadLayoutBase(parent, conf, comDesembarque)
{
    const auto botao = [this](const char *nome, const QString &texto, const char *icone) {
        return novoBotaoCadastro(this, nome, texto, icone);
    };
    Widgets w;
    w.lista = new QListWidget(this);
    w.lista->setObjectName(QStringLiteral("lstwLayouts"));
    w.adicionar = botao("btnAdicionar", tr("&Adicionar"), "adicionar.png");
    w.excluir = botao("btnExcluir", tr("E&xcluir"), "excluir.png");
    w.salvar = botao("btnSalvar", tr("&Salvar"), "salvar.png");
    w.fechar = botao("btnFechar", tr("&Fechar"), "fechar.png");
    w.veiculos = new QComboBox(this);
    w.veiculos->setObjectName(QStringLiteral("cmbVeiculos"));
    w.embarcar = botao("btnEmbarcar", tr("E&mbarcar"), "embarcar.png");
    w.desembarcar = botao("btnDesembarcar", tr("&Desembarcar"), "desembarcar.png");
    w.nome = new QLineEdit(this);
    w.nome->setObjectName(QStringLiteral("ledtNome"));
    adotar(w);

    auto *lista = new QVBoxLayout;
    lista->addWidget(new QLabel(rotuloLista, this));
    lista->addWidget(lstwLayouts);
    auto *botoes = new QVBoxLayout;
    for (QWidget *b :
         std::initializer_list<QWidget *>{btnAdicionar, btnExcluir, btnSalvar, btnFechar})
        botoes->addWidget(b);
    botoes->addStretch();
    for (QWidget *b : std::initializer_list<QWidget *>{cmbVeiculos, btnEmbarcar, btnDesembarcar})
        botoes->addWidget(b);
    auto *acima = new QHBoxLayout;
    acima->addLayout(lista);
    acima->addLayout(botoes);
    auto *nome = new QHBoxLayout;
    nome->addWidget(new QLabel(tr("Nome:"), this));
    nome->addWidget(ledtNome);
    corpo = new QVBoxLayout;
    corpo->addLayout(nome);
    auto *janela = new QVBoxLayout(this);
    janela->addLayout(acima);
    janela->addLayout(corpo);
}

// Must run before the methods that touch the list, boxes or buttons, which use these pointers
// unchecked. btnDesembarcar is needed even when disembarking is off, because it is hidden rather
// than left out.
void frmCadLayoutBase::adotar(const Widgets &widgets)
{
    lstwLayouts = widgets.lista;
    btnAdicionar = widgets.adicionar;
    btnExcluir = widgets.excluir;
    btnSalvar = widgets.salvar;
    btnFechar = widgets.fechar;
    cmbVeiculos = widgets.veiculos;
    btnEmbarcar = widgets.embarcar;
    btnDesembarcar = widgets.desembarcar;
    ledtNome = widgets.nome;
    btnDesembarcar->setVisible(m_comDesembarque);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmCadLayoutBase::permitido(uint64_t bitVisualizacao)
{
    // A mask with several bits would pass on any one of them: rights 0110 against 0100 give 0100
    // and open the window, against 1000 they give 0 and refuse it.
    if ((m_conf->getPermVisualizacao() & bitVisualizacao) != 0)
        return true;
    QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
    return false;
}

void frmCadLayoutBase::aplicarModoConfiguracao()
{
    const bool paraVeiculos = !m_conf->getLoginAdministrador();
    cmbVeiculos->setVisible(paraVeiculos);
    btnEmbarcar->setVisible(paraVeiculos);
    btnDesembarcar->setVisible(paraVeiculos && m_comDesembarque);
}

void frmCadLayoutBase::preencherVeiculos(TerminalLayout terminal)
{
    CaixaVeiculos::preencher(cmbVeiculos, tr("Selecione..."),
                             m_conf->getEntradasVeiculosTerminal(terminal));
}

bool frmCadLayoutBase::meu(uint16_t ticket) const
{
    return m_conf->getComando(ticket).solicitante == this;
}

// 0 stands both for an unsaved entry and for no entry at all; callers that must tell them apart
// test currentItem() first.
uint32_t frmCadLayoutBase::idAtual() const
{
    const QListWidgetItem *item = lstwLayouts->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

uint32_t frmCadLayoutBase::veiculoAtual() const
{
    return cmbVeiculos->currentData().toUInt();
}

void frmCadLayoutBase::adicionarLinha(const QString &texto, uint32_t id)
{
    linhaLista::acrescentar(lstwLayouts, texto, id);
}

void frmCadLayoutBase::adicionarNovo(const QString &texto)
{
    // Id 0 marks the entry as unsaved. Making it current fires currentItemChanged, so a connected
    // selection slot has run before this returns.
    lstwLayouts->setCurrentItem(linhaLista::acrescentar(lstwLayouts, texto, 0u));
}

void frmCadLayoutBase::preencherLista(const QList<uint32_t> &ids, const QStringList &nomes,
                                      const QStringList &rotulos)
{
    lstwLayouts->clear();
    // ids sets the number of entries; value(i) gives an empty text where the other lists are
    // shorter. Id 7, name Frota and label 12 give the entry "12: Frota" with 7 stored in it.
    for (int i = 0; i < ids.size(); ++i) {
        const QString nome = nomes.value(i);
        adicionarLinha(rotulos.isEmpty() ? nome : rotulos.value(i) + QStringLiteral(": ") + nome,
                       ids.at(i));
    }
}

QString frmCadLayoutBase::nomeDaEntrada(const QListWidgetItem *item)
{
    const QString texto = item->text();
    // "12: Frota" has its colon at 2, so mid(4) gives "Frota". Without a colon indexOf gives -1,
    // and mid(1) turns "*novo" into "novo".
    return texto.mid(texto.indexOf(QLatin1Char(':')) + 2);
}

QString frmCadLayoutBase::nomeValidado()
{
    const QString nome = ledtNome->text().simplified();
    if (nome.isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"));
        ledtNome->setFocus();
    }
    return nome;
}

bool frmCadLayoutBase::confirmarExclusao(const QString &titulo, const QString &pergunta,
                                         uint32_t &id)
{
    if (!lstwLayouts->currentItem() || !perguntarSimNao(this, titulo, pergunta))
        return false;
    // The id is read before the removal, which can make a neighbour current. takeItem gives up
    // ownership, hence the delete, and may fire currentItemChanged, so the neighbour's detail can
    // be requested from here.
    id = idAtual();
    delete lstwLayouts->takeItem(lstwLayouts->currentRow());
    return id != 0;
}

bool frmCadLayoutBase::confirmarEmbarque(const QString &semEscolha, const QString &titulo,
                                         const QString &pergunta)
{
    // -1 is an empty box and 0 the prompt line, so a real vehicle starts at 1.
    if (cmbVeiculos->currentIndex() < 1 || !lstwLayouts->currentItem()) {
        QMessageBox::information(this, titulo, semEscolha);
        return false;
    }
    if (idAtual() == 0) {
        QMessageBox::information(this, titulo, tr("Salve o layout antes."));
        return false;
    }
    // Both values go into one arg call, which fills the markers in a single pass: a "%2" inside
    // the layout's name stays as typed instead of taking the plate.
    return perguntarSimNao(this, titulo,
                           pergunta.arg(trechoLegivel::de(lstwLayouts->currentItem()->text()),
                                        trechoLegivel::de(cmbVeiculos->currentText())));
}

bool frmCadLayoutBase::confirmarDesembarque(const QString &semVeiculo, const QString &titulo,
                                            const QString &pergunta)
{
    if (cmbVeiculos->currentIndex() < 1) {
        QMessageBox::information(this, titulo, semVeiculo);
        return false;
    }
    return perguntarSimNao(this, titulo,
                           pergunta.arg(trechoLegivel::de(cmbVeiculos->currentText())));
}

// Required before abrirCadastro, entradaEscolhida, gravacaoConfirmada or novaEntrada: calling an
// empty std::function throws std::bad_function_call.
void frmCadLayoutBase::definirPassos(const Passos &passos)
{
    m_passos = passos;
}

void frmCadLayoutBase::abrirCadastro(uint64_t bitVisualizacao, TerminalLayout terminal)
{
    if (!permitido(bitVisualizacao))
        return;
    aplicarModoConfiguracao();
    m_passos.limpar();
    m_passos.pedirLista();
    preencherVeiculos(terminal);
    QDialog::show();
}

bool frmCadLayoutBase::respondeAMim(uint16_t ticket) const
{
    if (!meu(ticket))
        return false;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    return true;
}

void frmCadLayoutBase::listaRecebida(uint16_t ticket, const QList<uint32_t> &ids,
                                     const QStringList &nomes, const QStringList &rotulos)
{
    if (!respondeAMim(ticket))
        return;
    QDialog::show();
    preencherLista(ids, nomes, rotulos);
}

void frmCadLayoutBase::entradaEscolhida(const QListWidgetItem *atual)
{
    // Cleared ahead of the null test, so that the previous layout's fields do not stay while the
    // new detail is under way or when nothing is chosen.
    m_passos.limpar();
    if (!atual)
        return;
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    if (id != 0)
        m_passos.pedirDetalhe(id);
    else
        ledtNome->setText(atual->text());
}

bool frmCadLayoutBase::detalheRecebido(uint16_t ticket, const QString &nome)
{
    if (!respondeAMim(ticket))
        return false;
    ledtNome->setText(nome);
    return true;
}

void frmCadLayoutBase::gravacaoConfirmada(uint16_t ticket)
{
    if (!respondeAMim(ticket))
        return;
    m_passos.limpar();
    // An entry saved for the first time keeps id 0 until the requested list arrives and replaces
    // the entries.
    m_passos.pedirLista();
}

void frmCadLayoutBase::novaEntrada(const QString &texto)
{
    m_passos.limpar();
    // With the selection slot connected, this leads through entradaEscolhida, which clears again
    // and puts the text, such as "*novo", in the name field.
    adicionarNovo(texto);
}

#include "moc_frmcadlayoutbase.cpp"
