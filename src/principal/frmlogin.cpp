/*
 * Shows the login form and feeds the session model through signal connections made once, in the
 * constructor. Each exec() resets part of the form first, and those resets travel the same
 * connections as typing does. The user and login fields keep their text between logins.
 */
#include "principal/frmlogin.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "ui_frmlogin.h"

frmLogin::frmLogin(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_ui(std::make_unique<Ui::frmLogin>())
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // Not placed here: placed from the bare dialog's size, before the form gives it its own,
    // it would open off the centre. The window limiter centres it once its size is final.
    m_ui->setupUi(this);
    m_ui->txtSenha->setFocus();
    // Needs the widgets setupUi() creates.
    ligar();
}

// Defined here because unique_ptr needs the complete Ui::frmLogin, which the header only declares.
frmLogin::~frmLogin() = default;

QPushButton *frmLogin::botaoConfigurar() const
{
    return m_ui->btnConfigurar;
}

void frmLogin::ligar()
{
    connect(m_ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    for (QLineEdit *campo : {m_ui->txtUsuario, m_ui->txtLogin, m_ui->txtSenha})
        connect(campo, &QLineEdit::returnPressed, m_ui->btnOk, &QPushButton::click);

    connect(m_ui->txtUsuario, &QLineEdit::textChanged, m_conf, &cliConf::setUsuario);
    connect(m_ui->txtLogin, &QLineEdit::textChanged, m_conf, &cliConf::setLogin);
    connect(m_ui->txtSenha, &QLineEdit::textChanged, m_conf, &cliConf::setSenha);
    connect(m_ui->chkNaoCarregarOcorrencias, &QCheckBox::toggled, m_conf,
            &cliConf::setNaoCarregarOcorrencias);
    connect(m_ui->chkModoConfiguracao, &QCheckBox::toggled, m_conf,
            &cliConf::setLoginAdministrador);
    connect(m_ui->chkModoConfiguracao, &QCheckBox::toggled, this,
            &frmLogin::disableOrEnableNaoCarregarOcorrencias);
}

int frmLogin::exec()
{
    VELTO_LOG(SDebug::Metodos, "> exec()\n");
    m_ui->txtSenha->clear();
    m_ui->txtSenha->setFocus();
    m_ui->chkNaoCarregarOcorrencias->setChecked(false);
    // If it was checked, toggled(false) also clears the model's flag and unlocks the occurrences
    // option; if already unchecked, no signal goes out.
    m_ui->chkModoConfiguracao->setChecked(false);
    return QDialog::exec();
}

void frmLogin::disableOrEnableNaoCarregarOcorrencias(bool modoConfiguracao)
{
    // A change made here still emits toggled, so the model follows; leaving the mode unchecks the
    // option too.
    m_ui->chkNaoCarregarOcorrencias->setChecked(modoConfiguracao);
    m_ui->chkNaoCarregarOcorrencias->setEnabled(!modoConfiguracao);
    m_ui->txtSenha->setEnabled(true);
}

#include "moc_frmlogin.cpp"
