#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;
class frmCadAcaoEmbarcadaDetalheKRV410;

// The list of the embedded actions of the KRV410 line; adding and
// editing open the one detail editor it is given.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadAcaoEmbarcadaKRV410 : public QDialog
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcadaKRV410(QWidget *parent, cliConf *conf,
                              frmCadAcaoEmbarcadaDetalheKRV410 *detalhe);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void insAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t, QString, uint16_t, QString,
                                QString);
    void excluirAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t);
    void getAcaoEmbarcadaKRV410(QObject *solicitante);
    void getAcaoEmbarcadaDetalheKRV410(QObject *solicitante, uint32_t);
    void getMacroKb70(QObject *solicitante);
    void getMotoristas(QObject *solicitante);
    void getAreasQzt(QObject *solicitante);
    void getPontosReferencia(QObject *solicitante);
    void getLayoutsGrupoPonto(QObject *solicitante);
    void getLayoutKb70(QObject *solicitante);
    void getMensagemAudioQzt(QObject *solicitante);

public slots:
    void insAcaoEmbarcadaKRV410Ok(uint16_t ticket, uint32_t);
    void getAcaoEmbarcadaKRV410Ok(uint16_t ticket);
    void getAcaoEmbarcadaDetalheKRV410Ok(uint16_t ticket);
    void getMacroKb70Ok(uint16_t ticket);
    void getMotoristasOk(uint16_t ticket, QList<QStringList>);
    void getAreasQztOk(uint16_t ticket);
    void getLayoutsGrupoPontoOk(uint16_t ticket, QStringList, QList<uint32_t>);
    void getLayoutKb70Ok(uint16_t ticket);
    void show();
};
