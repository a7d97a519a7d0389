#pragma once

#include "comum/stferiado.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The holiday tables.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadGrupoFeriado : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoFeriado(QWidget *parent, cliConf *conf);

signals:
    void getFeriados(QObject *solicitante);
    void getGruposFeriados(QObject *solicitante);
    void insereAtualizaGrupoFeriado(QObject *solicitante, int, int, QString, QList<stFeriado> *);

public slots:
    void getFeriadosOK(uint16_t ticket);
    void insereAtualizaGrupoFeriadoOK(uint16_t ticket);
    void show();
};
