#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

class cliConf;

// The absence editor.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadAusencia : public QDialog
{
    Q_OBJECT

public:
    frmCadAusencia(QWidget *parent, cliConf *conf, int id, const QString &texto, int motorista,
                   int justificativa, int operacao, const QDate &inicio, const QDate &fim);
};
