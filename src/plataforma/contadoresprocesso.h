#pragma once

#include <QByteArray>
#include <QtGlobal>

// Memory and CPU figures of this process, as the login profiler records them: working set
// and private memory in KiB, user and kernel CPU time in milliseconds. A figure that cannot
// be read is -1. Memory and CPU fall back apart; the two memory figures only together, so a
// row never mixes a real working set with a missing private size.
class ContadoresProcesso
{
public:
    ContadoresProcesso() = default;

    // Reads /proc/self/status (VmRSS), /proc/self/smaps_rollup (Private_Clean +
    // Private_Dirty) and getrusage.
    static ContadoresProcesso lerAtuais();

    // The memory figures from the texts of /proc/self/status and /proc/self/smaps_rollup;
    // the CPU figures stay -1. Kept apart from the files so damaged input can be tested.
    static ContadoresProcesso deTextos(const QByteArray &status, const QByteArray &smapsRollup);

    // One "Vm..." figure of /proc/self/status now ("VmRSS", "VmHWM"), in KiB; -1 when unread.
    static qint64 lerStatusKb(const char *campo);

    // The kernel's id of the calling thread, as top and ps show it.
    static quint64 idThreadAtual();

    qint64 workingSetKb() const { return m_workingSetKb; }
    qint64 privadoKb() const { return m_privadoKb; }
    qint64 cpuUsuarioMs() const { return m_cpuUsuarioMs; }
    qint64 cpuKernelMs() const { return m_cpuKernelMs; }

private:
    void lerMemoria(const QByteArray &status, const QByteArray &smapsRollup);
    void lerTempos();

    qint64 m_workingSetKb = -1;
    qint64 m_privadoKb = -1;
    qint64 m_cpuUsuarioMs = -1;
    qint64 m_cpuKernelMs = -1;
};
