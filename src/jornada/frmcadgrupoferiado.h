/*
 * Lists the holiday tables by name and hands each change on as a signal. Showing the window asks
 * for the names, then the holidays; the holiday answer rebuilds the list.
 */
#pragma once

#include "comum/stferiado.h"

#include "ui_frmcadgrupoferiado.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>

#include <cstdint>

class CargaEmTurnos;
class cliConf;

// The holiday tables kept on the server: their names, and the editor of each one.
class frmCadGrupoFeriado : public QDialog, public Ui::frmCadGrupoFeriado
{
    Q_OBJECT

public:
    frmCadGrupoFeriado(QWidget *parent, cliConf *conf);

signals:
    void getFeriados(QObject *solicitante);
    void getGruposFeriados(QObject *solicitante);
    // The list is null for a deletion. Otherwise it belongs to an editor on the sender's stack, so
    // the pointer must not be kept after the emit.
    void insereAtualizaGrupoFeriado(QObject *solicitante, int acao, int id, QString nome,
                                    QList<stFeriado> *feriados);
    // Sent with 0 on closing, which ends an open editor as rejected.
    void closeChild(int);

public slots:
    void getFeriadosOK(uint16_t ticket);
    void insereAtualizaGrupoFeriadoOK(uint16_t nrTicket);
    void show();

protected:
    void closeEvent(QCloseEvent *evento) override;

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_twGrupos_doubleClicked(QModelIndex index);

private:
    void carregarGrupos();
    void abrirTabela(bool editar);

    cliConf *conf = nullptr;
    QMap<int, QString> grupos;
    CargaEmTurnos *m_turnos;
};
