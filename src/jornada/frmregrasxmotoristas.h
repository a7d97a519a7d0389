#pragma once

#include "comum/sttempodirecaoregra.h"
#include "ui_frmregrasxmotoristas.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class CargaEmTurnos;
class cliConf;

// The customer's driver groups, each with a rule selector beside it. The selectors start
// empty and saving sends nothing: the links themselves are kept in the rule-link window.
// Only the current selector is a widget; the others are painted.
class frmRegrasxMotoristas : public QDialog, public Ui::frmRegrasxMotoristas
{
    Q_OBJECT

public:
    frmRegrasxMotoristas(QWidget *parent, cliConf *conf);

    void montarTabela();

signals:
    void getGrupoMotoristas(QObject *solicitante);
    void getRegrasTempoDirecao(QObject *solicitante);

public slots:
    void show();
    void getRegrasTempoDirecaoOk(uint16_t ticket, const QList<stTempoDirecaoRegra> &regras);

private slots:
    void on_btnCancelar_clicked();
    void abrirSeletor(int linha, int coluna);

private:
    cliConf *m_conf;
    CargaEmTurnos *m_carga;
    QList<stTempoDirecaoRegra> m_regras;
};
