#pragma once

#include "motoristas/embarquemotoristas.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class cliConf;
class QLabel;
class QPushButton;
class QTableWidget;

// Loads the drivers chosen in the driver table into the terminals of the vehicles chosen in
// the vehicle table: adding them to the loaded ones, replacing those, removing the chosen
// drivers or every driver, one command per vehicle.
class frmEmbarqueMultiplosMotoristas : public QDialog
{
    Q_OBJECT

public:
    frmEmbarqueMultiplosMotoristas(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getMotoristas(QObject *solicitante);
    void getMotoristasEmbarcados(QObject *solicitante, uint32_t);
    void associarMotoristasVeiculo(QObject *solicitante, uint32_t, QList<uint32_t>);
    void desassociarMotoristasVeiculo(QObject *solicitante, uint32_t);
    void recuperaRelatorioMotoristasEmbarcados(uint32_t);

public slots:
    void getMotoristasOk(uint16_t ticket, QList<QStringList>);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList, QList<uint32_t>, QStringList, QStringList, char,
                                   QString);
    void comandoAceitoEmbarqueMotoristaMultiplo(uint16_t nrComando, uint16_t nrTicket,
                                                uint32_t tipo);
    void show();
    void adicionarMensagem(QString mensagem);

private slots:
    void on_btnEmbarcarAdicionando_clicked();
    void on_btnEmbarcarSubistituindo_clicked();
    void on_btnDesembarcarMotoristaSel_clicked();
    void on_btnDesembarcarTodos_clicked();
    void on_frmEmbarqueMultiplosMotoristas_finished(int result);

private:
    static QList<uint32_t> getIdsSelecionados(const QTableWidget *tabela);
    bool confirmarSelecao(const QList<uint32_t> &veiculos, const QList<uint32_t> &motoristas,
                          const QString &aviso, const QString &pergunta);
    void embarcar(int tipo);
    void lerEmbarcados(const QList<uint32_t> &veiculos, const QList<uint32_t> &motoristas,
                       bool remover);
    std::optional<uint16_t> ticketEmitido(int32_t codigo, int antes) const;
    void marcarFalha(uint32_t veioid);
    void limparStatus();

    cliConf *m_conf = nullptr;
    EmbarqueMotoristas m_embarque;
    QTableWidget *tbwMotoristas = nullptr;
    QTableWidget *tbwPlaca = nullptr;
    QLabel *label_alert = nullptr;
};
