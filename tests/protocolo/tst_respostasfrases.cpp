/*
 * Checks how encoded answers to commands 446, 447 and 448 turn into signals of the comandos
 * object. Each test gets a ticket from pedido, builds a packet around it and delivers the bytes;
 * the lambdas connected in escutar then keep the phrases in m_frases and log the signals in
 * m_sinais in the order they fire. The tests compare those two records, so a missing signal, an
 * extra one or a swapped pair all show. QtTest runs init before each data row, which keeps one
 * row's records out of the next.
 */
#include "comum/stfrase.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/tcpclient.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_respostasfrases {

namespace {

constexpr uint16_t LISTA = 446;

// Fills all four fields, ids 0 to 3. The texts are raw bytes, so a caller can pass Latin-1 escapes
// such as \xE1 or a text of a chosen length.
elemento frase(uint32_t id, const QByteArray &status, const QByteArray &titulo,
               const QByteArray &texto)
{
    return {U(0, id), s(1, status), s(2, titulo), s(3, texto)};
}

QString descrever(const stFrase &f)
{
    // The three texts go in through one arg call, so a percent sign inside one of them is not
    // taken for a placeholder. An empty field leaves two spaces in a row.
    return QStringLiteral("%1 %2 %3 %4").arg(f.id).arg(f.status, f.titulo, f.frase);
}

} // namespace

// The answer to the phrase list, fed through a loopback connection: what the windows get,
// and when they get nothing.
class TesteRespostasFrases : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listaEmDoisChunksAntesDoAceite();
    void listaVazia_data();
    void listaVazia();
    void campoAusenteNaoHerdaDoAnterior();
    void textosCortadosNoCampo();
    void elementoForaDoChunkEncerraOChunk();
    void respostaDeOutroPedidoNaoAnuncia();
    void chunkIlegivelNaoAnunciaNada_data();
    void chunkIlegivelNaoAnunciaNada();
    void escritasAceitasERecusadas_data();
    void escritasAceitasERecusadas();

private:
    // Every phrase announced, and the order of the announcements and acceptances.
    void escutar();
    // Replaced whole by each announcement, never added to.
    QList<stFrase> m_frases;
    // Entries read "lista <ticket>" or "aceito <codigo> <ticket>".
    QStringList m_sinais;
};

void TesteRespostasFrases::init()
{
    // Comes before escutar, which connects to whatever object m_comandos holds at that moment.
    iniciarCliente();
    m_frases.clear();
    m_sinais.clear();
    escutar();
}

void TesteRespostasFrases::cleanup()
{
    encerrarCliente();
}

void TesteRespostasFrases::escutar()
{
    connect(m_comandos.get(), &comandos::getFraseOk, this,
            [this](uint16_t ticket, QList<stFrase> frases) {
                m_frases = frases;
                m_sinais << QStringLiteral("lista %1").arg(ticket);
            });
    connect(m_comandos.get(), &comandos::comandoAceito, this,
            [this](uint16_t codigo, uint16_t ticket) {
                m_sinais << QStringLiteral("aceito %1 %2").arg(codigo).arg(ticket);
            });
}

void TesteRespostasFrases::listaEmDoisChunksAntesDoAceite()
{
    const uint16_t ticket = pedido(LISTA);
    // Ids 10, 1 and 11 are out of numeric order on purpose of the check below: the list must keep
    // the order of arrival. "Balan\xE7" is split from "a" because a is a hex digit and would be
    // read as part of the escape.
    entregar(resposta(LISTA, ticket,
                      lista({{frase(10, "A", "Ped\xE1gio", "Ped\xE1gio em 2 km"),
                              frase(1, "P", "Curva", "Curva perigosa")},
                             {frase(11, "A",
                                    "Balan\xE7"
                                    "a",
                                    "Balan\xE7"
                                    "a aberta")}})));
    // Two chunks give a single announcement, and it comes before the acceptance.
    QCOMPARE(m_sinais, (QStringList{QStringLiteral("lista %1").arg(ticket),
                                    QStringLiteral("aceito 446 %1").arg(ticket)}));
    QCOMPARE(m_frases.size(), 3);
    QCOMPARE(descrever(m_frases.at(0)), QStringLiteral("10 A Pedágio Pedágio em 2 km"));
    QCOMPARE(descrever(m_frases.at(1)), QStringLiteral("1 P Curva Curva perigosa"));
    QCOMPARE(descrever(m_frases.at(2)), QStringLiteral("11 A Balança Balança aberta"));
}

