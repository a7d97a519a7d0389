#pragma once

#include <QString>

// Every test process runs with its own empty settings folder, a fixed time zone and locale,
// and the offscreen platform, so that nothing leaks between tests or from the machine.
class AmbienteTeste
{
public:
    // Before the application object exists.
    static void preparar();
    // After the application object exists: what the floors below the windows need.
    static void configurarNucleo();
    // After QApplication exists: the same, and what the widgets and the windows need
    // (suporte/ambienteteste_janelas.cpp).
    static void configurarAplicacao();
    // The temporary settings folder of this process.
    static QString diretorioConfiguracao();
};
