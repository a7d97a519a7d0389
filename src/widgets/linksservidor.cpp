/*
 * Takes the clicks on a box's text from its label and passes each link through one check, which
 * hands it to the desktop or warns the operator and returns false.
 */
#include "widgets/linksservidor.h"

#include "comum/enderecoweb.h"
#include "comum/notificador.h"
#include "comum/sdebug.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>

void linksServidor::proteger(QMessageBox &caixa, const QUrl &arquivoProprio)
{
    auto *rotulo = caixa.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!rotulo)
        return;
    rotulo->setOpenExternalLinks(false);
    QObject::connect(rotulo, &QLabel::linkActivated, rotulo,
                     [arquivoProprio](const QString &link) { abrir(QUrl(link), arquivoProprio); });
}

bool linksServidor::abrir(const QUrl &url, const QUrl &arquivoProprio)
{
    // Only an exact match counts; the default empty URL is no local file, so it exempts nothing.
    const bool proprio = arquivoProprio.isLocalFile() && url == arquivoProprio;
    if (!proprio && !EnderecoWeb::permitido(url)) {
        VELTO_LOG(SDebug::Metodos, "link recusado: %s\n", qUtf8Printable(url.scheme()));
        Notificador::aviso(EnderecoWeb::tituloRecusa(), EnderecoWeb::recusa(url));
        return false;
    }
    return QDesktopServices::openUrl(url);
}
