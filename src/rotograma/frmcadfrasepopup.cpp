/*
 * Edits one phrase: its title, its text and whether it is inactive. The caller fills the fields
 * through the setters, runs the dialog and reads the values back after it is accepted. While
 * typing, the counters follow the text and anything too long is cut after a message. Saving goes
 * through a chain of checks, some of which ask the parent list window whether a phrase is being
 * added or edited, and the dialog closes only when all of them pass.
 */
#include "rotograma/frmcadfrasepopup.h"

#include "comum/sdebug.h"
#include "rotograma/frmcadfrase.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The label belongs to 'pai', which deletes it; 'nome' is the object name and not the text shown.
QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto, bool negrito)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

frmCadFrasePopUp::frmCadFrasePopUp(QWidget *parent, const QStringList &predefinidos)
    : QDialog(parent)
    , m_predefinidos(predefinidos)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmCadFrasePopUp"));
    setWindowTitle(tr("Frase"));
    resize(513, 325);
    setMinimumHeight(300);
    setMaximumHeight(356);

    auto *geral = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(tr("Dados da Frase"), this);
    grupo->setObjectName(QStringLiteral("groupBox"));
    auto *grade = new QGridLayout(grupo);
    m_ledtNome = new QLineEdit(grupo);
    m_ledtNome->setObjectName(QStringLiteral("ledtNome"));
    // Must stay above MAX_TITULO: at or below it the field would cut a long paste silently, and
    // the message in on_ledtNome_textChanged would never appear.
    m_ledtNome->setMaxLength(80);
    m_carTitulo = rotulo(grupo, "carTitulo", tr("0 caracteres"), true);
    m_ldtFrase = new QTextEdit(grupo);
    m_ldtFrase->setObjectName(QStringLiteral("ldtFrase"));
    m_carFrase = rotulo(grupo, "carFrase", tr("0 caracteres"), true);
    m_chkInativo = new QCheckBox(tr("Inativar Frase"), grupo);
    m_chkInativo->setObjectName(QStringLiteral("chkInativo"));
    grade->addWidget(rotulo(grupo, "label", tr("Título"), true), 0, 0);
    grade->addWidget(rotulo(grupo, "label_2", tr("* limitado em 20 caracteres."), false), 0, 1);
    grade->addWidget(m_ledtNome, 1, 0, 1, 2);
    grade->addWidget(m_carTitulo, 2, 1);
    grade->addWidget(rotulo(grupo, "label_4", tr("Frase"), true), 3, 0);
    grade->addWidget(rotulo(grupo, "label_5", tr("* limitada em 100 caracteres."), false), 3, 1);
    grade->addWidget(m_ldtFrase, 4, 0, 1, 2);
    grade->addWidget(m_carFrase, 5, 1);
    grade->addWidget(m_chkInativo, 6, 0);
    geral->addWidget(grupo);

    auto *botoes = new QHBoxLayout;
    auto *salvar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/salvar_mapa.png")),
                                   tr("Salvar"), this);
    salvar->setObjectName(QStringLiteral("btnSalvar"));
    auto *cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                     tr("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Keeps Enter in the title field from pressing a button.
    for (QPushButton *b : {salvar, cancelar})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(salvar);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    geral->addLayout(botoes);

    connect(salvar, &QPushButton::clicked, this, &frmCadFrasePopUp::on_btnSalvar_clicked);
    connect(cancelar, &QPushButton::clicked, this, &frmCadFrasePopUp::on_btnCancelar_clicked);
    connect(m_ledtNome, &QLineEdit::textChanged, this, &frmCadFrasePopUp::on_ledtNome_textChanged);
    connect(m_ldtFrase, &QTextEdit::textChanged, this, &frmCadFrasePopUp::on_ldtFrase_textChanged);
}

void frmCadFrasePopUp::setTitulo(const QString &titulo)
{
    // A changed text runs on_ledtNome_textChanged, so the counter and the length limit apply to
    // titles set from code too.
    m_ledtNome->setText(titulo);
}

void frmCadFrasePopUp::setFrase(const QString &frase)
{
    // Taken as plain text, so a phrase containing tags is shown and saved as written instead of
    // being rendered.
    m_ldtFrase->setPlainText(frase);
}

