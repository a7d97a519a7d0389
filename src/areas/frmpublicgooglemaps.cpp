/*
 * Answers the page's request for a new window with a maximised modal dialog around a web view, and
 * returns that view's page for the engine to load into. A null return refuses the request.
 */
#include "areas/frmpublicgooglemaps.h"

#include "comum/sdebug.h"

#include <QDialog>
#include <QVBoxLayout>
#include <QWebEngineView>

frmPublicGoogleMaps::frmPublicGoogleMaps(QObject *parent)
    : PaginaWeb(parent)
{}

QWebEnginePage *frmPublicGoogleMaps::createWindow(WebWindowType)
{
    if (m_janela) {
        VELTO_LOG(SDebug::Erros, "%s\n", "janela da pagina recusada: ja ha uma aberta");
        return nullptr;
    }
    auto *dialogo = new QDialog;
    m_janela = dialogo;
    // Deletion on close is what empties the QPointer m_janela; a dialog merely hidden would block
    // later windows.
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setWindowModality(Qt::ApplicationModal);
    dialogo->setWindowTitle(tr("Google Maps"));
    auto *layout = new QVBoxLayout(dialogo);
    auto *vista = new QWebEngineView(dialogo);
    // Its proxy questions reach the main window like every other page's.
    PaginaWeb *pagina = PaginaWeb::instalarEm(vista);
    layout->addWidget(vista);
    dialogo->showMaximized();
    return pagina;
}

#include "moc_frmpublicgooglemaps.cpp"
