#pragma once

#include "comum/cargaemturnos.h"

#include <QObject>

// Whether a window has laid in the whole list it was given: the loads it runs over several
// turns of the event loop are all over. A test reads a long list only then (QTRY_VERIFY).
// 'opcoes' Qt::FindDirectChildrenOnly counts the window's own loads alone, not those of the
// windows it holds (a register's vehicle choice, which reads the fleet as it is made).
inline bool cargaConcluida(const QObject *janela,
                           Qt::FindChildOptions opcoes = Qt::FindChildrenRecursively)
{
    for (const CargaEmTurnos *carga : janela->findChildren<CargaEmTurnos *>(QString(), opcoes))
        if (carga->emAndamento())
            return false;
    return true;
}
