#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class cliConf;

// The report of the embedded actions of a vehicle.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmRelatorioAcaoEmbarcadaQzt : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioAcaoEmbarcadaQzt(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getAcaoEmbarcadaAtualKRV410(QObject *solicitante, uint32_t, uint32_t);

public slots:
    void getAcaoEmbarcadaAtualKRV410Ok(uint16_t ticket, QString);
};
