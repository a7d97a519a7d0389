// Map window: viewport, zoom, picture requests and the map source.
#include "comum/sdebug.h"
#include "mapa/geometriamapa.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"

#include <QAction>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <cmath>

using namespace geometriaMapa;

namespace {

constexpr int MAX_CIDADE = 48;
constexpr int MAX_UF = 16;
// Added to the MapServer's host as well as kept in m_porta; the portal's port goes to m_porta
// alone.
constexpr uint16_t PORTA_MAPSERVER = 8080;
constexpr uint16_t PORTA_PORTAL = 80;

} // namespace

// Linear mapping around the view's centre, where zoom over the divisor is the extent in degrees.
// On a picture 600 wide, x = 300 gives m_cx itself and x = 150 gives m_cx less a quarter of the
// extent. Pixels past the right or bottom edge are not refused: the mapping simply goes on.
bool sMapa::pixelParaCoordenada(int x, int y, int width, int height, int divisorLongitude,
                                int divisorLatitude, double &latitude, double &longitude) const
{
    // A pixel on or beyond the top or left edge has no coordinate; callers never see an
    // unset value.
    latitude = 0.0;
    longitude = 0.0;
    // The zero tests also keep the divisions below from dividing by zero.
    if (x <= 0 || y <= 0 || width <= 0 || height <= 0 || divisorLongitude == 0
        || divisorLatitude == 0)
        return false;
    const double zoom = double(m_servidorAtual->m_z);
    longitude = m_servidorAtual->m_cx - (zoom / divisorLongitude) * 0.5
                + (zoom / divisorLongitude) * (double(x) / double(width));
    // The signs are the reverse of the longitude's, since y grows downwards and latitude upwards:
    // y = 150 of 600 lies a quarter of the extent north of m_cy.
    latitude = m_servidorAtual->m_cy + (zoom / divisorLatitude) * 0.5
               - (zoom / divisorLatitude) * (double(y) / double(height));
    return true;
}

bool sMapa::pixelParaCoordenada(const QPoint &pixel, double &latitude, double &longitude) const
{
    return pixelParaCoordenada(pixel.x(), pixel.y(), LARGURA, ALTURA, DIVISOR_LONGITUDE,
                               DIVISOR_LATITUDE, latitude, longitude);
}

// The caller gives the centre and zoom, so the view need not be the current one, as it is in
// pixelNaVista. Mind the order of the arguments: latitude comes first for the point, longitude
// first for the centre.
void sMapa::coordenadaParaPixel(double latitude, double longitude, double lon0, double lat0,
                                uint64_t zoom, int &x, int &y)
{
    const QPoint p = pixelDaCoordenada(latitude, longitude, lon0, lat0, zoom);
    x = p.x();
    y = p.y();
}

QPoint sMapa::pixelNaVista(double latitude, double longitude) const
{
    return pixelDaCoordenada(latitude, longitude, m_servidorAtual->m_cx, m_servidorAtual->m_cy,
                             m_servidorAtual->m_z);
}

void sMapa::exibirCoordenadas(int x, int y)
{
    double latitude = 0.0;
    double longitude = 0.0;
    // With no coordinate under the pointer the label keeps its last text.
    if (!pixelParaCoordenada(QPoint(x, y), latitude, longitude))
        return;
    m_rotuloCoordenadas->setText(formatarLatitude(latitude) + QLatin1Char(' ')
                                 + formatarLongitude(longitude));
}

void sMapa::centralizar(int x, int y)
{
    double latitude = 0.0;
    double longitude = 0.0;
    if (!pixelParaCoordenada(QPoint(x, y), latitude, longitude))
        return;
    // Both values are worked out before either is stored, because the conversion itself reads m_cx
    // and m_cy.
    m_servidorAtual->m_cx = longitude;
    m_servidorAtual->m_cy = latitude;
    getMapaImagem();
}

// A smaller m_z shows a smaller area, and the ladder's earlier steps are the closer ones. A zoom
// that is not on the ladder, or is already its first step, is left as it is and no picture is
// asked for.
void sMapa::zoomIn(bool atuMapa)
{
    const uint64_t atual = m_servidorAtual->m_z;
    const auto nivel = std::find(ESCADA_ZOOM.begin(), ESCADA_ZOOM.end(), atual);
    if (nivel == ESCADA_ZOOM.end() || nivel == ESCADA_ZOOM.begin())
        return;
    const uint64_t novo = *(nivel - 1);
    // Without atuMapa only the level is stored, so the caller must ask for the picture itself.
    if (atuMapa)
        aplicarZoom(novo);
    else
        m_servidorAtual->m_z = novo;
}

