#pragma once

#include "comum/stmacroajustes.h"
#include "ui_frmupdatesponto.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>

class QLabel;
class cliConf;

// The editor of one time-clock mark of a driver: adds, changes or deletes it by hand after
// checking it against the listed marks, the period searched and the vehicle's registration.
class frmUpdatesPonto : public QDialog, public Ui::frmUpdatesPonto
{
    Q_OBJECT

public:
    enum Modo { Adicionar = 1, Editar = 2, Excluir = 3 };
    // The contracted-service item that gives a vehicle the driving-time service.
    static constexpr int32_t SERVICO_TEMPO_DIRECAO = 1790;

    frmUpdatesPonto(QWidget *parent, int modo, int32_t motorista, cliConf *conf,
                    const QDateTime &dataPonto, int32_t idMacro, int32_t origem,
                    const QString &tipoEvento, int32_t veiculo, const QDateTime &dataIni,
                    const QDateTime &dataFim, const QMap<QString, QString> *placasVeiculos,
                    const QList<QDateTime> *datasMacros, const QList<stMacroAjustes> *listaMacros);

signals:
    void insereMacroAjuste(QObject *solicitante, QDateTime data_macro, int32_t motorista,
                           int32_t veiculo, int32_t tipo_tempo_direcao, int32_t justificativa);
    void atualizaMacroAjuste(QObject *solicitante, int32_t origem, int32_t idMacro,
                             QDateTime data_macro, int32_t motorista, int32_t veiculo,
                             int32_t tipo_tempo_direcao, int32_t justificativa);
    void excluirMacroAjuste(QObject *solicitante, int32_t origem, int32_t idMacro,
                            int32_t justificativa);
    void carregarJustificativas(QObject *solicitante);

private slots:
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();

private:
    bool validarPonto();
    bool marcacaoRepetida(const QDateTime &s, int32_t tipo) const;
    void preencherPlacas();

    cliConf *conf = nullptr;
    QMap<QString, QString> placasVeiculos;
    int modo = Adicionar;
    int32_t motorista = 0;
    int32_t idMacro = 0;
    int32_t origem = 0;
    int32_t veiculo = 0;
    QString tipoEvento;
    QDateTime dataIni;
    QDateTime dataFim;
    QList<QDateTime> datasMacros;
    QList<stMacroAjustes> listaMacros;
    QDateTime dataPontoAtual;
    // Shown while the mark holds a vehicle the list lacks.
    QLabel *lblNaoOferecidos = nullptr;
};
