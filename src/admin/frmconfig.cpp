/*
 * Runs the settings dialog: it copies the stored settings into its controls, checks what the
 * operator typed and writes the result back. The settings live in conf, the per-user time zone and
 * language in UserConfigs, and a few values for the main window in members of the dialog. exec
 * reloads the controls on each opening, because cancelling blanks several of them, and
 * on_btnOk_clicked is the path that saves them together, while some controls act as soon as they
 * are touched. Logged off, exec runs modally; logged on, it only asks for data by signals and the
 * dialog appears when getConfTempoExpOk receives the answer. logon and logoff decide which pages
 * can be used.
 */
#include "admin/frmconfig.h"

#include "admin/frameiprestricao.h"
#include "admin/qdtable.h"
#include "comum/arquivoescolhido.h"
#include "comum/nomesacoes.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "widgets/limitadorjanelas.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>

#include <algorithm>

namespace {

// Minutes of the six expiry items, by index.
constexpr uint32_t MINUTOS_EXPIRACAO[] = {15, 30, 60, 360, 720, 1440};
// What minutosDoIndice returns for an index outside the table. It equals none of the table's
// values, so indiceDosMinutos maps it back to -1.
constexpr uint32_t MINUTOS_SEM_ITEM = 2880;

// The administrator login of the service. Granting by a login's name rather than by a
// permission is how the server decides it too; it stays as the one place to change.
const QString LOGIN_ADMINISTRADOR = QStringLiteral("kwo");

// The style the platform always offers, taken when a stored name is not among its styles
// (the Windows names of the stored defaults).
const QString ESTILO_RESERVA = QStringLiteral("Fusion");

// Width in pixels of the colour samples; the height is passed to mostrarCor by each caller.
constexpr int LARGURA_AMOSTRA = 149;

} // namespace

// The settings object is kept as a plain pointer, not deleted here, and must not be null, since
// the constructor already reads from it. The main window may be null: the branding methods test it
// before use. The version text is appended to the window title by configurarLookAndFeel.
frmConfig::frmConfig(QWidget *parent, cliConf *conf_, QApplication *, QMainWindow *janela,
                     const QString &versaoCliente)
    : QDialog(parent)
    , conf(conf_)
    , janelaPrincipal(janela)
    , versao(versaoCliente)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // The file picker is held as a replaceable function, so setSeletorSom can put another in its
    // place. This default starts in the "som" folder beside the executable and gives an empty name
    // when the operator cancels, which escolherArquivoSom takes as no change.
    seletorSom = [](QWidget *pai) {
        const QString pasta
            = QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("som");
        return QFileDialog::getOpenFileName(pai, tr("Escolha o arquivo"), pasta, tr("Wav (*.wav)"));
    };
    // A page taller than the screen scrolls inside its tab: the tab bar, the server row and
    // the buttons stay in view.
    for (int i = 0; i < tbwConfiguracao->count(); ++i)
        LimitadorJanelas::rolarConteudo(tbwConfiguracao->widget(i));

    // Stays hidden until tratarLookAndFeel finds the context that lets the operator choose a
    // layout.
    grbMudancaLayout->hide();
    ledtServidor->setReadOnly(true);
    spnbPorta->setReadOnly(true);
    // The standard port is kept in 16 bits, like the server's.
    spnbPortaPadrao->setMaximum(65535);
    {
        // Filling the list picks item 0; the style in force changes only by the operator's
        // choice or by setEstilo.
        const QSignalBlocker bloqueio(cmbEstilo);
        cmbEstilo->addItems(QStyleFactory::keys());
    }
    // The order must match MINUTOS_EXPIRACAO: only the index of an item is translated into
    // minutes, never its text. An item added or moved here needs the same change in that table.
    const QStringList expiracao = {tr("15 minutos"), tr("30 minutos"), tr("1 hora"),
                                   tr("6 horas"),    tr("12 horas"),   tr("24 horas")};
    cmbTempoExpGprs->addItems(expiracao);
    cmbTempoExpSatelital->addItems(expiracao);
    lineEditNomePerfil->hide();
    labelNomePerfil->hide();
    scrollArea->hide();

    // toggled also fires when code checks a button, so loading the settings enables the right
    // address field. The two connections on rbtnMapaVelto use clicked, which carries true when a
    // radio button is clicked, and so setDisabled(true) greys both fields.
    connect(rbtnMapaMapServer, &QRadioButton::toggled, ledtMapaMapServerEnd, &QWidget::setEnabled);
    connect(rbtnMapaGeoportal, &QRadioButton::toggled, ledtMapaGeoportalEnd, &QWidget::setEnabled);
    connect(rbtnMapaVelto, &QRadioButton::clicked, ledtMapaMapServerEnd, &QWidget::setDisabled);
    connect(rbtnMapaVelto, &QRadioButton::clicked, ledtMapaGeoportalEnd, &QWidget::setDisabled);
    connect(pushButtonA, &QPushButton::clicked, this, &frmConfig::novoPerfil);
    connect(pushButtonB, &QPushButton::clicked, this, &frmConfig::editarPerfil);
    connect(radioBtCrescente, &QRadioButton::clicked, this, &frmConfig::setRadioCrescenteChanged);
    connect(radioBtDecrescente, &QRadioButton::clicked, this,
            &frmConfig::setRadioDecrescenteChanged);
    // textChanged comes with each edit of the text and also when setValue changes it, so loading a
    // value passes through the same limits as typing it.
    connect(textMaxNumOcorrencias, &QSpinBox::textChanged, this, &frmConfig::setTextChanged);
    connect(textMaxHorasOcorrencias, &QSpinBox::textChanged, this, &frmConfig::setHorasChanged);
    connect(rbPelmora, &QRadioButton::clicked, this, &frmConfig::setLookAndFeelPelmora);
    connect(rbKorvan, &QRadioButton::clicked, this, &frmConfig::setLookAndFeelKorvan);
    connect(rbVondreli, &QRadioButton::clicked, this, &frmConfig::setLookAndFeelVondreli);

    layoutIps = new QVBoxLayout(scrollAreaIP);
    tblLogins = new QDTable(tabRestringirIP);
    tblLogins->setObjectName(QStringLiteral("tblLogins"));
    tblLogins->setColumnCount(NUM_COLUNAS_LOGIN);
    definirCabecalhoLogins();
    tblLogins->setColumnWidth(ColLogoid, 10);
    tblLogins->setColumnWidth(ColLogin, 120);
    tblLogins->setColumnWidth(ColNome, 260);
    tblLogins->setColumnWidth(ColPeroid, 10);
    // The id columns are hidden, not left out, so each row keeps its ids and the Col constants
    // stay valid as column numbers.
    tblLogins->setColumnHidden(ColLogoid, true);
    tblLogins->setColumnHidden(ColPeroid, true);
    tblLogins->setSelectionMode(QAbstractItemView::MultiSelection);
    tblLogins->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblLogins->setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalLayoutLogins->addWidget(tblLogins);

    rbtnMapaVelto->setText(tr("Ruta Plena"));

    // The main window's settings load replaces these.
    conf->setTipoPortaGoogle(0);
    conf->setPortaPadraoGoogle(0);
    QColorDialog::setCustomColor(0, QColor(255, 255, 192));
    spbTempoAnaliseSemSinal->setValue(int(conf->getTempoAnaliseSemSinal()));
    grbConfiguracaoSom->setEnabled(true);
    tabOcorrencia->setEnabled(true);
    ledtMapaMapServerEnd->setText(conf->getMapaMapServerEnd());
    ledtMapaGeoportalEnd->setText(conf->getMapaGeoportalEnd());
    carregarOrdemOcorrencias();

    // Comes last so that the dialog starts in the logged-off state whatever the lines above
    // enabled; logon opens the pages later.
    logoff();
}

