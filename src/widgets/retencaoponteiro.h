#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

// Holds a live view's rows in place while the operator aims at one: while a button is pressed
// over the view and for a pause after the pointer last moved over it, so that the row under the
// pointer is still there when the press lands. A hold lasts at most LIMITE_MS from its start,
// whatever the pointer does, so a view under a restless pointer falls behind by that at most.
class RetencaoPonteiro : public QObject
{
public:
    // Time to aim and press after the pointer stops: a second reads as still to the operator.
    static constexpr int PAUSA_MS = 1000;
    static constexpr int LIMITE_MS = 2000;

    // Milliseconds of a monotonic clock: the tests move it by hand, and sleep for nothing.
    using Relogio = std::function<qint64()>;

    // Watches 'alvo' (a view's viewport) and calls 'fim' when a hold ends.
    RetencaoPonteiro(QWidget *alvo, std::function<void()> fim, QObject *pai);

    bool retendo() const;
    void setRelogio(Relogio relogio);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void tocar();
    void verificar();
    void terminar();
    qint64 restante() const;

    std::function<void()> m_fim;
    Relogio m_relogio;
    QTimer m_timer;
    // Start of the hold in force, -1 when none is.
    qint64 m_inicio = -1;
    qint64 m_ultimoMovimento = 0;
    bool m_pressionado = false;
};
