#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class cliConf;

// The embedded-action register of the macro terminals.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadAcaoEmbarcada : public QDialog
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcada(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getAcaoEmbarcada(QObject *solicitante);
    void getDetalhesAcaoEmbarcada(QObject *solicitante, uint32_t);
    void insAcaoEmbarcada(QObject *solicitante, uint32_t, QString, int, QString, QString, int,
                          QString, QString, int, QString, QString, int, QString, QString);
    void excluirAcaoEmbarcada(QObject *solicitante, uint32_t);
    void embarcarAcaoEmbarcada(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarAcaoEmbarcada(QObject *solicitante, uint32_t);

public slots:
    void getAcaoEmbarcadaOk(uint16_t ticket);
    void getAcaoEmbarcadaDetalheOk(uint16_t ticket, QString, int, QString, QString, int, QString,
                                   QString, int, QString, QString, int, QString, QString);
    void insAcaoEmbarcadaOk(uint16_t ticket, uint32_t);
    void excluirAcaoEmbarcadaOk(uint16_t ticket);
    void show();
};
