#pragma once

#include "comum/sttempodirecaoregra.h"

#include "ui_frmregrasxmotgrupo.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <functional>

class CargaEmTurnos;
class cliConf;

// Two rules side by side, each with the driver groups the server links to it; the arrows
// link the groups selected on one side to the rule chosen on the other.
class frmRegrasXMotGrupo : public QDialog, public Ui::frmRegrasXMotGrupo
{
    Q_OBJECT

public:
    frmRegrasXMotGrupo(QWidget *parent, cliConf *conf);

    // Opens the window; not a slot, the main window calls it from its menu entry.
    void exibir();

signals:
    void getRegrasTD(QObject *solicitante);
    void carregarGrupoVeiculosRegra1(QObject *solicitante, int32_t);
    void carregarGrupoVeiculosRegra2(QObject *solicitante, int32_t);
    void insertGrupoRegra(QObject *solicitante, int32_t, int32_t);
    void killChild(int);

public slots:
    void getRegrasTDOk(uint16_t ticket, const QList<stTempoDirecaoRegra> &);
    void carregarGrupoRegra1Ok(uint16_t ticket, const QList<QStringList> &);
    void carregarGrupoRegra2Ok(uint16_t ticket, const QList<QStringList> &);
    void insertGrupoRegraOk(uint16_t ticket);
    void enableDisableButtons();

private slots:
    void on_cbRegras_currentIndexChanged(int indice);
    void on_cbRegrasTo_currentIndexChanged(int indice);
    void on_btnVincularAdicionando_clicked();
    void on_btnVincularSubstituindo_clicked();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void carregarRegras();
    bool preencherGrupos(QListWidget *lista, CargaEmTurnos *carga, uint16_t ticket,
                         const QList<QStringList> &linhas, std::function<void()> depois);
    void vincular(QListWidget *origem, QComboBox *destino);
    static int32_t regraAtual(const QComboBox *combo);

    cliConf *m_conf;
    QList<stTempoDirecaoRegra> m_regras;
    // One load a side: each side's groups come in an answer of their own.
    CargaEmTurnos *m_carga1 = nullptr;
    CargaEmTurnos *m_carga2 = nullptr;
};
