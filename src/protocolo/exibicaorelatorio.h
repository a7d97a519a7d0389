#pragma once

#include "protocolo/conteudorelatorio.h"

#include <QByteArray>

#include <cstdint>

class QObject;
class cliConf;

// How the report download shows an HTML report. The report window is built by the windows,
// which hand the dispatcher this; the dispatcher keeps the window it last opened and retires it
// when the next report arrives.
class ExibicaoRelatorio
{
public:
    virtual ~ExibicaoRelatorio() = default;

    // Builds the window of one report and shows it at the operator's size; null when none
    // could be built. Its pages were found already, away from the event loop.
    virtual QObject *mostrar(const QByteArray &conteudo, const ConteudoRelatorio::Paginas &paginas,
                             cliConf *conf, uint32_t relatorio)
        = 0;
    // Takes away a window that mostrar() built.
    virtual void retirar(QObject *janela) = 0;
};
