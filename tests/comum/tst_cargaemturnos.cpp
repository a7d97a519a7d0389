#include "comum/cargaemturnos.h"
#include "suporte/espera.h"
#include "suporte/executor.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>

// A load over several turns of the event loop: its stretches in order, a long one with the loop
// turning between its turns, and a new load that drops the old.
class TesteCargaEmTurnos : public QObject
{
    Q_OBJECT

private slots:
    void curtaEmOrdem()
    {
        CargaEmTurnos carga(nullptr);
        QSignalSpy concluida(&carga, &CargaEmTurnos::concluida);
        QStringList feito;
        carga.iniciar({CargaEmTurnos::porItens(3, [&](int i) { feito << QString::number(i); }),
                       CargaEmTurnos::deUmaVez([&] { feito << QStringLiteral("ordenar"); }),
                       CargaEmTurnos::porItens(0, [&](int) { feito << QStringLiteral("nunca"); })});
        // Whole in its first turn unless the machine took the processor from it that long.
        QTRY_COMPARE(concluida.count(), 1);
        QCOMPARE(feito, (QStringList{"0", "1", "2", "ordenar"}));
        QVERIFY(!carga.emAndamento());
    }

    // A load longer than a block of items takes several turns, none of more items than a block,
    // whatever the machine: the loop's own timers run between them, and every item is done
    // once, in order.
    void longaEmVariosTurnos()
    {
        CargaEmTurnos carga(nullptr);
        QSignalSpy concluida(&carga, &CargaEmTurnos::concluida);
        constexpr int TURNOS = 4;
        constexpr int ITENS = TURNOS * CargaEmTurnos::LINHAS_POR_BLOCO;
        QVector<int> feitos;
        int turnosDoLaco = 0;
        QTimer pulso;
        connect(&pulso, &QTimer::timeout, [&] { ++turnosDoLaco; });
        pulso.start(0);
        QVector<CargaEmTurnos::Turno> turnos;
        CargaEmTurnos::setObservadorTurno(
            [&turnos](const CargaEmTurnos::Turno &turno) { turnos << turno; });
        const auto semObservador = qScopeGuard([] { CargaEmTurnos::setObservadorTurno({}); });
        carga.iniciar({CargaEmTurnos::porItens(ITENS, [&](int i) { feitos << i; })});
        QVERIFY(carga.emAndamento());
        QVERIFY(concluida.wait(ESPERA_MS));
        pulso.stop();
        QCOMPARE(feitos.size(), ITENS);
        for (int i = 0; i < feitos.size(); ++i)
            QCOMPARE(feitos.at(i), i);
        QVERIFY2(turnos.size() >= TURNOS, qPrintable(QString::number(turnos.size())));
        for (const CargaEmTurnos::Turno &turno : qAsConst(turnos)) {
            QCOMPARE(turno.carga, &carga);
            QVERIFY(turno.itens <= CargaEmTurnos::LINHAS_POR_BLOCO);
            QVERIFY(!turno.apressado);
        }
        QVERIFY2(turnosDoLaco >= TURNOS - 1, qPrintable(QString::number(turnosDoLaco)));
    }

    // What is left of a long load is done at once when asked, in order, and reported done.
    void concluirFazORestoJa()
    {
        CargaEmTurnos carga(nullptr);
        QSignalSpy concluida(&carga, &CargaEmTurnos::concluida);
        constexpr int ITENS = 3 * CargaEmTurnos::LINHAS_POR_BLOCO;
        QVector<int> feitos;
        carga.iniciar({CargaEmTurnos::porItens(ITENS, [&](int i) { feitos << i; }),
                       CargaEmTurnos::deUmaVez([&] { feitos << -1; })});
        QVERIFY(carga.emAndamento());
        QVector<CargaEmTurnos::Turno> turnos;
        CargaEmTurnos::setObservadorTurno(
            [&turnos](const CargaEmTurnos::Turno &turno) { turnos << turno; });
        const auto semObservador = qScopeGuard([] { CargaEmTurnos::setObservadorTurno({}); });
        carga.concluir();
        QVERIFY(!carga.emAndamento());
        QCOMPARE(concluida.count(), 1);
        QCOMPARE(feitos.size(), ITENS + 1);
        for (int i = 0; i < ITENS; ++i)
            QCOMPARE(feitos.at(i), i);
        QCOMPARE(feitos.last(), -1);
        // One hurried turn, past a block of items.
        QCOMPARE(turnos.size(), 1);
        QVERIFY(turnos.at(0).apressado);
        QVERIFY(turnos.at(0).itens > CargaEmTurnos::LINHAS_POR_BLOCO);
        // Nothing is left for a later turn.
        QCoreApplication::processEvents();
        QCOMPARE(concluida.count(), 1);
        carga.concluir();
        QCOMPARE(concluida.count(), 1);
    }

    // A new list while one is laid in drops the old: its items are never reached, and a step
    // may start the new load itself or cancel its own.
    void novaCargaTomaOLugar()
    {
        CargaEmTurnos carga(nullptr);
        QSignalSpy concluida(&carga, &CargaEmTurnos::concluida);
        QStringList feito;
        carga.iniciar({CargaEmTurnos::deUmaVez([&] {
                           carga.iniciar(
                               {CargaEmTurnos::deUmaVez([&] { feito << QStringLiteral("nova"); })});
                       }),
                       CargaEmTurnos::deUmaVez([&] { feito << QStringLiteral("velha"); })});
        QCOMPARE(feito, QStringList{"nova"});
        QCOMPARE(concluida.count(), 1);
        // Cancelled by its own step: the rest never runs, and it is not reported done.
        carga.iniciar({CargaEmTurnos::deUmaVez([&] { carga.cancelar(); }),
                       CargaEmTurnos::deUmaVez([&] { feito << QStringLiteral("cancelada"); })});
        QVERIFY(!carga.emAndamento());
        QCOMPARE(feito, QStringList{"nova"});
        QCOMPARE(concluida.count(), 1);
    }

    // What is let go of runs a step at a time in later turns, after the load's own work,
    // through a cancel and a new load; a hurried load leaves it to the turns.
    void descarteEmTurnosSobreviveACargas()
    {
        CargaEmTurnos carga(nullptr);
        QStringList feito;
        int passos = 0;
        carga.descartar([&] {
            feito << QStringLiteral("descarte");
            return ++passos == 3;
        });
        QVERIFY(carga.descartando());
        QVERIFY(feito.isEmpty());
        carga.cancelar();
        carga.iniciar({CargaEmTurnos::deUmaVez([&] { feito << QStringLiteral("carga"); })});
        carga.cancelar();
        carga.iniciar({CargaEmTurnos::deUmaVez([] {}),
                       CargaEmTurnos::deUmaVez([&] { feito << QStringLiteral("nova"); })});
        carga.concluir();
        QCOMPARE(feito, (QStringList{"carga", "nova"}));
        QTRY_VERIFY(!carga.descartando());
        QCOMPARE(feito, (QStringList{"carga", "nova", "descarte", "descarte", "descarte"}));
        QVERIFY(!carga.emAndamento());
    }
};

VELTO_REGISTRAR_TESTE(TesteCargaEmTurnos)
#include "tst_cargaemturnos.moc"
