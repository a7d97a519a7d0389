#pragma once

#include "comum/stferiado.h"

#include "ui_frmcadferiados.h"

#include <QDialog>
#include <QList>
#include <QString>

class CargaEmTurnos;
class cliConf;
class QTableWidgetItem;

// The editor of one holiday table: its name and its dated holidays, edited here and sent
// whole by the table list once the editor is accepted.
class frmCadFeriados : public QDialog, public Ui::frmCadFeriados
{
    Q_OBJECT

public:
    frmCadFeriados(QWidget *parent, cliConf *conf, int idGrupo, QString nome);

    // The result of an accepted editor.
    QList<stFeriado> feriados;
    QString nome;

private slots:
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSalvar_clicked();
    void on_btnFechar_clicked();
    void on_twFeriados_itemChanged(QTableWidgetItem *item);

private:
    void carregarFeriados();

    cliConf *conf = nullptr;
    int idGrupo = 0;
    CargaEmTurnos *m_turnos;
};
