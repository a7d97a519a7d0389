/*
 * Checks the client's handling of server answers about polygon, circular and online areas: the
 * signals emitted, their order, the rows stored, and whether a malformed answer is reported or
 * also costs the connection. Most tests record a request with pedido, send back an answer with its
 * ticket and inspect the spies and the store. Answers that can still be read to their end go
 * through entregar; those that must break the connection go through esperarPerda, which waits for
 * the socket error. The tests of the circular list often plant an old area first, to tell a
 * replaced table from one left alone.
 */
#include "dados/dadosareacircular.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

#include <cstring>

namespace tst_respostasareas {

namespace {

// memcpy takes the bit pattern of the double. A conversion by value would lose the fraction,
// turning 250.5 into 250.
QByteArray real(double valor)
{
    uint64_t bits;
    std::memcpy(&bits, &valor, sizeof bits);
    return le(bits, 8);
}

// The raw vertices of an answer 36: longitude, then latitude.
QByteArray verticesBrutos(const QList<QPair<double, double>> &longitudeLatitude)
{
    // Each vertex adds two reals of 8 bytes, 16 in all, so two vertices make 32 bytes.
    QByteArray bytes;
    for (const auto &v : longitudeLatitude)
        bytes += real(v.first) + real(v.second);
    return bytes;
}

// The block holds just the size; the raw bytes follow outside it. The size is a separate argument
// and is not checked against the bytes, so the caller has to keep the two equal for the next
// answer to start where the reader expects it.
QByteArray respostaVertices(uint16_t ticket, uint32_t tamanho, const QByteArray &bytes)
{
    return resposta(36, ticket, bloco({U(0, tamanho)})) + bytes;
}

// Latitude, longitude and radius are given as text, which lets a test send an empty, non-numeric
// or overlong value. Here latitude comes before longitude, the opposite of the raw vertices. The
// remaining fields are fixed, with rule 1 and class 2 at ids 8 and 9.
elemento areaCircular(uint32_t id, const QByteArray &nome, const QByteArray &latitude,
                      const QByteArray &longitude, const QByteArray &raio)
{
    return {U(0, id),   s(1, nome),  s(2, "Raio de entrega"),     s(3, latitude), s(4, longitude),
            s(5, raio), s(6, "ana"), s(7, "2026-03-04 05:06:07"), U(8, 1),        U(9, 2)};
}

} // namespace

// The answers of the polygon, circular and online areas, fed through a loopback connection
// into a session with a store.
class TesteRespostasAreas : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insercaoAnunciaONovoId();
    void insercaoSemIdEInesperada();
    void vertices_data();
    void vertices();
    void verticesAlemDoBufferPerdemAConexao();
    void verticesSemTamanhoSaoInesperados();
    void areasCircularesEmDoisChunks();
    void areasCircularesVaziasEsvaziamEAnunciam();
    void milharesDeAreasEmVariosChunks();
    void textoNumericoDe31BytesCabe();
    void textoNumericoAlemDe31BytesPerdeSoOElemento_data();
    void textoNumericoAlemDe31BytesPerdeSoOElemento();
    void listaCircularIlegivelEInesperada();
    void autenticacaoOnline();
    void areaMinima();
    void blocoCurtoEInesperado_data();
    void blocoCurtoEInesperado();
    void escritasAceitas_data();
    void escritasAceitas();
    void respostaAOutroPedidoNaoAge();

private:
    void guardarAreaCircularVelha()
    {
        // The id 99 and the name "velha" appear in no delivered answer, so finding them afterwards
        // means that the table was not replaced.
        m_conf->inserirAreaCircular(99, QStringLiteral("velha"), QString(), 1, 2, 3,
                                    QStringLiteral("x"), QString(), 0, 0);
    }
    // Writes the packets and waits for the connection to be closed as lost.
    void esperarPerda(const QByteArray &pacotes);
};

void TesteRespostasAreas::init()
{
    iniciarCliente();
}

void TesteRespostasAreas::cleanup()
{
    encerrarCliente();
}

// A failed check in here returns from this helper only, and the calling test goes on to its own
// checks.
void TesteRespostasAreas::esperarPerda(const QByteArray &pacotes)
{
    // The limit has to be lowered before the write, so that a read waiting for missing bytes gives
    // up soon.
    m_cliente->setTempoLimiteLeitura(200);
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    m_par->escrever(pacotes + SENTINELA);
    // Runs the event loop until the error arrives, as the sockets make no progress without it. The
    // spy was created before the write so that an early error is counted too.
    QTRY_COMPARE(erro.count(), 1);
    QCOMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);
}

