// Map window: areas, QZT areas and reference points, shown and drawn.
#include "areas/frmcadarea.h"
#include "comum/sdebug.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "sessao/cliconf.h"

#include <QAction>

#include <cmath>

namespace {

// Shows areas, QZT areas and reference points on the map, removes them and turns mouse positions
// into new ones. Stored objects requested through the exibir methods become items in m_areas,
// m_areasQzt or m_pontosReferencia and are found again by id. A drawing stays outside these lists,
// in a temporary item; the inicia methods first call apagarTemporarios, so starting one drawing
// discards the others. Mouse positions fill that item with both pixels and coordinates until a
// salvar method is called. All of them share the centre and zoom held in m_servidorAtual.
constexpr uint64_t ZOOM_OBJETO = 9765;
constexpr double LATITUDE_BRASIL = -14.235;
constexpr double LONGITUDE_BRASIL = -51.925;
constexpr int LADO_PONTO_REFERENCIA = 20;
constexpr int LADO_INICIAL_AREA_QZT = 40;
// No QZT square is drawn wider than ten pictures, whatever minimum area the server asks for.
constexpr int LADO_MAXIMO_AREA_QZT = 6000;
constexpr uint32_t RASTREIO_PONTO_REFERENCIA = 102;
constexpr uint32_t RASTREIO_AREA_QZT = 103;

bool coordenadaValida(double latitude, double longitude)
{
    // The limits themselves are accepted. The pair 0, 0 counts as no position, but a single zero
    // is fine: latitude 0 with longitude -51.925 passes. NaN fails the comparisons and is
    // rejected.
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0
           && !(latitude == 0.0 && longitude == 0.0);
}

// The rectangle spanned by an anchor and a second pixel, whichever way the second lies.
QRect retanguloNormalizado(const QPoint &a, const QPoint &b)
{
    // A QRect built from two points includes both, so it is one pixel wider and higher than their
    // distance; the adjustment takes that back. Points (10, 10) and (30, 25) give 21 by 16 at
    // first and 20 by 15 after it.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
        .adjusted(0, 0, -1, -1);
}

// A placed drawing follows the drag: from the anchor's corner of the spanned rectangle, as wide
// and high as the drag.
QRect retanguloArrastado(const QPoint &ancora, const QPoint &p)
{
    // With the anchor at (100, 80) and the mouse at (60, 110), the result starts at (60, 80) and
    // measures 40 by 30. A drag back onto the anchor gives an empty rectangle.
    return QRect(retanguloNormalizado(ancora, p).topLeft(),
                 QSize(std::abs(p.x() - ancora.x()), std::abs(p.y() - ancora.y())));
}

template <typename Item, typename Chave>
Item *primeiroCom(const QList<Item *> &lista, uint32_t id, Chave chave)
{
    // A linear search: the first match wins, and callers must handle the null returned when the id
    // is not listed.
    for (Item *item : lista)
        if (chave(item) == id)
            return item;
    return nullptr;
}

// Takes the items of these ids out of the list and the scene.
template <typename Item, typename Chave>
void removerDaLista(QList<Item *> &lista, const QList<uint32_t> &ids, Chave chave)
{
    for (uint32_t id : ids) {
        if (Item *item = primeiroCom(lista, id, chave)) {
            // The pointer leaves the list before the item is destroyed, so the list never holds a
            // dangling one. Destroying a QGraphicsItem also takes it out of its scene. Ids that
            // are not listed are skipped.
            lista.removeOne(item);
            delete item;
        }
    }
}

// Shows a stored record on the map: its item, made when the list has none, takes the record
// and its place in the picture.
template <typename Item, typename Registro, typename Chave>
void mostrarNaLista(const sMapa &mapa, QList<Item *> &lista, const Registro &registro, uint32_t id,
                    Chave chave, bool visivel)
{
    Item *item = primeiroCom(lista, id, chave);
    // Showing the same id again reuses its item, so a repeated request refreshes the record
    // instead of stacking a second item on the first.
    if (!item) {
        item = new Item(mapa.cena(), mapa.view());
        lista.append(item);
    }
    item->m_registro = registro;
    const sMapaServidor *servidor = mapa.servidorAtual();
    // The x value is the longitude and the y value the latitude, as centralizarEm stores them.
    item->ajustarPosicao(servidor->m_cx, servidor->m_cy, servidor->m_z);
    if (!item->scene())
        mapa.cena()->addItem(item);
    item->setVisible(visivel);
}

uint32_t idDoPonto(graphicsImagemPontoReferencia *item)
{
    return item->m_registro.getPoreoid();
}

uint32_t idDaAreaQzt(graphicsImagemAreaQzt *item)
{
    return item->m_registro.getAreqztoid();
}

} // namespace