frmConfig::~frmConfig() = default;

// --- values kept for the main window

void frmConfig::setAjustarColunas(bool ajustar)
{
    // The member, not the check box, is the value that lasts: on_btnCancelar_clicked unticks the
    // box and carregarControles fills it again from here. setChecked does not emit clicked, so no
    // ajustarTamColunas signal leaves from this setter.
    ajustarColunas = ajustar;
    chkAjusteColunas->setChecked(ajustar);
}

void frmConfig::setAjustarLinhas(bool ajustar)
{
    ajustarLinhas = ajustar;
    chkAjusteLinhas->setChecked(ajustar);
}

void frmConfig::setKeepAlive(bool ativo)
{
    keepAlive = ativo;
    chkKeepAlive->setChecked(ativo);
}

void frmConfig::setEnviarLogConexao(bool enviar)
{
    enviarLogConexao = enviar;
    chkEnviarLogConexao->setChecked(enviar);
}

bool frmConfig::getResetarConfiguracoes() const
{
    // No member backs this one. The box itself is the only state, and cancelling unticks it.
    return chkResetarConfiguracoes->isChecked();
}

// Changing the time emits timeChanged, whose slot shows an error box for less than one minute, so
// a shorter value passed here can open a message.
void frmConfig::setTempoUpdateGoogle(const QTime &tempo)
{
    tempoUpdateGoogle = tempo;
    tmedtTempoUpdateGoogle->setTime(tempo);
}

// Turns a combo index into minutes: 3 gives 360, while -1 or 6 gives MINUTOS_SEM_ITEM.
// confTempoExp handles -1 itself, to keep a received value that has no item.
uint32_t frmConfig::minutosDoIndice(int indice)
{
    if (indice < 0 || indice >= int(std::size(MINUTOS_EXPIRACAO)))
        return MINUTOS_SEM_ITEM;
    return MINUTOS_EXPIRACAO[indice];
}

// The reverse search: 360 gives 3, and a value without an item, such as 45, gives -1, which leaves
// a combo with nothing selected.
int frmConfig::indiceDosMinutos(uint32_t minutos)
{
    const auto *fim = std::end(MINUTOS_EXPIRACAO);
    const auto *achado = std::find(std::begin(MINUTOS_EXPIRACAO), fim, minutos);
    return achado == fim ? -1 : int(achado - std::begin(MINUTOS_EXPIRACAO));
}

// --- opening

int frmConfig::exec()
{
    VELTO_LOG(SDebug::Metodos, "exec()\n");
    // The server row shows what the settings store or the command line gave: the dialog
    // cannot change it, and it must not put the built-in address back over it either.
    carregarControles();
    // Closed first on every opening and reopened below only for the exact administrator login, so
    // nothing carries over from an earlier session.
    habilitarPagina(tabRestringirIP, false);
    montarListas();
    if (!conf->getFeatureToggles().timeZone) {
        grbFusoHorario->hide();
        cmbTz->hide();
        rbTzDiferente->hide();
    }
    // Forgets the previous answer. Until getConfTempoExpOk sets the flag again, confTempoExp sends
    // nothing.
    tempoExpRecebido = false;

    // Without a session there is nothing to wait for, so the dialog runs modally at once and
    // returns the operator's choice.
    if (!logado)
        return QDialog::exec();

    // Must follow carregarControles, which clears these same four boxes.
    carregarPermissoesAnalise();
    habilitarPagina(tabRestringirIP, loginAdministradorExato());
    emit getPerfilRestricao(this);
    setModoPerfil(0);
    // The dialog is not visible yet: getConfTempoExpOk shows it when the answer to this request
    // arrives. The 0 returned below therefore says nothing about whether the operator confirmed or
    // cancelled.
    emit getConfTempoExp(this);
    return 0;
}

