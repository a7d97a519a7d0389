// The map's graphics items: construction, looks and placing for a viewport.
#include "comum/sdebug.h"
#include "mapa/geometriamapa.h"
#include "mapa/graphicscelulaveiculos.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicslinhadistancia.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace {

// The first corner's pixel is the rectangle's origin and the absolute differences are its size:
// corners at (100, 50) and (160, 90) give a rectangle 60 wide and 40 high at (100, 50).
QRectF retanguloDosCantos(double latitude1, double longitude1, double latitude2, double longitude2,
                          double lon0, double lat0, uint64_t zoom)
{
    const QPoint p1 = geometriaMapa::pixelDaCoordenada(latitude1, longitude1, lon0, lat0, zoom);
    const QPoint p2 = geometriaMapa::pixelDaCoordenada(latitude2, longitude2, lon0, lat0, zoom);
    return QRectF(p1.x(), p1.y(), std::abs(p1.x() - p2.x()), std::abs(p1.y() - p2.y()));
}

// One brush for every route point: a brush made for each held a copy of its own.
const QBrush &pincelPonto()
{
    static const QBrush pincel(Qt::red, Qt::SolidPattern);
    return pincel;
}

} // namespace

graphicsLinha::graphicsLinha(QGraphicsScene *cena, graphicsViewMapa *view)
    : m_view(view)
{
    // The scene takes ownership of a line added to it; a line made with a null scene stays outside
    // until its maker gives it a scene or a parent.
    if (cena)
        cena->addItem(this);
}

// Only the line's side of the link is made here: the points' m_linhaAnterior and m_linhaProxima,
// which DescarteRota walks, are left for the caller to set.
graphicsLinhaPontos::graphicsLinhaPontos(QGraphicsScene *cena, graphicsViewMapa *view,
                                         graphicsPontoLinhas *p1, graphicsPontoLinhas *p2)
    : graphicsLinha(cena, view)
    , m_ponto1(p1)
    , m_ponto2(p2)
{}

graphicsLinhaDistancia::graphicsLinhaDistancia(QGraphicsScene *cena, graphicsViewMapa *view,
                                               graphicsPontoLinhas *p1, graphicsPontoLinhas *p2)
    : graphicsLinhaPontos(cena, view, p1, p2)
{}

graphicsImagemPontoReferencia::graphicsImagemPontoReferencia(QGraphicsScene *,
                                                             graphicsViewMapa *view)
    : m_view(view)
{
    VELTO_LOG(SDebug::Metodos, "Criando\n");
    setBrush(QBrush(Qt::blue, Qt::Dense4Pattern));
}

void graphicsImagemPontoReferencia::ajustarPosicao(double lon0, double lat0, uint64_t zoom)
{
    VELTO_LOG(SDebug::Metodos, "ajustarPosicao( )\n");
    // The pixels go into the rectangle itself and pos() is left alone, so they match the scene's
    // only while the item and its parents stay at the origin.
    setRect(retanguloDosCantos(m_registro.getLatitude1(), m_registro.getLongitude1(),
                               m_registro.getLatitude2(), m_registro.getLongitude2(), lon0, lat0,
                               zoom));
}

graphicsImagemAreaQzt::graphicsImagemAreaQzt(QGraphicsScene *, graphicsViewMapa *view)
    : m_view(view)
{
    VELTO_LOG(SDebug::Metodos, "Criando\n");
    setBrush(QBrush(Qt::darkGreen, Qt::Dense5Pattern));
}

void graphicsImagemAreaQzt::ajustarPosicao(double lon0, double lat0, uint64_t zoom)
{
    setRect(retanguloDosCantos(m_registro.getLatitude1(), m_registro.getLongitude1(),
                               m_registro.getLatitude2(), m_registro.getLongitude2(), lon0, lat0,
                               zoom));
}

graphicsImagemArea::graphicsImagemArea(QGraphicsScene *, graphicsViewMapa *view)
    : m_view(view)
{
    setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
}

void graphicsImagemArea::ajustarPosicao(double lon0, double lat0, uint64_t zoom)
{
    // Rebuilt from the coordinates at each viewport instead of being moved, so the truncation to
    // whole pixels does not add up.
    m_poligono.clear();
    for (const ponto &p : qAsConst(m_pontos))
        m_poligono.append(
            geometriaMapa::pixelDaCoordenada(p.getLatitude(), p.getLongitude(), lon0, lat0, zoom));
    setPolygon(m_poligono);
    graphicsSceneMapa::avancar(scene());
}

QPixmap graphicsImagemItem::pixmapDaImagem(const QImage &imagem)
{
    // A fleet's icons come from a handful of shared images: one pixmap per image serves every
    // item, where a conversion per item would hold a copy of the picture per vehicle.
    const QString chave = QStringLiteral("velto-imagem-item-%1").arg(imagem.cacheKey());
    QPixmap pixmap;
    // The key follows the image's cacheKey, which changes when the image is altered, so an altered
    // picture is converted anew. The cache may drop an entry to keep within its limit: the next
    // call converts again, while items made earlier keep the pixmap they hold.
    if (!QPixmapCache::find(chave, &pixmap)) {
        pixmap = QPixmap::fromImage(imagem);
        QPixmapCache::insert(chave, pixmap);
    }
    return pixmap;
}

