#include "widgets/retencaoponteiro.h"

#include "widgets/ponteirosobre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {
// Between the sign and the view's edges.
constexpr int MARGEM_AVISO = 4;

// Where the title of the column the rows are sorted by shows, in 'sobre''s coordinates; empty
// where none is sorted or it is out of view.
QRect secaoOrdenada(const QHeaderView *cabecalho, const QWidget *sobre)
{
    const int secao = cabecalho->sortIndicatorSection();
    if (!cabecalho->isSortIndicatorShown() || secao < 0 || secao >= cabecalho->count()
        || cabecalho->isSectionHidden(secao))
        return {};
    const QPoint inicio
        = cabecalho->viewport()->mapTo(sobre, QPoint(cabecalho->sectionViewportPosition(secao), 0));
    return QRect(inicio, QSize(cabecalho->sectionSize(secao), cabecalho->height()))
        .intersected(cabecalho->geometry());
}
} // namespace

RetencaoPonteiro::RetencaoPonteiro(QWidget *alvo, std::function<void()> fim, QObject *pai)
    : QObject(pai)
    , m_alvo(alvo)
    , m_fim(std::move(fim))
{
    auto relogio = std::make_shared<QElapsedTimer>();
    relogio->start();
    m_relogio = [relogio] { return relogio->elapsed(); };
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RetencaoPonteiro::verificar);
    // A viewport's children scroll with its contents: the sign sits on the view around it.
    QWidget *anfitriao = alvo->parentWidget() ? alvo->parentWidget() : alvo;
    m_aviso = new QLabel(tr("Atualização em pausa"), anfitriao);
    m_aviso->setObjectName(QStringLiteral("avisoRetencao"));
    m_aviso->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_aviso->setAutoFillBackground(true);
    m_aviso->setBackgroundRole(QPalette::ToolTipBase);
    m_aviso->setForegroundRole(QPalette::ToolTipText);
    m_aviso->setMargin(2);
    m_aviso->hide();
    alvo->setMouseTracking(true);
    alvo->installEventFilter(this);
}

RetencaoPonteiro::~RetencaoPonteiro()
{
    delete m_aviso.data();
}

void RetencaoPonteiro::setRelogio(Relogio relogio)
{
    m_relogio = std::move(relogio);
}

bool RetencaoPonteiro::retendo() const
{
    return m_inicio >= 0;
}

void RetencaoPonteiro::adiar()
{
    if (!retendo() || m_adiado)
        return;
    m_adiado = true;
    if (!m_aviso)
        return;
    posicionarAviso();
    m_aviso->show();
}

// Past its bound, with no double-click under way, so that the rows never move between the two
// clicks; a click stretches the bound by one double-click interval at most, so that no train of
// events, nor a release that never comes, holds the view longer.
bool RetencaoPonteiro::vencida() const
{
    if (m_inicio < 0)
        return false;
    const qint64 agora = m_relogio();
    const int intervalo = QApplication::doubleClickInterval();
    const bool cliqueRecente = m_ultimoClique >= 0 && agora - m_ultimoClique < intervalo;
    return agora - m_inicio >= LIMITE_MS + (cliqueRecente ? intervalo : 0);
}

// The release of a press on the view may go to a menu, a grab or a window that took the focus,
// and never reach the view: the application sees every release, whoever takes it.
bool RetencaoPonteiro::botaoPressionado() const
{
    return m_pressionado && QGuiApplication::mouseButtons() != Qt::NoButton;
}

