/*
 * Makes one-thread pools on demand and keeps them in a shared list, which a routine run at the
 * application's end clears and waits on.
 */
#include "comum/trabalhadorprograma.h"

#include <QCoreApplication>
#include <QVector>

#include <utility>

namespace {

QVector<QPointer<QThreadPool>> &feitos()
{
    static QVector<QPointer<QThreadPool>> lista;
    return lista;
}

void encerrarFeitos()
{
    // Taking the list leaves it empty, so a pool made later registers the routine again.
    const QVector<QPointer<QThreadPool>> lista = std::exchange(feitos(), {});
    for (const QPointer<QThreadPool> &trabalhador : lista) {
        if (trabalhador) {
            trabalhador->clear();
            trabalhador->waitForDone();
        }
    }
}

} // namespace

QThreadPool &TrabalhadorPrograma::obter(QPointer<QThreadPool> &unico)
{
    if (!unico) {
        unico = new QThreadPool(QCoreApplication::instance());
        unico->setMaxThreadCount(1);
        // A negative timeout keeps the idle thread alive between jobs.
        unico->setExpiryTimeout(-1);
        if (feitos().isEmpty())
            qAddPostRoutine(encerrarFeitos);
        feitos().append(unico);
    }
    return *unico;
}
