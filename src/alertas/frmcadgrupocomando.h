#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class cliConf;

// The command-group register.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadGrupoComando : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoComando(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void inserirGrupoComando(QObject *solicitante, uint32_t, QString, QString);
    void getGrupoComando(QObject *solicitante, uint32_t);
    void excluirGrupoComando(QObject *solicitante, uint32_t);
    void aplicarGrupoComando(QObject *solicitante, uint32_t, uint32_t);
    void getAcaoEmbarcada(QObject *solicitante);

public slots:
    void inserirGrupoComandoOk(uint16_t ticket, uint32_t);
    void getGrupoComandoOk(uint16_t ticket);
    void show();
};
