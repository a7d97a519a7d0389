#pragma once

#include "comum/strelatoriosgerados.h"

#include "ui_frmrelatoriostdgerados.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <cstdint>
#include <memory>

class DelegadoLink;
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
    void on_twRelatorios_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                            int previousColumn);

private:
    struct Linha;
    struct Carga;

    void carregarRelatorios(const QList<stRelatoriosGerados> &lista);
    Linha montarLinha(const stRelatoriosGerados &relatorio);
    const QString &textoData(const QDate &data);
    void ordenar();
    void continuarCarga();
    void preencherLinha(int linha, const Linha &dados);
    void abrirLink(const QString &endereco);

    cliConf *conf = nullptr;
    QStringList cabecalhos;
    DelegadoLink *m_delegadoLink = nullptr;
    // The answer being put into the grid: a long list is read and then laid in by pages, a
    // page per turn of the event loop, so that the window answers while thousands of rows
    // arrive.
    std::unique_ptr<Carga> m_carga;
    QTimer m_continuar;
};
