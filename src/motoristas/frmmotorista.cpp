/*
 * Fills a dialog from one driver record, keeps its fields consistent while the operator edits, and
 * copies them back on save. Changing a combo runs a slot that refills or clears the fields
 * depending on it, so loading goes from branch to group and from country to document type to
 * number. Saving checks the form first, then writes the record, and checks the CPF and the clashes
 * with other drivers on the record itself before accepting. The generic driver cuts across all
 * this: it has no branch or group, its inputs are locked, and it is saved with fixed type, country
 * and document.
 */
#include "motoristas/frmmotorista.h"

#include "comum/arquivoescolhido.h"
#include "comum/imagemlimitada.h"
#include "comum/sdebug.h"
#include "comum/stmotorista.h"
#include "comum/trecholegivel.h"
#include "motoristas/fotomotorista.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "widgets/avisoentrada.h"
#include "widgets/dicatextosimples.h"
#include "widgets/larguratexto.h"
#include "widgets/textopermitido.h"
#include "widgets/validadormascara.h"
#include "widgets/valorguardado.h"

#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>

namespace {

// Used both to read the record's dates and to write them back, so the two directions must keep the
// same format.
const QString FORMATO_DATA = QStringLiteral("yyyy-MM-dd");
// The outline of a required field still empty, as the form starts with it and as the
// change slots set it.
const QString CONTORNO_INICIAL
    = QStringLiteral("border-style: outset;\nborder-width: 1px;\nborder-radius: 2px;\n"
                     "border-color: red;");
const QString CONTORNO = QStringLiteral(
    "border-style: outset;border-width: 1px;border-radius: 2px;border-color: red;");
// The password boxes take five digits, so up to 99999 can be typed; this limit is what refuses
// 65536 and above.
constexpr uint32_t SENHA_MAX = 65535;
// Six digits, which just fits the maximum length set on the login box.
const QString LOGIN_GENERICO = QStringLiteral("999999");

// The position of the document types in their combo, after "Selecione...".
constexpr int POSICAO_CPF = 2;
// These positions follow the order of the addItem calls in adicionarItensFixos: 0 "Selecione...",
// 1 RG, 2 CPF, 3 CNH. Inserting a type there shifts them, and the slot and the checks that compare
// against them would then treat the wrong type.
constexpr int POSICAO_CNH = 3;

// Each call creates a new validator. QLineEdit does not own its validator, so dono, here the
// dialog, frees it.
QRegExpValidator *validador(const QString &padrao, QObject *dono)
{
    // A line edit lets text stand that could still grow into a match, so a pattern such as
    // [0-9]{5} accepts "123" while typing and blocks only what can never match, such as a letter.
    // A minimum length is therefore not enforced here.
    return new QRegExpValidator(QRegExp(padrao, Qt::CaseSensitive, QRegExp::RegExp), dono);
}

// An empty or impossible date, such as "2024-02-30", leaves the field with the date it already
// had. For the licence dates that is today, set when the country's fields were cleared just
// before.
void definirData(QDateEdit *campo, const QString &texto)
{
    const QDate data = QDate::fromString(texto, FORMATO_DATA);
    if (data.isValid())
        campo->setDate(data);
}

} // namespace

// Neither conf nor motorista is owned; both are used without a null check, and the slots keep
// using them, so they must outlive the dialog. With duplicar set, the form is filled from the
// record even though its motooid is 0.
frmMotorista::frmMotorista(QWidget *parent, cliConf *conf, stMotorista *motorista, bool duplicar)
    : QDialog(parent)
    , conf(conf)
    , motorista(motorista)
    , duplicar(duplicar)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // This also connects the on_<object>_<signal> slots by name. Renaming a widget or such a slot
    // breaks the link without a compile error, and from here on changes made by code run the slots
    // too.
    setupUi(this);
    // Must run before the outlines are set below, because it leaves each field it measures with an
    // empty style sheet.
    manterAlturas();
    for (QWidget *campo :
         {static_cast<QWidget *>(ledNome), static_cast<QWidget *>(cmbTpFunc),
          static_cast<QWidget *>(cmbFilial), static_cast<QWidget *>(ledNumDocBr),
          static_cast<QWidget *>(ledNumDocAr), static_cast<QWidget *>(ledCategoriaAr),
          static_cast<QWidget *>(ledtSenha), static_cast<QWidget *>(ledtLogin),
          static_cast<QWidget *>(ledtConfSenha)})
        campo->setStyleSheet(CONTORNO_INICIAL);
    definirValidadores();
    // A branch is named after its company as well ("Filial Campinas (Mudanças Nogueira
    // Gonçalves)"), longer than the box: its list and its tip show it whole.
    for (QComboBox *caixa : {cmbFilial, cmbGrupo})
        larguraTexto::acompanharCaixa(caixa);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Created before carregarDados, since manterGrupo and manterCategoriaCnh may show it during
    // the loading.
    lblNaoOferecidos = ValorGuardado::criarAviso(this);
    gridLayout->addWidget(lblNaoOferecidos, gridLayout->rowCount(), 0, 1, 2);
    // The fixed entries have to be there before carregarDados looks the stored values up with
    // findData. Adding the first entry to an empty combo also moves it from -1 to 0, which runs
    // its slot: that is how country, document type and category get their first outline.
    adicionarItensFixos();
    carregarDados();
}