// The new id must be announced before the acceptance. Note the argument order of inserirAreaOk:
// the area's id first and the ticket second, while getPontosAreaOk has the ticket first.
void TesteRespostasAreas::insercaoAnunciaONovoId()
{
    const uint16_t ticket = pedido(32);
    QStringList ordem;
    connect(m_comandos.get(), &comandos::inserirAreaOk, this,
            [&](uint32_t areoid, uint16_t nrTicket) {
                // On a mismatch this returns from the lambda alone. The entry is then missing from
                // ordem, so the final comparison fails as well.
                QCOMPARE(nrTicket, ticket);
                ordem << QStringLiteral("inserida %1").arg(areoid);
            });
    connect(m_comandos.get(), &comandos::comandoAceito, this,
            [&](uint16_t codigo, uint16_t) { ordem << QStringLiteral("aceito %1").arg(codigo); });
    entregar(resposta(32, ticket, bloco({U(0, 1234)})));
    QCOMPARE(ordem, (QStringList{"inserida 1234", "aceito 32"}));
}

void TesteRespostasAreas::insercaoSemIdEInesperada()
{
    QSignalSpy inserida(m_comandos.get(), &comandos::inserirAreaOk);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(32, pedido(32), hexa("00")));
    QCOMPARE(inserida.count(), 0);
    QCOMPARE(evento.count(), 1);
    // value(0) gives an empty variant when the list has no items, so a wrong event fails the
    // comparison instead of stopping at an index check.
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

void TesteRespostasAreas::vertices_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<double>>("latitudes");
    QTest::addColumn<QList<double>>("longitudes");
    // The bytes hold longitude first, but the expected columns list latitude first. Swapped
    // coordinates would therefore fail: -23.25 must come out as a latitude and -46.5 as a
    // longitude.
    QTest::newRow("dois vértices") << verticesBrutos({{-46.5, -23.25}, {-46.75, -23.5}})
                                   << QList<double>{-23.25, -23.5} << QList<double>{-46.5, -46.75};
    // The last 8 bytes make no vertex: read, and dropped.
    QTest::newRow("40 bytes: dois vértices")
        << verticesBrutos({{-46.5, -23.25}, {-46.75, -23.5}}) + real(9.0)
        << QList<double>{-23.25, -23.5} << QList<double>{-46.5, -46.75};
    // A size of 0 is a complete answer: the signal still comes, with both lists empty, and the
    // acceptance follows it.
    QTest::newRow("0 bytes: listas vazias") << QByteArray() << QList<double>() << QList<double>();
}

void TesteRespostasAreas::vertices()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<double>, latitudes);
    QFETCH(QList<double>, longitudes);
    // The answer carries a ticket, a size and vertices, but no area id. The 9 expected in the
    // signal can only come from the arguments recorded with the request.
    const uint16_t ticket = pedido(36, QVariantList{9u});
    QStringList ordem;
    QList<QVariant> argumentos;
    connect(m_comandos.get(), &comandos::getPontosAreaOk, this,
            [&](uint16_t nrTicket, uint32_t areoid, QList<double> lat, QList<double> lon) {
                argumentos = {nrTicket, areoid, QVariant::fromValue(lat), QVariant::fromValue(lon)};
                ordem << QStringLiteral("vértices");
            });
    connect(m_comandos.get(), &comandos::comandoAceito, this,
            [&](uint16_t, uint16_t) { ordem << QStringLiteral("aceito"); });
    entregar(respostaVertices(ticket, uint32_t(bytes.size()), bytes));
    // This check has to come first: if the vertices were never announced, argumentos is empty, and
    // the function returns here before at(0) is reached.
    QCOMPARE(ordem, (QStringList{"vértices", "aceito"}));
    QCOMPARE(argumentos.at(0).toUInt(), uint(ticket));
    QCOMPARE(argumentos.at(1).toUInt(), 9u);
    QCOMPARE(argumentos.at(2).value<QList<double>>(), latitudes);
    QCOMPARE(argumentos.at(3).value<QList<double>>(), longitudes);
}

