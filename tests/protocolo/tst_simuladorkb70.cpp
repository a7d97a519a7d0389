/*
 * Drives the client's KB70 requests against a simulated server and checks what comes back. One
 * server serves the whole class, while a client is connected and closed around each test function
 * and each data row. The client tests put a new macro or layout into the store m_conf under id 0,
 * or pass a sequence directly, send it through m_cliente, wait for the answering signal of
 * m_comandos, then read m_conf or the signal's arguments. The spies are built before the request
 * because they record only what is emitted once they exist.
 */
#include "dados/dadosmacrokb70.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_simuladorkb70 {

// The client's KB70 macros, layouts and sequences against the simulated server's own state,
// and a few of the simulator's answers checked byte for byte on a plain socket.
class TesteSimuladorKb70 : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void simuladorRespondeByteAByte_data();
    void simuladorRespondeByteAByte();
    void macroEnviadaVoltaNaListaComSeusCampos();
    void layoutEnviadoEmbarcadoNoVeiculo();
    void sequenciaEnviadaComSeusVeiculos();
    void mensagensFusoEMacroAtual();
};

void TesteSimuladorKb70::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorKb70::cleanupTestCase()
{
    encerrarServidor();
}

// Qt Test calls this before each test function and each data row. The control command goes to the
// server before the client connects; if it fails, QVERIFY leaves init at once and the test itself
// is not run.
void TesteSimuladorKb70::init()
{
    QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
    conectarCliente();
    m_conf->setPermComando(0x2);
}

void TesteSimuladorKb70::cleanup()
{
    // Has to precede the closing below: it fails a test that lost its connection on the way, even
    // when the values compared there were right.
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
    encerrarCliente();
}

void TesteSimuladorKb70::simuladorRespondeByteAByte_data()
{
    QTest::addColumn<QByteArray>("requisicao");
    QTest::addColumn<QByteArray>("esperado");
    // In the request, 87 00 is command 0x0087, low byte first, 05 00 returns in the answer, 01 is
    // the chunk count, and chunk 00 has 04 00 bytes holding 3. The answer's chunk 00 announces 20
    // 00, or 32 bytes: a 6-byte head ending in row count 1, then a row of five fields, each with
    // number, length and value. The first value, 2C 01 00 00, is 300.
    QTest::newRow("campos da macro 3: um chunk")
        << hexa("43 87 00 05 00 01 00 04 00 03 00 00 00")
        << hexa("41 87 00 05 00 01 00 20 00 01 00 02 00 01 00"
                " 05 00 04 00 2C 01 00 00 01 02 00 05 00 02 01 00 01 03 02 00 01 00 04 01 00 01");
    // Length 15 00 is 21, the Latin-1 size of the text, one byte per accented letter. The literal
    // is split after \xED because the next letter, c, is also a hex digit and would be taken into
    // the escape.
    QTest::newRow("detalhe da sequência 1: um veículo depois do bloco")
        << hexa("43 06 01 06 00 01 00 04 00 01 00 00 00")
        << hexa("41 06 01 06 00 03 00 04 00 01 00 00 00 01 15 00")
               + QByteArray("In\xED"
                            "cio, entrega e fim")
               + hexa("02 04 00 02 00 00 00 31 00");
    // Chunk 01 carries 0D 00 00 00, which is 13. A refusal opens with 4E where an accepted request
    // gets 41, and its chunk holds the message: 0D 00 is the 13 bytes of the text.
    QTest::newRow("fuso de 13 horas recusado")
        << hexa("43 9F 00 07 00 02 00 04 00 01 00 00 00 01 04 00 0D 00 00 00")
        << hexa("4E 9F 00 07 00 01 00 0D 00") + QByteArray("Fuso inv\xE1lido");
    // Here 02 00 00 00 is the count and the last 00 is already the number of the first chunk. The
    // expected bytes stop there, so the row pins down the width of the count and not the contents.
    QTest::newRow("macros: contagem de chunks em 32 bits")
        << hexa("43 6B 01 08 00 01 00 00 00") << hexa("41 6B 01 08 00 02 00 00 00 00");
}

void TesteSimuladorKb70::simuladorRespondeByteAByte()
{
    QFETCH(QByteArray, requisicao);
    QFETCH(QByteArray, esperado);
    const QByteArray recebido = respostaCrua(requisicao, esperado.size());
    // The expected bytes are a prefix: a longer answer passes, and a shorter one fails with a dump
    // of what did arrive.
    QVERIFY2(recebido.size() >= esperado.size(), qPrintable(comoHexa(recebido)));
    QCOMPARE(comoHexa(recebido.left(esperado.size())), comoHexa(esperado));
}

