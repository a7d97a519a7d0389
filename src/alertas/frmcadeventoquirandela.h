#pragma once

#include "alertas/frmcadevento.h"

#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The alert-rule register of the Quirandela device line: the standard register with the line's own
// catalogue and commands, and no least value on any action.
class frmCadEventoQuirandela : public frmCadEvento
{
    Q_OBJECT

public:
    frmCadEventoQuirandela(QWidget *parent, cliConf *conf);

signals:
    void inserirEventoQuirandela(QObject *solicitante, QString, QString);
    void atualizarEventoQuirandela(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculosQuirandela(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getAssociacaoEventoVeiculoQuirandela(QObject *solicitante);
    void getEventosEntidadeQuirandela(QObject *solicitante);
    void excluirEventoQuirandela(QObject *solicitante, uint32_t);

public slots:
    void getAssociacaoEventoVeiculoQuirandelaOk(uint16_t ticket);

protected:
    QList<ItemCatalogo> catalogoCondicao() override;
    QList<ItemCatalogo> catalogoAcao() override;
    void pedirCarga() override;
};