void sMapa::zoomOut(bool atuMapa)
{
    const uint64_t atual = m_servidorAtual->m_z;
    const auto nivel = std::find(ESCADA_ZOOM.begin(), ESCADA_ZOOM.end(), atual);
    // The test for a missing level must come first: nivel + 1 may not be formed from the end
    // iterator.
    if (nivel == ESCADA_ZOOM.end() || nivel + 1 == ESCADA_ZOOM.end())
        return;
    const uint64_t novo = *(nivel + 1);
    if (atuMapa)
        aplicarZoom(novo);
    else
        m_servidorAtual->m_z = novo;
}

void sMapa::setRectZoomSelecao(double x, double y, double width, double height)
{
    // The first call only creates the rectangle, hidden, and hands it to the scene; from the
    // second call on it is shown and follows the given bounds.
    if (!m_retanguloZoom) {
        m_retanguloZoom = new QGraphicsRectItem(x, y, width, height);
        m_retanguloZoom->setBrush(QBrush(Qt::black, Qt::Dense6Pattern));
        m_retanguloZoom->hide();
        m_cena->addItem(m_retanguloZoom);
        avancarCena();
        return;
    }
    m_retanguloZoom->show();
    m_retanguloZoom->setRect(x, y, width, height);
}

// Takes the selection's centre and width in pixels. The centre is converted while m_z is still the
// zoom the selection was drawn at; applying the new zoom first would put the centre elsewhere.
void sMapa::calcularZoomSelecao(int x, int y, double width)
{
    double latitude = 0.0;
    double longitude = 0.0;
    // A selection centred on the edge keeps the old centre.
    if (pixelParaCoordenada(QPoint(x, y), latitude, longitude)) {
        m_servidorAtual->m_cx = longitude;
        m_servidorAtual->m_cy = latitude;
    }
    if (width > 0.0) {
        // The narrower the selection, the closer the zoom: with m_w 600 and a selection of 150 the
        // ratio is 4, and a zoom of 625000 becomes 156250.
        const float razao = float(m_servidorAtual->m_w) / float(width);
        const double novo = std::fabs(double(float(m_servidorAtual->m_z) / razao));
        // A result under 1 would be cut to a zoom of 0 by the cast, so anything outside the range
        // keeps the present zoom.
        if (novo >= 1.0 && novo <= double(ZOOM_MAXIMO))
            aplicarZoom(uint64_t(novo));
    }
    if (m_retanguloZoom)
        m_retanguloZoom->hide();
}

void sMapa::verMapa(double latitude, double longitude, bool mostrarJanela, uint64_t zoom)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_servidorAtual->m_cx = longitude;
    m_servidorAtual->m_cy = latitude;
    // The map only zooms in here, never out.
    if (zoom < m_servidorAtual->m_z)
        m_servidorAtual->m_z = zoom;
    // Asked for even when the window is not to be shown, so the picture follows the new centre
    // either way.
    getMapaImagem();
    if (mostrarJanela) {
        show();
        raise();
    }
}

// Each change of view ends here. The MapServer and the portal are asked over HTTP by downloadFile;
// for the main server the report signal is emitted, and the request itself goes out in reportOk.
// Both ways end in instalarImagem, whose message replaces the one set here, which has no time
// limit.
void sMapa::getMapaImagem()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    mostrarRotina(tr("Solicitando mapa..."), 0);
    const uint32_t tipo = m_conf->getTipoServidorMapa();
    if (sMapaServidor::tipoDaConfiguracao(tipo) != sMapaServidor::ServidorPrincipal)
        downloadFile();
    else
        emit report(this);
}

void sMapa::reportOk(uint16_t ticket, tcpClient *tcpcTemp)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The ticket tells who asked: a connection opened for another requester is left alone.
    if (!tcpcTemp || m_conf->getComando(ticket).solicitante != this)
        return;
    // The view is read now, not when report was emitted, so a pan or zoom made in between is
    // already in this request.
    tcpcTemp->getMapaImagem(this, m_servidorAtual->m_cy, m_servidorAtual->m_cx,
                            m_servidorAtual->m_z, m_servidorAtual->m_w, m_servidorAtual->m_h);
}