frmMotorista::~frmMotorista() = default;

void frmMotorista::definirValidadores()
{
    // Fifteen hexadecimal digits are 60 bits, so any key typed here fits the 64-bit number the
    // save reads it into. Only lower-case letters are accepted, the form in which QString::number
    // writes the stored key.
    ledtChaveiro->setMaxLength(15);
    ledtChaveiro->setValidator(validador(QStringLiteral("([0-9]|[a-f]){15}"), this));
    ledtLogin->setMaxLength(6);
    ledtLogin->setValidator(validador(QStringLiteral("[0-9]{8}"), this));
    for (QLineEdit *senha : {ledtSenha, ledtConfSenha}) {
        senha->setMaxLength(5);
        senha->setEchoMode(QLineEdit::Password);
        senha->setValidator(validador(QStringLiteral("[0-9]{5}"), this));
        avisoEntrada::explicar(senha, tr("Somente números"),
                               tr("A senha aceita somente números, até 5 dígitos."));
    }
    avisoEntrada::explicar(ledtLogin, tr("Somente números"),
                           tr("O login aceita somente números, até 6 dígitos."));
    ledNome->setValidator(textoPermitido::validador(this));
    ledNumDocAr->setValidator(validador(QStringLiteral("[a-zA-Z0-9]{20}"), this));
    // In QRegExp a missing lower bound means zero, so this takes any text of up to five
    // characters.
    ledCategoriaAr->setValidator(validador(QStringLiteral(".{,5}"), this));
}

// The entries carry the one-letter codes of the record as integers, which the save casts back to a
// byte. "Selecione..." carries no data and so reads as 0 through idDoItem.
void frmMotorista::adicionarItensFixos()
{
    const QString selecione = tr("Selecione...");
    cmbTpDocBr->addItem(selecione);
    cmbTpDocBr->addItem(QStringLiteral("RG"), int('R'));
    cmbTpDocBr->addItem(QStringLiteral("CPF"), int('F'));
    cmbTpDocBr->addItem(QStringLiteral("CNH"), int('C'));

    cmbTpFunc->addItem(selecione);
    cmbTpFunc->addItem(tr("Agregado"), int('A'));
    cmbTpFunc->addItem(tr("Terceiro"), int('T'));
    cmbTpFunc->addItem(tr("Funcionário"), int('F'));

    cmbPais->addItem(selecione);
    cmbPais->addItem(tr("Brasil"), idBrasil);
    cmbPais->addItem(tr("Argentina"), idArgentina);

    cmbCatCnhBr->addItem(selecione);
    for (const char *categoria : {"A", "AB", "AC", "AD", "AE", "B", "C", "D", "E"})
        cmbCatCnhBr->addItem(QLatin1String(categoria), QLatin1String(categoria));
}

// --- filling

