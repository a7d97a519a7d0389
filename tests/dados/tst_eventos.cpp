/*
 * Exercises the alert rules of a store: writing and reading them, listing them by type, removing
 * them, and dividing vehicles into those linked to a rule and those not. Each test writes through
 * m_bd, then checks what the getters or plain SQL over evento and evento_veiculo give back. The
 * tests, and each data row of veiculosDaRegra, count on starting with those tables empty, since
 * they compare whole contents. The vehicle tests call semearFrota first, because the expected
 * plates are worked out from its fixed fleet.
 */
#include "dados/auxiliardados.h"
#include "dados/lojasemeada.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>

namespace tst_eventos {

namespace {
const QStringList CABECALHO{"eveoid", "eveevento", "eveacao", "evelogin", "evetimezone"};

// Takes the plate, the third column, from each row of a vehicle list. A shorter row yields an
// empty string through value(), so it shows up as a plain difference in the comparison.
QStringList placas(const QList<QStringList> &linhas)
{
    QStringList resultado;
    for (const QStringList &linha : linhas)
        resultado.append(linha.value(2));
    return resultado;
}

dadosEvento regra(uint32_t id, uint8_t tipo, const QString &texto = QStringLiteral("cond"))
{
    return dadosEvento(id, texto, QStringLiteral("acao"), QStringLiteral("login"), tipo,
                       QStringLiteral("America/Sao_Paulo"));
}
} // namespace

// Alert rules, their vehicle links, and the vehicles inside and outside a rule.
class TesteEventos : public TesteLoja
{
    Q_OBJECT

private slots:
    void mesmoIdAtualizaComAspas()
    {
        // Every column but the id differs between the two writes, so one that the second insEvento
        // left alone would keep its old value and show below. The quotes would end an SQL literal
        // if the text were pasted into the statement.
        m_bd->insEvento(regra(10, 1));
        const dadosEvento novo(10, QStringLiteral("vel > 80' or '1'='1"),
                               QStringLiteral("avisar 'central'"), QStringLiteral("o'brien"), 4,
                               QStringLiteral("America/Argentina/Buenos_Aires"));
        m_bd->insEvento(novo);
        QCOMPARE(m_bd->getErro(), QString());
        QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select * from evento")),
                 (QList<QVariantList>{{10, "vel > 80' or '1'='1", "avisar 'central'", "o'brien", 4,
                                       "America/Argentina/Buenos_Aires"}}));
        const dadosEvento lido = m_bd->getEvento(10);
        QCOMPARE(lido.getEveoid(), 10u);
        QCOMPARE(lido.getEvento(), novo.getEvento());
        QCOMPARE(lido.getLogin(), novo.getLogin());
        QCOMPARE(lido.getTpEquipamento(), uint8_t(4));
        QCOMPARE(lido.getTimezone(), novo.getTimezone());
        // An unknown id gives a rule with id 0 and no error, so callers tell "not found" by the
        // id.
        QCOMPARE(m_bd->getEvento(11).getEveoid(), 0u);
    }

