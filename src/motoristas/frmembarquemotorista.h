/*
 * Declares the dialog for a single vehicle as pairs of requests and answers. Requests leave as
 * signals, most of them carrying the asking object together with a vehicle id or nothing more, and
 * the driver rows and filter choices come back later through slots that take the ticket of the
 * request.
 */
#pragma once

#include "ui_frmembarquemotorista.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;

// Loads a list of drivers into the terminal of one vehicle, or removes every driver loaded in
// it. It keeps nothing of the terminal's state.
class frmEmbarqueMotorista : public QDialog, public Ui::dlgEmbarqueMotorista
{
    Q_OBJECT

public:
    frmEmbarqueMotorista(QWidget *parent, cliConf *conf);

    void limpar();

signals:
    void getFiltrosMotorista(QObject *solicitante);
    void getMotoristas(QObject *solicitante);
    void associarMotoristasVeiculo(QObject *solicitante, uint32_t veioid,
                                   QList<uint32_t> motoristas);
    void desassociarMotoristasVeiculo(QObject *solicitante, uint32_t veioid);

public slots:
    // Hides QWidget::show, which is not virtual: a call through a QWidget or QDialog pointer
    // bypasses this one.
    void show();
    void getFiltrosMotoristaOk(uint16_t ticket, QStringList tiposMotorista, QStringList tiposLogin);
    void getMotoristasOk(uint16_t ticket, QList<QStringList> motoristas);

private slots:
    void on_btnPesquisar_clicked();
    void on_btnLimpar_clicked();
    void on_btnLimparLista_clicked();
    void on_btnAdicionar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();

private:
    void montarTabela();
    void preencherTabelaMotoristas(const QList<QStringList> &linhas);
    QList<uint32_t> idsParaEmbarcar() const;
    static bool retirarPrimeiro(QList<QStringList> *linhas, uint32_t id);

    cliConf *conf = nullptr;
    bool filtrado = false;
    QList<QStringList> todosMotoristas;
    QList<QStringList> motoristasDisponiveis;
    QList<QStringList> motoristasFiltrados;
};
