#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The register of embedded reference-point groups.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadGrupo : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupo(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getGrupo(QObject *solicitante);
    void getPontosReferencia(QObject *solicitante);
    void getPontosGrupo(QObject *solicitante, uint32_t);
    void excluirGrupo(QObject *solicitante, uint32_t);
    void manipularGrupoPontoAlvo(QObject *solicitante, uint32_t, QString, QList<uint32_t>, uint8_t);
    void embarcarGrupo(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarGrupo(QObject *solicitante, uint32_t);
    void embarcarGrupoPontosMulti(QObject *solicitante, uint32_t, QList<uint32_t>);
    void desembarcarGrupoPontosMulti(QObject *solicitante, QList<uint32_t>);

public slots:
    void getPontosGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList, QStringList);
    void getGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QList<uint8_t>);
    void inserirGrupoOk(uint16_t ticket, uint32_t);
    void embarcarGrupoPontosMultiOk(uint16_t ticket, QString);
    void desembarcarGrupoPontosMultiOk(uint16_t ticket, QString);
    void show();
};