    void idZeroSempreInserido()
    {
        // Id 0 is the exception to the update by id: two equal rules with id 0 stay as two rows.
        m_bd->insEvento(regra(0, 1));
        m_bd->insEvento(regra(0, 1));
        QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("evento")), 2);
    }

    void listasPorTipo()
    {
        QCOMPARE(m_bd->getEventos(2), QList<QStringList>{CABECALHO});
        m_bd->insEvento(regra(5, 2, QStringLiteral("a")));
        m_bd->insEvento(regra(9, 6, QStringLiteral("b")));
        m_bd->insEvento(regra(7, 1, QStringLiteral("c")));
        // Types 2 and 6 share one list: asking for either returns rule 5 (type 2) and rule 9 (type
        // 6), the highest id first, after the header row.
        const auto krv = m_bd->getEventos(2);
        QCOMPARE(krv, m_bd->getEventos(6));
        QCOMPARE(krv, (QList<QStringList>{CABECALHO,
                                          {"9", "b", "acao", "login", "America/Sao_Paulo"},
                                          {"5", "a", "acao", "login", "America/Sao_Paulo"}}));
        QCOMPARE(m_bd->getEventos(1).size(), 2);
        QCOMPARE(m_bd->getEventos(4), QList<QStringList>{CABECALHO});
        QCOMPARE(m_bd->getErro(), QString());
    }

    void remocoes()
    {
        m_bd->insEvento(regra(5, 2));
        m_bd->insEvento(regra(6, 6));
        m_bd->insEvento(regra(7, 1));
        m_bd->insEvento_veiculo(5, 100);
        m_bd->insEvento_veiculo(7, 100);
        m_bd->insEvento_veiculo(7, 101);

        m_bd->remEventoTodos(); // the KRV410 line's rules alone
        // Rule 6, of type 6, survives although it is listed together with type 2. The links of the
        // removed rule 5 stay as well, so all three are still counted.
        QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select eveoid from evento order by 1")),
                 (QList<QVariantList>{{6}, {7}}));
        QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("evento_veiculo")), 3);

        m_bd->remEvento(7);
        QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("evento")), 1);
        // Removing a rule leaves its links behind; they go only with the remEvento_veiculo calls
        // below. The list is sorted because the order of this getter is not under test.
        QStringList vinculados = m_bd->getEvento_veiculo(7);
        vinculados.sort();
        QCOMPARE(vinculados, (QStringList{"100", "101"}));

        m_bd->remEvento_veiculo(7);
        QVERIFY(m_bd->getEvento_veiculo(7).isEmpty());
        QCOMPARE(m_bd->getEvento_veiculo(5), QStringList{"100"});
        m_bd->remEvento_veiculo_Todos();
        QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("evento_veiculo")), 0);
        QCOMPARE(m_bd->getErro(), QString());
    }

    void veiculosDaRegra_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("placas");
        QTest::newRow("1 geral") << 1 << QStringList{"P01"};
        // Models 15, 1 and 8. P06 belongs to "alfa" and so precedes Beta's plates. P07 is model 15
        // too, but with class 108 it is expected under type 9 instead.
        QTest::newRow("2 KRV410") << 2 << QStringList{"P06", "P05", "P08"};
        // P05, of model 1, drops out here, so types 2 and 6 are not interchangeable for vehicles
        // as they are for the rule lists.
        QTest::newRow("6 com o 2") << 6 << QStringList{"P06", "P08"};
        QTest::newRow("3 modelo 2") << 3 << QStringList{"P10"};
        QTest::newRow("4 DLX") << 4 << QStringList{"P04", "P03"};
        QTest::newRow("5 modelo 4") << 5 << QStringList{"P11"};
        QTest::newRow("7 motos") << 7 << QStringList{"P10"};
        QTest::newRow("8 Quirandela") << 8 << QStringList{"P04", "P11"};
        QTest::newRow("9 Bramolix Light") << 9 << QStringList{"P07"};
        QTest::newRow("10 Korvan Caminhoneiro") << 10 << QStringList{"P09", "P08"};
        QTest::newRow("0 sem modelo") << 0 << QStringList{};
    }

    // The two lists of one rule divide the qualifying vehicles of stored clients, ordered by
    // the client's name in upper case, then by plate.
    void veiculosDaRegra()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, placas);
        semearFrota();

        const auto fora = m_bd->getEventoVeiculosFora(50, uint8_t(tipo));
        // The namespace is spelled out because the fetched local variable placas hides the
        // function of that name.
        QCOMPARE(tst_eventos::placas(fora), placas);
        QVERIFY(m_bd->getEventoVeiculosDentro(50, uint8_t(tipo)).isEmpty());
        QCOMPARE(m_bd->getErro(), QString());
        // The linking steps take first() and last() of the expected plates, which need a list that
        // is not empty.
        if (placas.isEmpty())
            return;

        // Linking moves a vehicle from one list to the other; a link to a vehicle of another
        // line shows in neither.
        const uint32_t vinculado = placas.last().mid(1).toUInt();
        // For type 2 the last plate is P08, so vehicle 8 is linked and P06 and P05 stay outside.
        // Vehicle 2 is in no expected list. The link to rule 51 must not take the first plate off
        // rule 50's outside list.
        m_bd->insEvento_veiculo(50, vinculado);
        m_bd->insEvento_veiculo(50, 2);
        m_bd->insEvento_veiculo(51, placas.first().mid(1).toUInt());
        QCOMPARE(tst_eventos::placas(m_bd->getEventoVeiculosFora(50, uint8_t(tipo))),
                 placas.mid(0, placas.size() - 1));
        const auto dentro = m_bd->getEventoVeiculosDentro(50, uint8_t(tipo));
        QCOMPARE(tst_eventos::placas(dentro), QStringList{placas.last()});
        QCOMPARE(dentro.first().at(0), QString::number(vinculado));
        QCOMPARE(m_bd->getErro(), QString());
    }

    void vinculoDuploListadoDuasVezes()
    {
        semearFrota();
        // Links are not made unique: storing the same pair twice gives two rows, and the list
        // repeats the vehicle.
        m_bd->insEvento_veiculo(50, 1);
        m_bd->insEvento_veiculo(50, 1);
        QCOMPARE(m_bd->getEventoVeiculosDentro(50, 1),
                 (QList<QStringList>{{"1", "Beta", "P01"}, {"1", "Beta", "P01"}}));
    }

private:
    void semearFrota()
    {
        // The mixed case matters: by character code "Beta" sorts before "alfa", and only a
        // comparison in upper case puts alfa first.
        m_bd->insCliente(dadosCliente(1, QStringLiteral("Beta"), QString(), QString()));
        m_bd->insCliente(dadosCliente(2, QStringLiteral("alfa"), QString(), QString()));
        struct Linha
        {
            uint32_t clioid;
            uint8_t modelo;
            uint8_t classe;
        };
        // The id is the position in this table, counted from 1, and the plate is built from it:
        // the third entry is vehicle 3, P03. Inserting an entry in the middle would shift the
        // expected plates. The last one names client 99, which is not stored, so P12 must appear
        // in no list.
        const Linha frota[]
            = {{1, 0, 0},    {2, 0, 24},  {1, 3, 41},  {2, 12, 34}, {1, 1, 0},   {2, 15, 0},
               {1, 15, 108}, {1, 8, 116}, {2, 10, 24}, {1, 2, 103}, {2, 4, 106}, {99, 0, 0}};
        uint32_t id = 0;
        for (const Linha &l : frota) {
            ++id;
            semente::Equipamento e;
            e.modelo = l.modelo;
            e.classe = l.classe;
            m_bd->insVeiculo(semente::veiculo(
                id, l.clioid, QStringLiteral("P%1").arg(id, 2, 10, QLatin1Char('0')), e));
        }
        QCOMPARE(m_bd->getErro(), QString());
    }
};

VELTO_REGISTRAR_TESTE(TesteEventos)

} // namespace tst_eventos

#include "tst_eventos.moc"
