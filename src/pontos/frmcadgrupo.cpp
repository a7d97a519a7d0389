/*
 * Edits groups of points and sends them to vehicles. Requests leave as signals, and their answers
 * return to the slots ending in Ok with a ticket that ehResposta() checks first. Picking a group
 * lists the points as outside it and asks for its members; their arrival lays both lists again.
 * m_carga fills those lists over turns of the event loop, so moving points or saving first
 * finishes the load, and a new load cancels the one before. An entry with id 0 is a group not
 * saved yet.
 */
#include "pontos/frmcadgrupo.h"

#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/membrosporid.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/stentradalista.h"
#include "comum/trecholegivel.h"
#include "protocolo/destinoparametro.h"
#include "sessao/cliconf.h"
#include "teclado/frmselecionarveiculos.h"
#include "widgets/itemlistadica.h"
#include "widgets/larguratexto.h"
#include "widgets/linhalista.h"
#include "widgets/textopermitido.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <memory>

namespace {

// Where a group entry keeps its target flag.
constexpr int PAPEL_ALVO = Qt::StatusTipRole;

// The icon is a file name inside the image resources; null leaves the button with text only.
QPushButton *criarBotao(QWidget *pai, const char *nome, const QString &texto,
                        const char *icone = nullptr)
{
    auto *botao = new QPushButton(texto, pai);
    botao->setObjectName(QLatin1String(nome));
    if (icone)
        botao->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    return botao;
}

// The id is stored in the entry itself, so it travels along when the entry moves between the two
// lists, and a save can collect the members from the rows. The entry belongs to no list yet: the
// caller must add it to one.
QListWidgetItem *entradaPonto(uint32_t poreoid, const QString &nome, const QString &descricao)
{
    auto *item = new ItemListaDica(nome, descricao);
    item->setData(Qt::UserRole, QVariant::fromValue<uint>(poreoid));
    return item;
}

// Moves the selected entries, in the order they were selected, to the end of the other list.
void moverSelecionados(QListWidget *origem, QListWidget *destino)
{
    // A copy of the selection, because taking entries out of the list changes the selection while
    // the loop runs.
    const QList<QListWidgetItem *> selecionados = origem->selectedItems();
    for (QListWidgetItem *item : selecionados) {
        // takeItem() removes the entry without deleting it, and addItem() below passes its
        // ownership to the other list. The same object moves, with its id and hint.
        origem->takeItem(origem->row(item));
        item->setSelected(false);
        destino->addItem(item);
    }
}

} // namespace

