#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The alert-rule register of the standard device line.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadEvento : public QDialog
{
    Q_OBJECT

public:
    frmCadEvento(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void inserirEvento(QObject *solicitante, QString, QString);
    void excluirEvento(QObject *solicitante, uint32_t);
    void atualizarEvento(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculos(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getMensagensKB60(QObject *solicitante);
    void getAreas(QObject *solicitante);
    void getPontosReferencia(QObject *solicitante);
    void getMensagensVLQR(QObject *solicitante);
    void getAssociacaoEventoVeiculo(QObject *solicitante);
    void getGrupoComando(QObject *solicitante, uint32_t);
    void getAcaoEmbarcada(QObject *solicitante);
    void getEventosEntidade(QObject *solicitante);

public slots:
    void getAssociacaoEventoVeiculoOk(uint16_t ticket);
    void show();
};