// Copies the stored values into the controls. It has to run on every opening, since cancelling
// leaves several controls blank and the others as the operator last edited them.
void frmConfig::carregarControles()
{
    ledtServidor->setText(conf->getServidor());
    spnbPorta->setValue(conf->getPorta());

    // Goes before the combo is set: when the stored name is not among the available styles,
    // setEstilo writes the fallback into conf, and the next line then reads a name that the list
    // has.
    setEstilo(conf->getEstilo());
    cmbEstilo->setCurrentText(conf->getEstilo());
    // Remembered so that cancelling can return to the style in force when the dialog opened.
    indiceEstilo = cmbEstilo->currentIndex();

    corOcorrencia = conf->getCorOcorrencia();
    corSemSinal = conf->getCorSemSinal();
    mostrarCor(lblCorOcorrencia, corOcorrencia, 25);
    mostrarCor(lblCorSemSinal, corSemSinal, 25);

    spbTempoAnaliseSemSinal->setValue(int(conf->getTempoAnaliseSemSinal()));
    ledtAlertaSom->setText(conf->getSomAlerta());
    chkAlertaSom->setChecked(conf->getSomAlertaHabilitado());
    ledtPanicoSom->setText(conf->getSomPanico());
    chkPanicoSom->setChecked(conf->getSomPanicoHabilitado());
    ledtTextoLivreSom->setText(conf->getSomTextoLivre());
    chkTextoLivreSom->setChecked(conf->getSomTextoLivreHabilitado());
    ledtMacroSom->setText(conf->getSomMacro());
    chkMacroSom->setChecked(conf->getSomMacroHabilitado());

    // The position in the list is the stored number: 0 for rbtnMapaVelto, 1 for rbtnMapaMapServer,
    // 2 for rbtnMapaGeoportal. salvarControles writes the same numbers, so a change of order must
    // be made in both places.
    marcarUm({rbtnMapaVelto, rbtnMapaMapServer, rbtnMapaGeoportal},
             int(conf->getTipoServidorMapa()));
    marcarUm({rbtnPortaAutomatica, rbtnPortaPadrao}, int(conf->getModoMiniServidor()));
    spnbPortaPadrao->setValue(conf->getPortaMiniServidor());
    ledtMapaMapServerEnd->setText(conf->getMapaMapServerEnd());
    ledtMapaGeoportalEnd->setText(conf->getMapaGeoportalEnd());

    chkAjusteColunas->setChecked(ajustarColunas);
    chkAjusteLinhas->setChecked(ajustarLinhas);
    chkKeepAlive->setChecked(keepAlive);
    chkEnviarLogConexao->setChecked(enviarLogConexao);
    tmedtTempoUpdateGoogle->setTime(tempoUpdateGoogle);

    chkUsarProxy->setChecked(conf->getProxyHabilitado());
    ledtProxyHost->setText(conf->getProxyHost());
    ledtProxyUsuario->setText(conf->getProxyUsuario());
    ledtProxySenha->setText(conf->getProxySenha());
    // A stored port of 0 means none was set, and 8080 is offered instead; confirming then stores
    // the number shown.
    spnbProxyPorta->setValue(conf->getProxyPorta() == 0 ? 8080 : conf->getProxyPorta());
    // Called directly because toggled fires only on a change: if the box already had the stored
    // state, the fields would keep whatever enabled state they had.
    on_chkUsarProxy_toggled(chkUsarProxy->isChecked());

    // Cleared for the logged-off case. With a session, exec fills them from the special
    // permissions right afterwards.
    for (QCheckBox *caixa : {chkAnalisarAlertaItemCondicao, chkAnalisarAlertaItemAcao,
                             chkAnalisarAcaoItemCondicao, chkAnalisarAcaoItemAcao})
        caixa->setChecked(false);
    carregarOrdemOcorrencias();
}

void frmConfig::carregarOrdemOcorrencias()
{
    const uint32_t ordem = conf->getOrdemFiltro();
    // 1 is ascending and 0 descending; with another number both buttons stay as they were.
    if (ordem == 1)
        radioBtCrescente->setChecked(true);
    else if (ordem == 0)
        radioBtDecrescente->setChecked(true);
    textMaxNumOcorrencias->setValue(int(conf->getNumOcorrencias()));
    textMaxHorasOcorrencias->setValue(int(conf->getHorasOcorrencias()));
}

void frmConfig::carregarPermissoesAnalise()
{
    // Each box takes one bit of the mask: a non-zero result of the AND converts to true whatever
    // the position of the bit.
    const uint64_t especial = conf->getPermEspecial();
    chkAnalisarAlertaItemCondicao->setChecked(especial & PermEspecial::AnalisarAlertaItemCondicao);
    chkAnalisarAlertaItemAcao->setChecked(especial & PermEspecial::AnalisarAlertaItemAcao);
    chkAnalisarAcaoItemCondicao->setChecked(especial & PermEspecial::AnalisarAcaoItemCondicao);
    chkAnalisarAcaoItemAcao->setChecked(especial & PermEspecial::AnalisarAcaoItemAcao);
}

// Only the two exact spellings open the IP profiles.
bool frmConfig::loginAdministradorExato() const
{
    const QString login = conf->getLoginSessao();
    return login == LOGIN_ADMINISTRADOR || login == LOGIN_ADMINISTRADOR.toUpper();
}

// Ignores case, unlike loginAdministradorExato: "Kwo" matches here but not there. It governs the
// analysis boxes, both enabling them in logon and saving them in on_btnOk_clicked.
bool frmConfig::loginAdministrador() const
{
    return conf->getLoginSessao().compare(LOGIN_ADMINISTRADOR, Qt::CaseInsensitive) == 0;
}

void frmConfig::habilitarPagina(QWidget *pagina, bool habilitar)
{
    // indexOf gives -1 for a page that is not in the tab widget, as when logon has taken out
    // tabComandos and tabGoogle. Ignoring it lets callers name those pages without checking first.
    const int indice = tbwConfiguracao->indexOf(pagina);
    if (indice >= 0)
        tbwConfiguracao->setTabEnabled(indice, habilitar);
}

// Several radio buttons of one group: the one at the index checked, the others not; an index
// outside leaves none checked.
void frmConfig::marcarUm(const QList<QRadioButton *> &botoes, int indice)
{
    for (int i = 0; i < botoes.size(); ++i) {
        QRadioButton *botao = botoes.at(i);
        // Qt does not let the checked button of an exclusive group be unchecked by
        // setChecked(false), so exclusivity is lifted while the state is set. Without this, an
        // index of -1 would leave the old choice checked.
        botao->setAutoExclusive(false);
        botao->setChecked(i == indice);
        botao->setAutoExclusive(true);
    }
}

// --- time zones and languages

void frmConfig::montarListas()
{
    // logoff does not close this page, so it is closed here on the next opening; logon enables it
    // again.
    if (!logado)
        habilitarPagina(tabRegiaoIdioma, false);

    cmbTz->clear();
    QList<QTimeZone> fusos = conf->getListTimezone();
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    // Orders the zones from west to east by their standard offset in seconds, for example -10800
    // before 0. The stable sort keeps zones with equal offsets in the order conf lists them.
    std::stable_sort(fusos.begin(), fusos.end(), [&](const QTimeZone &a, const QTimeZone &b) {
        return a.standardTimeOffset(agora) < b.standardTimeOffset(agora);
    });

    // The dialog owns the models: the previous one goes once the combo holds the new one.
    auto *modelo = new QStandardItemModel(0, 3, this);
    for (const QTimeZone &fuso : qAsConst(fusos)) {
        const QString texto = QStringLiteral("(") + conf->getTextoUtc(fuso) + QStringLiteral(") ")
                              + conf->getNomeFusoHorario(fuso);
        // Column 0 holds the offset in seconds, column 1 the zone's id and column 2 the text the
        // combo shows. selecionarFusoDaSessao and salvarFusoEIdioma read the id from column 1, so
        // the order of the columns matters beyond this line.
        modelo->appendRow({new QStandardItem(QString::number(fuso.standardTimeOffset(agora))),
                           new QStandardItem(QString::fromLatin1(fuso.id())),
                           new QStandardItem(texto)});
    }
    auto *vista = new QListView(cmbTz);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    // Kept aside because the combo still uses this model: it may be deleted only after setModel
    // has switched to the new one.
    QStandardItemModel *anterior = modeloFusos;
    cmbTz->setView(vista);
    cmbTz->setModel(modelo);
    cmbTz->setModelColumn(2);
    vista->setModelColumn(2);
    cmbTz->setFocusPolicy(Qt::NoFocus);
    delete anterior;
    modeloFusos = modelo;
    listaFusos = vista;
    // Taken after setModel, because a view gets a new selection model each time its model is set;
    // a pointer read earlier would belong to the old state.
    selecaoFusos = vista->selectionModel();

    // An empty zone in the user's settings stands for the default choice. The slots are called
    // directly because checking a button from code does not emit clicked, and they also set the
    // combo's state and selection.
    if (UserConfigs::instancia().getTimeZone().isEmpty())
        on_rbTzPadrao_clicked();
    else
        on_rbTzDiferente_clicked();

    cmbIdioma->clear();
    cmbIdioma->addItem(tr("Selecione..."), int(stIdioma::ID_SISTEMA));
    for (const stIdioma &idioma : conf->getListaIdiomas())
        cmbIdioma->addItem(idioma.getNome(), int(idioma.getId()));
    // A language the list lacks (the login keeps none but "none", id 0) cannot be shown nor
    // run in: it opens as the system's, and is saved as what the dialog shows.
    const int idioma = int(UserConfigs::instancia().getIdioma().getId());
    if (idioma == stIdioma::ID_SISTEMA || cmbIdioma->findData(idioma) < 0)
        on_rbIdiomaPadrao_clicked();
    else
        on_rbIdiomaDiferente_clicked();
}

