/*
 * Edits embedded actions, each a name plus four rule slots with their own time, alert rows and
 * action rows. Requests leave as signals carrying this dialog as requester; answers come back
 * through the slots ending in Ok, where ehMeu() drops tickets of other requesters. The current
 * list entry drives the editor: id 0 marks an entry not saved yet and is filled locally, while
 * another id asks for its details and waits for the answer. Saving turns the rows into one text
 * per list, and carregarTexto() splits such texts into rows again. limpar() is the shared reset
 * between these steps.
 */
#include "acoes/frmcadacaoembarcada.h"

#include "alertas/sframeeventoitem.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "widgets/caixaveiculos.h"
#include "widgets/textopermitido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// adicionarLinha() hands one of these two to the row it builds, so a row's context has to agree
// with the list it is placed in.
constexpr int CONTEXTO_CONDICAO = 2;
constexpr int CONTEXTO_ACAO = 3;
constexpr quint8 OPCAO_LINHA = 3;
constexpr uint8_t MASCARA = 1;
// Groups whose entries fill a row's combo, first array for alerts and second for actions. Case
// matters: 'N' and 'n' are different groups. Both arrays must keep the same length, because
// adicionarLinha() picks between them with a conditional that needs a single array type.
constexpr uint8_t GRUPOS_CONDICAO[] = {'E', 'N'};
constexpr uint8_t GRUPOS_ACAO[] = {'S', 'n'};
constexpr uint8_t MODELO_MACRO = 0;
constexpr uint8_t CLASSE_FORA = 24;
// Times an active slot can take. The upper limit stays one below TEMPO_DESATIVADO (255), so an
// active slot cannot be saved with the value that marks it as switched off.
constexpr int TEMPO_MINIMO = 1;
constexpr int TEMPO_MAXIMO = 254;

// A row that the operator has not set: nothing of it is written.
bool escolhida(const sFrameEventoItem *linha)
{
    // Index 0 is the "Selecione..." entry that adicionarLinha() adds first, and -1 is a combo with
    // no choice. An entry with an empty key or the key "-1" also counts as not set, even at a
    // higher index.
    const QString chave = linha->cboEvento->currentData().toString();
    return linha->cboEvento->currentIndex() > 0 && !chave.isEmpty() && chave != QLatin1String("-1");
}

} // namespace

frmCadAcaoEmbarcada::frmCadAcaoEmbarcada(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(tr("Cadastro de Ação Embarcada"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_acao_embarcada.png")));
    // The widgets must exist before the connects below, which dereference the pointers filled
    // here.
    criarWidgets();

    // The close button goes through reject(), so every rejection ends in btnFechar_clicked() with
    // the dialog already hidden. Calling reject() from that slot would emit rejected again and
    // recurse.
    connect(this, &QDialog::rejected, this, &frmCadAcaoEmbarcada::btnFechar_clicked);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnAdicionar_clicked);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnEmbarcar_clicked);
    connect(btnDesembarcar, &QPushButton::clicked, this,
            &frmCadAcaoEmbarcada::btnDesembarcar_clicked);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnSalvar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnExcluir_clicked);
    // This also fires when code changes the list: clearing it, taking out the current item or
    // calling setCurrentItem() all run acaoEmbarcadaSelecionada().
    connect(lstwAcaoEmbarcada, &QListWidget::currentItemChanged, this,
            &frmCadAcaoEmbarcada::acaoEmbarcadaSelecionada);
    // toggled is used rather than clicked because it also fires when code calls setChecked().
    // limpar() and getAcaoEmbarcadaDetalheOk() rely on that to have desativarMacro() adjust the
    // slot. It does not fire when the state stays the same.
    connect(m_macros[0].chkDesativar, &QCheckBox::toggled, this,
            &frmCadAcaoEmbarcada::chkDesativarMacro1_clicked);
    connect(m_macros[1].chkDesativar, &QCheckBox::toggled, this,
            &frmCadAcaoEmbarcada::chkDesativarMacro2_clicked);
    connect(m_macros[2].chkDesativar, &QCheckBox::toggled, this,
            &frmCadAcaoEmbarcada::chkDesativarMacro3_clicked);
    connect(m_macros[3].chkDesativar, &QCheckBox::toggled, this,
            &frmCadAcaoEmbarcada::chkDesativarMacro4_clicked);
}

