#include "miniservidor.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QWidget>

miniServidor::miniServidor(QWidget *parent, cliConf *conf)
    : QObject(parent)
    , m_porta(conf->getPortaMiniServidor())
{
    VELTO_LOG("miniServidor::miniServidor", SDebug::Metodos, "> Criando objeto\n");
}

#include "moc_miniservidor.cpp"
