#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class cliConf;

// The driving-time justifications.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class FrmCadJustificativaTempoDirecao : public QDialog
{
    Q_OBJECT

public:
    FrmCadJustificativaTempoDirecao(QWidget *parent, cliConf *conf);

signals:
    void apagaJustificativas(QObject *solicitante, int32_t);
    void atualizaJustificativas(QObject *solicitante, int32_t, QString);

public slots:
    void mostra_janela();
    void getJustificativaTempoDirecaoOk(uint16_t ticket);
};