// Only builds the widgets and their connections. No groups or points are asked for until show().
frmCadGrupo::frmCadGrupo(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_lstGrupos(new QListWidget(this))
    , m_edtNome(new QLineEdit(this))
    , m_chkAlvo(new QCheckBox(tr("Al&vo"), this))
    , m_lstFora(new QListWidget(this))
    , m_lstDentro(new QListWidget(this))
    , m_carga(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(tr("Cadastro de grupo de pontos embarcados"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_grupo_pontos_embarcados.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    m_lstGrupos->setObjectName(QStringLiteral("lstGrupos"));
    m_lstGrupos->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one row and reuse the size for the others, which matters in lists that
    // may hold thousands of entries.
    m_lstGrupos->setUniformItemSizes(true);
    m_edtNome->setObjectName(QStringLiteral("edtNome"));
    m_edtNome->setValidator(textoPermitido::validador(this));
    m_chkAlvo->setObjectName(QStringLiteral("chkAlvo"));
    m_lstFora->setObjectName(QStringLiteral("lstFora"));
    m_lstDentro->setObjectName(QStringLiteral("lstDentro"));
    for (QListWidget *lista : {m_lstFora, m_lstDentro}) {
        // A click toggles an entry without touching the others, so several points can be gathered
        // and moved together by one button.
        lista->setSelectionMode(QAbstractItemView::MultiSelection);
        lista->setUniformItemSizes(true);
        // The group list above shares the height: at the window's first size each list had
        // room for four rows.
        larguraTexto::acomodarLinhas(lista);
    }

    auto *principal = new QVBoxLayout(this);

    auto *colunaGrupos = new QVBoxLayout;
    colunaGrupos->addWidget(new QLabel(tr("Lista de Grupos de pontos embarcados:"), this));
    colunaGrupos->addWidget(m_lstGrupos);
    auto *colunaBotoes = new QVBoxLayout;
    QPushButton *btnAdicionar = criarBotao(this, "btnAdicionar", tr("&Adicionar"), "adicionar.png");
    QPushButton *btnExcluir = criarBotao(this, "btnExcluir", tr("E&xcluir"), "excluir.png");
    QPushButton *btnFechar = criarBotao(this, "btnFechar", tr("&Fechar"), "fechar.png");
    m_btnEnviar = criarBotao(this, "btnEnviar", tr("Enviar grupo de pontos"), "enviar_dados.png");
    colunaBotoes->addWidget(btnAdicionar);
    colunaBotoes->addWidget(btnExcluir);
    colunaBotoes->addWidget(btnFechar);
    colunaBotoes->addStretch();
    colunaBotoes->addWidget(m_btnEnviar);
    auto *linhaGrupos = new QHBoxLayout;
    linhaGrupos->addLayout(colunaGrupos);
    linhaGrupos->addLayout(colunaBotoes);
    principal->addLayout(linhaGrupos);

    auto *linha = new QFrame(this);
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    principal->addWidget(linha);

    auto *linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(tr("Nome:"), this));
    linhaNome->addWidget(m_edtNome);
    linhaNome->addWidget(m_chkAlvo);
    principal->addLayout(linhaNome);

    auto *quadro = new QFrame(this);
    auto *linhaPontos = new QHBoxLayout(quadro);
    auto *colunaFora = new QVBoxLayout;
    colunaFora->addWidget(new QLabel(tr("Pontos fora do grupo:"), quadro));
    colunaFora->addWidget(m_lstFora);
    auto *colunaMeio = new QVBoxLayout;
    QPushButton *btnDentro = criarBotao(quadro, "btnDentro", tr("&>>"));
    QPushButton *btnFora = criarBotao(quadro, "btnFora", tr("&<<"));
    QPushButton *btnSalvar = criarBotao(quadro, "btnSalvar", tr("&Salvar"), "salvar.png");
    colunaMeio->addStretch();
    colunaMeio->addWidget(btnDentro);
    colunaMeio->addWidget(btnFora);
    colunaMeio->addWidget(btnSalvar);
    colunaMeio->addStretch();
    auto *colunaDentro = new QVBoxLayout;
    colunaDentro->addWidget(new QLabel(tr("Pontos no grupo:"), quadro));
    colunaDentro->addWidget(m_lstDentro);
    linhaPontos->addLayout(colunaFora);
    linhaPontos->addLayout(colunaMeio);
    linhaPontos->addLayout(colunaDentro);
    principal->addWidget(quadro);

    // Made once and kept as a child of this dialog. The handlers connected below take no vehicles
    // as arguments: they ask this window for the selected ones when they run.
    m_selecionarVeiculos = new frmSelecionarVeiculos(this, m_conf, tr("grupo de pontos"), 0, 0, 0);
    connect(m_selecionarVeiculos, &frmSelecionarVeiculos::embarcar, this, &frmCadGrupo::embarcar);
    connect(m_selecionarVeiculos, &frmSelecionarVeiculos::desembarcar, this,
            &frmCadGrupo::desembarcar);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadGrupo::adicionar);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadGrupo::excluir);
    connect(m_btnEnviar, &QPushButton::clicked, this, &frmCadGrupo::selecionarVeiculos);
    connect(btnDentro, &QPushButton::clicked, this, &frmCadGrupo::ponFora2dentro);
    connect(btnFora, &QPushButton::clicked, this, &frmCadGrupo::ponDentro2fora);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadGrupo::associarGrupoPontos);
    // This connection drives the form: adicionar() and excluir() don't fill the fields themselves
    // but change the current row and let grupoSelecionado() do it.
    connect(m_lstGrupos, &QListWidget::currentItemChanged, this, &frmCadGrupo::grupoSelecionado);
}

