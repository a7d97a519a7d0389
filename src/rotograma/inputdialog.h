#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The small prompt with which the spoken-guide editor asks for the name of a layout or a
// group. For a new group it also asks whether the group will hold areas with road-direction
// rules; the answer travels in the returned text as a trailing marker.
class InputDialog : public QDialog
{
    Q_OBJECT

public:
    // Ends the returned text when "com regras" was ticked; the validator keeps the operator
    // from typing it, so it can only be the marker.
    static constexpr QChar marcadorComRegras = QChar(0x0001);

    InputDialog(QWidget *parent, const QString &titulo, const QString &pergunta, int tamanhoMaximo,
                const QString &textoInicial);

    // Runs the prompt modally: the typed text when accepted, else the empty text; in both
    // cases followed by the marker when the box was ticked.
    static QString obterTexto(QWidget *parent, const QString &titulo, const QString &pergunta,
                              int tamanhoMaximo, const QString &textoInicial);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_lineEdit_textChanged(const QString &texto);

private:
    QLabel *m_label;
    QLineEdit *m_lineEdit;
    QCheckBox *m_ckbComRegra;
    QPushButton *m_btnOk;
    QPushButton *m_btnCancel;
};
