#pragma once

#include <QDialog>

#include <cstdint>

class QAction;
class cliConf;
class tcpClient;

// The server log viewer.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmLog : public QDialog
{
    Q_OBJECT

public:
    frmLog(QWidget *parent, cliConf *conf);

signals:
    void getLogins(QObject *solicitante);
    void getAcaoEmbarcadaKRV410(QObject *solicitante);
    void report(QObject *solicitante);

public slots:
    void getLoginsOk(uint16_t ticket);
    void getAcaoEmbarcadaKRV410Ok(uint16_t ticket);
    void reportOk(uint16_t ticket, tcpClient *);
    void mostrar(QAction *);
};