frmCadGrupo::~frmCadGrupo()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
}

// An answer is accepted only when the request stored under its ticket was made by this dialog and
// has the expected command code. The first test leaves out the requests of other windows, the
// second this dialog's own requests of another kind.
bool frmCadGrupo::ehResposta(uint16_t ticket, int32_t codigo) const
{
    const stComando pedido = m_conf->getComando(ticket);
    return pedido.solicitante == this && pedido.nrComando == codigo;
}

void frmCadGrupo::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    // The bit missing from the mask means no permission: the method leaves before clearing or
    // requesting anything.
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadGrupoPontos) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    m_btnEnviar->setVisible(!m_conf->getLoginAdministrador());
    // Must come before the requests: getGrupoOk() only appends, so groups left from the last time
    // would be listed twice.
    limpar();
    emit getPontosReferencia(this);
    emit getGrupo(this);
    QDialog::show();
}

void frmCadGrupo::limpar()
{
    VELTO_LOG(SDebug::Metodos, "limpar()\n");
    // Cancelled before the lists are emptied, or the next turn of the load would go on adding
    // points to them.
    m_carga->cancelar();
    m_edtNome->clear();
    m_chkAlvo->setChecked(false);
    // Each may hold every stored point: their rows go over later turns.
    for (QListWidget *lista : {m_lstGrupos, m_lstFora, m_lstDentro})
        linhaLista::esvaziar(lista, *m_carga);
}

void frmCadGrupo::getGrupoOk(uint16_t ticket, QList<uint32_t> grpooids, QStringList grponomes,
                             QList<uint8_t> grpoalvos)
{
    VELTO_LOG(SDebug::Metodos, "getGrupoOk()\n");
    if (!ehResposta(ticket, Comando::GetGrupo))
        return;
    // The base class's show() on purpose: this class's own would clear the lists and ask for the
    // groups again, and that answer would come back here, without end.
    QDialog::show();
    // The three lists are read in parallel, so the shortest one sets the count: 5 ids, 5 names and
    // 4 flags give 4 groups, and at() stays in range.
    const int n = std::min({grpooids.size(), grponomes.size(), grpoalvos.size()});
    for (int i = 0; i < n; ++i) {
        auto *item = new QListWidgetItem(grponomes.at(i));
        item->setData(Qt::UserRole, QVariant::fromValue<uint>(grpooids.at(i)));
        item->setData(PAPEL_ALVO, int(grpoalvos.at(i)));
        m_lstGrupos->addItem(item);
    }
    // The operator picks the group: none is current, whenever the window takes the focus.
    linhaLista::semAtual(m_lstGrupos);
}

// With no members, the points all go to the outside list and the inside one stays empty. That is
// how a new group starts, and how a saved one looks until its members arrive.
void frmCadGrupo::carregaPontosFora()
{
    carregarPontos({}, {}, {});
}