void frmMotorista::carregarDados()
{
    // Filling this combo runs the branch slot, which fills the groups for branch 0. The next line
    // replaces them with the full list, which stays if no branch gets selected below.
    preencherCombo(cmbFilial, conf->getFiliais(int32_t(motorista->motooid)), 0, 1);
    preencherCombo(cmbGrupo, conf->getGrupoMotorista(), 0, 1);

    if (motorista->motooid != 0 || duplicar) {
        // A branch that is not listed is no branch: the save then asks for one.
        const int filial = cmbFilial->findData(QString::number(motorista->motofilioid));
        // Selecting a branch reloads the group list for it, so this has to come before
        // manterGrupo; done afterwards, it would drop the selected group.
        cmbFilial->setCurrentIndex(motorista->motofilioid == 0 || filial < 0 ? 0 : filial);
        manterGrupo();
        ledtChaveiro->setText(QString::number(motorista->motochaveirooid, 16));
        if (motorista->motoGenerico == 1) {
            chbMotoristaGenerico->setChecked(true);
            chbMotoristaGenerico->setVisible(true);
            cmbFilial->setCurrentIndex(0);
            cmbGrupo->setCurrentIndex(0);
            cmbFilial->setEnabled(false);
            cmbGrupo->setEnabled(false);
        } else {
            chbMotoristaGenerico->setChecked(false);
            chbMotoristaGenerico->setVisible(false);
        }
        ledNome->setText(motorista->motonome);
        // A letter with no entry gives -1, which leaves the box blank instead of picking a type
        // for the driver.
        cmbTpFunc->setCurrentIndex(cmbTpFunc->findData(int(motorista->mototp_mot)));
        definirData(dedtDtContratacao, motorista->motodt_contratacao);
        ledtLogin->setText(QString::number(motorista->motologin));
        // The password goes in before its confirmation, because the confirmation's slot compares
        // itself with this box to decide on the outline.
        ledtSenha->setText(QString::number(motorista->motosenha));
        ledtConfSenha->setText(QString::number(motorista->motosenha));
        lblImagem->setPixmap(motorista->motofoto);

        // A record without a country counts as Brazilian. The default is stored in the record
        // right here, not on save.
        if (motorista->motopaisid == 0)
            motorista->motopaisid = idBrasil;
        // The country slot clears the country's document fields and shows its frame, so the fields
        // below can only be filled after this line.
        cmbPais->setCurrentIndex(cmbPais->findData(motorista->motopaisid));
        if (motorista->motopaisid == idBrasil) {
            // Choosing the type clears number, expiry and category and sets the input mask, so it
            // must precede them. With the CPF mask in place, a stored "11144477735" is then shown
            // as "111.444.777-35".
            cmbTpDocBr->setCurrentIndex(cmbTpDocBr->findData(int(motorista->mototp_chave)));
            ledNumDocBr->setText(motorista->motochave);
            manterCategoriaCnh();
            definirData(dedtVencCnhBr, motorista->motodt_cnhvenc);
            ledtTelefoneBr->setText(motorista->motofone);
            ledtCelularBr->setText(motorista->motocel);
        } else if (motorista->motopaisid == idArgentina) {
            ledNumDocAr->setText(motorista->motochave);
            ledtTelefoneAr->setText(motorista->motofone);
            ledtCelularAr->setText(motorista->motocel);
            ledCategoriaAr->setText(motorista->mototp_cnh.trimmed());
            definirData(dedtVencCnhAr, motorista->motodt_cnhvenc);
        }
        definirData(dtInativacao, motorista->dt_invalidacao);
        dtInativacao->setEnabled(false);
        // setChecked does not emit clicked, so a driver already inactive is ticked without the
        // confirmation question being asked.
        if (!motorista->dt_invalidacao.isEmpty())
            checkInativacao->setChecked(true);
    } else {
        checkInativacao->setEnabled(false);
        dtInativacao->setEnabled(false);
        const QDate hoje = hojeDaSessao(*conf);
        dedtDtContratacao->setDate(hoje);
        dedtVencCnhBr->setDate(hoje);
        dedtVencCnhAr->setDate(hoje);
    }
    // A generic driver cannot be inactivated.
    if (motorista->motoGenerico != 0) {
        checkInativacao->setEnabled(false);
        dtInativacao->setEnabled(false);
    }
    configurarMotoristaGenerico();
}

// A group or category the form does not list is kept as stored, marked, and the operator told:
// saved as the form shows it, the driver would lose it unseen (no group, a blank category).
void frmMotorista::manterGrupo()
{
    // Relies on the combo already holding the groups of the driver's branch. No group, a generic
    // driver or a listed group is simply selected; a value not found gives -1, which the save
    // reads as 0, just like "Selecione...".
    const uint32_t grupo = motorista->motomogroid;
    const QString dado = QString::number(grupo);
    if (grupo == 0 || motorista->motoGenerico == 1 || cmbGrupo->findData(dado) >= 0) {
        cmbGrupo->setCurrentIndex(cmbGrupo->findData(dado));
        return;
    }
    // The name is looked up in the list of all groups, not just the branch's, skipping the row of
    // column names. If it is not there either, the id itself serves as the name.
    QString nome = dado;
    for (const QStringList &linha : conf->getGrupoMotorista().mid(1))
        if (linha.value(0) == dado)
            nome = linha.value(1);
    ValorGuardado::manterEm(cmbGrupo, nome, dado, dado);
    lblNaoOferecidos->show();
}

void frmMotorista::manterCategoriaCnh()
{
    // An empty category leaves the box blank, and validarCampos then refuses it if the document is
    // a CNH. The comparison is made on trimmed text, so padding in the stored value does not make
    // a listed category look unlisted.
    const QString categoria = motorista->mototp_cnh.trimmed();
    if (categoria.isEmpty())
        cmbCatCnhBr->setCurrentIndex(-1);
    else if (ValorGuardado::selecionarOuManter(cmbCatCnhBr, categoria, categoria))
        lblNaoOferecidos->show();
}

