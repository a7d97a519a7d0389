#pragma once

#include <QDialog>

class cliConf;

// The driving-time rules per driver group.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmRegrasxMotoristas : public QDialog
{
    Q_OBJECT

public:
    frmRegrasxMotoristas(QWidget *parent, cliConf *conf);
};
