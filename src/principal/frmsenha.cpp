#include "principal/frmsenha.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int TAMANHO_MINIMO = 5;
constexpr int TAMANHO_MAXIMO = 32;

QFrame *linhaHorizontal(QWidget *pai)
{
    auto *linha = new QFrame(pai);
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    return linha;
}

} // namespace

frmSenha::frmSenha(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(tr("Senha"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/password.png")));

    m_senhaAtual = novoCampo("senhaAtual");
    m_senhaNova = novoCampo("senhaNova");
    m_senhaRepetida = novoCampo("senhaRepetida");
    auto *rotuloAtual = new QLabel(tr("&Senha atual:"), this);
    rotuloAtual->setBuddy(m_senhaAtual);
    auto *rotuloNova = new QLabel(tr("&Nova senha:"), this);
    rotuloNova->setBuddy(m_senhaNova);
    auto *rotuloRepetida = new QLabel(tr("&Repita a nova senha:"), this);
    rotuloRepetida->setBuddy(m_senhaRepetida);

    m_botaoOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this);
    m_botaoOk->setObjectName(QStringLiteral("botaoOk"));
    m_botaoOk->setDefault(true);
    m_botaoCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                      tr("&Cancelar"), this);
    m_botaoCancelar->setObjectName(QStringLiteral("botaoCancelar"));

    auto *linhaAtual = new QHBoxLayout;
    linhaAtual->addWidget(rotuloAtual);
    linhaAtual->addWidget(m_senhaAtual);
    linhaAtual->addStretch();
    auto *linhaNova = new QHBoxLayout;
    linhaNova->addWidget(rotuloNova);
    linhaNova->addWidget(m_senhaNova);
    linhaNova->addWidget(rotuloRepetida);
    linhaNova->addWidget(m_senhaRepetida);
    auto *linhaBotoes = new QHBoxLayout;
    linhaBotoes->addStretch();
    linhaBotoes->addWidget(m_botaoOk);
    linhaBotoes->addWidget(m_botaoCancelar);
    linhaBotoes->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(linhaAtual);
    layout->addWidget(linhaHorizontal(this));
    layout->addLayout(linhaNova);
    layout->addWidget(linhaHorizontal(this));
    layout->addLayout(linhaBotoes);

    connect(m_botaoOk, &QPushButton::clicked, this, qOverload<>(&frmSenha::alterarSenha));
    connect(m_botaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

frmSenha::~frmSenha() = default;

QLineEdit *frmSenha::novoCampo(const char *nome)
{
    auto *campo = new QLineEdit(this);
    campo->setObjectName(QLatin1String(nome));
    campo->setEchoMode(QLineEdit::Password);
    campo->setMaxLength(TAMANHO_MAXIMO);
    campo->setToolTip(tr("De ") + QString::number(TAMANHO_MINIMO) + tr(" a ")
                      + QString::number(TAMANHO_MAXIMO) + tr(" caracteres"));
    return campo;
}

void frmSenha::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_senhaAtual->clear();
    m_senhaNova->clear();
    m_senhaRepetida->clear();
    m_senhaAtual->setFocus();
    m_botaoOk->setEnabled(!m_conf->isLoginEmail());
    setModal(false);
    QDialog::show();
}

void frmSenha::alterarSenha()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QString erros;
    if (m_senhaAtual->text() != m_conf->getSenha())
        erros += tr("A senha atual não confere!") + QLatin1Char('\n');
    if (m_senhaNova->text().size() < TAMANHO_MINIMO) {
        erros += tr("A nova senha tem menos de ") + QString::number(TAMANHO_MINIMO)
                 + tr(" caracteres!") + QLatin1Char('\n');
    }
    if (m_senhaRepetida->text() != m_senhaNova->text())
        erros += tr("A nova senha não confere com a nova senha repetida!") + QLatin1Char('\n');
    if (!erros.isEmpty()) {
        QApplication::beep();
        QMessageBox::critical(this, tr("Erro ao alterar a senha"), erros, QMessageBox::Ok);
        return;
    }
    m_senhaEnviada = m_senhaNova->text();
    emit alterarSenha(this, m_senhaAtual->text(), m_senhaNova->text());
    accept();
}

#include "moc_frmsenha.cpp"