void frmMotorista::configurarMotoristaGenerico()
{
    // Runs at the end of the loading and has the last word on whether the option is visible,
    // overriding what carregarDados set. Only a gerenciadora login editing a driver without a
    // branch sees it.
    chbMotoristaGenerico->setVisible(conf->isLoginGerenciadora() && motorista->motofilioid == 0);
    chbMotoristaGenerico->setChecked(motorista->motoGenerico != 0);
    // The password screen is asked for by driver id, which a driver not yet stored does not have.
    btnSenhaMotorista->setEnabled(motorista->motooid != 0);

    // Only one generic driver may exist; one being edited finds itself and stays generic.
    const QList<QStringList> motoristas = conf->getMotoristas(false);
    for (const QStringList &linha : motoristas) {
        if (linha.value(2).toInt() == 1) {
            chbMotoristaGenerico->setEnabled(false);
            // The driver's name is the server's: the tip shows it as it is.
            chbMotoristaGenerico->setToolTip(dicaTextoSimples(
                tr("Já existe um motorista genérico cadastrado - %1").arg(linha.value(1))));
            break;
        }
    }

    // setChecked above does not emit clicked, so on_chbMotoristaGenerico_clicked does not run for
    // a stored generic driver; its fields are locked here instead.
    if (motorista->motoGenerico != 0) {
        framDocBr->hide();
        cmbTpFunc->setEnabled(false);
        cmbPais->setEnabled(false);
        ledtLogin->setReadOnly(true);
    }
    // Also reached by a record loaded as new, for which carregarDados left the password boxes
    // alone.
    if (motorista->motosenha > 0) {
        ledtSenha->setText(QString::number(motorista->motosenha));
        ledtConfSenha->setText(QString::number(motorista->motosenha));
    }
    ajustarTamanho();
}

void frmMotorista::preencherCombo(QComboBox *combo, const QList<QStringList> &linhas, int colunaId,
                                  int colunaNome)
{
    // Emptying and refilling emits currentIndexChanged, so for the branch combo the slot runs in
    // the middle of this. The previous selection is lost and has to be made again by the caller.
    combo->clear();
    combo->addItem(tr("Selecione..."));
    // The first row holds the column names.
    for (int i = 1; i < linhas.size(); ++i)
        combo->addItem(linhas.at(i).value(colunaNome), linhas.at(i).value(colunaId));
}

void frmMotorista::ajustarTamanho()
{
    // From the inside out: each container is sized after the one it holds, so the dialog fits the
    // frames now visible.
    gbDadosMotorista->adjustSize();
    frmMain->adjustSize();
    adjustSize();
}

// --- country and documents

void frmMotorista::exibirDocumentosPais(uint32_t pais)
{
    // Both frames are hidden first, so with "Selecione..." (id 0) neither country's fields remain
    // on screen. What was typed for the country being left is not kept if the operator comes back
    // to it.
    framDocBr->hide();
    framDocAr->hide();
    if (pais == idBrasil) {
        limparDocumentosBr();
        framDocBr->show();
        mostrarLicencaBr(false);
    } else if (pais == idArgentina) {
        limparDocumentosAr();
        framDocAr->show();
    }
    ajustarTamanho();
}

void frmMotorista::limparDocumentosBr()
{
    // This runs the type slot only when the index really changes. The explicit limparLicencaBr
    // below clears the number and the licence even if the type was already at "Selecione...".
    cmbTpDocBr->setCurrentIndex(0);
    ledtTelefoneBr->clear();
    ledtCelularBr->clear();
    limparLicencaBr();
}

void frmMotorista::limparLicencaBr()
{
    ledNumDocBr->clear();
    dedtVencCnhBr->setDate(hojeDaSessao(*conf));
    cmbCatCnhBr->setCurrentIndex(0);
}

void frmMotorista::limparDocumentosAr()
{
    ledNumDocAr->clear();
    ledCategoriaAr->clear();
    dedtVencCnhAr->setDate(hojeDaSessao(*conf));
    ledtTelefoneAr->clear();
    ledtCelularAr->clear();
}

void frmMotorista::mostrarLicencaBr(bool mostrar)
{
    for (QWidget *campo :
         {static_cast<QWidget *>(lblCategoriaCnh), static_cast<QWidget *>(cmbCatCnhBr),
          static_cast<QWidget *>(lblVencCnh), static_cast<QWidget *>(dedtVencCnhBr)})
        campo->setVisible(mostrar);
}

void frmMotorista::on_cmbPais_currentIndexChanged(int)
{
    exibirDocumentosPais(idDoItem(cmbPais));
    marcar(cmbPais, cmbPais->currentIndex() == 0);
}

void frmMotorista::on_cmbTpDocBr_currentIndexChanged(int indice)
{
    marcar(cmbTpDocBr, indice == 0);
    // Cleared before the mask and validator change, so a number typed for one document type is
    // never carried into another. The category goes back to "Selecione...", which has no data, so
    // an RG or CPF is saved with an empty category.
    limparLicencaBr();
    if (indice == POSICAO_CPF) {
        // The mask's blanks are digits still to be typed: a stored number can be selected and
        // typed over, or taken back digit by digit, as a new one is typed.
        ledNumDocBr->setValidator(
            new validadorMascara(QStringLiteral("[0-9]{3}.[0-9]{3}.[0-9]{3}-[0-9]{2}"), ledNumDocBr,
                                 QLatin1Char('0'), this));
        ledNumDocBr->setInputMask(QStringLiteral("000.000.000-00"));
        mostrarLicencaBr(false);
    } else if (indice == POSICAO_CNH) {
        // The number keeps the validator of the previous choice, without a mask.
        ledNumDocBr->setInputMask(QString());
        mostrarLicencaBr(true);
    } else {
        ledNumDocBr->setValidator(validador(QStringLiteral("[0-9]{20}"), this));
        ledNumDocBr->setInputMask(QString());
        mostrarLicencaBr(false);
    }
}

