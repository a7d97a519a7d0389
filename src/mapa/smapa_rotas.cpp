// Map window: routes drawn point by point and the position report's trail.
#include "comum/notificador.h"
#include "comum/sdebug.h"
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
#include <QPen>
#include <QRectF>

#include <algorithm>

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

} // namespace

void sMapa::inserirPontoRota(QString descricao, uint32_t raio, double latit, double longit,
                             bool mostrarLinha, bool mostrarJanela)
{
    const double lon0 = m_servidorAtual->m_cx;
    const double lat0 = m_servidorAtual->m_cy;
    const uint64_t zoom = m_servidorAtual->m_z;
    graphicsPontoLinhas *novo
        = m_view->criarPontoRota(descricao, raio, longit, latit, lon0, lat0, zoom, mostrarLinha);
    m_view->ligarPontos(m_ultimoPonto, novo, lon0, lat0, zoom);
    m_ultimoPonto = novo;
    m_servidorAtual->m_cx = longit;
    m_servidorAtual->m_cy = latit;
    if (mostrarJanela) {
        show();
        setFocus();
        getMapaImagem();
    }
    if (!novo->scene())
        m_cena->addItem(novo);
}

void sMapa::removerPontosRota()
{
    graphicsPontoLinhas *ponto = m_ultimoPonto;
    while (ponto) {
        graphicsLinhaPontos *linha = ponto->m_linhaAnterior;
        graphicsPontoLinhas *anterior = linha ? linha->m_ponto1 : nullptr;
        if (anterior)
            anterior->m_linhaProxima = nullptr;
        delete linha;
        delete ponto;
        ponto = anterior;
    }
    m_ultimoPonto = nullptr;
    avancarCena();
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
    const QList<QStringList> pontos = m_conf->getPontosRota();
    for (const QStringList &linha : pontos) {
        inserirPontoRota(linha.value(1), linha.value(2).toUInt(), linha.value(3).toDouble(),
                         linha.value(4).toDouble(), true, false);
        avancarCena();
    }
    // inserirPontoRota has left the centre on the last point.
    reporFundo();
    getMapaImagem();
    if (!editar)
        m_rotoid = 0;
}

void sMapa::criarRotaPontos(QList<ponto> lstPoints)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    show();
    marcarAcoesDesenho(DesenharRota, false);
    m_view->m_desenhando = true;
    m_editando = true;
    removerPontosRota();
    iniciaRota();
    m_rotoid = 0;
    m_rotnome = tr("Rota importada");
    m_rotraio = RAIO_ROTA_IMPORTADA;
    for (const ponto &p : qAsConst(lstPoints)) {
        inserirPontoRota(QString(), RAIO_ROTA_IMPORTADA, p.getLatitude(), p.getLongitude(), true,
                         false);
        avancarCena();
    }
    reporFundo();
    getMapaImagem();
}

void sMapa::carregarRelatorioPosicoes()
{
    VELTO_LOG(SDebug::Metodos, "carregaRelatorioPosicoes()\n");
    m_leituraTrilha.stop();
    // The trail is a chain of its own; a route being drawn stays as it is.
    graphicsPontoLinhas *rota = m_ultimoPonto;
    m_ultimoPonto = m_ultimoPontoTrilha;
    removerPontosRota();
    m_ultimoPontoTrilha = nullptr;
    m_ultimoPonto = rota;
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