// The points to load outside the group and its members inside, read and laid in over turns of
// the event loop: the store's read of 50,000 points and their entries in one turn held it
// 104-174 ms. The rows listed before go over those turns too.
void frmCadGrupo::carregarPontos(const QList<uint32_t> &membros, const QStringList &nomes,
                                 const QStringList &descricoes)
{
    // The old load stops first, since its remaining steps would add their rows to the lists being
    // emptied here.
    m_carga->cancelar();
    for (QListWidget *lista : {m_lstFora, m_lstDentro})
        linhaLista::esvaziar(lista, *m_carga);
    // What the steps below share. They run after this method has returned, so the arguments are
    // copied in and the lambdas hold the object through a shared pointer; it is freed when the
    // last of them goes.
    struct Carga
    {
        QVector<stEntradaLista> pontos;
        QList<uint32_t> membros;
        QStringList nomes;
        QStringList descricoes;
        std::unique_ptr<MembrosPorId> separados;
    };
    auto c = std::make_shared<Carga>();
    c->membros = membros;
    c->nomes = nomes;
    c->descricoes = descricoes;
    const auto entrada = [c](int i) {
        const stEntradaLista &ponto = c->pontos.at(i);
        return entradaPonto(ponto.id, ponto.nome, ponto.descricao);
    };
    // The order of the steps matters: the first reads the points and matches them with the
    // members, and the other two use that result. The member count is known now and passed as a
    // number; the count of points is passed as a function, because c->pontos is still empty while
    // the steps are being put together.
    m_carga->iniciar(
        {CargaEmTurnos::deUmaVez([this, c] {
             c->pontos = m_conf->getEntradasPontosReferencia(true);
             c->separados = std::make_unique<MembrosPorId>(c->pontos, c->membros);
         }),
         CargaEmTurnos::porItens(
             c->membros.size(),
             [this, c, entrada](int i) {
                 // The member's index in c->pontos, or a negative number when it is not there.
                 // With points 10, 20 and 30 and members 20 and 99, member 20 gives index 1 and
                 // uses the stored entry; member 99 uses the name that came with the answer, or
                 // the text "99" if there is none.
                 const int ponto = c->separados->entradaDoMembro.at(i);
                 const uint32_t poreoid = c->membros.at(i);
                 // A member that is not a point to load here stays a
                 // member: the next save would otherwise drop it without
                 // a word.
                 m_lstDentro->addItem(
                     ponto >= 0 ? entrada(ponto)
                                : entradaPonto(poreoid, c->nomes.value(i, QString::number(poreoid)),
                                               c->descricoes.value(i)));
             }),
         CargaEmTurnos::porItens([c] { return c->pontos.size(); },
                                 [this, c, entrada](int i) {
                                     // Skips the points already laid inside, so a point is not
                                     // listed on both sides: in the example above, 10 and 30 land
                                     // here.
                                     if (!c->separados->tomada.at(i))
                                         m_lstFora->addItem(entrada(i));
                                 })});
}

void frmCadGrupo::grupoSelecionado(QListWidgetItem *current, QListWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, "grupoSelecionado()\n");
    // No current entry, as after the list loses its selection: there is no group to ask about, and
    // the fields stay as they are.
    if (!current)
        return;
    // Shows the points at once instead of waiting for the answer. getPontosGrupoOk() later cancels
    // this load if it is still running and lays both lists again with the members set apart.
    carregaPontosFora();
    emit getPontosGrupo(this, linhaLista::idDe(current));
    m_edtNome->setText(current->text());
    m_chkAlvo->setChecked(current->data(PAPEL_ALVO).toInt() != 0);
}

void frmCadGrupo::getPontosGrupoOk(uint16_t ticket, QList<uint32_t> poreoids, QStringList porenomes,
                                   QStringList poredescricoes, QStringList)
{
    VELTO_LOG(SDebug::Metodos, "getPontosGrupoOk()\n");
    if (!ehResposta(ticket, Comando::GetPontosGrupo))
        return;
    // A late answer for a group the operator has already left would fill the lists of the
    // group now shown, and its next save would write the wrong members.
    const QListWidgetItem *atual = m_lstGrupos->currentItem();
    // The group id that was sent with the request. If the operator picks group 5 and then group 8,
    // the answer for 5 finds 8 current and is dropped; the one for 8 is used. A request with no
    // parameters would read as 0, the id of an unsaved entry.
    const uint32_t pedido = m_conf->getComando(ticket).parametros.toList().value(0).toUInt();
    if (!atual || linhaLista::idDe(atual) != pedido)
        return;

    carregarPontos(poreoids, porenomes, poredescricoes);
}

// The operator's actions on the lists act on them whole, even while they are still laid in.
void frmCadGrupo::ponFora2dentro()
{
    m_carga->concluir();
    moverSelecionados(m_lstFora, m_lstDentro);
}