// Selects the row whose id is the session's zone. An id missing from the list leaves the selection
// untouched, and so does a call before montarListas has built the model.
void frmConfig::selecionarFusoDaSessao(bool limparSelecao)
{
    if (!modeloFusos)
        return;
    const QString id = QString::fromLatin1(conf->getTimeZone().id());
    for (int linha = 0; linha < modeloFusos->rowCount(); ++linha) {
        if (modeloFusos->item(linha, 1)->text() != id)
            continue;
        cmbTz->setCurrentIndex(linha);
        // ClearAndSelect drops the previously selected row first, while Select only adds to it;
        // Rows extends either to the whole row.
        const auto modo
            = (limparSelecao ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select)
              | QItemSelectionModel::Rows;
        // The list's own current row is set as well as the combo's index, because
        // salvarFusoEIdioma reads the zone from this selection model and not from the combo.
        selecaoFusos->setCurrentIndex(modeloFusos->index(linha, 0), modo);
        return;
    }
}

void frmConfig::on_rbTzPadrao_clicked()
{
    rbTzPadrao->setChecked(true);
    cmbTz->setEnabled(false);
    selecionarFusoDaSessao(false);
}

void frmConfig::on_rbTzDiferente_clicked()
{
    rbTzDiferente->setChecked(true);
    cmbTz->setEnabled(true);
    selecionarFusoDaSessao(true);
}

// Index 0 is the "Selecione..." item, whose data is the system language's id. Saving looks only at
// the combo's data, so this line is what makes the default choice reach the stored language.
void frmConfig::on_rbIdiomaPadrao_clicked()
{
    rbIdiomaPadrao->setChecked(true);
    cmbIdioma->setEnabled(false);
    cmbIdioma->setCurrentIndex(0);
}

// findData gives -1 for a language that the list lacks, and qMax turns that into index 0, so the
// combo is never left without an item whose data can be saved.
void frmConfig::on_rbIdiomaDiferente_clicked()
{
    rbIdiomaDiferente->setChecked(true);
    cmbIdioma->setEnabled(true);
    // "Selecione..." stands for the system's language, as the other choice does.
    cmbIdioma->setCurrentIndex(
        qMax(0, cmbIdioma->findData(int(UserConfigs::instancia().getIdioma().getId()))));
}

// --- command expiry

void frmConfig::getConfTempoExpOk(uint16_t ticket, uint32_t minutosGprs, uint32_t minutosSatelital,
                                  uint8_t popUp)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // A time without an item, such as 45 minutes, clears the combo's selection. The received
    // number is kept below, so confirming without choosing an item sends 45 back unchanged.
    cmbTempoExpGprs->setCurrentIndex(indiceDosMinutos(minutosGprs));
    cmbTempoExpSatelital->setCurrentIndex(indiceDosMinutos(minutosSatelital));
    chkTempoExpGerarPopUp->setChecked(popUp != 0);
    conf->setGerarPopUp(popUp != 0);
    // The ticket tells who made the request. An answer to someone else's request refreshes the
    // controls above but neither opens this dialog nor allows its values to be sent back.
    if (conf->getComando(ticket).solicitante != this)
        return;
    tempoExpRecebido = true;
    minutosGprsRecebidos = minutosGprs;
    minutosSatelitalRecebidos = minutosSatelital;
    show();
}

void frmConfig::confTempoExp()
{
    // Only what was received in this opening can be sent back: logged off, or before the
    // answer, the combos hold what an earlier session left.
    if (!logado || !tempoExpRecebido)
        return;
    // An index of -1 means the operator picked nothing, either because the received time has no
    // item or because none was selected; the received minutes are then sent instead of
    // MINUTOS_SEM_ITEM.
    const int gprs = cmbTempoExpGprs->currentIndex();
    const int satelital = cmbTempoExpSatelital->currentIndex();
    emit setConfTempoExp(this, gprs < 0 ? minutosGprsRecebidos : minutosDoIndice(gprs),
                         satelital < 0 ? minutosSatelitalRecebidos : minutosDoIndice(satelital),
                         chkTempoExpGerarPopUp->isChecked() ? 1 : 0);
}

// --- confirming and cancelling

QString frmConfig::validarConfirmacao() const
{
    // Collects all the failures, one per line, so the operator sees them together. It only reads
    // the controls, and an empty result means they can be saved.
    QString erros;
    const auto falha = [&erros](const QString &texto) { erros += texto + QStringLiteral("\n"); };
    const QString porta = QString::number(spnbPorta->value());
    if (porta.isEmpty() || porta.size() > 5 || spnbPorta->value() < 0 || spnbPorta->value() > 65535)
        falha(tr("Porta inválida!"));
    if (rbtnPortaPadrao->isChecked() && spnbPortaPadrao->value() < 1)
        falha(tr("Número da porta padrão para Google Earth deve ser informada!"));
    // Compared whichever port mode is selected, since salvarControles stores the standard port in
    // both.
    if (spnbPortaPadrao->value() == spnbPorta->value())
        falha(tr("Porta padrão para Google Earth não pode ser a mesma porta de conexão do "
                 "sistema!"));
    if (tmedtTempoUpdateGoogle->time() < QTime(0, 1))
        falha(tr("Tempo de atualização do Google Earth deve ser no mínimo 1 min"));
    if (chkUsarProxy->isChecked() && ledtProxyHost->text().trimmed().isEmpty())
        falha(tr("Host do proxy é obrigatório!"));
    if (chkUsarProxy->isChecked()
        && (spnbProxyPorta->value() < 1 || spnbProxyPorta->value() > 65535))
        falha(tr("Porta do proxy inválida!"));
    return erros;
}

