#pragma once

#include <QString>

// Every test process runs with its own empty settings folder, a fixed time zone and locale,
// and the offscreen platform, so that nothing leaks between tests or from the machine.
class AmbienteTeste
{
public:
    // Before QApplication exists.
    static void preparar();
    // After QApplication exists.
    static void configurarAplicacao();
    // The temporary settings folder of this process.
    static QString diretorioConfiguracao();
};
