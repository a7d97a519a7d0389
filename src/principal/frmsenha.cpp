/*
 * Asks for the current password and the new one twice, checks them locally and hands them on by
 * signal. Each opening through show starts with empty fields, and the confirm button leads to the
 * alterarSenha without arguments, which either lists all the errors found or emits the signal of
 * the same name. The dialog closes once the request is emitted, without waiting for an answer.
 */
#include "principal/frmsenha.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "ui_frmsenha.h"
#include "widgets/larguratexto.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int TAMANHO_MINIMO = 5;
// The fields hold no more; the form sets the same limit.
constexpr int TAMANHO_MAXIMO = 32;
// Characters a field shows before it scrolls: the window's saved size would otherwise share
// its width out to the labels and squeeze the fields to a few characters.
constexpr int CARACTERES_VISIVEIS = 16;

} // namespace

frmSenha::frmSenha(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_ui(std::make_unique<Ui::frmSenha>())
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    m_ui->setupUi(this);
    const QString dica = tr("De %1 a %2 caracteres").arg(TAMANHO_MINIMO).arg(TAMANHO_MAXIMO);
    for (QLineEdit *campo : {m_ui->senhaAtual, m_ui->senhaNova, m_ui->senhaRepetida}) {
        campo->setToolTip(dica);
        // The width is measured with the style's own password character, whose glyph may be wider
        // or narrower than a letter.
        const QChar mascara(
            campo->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, campo));
        larguraTexto::acomodarCampo(campo, QString(CARACTERES_VISIVEIS, mascara));
    }
    connect(m_ui->botaoOk, &QPushButton::clicked, this, qOverload<>(&frmSenha::alterarSenha));
    connect(m_ui->botaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

frmSenha::~frmSenha() = default;

// QWidget::show is not virtual, so a call through a base pointer would skip the clearing and the
// button's update.
void frmSenha::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_ui->senhaAtual->clear();
    m_ui->senhaNova->clear();
    m_ui->senhaRepetida->clear();
    m_ui->senhaAtual->setFocus();
    // A session logged in by e-mail can open the dialog but not confirm it.
    m_ui->botaoOk->setEnabled(!m_conf->isLoginEmail());
    setModal(false);
    QDialog::show();
}

void frmSenha::alterarSenha()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QString erros;
    if (m_ui->senhaAtual->text() != m_conf->getSenha())
        erros += tr("A senha atual não confere!") + QLatin1Char('\n');
    // Four characters are refused and five pass.
    if (m_ui->senhaNova->text().size() < TAMANHO_MINIMO) {
        erros += tr("A nova senha tem menos de %1 caracteres!").arg(TAMANHO_MINIMO)
                 + QLatin1Char('\n');
    }
    if (m_ui->senhaRepetida->text() != m_ui->senhaNova->text())
        erros += tr("A nova senha não confere com a nova senha repetida!") + QLatin1Char('\n');
    if (!erros.isEmpty()) {
        QApplication::beep();
        QMessageBox::critical(this, tr("Erro ao alterar a senha"), erros, QMessageBox::Ok);
        return;
    }
    // Stored before the signal, so that a slot running directly already reads the new value from
    // senhaEnviada.
    m_senhaEnviada = m_ui->senhaNova->text();
    emit alterarSenha(this, m_ui->senhaAtual->text(), m_ui->senhaNova->text());
    accept();
}

#include "moc_frmsenha.cpp"
