#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTextEdit;

// The editor of one custom phrase: a title of at most 20 characters, a text of at most 100,
// and whether the phrase is inactive. Its parent is the phrase list, which it asks during a
// save whether the title may be used.
class frmCadFrasePopUp : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MAX_TITULO = 20;
    static constexpr int MAX_FRASE = 100;

    frmCadFrasePopUp(QWidget *parent, const QStringList &predefinidos);

    void setTitulo(const QString &titulo);
    // The phrase is shown as it is: text that looks like markup stays text.
    void setFrase(const QString &frase);
    void setInativo(bool inativo);
    QString titulo() const;
    QString frase() const;
    QString status() const;

public slots:
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();
    void on_ledtNome_textChanged();
    void on_ldtFrase_textChanged();

private:
    bool recusar(const QString &texto);

    QStringList m_predefinidos;
    QString m_tituloDigitado;
    QLineEdit *m_ledtNome;
    QLabel *m_carTitulo;
    QTextEdit *m_ldtFrase;
    QLabel *m_carFrase;
    QCheckBox *m_chkInativo;
};
