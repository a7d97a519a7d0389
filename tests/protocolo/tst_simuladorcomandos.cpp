/*
 * Exercises the simulated server in two ways: fixed requests on a plain socket, whose answers are
 * compared byte for byte, and the client's own methods, whose results are read from the signals of
 * m_comandos and from the store m_conf. Most tests write a record, ask for it again and compare
 * the two, then often delete it and list once more. The expected ids are fixed numbers, which
 * works because the server's command state is cleared before each test. Many requests are sent
 * without waiting in between, and the tests rely on the answers coming in the order of the
 * requests.
 */
#include "comum/comando.h"
#include "comum/limitesrequisicao.h"
#include "dados/dadosareacircular.h"
#include "dados/dadospontoreferencia.h"
#include "dados/fabricaregistros.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/capturalog.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace tst_simuladorcomandos {

// The client's vehicle commands, command groups and alert rules against the simulated
// server's own state, and the simulator's answers checked byte for byte on a plain socket.
class TesteSimuladorComandos : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test calls the function ending in _data first and then runs the test of the same name
    // once for each row, with init and cleanup around every row.
    void simuladorRespondeByteAByte_data();
    void simuladorRespondeByteAByte();
    void regrasDeUmaLinhaIdaEVolta();
    void regraDesconhecidaRecusada();
    void gruposEComandosPendentes();
    void dispositivosInibidos();
    void testeDePanico();
    void tempoDeExpiracao();
    void rotaInseridaVoltaComSeusPontos_data();
    void rotaInseridaVoltaComSeusPontos();
    void rotaNoLimiteRespondida();
    void areasIdaEVolta();
    void areasCircularesIdaEVolta();
    void areaCircularComValorLongoSoElaFica();
    void pontoInseridoVoltaNaLista();
    void grupoGravadoEmbarcadoERemovido();
    void grupoAssociadoEEmbarqueDeUmVeiculo();
};

void TesteSimuladorComandos::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorComandos::cleanupTestCase()
{
    encerrarServidor();
}

void TesteSimuladorComandos::init()
{
    // Clearing restarts the simulator's numbering as well, which the tests count on when they
    // expect ids such as 1000, 5000, 7000 or 13.
    QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
    conectarCliente();
}

void TesteSimuladorComandos::cleanup()
{
    encerrarCliente();
}

// A packet starts with a type byte (43 request, 41 answer, 4E refusal: the letters C, A and N),
// then the command code and a sequence number as 16-bit little-endian words, then a one-byte count
// of fields. Each field is an id byte, a 16-bit length and its content. So 43 16 00 05 00 01 is a
// request of command 22, number 5, with one field, and the answer repeats both the command and the
// number.
void TesteSimuladorComandos::simuladorRespondeByteAByte_data()
{
    QTest::addColumn<QByteArray>("requisicao");
    QTest::addColumn<QByteArray>("esperado");
    // The answer's single field is 15 00, or 21 bytes, long. Near its end, 07 00 00 00 is rule 7
    // and D2 04 00 00 is vehicle 1234, the link that the test puts into the server's state.
    QTest::newRow("vínculos da linha geral")
        << hexa("43 16 00 05 00 01 00 00 00")
        << hexa("41 16 00 05 00 01 00 15 00 01 00 02 00 01 00"
                " 02 00 04 00 07 00 00 00 01 04 00 D2 04 00 00");
    // With nothing to list the answer is still a success: its field count is 0 and it ends after
    // six bytes.
    QTest::newRow("alertas KRV410: nenhum")
        << hexa("43 97 00 05 00 01 00 04 00 01 00 00 00") << hexa("41 97 00 05 00 00");
    // The text is Latin-1, one byte a letter, so its length 10 00 is 16. The literal is split
    // after \xED because the c that follows is a hexadecimal digit and would be read as part of
    // the escape.
    QTest::newRow("bloqueio do veículo 0 recusado")
        << hexa("43 02 00 01 00 01 00 04 00 00 00 00 00")
        << hexa("4E 02 00 01 00 01 00 10 00")
               + QByteArray("Ve\xED"
                            "culo inv\xE1lido");
    // Two one-byte texts, 61 and 62, are sent, and the new rule gets id 8, one above the rule 7
    // already in the state.
    QTest::newRow("novo alerta Dlx") << hexa("43 13 01 02 00 02 00 01 00 61 01 01 00 62")
                                     << hexa("41 13 01 02 00 01 00 04 00 08 00 00 00");
    QTest::newRow("estado de pânico") << hexa("43 50 01 03 00 01 00 04 00 D2 04 00 00")
                                      << hexa("41 50 01 03 00 02 00 04 00 D2 04 00 00 01 01 00 00");
    QTest::newRow("excluir rota") << hexa("43 19 00 05 00 01 00 04 00 07 00 00 00")
                                  << hexa("41 19 00 05 00 00");
    // The last field holds only the length of what follows the packet: 14 02 00 00 is 532, the
    // size of one point's record. The route's id in the answer, E8 03 00 00, is 1000.
    QTest::newRow("nova rota com um ponto depois do pacote")
        << hexa("43 0C 01 05 00 04 00 01 00 52 01 04 00 32 00 00 00 02 01 00 00"
                " 03 04 00 14 02 00 00")
               + QByteArray(532, '\0')
        << hexa("41 0C 01 05 00 01 00 04 00 E8 03 00 00");
    // Here too the points follow the packet: the last field says 8 bytes, two ids of four bytes
    // each. The group becomes number 4, after the three that the simulator already has.
    QTest::newRow("novo grupo alvo G com os pontos 5 e 9 depois do pacote")
        << hexa("43 6F 00 05 00 04 00 04 00 00 00 00 00 01 01 00 47 02 01 00 01"
                " 03 04 00 08 00 00 00 05 00 00 00 09 00 00 00")
        << hexa("41 6F 00 05 00 01 00 04 00 04 00 00 00");
    // Vehicle 9 has no group, which is told by group id 0 in a normal answer and not by a refusal.
    QTest::newRow("grupo atual de um veículo sem grupo: só o id")
        << hexa("43 52 00 05 00 01 00 04 00 09 00 00 00")
        << hexa("41 52 00 05 00 01 00 04 00 00 00 00 00");
    // The length 10 00 is the 16 letters of the name. The same point 2 is a member of the group
    // saved in a later test.
    QTest::newRow("nome do ponto 2")
        << hexa("43 70 00 05 00 01 00 04 00 02 00 00 00")
        << hexa("41 70 00 05 00 01 00 10 00") + QByteArray("Posto Anhanguera");
    QTest::newRow("excluir rota embarcada")
        << hexa("43 CD 01 05 00 01 00 04 00 01 00 00 00")
        << hexa("41 CD 01 05 00 01 00 0E 00 01 00 02 00 01 00 01 00 04 00 01 00 00 00");
}

