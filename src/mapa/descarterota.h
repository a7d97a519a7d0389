#pragma once

#include <QVector>

#include <vector>

class QGraphicsItem;
class graphicsPontoLinhas;

// Lets go of a route's items a few at a time, as steps of a load over turns of the event loop
// (CargaEmTurnos), a block a turn at most: a route at the cap deleted at once held the loop
// about a second. A route laid in over another waits for the other to be gone: each deleted
// while the new one grew above it in the scene's list moved the new one's part of the list. The
// route leaves sight at once (its layers are hidden); its chain is then taken apart, a few points a
// step, so that nothing walks from a point to one already gone, and its items are deleted from the
// highest address down. The scene keeps its items in a list sorted by address and closes the gap
// each deletion leaves by moving the shorter side of it: deleted in the chain's order, a route laid
// in over another's freed memory left its gaps mid-list, and moving half the list for each of
// 200,000 items was most of the time of its removal. Once nothing is left the layers go, and the
// freed pages are given back to the system: the allocator kept the hundreds of megabytes of a route
// at the cap resident after it was gone.
class DescarteRota
{
public:
    // Hides 'camadas' now; the steps let go of the chain ending at 'ultimo' and then of them.
    void descartar(graphicsPontoLinhas *ultimo, const QVector<QGraphicsItem *> &camadas);
    bool pendente() const
    {
        return !m_cadeias.isEmpty() || !m_itens.empty() || !m_camadas.isEmpty();
    }
    // A step of a load's stretch: true once nothing is left.
    bool passo();

private:
    void separar();

    // The last point of each chain still to take apart.
    QVector<graphicsPontoLinhas *> m_cadeias;
    // The items taken apart, to delete; sorted by address once all are in.
    std::vector<QGraphicsItem *> m_itens;
    bool m_ordenados = true;
    QVector<QGraphicsItem *> m_camadas;
};
