#pragma once

#include <QBrush>
#include <QGraphicsScene>
#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QString>

class QuadroPintura;
class graphicsCelulaVeiculos;
class graphicsPontoLinhas;
class sMapa;

// The map's scene: the picture is its background; setting the background first re-places
// every overlay for the map window's current viewport.
class graphicsSceneMapa : public QGraphicsScene
{
public:
    explicit graphicsSceneMapa(QObject *parent = nullptr);

    void setMapa(sMapa *mapa) { m_mapa = mapa; }
    void setBackgroundBrush(const QBrush &brush);
    // How many times the overlays were re-placed; a picture re-places them once.
    int quantidadeReposicionamentos() const { return m_reposicionamentos; }

    // Shows of a route only what a paint tells apart: a point within a few pixels of the last
    // one shown would be drawn over it, and painting every point of a route at the server's cap
    // held the event loop for most of a second at each paint. A point shows when it lies within
    // the cells' reach and is the route's last or the first that far from the last shown; a
    // line shows when it meets that reach and one of its ends shows or it is that long. What
    // is hidden comes back as the zoom spreads the points.
    void mostrarDistinguiveis(graphicsPontoLinhas *ultimo);
    // Points this far apart on both axes are told apart.
    static constexpr qreal DISTANCIA_DISTINGUIVEL = 4;
    // The same walk a few points at a time, from a route's first point: a route at the cap
    // walked at once held the event loop.
    struct Percurso
    {
        graphicsPontoLinhas *ponto = nullptr;
        bool algumMostrado = false;
        QPointF mostrado;
        QPointF anterior;
    };
    // Goes at most 'maximo' points further; returns how many it went, and leaves 'ponto' null
    // at the route's end.
    static int mostrarDistinguiveis(Percurso &percurso, int maximo);

    // Advances the scene with the next frame, once however many asked in between: each advance
    // goes over every item, and a login's first positions come in hundreds of chunks.
    void avancarNoQuadro();
    // The map's scene advances with its frame; any other at once.
    static void avancar(QGraphicsScene *cena);

    // The vehicles' icons stand in cells of the scene, each in the cell of its place
    // (graphicsCelulaVeiculos): a paint goes over the icons of the cells its area meets alone.
    // Moves an icon to 'lugar': one in the scene changes cell when its place does; one out of
    // it only takes the place.
    void moverVeiculo(QGraphicsItem *icone, const QPointF &lugar);
    // Puts an icon in the scene, in the cell of its place.
    void incluirVeiculo(QGraphicsItem *icone);
    // Takes the cells left without icons out of the scene.
    void descartarCelulasVazias();
    int quantidadeCelulas() const { return m_celulas.size(); }

private:
    graphicsCelulaVeiculos *celulaDe(const QPointF &lugar);
    // 'repintarAntigo': the place the icon leaves is painted again by the scene (a cell clips
    // its icons' updates to itself, and the old place may lie outside the new cell).
    void colocarVeiculo(QGraphicsItem *icone, const QPointF &lugar, bool repintarAntigo);

    QuadroPintura *m_quadro = nullptr;
    bool m_avancoPendente = false;
    sMapa *m_mapa = nullptr;
    QString m_classe = QStringLiteral("graphicsSceneMapa");
    QPixmap m_pixmap;
    int m_reposicionamentos = 0;
    QHash<quint32, graphicsCelulaVeiculos *> m_celulas;
};
