#pragma once

#include <QDialog>
#include <QString>

class cliConf;

// The change-password dialog.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmSenha : public QDialog
{
    Q_OBJECT

public:
    frmSenha(QWidget *parent, cliConf *conf);

signals:
    void alterarSenha(QObject *solicitante, QString, QString);

public slots:
    void show();
    void alterarSenha();
};
