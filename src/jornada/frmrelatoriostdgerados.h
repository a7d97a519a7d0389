#pragma once

#include "comum/strelatoriosgerados.h"

#include "ui_frmrelatoriostdgerados.h"

#include <QDialog>
#include <QList>

#include <cstdint>
#include <memory>

class CargaEmTurnos;
class ModeloRelatoriosGerados;
class cliConf;

// The driving-time reports that the server generated, or will generate, for the scheduled
// routines; a generated one carries the link it is downloaded from.
class frmRelatoriosTDgerados : public QDialog, public Ui::frmRelatoriosTDgerados
{
    Q_OBJECT

public:
    frmRelatoriosTDgerados(QWidget *parent, cliConf *conf);
    ~frmRelatoriosTDgerados() override;

signals:
    void getRelatoriosTDgerados(QObject *solicitante);
    void logDtDownload(QObject *solicitante, uint32_t tdroid);
    void getGrupoMotoristas(QObject *solicitante);

public slots:
    void getRelatoriosTDgeradosOK(uint16_t ticket, const QList<stRelatoriosGerados> &lista);
    void show();

private slots:
    void on_btnFechar_clicked();
    void celulaAtualMudou(const QModelIndex &atual);

private:
    struct Dia;
    struct Numeros;
    struct Carga;
    // A row's place in each order it is sorted by, and its index among the rows read.
    struct Chave
    {
        int dia, grupo, cliente, periodo, nome, indice;
    };

    void carregarRelatorios(const QList<stRelatoriosGerados> &lista);
    void montarLinha(const stRelatoriosGerados &relatorio);
    const Dia &dia(const QDate &data);
    Chave chave(int indice) const;
    void ordenar();
    void abrirLink(const QString &endereco);

    cliConf *conf = nullptr;
    ModeloRelatoriosGerados *m_modelo = nullptr;
    // The answer being put into the grid: a long list is read, sorted and shown over several
    // turns of the event loop, so that the window answers while thousands of rows arrive.
    std::unique_ptr<Carga> m_carga;
    CargaEmTurnos *m_turnos = nullptr;
};
