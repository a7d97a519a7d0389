#pragma once

#include "comum/gruposrotograma.h"
#include "comum/mapintstr.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;
struct RelacaoGrupoPontoArea;
struct acoesEmbarcadas;
struct areaSeta;

// The spoken route-guide editor.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmRotogramaFalado : public QDialog
{
    Q_OBJECT

public:
    frmRotogramaFalado(QWidget *parent, cliConf *conf);

    // Set while the editor asks for the name of a new group: the name prompt then also asks
    // whether the group will hold areas with road-direction rules.
    bool adicionandoGrupo = false;

signals:
    void getInfoSemParametro(QObject *solicitante, uint16_t);
    void iuLayoutRotograma(QObject *solicitante, uint16_t, uint32_t, QString);
    void iuGrupoRotograma(QObject *solicitante, uint16_t, uint32_t, uint32_t, QString, uint32_t);
    void setAcoesRotograma(QObject *solicitante, uint32_t, acoesEmbarcadas &);
    void associarPontoAreaGrupoRotograma(QObject *solicitante, uint32_t, QList<uint32_t>,
                                         QList<uint32_t>, QList<uint32_t>, QList<uint32_t>);
    void getAreasQzt(QObject *solicitante);
    void getPontosReferencia(QObject *solicitante);
    void getAreaSetas(QObject *solicitante, uint32_t, uint8_t);
    void getAreas(QObject *solicitante);
    void getAreaCircular(QObject *solicitante);
    void inserirAtualizarSeta(QObject *solicitante, uint32_t, uint8_t, QList<areaSeta> &);
    void autenticacaoAreaSetas(QObject *solicitante);
    void embarqueRotograma(QObject *solicitante, uint16_t, uint32_t, QList<uint32_t>);
    void atualizaAreasGrupos(GruposRotograma &);

public slots:
    void iuLayoutRotogramaOk(uint32_t, QString);
    void getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea> &);
    void getAreasQztOk(uint16_t ticket);
    void getPontosReferenciaOk(uint16_t ticket);
    void comandoAceito(uint16_t ticket, uint16_t);
    void getAreaSetasOK(QList<areaSeta> &);
    void getAreasOk(uint16_t ticket);
    void getAreaCircularOk(uint16_t ticket);
    void autenticacaoAreaSetasOk(uint16_t ticket, uint32_t, QString, QString);
    void ackGetRotogramas(MapIntStr &);
    void ackGetMensagensRotogramas(MapIntStr &, MapIntStr &);
    void ackGetGruposRotograma(GruposRotograma &);
    void iuGrupoOk(grupoRotograma &);
    void updateDadosDeRotograma();
    void exibir();
};
