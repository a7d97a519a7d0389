/*
 * Takes a snapshot of this process's memory and CPU use from text files under /proc and from
 * getrusage. The memory texts are read whole and passed to one parser, which deTextos feeds with
 * the caller's texts instead, so both routes follow the same rules. Each reading step stores its
 * figures only once all of its input has proved good, so the -1 defaults survive a failure.
 */
#include "plataforma/contadoresprocesso.h"

#include <QFile>
#include <QList>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray lerArquivoProc(const char *caminho)
{
    // Files under /proc report a size of 0; readAll reads on to the end regardless.
    QFile arquivo(QString::fromLatin1(caminho));
    // A file that cannot be opened becomes an empty text, in which campoKb finds no line, so the
    // failure ends as -1 like a missing field.
    if (!arquivo.open(QIODevice::ReadOnly))
        return QByteArray();
    return arquivo.readAll();
}

// The value of a "Chave:   1234 kB" line, or -1 when the line is missing or not a count of kB.
qint64 campoKb(const QByteArray &texto, const QByteArray &chave)
{
    // The colon belongs to the match, so a key that merely begins a longer field name does not hit
    // that line.
    const QByteArray prefixo = chave + ':';
    for (const QByteArray &linha : texto.split('\n')) {
        if (!linha.startsWith(prefixo))
            continue;
        // simplified() folds tabs and runs of spaces: "VmRSS:   1234 kB" leaves "1234 kB", exactly
        // two parts.
        const QList<QByteArray> partes = linha.mid(prefixo.size()).simplified().split(' ');
        if (partes.size() != 2 || partes.at(1) != "kB")
            return -1;
        bool ok = false;
        const qint64 valor = partes.at(0).toLongLong(&ok);
        // A number that overflows or is no number converts to 0 with ok false; without ok it would
        // pass for a real zero.
        return ok && valor >= 0 ? valor : -1;
    }
    return -1;
}

qint64 emMilissegundos(const timeval &tempo)
{
    // Fractions of a millisecond are dropped: 2 s and 345678 µs give 2000 + 345 = 2345.
    return static_cast<qint64>(tempo.tv_sec) * 1000 + static_cast<qint64>(tempo.tv_usec) / 1000;
}

} // namespace

ContadoresProcesso ContadoresProcesso::lerAtuais()
{
    ContadoresProcesso contadores;
    contadores.lerMemoria(lerArquivoProc("/proc/self/status"),
                          lerArquivoProc("/proc/self/smaps_rollup"));
    contadores.lerTempos();
    return contadores;
}

ContadoresProcesso ContadoresProcesso::deTextos(const QByteArray &status,
                                                const QByteArray &smapsRollup)
{
    ContadoresProcesso contadores;
    contadores.lerMemoria(status, smapsRollup);
    return contadores;
}

qint64 ContadoresProcesso::lerStatusKb(const char *campo)
{
    return campoKb(lerArquivoProc("/proc/self/status"), campo);
}

quint64 ContadoresProcesso::idThreadAtual()
{
    return static_cast<quint64>(::syscall(SYS_gettid));
}

void ContadoresProcesso::lerMemoria(const QByteArray &status, const QByteArray &smapsRollup)
{
    const qint64 residente = campoKb(status, "VmRSS");
    const qint64 limpo = campoKb(smapsRollup, "Private_Clean");
    const qint64 sujo = campoKb(smapsRollup, "Private_Dirty");
    // Checked before either field is written: one missing line leaves both figures at -1, and no
    // -1 enters the sum below.
    if (residente < 0 || limpo < 0 || sujo < 0)
        return;
    m_workingSetKb = residente;
    m_privadoKb = limpo + sujo;
}

void ContadoresProcesso::lerTempos()
{
    rusage uso{};
    if (::getrusage(RUSAGE_SELF, &uso) != 0)
        return;
    m_cpuUsuarioMs = emMilissegundos(uso.ru_utime);
    m_cpuKernelMs = emMilissegundos(uso.ru_stime);
}