void frmConfig::on_btnOk_clicked()
{
    // Nothing is stored or sent before this check passes, so after a refusal the dialog stays open
    // with the edits intact.
    const QString erros = validarConfirmacao();
    if (!erros.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), erros, QMessageBox::Ok);
        return;
    }
    emit enviarRastreabilidade(this, 101, QStringLiteral("CONFIGURAR"));
    // Has to be asked before salvarControles: afterwards conf holds the same values as the
    // controls and no change could be seen. The signal itself waits until the new values are
    // stored.
    const bool proxyMudou = proxyAlterado();
    salvarControles();
    // Clicking a layout button only records its number; the name, icon and titles change here.
    configurarLookAndFeel(conf->getLookAndFeel());
    conf->setNumOcorrencias(uint32_t(textMaxNumOcorrencias->value()));
    conf->setHorasOcorrencias(uint32_t(textMaxHorasOcorrencias->value()));
    if (radioBtCrescente->isChecked())
        conf->setOrdemFiltro(1);
    else if (radioBtDecrescente->isChecked())
        conf->setOrdemFiltro(0);
    confTempoExp();
    if (loginAdministrador()) {
        using namespace PermEspecial;
        // Clears just the four analysis bits and sets them again from the boxes, so the other
        // special permissions of the login pass through unchanged.
        uint64_t especial = conf->getPermEspecial()
                            & ~(AnalisarAlertaItemCondicao | AnalisarAlertaItemAcao
                                | AnalisarAcaoItemCondicao | AnalisarAcaoItemAcao);
        especial |= chkAnalisarAlertaItemCondicao->isChecked() ? AnalisarAlertaItemCondicao : 0;
        especial |= chkAnalisarAlertaItemAcao->isChecked() ? AnalisarAlertaItemAcao : 0;
        especial |= chkAnalisarAcaoItemCondicao->isChecked() ? AnalisarAcaoItemCondicao : 0;
        especial |= chkAnalisarAcaoItemAcao->isChecked() ? AnalisarAcaoItemAcao : 0;
        conf->setPermEspecial(especial);
        emit setPermissaoEspecial(this, especial);
    }
    salvarFusoEIdioma();
    // Sent only with a session, and after saving, so a receiver that reads conf finds the new
    // proxy.
    if (logado && proxyMudou)
        emit signalProxyAlterado();
    emit repintarTabela();
    accept();
}

// Switching the proxy on or off counts as a change by itself. Otherwise one differing field is
// enough, even while the proxy stays disabled.
bool frmConfig::proxyAlterado() const
{
    if (chkUsarProxy->isChecked() != conf->getProxyHabilitado())
        return true;
    return ledtProxyHost->text() != conf->getProxyHost()
           || uint16_t(spnbProxyPorta->value()) != conf->getProxyPorta()
           || ledtProxyUsuario->text() != conf->getProxyUsuario()
           || ledtProxySenha->text() != conf->getProxySenha();
}

void frmConfig::salvarControles()
{
    // The server and port fields are read-only and were filled from conf by carregarControles, so
    // this writes back what was there. It relies on that load having run, since cancelling empties
    // both fields.
    conf->setServidor(ledtServidor->text());
    conf->setPorta(uint16_t(spnbPorta->value()));
    conf->setPortaPadraoGoogle(uint16_t(spnbPortaPadrao->value()));
    conf->setEstilo(cmbEstilo->currentText());
    conf->setMapaMapServerEnd(ledtMapaMapServerEnd->text());
    conf->setMapaGeoportalEnd(ledtMapaGeoportalEnd->text());
    conf->setCorOcorrencia(corOcorrencia);
    conf->setCorSemSinal(corSemSinal);
    conf->setTempoAnaliseSemSinal(uint32_t(spbTempoAnaliseSemSinal->value()));
    conf->setSomAlerta(ledtAlertaSom->text());
    conf->setSomAlertaHabilitado(chkAlertaSom->isChecked());
    conf->setSomPanico(ledtPanicoSom->text());
    conf->setSomPanicoHabilitado(chkPanicoSom->isChecked());
    conf->setSomTextoLivre(ledtTextoLivreSom->text());
    conf->setSomTextoLivreHabilitado(chkTextoLivreSom->isChecked());
    conf->setSomMacro(ledtMacroSom->text());
    conf->setSomMacroHabilitado(chkMacroSom->isChecked());

    // If none of the buttons is checked, the stored type stays as it was; the same holds for the
    // port mode below.
    if (rbtnMapaVelto->isChecked())
        conf->setTipoServidorMapa(0);
    else if (rbtnMapaMapServer->isChecked())
        conf->setTipoServidorMapa(1);
    else if (rbtnMapaGeoportal->isChecked())
        conf->setTipoServidorMapa(2);
    if (rbtnPortaAutomatica->isChecked())
        conf->setTipoPortaGoogle(0);
    else if (rbtnPortaPadrao->isChecked())
        conf->setTipoPortaGoogle(1);

    conf->setProxyHabilitado(chkUsarProxy->isChecked());
    conf->setProxyHost(ledtProxyHost->text());
    conf->setProxyPorta(uint16_t(spnbProxyPorta->value()));
    conf->setProxyUsuario(ledtProxyUsuario->text());
    conf->setProxySenha(ledtProxySenha->text());

    // Through the setters rather than conf, so that the members the main window uses, and from
    // which the next opening loads, change together with the boxes.
    setAjustarColunas(chkAjusteColunas->isChecked());
    setAjustarLinhas(chkAjusteLinhas->isChecked());
    setKeepAlive(chkKeepAlive->isChecked());
    setEnviarLogConexao(chkEnviarLogConexao->isChecked());
    setTempoUpdateGoogle(tmedtTempoUpdateGoogle->time());
}

