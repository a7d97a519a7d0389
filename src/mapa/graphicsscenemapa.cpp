#include "mapa/graphicsscenemapa.h"

#include "comum/sdebug.h"
#include "mapa/geometriamapa.h"
#include "mapa/graphicscelulaveiculos.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicslinhapontos.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "widgets/quadropintura.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The side of a cell of vehicles, in pixels: a paint that shows a few moved icons goes over
// the icons of the cells around them, a few dozen at a fleet's densest.
constexpr int LADO_CELULA = 64;
// How far past its square an icon may go and stay in its cell.
constexpr qreal FOLGA_CELULA = LADO_CELULA / 2;
// The cells cover this stretch of each axis square by square, around the 600-pixel picture
// and what a larger view shows beside it; past it, the cells of the edges reach far out.
constexpr int PRIMEIRA_CELULA = -16;
constexpr int ULTIMA_CELULA = 47;
constexpr qreal LONGE = qreal(1 << 22);

int indiceCelula(qreal v)
{
    if (!(v >= PRIMEIRA_CELULA * LADO_CELULA))
        return PRIMEIRA_CELULA - 1;
    if (!(v < (ULTIMA_CELULA + 1) * LADO_CELULA))
        return ULTIMA_CELULA + 1;
    return int(std::floor(v / LADO_CELULA));
}

// The stretch of an axis that cell 'i' covers.
std::pair<qreal, qreal> faixaCelula(int i)
{
    if (i < PRIMEIRA_CELULA)
        return {-LONGE, qreal(PRIMEIRA_CELULA * LADO_CELULA)};
    if (i > ULTIMA_CELULA)
        return {qreal((ULTIMA_CELULA + 1) * LADO_CELULA), LONGE};
    return {qreal(i * LADO_CELULA), qreal((i + 1) * LADO_CELULA)};
}

// What the cells cover: past it a point is never in sight.
const QRectF ALCANCE(QPointF(PRIMEIRA_CELULA *LADO_CELULA, PRIMEIRA_CELULA *LADO_CELULA),
                     QPointF((ULTIMA_CELULA + 1) * LADO_CELULA, (ULTIMA_CELULA + 1) * LADO_CELULA));

QPointF centroDoPonto(const graphicsPontoLinhas *ponto)
{
    return ponto->mapToScene(ponto->rect().center());
}

bool indistinguiveis(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < graphicsSceneMapa::DISTANCIA_DISTINGUIVEL
           && qAbs(a.y() - b.y()) < graphicsSceneMapa::DISTANCIA_DISTINGUIVEL;
}

} // namespace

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
            // A route taken off the map waits in hidden layers to be let go of.
            if (const QGraphicsItem *camada = item->parentItem(); camada && !camada->isVisible())
                continue;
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
            case tiposMapa::ImagemVeiculo: {
                // The new picture paints the whole scene: the places left need no paint.
                const auto *icone = static_cast<graphicsImagemItem *>(item);
                colocarVeiculo(item,
                               geometriaMapa::pixelDaCoordenada(
                                   icone->getLatitude(), icone->getLongitude(), lon0, lat0, zoom),
                               false);
                break;
            }
            case tiposMapa::AreaQzt:
                static_cast<graphicsImagemAreaQzt *>(item)->ajustarPosicao(lon0, lat0, zoom);
                break;
            default:
                break;
            }
        }
        mostrarDistinguiveis(m_mapa->ultimoPonto());
    }
    QGraphicsScene::setBackgroundBrush(brush);
}

void graphicsSceneMapa::mostrarDistinguiveis(graphicsPontoLinhas *ultimo)
{
    graphicsPontoLinhas *ponto = ultimo;
    while (ponto && ponto->m_linhaAnterior)
        ponto = ponto->m_linhaAnterior->m_ponto1;
    Percurso percurso;
    percurso.ponto = ponto;
    while (percurso.ponto)
        mostrarDistinguiveis(percurso, std::numeric_limits<int>::max());
}