void TesteRespostasFrases::listaVazia_data()
{
    QTest::addColumn<QByteArray>("corpo");
    // Three encodings of the same thing, a list with no elements; all must be announced as an
    // empty list and not passed over in silence.
    QTest::newRow("sem chunk") << lista({});
    QTest::newRow("um array vazio") << lista({{}});
    QTest::newRow("dois arrays vazios") << lista({{}, {}});
}

void TesteRespostasFrases::listaVazia()
{
    QFETCH(QByteArray, corpo);
    const uint16_t ticket = pedido(LISTA);
    // A leftover phrase makes the final check meaningful: m_frases is empty only if the signal
    // really delivered an empty list.
    m_frases.append(stFrase{});
    entregar(resposta(LISTA, ticket, corpo));
    QCOMPARE(m_sinais, (QStringList{QStringLiteral("lista %1").arg(ticket),
                                    QStringLiteral("aceito 446 %1").arg(ticket)}));
    QVERIFY(m_frases.isEmpty());
}

void TesteRespostasFrases::campoAusenteNaoHerdaDoAnterior()
{
    const uint16_t ticket = pedido(LISTA);
    // The second element lacks field 2 and the third has nothing but field 2. A reader that reused
    // one record would give the third id 11 and the text "Sem título"; the expected values are 0
    // and empty.
    entregar(resposta(LISTA, ticket,
                      lista({{frase(10, "A", "Obras", "Siga pela direita"),
                              {U(0, 11), s(1, "A"), s(3, "Sem t\xEDtulo")},
                              {s(2, "S\xF3 t\xEDtulo")}}})));
    QCOMPARE(m_frases.size(), 3);
    QCOMPARE(descrever(m_frases.at(1)), QStringLiteral("11 A  Sem título"));
    QCOMPARE(m_frases.at(2).id, 0);
    QCOMPARE(m_frases.at(2).status, QString());
    QCOMPARE(m_frases.at(2).titulo, QStringLiteral("Só título"));
    QCOMPARE(m_frases.at(2).frase, QString());
}

// Each text lands in a field of 512 bytes ended by a zero: 511 bytes are kept, the rest is
// taken off the stream, and the next field and element are read where they start.
void TesteRespostasFrases::textosCortadosNoCampo()
{
    const uint16_t ticket = pedido(LISTA);
    // 512 is the shortest length that loses a byte (512 - 511 = 1), while 2000 leaves 1489 bytes
    // to discard. The short second element comes out right only if all of those were consumed.
    entregar(resposta(
        LISTA, ticket,
        lista({{frase(10, QByteArray(600, 'S'), QByteArray(512, 't'), QByteArray(2000, 'f')),
                frase(11, "I", "Curto", "Frase")}})));
    QCOMPARE(m_frases.size(), 2);
    QCOMPARE(m_frases.at(0).id, 10);
    QCOMPARE(m_frases.at(0).status, QString(511, QLatin1Char('S')));
    QCOMPARE(m_frases.at(0).titulo, QString(511, QLatin1Char('t')));
    QCOMPARE(m_frases.at(0).frase, QString(511, QLatin1Char('f')));
    QCOMPARE(descrever(m_frases.at(1)), QStringLiteral("11 I Curto Frase"));
}

