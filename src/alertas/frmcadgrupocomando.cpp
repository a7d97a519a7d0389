/*
 * Lets a user list, edit, save, delete and apply named groups of commands. Opening the window
 * disables it and requests the actions and the groups; the groups' reply clears the form, fills
 * the list over several turns of the event loop and enables the window again. Selecting a group
 * turns its configuration text into one row per action, and saving joins the rows back into such a
 * text. Requests carry this object as their requester, and replies to requests of other objects
 * are ignored. A list item with id 0 is a group not saved yet.
 */
#include "alertas/frmcadgrupocomando.h"

#include "alertas/listasregra.h"
#include "alertas/sframeeventoitem.h"
#include "comum/cargaemturnos.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "widgets/caixaveiculos.h"
#include "widgets/linhalista.h"
#include "widgets/textopermitido.h"
#include "widgets/valorguardado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int CONTEXTO_GRUPO_COMANDO = 8;
constexpr quint8 OPCAO_LINHA = 3;
constexpr uint8_t EQUIPAMENTO_PADRAO = 1;
constexpr uint8_t CLASSE_EXCLUIDA = 24;
// The entries every group offers ahead of the catalogue groups.
constexpr uint16_t ACOES_FIXAS[] = {509, 521, 502};
// The order here is the order in which the groups' actions appear in each row's box.
constexpr char GRUPOS_ACAO[] = {'E', 'S', 'A', 'T'};

} // namespace

QString frmCadGrupoComando::configuracaoPadrao()
{
    // The text is a run of code, operator and value. The first three words, "533 y 1", are the
    // flag for the start of operation; "536 T 0", "515 I 120" and the others after it become rows.
    return QStringLiteral(
        "533 y 1 536 T 0 515 I 120 509 O 0 530 I 60 521 O 0 502 < 60 528 I 30 529 I 15");
}

frmCadGrupoComando::frmCadGrupoComando(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
    , m_carga(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // The connects below take the widgets' pointers, so the widgets have to be built first.
    criarWidgets();
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadGrupoComando::btnAdicionar_clicked);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadGrupoComando::btnSalvar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadGrupoComando::btnExcluir_clicked);
    connect(btnAplicar, &QPushButton::clicked, this, &frmCadGrupoComando::btnAplicar_clicked);
    connect(lstwGrupoComando, &QListWidget::currentItemChanged, this,
            &frmCadGrupoComando::itemSelecionado);
}

