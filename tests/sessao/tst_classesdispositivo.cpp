/*
 * Checks how the session model classifies vehicles and what it finds on them, with a fresh store
 * in each test. The class test inserts at most one vehicle and runs the whole list of predicates
 * through member pointers, so a row also proves that the classes it leaves out answer false. The
 * remaining tests ask by vehicle id for serial devices, actuators, sensors and the panic state
 * that occurrences produce.
 */
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"

#include <QTest>

namespace {
using Predicado = bool (cliConf::*)();

// The name is looked up in a row's expected list and is also the failure message, so it must be
// spelt as the rows spell it.
struct Classe
{
    const char *nome;
    Predicado predicado;
};

const QList<Classe> &classes()
{
    // A predicate absent from this list goes unchecked, even when a row names it as expected.
    static const QList<Classe> lista{
        {"isKRV", &cliConf::isKRV},
        {"isKRV410", &cliConf::isKRV410},
        {"isKRV360", &cliConf::isKRV360},
        {"isKRV520", &cliConf::isKRV520},
        {"isPNQCarga", &cliConf::isPNQCarga},
        {"isHZL745", &cliConf::isHZL745},
        {"isDLXGSM", &cliConf::isDLXGSM},
        {"isMotos", &cliConf::isMotos},
        {"isQuirandela", &cliConf::isQuirandela},
        {"isQvCAN", &cliConf::isQvCAN},
        {"isBramolixLight", &cliConf::isBramolixLight},
        {"isKorvanCaminhoneiro", &cliConf::isKorvanCaminhoneiro},
        {"temTecladoPWX7", &cliConf::temTecladoPWX7},
    };
    return lista;
}

// Takes plain ints so that the rows can use literals. The casts keep the low eight bits, so
// arguments have to stay within 0 to 255.
Equipamento equipamento(int modelo, int classe, int serial0 = 0, int serial1 = 0)
{
    Equipamento e;
    e.modelo = uint8_t(modelo);
    e.classe = uint8_t(classe);
    e.serial0 = uint8_t(serial0);
    e.serial1 = uint8_t(serial1);
    return e;
}

dadosOcorrencia ocorrencia(uint64_t ocooid, uint32_t veioid, uint32_t eveoid)
{
    return dadosOcorrencia(ocooid, veioid, "conf", "evento", "acao", "2024-01-01 00:00:00",
                           QString(), QString(), eveoid, QString(), QString(), 0);
}
} // namespace

// Lets the struct travel inside a QVariant, which addColumn and QFETCH need. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Equipamento)

class TesteClassesDispositivo : public QObject
{
    Q_OBJECT

private slots:
    void classesDaFrota_data()
    {
        QTest::addColumn<bool>("comVeiculo");
        QTest::addColumn<Equipamento>("equipamento");
        QTest::addColumn<QStringList>("verdadeiras");
        // Model 255 with class 0 matches no predicate, so a row that changes one field shows the
        // effect of that field alone.
        const Equipamento nenhum = equipamento(255, 0);
        QTest::newRow("loja vazia") << false << nenhum << QStringList();
        QTest::newRow("nenhuma classe") << true << nenhum << QStringList();
        QTest::newRow("modelo 0") << true << equipamento(0, 0) << QStringList{"isKRV"};
        QTest::newRow("modelo 1") << true << equipamento(1, 0) << QStringList{"isKRV410"};
        QTest::newRow("modelo 8") << true << equipamento(8, 0) << QStringList{"isKRV360"};
        QTest::newRow("modelo 13") << true << equipamento(13, 0) << QStringList{"isKRV520"};
        QTest::newRow("modelo 15") << true << equipamento(15, 0) << QStringList{"isPNQCarga"};
        QTest::newRow("modelo 18") << true << equipamento(18, 0) << QStringList{"isPNQCarga"};
        QTest::newRow("modelo 22") << true << equipamento(22, 0) << QStringList{"isHZL745"};
        QTest::newRow("modelo 87") << true << equipamento(87, 0) << QStringList{"isHZL745"};
        // One vehicle can belong to two classes. Class 34 adds isQuirandela to model 6 here and to
        // model 1 below, while model 6 with class 35 matches nothing: that model needs the right
        // class to be isDLXGSM.
        QTest::newRow("modelo 6 classe 34")
            << true << equipamento(6, 34) << QStringList{"isDLXGSM", "isQuirandela"};
        QTest::newRow("modelo 1 classe 34")
            << true << equipamento(1, 34) << QStringList{"isKRV410", "isQuirandela"};
        QTest::newRow("modelo 23 classe 255")
            << true << equipamento(23, 255) << QStringList{"isDLXGSM"};
        QTest::newRow("modelo 6 classe 35") << true << equipamento(6, 35) << QStringList();
        QTest::newRow("classe 103") << true << equipamento(255, 103) << QStringList{"isMotos"};
        QTest::newRow("classe 106") << true << equipamento(255, 106) << QStringList{"isQuirandela"};
        QTest::newRow("classe 172") << true << equipamento(255, 172) << QStringList{"isQvCAN"};
        QTest::newRow("classe 173") << true << equipamento(255, 173) << QStringList{"isQvCAN"};
        QTest::newRow("classe 107")
            << true << equipamento(255, 107) << QStringList{"isBramolixLight"};
        QTest::newRow("classe 108")
            << true << equipamento(255, 108) << QStringList{"isBramolixLight"};
        QTest::newRow("classe 116")
            << true << equipamento(255, 116) << QStringList{"isKorvanCaminhoneiro"};
        QTest::newRow("classe 117")
            << true << equipamento(255, 117) << QStringList{"isKorvanCaminhoneiro"};
        QTest::newRow("PWX7 na serial 0")
            << true << equipamento(255, 0, 203) << QStringList{"temTecladoPWX7"};
        QTest::newRow("PWX7 so na serial 1")
            << true << equipamento(255, 0, 0, 203) << QStringList{"temTecladoPWX7"};
    }