// A macro saved in the store goes up with its fields, takes the server's id and comes back in
// the list and in its details.
void TesteSimuladorKb70::macroEnviadaVoltaNaListaComSeusCampos()
{
    QSignalSpy id(m_comandos.get(), &comandos::insMacroKb70Ok);
    QSignalSpy macros(m_comandos.get(), &comandos::getMacroKb70Ok);
    QSignalSpy campos(m_comandos.get(), &comandos::getDetalheMacroKb70Ok);
    m_conf->insMacroKb70(0, QStringLiteral("Pesagem"), QStringLiteral("Peso|Balança"),
                         QStringLiteral("PESO"), 0, 0, 0);
    // The field goes to macro 0, the entry just stored and not yet numbered by the server. Its
    // type 7 and column 2 are compared again at the end.
    m_conf->insMacroKb70Campo(0, 7, 1, 2, 1);
    m_cliente->insMacroKb70(this, 0);
    QVERIFY(id.wait(ESPERA_MS));
    const uint32_t nova = id.at(0).at(1).value<uint32_t>();
    QCOMPARE(nova, 100u);

    m_cliente->getMacroKb70(this);
    QVERIFY(macros.wait(ESPERA_MS));
    const QList<QStringList> linhas = m_conf->getMacroKb70();
    QCOMPARE(linhas.size(), 7);
    QVERIFY(linhas.contains({"100", "Pesagem", QStringLiteral("Peso|Balança"), "PESO", "0", "0"}));
    QCOMPARE(m_conf->getMacroKb70Inicial().getMttdoid(), 1u);

    // From here on the macro is addressed by the id the server gave it, no longer by 0, so the
    // fields read below come from the server's answer for macro 100.
    m_cliente->getDetalheMacroKb70(this, nova);
    QVERIFY(campos.wait(ESPERA_MS));
    const QList<dadosMacroKb70Campo> lidos = m_conf->getMacroKb70(nova).getCampos();
    QCOMPARE(lidos.size(), 1);
    QCOMPARE(int(lidos.at(0).getTipo()), 7);
    QCOMPARE(int(lidos.at(0).getColuna()), 2);
}

// A new layout without entries goes up with the main-menu entry of the initial macro; the
// vehicle it is embarked in then reports it.
void TesteSimuladorKb70::layoutEnviadoEmbarcadoNoVeiculo()
{
    QSignalSpy macros(m_comandos.get(), &comandos::getMacroKb70Ok);
    QSignalSpy id(m_comandos.get(), &comandos::insLayoutKb70Ok);
    QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutKb70Ok);
    QSignalSpy entradas(m_comandos.get(), &comandos::getDetalheLayoutKb70Ok);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy atual(m_comandos.get(), &comandos::getLayoutAtualMacroKb70Ok);
    // The macro list has to be in the store before the layout is sent, since the entry added to
    // the empty layout refers to the initial macro, checked below as macro 1.
    m_cliente->getMacroKb70(this);
    QVERIFY(macros.wait(ESPERA_MS));
    m_conf->insLayoutKb70(0, QStringLiteral("Noturno"), 0);
    m_cliente->insLayoutKb70(this, 0);
    QVERIFY(id.wait(ESPERA_MS));
    const uint32_t novo = id.at(0).at(1).value<uint32_t>();
    QCOMPARE(novo, 50u);

    m_cliente->getLayoutKb70(this);
    QVERIFY(layouts.wait(ESPERA_MS));
    QCOMPARE(m_conf->getLayoutKb70().size(), 3);
    m_cliente->getDetalheLayoutKb70(this, novo);
    QVERIFY(entradas.wait(ESPERA_MS));
    const QList<dadosLayoutKb70Menu> menus = m_conf->getLayoutKb70(novo).getMenus();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus.at(0).getNome(), QStringLiteral("Principal"));
    QCOMPARE(menus.at(0).getMttdoid(), 1u);

    // Leaves the spy with nothing from earlier requests. wait() in turn counts only signals that
    // arrive while it runs, so the acceptance it sees is a new one.
    aceito.clear();
    m_cliente->embarcarLayoutKb70(this, 1234, novo);
    QVERIFY(aceito.wait(ESPERA_MS));
    m_cliente->getLayoutAtualKb70(this, 1234);
    QVERIFY(atual.wait(ESPERA_MS));
    QCOMPARE(atual.at(0).at(1).value<uint32_t>(), 1234u);
    QCOMPARE(atual.at(0).at(2).toString(), QStringLiteral("Noturno"));
    QCOMPARE(atual.at(0).at(3).value<QList<QStringList>>().size(), 1);
    QCOMPARE(atual.at(0).at(4).value<char>(), 'E');
    // The status text is the date the layout went on board, shown as "Executado em ...".
    QDateTime embarque = QDateTime::fromString(atual.at(0).at(5).toString(),
                                               QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // fromString yields local time, and this relabels the same clock digits as UTC without
    // converting them. On a machine at UTC-3 the difference would otherwise be 10800 seconds, far
    // beyond the 120 allowed.
    embarque.setTimeSpec(Qt::UTC);
    // isValid is tested first because secsTo returns 0 for an invalid date, which would pass as a
    // perfect match. The difference may go either way.
    QVERIFY2(embarque.isValid() && qAbs(embarque.secsTo(simuladorServidor::agora())) < 120,
             qPrintable(atual.at(0).at(5).toString()));

    // Vehicle 1 carries the first layout, whose entries of type 0 name its macros.
    m_cliente->getLayoutAtualKb70(this, 1);
    QVERIFY(atual.wait(ESPERA_MS));
    // The spy keeps both answers: index 0 is vehicle 1234, index 1 is vehicle 1.
    QCOMPARE(atual.at(1).at(3).value<QList<QStringList>>().size(), 3);
    QString nome;
    QVERIFY(m_conf->getMacroKb70Atual(2, nome));
    QCOMPARE(nome, QStringLiteral("Entrega"));
}

