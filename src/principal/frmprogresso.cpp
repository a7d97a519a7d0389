#include "principal/frmprogresso.h"

#include "comum/sdebug.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace {
// The window manager's buttons and margins around a title.
constexpr int LARGURA_BOTOES_TITULO = 160;
} // namespace

frmProgresso::frmProgresso(QWidget *parent, cliConf *conf)
    : QProgressDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmProgresso"));
    setWindowTitle(tr("Processo de login"));
    setWindowModality(Qt::WindowModal);
    // The title bar, with the window manager's buttons, holds the whole title: the dialog's
    // own content (a short line and a bar) would make it narrower.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + LARGURA_BOTOES_TITULO);
}

void frmProgresso::showEvent(QShowEvent *evento)
{
    QProgressDialog::showEvent(evento);
    const QWidget *pai = parentWidget() ? parentWidget()->window() : nullptr;
    if (evento->spontaneous() || !pai)
        return;
    // The boxes of the login (the server's greeting, a refusal) open over the middle of the
    // main window: the chain's progress goes below them, in the lower quarter, to stay in view.
    const QRect sobrePai = pai->frameGeometry();
    QRect externa = frameGeometry();
    externa.moveCenter(QPoint(sobrePai.center().x(), sobrePai.top() + sobrePai.height() * 3 / 4));
    QScreen *tela = pai->screen() ? pai->screen() : QGuiApplication::primaryScreen();
    if (tela) {
        const QRect area = tela->availableGeometry();
        externa.moveBottom(qMin(externa.bottom(), area.bottom()));
        externa.moveTop(qMax(externa.top(), area.top()));
    }
    move(externa.topLeft());
}

#include "moc_frmprogresso.cpp"
