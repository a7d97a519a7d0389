#include "areas/frmpublicgooglemaps.h"

#include <QDialog>
#include <QVBoxLayout>
#include <QWebEngineView>

frmPublicGoogleMaps::frmPublicGoogleMaps(QObject *parent)
    : QWebEnginePage(parent)
{}

QWebEnginePage *frmPublicGoogleMaps::createWindow(WebWindowType)
{
    auto *dialogo = new QDialog;
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setWindowModality(Qt::ApplicationModal);
    dialogo->setWindowTitle(tr("Google Maps"));
    auto *layout = new QVBoxLayout(dialogo);
    auto *vista = new QWebEngineView(dialogo);
    layout->addWidget(vista);
    dialogo->showMaximized();
    return vista->page();
}

#include "moc_frmpublicgooglemaps.cpp"
