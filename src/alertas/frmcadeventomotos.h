#pragma once

#include "alertas/frmcadevento.h"

#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The alert-rule register of the motorcycle device line: the standard register with the line's own
// catalogue and commands, and no least value on any action.
class frmCadEventoMotos : public frmCadEvento
{
    Q_OBJECT

public:
    frmCadEventoMotos(QWidget *parent, cliConf *conf);

signals:
    void inserirEventoMotos(QObject *solicitante, QString, QString);
    void atualizarEventoMotos(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculosMotos(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getAssociacaoEventoVeiculoMotos(QObject *solicitante);
    void getEventosEntidadeMotos(QObject *solicitante);
    void excluirEventoMotos(QObject *solicitante, uint32_t);

public slots:
    void getAssociacaoEventoVeiculoMotosOk(uint16_t ticket);

protected:
    QList<ItemCatalogo> catalogoCondicao() override;
    QList<ItemCatalogo> catalogoAcao() override;
    void pedirCarga() override;
};
