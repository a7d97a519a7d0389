#pragma once

#include <QDialog>
#include <QString>

class cliConf;

// The driver-group editor.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadGrupoEdit : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoEdit(QWidget *parent, cliConf *conf, int idGrupo, const QString &nome,
                    const QString &modo);
};