void frmMotorista::on_cmbFilial_currentIndexChanged(int)
{
    // The group list belongs to the branch: any group chosen before is dropped, and with no branch
    // the list is asked for id 0.
    preencherCombo(cmbGrupo, conf->getGrupoMotoristaFilioid(idDoItem(cmbFilial)), 0, 1);
    if (cmbFilial->currentIndex() == 0) {
        marcar(cmbFilial, true);
        if (conf->isLoginGerenciadora()) {
            chbMotoristaGenerico->show();
            if (!aplicandoGenerico)
                chbMotoristaGenerico->setChecked(false);
        }
    } else {
        marcar(cmbFilial, false);
    }
}

// --- generic driver and inactivation

void frmMotorista::on_chbMotoristaGenerico_clicked(bool marcado)
{
    // Tied to clicked, so it runs for the operator's action and not for setChecked. Clearing the
    // branch runs its slot, which would untick the option again if aplicandoGenerico were not set
    // around it. Unticking unlocks the fields and empties the login, but does not bring back the
    // former branch or group.
    if (marcado) {
        aplicandoGenerico = true;
        cmbFilial->setCurrentIndex(0);
        cmbGrupo->setCurrentIndex(0);
        aplicandoGenerico = false;
        ledtLogin->setText(LOGIN_GENERICO);
        ledNumDocBr->clear();
    } else {
        ledtLogin->clear();
    }
    for (QWidget *campo : {static_cast<QWidget *>(cmbFilial), static_cast<QWidget *>(cmbGrupo),
                           static_cast<QWidget *>(cmbTpFunc), static_cast<QWidget *>(cmbPais)})
        campo->setEnabled(!marcado);
    ledtLogin->setReadOnly(marcado);
}

void frmMotorista::on_checkInativacao_clicked()
{
    // The box has already changed when this runs. Only ticking asks; any answer but "Sim" takes
    // the tick back, and setChecked does not call this slot again.
    if (!checkInativacao->isChecked())
        return;
    QMessageBox pergunta(QMessageBox::Question, tr("Cadastro de Motorista"),
                         tr("Deseja realmente Inativar este Motorista?"), QMessageBox::NoButton,
                         this);
    QPushButton *sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
    pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
    pergunta.setDefaultButton(sim);
    pergunta.exec();
    if (pergunta.clickedButton() != static_cast<QAbstractButton *>(sim))
        checkInativacao->setChecked(false);
}

// --- required fields

void frmMotorista::manterAlturas()
{
    // An outlined field is drawn at another height than a plain one: each keeps the taller of
    // the two, so that filling a field never moves the ones below it.
    for (QWidget *campo :
         {static_cast<QWidget *>(ledNome), static_cast<QWidget *>(cmbTpFunc),
          static_cast<QWidget *>(cmbPais), static_cast<QWidget *>(cmbFilial),
          static_cast<QWidget *>(cmbTpDocBr), static_cast<QWidget *>(ledNumDocBr),
          static_cast<QWidget *>(cmbCatCnhBr), static_cast<QWidget *>(ledNumDocAr),
          static_cast<QWidget *>(ledCategoriaAr), static_cast<QWidget *>(ledtLogin),
          static_cast<QWidget *>(ledtSenha), static_cast<QWidget *>(ledtConfSenha)}) {
        const int simples = campo->sizeHint().height();
        campo->setStyleSheet(CONTORNO);
        const int contornado = campo->sizeHint().height();
        campo->setStyleSheet(QString());
        campo->setFixedHeight(qMax(simples, contornado));
    }
}

// An empty style sheet returns the field to its normal look; the fixed height from manterAlturas
// keeps the layout still.
void frmMotorista::marcar(QWidget *campo, bool obrigatorio)
{
    campo->setStyleSheet(obrigatorio ? CONTORNO : QString());
}

uint32_t frmMotorista::idDoItem(const QComboBox *combo)
{
    // Branch and group ids are stored as text and country ids as numbers; toUInt reads both. An
    // entry without data, or no selection at all, gives 0, which the record uses for "none".
    return combo->currentData().toUInt();
}

void frmMotorista::on_ledtSenha_textChanged(const QString &texto)
{
    // Warns as soon as the typed value passes the limit: "7000" is accepted, and the next 0 making
    // "70000" brings up the message. The text stays, and validarCampos refuses it on save.
    validarSenha(texto);
    marcar(ledtSenha, texto.isEmpty());
}

void frmMotorista::on_ledtConfSenha_textChanged(const QString &texto)
{
    validarSenha(texto);
    // The outline stays until the two boxes agree, not just until something is typed.
    marcar(ledtConfSenha, texto.isEmpty() || texto != ledtSenha->text());
}

void frmMotorista::on_ledNome_textChanged(const QString &texto)
{
    marcar(ledNome, texto.isEmpty());
}