// Creates the widgets first and lays them out afterwards. Qt's default Tab order follows creation,
// so moving these blocks changes how the keyboard walks through the window.
void frmCadAcaoEmbarcada::criarWidgets()
{
    auto botao = [this](const char *nome, const QString &texto, const char *icone) {
        auto *b = new QPushButton(QIcon(QLatin1String(icone)), texto, this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    btnFechar = botao("btnFechar", tr("&Fechar"), ":/main/imagens/fechar.png");
    btnAdicionar = botao("btnAdicionar", tr("&Adicionar"), ":/main/imagens/adicionar.png");
    btnExcluir = botao("btnExcluir", tr("E&xcluir"), ":/main/imagens/excluir.png");
    btnSalvar = botao("btnSalvar", tr("&Salvar"), ":/main/imagens/salvar.png");
    cboVeiculos = new QComboBox(this);
    cboVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    btnEmbarcar = botao("btnEmbarcar", tr("E&mbarcar"), ":/main/imagens/embarcar.png");
    btnDesembarcar = botao("btnDesembarcar", tr("&Desembarcar"), ":/main/imagens/desembarcar.png");

    lstwAcaoEmbarcada = new QListWidget(this);
    lstwAcaoEmbarcada->setObjectName(QStringLiteral("lstwAcaoEmbarcada"));
    lblAcaoEmbarcada = new QLabel(tr("Lista de Ações Embarcadas:"), this);
    lblAcaoEmbarcada->setObjectName(QStringLiteral("lblAcaoEmbarcada"));
    tbwMacros = new QTabWidget(this);
    fraAcaoEmbarcada = new QFrame(this);
    fraAcaoEmbarcada->setObjectName(QStringLiteral("fraAcaoEmbarcada"));
    // These frames start without a parent; addTab() further down hands them to the tab widget,
    // which then owns them. Object names count from 1 while the array counts from 0.
    for (int i = 0; i < QUANTIDADE_MACROS; ++i) {
        m_macros[i].fraMacro = new QFrame;
        m_macros[i].fraMacro->setObjectName(QStringLiteral("fraMacro%1").arg(i + 1));
    }
    ledtNome = new QLineEdit(fraAcaoEmbarcada);
    lblNome = new QLabel(tr("Nome:"), this);
    for (Macro &m : m_macros)
        m.chkDesativar = new QCheckBox(tr("Desativar"), this);
    for (Macro &m : m_macros)
        m.lblTempoAtivacao = new QLabel(tr("Tempo de ativação(s):"), this);
    m_macros[0].lblTempoAtivacao->setObjectName(QStringLiteral("lblTempoAtivacao1"));
    for (Macro &m : m_macros) {
        m.spnTempoAtivacao = new QSpinBox(this);
        m.spnTempoAtivacao->setRange(TEMPO_MINIMO, TEMPO_MAXIMO);
    }
    // The parameters are references to pointers, so the call fills the Macro fields directly.
    // setWidget() passes the frame to the scroll area, and the layout starts with no rows;
    // adicionarLinha() adds them later.
    auto lista = [this](QScrollArea *&area, QFrame *&frame, QVBoxLayout *&layout) {
        area = new QScrollArea(this);
        area->setWidgetResizable(true);
        frame = new QFrame;
        layout = new QVBoxLayout(frame);
        area->setWidget(frame);
    };
    for (Macro &m : m_macros) {
        lista(m.scrEventos, m.fraEventos, m.vblEventos);
        m.lblEventos = new QLabel(tr("Alertas:"), this);
    }
    m_macros[0].lblEventos->setObjectName(QStringLiteral("lblMacro1Eventos"));
    for (Macro &m : m_macros) {
        lista(m.scrAcoes, m.fraAcoes, m.vblAcoes);
        m.lblAcoes = new QLabel(tr("Ações:"), this);
    }

    auto *colunaLista = new QVBoxLayout;
    colunaLista->addWidget(lblAcaoEmbarcada);
    colunaLista->addWidget(lstwAcaoEmbarcada);
    auto *colunaBotoes = new QVBoxLayout;
    for (QWidget *w : {btnAdicionar, btnExcluir, btnSalvar, btnFechar})
        colunaBotoes->addWidget(w);
    colunaBotoes->addStretch();
    // The list type is spelled out because a combo and push buttons share no deducible type. The
    // loop above has push buttons alone and can do without it.
    for (QWidget *w : std::initializer_list<QWidget *>{cboVeiculos, btnEmbarcar, btnDesembarcar})
        colunaBotoes->addWidget(w);
    auto *topo = new QHBoxLayout;
    topo->addLayout(colunaLista);
    topo->addLayout(colunaBotoes);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(topo);
    principal->addWidget(fraAcaoEmbarcada);

    auto *linhaNome = new QHBoxLayout;
    linhaNome->addWidget(lblNome);
    linhaNome->addWidget(ledtNome);
    auto *linhaAbas = new QHBoxLayout;
    linhaAbas->addWidget(tbwMacros);
    auto *layAcao = new QVBoxLayout(fraAcaoEmbarcada);
    layAcao->addLayout(linhaNome);
    layAcao->addLayout(linhaAbas);
    // The digit after & is the tab's keyboard shortcut, so each label needs a different one.
    const QString abas[QUANTIDADE_MACROS]
        = {tr("Ação&1"), tr("Ação&2"), tr("Ação&3"), tr("Ação&4")};
    for (int i = 0; i < QUANTIDADE_MACROS; ++i) {
        Macro &m = m_macros[i];
        auto *cabecalho = new QHBoxLayout;
        cabecalho->addWidget(m.chkDesativar);
        cabecalho->addWidget(m.lblTempoAtivacao);
        cabecalho->addWidget(m.spnTempoAtivacao);
        auto *pagina = new QVBoxLayout(m.fraMacro);
        pagina->addLayout(cabecalho);
        for (QWidget *w :
             std::initializer_list<QWidget *>{m.lblEventos, m.scrEventos, m.lblAcoes, m.scrAcoes})
            pagina->addWidget(w);
        tbwMacros->addTab(m.fraMacro, abas[i]);
    }
    ledtNome->setValidator(textoPermitido::validador(ledtNome));
}

// Looks up the command behind the ticket and compares its requester with this dialog. Each Ok slot
// calls this before touching the editor or the list, so answers to other windows' requests leave
// both unchanged.
bool frmCadAcaoEmbarcada::ehMeu(uint16_t ticket) const
{
    if (conf->getComando(ticket).solicitante != this)
        return false;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    return true;
}

// Returns 0 both when nothing is selected and when the current entry is still unsaved. A caller
// that has to tell these apart must test currentItem() itself, as btnSalvar_clicked() and
// btnExcluir_clicked() do.
uint32_t frmCadAcaoEmbarcada::acaoAtual() const
{
    const QListWidgetItem *atual = lstwAcaoEmbarcada->currentItem();
    return atual ? atual->data(Qt::UserRole).toUInt() : 0;
}

// --- opening and clearing

void frmCadAcaoEmbarcada::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Without this permission bit the dialog neither opens nor requests anything.
    if ((conf->getPermVisualizacao() & PermVisualizacao::JanCadAcaoEmbarcada) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    // An administrator login gets the register without the vehicle controls, so it can edit
    // actions here but not send them to a vehicle.
    const bool comVeiculos = !conf->getLoginAdministrador();
    for (QWidget *w : std::initializer_list<QWidget *>{cboVeiculos, btnEmbarcar, btnDesembarcar})
        w->setVisible(comVeiculos);
    limpar();
    // The list arrives later, in getAcaoEmbarcadaOk(); the vehicles come straight from the
    // configuration object. The filter is true for vehicles of any class but CLASSE_FORA.
    emit getAcaoEmbarcada(this);
    CaixaVeiculos::preencher(cboVeiculos, tr("Selecione..."),
                             conf->getEntradasVeiculos({MODELO_MACRO}),
                             [](const stEntradaVeiculo &v) { return v.classe != CLASSE_FORA; });
    QDialog::show();
}

// Empties the editor but leaves the list and its selection alone. No rows remain afterwards, so
// whoever shows an entry next must add at least one to each list.
void frmCadAcaoEmbarcada::limpar()
{
    VELTO_LOG(SDebug::Metodos, "limpar()\n");
    for (const Macro &m : m_macros) {
        sFrameEventoItem::descartarTodas(m.vblEventos);
        sFrameEventoItem::descartarTodas(m.vblAcoes);
    }
    ledtNome->clear();
    // Needed besides the unchecking below: a slot whose box is already clear emits no toggled, so
    // desativarMacro() would not reset its time. For a switched-off slot the range still starts at
    // 0 here, and unchecking restores the minimum of 1.
    for (const Macro &m : m_macros) {
        m.spnTempoAtivacao->clear();
        m.spnTempoAtivacao->setValue(TEMPO_MINIMO);
    }
    for (const Macro &m : m_macros)
        m.chkDesativar->setChecked(false);
    // With no current entry there is nothing to edit, and the row is -1. When called from the
    // selection slot, the row is already the new one.
    tbwMacros->setEnabled(lstwAcaoEmbarcada->currentRow() >= 0);
    tbwMacros->setCurrentIndex(0);
    // Undoes the disabling at the end of btnSalvar_clicked(). After a save the button stays off
    // until something calls limpar(), such as the save's answer or a change of entry.
    btnSalvar->setEnabled(true);
}

// --- rows

void frmCadAcaoEmbarcada::adicionarLinha(int macro, bool condicao, const QString &texto)
{
    // Appends one row to the slot's alert or action list. An empty text gives a row for the
    // operator to fill in; otherwise the text is one row's group as cut by carregarTexto().
    const Macro &m = m_macros[macro];
    auto *linha = new sFrameEventoItem(condicao ? m.fraEventos : m.fraAcoes, conf,
                                       condicao ? CONTEXTO_CONDICAO : CONTEXTO_ACAO, OPCAO_LINHA);
    (condicao ? m.vblEventos : m.vblAcoes)->addWidget(linha);
    // Must be added first and without data: escolhida() treats index 0 as a row not set.
    linha->cboEvento->addItem(tr("Selecione..."));
    // Field 1 of an entry is shown and field 0 is kept as the key that escolhida() checks. value()
    // gives an empty string for a field that is absent, so an entry without a key counts as not
    // set.
    for (const uint8_t grupo : condicao ? GRUPOS_CONDICAO : GRUPOS_ACAO)
        for (const QStringList &entrada : conf->getAtuadores(grupo, MASCARA))
            linha->cboEvento->addItem(entrada.value(1), entrada.value(0));
    // The new row goes to the end of the same list, not below the row whose button was pressed.
    connect(linha->btnAdd, &QPushButton::clicked, this,
            [this, macro, condicao] { adicionarLinha(macro, condicao, QString()); });
    QVBoxLayout *layout = condicao ? m.vblEventos : m.vblAcoes;
    // The row announces its removal through a different signal per kind, yet both lead to
    // removerLinha() with the layout captured here.
    if (condicao)
        connect(linha, &sFrameEventoItem::removerItemEvento, this,
                [this, layout](QWidget *w) { removerLinha(layout, w); });
    else
        connect(linha, &sFrameEventoItem::removerItemAcao, this,
                [this, layout](QWidget *w) { removerLinha(layout, w); });
    // Comes last so that the row receives its text with the combo filled and the signals
    // connected.
    linha->iniciar(texto);
}

void frmCadAcaoEmbarcada::removerLinha(QVBoxLayout *layout, QWidget *linha)
{
    // The last row stays, because its add button is the operator's way to get another. With two
    // rows one can go; with one the request is ignored. limpar() does not pass through here and
    // can empty the list.
    if (sFrameEventoItem::linhasDe(layout).size() > 1)
        sFrameEventoItem::descartar(layout, linha);
}

// The numbered slots from here on forward to the shared helpers: number n becomes index n-1, and
// true selects the alert list, false the action list.
void frmCadAcaoEmbarcada::adicionarItemEventoMacro1(const QString &eveevento)
{
    VELTO_LOG(SDebug::Metodos, "adicionarItemEventoMacro1()\n");
    adicionarLinha(0, true, eveevento);
}

void frmCadAcaoEmbarcada::adicionarItemAcaoMacro1(const QString &eveacao)
{
    VELTO_LOG(SDebug::Metodos, "adicionarItemAcaoMacro1()\n");
    adicionarLinha(0, false, eveacao);
}

// The widget must be a row of this same slot and list, since it is discarded from the layout named
// here.
void frmCadAcaoEmbarcada::removerItemEventoMacro1(QWidget *w)
{
    VELTO_LOG(SDebug::Metodos, "removerItemEventoMacro1()\n");
    removerLinha(m_macros[0].vblEventos, w);
}

void frmCadAcaoEmbarcada::removerItemAcaoMacro1(QWidget *w)
{
    VELTO_LOG(SDebug::Metodos, "removerItemAcaoMacro1()\n");
    removerLinha(m_macros[0].vblAcoes, w);
}

void frmCadAcaoEmbarcada::adicionarItemEventoMacro2(const QString &eveevento)
{
    VELTO_LOG(SDebug::Metodos, "adicionarItemEventoMacro2()\n");
    adicionarLinha(1, true, eveevento);
}

void frmCadAcaoEmbarcada::adicionarItemAcaoMacro2(const QString &eveacao)
{
    VELTO_LOG(SDebug::Metodos, "adicionarItemAcaoMacro2()\n");
    adicionarLinha(1, false, eveacao);
}

void frmCadAcaoEmbarcada::removerItemEventoMacro2(QWidget *w)
{
    VELTO_LOG(SDebug::Metodos, "removerItemEventoMacro2()\n");
    removerLinha(m_macros[1].vblEventos, w);
}

void frmCadAcaoEmbarcada::removerItemAcaoMacro2(QWidget *w)
{
    VELTO_LOG(SDebug::Metodos, "removerItemAcaoMacro2()\n");
    removerLinha(m_macros[1].vblAcoes, w);
}

void frmCadAcaoEmbarcada::adicionarItemEventoMacro3(const QString &eveevento)
{
    VELTO_LOG(SDebug::Metodos, "adicionarItemEventoMacro3()\n");
    adicionarLinha(2, true, eveevento);
}

void frmCadAcaoEmbarcada::adicionarItemAcaoMacro3(const QString &eveacao)
{
    VELTO_LOG(SDebug::Metodos, "adicionarItemAcaoMacro3()\n");
    adicionarLinha(2, false, eveacao);
}

void frmCadAcaoEmbarcada::removerItemEventoMacro3(QWidget *w)
{
    VELTO_LOG(SDebug::Metodos, "removerItemEventoMacro3()\n");
    removerLinha(m_macros[2].vblEventos, w);
}

void frmCadAcaoEmbarcada::removerItemAcaoMacro3(QWidget *w)
{
    VELTO_LOG(SDebug::Metodos, "removerItemAcaoMacro3()\n");
    removerLinha(m_macros[2].vblAcoes, w);
}

// Number 4 maps to index 3, the last one m_macros has.
void frmCadAcaoEmbarcada::adicionarItemEventoMacro4(const QString &eveevento)
{
    VELTO_LOG(SDebug::Metodos, "adicionarItemEventoMacro4()\n");
    adicionarLinha(3, true, eveevento);
}

void frmCadAcaoEmbarcada::adicionarItemAcaoMacro4(const QString &eveacao)
{
    VELTO_LOG(SDebug::Metodos, "adicionarItemAcaoMacro4()\n");
    adicionarLinha(3, false, eveacao);
}

void frmCadAcaoEmbarcada::removerItemEventoMacro4(QWidget *w)
{
    VELTO_LOG(SDebug::Metodos, "removerItemEventoMacro4()\n");
    removerLinha(m_macros[3].vblEventos, w);
}

void frmCadAcaoEmbarcada::removerItemAcaoMacro4(QWidget *w)
{
    VELTO_LOG(SDebug::Metodos, "removerItemAcaoMacro4()\n");
    removerLinha(m_macros[3].vblAcoes, w);
}

// --- slot texts

QString frmCadAcaoEmbarcada::getCondicao(QVBoxLayout *layout)
{
    // An empty result has two causes: no row at all, which is reported in a box, or rows that are
    // all unset, which is silent. Set rows are joined with one space, and carregarTexto() cuts the
    // text every three parts, so each row's text must have exactly three.
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QList<sFrameEventoItem *> linhas = sFrameEventoItem::linhasDe(layout);
    if (linhas.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhum alerta!"));
        return QString();
    }
    QStringList grupos;
    for (const sFrameEventoItem *linha : linhas)
        if (escolhida(linha))
            grupos.append(linha->textoCondicao());
    return grupos.join(QLatin1Char(' '));
}

// Works as getCondicao() does but also reports how many rows were written. With no rows it returns
// before storing the count, so the caller must start its counter at 0.
QString frmCadAcaoEmbarcada::escreverAcao(QVBoxLayout *layout, int *escritas)
{
    const QList<sFrameEventoItem *> linhas = sFrameEventoItem::linhasDe(layout);
    if (linhas.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhuma ação!"));
        return QString();
    }
    QStringList grupos;
    for (const sFrameEventoItem *linha : linhas)
        if (escolhida(linha))
            grupos.append(linha->textoAcao());
    if (escritas)
        *escritas = grupos.size();
    return grupos.join(QLatin1Char(' '));
}

QString frmCadAcaoEmbarcada::getAcao(QVBoxLayout *layout)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    return escreverAcao(layout, nullptr);
}

void frmCadAcaoEmbarcada::carregarTexto(int macro, bool condicao, const QString &texto)
{
    // Three parts make a row: six give two rows (i = 0 and 3), and with seven the last part is
    // dropped because 6 + 2 is not below 7. An empty text splits into one empty part, so it takes
    // the branch below and the list still gets one blank row.
    const QStringList partes = texto.split(QLatin1Char(' '));
    if (partes.size() < 3) {
        adicionarLinha(macro, condicao, QString());
        return;
    }
    for (int i = 0; i + 2 < partes.size(); i += 3)
        adicionarLinha(macro, condicao, partes.mid(i, 3).join(QLatin1Char(' ')));
}

// --- slots switched off

void frmCadAcaoEmbarcada::desativarMacro(int macro, bool desativado)
{
    const Macro &m = m_macros[macro];
    // The minimum has to drop before the value is set, or the spin box would turn 0 back into 1.
    // The 0 is for display: saving writes TEMPO_DESATIVADO. Switching the slot on again starts
    // from 1, not from the earlier time.
    m.spnTempoAtivacao->setMinimum(desativado ? 0 : TEMPO_MINIMO);
    m.spnTempoAtivacao->setValue(desativado ? 0 : TEMPO_MINIMO);
    m.spnTempoAtivacao->setEnabled(!desativado);
    // The rows are disabled, not removed, so btnSalvar_clicked() still reads and sends the texts
    // of a switched-off slot.
    m.fraEventos->setEnabled(!desativado);
    m.fraAcoes->setEnabled(!desativado);
}

// Reached through toggled, so it runs for changes made by code as well as by the operator.
void frmCadAcaoEmbarcada::chkDesativarMacro1_clicked(bool checked)
{
    desativarMacro(0, checked);
}

void frmCadAcaoEmbarcada::chkDesativarMacro2_clicked(bool checked)
{
    desativarMacro(1, checked);
}

void frmCadAcaoEmbarcada::chkDesativarMacro3_clicked(bool checked)
{
    desativarMacro(2, checked);
}

void frmCadAcaoEmbarcada::chkDesativarMacro4_clicked(bool checked)
{
    desativarMacro(3, checked);
}

// --- the list

void frmCadAcaoEmbarcada::acaoEmbarcadaSelecionada(QListWidgetItem *current, QListWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    limpar();
    // Happens when the list is cleared or its last entry is taken out.
    if (!current) {
        limpar();
        return;
    }
    const uint32_t acemoid = current->data(Qt::UserRole).toUInt();
    // A saved entry leaves the editor blank until getAcaoEmbarcadaDetalheOk() fills it. If the
    // selection moves on before that, the answer is discarded there.
    if (acemoid != 0) {
        emit getDetalhesAcaoEmbarcada(this, acemoid);
        return;
    }
    ledtNome->setText(current->text());
    // An unsaved entry has no details to request, so each slot gets one blank alert row and one
    // blank action row, eight in all.
    for (int i = 0; i < QUANTIDADE_MACROS; ++i) {
        adicionarLinha(i, true, QString());
        adicionarLinha(i, false, QString());
    }
}

void frmCadAcaoEmbarcada::btnAdicionar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    limpar();
    auto *item = new QListWidgetItem(tr("*novo"));
    // The id must be in place before setCurrentItem(), which runs acaoEmbarcadaSelecionada() at
    // once; that slot reads it to decide between blank rows and a request to the server.
    item->setData(Qt::UserRole, 0);
    lstwAcaoEmbarcada->addItem(item);
    lstwAcaoEmbarcada->setCurrentItem(item);
}