graphicsImagemItem::graphicsImagemItem(const QImage &imagem, QGraphicsScene *)
    : graphicsImagemItem(pixmapDaImagem(imagem))
{}

graphicsImagemItem::graphicsImagemItem(const QPixmap &pixmap)
    : QGraphicsPixmapItem(pixmap)
    , ponto(0.0, 0.0)
{
    // The halves are whole numbers: a picture 32 pixels wide starts at -16, and so does one of 33,
    // whose middle is then half a pixel off the position.
    setOffset(-pixmap.width() / 2, -pixmap.height() / 2);
}

graphicsImagemVeiculo::graphicsImagemVeiculo(const QPixmap &pixmap)
    : graphicsImagemItem(pixmap)
{}

// A square from 0 to 100 with a slack of 10 gives a reach from -10 to 110; the painted area starts
// equal to it and is widened by abranger.
graphicsCelulaVeiculos::graphicsCelulaVeiculos(const QRectF &quadrado, qreal folga)
    : m_alcance(quadrado.adjusted(-folga, -folga, folga, folga))
    , m_area(m_alcance)
{
    // This is a promise to Qt, which may skip a child drawn outside the cell's shape: abranger
    // must have been given an icon's bounds before the icon relies on being painted.
    setFlag(ItemContainsChildrenInShape);
    // A click goes to what stands under the cell, as if it were not there.
    setAcceptedMouseButtons(Qt::NoButton);
}

void graphicsCelulaVeiculos::abranger(const QRectF &limites)
{
    // The farthest the child's drawing goes from its own point in any direction: bounds from -16
    // to 16 across and -20 to 12 down give 20. The zero keeps the margin from being negative.
    const qreal margem
        = std::max({-limites.left(), limites.right(), -limites.top(), limites.bottom(), qreal(0)});
    // The margin only grows, so a smaller icon costs no change of geometry.
    if (margem <= m_margem)
        return;
    // Must come before m_area changes, since boundingRect() returns it and the scene has to note
    // the old area first.
    prepareGeometryChange();
    m_margem = margem;
    // Measured from the reach, not from the current area, so margins do not pile up: 16 and then
    // 20 leave 20, not 36.
    m_area = m_alcance.adjusted(-margem, -margem, margem, margem);
}

// Longitude comes before latitude here and in ponto, the reverse of pixelDaCoordenada; both are
// doubles, so a swap would compile.
graphicsPonto::graphicsPonto(QGraphicsScene *cena, graphicsViewMapa *view, const QString &rotulo,
                             uint32_t raio, double longitude, double latitude, uint32_t tipo)
    : QGraphicsEllipseItem(0, 0, 8, 8)
    , ponto(longitude, latitude)
    , m_view(view)
    , m_rotulo(rotulo)
    , m_tipo(tipo)
{
    // The label is the point's own name: a route saved again keeps its points' names.
    setNome(rotulo);
    setRaio(raio);
    setBrush(pincelPonto());
    setFlag(QGraphicsItem::ItemIsMovable);
    // Drawn above siblings left at the default height of 0.
    setZValue(1);
    if (cena)
        cena->addItem(this);
}

void graphicsPonto::ajustarPosicao(double lon0, double lat0, uint64_t zoom)
{
    const QPoint p
        = geometriaMapa::pixelDaCoordenada(getLatitude(), getLongitude(), lon0, lat0, zoom);
    // Half of the 8-pixel circle, so that its centre falls on the coordinate: pixel (300, 300)
    // puts the item at (296, 296).
    setPos(p.x() - 4, p.y() - 4);
}

graphicsPontoLinhas::graphicsPontoLinhas(QGraphicsScene *cena, graphicsViewMapa *view,
                                         const QString &rotulo, uint32_t raio, double longitude,
                                         double latitude, bool mostrarLinha, uint32_t tipo)
    : graphicsPonto(cena, view, rotulo, raio, longitude, latitude, tipo)
    , m_mostrarLinha(mostrarLinha)
{}

// One class answers with three item types, chosen by m_tipo, so code that sorts items by type()
// can tell route points from distance points.
int graphicsPontoLinhas::type() const
{
    switch (m_tipo) {
    case Rota:
        return tiposMapa::PontoRota;
    case Distancia:
        return tiposMapa::PontoDistancia;
    default:
        return tiposMapa::Ponto;
    }
}

void graphicsPontoLinhas::ajustarPosicao(double lon0, double lat0, uint64_t zoom)
{
    // The point is placed first, so that its own position is already the new one when the line is
    // joined to it.
    graphicsPonto::ajustarPosicao(lon0, lat0, zoom);
    if (!m_view)
        return;
    // Only the line leading to this point is handled; the one leaving it is handled when the next
    // point is placed. A chain placed from first to last thus joins each line once, after both its
    // ends have moved. The first point has no previous line, and DescarteRota clears the pointer
    // on points it takes apart.
    if (m_linhaAnterior)
        m_view->ligarPontos(m_linhaAnterior->m_ponto1, this, lon0, lat0, zoom);
}