void frmMotorista::on_cmbTpFunc_currentIndexChanged(int indice)
{
    marcar(cmbTpFunc, indice == 0);
}

void frmMotorista::on_cmbCatCnhBr_currentIndexChanged(int indice)
{
    marcar(cmbCatCnhBr, indice == 0);
}

void frmMotorista::on_ledNumDocBr_textChanged(const QString &texto)
{
    // An empty box under the CPF mask does not read as empty: its text is the separators alone,
    // "..-".
    marcar(ledNumDocBr, texto.isEmpty() || texto == QLatin1String("..-"));
}

void frmMotorista::on_ledNumDocAr_textChanged(const QString &texto)
{
    marcar(ledNumDocAr, texto.isEmpty());
}

void frmMotorista::on_ledCategoriaAr_textChanged(const QString &texto)
{
    marcar(ledCategoriaAr, texto.isEmpty());
}

void frmMotorista::on_ledtLogin_textChanged(const QString &texto)
{
    marcar(ledtLogin, texto.isEmpty());
}

// --- checks

bool frmMotorista::validarSenha(const QString &texto)
{
    // Text that is not a number converts to 0 and passes; emptiness is checked separately in
    // validarCampos.
    if (texto.toULongLong() <= SENHA_MAX)
        return true;
    QMessageBox::critical(nullptr, tr("Valor inválido"), tr("Valor máximo para senha: 65.535"),
                          QMessageBox::Ok);
    return false;
}

bool frmMotorista::recusar(const QString &titulo, const QString &texto, QWidget *foco)
{
    // Returns false so that a check can show its message, move the focus and refuse in a single
    // return statement.
    QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
    foco->setFocus();
    return false;
}

bool frmMotorista::validarCampos()
{
    const QString nome = ledNome->text();
    const QString senha = ledtSenha->text();
    const QString confirmacao = ledtConfSenha->text();
    const bool generico = chbMotoristaGenerico->isChecked();
    // A generic driver needs only a name and matching passwords, since its branch, type and
    // country are locked and the save fills in fixed values. If this condition fails, it goes
    // through the checks below, where just the branch is waived for it.
    if (generico && confirmacao == senha && !nome.isEmpty() && nome != QLatin1String("0"))
        return true;

    const QString informar = tr("Campo deve ser informado");
    const QString nulo = tr("Campo não pode ser nulo");
    if (nome.isEmpty())
        return recusar(nulo, tr("Nome do motorista deve ser informado!"), ledNome);
    if (cmbFilial->currentIndex() <= 0 && !generico)
        return recusar(informar, tr("Filial deve ser informada!"), cmbFilial);
    // The numeric test also refuses a login made of zeros, such as "000".
    if (ledtLogin->text().isEmpty() || ledtLogin->text().toULongLong() == 0)
        return recusar(tr("Login deve ser informado"), tr("Campo não pode ser nulo ou 0!"),
                       ledtLogin);
    if (senha.isEmpty())
        return recusar(nulo, tr("Senha deve ser informada!"), ledtSenha);
    if (confirmacao != senha)
        return recusar(tr("Senha inválida"),
                       tr("Senha de confirmação está diferente de senha informada!"),
                       ledtConfSenha);
    // validarSenha has already shown its own message, so only the focus is left to set.
    if (!validarSenha(senha)) {
        ledtSenha->setFocus();
        return false;
    }
    if (!validarSenha(confirmacao)) {
        ledtConfSenha->setFocus();
        return false;
    }
    // A stored letter that matches no entry leaves the box blank: refused as the first entry is.
    if (cmbTpFunc->currentIndex() <= 0)
        return recusar(informar, tr("O Tipo de Funcionário deve ser informado!"), cmbTpFunc);
    if (cmbPais->currentIndex() <= 0)
        return recusar(informar, tr("Pais deve ser informado!"), cmbPais);

    const uint32_t pais = idDoItem(cmbPais);
    if (pais == idBrasil) {
        if (cmbTpDocBr->currentIndex() <= 0)
            return recusar(informar, tr("Tipo do documento deve ser informado!"), cmbTpDocBr);
        if (ledNumDocBr->text().isEmpty())
            return recusar(nulo, tr("Número do documento deve ser informado!"), ledNumDocBr);
        // An untouched CPF box reads "..-" and so gets past the empty check above; a complete
        // number is demanded here. Its check digits are verified later, in on_btnSalvar_clicked.
        if (cmbTpDocBr->currentIndex() == POSICAO_CPF && !ledNumDocBr->hasAcceptableInput())
            return recusar(tr("Documento inválido"),
                           tr("Número do documento deve ser informado corretamente!"), ledNumDocBr);
        if (cmbTpDocBr->currentIndex() == POSICAO_CNH) {
            if (cmbCatCnhBr->currentIndex() <= 0)
                return recusar(tr("Campo deve ser selecionado"),
                               tr("Categoria da CNH deve ser informada!"), cmbCatCnhBr);
            if (dedtVencCnhBr->text().isEmpty())
                return recusar(informar, tr("Vencimento da CNH deve ser informada!"),
                               dedtVencCnhBr);
        }
    } else if (pais == idArgentina) {
        if (ledNumDocAr->text().isEmpty())
            return recusar(nulo, tr("Número do documento deve ser informado!"), ledNumDocAr);
        if (ledCategoriaAr->text().isEmpty())
            return recusar(tr("Campo deve ser selecionado"),
                           tr("Categoria da Licença para Dirigir deve ser informada!"),
                           ledCategoriaAr);
        if (dedtVencCnhAr->text().isEmpty())
            return recusar(informar, tr("Vencimento da Licença para Dirigir deve ser informada!"),
                           dedtVencCnhAr);
        const QString telefone = ledtTelefoneAr->text();
        // The phones are optional: an empty one passes, while one that was begun needs at least
        // eight characters.
        if (!telefone.isEmpty() && telefone.size() < 8)
            return recusar(tr("Número inválido"),
                           tr("Número de telefone deve ter pelo menos 8 digitos!"), ledtTelefoneAr);
        const QString celular = ledtCelularAr->text();
        if (!celular.isEmpty() && celular.size() < 8)
            return recusar(tr("Número inválido"),
                           tr("Número do celular deve ter pelo menos 8 digitos!"), ledtCelularAr);
    }
    return true;
}

