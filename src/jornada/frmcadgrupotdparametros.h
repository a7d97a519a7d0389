#pragma once

#include "comum/sttempodirecaoregra.h"
#include "ui_frmcadgrupotdparametros.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;
class QModelIndex;
class QSplashScreen;

// The customer's driving-time rules, with the active one shown above the list. Only this
// window talks to the server about rules; the editor it opens talks to nobody.
class frmCadGrupoTDParametros : public QDialog, public Ui::frmCadGrupoTDParametros
{
    Q_OBJECT

public:
    frmCadGrupoTDParametros(QWidget *parent, cliConf *conf);
    ~frmCadGrupoTDParametros() override;

signals:
    void getRegrasTempoDirecao(QObject *solicitante);
    void inserirRegraTempoDirecao(QObject *solicitante, int, stTempoDirecaoRegra *);
    void updateRegraTempoDirecao(QObject *solicitante, int, stTempoDirecaoRegra *);
    void delRegraTempoDirecao(QObject *solicitante, int, stTempoDirecaoRegra *);
    void alteraRegraTempoDirecaoAtiva(QObject *solicitante, stTempoDirecaoRegra *);
    void killChild(int);

public slots:
    void getRegrasTempoDirecaoOk(uint16_t ticket, const QList<stTempoDirecaoRegra> &);
    void insereAtualizaRegraTempoDirecaoOK(uint16_t ticket);
    void atualizaRegraTempoDirecaoOK(uint16_t ticket);
    void alteraRegraTempoDirecaoAtivaOK(uint16_t ticket);
    void show();
    void closeLoadScreen();

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_twRegras_doubleClicked(const QModelIndex &);
    void on_twRegras_itemPressed();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void preencherTabela();
    void atualizarBotoes();
    void exibirCarregando();
    void recarregarSeMeu(uint16_t ticket);
    // Runs the editor on the record; true when it was accepted.
    bool editar(stTempoDirecaoRegra *regra);

    cliConf *m_conf;
    QList<stTempoDirecaoRegra> m_regras;
    QStringList m_nomes;
    QSplashScreen *m_carregando;
};
