/*
 * Resolves id 1 by the session's language, ignoring its country: es_AR gives 3, French 2.
 */
#include "comum/stidioma.h"

uint16_t stIdioma::getIdServidor(const QLocale &sessao) const
{
    if (!segueSistema())
        return m_id;
    switch (sessao.language()) {
    case QLocale::English:
        return 4;
    case QLocale::Spanish:
        return 3;
    default:
        return 2;
    }
}
