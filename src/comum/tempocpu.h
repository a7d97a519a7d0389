#pragma once

#include <QtGlobal>

#include <time.h>

// The CPU time the calling thread has spent, in nanoseconds. A bound on work measured by it
// holds on a loaded machine, where the wall clock also counts the time the thread waited for a
// processor.
inline qint64 tempoCpuDaLinhaNs()
{
    timespec agora{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return qint64(agora.tv_sec) * 1000000000 + agora.tv_nsec;
}
