#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <sched.h>
#include <sys/sysinfo.h>

#include <cstdio>

// The cores a benchmark's peer (the simulated server) runs on. A peer started by the benchmark
// inherits the cores the benchmark was pinned to (taskset), and its work takes their time from
// the client's; which other cores are free to take is no question the benchmark can answer
// (other work may hold any of them). VELTO_BENCH_NUCLEOS_SERVIDOR names the peer's cores, as
// taskset's list does ("0-5", "0,2,4"); without it the peer stays on the benchmark's own.
namespace Nucleos {

constexpr const char *VARIAVEL = "VELTO_BENCH_NUCLEOS_SERVIDOR";

inline QString listar(const cpu_set_t &conjunto)
{
    QStringList nomes;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &conjunto))
            nomes << QString::number(cpu);
    return nomes.join(QLatin1Char(','));
}

// The cores a list names ("0-3,6"); false when it names none, or one the machine does not have.
inline bool ler(const QString &texto, cpu_set_t &conjunto)
{
    CPU_ZERO(&conjunto);
    const int nucleos = get_nprocs_conf();
    for (const QString &parte : texto.split(QLatin1Char(','))) {
        const QStringList limites = parte.trimmed().split(QLatin1Char('-'));
        bool okDe = false;
        bool okAte = limites.size() == 1;
        const int de = limites.value(0).toInt(&okDe);
        const int ate = limites.size() == 2 ? limites.value(1).toInt(&okAte) : de;
        if (!okDe || !okAte || limites.size() > 2 || de < 0 || ate < de || ate >= nucleos
            || ate >= CPU_SETSIZE)
            return false;
        for (int cpu = de; cpu <= ate; ++cpu)
            CPU_SET(cpu, &conjunto);
    }
    return CPU_COUNT(&conjunto) > 0;
}

// Whether the cores named, if any, can be given: checked as the benchmark starts, so that a
// wrong list stops it before it measures anything; prints why not.
inline bool escolhaValida()
{
    if (!qEnvironmentVariableIsSet(VARIAVEL))
        return true;
    cpu_set_t conjunto;
    if (ler(qEnvironmentVariable(VARIAVEL), conjunto))
        return true;
    std::fprintf(stderr, "%s=\"%s\": uma lista de nucleos desta maquina (0 a %d), como \"0-5\"\n",
                 VARIAVEL, qPrintable(qEnvironmentVariable(VARIAVEL)), get_nprocs_conf() - 1);
    return false;
}

// Moves every thread of process 'pid' to the cores VELTO_BENCH_NUCLEOS_SERVIDOR names, or leaves
// it on the benchmark's; prints where it runs. False when it was to move and did not.
inline bool posicionar(qint64 pid)
{
    cpu_set_t proprios;
    CPU_ZERO(&proprios);
    const QString doBenchmark
        = sched_getaffinity(0, sizeof proprios, &proprios) == 0
              ? QStringLiteral("nos nucleos do benchmark (%1)").arg(listar(proprios))
              : QStringLiteral("nos nucleos do benchmark");
    if (!qEnvironmentVariableIsSet(VARIAVEL)) {
        std::printf("servidor simulado %s, sem %s\n", qPrintable(doBenchmark), VARIAVEL);
        return true;
    }
    cpu_set_t escolhidos;
    CPU_ZERO(&escolhidos);
    const QStringList tarefas = QDir(QStringLiteral("/proc/%1/task").arg(pid))
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    int movidas = 0;
    if (pid > 0 && ler(qEnvironmentVariable(VARIAVEL), escolhidos))
        for (const QString &tarefa : tarefas)
            movidas += sched_setaffinity(tarefa.toInt(), sizeof escolhidos, &escolhidos) == 0;
    if (tarefas.isEmpty() || movidas < tarefas.size()) {
        std::printf("FALHA: o servidor simulado nao foi movido aos nucleos de %s (%d de %d "
                    "tarefas)\n",
                    VARIAVEL, movidas, int(tarefas.size()));
        return false;
    }
    std::printf("servidor simulado nos nucleos %s (%s)\n", qPrintable(listar(escolhidos)),
                VARIAVEL);
    return true;
}

} // namespace Nucleos
