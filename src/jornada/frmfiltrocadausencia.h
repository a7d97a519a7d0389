#pragma once

#include <QDialog>

class cliConf;

// The absence filter.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmFiltroCadAusencia : public QDialog
{
    Q_OBJECT

public:
    frmFiltroCadAusencia(QWidget *parent, cliConf *conf);
};