void frmCadAcaoEmbarcada::btnFechar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcada::btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!lstwAcaoEmbarcada->currentItem())
        return;
    // Read before any box below runs its loop.
    const uint32_t acemoid = acaoAtual();
    std::array<QString, QUANTIDADE_MACROS> condicoes;
    std::array<QString, QUANTIDADE_MACROS> acoes;
    // The zero start matters: escreverAcao() leaves the counter alone when a list has no rows.
    std::array<int, QUANTIDADE_MACROS> escritas{};
    std::array<int, QUANTIDADE_MACROS> tempos{};
    bool algumaCondicao = false;
    bool algumaAcao = false;
    for (int i = 0; i < QUANTIDADE_MACROS; ++i)
        condicoes[i] = getCondicao(m_macros[i].vblEventos);
    for (int i = 0; i < QUANTIDADE_MACROS; ++i)
        acoes[i] = escreverAcao(m_macros[i].vblAcoes, &escritas[i]);
    // The two flags are gathered over the four slots together, not slot by slot. A single
    // switched-off slot satisfies both, so an action with all its slots off can be saved.
    for (int i = 0; i < QUANTIDADE_MACROS; ++i) {
        const bool desativado = m_macros[i].chkDesativar->isChecked();
        algumaCondicao = algumaCondicao || desativado || !condicoes[i].isEmpty();
        algumaAcao = algumaAcao || desativado || escritas[i] > 0;
        tempos[i] = desativado ? TEMPO_DESATIVADO : m_macros[i].spnTempoAtivacao->value();
    }
    // Trims the ends and reduces inner runs of spaces to one, so "  a   b " is saved as "a b" and
    // a name of blanks alone is refused below.
    const QString nome = ledtNome->text().simplified();
    if (!algumaCondicao) {
        QMessageBox::information(nullptr, tr("Alerta não selecionado"),
                                 tr("é necessário que um alerta seja selecionado!"));
        return;
    }
    if (!algumaAcao) {
        QMessageBox::information(nullptr, tr("Ação não selecionada"),
                                 tr("é necessário que uma ação seja selecionada!"));
        return;
    }
    if (nome.isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"));
        ledtNome->setFocus();
        return;
    }
    // Each slot goes as time, condition, action, in slot order. An id of 0 tells that the entry
    // has not been saved before.
    emit insAcaoEmbarcada(this, acemoid, nome, tempos[0], condicoes[0], acoes[0], tempos[1],
                          condicoes[1], acoes[1], tempos[2], condicoes[2], acoes[2], tempos[3],
                          condicoes[3], acoes[3]);
    // Blocks a second save of the same entry while the answer is pending.
    btnSalvar->setEnabled(false);
}

