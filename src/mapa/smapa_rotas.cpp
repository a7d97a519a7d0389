// Map window: routes drawn point by point and the position report's trail.
#include "comum/cargaemturnos.h"
#include "comum/limitesrequisicao.h"
#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "mapa/descarterota.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicslinhapontos.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "pontos/frmcadrota.h"
#include "sessao/cliconf.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr uint64_t ZOOM_RELATORIO = 625000;
// The trail is read in parts of this many rows, as many parts a turn as fit in its time, and
// one at least, so that a turn begun late (a busy machine) still draws.
constexpr int LINHAS_POR_LEITURA = 500;
constexpr int MS_POR_LEITURA = 20;
// A trail shows at most this many positions, taken evenly from the report with its first and
// last: a point is a few pixels wide, and the map lays out and paints every item it holds, so
// a trail of tens of thousands held the event loop for most of a second at each paint.
constexpr int PONTOS_TRILHA = 2000;
constexpr uint32_t RAIO_ROTA_IMPORTADA = 100;
// A stored route is read from the store a part at a time, each part a step of its own.
constexpr int LINHAS_POR_PARTE_ROTA = CargaEmTurnos::LINHAS_POR_BLOCO;

enum ColunaRelatorio {
    ColData = 0,
    ColLatitude = 5,
    ColLongitude = 6,
    ColSatelite = 12,
    ColMemoria = 13
};

// The trail's colours, those of the window's legend.
QBrush corDaPosicao(const QStringList &linha)
{
    if (linha.value(ColSatelite) >= QLatin1String("1"))
        return QBrush(Qt::green, Qt::SolidPattern);
    if (linha.value(ColMemoria) == QLatin1String("1"))
        return QBrush(Qt::cyan, Qt::SolidPattern);
    return QBrush(Qt::blue, Qt::SolidPattern);
}

// A row of the route's points: index, name, radius, latitude, longitude.
ponto pontoDaLinhaRota(const QStringList &linha)
{
    ponto p(linha.value(4).toDouble(), linha.value(3).toDouble());
    p.setNome(linha.value(1));
    p.setRaio(linha.value(2).toUInt());
    return p;
}

} // namespace

void sMapa::inserirPontoRota(QString descricao, uint32_t raio, double latit, double longit,
                             bool mostrarLinha, bool mostrarJanela)
{
    acrescentarPontoRota(descricao, raio, latit, longit, mostrarLinha);
    m_servidorAtual->m_cx = longit;
    m_servidorAtual->m_cy = latit;
    if (mostrarJanela) {
        show();
        setFocus();
        getMapaImagem();
    }
}

// Placed for the view as it is now: a picture that comes later places it again with the rest.
void sMapa::acrescentarPontoRota(const QString &descricao, uint32_t raio, double latitude,
                                 double longitude, bool mostrarLinha)
{
    const double lon0 = m_servidorAtual->m_cx;
    const double lat0 = m_servidorAtual->m_cy;
    const uint64_t zoom = m_servidorAtual->m_z;
    graphicsPontoLinhas *novo = m_view->criarPontoRota(descricao, raio, longitude, latitude, lon0,
                                                       lat0, zoom, mostrarLinha);
    m_view->ligarPontos(m_ultimoPonto, novo, lon0, lat0, zoom);
    m_ultimoPonto = novo;
    if (!novo->scene())
        m_cena->addItem(novo);
}

bool sMapa::desenhandoRota() const
{
    return m_assentandoRota && m_cargaRota->emAndamento();
}

bool sMapa::descartandoRota() const
{
    return m_descarteRota->pendente();
}

void sMapa::removerPontosRota()
{
    // A route still being laid in goes with what it has laid; a load letting go of earlier
    // ones takes this one too.
    if (std::exchange(m_assentandoRota, false))
        m_cargaRota->cancelar();
    m_descarteRota->descartar(std::exchange(m_ultimoPonto, nullptr),
                              std::exchange(m_camadasRota, {}));
    m_pontosNaCamada = 0;
    m_inicioRota = nullptr;
    if (m_descarteRota->pendente() && !m_cargaRota->emAndamento())
        m_cargaRota->iniciar({descarteEmTurnos()});
    avancarCena();
}

