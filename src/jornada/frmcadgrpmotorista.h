#pragma once

#include <QDialog>

#include <cstdint>

class cliConf;

// The driver groups.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadGrpMotorista : public QDialog
{
    Q_OBJECT

public:
    frmCadGrpMotorista(QWidget *parent, cliConf *conf);

signals:
    void getGrupoMotoristas(QObject *solicitante);

public slots:
    void getListaGrpMotoristas(uint16_t ticket, uint16_t);
    void show();
};
