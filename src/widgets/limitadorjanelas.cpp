#include "widgets/limitadorjanelas.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

LimitadorJanelas::LimitadorJanelas(QObject *parent)
    : QObject(parent)
{}

QRect LimitadorJanelas::caber(const QRect &janela, const QRect &disponivel)
{
    QRect saida(janela.topLeft(), janela.size().boundedTo(disponivel.size()));
    if (saida.right() > disponivel.right())
        saida.moveRight(disponivel.right());
    if (saida.bottom() > disponivel.bottom())
        saida.moveBottom(disponivel.bottom());
    if (saida.left() < disponivel.left())
        saida.moveLeft(disponivel.left());
    if (saida.top() < disponivel.top())
        saida.moveTop(disponivel.top());
    return saida;
}

void LimitadorJanelas::ajustar(QWidget *janela)
{
    QScreen *tela = janela->screen();
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect disponivel = tela->availableGeometry();
    // The frame (title bar and borders) counts against the area as well.
    const QRect moldura = janela->frameGeometry();
    const QSize bordas = moldura.size() - janela->geometry().size();
    const QRect cabe = caber(moldura, disponivel);
    if (cabe == moldura)
        return;
    const QSize tamanho = cabe.size() - bordas;
    janela->setMinimumSize(janela->minimumSize().boundedTo(tamanho));
    janela->resize(tamanho);
    janela->move(cabe.topLeft());
}

bool LimitadorJanelas::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if ((tipo == QEvent::Show || tipo == QEvent::Resize) && objeto->isWidgetType()
        && !m_ajustando) {
        auto *janela = static_cast<QWidget *>(objeto);
        // Menus, tips and pop-ups place themselves.
        const Qt::WindowType tipoJanela = janela->windowType();
        if ((tipoJanela == Qt::Window || tipoJanela == Qt::Dialog) && janela->isVisible()) {
            // Fitting resizes the window: that resize is not looked at again.
            m_ajustando = true;
            ajustar(janela);
            m_ajustando = false;
        }
    }
    return QObject::eventFilter(objeto, evento);
}