void TesteSimuladorKb70::sequenciaEnviadaComSeusVeiculos()
{
    QSignalSpy enviada(m_comandos.get(), &comandos::uploadSequenciaMacroKb70Ok);
    QSignalSpy sequencias(m_comandos.get(), &comandos::getSequenciaMacroKb70Ok);
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalheSequenciaMacroKb70Ok);
    QSignalSpy desembarcada(m_comandos.get(), &comandos::desembarcarSequenciaMacroKb70Ok);
    // The name travels inside the JSON text, so its accented letters must survive the trip to the
    // server and back into the store. Vehicles 5 and 6 are passed separately.
    m_cliente->uploadSequenciaMacroKb70(this, {5, 6}, QByteArray(R"({"nome": "Distribuição"})"));
    QVERIFY(enviada.wait(ESPERA_MS));

    m_cliente->getSequenciaMacroKb70(this);
    QVERIFY(sequencias.wait(ESPERA_MS));
    const QList<dadosSequenciaMacroKb70> lidas = m_conf->getSequenciaMacroKb70();
    QCOMPARE(lidas.size(), 3);
    QCOMPARE(lidas.at(0).getNome(), QStringLiteral("Distribuição"));
    QCOMPARE(lidas.at(0).getSqmoid(), 20u);

    m_cliente->getDetalheSequenciaMacroKb70(this, 20);
    QVERIFY(detalhe.wait(ESPERA_MS));
    QCOMPARE(detalhe.at(0).at(3).value<QList<uint32_t>>(), (QList<uint32_t>{5, 6}));

    m_cliente->desembarcarSequenciaMacroKb70(this, {5});
    QVERIFY(desembarcada.wait(ESPERA_MS));
    m_cliente->getDetalheSequenciaMacroKb70(this, 20);
    QVERIFY(detalhe.wait(ESPERA_MS));
    // Second detail answer, hence index 1. Taking vehicle 5 off must leave 6 in place, so the
    // request removes the vehicles listed and not the whole sequence.
    QCOMPARE(detalhe.at(1).at(3).value<QList<uint32_t>>(), QList<uint32_t>{6});
}

void TesteSimuladorKb70::mensagensFusoEMacroAtual()
{
    QSignalSpy mensagens(m_comandos.get(), &comandos::getMensagensKB70Ok);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy macro(m_comandos.get(), &comandos::getMacroKb70AtualOk);
    m_cliente->getMensagensKB70(m_conf.get());
    QVERIFY(mensagens.wait(ESPERA_MS));
    const QStringList textos = mensagens.at(0).at(1).toStringList();
    QCOMPARE(textos.size(), 6);
    QCOMPARE(textos.at(3), QStringLiteral("Em refeição"));

    // A negative offset within range is accepted, the counterpart of the refused 13 in the byte
    // rows.
    m_cliente->fusoHorarioKB70(this, 1234, -3);
    QVERIFY(aceito.wait(ESPERA_MS));
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(Comando::FusoHorarioKB70));

    m_cliente->getMacroKb70Atual(this, 2, 1234);
    QVERIFY(macro.wait(ESPERA_MS));
    // This signal delivers the whole macro as its first argument, so the check needs no look into
    // the store.
    const auto lida = macro.at(0).at(0).value<dadosMacroKb70>();
    QCOMPARE(lida.getMttdoid(), 2u);
    QCOMPARE(lida.getNome(), QStringLiteral("Entrega"));
}

VELTO_REGISTRAR_TESTE(TesteSimuladorKb70)

} // namespace tst_simuladorkb70

#include "tst_simuladorkb70.moc"