void TesteSimuladorComandos::simuladorRespondeByteAByte()
{
    QFETCH(QByteArray, requisicao);
    QFETCH(QByteArray, esperado);
    // Set before every row, though few rows use it: rule 7 exists and is linked to vehicle 1234.
    QVERIFY(m_servidor->comando({{"cmd", "comandos"},
                                 {"regras", simuladorServidor::listaDeListas(
                                                {{"geral", 7, "1 E 1", "2 S 0", "op", "UTC"}})},
                                 {"vinculos", simuladorServidor::listaDeListas({{7, 1234}})}}));
    const QByteArray recebido = respostaCrua(requisicao, esperado.size());
    // An answer that is too short fails here and shows the bytes that did arrive. The comparison
    // after it is made on hexadecimal text, so a difference can be read in the test's output.
    QVERIFY2(recebido.size() >= esperado.size(), qPrintable(comoHexa(recebido)));
    QCOMPARE(comoHexa(recebido), comoHexa(esperado));
}

void TesteSimuladorComandos::regrasDeUmaLinhaIdaEVolta()
{
    // The test makes these two connections itself, since the checks on m_conf right after each
    // answer need the store to have taken it in. The link signal goes to the slot named for Dlx,
    // and the links are then read with getEvento_veiculo().
    connect(m_comandos.get(), &comandos::inserirEventoMotosOk, m_conf.get(),
            &cliConf::inserirEventoMotosOk);
    connect(m_comandos.get(), &comandos::associarEventoVeiculoMotosOk, m_conf.get(),
            &cliConf::associarEventoVeiculoDlxOk);
    QSignalSpy inserida(m_comandos.get(), &comandos::inserirEventoMotosOk);
    QSignalSpy associada(m_comandos.get(), &comandos::associarEventoVeiculoMotosOk);
    QSignalSpy vinculos(m_comandos.get(), &comandos::getAssociacaoEventoVeiculoMotosOk);

    m_cliente->inserirEventoMotos(this, QStringLiteral("1 E 1"), QStringLiteral("2 S 0"));
    QVERIFY(inserida.wait(ESPERA_MS));
    const uint32_t regra = inserida.at(0).at(0).value<uint32_t>();
    // The equipment type is not among the arguments of the insert, yet the stored rule must carry
    // 7, and the same 7 must come back in the reloaded list.
    QCOMPARE(int(m_conf->getEvento(regra).getTpEquipamento()), 7);

    m_cliente->associarEventoVeiculosMotos(this, regra, {1234, 1235});
    QVERIFY(associada.wait(ESPERA_MS));
    QCOMPARE(m_conf->getEvento_veiculo(regra), (QStringList{"1234", "1235"}));

    // What the server lists is what the client stored, and reloading doubles nothing.
    m_conf->remEvento(regra);
    m_cliente->getEventosEntidadeMotos(this);
    m_cliente->getAssociacaoEventoVeiculoMotos(this);
    // Asked for a second time on purpose: if links were appended on each load, the two vehicles
    // would show up as four.
    m_cliente->getAssociacaoEventoVeiculoMotos(this);
    // The rules were requested before the links, so they are expected in the store by the time the
    // second list of links arrives.
    QTRY_COMPARE_WITH_TIMEOUT(vinculos.count(), 2, ESPERA_MS);
    const dadosEvento lida = m_conf->getEvento(regra);
    QCOMPARE(lida.getEvento(), QStringLiteral("1 E 1"));
    QCOMPARE(lida.getLogin(), QStringLiteral("operador"));
    QCOMPARE(int(lida.getTpEquipamento()), 7);
    // Sorted so that the comparison does not depend on the order in which the links were listed.
    QStringList veiculos = m_conf->getEvento_veiculo(regra);
    veiculos.sort();
    QCOMPARE(veiculos, (QStringList{"1234", "1235"}));
}

