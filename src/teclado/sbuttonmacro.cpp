#include "teclado/sbuttonmacro.h"

#include "teclado/frmmacro.h"

sButtonMacro::sButtonMacro(const QString &legenda, QWidget *parent, int linha, int coluna)
    : QPushButton(legenda, parent)
    , m_linha(linha)
    , m_coluna(coluna)
{}

void sButtonMacro::liberar()
{
    m_macro.clear();
    setText(QStringLiteral("M%1").arg(m_coluna + 1));
}

// The editor's remove button clears its name and text before it rejects: the key is freed.
void sButtonMacro::mousePressEvent(QMouseEvent *evento)
{
    QPushButton::mousePressEvent(evento);
    frmMacro editor(m_macro, text(), m_linha + 1, m_coluna + 1, nullptr);
    if (editor.exec() == QDialog::Accepted) {
        setText(editor.getNome());
        m_macro = editor.getMacro();
    } else if (editor.getNome().isEmpty() && editor.getMacro().isEmpty()) {
        liberar();
    }
}

#include "moc_sbuttonmacro.cpp"
