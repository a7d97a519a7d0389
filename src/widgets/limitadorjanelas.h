#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps every window of the program inside the screen it opens on: a window larger than the
// screen's available area is shrunk to it, frame included, and one placed partly off the area
// is moved back in. Where the window's content needs more room than that, the content scrolls
// inside the window, so that no field is squeezed over another and the buttons stay reachable.
// Sizes that fit are left as their window gives them.
class LimitadorJanelas : public QObject
{
    Q_OBJECT

public:
    explicit LimitadorJanelas(QObject *parent = nullptr);

    // The frame 'janela' takes within 'disponivel': no larger, and inside it.
    static QRect caber(const QRect &janela, const QRect &disponivel);
    // The frame of a window: what the window manager put around it, or, before it has framed
    // the window (the frame is still empty at the first show), the frame it drew around the
    // last window it framed, and before any a title bar and borders as a desktop draws them,
    // so that the window fits once they come.
    static QMargins moldura(const QWidget *janela);
    // Counts 'vista' as the frame the window manager draws around a window; empty margins
    // forget it. moldura() counts each frame it finds drawn.
    static void lembrarMoldura(const QMargins &vista);
    // Fits one window to the available area of its screen, or to 'disponivel'.
    static void ajustar(QWidget *janela);
    static void ajustar(QWidget *janela, const QRect &disponivel);
    // Puts the window's content into a scroll area; a button box at its foot stays outside,
    // always in view. Done once per window.
    static void rolarConteudo(QWidget *janela);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The frame as the window system reports it, drawn or not.
    static QMargins molduraReal(const QWidget *janela);
    static bool molduraDesenhada(const QWidget *janela);
    // Centred before its frame was drawn, the window is centred again by it, once.
    static void centrarPelaMoldura(QWidget *janela);
    static bool maiorQueATela(const QWidget *janela);
    // Widens a window narrower than its content asks (its form's size, or one saved before
    // the texts of another language), within the area: its layout squeezed the check boxes
    // and labels that may shrink below their texts ("Inativar Motorist").
    static void alargarAoConteudo(QWidget *janela, const QRect &disponivel);
    // Sizes the window to the area and, when 'colocar', moves it inside.
    static void ajustar(QWidget *janela, const QRect &disponivel, bool colocar);
    // The window another one opens over: its parent's when shown, else the window the
    // operator works in; null for the screen.
    static const QWidget *referencia(const QWidget *janela);
    // Centres a window over its reference, or over the area when there is none.
    static void centrar(QWidget *janela, const QRect &disponivel);
    // Moves a window that went from 'antes' to its size so that its centre stays, inside the
    // area.
    static void crescerPeloCentro(QWidget *janela, const QSize &antes, const QRect &disponivel);
    // Gives a window its inside 'interna' as its place, the place it leaves among those a late
    // report may echo.
    static void colocar(QWidget *janela, const QRect &interna, const QRect &disponivel);
    // Takes where the window stands as its place.
    static void marcarLugar(QWidget *janela, const QRect &disponivel);
    // Still where the program put it.
    static bool noLugar(const QWidget *janela);
    // Puts back a window the window system reports at a place it had before it was placed,
    // however late the report; true when it did.
    static bool devolverAoLugar(QWidget *janela);
    // Takes the window's size as the one the program gave it, 'antes' among those a late
    // report may echo.
    static void lembrarTamanho(QWidget *janela, const QSize &antes);
    // Gives back the program's size to a window the window system reports at a size it had
    // before, however late the report; true when it did.
    static bool devolverTamanho(QWidget *janela);
    // Centres again the windows that opened over 'sobre' and stay where they were put.
    static void centrarSobre(const QWidget *sobre);

    bool m_ajustando = false;
};
