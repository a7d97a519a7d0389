#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;

// The cancelling of a vehicle's pending commands.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCancelarComando : public QDialog
{
    Q_OBJECT

public:
    frmCancelarComando(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void cancelarComando(QObject *solicitante, uint64_t, uint32_t, uint32_t);

public slots:
    void getComandosPendentesOk(uint16_t ticket, QList<uint64_t>, QList<uint32_t>, QStringList,
                                QStringList, QStringList, QStringList);
    void cancelarComandoOk(uint16_t ticket, uint64_t);
};
