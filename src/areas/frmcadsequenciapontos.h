#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;

// The upload of point sequences into vehicles.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadSequenciaPontos : public QDialog
{
    Q_OBJECT

public:
    frmCadSequenciaPontos(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void embarcarSequenciaPontosQzt(QObject *solicitante, uint32_t, QByteArray, uint32_t);
    void getLayoutsGrupoPonto(QObject *solicitante);

public slots:
    void embarcarSequenciaPontosQztOk(uint16_t ticket);
    void getLayoutsGrupoPontoOk(uint16_t ticket, QStringList, QList<uint32_t>);
    void show();
};
