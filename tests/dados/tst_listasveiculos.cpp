/*
 * Checks that clients, vehicles and last positions come back as they were stored, and which
 * vehicles each list offers. Vehicles are built by fabrica, which fills the fields of a record, or
 * by semente, which sets only what a list depends on; they are stored through m_bd and read back
 * through its getters. Some tests change columns with plain SQL to reach values the records cannot
 * carry, such as NULL or numbers too large for their field. The filtered lists choose by equipment
 * model, by the codes on the two serial ports, by class and by satellite.
 */
#include "dados/auxiliardados.h"
#include "dados/fabricaregistros.h"
#include "dados/lojasemeada.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>

namespace {
// Reduces records to their plates in the order received, so one comparison checks both which
// vehicles came and their order.
QStringList placas(const QList<dadosVeiculo> &veiculos)
{
    QStringList resultado;
    for (const dadosVeiculo &v : veiculos)
        resultado.append(v.getPlaca());
    return resultado;
}

// The same for rows of text. Column 2 is the plate in the long vehicle rows; other queries pass
// their own column. A row that is too short gives an empty text, which then fails the comparison.
QStringList placas(const QList<QStringList> &linhas, int coluna = 2)
{
    QStringList resultado;
    for (const QStringList &linha : linhas)
        resultado.append(linha.value(coluna));
    return resultado;
}

// Compares field by field through the getters. A field added to the record must be added here too,
// or a round trip that loses it would still pass.
bool iguais(const dadosVeiculo &a, const dadosVeiculo &b)
{
    bool ok = a.getVeioid() == b.getVeioid() && a.getClioid() == b.getClioid()
              && a.getPlaca() == b.getPlaca() && a.getModeloMarca() == b.getModeloMarca()
              && a.getCor() == b.getCor() && a.getDescricao() == b.getDescricao()
              && a.getPortaPanico() == b.getPortaPanico()
              && a.getPortaBloqueio() == b.getPortaBloqueio() && a.getSerial0() == b.getSerial0()
              && a.getSerial1() == b.getSerial1() && a.getSatelital() == b.getSatelital()
              && a.getOperacao() == b.getOperacao() && a.getRota() == b.getRota()
              && a.getNota1() == b.getNota1() && a.getNota2() == b.getNota2()
              && a.getDescr1() == b.getDescr1() && a.getDescr2() == b.getDescr2()
              && a.getFrota() == b.getFrota() && a.getGrupo() == b.getGrupo()
              && a.getEquipModelo() == b.getEquipModelo() && a.getCameras() == b.getCameras()
              && a.getEquipClasse() == b.getEquipClasse() && a.getMpba() == b.getMpba()
              && a.getCorIcone() == b.getCorIcone() && a.getDtCriacao() == b.getDtCriacao()
              && a.getEquipClasseNova() == b.getEquipClasseNova()
              && a.getVideovigilancia() == b.getVideovigilancia();
    // Sensors and actuators are numbered from 1 up to and including the constant. Once ok is false
    // it stays false.
    for (int n = 1; n <= dadosVeiculo::NUM_SENSORES; ++n)
        ok = ok && a.getSensor(n) == b.getSensor(n);
    for (int n = 1; n <= dadosVeiculo::NUM_ATUADORES; ++n)
        ok = ok && a.getAtuador(n) == b.getAtuador(n);
    return ok;
}

// The same for positions. Numbers are compared with ==, without tolerance, so they must come back
// exactly as stored.
bool iguais(const dadosVeiculo_posicao &a, const dadosVeiculo_posicao &b)
{
    bool ok = a.getVeioid() == b.getVeioid() && a.getData() == b.getData()
              && a.getVelocidade() == b.getVelocidade() && a.getIgnicao() == b.getIgnicao()
              && a.getBloqueio() == b.getBloqueio() && a.getBateria() == b.getBateria()
              && a.getLatitude() == b.getLatitude() && a.getLongitude() == b.getLongitude()
              && a.getPais() == b.getPais() && a.getEstado() == b.getEstado()
              && a.getMunicipio() == b.getMunicipio() && a.getRua() == b.getRua()
              && a.getBairro() == b.getBairro() && a.getNumero() == b.getNumero()
              && a.getSatelite() == b.getSatelite() && a.getMemoria() == b.getMemoria()
              && a.getPoreNome() == b.getPoreNome() && a.getGps() == b.getGps()
              && a.getHorimetro() == b.getHorimetro() && a.getRpm() == b.getRpm()
              && a.getTemperatura1() == b.getTemperatura1()
              && a.getTemperatura2() == b.getTemperatura2()
              && a.getTemperatura3() == b.getTemperatura3()
              && a.getPontoReferenciaCod() == b.getPontoReferenciaCod()
              && a.getPontoReferenciaDist() == b.getPontoReferenciaDist()
              && a.getPontoReferenciaGraus() == b.getPontoReferenciaGraus()
              && a.getMotoristaLogin() == b.getMotoristaLogin() && a.getGps2() == b.getGps2()
              && a.getBateria2() == b.getBateria2() && a.getTempDig1() == b.getTempDig1()
              && a.getTempDig2() == b.getTempDig2() && a.getTempDig3() == b.getTempDig3()
              && a.getUmidDig1() == b.getUmidDig1() && a.getUmidDig2() == b.getUmidDig2()
              && a.getUmidDig3() == b.getUmidDig3();
    // The limits come from the position record, not from the vehicle record used in the function
    // above.
    for (int n = 1; n <= dadosVeiculo_posicao::NUM_SENSORES; ++n)
        ok = ok && a.getSensor(n) == b.getSensor(n);
    for (int n = 1; n <= dadosVeiculo_posicao::NUM_ATUADORES; ++n)
        ok = ok && a.getAtuador(n) == b.getAtuador(n);
    return ok;
}
} // namespace