CargaEmTurnos::Passo sMapa::descarteEmTurnos()
{
    return [this] { return m_descarteRota->passo(); };
}

// A route's points and lines as items of layers, not of the scene itself: the scene keeps its
// own items sorted by their depth for each paint and again in the order they came for each item
// added, and the two sorts of a route of the server's cap made each turn of its laying in
// longer than the last. A layer's items, all of one depth, stay in the order they came. A layer
// holds a block of points (or their lines) at most: an item deleted out of its layer's order is
// looked for in the layer's list (DescarteRota).
QGraphicsItem *sMapa::novaCamadaRota(qreal profundidade)
{
    auto *nova = new QGraphicsRectItem;
    nova->setFlag(QGraphicsItem::ItemHasNoContents);
    nova->setZValue(profundidade);
    m_cena->addItem(nova);
    return nova;
}

// From the first point on, the order the scene holds them in: it looks each item up from the
// front of its lists, and deleting a route of 100,000 points from its last took seconds.
void sMapa::apagarCadeia(graphicsPontoLinhas *ultimo)
{
    graphicsPontoLinhas *ponto = ultimo;
    while (ponto && ponto->m_linhaAnterior)
        ponto = ponto->m_linhaAnterior->m_ponto1;
    while (ponto) {
        graphicsLinhaPontos *linha = ponto->m_linhaProxima;
        graphicsPontoLinhas *proximo = linha ? linha->m_ponto2 : nullptr;
        if (proximo)
            proximo->m_linhaAnterior = nullptr;
        delete ponto;
        delete linha;
        ponto = proximo;
    }
}

// A route of the server's cap laid in at once, an item and its line for each point, held the
// event loop for over a second, and every paint of it as long: the points are laid in over
// turns, a few at a time, each at its place for the centre the route ends on, and hidden until
// the whole route shows what a paint tells apart (graphicsSceneMapa::mostrarDistinguiveis),
// a few points a step too. Shown as they came, each turn painted all laid so far again.
void sMapa::desenharRota(const ponto &ultimo, CargaEmTurnos::Passo assentar)
{
    m_servidorAtual->m_cx = ultimo.getLongitude();
    m_servidorAtual->m_cy = ultimo.getLatitude();
    reporFundo();
    getMapaImagem();
    struct Mostra
    {
        graphicsSceneMapa::Percurso percurso;
        bool iniciada = false;
    };
    auto mostra = std::make_shared<Mostra>();
    m_assentandoRota = true;
    m_cargaRota->iniciar({descarteEmTurnos(), std::move(assentar),
                          [this, mostra] {
                              if (!std::exchange(mostra->iniciada, true))
                                  mostra->percurso.ponto = m_inicioRota;
                              const int feitos = graphicsSceneMapa::mostrarDistinguiveis(
                                  mostra->percurso, CargaEmTurnos::ITENS_POR_PASSO);
                              CargaEmTurnos::contarItens(feitos);
                              return !mostra->percurso.ponto;
                          },
                          CargaEmTurnos::deUmaVez([this] {
                              // The view may have been scrolled, or laid out after the picture
                              // centred it.
                              if (m_ultimoPonto)
                                  m_view->centerOn(m_ultimoPonto);
                              avancarCena();
                              m_assentandoRota = false;
                          })});
}

void sMapa::assentarPontoRota(const ponto &p)
{
    if (m_camadasRota.isEmpty() || m_pontosNaCamada == CargaEmTurnos::LINHAS_POR_BLOCO) {
        m_camadasRota.append(novaCamadaRota(0));
        m_camadasRota.append(novaCamadaRota(1));
        m_pontosNaCamada = 0;
    }
    ++m_pontosNaCamada;
    const double lon0 = m_servidorAtual->m_cx;
    const double lat0 = m_servidorAtual->m_cy;
    const uint64_t zoom = m_servidorAtual->m_z;
    graphicsPontoLinhas *novo
        = m_view->criarPontoRota(p.getNome(), p.getRaio(), p.getLongitude(), p.getLatitude(), lon0,
                                 lat0, zoom, true, m_camadasRota.last());
    m_view->ligarPontos(m_ultimoPonto, novo, lon0, lat0, zoom,
                        m_camadasRota.at(m_camadasRota.size() - 2));
    if (!m_ultimoPonto)
        m_inicioRota = novo;
    m_ultimoPonto = novo;
}