void frmCadAcaoEmbarcada::btnExcluir_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QListWidgetItem *atual = lstwAcaoEmbarcada->currentItem();
    if (!atual)
        return;
    const uint32_t acemoid = acaoAtual();
    if (acemoid == 0) {
        // Never saved: the server has nothing to delete.
        delete lstwAcaoEmbarcada->takeItem(lstwAcaoEmbarcada->row(atual));
        return;
    }
    // This overload returns the index of the button pressed, so 0 is "&Sim" and any other result
    // cancels.
    if (QMessageBox::question(this, windowTitle(),
                              tr("Tem certeza que deseja excluir esta Ação Embarcada?"), tr("&Sim"),
                              tr("&Não"), QString(), 0, -1)
        != 0)
        return;
    // The entry stays in the list until excluirAcaoEmbarcadaOk() confirms the deletion.
    emit excluirAcaoEmbarcada(this, acemoid);
}

void frmCadAcaoEmbarcada::btnEmbarcar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Covers both the placeholder at index 0 and an empty box, whose index is -1.
    if (cboVeiculos->currentIndex() <= 0) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Veí\u00AD"
                                    "culo deve ser selecionado para a embarcação"));
        return;
    }
    const QListWidgetItem *atual = lstwAcaoEmbarcada->currentItem();
    // An action not saved yet is not on the server to be embarked.
    if (!atual || acaoAtual() == 0) {
        QMessageBox::information(this, windowTitle(), tr("é necessario selecionar uma ação!"));
        return;
    }
    // Both ids are read before the question box runs its event loop, during which an answer may
    // rebuild the list and delete the current item.
    const uint32_t veioid = cboVeiculos->currentData().toUInt();
    const uint32_t acemoid = acaoAtual();
    // The two-argument arg() replaces both markers in one pass, so a "%2" inside the action's name
    // is not taken for the vehicle's place.
    const QString texto
        = tr("Tem certeza que deseja embarcar \"%1\" no veí\u00AD"
             "culo %2?")
              .arg(trechoLegivel::de(atual->text()), trechoLegivel::de(cboVeiculos->currentText()));
    if (QMessageBox::question(this, windowTitle(), texto, tr("&Sim"), tr("&Não"), QString(), 0, -1)
        != 0)
        return;
    emit embarcarAcaoEmbarcada(this, veioid, acemoid);
}

