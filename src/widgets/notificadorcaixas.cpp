#include "widgets/notificadorcaixas.h"

#include "widgets/caixaespontanea.h"
#include "widgets/textosimples.h"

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
    caixaEspontanea::exibir(*caixa(tipo, titulo, texto));
}

std::unique_ptr<QMessageBox> NotificadorCaixas::caixa(Tipo tipo, const QString &titulo,
                                                      const QString &texto)
{
    // Bounded before the box is made: its constructor reads the whole text twice to tell plain
    // text from rich (a notice of 256 MiB held the event loop 450 ms), before the application's
    // filter of boxes can bound it.
    auto caixa = std::make_unique<QMessageBox>(icone(tipo), textoSimples(titulo),
                                               textoSimples(texto), QMessageBox::Ok);
    // Notices carry the server's texts and never markup: shown as they are, so that no tag in
    // them can make the box read a local file.
    caixa->setTextFormat(Qt::PlainText);
    return caixa;
}
