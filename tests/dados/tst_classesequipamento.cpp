/*
 * Checks the predicates that tell whether the fleet holds a certain kind of equipment. They take
 * no argument and look at the stored vehicles, so each test inserts vehicles with chosen codes and
 * asks every predicate in CLASSES. verdadeiros() turns the answers into a list of names, and
 * comparing that list shows both a missing class and one that should not be there.
 */
#include "dados/lojasemeada.h"
#include "dados/testeloja.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QTest>

namespace {
using Predicado = bool (dados::*)();

// Pairs a predicate with its name, so that a failed comparison prints readable names instead of a
// row of booleans.
struct Classe
{
    const char *nome;
    Predicado predicado;
};

// The order here is the order of names in the expected lists: "isDLXGSM" has to come before
// "isQuirandela" in a row that expects both. A predicate left out of this table is not checked by
// classes().
const Classe CLASSES[] = {
    {"isKRV", &dados::isKRV},
    {"isKRV410", &dados::isKRV410},
    {"isKRV360", &dados::isKRV360},
    {"isKRV520", &dados::isKRV520},
    {"isPNQCarga", &dados::isPNQCarga},
    {"isHZL745", &dados::isHZL745},
    {"isDLXGSM", &dados::isDLXGSM},
    {"isMotos", &dados::isMotos},
    {"isQuirandela", &dados::isQuirandela},
    {"isQvCAN", &dados::isQvCAN},
    {"isBramolixLight", &dados::isBramolixLight},
    {"isKorvanCaminhoneiro", &dados::isKorvanCaminhoneiro},
    {"temTecladoPWX7", &dados::temTecladoPWX7},
};

QStringList verdadeiros(dados &bd)
{
    QStringList nomes;
    for (const Classe &classe : CLASSES) {
        // The inner parentheses are needed because a call binds tighter than the .* operator.
        if ((bd.*classe.predicado)())
            nomes << QLatin1String(classe.nome);
    }
    return nomes;
}
} // namespace

// The device-class rules: which lines the fleet holds, from one vehicle's codes.
class TestePredicadosEquipamento : public TesteLoja
{
    Q_OBJECT

private slots:
    // With no vehicle stored even isKRV() is false, although it answers to model 0: a missing
    // vehicle is not taken for one with code 0.
    void lojaVaziaNenhumaClasse()
    {
        QCOMPARE(verdadeiros(*m_bd), QStringList());
        QCOMPARE(m_bd->getErro(), QString());
    }

    void classes_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("serial0");
        QTest::addColumn<int>("serial1");
        QTest::addColumn<QStringList>("esperado");