// The time zone is set with or without a session. The language is set, and the user's settings are
// sent, only while logged on.
void frmConfig::salvarFusoEIdioma()
{
    UserConfigs &usuario = UserConfigs::instancia();
    if (rbTzDiferente->isChecked()) {
        // The current row is invalid when nothing is selected or the list was never built. The
        // operator is then warned and the earlier zone kept, but the rest of the confirmation goes
        // on.
        const QModelIndex atual = selecaoFusos ? selecaoFusos->currentIndex() : QModelIndex();
        if (atual.isValid())
            usuario.setTimeZone(modeloFusos->item(atual.row(), 1)->text());
        else
            QMessageBox::warning(this, tr("Aviso"), tr("Nenhum fuso horário foi selecionado."),
                                 QMessageBox::Ok);
    } else {
        // An empty zone is how montarListas recognises the default choice on the next opening.
        usuario.setTimeZone(QString());
    }
    if (!logado)
        return;
    usuario.setIdioma(conf->getIdiomaById(uint16_t(cmbIdioma->currentData().toUInt())));
    emit signalEnviarUserConfigs();
    emit signalExibirEscolhaReiniciarVeltoIdioma('c');
}

// Leaves the controls blank rather than restored: carregarControles fills them at the next exec.
// Code that shows the dialog without going through exec would present these empty values.
void frmConfig::on_btnCancelar_clicked()
{
    ledtServidor->clear();
    spnbPorta->setValue(0);
    // A style is applied the moment it is picked, so it must be undone here: changing the index
    // runs the slot that applies the earlier style.
    cmbEstilo->setCurrentIndex(indiceEstilo);
    for (QCheckBox *caixa : {chkAjusteColunas, chkAjusteLinhas, chkResetarConfiguracoes,
                             chkKeepAlive, chkEnviarLogConexao})
        caixa->setChecked(false);
    tmedtTempoUpdateGoogle->clear();
    for (QCheckBox *caixa : {chkAnalisarAlertaItemCondicao, chkAnalisarAlertaItemAcao,
                             chkAnalisarAcaoItemCondicao, chkAnalisarAcaoItemAcao})
        caixa->setChecked(true);
    reject();
}

// --- controls that act at once

