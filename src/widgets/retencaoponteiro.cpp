#include "widgets/retencaoponteiro.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <memory>

RetencaoPonteiro::RetencaoPonteiro(QWidget *alvo, std::function<void()> fim, QObject *pai)
    : QObject(pai)
    , m_fim(std::move(fim))
{
    auto relogio = std::make_shared<QElapsedTimer>();
    relogio->start();
    m_relogio = [relogio] { return relogio->elapsed(); };
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RetencaoPonteiro::verificar);
    // Moves without a button pressed are what tell that the operator is aiming.
    alvo->setMouseTracking(true);
    alvo->installEventFilter(this);
}

void RetencaoPonteiro::setRelogio(Relogio relogio)
{
    m_relogio = std::move(relogio);
}

bool RetencaoPonteiro::retendo() const
{
    return m_inicio >= 0 && restante() > 0;
}

qint64 RetencaoPonteiro::restante() const
{
    const qint64 agora = m_relogio();
    const qint64 limite = m_inicio + LIMITE_MS;
    const qint64 fim = m_pressionado ? limite : std::min(limite, m_ultimoMovimento + PAUSA_MS);
    return fim - agora;
}

bool RetencaoPonteiro::eventFilter(QObject *objeto, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_pressionado = true;
        tocar();
        break;
    case QEvent::MouseButtonRelease:
        m_pressionado = static_cast<QMouseEvent *>(evento)->buttons() != Qt::NoButton;
        tocar();
        break;
    case QEvent::MouseMove:
        tocar();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

// A hold that ran out ends before a new one starts, so that what it kept waiting takes its
// place even under a pointer that never rests.
void RetencaoPonteiro::tocar()
{
    if (m_inicio >= 0 && !retendo())
        terminar();
    const qint64 agora = m_relogio();
    if (m_inicio < 0)
        m_inicio = agora;
    m_ultimoMovimento = agora;
    m_timer.start(int(std::max<qint64>(0, restante())));
}

void RetencaoPonteiro::verificar()
{
    if (m_inicio < 0)
        return;
    if (retendo())
        m_timer.start(int(restante()));
    else
        terminar();
}

void RetencaoPonteiro::terminar()
{
    m_inicio = -1;
    m_timer.stop();
    m_fim();
}
