#pragma once

#include "comum/stjustificativa.h"

#include "ui_frmcadausencia.h"
#include <QDate>

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The editor of one absence of a driver: its reason and its whole days. It sends one insert,
// update or delete and closes; its opener reads its list again.
class frmCadAusencia : public QDialog, public Ui::frmCadAusencia
{
    Q_OBJECT

public:
    // What the editor does with its absence.
    enum Modo : int16_t { Adicionar = 1, Alterar = 2, Excluir = 3 };

    frmCadAusencia(QWidget *parent, cliConf *conf, int32_t idAusencia,
                   const QString &nomeJustificativa, int16_t modo, int64_t idMotorista,
                   const QDate &inicio, const QDate &fim);

signals:
    void getJustificativasAusencia(QObject *solicitante);
    void salvarEditarExcluirAusencia(QObject *solicitante, int32_t idAusencia, int32_t idMotorista,
                                     int32_t justificativa, int32_t operacao, QDate inicio,
                                     QDate fim);

public slots:
    void getJustificativasAusenciaOk(uint16_t ticket, const QList<stJustificativa> &lista);

private slots:
    void on_btnOK_clicked();
    void on_btnFechar_clicked();

private:
    bool validarDados();

    int16_t modo = 1;
    int32_t idAusencia = 0;
    int32_t idMotorista = 0;
    QString nomeJustificativa;
    QDate inicioReferencia;
    QDate fimReferencia;
};
