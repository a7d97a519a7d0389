#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The loading of drivers into several vehicles.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmEmbarqueMultiplosMotoristas : public QDialog
{
    Q_OBJECT

public:
    frmEmbarqueMultiplosMotoristas(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getMotoristas(QObject *solicitante);
    void getMotoristasEmbarcados(QObject *solicitante, uint32_t);
    void associarMotoristasVeiculo(QObject *solicitante, uint32_t, QList<uint32_t>);
    void desassociarMotoristasVeiculo(QObject *solicitante, uint32_t);
    void recuperaRelatorioMotoristasEmbarcados(uint32_t);

public slots:
    void getMotoristasOk(uint16_t ticket, QList<QStringList>);
    void getMotoristasEmbarcadosOk(uint16_t ticket, QList<uint32_t>, QStringList, QList<uint32_t>,
                                   QStringList, QStringList, char, QString);
    void comandoAceitoEmbarqueMotoristaMultiplo(uint16_t ticket, uint16_t, uint32_t);
    void show();
    void adicionarMensagem(QString mensagem);
};
