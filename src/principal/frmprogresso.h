#pragma once

#include <QProgressDialog>

class cliConf;

// The progress of one login's chain. The main window makes a new one for every login,
// drives it through the base class and takes its cancel as a cancelled login. It blocks the
// main window only, so the rest of the application keeps running.
class frmProgresso : public QProgressDialog
{
    Q_OBJECT

public:
    frmProgresso(QWidget *parent, cliConf *conf);

protected:
    void showEvent(QShowEvent *evento) override;

private:
    [[maybe_unused]] cliConf *m_conf;
};