void frmConfig::setEstilo(const QString &nome)
{
    // Looks for the exact name, then for the fallback regardless of case, then takes the first
    // style. The substitute is stored in conf, so later loads find a name that the list contains.
    int indice = cmbEstilo->findText(nome, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (indice < 0) {
        const int reserva = cmbEstilo->findText(ESTILO_RESERVA, Qt::MatchFixedString);
        indice = reserva >= 0 ? reserva : 0;
        conf->setEstilo(cmbEstilo->itemText(indice));
    }
    // The combo signals only a change of index. When the wanted item is already current, as may
    // happen after the list was filled with signals blocked, the style has to be applied directly.
    if (cmbEstilo->currentIndex() != indice)
        cmbEstilo->setCurrentIndex(indice);
    else
        aplicarEstilo(cmbEstilo->currentText());
}

void frmConfig::on_cmbEstilo_currentIndexChanged(int)
{
    aplicarEstilo(cmbEstilo->currentText());
}

void frmConfig::aplicarEstilo(const QString &nome)
{
    // Qt names a style object after its key, usually in lower case, hence the comparison without
    // case. Skipping the style already in use avoids repolishing every widget.
    if (nome.isEmpty()
        || QApplication::style()->objectName().compare(nome, Qt::CaseInsensitive) == 0)
        return;
    // create gives null for a name it does not know, and the current style then remains. setStyle
    // takes ownership of the new object.
    if (QStyle *estilo = QStyleFactory::create(nome))
        QApplication::setStyle(estilo);
}

// Tells the grids at once, without waiting for Ok. Being tied to clicked, it answers the operator
// and not the setters or the loading of the controls.
void frmConfig::on_chkAjusteColunas_clicked(bool marcado)
{
    emit ajustarTamColunas(marcado);
}

void frmConfig::on_chkAjusteLinhas_clicked(bool marcado)
{
    emit ajustarTamLinhas(marcado);
}

void frmConfig::on_chkKeepAlive_clicked(bool marcado)
{
    conf->setKeepAlive(marcado);
    emit keepCLicked(marcado);
}

void frmConfig::on_chkEnviarLogConexao_clicked(bool marcado)
{
    conf->setEnviarLogConexao(marcado);
}

void frmConfig::setRadioCrescenteChanged(bool)
{
    ordemFiltro = 1;
    conf->setOrdemFiltro(1);
}

void frmConfig::setRadioDecrescenteChanged(bool)
{
    ordemFiltro = 0;
    conf->setOrdemFiltro(0);
}

// The limit typed, brought into 0..maximo (a negative number becomes 'seNegativo'); nothing
// when a text of two or more characters reads as 0, which only resets the box.
int frmConfig::limitarOcorrencias(QSpinBox *caixa, const QString &texto, int maximo, int seNegativo,
                                  std::optional<int> &resultado)
{
    // Corrections made with setValue would emit textChanged and enter the calling slot again, so
    // the box's signals are blocked until return.
    const QSignalBlocker bloqueio(caixa);
    bool ok = false;
    int n = texto.simplified().trimmed().toInt(&ok);
    if (!ok)
        n = 0;
    // "00" or "ab" lands here: the box goes to 0 and the empty result tells the caller to leave
    // conf alone. A single "0" or an empty text passes on and is a valid limit of 0.
    if (n == 0 && texto.size() >= 2) {
        caixa->setValue(0);
        resultado.reset();
        return 0;
    }
    // With a maximum of 30 and a substitute of 10, "-5" becomes 10, "45" becomes 30, and "12"
    // stays without touching the box.
    if (n < 0) {
        n = seNegativo;
        caixa->setValue(n);
    } else if (n > maximo) {
        n = maximo;
        caixa->setValue(n);
    }
    resultado = n;
    return n;
}

void frmConfig::setTextChanged(const QString &texto)
{
    std::optional<int> valor;
    // Accepts 0 to 30, with 10 in place of a negative number. The member takes the returned number
    // in any case, 0 after a reset, while conf changes only when a value came out.
    numOcorrencias = limitarOcorrencias(textMaxNumOcorrencias, texto, 30, 10, valor);
    if (valor)
        conf->setNumOcorrencias(uint32_t(*valor));
}

void frmConfig::setHorasChanged(const QString &texto)
{
    std::optional<int> valor;
    // Same rules with 0 to 48 hours and 6 for a negative number, so "72" is stored as 48.
    horasOcorrencias = limitarOcorrencias(textMaxHorasOcorrencias, texto, 48, 6, valor);
    if (valor)
        conf->setHorasOcorrencias(uint32_t(*valor));
}

void frmConfig::on_rbtnPortaPadrao_toggled(bool marcado)
{
    spnbPortaPadrao->setEnabled(marcado);
}

void frmConfig::on_tmedtTempoUpdateGoogle_timeChanged(const QTime &tempo)
{
    // Only warns. The short time stays in the field, and validarConfirmacao is what stops it from
    // being saved.
    if (tempo < QTime(0, 1))
        QMessageBox::critical(this, tr("Erro"),
                              tr("Tempo de atualização do Google Earth deve ser no mínimo 1 min"),
                              QMessageBox::Ok);
}

void frmConfig::showEvent(QShowEvent *evento)
{
    // Its pages scroll, so its layout asks for little room: it opens as large as the pages
    // and the whole tab bar want, which the window limiter bounds to the screen, before it is
    // centred. Where the screen is narrower, the tab bar scrolls by itself.
    if (!evento->spontaneous()) {
        // Skipped for a spontaneous event, which comes from the window system, as when a minimised
        // window is restored: the size and focus the operator had are then kept.
        const QMargins margens = layout()->contentsMargins();
        const int abas = tbwConfiguracao->tabBar()->sizeHint().width() + margens.left()
                         + margens.right() + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
                         + 2;
        // expandedTo takes the larger value in each direction, so the window never shrinks here: a
        // size of 600 by 400, a hint of 800 by 300 and tabs needing 900 give 900 by 400.
        resize(size().expandedTo(sizeHint()).expandedTo(QSize(abas, 0)));
        // The server field comes first in the focus chain, where it would open focused with
        // its text selected: one stray key would replace the server's address. The pages'
        // tabs take the keys instead.
        ledtServidor->deselect();
        tbwConfiguracao->tabBar()->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(evento);
}

void frmConfig::mostrarCor(QLabel *amostra, uint32_t cor, int altura)
{
    QPixmap figura(LARGURA_AMOSTRA, altura);
    // The colours are kept as RGB, with no alpha: read with one, they would be transparent.
    figura.fill(QColor::fromRgb(cor));
    amostra->setPixmap(figura);
}

// Changes only the dialog's copy of the colour and its sample; conf receives it from
// salvarControles.
void frmConfig::escolherCor(uint32_t &cor, QLabel *amostra)
{
    const QColor inicial = QColor::fromRgb(cor);
    const QColor escolhida = QColorDialog::getColor(inicial, nullptr);
    // An invalid colour means the operator cancelled, and the initial one is kept. rgba() fills
    // the alpha byte, so 0x00FF0000 comes back as 0xFFFF0000; mostrarCor ignores that byte and
    // both look the same.
    cor = (escolhida.isValid() ? escolhida : inicial).rgba();
    mostrarCor(amostra, cor, 24);
}

void frmConfig::on_tbtnCorOcorrencia_clicked()
{
    escolherCor(corOcorrencia, lblCorOcorrencia);
}

void frmConfig::on_tbtCorSemSinal_clicked()
{
    escolherCor(corSemSinal, lblCorSemSinal);
}

void frmConfig::setSeletorSom(std::function<QString(QWidget *)> seletor)
{
    // The function must not be empty, as escolherArquivoSom calls it without testing it. It has to
    // return a file name, or an empty text for no choice.
    seletorSom = std::move(seletor);
}

void frmConfig::escolherArquivoSom(QLineEdit *campo)
{
    const QString nome = seletorSom(this);
    if (nome.isEmpty() || !QFileInfo::exists(nome))
        return;
    // The sound is played from this name whenever an event asks for it: a FIFO or a device
    // would hold the player's reading for ever.
    QFile som;
    // The file is opened only to learn its kind and is closed when som goes out of scope. Just the
    // non-regular result is refused; a file that fails to open for another reason is still
    // accepted as the name.
    if (arquivoEscolhido::abrir(som, nome) == arquivoEscolhido::Falha::NaoRegular) {
        QMessageBox::critical(this, windowTitle(), arquivoEscolhido::textoNaoRegular(nome));
        return;
    }
    campo->clear();
    campo->setText(nome);
}

void frmConfig::on_tbtnAlertaSom_clicked()
{
    escolherArquivoSom(ledtAlertaSom);
}

void frmConfig::on_tbtnPanicoSom_clicked()
{
    escolherArquivoSom(ledtPanicoSom);
}

void frmConfig::on_tbtnTextoLivreSom_clicked()
{
    escolherArquivoSom(ledtTextoLivreSom);
}

void frmConfig::on_tbtnMacroSom_clicked()
{
    escolherArquivoSom(ledtMacroSom);
}

// Tied to toggled rather than clicked, so loading the stored state also updates the field and its
// button. The three slots below work the same way for their sounds.
void frmConfig::on_chkAlertaSom_toggled(bool marcado)
{
    ledtAlertaSom->setEnabled(marcado);
    tbtnAlertaSom->setEnabled(marcado);
}

void frmConfig::on_chkPanicoSom_toggled(bool marcado)
{
    ledtPanicoSom->setEnabled(marcado);
    tbtnPanicoSom->setEnabled(marcado);
}

void frmConfig::on_chkTextoLivreSom_toggled(bool marcado)
{
    ledtTextoLivreSom->setEnabled(marcado);
    tbtnTextoLivreSom->setEnabled(marcado);
}

void frmConfig::on_chkMacroSom_toggled(bool marcado)
{
    ledtMacroSom->setEnabled(marcado);
    tbtnMacroSom->setEnabled(marcado);
}

void frmConfig::on_chkUsarProxy_toggled(bool marcado)
{
    // The casts give the list a single element type: a braced list of different widget pointers
    // would not compile in this loop.
    for (QWidget *campo :
         {static_cast<QWidget *>(ledtProxyHost), static_cast<QWidget *>(spnbProxyPorta),
          static_cast<QWidget *>(ledtProxyUsuario), static_cast<QWidget *>(ledtProxySenha)})
        campo->setEnabled(marcado);
}

// --- look and feel

void frmConfig::setLookAndFeelPelmora(bool marcado)
{
    // Records the number and nothing more; the new look is applied on Ok by configurarLookAndFeel.
    // The number is the position in the table there plus one.
    if (marcado)
        conf->setLookAndFeel(3);
}

void frmConfig::setLookAndFeelKorvan(bool marcado)
{
    if (marcado)
        conf->setLookAndFeel(1);
}

void frmConfig::setLookAndFeelVondreli(bool marcado)
{
    if (marcado)
        conf->setLookAndFeel(2);
}

// Applies a layout to the application's name and icon and, if there is a main window, to its
// notifications action and title. It also stores the number, so conf always matches the last
// layout applied.
void frmConfig::configurarLookAndFeel(uint16_t numero)
{
    struct Marca
    {
        const char *linha;
        const char *aplicacao;
        const char *icone;
        const char *notificacoes;
        const char *titulo;
    };
    // The entry for number n is at index n - 1, so the order is tied to the stored numbers.
    // QT_TR_NOOP marks the texts for the translation files only; tr translates them when they are
    // used below.
    static const Marca marcas[] = {
        {"Layout korvan...", "velto", ":/main/imagens/velto.png",
         QT_TR_NOOP("&Notificações Korvan"), QT_TR_NOOP("Korvan Velto - ")},
        {"Layout vondreli...", "vondreli", ":/main/imagens/rutaplena.png",
         QT_TR_NOOP("&Notificações Vondreli"), QT_TR_NOOP("Ruta Plena - ")},
        {"Layout pelmora...", "pelmora", ":/main/imagens/marca-parceira.png",
         QT_TR_NOOP("&Notificações Pelmora"), QT_TR_NOOP("Pelmora by Korvan Velto - ")},
    };
    // Guards the table index: a stored 0 or an unknown number changes nothing.
    if (numero < 1 || numero > 3)
        return;
    const Marca &marca = marcas[numero - 1];
    VELTO_LOG(SDebug::Testes, "%s\n", marca.linha);
    conf->setLookAndFeel(numero);
    // Qt builds the default QSettings and standard paths from this name, so objects created after
    // this call may resolve to a different place than earlier ones.
    QCoreApplication::setApplicationName(QString::fromLatin1(marca.aplicacao));
    const QIcon icone(QString::fromLatin1(marca.icone));
    QApplication::setWindowIcon(icone);
    if (!janelaPrincipal)
        return;
    if (auto *acao
        = janelaPrincipal->findChild<QAction *>(QString::fromLatin1(NomeAcao::Notificacoes))) {
        acao->setIcon(icone);
        acao->setText(tr(marca.notificacoes));
    }
    janelaPrincipal->setWindowTitle(tr(marca.titulo) + versao);
}

// Only brings the controls into line: the notifications action is shown or hidden by the kind of
// login, and the matching button is checked. Number 2 checks rbVondreli, and 0 becomes index -1,
// which checks none.
void frmConfig::setLookAndFeel(uint16_t numero)
{
    if (janelaPrincipal) {
        if (auto *acao
            = janelaPrincipal->findChild<QAction *>(QString::fromLatin1(NomeAcao::Notificacoes)))
            acao->setVisible(conf->isLoginGerenciadora());
    }
    marcarUm({rbKorvan, rbVondreli, rbPelmora}, int(numero) - 1);
}

// Chooses the layout from the context: 3 forces layout 3, 4 lets the operator choose and applies
// the stored number, and the others take the default from conf.
void frmConfig::tratarLookAndFeel(uint16_t contexto)
{
    VELTO_LOG(SDebug::Testes, "Tratando o look and feel...\n");
    const uint16_t padrao = conf->getLookAndFeelPadrao();
    if (contexto == 3) {
        grbMudancaLayout->hide();
        configurarLookAndFeel(3);
    } else if (contexto == 4) {
        VELTO_LOG(SDebug::Testes, "Contexto misto...\n");
        // The group offers one of these two buttons, according to the default; rbPelmora is not
        // touched and so remains the alternative.
        rbKorvan->setVisible(padrao == 1);
        rbVondreli->setVisible(padrao != 1);
        grbMudancaLayout->show();
        configurarLookAndFeel(conf->getLookAndFeel());
    } else {
        VELTO_LOG(SDebug::Testes, "Contexto padrão...\n");
        VELTO_LOG(SDebug::Testes, "Compilação default: %u\n", unsigned(padrao));
        // With another default nothing is applied, and the group keeps its current visibility.
        if (padrao == 1 || padrao == 2) {
            grbMudancaLayout->hide();
            configurarLookAndFeel(padrao);
        }
    }
    // Read again from conf because configurarLookAndFeel may have just stored another number;
    // called earlier, it could check the wrong button.
    setLookAndFeel(conf->getLookAndFeel());
}

// --- logon and logoff

void frmConfig::logoff()
{
    // exec, confTempoExp and salvarFusoEIdioma test this flag to keep from exchanging data with no
    // session.
    logado = false;
    rbtnMapaVelto->setChecked(true);
    ledtMapaMapServerEnd->setEnabled(false);
    ledtMapaGeoportalEnd->setEnabled(false);
    // tabOcorrencia is left as it is, so it stays usable without a session.
    for (QWidget *pagina : {tabMapas, tabComandos, tabGoogle, tabRestringirIP})
        habilitarPagina(pagina, false);
    grbAnalisarAlerta->setEnabled(false);
    grbAnalisarAcao->setEnabled(false);
}

void frmConfig::logon()
{
    logado = true;
    const bool modoConfiguracao = conf->isModoConfiguracao();
    // paginasRemovidas records what was already done, so repeated logons in the same mode neither
    // remove the pages twice nor insert them twice.
    if (modoConfiguracao && !paginasRemovidas) {
        grbConfiguracaoGrid->hide();
        grbConfiguracaoSom->hide();
        // removeTab takes a page out without deleting it, so the pointers are kept to put the same
        // pages back on a later logon.
        paginaComandos = tabComandos;
        paginaGoogle = tabGoogle;
        // Each index is looked up just before its removal, since taking out one tab shifts those
        // after it.
        tbwConfiguracao->removeTab(tbwConfiguracao->indexOf(tabComandos));
        tbwConfiguracao->removeTab(tbwConfiguracao->indexOf(tabGoogle));
        grbAnalisarAlerta->hide();
        grbAnalisarAcao->hide();
        paginasRemovidas = true;
    } else if (!modoConfiguracao && paginasRemovidas) {
        grbConfiguracaoGrid->show();
        grbConfiguracaoSom->show();
        const int mapas = tbwConfiguracao->indexOf(tabMapas);
        // The pages return right after tabMapas: if that is at 2, they go to 3 and 4. The titles
        // are given again because the tab widget drops them along with the tab.
        tbwConfiguracao->insertTab(mapas + 1, paginaComandos, tr("Comandos"));
        tbwConfiguracao->insertTab(mapas + 2, paginaGoogle, tr("Google Earth"));
        grbAnalisarAlerta->show();
        grbAnalisarAcao->show();
        paginasRemovidas = false;
    }
    // Follows the insertion above so that pages put back are enabled too. tabRestringirIP is
    // absent on purpose of this list: exec decides it by the exact login on each opening.
    for (QWidget *pagina : {tabOcorrencia, tabMapas, tabComandos, tabGoogle, tabRegiaoIdioma})
        habilitarPagina(pagina, true);
    // Other logins keep both groups as logoff left them, disabled, though exec still shows the
    // permissions in them.
    if (loginAdministrador()) {
        grbAnalisarAlerta->setEnabled(true);
        grbAnalisarAcao->setEnabled(true);
    }
}

#include "moc_frmconfig.cpp"