void frmCadGrupoComando::criarWidgets()
{
    setWindowTitle(tr("Cadastro de Grupo de Comandos"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_grupo_comando.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    // An empty icon path gives a button with text only, as for btnAplicar.
    auto botao = [this](const char *nome, const QString &texto, const QString &icone) {
        auto *b = icone.isEmpty() ? new QPushButton(texto, this)
                                  : new QPushButton(QIcon(icone), texto, this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    btnAdicionar
        = botao("btnAdicionar", tr("&Adicionar"), QStringLiteral(":/main/imagens/adicionar.png"));
    btnExcluir = botao("btnExcluir", tr("E&xcluir"), QStringLiteral(":/main/imagens/excluir.png"));
    btnSalvar = botao("btnSalvar", tr("&Salvar"), QStringLiteral(":/main/imagens/salvar.png"));
    btnFechar = botao("btnFechar", tr("&Fechar"), QStringLiteral(":/main/imagens/fechar.png"));
    btnAplicar = botao("btnAplicar", tr("A&plicar"), QString());
    cboVeiculos = new QComboBox(this);
    cboVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    lblGrupoComando = new QLabel(tr("Lista de Grupo de comandos:"), this);
    lblGrupoComando->setObjectName(QStringLiteral("lblGrupoComando"));
    lstwGrupoComando = new QListWidget(this);
    lstwGrupoComando->setObjectName(QStringLiteral("lstwGrupoComando"));
    // Lets the view measure one item and reuse its size, which matters with lists of many
    // thousands of groups.
    lstwGrupoComando->setUniformItemSizes(true);

    fraGrupoComando = new QFrame(this);
    fraGrupoComando->setObjectName(QStringLiteral("fraGrupoComando"));
    lblNome = new QLabel(tr("Nome:"), fraGrupoComando);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    txtNome = new QLineEdit(fraGrupoComando);
    txtNome->setObjectName(QStringLiteral("txtNome"));
    // A validator restrains what is typed; names put in by setText are shown as stored.
    txtNome->setValidator(textoPermitido::validador(this));
    chkInicioOperacao = new QCheckBox(tr("Executar o iní\u00AD"
                                         "cio de operação"),
                                      fraGrupoComando);
    chkInicioOperacao->setObjectName(QStringLiteral("chkInicioOperacao"));
    lblConfiguracao = new QLabel(tr("Configuração:"), fraGrupoComando);
    lblConfiguracao->setObjectName(QStringLiteral("lblConfiguracao"));
    // Shown only by carregarItemAcao, when at least one loaded row reports a stored action outside
    // the catalogue.
    lblNaoOferecidos = ValorGuardado::criarAviso(
        fraGrupoComando, tr("Este grupo tem ações que este cadastro não oferece: elas aparecem "
                            "marcadas e são salvas como estão, a menos que outra seja escolhida."));
    scrAcoes = new QScrollArea(fraGrupoComando);
    scrAcoes->setObjectName(QStringLiteral("scrAcoes"));
    scrAcoes->setWidgetResizable(true);
    fraAcoes = new QFrame;
    fraAcoes->setObjectName(QStringLiteral("fraAcoes"));
    layAcoes = new QVBoxLayout(fraAcoes);
    layAcoes->setObjectName(QStringLiteral("layAcoes"));
    // The scroll area takes ownership of fraAcoes, which was created without a parent. Its layout
    // is set before this call, as QScrollArea requires.
    scrAcoes->setWidget(fraAcoes);

    auto *colunaLista = new QVBoxLayout;
    colunaLista->addWidget(lblGrupoComando);
    colunaLista->addWidget(lstwGrupoComando);
    auto *colunaBotoes = new QVBoxLayout;
    for (QWidget *w : {btnAdicionar, btnExcluir, btnSalvar, btnFechar})
        colunaBotoes->addWidget(w);
    // The stretch keeps the vehicle box and its button at the bottom, apart from the buttons that
    // act on the group.
    colunaBotoes->addStretch();
    colunaBotoes->addWidget(cboVeiculos);
    colunaBotoes->addWidget(btnAplicar);
    auto *linhaTopo = new QHBoxLayout;
    linhaTopo->addLayout(colunaLista);
    linhaTopo->addLayout(colunaBotoes);

    auto *layGrupo = new QVBoxLayout(fraGrupoComando);
    auto *linhaNome = new QHBoxLayout;
    linhaNome->addWidget(lblNome);
    // A group's name whole, however narrow the window: the box takes the row's spare width.
    txtNome->setMinimumWidth(txtNome->fontMetrics().averageCharWidth() * 24);
    linhaNome->addWidget(txtNome, 1);
    linhaNome->addWidget(chkInicioOperacao);
    layGrupo->addLayout(linhaNome);
    layGrupo->addLayout(new QHBoxLayout);
    layGrupo->addWidget(lblNaoOferecidos);
    layGrupo->addWidget(lblConfiguracao);
    layGrupo->addWidget(scrAcoes);

    auto *principal = new QVBoxLayout(this);
    principal->addLayout(linhaTopo);
    principal->addWidget(fraGrupoComando);
}

void frmCadGrupoComando::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    // Tested before anything is shown or requested, so a refused user causes no traffic to the
    // server.
    if ((conf->getPermVisualizacao() & PermVisualizacao::JanCadGrupoComando) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    // An administrator login can edit groups here but gets no controls for applying them to a
    // vehicle.
    const bool modoConfiguracao = conf->getLoginAdministrador();
    cboVeiculos->setVisible(!modoConfiguracao);
    btnAplicar->setVisible(!modoConfiguracao);
    QDialog::show();
    // The window stays disabled until the last step of carregarGrupos, so nobody edits a form that
    // the reply is about to clear.
    setEnabled(false);
    emit getAcaoEmbarcada(this);
    emit getGrupoComando(this, conf->getGrupoComandoUltimo());
}

bool frmCadGrupoComando::ehSolicitante(uint16_t ticket) const
{
    // The ticket leads to the command it answers, whose requester is the object passed as "this"
    // when the signal was emitted.
    return conf->getComando(ticket).solicitante == this;
}

void frmCadGrupoComando::getGrupoComandoOk(uint16_t ticket)
{
    if (!ehSolicitante(ticket))
        return;
    limpar();
    carregarGrupos();
}

// The groups' ids and names read in a turn of their own and laid in over the next ones, the
// window usable once the last is in: their whole records read and listed in one turn held the
// loop 47-77 ms at 50,000 groups. The groups listed before go over those turns too.
void frmCadGrupoComando::carregarGrupos()
{
    // Steps left from an earlier reply must not go on adding groups to the list that is about to
    // be refilled.
    m_carga->cancelar();
    linhaLista::esvaziar(lstwGrupoComando, *m_carga);
    // The steps run after this method has returned, so they share the vector through the pointer.
    // Its size is likewise asked for by a lambda, since the vector is still empty when the steps
    // are set up.
    auto grupos = std::make_shared<QVector<stEntradaLista>>();
    m_carga->iniciar(
        {CargaEmTurnos::deUmaVez([this, grupos] { *grupos = conf->getEntradasGruposComando(); }),
         CargaEmTurnos::porItens([grupos] { return grupos->size(); },
                                 [this, grupos](int i) {
                                     const stEntradaLista &grupo = grupos->at(i);
                                     linhaLista::acrescentar(lstwGrupoComando, grupo.nome,
                                                             grupo.id);
                                 }),
         CargaEmTurnos::deUmaVez([this] { setEnabled(true); })});
}

void frmCadGrupoComando::inserirGrupoComandoOk(uint16_t ticket, uint32_t)
{
    if (!ehSolicitante(ticket))
        return;
    // The saved group is not patched into the list: the groups are requested again, and
    // getGrupoComandoOk rebuilds the list from the reply.
    limpar();
    emit getGrupoComando(this, conf->getGrupoComandoUltimo());
}

QList<sFrameEventoItem *> frmCadGrupoComando::linhas() const
{
    // The layout is the only record of the rows, so a row added to it or discarded from it needs
    // no other bookkeeping.
    return sFrameEventoItem::linhasDe(layAcoes);
}

// Empties the form and refills the vehicle box. The group list is left alone, so callers deal with
// it themselves.
void frmCadGrupoComando::limpar()
{
    VELTO_LOG(SDebug::Metodos, "limpar()\n");
    txtNome->clear();
    // The prompt takes index 0, which btnAplicar_clicked relies on to tell that no vehicle is
    // chosen. Vehicles of CLASSE_EXCLUIDA fail the test.
    CaixaVeiculos::preencher(cboVeiculos, tr("Selecione..."), conf->getEntradasVeiculos({0}),
                             [](const stEntradaVeiculo &v) { return v.classe != CLASSE_EXCLUIDA; });
    sFrameEventoItem::descartarTodas(layAcoes);
    lblNaoOferecidos->hide();
}

void frmCadGrupoComando::btnAdicionar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "btnAdicionar_clicked()\n");
    // The new row goes after every group listed.
    m_carga->concluir();
    limpar();
    // Id 0 marks the group as unsaved. Making the item current runs itemSelecionado, which fills
    // the form with the default configuration.
    lstwGrupoComando->setCurrentItem(linhaLista::acrescentar(lstwGrupoComando, tr("*novo"), 0u));
}

void frmCadGrupoComando::itemSelecionado(QListWidgetItem *current, QListWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, "itemSelecionado()\n");
    // There is no current item once the list has been emptied or its last item removed.
    if (!current)
        return;
    const uint32_t id = current->data(Qt::UserRole).toUInt();
    // An unsaved group has no record to read, so it starts from the default text, passed as not
    // stored so that its rows do not keep actions missing from the catalogue.
    if (id == 0) {
        txtNome->setText(current->text());
        carregarItemAcao(configuracaoPadrao(), false);
        return;
    }
    // Position 1 of the record is the name and position 2 the configuration; value() gives an
    // empty string if either is absent.
    const QStringList grupo = conf->getGrupoComando(id);
    txtNome->setText(grupo.value(1));
    carregarItemAcao(grupo.value(2));
}

void frmCadGrupoComando::carregarItemAcao(QString texto, bool guardado)
{
    // Set before any row is made, because adicionarItemAcao reads it for each one. It also holds
    // for the rows the user adds later to the same group.
    m_manterNaoOferecidos = guardado;
    VELTO_LOG(SDebug::Metodos, "carregarItemAcao( )\n");
    sFrameEventoItem::descartarTodas(layAcoes);
    lblNaoOferecidos->hide();
    const QStringList pedacos = listasRegra::pedacosRegra(texto);
    VELTO_LOG(SDebug::Metodos, "lsteveacao.count() %d %s\n", int(pedacos.size()),
              texto.toLatin1().constData());
    // The flag is the group's own, whatever follows it: a group of no action still has one.
    const QStringList cabeca = pedacos.value(0).split(QLatin1Char(' '));
    // With "533 y 1" the third word is 1 and the box is checked; with "533 y 0" it is cleared.
    if (cabeca.size() >= 3)
        chkInicioOperacao->setChecked(cabeca.at(2).toInt() != 0);
    // With no action after the flag, one blank row is still added, since the button for adding
    // more sits on the rows themselves.
    if (pedacos.size() < 2) {
        adicionarItemAcao(QString());
        return;
    }
    // Piece 0 is the flag handled above, so the actions start at 1.
    for (int i = 1; i < pedacos.size(); ++i)
        adicionarItemAcao(pedacos.at(i));
    // Read only after the rows exist, as each finds out while loading whether its action is
    // offered.
    const QList<sFrameEventoItem *> atuais = linhas();
    lblNaoOferecidos->setVisible(std::any_of(
        atuais.cbegin(), atuais.cend(), [](const sFrameEventoItem *l) { return l->guardado(); }));
}

// Target of the add button on each row; the new blank row goes to the end, whichever row was
// clicked.
void frmCadGrupoComando::adicionarItemAcao()
{
    adicionarItemAcao(QString());
}

void frmCadGrupoComando::adicionarItemAcao(QString texto)
{
    VELTO_LOG(SDebug::Metodos, "adicionarItemAcao()\n");
    auto *linha = new sFrameEventoItem(fraAcoes, conf, CONTEXTO_GRUPO_COMANDO, OPCAO_LINHA);
    // Has to precede iniciar, which loads the text under this setting.
    linha->setManterNaoOferecidos(m_manterNaoOferecidos);
    layAcoes->addWidget(linha);

    // The box is filled before iniciar so that the row's text can be matched against its entries.
    // "Nenhuma" comes first with "-1", the value btnSalvar_clicked skips.
    QComboBox *catalogo = linha->cboEvento;
    catalogo->addItem(tr("Nenhuma"), QStringLiteral("-1"));
    for (const uint16_t codigo : ACOES_FIXAS) {
        const dadosAtuador atuador = conf->getAtuador(codigo);
        catalogo->addItem(atuador.getDescricao(), QString::number(atuador.getAtuoid()));
    }
    catalogo->addItem(tr("Todos os sensores"), QStringLiteral("0"));
    for (const char grupo : GRUPOS_ACAO)
        for (const QStringList &entrada :
             conf->getAtuadores(static_cast<uint8_t>(grupo), EQUIPAMENTO_PADRAO))
            catalogo->addItem(entrada.value(1), entrada.value(0));

    connect(linha->btnAdd, &QPushButton::clicked, this,
            QOverload<>::of(&frmCadGrupoComando::adicionarItemAcao));
    connect(linha, &sFrameEventoItem::removerItemAcao, this, &frmCadGrupoComando::removerItemAcao);
    linha->iniciar(texto);
    // A loaded row hands over both its original text and the text it would write now, so this can
    // only follow iniciar. A blank row has nothing to compare.
    if (!texto.isEmpty())
        linha->conferirEscrita(texto, linha->textoAcao(sFrameEventoItem::Operador::Letra),
                               QString());
}

void frmCadGrupoComando::removerItemAcao(QWidget *item)
{
    // The last row stays, because without it there would be no button left to add another.
    if (linhas().size() > 1)
        sFrameEventoItem::descartar(layAcoes, item);
}

void frmCadGrupoComando::btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "btnSalvar_clicked()\n");
    const QList<sFrameEventoItem *> atuais = linhas();
    // The form has no rows after limpar until a group is selected.
    if (atuais.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhuma ação!"));
        return;
    }
    QListWidgetItem *item = lstwGrupoComando->currentItem();
    if (!item)
        return;
    QStringList acoes;
    for (sFrameEventoItem *linha : atuais) {
        // Rows left at "Nenhuma" add nothing to the text and their values are not checked.
        if (linha->codigo() == -1)
            continue;
        // One unacceptable value ends the whole save before anything is sent, so a group is never
        // stored with only part of its rows.
        if (!linha->valorAceitavel()) {
            QMessageBox::critical(this, windowTitle(),
                                  tr("Corrija o valor incompleto ou inválido antes de salvar."));
            return;
        }
        // The server keeps a group's comparisons under their group letter.
        acoes.append(linha->textoAcao(sFrameEventoItem::Operador::Letra));
    }
    // The flag goes first because carregarItemAcao reads piece 0 as the flag. A checked box and
    // the single row "515 I 120" give "533 y 1 515 I 120".
    const QString configuracao
        = (chkInicioOperacao->isChecked() ? QStringLiteral("533 y 1") : QStringLiteral("533 y 0"))
          + QLatin1Char(' ') + acoes.join(QLatin1Char(' '));
    // New and existing groups use the same signal, and id 0 tells them apart. simplified() trims
    // the name and reduces inner runs of spaces to one.
    emit inserirGrupoComando(this, item->data(Qt::UserRole).toUInt(), txtNome->text().simplified(),
                             configuracao);
}

