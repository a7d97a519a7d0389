#pragma once

#include "comum/notificador.h"

// The program's notifier: each notice is an application-modal message box without a parent,
// with the notice's icon and an OK button. Needs a widget application.
class NotificadorCaixas : public Notificador
{
public:
    void notificar(Tipo tipo, const QString &titulo, const QString &texto) override;
};
