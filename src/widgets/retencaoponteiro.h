#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QLabel;
class QStatusBar;
class QWidget;

// Holds a live view's rows in place while the pointer is over the view: the row the operator
// reads or aims at stays where it is, and a press or a double-click lands on the row that
// shows. The view catches up when the pointer leaves it, and at the latest LIMITE_MS after the
// hold began, when a new hold starts at once if the window system still puts the pointer over
// the view (not the view's last event: a menu's grab may have taken its Leave). Only the
// pointer's leaving and the bound end a hold: a press or a release never moves the rows under
// it. The bound holds whatever the events: a menu or a grab that takes the release or the
// Leave, a window that takes the focus, a release that never comes; a double-click under way
// stretches it by one double-click interval at most. While a hold keeps something back, a sign
// in the view's corner, or in the window's status bar, says that the view is held.
class RetencaoPonteiro : public QObject
{
    Q_OBJECT

public:
    // Long enough to read a row whole; a view under a pointer that never leaves falls behind
    // by that at most.
    static constexpr int LIMITE_MS = 10000;

    // Milliseconds of a monotonic clock: the tests move it by hand, and sleep for nothing.
    using Relogio = std::function<qint64()>;

    // Watches 'alvo' (a view's viewport) and calls 'fim' when a hold ends.
    RetencaoPonteiro(QWidget *alvo, std::function<void()> fim, QObject *pai);
    ~RetencaoPonteiro() override;

    bool retendo() const;
    // The owner kept a change back for the hold's end: the sign shows until the hold ends.
    void adiar();
    void setRelogio(Relogio relogio);
    // The timer's tick: ends a hold that reached its bound. Public so that a test moves the
    // clock and ticks, rather than waiting for the timer.
    void verificar();
    // Shows the sign in 'barra' rather than over the view: a wide table's header has no room
    // that no title needs, and the status bar hides nothing the operator reads.
    void avisarNaBarra(QStatusBar *barra);
    // The sign that the view is held (the tests read it).
    const QLabel *aviso() const { return m_aviso.data(); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void comecar();
    void terminar();
    void terminarDepois();
    void encerrar();
    bool vencida() const;
    bool botaoPressionado() const;
    void posicionarAviso();

    QWidget *m_alvo;
    std::function<void()> m_fim;
    Relogio m_relogio;
    QTimer m_timer;
    QPointer<QLabel> m_aviso;
    // Start of the hold in force, -1 when none is.
    qint64 m_inicio = -1;
    // The last press or release: a hold past its bound waits for a double-click to end.
    qint64 m_ultimoClique = -1;
    // A press on the view whose release the view has not seen: a menu, a grab or another
    // window may take that release, so the application's own account of the buttons decides
    // whether it still counts (botaoPressionado()).
    bool m_pressionado = false;
    bool m_adiado = false;
    bool m_avisoNaBarra = false;
};
