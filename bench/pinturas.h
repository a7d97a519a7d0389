#pragma once

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

// Counts the paints of a viewport and ends a wait at the paint it waits for.
class Pinturas : public QObject
{
public:
    explicit Pinturas(QWidget *viewport) { viewport->installEventFilter(this); }

    int quantas = 0;

    // Runs the event loop until a paint after the 'antes'th finds 'pronto' true (the paint
    // itself runs before the loop returns); false after 'limiteMs'. Nothing polls in between:
    // the wait costs the client no CPU of its own.
    bool esperar(int antes, const std::function<bool()> &pronto, int limiteMs)
    {
        if (quantas > antes && pronto())
            return true;
        QEventLoop laco;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
        bool feito = false;
        m_aoPintar = [&] {
            if (quantas > antes && pronto()) {
                feito = true;
                laco.quit();
            }
        };
        limite.start(limiteMs);
        laco.exec();
        m_aoPintar = nullptr;
        return feito;
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint) {
            ++quantas;
            if (m_aoPintar)
                m_aoPintar();
        }
        return false;
    }

private:
    std::function<void()> m_aoPintar;
};
