#pragma once

#include "alertas/frmcadevento.h"

#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The alert-rule register of the Bramolix Light device line: the standard register with the line's
// own catalogue and commands, and no least value on any action.
class frmCadEventoBramolixLight : public frmCadEvento
{
    Q_OBJECT

public:
    frmCadEventoBramolixLight(QWidget *parent, cliConf *conf);

signals:
    void inserirEventoBramolixLight(QObject *solicitante, QString, QString);
    void atualizarEventoBramolixLight(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculosBramolixLight(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getAssociacaoEventoVeiculoBramolixLight(QObject *solicitante);
    void getEventosEntidadeBramolixLight(QObject *solicitante);
    void excluirEventoBramolixLight(QObject *solicitante, uint32_t);

public slots:
    void getAssociacaoEventoVeiculoBramolixLightOk(uint16_t ticket);

protected:
    QList<ItemCatalogo> catalogoCondicao() override;
    QList<ItemCatalogo> catalogoAcao() override;
    void pedirCarga() override;
};
