#pragma once

#include "plataforma/contadoresprocesso.h"

#include <QFile>

// The benchmark's own memory figures, read as the login profiler reads them: the resident set
// and its peak, from the kernel's counts. A figure that cannot be read is negative.
namespace MemoriaProcesso {

inline long residenteKb()
{
    return long(ContadoresProcesso::lerStatusKb("VmRSS"));
}

inline long picoKb()
{
    return long(ContadoresProcesso::lerStatusKb("VmHWM"));
}

// Starts the peak again from the current resident set; false when the kernel would not.
inline bool zerarPico()
{
    QFile limpar(QStringLiteral("/proc/self/clear_refs"));
    return limpar.open(QIODevice::WriteOnly) && limpar.write("5") == 1;
}

} // namespace MemoriaProcesso