// The drawing goes with its items (a new drawing starts, or the drawing mode ends): the answer
// to its save, when it comes, must not end the next one.
void sMapa::apagarTemporarios()
{
    // Besides dropping the pending answer, this method must leave the three pointers null:
    // insPontoArea, setPontoReferencia, setAreaQzt and desenharOuSalvar test them to learn whether
    // a drawing exists.
    m_salvamento->esquecer();
    VELTO_LOG(SDebug::Metodos, "deletando ponto de referencia\n");
    delete m_pontoReferenciaTemp;
    m_pontoReferenciaTemp = nullptr;
    VELTO_LOG(SDebug::Metodos, "deletando area\n");
    delete m_areaTemp;
    m_areaTemp = nullptr;
    VELTO_LOG(SDebug::Metodos, "deletando area QZT\n");
    delete m_areaQztTemp;
    m_areaQztTemp = nullptr;
}

void sMapa::iniciarDesenho(Acao desenho)
{
    // A route being shown or edited gives up its points before another drawing starts.
    if (m_rotoid != 0)
        removerPontosRota();
    comecarEdicao();
    // Any value other than DesenharArea and DesenharPontoReferencia ends in the QZT branch, so
    // callers may pass only these two or DesenharAreaQzt.
    if (desenho == DesenharArea)
        iniciaArea();
    else if (desenho == DesenharPontoReferencia)
        iniciaPontoReferencia();
    else
        iniciaAreaQzt();
    marcarAcoesDesenho(desenho, true);
    // The server's smallest area, against which the drawing is checked when it is saved.
    if (desenho != DesenharPontoReferencia)
        emit getAreaMinima(this);
}

void sMapa::centralizarEm(double latitude, double longitude, uint64_t zoom)
{
    // Centre and zoom are all set before the single getMapaImagem call, so the picture is
    // requested once and for the complete new position. The parameters come latitude first, while
    // the members keep longitude in m_cx.
    m_servidorAtual->m_cy = latitude;
    m_servidorAtual->m_cx = longitude;
    m_servidorAtual->m_z = zoom;
    getMapaImagem();
}

void sMapa::adicionarArea()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    iniciarDesenho(DesenharArea);
}

void sMapa::iniciaArea()
{
    apagarTemporarios();
    m_areaTemp = new graphicsImagemArea(m_cena, m_view);
    // Id 0 stands for an area not stored yet; editarArea replaces it with the real id.
    m_areaTemp->m_areoid = 0;
    m_areaTemp->m_nome = tr("Nova área");
    m_areaTemp->show();
    m_cena->addItem(m_areaTemp);
    avancarCena();
}

void sMapa::insPontoArea(QPoint p)
{
    double latitude = 0.0;
    double longitude = 0.0;
    // A click on the edge has no coordinate and adds no point.
    if (!m_areaTemp || !pixelParaCoordenada(p, latitude, longitude))
        return;
    // m_poligono holds pixels and m_pontos the same vertices as coordinates. They must grow
    // together so that index i means the same vertex in both; note that ponto takes the longitude
    // first.
    m_areaTemp->m_poligono.append(QPointF(p));
    m_areaTemp->m_pontos.append(ponto(longitude, latitude));
    m_areaTemp->setPolygon(m_areaTemp->m_poligono);
    if (!m_areaTemp->scene())
        m_cena->addItem(m_areaTemp);
    m_areaTemp->show();
    avancarCena();
}

void sMapa::ocultarArea()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Unchecking the action emits toggled, whose handler calls cancelarDesenho. If the action is
    // already unchecked no signal is emitted and nothing happens.
    m_acoes[DesenharArea]->setChecked(false);
}

