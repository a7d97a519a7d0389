#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The alert-rule editor of the Korvan Caminhoneiro device line.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadEventoKorvanCaminhoneiro : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoKorvanCaminhoneiro(QWidget *parent, cliConf *conf);

signals:
    void getLayoutPWX7(QObject *solicitante);
    void getDetalhesLayoutPWX7(QObject *solicitante, uint32_t, QString);
    void getMensagensKB70(QObject *solicitante);
    void inserirEventoKorvanCaminhoneiro(QObject *solicitante, QString, QString);
    void atualizarEventoKorvanCaminhoneiro(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculosKorvanCaminhoneiro(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getAssociacaoEventoVeiculoKorvanCaminhoneiro(QObject *solicitante);
    void getEventosEntidadeKorvanCaminhoneiro(QObject *solicitante);
    void excluirEventoKorvanCaminhoneiro(QObject *solicitante, uint32_t);

public slots:
    void getLayoutPWX7Ok(uint16_t ticket, QList<uint32_t>, QStringList, QStringList);
    void getAssociacaoEventoVeiculoKorvanCaminhoneiroOk(uint16_t ticket);
    void show();
};
