#pragma once

#include <QDialog>

class cliConf;

// The macros of the layout embarked in a vehicle.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmLayoutEmbarcado : public QDialog
{
    Q_OBJECT

public:
    frmLayoutEmbarcado(QWidget *parent, cliConf *conf);
};