// An area shown on the map becomes the polygon being drawn, keeping its id, so that its save
// updates it.
void sMapa::editarArea(uint32_t areoid)
{
    VELTO_LOG(SDebug::Metodos, "editarArea()\n");
    const graphicsImagemArea *mostrada
        = primeiroCom(m_areas, areoid, [](graphicsImagemArea *a) { return a->m_areoid; });
    if (!mostrada)
        return;
    // The values are copied out before adicionarArea prepares the new drawing, so they do not
    // depend on what it does to the shown item. They are written only after it, because iniciaArea
    // replaces m_areaTemp and gives it a default id and name.
    const QString nome = mostrada->m_nome;
    const QList<ponto> vertices = mostrada->m_pontos;
    const QPolygonF poligono = mostrada->m_poligono;
    adicionarArea();
    m_areaTemp->m_areoid = areoid;
    m_areaTemp->m_nome = nome;
    m_areaTemp->m_pontos = vertices;
    m_areaTemp->m_poligono = poligono;
    m_areaTemp->setPolygon(poligono);
    avancarCena();
}

void sMapa::exibirArea(QList<uint32_t> areoids)
{
    VELTO_LOG(SDebug::Metodos, "exibirArea()\n");
    m_areasSolicitadas = areoids.size();
    m_areasRespondidas = 0;
    // One request goes out for each area, and the answers come back through getPontosAreaOk. For
    // ids 5, 9 and 12, m_ultimaAreaSolicitada ends as 12, so only the answer for 12 moves the map.
    for (uint32_t id : qAsConst(areoids)) {
        emit getPontosArea(m_frmCadArea, id);
        m_ultimaAreaSolicitada = id;
    }
}

void sMapa::getPontosAreaOk(uint16_t ticket, uint32_t areoid, QList<double> lstlatitudes,
                            QList<double> lstlongitudes)
{
    VELTO_LOG(SDebug::Metodos, "getPontosAreaOk()\n");
    ++m_areasRespondidas;
    // Points requested by anyone but the area form are not meant for this display and are ignored.
    if (m_conf->getComando(ticket).solicitante != m_frmCadArea)
        return;
    const QStringList linha = m_conf->getArea(areoid);
    // The visibility switch is usable only while the configuration knows the area; an empty row
    // disables it.
    m_acoes[VisAreas]->setEnabled(!linha.isEmpty());
    graphicsImagemArea *item
        = primeiroCom(m_areas, areoid, [](graphicsImagemArea *a) { return a->m_areoid; });
    // A known area loses its old vertices first, or a second answer would append the same outline
    // to itself.
    if (item) {
        item->m_poligono.clear();
        item->m_pontos.clear();
    } else {
        item = new graphicsImagemArea(m_cena, m_view);
        item->m_areoid = areoid;
        item->m_nome = linha.value(1);
        m_areas.append(item);
    }
    // The two lists should match; a longer one is not walked past the shorter.
    const int quantidade = std::min(lstlatitudes.size(), lstlongitudes.size());
    for (int j = 0; j < quantidade; ++j) {
        // pixelNaVista takes latitude then longitude, ponto the reverse. Swapping either pair
        // would still compile.
        item->m_poligono.append(pixelNaVista(lstlatitudes.at(j), lstlongitudes.at(j)));
        item->m_pontos.append(ponto(lstlongitudes.at(j), lstlatitudes.at(j)));
    }
    item->setPolygon(item->m_poligono);
    if (acaoMarcada(VisAreas)) {
        item->show();
        if (!item->scene())
            m_cena->addItem(item);
    } else {
        item->hide();
    }
    // The map moves to the first vertex of the last area requested, so several answers do not make
    // it jump from one to the next. The count check keeps at(0) off an empty list.
    if (areoid == m_ultimaAreaSolicitada && quantidade > 0)
        centralizarEm(lstlatitudes.at(0), lstlongitudes.at(0), ZOOM_OBJETO);
    avancarCena();
}

void sMapa::removerArea(QList<uint32_t> areoids)
{
    VELTO_LOG(SDebug::Metodos, "removerArea()\n");
    removerDaLista(m_areas, areoids, [](graphicsImagemArea *a) { return a->m_areoid; });
    avancarCena();
}

template <typename Item>
void sMapa::desenharOuSalvar(bool desenhar, Acao desenho, Item *&temporario,
                             void (sMapa::*iniciar)(), void (sMapa::*salvar)())
{
    if (desenhar) {
        iniciarDesenho(desenho);
        return;
    }
    // Three cases lead to the save. A temporary item left while its drawing action is unchecked
    // has its record reset to defaults; with no item, iniciar makes a new one; an item whose
    // action is still checked is saved exactly as drawn.
    if (temporario && !acaoMarcada(desenho))
        temporario->m_registro = {};
    else if (!temporario)
        (this->*iniciar)();
    (this->*salvar)();
}

