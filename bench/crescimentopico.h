#pragma once

#include "memoria.h"

#include <cmath>

// The growth of the resident set's peak from the making of this object on, in MiB: the peak is
// started again from the resident set, and read again when asked. Not a number when the kernel
// would not start it again or gave no count: a peak never started again would be the process's
// whole life's, and a count not given reads negative.
class CrescimentoPico
{
public:
    CrescimentoPico()
        : m_baseKb(MemoriaProcesso::zerarPico() ? MemoriaProcesso::picoKb() : -1)
    {}

    double miB() const
    {
        const long picoKb = MemoriaProcesso::picoKb();
        if (m_baseKb <= 0 || picoKb <= 0)
            return std::nan("");
        return double(picoKb - m_baseKb) / 1024.0;
    }

private:
    long m_baseKb;
};