void frmCadAcaoEmbarcada::btnDesembarcar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // An empty box returns without a message; the placeholder, tested next, gets one.
    if (cboVeiculos->currentIndex() < 0)
        return;
    // The placeholder names no vehicle.
    if (cboVeiculos->currentIndex() == 0) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Veí\u00AD"
                                    "culo deve ser selecionado para desembarcar"));
        return;
    }
    const uint32_t veioid = cboVeiculos->currentData().toUInt();
    const QString texto = tr("Tem certeza que deseja desembarcar a macro do veí\u00AD"
                             "culo  %1?")
                              .arg(trechoLegivel::de(cboVeiculos->currentText()));
    if (QMessageBox::question(this, windowTitle(), texto, tr("&Sim"), tr("&Não"), QString(), 0, -1)
        != 0)
        return;
    // The request names the vehicle alone, which is why no action has to be selected here.
    emit desembarcarAcaoEmbarcada(this, veioid);
}

// --- answers

void frmCadAcaoEmbarcada::getAcaoEmbarcadaOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!ehMeu(ticket))
        return;
    // Calls the base version on purpose: this class's show() would request the list again, and
    // that answer would come back here without end.
    QDialog::show();
    const QList<QStringList> acoes = conf->getAcaoEmbarcada();
    // Clearing a list that has a current entry runs the selection slot with null, which resets the
    // editor. Unsaved "*novo" entries disappear too.
    lstwAcaoEmbarcada->clear();
    for (const QStringList &acao : acoes) {
        // The fields ["7", "a", "b"] give an entry "b: a" with id 7. An id that is not a number
        // becomes 0 and would be taken for an unsaved entry.
        auto *item = new QListWidgetItem(acao.value(2) + QStringLiteral(": ") + acao.value(1));
        item->setData(Qt::UserRole, acao.value(0).toUInt());
        lstwAcaoEmbarcada->addItem(item);
    }
}