bool RetencaoPonteiro::eventFilter(QObject *objeto, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // The timer may be late on a busy loop: a moving pointer ends a hold past its bound.
        if (vencida())
            terminar();
        if (!retendo())
            comecar();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_pressionado = true;
        m_ultimoClique = m_relogio();
        if (!retendo())
            comecar();
        break;
    case QEvent::MouseButtonRelease:
        m_pressionado = static_cast<QMouseEvent *>(evento)->buttons() != Qt::NoButton;
        m_ultimoClique = m_relogio();
        // A drag let go outside the view: nothing is under the pointer to keep.
        if (!m_pressionado && retendo()
            && !m_alvo->rect().contains(static_cast<QMouseEvent *>(evento)->pos()))
            terminarDepois();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        m_pressionado = botaoPressionado();
        if (retendo() && !m_pressionado)
            terminarDepois();
        break;
    case QEvent::Resize:
        if (m_aviso && m_aviso->isVisible())
            posicionarAviso();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

void RetencaoPonteiro::comecar()
{
    m_inicio = m_relogio();
    m_timer.start(LIMITE_MS);
}

void RetencaoPonteiro::verificar()
{
    if (m_inicio < 0)
        return;
    const qint64 agora = m_relogio();
    if (agora - m_inicio < LIMITE_MS) {
        m_timer.start(int(m_inicio + LIMITE_MS - agora));
        return;
    }
    if (!vencida()) {
        // A double-click under way: its interval's end, or the stretched bound's.
        const int intervalo = QApplication::doubleClickInterval();
        const qint64 fim = std::min(m_ultimoClique, m_inicio + LIMITE_MS) + intervalo;
        m_timer.start(int(std::max<qint64>(fim - agora, 1)));
        return;
    }
    terminar();
    // Where the pointer is now, not where the view's last event left it: a menu closed by a
    // click elsewhere took the view's Leave with its grab, and the view would hold on at every
    // bound under a pointer long gone.
    if (ponteiroSobre(m_alvo))
        comecar();
}

void RetencaoPonteiro::terminar()
{
    encerrar();
    m_fim();
}

// The view hides or loses the pointer also while it is being destroyed, when its owner can no
// longer take what waited: the owner takes it from the event loop, which a destroyed hold
// never reaches.
void RetencaoPonteiro::terminarDepois()
{
    encerrar();
    QTimer::singleShot(0, this, [this] { m_fim(); });
}

void RetencaoPonteiro::encerrar()
{
    m_inicio = -1;
    m_adiado = false;
    m_timer.stop();
    if (m_aviso)
        m_aviso->hide();
}

void RetencaoPonteiro::avisarNaBarra(QStatusBar *barra)
{
    if (!m_aviso)
        return;
    // No taller than the bar's texts: the bar counts its hidden widgets' heights too.
    m_aviso->setMargin(0);
    m_aviso->setContentsMargins(4, 0, 4, 0);
    // First of the permanent ones: beside the bar's messages, which come and go on its left.
    barra->insertPermanentWidget(0, m_aviso);
    m_aviso->hide();
    m_avisoNaBarra = true;
}

void RetencaoPonteiro::posicionarAviso()
{
    if (m_avisoNaBarra)
        return;
    m_aviso->adjustSize();
    // On a table's header the sign hides none of the rows held; a list without one has it in
    // its corner, where its short entries leave room.
    const auto *tabela = qobject_cast<const QTableView *>(m_aviso->parentWidget());
    const QHeaderView *cabecalho = tabela ? tabela->horizontalHeader() : nullptr;
    if (cabecalho && cabecalho->isVisible()) {
        const QRect faixa = cabecalho->geometry();
        m_aviso->setMaximumHeight(faixa.height());
        const int y = faixa.top() + (faixa.height() - m_aviso->height()) / 2;
        // At the header's right end, or at its left end where the title of the column the rows
        // are sorted by lies under the right one: the operator has just sorted by it and reads
        // it (a 1024-pixel grid sorted by position date had its title under the sign).
        const QRect direita(QPoint(faixa.right() - m_aviso->width() - MARGEM_AVISO, y),
                            m_aviso->size());
        const QRect esquerda(QPoint(faixa.left() + MARGEM_AVISO, y), m_aviso->size());
        const QRect ordenada = secaoOrdenada(cabecalho, m_aviso->parentWidget());
        const bool paraEsquerda = direita.intersects(ordenada) && !esquerda.intersects(ordenada);
        m_aviso->move(paraEsquerda ? esquerda.topLeft() : direita.topLeft());
    } else {
        const QRect area = m_aviso->parentWidget() == m_alvo ? m_alvo->rect() : m_alvo->geometry();
        m_aviso->move(area.right() - m_aviso->width() - MARGEM_AVISO,
                      area.bottom() - m_aviso->height() - MARGEM_AVISO);
    }
    m_aviso->raise();
}
