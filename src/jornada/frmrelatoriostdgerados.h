#pragma once

#include "comum/strelatoriosgerados.h"

#include "ui_frmrelatoriostdgerados.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;

// The driving-time reports that the server generated, or will generate, for the scheduled
// routines; a generated one carries the link it is downloaded from.
class frmRelatoriosTDgerados : public QDialog, public Ui::frmRelatoriosTDgerados
{
    Q_OBJECT

public:
    frmRelatoriosTDgerados(QWidget *parent, cliConf *conf);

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
    void carregarRelatorios(const QList<stRelatoriosGerados> &lista);
    void colocarLink(int linha, const stRelatoriosGerados &relatorio);
    void abrirLink(const QString &endereco);

    cliConf *conf = nullptr;
    QStringList cabecalhos;
};
