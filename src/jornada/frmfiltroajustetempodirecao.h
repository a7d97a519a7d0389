#pragma once

#include "ui_frmfiltroajustetempodirecao.h"
#include <QDateTime>

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class cliConf;
class QSplashScreen;

// Picks one driver and a period, then opens the time-clock maintenance for them.
class frmFiltroAjusteTempoDirecao : public QDialog, public Ui::frmFiltroAjusteTempoDirecao
{
    Q_OBJECT

public:
    frmFiltroAjusteTempoDirecao(QWidget *parent, cliConf *conf);
    ~frmFiltroAjusteTempoDirecao() override;

    // The default period as seen from `agora`: seven days back at midnight up to the end of
    // that day.
    void definirPeriodoPadrao(const QDateTime &agora);
    // How long the dialog waits for the store to hold drivers and types before it gives up.
    void setEsperaMaxima(int milissegundos) { m_esperaMaxima = milissegundos; }
    bool carregando() const { return m_espera.isActive(); }

signals:
    void carregarJustificativas(QObject *solicitante);
    void getTiposTempoDirecao(QObject *solicitante);

private slots:
    void on_btnOK_clicked();
    void on_btnFechar_clicked();
    void on_filtroMotorista_textChanged(const QString &arg1);

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void verificarCarga();
    void concluirCarga(bool completa);
    bool validar();

    cliConf *m_conf = nullptr;
    QSplashScreen *m_splash = nullptr;
    QTimer m_espera;
    QElapsedTimer m_decorrido;
    int m_esperaMaxima = 15000;
};
