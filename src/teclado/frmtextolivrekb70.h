#pragma once

#include <QDialog>
#include <QString>

#include "ui_frmtextolivrekb70.h"

// The free text typed for the KB70 driver terminal of one vehicle: at most 23 lines, wrapped
// at 40 characters, and at most `limite` characters.
class frmTextoLivreKB70 : public QDialog, public Ui::dlgTextoLivreKB70
{
    Q_OBJECT

public:
    frmTextoLivreKB70(QWidget *parent, int limite);

    int limite() const { return m_limite; }
    // The accepted text for the terminal: no carriage returns, each line feed as U+0001.
    QString getTexto();

public slots:
    int exec() override;
    void accept() override;

private slots:
    void on_tedtTextoLivre_textChanged();

private:
    void atualizarContador();
    void avisarLinhas(int linhas);

    int m_limite;
    int m_contador = 0;
    QString m_texto;
    QString m_ultimoAceito;
};
