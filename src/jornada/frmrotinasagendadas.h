#pragma once

#include "comum/strotinaagendada.h"

#include "ui_frmrotinasagendadas.h"

#include <QDialog>
#include <QList>

#include <cstdint>
#include <memory>

class CargaEmTurnos;
class cliConf;
class QTableWidgetItem;

// The monthly routines by which the server generates the driving-time reports by itself. They
// live on the server: the list is asked for at every showing and after every change.
class frmRotinasAgendadas : public QDialog, public Ui::frmRotinasAgendadas
{
    Q_OBJECT

public:
    frmRotinasAgendadas(QWidget *parent, cliConf *conf);
    ~frmRotinasAgendadas() override;

signals:
    void getGrupoMotoristas(QObject *solicitante);
    void getGruposFeriados(QObject *solicitante);
    void inserirAtualizaRotinaAgendada(QObject *solicitante, int operacao,
                                       stRotinaAgendada *rotina);
    void getRotinasAgendadasTD(QObject *solicitante);
    void killChild(int);

public slots:
    void insereAtualizaRotinaAgendadaOK(uint16_t ticket);
    void getRotinasAgendadasTDok(uint16_t ticket, const QList<stRotinaAgendada> &lista);
    void show();

protected:
    void closeEvent(QCloseEvent *evento) override;

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_twRotinas_itemDoubleClicked(QTableWidgetItem *);

private:
    struct Linha;
    struct Chave;
    struct Carga;

    void montarTabela();
    Linha montarLinha(int indice);
    Chave chave(int indice) const;
    void preencherLinha(int linha, int indice);
    // The routine of the current row, copied; false when no row is chosen.
    bool rotinaAtual(stRotinaAgendada *copia) const;
    bool editar(stRotinaAgendada *rotina);

    cliConf *conf = nullptr;
    QList<stRotinaAgendada> rotinas;
    // The list being laid into the grid, over several turns of the event loop.
    CargaEmTurnos *m_turnos;
    std::unique_ptr<Carga> m_carga;
};