// Clients, vehicles and last positions read back, and the vehicle lists the windows offer.
class TesteListasVeiculos : public TesteLoja
{
    Q_OBJECT

private slots:
    void lojaVaziaDaListasVazias()
    {
        QVERIFY(m_bd->getVeiculos().isEmpty());
        QVERIFY(m_bd->getVeiculosKb70().isEmpty());
        QVERIFY(m_bd->getVeiculosTrakon().isEmpty());
        QVERIFY(m_bd->getVeiculosKB60().isEmpty());
        QVERIFY(m_bd->getVeiculosVLQR().isEmpty());
        QVERIFY(m_bd->getVeiculosPWX7().isEmpty());
        QVERIFY(m_bd->getVeiculosLayoutAvl().isEmpty());
        QVERIFY(m_bd->getTodosVeiculos().isEmpty());
        QVERIFY(m_bd->getVeiculosProximos().isEmpty());
        QVERIFY(m_bd->getClientes().isEmpty());
        // The client register carries its heading as the first row, so it has one row even when
        // there are no clients.
        QCOMPARE(m_bd->cadClientes(), (QList<QStringList>{{"Nome", "Telefone", "Endereço"}}));
        QCOMPARE(m_bd->getErro(), QString());
    }

    void ordemPorPlacaEVideo()
    {
        // The plates go in as b1, A2, a3 and must come out as A2, a3, b1. The video flags
        // alternate along the sorted list, so a flag attached to the wrong vehicle would show.
        m_bd->insVeiculo(semente::veiculo(1, 1, QStringLiteral("b1"), {1}, true));
        m_bd->insVeiculo(semente::veiculo(2, 1, QStringLiteral("A2"), {8}, false));
        m_bd->insVeiculo(semente::veiculo(3, 1, QStringLiteral("a3"), {13}, true));
        const auto todos = m_bd->getVeiculos();
        QCOMPARE(placas(todos), (QStringList{"A2", "a3", "b1"}));
        QCOMPARE(todos.at(0).getVideovigilancia(), false);
        QCOMPARE(todos.at(1).getVideovigilancia(), true);
        // The filtered lists do not read the video flag.
        const auto kb70 = m_bd->getVeiculosKb70();
        // Models 1, 8 and 13 all belong to the KB70 list. Comparing the plates first also makes
        // sure that the loop below has vehicles to look at.
        QCOMPARE(placas(kb70), (QStringList{"A2", "a3", "b1"}));
        for (const dadosVeiculo &v : kb70)
            QVERIFY(!v.getVideovigilancia());
    }

