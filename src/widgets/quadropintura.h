#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

#include <functional>

// The frames of a live view: the changes that come in are only marked, and once a frame
// interval has passed since the last frame, the view applies and paints them all at once.
// A flow of thousands of changes a second then costs a view a paint per frame, whatever
// the flow, and a change waits at most one interval to be shown.
class QuadroPintura : public QObject
{
public:
    // A tenth of a second: a changed figure or a moved icon shown within it reads as now to
    // the operator, and a grid or a map painted ten times a second costs a few per cent of a
    // core, whatever the fleet's flow.
    static constexpr int INTERVALO_MS = 100;

    // 'fim' applies and paints what the frame marked.
    QuadroPintura(std::function<void()> fim, QObject *pai);

    // A change to show: opens a frame when none is open, which ends one interval after the
    // last frame ended (at once after a quiet spell). True when this change opened it.
    bool marcar();
    bool aberto() const { return m_timer.isActive(); }

protected:
    // The frame's end reaches the frame itself, a child of its view: what times a view's
    // events finds its frames among them.
    void timerEvent(QTimerEvent *evento) override;

private:
    void terminar();

    std::function<void()> m_fim;
    QBasicTimer m_timer;
    QElapsedTimer m_ultimo;
};
