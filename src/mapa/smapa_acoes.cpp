// Map window: the tool actions' handlers.
#include "comum/sdebug.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"

#include <QAction>
#include <QPushButton>
#include <QStatusBar>

// Carries out the map's tool actions: starting or ending a drawing, switching mouse modes, and
// showing or hiding what is on the map. A handler that turns a mouse mode on has definirAcoes
// uncheck the modes that clash with it. The marks change with the actions' signals blocked, so the
// handlers of the unchecked tools do not run; definirAcoes therefore notes beforehand whether
// Distancia and DragDrop were on and does their clean-up itself. The visibility handlers loop over
// the item lists and call avancarCena once at the end.
void sMapa::definirAcoes(const QList<std::pair<Acao, bool>> &estados)
{
    const bool distanciaAntes = acaoMarcada(Distancia);
    const bool arrastoAntes = acaoMarcada(DragDrop);
    for (const auto &estado : estados) {
        const QSignalBlocker bloqueio(m_acoes[estado.first]);
        m_acoes[estado.first]->setChecked(estado.second);
    }
    // Only a change from on to off cleans up, hence the comparison with the state noted before the
    // loop.
    if (distanciaAntes && !acaoMarcada(Distancia))
        m_view->limparDistancia();
    if (arrastoAntes && !acaoMarcada(DragDrop))
        m_view->setArrastar(false);
}

void sMapa::actCentralizar_clicked(bool) {}

void sMapa::actDistancia_clicked(bool checked)
{
    if (checked) {
        definirAcoes(
            {{Centralizar, false}, {Editar, false}, {DragDrop, false}, {ZoomSelecao, false}});
        // Points left from an earlier measurement would otherwise join the new one.
        m_view->m_pontosDistancia.clear();
        return;
    }
    m_view->limparDistancia();
    reporFundo();
    avancarCena();
}

void sMapa::actEditar_clicked(bool) {}

void sMapa::actDesenharArea_clicked(bool checked)
{
    if (checked)
        adicionarArea();
    else
        cancelarDesenho();
}

void sMapa::actDesenharRota_clicked(bool checked)
{
    if (checked)
        adicionarRota();
    else
        cancelarDesenho();
}

void sMapa::actDesenharPontoReferencia_clicked(bool checked)
{
    if (checked)
        adicionarPontoReferencia(true);
    else
        cancelarDesenho();
}

void sMapa::actDesenharAreaQzt_clicked(bool checked)
{
    if (checked)
        adicionarAreaQzt(true);
    else
        cancelarDesenho();
}

void sMapa::actVisVeiculos_clicked(bool checked)
{
    for (graphicsImagemVeiculo *item : qAsConst(m_veiculos)) {
        // A hidden vehicle keeps its state whichever way the switch goes. One that is outside the
        // scene is added only when the switch turns on.
        if (item->isOculto())
            continue;
        if (checked && !item->scene())
            m_cena->addItem(item);
        item->setVisible(checked);
    }
    avancarCena();
}

void sMapa::actVisPontosReferencia_clicked(bool checked)
{
    for (QGraphicsItem *item : qAsConst(m_pontosReferencia))
        item->setVisible(checked);
    avancarCena();
}

void sMapa::actVisAreas_clicked(bool checked)
{
    for (QGraphicsItem *item : qAsConst(m_areas))
        item->setVisible(checked);
    avancarCena();
}

void sMapa::actVisAreasQzt_clicked(bool checked)
{
    for (QGraphicsItem *item : qAsConst(m_areasQzt))
        item->setVisible(checked);
    avancarCena();
}

void sMapa::actVisStatusBar_clicked(bool checked)
{
    m_barraStatus->setVisible(checked);
}

void sMapa::actVisBotDirecao_clicked(bool checked)
{
    for (QPushButton *botao : m_botoesDirecao)
        botao->setVisible(checked);
}

void sMapa::actDragDrop_clicked(bool checked)
{
    if (checked)
        definirAcoes({{Centralizar, false}, {ZoomSelecao, false}});
    m_view->setArrastar(checked);
}

void sMapa::actZoomSelecao_clicked(bool checked)
{
    if (checked)
        definirAcoes({{Centralizar, false}, {Distancia, false}, {DragDrop, false}});
}
