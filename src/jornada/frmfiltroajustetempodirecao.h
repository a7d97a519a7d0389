#pragma once

#include <QDialog>

class cliConf;

// The time-clock maintenance filter.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmFiltroAjusteTempoDirecao : public QDialog
{
    Q_OBJECT

public:
    frmFiltroAjusteTempoDirecao(QWidget *parent, cliConf *conf);
};