    void classesDaFrota()
    {
        QFETCH(bool, comVeiculo);
        QFETCH(Equipamento, equipamento);
        QFETCH(QStringList, verdadeiras);
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        if (comVeiculo)
            s.conf.insVeiculo(fabricarVeiculo(1, equipamento));

        // Comparing for equality tests both directions: for model 0, isKRV must be true and the
        // other twelve false. The parentheses around the member pointer expression are required,
        // since a call binds tighter than .* does.
        for (const Classe &classe : classes())
            QVERIFY2((s.conf.*classe.predicado)() == verdadeiras.contains(classe.nome),
                     classe.nome);
        QCOMPARE(caixas.quantidade(), 0);
    }

    void dispositivosDeUmVeiculo()
    {
        SessaoComLoja s;
        Equipamento e = equipamento(1, 0, 235, 238);
        // The codes sit at the edges of what is searched: the last output, the first sensor input,
        // and the ninth input, which must be ignored.
        e.saidas = {0, 0, 0, 0, 0, 0, 0, 57};
        e.sensores = {56, 0, 0, 0, 0, 0, 0, 0, 204, 0, 0, 0};
        s.conf.insVeiculo(fabricarVeiculo(7, e));

        QVERIFY(s.conf.temDispositivoSerial(7, 235));
        QVERIFY(s.conf.temDispositivoSerial(7, 238));
        QVERIFY(!s.conf.temDispositivoSerial(7, 203));
        // 235 + 256 is 491, whose low byte is 235. The code asked for must not be narrowed to
        // eight bits before the comparison.
        QVERIFY(!s.conf.temDispositivoSerial(7, 235 + 256));
        QVERIFY(!s.conf.temDispositivoSerial(8, 235));
        // Vehicle 8 was never inserted, yet code 0 counts as present, so a true answer for 0 does
        // not prove that the vehicle exists.
        QVERIFY(s.conf.temDispositivoSerial(8, 0));

        QVERIFY(s.conf.temAtuador(7, 57));
        QVERIFY(!s.conf.temAtuador(7, 56));
        QVERIFY(s.conf.temSensor(7, 56));
        // Sensor inputs 9 to 12 are not consulted.
        QVERIFY(!s.conf.temSensor(7, 204));
    }

    void panico()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        // Event 0 puts vehicle 10 in panic. Vehicle 11 has two occurrences, with events 6 and 9,
        // and neither counts; vehicle 12 has none at all.
        s.conf.insOcorrencia(ocorrencia(1, 10, 0));
        s.conf.insOcorrencia(ocorrencia(2, 11, 6));
        s.conf.insOcorrencia(ocorrencia(3, 11, 9));
        QVERIFY(s.conf.emPanico(10));
        QVERIFY(!s.conf.emPanico(11));
        QVERIFY(!s.conf.emPanico(12));
        QCOMPARE(caixas.quantidade(), 0);
    }
};

VELTO_REGISTRAR_TESTE(TesteClassesDispositivo)
#include "tst_classesdispositivo.moc"
