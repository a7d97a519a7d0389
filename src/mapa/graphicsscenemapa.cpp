#include "mapa/graphicsscenemapa.h"

#include "comum/sdebug.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "widgets/quadropintura.h"

#include <utility>

graphicsSceneMapa::graphicsSceneMapa(QObject *parent)
    : QGraphicsScene(parent)
{
    setSceneRect(0, 0, 600, 600);
    // Tens of thousands of small icons crowd 600 x 600 pixels and move all the time: a spatial
    // index keeps each icon in many cells and is rebuilt as they move, costing more memory and
    // time than looking through the items when a region is painted or an item is looked up.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    m_quadro = new QuadroPintura(
        [this] {
            if (!std::exchange(m_avancoPendente, false))
                return;
            advance();
        },
        this);
}

void graphicsSceneMapa::avancarNoQuadro()
{
    m_avancoPendente = true;
    m_quadro->marcar();
}

void graphicsSceneMapa::avancar(QGraphicsScene *cena)
{
    if (!cena)
        return;
    if (auto *mapa = dynamic_cast<graphicsSceneMapa *>(cena))
        mapa->avancarNoQuadro();
    else
        cena->advance();
}

void graphicsSceneMapa::setBackgroundBrush(const QBrush &brush)
{
    VELTO_LOG(SDebug::Metodos, "setBackgroundPixmap()\n");
    if (m_mapa) {
        const sMapaServidor *vista = m_mapa->servidorAtual();
        const double lon0 = vista->m_cx;
        const double lat0 = vista->m_cy;
        const uint64_t zoom = vista->m_z;
        ++m_reposicionamentos;
        const QList<QGraphicsItem *> lista = items(Qt::DescendingOrder);
        for (QGraphicsItem *item : lista) {
            switch (item->type()) {
            case tiposMapa::PontoRota:
            case tiposMapa::PontoDistancia:
                static_cast<graphicsPontoLinhas *>(item)->ajustarPosicao(lon0, lat0, zoom);
                break;
            case tiposMapa::PontoReferencia:
                static_cast<graphicsImagemPontoReferencia *>(item)->ajustarPosicao(lon0, lat0,
                                                                                   zoom);
                break;
            case tiposMapa::Area:
                static_cast<graphicsImagemArea *>(item)->ajustarPosicao(lon0, lat0, zoom);
                break;
            case tiposMapa::ImagemVeiculo:
                static_cast<graphicsImagemItem *>(item)->ajustarPosicao(lon0, lat0, zoom);
                break;
            case tiposMapa::AreaQzt:
                static_cast<graphicsImagemAreaQzt *>(item)->ajustarPosicao(lon0, lat0, zoom);
                break;
            default:
                break;
            }
        }
    }
    QGraphicsScene::setBackgroundBrush(brush);
}
