/*
 * Turns input on the map's view into calls on the map window and changes to the scene's items,
 * according to the tool marked there. A press picks an item, adds a measuring point or notes where
 * a drag begins; the move and release handlers finish that work from the same members. Route
 * points and their lines form a chain linked both ways, and measuring builds a chain of its own.
 * Positions come relative to the viewport, and coordinates are read from picture pixels, which
 * include the scrolling. Re-placing the overlays goes by the points' coordinates and links, so
 * both are set before it.
 */
#include "mapa/graphicsviewmapa.h"

#include "comum/sdebug.h"
#include "mapa/geometriamapa.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicslinhadistancia.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "mapa/smenuarea.h"
#include "mapa/smenuareaqzt.h"
#include "mapa/smenumapa.h"
#include "mapa/smenupontoreferencia.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "widgets/dicatextosimples.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <utility>

namespace {

constexpr double METROS_POR_KM = 1000.0;
// In metres. Only a length above it is written in kilometres: 10000 m still reads in metres, 12500
// m reads 12.50 km.
constexpr double LIMITE_KM = 10000.0;
constexpr int MAX_PROXIMOS = 10;

// One pen for every line of a route: a pen made for each held a copy of its own.
const QPen &canetaRota()
{
    static const QPen caneta(QBrush(Qt::red, Qt::Dense4Pattern), 4, Qt::SolidLine, Qt::SquareCap,
                             Qt::BevelJoin);
    return caneta;
}

QPen canetaDistancia()
{
    return QPen(QBrush(Qt::darkGreen, Qt::Dense3Pattern), 4, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

} // namespace

// 'conf' may be null: textoProximos() then has no vehicles to list. The destructor leaves it
// alone.
graphicsViewMapa::graphicsViewMapa(QGraphicsScene *cena, cliConf *conf)
    : QGraphicsView(cena)
    , m_conf(conf)
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The map's items are Qt's own, each setting the pen, brush and hints it draws with: a
    // saved and restored painter state per item cost a state allocation per icon at every
    // paint of a fleet's map (40,000 a paint).
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    // The zoom selection is a drag that starts and ends on this view, so the view has to take
    // drops itself.
    setAcceptDrops(true);
    // The picture's pixel under the pointer is the viewport position plus the scroll values:
    // that holds only while the picture sits in the top-left corner of a larger viewport.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

graphicsViewMapa::~graphicsViewMapa()
{
    // The menus are made with a null parent in contextMenuEvent() and kept after they close, so
    // they are freed here.
    delete m_menuPontoReferencia.data();
    delete m_menuArea.data();
    delete m_menuMapa.data();
    delete m_menuAreaQzt.data();
}

// The topmost item at a viewport position, or null. items() lists from the top down and adds the
// scrolling itself, so 'p' must not include it. The cells that group the vehicles are passed over:
// what lies under one can still be found, and empty map counts as empty.
QGraphicsItem *graphicsViewMapa::itemEm(const QPoint &p) const
{
    const QList<QGraphicsItem *> achados = items(p);
    for (QGraphicsItem *item : achados)
        if (item->type() != tiposMapa::CelulaVeiculos)
            return item;
    return nullptr;
}

// Undoes the view's transform but not its scrolling: the result still counts from the viewport's
// corner.
QPoint graphicsViewMapa::pontoCena(const QPoint &posicaoViewport) const
{
    return transform().inverted().map(posicaoViewport);
}

// The pixel of the picture under a viewport position. With no transform and the bars at 40 and 25,
// the position (100, 100) is the pixel (140, 125).
QPoint graphicsViewMapa::pontoImagem(const QPoint &posicaoViewport) const
{
    return pontoCena(posicaoViewport)
           + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void graphicsViewMapa::drawBackground(QPainter *painter, const QRectF &exposto)
{
    // The picture covers its own 600 x 600 pixels only: a brush tiled beyond them would show
    // copies of the same streets where other coordinates lie.
    const QRectF imagem = sceneRect();
    // The whole exposed area is filled first and the picture painted over its own part: of an area
    // 800 pixels wide from 0, the stretch from 600 to 800 keeps this colour.
    painter->fillRect(exposto, palette().color(QPalette::Dark));
    const QRectF dentro = exposto.intersected(imagem);
    if (!dentro.isEmpty())
        QGraphicsView::drawBackground(painter, dentro);
}

graphicsPontoLinhas *graphicsViewMapa::criarPontoRota(const QString &rotulo, uint32_t raio,
                                                      double longitude, double latitude,
                                                      double lon0, double lat0, uint64_t zoom,
                                                      bool mostrarLinha, QGraphicsItem *camada)
{
    // The latitude goes first here, the longitude first in the point's constructor; both are
    // doubles, so the compiler won't notice a swap.
    const QPoint p = geometriaMapa::pixelDaCoordenada(latitude, longitude, lon0, lat0, zoom);
    auto *novo = new graphicsPontoLinhas(camada ? nullptr : scene(), this, rotulo, raio, longitude,
                                         latitude, mostrarLinha, graphicsPontoLinhas::Rota);
    // Half the circle's side back on each axis: for the pixel (100, 50) the item goes to (96, 46)
    // and its centre falls on the pixel.
    novo->setPos(p.x() - 4, p.y() - 4);
    if (camada) {
        // Hidden before it joins the layer, so it enters the scene without being painted; the
        // scene's mostrarDistinguiveis() decides later which points of the route show.
        novo->hide();
        novo->setParentItem(camada);
    } else {
        novo->show();
    }
    return novo;
}

// Makes 'para' the point after 'de'. A line that already leaves 'de' is reused and turned towards
// 'para', so the same call serves to build a route, to split a line and to follow a dragged point.
// 'camada' matters for a new line alone. A null point leaves everything as it was.
void graphicsViewMapa::ligarPontos(graphicsPontoLinhas *de, graphicsPontoLinhas *para, double lon0,
                                   double lat0, uint64_t zoom, QGraphicsItem *camada)
{
    if (!de || !para)
        return;
    const QPoint p1
        = geometriaMapa::pixelDaCoordenada(de->getLatitude(), de->getLongitude(), lon0, lat0, zoom);
    const QPoint p2 = geometriaMapa::pixelDaCoordenada(para->getLatitude(), para->getLongitude(),
                                                       lon0, lat0, zoom);
    // Has to be read before the line is made, as m_linhaProxima is set from then on.
    const bool nova = !de->m_linhaProxima;
    if (nova) {
        de->m_linhaProxima = new graphicsLinhaPontos(camada ? nullptr : scene(), this, de, para);
        de->m_linhaProxima->setPen(canetaRota());
    }
    graphicsLinhaPontos *linha = de->m_linhaProxima;
    // A reused line keeps its first point and its pen; its far end and the link back from 'para'
    // are what change. The point it reached before still links to it until another call gives that
    // point a new line.
    linha->m_ponto2 = para;
    para->m_linhaAnterior = linha;
    linha->setLine(QLineF(p1, p2));
    // As with the points of a layer, the line enters the scene hidden and its visibility is left
    // to mostrarDistinguiveis().
    if (nova && camada) {
        linha->hide();
        linha->setParentItem(camada);
        return;
    }
    // One end that asks for its line is enough to show it.
    linha->setVisible(de->m_mostrarLinha || para->m_mostrarLinha);
}

double graphicsViewMapa::distanciaEntre(double latitude1, double longitude1, double latitude2,
                                        double longitude2)
{
    return geometriaMapa::distanciaEntre(latitude1, longitude1, latitude2, longitude2);
}

// Metres lose their fraction, kilometres are rounded to two places: 9999.9 gives 9999 metros,
// 10001 gives 10.00 km.
QString graphicsViewMapa::textoDistancia(double metros)
{
    if (metros > LIMITE_KM)
        return tr("Distância = %1 km").arg(QString::number(metros / METROS_POR_KM, 'f', 2));
    return tr("Distância = %1 metros").arg(int(metros));
}

// Same limit and rounding as textoDistancia(), for the sum of the segments.
QString graphicsViewMapa::textoDistanciaTotal(double metros)
{
    if (metros > LIMITE_KM)
        return tr("Distância Total = %1 km").arg(QString::number(metros / METROS_POR_KM, 'f', 2));
    return tr("Distância Total = %1 metros").arg(int(metros));
}

// Closes the segment between the two coordinates medirEm() left in the members: adds it to the
// total, writes its text and shows its line and points. The total counts the segment even when
// there is no line to show.
void graphicsViewMapa::distancia()
{
    VELTO_LOG(SDebug::Metodos, "distancia()\n");
    const double d = distanciaEntre(m_latitude1, m_longitude1, m_latitude2, m_longitude2);
    // Segments of 300 m and 450 m leave 750 here, and the total's text is made anew from it each
    // time.
    m_distanciaTotal += d;
    m_textoTotal = textoDistanciaTotal(m_distanciaTotal);
    if (!m_ultimaLinha)
        return;
    m_ultimaLinha->m_distancia = textoDistancia(d);
    // The points were made at coordinate 0, 0 by the press. They need their real ones before
    // reporFundo(), which places them by coordinate.
    m_ultimaLinha->m_ponto1->setLatitude(m_latitude1);
    m_ultimaLinha->m_ponto1->setLongitude(m_longitude1);
    m_ultimaLinha->m_ponto2->setLatitude(m_latitude2);
    m_ultimaLinha->m_ponto2->setLongitude(m_longitude2);
    m_ultimaLinha->setPen(canetaDistancia());
    m_ultimaLinha->show();
    m_ultimaLinha->m_ponto1->show();
    m_ultimaLinha->m_ponto2->show();
    reporFundo();
    graphicsSceneMapa::avancar(scene());
    // This is the view's own brush, not the scene's: setting it again repaints the whole viewport.
    setBackgroundBrush(backgroundBrush());
}

// Re-places the overlays by giving the scene the background it already has.
// QGraphicsScene::setBackgroundBrush is not virtual, so the cast is what reaches the map scene's
// version; with any other scene nothing happens.
void graphicsViewMapa::reporFundo()
{
    if (auto *cena = dynamic_cast<graphicsSceneMapa *>(scene()))
        cena->setBackgroundBrush(cena->backgroundBrush());
}

void graphicsViewMapa::setArrastar(bool arrastar)
{
    setDragMode(arrastar ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
}

// Ends a measurement and readies the members for the next. Going over the lines covers the points
// too, since distancia() shows a point only together with a line.
void graphicsViewMapa::limparDistancia()
{
    const QPen transparente(QBrush(Qt::transparent, Qt::SolidPattern), 5, Qt::SolidLine,
                            Qt::SquareCap, Qt::BevelJoin);
    for (graphicsLinhaDistancia *linha : qAsConst(m_linhasDistancia)) {
        linha->m_ponto1->hide();
        linha->m_ponto2->hide();
        linha->hide();
        linha->setPen(transparente);
    }
    m_distanciaTotal = 0.0;
    // Clearing the lists would not be enough: with the old coordinate kept, the first segment of
    // the next measurement would start from the end of this one.
    m_longitude1 = 0.0;
    m_latitude1 = 0.0;
    m_pontosDistancia.clear();
    m_linhasDistancia.clear();
}

// Takes the click's coordinate once the press has put its point in m_pontosDistancia. Of clicks A,
// B and C, A only sets the start, B closes A-B and becomes the start, and C closes B-C.
void graphicsViewMapa::medirEm(const QPoint &pixel)
{
    double latitude = 0.0;
    double longitude = 0.0;
    if (!m_mapa || !m_mapa->pixelParaCoordenada(pixel, latitude, longitude))
        return;
    // A latitude of exactly 0.0 means that no start was taken yet; limparDistancia() puts it back.
    if (m_latitude1 == 0.0) {
        m_latitude1 = latitude;
        m_longitude1 = longitude;
    } else {
        m_latitude2 = latitude;
        m_longitude2 = longitude;
    }
    // The first click has a start but no segment.
    if (m_pontosDistancia.size() < 2)
        return;
    graphicsPontoLinhas *a = m_pontosDistancia.at(m_pontosDistancia.size() - 2);
    graphicsPontoLinhas *b = m_pontosDistancia.last();
    m_ultimaLinha = new graphicsLinhaDistancia(scene(), this, a, b);
    // Linked before distancia() runs: re-placing the overlays moves a line through the point it
    // reaches.
    a->m_linhaProxima = m_ultimaLinha;
    b->m_linhaAnterior = m_ultimaLinha;
    a->setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
    b->setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
    distancia();
    m_linhasDistancia.append(m_ultimaLinha);
    // The end of this segment is the start of the next one.
    m_latitude1 = m_latitude2;
    m_longitude1 = m_longitude2;
}

bool graphicsViewMapa::event(QEvent *evento)
{
    // Answered here even when no tip comes up, so the base class never handles a tip request.
    if (evento->type() == QEvent::ToolTip) {
        eventoToolTip(static_cast<QHelpEvent *>(evento));
        return true;
    }
    return QGraphicsView::event(evento);
}

void graphicsViewMapa::mousePressEvent(QMouseEvent *evento)
{
    QGraphicsView::mousePressEvent(evento);
    if (!m_mapa)
        return;
    const bool esquerdo = evento->button() == Qt::LeftButton;
    const bool editar = m_mapa->acaoMarcada(sMapa::Editar);
    const bool arrastar = m_mapa->acaoMarcada(sMapa::DragDrop);
    const bool zoomSelecao = m_mapa->acaoMarcada(sMapa::ZoomSelecao);
    if (!esquerdo && !zoomSelecao)
        return;
    // With the editing tool a press only picks what mouseMoveEvent() will drag, and returns in
    // every case so that no measuring or panning starts.
    if (editar && !arrastar && !zoomSelecao) {
        const QPoint p = pontoCena(evento->pos());
        QGraphicsItem *item = itemEm(p);
        if (!item)
            return;
        switch (item->type()) {
        case tiposMapa::PontoRota:
            // Both are needed: m_itemArrastado lets mouseMoveEvent() go on, and m_pontoPressionado
            // tells it which point's coordinate and lines to update.
            m_pontoPressionado = static_cast<graphicsPontoLinhas *>(item);
            m_itemArrastado = item;
            m_ultimaPosicaoArrasto = p;
            break;
        case tiposMapa::PontoReferencia:
            // Only the reference point under edit can be dragged; a press on another picks
            // nothing. The QZT areas below follow the same rule.
            if (item == m_mapa->pontoReferenciaEditado()) {
                VELTO_LOG(SDebug::Metodos, "clicou no ponto de ref. editado\n");
                m_itemArrastado = item;
                m_ultimaPosicaoArrasto = p;
            } else {
                VELTO_LOG(SDebug::Metodos, "clicou em outro ponto de ref.\n");
            }
            break;
        case tiposMapa::AreaQzt:
            if (item == m_mapa->areaQztEditada()) {
                VELTO_LOG(SDebug::Metodos, "clicou na área QZT\n");
                m_itemArrastado = item;
                m_ultimaPosicaoArrasto = p;
            } else {
                VELTO_LOG(SDebug::Metodos, "clicou em outra área QZT\n");
            }
            break;
        default:
            VELTO_LOG(SDebug::Metodos, "item->type()=%d\n", item->type());
            m_pontoPressionado = nullptr;
            m_itemArrastado = nullptr;
            break;
        }
        return;
    }
    if (m_mapa->acaoMarcada(sMapa::Distancia) && !arrastar) {
        // The point waits hidden at coordinate 0, 0: the release reads the click's coordinate in
        // medirEm(), and distancia() writes it and shows the point once a line joins it to
        // another.
        auto *p = new graphicsPontoLinhas(scene(), this, QString(), 0, 0.0, 0.0, true,
                                          graphicsPontoLinhas::Distancia);
        p->setPos(evento->pos());
        p->hide();
        m_pontosDistancia.append(p);
        return;
    }
    // Panning needs just the starting position: mouseReleaseEvent() turns the distance covered
    // into a new centre. With the centring tool marked the release centres on the click instead,
    // so no start is noted.
    if (arrastar && !m_mapa->acaoMarcada(sMapa::Centralizar)) {
        m_inicioArrasto = evento->pos();
        return;
    }
    if (esquerdo && zoomSelecao) {
        m_inicioZoomSelecao = pontoCena(evento->pos());
        // While the drag runs, the pointer's moves arrive at dragMoveEvent() and its end at
        // dropEvent(), not at the mouse handlers. Qt starts no drag without mime data, and the
        // drag owns what it is given.
        auto *arrasto = new QDrag(this);
        auto *dados = new QMimeData;
        dados->setText(QStringLiteral("application/x-dnditemdata"));
        arrasto->setMimeData(dados);
        arrasto->exec(Qt::CopyAction);
    }
}

// Moves the dragged rectangle and gives its record the new corners. Called only for a reference
// point or a QZT area, with m_mapa set: the casts below count on it.
void graphicsViewMapa::arrastarRetangulo(const QPoint &p)
{
    const QPoint delta = p - m_ultimaPosicaoArrasto;
    // Kept at each move, so each step adds only its own part: from (100, 100) to (104, 97) the
    // rectangle goes 4 right and 3 up.
    m_ultimaPosicaoArrasto = p;
    auto *retanguloItem = static_cast<QGraphicsRectItem *>(m_itemArrastado);
    const QRectF r = retanguloItem->rect().translated(delta);
    retanguloItem->setRect(r);
    double latitude1 = 0.0;
    double longitude1 = 0.0;
    double latitude2 = 0.0;
    double longitude2 = 0.0;
    // A corner dragged onto the edge has no coordinate: the records keep their corners.
    if (!m_mapa->pixelParaCoordenada(QPoint(int(r.x()), int(r.y())), latitude1, longitude1)
        || !m_mapa->pixelParaCoordenada(QPoint(int(r.x() + r.width()), int(r.y() + r.height())),
                                        latitude2, longitude2))
        return;
    // The caller lets only two types through, so whatever is not a reference point is a QZT area.
    if (m_itemArrastado->type() == tiposMapa::PontoReferencia) {
        auto *item = static_cast<graphicsImagemPontoReferencia *>(m_itemArrastado);
        // 'r0' refers to the record being replaced. The new record is fully built from it before
        // the assignment, so every field but the corners carries over.
        const dadosPontoReferencia &r0 = item->m_registro;
        item->m_registro = dadosPontoReferencia(r0.getPoreoid(), r0.getIdEmbarcado(), r0.getNome(),
                                                r0.getDescricao(), latitude1, longitude1, latitude2,
                                                longitude2, r0.getAcao(), r0.getEmbarcado(),
                                                r0.getLogin(), r0.getJaFoiEmbarcado());
    } else {
        auto *item = static_cast<graphicsImagemAreaQzt *>(m_itemArrastado);
        const dadosAreaQzt &r0 = item->m_registro;
        item->m_registro = dadosAreaQzt(r0.getAreqztoid(), r0.getNome(), r0.getDescricao(),
                                        latitude1, longitude1, latitude2, longitude2, r0.getLogin(),
                                        r0.getDtAlteracao(), r0.getRegra(), r0.getClasse());
    }
}

void graphicsViewMapa::mouseMoveEvent(QMouseEvent *evento)
{
    // Goes on only while an item picked by the press is being edited, and only from pixel 1 of the
    // picture on each axis.
    if (!m_mapa || !m_mapa->acaoMarcada(sMapa::Editar) || m_mapa->acaoMarcada(sMapa::DragDrop)
        || !m_itemArrastado || evento->x() + horizontalScrollBar()->value() < 1
        || evento->y() + verticalScrollBar()->value() < 1)
        return;
    // Nothing below sets a route point's position: the base class passes the move to the scene,
    // where movable items move themselves. The rest brings its coordinate and lines along.
    QGraphicsView::mouseMoveEvent(evento);
    const QPoint p = pontoCena(evento->pos());
    const int tipo = m_itemArrastado->type();
    if (tipo == tiposMapa::PontoReferencia || tipo == tiposMapa::AreaQzt) {
        arrastarRetangulo(p);
    } else if (m_pontoPressionado) {
        const QPoint pixel
            = p + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        double latitude = 0.0;
        double longitude = 0.0;
        // When the pixel gives no coordinate the point keeps its last one, and the lines are drawn
        // to that.
        if (m_mapa->pixelParaCoordenada(pixel, latitude, longitude)) {
            m_pontoPressionado->setLatitude(latitude);
            m_pontoPressionado->setLongitude(longitude);
        }
        const sMapaServidor *vista = m_mapa->servidorAtual();
        // Both lines exist already, so ligarPontos() only redraws them from the new coordinate. A
        // point at an end of the route has just one.
        if (m_pontoPressionado->m_linhaAnterior)
            ligarPontos(m_pontoPressionado->m_linhaAnterior->m_ponto1, m_pontoPressionado,
                        vista->m_cx, vista->m_cy, vista->m_z);
        if (m_pontoPressionado->m_linhaProxima)
            ligarPontos(m_pontoPressionado, m_pontoPressionado->m_linhaProxima->m_ponto2,
                        vista->m_cx, vista->m_cy, vista->m_z);
    }
    scene()->update();
}

void graphicsViewMapa::mouseReleaseEvent(QMouseEvent *evento)
{
    const QPoint p = pontoImagem(evento->pos());
    // A release outside the picture sets off no tool, but the picked item is still dropped at the
    // end.
    const bool dentro = p.x() >= 0 && p.x() <= 600 && p.y() >= 0 && p.y() <= 600;
    if (m_mapa && evento->button() == Qt::LeftButton && dentro) {
        const bool arrastar = m_mapa->acaoMarcada(sMapa::DragDrop);
        if (m_mapa->acaoMarcada(sMapa::Centralizar)) {
            m_mapa->centralizar(p.x(), p.y());
        } else if (m_mapa->acaoMarcada(sMapa::Distancia) && !arrastar) {
            medirEm(p);
        } else if (m_mapa->acaoMarcada(sMapa::Editar) && !arrastar) {
            // With the route tool a single click does nothing: a point is put in a route by
            // mouseDoubleClickEvent().
            if (m_mapa->acaoMarcada(sMapa::DesenharArea))
                m_mapa->insPontoArea(p);
            else if (m_mapa->acaoMarcada(sMapa::DesenharRota))
                ;
            else if (m_mapa->acaoMarcada(sMapa::DesenharPontoReferencia))
                m_mapa->setPontoReferencia(p);
            else if (m_mapa->acaoMarcada(sMapa::DesenharAreaQzt))
                m_mapa->setAreaQzt(p);
        } else if (arrastar) {
            const QPoint d = evento->pos();
            // A press and release on the same spot moves nothing, so no new picture is asked for.
            if (d == m_inicioArrasto)
                return;
            sMapaServidor *vista = m_mapa->servidorAtual();
            const double dx = m_inicioArrasto.x() - d.x();
            const double dy = m_inicioArrasto.y() - d.y();
            // The map follows the hand: dragged 60 pixels to the right, dx is -60 and the centre
            // goes west by a tenth of the picture's width in longitude. Latitude grows upwards
            // while pixels grow downwards, hence the minus below: 60 pixels down take the centre
            // north.
            vista->m_cx += geometriaMapa::extensaoLongitude(vista->m_z) * (dx / 600.0);
            vista->m_cy -= geometriaMapa::extensaoLatitude(vista->m_z) * (dy / 600.0);
            m_mapa->getMapaImagem();
        }
    }
    QGraphicsView::mouseReleaseEvent(evento);
    // From here moves drag nothing until a press picks an item again.
    m_pontoPressionado = nullptr;
    m_itemArrastado = nullptr;
}

// Splits the route line under the pointer with a new point. It works only with editing and the
// route tool both marked.
void graphicsViewMapa::mouseDoubleClickEvent(QMouseEvent *evento)
{
    VELTO_LOG(SDebug::Metodos, "mouseDoubleClickEvent()\n");
    if (evento->button() != Qt::LeftButton) {
        evento->accept();
        return;
    }
    if (!m_mapa || !m_mapa->acaoMarcada(sMapa::Editar) || !m_mapa->acaoMarcada(sMapa::DesenharRota))
        return;
    QGraphicsItem *item = itemEm(pontoCena(evento->pos()));
    if (!item) {
        evento->ignore();
        return;
    }
    // A measurement's line has a type of its own, so it is never split.
    if (item->type() != tiposMapa::LinhaPontos)
        return;
    auto *linha = static_cast<graphicsLinhaPontos *>(item);
    double latitude = 0.0;
    double longitude = 0.0;
    if (!m_mapa->pixelParaCoordenada(pontoImagem(evento->pos()), latitude, longitude))
        return;
    const sMapaServidor *vista = m_mapa->servidorAtual();
    // Both ends are read before linking: the first ligarPontos() makes the new point this line's
    // m_ponto2, and 'b' could no longer be reached from it.
    graphicsPontoLinhas *a = linha->m_ponto1;
    graphicsPontoLinhas *b = linha->m_ponto2;
    graphicsPontoLinhas *novo = criarPontoRota(QString(), 0, longitude, latitude, vista->m_cx,
                                               vista->m_cy, vista->m_z, true);
    // The order matters. For a new point N between A and B, the first call turns the line A-B into
    // A-N; the second makes N-B and replaces B's link to the old line.
    ligarPontos(a, novo, vista->m_cx, vista->m_cy, vista->m_z);
    ligarPontos(novo, b, vista->m_cx, vista->m_cy, vista->m_z);
    graphicsSceneMapa::avancar(scene());
}

void graphicsViewMapa::wheelEvent(QWheelEvent *evento)
{
    VELTO_LOG(SDebug::Metodos, "wheelEvent()\n");
    // A wheel turned sideways has no vertical delta and must not count as zooming out.
    if (!m_mapa || evento->angleDelta().y() == 0)
        return;
    if (evento->angleDelta().y() > 0)
        m_mapa->zoomIn(false);
    else
        m_mapa->zoomOut(false);
    // Zooms first, then centres on the pixel under the pointer, provided it lies over the picture.
    const QPoint p = pontoImagem(evento->position().toPoint());
    if (p.x() >= 0 && p.x() <= 600 && p.y() >= 0 && p.y() <= 600)
        m_mapa->centralizar(p.x(), p.y());
}

void graphicsViewMapa::dragEnterEvent(QDragEnterEvent *evento)
{
    // Qt sends the moves and the drop only to a widget that accepted the entry.
    if (evento->mimeData())
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void graphicsViewMapa::dragMoveEvent(QDragMoveEvent *evento)
{
    if (!m_mapa)
        return;
    // QRect counts both corners: from x 100 to 199 the width is 100. A selection drawn leftwards
    // has a negative one, -49 from 100 to 50, and is passed on as it is.
    const QRect r(m_inicioZoomSelecao, evento->pos());
    m_mapa->setRectZoomSelecao(r.x() + horizontalScrollBar()->value(),
                               r.y() + verticalScrollBar()->value(), r.width(), r.height());
}

void graphicsViewMapa::dropEvent(QDropEvent *evento)
{
    if (!m_mapa)
        return;
    const int rolagemX = horizontalScrollBar()->value();
    const int rolagemY = verticalScrollBar()->value();
    // Half the sum of both ends, each with its scrolling: from 100 to 200 with the bar at 40, (100
    // + 200 + 80) / 2 = 190, the middle 150 plus 40.
    const int centroX = (m_inicioZoomSelecao.x() + evento->pos().x() + 2 * rolagemX) / 2;
    const int centroY = (m_inicioZoomSelecao.y() + evento->pos().y() + 2 * rolagemY) / 2;
    const QRect r(m_inicioZoomSelecao, evento->pos());
    m_mapa->setRectZoomSelecao(r.x() + rolagemX, r.y() + rolagemY, r.width(), r.height());
    m_mapa->calcularZoomSelecao(centroX, centroY, r.width());
}

// Lists the vehicles closest to the middle of a rectangle, nearest first. 'unidade' ends in a line
// break, which is what puts each vehicle on its own line.
QString graphicsViewMapa::textoProximos(double latitude1, double longitude1, double latitude2,
                                        double longitude2, const QString &unidade) const
{
    const double latitudeCentro = (latitude1 + latitude2) / 2.0;
    const double longitudeCentro = (longitude1 + longitude2) / 2.0;
    QList<std::pair<double, QString>> linhas;
    const QList<QStringList> proximos
        = m_conf ? m_conf->getVeiculosProximos() : QList<QStringList>();
    for (const QStringList &linha : proximos) {
        // A line needs the text to show, a latitude and a longitude, in that order; a shorter one
        // is skipped.
        if (linha.size() < 3)
            continue;
        const double km = distanciaEntre(latitudeCentro, longitudeCentro, linha.at(1).toDouble(),
                                         linha.at(2).toDouble())
                          / METROS_POR_KM;
        // Inserting after the last distance not greater than this one keeps the list sorted as it
        // grows, and equal distances in the order they came: 3, 1, 2 go in at places 0, 0 and 1.
        auto posicao = std::upper_bound(
            linhas.begin(), linhas.end(), km,
            [](double valor, const std::pair<double, QString> &l) { return valor < l.first; });
        linhas.insert(posicao,
                      {km, linha.at(0) + QLatin1Char(' ') + QString::number(km) + unidade});
    }
    QString texto;
    // The cut comes after all are sorted; stopping the loop above at ten would keep the first ten
    // met, not the nearest.
    for (int i = 0; i < linhas.size() && i < MAX_PROXIMOS; ++i)
        texto += linhas.at(i).second;
    return texto;
}

// The text for an item's tip, by its type; an empty one means that no tip is shown.
QString graphicsViewMapa::textoToolTip(QGraphicsItem *item) const
{
    const QString cabecalho = tr("\n\nVeí\u00AD"
                                 "culos Próximos:\n");
    switch (item->type()) {
    case tiposMapa::PontoRota: {
        auto *p = static_cast<graphicsPontoLinhas *>(item);
        return p->m_rotulo + QLatin1Char('\n') + formatarLatitude(p->getLatitude())
               + QLatin1Char(' ') + formatarLongitude(p->getLongitude());
    }
    case tiposMapa::LinhaDistancia:
        return static_cast<graphicsLinhaDistancia *>(item)->m_distancia;
    case tiposMapa::PontoReferencia: {
        const dadosPontoReferencia &r
            = static_cast<graphicsImagemPontoReferencia *>(item)->m_registro;
        return r.getNome() + QLatin1Char('\n') + r.getDescricao() + cabecalho
               + textoProximos(r.getLatitude1(), r.getLongitude1(), r.getLatitude2(),
                               r.getLongitude2(), QStringLiteral("km\n"));
    }
    case tiposMapa::Area:
        return static_cast<graphicsImagemArea *>(item)->m_nome;
    case tiposMapa::ImagemVeiculo:
        return m_mapa ? m_mapa->textoDoVeiculo(static_cast<graphicsImagemVeiculo *>(item))
                      : QString();
    case tiposMapa::AreaQzt: {
        const dadosAreaQzt &r = static_cast<graphicsImagemAreaQzt *>(item)->m_registro;
        return r.getNome() + QLatin1Char('\n') + r.getDescricao() + cabecalho
               + textoProximos(r.getLatitude1(), r.getLongitude1(), r.getLatitude2(),
                               r.getLongitude2(), QStringLiteral(" km\n"));
    }
    // Every point of a measurement tells the total so far, while a line tells its own length
    // alone.
    case tiposMapa::PontoDistancia:
        return m_textoTotal;
    default:
        VELTO_LOG(SDebug::Metodos, "tooltip type=%u\n", unsigned(item->type()));
        return QString();
    }
}

void graphicsViewMapa::eventoToolTip(QHelpEvent *evento)
{
    if (!m_mapa)
        return;
    // A tip the viewport left unanswered reaches the view in the view's own coordinates.
    const QPoint posicao = viewport()->mapFrom(this, evento->pos());
    const QPoint p = pontoImagem(posicao);
    // Before any item is looked up, so the pointer's coordinates are shown over empty map too.
    m_mapa->exibirCoordenadas(p.x(), p.y());
    // Takes the position without the scrolling, as items() adds it: with the picture's pixel it
    // would count twice.
    QGraphicsItem *item = itemEm(pontoCena(posicao));
    if (!item)
        return;
    const QString texto = textoToolTip(item);
    // Names and descriptions come from the server.
    if (!texto.isEmpty())
        QToolTip::showText(evento->globalPos(), dicaTextoSimples(texto));
}

// Takes an inner point out of a route and joins its neighbours. For A-P-B the line A-P is kept and
// made to reach B, and P goes with the line P-B.
void graphicsViewMapa::excluirPontoRota(graphicsPontoLinhas *ponto)
{
    VELTO_LOG(SDebug::Metodos, "excluir ponto\n");
    graphicsLinhaPontos *anterior = ponto->m_linhaAnterior;
    graphicsLinhaPontos *proxima = ponto->m_linhaProxima;
    // A point at an end lacks one of the lines and has no neighbours to join, so it stays.
    if (!anterior || !proxima) {
        VELTO_LOG(SDebug::Metodos, "ponto da extremidade!\n");
        return;
    }
    // Both links are set while 'proxima' still exists, since the next point is known only through
    // it.
    anterior->m_ponto2 = proxima->m_ponto2;
    proxima->m_ponto2->m_linhaAnterior = anterior;
    delete proxima;
    delete ponto;
    // The press that came before may have picked the deleted point; left set, these would point to
    // freed memory at the next move.
    m_itemArrastado = nullptr;
    m_pontoPressionado = nullptr;
    // The kept line still has its old geometry: re-placing the overlays is what draws it to the
    // next point.
    reporFundo();
    graphicsSceneMapa::avancar(scene());
}

void graphicsViewMapa::contextMenuEvent(QContextMenuEvent *evento)
{
    VELTO_LOG(SDebug::Metodos, "contextMenuEvent()\n");
    if (!m_mapa || !m_mapa->isEnabled())
        return;
    const QPoint p = pontoCena(evento->pos());
    QGraphicsItem *item = itemEm(p);
    if (!item) {
        VELTO_LOG(SDebug::Metodos, "mnmapa\n");
        // One menu of each kind is kept at a time: the last one is deleted when the next is asked
        // for, not when it closes.
        delete m_menuMapa.data();
        // "Centralizar" re-centres on the picture's pixel, which scrolling moves away from p.
        const QPoint pixel = pontoImagem(evento->pos());
        m_menuMapa = new sMenuMapa(tr("Menu do mapa"), m_mapa, pixel.x(), pixel.y(), nullptr);
        evento->accept();
        m_menuMapa->exec(evento->globalPos());
        return;
    }
    switch (item->type()) {
    case tiposMapa::PontoRota:
        VELTO_LOG(SDebug::Metodos, "rota\n");
        // Here a right click acts at once, with no menu, and only with editing and the route tool
        // both marked.
        if (m_mapa->acaoMarcada(sMapa::Editar) && m_mapa->acaoMarcada(sMapa::DesenharRota))
            excluirPontoRota(static_cast<graphicsPontoLinhas *>(item));
        break;
    case tiposMapa::PontoReferencia:
        VELTO_LOG(SDebug::Metodos, "PontoReferencia\n");
        delete m_menuPontoReferencia.data();
        m_menuPontoReferencia
            = new sMenuPontoReferencia(tr("Menu do ponto de referência"),
                                       static_cast<graphicsImagemPontoReferencia *>(item), nullptr);
        evento->accept();
        m_menuPontoReferencia->exec(evento->globalPos());
        break;
    case tiposMapa::Area:
        VELTO_LOG(SDebug::Metodos, "Area\n");
        delete m_menuArea.data();
        m_menuArea
            = new sMenuArea(tr("Menu da área"), static_cast<graphicsImagemArea *>(item), nullptr);
        evento->accept();
        m_menuArea->exec(evento->globalPos());
        break;
    case tiposMapa::AreaQzt:
        VELTO_LOG(SDebug::Metodos, "Area_QZT\n");
        delete m_menuAreaQzt.data();
        m_menuAreaQzt = new sMenuAreaQzt(tr("Menu da área QZT"),
                                         static_cast<graphicsImagemAreaQzt *>(item), nullptr);
        evento->accept();
        m_menuAreaQzt->exec(evento->globalPos());
        break;
    // Vehicles and lines have no menu here; the event is left as it came.
    default:
        break;
    }
}

#include "moc_graphicsviewmapa.cpp"
