#include "teclado/textoterminal.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>

namespace textoTerminal {

namespace {
const QString PERMITIDOS = QStringLiteral(
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![]\n\r _-/$%");
}

bool eliminarCaracteresEspeciais(QString &texto)
{
    for (const QChar c : qAsConst(texto)) {
        if (!PERMITIDOS.contains(c)) {
            texto.remove(c);
            return true;
        }
    }
    return false;
}

bool quebrarLinhas(QString &texto)
{
    QStringList linhas = texto.split(QLatin1Char('\n'));
    bool quebrou = false;
    for (QString &linha : linhas) {
        if (linha.size() > COLUNAS) {
            linha.insert(COLUNAS, QLatin1Char('\n'));
            quebrou = true;
        }
    }
    if (quebrou)
        texto = linhas.join(QLatin1Char('\n'));
    return quebrou;
}

void substituirTexto(QTextEdit *editor, const QString &texto, int cursor)
{
    editor->setPlainText(texto);
    QTextCursor c = editor->textCursor();
    c.setPosition(qBound(0, cursor, editor->document()->characterCount() - 1));
    editor->setTextCursor(c);
}

void avisarLimiteCaracteres(QWidget *janela, int limite)
{
    QMessageBox::information(
        janela, janela->windowTitle(),
        QCoreApplication::translate("textoTerminal", "Limite de ") + QString::number(limite)
            + QCoreApplication::translate("textoTerminal", " caracteres excedido!"));
}

} // namespace textoTerminal