// An array that promises more elements than its chunk holds ends with the chunk; what was
// read stays, and the next chunk is read as usual.
void TesteRespostasFrases::elementoForaDoChunkEncerraOChunk()
{
    const uint16_t ticket = pedido(LISTA);
    // Six array header bytes followed by just one encoded element, fewer than the header promises.
    const QByteArray umElemento = hexa("01 00 02 00 03 00") + bloco(frase(10, "A", "T", "F"));
    // A chunk is an id byte, a two-byte size and the content. The size here is the true one, so
    // the chunk ends exactly where the reader looks for the next element.
    const QByteArray chunk = char(0) + le(uint64_t(umElemento.size()), 2) + umElemento;
    // The first byte written by lista is the chunk count; mid(1) drops it so that the char(2)
    // below can count both chunks.
    const QByteArray segundo = lista({{frase(11, "I", "U", "G")}}).mid(1);
    entregar(resposta(LISTA, ticket, char(2) + chunk + segundo));
    QCOMPARE(m_frases.size(), 2);
    QCOMPARE(descrever(m_frases.at(0)), QStringLiteral("10 A T F"));
    QCOMPARE(descrever(m_frases.at(1)), QStringLiteral("11 I U G"));
    // The short array is no failure: announcement and acceptance both follow.
    QCOMPARE(m_sinais.size(), 2);
}

void TesteRespostasFrases::respostaDeOutroPedidoNaoAnuncia()
{
    // The ticket is recorded for 447 but the answer says 446, so neither signal may fire.
    const uint16_t ticket = pedido(447);
    entregar(resposta(LISTA, ticket, lista({{frase(10, "A", "T", "F")}})));
    QVERIFY(m_sinais.isEmpty());
}

void TesteRespostasFrases::chunkIlegivelNaoAnunciaNada_data()
{
    QTest::addColumn<QByteArray>("corpo");
    // Not even the byte with the number of chunks arrives.
    QTest::newRow("sem a contagem") << QByteArray();
    const QByteArray primeiro = lista({{frase(10, "A", "T", "F")}});
    // The second chunk declares 0x0040, that is 64 bytes, and only six follow.
    QTest::newRow("segundo chunk curto")
        << char(2) + primeiro.mid(1) + hexa("01 40 00 01 00 02 00 01 00");
    // Only one of the two size bytes is there.
    QTest::newRow("segundo chunk sem tamanho") << char(2) + primeiro.mid(1) + hexa("01 40");
}

// The phrases of the chunks already read are dropped: the window gets no list at all.
void TesteRespostasFrases::chunkIlegivelNaoAnunciaNada()
{
    QFETCH(QByteArray, corpo);
    const uint16_t ticket = pedido(LISTA);
    entregarIlegivel(resposta(LISTA, ticket, corpo));
    QVERIFY(m_sinais.isEmpty());
}

void TesteRespostasFrases::escritasAceitasERecusadas_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<bool>("aceita");
    QTest::newRow("447 aceita") << 447 << true;
    QTest::newRow("448 aceita") << 448 << true;
    // 446 appears here only as refused; its accepted answer carries a list and is covered by the
    // tests above.
    QTest::newRow("446 recusada") << 446 << false;
    QTest::newRow("447 recusada") << 447 << false;
    QTest::newRow("448 recusada") << 448 << false;
}

void TesteRespostasFrases::escritasAceitasERecusadas()
{
    QFETCH(int, codigo);
    QFETCH(bool, aceita);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QByteArray pacote = resposta(uint16_t(codigo), ticket, bloco({}));
    if (!aceita) {
        // A refusal differs from an acceptance in two ways: its first byte is 'N', and field 0
        // carries the reason.
        pacote = resposta(uint16_t(codigo), ticket, bloco({s(0, "Frase inexistente")}));
        pacote[0] = 'N';
    }
    if (aceita) {
        entregar(pacote);
        // Comparing the whole log also shows that a write announces no list.
        QCOMPARE(m_sinais, QStringList{QStringLiteral("aceito %1 %2").arg(codigo).arg(ticket)});
        return;
    }
    // The refusal under test comes before the sentinel's own.
    m_par->escrever(pacote + SENTINELA);
    // The bytes arrive through the event loop, so the count is polled. A lost refusal would leave
    // it at 1, with only the sentinel's.
    QTRY_COMPARE(recusado.count(), 2);
    // A refusal ends the request, not the connection.
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
    QVERIFY(m_sinais.isEmpty());
    // Entry 0 is the refusal under test; its arguments are code, ticket and reason.
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
    QCOMPARE(recusado.at(0).at(1).value<uint16_t>(), ticket);
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Frase inexistente"));
}

VELTO_REGISTRAR_TESTE(TesteRespostasFrases)

} // namespace tst_respostasfrases

#include "tst_respostasfrases.moc"
