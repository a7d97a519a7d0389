/*
 * Checks the process counters from two sides: parsing of fixed texts in the format of Linux's
 * status and smaps_rollup, and live readings of the running test. A value of -1 means that a
 * counter could not be read, which the tests keep apart from a real zero. The live tests allow for
 * kernels that lack smaps_rollup.
 */
#include "plataforma/contadoresprocesso.h"

#include "suporte/executor.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

class TesteContadoresProcesso : public QObject
{
    Q_OBJECT

private slots:
    void memoriaDosTextos_data();
    void memoriaDosTextos();
    void leituraDoProcesso();
    void memoriaAcompanhaAlocacao();
    void idDaThread();
};

void TesteContadoresProcesso::memoriaDosTextos_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("smaps");
    QTest::addColumn<qint64>("workingSet");
    QTest::addColumn<qint64>("privado");

    // VmPeak and RssAnon are there as near misses; the working set must come from VmRSS alone.
    const QByteArray status = "Name:\tvelto\nVmPeak:\t  90000 kB\nVmRSS:\t   12345 kB\n"
                              "RssAnon:\t  8000 kB\n";
    // The private figure is clean plus dirty, 100 + 7000 = 7100, with Private_Hugetlb left out.
    // Rss differs from VmRSS on purpose of the check: a result of 12000 would mean the working set
    // was read from the wrong text.
    const QByteArray smaps = "00400000-7fff0000 ---p 00000000 00:00 0  [rollup]\n"
                             "Rss:               12000 kB\nPrivate_Clean:       100 kB\n"
                             "Private_Dirty:      7000 kB\nPrivate_Hugetlb:    2048 kB\n";

    QTest::newRow("normal") << status << smaps << qint64(12345) << qint64(7100);
    // Memory is all or nothing: if either text lacks a needed value, both figures become -1, even
    // the one that could be read.
    QTest::newRow("sem VmRSS") << QByteArray("Name:\tvelto\n") << smaps << qint64(-1) << qint64(-1);
    QTest::newRow("sem smaps_rollup") << status << QByteArray() << qint64(-1) << qint64(-1);
    QTest::newRow("sem Private_Dirty")
        << status << QByteArray("Private_Clean: 1 kB\n") << qint64(-1) << qint64(-1);
    QTest::newRow("número inválido")
        << QByteArray("VmRSS:\tmuito kB\n") << smaps << qint64(-1) << qint64(-1);
    QTest::newRow("unidade inesperada")
        << QByteArray("VmRSS:\t5 MB\n") << smaps << qint64(-1) << qint64(-1);
    // The key must match whole. A prefix match would stop at VmRSSX and give 1 instead of 2.
    QTest::newRow("chave com o mesmo começo")
        << QByteArray("VmRSSX:\t1 kB\nVmRSS:\t2 kB\n") << smaps << qint64(2) << qint64(7100);
    // Zero is a valid reading, and the last line of each text has no newline to end it.
    QTest::newRow("zeros") << QByteArray("VmRSS: 0 kB")
                           << QByteArray("Private_Clean: 0 kB\n"
                                         "Private_Dirty: 0 kB")
                           << qint64(0) << qint64(0);
}

void TesteContadoresProcesso::memoriaDosTextos()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, smaps);
    QFETCH(qint64, workingSet);
    QFETCH(qint64, privado);

    const ContadoresProcesso contadores = ContadoresProcesso::deTextos(status, smaps);
    QCOMPARE(contadores.workingSetKb(), workingSet);
    QCOMPARE(contadores.privadoKb(), privado);
    // Neither text carries processor times, so these stay unknown.
    QCOMPARE(contadores.cpuUsuarioMs(), qint64(-1));
    QCOMPARE(contadores.cpuKernelMs(), qint64(-1));
}

void TesteContadoresProcesso::leituraDoProcesso()
{
    const ContadoresProcesso contadores = ContadoresProcesso::lerAtuais();
    QVERIFY(contadores.cpuUsuarioMs() >= 0);
    QVERIFY(contadores.cpuKernelMs() >= 0);

    // Processor times are expected on any kernel, but without this file both memory figures must
    // be -1, although VmRSS comes from elsewhere.
    QFile smaps(QStringLiteral("/proc/self/smaps_rollup"));
    if (!smaps.open(QIODevice::ReadOnly)) {
        QCOMPARE(contadores.workingSetKb(), qint64(-1));
        QCOMPARE(contadores.privadoKb(), qint64(-1));
        return;
    }
    QVERIFY(contadores.workingSetKb() > 0);
    QVERIFY(contadores.privadoKb() > 0);
}

void TesteContadoresProcesso::memoriaAcompanhaAlocacao()
{
    if (!QFile::exists(QStringLiteral("/proc/self/smaps_rollup")))
        QSKIP("no /proc/self/smaps_rollup on this kernel");

    // The counters are the whole process's, which the allocator can move between two readings
    // (the instrumented build's allocator releases what it held back once in a while): a block
    // that grows both counters in one of three tries is enough.
    constexpr size_t tamanho = 64 * 1024 * 1024;
    // Half of the block: 64 MiB is 65536 kB, and growth of 32768 kB is enough. The margin absorbs
    // memory that the process gives back between the two readings.
    constexpr qint64 minimoKb = 32 * 1024;
    QString leituras;
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        const ContadoresProcesso antes = ContadoresProcesso::lerAtuais();
        std::vector<char> bloco(tamanho, 1); // written through, so every page is resident
        const ContadoresProcesso depois = ContadoresProcesso::lerAtuais();
        // Using the block after the second reading keeps it from being optimized away.
        QVERIFY(bloco.back() == 1);
        if (depois.workingSetKb() - antes.workingSetKb() >= minimoKb
            && depois.privadoKb() - antes.privadoKb() >= minimoKb)
            return;
        // The figures of each failed try are kept, so the final failure shows all three.
        leituras += QStringLiteral("rss %1 -> %2, private %3 -> %4; ")
                        .arg(antes.workingSetKb())
                        .arg(depois.workingSetKb())
                        .arg(antes.privadoKb())
                        .arg(depois.privadoKb());
    }
    QFAIL(qPrintable(leituras));
}

void TesteContadoresProcesso::idDaThread()
{
    // The test runs on the main thread, whose kernel id is the process id.
    const quint64 principal = ContadoresProcesso::idThreadAtual();
    QCOMPARE(principal, static_cast<quint64>(QCoreApplication::applicationPid()));
    QCOMPARE(ContadoresProcesso::idThreadAtual(), principal);

    quint64 outra = 0;
    // The new thread writes outra and the test reads it only after wait() reports the thread
    // finished, so no lock is needed. Zero would mean that the id was never written.
    std::unique_ptr<QThread> thread(
        QThread::create([&outra] { outra = ContadoresProcesso::idThreadAtual(); }));
    thread->start();
    QVERIFY(thread->wait(10000));
    QVERIFY(outra != 0);
    QVERIFY(outra != principal);
}

VELTO_REGISTRAR_TESTE(TesteContadoresProcesso)
#include "tst_contadoresprocesso.moc"
