/*
 * Cleans, wraps and checks the texts written for a driver terminal. The two rewriting functions
 * change text and cursor together and return whether anything changed, so a caller knows if the
 * editor has to be refilled through substituirTexto. The checks show nothing themselves: they hand
 * back the refusal's text, and an empty one means that the text passed.
 */
#include "teclado/textoterminal.h"

#include "comum/linhascortadas.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>

namespace textoTerminal {

namespace {
// Line breaks are in the set, so cleaning keeps the line structure, and the brackets stay because
// they delimit fields. Accented letters and tabs are not in it.
const QString PERMITIDOS = QStringLiteral(
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![]\n\r _-/$%");
}

bool eliminarCaracteresEspeciais(QString &texto, int &cursor)
{
    // One pass over the text: a paste of many kinds is cleaned at once, not one kind per
    // rewrite of the editor.
    QString limpo;
    limpo.reserve(texto.size());
    int antesDoCursor = 0;
    for (int i = 0; i < texto.size(); ++i) {
        // Only what is dropped before the cursor moves it: "aéb" with the cursor at 2 becomes "ab"
        // with the cursor at 1.
        if (PERMITIDOS.contains(texto.at(i)))
            limpo += texto.at(i);
        else if (i < cursor)
            ++antesDoCursor;
    }
    // Characters are only copied or dropped, so an equal size means an unchanged text.
    if (limpo.size() == texto.size())
        return false;
    texto = limpo;
    cursor -= antesDoCursor;
    return true;
}

bool quebrarLinhas(QString &texto, int &cursor)
{
    return cortarLinhas(texto, COLUNAS, cursor);
}

void substituirTexto(QTextEdit *editor, const QString &texto, int cursor)
{
    editor->setPlainText(texto);
    QTextCursor c = editor->textCursor();
    // characterCount() includes the closing paragraph mark, so "abc" counts 4 and its last
    // position is 3.
    c.setPosition(qBound(0, cursor, editor->document()->characterCount() - 1));
    editor->setTextCursor(c);
}

namespace {
// The translation context of the texts below.
class Textos
{
    Q_DECLARE_TR_FUNCTIONS(textoTerminal)
};
} // namespace

QString verificarMacro(const QString &nome, const QString &texto, int limite, int maxLinhas)
{
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    int tamanho = nome.size();
    for (const QString &linha : linhas) {
        // Text outside fields adds nothing: the name "AB" with the line "x[123]y" gives 2 + 4 = 6.
        // Lines are split first, so a field closed on a later line is not counted here.
        for (const QString &parte : linha.split(QLatin1Char('['))) {
            const int fim = parte.indexOf(QLatin1Char(']'));
            if (fim >= 0)
                tamanho += fim + 1;
        }
    }
    if (tamanho > limite)
        return Textos::tr("O tamanho máximo da macro deve ser de %1 caracteres. Esta macro está "
                          "com %2 caracteres.")
            .arg(limite)
            .arg(tamanho);
    if (texto.trimmed().isEmpty())
        return Textos::tr("A macro não pode ficar em branco!");
    // A trailing line break counts as one more line: "a\n" has two.
    if (linhas.size() > maxLinhas)
        return Textos::tr("Número máximo de linhas igual a: %1").arg(maxLinhas);
    return QString();
}

QString verificarColunas(const QString &linha, int numero)
{
    if (linha.size() <= COLUNAS)
        return QString();
    return Textos::tr("A linha %1 excede o número de colunas. Máximo de: %2")
        .arg(numero)
        .arg(COLUNAS);
}

QString campoSemFecho(int numero)
{
    return Textos::tr("Campo mal formado na linha %1. Faltando caracter ']' ").arg(numero);
}

void avisarLimiteCaracteres(QWidget *janela, int limite)
{
    QMessageBox::information(janela, janela->windowTitle(),
                             Textos::tr("Limite de %1 caracteres excedido!").arg(limite));
}

} // namespace textoTerminal
