#pragma once

#include "alertas/frmcadevento.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The alert-rule register of the Korvan Caminhoneiro device line: the standard register with
// the line's own catalogue and commands, no least value on any action, and the terminal data
// two of its conditions choose from (the KB70 canned messages and the PWX7 macro keys).
class frmCadEventoKorvanCaminhoneiro : public frmCadEvento
{
    Q_OBJECT

public:
    frmCadEventoKorvanCaminhoneiro(QWidget *parent, cliConf *conf);

signals:
    void inserirEventoKorvanCaminhoneiro(QObject *solicitante, QString eveevento, QString eveacao);
    void excluirEventoKorvanCaminhoneiro(QObject *solicitante, uint32_t eveoid);
    void atualizarEventoKorvanCaminhoneiro(QObject *solicitante, uint32_t eveoid, QString evento,
                                           QString acao);
    void associarEventoVeiculosKorvanCaminhoneiro(QObject *solicitante, uint32_t eveoid,
                                                  QList<uint32_t> lstVeioid);
    void getEventosEntidadeKorvanCaminhoneiro(QObject *solicitante);
    void getAssociacaoEventoVeiculoKorvanCaminhoneiro(QObject *solicitante);
    void getMensagensKB70(QObject *solicitante);
    void getLayoutPWX7(QObject *solicitante);
    void getDetalhesLayoutPWX7(QObject *solicitante, uint32_t oid, QString nome);

public slots:
    void getAssociacaoEventoVeiculoKorvanCaminhoneiroOk(uint16_t nrTicket);
    void getLayoutPWX7Ok(uint16_t ticket, QList<uint32_t> acemoids, QStringList acemnomes,
                         QStringList acemlogins);

protected:
    QList<ItemCatalogo> catalogoCondicao() override;
    QList<ItemCatalogo> catalogoAcao() override;
    QString textoCondicao(const sFrameEventoItem &item) const override;
    void pedirCarga() override;
};