// The answer of an entry that is no longer current would fill another entry's editor.
void frmCadAcaoEmbarcada::getAcaoEmbarcadaDetalheOk(uint16_t ticket, QString nome, int tempo1,
                                                    QString condicao1, QString acao1, int tempo2,
                                                    QString condicao2, QString acao2, int tempo3,
                                                    QString condicao3, QString acao3, int tempo4,
                                                    QString condicao4, QString acao4)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The request's parameter is the id that was asked for. The test for 0 is needed because a
    // parameter that is not a number also converts to 0 and would match an unsaved entry or no
    // selection.
    if (!ehMeu(ticket) || conf->getComando(ticket).parametros.toUInt() != acaoAtual()
        || acaoAtual() == 0)
        return;
    // carregarTexto() appends rows, so without this a repeated answer for the same entry would
    // double them.
    limpar();
    ledtNome->setText(nome);
    const std::array<int, QUANTIDADE_MACROS> tempos{tempo1, tempo2, tempo3, tempo4};
    const std::array<QString, QUANTIDADE_MACROS> condicoes{condicao1, condicao2, condicao3,
                                                           condicao4};
    const std::array<QString, QUANTIDADE_MACROS> acoes{acao1, acao2, acao3, acao4};
    for (int i = 0; i < QUANTIDADE_MACROS; ++i) {
        // 255 cannot go into the spin box, which would cut it to 254; checking the box instead
        // lets desativarMacro() set up the slot.
        if (tempos[i] == TEMPO_DESATIVADO)
            m_macros[i].chkDesativar->setChecked(true);
        else
            m_macros[i].spnTempoAtivacao->setValue(tempos[i]);
    }
    // Rows are loaded for switched-off slots as well, so switching one on again shows its stored
    // alerts and actions.
    for (int i = 0; i < QUANTIDADE_MACROS; ++i)
        carregarTexto(i, true, condicoes[i]);
    for (int i = 0; i < QUANTIDADE_MACROS; ++i)
        carregarTexto(i, false, acoes[i]);
}

void frmCadAcaoEmbarcada::insAcaoEmbarcadaOk(uint16_t ticket, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!ehMeu(ticket))
        return;
    // Turns the save button on again. The list is then requested whole, which replaces a "*novo"
    // entry with one that carries its server id.
    limpar();
    emit getAcaoEmbarcada(this);
}

// The entry removed is the one deleted, whichever is current now.
void frmCadAcaoEmbarcada::excluirAcaoEmbarcadaOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!ehMeu(ticket))
        return;
    // Taken from the command, since the selection may have moved while the answer was pending. The
    // id is not 0, as unsaved entries are removed without a request.
    const uint32_t acemoid = conf->getComando(ticket).parametros.toUInt();
    for (int i = 0; i < lstwAcaoEmbarcada->count(); ++i) {
        if (lstwAcaoEmbarcada->item(i)->data(Qt::UserRole).toUInt() == acemoid) {
            // takeItem() gives up ownership, hence the delete. If the entry was current, the list
            // picks another one and the selection slot runs for it.
            delete lstwAcaoEmbarcada->takeItem(i);
            return;
        }
    }
}

#include "moc_frmcadacaoembarcada.cpp"
