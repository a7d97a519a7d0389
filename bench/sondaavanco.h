#pragma once

#include <QElapsedTimer>
#include <QGraphicsItem>

// An item of no content that notes, on the benchmark's clock, when its scene last advanced:
// the map's scene advances with its frame after a load of positions, and only a paint after
// that shows the icons where the load put them.
class SondaAvanco : public QGraphicsItem
{
public:
    explicit SondaAvanco(const QElapsedTimer &relogio)
        : m_relogio(relogio)
    {
        setFlag(ItemHasNoContents);
    }
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    void advance(int fase) override
    {
        if (fase == 1)
            ultimoNs = m_relogio.nsecsElapsed();
    }
    // The last advance, in ns on the clock; negative before the first.
    qint64 ultimoNs = -1;

private:
    const QElapsedTimer &m_relogio;
};
