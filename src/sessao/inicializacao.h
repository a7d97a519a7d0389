#pragma once

#include <QLocale>
#include <QNetworkProxy>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class QSettings;
class cliConf;

// The steps of the program's start-up that main() runs in order: the command line, the
// proxy handed to the embedded browser engine and the restart loop around the main window.
class Inicializacao
{
public:
    // Builds and shows the main window of one pass; it owns everything the window creates. The
    // window's class lives above the session, so start-up hands the means to build it.
    using FabricaJanela = std::function<std::unique_ptr<QObject>(cliConf *)>;

    // The event loop's exit code with which a main window asks for a new pass.
    static constexpr int CODIGO_REINICIAR = 55000;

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
    // The proxy the browser engine goes through: the one on the engine's command line, else
    // the application proxy, which the engine follows when it was given none.
    static QNetworkProxy proxyNavegador();

    // Chooses the pass's locale from the session's language (or the system's) and installs
    // the translations; returns the normalised locale.
    static QLocale escolherLocale(cliConf &conf, const QLocale &sistema);

    // Runs passes until one ends with a code other than CODIGO_REINICIAR; returns that code.
    static int executarLacoReinicio(cliConf &conf, QSettings &settings, const QLocale &sistema,
                                    const FabricaJanela &fabrica);
};
