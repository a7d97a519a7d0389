// Map window: panning and the drawing modes.
#include "comum/sdebug.h"
#include "mapa/geometriamapa.h"
#include "mapa/graphicslinhapontos.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"

#include <QAction>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr double LATITUDE_LIMITE = 90.0;
constexpr double VOLTA_COMPLETA = 360.0;

} // namespace

// A pan moves the centre by half a picture. Past a pole the latitude stops there, and the
// longitude goes on round the globe instead of leaving -180..180.
void sMapa::deslocar(double fracaoX, double fracaoY)
{
    using namespace geometriaMapa;
    const uint64_t zoom = m_servidorAtual->m_z;
    // The fractions are of the picture's extent: positive X goes east, positive Y north.
    const double longitude = m_servidorAtual->m_cx + extensaoLongitude(zoom) * fracaoX;
    const double latitude = m_servidorAtual->m_cy + extensaoLatitude(zoom) * fracaoY;
    // A centre at 170 moved by 20 degrees gives 190, which remainder turns into -170. A latitude
    // of 80 moved by 20 stops at 90.
    m_servidorAtual->m_cx = std::remainder(longitude, VOLTA_COMPLETA);
    m_servidorAtual->m_cy = std::clamp(latitude, -LATITUDE_LIMITE, LATITUDE_LIMITE);
    getMapaImagem();
}

void sMapa::deslocarNO()
{
    deslocar(-0.5, 0.5);
}

void sMapa::deslocarN()
{
    deslocar(0.0, 0.5);
}

void sMapa::deslocarNE()
{
    deslocar(0.5, 0.5);
}

// O is west: the negative fraction lowers the longitude.
void sMapa::deslocarO()
{
    deslocar(-0.5, 0.0);
}

// L is east, the opposite of deslocarO.
void sMapa::deslocarL()
{
    deslocar(0.5, 0.0);
}

void sMapa::deslocarSO()
{
    deslocar(-0.5, -0.5);
}

void sMapa::deslocarS()
{
    deslocar(0.0, -0.5);
}

void sMapa::deslocarSE()
{
    deslocar(0.5, -0.5);
}

void sMapa::actDesenharPontoReferencia_clicked(bool checked)
{
    VELTO_LOG(SDebug::Metodos, "actDesenharPontoReferencia_clicked\n");
    alternarDesenho(DesenharPontoReferencia, checked);
}

void sMapa::actDesenharArea_clicked(bool checked)
{
    VELTO_LOG(SDebug::Metodos, "actDesenharArea_clicked\n");
    alternarDesenho(DesenharArea, checked);
}

void sMapa::actDesenharRota_clicked(bool checked)
{
    VELTO_LOG(SDebug::Metodos, "actDesenharRota_clicked\n");
    alternarDesenho(DesenharRota, checked);
}

void sMapa::actDesenharAreaQzt_clicked(bool checked)
{
    VELTO_LOG(SDebug::Metodos, "actDesenharAreaQzt_clicked\n");
    alternarDesenho(DesenharAreaQzt, checked);
}

// One start or end per click: the checks and unchecks that a start or an end makes on the
// drawing actions must not start or end another mode on the way.
void sMapa::alternarDesenho(Acao desenho, bool marcado)
{
    // A count and not a flag, because marcarAcoesDesenho and encerrarDesenho raise it again inside
    // alternarDesenho; the hold ends only when the outermost one lets go.
    if (m_desenhosRetidos > 0)
        return;
    ++m_desenhosRetidos;
    if (marcado) {
        switch (desenho) {
        case DesenharPontoReferencia:
            adicionarPontoReferencia(true);
            break;
        case DesenharArea:
            adicionarArea();
            break;
        case DesenharRota:
            adicionarRota();
            break;
        // DesenharAreaQzt comes here, as would any other action passed in.
        default:
            adicionarAreaQzt(true);
            break;
        }
    } else {
        // encerrarDesenho removes the points only of a route with a nonzero m_rotoid. A new route
        // has 0, so its points must be removed here.
        if (desenho == DesenharRota)
            removerPontosRota();
        encerrarDesenho();
    }
    --m_desenhosRetidos;
}

// Leaves the given mode as the one checked among the drawing actions. Unless incluirAreaQzt is
// set, DesenharAreaQzt keeps its state when another mode starts.
void sMapa::marcarAcoesDesenho(Acao desenho, bool incluirAreaQzt)
{
    ++m_desenhosRetidos;
    for (Acao a : {DesenharRota, DesenharArea, DesenharPontoReferencia, DesenharAreaQzt}) {
        if (a == DesenharAreaQzt && !incluirAreaQzt && desenho != DesenharAreaQzt)
            continue;
        m_acoes[a]->setChecked(a == desenho);
    }
    marcar({{Editar, true}, {Centralizar, false}, {Distancia, false}, {DragDrop, false}});
    --m_desenhosRetidos;
}

// Ends whichever drawing mode is on and returns the window to centring on a click. Also called by
// limpar, so it must work when nothing is being drawn.
void sMapa::encerrarDesenho()
{
    if (m_rotoid != 0)
        removerPontosRota();
    apagarTemporarios();
    // Lets mostrarRotina show progress messages again.
    m_mensagemSalvamento = false;
    m_view->m_desenhando = false;
    m_editando = false;
    // Unchecking the actions must not come back through alternarDesenho as another end.
    ++m_desenhosRetidos;
    marcar({{DesenharRota, false},
            {DesenharArea, false},
            {DesenharPontoReferencia, false},
            {Centralizar, true},
            {Distancia, false},
            {Editar, false},
            {DesenharAreaQzt, false}});
    --m_desenhosRetidos;
    reporFundo();
}

// Turns the report's trail into an editable route without copying it: the chain of points changes
// hands, from m_ultimoPontoTrilha to m_ultimoPonto.
void sMapa::criarRotaComPontos()
{
    VELTO_LOG(SDebug::Metodos, "criarRotaComPontos()\n");
    // The route is the trail as read so far.
    m_leituraTrilha.stop();
    // It replaces a route being drawn, whose save's answer must not end it.
    m_salvamento->esquecer();
    m_view->m_desenhando = true;
    m_editando = true;
    marcar({{DesenharRota, true}, {Editar, true}, {Centralizar, false}, {Distancia, false}});
    // Must come before the chain is taken over, since it discards whatever m_ultimoPonto holds;
    // after it, the trail itself would go.
    removerPontosRota();
    m_ultimoPonto = m_ultimoPontoTrilha;
    // The route owns the chain now. Left set, the pointer would let carregarRelatorioPosicoes
    // delete these points when the next report is loaded.
    m_ultimoPontoTrilha = nullptr;
    const QBrush pincel(Qt::red, Qt::SolidPattern);
    const QPen caneta(QBrush(Qt::red, Qt::Dense4Pattern), 4, Qt::SolidLine, Qt::SquareCap,
                      Qt::BevelJoin);
    // Walks back from the last point through each line's m_ponto1 until a point has no line before
    // it. Three points mean three brushes and two pens; an empty trail skips the loop.
    for (graphicsPontoLinhas *p = m_ultimoPonto; p;) {
        p->setBrush(pincel);
        graphicsLinhaPontos *linha = p->m_linhaAnterior;
        if (!linha)
            break;
        linha->setPen(caneta);
        p = linha->m_ponto1;
    }
    avancarCena();
}
