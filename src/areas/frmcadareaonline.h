#pragma once

#include "comum/gruposrotograma.h"
#include "comum/ponto.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>

#include <cstdint>

class cliConf;
struct rotogramaEmbarque;

// The drawing of areas on an online map page.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class FrmCadAreaOnline : public QDialog
{
    Q_OBJECT

public:
    FrmCadAreaOnline(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void fecharJanelas();

signals:
    void getPontosArea(QObject *solicitante, uint32_t);
    void getRotogramaEmbarque(QObject *solicitante, uint32_t);
    void getAreasQzt(QObject *solicitante);
    void getAreas(QObject *solicitante);
    void excluirAreaQzt(QObject *solicitante, uint32_t);
    void excluirArea(QObject *solicitante, uint32_t);
    void excluirAreaCircular(QObject *solicitante, uint32_t);
    void inserirAtualizarAreaCircular(QObject *solicitante, uint32_t, QString, QString, double,
                                      double, uint32_t, bool, uint32_t);
    void inserirAtualizarAreaQzt(QObject *solicitante, uint32_t, QString, QString, double, double,
                                 double, double, bool, uint32_t);
    void inserirAtualizarAreaComDescricao(QObject *solicitante, uint32_t, QString, QString,
                                          QList<ponto>, bool, uint32_t);
    void getAreaCircular(QObject *solicitante);
    void autenticacaoAreaOnline(QObject *solicitante);
    void novoEvento(uint16_t, QVariantList);
    void updateDadosRotograma();

public slots:
    void getPontosAreaOk(uint16_t ticket, uint32_t, QList<double>, QList<double>);
    void getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque> &);
    void getAreasQztOk(uint16_t ticket);
    void getAreasOk(uint16_t ticket);
    void getAreaCircularOk(uint16_t ticket);
    void autenticacaoAreaOnlineOk(uint16_t ticket, uint32_t, QString, QString);
    void atualizaAreaGrupos(GruposRotograma &);
    void exibir();
    void incrementarProgresso();
};