void sMapa::removerRota()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    removerPontosRota();
}

void sMapa::iniciaRota()
{
    // The drawing goes: the answer to its save, when it comes, must not end the next one.
    m_salvamento->esquecer();
    removerPontosRota();
    delete m_areaTemp;
    m_areaTemp = nullptr;
    delete m_pontoReferenciaTemp;
    m_pontoReferenciaTemp = nullptr;
    avancarCena();
}

void sMapa::insPontoRota()
{
    if (!m_view->m_desenhando)
        return;
    // After the whole route, as the operator sees it once laid in.
    m_cargaRota->concluir();
    inserirPontoRota(QString(), 0, m_servidorAtual->m_cy, m_servidorAtual->m_cx, true, false);
    avancarCena();
}

void sMapa::comecarEdicao()
{
    m_rotoid = 0;
    m_rotraio = 0;
    m_rotNumero = 0;
    m_rotnome.clear();
    m_rotTexto.clear();
    show();
    m_view->m_desenhando = true;
    m_editando = true;
}

void sMapa::adicionarRota()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    comecarEdicao();
    removerPontosRota();
    iniciaRota();
    insPontoRota();
    marcarAcoesDesenho(DesenharRota, true);
}

void sMapa::getPontosRotaOk(uint16_t ticket, uint32_t rotoid)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando comando = m_conf->getComando(ticket);
    if (comando.solicitante != m_frmCadRota)
        return;
    const QVariantList parametros = comando.parametros.toList();
    if (parametros.size() < 2) {
        VELTO_LOG(SDebug::Metodos, "erro nos parametros %d\n", int(parametros.size()));
        return;
    }
    const bool editar = parametros.at(1).toBool();
    show();
    if (editar) {
        marcarAcoesDesenho(DesenharRota, false);
        m_view->m_desenhando = true;
        m_editando = true;
        removerPontosRota();
        iniciaRota();
        m_rotoid = rotoid;
        const QStringList rota = m_conf->getRota(rotoid);
        if (rota.size() > 4) {
            m_rotoid = rotoid;
            m_rotnome = rota.at(1);
            m_rotraio = rota.at(2).toUInt();
        }
    } else {
        removerPontosRota();
        iniciaRota();
    }
    // Read a part a step, as they are laid in.
    const int total = m_conf->contarPontosRota();
    const QList<QStringList> ultima = m_conf->getPontosRota(total - 1, 1);
    if (!ultima.isEmpty()) {
        auto lidas = std::make_shared<int>(0);
        desenharRota(
            pontoDaLinhaRota(ultima.first()),
            CargaEmTurnos::emPartes<QStringList>(
                LINHAS_POR_PARTE_ROTA,
                [conf = m_conf, lidas] {
                    const QList<QStringList> parte
                        = conf->getPontosRota(*lidas, LINHAS_POR_PARTE_ROTA);
                    *lidas += parte.size();
                    return parte.toVector();
                },
                [this](const QStringList &linha) { assentarPontoRota(pontoDaLinhaRota(linha)); }));
    } else {
        reporFundo();
        getMapaImagem();
    }
    if (!editar)
        m_rotoid = 0;
}

void sMapa::criarRotaPontos(QList<ponto> lstPoints)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The import refuses more; a route the server would not keep is not drawn either.
    if (lstPoints.size() > MAX_PONTOS_ROTA) {
        VELTO_LOG(SDebug::Erros, "rota de %d pontos recusada\n", int(lstPoints.size()));
        return;
    }
    show();
    marcarAcoesDesenho(DesenharRota, false);
    m_view->m_desenhando = true;
    m_editando = true;
    removerPontosRota();
    iniciaRota();
    m_rotoid = 0;
    m_rotnome = tr("Rota importada");
    m_rotraio = RAIO_ROTA_IMPORTADA;
    if (lstPoints.isEmpty()) {
        reporFundo();
        getMapaImagem();
        return;
    }
    desenharRota(lstPoints.last(),
                 CargaEmTurnos::porItens(int(lstPoints.size()), [this, lstPoints](int i) {
                     ponto p(lstPoints.at(i).getLongitude(), lstPoints.at(i).getLatitude());
                     p.setRaio(RAIO_ROTA_IMPORTADA);
                     assentarPontoRota(p);
                 }));
}

