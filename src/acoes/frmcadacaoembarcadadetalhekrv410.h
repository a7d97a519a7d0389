#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The editor of one embedded action of the KRV410 line.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadAcaoEmbarcadaDetalheKRV410 : public QDialog
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcadaDetalheKRV410(QWidget *parent, cliConf *conf, int aemoid,
                                     const QString &nome, int tempo);

signals:
    void getDetalheLayoutKb70(QObject *solicitante, uint32_t);
    void getConfigGrupoPonto(QObject *solicitante);

public slots:
    void getDetalheLayoutKb70Ok(uint16_t ticket);
    void getConfigGrupoPontoOk(uint16_t ticket, QStringList);
};
