/*
 * Checks the store's rows that tie a vehicle to a contracted item and an alert group, together
 * with a permission flag. The insert is tested first: vehicle, item and group form the key, and
 * the flag stored first wins. The queries built on those rows follow: permission for a group,
 * possession of an item, and the vehicles of an item, which also need a row in the vehicle table.
 * The last tests cover a large list, the index behind the lookup and a failed insert. Nearly all
 * of them rely on the three vehicles that init stores.
 */
#include "dados/auxiliardados.h"
#include "dados/falhasdados.h"
#include "dados/lojasemeada.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>

namespace {
// Makes a comparison independent of the order in which the store returns rows. It sorts as text,
// which is enough for the one-digit ids used here; "10" would come before "7".
QList<QStringList> ordenadas(QList<QStringList> linhas)
{
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Reduces vehicles to sorted ids and keeps repeats, so a vehicle returned twice makes the
// comparison fail.
QList<uint32_t> ids(const QList<dadosVeiculo> &veiculos)
{
    QList<uint32_t> resultado;
    for (const dadosVeiculo &v : veiculos)
        resultado.append(v.getVeioid());
    std::sort(resultado.begin(), resultado.end());
    return resultado;
}
} // namespace

// Contracted-service items: which vehicles hold an item, and which may take an alert group.
class TesteObrigacoes : public TesteLoja
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. It hides the base class's init, so that one must be
    // called first, before m_bd is used. Vehicles 7 and 9 belong to client 1 and vehicle 8 to
    // client 2.
    void init()
    {
        TesteLoja::init();
        m_bd->insVeiculo(semente::veiculo(7, 1, QStringLiteral("AAA-0007")));
        m_bd->insVeiculo(semente::veiculo(8, 2, QStringLiteral("AAA-0008")));
        m_bd->insVeiculo(semente::veiculo(9, 1, QStringLiteral("AAA-0009")));
        QCOMPARE(m_bd->getErro(), QString());
    }