bool frmMotorista::validarCpf(const QString &numero)
{
    if (numero.size() < 11)
        return false;
    int d[11];
    for (int i = 0; i < 11; ++i) {
        // isDigit also accepts digits of other scripts, whose codes lie above '9'; subtracting '0'
        // from those would give values outside 0 to 9.
        if (!numero.at(i).isDigit() || numero.at(i).unicode() > '9')
            return false;
        d[i] = numero.at(i).unicode() - '0';
    }
    // The weights fall from quantos + 1 to 2. For 111.444.777-35 the first nine digits give 162,
    // remainder 8, so the digit is 3; with that 3 included the sum is 204, remainder 6, so the
    // digit is 5. Remainders 0 and 1 would give 11 and 10, which are not single digits, and become
    // 0.
    const auto digito = [&d](int quantos) {
        int soma = 0;
        for (int i = 0; i < quantos; ++i)
            soma += (quantos + 1 - i) * d[i];
        const int resto = soma % 11;
        return resto < 2 ? 0 : 11 - resto;
    };
    // The second sum includes the typed d[9], which is only reached once the first comparison has
    // proved it right.
    return digito(9) == d[9] && digito(10) == d[10];
}

// The store tells whether another driver of the branch's client has the login or the
// document; a store that cannot answer refuses the save rather than let a clash through.
bool frmMotorista::conferirConflitos()
{
    bool ok = true;
    // Reads the record and not the form, so the caller must already have written document, type,
    // login and branch into it. The driver's own id goes along with them.
    const QStringList conflito = conf->validaMotorista(
        motorista->motochave, QString(QChar(motorista->mototp_chave)), motorista->motologin,
        motorista->motooid, motorista->motofilioid, &ok);
    const QString titulo = tr("Falha ao validar motorista");
    if (!ok) {
        QMessageBox::critical(
            nullptr, titulo,
            tr("Não foi possível conferir o login e o documento com os outros motoristas."),
            QMessageBox::Ok);
        return false;
    }
    if (conflito.isEmpty())
        return true;
    // The answer holds the other driver's name first and then one or two clashing fields, so up to
    // two items name one field and three items name both. Passing the values to a single arg call
    // keeps a "%" in a name from being taken as a placeholder.
    const QString texto
        = conflito.size() <= 2
              ? tr("O %1 já está em uso pelo motorista %2")
                    .arg(conflito.value(1), trechoLegivel::de(conflito.at(0)))
              : tr("O %1 e o %2 já estão em uso pelo motorista %3")
                    .arg(conflito.value(1), conflito.value(2), trechoLegivel::de(conflito.at(0)));
    QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
    return false;
}

// --- saving, photo and password

