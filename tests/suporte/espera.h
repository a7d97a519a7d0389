#pragma once

// The suite's one bound for waiting, given to every test source ahead of its own includes
// (tests/CMakeLists.txt).

#include <QDeadlineTimer>
#include <QTest>

// The most a test waits for what comes by the event loop: a peer's answer, a worker's result, a
// list laid in over turns, a login of the largest fleet. A wait ends as soon as it comes, so this
// bounds only a wait for what never does: it is the time a failing wait takes, never a figure a
// test expects anything within. What takes milliseconds alone takes seconds on a machine whose
// cores other work keeps busy, and more under the sanitizers: five seconds were too few for a
// register's answer from the simulated server, a minute for a 40,000-vehicle login there. A
// class's limit under CTest stays above it (tests/CMakeLists.txt), so that a wait that fails
// reports its own line rather than the class's time-out.
constexpr int ESPERA_MS = 120000;

// Qt's waiting checks with the suite's bound by default, and any bound counted in real time: Qt
// counts its steps rather than the clock, so that a wait on a busy machine took several times
// its bound, and waits twice the bound again after a failure to tell whether it was too short.
#define VELTO_TENTAR(expr, limite)                                                                 \
    for (const QDeadlineTimer velto_prazo_(limite); !(expr) && !velto_prazo_.hasExpired();)        \
    QTest::qWait(10)

#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY
#undef QTRY_VERIFY2_WITH_TIMEOUT
#undef QTRY_VERIFY2
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QTRY_COMPARE

#define QTRY_VERIFY_WITH_TIMEOUT(expr, limite)                                                     \
    do {                                                                                           \
        VELTO_TENTAR((expr), (limite));                                                            \
        QVERIFY(expr);                                                                             \
    } while (false)
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), ESPERA_MS)

#define QTRY_VERIFY2_WITH_TIMEOUT(expr, mensagem, limite)                                          \
    do {                                                                                           \
        VELTO_TENTAR((expr), (limite));                                                            \
        QVERIFY2(expr, mensagem);                                                                  \
    } while (false)
#define QTRY_VERIFY2(expr, mensagem) QTRY_VERIFY2_WITH_TIMEOUT((expr), (mensagem), ESPERA_MS)

#define QTRY_COMPARE_WITH_TIMEOUT(expr, esperado, limite)                                          \
    do {                                                                                           \
        VELTO_TENTAR(((expr) == (esperado)), (limite));                                            \
        QCOMPARE((expr), esperado);                                                                \
    } while (false)
#define QTRY_COMPARE(expr, esperado) QTRY_COMPARE_WITH_TIMEOUT((expr), esperado, ESPERA_MS)

// Qt's own waits, which a test calls without a bound as often as with one, take the suite's
// bound too: their default of five seconds was the one wait a loaded machine still failed on.
// The names are taken over once Qt's declarations are in, so a bound given stays as given.
namespace QTest {
template <typename Predicado>
bool veltoEsperarPor(Predicado predicado, int limite = ESPERA_MS)
{
    return qWaitFor(predicado, limite);
}
// A QWindow or a QWidget, or a guard of either, as Qt's own overloads take them.
template <typename Janela>
bool veltoEsperarJanelaExposta(const Janela &janela, int limite = ESPERA_MS)
{
    return qWaitForWindowExposed(janela, limite);
}
template <typename Janela>
bool veltoEsperarJanelaAtiva(const Janela &janela, int limite = ESPERA_MS)
{
    return qWaitForWindowActive(janela, limite);
}
} // namespace QTest

#define qWaitFor veltoEsperarPor
#define qWaitForWindowExposed veltoEsperarJanelaExposta
#define qWaitForWindowActive veltoEsperarJanelaAtiva
