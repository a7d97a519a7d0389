#include "suporte/ambienteteste.h"
#include "suporte/executor.h"

#include <QGuiApplication>

// The test programs of the floors below the windows: a GUI application, which pictures and
// fonts need, and no widget.
int main(int argc, char **argv)
{
    AmbienteTeste::preparar();
    QGuiApplication app(argc, argv);
    AmbienteTeste::configurarNucleo();
    return ExecutorTestes::executar(argc, argv);
}
