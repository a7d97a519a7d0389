#pragma once

#include "comum/stausencia.h"

#include "ui_frmlistaausencia.h"
#include <QDate>

#include <QDialog>
#include <QList>
#include <QMap>

#include <cstdint>

class cliConf;
class QTableWidgetItem;

// The absences of one driver in one period, as the server lists them; each change goes
// through the absence editor and is followed by a new request.
class frmListaAusencia : public QDialog, public Ui::frmListaAusencia
{
    Q_OBJECT

public:
    frmListaAusencia(QWidget *parent, int32_t idMotorista, const QDate &inicio, const QDate &fim,
                     const QString &nomeMotorista, cliConf *conf);

signals:
    void getAusencias(QObject *solicitante, int32_t idMotorista, QDate inicio, QDate fim);

public slots:
    void getAusenciaOk(uint16_t ticket, const QList<stAusencia> &lista);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_lstAusencia_itemClicked(QTableWidgetItem *);

private:
    void buscarAusencias();
    void editarSelecionada(int16_t modo, const QString &titulo);

    cliConf *conf = nullptr;
    int32_t idMotorista = 0;
    QDate inicio;
    QDate fim;
    QMap<int32_t, stAusencia> mapaAusencias;
};