void TesteSimuladorComandos::regraDesconhecidaRecusada()
{
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    // Rule 99 does not exist in the cleared state. The refusal names the command at index 0 and
    // carries the server's text at index 2.
    m_cliente->atualizarEvento(this, 99, QStringLiteral("c"), QStringLiteral("a"));
    QVERIFY(recusado.wait(ESPERA_MS));
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(Comando::AtualizarEvento));
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Alerta inexistente"));
}

void TesteSimuladorComandos::gruposEComandosPendentes()
{
    QSignalSpy salvo(m_comandos.get(), &comandos::inserirGrupoComandoOk);
    QSignalSpy lista(m_comandos.get(), &comandos::getGrupoComandoOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QSignalSpy pendentes(m_comandos.get(), &comandos::getComandosPendentesOk);
    QSignalSpy cancelado(m_comandos.get(), &comandos::cancelarComandoOk);

    // Id 0 saves a new group. The text "2;1" must come back in that order, not sorted.
    m_cliente->inserirGrupoComando(this, 0, QStringLiteral("Noite"), QStringLiteral("2;1"));
    QVERIFY(salvo.wait(ESPERA_MS));
    const uint32_t grupo = salvo.at(0).at(1).value<uint32_t>();
    m_cliente->getGrupoComando(this, 0);
    QVERIFY(lista.wait(ESPERA_MS));
    QCOMPARE(m_conf->getGrupoComando(),
             (QList<QStringList>{{QString::number(grupo), "Noite", "2;1"}}));

    // Two commands are left pending for the same vehicle, the group first and the block second, so
    // the block is expected at index 1 of the lists below.
    m_cliente->aplicarGrupoComando(this, 1234, grupo);
    m_cliente->bloquear(this, 1234);
    m_cliente->getComandosPendentes(this, 1234);
    QVERIFY(pendentes.wait(ESPERA_MS));
    const auto ids = pendentes.at(0).at(1).value<QList<uint64_t>>();
    QCOMPARE(ids.size(), 2);
    // The id has to exceed 32 bits, so a client that cut it to 32 would fail here and could not
    // cancel the command afterwards.
    QVERIFY(ids.at(0) > 0xFFFFFFFFu);
    QCOMPARE(pendentes.at(0).at(4).toStringList().value(1), QStringLiteral("Bloqueio"));

    m_cliente->cancelarComando(this, ids.at(1), 1, 1234);
    QVERIFY(cancelado.wait(ESPERA_MS));
    QCOMPARE(cancelado.at(0).at(1).value<uint64_t>(), ids.at(1));
    // The same id once more: the first cancellation removed the command, so this one has to be
    // refused.
    m_cliente->cancelarComando(this, ids.at(1), 1, 1234);
    QVERIFY(recusado.wait(ESPERA_MS));
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Comando inexistente"));

    m_cliente->excluirGrupoComando(this, grupo);
    // The deletion is not waited for. The list requested after it must already be empty, which
    // holds because the server handles the requests in order.
    m_cliente->getGrupoComando(this, 0);
    QVERIFY(lista.wait(ESPERA_MS));
    QVERIFY(m_conf->getGrupoComando().isEmpty());
    QList<int> codigos;
    for (const auto &a : qAsConst(aceito))
        codigos << a.at(0).value<uint16_t>();
    // One entry for each accepted command, in the order sent: save group 127, apply it 130, block
    // 2, cancel 70, delete group 128. The refused second cancellation adds nothing, and neither do
    // the requests answered with a list.
    QCOMPARE(codigos, (QList<int>{127, 130, 2, 70, 128}));
}

void TesteSimuladorComandos::dispositivosInibidos()
{
    // The vehicle starts with device 5 inhibited, so that one request can add to the set and the
    // other can take from it.
    QVERIFY(m_servidor->comando(
        {{"cmd", "comandos"}, {"inibidos", QJsonObject{{"1234", QJsonArray{5}}}}}));
    QSignalSpy inibidos(m_comandos.get(), &comandos::getDispositivosInibidosOk);
    // The last argument switches the inhibition on with 1 and off with 0: {5} becomes {5, 231} and
    // then {231}.
    m_cliente->setSensorInibicao(this, 1234, 231, 1);
    m_cliente->setSensorInibicao(this, 1234, 5, 0);
    m_cliente->getDispositivosInibidos(this, 1234);
    QVERIFY(inibidos.wait(ESPERA_MS));
    QCOMPARE(inibidos.at(0).at(1).value<QList<uint32_t>>(), QList<uint32_t>{231});
}

void TesteSimuladorComandos::testeDePanico()
{
    // Both vehicles are put in the client's store, but only 1234 is placed under test, so the
    // report must name it alone.
    m_conf->insVeiculo(fabrica::veiculo(1234, QStringLiteral("AAA-1234")));
    m_conf->insVeiculo(fabrica::veiculo(1235, QStringLiteral("AAA-1235")));
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy estado(m_comandos.get(), &comandos::sig_estadoVeiculoPanicoTeste);
    QSignalSpy relatorio(m_comandos.get(), &comandos::sig_relatorioVeiculosPanicoTeste);
    m_cliente->insPanicoTeste(this, 1234, QStringLiteral("AAA-1234"));
    m_cliente->atuPanicoTeste(this, 1234);
    m_cliente->executarComando(this, 346, 0);
    QVERIFY(relatorio.wait(ESPERA_MS));
    // Three requests were sent and one acceptance is expected, for the insertion. The update is
    // answered by the state signal and the last request by the report, and since the report is the
    // last answer, the counts are final here.
    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(Comando::InsPanicoTeste));
    QCOMPARE(estado.count(), 1);
    QCOMPARE(estado.at(0).at(1).value<uint8_t>(), uint8_t(1));
    QCOMPARE(relatorio.at(0).at(1).toString(), QStringLiteral("1234"));
}

