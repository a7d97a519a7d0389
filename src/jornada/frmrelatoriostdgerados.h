#pragma once

#include "comum/strelatoriosgerados.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;

// The generated driving-time reports.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmRelatoriosTDgerados : public QDialog
{
    Q_OBJECT

public:
    frmRelatoriosTDgerados(QWidget *parent, cliConf *conf);

signals:
    void getRelatoriosTDgerados(QObject *solicitante);
    void logDtDownload(QObject *solicitante, uint32_t);
    void getGrupoMotoristas(QObject *solicitante);

public slots:
    void getRelatoriosTDgeradosOK(uint16_t ticket, const QList<stRelatoriosGerados> &);
    void show();
};
