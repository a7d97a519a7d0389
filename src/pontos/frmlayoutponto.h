/*
 * Declares the point version of the layout editor: signals that carry requests out, slots that
 * take the answers in, and overrides through which the base class asks for what is particular to
 * points.
 */
#pragma once

#include "pontos/layoutgrupos.h"
#include "ui_frmlayoutponto.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The layouts that assign reference points to the fifteen point-group slots of a vehicle.
class frmLayoutPonto : public layoutGrupos, public Ui::dlgLayoutPonto
{
    Q_OBJECT

public:
    frmLayoutPonto(QWidget *parent, cliConf *conf);

signals:
    // Each request carries the object that asks, so that its answer can be traced back to this
    // window.
    void getPontosReferencia(QObject *solicitante);
    void getGrupo(QObject *solicitante);
    void getConfigGrupoPonto(QObject *solicitante);
    void getPontosGrupo(QObject *solicitante, uint32_t);
    void getLayoutsGrupoPonto(QObject *solicitante);
    void insLayoutGrupoPonto(QObject *solicitante, uint32_t, QString, QList<uint32_t>,
                             QList<uint16_t>);
    void getDetalheLayoutGrupoPonto(QObject *solicitante, uint32_t);
    void excluirLayoutGrupoPonto(QObject *solicitante, uint32_t);
    void embarcarLayoutGrupoPonto(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutGrupoPonto(QObject *solicitante, uint32_t);

public slots:
    // The ticket comes first in each answer and decides whether the data are taken.
    void getGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QList<uint8_t>);
    void getConfigGrupoPontoOk(uint16_t ticket, QStringList);
    void getPontosGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList, QStringList);
    void getLayoutsGrupoPontoOk(uint16_t ticket, QStringList, QList<uint32_t>);
    void getDetalheLayoutGrupoPontoOk(uint16_t ticket, QStringList, QList<uint32_t>,
                                      QList<uint16_t>);
    void show();

    // setupUi connects these by name, so renaming a slot or its widget breaks the link with no
    // compile error.
    void on_btnAdicionarPonto_clicked();
    void on_btnCopiarPonto_clicked();
    void on_btnExcluirPonto_clicked();
    void on_lstwLayouts_currentRowChanged(int linha);

protected:
    // Called by the base. With override, a signature changed there stops the build instead of
    // leaving an override that is never called.
    bool veiculoAceito(const stEntradaVeiculo &veiculo) const override;
    QList<Item> itensDisponiveis() override;
    QString legenda(int grupo, const QString &nome) const override;
    QString perguntaEmbarque(const QString &layout, const QString &placa,
                             uint8_t modelo) const override;
    QString perguntaDesembarque(const QString &placa) const override;
    QString perguntaJaEncontrado(const QString &nome, int grupo) const override;
};
