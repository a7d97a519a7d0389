#include "suporte/ambienteteste.h"
#include "suporte/executor.h"
#include "suporte/forarelatoriovazamentos.h"

#include <QApplication>

#include <optional>

// The test programs of the widgets and the windows.
int main(int argc, char **argv)
{
    AmbienteTeste::preparar();
    std::optional<QApplication> app;
    {
        const ForaDoRelatorioDeVazamentos semRelatorio;
        app.emplace(argc, argv);
    }
    AmbienteTeste::configurarAplicacao();
    return ExecutorTestes::executar(argc, argv);
}