bool frmCadGrupoComando::perguntar(const QString &texto)
{
    // The call returns the index of the button pressed, so 0 is "Sim", which is also the default
    // button; any other result counts as a refusal.
    return QMessageBox::question(this, windowTitle(), texto, tr("&Sim"), tr("&Não"), QString(), 0,
                                 -1)
           == 0;
}

void frmCadGrupoComando::btnExcluir_clicked()
{
    VELTO_LOG(SDebug::Metodos, "btnExcluir_clicked()\n");
    QListWidgetItem *item = lstwGrupoComando->currentItem();
    if (!item)
        return;
    const uint32_t id = item->data(Qt::UserRole).toUInt();
    // A group not saved yet is only dropped here: the server has nothing to delete.
    if (id == 0) {
        // The form is cleared before the item goes: removing the current item can make a neighbour
        // current, and itemSelecionado then fills the form for it. Clearing afterwards would wipe
        // that group's data.
        limpar();
        delete lstwGrupoComando->takeItem(lstwGrupoComando->row(item));
        return;
    }
    if (!perguntar(tr("Tem certeza que deseja excluir este grupo de comandos?")))
        return;
    // The question's loop may have replaced the list.
    item = lstwGrupoComando->currentItem();
    // Ids are compared, not pointers, since the item seen before the question may have been
    // deleted.
    if (!item || item->data(Qt::UserRole).toUInt() != id)
        return;
    emit excluirGrupoComando(this, id);
    // The item is dropped at once, without waiting for a reply. takeItem hands over ownership,
    // hence the delete.
    delete lstwGrupoComando->takeItem(lstwGrupoComando->row(item));
}