void sMapa::getMapaImagemOk(uint16_t ticket, QString cidade, QString uf, QPixmap pixImg)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando pedido = m_conf->getComando(ticket);
    if (pedido.solicitante != this)
        return;
    // Requests overlap when the operator zooms or pans again before a picture arrives, and
    // each goes on its own connection: a picture of an older viewport would put the icons and
    // the coordinate readout over streets that lie elsewhere. The current one is on its way.
    if (!vistaAtual(pedido.parametros)) {
        VELTO_LOG(SDebug::Metodos, "imagem de outra vista descartada\n");
        return;
    }
    // The names come from the server; left to itself, a QLabel would take text that looks like
    // markup as rich text.
    m_rotuloLocal->setTextFormat(Qt::PlainText);
    m_rotuloLocal->setText(cidade.left(MAX_CIDADE) + QLatin1Char('-') + uf.left(MAX_UF));
    instalarImagem(pixImg);
}

// The request's parameters are latitude, longitude and zoom, in that order. A list of any other
// size cannot be compared and counts as current.
bool sMapa::vistaAtual(const QVariant &vistaPedida) const
{
    const QVariantList v = vistaPedida.toList();
    if (v.size() != 3)
        return true;
    // Compared exactly on purpose: a tolerance would let a picture from before a very small pan
    // pass as the current one.
    return v.at(0).toDouble() == m_servidorAtual->m_cy
           && v.at(1).toDouble() == m_servidorAtual->m_cx
           && v.at(2).toULongLong() == m_servidorAtual->m_z;
}

void sMapa::instalarImagem(const QPixmap &imagem)
{
    m_pixmap = imagem;
    // Updates are held so that the view's pixmap and the scene's background change in one repaint.
    setUpdatesEnabled(false);
    m_view->m_pixmap = imagem;
    m_cena->setBackgroundBrush(QBrush(imagem));
    setUpdatesEnabled(true);
    // Every picture is drawn around the centre it was asked for (the vehicle shown, the point
    // clicked): a view smaller than the picture, docked, shows that middle, not its corner.
    m_view->centerOn(m_cena->sceneRect().center());
    mostrarRotina(tr("Imagem recebida."), 2000);
}

// Centre, zoom and size live in the source object, so they are carried over to the new one;
// otherwise the map would jump to wherever that source was last used.
void sMapa::trocarServidor(sMapaServidor *novo)
{
    if (novo != m_servidorAtual) {
        novo->m_cx = m_servidorAtual->m_cx;
        novo->m_cy = m_servidorAtual->m_cy;
        novo->m_z = m_servidorAtual->m_z;
        novo->m_w = m_servidorAtual->m_w;
        novo->m_h = m_servidorAtual->m_h;
    }
    m_servidorAtual = novo;
}

void sMapa::configServMapa()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const sMapaServidor::Tipo tipo
        = sMapaServidor::tipoDaConfiguracao(m_conf->getTipoServidorMapa());
    const uint32_t permitidos = m_conf->servidoresMapaPermitidos();
    const auto permitido = [&](sMapaServidor::Tipo t) {
        // Bit n of the mask allows the source whose configuration value is n: with a mask of 6
        // (binary 110), values 1 and 2 are allowed and 0 is not.
        return (permitidos & (1u << sMapaServidor::configuracaoDoTipo(t))) != 0;
    };
    if (tipo == sMapaServidor::MapServer && permitido(tipo)) {
        VELTO_LOG(SDebug::Metodos, "servidor de mapa: MapServer\n");
        m_servidorMapServer->setHost(m_conf->getMapaMapServerEnd() + QStringLiteral(":")
                                     + QString::number(PORTA_MAPSERVER));
        trocarServidor(m_servidorMapServer);
        m_porta = PORTA_MAPSERVER;
    } else if (tipo == sMapaServidor::Portal && permitido(tipo)) {
        VELTO_LOG(SDebug::Metodos, "servidor de mapa: portal\n");
        m_servidorPortal->setHost(m_conf->getMapaGeoportalEnd());
        trocarServidor(m_servidorPortal);
        m_porta = PORTA_PORTAL;
    } else {
        VELTO_LOG(SDebug::Metodos, "servidor de mapa: servidor principal\n");
        // The setting is written back because getMapaImagem reads it afresh for each picture; a
        // source that is not permitted would otherwise still be asked over HTTP.
        m_conf->setTipoServidorMapa(sMapaServidor::ConfServidorPrincipal);
        trocarServidor(m_servidorPrincipal);
    }
}

void sMapa::getAreaMinimaOk(uint32_t valorAreaMinima)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_areaMinima = valorAreaMinima;
}

