#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The names of the avoidance-area (QZT) groups.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmConfigGrupoAreasQzt : public QDialog
{
    Q_OBJECT

public:
    frmConfigGrupoAreasQzt(QWidget *parent, cliConf *conf);

signals:
    void getConfigGrupoAreasQzt(QObject *solicitante);
    void insConfigGrupoAreasQzt(QObject *solicitante, QString);

public slots:
    void getConfigGrupoAreasQztOk(uint16_t ticket, QStringList);
    void show();
};
