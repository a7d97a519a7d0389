#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// The user's web browser: which one the desktop names as its default, the Chromium-family
// programs that can show a page in a window of its own (application mode), and the desktop's
// own handler when none of them is there.
class navegadorPadrao
{
public:
    // The programs that know application mode, in the order they are tried when the desktop
    // names none of them.
    static const QStringList &programasConhecidos();

    // The desktop's default browser, in lower case ("chromium.desktop"); empty when the
    // desktop does not say.
    static QString progId();

    // The programs to try for that default browser: the one it names first, then the others.
    static QStringList programas(const QString &progId);

    // Starts the program detached with these arguments; false when it could not be started
    // (for instance when it is not installed).
    static bool iniciar(const QString &programa, const QStringList &argumentos);

    // Hands the address to the desktop's own handler.
    static bool abrirNoSistema(const QUrl &url);
};