void frmCadGrupoComando::btnAplicar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "btnAplicar_clicked()\n");
    QListWidgetItem *item = lstwGrupoComando->currentItem();
    // A group not saved yet has no id the server knows.
    if (!item || item->data(Qt::UserRole).toUInt() == 0) {
        QMessageBox::information(this, windowTitle(),
                                 tr("é necessario selecionar um grupo de comandos!"));
        return;
    }
    // Index 0 is the prompt and -1 an empty box.
    if (cboVeiculos->currentIndex() <= 0) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Veí\u00AD"
                                    "culo deve ser selecionado!"));
        return;
    }
    // Both ids are taken before asking: the question's loop may change the list.
    const uint32_t grupo = item->data(Qt::UserRole).toUInt();
    const uint32_t veioid = cboVeiculos->currentData().toUInt();
    // Both names go into a single arg() call, so a "%2" inside the group's name is not taken for
    // the vehicle's place, as it could be with chained calls.
    const QString texto
        = tr("Tem certeza que deseja aplicar \"%1\" no veí\u00AD"
             "culo %2?")
              .arg(trechoLegivel::de(item->text()), trechoLegivel::de(cboVeiculos->currentText()));
    // The request leaves only after "Sim" and with a vehicle id other than 0, the value toUInt()
    // gives for data that is not a number.
    if (perguntar(texto) && veioid != 0)
        emit aplicarGrupoComando(this, veioid, grupo);
}

#include "moc_frmcadgrupocomando.cpp"
