/*
 * Appends each notice to a list, then runs any waiting action, which therefore already finds that
 * notice recorded.
 */
#include "suporte/gravadornotificacoes.h"

#include <utility>

GravadorNotificacoes::GravadorNotificacoes()
    : m_instalacao(*this)
{}

void GravadorNotificacoes::notificar(Tipo tipo, const QString &titulo, const QString &texto)
{
    m_vistas.append({tipo, titulo, texto});
    // Emptied before the call, so a notice raised inside the action doesn't run it again.
    if (m_aoNotificar)
        std::exchange(m_aoNotificar, {})();
}

QList<GravadorNotificacoes::Notificacao> GravadorNotificacoes::tomar()
{
    return std::exchange(m_vistas, {});
}

QStringList GravadorNotificacoes::titulos() const
{
    QStringList lista;
    for (const Notificacao &notificacao : m_vistas)
        lista.append(notificacao.titulo);
    return lista;
}