void frmMotorista::on_btnSalvar_clicked()
{
    const bool generico = chbMotoristaGenerico->isChecked();
    if (!validarCampos())
        return;
    motorista->motofilioid = idDoItem(cmbFilial);
    motorista->motomogroid = idDoItem(cmbGrupo);
    bool ok = false;
    // An empty or unreadable key sets ok to false and is stored as 0.
    const qulonglong chaveiro = ledtChaveiro->text().toULongLong(&ok, 16);
    motorista->motochaveirooid = ok ? chaveiro : 0;
    motorista->motoGenerico = generico ? 1 : 0;
    // Trailing white space goes first, so a line break at the end disappears and only those inside
    // the name become spaces.
    motorista->motonome = ledNome->text()
                              .remove(QRegExp(QStringLiteral("\\s*$")))
                              .replace(QLatin1Char('\n'), QLatin1Char(' '));
    motorista->mototp_mot = generico ? uint8_t('A') : uint8_t(cmbTpFunc->currentData().toUInt());
    motorista->motodt_contratacao = dedtDtContratacao->date().toString(FORMATO_DATA);
    motorista->motologin = ledtLogin->text().toUInt();
    motorista->motosenha = ledtSenha->text().toUInt();
    const QPixmap foto = lblImagem->pixmap(Qt::ReturnByValue);
    // With no picture in the label, the photo already in the record is left as it is.
    if (!foto.isNull())
        motorista->motofoto = foto;
    motorista->motopaisid = generico ? idBrasil : idDoItem(cmbPais);

    if (motorista->motopaisid == idBrasil) {
        // Removing the non-word characters takes out the mask: "111.444.777-35" becomes
        // "11144477735", the bare eleven digits validarCpf expects.
        motorista->motochave = generico
                                   ? QStringLiteral("00")
                                   : ledNumDocBr->text().remove(QRegExp(QStringLiteral("\\W")));
        motorista->mototp_chave
            = generico ? uint8_t('R') : uint8_t(cmbTpDocBr->currentData().toUInt());
        // A refusal here comes after the fields above have been written to the record. The dialog
        // stays open, and the next save writes them again from the form.
        if (motorista->mototp_chave == 'F' && !validarCpf(motorista->motochave)) {
            QMessageBox::critical(nullptr, tr("Falha ao validar motorista"), tr("CPF Inválido"),
                                  QMessageBox::Ok);
            return;
        }
        motorista->mototp_cnh = cmbCatCnhBr->currentData().toString().trimmed();
        motorista->motodt_cnhvenc = dedtVencCnhBr->date().toString(FORMATO_DATA);
        motorista->motofone = ledtTelefoneBr->text();
        motorista->motocel = ledtCelularBr->text();
        // Placed after the document and its type are stored, as conferirConflitos compares what
        // the record holds. The generic driver is exempt, since its document is the fixed "00".
        if (!generico && !conferirConflitos())
            return;
    } else if (motorista->motopaisid == idArgentina) {
        motorista->mototp_chave = 'C';
        motorista->motochave = ledNumDocAr->text();
        motorista->mototp_cnh = ledCategoriaAr->text();
        motorista->motodt_cnhvenc = dedtVencCnhAr->date().toString(FORMATO_DATA);
        motorista->motofone = ledtTelefoneAr->text();
        motorista->motocel = ledtCelularAr->text();
    }

    // The record gets the change and not the state: 1 when the box is ticked and there was no
    // invalidation date, 2 when it is clear and there was one, 0 when the two already agree.
    const bool inativada = !motorista->dt_invalidacao.isEmpty();
    if (checkInativacao->isChecked() && !inativada)
        motorista->inativacao = 1;
    else if (!checkInativacao->isChecked() && inativada)
        motorista->inativacao = 2;
    else
        motorista->inativacao = 0;
    accept();
}

void frmMotorista::on_btnLoadImagem_clicked()
{
    const QString arquivo = QFileDialog::getOpenFileName(
        this, tr("Abrir arquivo de foto"), QStringLiteral("/home/Foto"), tr("Images (*.jpg)"));
    // A cancelled file dialog returns an empty name, and the current photo stays.
    if (!arquivo.isEmpty())
        abrirFoto(arquivo);
}

void frmMotorista::abrirFoto(const QString &arquivo)
{
    QFile entrada;
    const arquivoEscolhido::Falha falha = arquivoEscolhido::abrir(entrada, arquivo);
    if (falha == arquivoEscolhido::Falha::NaoRegular)
        QMessageBox::critical(nullptr, tr("Abrir arquivo de foto"),
                              arquivoEscolhido::textoNaoRegular(arquivo), QMessageBox::Ok);
    if (falha != arquivoEscolhido::Falha::Nenhuma)
        return;
    // The size is checked on the file's header, before anything is decoded.
    const ImagemLimitada::Resultado foto
        = ImagemLimitada::ler(&entrada, ImagemLimitada::tipoArquivoFotoMotorista());
    if (foto.falha == ImagemLimitada::Falha::GrandeDemais) {
        QMessageBox::critical(nullptr, tr("Tamanho da foto"),
                              tr("O tamanho máximo para foto é 320 X 200"), QMessageBox::Ok);
        return;
    }
    if (foto.falha != ImagemLimitada::Falha::Nenhuma) {
        QMessageBox::critical(nullptr, tr("Erro ao carregar foto"), tr("Formato não identificado"),
                              QMessageBox::Ok);
        return;
    }
    // The photo goes only into the label; the record receives it on save, so cancelling leaves the
    // stored one alone.
    lblImagem->setPixmap(QPixmap::fromImage(foto.imagem));
}

void frmMotorista::on_btnSenhaMotorista_clicked()
{
    // What was typed is not copied to the record on this path, since that happens in
    // on_btnSalvar_clicked; the receiver gets just the driver's id.
    hide();
    emit exibirSenha(motorista->motooid);
}

#include "moc_frmmotorista.cpp"
