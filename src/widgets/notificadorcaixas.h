#pragma once

#include "comum/notificador.h"

#include <memory>

class QMessageBox;

// The program's notifier: each notice is an application-modal message box without a parent,
// with the notice's icon and an OK button. Needs a widget application.
class NotificadorCaixas : public Notificador
{
public:
    void notificar(Tipo tipo, const QString &titulo, const QString &texto) override;

    // The box of a notice, not yet shown: its texts bounded as plain text.
    static std::unique_ptr<QMessageBox> caixa(Tipo tipo, const QString &titulo,
                                              const QString &texto);
};
