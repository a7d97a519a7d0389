/*
 * Turns a KB70 layout entry into its record, and a record into a debug line.
 */
#include "protocolo/elementoskb70.h"

#include <QString>

// The entry has no lttdoid field, so the caller supplies it.
dadosLayoutKb70Menu entradaLayoutKb70::registro(uint32_t lttdoid) const
{
    return dadosLayoutKb70Menu(lttdoid, lttmmttdoid, QString::fromLatin1(lttmnome), lttmpos,
                               lttmmttdoidprox, atalho, tipo, prox_default, enviar);
}

// Works on the record, not the entry, but labels the values with the entry's field names.
QByteArray entradaLayoutKb70::linhaLog(const dadosLayoutKb70Menu &e)
{
    return QByteArray("lttmmttdoid=") + QByteArray::number(e.getMttdoid())
           + " lttmnome=" + e.getNome().toLatin1() + " lttmpos=" + QByteArray::number(e.getPos())
           + " lttmmttdoidprox=" + QByteArray::number(e.getMttdoidProx()) + " atalho="
           + QByteArray::number(e.getAtalho()) + " tipo=" + QByteArray::number(e.getTipo())
           + " prox_default=" + QByteArray::number(e.getProxDefault())
           + " enviar=" + QByteArray::number(e.getEnviar());
}
