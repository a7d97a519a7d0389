/*
 * Checks that answers to route commands end in the expected signals and in the expected content of
 * the session's store. Each test makes a request with pedido to get a ticket, attaches its
 * listeners, then passes entregar an answer carrying that ticket. Results are read as soon as
 * entregar returns, so the signals must have been emitted by then. Route points are read back from
 * m_conf, while embedded routes and confirmations are captured from the signal arguments.
 */
#include "comum/dadosrotas.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

namespace tst_respostasrotas {

namespace {

// Copies the bit pattern of the double instead of converting its value, which would lose the
// fraction: -23.5 becomes 0xC037800000000000.
QByteArray d(uint8_t id, double valor)
{
    uint64_t bits;
    std::memcpy(&bits, &valor, sizeof bits);
    return L(id, bits);
}

// One route point as a list of fields with ids 0 to 4. The name is passed as raw bytes, so a
// caller writes é as the single Latin-1 byte E9.
elemento pontoRota(uint16_t indice, const QByteArray &nome, uint32_t raio, double latitude,
                   double longitude)
{
    return {H(0, indice), s(1, nome), U(2, raio), d(3, latitude), d(4, longitude)};
}

} // namespace

// The answers of the routes and embedded routes, fed through a loopback connection into a
// session with a store.
class TesteRespostasRotas : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and also around each data row, so no
    // row continues with the client of the row before.
    void init();
    void cleanup();

    void pontosDaRotaEmDoisChunks();
    void pontosSemElementosAnunciamARota();
    void rotasEmbarcadasEmDoisChunks();
    void pontosDeOutroPedidoNaoGuardam();
    void rotaGravadaAceita_data();
    void rotaGravadaAceita();
    void confirmacoesDasRotasEmbarcadas_data();
    void confirmacoesDasRotasEmbarcadas();
};

void TesteRespostasRotas::init()
{
    iniciarCliente();
}

void TesteRespostasRotas::cleanup()
{
    encerrarCliente();
}

void TesteRespostasRotas::pontosDaRotaEmDoisChunks()
{
    const uint16_t ticket = pedido(27, QVariantList{9u, true});
    QSignalSpy anunciado(m_comandos.get(), &comandos::getPontosRotaOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(resposta(27, ticket,
                      lista({{pontoRota(1, "S\xE9", 50, -23.5, -46.25)},
                             {pontoRota(2, "B", 60, -22.75, -43.5)}})));
    // A failed QCOMPARE returns from the function, so checking the count first keeps at(0) from
    // indexing an empty spy. One announcement is expected for the whole answer, not one per chunk.
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    // Route 9 appears nowhere in the answer; it has to come from the parameters of the request
    // that owns the ticket.
    QCOMPARE(anunciado.at(0).at(1).value<uint32_t>(), 9u);
    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(27));
    const QList<QStringList> pontos = m_conf->getPontosRota();
    QCOMPARE(pontos.size(), 2);
    // Points are stored in reverse order of arrival: the first one sent is at index 1 and the
    // second at index 0. The name comes back as decoded text, not as the Latin-1 byte that was
    // sent.
    QCOMPARE(pontos.at(1).mid(0, 3), (QStringList{"1", QStringLiteral("Sé"), "50"}));
    // Compared as numbers, so the test does not depend on how the store formats a coordinate.
    QCOMPARE(pontos.at(1).at(3).toDouble(), -23.5);
    QCOMPARE(pontos.at(1).at(4).toDouble(), -46.25);
    QCOMPARE(pontos.at(0).mid(0, 3), (QStringList{"2", "B", "60"}));
}

// Fields in the order the embedded-route list sends them: id, name, tolerance, reaction,
// map flag, risk manager, client.
void TesteRespostasRotas::rotasEmbarcadasEmDoisChunks()
{
    const uint16_t ticket = pedido(460, QVariantList{0u});
    std::vector<DadosRotas> recebidas;
    connect(m_comandos.get(), &comandos::getRotasEmbarcadasOk, this,
            [&](QList<DadosRotas> *rotas) { recebidas.assign(rotas->begin(), rotas->end()); });
    entregar(resposta(
        460, ticket,
        lista(
            {{{U(0, 1), s(1, "Entrega S\xE9"), U(2, 250), u(3, 0x13), u(4, 1), U(5, 77), U(6, 9)}},
             {{U(0, 2), s(1, "Coleta"), U(2, 300), u(3, 1), u(4, 0), U(5, 78), U(6, 0)}}})));
    QCOMPARE(recebidas.size(), size_t(2));
    QCOMPARE(recebidas[0].idRota, 1u);
    // Unlike the name of a stored point, this one keeps the raw Latin-1 byte.
    QCOMPARE(QByteArray(recebidas[0].rtenome), QByteArray("Entrega S\xE9"));
    QCOMPARE(recebidas[0].rtetolerancia, 250u);
    QCOMPARE(int(recebidas[0].rtereacao), 0x13);
    QCOMPARE(int(recebidas[0].rtedisponivel), 1);
    QCOMPARE(recebidas[0].geroid, 77u);
    QCOMPARE(recebidas[0].clioid, 9u);
    QCOMPARE(recebidas[1].idRota, 2u);
    QCOMPARE(QByteArray(recebidas[1].rtenome), QByteArray("Coleta"));
    QCOMPARE(int(recebidas[1].rtedisponivel), 0);
    QCOMPARE(recebidas[1].geroid, 78u);
}

