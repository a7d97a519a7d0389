#pragma once

#include "ui_frmfiltrocadausencia.h"

#include <QDialog>

class cliConf;

// The road to the absences of one driver: a driver and a period of at most 31 days.
class frmFiltroCadAusencia : public QDialog, public Ui::frmFiltroCadAusencia
{
    Q_OBJECT

public:
    frmFiltroCadAusencia(QWidget *parent, cliConf *conf);

private slots:
    void on_btnOK_clicked();
    void on_btnCancelar_clicked();

private:
    bool validarFiltro();

    cliConf *conf = nullptr;
};