int graphicsSceneMapa::mostrarDistinguiveis(Percurso &percurso, int maximo)
{
    int feitos = 0;
    for (; percurso.ponto && feitos < maximo; ++feitos) {
        graphicsPontoLinhas *ponto = percurso.ponto;
        graphicsLinhaPontos *proxima = ponto->m_linhaProxima;
        const QPointF centro = centroDoPonto(ponto);
        const bool mostrar = ALCANCE.contains(centro)
                             && (!proxima || !percurso.algumMostrado
                                 || !indistinguiveis(centro, percurso.mostrado));
        ponto->setVisible(mostrar);
        if (mostrar) {
            percurso.mostrado = centro;
            percurso.algumMostrado = true;
        }
        if (graphicsLinhaPontos *linha = ponto->m_linhaAnterior) {
            const graphicsPontoLinhas *inicio = linha->m_ponto1;
            const QPointF &anterior = percurso.anterior;
            linha->setVisible(
                (inicio->m_mostrarLinha || ponto->m_mostrarLinha)
                && ALCANCE.intersects(QRectF(anterior, centro).normalized().adjusted(-1, -1, 1, 1))
                && (mostrar || inicio->isVisible() || !indistinguiveis(anterior, centro)));
        }
        percurso.anterior = centro;
        percurso.ponto = proxima ? proxima->m_ponto2 : nullptr;
    }
    return feitos;
}

void graphicsSceneMapa::moverVeiculo(QGraphicsItem *icone, const QPointF &lugar)
{
    colocarVeiculo(icone, lugar, true);
}

void graphicsSceneMapa::colocarVeiculo(QGraphicsItem *icone, const QPointF &lugar,
                                       bool repintarAntigo)
{
    if (icone->scene() != this) {
        icone->setPos(lugar);
        return;
    }
    const auto *atual = qgraphicsitem_cast<graphicsCelulaVeiculos *>(icone->parentItem());
    if (atual && atual->alcance().contains(lugar)) {
        icone->setPos(lugar);
        return;
    }
    graphicsCelulaVeiculos *celula = celulaDe(lugar);
    if (icone->parentItem() != celula) {
        if (repintarAntigo)
            update(icone->sceneBoundingRect());
        celula->abranger(icone->boundingRect());
        icone->setParentItem(celula);
    }
    icone->setPos(lugar);
}

void graphicsSceneMapa::incluirVeiculo(QGraphicsItem *icone)
{
    const auto *atual = qgraphicsitem_cast<graphicsCelulaVeiculos *>(icone->parentItem());
    if (atual && atual->alcance().contains(icone->pos()))
        return;
    graphicsCelulaVeiculos *celula = celulaDe(icone->pos());
    celula->abranger(icone->boundingRect());
    icone->setParentItem(celula);
}

void graphicsSceneMapa::descartarCelulasVazias()
{
    for (auto it = m_celulas.begin(); it != m_celulas.end();) {
        if (it.value()->childItems().isEmpty()) {
            delete it.value();
            it = m_celulas.erase(it);
        } else {
            ++it;
        }
    }
}

graphicsCelulaVeiculos *graphicsSceneMapa::celulaDe(const QPointF &lugar)
{
    const int x = indiceCelula(lugar.x());
    const int y = indiceCelula(lugar.y());
    const quint32 chave
        = (quint32(quint16(x - PRIMEIRA_CELULA + 1)) << 16) | quint16(y - PRIMEIRA_CELULA + 1);
    graphicsCelulaVeiculos *&celula = m_celulas[chave];
    if (!celula) {
        const auto [esquerda, direita] = faixaCelula(x);
        const auto [topo, base] = faixaCelula(y);
        celula = new graphicsCelulaVeiculos(QRectF(QPointF(esquerda, topo), QPointF(direita, base)),
                                            FOLGA_CELULA);
        addItem(celula);
    }
    return celula;
}
