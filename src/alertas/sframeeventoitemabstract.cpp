#include "alertas/sframeeventoitemabstract.h"

sFrameEventoItemAbstract::sFrameEventoItemAbstract(QWidget *parent, cliConf *conf, int contexto,
                                                   quint8 opcao)
    : QFrame(parent)
    , conf(conf)
    , contexto(contexto)
    , opcao(opcao)
{}

#include "moc_sframeeventoitemabstract.cpp"
