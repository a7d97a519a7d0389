#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The register of avoidance-area (QZT) groups.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadGrupoAreasQZT : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoAreasQZT(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getAreasQzt(QObject *solicitante);
    void getGrupoAreasQzt(QObject *solicitante);
    void inserirGrupoAreasQzt(QObject *solicitante, uint32_t, QString, QList<uint32_t>);
    void getAreasQztGrupo(QObject *solicitante, uint32_t);
    void excluirGrupoAreasQzt(QObject *solicitante, uint32_t);
    void embarcarGrupoAreasQzt(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarGrupoAreasQZT(QObject *solicitante, uint32_t);

public slots:
    void getGrupoAreasQztOk(uint16_t ticket, QList<uint32_t>, QStringList);
    void getAreasQztGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList);
    void inserirGrupoAreasQztOk(uint16_t ticket, uint32_t);
    void show();
};