void frmCadFrasePopUp::setInativo(bool inativo)
{
    m_chkInativo->setChecked(inativo);
}

QString frmCadFrasePopUp::titulo() const
{
    return m_ledtNome->text();
}

QString frmCadFrasePopUp::frase() const
{
    return m_ldtFrase->toPlainText();
}

QString frmCadFrasePopUp::status() const
{
    // The same letters the list window uses to ask for phrases and to set the check box.
    return m_chkInativo->isChecked() ? QStringLiteral("I") : QStringLiteral("A");
}

void frmCadFrasePopUp::on_ledtNome_textChanged()
{
    // The size counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two.
    const QString texto = m_ledtNome->text();
    // The count picks the translation's singular or plural form.
    m_carTitulo->setText(tr("%n caracteres", nullptr, texto.size()));
    // Also what ends the nested calls: clear() and setText() below each come back into this slot,
    // with an empty and then a cut text, and both leave here with the counter updated.
    if (texto.size() <= MAX_TITULO)
        return;
    QMessageBox::information(this, tr("Frase"), tr("Tamanho máximo do titulo: 20 caracteres."));
    m_ledtNome->clear();
    // Keeps the start of the text: with the limit of 20 named in the message, a paste of 25
    // characters loses its last 5.
    m_ledtNome->setText(texto.left(MAX_TITULO));
    m_ledtNome->setFocus();
}

void frmCadFrasePopUp::on_ldtFrase_textChanged()
{
    const QString texto = m_ldtFrase->toPlainText();
    m_carFrase->setText(tr("%n caracteres", nullptr, texto.size()));
    // Works as for the title: the cut text set below re-enters the slot and returns here.
    if (texto.size() <= MAX_FRASE)
        return;
    QMessageBox::information(this, tr("Frase"), tr("Tamanho máximo da frase: 100 caracteres."));
    m_ldtFrase->clear();
    m_ldtFrase->setPlainText(texto.left(MAX_FRASE));
    m_ldtFrase->setFocus();
}

bool frmCadFrasePopUp::recusar(const QString &texto)
{
    QMessageBox::information(this, tr("Frase"), texto);
    return false;
}

void frmCadFrasePopUp::on_btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_tituloDigitado = m_ledtNome->text();
    // Under any other parent this is null, and the tests on renaming and on listed titles are
    // skipped.
    const auto *lista = qobject_cast<const frmCadFrase *>(parentWidget());
    if (m_tituloDigitado.isEmpty()) {
        recusar(tr("Título da frase não pode estar em branco"));
        return;
    }
    if (frase().isEmpty()) {
        recusar(tr("Frase não pode estar em branco."));
        return;
    }
    // An edit must keep its title to the letter: with "Curva" stored, "curva" is refused. That is
    // why the duplicate test below is needed only when adding.
    if (lista && !lista->adicionando() && m_tituloDigitado != lista->tituloGuardado()) {
        recusar(tr("Título da frase não pode ser alterado"));
        return;
    }
    // Looks through the phrases of the last answer, including those the filter hides.
    if (lista && lista->adicionando() && lista->tituloListado(m_tituloDigitado)) {
        recusar(tr("Título da frase já utilizado"));
        return;
    }
    // Applies to adding and editing alike, with an exact, case-sensitive comparison.
    if (m_predefinidos.contains(m_tituloDigitado)) {
        QMessageBox::critical(
            this, tr("Erro"),
            tr("Existe um áudio pré-definido com o mesmo nome: \"%1\" !").arg(m_ledtNome->text()));
        return;
    }
    accept();
}

void frmCadFrasePopUp::on_btnCancelar_clicked()
{
    if (m_ledtNome->text().isEmpty()) {
        reject();
        return;
    }
    // Only index 0, "Sim", discards the changes; any other result returns to the editor with its
    // fields untouched.
    if (QMessageBox::question(this, tr("Cancelar"),
                              tr("Confirma o cancelamento ? (as alterações serão perdidas)"),
                              tr("&Sim"), tr("&Não"), QString(), 0, -1)
        == 0)
        reject();
}

#include "moc_frmcadfrasepopup.cpp"
