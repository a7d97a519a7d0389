/*
 * Builds the process's one settings object at its first use.
 */
#include "sessao/userconfigs.h"

UserConfigs &UserConfigs::instancia()
{
    static UserConfigs unica;
    return unica;
}
