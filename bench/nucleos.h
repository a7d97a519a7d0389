#pragma once

#include <QDir>
#include <QString>

#include <sched.h>
#include <sys/sysinfo.h>

// The cores a benchmark's peer (the simulated server) runs on. A peer started by the client
// inherits the cores the client was pinned to (taskset), and its work then takes their time
// from the client's: it is moved to every other core of the machine.
namespace Nucleos {

inline QString listar(const cpu_set_t &conjunto)
{
    QStringList nomes;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &conjunto))
            nomes << QString::number(cpu);
    return nomes.join(QLatin1Char(','));
}

// Moves every thread of process 'pid' off the cores this process may run on; says where it
// went, or why it stays.
inline QString afastarDoCliente(qint64 pid)
{
    cpu_set_t cliente;
    CPU_ZERO(&cliente);
    if (pid <= 0 || sched_getaffinity(0, sizeof cliente, &cliente) != 0)
        return QStringLiteral("nos nucleos do cliente (afinidade ilegivel)");
    cpu_set_t outros;
    CPU_ZERO(&outros);
    for (int cpu = 0; cpu < get_nprocs() && cpu < CPU_SETSIZE; ++cpu)
        if (!CPU_ISSET(cpu, &cliente))
            CPU_SET(cpu, &outros);
    if (CPU_COUNT(&outros) == 0)
        return QStringLiteral("nos nucleos do cliente (o cliente nao foi fixado com taskset)");
    const QStringList tarefas = QDir(QStringLiteral("/proc/%1/task").arg(pid))
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    int movidas = 0;
    for (const QString &tarefa : tarefas)
        movidas += sched_setaffinity(tarefa.toInt(), sizeof outros, &outros) == 0 ? 1 : 0;
    if (movidas == 0)
        return QStringLiteral("nos nucleos do cliente (nao foi movido)");
    return QStringLiteral("nos nucleos %1 (o cliente nos %2)").arg(listar(outros), listar(cliente));
}

} // namespace Nucleos