void TesteSimuladorComandos::tempoDeExpiracao()
{
    QSignalSpy tempo(m_comandos.get(), &comandos::getConfTempoExpOk);
    // No wait between the write and the read: the values read must already be the new ones. They
    // come back at indexes 1 to 3 in the order given here.
    m_cliente->setConfTempoExp(this, 10, 20, 0);
    m_cliente->getConfTempoExp(this);
    QVERIFY(tempo.wait(ESPERA_MS));
    QCOMPARE(tempo.at(0).at(1).value<uint32_t>(), 10u);
    QCOMPARE(tempo.at(0).at(2).value<uint32_t>(), 20u);
    QCOMPARE(tempo.at(0).at(3).value<uint8_t>(), uint8_t(0));
}

void TesteSimuladorComandos::rotaInseridaVoltaComSeusPontos_data()
{
    QTest::addColumn<int>("codigo");
    // The four commands carry the same two points in different layouts, and the test expects the
    // same rows from all of them.
    QTest::newRow("268: registros depois do pacote") << int(Comando::InserirRota2);
    QTest::newRow("23: pontos em array") << int(Comando::InserirRota);
    QTest::newRow("110: pontos em array, forçada") << int(Comando::InserirRotaForcar);
    QTest::newRow("24: atualizada em array") << int(Comando::AtualizarRota);
}

void TesteSimuladorComandos::rotaInseridaVoltaComSeusPontos()
{
    QFETCH(int, codigo);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy pontos(m_comandos.get(), &comandos::getPontosRotaOk);
    // The constructor takes longitude first and latitude second, while the rows read back hold
    // latitude at index 3 and longitude at index 4.
    ponto primeiro(-46.5, -23.25);
    primeiro.setNome(QStringLiteral("Sé"));
    primeiro.setRaio(40);
    ponto segundo(-46.75, -23.5);
    segundo.setNome(QStringLiteral("Fim"));
    segundo.setRaio(60);
    const QList<ponto> lista{primeiro, segundo};
    const QString nome = QStringLiteral("Centro");
    // Every branch sends the same name, radius and points. The update names route 1000 itself,
    // with no insertion before it in the test, and must leave its points readable under that id
    // like the others.
    if (codigo == Comando::InserirRota2)
        m_cliente->inserirRota2(this, nome, 50, lista, false);
    else if (codigo == Comando::InserirRota)
        m_cliente->inserirRota(this, nome, 50, lista);
    else if (codigo == Comando::InserirRotaForcar)
        m_cliente->inserirRota(this, nome, 50, lista, true);
    else
        m_cliente->atualizarRota(this, 1000, nome, 50, lista);
    QVERIFY(aceito.wait(ESPERA_MS));
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(codigo));

    // The first route the simulator inserts takes id 1000.
    m_cliente->getPontosRota(this, 1000, false);
    QVERIFY(pontos.wait(ESPERA_MS));
    QCOMPARE(pontos.at(0).at(1).value<uint32_t>(), 1000u);
    const QList<QStringList> linhas = m_conf->getPontosRota();
    QCOMPARE(linhas.size(), 2);
    // The store returns the rows with the last point first, so point 1 is at index 1 and point 2
    // at index 0. The numbers in the first column follow the order in which the points were sent.
    QCOMPARE(linhas.at(1).mid(0, 3), (QStringList{"1", QStringLiteral("Sé"), "40"}));
    QCOMPARE(linhas.at(1).at(3).toDouble(), -23.25);
    QCOMPARE(linhas.at(1).at(4).toDouble(), -46.5);
    QCOMPARE(linhas.at(0).mid(0, 3), (QStringList{"2", "Fim", "60"}));
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