// For progress messages, which must not cover the message of a save; mostrarMensagem itself
// replaces whatever is shown.
void sMapa::mostrarRotina(const QString &texto, int milissegundos)
{
    if (!m_mensagemSalvamento)
        mostrarMensagem(texto, milissegundos);
}

void sMapa::mostrarMensagemSalvamento(const QString &texto)
{
    mostrarMensagem(texto, 0);
    // Set after the call, since mostrarMensagem clears the flag.
    m_mensagemSalvamento = true;
}

void sMapa::mostrarMensagem(const QString &texto, int milissegundos)
{
    m_mensagemSalvamento = false;
    m_mensagem = texto;
    // A time of 0 keeps the message until another replaces it. Stopping the timer matters then: an
    // earlier message's countdown would end this one.
    if (milissegundos > 0)
        m_fimMensagem.start(milissegundos);
    else
        m_fimMensagem.stop();
    exibirMensagem();
}

// Shows the message in the status bar if it fits, otherwise in m_rotuloMensagem, never in both.
// With a bar 400 wide and the first visible label at x = 300, the right limit is min(388, 298) =
// 298, which leaves 292 pixels for the text.
void sMapa::exibirMensagem()
{
    // As the bar lays its message out: from 6 pixels in to 2 before the first of the place,
    // the coordinates and the progress that shows.
    int direita = m_barraStatus->width() - 12;
    const QWidget *permanentes[] = {m_barraProgresso, m_rotuloCoordenadas, m_rotuloLocal};
    for (const QWidget *permanente : permanentes) {
        if (permanente->isVisible())
            direita = qMin(direita, permanente->x() - 2);
    }
    // Not laid out yet, the bar has no width to judge by: its first resize comes with its show.
    const bool naLinha
        = !m_barraStatus->isVisible()
          || m_barraStatus->fontMetrics().horizontalAdvance(m_mensagem) <= direita - 6;
    // The empty text also clears what the bar showed before, when the message moves to the label.
    m_barraStatus->showMessage(naLinha ? m_mensagem : QString());
    const QString acima = naLinha ? QString() : m_mensagem;
    m_rotuloMensagem->setText(acima);
    // A refusal carries the server's text.
    m_rotuloMensagem->setToolTip(
        acima.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(acima.toHtmlEscaped()));
    m_rotuloMensagem->setVisible(!acima.isEmpty() && !m_barraStatus->isHidden());
}

bool sMapa::eventFilter(QObject *objeto, QEvent *evento)
{
    // The bar's width decides where its message shows: once it is laid out, when shown again.
    if (objeto == m_barraStatus && evento->type() == QEvent::Resize)
        exibirMensagem();
    else if (objeto == m_barraStatus && evento->type() == QEvent::Show)
        QTimer::singleShot(0, this, &sMapa::exibirMensagem);
    // The bar still gets the event: the filter only watches.
    return QWidget::eventFilter(objeto, evento);
}

void sMapa::reporFundo()
{
    // Setting the same brush again makes the scene repaint its background in every view.
    m_cena->setBackgroundBrush(m_cena->backgroundBrush());
}

void sMapa::avancarCena()
{
    m_cena->avancarNoQuadro();
}

void sMapa::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The session's store is emptied: the trail read so far stays as it is.
    m_leituraTrilha.stop();
    // The index and the list of moved vehicles are emptied before the vehicles are deleted, so
    // neither outlives them.
    m_indiceVeiculos.clear();
    m_movidos.clear();
    // qDeleteAll frees the items but leaves their pointers in the container, hence the clear()
    // after each one.
    qDeleteAll(m_veiculos);
    m_veiculos.clear();
    m_cena->descartarCelulasVazias();
    for (TextosCompartilhados *textos : {&m_textosLugar.estado, &m_textosLugar.municipio,
                                         &m_textosLugar.bairro, &m_textosLugar.rua})
        textos->limpar();
    qDeleteAll(m_pontosReferencia);
    m_pontosReferencia.clear();
    qDeleteAll(m_areas);
    m_areas.clear();
    qDeleteAll(m_areasQzt);
    m_areasQzt.clear();
    encerrarDesenho();
}

void sMapa::setVisible(bool visivel)
{
    // QWidget's show() and hide() come through here. Hiding the window discards the route's
    // points; the scene is tested because the call may come before there is one.
    if (!visivel && m_cena)
        removerPontosRota();
    QWidget::setVisible(visivel);
    emit visible(visivel);
}
