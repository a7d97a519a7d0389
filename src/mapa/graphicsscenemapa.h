#pragma once

#include <QBrush>
#include <QGraphicsScene>
#include <QPixmap>
#include <QString>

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

private:
    sMapa *m_mapa = nullptr;
    QString m_classe = QStringLiteral("graphicsSceneMapa");
    QPixmap m_pixmap;
    int m_reposicionamentos = 0;
};