void TesteRespostasAreas::verticesAlemDoBufferPerdemAConexao()
{
    // 65536 bytes, 4096 vertices, are the most one answer holds.
    const uint16_t ticket = pedido(36, QVariantList{9u});
    QSignalSpy vertices(m_comandos.get(), &comandos::getPontosAreaOk);
    // Zero bytes are valid reals, so 65536 / 16 gives 4096 vertices at 0.0, exactly at the limit.
    entregar(respostaVertices(ticket, 65536, QByteArray(65536, '\0')));
    QCOMPARE(vertices.count(), 1);
    QCOMPARE(vertices.at(0).at(2).value<QList<double>>().size(), 4096);

    // Clears the vertices counted so far, so the zero expected below refers to the second answer
    // alone.
    vertices.clear();
    // One byte over the limit is enough. All 65537 bytes are sent, so a lack of data cannot
    // explain the loss.
    esperarPerda(respostaVertices(pedido(36, QVariantList{9u}), 65537, QByteArray(65537, '\0')));
    QCOMPARE(vertices.count(), 0);
}

// The block has a parameter 1 but not the size at id 0, and no raw bytes follow. Neither the
// vertices nor an acceptance may be signalled; the client reports one event instead.
void TesteRespostasAreas::verticesSemTamanhoSaoInesperados()
{
    QSignalSpy vertices(m_comandos.get(), &comandos::getPontosAreaOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(36, pedido(36, QVariantList{9u}), bloco({s(1, "x")})));
    QCOMPARE(vertices.count() + aceito.count(), 0);
    QCOMPARE(evento.count(), 1);
}

