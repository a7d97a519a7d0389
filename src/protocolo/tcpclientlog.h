#pragma once

#include "comum/sdebug.h"

// A connection's log lines carry its own name ("tcpClientPrincipal", ...) where other
// classes give their source file. For use inside tcpClient's members only.
#define TCP_LOG(categoria, ...)                                                                    \
    SDebug::instancia().log(m_nomeLog.constData(), Q_FUNC_INFO, __LINE__, categoria, __VA_ARGS__)

// The same on behalf of a caller whose name a helper was given.
#define TCP_LOG_EM(metodo, categoria, ...)                                                         \
    SDebug::instancia().log(m_nomeLog.constData(), metodo, __LINE__, categoria, __VA_ARGS__)
