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
#include <QPen>
#include <QRectF>

namespace {

constexpr uint64_t ZOOM_RELATORIO = 625000;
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
    // The trail is a chain of its own; a route being drawn stays as it is.
    graphicsPontoLinhas *rota = m_ultimoPonto;
    m_ultimoPonto = m_ultimoPontoTrilha;
    removerPontosRota();
    const QList<QStringList> linhas = m_conf->getRelatorioPosicoes();
    const QPen caneta(QBrush(Qt::blue, Qt::Dense4Pattern), 4, Qt::SolidLine, Qt::SquareCap,
                      Qt::BevelJoin);
    QRectF trilha;
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList &linha = linhas.at(i);
        const double latitude = linha.value(ColLatitude).toDouble();
        const double longitude = linha.value(ColLongitude).toDouble();
        inserirPontoRota(linha.value(ColData), 0, latitude, longitude, true, false);
        m_ultimoPonto->setBrush(corDaPosicao(linha));
        if (m_ultimoPonto->m_linhaAnterior)
            m_ultimoPonto->m_linhaAnterior->setPen(caneta);
        // A rectangle of no size is null, and uniting ignores it: the bounds grow by hand.
        if (i == 1)
            trilha = QRectF(QPointF(longitude, latitude), QPointF(longitude, latitude));
        trilha.setLeft(qMin(trilha.left(), longitude));
        trilha.setRight(qMax(trilha.right(), longitude));
        trilha.setTop(qMin(trilha.top(), latitude));
        trilha.setBottom(qMax(trilha.bottom(), latitude));
    }
    m_ultimoPontoTrilha = m_ultimoPonto;
    m_ultimoPonto = rota;
    // The picture is asked around the whole trail, not around its last position alone.
    if (linhas.size() > 1) {
        m_servidorAtual->m_cx = trilha.center().x();
        m_servidorAtual->m_cy = trilha.center().y();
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