// The three areas of both chunks replace the planted one, with a single announcement. A number
// that is empty or not numeric does not cost its area: the empty radius of area 2 and the texts
// "norte" and "cem" of area 3 all become 0.
void TesteRespostasAreas::areasCircularesEmDoisChunks()
{
    guardarAreaCircularVelha();
    const uint16_t ticket = pedido(411);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getAreaCircularOk);
    entregar(resposta(411, ticket,
                      lista({{areaCircular(1, "Dep\xF3sito", "-23.5505", "-46.6333", "250.5"),
                              areaCircular(2, "Sem raio", "-22.9", "-43.2", "")},
                             {areaCircular(3, "Texto", "norte", "-43.2", "cem")}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QList<dadosAreaCircular> areas = m_conf->getAreasCircular();
    QCOMPARE(areas.size(), 3);
    // Sorted by id here so that the checks by position do not depend on the order in which the
    // store returns its rows.
    std::sort(areas.begin(), areas.end(),
              [](const auto &a, const auto &b) { return a.getIdArea() < b.getIdArea(); });
    QCOMPARE(areas.at(0).getNome(), QStringLiteral("Depósito"));
    QCOMPARE(areas.at(0).getDescricao(), QStringLiteral("Raio de entrega"));
    QCOMPARE(areas.at(0).getLatitude(), -23.5505);
    QCOMPARE(areas.at(0).getLongitude(), -46.6333);
    QCOMPARE(areas.at(0).getRaio(), 250.5);
    QCOMPARE(areas.at(0).getLogin(), QStringLiteral("ana"));
    QCOMPARE(areas.at(0).getDataAlteracao(), QStringLiteral("2026-03-04 05:06:07"));
    QCOMPARE(areas.at(0).getRegra(), 1u);
    QCOMPARE(areas.at(0).getClasse(), 2u);
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing against 0.0: only a
    // true zero passes.
    QCOMPARE(areas.at(1).getRaio(), 0.0);
    QCOMPARE(areas.at(2).getLatitude(), 0.0);
    QCOMPARE(areas.at(2).getRaio(), 0.0);
}

// Two answers with separate tickets are delivered together, one without chunks and one with a
// chunk that has no elements. Each needs its own announcement, hence the count of 2, even though
// the first has already emptied the table.
void TesteRespostasAreas::areasCircularesVaziasEsvaziamEAnunciam()
{
    guardarAreaCircularVelha();
    QSignalSpy anunciado(m_comandos.get(), &comandos::getAreaCircularOk);
    entregar(resposta(411, pedido(411), hexa("00")) + resposta(411, pedido(411), lista({{}})));
    QCOMPARE(anunciado.count(), 2);
    QVERIFY(m_conf->getAreasCircular().isEmpty());
}

// The lists of a large fleet: thousands of rows, several chunks, one transaction each.
void TesteRespostasAreas::milharesDeAreasEmVariosChunks()
{
    // Both lists start with one empty chunk so that last() has something to return in the first
    // round.
    QList<QList<elemento>> poligonos{{}};
    QList<QList<elemento>> circulos{{}};
    for (uint32_t id = 1; id <= 3000; ++id) {
        // The size is checked before adding, so a new chunk opens only when another element needs
        // it. The 3000 elements make exactly 6 chunks of 500, with no empty one at the end.
        if (poligonos.last().size() == 500) {
            poligonos.append(QList<elemento>());
            circulos.append(QList<elemento>());
        }
        poligonos.last().append({U(0, id), s(1, "Zona " + QByteArray::number(id)), H(2, 4),
                                 s(3, "ana"), s(4, "2026-01-02 03:04:05"), U(5, 0), U(6, 1)});
        circulos.last().append(areaCircular(id, "C" + QByteArray::number(id), "-23.5", "-46.6",
                                            QByteArray::number(id)));
    }
    QSignalSpy areas(m_comandos.get(), &comandos::getAreasOk);
    QSignalSpy circulares(m_comandos.get(), &comandos::getAreaCircularOk);
    // Both answers go out as one run of bytes, so the second is found only if the first is read
    // exactly to its end.
    entregar(resposta(410, pedido(410), lista(poligonos))
             + resposta(411, pedido(411), lista(circulos)));
    QCOMPARE(areas.count(), 1);
    QCOMPARE(circulares.count(), 1);
    // getAreas is expected to return one entry more than the answer delivered, hence the
    // subtraction.
    QCOMPARE(m_conf->getAreas().size() - 1, 3000);
    const QList<dadosAreaCircular> lidas = m_conf->getAreasCircular();
    QCOMPARE(lidas.size(), 3000);
    double soma = 0;
    for (const dadosAreaCircular &a : lidas)
        soma += a.getRaio();
    // Each radius equals its area's id, so the sum must be 1 + 2 + ... + 3000 = 4501500. Together
    // with the count, this would expose a row stored twice in the place of another.
    QCOMPARE(soma, 3000.0 * 3001.0 / 2.0);
}

void TesteRespostasAreas::textoNumericoDe31BytesCabe()
{
    // "-23.5" has 5 characters and 26 zeros bring it to 31, the longest text that still fits. The
    // added zeros leave the value unchanged, so a correct reading is still -23.5.
    const QByteArray latitude = "-23.5" + QByteArray(26, '0');
    QCOMPARE(latitude.size(), 31);
    entregar(resposta(411, pedido(411), lista({{areaCircular(1, "A", latitude, "1", "2")}})));
    const QList<dadosAreaCircular> areas = m_conf->getAreasCircular();
    QCOMPARE(areas.size(), 1);
    QCOMPARE(areas.at(0).getLatitude(), -23.5);
}

void TesteRespostasAreas::textoNumericoAlemDe31BytesPerdeSoOElemento_data()
{
    QTest::addColumn<int>("campo");
    // These are the latitude, longitude, radius and date; the name, description and login are not
    // tried here.
    for (const int campo : {3, 4, 5, 7})
        QTest::newRow(QByteArray::number(campo).constData()) << campo;
}

// A number or date too long for its field, inside an answer read whole, costs its element:
// the other element replaces the table and the connection stays.
void TesteRespostasAreas::textoNumericoAlemDe31BytesPerdeSoOElemento()
{
    QFETCH(int, campo);
    guardarAreaCircularVelha();
    elemento longa = areaCircular(1, "A", "1", "2", "3");
    // The index doubles as the parameter's id because areaCircular lists its parameters in id
    // order from 0. "1." and 30 zeros make 32 characters, one too many. For the date the content
    // does not matter, only the length.
    longa[campo] = s(uint8_t(campo), "1." + QByteArray(30, '0'));
    QSignalSpy anunciado(m_comandos.get(), &comandos::getAreaCircularOk);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // The overlong element comes first, so the good one is stored only if reading continues past
    // the one that was dropped.
    entregar(resposta(411, pedido(411), lista({{longa, areaCircular(2, "B", "1", "2", "3")}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(evento.count(), 0);
    const QList<dadosAreaCircular> areas = m_conf->getAreasCircular();
    QCOMPARE(areas.size(), 1);
    // Area 2 alone remains: area 1 was dropped for its long field, and planted area 99 went with
    // the replaced table.
    QCOMPARE(areas.at(0).getIdArea(), 2u);
}

// The client must do both things: report the answer as unexpected, once, and close the connection.
// The planted area stays, since a list that fails partway replaces nothing.
void TesteRespostasAreas::listaCircularIlegivelEInesperada()
{
    guardarAreaCircularVelha();
    QSignalSpy anunciado(m_comandos.get(), &comandos::getAreaCircularOk);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    esperarPerda(resposta(411, pedido(411), hexa("02 FF 00 00")));
    QCOMPARE(anunciado.count(), 0);
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
    QCOMPARE(m_conf->getAreasCircular().size(), 1);
}

void TesteRespostasAreas::autenticacaoOnline()
{
    const uint16_t ticket = pedido(413, QVariantList());
    QSignalSpy autenticado(m_comandos.get(), &comandos::autenticacaoAreaOnlineOk);
    // The three parameters follow the ticket in the signal in the order of their ids. The key has
    // a Latin-1 byte, E9, that must arrive as "é", while the last text passes unchanged.
    entregar(resposta(413, ticket,
                      bloco({U(0, 42), s(1, "chave-\xE9"), s(2, "https://areas.example/mapa")})));
    QCOMPARE(autenticado.count(), 1);
    QCOMPARE(autenticado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(autenticado.at(0).at(1).value<uint32_t>(), 42u);
    QCOMPARE(autenticado.at(0).at(2).toString(), QStringLiteral("chave-é"));
    QCOMPARE(autenticado.at(0).at(3).toString(), QStringLiteral("https://areas.example/mapa"));
}

// The signal's first argument is parameter 1, the 30000, and not parameter 0. The 7 is there so
// that taking the wrong one would show.
void TesteRespostasAreas::areaMinima()
{
    QSignalSpy minima(m_comandos.get(), &comandos::getAreaMinimaOk);
    entregar(resposta(457, pedido(457, QVariantList()), bloco({U(0, 7), U(1, 30000)})));
    QCOMPARE(minima.count(), 1);
    QCOMPARE(minima.at(0).at(0).value<uint32_t>(), 30000u);
}

// Each block is one parameter short: 413 needs three and 457 needs two.
void TesteRespostasAreas::blocoCurtoEInesperado_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("413 com dois parâmetros") << 413 << bloco({U(0, 42), s(1, "chave")});
    QTest::newRow("457 com um parâmetro") << 457 << bloco({U(0, 7)});
}

// The block itself can be read, so entregar is used and the connection is not expected to fall.
// The answer is reported once as unexpected, and neither specific signal is emitted.
void TesteRespostasAreas::blocoCurtoEInesperado()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QSignalSpy autenticado(m_comandos.get(), &comandos::autenticacaoAreaOnlineOk);
    QSignalSpy minima(m_comandos.get(), &comandos::getAreaMinimaOk);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(uint16_t(codigo), pedido(codigo, QVariantList()), corpo));
    QCOMPARE(autenticado.count() + minima.count(), 0);
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

// For these codes an empty block is a full answer; the acceptance, with the code and then the
// ticket, is all that the test expects.
void TesteRespostasAreas::escritasAceitas_data()
{
    QTest::addColumn<int>("codigo");
    for (const int codigo : {33, 34, 412, 416, 417})
        QTest::newRow(QByteArray::number(codigo).constData()) << codigo;
}

void TesteRespostasAreas::escritasAceitas()
{
    QFETCH(int, codigo);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(resposta(uint16_t(codigo), ticket, bloco({})));
    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
    QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), ticket);
}

// An answer acts only on the request its ticket recorded; it is still read whole.
void TesteRespostasAreas::respostaAOutroPedidoNaoAge()
{
    guardarAreaCircularVelha();
    // The ticket was recorded for code 129, which matches none of the four answers below.
    const uint16_t outro = pedido(129);
    QSignalSpy circular(m_comandos.get(), &comandos::getAreaCircularOk);
    QSignalSpy vertices(m_comandos.get(), &comandos::getPontosAreaOk);
    QSignalSpy inserida(m_comandos.get(), &comandos::inserirAreaOk);
    QSignalSpy minima(m_comandos.get(), &comandos::getAreaMinimaOk);
    // The second answer has 16 raw bytes, one vertex, after its block. They have to be consumed
    // even though the answer is ignored; otherwise the answer with code 32 would be looked for in
    // the middle of them.
    entregar(resposta(411, outro, lista({{areaCircular(1, "A", "1", "2", "3")}}))
             + respostaVertices(outro, 16, verticesBrutos({{1.0, 2.0}}))
             + resposta(32, outro, bloco({U(0, 5)}))
             + resposta(457, outro, bloco({U(0, 7), U(1, 30000)})));
    QCOMPARE(circular.count() + vertices.count() + inserida.count() + minima.count(), 0);
    const QList<dadosAreaCircular> areas = m_conf->getAreasCircular();
    QCOMPARE(areas.size(), 1);
    QCOMPARE(areas.at(0).getNome(), QStringLiteral("velha"));
}

VELTO_REGISTRAR_TESTE(TesteRespostasAreas)

} // namespace tst_respostasareas

#include "tst_respostasareas.moc"
