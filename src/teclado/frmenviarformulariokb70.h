#pragma once

#include <QDialog>

class cliConf;

// The form sender of a KB70 macro.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmEnviarFormularioKB70 : public QDialog
{
    Q_OBJECT

public:
    frmEnviarFormularioKB70(QWidget *parent, cliConf *conf);
};