void frmCadGrupo::ponDentro2fora()
{
    m_carga->concluir();
    moverSelecionados(m_lstDentro, m_lstFora);
}

void frmCadGrupo::adicionar()
{
    VELTO_LOG(SDebug::Metodos, "adicionar()\n");
    auto *item = new QListWidgetItem(tr("*novo"));
    // Id 0 marks the entry as unsaved: excluir() removes it without asking the server, and
    // selecionarVeiculos() refuses it.
    item->setData(Qt::UserRole, QVariant::fromValue<uint>(0));
    item->setData(PAPEL_ALVO, 0);
    m_lstGrupos->addItem(item);
    // Comes last because it runs grupoSelecionado() at once, which reads the id, the name and the
    // target flag from the entry.
    m_lstGrupos->setCurrentItem(item);
}

void frmCadGrupo::associarGrupoPontos()
{
    VELTO_LOG(SDebug::Metodos, "associarGrupoPontos()\n");
    // The members are read from the rows below, so a save in the middle of a load would otherwise
    // send only those laid in so far and drop the rest from the group.
    m_carga->concluir();
    // Trims the ends and joins inner runs of blanks: "  Rota   A " becomes "Rota A". A name made
    // only of blanks becomes empty and is refused.
    const QString nome = m_edtNome->text().simplified();
    if (nome.isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"));
        m_edtNome->setFocus();
        return;
    }
    if (m_lstDentro->count() == 0) {
        QMessageBox::critical(this, tr("Erro"), tr("Insira ao menos um ponto no grupo!"));
        return;
    }
    // A group with exactly MAX_PONTOS points still passes.
    if (m_lstDentro->count() > MAX_PONTOS) {
        QMessageBox::information(
            this, windowTitle(),
            tr("Número máximo de pontos de referência: %1\nRemova alguns pontos.").arg(MAX_PONTOS));
        return;
    }
    const QListWidgetItem *atual = m_lstGrupos->currentItem();
    if (!atual)
        return;
    // The ids follow the order of the rows, so points moved in by the operator come after the
    // members already listed.
    QList<uint32_t> pontos;
    for (int i = 0; i < m_lstDentro->count(); ++i)
        pontos.append(linhaLista::idDe(m_lstDentro->item(i)));
    // Sends the complete member list, not the changes, with id 0 for an entry made by adicionar().
    // The form stays as it is until inserirGrupoOk() receives the answer.
    emit manipularGrupoPontoAlvo(this, linhaLista::idDe(atual), nome, pontos,
                                 m_chkAlvo->isChecked() ? 1 : 0);
}

// Answers the save of a new group and of a changed one alike, as both use the same command. The
// list is asked for again, so an entry that had id 0 returns with the id given by the server. No
// group is current afterwards.
void frmCadGrupo::inserirGrupoOk(uint16_t ticket, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, "inserirGrupoOk()\n");
    if (!ehResposta(ticket, Comando::ManipularGrupoPontoAlvo))
        return;
    limpar();
    emit getGrupo(this);
}

