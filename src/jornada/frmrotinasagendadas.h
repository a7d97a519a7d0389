#pragma once

#include "comum/strotinaagendada.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;

// The scheduled routines of the driving-time reports.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmRotinasAgendadas : public QDialog
{
    Q_OBJECT

public:
    frmRotinasAgendadas(QWidget *parent, cliConf *conf);

signals:
    void getGrupoMotoristas(QObject *solicitante);
    void getGruposFeriados(QObject *solicitante);
    void inserirAtualizaRotinaAgendada(QObject *solicitante, int, stRotinaAgendada *);
    void getRotinasAgendadasTD(QObject *solicitante);

public slots:
    void insereAtualizaRotinaAgendadaOK(uint16_t ticket);
    void getRotinasAgendadasTDok(uint16_t ticket, const QList<stRotinaAgendada> &);
    void show();
};
