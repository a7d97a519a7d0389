#include "mapa/descarterota.h"

#include "comum/cargaemturnos.h"
#include "comum/memorialivre.h"
#include "mapa/graphicslinhapontos.h"
#include "mapa/graphicspontolinhas.h"

#include <QGraphicsItem>

#include <algorithm>
#include <functional>

void DescarteRota::descartar(graphicsPontoLinhas *ultimo, const QVector<QGraphicsItem *> &camadas)
{
    for (QGraphicsItem *camada : camadas) {
        camada->hide();
        m_camadas.append(camada);
    }
    if (ultimo)
        m_cadeias.append(ultimo);
}

// First the chains taken apart, then the sort, then the deletions.
bool DescarteRota::passo()
{
    if (!pendente())
        return true;
    if (!m_cadeias.isEmpty()) {
        separar();
        return false;
    }
    if (!m_ordenados) {
        std::sort(m_itens.begin(), m_itens.end(), std::less<QGraphicsItem *>());
        m_ordenados = true;
        return false;
    }
    const size_t feitos = std::min(m_itens.size(), size_t(CargaEmTurnos::ITENS_POR_PASSO));
    for (size_t i = 0; i < feitos; ++i) {
        delete m_itens.back();
        m_itens.pop_back();
    }
    CargaEmTurnos::contarItens(int(feitos));
    if (!m_itens.empty())
        return false;
    qDeleteAll(m_camadas);
    m_camadas.clear();
    m_itens.shrink_to_fit();
    devolverMemoriaLivre();
    return true;
}

// A few points of the latest chain, from its end back, each cut from its neighbours: a picture
// that comes meanwhile re-places the points left, and each of them reaches its lines.
void DescarteRota::separar()
{
    int feitos = 0;
    while (!m_cadeias.isEmpty() && feitos < CargaEmTurnos::ITENS_POR_PASSO) {
        graphicsPontoLinhas *ponto = m_cadeias.last();
        graphicsLinhaPontos *linha = ponto->m_linhaAnterior;
        graphicsPontoLinhas *anterior = linha ? linha->m_ponto1 : nullptr;
        for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(ponto),
                                    static_cast<QGraphicsItem *>(ponto->m_linhaProxima),
                                    static_cast<QGraphicsItem *>(linha)})
            if (item) {
                m_itens.push_back(item);
                // One the operator put in, outside the layers.
                if (!item->parentItem())
                    item->hide();
            }
        ponto->m_linhaAnterior = nullptr;
        ponto->m_linhaProxima = nullptr;
        if (anterior)
            anterior->m_linhaProxima = nullptr;
        ++feitos;
        if (anterior)
            m_cadeias.last() = anterior;
        else
            m_cadeias.removeLast();
    }
    m_ordenados = false;
    CargaEmTurnos::contarItens(feitos);
}
