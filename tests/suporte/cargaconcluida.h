#pragma once

#include "comum/cargaemturnos.h"

#include <QObject>

// Whether a window has laid in the whole list it was given: the loads it runs over several
// turns of the event loop are all over. A test reads a long list only then (QTRY_VERIFY).
inline bool cargaConcluida(const QObject *janela)
{
    for (const CargaEmTurnos *carga : janela->findChildren<CargaEmTurnos *>())
        if (carga->emAndamento())
            return false;
    return true;
}
