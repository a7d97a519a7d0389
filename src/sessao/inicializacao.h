#pragma once

#include <QLocale>
#include <QNetworkProxy>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QSettings;
class cliConf;

// The steps of the program's start-up that main() runs in order: the command line, the
// proxy handed to the embedded browser engine and each pass's language (the passes around the
// main window are principal/lacoreinicio.h's).
class Inicializacao
{
public:
    static QString textoVersao();
    static QString textoAjuda();

    // Handles the options in their fixed order. Returns the exit code when an option ends
    // the program (after printing its message), nothing when start-up goes on.
    static std::optional<int> processarOpcoes(const QStringList &argumentos, cliConf &conf,
                                              uint8_t &mascara, QString &arquivoLog);

    // The settings hold the proxy's credentials and the operator's choices: their folder is
    // made 0700 and their file 0600 (created empty if need be, so that every later save keeps
    // that mode), neither through a link. False when they could not be made private.
    static bool protegerConfiguracao(const QSettings &settings);
    // Passes an enabled proxy to the embedded browser engine; must run before QApplication.
    static void configurarProxyNavegador(QSettings &settings);
    // Everything the embedded browser engine must be told before QApplication: the proxy, and
    // under the superuser (uid 0) no sandbox, which Chromium refuses to start there and whose
    // failure takes the whole process with it at the first web view. True when the sandbox was
    // turned off, for main() to log once the logger runs.
    static bool configurarNavegador(QSettings &settings, uint32_t usuarioEfetivo);
    // The proxy the browser engine goes through: the one on the engine's command line, else
    // the application proxy, which the engine follows when it was given none.
    static QNetworkProxy proxyNavegador();

    // Chooses the pass's locale from the session's language (or the system's) and installs
    // the translations; returns the normalised locale.
    static QLocale escolherLocale(cliConf &conf, const QLocale &sistema);
};
