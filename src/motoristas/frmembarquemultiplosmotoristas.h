#pragma once

#include "comum/stveiculolista.h"
#include "dados/dadoscliente.h"
#include "motoristas/embarquemotoristas.h"

#include "ui_frmembarquemultiplosmotoristas.h"
#include <QDate>

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <memory>
#include <optional>

class CargaEmTurnos;
class cliConf;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSplashScreen;
class QTableWidget;

// Loads the drivers chosen in the driver table into the terminals of the vehicles chosen in
// the vehicle table: adding them to the loaded ones, replacing those, removing the chosen
// drivers or every driver, one command per vehicle.
class frmEmbarqueMultiplosMotoristas : public QDialog, public Ui::frmEmbarqueMultiplosMotoristas
{
    Q_OBJECT

public:
    frmEmbarqueMultiplosMotoristas(QWidget *parent, cliConf *conf);

    ~frmEmbarqueMultiplosMotoristas() override;

    // Called by the main window when a session starts or ends.
    void limpar();

    // The driver filters, read once from the form.
    struct FiltroMotoristas
    {
        QString nome;
        QString carteira;
        // 0 for none, else the item of the hire-time combo (1 to 12).
        int tempoContratacao = 0;
        // The driver type's untranslated key; empty for none.
        QString tipo;
        QString filial;
    };
    // The driver rows that pass every active filter, in their order; today is given so that
    // the hire-time ranges are fixed for the caller.
    static QList<QStringList> filtrarMotoristas(const QList<QStringList> &linhas,
                                                const FiltroMotoristas &filtro, const QDate &hoje);
    // The hire-time and licence-category choices, each after "Selecione...".
    static void preencherTempoECarteira(QComboBox *tempo, QComboBox *carteira);
    // The equipment models whose terminals take drivers.
    static bool modeloAceitaMotoristas(uint8_t modelo);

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
    void closeLoadScreen();

private slots:
    void on_btnEmbarcarAdicionando_clicked();
    void on_btnEmbarcarSubistituindo_clicked();
    void on_btnDesembarcarMotoristaSel_clicked();
    void on_btnDesembarcarTodos_clicked();
    void on_frmEmbarqueMultiplosMotoristas_finished(int result);
    void on_cbCliente_activated(int index);
    void on_cbPlaca_activated(int index);
    void on_tbwMotoristas_clicked(const QModelIndex &index);
    void on_btnPesquisar_clicked();
    void on_btnLimpar_clicked();

private:
    // The report button of a vehicle row, drawn by the column's delegate; not a slot, so
    // that the form's name matching looks for no button of that name.
    void on_btn_relatorio_clicked(uint32_t veioid);
    static QList<uint32_t> getIdsSelecionados(const QTableWidget *tabela);
    bool confirmarSelecao(const QList<uint32_t> &veiculos, const QList<uint32_t> &motoristas,
                          const QString &aviso, const QString &pergunta);
    void embarcar(int tipo);
    void lerEmbarcados(const QList<uint32_t> &veiculos, const QList<uint32_t> &motoristas,
                       bool remover);
    std::optional<uint16_t> ticketEmitido(int32_t codigo, qint64 antes) const;
    void marcarFalha(uint32_t veioid);
    void limparStatus();
    FiltroMotoristas filtroAtual() const;
    void preencherTabelaMotoristas(const QList<QStringList> &linhas);
    void preencherTabelaVeiculos(const QVector<stVeiculoLista> &veiculos);
    void preencherComboPlaca(const QVector<stVeiculoLista> &veiculos);
    QList<QStringList> getMotoristasCliente(uint32_t cliente) const;
    QVector<stVeiculoLista> getVeiculosCliente(uint32_t cliente) const;
    stVeiculoLista buscarVeiculo(uint32_t veioid) const;
    void selecionarCliente(uint32_t cliente);
    uint32_t clienteAtual() const;
    void mostrarMotoristas(bool filtrados);

    cliConf *m_conf = nullptr;
    QList<QStringList> lstMotoristas;
    QList<dadosCliente> lstClientes;
    QVector<stVeiculoLista> lstVeiculos;
    // The fleet read as the window opens, a part a turn; what the operator does with the
    // vehicles first finishes it.
    CargaEmTurnos *m_carga = nullptr;
    std::unique_ptr<QSplashScreen> loadScreen;
    EmbarqueMotoristas m_embarque;
};
