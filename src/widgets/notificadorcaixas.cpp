#include "widgets/notificadorcaixas.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon icone(Notificador::Tipo tipo)
{
    switch (tipo) {
    case Notificador::Tipo::Informacao:
        return QMessageBox::Information;
    case Notificador::Tipo::Aviso:
        return QMessageBox::Warning;
    case Notificador::Tipo::Critico:
        break;
    }
    return QMessageBox::Critical;
}

} // namespace

void NotificadorCaixas::notificar(Tipo tipo, const QString &titulo, const QString &texto)
{
    QMessageBox caixa(icone(tipo), titulo, texto, QMessageBox::Ok);
    // Notices carry the server's texts and never markup: shown as they are, so that no tag in
    // them can make the box read a local file.
    caixa.setTextFormat(Qt::PlainText);
    caixa.exec();
}
