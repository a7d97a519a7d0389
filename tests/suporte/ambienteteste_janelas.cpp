// AmbienteTeste: what the widgets and the windows need of a test process.
#include "suporte/ambienteteste.h"

#include "monitor/tabelamonitor.h"
#include "widgets/caixastextosimples.h"

#include <QCoreApplication>

void AmbienteTeste::configurarAplicacao()
{
    configurarNucleo();
    // No sound device here: the system's sound output would only wait for one, at times until
    // the program ends.
    tabelaMonitor::setTocadorSom({});
    // Message boxes as the program shows them: plain text unless a box asks for rich text.
    new caixasTextoSimples(QCoreApplication::instance());
}
