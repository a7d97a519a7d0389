#pragma once

#include <QDialog>

#include <cstdint>

class cliConf;

// The driving-time meaning of the KB70 macros.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadTipoMacroKb70 : public QDialog
{
    Q_OBJECT

public:
    frmCadTipoMacroKb70(QWidget *parent, cliConf *conf);

signals:
    void getMacroKb70(QObject *solicitante);
    void getTiposTempoDirecao(QObject *solicitante);
    void setTipoTempoDirecaoMacroKb70(QObject *solicitante, int, int);
    void getSequenciaMacroKb70(QObject *solicitante);

public slots:
    void getMacroKb70Ok(uint16_t ticket);
    void getTiposTempoDirecaoOk(uint16_t ticket);
    void comandoAceito(uint16_t ticket, uint16_t);
    void show();
};
