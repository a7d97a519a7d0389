#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The layouts of reference-point groups embarked in vehicles.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmLayoutPonto : public QDialog
{
    Q_OBJECT

public:
    frmLayoutPonto(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getPontosReferencia(QObject *solicitante);
    void getGrupo(QObject *solicitante);
    void getConfigGrupoPonto(QObject *solicitante);
    void getPontosGrupo(QObject *solicitante, uint32_t);
    void getLayoutsGrupoPonto(QObject *solicitante);
    void insLayoutGrupoPonto(QObject *solicitante, uint32_t, QString, QList<uint32_t>,
                             QList<uint16_t>);
    void getDetalheLayoutGrupoPonto(QObject *solicitante, uint32_t);
    void excluirLayoutGrupoPonto(QObject *solicitante, uint32_t);
    void embarcarLayoutGrupoPonto(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutGrupoPonto(QObject *solicitante, uint32_t);

public slots:
    void getGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QList<uint8_t>);
    void getConfigGrupoPontoOk(uint16_t ticket, QStringList);
    void getPontosGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList, QStringList);
    void getLayoutsGrupoPontoOk(uint16_t ticket, QStringList, QList<uint32_t>);
    void getDetalheLayoutGrupoPontoOk(uint16_t ticket, QStringList, QList<uint32_t>,
                                      QList<uint16_t>);
    void show();
};