    void cadaGrupoDeAlertaTemSuaLinha()
    {
        QVERIFY(m_bd->insObrigacaoFinanceira(7, 100, 3, 1));
        QVERIFY(m_bd->insObrigacaoFinanceira(7, 100, 5, 0));
        QVERIFY(m_bd->insObrigacaoFinanceira(7, 100, 3, 0)); // the tuple stored first stays
        QVERIFY(m_bd->insObrigacaoFinanceira(7, 200, 3, 1));
        QCOMPARE(m_bd->getErro(), QString());
        // Four inserts leave three rows. The third call repeats 7, 100, 3 with flag 0; it still
        // returns true, and the stored 1 stays.
        QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select * from obrigacao_financeira "
                                                        "order by obroid, atgoid")),
                 (QList<QVariantList>{{7, 100, 3, 1}, {7, 100, 5, 0}, {7, 200, 3, 1}}));
    }

    // The vehicle-holds-item rows (alert group 0) no longer hide the item's permissions.
    void posseNaoEscondePermissao()
    {
        // The possession row goes in first on purpose. If vehicle and item alone were the key, the
        // row for group 3 would be taken as a repeat and the permission lost.
        QVERIFY(m_bd->insObrigacaoFinanceira(7, 100, 0, 0));
        QVERIFY(m_bd->insObrigacaoFinanceira(7, 100, 3, 1));
        QVERIFY(m_bd->getPermObrigacaoFinanceira(7, 3));
        // Vehicle 8 has no row for group 3, but vehicle 7 has one. That makes the group governed,
        // so a missing row means refusal.
        QVERIFY(!m_bd->getPermObrigacaoFinanceira(8, 3));
    }

    void permissao_data()
    {
        QTest::addColumn<uint>("veioid");
        QTest::addColumn<uint>("atgoid");
        QTest::addColumn<bool>("permitido");
        // No row mentions group 99, so nothing restricts it and even a vehicle without items may
        // take it.
        QTest::newRow("grupo que nenhum item governa") << 8u << 99u << true;
        QTest::newRow("permitido") << 7u << 3u << true;
        // Vehicle 9 has a row for group 3 with flag 0: a row by itself grants nothing.
        QTest::newRow("negado") << 9u << 3u << false;
        QTest::newRow("sem linha, outro veículo tem") << 8u << 3u << false;
        // Vehicle 7 may take group 3 but has flag 0 for group 5, so the flag must be read per
        // group and not per item.
        QTest::newRow("segundo grupo do item") << 7u << 5u << false;
    }

    void permissao()
    {
        QFETCH(uint, veioid);
        QFETCH(uint, atgoid);
        QFETCH(bool, permitido);
        m_bd->insObrigacaoFinanceira(7, 100, 3, 1);
        m_bd->insObrigacaoFinanceira(7, 100, 5, 0);
        m_bd->insObrigacaoFinanceira(9, 100, 3, 0);
        QCOMPARE(m_bd->getPermObrigacaoFinanceira(veioid, atgoid), permitido);
        QCOMPARE(m_bd->getErro(), QString());
    }

    void veiculoDoItem()
    {
        // A group 0 row is enough for possession, whatever its flag. The two refusals below change
        // the item and the vehicle in turn.
        m_bd->insObrigacaoFinanceira(7, 100, 0, 0);
        QVERIFY(m_bd->isVeiculoObrigacaoFinanceira(7, 100));
        QVERIFY(!m_bd->isVeiculoObrigacaoFinanceira(7, 200));
        QVERIFY(!m_bd->isVeiculoObrigacaoFinanceira(8, 100));
    }

    void veiculosDoItem_data()
    {
        QTest::addColumn<uint>("gerenciadora");
        QTest::addColumn<uint>("cliente");
        QTest::addColumn<QList<QStringList>>("esperado");
        // In both filters 0 means no restriction.
        const QList<QStringList> todos{{"7", "AAA-0007"}, {"8", "AAA-0008"}, {"9", "AAA-0009"}};
        QTest::newRow("todos") << 0u << 0u << todos;
        QTest::newRow("um cliente")
            << 0u << 1u << QList<QStringList>{{"7", "AAA-0007"}, {"9", "AAA-0009"}};
        QTest::newRow("cliente sem veículos no item") << 0u << 3u << QList<QStringList>{};
        // The store holds only the session's vehicles: a managing company narrows nothing.
        QTest::newRow("gerenciadora") << 55u << 0u << todos;
        QTest::newRow("gerenciadora e cliente")
            << 55u << 2u << QList<QStringList>{{"8", "AAA-0008"}};
    }

    void veiculosDoItem()
    {
        QFETCH(uint, gerenciadora);
        QFETCH(uint, cliente);
        QFETCH(QList<QStringList>, esperado);
        // Two rows per vehicle for the same item check that the answer lists a vehicle once and
        // not once per row.
        for (uint32_t veiculo : {7u, 8u, 9u}) {
            m_bd->insObrigacaoFinanceira(veiculo, 100, 0, 0);
            m_bd->insObrigacaoFinanceira(veiculo, 100, 3, 1); // one vehicle, several rows
        }
        m_bd->insObrigacaoFinanceira(7, 200, 0, 0);
        // Vehicle 1234 has the item but no plate to show, so it must be missing from the expected
        // lists.
        m_bd->insObrigacaoFinanceira(1234, 100, 0, 0); // not in the vehicle table
        QCOMPARE(ordenadas(m_bd->getVeiculosObrigacaoFinanceira(100u, gerenciadora, cliente)),
                 esperado);
        QCOMPARE(m_bd->getErro(), QString());
    }

    void sobrecargaDeUmArgumento()
    {
        // A row of group 3 without one of group 0 also makes the vehicle count as holding the
        // item.
        m_bd->insObrigacaoFinanceira(7, 100, 3, 1);
        QCOMPARE(m_bd->getVeiculosObrigacaoFinanceira(100),
                 (QList<QStringList>{{"7", "AAA-0007"}}));
        QCOMPARE(m_bd->getVeiculosObrigacaoFinanceira(300), QList<QStringList>());
        // A negative item matches nothing and isn't an error.
        QCOMPARE(m_bd->getVeiculosObrigacaoFinanceira(-5), QList<QStringList>());
        QCOMPARE(m_bd->getErro(), QString());
    }

    void veiculosPorObrigacaoSemRepetir()
    {
        // Vehicle 7 holds the item through two alert groups and vehicle 9 through a possession
        // row. The answer must have each once and leave out 1234, which isn't in the vehicle
        // table.
        m_bd->insObrigacaoFinanceira(7, 100, 3, 1);
        m_bd->insObrigacaoFinanceira(7, 100, 5, 1);
        m_bd->insObrigacaoFinanceira(9, 100, 0, 0);
        m_bd->insObrigacaoFinanceira(1234, 100, 0, 0);
        const auto veiculos = m_bd->getVeiculosPorObrigacao(100);
        QCOMPARE(ids(veiculos), (QList<uint32_t>{7, 9}));
        for (const dadosVeiculo &v : veiculos)
            QVERIFY(!v.getVideovigilancia());
        QVERIFY(m_bd->getVeiculosPorObrigacao(300).isEmpty());
        QCOMPARE(m_bd->getErro(), QString());
    }

    // A fleet's worth of rows, each list given twice with other flags, as two logins of one
    // session would: one row per vehicle, item and alert group, the first one's flag kept.
    void listaDaFrotaSemRepetir()
    {
        constexpr uint32_t VEICULOS = 3000;
        // Flag 1 comes first and 0 second. If the later value won, the sum of the flags below
        // would be 0.
        for (const uint8_t permitido : {uint8_t(1), uint8_t(0)}) {
            for (uint32_t v = 1; v <= VEICULOS; ++v) {
                QVERIFY(m_bd->insObrigacaoFinanceira(v, 100, 0, 0));
                QVERIFY(m_bd->insObrigacaoFinanceira(v, 100, 3, permitido));
                if (v % 3 == 0)
                    QVERIFY(m_bd->insObrigacaoFinanceira(v, 200, 5, permitido));
            }
        }
        QCOMPARE(m_bd->getErro(), QString());
        // 3000 vehicles give two rows each for item 100, and every third one a row for item 200:
        // 6000 + 1000 = 7000, although 14000 inserts were made.
        QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("obrigacao_financeira")),
                 int(2 * VEICULOS + VEICULOS / 3));
        // The same 7000 counted over distinct keys shows that no key is stored twice.
        QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("select count(*) from (select distinct "
                                                       "veioid, obroid, atgoid from "
                                                       "obrigacao_financeira)"))
                     .toInt(),
                 int(2 * VEICULOS + VEICULOS / 3));
        // Group 0 rows add nothing, so the sum is 3000 for group 3 plus 1000 for group 5, which is
        // 4000.
        QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("select sum(obagpermitido) from "
                                                       "obrigacao_financeira"))
                     .toInt(),
                 int(VEICULOS + VEICULOS / 3));
        // 3000 is divisible by 3 and has a row for group 5. 2999 has none and is refused, because
        // other vehicles' rows govern that group.
        QVERIFY(m_bd->getPermObrigacaoFinanceira(VEICULOS, 5));
        QVERIFY(!m_bd->getPermObrigacaoFinanceira(VEICULOS - 1, 5));
    }

    // The look for a stored row goes straight to it: a walk of the table at every row would
    // make the login's lists cost the square of their length.
    void procuraDaLinhaNaoPercorreATabela()
    {
        QVERIFY(m_bd->insObrigacaoFinanceira(7, 100, 3, 1));
        QString plano;
        // The last column of SQLite's query plan holds the readable step: SEARCH for a lookup by
        // key, SCAN for a walk. The query is written out here, so a change to the key columns has
        // to be repeated in it.
        for (const QVariantList &linha : auxiliar::linhas(
                 *m_bd, QStringLiteral("explain query plan select 1 from obrigacao_financeira "
                                       "where veioid = 7 and obroid = 100 and atgoid = 3")))
            plano += linha.last().toString() + QLatin1Char('\n');
        QVERIFY2(plano.startsWith(QLatin1String("SEARCH"))
                     && plano.contains(QLatin1String("INDEX")),
                 qPrintable(plano));
    }

    void insercaoQueFalhaEhRelatada()
    {
        QVERIFY(falhas::derrubar(*m_bd, {QStringLiteral("obrigacao_financeira")}));
        QVERIFY(!m_bd->insObrigacaoFinanceira(7, 100, 3, 1));
        // Comparing the start covers the store's prefix and the beginning of SQLite's own message,
        // and leaves the rest of that message free.
        QVERIFY(m_bd->getErro().startsWith(
            QStringLiteral("Erro ao inserir dados na tabela obrigacao_financeira.\nDetalhes: ")
            + QStringLiteral("no such table")));
    }
};

// As the class with Q_OBJECT lives in a .cpp, its moc output is included after it.
VELTO_REGISTRAR_TESTE(TesteObrigacoes)
#include "tst_obrigacoes.moc"
