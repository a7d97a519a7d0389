#pragma once

#include "comum/sttempodirecaoregra.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;

// The driving-time rules.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadGrupoTDParametros : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoTDParametros(QWidget *parent, cliConf *conf);

signals:
    void getRegrasTempoDirecao(QObject *solicitante);
    void inserirRegraTempoDirecao(QObject *solicitante, int, stTempoDirecaoRegra *);
    void updateRegraTempoDirecao(QObject *solicitante, int, stTempoDirecaoRegra *);
    void delRegraTempoDirecao(QObject *solicitante, int, stTempoDirecaoRegra *);
    void alteraRegraTempoDirecaoAtiva(QObject *solicitante, stTempoDirecaoRegra *);

public slots:
    void getRegrasTempoDirecaoOk(uint16_t ticket, const QList<stTempoDirecaoRegra> &);
    void insereAtualizaRegraTempoDirecaoOK(uint16_t ticket);
    void atualizaRegraTempoDirecaoOK(uint16_t ticket);
    void alteraRegraTempoDirecaoAtivaOK(uint16_t ticket);
    void show();
};
