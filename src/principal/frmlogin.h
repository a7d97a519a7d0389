#pragma once

#include <QDialog>

class QPushButton;
class cliConf;

// The login dialog.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmLogin : public QDialog
{
    Q_OBJECT

public:
    frmLogin(QWidget *parent, cliConf *conf);

    QPushButton *botaoConfigurar() const { return m_botaoConfigurar; }

public slots:
    int exec() override;
    void disableOrEnableNaoCarregarOcorrencias(bool);

private:
    QPushButton *m_botaoConfigurar;
};
