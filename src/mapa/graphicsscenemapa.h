#pragma once

#include <QBrush>
#include <QGraphicsScene>
#include <QPixmap>
#include <QString>

class QuadroPintura;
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

    // Advances the scene with the next frame, once however many asked in between: each advance
    // goes over every item, and a login's first positions come in hundreds of chunks.
    void avancarNoQuadro();
    // The map's scene advances with its frame; any other at once.
    static void avancar(QGraphicsScene *cena);

private:
    QuadroPintura *m_quadro = nullptr;
    bool m_avancoPendente = false;
    sMapa *m_mapa = nullptr;
    QString m_classe = QStringLiteral("graphicsSceneMapa");
    QPixmap m_pixmap;
    int m_reposicionamentos = 0;
};