void TesteRespostasRotas::pontosSemElementosAnunciamARota()
{
    const uint16_t ticket = pedido(27, QVariantList{4u, false});
    QSignalSpy anunciado(m_comandos.get(), &comandos::getPontosRotaOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // An answer without points still announces route 4 and accepts the command, but leaves the
    // store empty.
    entregar(resposta(27, ticket, lista({{}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(1).value<uint32_t>(), 4u);
    QCOMPARE(aceito.count(), 1);
    QVERIFY(m_conf->getPontosRota().isEmpty());
}

void TesteRespostasRotas::pontosDeOutroPedidoNaoGuardam()
{
    // The ticket belongs to a request for command 26 while the answer says 27, so its point must
    // be neither announced nor stored.
    const uint16_t ticket = pedido(26);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getPontosRotaOk);
    entregar(resposta(27, ticket, lista({{pontoRota(1, "A", 1, 0, 0)}})));
    QCOMPARE(anunciado.count(), 0);
    QVERIFY(m_conf->getPontosRota().isEmpty());
}

void TesteRespostasRotas::rotaGravadaAceita_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    // An insert is answered with the new id, which is read and not passed on.
    QTest::newRow("23") << 23 << bloco({U(0, 55)});
    QTest::newRow("110") << 110 << bloco({U(0, 55)});
    QTest::newRow("268") << 268 << bloco({U(0, 55)});
    // An update with an empty block.
    QTest::newRow("24") << 24 << bloco({});
}

void TesteRespostasRotas::rotaGravadaAceita()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
    QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), ticket);
}

void TesteRespostasRotas::confirmacoesDasRotasEmbarcadas_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<uint>("esperado");
    // Two elements in the same chunk: the expected value is 3, from the first, and the 8 is
    // ignored.
    const QByteArray umElemento = lista({{{U(0, 3)}, {U(0, 8)}}});
    QTest::newRow("461") << 461 << umElemento << 3u;
    QTest::newRow("462") << 462 << umElemento << 3u;
    QTest::newRow("463") << 463 << umElemento << 3u;
    QTest::newRow("464") << 464 << umElemento << 3u;
    QTest::newRow("sem elemento: 0") << 461 << lista({{}}) << 0u;
    // With one element in each of two chunks, the 5 of the later chunk replaces the 3.
    QTest::newRow("o primeiro de cada chunk, o último vale")
        << 463 << lista({{{U(0, 3)}}, {{U(0, 5)}}}) << 5u;
}

void TesteRespostasRotas::confirmacoesDasRotasEmbarcadas()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QFETCH(uint, esperado);
    const uint16_t ticket = pedido(codigo, 7u);
    // Starts at a value no row expects, so a signal that never came cannot pass for the valid
    // result 0.
    uint32_t recebido = 999;
    int vezes = 0;
    auto guardar = [&](uint32_t &valor) {
        recebido = valor;
        ++vezes;
    };
    QMetaObject::Connection ligacao;
    // Each command confirms through its own signal; the default branch serves 464.
    switch (codigo) {
    case 461:
        ligacao = connect(m_comandos.get(), &comandos::delRotasEmbarcadasOk, this, guardar);
        break;
    case 462:
        ligacao = connect(m_comandos.get(), &comandos::setRotasEmbarcadasOk, this, guardar);
        break;
    case 463:
        ligacao = connect(m_comandos.get(), &comandos::embarcarRotaOk, this, guardar);
        break;
    default:
        ligacao = connect(m_comandos.get(), &comandos::desembarcarRotaOk, this, guardar);
    }
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    // The lambda refers to local variables, while its context object outlives this function.
    // Disconnecting before the checks matters because a failing QCOMPARE returns at once and would
    // skip it.
    disconnect(ligacao);
    QCOMPARE(vezes, 1);
    QCOMPARE(recebido, esperado);
}

VELTO_REGISTRAR_TESTE(TesteRespostasRotas)

} // namespace tst_respostasrotas

#include "tst_respostasrotas.moc"
