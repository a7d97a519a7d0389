/*
 * Checks three text formatters with plain values, with no window or session: equipment names by
 * model and class, minutes turned into hours and minutes, and digital probe readings. Names and
 * probes are table driven, one row for each boundary or exception, so a new rule needs a row and
 * no new code.
 */
#include "suporte/executor.h"

#include "veiculo/formatacaoveiculo.h"

#include <QTest>

// The texts a vehicle's equipment and probes are shown with.
class TstFormatacaoVeiculo : public QObject
{
    Q_OBJECT

private slots:
    void modelos_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("nome");
        QTest::newRow("carga") << 0 << 0 << "Carga";
        QTest::newRow("1 light sat") << 1 << 108 << "BRAMOLIX LIGHT SAT";
        QTest::newRow("8 light") << 8 << 107 << "BRAMOLIX LIGHT";
        QTest::newRow("13 caminhoneiro") << 13 << 116 << "KORVAN CAMINHONEIRO";
        QTest::newRow("1 vendas") << 1 << 117 << "KORVAN CAMINHONEIRO VENDAS";
        // Model 13 alone does not settle the name: class 116 above gives the KORVAN name, while
        // class 5 gives this one.
        QTest::newRow("13 outra classe") << 13 << 5 << "QZT";
        QTest::newRow("trakon 18") << 18 << 0 << "TraKON";
        QTest::newRow("hzl745") << 22 << 0 << "HZL745";
        QTest::newRow("hzl295") << 24 << 0 << "HZL295";
        QTest::newRow("sem nome 7") << 7 << 0 << "";
        QTest::newRow("sem nome 23") << 23 << 0 << "";
        QTest::newRow("acima de 24") << 25 << 0 << "";
        QTest::newRow("carreta 106") << 1 << 106 << "CARRETA";
        // The class wins here: model 7 has no name of its own, yet class 162 still yields one.
        QTest::newRow("carreta 162 sem nome") << 7 << 162 << "CARRETA";
    }

    void modelos()
    {
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(QString, nome);
        QCOMPARE(nomeModeloEquipamento(uint8_t(modelo), uint8_t(classe)), nome);
    }

    void horimetro()
    {
        QCOMPARE(textoHorimetro(125), QStringLiteral("2 h 5 m"));
        QCOMPARE(textoHorimetro(59), QStringLiteral("0 h 59 m"));
        // The largest 32-bit count, 4294967295 minutes, is 71582788 whole hours (4294967280
        // minutes) and 15 minutes over, so the sum must not pass through a signed 32-bit type.
        QCOMPARE(textoHorimetro(0xFFFFFFFFu), QStringLiteral("71582788 h 15 m"));
        // The grid keeps one for each vehicle: no room to spare.
        const QString texto = textoHorimetro(125);
        QCOMPARE(texto.capacity(), texto.size());
    }

    void sondas_data()
    {
        QTest::addColumn<bool>("umidade");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        // -125 marks an absent probe and has to be tested before the range, since it also lies
        // below the -40 minimum and would otherwise read ERROR.
        QTest::newRow("t ausente") << false << -125.0 << "N/A";
        QTest::newRow("t minimo") << false << -40.0 << "-40.00";
        QTest::newRow("t abaixo") << false << -40.01 << "ERROR";
        QTest::newRow("t maximo") << false << 200.0 << "200.00";
        QTest::newRow("t acima") << false << 200.01 << "ERROR";
        QTest::newRow("t comum") << false << 4.567 << "4.57";
        QTest::newRow("u ausente") << true << -125.0 << "N/A";
        // The humidity range leaves out its lower end and keeps its upper one: 0.0 is an error
        // while 100.0 is shown.
        QTest::newRow("u zero") << true << 0.0 << "ERROR";
        QTest::newRow("u negativa") << true << -3.0 << "ERROR";
        QTest::newRow("u maximo") << true << 100.0 << "100.0";
        QTest::newRow("u acima") << true << 100.1 << "ERROR";
        QTest::newRow("u comum") << true << 55.54 << "55.5";
    }

    void sondas()
    {
        QFETCH(bool, umidade);
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(umidade ? textoUmidadeDigital(valor) : textoTemperaturaDigital(valor), texto);
    }
};

VELTO_REGISTRAR_TESTE(TstFormatacaoVeiculo)
#include "tst_formatacaoveiculo.moc"
