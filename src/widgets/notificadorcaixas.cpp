#include "widgets/notificadorcaixas.h"

#include <QMessageBox>

void NotificadorCaixas::notificar(Tipo tipo, const QString &titulo, const QString &texto)
{
    switch (tipo) {
    case Tipo::Informacao:
        QMessageBox::information(nullptr, titulo, texto, QMessageBox::Ok);
        break;
    case Tipo::Aviso:
        QMessageBox::warning(nullptr, titulo, texto, QMessageBox::Ok);
        break;
    case Tipo::Critico:
        QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
        break;
    }
}
