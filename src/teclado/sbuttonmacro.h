#pragma once

#include <QPushButton>
#include <QString>

// One key of the VLQR macro grid: it holds the key's macro text and opens the macro editor
// when pressed.
class sButtonMacro : public QPushButton
{
    Q_OBJECT

public:
    sButtonMacro(const QString &legenda, QWidget *parent, int linha, int coluna);

    QString getMacro() const { return m_macro; }
    void setMacro(const QString &macro) { m_macro = macro; }
    int linha() const { return m_linha; }
    int coluna() const { return m_coluna; }
    // Frees the key: no macro, the caption "M" and the key's number.
    void liberar();

protected:
    void mousePressEvent(QMouseEvent *evento) override;

private:
    QString m_macro;
    int m_linha;
    int m_coluna;
};
