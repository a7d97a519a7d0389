#pragma once

#include <QDialog>

#include <cstdint>

class cliConf;

// The KB70 macro register.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadMacroKb70 : public QDialog
{
    Q_OBJECT

public:
    frmCadMacroKb70(QWidget *parent, cliConf *conf);

signals:
    void insMacroKb70(QObject *solicitante, uint32_t);
    void getMacroKb70(QObject *solicitante);
    void delMacroKb70(QObject *solicitante, uint32_t);
    void getDetalheMacroKb70(QObject *solicitante, uint32_t);

public slots:
    void insMacroKb70Ok(uint16_t ticket, uint32_t);
    void getMacroKb70Ok(uint16_t ticket);
    void delMacroOk(uint16_t ticket);
    void getDetalheMacroKb70Ok(uint16_t ticket);
    void show();
};
