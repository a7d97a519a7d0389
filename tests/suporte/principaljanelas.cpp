#include "suporte/ambienteteste.h"
#include "suporte/executor.h"

#include <QApplication>

// The test programs of the widgets and the windows.
int main(int argc, char **argv)
{
    AmbienteTeste::preparar();
    QApplication app(argc, argv);
    AmbienteTeste::configurarAplicacao();
    return ExecutorTestes::executar(argc, argv);
}
