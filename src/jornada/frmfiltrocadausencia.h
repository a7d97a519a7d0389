#pragma once

#include <QDialog>

class cliConf;
class QComboBox;
class QDateTimeEdit;

// The road to the absences of one driver: a driver and a period of at most 31 days.
class frmFiltroCadAusencia : public QDialog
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
    QDateTimeEdit *dtInicio = nullptr;
    QDateTimeEdit *dtFinal = nullptr;
    QComboBox *cbMotorista = nullptr;
};