void frmCadGrupo::excluir()
{
    VELTO_LOG(SDebug::Metodos, "excluir()\n");
    const QListWidgetItem *atual = m_lstGrupos->currentItem();
    if (!atual)
        return;
    // Taken before the question, whose loop may reload the list.
    const uint32_t id = linhaLista::idDe(atual);
    // The id alone cannot tell two unsaved entries apart, as both hold 0, so the row goes along
    // for the search after the question.
    const int linhaAntes = m_lstGrupos->row(atual);
    // The result is the index of the button pressed: 0 is the first one, also the default for
    // Enter. Anything else leaves the group alone.
    if (QMessageBox::question(this, windowTitle(),
                              tr("Tem certeza que deseja excluir este Grupo de pontos?"),
                              tr("&Sim"), tr("&Não"), QString(), 0, -1)
        != 0)
        return;
    // An entry never saved exists only here: the server has nothing to delete.
    if (id != 0)
        emit excluirGrupo(this, id);
    // The entry is looked up again instead of using the old pointer, which a reload during the
    // question may have left dangling. A negative row means it is no longer listed, so there is
    // nothing to remove.
    const int linha = linhaLista::reencontrar(m_lstGrupos, id, linhaAntes);
    if (linha < 0)
        return;
    {
        // Removing the current row makes Qt choose another by itself. Without the block, that
        // passing choice would run grupoSelecionado() and send a request for a group nobody
        // picked.
        const QSignalBlocker bloqueio(m_lstGrupos);
        delete m_lstGrupos->takeItem(linha);
        // Leaves no row current, so that setCurrentRow() below is a real change and its signal
        // fires even when Qt had already moved to that same row.
        m_lstGrupos->setCurrentItem(nullptr);
    }
    // The row above takes over: removing row 3 makes row 2 current, and removing row 0 makes the
    // new row 0 current. Signals are active again here, so the form is filled for that group.
    if (m_lstGrupos->count() > 0)
        m_lstGrupos->setCurrentRow(linha > 0 ? linha - 1 : 0);
}

void frmCadGrupo::selecionarVeiculos()
{
    VELTO_LOG(SDebug::Metodos, "selecionarVeiculos()\n");
    // A group not saved yet has no id the server could load into a vehicle.
    const QListWidgetItem *atual = m_lstGrupos->currentItem();
    if (!atual || linhaLista::idDe(atual) == 0) {
        QMessageBox::information(nullptr, tr("Alerta"),
                                 tr("Deve ser selecionado um grupo de pontos!"));
        return;
    }
    // The group is not handed over: embarcar() reads the current one when the operator confirms.
    m_selecionarVeiculos->show();
}

void frmCadGrupo::embarcar()
{
    VELTO_LOG(SDebug::Metodos, "embarcar()\n");
    const QListWidgetItem *atual = m_lstGrupos->currentItem();
    // Tested again because the current group may have changed since the vehicle window was opened.
    // No request goes out in this case, so no answer would enable the buttons again; it has to be
    // done here.
    if (!atual || linhaLista::idDe(atual) == 0) {
        m_selecionarVeiculos->habilitarBotoes(true);
        return;
    }
    emit embarcarGrupoPontosMulti(this, linhaLista::idDe(atual),
                                  m_selecionarVeiculos->getVeiculosSelecionados());
}

// Needs no group, unlike embarcar(): the request names only the vehicles.
void frmCadGrupo::desembarcar()
{
    VELTO_LOG(SDebug::Metodos, "desembarcar()\n");
    emit desembarcarGrupoPontosMulti(this, m_selecionarVeiculos->getVeiculosSelecionados());
}

// The common end of both vehicle requests. The buttons are enabled before the message, because the
// box holds this method until it is closed.
void frmCadGrupo::respostaEmbarque(const QString &mensagem)
{
    m_selecionarVeiculos->habilitarBotoes(true);
    // The server's text: no more than one text field of an answer carries.
    QMessageBox::information(this, windowTitle(), trechoLegivel::de(mensagem, int(TAM_TEXTO)));
}

void frmCadGrupo::embarcarGrupoPontosMultiOk(uint16_t ticket, QString mensagem)
{
    VELTO_LOG(SDebug::Metodos, "embarcarGrupoPontosMultiOk()\n");
    // The ticket test comes before any effect, so an answer meant for another window neither
    // enables the buttons here nor shows a message.
    if (ehResposta(ticket, Comando::EmbarcarGrupoPontosMulti))
        respostaEmbarque(mensagem);
}

void frmCadGrupo::desembarcarGrupoPontosMultiOk(uint16_t ticket, QString mensagem)
{
    VELTO_LOG(SDebug::Metodos, "desembarcarGrupoPontosMultiOk()\n");
    if (ehResposta(ticket, Comando::DesembarcarGrupoPontosMulti))
        respostaEmbarque(mensagem);
}

#include "moc_frmcadgrupo.cpp"