    void listasPorModelo_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<bool>("kb70");
        QTest::addColumn<bool>("trakon");
        // Three sets of models: those of the KB70 list, those of the Trakon list, and some that
        // belong to neither. No model is expected in both.
        for (int modelo : {1, 8, 13, 22})
            QTest::addRow("modelo %d", modelo) << modelo << true << false;
        for (int modelo : {15, 18})
            QTest::addRow("modelo %d", modelo) << modelo << false << true;
        for (int modelo : {0, 87, 3})
            QTest::addRow("modelo %d", modelo) << modelo << false << false;
    }

    void listasPorModelo()
    {
        QFETCH(int, modelo);
        QFETCH(bool, kb70);
        QFETCH(bool, trakon);
        // The braces set only the model and leave the rest of the equipment at its defaults. The
        // cast is needed because the language rejects narrowing an int variable inside braces.
        m_bd->insVeiculo(
            semente::veiculo(1, 1, QStringLiteral("P"), {static_cast<uint8_t>(modelo)}, true));
        QCOMPARE(m_bd->getVeiculosKb70().size(), kb70 ? 1 : 0);
        QCOMPARE(m_bd->getVeiculosTrakon().size(), trakon ? 1 : 0);
    }

    void listasPorAcessorio_data()
    {
        QTest::addColumn<int>("serial0");
        QTest::addColumn<int>("serial1");
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("satelital");
        QTest::addColumn<QString>("listas"); // K KB60, V VLQR, P PWX7, A AVL

        // 235 counts on either port. With a satellite the vehicle is in the AVL list as well; the
        // next row drops the satellite and keeps only K.
        QTest::newRow("235 só na porta 1") << 0 << 235 << 0 << 1 << "KA";
        QTest::newRow("235 sem satélite") << 235 << 0 << 0 << 0 << "K";
        // Classes 106 and 24 take a vehicle with 235 out of the KB60 list, but the AVL list does
        // not look at them.
        QTest::newRow("235 classe 106") << 235 << 0 << 106 << 1 << "A";
        QTest::newRow("235 classe 24") << 235 << 0 << 24 << 1 << "A";
        // For 238 only class 24 shuts the vehicle out; class 106 stays in the VLQR list. The 203
        // rows follow the same rule for PWX7.
        QTest::newRow("238 classe 106") << 238 << 0 << 106 << 0 << "V";
        QTest::newRow("238 classe 24") << 0 << 238 << 24 << 0 << "";
        QTest::newRow("203 classe 106") << 203 << 0 << 106 << 0 << "P";
        // The satellite is on here, yet the vehicle is not in the AVL list: that one also needs
        // 235.
        QTest::newRow("203 porta 1 classe 24") << 0 << 203 << 24 << 1 << "";
        // One vehicle may be in two lists, one for each port.
        QTest::newRow("203 e 238") << 203 << 238 << 0 << 0 << "VP";
        // A satellite without any of the three codes puts the vehicle in no list.
        QTest::newRow("nenhum") << 0 << 0 << 0 << 1 << "";
    }

    void listasPorAcessorio()
    {
        QFETCH(int, serial0);
        QFETCH(int, serial1);
        QFETCH(int, classe);
        QFETCH(int, satelital);
        QFETCH(QString, listas);
        // Only the four fields under test are set. The values arrive as int because the data
        // columns are declared so.
        semente::Equipamento e;
        e.serial0 = uint8_t(serial0);
        e.serial1 = uint8_t(serial1);
        e.classe = uint8_t(classe);
        e.satelital = uint8_t(satelital);
        m_bd->insVeiculo(semente::veiculo(1, 1, QStringLiteral("P"), e, true));

        // The letters are added in the order K, V, P, A, so the expected texts in the data rows
        // must keep that order.
        QString obtidas;
        const auto kb60 = m_bd->getVeiculosKB60();
        if (!kb60.isEmpty())
            obtidas += QLatin1Char('K');
        if (!m_bd->getVeiculosVLQR().isEmpty())
            obtidas += QLatin1Char('V');
        if (!m_bd->getVeiculosPWX7().isEmpty())
            obtidas += QLatin1Char('P');
        if (!m_bd->getVeiculosLayoutAvl().isEmpty())
            obtidas += QLatin1Char('A');
        QCOMPARE(obtidas, listas);
        // The vehicle was stored with video on, but the KB60 list does not read the flag and
        // leaves it false.
        for (const dadosVeiculo &v : kb60)
            QVERIFY(!v.getVideovigilancia());
        QCOMPARE(m_bd->getErro(), QString());
    }

    void kb60PorPlaca()
    {
        // The plates run against the ids: 1 gets P3, 2 gets P2 and 3 gets P1. A list in order of
        // id or insertion would come out reversed.
        for (uint32_t id : {1u, 2u, 3u})
            m_bd->insVeiculo(
                semente::veiculo(id, 1, QStringLiteral("P%1").arg(4 - id), {0, 0, 235}));
        QCOMPARE(placas(m_bd->getVeiculosKB60()), (QStringList{"P1", "P2", "P3"}));
    }

    void linhaDeTextoTem31Colunas()
    {
        m_bd->insVeiculo(fabrica::veiculo(5)); // serial1 10: no terminal
        // The update has no condition because there is only one vehicle. Code 238 brings it into
        // the VLQR list, and the NULL colour must come out as empty text.
        QVERIFY(auxiliar::executar(*m_bd, QStringLiteral("update veiculo set veiserial1 = 238, "
                                                         "veicor = NULL")));
        const auto linhas = m_bd->getVeiculosVLQR();
        QCOMPARE(linhas.size(), 1);
        // The first ten columns are written out and the loop adds 11 to 31, which makes 31. From
        // column 7 on the values are the column's own number, except for the tenth, changed to 238
        // above, so a swapped or missing column shows at once.
        QStringList esperado{"5", "905", "ABC-1234", "Modelo/Marca", "", "Descrição",
                             "7", "8",   "9",        "238"};
        for (int i = 11; i <= 31; ++i)
            esperado << QString::number(i);
        QCOMPARE(linhas.first(), esperado);
    }

    void veiculoPorId()
    {
        const dadosVeiculo original = fabrica::veiculo(5);
        m_bd->insVeiculo(original);
        // The single lookup and the full list are both compared with the original, as either could
        // lose a field.
        QVERIFY(iguais(m_bd->getVeiculo(5), original));
        QCOMPARE(m_bd->getVeiculos().size(), 1);
        QVERIFY(iguais(m_bd->getVeiculos().first(), original));

        // An unknown id gives a blank record with id 0 and no error, so callers tell absence by
        // the id.
        const dadosVeiculo ausente = m_bd->getVeiculo(6);
        QCOMPARE(ausente.getVeioid(), 0u);
        QVERIFY(ausente.getPlaca().isEmpty());
        QVERIFY(ausente.getDtCriacao().isNull());
        QCOMPARE(m_bd->getErro(), QString());
    }

    void veiculoNumerosEstreitados()
    {
        m_bd->insVeiculo(fabrica::veiculo(5));
        // 300 does not fit in 8 bits and keeps its low byte: 300 - 256 = 44. 4000000000 is above
        // the signed 32-bit limit of 2147483647 but fits unsigned, so it must come back whole.
        QVERIFY(auxiliar::executar(*m_bd, QStringLiteral("update veiculo set veisensor1 = 300, "
                                                         "veidtcriacao = NULL, veiEquipClasseNova "
                                                         "= 4000000000")));
        const dadosVeiculo lido = m_bd->getVeiculo(5);
        QCOMPARE(lido.getSensor1(), uint8_t(44));
        QVERIFY(lido.getDtCriacao().isNull());
        QCOMPARE(lido.getEquipClasseNova(), 4000000000u);
        // An ordinary column still reads correctly beside the changed ones.
        QCOMPARE(lido.getPlaca(), QStringLiteral("ABC-1234"));
    }

    void posicaoPorId()
    {
        m_bd->insVeiculo_posicao(fabrica::posicao(5));
        const dadosVeiculo_posicao lida = m_bd->getVeiculo_posicao(5);
        // The store keeps the odometer in units and one decimal.
        const dadosVeiculo_posicao gravada = fabrica::posicao(5, QStringLiteral("12345.6"));
        QVERIFY(iguais(lida, gravada));
        QCOMPARE(m_bd->getVeiculo_posicao(6).getVeioid(), 0u);
        QCOMPARE(m_bd->getErro(), QString());

        // -1 must stay negative, so the sensor is read as signed. 70000 does not fit in 16
        // unsigned bits and wraps: 70000 - 65536 = 4464.
        QVERIFY(auxiliar::executar(*m_bd, QStringLiteral("update veiculo_posicao set sensor1 = "
                                                         "-1, veipnumero = 70000")));
        QCOMPARE(m_bd->getVeiculo_posicao(5).getSensor1(), int16_t(-1));
        QCOMPARE(m_bd->getVeiculo_posicao(5).getNumero(), uint16_t(4464));
    }

    void clientes()
    {
        // The ids go in as 3, 1, 2 and the list must come by name: A, a, b. Phone and address may
        // be null.
        m_bd->insCliente(dadosCliente(3, QStringLiteral("b"), QStringLiteral("3"), QString()));
        m_bd->insCliente(
            dadosCliente(1, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("Rua 1")));
        m_bd->insCliente(dadosCliente(2, QStringLiteral("a"), QString(), QString()));
        const auto todos = m_bd->getClientes();
        QCOMPARE(todos.size(), 3);
        QCOMPARE(todos.at(0).getNome(), QStringLiteral("A"));
        QCOMPARE(todos.at(0).getClioid(), 1u);
        QCOMPARE(todos.at(0).getEndereco(), QStringLiteral("Rua 1"));
        QCOMPARE(todos.at(1).getNome(), QStringLiteral("a"));
        QCOMPARE(todos.at(2).getNome(), QStringLiteral("b"));

        const dadosCliente um = m_bd->getCliente(1);
        QCOMPARE(um.getClioid(), 1u);
        QCOMPARE(um.getTelefone(), QStringLiteral("1"));
        QCOMPARE(m_bd->getCliente(9).getClioid(), 0u);

        const auto cadastro = m_bd->cadClientes();
        // Three clients and the heading row make four.
        QCOMPARE(cadastro.size(), 4);
        QCOMPARE(cadastro.first(), (QStringList{"Nome", "Telefone", "Endereço"}));
        // Looks for the row anywhere, so the order of the register is not fixed by this test.
        QVERIFY(cadastro.contains(QStringList{"A", "1", "Rua 1"}));
        QCOMPARE(m_bd->getErro(), QString());
    }

    void consultasDeVeiculo()
    {
        // Vehicles 1 and 2 belong to client 10 and vehicle 3 to client 11. Only the first has
        // video.
        m_bd->insVeiculo(semente::veiculo(1, 10, QStringLiteral("X-1"), {}, true));
        m_bd->insVeiculo(semente::veiculo(2, 10, QStringLiteral("X-2")));
        m_bd->insVeiculo(semente::veiculo(3, 11, QStringLiteral("X-3")));

        QStringList doCliente = m_bd->getVeiculosCliente(10);
        // Sorted here because the test does not fix the order the store gives; the same goes for
        // the ids of all vehicles below.
        doCliente.sort();
        QCOMPARE(doCliente, (QStringList{"1", "2"}));
        QVERIFY(m_bd->getVeiculosCliente(12).isEmpty());

        QList<uint32_t> todos = m_bd->getTodosVeiculos();
        std::sort(todos.begin(), todos.end());
        QCOMPARE(todos, (QList<uint32_t>{1, 2, 3}));

        QVERIFY(m_bd->isVeiculoVideovigilancia(1));
        QVERIFY(!m_bd->isVeiculoVideovigilancia(2));
        // An unknown vehicle counts as one without video, and its plate is empty; neither leaves
        // an error.
        QVERIFY(!m_bd->isVeiculoVideovigilancia(9));

        QCOMPARE(m_bd->getPlacaVeiculo(3), QStringLiteral("X-3"));
        QCOMPARE(m_bd->getPlacaVeiculo(9), QString());
        QCOMPARE(m_bd->getErro(), QString());
    }

    void veiculosProximosSoComPosicao()
    {
        m_bd->insVeiculo(semente::veiculo(1, 10, QStringLiteral("X-1")));
        m_bd->insVeiculo(semente::veiculo(2, 10, QStringLiteral("X-2")));
        // These carry more decimals than the usual six. QCOMPARE lets doubles differ by about one
        // part in 10^12, so a coordinate rounded to six decimals on its way through text would
        // fail.
        const double latitude = -23.550519812345678;
        const double longitude = -46.633309876543211;
        m_bd->insVeiculo_posicao(fabrica::posicao(1));
        // The coordinates are bound as doubles, so writing them into the statement as text cannot
        // shorten them.
        auxiliar::linhas(*m_bd,
                         QStringLiteral("update veiculo_posicao set veiplatitude = ?, "
                                        "veiplongitude = ?"),
                         {latitude, longitude});
        const auto linhas = m_bd->getVeiculosProximos();
        // Vehicle 2 has no position and must be left out.
        QCOMPARE(linhas.size(), 1);
        QCOMPARE(linhas.first().at(0), QStringLiteral("X-1"));
        QCOMPARE(linhas.first().at(1).toDouble(), latitude);
        QCOMPARE(linhas.first().at(2).toDouble(), longitude);
    }

    void panicoTeste_data()
    {
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QStringList>("placas");
        // The ids are given as 2,1 but the rows must come with X-1 first, so the order of the
        // request does not count.
        QTest::newRow("dois") << "2,1" << QStringList{"X-1", "X-2"};
        QTest::newRow("com espaços") << " 1 , 2 " << QStringList{"X-1", "X-2"};
        QTest::newRow("vazio") << "" << QStringList{};
        // Vehicle 3 exists but has no position, so it is left out while vehicle 1 still comes.
        QTest::newRow("sem posição") << "1,3" << QStringList{"X-1"};
        // Vehicle 4 has a position, but its client 99 was never stored; that alone keeps it out.
        QTest::newRow("cliente ausente") << "4" << QStringList{};
        QTest::newRow("desconhecido") << "99" << QStringList{};
        QTest::newRow("texto no lugar de id") << "1) or (1=1" << QStringList{};
        // One item that is not a number empties the whole answer, although vehicle 1 alone would
        // be found. An empty item between commas does the same, while spaces around a number are
        // accepted.
        QTest::newRow("id não numérico") << "1,x" << QStringList{};
        QTest::newRow("id vazio no meio") << "1,,2" << QStringList{};
        QTest::newRow("negativo") << "-1" << QStringList{};
    }

    void panicoTeste()
    {
        QFETCH(QString, ids);
        QFETCH(QStringList, placas);
        m_bd->insCliente(dadosCliente(10, QStringLiteral("Cliente"), QString(), QString()));
        for (uint32_t id : {1u, 2u, 3u})
            m_bd->insVeiculo(semente::veiculo(id, 10, QStringLiteral("X-%1").arg(id)));
        // The only vehicle of a client that does not exist. It gets a position below, so that the
        // missing client is the one thing that excludes it.
        m_bd->insVeiculo(semente::veiculo(4, 99, QStringLiteral("X-4")));
        for (uint32_t id : {1u, 2u, 4u})
            m_bd->insVeiculo_posicao(fabrica::posicao(id));

        const auto linhas = m_bd->getVeiculosPanicoTeste(ids);
        // The fetched variable placas hides the function of that name, so the function is called
        // with ::. The plate is column 1 here, after the client's name.
        QCOMPARE(::placas(linhas, 1), placas);
        // In every case that gives rows the first one is vehicle 1, so one expected row serves
        // them all.
        if (!linhas.isEmpty())
            QCOMPARE(linhas.first(), (QStringList{"Cliente", "X-1", "2024-05-06 07:08:09", "3", "4",
                                                  "SP", "São Paulo", "Rua"}));
        // A refused list of ids gives no rows and also leaves no error text.
        QCOMPARE(m_bd->getErro(), QString());
        // The four vehicles must still be there after the ids that carry SQL.
        QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("veiculo")), 4);
    }
};

VELTO_REGISTRAR_TESTE(TesteListasVeiculos)
#include "tst_listasveiculos.moc"
