/*
 * Sets up the single worker, hands out cancel flags and shuts the work down in order.
 */
#include "protocolo/retaguardarelatorios.h"

#include <algorithm>

RetaguardaRelatorios::RetaguardaRelatorios(QObject *parent)
    : QObject(parent)
{
    // One report at a time: the next waits, packed, for the one before to be done.
    m_trabalhador.setMaxThreadCount(1);
}

RetaguardaRelatorios::~RetaguardaRelatorios()
{
    // Flags go up before the wait, so that a running work can see its own and stop early.
    for (const std::weak_ptr<std::atomic_bool> &fraco : qAsConst(m_cancelamentos)) {
        if (const Cancelamento cancelado = fraco.lock())
            cancelado->store(true);
    }
    // Drops works not yet started; the wait then covers the running one, which still uses this
    // object to post its result.
    m_trabalhador.clear();
    m_trabalhador.waitForDone();
}

RetaguardaRelatorios::Cancelamento RetaguardaRelatorios::novoCancelamento()
{
    // Flags that nobody holds any more are dropped here, so the list does not grow with every
    // report.
    m_cancelamentos.erase(std::remove_if(m_cancelamentos.begin(), m_cancelamentos.end(),
                                         [](const std::weak_ptr<std::atomic_bool> &fraco) {
                                             return fraco.expired();
                                         }),
                          m_cancelamentos.end());
    auto cancelado = std::make_shared<std::atomic_bool>(false);
    m_cancelamentos.append(cancelado);
    return cancelado;
}
