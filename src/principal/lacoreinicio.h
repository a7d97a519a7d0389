#pragma once

#include <QLocale>

#include <functional>
#include <memory>

class QSettings;
class QWidget;
class cliConf;

// The program's passes around the main window: a main window that changes the language ends
// its event loop with CODIGO_REINICIAR, and the next pass builds a new one in that language.
class LacoReinicio
{
public:
    // Builds and shows the main window of one pass; it owns everything the window creates.
    using FabricaJanela = std::function<std::unique_ptr<QWidget>(cliConf *)>;

    // The event loop's exit code with which a main window asks for a new pass.
    static constexpr int CODIGO_REINICIAR = 55000;

    // Runs passes until one ends with a code other than CODIGO_REINICIAR; returns that code.
    static int executar(cliConf &conf, QSettings &settings, const QLocale &sistema,
                        const FabricaJanela &fabrica);
};
