/*
 * Events pass through a filter before QCheckBox sees them: a read-only box drops user input there,
 * while paint and focus events go through, and each state change is sent on as statusAlterado.
 */
#include "widgets/scheckbox.h"

#include "comum/sdebug.h"

#include <QEvent>

SCheckBox::SCheckBox(const QString &texto, QWidget *parent)
    : QCheckBox(texto, parent)
    , m_nomeClasse(QStringLiteral("SCheckBox"))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    connect(this, &QCheckBox::stateChanged, this, &SCheckBox::alterado);
}

// Calling this directly emits the signal without changing the box.
void SCheckBox::alterado(int estado)
{
    emit statusAlterado(estado);
}

bool SCheckBox::isEventoDeUsuario(const QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::WhatsThisClicked:
    // The caption's mnemonic would otherwise still toggle the box.
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

bool SCheckBox::event(QEvent *evento)
{
    if (isSomenteLeitura() && isEventoDeUsuario(evento)) {
        // Left ignored, a mouse or key event goes on to the parent widget.
        evento->ignore();
        return false;
    }
    return QCheckBox::event(evento);
}
