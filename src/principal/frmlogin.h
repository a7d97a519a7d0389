#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
class cliConf;

namespace Ui {
class frmLogin;
}

// The login dialog. Every edit goes straight into the session model, so the model holds
// what the operator typed even when the dialog is then cancelled; the main window starts a
// login from the dialog's result. The dialog checks nothing.
class frmLogin : public QDialog
{
    Q_OBJECT

public:
    frmLogin(QWidget *parent, cliConf *conf);
    ~frmLogin() override;

    QPushButton *botaoConfigurar() const;

public slots:
    // Each login starts with an empty password and both options unchecked.
    int exec() override;
    // Configuration mode never loads occurrences: the option follows it and is locked.
    void disableOrEnableNaoCarregarOcorrencias(bool modoConfiguracao);

private:
    void ligar();

    cliConf *m_conf;
    std::unique_ptr<Ui::frmLogin> m_ui;
};