void sMapa::adicionarPontoReferencia(bool desenhar)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    desenharOuSalvar(desenhar, DesenharPontoReferencia, m_pontoReferenciaTemp,
                     &sMapa::iniciaPontoReferencia, &sMapa::salvar_ponto_referencia);
}

void sMapa::iniciaPontoReferencia()
{
    apagarTemporarios();
    m_pontoReferenciaTemp = new graphicsImagemPontoReferencia(m_cena, m_view);
    m_cena->addItem(m_pontoReferenciaTemp);
    avancarCena();
}

sMapa::Cantos sMapa::cantosDosPixels(const QRect &retangulo) const
{
    Cantos c;
    pixelParaCoordenada(retangulo.topLeft(), c.latitude1, c.longitude1);
    // bottomRight() would fall one pixel short, since QRect counts its last pixel as inside. For a
    // 20 by 20 square at (100, 50) it gives (119, 69), while this sum gives the true far corner,
    // (120, 70).
    pixelParaCoordenada(retangulo.topLeft() + QPoint(retangulo.width(), retangulo.height()),
                        c.latitude2, c.longitude2);
    return c;
}

dadosPontoReferencia sMapa::pontoReferenciaDosPixels(const dadosPontoReferencia &base,
                                                     const QRect &retangulo) const
{
    const Cantos c = cantosDosPixels(retangulo);
    // Only the four corner coordinates are new; everything else is carried over from base, so
    // moving a point loses none of its other data.
    return dadosPontoReferencia(base.getPoreoid(), base.getIdEmbarcado(), base.getNome(),
                                base.getDescricao(), c.latitude1, c.longitude1, c.latitude2,
                                c.longitude2, base.getAcao(), base.getEmbarcado(), base.getLogin(),
                                base.getJaFoiEmbarcado());
}

dadosAreaQzt sMapa::areaQztDosPixels(const dadosAreaQzt &base, const QString &nome,
                                     const QRect &retangulo) const
{
    const Cantos c = cantosDosPixels(retangulo);
    // The name is passed separately because a new area receives one at its first placement, when
    // base has none yet.
    return dadosAreaQzt(base.getAreqztoid(), nome, base.getDescricao(), c.latitude1, c.longitude1,
                        c.latitude2, c.longitude2, base.getLogin(), base.getDtAlteracao(),
                        base.getRegra(), 0);
}

template <typename Item>
void sMapa::mostrarTemporario(Item *item, const QRect &retangulo)
{
    item->setRect(retangulo);
    // iniciaAreaQzt does not add its item to the scene, so a QZT drawing enters it here once it
    // has a rectangle. The test avoids adding an item twice.
    if (!item->scene())
        m_cena->addItem(item);
    item->show();
    avancarCena();
}

template <typename Item, typename Registro>
void sMapa::editarTemporario(Item *&temporario, void (sMapa::*iniciar)(), const Registro &registro,
                             void (sMapa::*salvar)())
{
    (this->*iniciar)();
    // temporario is a reference to the member pointer, so it now names the item iniciar has just
    // made; a copy would still point to the one it deleted. The start must also precede the save,
    // because apagarTemporarios makes m_salvamento forget whatever save is pending.
    temporario->m_registro = registro;
    temporario->ajustarPosicao(m_servidorAtual->m_cx, m_servidorAtual->m_cy, m_servidorAtual->m_z);
    if (!temporario->scene())
        m_cena->addItem(temporario);
    (this->*salvar)();
}

template <typename Item, typename Chave>
void sMapa::removerDoMapa(QList<Item *> &lista, const QList<uint32_t> &ids, Chave chave,
                          uint32_t rastreio)
{
    removerDaLista(lista, ids, chave);
    // Sent once per call, however many ids were given or found.
    emit enviarRastreabilidade(this, rastreio, QStringLiteral("REMOVER DO MAPA"));
    avancarCena();
}

