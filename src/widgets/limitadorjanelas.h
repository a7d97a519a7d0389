#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// Keeps every window of the program inside the screen it opens on: a window larger than the
// screen's available area is shrunk to it (its minimum size too, so that a form built for a
// larger screen still fits), and one placed partly off the area is moved back in. Sizes that
// fit are left as their window gives them.
class LimitadorJanelas : public QObject
{
    Q_OBJECT

public:
    explicit LimitadorJanelas(QObject *parent = nullptr);

    // The frame 'janela' takes within 'disponivel': no larger, and inside it.
    static QRect caber(const QRect &janela, const QRect &disponivel);
    // Fits one window to the available area of its screen.
    static void ajustar(QWidget *janela);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool m_ajustando = false;
};