        QTest::newRow("modelo 0") << 0 << 0 << 0 << 0 << QStringList{"isKRV"};
        QTest::newRow("modelo 1") << 1 << 0 << 0 << 0 << QStringList{"isKRV410"};
        QTest::newRow("modelo 8") << 8 << 0 << 0 << 0 << QStringList{"isKRV360"};
        QTest::newRow("modelo 13") << 13 << 0 << 0 << 0 << QStringList{"isKRV520"};
        QTest::newRow("modelo 15") << 15 << 0 << 0 << 0 << QStringList{"isPNQCarga"};
        QTest::newRow("modelo 18") << 18 << 0 << 0 << 0 << QStringList{"isPNQCarga"};
        QTest::newRow("modelo 22") << 22 << 0 << 0 << 0 << QStringList{"isHZL745"};
        QTest::newRow("modelo 87") << 87 << 0 << 0 << 0 << QStringList{"isHZL745"};
        // This class needs a model and a class code together: model 6 with class 41 qualifies,
        // while model 4 with the same class, below, does not.
        QTest::newRow("DLX modelo 6 classe 41") << 6 << 41 << 0 << 0 << QStringList{"isDLXGSM"};
        QTest::newRow("DLX modelo 23 classe 255") << 23 << 255 << 0 << 0 << QStringList{"isDLXGSM"};
        QTest::newRow("modelo 3 classe 253") << 3 << 253 << 0 << 0 << QStringList{};
        QTest::newRow("modelo 4 classe 41") << 4 << 41 << 0 << 0 << QStringList{};
        // Class 34 makes a vehicle "isQuirandela" whatever the model in these rows, 6, 4 or 1, and
        // the model can add a second name beside it.
        QTest::newRow("modelo 6 classe 34")
            << 6 << 34 << 0 << 0 << QStringList{"isDLXGSM", "isQuirandela"};
        QTest::newRow("modelo 4 classe 34") << 4 << 34 << 0 << 0 << QStringList{"isQuirandela"};
        QTest::newRow("modelo 1 classe 34")
            << 1 << 34 << 0 << 0 << QStringList{"isKRV410", "isQuirandela"};
        // Model 2 matches no predicate by itself, so from here on the class or the port code alone
        // decides the result.
        QTest::newRow("classe 103") << 2 << 103 << 0 << 0 << QStringList{"isMotos"};
        QTest::newRow("classe 106") << 2 << 106 << 0 << 0 << QStringList{"isQuirandela"};
        QTest::newRow("classe 172") << 2 << 172 << 0 << 0 << QStringList{"isQvCAN"};
        QTest::newRow("classe 173") << 2 << 173 << 0 << 0 << QStringList{"isQvCAN"};
        QTest::newRow("classe 107") << 2 << 107 << 0 << 0 << QStringList{"isBramolixLight"};
        QTest::newRow("classe 108") << 2 << 108 << 0 << 0 << QStringList{"isBramolixLight"};
        QTest::newRow("classe 116") << 2 << 116 << 0 << 0 << QStringList{"isKorvanCaminhoneiro"};
        QTest::newRow("classe 117") << 2 << 117 << 0 << 0 << QStringList{"isKorvanCaminhoneiro"};
        // The keyboard code 203 counts on either port, so each port is tried with the other at 0.
        QTest::newRow("203 só na porta 1") << 2 << 0 << 0 << 203 << QStringList{"temTecladoPWX7"};
        QTest::newRow("203 na porta 0") << 2 << 0 << 203 << 0 << QStringList{"temTecladoPWX7"};
        // Neither of these codes counts as that keyboard, even with both ports in use.
        QTest::newRow("235 e 238") << 2 << 0 << 235 << 238 << QStringList{};
    }

    void classes()
    {
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(int, serial0);
        QFETCH(int, serial1);
        QFETCH(QStringList, esperado);
        semente::Equipamento e;
        // The columns are int and are narrowed here; the values in the table stay within 0 to 255,
        // so none wraps round.
        e.modelo = uint8_t(modelo);
        e.classe = uint8_t(classe);
        e.serial0 = uint8_t(serial0);
        e.serial1 = uint8_t(serial1);
        m_bd->insVeiculo(semente::veiculo(1, 1, QStringLiteral("P"), e));
        QCOMPARE(verdadeiros(*m_bd), esperado);
        QCOMPARE(m_bd->getErro(), QString());
    }

    // Model and class of one and the same vehicle.
    void dlxPedeModeloEClasseNoMesmoVeiculo()
    {
        // The first vehicle has model 3 and class 0, the second model 2 and class 41. Taken
        // together they could meet a rule that looked for the model in one row and the class in
        // another.
        semente::Equipamento modelo;
        modelo.modelo = 3;
        semente::Equipamento classe;
        classe.modelo = 2;
        classe.classe = 41;
        m_bd->insVeiculo(semente::veiculo(1, 1, QStringLiteral("P1"), modelo));
        m_bd->insVeiculo(semente::veiculo(2, 1, QStringLiteral("P2"), classe));
        QVERIFY(!m_bd->isDLXGSM());
    }

    void entradaRegistradaNoLog()
    {
        // The capture has to exist before the calls to see their lines. The answers are ignored:
        // the store is empty, and the entry is logged all the same.
        CapturaLog log;
        m_bd->isKorvanCaminhoneiro();
        m_bd->temTecladoPWX7();
        QVERIFY(
            log.temLinha("dados::isKorvanCaminhoneiro", QStringLiteral(" isKorvanCaminhoneiro()")));
        QVERIFY(log.temLinha("dados::temTecladoPWX7", QStringLiteral(" temTecladoPWX7()")));
    }
};

VELTO_REGISTRAR_TESTE(TestePredicadosEquipamento)
#include "tst_classesequipamento.moc"
