#pragma once

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;

// The colours of the vehicle icons.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmConfigurarIconeVeiculo : public QDialog
{
    Q_OBJECT

public:
    frmConfigurarIconeVeiculo(QWidget *parent, cliConf *conf);

signals:
    void configurarCorIconeVeiculos(QObject *solicitante, uint8_t, QList<uint32_t>);

public slots:
    void configurarCorIconeVeiculosOk(uint16_t ticket);
    int exec() override;
};