// A route at the cap, tens of megabytes in one request, is answered within the client's wait,
// and the request sent after it after it: the simulator framed its whole buffer again at every
// read, and such a save was never answered, nor anything sent after it on the connection.
void TesteSimuladorComandos::rotaNoLimiteRespondida()
{
    QList<ponto> pontos;
    pontos.reserve(MAX_PONTOS_ROTA);
    // Each point lies a millionth of a degree from the one before, so no two have the same place.
    for (int i = 0; i < MAX_PONTOS_ROTA; ++i)
        pontos.append(ponto(-46.6 + i * 1e-6, -23.5));
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // The number of packets logged so far, passed to esperarPacote() below so that the search
    // starts after them.
    const int antes = m_servidor->pacotes().size();
    const QString nome = QStringLiteral("No limite");
    m_cliente->inserirRota2(this, nome, 200, pontos, false);
    // Sent right behind the large one without waiting, to show that the connection goes on being
    // served.
    m_cliente->inserirRota2(this, QStringLiteral("Depois"), 200, pontos.mid(0, 2), false);
    QVERIFY(QTest::qWaitFor([&] { return aceito.count() == 2; }, ESPERA_RESPOSTA_MS));
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(Comando::InserirRota2));
    // The second value of the signal rises with each request, so a smaller one first means that
    // the answers kept the order of sending.
    QVERIFY(aceito.at(0).at(1).value<uint16_t>() < aceito.at(1).at(1).value<uint16_t>());
    // Header, the block (count; name, radius, force flag and the records' length, each after
    // its id and length), then a 532-byte record a point.
    const QJsonObject pacote = m_servidor->esperarPacote(Comando::InserirRota2, antes);
    // For the nine-letter name the part before the records is 5 + 1 + 12 + 7 + 4 + 7 = 36 bytes.
    // The name is plain ASCII, so its size in characters is also its size in bytes.
    QCOMPARE(pacote.value("tamanho").toInt(),
             5 + 1 + (3 + nome.size()) + (3 + 4) + (3 + 1) + (3 + 4) + 532 * MAX_PONTOS_ROTA);
}

