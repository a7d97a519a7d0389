#pragma once

// The processor time one input takes, as the target measures it itself: the process's, all its
// threads together (a report is unpacked and a page laid out on workers), so that a busy
// machine's wait for a core is not counted. In fuzzing mode scripts/fuzz.sh gives each target
// its limit (VELTO_FUZZ_LIMITE_CPU_MS), and an input past it stops the run as a finding. The
// test command's regression over the seeds sets none: it guards against crashes and hangs, with
// libFuzzer's wall limit alone, and no verdict of it reads a clock. VELTO_FUZZ_CPU=1 prints
// each input's time, which is how the limits were chosen.

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <time.h>
#include <utility>

namespace fuzz {

class PrazoCpu
{
public:
    PrazoCpu()
        : m_inicio(agoraNs())
    {}
    ~PrazoCpu()
    {
        const qint64 ms = (agoraNs() - m_inicio) / 1000000;
        if (imprimir())
            std::fprintf(stderr, "cpu %lld ms\n", static_cast<long long>(ms));
        // The process's first input (the one its initialisation runs) pays for what a process
        // loads once: the application, Qt's fonts and styles, a first window.
        static bool primeira = true;
        if (std::exchange(primeira, false))
            return;
        const qint64 limite = limiteMs();
        if (limite > 0 && ms > limite) {
            std::fprintf(stderr, "%lld ms do processador, mais que %lld\n",
                         static_cast<long long>(ms), static_cast<long long>(limite));
            std::abort();
        }
    }
    PrazoCpu(const PrazoCpu &) = delete;
    PrazoCpu &operator=(const PrazoCpu &) = delete;

private:
    static qint64 agoraNs()
    {
        timespec agora{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
        return qint64(agora.tv_sec) * 1000000000 + agora.tv_nsec;
    }
    static qint64 limiteMs()
    {
        static const qint64 limite = qEnvironmentVariableIntValue("VELTO_FUZZ_LIMITE_CPU_MS");
        return limite;
    }
    static bool imprimir()
    {
        static const bool sim = qEnvironmentVariableIsSet("VELTO_FUZZ_CPU");
        return sim;
    }

    const qint64 m_inicio;
};

} // namespace fuzz
