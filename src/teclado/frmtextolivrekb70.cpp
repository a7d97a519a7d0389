/*
 * Keeps a typed text within three limits: number of lines, line width and number of characters.
 * Every change passes through them in that order and stops at the first that acts, so the counter
 * is reached only by a text that needed no wrapping. accept() measures lines and characters again
 * before it stores the text, since a text with too many lines is reported but stays in the editor.
 * getTexto() gives the stored result in the terminal's form.
 */
#include "teclado/frmtextolivrekb70.h"

#include "teclado/textoterminal.h"

#include <QMessageBox>
#include <QTextCursor>
#include <QTextEdit>

namespace {
// avisarLinhas() spells this number out in its message, so the two must change together.
constexpr int MAX_LINHAS = 23;
}

frmTextoLivreKB70::frmTextoLivreKB70(QWidget *parent, int limite)
    : QDialog(parent)
    , m_limite(limite)
{
    setupUi(this);
}

int frmTextoLivreKB70::exec()
{
    tedtTextoLivre->setFocus();
    return QDialog::exec();
}

void frmTextoLivreKB70::avisarLinhas(int linhas)
{
    QMessageBox::information(this, tr("Erro de preenchimento"),
                             tr("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta "
                                "com %1.\nTente novamente!")
                                 .arg(linhas));
}

void frmTextoLivreKB70::on_tedtTextoLivre_textChanged()
{
    QString texto = tedtTextoLivre->toPlainText();
    // A trailing line feed counts as one more line: 23 line feeds make 24 lines and are refused,
    // while an empty text is one line.
    const int linhas = texto.split(QLatin1Char('\n')).size();
    if (linhas > MAX_LINHAS) {
        avisarLinhas(linhas);
        return;
    }
    int cursor = tedtTextoLivre->textCursor().position();
    if (textoTerminal::quebrarLinhas(texto, cursor)) {
        textoTerminal::substituirTexto(tedtTextoLivre, texto, cursor);
        return;
    }
    atualizarContador();
}

void frmTextoLivreKB70::atualizarContador()
{
    const QString texto = tedtTextoLivre->toPlainText();
    if (texto.size() <= m_limite) {
        m_contador = texto.size();
        lblContador->setText(tr("Caracteres: %1").arg(m_contador));
        m_ultimoAceito = texto;
        return;
    }
    // A typed character has moved the cursor one past its old place, so one step back fits the
    // restored text.
    const int cursor = tedtTextoLivre->textCursor().position();
    textoTerminal::substituirTexto(tedtTextoLivre, m_ultimoAceito, cursor - 1);
    textoTerminal::avisarLimiteCaracteres(this, m_limite);
}

void frmTextoLivreKB70::accept()
{
    QString texto = tedtTextoLivre->toPlainText();
    if (texto.size() > m_limite) {
        // The refusal names the limit this terminal really has.
        QMessageBox::information(this, tr("Erro de preenchimento"),
                                 tr("A mensagem pode ter no máximo %1 caracteres.\nAtualmente "
                                    "ela esta com %2.\nTente novamente!")
                                     .arg(m_limite)
                                     .arg(texto.size()));
        return;
    }
    const int linhas = texto.split(QLatin1Char('\n')).size();
    if (linhas > MAX_LINHAS) {
        avisarLinhas(linhas);
        return;
    }
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A line that fills the terminal's width wraps there by itself: its break would leave an
    // empty line on the screen.
    QString final;
    // Characters since the last break. After 40 characters the break is dropped, after 39 it is
    // kept; an empty line that follows a full one keeps its own break, as the count restarts at 0.
    int tamanhoLinha = 0;
    for (const QChar c : qAsConst(texto)) {
        if (c == QLatin1Char('\n')) {
            if (tamanhoLinha < textoTerminal::COLUNAS)
                final += c;
            tamanhoLinha = 0;
            continue;
        }
        final += c;
        ++tamanhoLinha;
    }
    m_texto = final;
    QDialog::accept();
}

QString frmTextoLivreKB70::getTexto()
{
    // Converts the stored text in place, so a second call finds nothing left to change and returns
    // the same text.
    m_texto.remove(QLatin1Char('\r'));
    m_texto.replace(QLatin1Char('\n'), QChar(0x0001));
    return m_texto;
}

#include "moc_frmtextolivrekb70.cpp"
