#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The layouts of avoidance-area (QZT) groups embarked in vehicles.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmLayoutAreasQzt : public QDialog
{
    Q_OBJECT

public:
    frmLayoutAreasQzt(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getAreasQzt(QObject *solicitante);
    void getGrupoAreasQzt(QObject *solicitante);
    void getConfigGrupoAreasQzt(QObject *solicitante);
    void getLayoutsGrupoAreasQzt(QObject *solicitante);
    void getDetalheLayoutGrupoAreasQzt(QObject *solicitante, uint32_t);
    void excluirLayoutGrupoAreasQzt(QObject *solicitante, uint32_t);
    void insLayoutGrupoAreasQzt(QObject *solicitante, uint32_t, QString, QList<uint32_t>,
                                QList<uint16_t>);
    void embarcarLayoutGrupoAreasQzt(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutGrupoAreasQzt(QObject *solicitante, uint32_t);
    void getAreasQztGrupo(QObject *solicitante, uint32_t);

public slots:
    void getConfigGrupoAreasQztOk(uint16_t ticket, QStringList);
    void getLayoutsGrupoAreasQztOk(uint16_t ticket, QStringList, QList<uint32_t>);
    void getDetalheLayoutGrupoAreasQztOk(uint16_t ticket, QStringList, QList<uint32_t>,
                                         QList<uint16_t>);
    void getGrupoAreasQztOk(uint16_t ticket, QList<uint32_t>, QStringList);
    void getAreasQztGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList);
    void show();
};
