#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The names of the reference-point groups.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmConfigGrupoPonto : public QDialog
{
    Q_OBJECT

public:
    frmConfigGrupoPonto(QWidget *parent, cliConf *conf);

signals:
    void getConfigGrupoPonto(QObject *solicitante);
    void insConfigGrupoPonto(QObject *solicitante, QString);

public slots:
    void getConfigGrupoPontoOk(uint16_t ticket, QStringList);
    void show();
};
