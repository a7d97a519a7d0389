/*
 * Builds and runs a small modal prompt that hands back one line of text. obterTexto creates the
 * dialog, runs its event loop and copies the text and the tick out of the widgets before
 * destroying it. The OK button follows the line through textChanged, so it stays disabled while
 * the line is empty. The tick box appears only when the parent is the editor in the middle of
 * adding a group.
 */
#include "rotograma/inputdialog.h"

#include "rotograma/frmrotogramafalado.h"
#include "widgets/textopermitido.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *novoBotao(const QString &objeto, const QString &texto, const QString &icone,
                       QWidget *pai)
{
    auto *botao = new QPushButton(QIcon(icone), texto, pai);
    botao->setObjectName(objeto);
    botao->setMaximumWidth(100);
    return botao;
}

// A null parent or a window of another class gives a null cast and so false, which keeps the tick
// box hidden for those callers.
bool editorAdicionandoGrupo(QWidget *parent)
{
    const auto *editor = qobject_cast<frmRotogramaFalado *>(parent);
    return editor && editor->adicionandoGrupo;
}

} // namespace

InputDialog::InputDialog(QWidget *parent, const QString &titulo, const QString &pergunta,
                         int tamanhoMaximo, const QString &textoInicial)
    : QDialog(parent)
    , m_label(new QLabel(QStringLiteral("..."), this))
    , m_lineEdit(new QLineEdit(this))
    , m_ckbComRegra(new QCheckBox(tr("com regras"), this))
    , m_btnOk(novoBotao(QStringLiteral("btnOk"), tr("OK"),
                        QStringLiteral(":/main/imagens/save.png"), this))
    , m_btnCancel(novoBotao(QStringLiteral("btnCancel"), tr("Cancelar"),
                            QStringLiteral(":/main/imagens/fechar.png"), this))
{
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMaximumHeight(20);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_ckbComRegra->setObjectName(QStringLiteral("ckbComRegra"));
    m_ckbComRegra->setToolTip(
        tr("Informe se o grupo conterá áreas com regras (sentido da via) ou não."));
    m_ckbComRegra->setMaximumSize(400, 20);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_btnOk);
    botoes->addWidget(m_btnCancel);
    botoes->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_lineEdit);
    layout->addWidget(m_ckbComRegra, 0, Qt::AlignHCenter);
    layout->addLayout(botoes);

    m_lineEdit->setValidator(textoPermitido::validador(m_lineEdit));
    m_lineEdit->setText(textoInicial);
    // The initial text is already in the line, so one longer than the limit is cut here: with a
    // limit of 5, "Centro" becomes "Centr".
    m_lineEdit->setMaxLength(tamanhoMaximo);
    // textChanged is connected further down, so setText above did not reach the slot and the
    // button's first state must be set by hand.
    m_btnOk->setEnabled(!textoInicial.isEmpty());
    m_label->setText(pergunta);
    setWindowTitle(titulo);
    m_ckbComRegra->setVisible(editorAdicionandoGrupo(parent));

    // The slot and object names also fit the pattern of QMetaObject::connectSlotsByName; calling
    // it besides these connections would run each slot twice per signal.
    connect(m_btnOk, &QPushButton::clicked, this, &InputDialog::on_btnOk_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &InputDialog::on_btnCancel_clicked);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &InputDialog::on_lineEdit_textChanged);
}

QString InputDialog::obterTexto(QWidget *parent, const QString &titulo, const QString &pergunta,
                                int tamanhoMaximo, const QString &textoInicial)
{
    // exec() runs a nested event loop in which the parent may be destroyed, and its children with
    // it; the QPointer then turns null instead of dangling.
    QPointer<InputDialog> prompt
        = new InputDialog(parent, titulo, pergunta, tamanhoMaximo, textoInicial);
    // Rejecting a parent dialog also rejects the prompt, which ends exec(). The connection goes
    // away with the prompt.
    if (auto *dialogo = qobject_cast<QDialog *>(parent))
        connect(dialogo, &QDialog::rejected, prompt.data(), &QDialog::reject);
    const bool aceito = prompt->exec() == QDialog::Accepted;
    // The editor may have gone while the prompt ran: then nothing was chosen.
    if (!prompt)
        return QString();
    QString resultado = aceito ? prompt->m_lineEdit->text() : QString();
    // isHidden() tells whether the box itself was hidden by the constructor. isVisible() would be
    // false here in every case, as the dialog has already closed.
    const bool comRegras = !prompt->m_ckbComRegra->isHidden() && prompt->m_ckbComRegra->isChecked();
    delete prompt.data();
    // "Norte" with the box ticked comes back as six characters. A cancelled prompt with the box
    // ticked gives the marker alone, so its result is not empty.
    if (comRegras)
        resultado.append(marcadorComRegras);
    return resultado;
}

void InputDialog::on_btnOk_clicked()
{
    accept();
}

void InputDialog::on_btnCancel_clicked()
{
    reject();
}

void InputDialog::on_lineEdit_textChanged(const QString &texto)
{
    m_btnOk->setEnabled(!texto.isEmpty());
}
