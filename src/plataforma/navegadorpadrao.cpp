/*
 * Asks xdg-settings for the desktop's default browser and turns the answer into an ordered list of
 * programs to try. The id from progId feeds programas, which moves the matching program to the
 * front; iniciar launches one candidate, and abrirNoSistema leaves the choice to the desktop. The
 * caller carries the id and the list from one step to the next.
 */
#include "plataforma/navegadorpadrao.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

constexpr int ESPERA_XDG_MS = 3000;

const char *const CHROMIUM = "chromium";
const char *const CHROME = "google-chrome";
const char *const EDGE = "microsoft-edge";

// Pieces of a default-browser id and the program each points to. The Windows ids of Edge
// and Chrome are kept: a profile carried over from there still says which browser it meant.
struct Marca
{
    const char *trecho;
    const char *programa;
};
const Marca MARCAS[] = {
    {"microsoft-edge", EDGE}, {"msedge", EDGE},       {"google-chrome", CHROME},
    {"chromehtml", CHROME},   {"chromium", CHROMIUM},
};

} // namespace

const QStringList &navegadorPadrao::programasConhecidos()
{
    static const QStringList programas{QLatin1String(CHROMIUM), QLatin1String(CHROME),
                                       QLatin1String(EDGE)};
    return programas;
}

QString navegadorPadrao::progId()
{
    QProcess xdg;
    xdg.start(QStringLiteral("xdg-settings"),
              {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    // These waits block the calling thread, each for at most ESPERA_XDG_MS.
    if (!xdg.waitForStarted(ESPERA_XDG_MS))
        return QString();
    if (!xdg.waitForFinished(ESPERA_XDG_MS)) {
        xdg.kill();
        // Lets the killed child be reaped before xdg is destroyed; a QProcess destroyed while its
        // process runs warns and blocks.
        xdg.waitForFinished(ESPERA_XDG_MS);
        return QString();
    }
    if (xdg.exitStatus() != QProcess::NormalExit || xdg.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(xdg.readAllStandardOutput()).trimmed().toLower();
}

QStringList navegadorPadrao::programas(const QString &progId)
{
    QStringList lista = programasConhecidos();
    const QString id = progId.toLower();
    // The first match wins: "microsoft-edge.desktop" gives Edge, Chromium, Chrome. An empty or
    // unmatched id keeps the usual order.
    for (const Marca &marca : MARCAS) {
        if (id.contains(QLatin1String(marca.trecho))) {
            lista.removeAll(QLatin1String(marca.programa));
            lista.prepend(QLatin1String(marca.programa));
            break;
        }
    }
    return lista;
}

bool navegadorPadrao::iniciar(const QString &programa, const QStringList &argumentos)
{
    return QProcess::startDetached(programa, argumentos);
}

bool navegadorPadrao::abrirNoSistema(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