void TesteSimuladorComandos::areasIdaEVolta()
{
    QSignalSpy areas(m_comandos.get(), &comandos::getAreasOk);
    QSignalSpy inserida(m_comandos.get(), &comandos::inserirAreaOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy vertices(m_comandos.get(), &comandos::getPontosAreaOk);
    m_cliente->getAreas(this);
    QVERIFY(areas.wait(ESPERA_MS));
    // The first row is left out of the count here and by mid(1) below, which makes demo the number
    // of areas served before the test adds its own.
    const int demo = m_conf->getAreas().size() - 1;
    QVERIFY(demo > 0);

    const QList<ponto> triangulo{ponto(-46.5, -23.25), ponto(-46.75, -23.5), ponto(-46.6, -23.1)};
    m_cliente->inserirArea(this, QStringLiteral("Pátio"), triangulo, true, 2);
    QVERIFY(inserida.wait(ESPERA_MS));
    // The first area the simulator inserts takes id 5000.
    QCOMPARE(inserida.at(0).at(0).value<uint32_t>(), 5000u);

    m_cliente->getPontosArea(this, 5000);
    QVERIFY(vertices.wait(ESPERA_MS));
    QCOMPARE(vertices.at(0).at(1).value<uint32_t>(), 5000u);
    // Latitudes and longitudes arrive as two separate lists. Their positions match, and the
    // vertices keep the order in which they were inserted.
    QCOMPARE(vertices.at(0).at(2).value<QList<double>>(), (QList<double>{-23.25, -23.5, -23.1}));
    QCOMPARE(vertices.at(0).at(3).value<QList<double>>(), (QList<double>{-46.5, -46.75, -46.6}));

    // Replaces area 5000 with a shape of two vertices. The call after it has id 0 and therefore
    // creates an area, which gets the next number, 5001.
    m_cliente->atualizarArea(this, 5000, QStringLiteral("Pátio 2"), triangulo.mid(0, 2), false, 0);
    m_cliente->inserirAtualizarAreaComDescricao(this, 0, QStringLiteral("Doca"),
                                                QStringLiteral("Carga"), triangulo, false, 1);
    m_cliente->getAreas(this);
    // The spy has counted since the start of the test, so the second list is awaited by its total
    // and not by a fresh wait.
    QVERIFY(QTest::qWaitFor([&] { return areas.count() == 2; }, ESPERA_MS));
    const QList<QStringList> linhas = m_conf->getAreas().mid(1);
    QCOMPARE(linhas.size(), demo + 2);
    QVERIFY(std::any_of(linhas.begin(), linhas.end(), [](const QStringList &l) {
        // The third column is the number of vertices: 2 for the updated area, which had 3 before,
        // and 3 for the new one.
        return l.value(0) == "5000" && l.value(1) == QStringLiteral("Pátio 2") && l.value(2) == "2";
    }));
    QVERIFY(std::any_of(linhas.begin(), linhas.end(), [](const QStringList &l) {
        return l.value(0) == "5001" && l.value(1) == "Doca" && l.value(2) == "3";
    }));

    m_cliente->excluirArea(this, 5000);
    m_cliente->getAreas(this);
    QVERIFY(QTest::qWaitFor([&] { return areas.count() == 3; }, ESPERA_MS));
    // Of the two areas added, 5001 is left.
    QCOMPARE(m_conf->getAreas().size() - 1, demo + 1);
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteSimuladorComandos::areasCircularesIdaEVolta()
{
    QSignalSpy circulares(m_comandos.get(), &comandos::getAreaCircularOk);
    QSignalSpy autenticada(m_comandos.get(), &comandos::autenticacaoAreaOnlineOk);
    QSignalSpy minima(m_comandos.get(), &comandos::getAreaMinimaOk);
    m_cliente->getAreaCircular(this);
    QVERIFY(circulares.wait(ESPERA_MS));
    // The whole list is counted, unlike the polygon areas, where the first row is skipped.
    const int demo = m_conf->getAreasCircular().size();
    QVERIFY(demo > 0);

    // Id 0 creates the circle. Latitude comes before longitude here, the reverse of the
    // constructor of ponto.
    m_cliente->inserirAtualizarAreaCircular(this, 0, QStringLiteral("Círculo"),
                                            QStringLiteral("Raio"), -23.25, -46.5, 300, true, 1);
    m_cliente->getAreaCircular(this);
    QVERIFY(QTest::qWaitFor([&] { return circulares.count() == 2; }, ESPERA_MS));
    const QList<dadosAreaCircular> areas = m_conf->getAreasCircular();
    QCOMPARE(areas.size(), demo + 1);
    // Looked up by id, since the position of the new area among the others is not fixed. The first
    // circle inserted after a clearing gets 7000.
    const auto nova = std::find_if(areas.begin(), areas.end(), [](const dadosAreaCircular &a) {
        return a.getIdArea() == 7000;
    });
    QVERIFY(nova != areas.end());
    QCOMPARE(nova->getNome(), QStringLiteral("Círculo"));
    QCOMPARE(nova->getLatitude(), -23.25);
    QCOMPARE(nova->getLongitude(), -46.5);
    QCOMPARE(nova->getRaio(), 300.0);

    m_cliente->excluirAreaCircular(this, 7000);
    m_cliente->getAreaCircular(this);
    QVERIFY(QTest::qWaitFor([&] { return circulares.count() == 3; }, ESPERA_MS));
    QCOMPARE(m_conf->getAreasCircular().size(), demo);

    m_cliente->autenticacaoAreaOnline(this);
    m_cliente->getAreaMinima(this);
    // The authentication was requested first, so once the minimum area has arrived its answer must
    // be there too, and a count of 1 can be checked without another wait.
    QVERIFY(QTest::qWaitFor([&] { return minima.count() == 1; }, ESPERA_MS));
    QCOMPARE(autenticada.count(), 1);
    // The area-drawing page that the server serves on the loopback.
    const QUrl pagina(autenticada.at(0).at(3).toString());
    QCOMPARE(pagina.scheme(), QStringLiteral("http"));
    QCOMPARE(pagina.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(minima.at(0).at(0).value<uint32_t>(), 30000u);
}

// A radius text longer than its field, in a list read whole, costs that area alone: the others
// are stored, the log names it, the connection stays, and the next request goes through.
void TesteSimuladorComandos::areaCircularComValorLongoSoElaFica()
{
    // Builds one area as the simulator takes it: a list of fields, each with its type letter,
    // field number and value. Only the id and the radius, field 5, vary.
    const auto area = [](int id, const char *raio) {
        return QJsonArray{
            QJsonArray{"U", 0, id},      QJsonArray{"s", 1, QStringLiteral("Área %1").arg(id)},
            QJsonArray{"s", 2, "d"},     QJsonArray{"s", 3, "-23.5"},
            QJsonArray{"s", 4, "-46.6"}, QJsonArray{"s", 5, raio},
            QJsonArray{"s", 6, "op"},    QJsonArray{"s", 7, "01/03/2024 10:00:00"},
            QJsonArray{"U", 8, 0},       QJsonArray{"U", 9, 1}};
    };
    const QByteArray raioLongo(40, '9');
    QJsonArray chunks;
    // The bad area is the last of the first chunk and a good one follows in the second, so the
    // test also shows that the rest of the list is still read.
    chunks.append(QJsonArray{area(1, "150"), area(2, raioLongo.constData())});
    // Appended, not braced: a brace around one array copies it under some compilers.
    QJsonArray segundo;
    segundo.append(area(3, "80"));
    chunks.append(segundo);
    // Replaces the simulator's own answer to this command; the 2 matches the two requests of the
    // loop below.
    QVERIFY(m_servidor->regra(int(Comando::GetAreaCircular),
                              {{"tipo", "lista"}, {"chunks", chunks}}, 2));
    QSignalSpy circulares(m_comandos.get(), &comandos::getAreaCircularOk);
    CapturaLog log;
    // The second round proves that the connection still works after the dropped area, and that
    // areas 1 and 3 are not stored twice.
    for (int vez = 1; vez <= 2; ++vez) {
        m_cliente->getAreaCircular(this);
        QVERIFY(QTest::qWaitFor([&] { return circulares.count() == vez; }, ESPERA_MS));
        QList<uint32_t> ids;
        for (const dadosAreaCircular &a : m_conf->getAreasCircular())
            ids.append(a.getIdArea());
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<uint32_t>{1, 3}));
        QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
    }
    // The log has to give the area's position in the list, its id and its name; here position and
    // id are both 2.
    QVERIFY(log.texto().contains(QStringLiteral("elemento 2 (área circular 2 \"Área 2\")")));
}

// The simulator keeps a dozen points of its own when it serves no fleet.
void TesteSimuladorComandos::pontoInseridoVoltaNaLista()
{
    QSignalSpy inserido(m_comandos.get(), &comandos::inserirPontoReferenciaOk);
    QSignalSpy lista(m_comandos.get(), &comandos::getPontosReferenciaOk);
    QSignalSpy nome(m_comandos.get(), &comandos::getPontoReferenciaOk);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    // The point is given by two corners, latitude before longitude in each. The second latitude,
    // -23.5510, is the one read back below.
    m_cliente->inserirPontoReferencia(this, QStringLiteral("Praça da Sé"),
                                      QStringLiteral("Marco zero"), -23.5500, -46.6340, -23.5510,
                                      -46.6330, QStringLiteral("Avisar"), 1);
    QVERIFY(inserido.wait(ESPERA_MS));
    // Twelve points exist after the clearing, so the new one is number 13, and the list must then
    // have 13 entries.
    QCOMPARE(inserido.at(0).at(0).value<uint32_t>(), 13u);

    m_cliente->getPontosReferencia(this);
    QVERIFY(lista.wait(ESPERA_MS));
    QCOMPARE(m_conf->getPontosReferencia(false, false).size(), 13);
    const dadosPontoReferencia novo = m_conf->getPontoReferencia(13);
    QCOMPARE(novo.getNome(), QStringLiteral("Praça da Sé"));
    QCOMPARE(novo.getDescricao(), QStringLiteral("Marco zero"));
    QCOMPARE(novo.getLatitude2(), -23.5510);
    QCOMPARE(novo.getAcao(), QStringLiteral("Avisar"));

    m_cliente->getPontoReferencia(this, 13);
    QVERIFY(nome.wait(ESPERA_MS));
    QCOMPARE(nome.at(0).at(1).toString(), QStringLiteral("Praça da Sé"));

    // No point has id 99, so the deletion is refused. Since the refusal is an ordinary answer, the
    // connection must survive it.
    m_cliente->excluirPontoReferencia(this, 99);
    QVERIFY(recusado.wait(ESPERA_MS));
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(Comando::ExcluirPontoReferencia));
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteSimuladorComandos::grupoGravadoEmbarcadoERemovido()
{
    QSignalSpy gravado(m_comandos.get(), &comandos::inserirGrupoOk);
    QSignalSpy grupos(m_comandos.get(), &comandos::getGrupoOk);
    QSignalSpy membros(m_comandos.get(), &comandos::getPontosGrupoOk);
    QSignalSpy embarque(m_comandos.get(), &comandos::embarcarGrupoPontosMultiOk);
    QSignalSpy desembarque(m_comandos.get(), &comandos::desembarcarGrupoPontosMultiOk);
    QSignalSpy aviso(m_comandos.get(), &comandos::novoEvento);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);

    // Id 0 creates the group. The points are deliberately out of order, and the members must come
    // back as 2, 11, 5. The final 1 returns as the last of the flags in the group list.
    m_cliente->manipularGrupoPontoAlvo(this, 0, QStringLiteral("Rota Norte"), {2, 11, 5}, 1);
    QVERIFY(gravado.wait(ESPERA_MS));
    const uint32_t grpooid = gravado.at(0).at(1).value<uint32_t>();
    QCOMPARE(grpooid, 4u);

    m_cliente->getGrupo(this);
    QVERIFY(grupos.wait(ESPERA_MS));
    const QList<uint32_t> ids = grupos.at(0).at(1).value<QList<uint32_t>>();
    // Groups 1 to 3 belong to the simulator, so the new one is the fourth entry in all the
    // parallel lists of this signal.
    QCOMPARE(ids, (QList<uint32_t>{1, 2, 3, 4}));
    QCOMPARE(grupos.at(0).at(2).toStringList().at(3), QStringLiteral("Rota Norte"));
    QCOMPARE(grupos.at(0).at(3).value<QList<uint8_t>>(), (QList<uint8_t>{0, 1, 0, 1}));

    m_cliente->getPontosGrupo(this, grpooid);
    QVERIFY(membros.wait(ESPERA_MS));
    QCOMPARE(membros.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{2, 11, 5}));
    QCOMPARE(membros.at(0).at(2).toStringList().at(0), QStringLiteral("Posto Anhanguera"));

    m_cliente->embarcarGrupoPontosMulti(this, grpooid, {7, 8});
    QVERIFY(embarque.wait(ESPERA_MS));
    // The number in the message is that of the vehicles sent, 7 and 8.
    QCOMPARE(embarque.at(0).at(1).toString(),
             QStringLiteral("Grupo Rota Norte enviado para 2 veículo(s)."));
    m_cliente->getGrupoAtual(this, 8);
    QVERIFY(aviso.wait(ESPERA_MS));
    QCOMPARE(aviso.at(0).at(1).toList(),
             (QVariantList{QStringLiteral("Grupo Atual"), QStringLiteral("Rota Norte")}));

    // Only vehicle 8 is released, and the same query as before must now report that no group is
    // embedded.
    m_cliente->desembarcarGrupoPontosMulti(this, {8});
    QVERIFY(desembarque.wait(ESPERA_MS));
    m_cliente->getGrupoAtual(this, 8);
    QVERIFY(aviso.wait(ESPERA_MS));
    QCOMPARE(aviso.at(1).at(1).toList().value(1).toString(),
             QStringLiteral("Nenhum grupo de pontos embarcado."));

    m_cliente->excluirGrupo(this, grpooid);
    // wait() needs a new signal, so acceptances recorded earlier in this test cannot satisfy it.
    QVERIFY(aceito.wait(ESPERA_MS));
    m_cliente->getGrupo(this);
    QVERIFY(grupos.wait(ESPERA_MS));
    // The list is back to the three groups it had at the start.
    QCOMPARE(grupos.at(1).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{1, 2, 3}));
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteSimuladorComandos::grupoAssociadoEEmbarqueDeUmVeiculo()
{
    QSignalSpy gravado(m_comandos.get(), &comandos::inserirGrupoOk);
    QSignalSpy membros(m_comandos.get(), &comandos::getPontosGrupoOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy aviso(m_comandos.get(), &comandos::novoEvento);

    // Group 3 already exists, so its members are replaced: the answer returns the same id 3, and
    // the member list must hold point 6 and nothing else.
    m_cliente->associarGrupoPontos(this, 3, QStringLiteral("Garagens"), {6});
    QVERIFY(gravado.wait(ESPERA_MS));
    QCOMPARE(gravado.at(0).at(1).value<uint32_t>(), 3u);
    m_cliente->getPontosGrupo(this, 3);
    QVERIFY(membros.wait(ESPERA_MS));
    QCOMPARE(membros.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{6}));

    // Vehicle and group are both 3 here, so this test cannot tell whether the two arguments were
    // exchanged.
    m_cliente->embarcarGrupo(this, 3, 3);
    // The association was the first acceptance, so the embedding is the second, at index 1. The
    // requests for members and for the current group add none, which puts the release below at
    // index 2.
    QTRY_COMPARE_WITH_TIMEOUT(aceito.count(), 2, ESPERA_MS);
    QCOMPARE(aceito.at(1).at(0).value<uint16_t>(), uint16_t(Comando::EmbarcarGrupo));
    m_cliente->getGrupoAtual(this, 3);
    QVERIFY(aviso.wait(ESPERA_MS));
    QCOMPARE(aviso.at(0).at(1).toList().value(1).toString(), QStringLiteral("Garagens"));
    m_cliente->desembarcarGrupo(this, 3);
    QTRY_COMPARE_WITH_TIMEOUT(aceito.count(), 3, ESPERA_MS);
    QCOMPARE(aceito.at(2).at(0).value<uint16_t>(), uint16_t(Comando::DesembarcarGrupo));
}

VELTO_REGISTRAR_TESTE(TesteSimuladorComandos)

} // namespace tst_simuladorcomandos

#include "tst_simuladorcomandos.moc"
