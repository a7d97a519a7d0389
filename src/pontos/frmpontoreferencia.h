#pragma once

#include <QDialog>

class cliConf;

// The reference-point editor of a map window.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmPontoReferencia : public QDialog
{
    Q_OBJECT

public:
    frmPontoReferencia(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();
};
