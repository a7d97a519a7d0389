#include "suporte/ambienteteste.h"
#include "suporte/executor.h"
#include "suporte/forarelatoriovazamentos.h"

#include <QGuiApplication>

#include <optional>

// The test programs of the floors below the windows: a GUI application, which pictures and
// fonts need, and no widget.
int main(int argc, char **argv)
{
    AmbienteTeste::preparar();
    std::optional<QGuiApplication> app;
    {
        const ForaDoRelatorioDeVazamentos semRelatorio;
        app.emplace(argc, argv);
    }
    AmbienteTeste::configurarNucleo();
    return ExecutorTestes::executar(argc, argv);
}
