#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The alert-rule register of the KRV410 device line.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadEventoKRV410 : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoKRV410(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void inserirEventoKRV410(QObject *solicitante, QString, QString);
    void excluirEventoKRV410(QObject *solicitante, uint32_t);
    void atualizarEventoKRV410(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculosKRV410(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getMensagensKB70(QObject *solicitante);
    void getEventosEntidadeKRV410(QObject *solicitante);
    void getLayoutAcaoEmbarcadaKRV410(QObject *solicitante);
    void getAssociacaoEventoVeiculoKRV410(QObject *solicitante);
    void getPontosReferenciaEmbarcadosQzt(QObject *solicitante);
    void getAreasKRV410(QObject *solicitante);
    void getPontosReferenciaKRV410(QObject *solicitante);
    void getGrupoComandoKRV410(QObject *solicitante, uint32_t);

public slots:
    void getAssociacaoEventoVeiculoKRV410Ok(uint16_t ticket);
    void fecharJanelaAguardeQZT();
    void show();
};
