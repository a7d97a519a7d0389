#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The alert-rule editor of the Bramolix Light device line.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadEventoBramolixLight : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoBramolixLight(QWidget *parent, cliConf *conf);

signals:
    void inserirEventoBramolixLight(QObject *solicitante, QString, QString);
    void atualizarEventoBramolixLight(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculosBramolixLight(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getAssociacaoEventoVeiculoBramolixLight(QObject *solicitante);
    void getEventosEntidadeBramolixLight(QObject *solicitante);
    void excluirEventoBramolixLight(QObject *solicitante, uint32_t);

public slots:
    void getAssociacaoEventoVeiculoBramolixLightOk(uint16_t ticket);
    void show();
};
