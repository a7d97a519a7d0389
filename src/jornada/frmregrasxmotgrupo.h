#pragma once

#include "comum/sttempodirecaoregra.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;

// The driving-time rules linked to driver groups.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmRegrasXMotGrupo : public QDialog
{
    Q_OBJECT

public:
    frmRegrasXMotGrupo(QWidget *parent, cliConf *conf);

    // Opens the window; not a slot, the main window calls it from its menu entry.
    void exibir();

signals:
    void getRegrasTD(QObject *solicitante);
    void carregarGrupoVeiculosRegra1(QObject *solicitante, int32_t);
    void carregarGrupoVeiculosRegra2(QObject *solicitante, int32_t);
    void insertGrupoRegra(QObject *solicitante, int32_t, int32_t);

public slots:
    void getRegrasTDOk(uint16_t ticket, const QList<stTempoDirecaoRegra> &);
    void carregarGrupoRegra1Ok(uint16_t ticket, const QList<QStringList> &);
    void carregarGrupoRegra2Ok(uint16_t ticket, const QList<QStringList> &);
    void insertGrupoRegraOk(uint16_t ticket);
};
