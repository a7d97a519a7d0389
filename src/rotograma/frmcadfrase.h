#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class cliConf;

// The custom phrases of the spoken route guide.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadFrase : public QDialog
{
    Q_OBJECT

public:
    frmCadFrase(QWidget *parent, cliConf *conf);

signals:
    void apagaFrases(QObject *solicitante, int32_t);
    void atualizaFrases(QObject *solicitante, int32_t, QString, QString, QString);

public slots:
    // Tests the operator's right to the spoken route guide and tells whether it is granted;
    // a refusal is shown here. It never shows the window itself.
    bool mostra_janela();

private:
    cliConf *m_conf;
};