void sMapa::setPontoReferencia(QPoint p)
{
    if (!m_pontoReferenciaTemp || p.x() <= 0 || p.y() <= 0)
        return;
    graphicsImagemPontoReferencia *item = m_pontoReferenciaTemp;
    QRect retangulo;
    dadosPontoReferencia base = item->m_registro;
    // An empty name marks a drawing not placed yet. The first position fixes the anchor and gives
    // a 20-pixel square, and the name "novo" sends later positions to the other branch. A first
    // position of (100, 80) followed by (150, 120) turns the square into a rectangle of 50 by 40
    // from the same corner.
    if (base.getNome().isEmpty()) {
        VELTO_LOG(SDebug::Metodos, "criando ponto ref imagem\n");
        m_ancoraDesenho = p;
        retangulo = QRect(p.x(), p.y(), LADO_PONTO_REFERENCIA, LADO_PONTO_REFERENCIA);
        // The zero coordinates are placeholders: pontoReferenciaDosPixels fills in the corners
        // below.
        base = dadosPontoReferencia(0, 1, tr("novo"), QString(), 0, 0, 0, 0, QString(), 1,
                                    QString(), 0);
    } else {
        VELTO_LOG(SDebug::Metodos, "movendo ponto ref imagem\n");
        // Drawn and stored alike: corner 1 north-west, corner 2 south-east.
        retangulo = retanguloArrastado(m_ancoraDesenho, p);
    }
    item->m_registro = pontoReferenciaDosPixels(base, retangulo);
    mostrarTemporario(item, retangulo);
}

void sMapa::ocultarPontoReferencia()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_acoes[DesenharPontoReferencia]->setChecked(false);
}

void sMapa::exibirPontoReferencia(QList<uint32_t> poreoids)
{
    VELTO_LOG(SDebug::Metodos, "exibirPontoReferencia\n");
    double latitudeCentro = LATITUDE_BRASIL;
    double longitudeCentro = LONGITUDE_BRASIL;
    bool achouValido = false;
    for (uint32_t id : qAsConst(poreoids)) {
        const dadosPontoReferencia registro = m_conf->getPontoReferencia(id);
        // The last valid record decides the centre. An invalid one loses only this say and is
        // still passed to mostrarNaLista: with a valid point followed by one at 0, 0, the map
        // centres on the first.
        if (coordenadaValida(registro.getLatitude1(), registro.getLongitude1())) {
            latitudeCentro = registro.getLatitude1();
            longitudeCentro = registro.getLongitude1();
            achouValido = true;
        } else {
            VELTO_LOG(SDebug::Metodos,
                      "AVISO [MIRO-15494]: Ponto de referencia ignorado (coordenada invalida) "
                      "poreoid=%u lat=%f lon=%f\n",
                      id, registro.getLatitude1(), registro.getLongitude1());
        }
        mostrarNaLista(*this, m_pontosReferencia, registro, id, idDoPonto,
                       acaoMarcada(VisPontosReferencia));
    }
    // An empty list leaves centre and zoom as they are. When ids were given but none was valid,
    // the default coordinates still hold and the map goes there.
    if (!poreoids.isEmpty()) {
        if (!achouValido)
            VELTO_LOG(SDebug::Metodos,
                      "AVISO [MIRO-15494]: Nenhum ponto de referencia com coordenada valida "
                      "encontrado. Usando coordenada padrao (centro do Brasil).\n");
        centralizarEm(latitudeCentro, longitudeCentro, ZOOM_OBJETO);
    }
    avancarCena();
}

void sMapa::removerPontoReferencia(QList<uint32_t> poreoids)
{
    VELTO_LOG(SDebug::Metodos, "removerPontoReferencia\n");
    removerDoMapa(m_pontosReferencia, poreoids, idDoPonto, RASTREIO_PONTO_REFERENCIA);
}

void sMapa::editar_ponto_referencia(dadosPontoReferencia &registro)
{
    VELTO_LOG(SDebug::Metodos, "editar_ponto_referencia()\n");
    editarTemporario(m_pontoReferenciaTemp, &sMapa::iniciaPontoReferencia, registro,
                     &sMapa::salvar_ponto_referencia);
    emit getPontosReferencia(this);
}

void sMapa::adicionarAreaQzt(bool desenhar)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    desenharOuSalvar(desenhar, DesenharAreaQzt, m_areaQztTemp, &sMapa::iniciaAreaQzt,
                     &sMapa::salvar_area_qzt);
}

void sMapa::iniciaAreaQzt()
{
    apagarTemporarios();
    m_areaQztTemp = new graphicsImagemAreaQzt(m_cena, m_view);
    // This name belongs to the item, not to its record. The record's name has to stay empty until
    // setAreaQzt places the square, because that is how it recognises a new drawing.
    m_areaQztTemp->m_nome = tr("Nova área QZT");
    avancarCena();
}

