#include "mapa/miniservidor.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QWidget>

miniServidor::miniServidor(QWidget *parent, cliConf *conf)
    : QObject(parent)
    , m_porta(conf->getPortaMiniServidor())
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

#include "moc_miniservidor.cpp"
