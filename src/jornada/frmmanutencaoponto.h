/*
 * Keeps the dialog's tables and the data behind them in step: getMacrosAjusteOk rebuilds
 * mapaMacros, datasMacros and listaMacros along with the mark rows, and getAusenciaOk has
 * mapaAusencias refilled with the absence rows. The cells carry keys into the two maps, so a table
 * must not be refilled without its map.
 */
#pragma once

#include "comum/stausencia.h"
#include "comum/stjustificativa.h"
#include "comum/stmacroajustes.h"
#include "ui_frmmanutencaoponto.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QTableWidgetItem>

#include <cstdint>
#include <memory>

class cliConf;
class QSplashScreen;

// The time-clock maintenance of one driver over one period: the marks and the absences, each
// added, changed or deleted through its editor, both lists asked again after every change.
class frmManutencaoPonto : public QDialog, public Ui::frmManutencaoPonto
{
    Q_OBJECT

public:
    // The date-and-time cell of a mark; its row index rides as user data.
    class ItemDataHora : public QTableWidgetItem
    {
    public:
        ItemDataHora(const QDateTime &dataHora, int linha);
        bool operator<(const QTableWidgetItem &outro) const override;

    private:
        QDateTime m_dataHora;
    };

    frmManutencaoPonto(QWidget *parent, uint32_t motorista, const QDateTime &inicio,
                       const QDateTime &fim, const QString &nomeMotorista, cliConf *conf);
    ~frmManutencaoPonto() override;

    uint32_t motorista() const { return m_motorista; }
    QDateTime inicio() const { return dataIni; }
    QDateTime fim() const { return dataFim; }
    QString nomeMotorista() const { return m_nomeMotorista; }
    // A reference to the live list, which the next marks' answer empties and refills: copy it to
    // keep it.
    const QList<QDateTime> &marcasListadas() const { return datasMacros; }

signals:
    // The dialog sends itself as solicitante, which its answer slots later compare with the
    // ticket's requester.
    void buscaMacroAjusteTempoDirecao(QObject *solicitante, int32_t motorista, QDateTime inicio,
                                      QDateTime fim);
    void getAusencias(QObject *solicitante, int32_t idmotorista, QDate dataini, QDate datafim);

public slots:
    void getMacrosAjusteOk(uint16_t ticket, const QList<stMacroAjustes> &lista);
    void getAusenciaOk(uint16_t ticket, const QList<stAusencia> &lista);
    void closeLoadScreen();

protected:
    void showEvent(QShowEvent *evento) override;

private slots:
    // setupUi connects the on_ slots by name, so renaming a slot or its widget breaks the link
    // without a compile error.
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_lstMascros_itemClicked(QTableWidgetItem *item);
    void on_btnAdicionarAusencia_clicked();
    void on_btnEditarAusencia_clicked();
    void on_btnExcluirAusencia_clicked();
    void on_btnFecharAusencia_clicked();
    void on_lstAusencia_itemClicked(QTableWidgetItem *item);

private:
    void carregarDados();
    void inserirLinhaSeparadora(int linha);
    void acompanharSelecao();
    void abrirMarca(int modo, QPushButton *botao, const QString &titulo);
    void abrirAusencia(int modo, const QString &titulo);
    QStringList extremosPeriodo() const;
    void acomodarTabelas();
    void mostrarCarregando();
    void fecharCarregando();

    QString m_nomeMotorista;
    // Vehicle id as text to plate. Reloading does not clear it, so plates gather while the dialog
    // lives.
    QMap<QString, QString> placasVeiculos;
    uint32_t m_motorista = 0;
    QDateTime dataIni;
    QDateTime dataFim;
    QMap<int32_t, stJustificativa> justificativas;
    // Keyed by table row, not by idMacro; separator rows leave gaps in the keys.
    QMap<int32_t, stMacroAjustes> mapaMacros;
    std::unique_ptr<QSplashScreen> telaCarregando;
    bool aguardando = false;
    // Not owned, and used by the slots without a null test, so it must be valid for as long as the
    // dialog is in use.
    cliConf *conf = nullptr;
    QMap<int32_t, stAusencia> mapaAusencias;
    QList<QDateTime> datasMacros;
    QList<stMacroAjustes> listaMacros;
};