// Finds a side in pixels, from 40 up to the cap, whose square at this position covers m_areaMinima
// on the ground. It measures trial squares through areaQztDosPixels, so the result follows the
// current position and zoom. At the cap, the square may still be smaller than the minimum.
int sMapa::ladoAreaQzt(int x, int y) const
{
    const auto areaDoLado = [&](int lado) {
        return calcularAreaRetangulo(areaQztDosPixels({}, QString(), QRect(x, y, lado, lado)));
    };
    const double minimo = double(m_areaMinima);
    int lado = LADO_INICIAL_AREA_QZT;
    const double inicial = areaDoLado(lado);
    // If 40 pixels cover 1000 units and the minimum is 10000, the estimate is 40 times the root of
    // 10, or 126 after truncation. That covers about 9922, so the loop below takes one step to
    // 127, which covers about 10080.
    if (inicial >= minimo)
        return lado;
    // The ground area grows with the square of the side: start from that estimate, then
    // step up the few pixels truncation leaves, never past the cap.
    if (inicial > 0.0)
        lado = int(
            std::min(double(LADO_MAXIMO_AREA_QZT), std::floor(lado * std::sqrt(minimo / inicial))));
    else
        lado = LADO_MAXIMO_AREA_QZT;
    // The loop only steps up, so an estimate that overshoots is kept. An initial area of zero
    // starts at the cap and skips the loop.
    lado = std::max(lado, LADO_INICIAL_AREA_QZT);
    while (lado < LADO_MAXIMO_AREA_QZT && areaDoLado(lado) < minimo)
        ++lado;
    return lado;
}

void sMapa::setAreaQzt(QPoint p)
{
    if (!m_areaQztTemp || p.x() <= 0 || p.y() <= 0)
        return;
    graphicsImagemAreaQzt *item = m_areaQztTemp;
    const dadosAreaQzt base = item->m_registro;
    QRect retangulo;
    QString nome = base.getNome();
    if (nome.isEmpty()) {
        VELTO_LOG(SDebug::Metodos, "criando área QZT\n");
        m_ancoraDesenho = p;
        // The anchor pixel is the square's top-left corner, so the size is measured from the very
        // place where it will be drawn.
        const int lado = ladoAreaQzt(p.x(), p.y());
        retangulo = QRect(p.x(), p.y(), lado, lado);
        nome = tr("novaArea");
    } else {
        VELTO_LOG(SDebug::Metodos, "movendo área QZT\n");
        retangulo = retanguloArrastado(m_ancoraDesenho, p);
    }
    item->m_registro = areaQztDosPixels(base, nome, retangulo);
    mostrarTemporario(item, retangulo);
}

void sMapa::ocultarAreaQzt()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_acoes[DesenharAreaQzt]->setChecked(false);
}

void sMapa::exibirAreaQzt(QList<uint32_t> areqztoids)
{
    VELTO_LOG(SDebug::Metodos, "exibirAreaQzt\n");
    dadosAreaQzt ultimo;
    for (uint32_t id : qAsConst(areqztoids)) {
        const dadosAreaQzt registro = m_conf->getAreaQzt(id);
        ultimo = registro;
        mostrarNaLista(*this, m_areasQzt, registro, id, idDaAreaQzt, acaoMarcada(VisAreasQzt));
    }
    // The last id in the list decides the centre; an empty list leaves the map where it is.
    if (!areqztoids.isEmpty())
        centralizarEm(ultimo.getLatitude1(), ultimo.getLongitude1(), ZOOM_OBJETO);
    avancarCena();
}

void sMapa::removerAreaQzt(QList<uint32_t> areqztoids)
{
    VELTO_LOG(SDebug::Metodos, "removerAreaQzt\n");
    removerDoMapa(m_areasQzt, areqztoids, idDaAreaQzt, RASTREIO_AREA_QZT);
}

void sMapa::editarAreaQzt(dadosAreaQzt &registro)
{
    VELTO_LOG(SDebug::Metodos, "editarAreaQzt()\n");
    editarTemporario(m_areaQztTemp, &sMapa::iniciaAreaQzt, registro, &sMapa::salvar_area_qzt);
    emit getAreasQzt(this);
}
