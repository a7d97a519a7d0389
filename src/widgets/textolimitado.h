#pragma once

#include <QObject>
#include <QString>
#include <QTextCursor>

// A plain-text editor's text cut to 'maximo' characters once it reaches them, the cursor put
// back where it was (or at the end of what is kept). The receiver's slot, connected to the
// editor's textChanged(), is disconnected while the text is replaced, so that it does not run
// on its own change.
template <typename Editor, typename Receptor>
void limitarTexto(Editor *editor, int maximo, Receptor *receptor, void (Receptor::*slot)())
{
    const QString texto = editor->toPlainText();
    if (texto.size() < maximo)
        return;
    QObject::disconnect(editor, &Editor::textChanged, receptor, slot);
    const int posicao = editor->textCursor().position();
    editor->setPlainText(texto.left(maximo));
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(qMin(posicao, maximo));
    editor->setTextCursor(cursor);
    QObject::connect(editor, &Editor::textChanged, receptor, slot);
}
