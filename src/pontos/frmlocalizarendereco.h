#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;
class tcpClient;

// The address search of a map window.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmLocalizarEndereco : public QDialog
{
    Q_OBJECT

public:
    frmLocalizarEndereco(QWidget *parent, cliConf *conf);

signals:
    void report(QObject *solicitante);

public slots:
    void reportOk(uint16_t ticket, tcpClient *);
    void getMapaEnderecoOk(uint16_t ticket, QStringList, QStringList, QStringList, QList<uint32_t>,
                           QList<double>, QList<double>);
};