void sMapa::carregarRelatorioPosicoes()
{
    VELTO_LOG(SDebug::Metodos, "carregaRelatorioPosicoes()\n");
    m_leituraTrilha.stop();
    // The trail is a chain of its own; a route being drawn stays as it is.
    apagarCadeia(std::exchange(m_ultimoPontoTrilha, nullptr));
    avancarCena();
    m_trilhaLidas = 0;
    m_trilhaLimites = QRectF();
    m_trilhaTotal = m_conf->contarRelatorioPosicoes();
    m_trilhaPasso = std::max(1, (m_trilhaTotal + PONTOS_TRILHA - 1) / PONTOS_TRILHA);
    lerParteTrilha();
}

void sMapa::lerParteTrilha()
{
    QElapsedTimer relogio;
    relogio.start();
    graphicsPontoLinhas *rota = m_ultimoPonto;
    m_ultimoPonto = m_ultimoPontoTrilha;
    // Each point inserted moves the centre; the picture shown keeps it until the trail is whole.
    const double centroX = m_servidorAtual->m_cx;
    const double centroY = m_servidorAtual->m_cy;
    const QPen caneta(QBrush(Qt::blue, Qt::Dense4Pattern), 4, Qt::SolidLine, Qt::SquareCap,
                      Qt::BevelJoin);
    bool fim = false;
    do {
        const QList<QStringList> parte
            = m_conf->getRelatorioPosicoes(m_trilhaLidas, LINHAS_POR_LEITURA);
        fim = parte.size() < LINHAS_POR_LEITURA;
        for (const QStringList &linha : parte) {
            const int indice = m_trilhaLidas++;
            const double latitude = linha.value(ColLatitude).toDouble();
            const double longitude = linha.value(ColLongitude).toDouble();
            // A rectangle of no size is null, and uniting ignores it: the bounds grow by hand
            // from the first row.
            if (indice == 0)
                m_trilhaLimites
                    = QRectF(QPointF(longitude, latitude), QPointF(longitude, latitude));
            if (indice % m_trilhaPasso == 0 || indice == m_trilhaTotal - 1) {
                inserirPontoRota(linha.value(ColData), 0, latitude, longitude, true, false);
                m_ultimoPonto->setBrush(corDaPosicao(linha));
                if (m_ultimoPonto->m_linhaAnterior)
                    m_ultimoPonto->m_linhaAnterior->setPen(caneta);
            }
            m_trilhaLimites.setLeft(qMin(m_trilhaLimites.left(), longitude));
            m_trilhaLimites.setRight(qMax(m_trilhaLimites.right(), longitude));
            m_trilhaLimites.setTop(qMin(m_trilhaLimites.top(), latitude));
            m_trilhaLimites.setBottom(qMax(m_trilhaLimites.bottom(), latitude));
        }
    } while (!fim && relogio.elapsed() < MS_POR_LEITURA);
    m_ultimoPontoTrilha = m_ultimoPonto;
    m_ultimoPonto = rota;
    m_servidorAtual->m_cx = centroX;
    m_servidorAtual->m_cy = centroY;
    if (fim) {
        concluirTrilha();
        return;
    }
    avancarCena();
    m_leituraTrilha.start();
}

void sMapa::concluirTrilha()
{
    // The picture is asked around the whole trail, not around its last position alone.
    if (m_trilhaLidas > 0) {
        m_servidorAtual->m_cx = m_trilhaLimites.center().x();
        m_servidorAtual->m_cy = m_trilhaLimites.center().y();
    }
    avancarCena();
    m_servidorAtual->m_z = ZOOM_RELATORIO;
    getMapaImagem();
    show();
    raise();
    if (!m_view->isVisible()) {
        Notificador::informacao(tr("Alerta"),
                                tr("O Mapa do Monitor esta Fechado. É necessário que esteja "
                                   "aberto para apresentar o relatório de posições no mapa"));
    }
    avancarCena();
}
