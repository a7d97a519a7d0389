#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;

// The moving of drivers between driver groups.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmassociarmotoristasgrupos : public QDialog
{
    Q_OBJECT

public:
    frmassociarmotoristasgrupos(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getDadosMotoristas(QObject *solicitante);
    void setGrupoMotorista(QObject *solicitante, uint32_t, uint32_t, uint32_t);
    void getGrupoMotoristas(QObject *solicitante);
    void getListaMotoristas(QObject *solicitante);

public slots:
    void getDadosMotoristasOk(uint16_t ticket, QList<QStringList>);
    void setGrupoMotoristaOk(uint16_t ticket, uint32_t, uint32_t);
    void getListaMotoristasOk(QList<QStringList>, uint16_t);
    int exec() override;
};
