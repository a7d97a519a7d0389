#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The KB70 macro-layout register.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadLayoutMacroKb70 : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutMacroKb70(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getMotoristasEmbarcados(QObject *solicitante, uint32_t);
    void insLayoutKb70(QObject *solicitante, uint32_t);
    void delLayoutKb70(QObject *solicitante, uint32_t);
    void blockLayoutKB70(QObject *solicitante, uint32_t, uint8_t);
    void getLayoutKb70(QObject *solicitante);
    void getDetalheLayoutKb70(QObject *solicitante, uint32_t);
    void embarcarLayoutKb70(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutKb70(QObject *solicitante, uint32_t);

public slots:
    void getMotoristasEmbarcadosOk(uint16_t ticket, QList<uint32_t>, QStringList, QList<uint32_t>,
                                   QStringList, QStringList, char, QString);
    void insLayoutKb70Ok(uint16_t ticket, uint32_t);
    void blockLayoutKb70Ok(uint16_t ticket);
    void getLayoutKb70Ok(uint16_t ticket);
    void getDetalheLayoutKb70Ok(uint16_t ticket);
    void show();
};
