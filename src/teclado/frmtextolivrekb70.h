#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// The free-text editor of the KB70-class driver terminals: at most `limite` characters and
// 23 lines.
// Only its construction and what the grid reads of it are here; the editor itself comes with
// its own subsystem.
class frmTextoLivreKB70 : public QDialog
{
    Q_OBJECT

public:
    frmTextoLivreKB70(QWidget *parent, int limite);

    int limite() const { return m_limite; }
    // The accepted text for the terminal: no carriage returns, each line feed as U+0001.
    QString getTexto() const;

public slots:
    void accept() override;

private:
    int m_limite;
    QPlainTextEdit *m_texto;
};
