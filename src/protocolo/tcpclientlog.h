#pragma once

#include "comum/sdebug.h"

// A connection's log lines carry its own name ("tcpClientPrincipal", ...) where other
// classes give their source file. For use inside tcpClient's members only.
#define TCP_LOG(metodo, categoria, ...) \
    SDebug::instancia().log(m_nomeLog.constData(), metodo, __LINE__, categoria, __VA_ARGS__)
