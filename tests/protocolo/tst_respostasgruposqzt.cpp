/*
 * Checks what encoded answers leave behind: signals of comandos, rows in the m_conf store, or an
 * event of the client that reports an unexpected answer. A test records its request with pedido,
 * attaches its spies before any byte is delivered, sends a body under the ticket it got, then
 * reads the signal arguments or the store. Where a table should be replaced or left alone, an old
 * row is planted first so that the two outcomes differ. The command pairs 182 and 226, 184 and
 * 228, and 186 and 229 share test bodies with one spy for each signal, which also catches an
 * answer announced through the other's signal.
 */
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

namespace tst_respostasgruposqzt {

namespace {

// Sends a double as the 64-bit integer that has the same bits. A cast would convert the value
// instead, turning 3.7 into 3, and memcpy reads the representation without breaking the aliasing
// rules.
QByteArray d(uint8_t id, double valor)
{
    uint64_t bits;
    std::memcpy(&bits, &valor, sizeof bits);
    return L(id, bits);
}

// Fills fields 0 to 10. The four coordinates all differ, so swapped corners or a latitude taken
// for a longitude would show. Only id, name and regra vary between calls; the description follows
// the name.
elemento areaQzt(uint32_t id, const QByteArray &nome, uint32_t regra)
{
    return {U(0, id),    s(1, nome),  s(2, "desc " + nome), d(3, -23.5), d(4, -46.25), d(5, -23.75),
            d(6, -46.5), s(7, "ana"), s(8, "2026-01-02"),   U(9, regra), U(10, 3)};
}

// Fifteen names joined as the configuration window sends them, some empty.
QByteArray quinzeNomes()
{
    // Every fourth name is empty (4, 8 and 12), so the text has two separators in a row after G3:
    // "G3@|@@|@G5". Fifteen names make fourteen separators.
    QList<QByteArray> nomes;
    for (int i = 1; i <= 15; ++i)
        nomes.append(i % 4 == 0 ? QByteArray() : "G" + QByteArray::number(i));
    return nomes.join("@|@");
}

} // namespace

// The answers of the point-group configuration and layouts and of the QZT family, fed
// through a loopback connection into a session with a store.
class TesteRespostasGruposQzt : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void configuracaoDosGrupos_data();
    void configuracaoDosGrupos();
    void configuracaoSemTextoEInesperada_data();
    void configuracaoSemTextoEInesperada();
    void layoutsEmDoisChunks_data();
    void layoutsEmDoisChunks();
    void detalheDoLayout_data();
    void detalheDoLayout();
    void layoutAtualDoVeiculo();
    void veiculoSemLayout_data();
    void veiculoSemLayout();
    void areasQztGuardadas();
    void areasQztVaziasEsvaziamEAnunciam();
    void areasQztIlegiveisMantemAsAntigas();
    void areaQztGravada_data();
    void areaQztGravada();
    void areaQztSemIdFalha();
    void gruposDeAreas_data();
    void gruposDeAreas();
    void grupoDeAreasGravado();
    void grupoDeAreasSemIdFalha();
    void areasDoGrupo();
    void mensagensDeAudio();
    void mensagensDeAudioVaziasNadaAnunciam();
    void pontosEmbarcados();
    void sequenciaDePontos();
    void listaIlegivelEInesperada_data();
    void listaIlegivelEInesperada();
    void respostaAOutroPedidoNadaFaz();

private:
    QStringList nomesDasAreasQzt()
    {
        // Comparing the names as one list checks both how many rows the table has and which ones
        // they are.
        QStringList nomes;
        for (const dadosAreaQzt &a : m_conf->getAreasQzt())
            nomes.append(a.getNome());
        return nomes;
    }
};

void TesteRespostasGruposQzt::init()
{
    // Tests that expect an empty table without clearing it, such as respostaAOutroPedidoNadaFaz,
    // depend on this giving them a store with no rows.
    iniciarCliente();
}

void TesteRespostasGruposQzt::cleanup()
{
    encerrarCliente();
}

void TesteRespostasGruposQzt::configuracaoDosGrupos_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QStringList>("esperado");
    // Built apart from quinzeNomes but by the same i % 4 rule; the two loops must change together.
    QStringList quinze;
    for (int i = 1; i <= 15; ++i)
        quinze.append(i % 4 == 0 ? QString() : QStringLiteral("G%1").arg(i));
    QTest::newRow("15 nomes, alguns vazios: 15 entradas") << quinzeNomes() << quinze;
    QStringList vazios;
    for (int i = 0; i < 15; ++i)
        vazios.append(QString());
    // Fourteen separators delimit fifteen entries, so empty names must not be dropped: position is
    // what ties a name to its group.
    QTest::newRow("14 separadores sem nomes") << QByteArray("@|@").repeated(14) << vazios;
    // "A@|@@|@C" has two separators and twelve more follow, fourteen in all. A falls at index 0,
    // the empty entry at 1 and C at 2.
    QStringList meio = vazios;
    meio[0] = QStringLiteral("A");
    meio[2] = QStringLiteral("C");
    QTest::newRow("dois separadores seguidos: entrada vazia entre eles")
        << QByteArray("A@|@@|@C") + QByteArray("@|@").repeated(12) << meio;
    // With no separator the text is the first name, and the result is still padded to fifteen
    // entries.
    QStringList curto = vazios;
    curto[0] = QStringLiteral("S\u00E9");
    QTest::newRow("texto sem separadores: um nome por grupo assim mesmo")
        << QByteArray("S\xE9") << curto;
    QTest::newRow("só o separador exato divide")
        << QByteArray("a@|@b@I@c")
        << QStringList{QStringLiteral("a"), QStringLiteral("b@I@c")} + vazios.mid(2);
}

void TesteRespostasGruposQzt::configuracaoDosGrupos()
{
    QFETCH(QByteArray, texto);
    QFETCH(QStringList, esperado);
    // Both commands carry the same text and differ only in the signal they raise. The spies are
    // created inside the loop, so each command starts from zero.
    for (const int codigo : {182, 226}) {
        const uint16_t ticket = pedido(codigo);
        QSignalSpy ponto(m_comandos.get(), &comandos::getConfigGrupoPontoOk);
        QSignalSpy area(m_comandos.get(), &comandos::getConfigGrupoAreasQztOk);
        QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
        entregar(resposta(uint16_t(codigo), ticket, bloco({s(0, texto)})));
        QSignalSpy &certo = codigo == 182 ? ponto : area;
        // The sum alone would accept the wrong signal; reading certo afterwards settles that the
        // one call came from the right one.
        QCOMPARE(ponto.count() + area.count(), 1);
        QCOMPARE(certo.at(0).at(0).value<uint16_t>(), ticket);
        QCOMPARE(certo.at(0).at(1).toStringList(), esperado);
        // Empty names are a normal answer, so the client reports nothing.
        QCOMPARE(evento.count(), 0);
    }
}

void TesteRespostasGruposQzt::configuracaoSemTextoEInesperada_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("182") << 182;
    QTest::newRow("226") << 226;
}

// The window still gets its answer, empty; the reader reports it, and the stream goes on.
void TesteRespostasGruposQzt::configuracaoSemTextoEInesperada()
{
    QFETCH(int, codigo);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy ponto(m_comandos.get(), &comandos::getConfigGrupoPontoOk);
    QSignalSpy area(m_comandos.get(), &comandos::getConfigGrupoAreasQztOk);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // The body is a single zero byte: a block without field 0, where the text would be.
    entregar(resposta(uint16_t(codigo), ticket, hexa("00")));
    QSignalSpy &certo = codigo == 182 ? ponto : area;
    QCOMPARE(ponto.count() + area.count(), 1);
    // The list has no entries at all, unlike an empty text between separators, which gives fifteen
    // empty ones.
    QCOMPARE(certo.at(0).at(1).toStringList(), QStringList());
    QCOMPARE(evento.count(), 1);
    // value(0) yields an invalid QVariant if the list is empty, so a missing detail fails the
    // comparison and does not read out of range.
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

void TesteRespostasGruposQzt::layoutsEmDoisChunks_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("184") << 184;
    QTest::newRow("228") << 228;
}

void TesteRespostasGruposQzt::layoutsEmDoisChunks()
{
    QFETCH(int, codigo);
    // A name of 1023 bytes has to arrive whole, and the chunk after it has to be read from its
    // proper start.
    const QByteArray longo(1023, 'n');
    const uint16_t ticket = pedido(codigo);
    QSignalSpy ponto(m_comandos.get(), &comandos::getLayoutsGrupoPontoOk);
    QSignalSpy area(m_comandos.get(), &comandos::getLayoutsGrupoAreasQztOk);
    entregar(resposta(uint16_t(codigo), ticket,
                      lista({{{U(0, 4), s(1, "Norte")}, {U(0, 5), s(1, longo)}},
                             {{U(0, 6), s(1, "Sul \xE9")}}})));
    QSignalSpy &certo = codigo == 184 ? ponto : area;
    QCOMPARE(ponto.count() + area.count(), 1);
    QCOMPARE(certo.at(0).at(0).value<uint16_t>(), ticket);
    // Names and ids travel as two parallel lists, so index i of one belongs to index i of the
    // other, across the chunk border too.
    QCOMPARE(certo.at(0).at(1).toStringList(),
             (QStringList{QStringLiteral("Norte"), QString::fromLatin1(longo),
                          QStringLiteral("Sul \u00E9")}));
    QCOMPARE(certo.at(0).at(2).value<QList<uint32_t>>(), (QList<uint32_t>{4, 5, 6}));
}

void TesteRespostasGruposQzt::detalheDoLayout_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("186") << 186;
    QTest::newRow("229") << 229;
}

// The group number is taken in 16 bits, whatever width the server gives it.
void TesteRespostasGruposQzt::detalheDoLayout()
{
    QFETCH(int, codigo);
    const uint16_t ticket = pedido(codigo, 8u);
    QSignalSpy ponto(m_comandos.get(), &comandos::getDetalheLayoutGrupoPontoOk);
    QSignalSpy area(m_comandos.get(), &comandos::getDetalheLayoutGrupoAreasQztOk);
    // The group number is sent once with H and once with U, in separate chunks; the reader has to
    // accept the two encodings in the same field.
    entregar(resposta(
        uint16_t(codigo), ticket,
        lista({{{U(0, 5), s(1, "P5"), H(2, 2)}}, {{U(0, 9), s(1, "P9"), U(2, 0x1000F)}}})));
    QSignalSpy &certo = codigo == 186 ? ponto : area;
    QCOMPARE(ponto.count() + area.count(), 1);
    QCOMPARE(certo.at(0).at(1).toStringList(), (QStringList{"P5", "P9"}));
    QCOMPARE(certo.at(0).at(2).value<QList<uint32_t>>(), (QList<uint32_t>{5, 9}));
    // 0x1000F is 65551, and its low 16 bits are 0x000F, hence 15.
    QCOMPARE(certo.at(0).at(3).value<QList<uint16_t>>(), (QList<uint16_t>{2, 15}));
}

void TesteRespostasGruposQzt::layoutAtualDoVeiculo()
{
    const uint16_t ticket = pedido(218);
    QSignalSpy atual(m_comandos.get(), &comandos::getLayoutGruposPontoAtualOk);
    // Each element repeats the layout's id and name, 12 and "Rota Sul", and adds one group in
    // fields 2 to 4.
    entregar(resposta(
        218, ticket,
        lista({{{U(0, 12), s(1, "Rota Sul"), U(2, 5), s(3, "Posto"), s(4, "Paradas")}},
               {{U(0, 12), s(1, "Rota Sul"), U(2, 9), s(3, "Cliente"), s(4, "Checagem")}}})));
    // Two elements still make one signal, with the layout given once and the groups as three
    // parallel lists.
    QCOMPARE(atual.count(), 1);
    QCOMPARE(atual.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(atual.at(0).at(1).value<uint32_t>(), 12u);
    QCOMPARE(atual.at(0).at(2).toString(), QStringLiteral("Rota Sul"));
    QCOMPARE(atual.at(0).at(3).value<QList<uint32_t>>(), (QList<uint32_t>{5, 9}));
    QCOMPARE(atual.at(0).at(4).toStringList(), (QStringList{"Posto", "Cliente"}));
    QCOMPARE(atual.at(0).at(5).toStringList(), (QStringList{"Paradas", "Checagem"}));
}

void TesteRespostasGruposQzt::veiculoSemLayout_data()
{
    QTest::addColumn<QByteArray>("corpo");
    // Both bodies mean that the vehicle has no layout: one has no chunks, the other has two chunks
    // with empty arrays.
    QTest::newRow("nenhum chunk") << hexa("00");
    QTest::newRow("arrays sem elementos") << lista({{}, {}});
}

void TesteRespostasGruposQzt::veiculoSemLayout()
{
    QFETCH(QByteArray, corpo);
    const uint16_t ticket = pedido(218);
    QSignalSpy atual(m_comandos.get(), &comandos::getLayoutGruposPontoAtualOk);
    entregar(resposta(218, ticket, corpo));
    QCOMPARE(atual.count(), 1);
    // The absence is announced as id 0 with an empty name and empty lists, so the requester gets
    // an answer all the same.
    QCOMPARE(atual.at(0).at(1).value<uint32_t>(), 0u);
    QCOMPARE(atual.at(0).at(2).toString(), QString());
    QVERIFY(atual.at(0).at(3).value<QList<uint32_t>>().isEmpty());
    QVERIFY(atual.at(0).at(4).toStringList().isEmpty());
    QVERIFY(atual.at(0).at(5).toStringList().isEmpty());
}

void TesteRespostasGruposQzt::areasQztGuardadas()
{
    // Row 99 is not in the answer. A final size of 2 shows that the list replaces the table;
    // merging would leave 3.
    m_conf->inserirAreaQzt(99, QStringLiteral("velha"), QString(), 0, 0, 0, 0, QString(), QString(),
                           false, 0);
    const uint16_t ticket = pedido(190);
    QSignalSpy anuncio(m_comandos.get(), &comandos::getAreasQztOk);
    // One area per chunk: the second chunk must add to the first and not replace it.
    entregar(resposta(190, ticket, lista({{areaQzt(1, "Base", 5)}, {areaQzt(2, "Doca", 0)}})));
    QCOMPARE(anuncio.count(), 1);
    QCOMPARE(anuncio.at(0).at(0).value<uint16_t>(), ticket);
    const QList<dadosAreaQzt> areas = m_conf->getAreasQzt();
    QCOMPARE(areas.size(), 2);
    const dadosAreaQzt base = m_conf->getAreaQzt(1);
    QCOMPARE(base.getNome(), QStringLiteral("Base"));
    QCOMPARE(base.getDescricao(), QStringLiteral("desc Base"));
    QCOMPARE(base.getLatitude1(), -23.5);
    QCOMPARE(base.getLongitude1(), -46.25);
    QCOMPARE(base.getLatitude2(), -23.75);
    QCOMPARE(base.getLongitude2(), -46.5);
    QCOMPARE(base.getLogin(), QStringLiteral("ana"));
    QCOMPARE(base.getDtAlteracao(), QStringLiteral("2026-01-02"));
    // The server sends regra as a number and the store keeps a bool: 5 becomes true, and the 0 of
    // area 2 becomes false.
    QCOMPARE(base.getRegra(), true);
    QCOMPARE(base.getClasse(), 3u);
    QCOMPARE(m_conf->getAreaQzt(2).getRegra(), false);
}

void TesteRespostasGruposQzt::areasQztVaziasEsvaziamEAnunciam()
{
    m_conf->inserirAreaQzt(99, QStringLiteral("velha"), QString(), 0, 0, 0, 0, QString(), QString(),
                           false, 0);
    const uint16_t ticket = pedido(190);
    QSignalSpy anuncio(m_comandos.get(), &comandos::getAreasQztOk);
    // Zero chunks is a valid answer meaning no areas, so the table is emptied and announced. The
    // next test shows the other case, a list that fails.
    entregar(resposta(190, ticket, hexa("00")));
    QCOMPARE(anuncio.count(), 1);
    QVERIFY(m_conf->getAreasQzt().isEmpty());
}

// The whole list is read before the table is touched: a list that fails keeps the old rows.
void TesteRespostasGruposQzt::areasQztIlegiveisMantemAsAntigas()
{
    m_conf->inserirAreaQzt(99, QStringLiteral("velha"), QString(), 0, 0, 0, 0, QString(), QString(),
                           false, 0);
    // Set before the packet is written so that it is already in force when the failing list is
    // read.
    m_cliente->setTempoLimiteLeitura(200);
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy anuncio(m_comandos.get(), &comandos::getAreasQztOk);
    QByteArray corpo = lista({{areaQzt(1, "Base", 1)}});
    // The count goes from 1 to 2, which makes the reader look for another chunk after a good one.
    // What it finds is FF 00 00: id 255 with size zero.
    corpo[0] = 2;
    m_par->escrever(resposta(190, pedido(190), corpo + hexa("FF 00 00")));
    QTRY_COMPARE(erro.count(), 1);
    QCOMPARE(anuncio.count(), 0);
    // Neither the old row is lost nor does "Base", from the chunk that was read well, get in.
    QCOMPARE(nomesDasAreasQzt(), QStringList{QStringLiteral("velha")});
}

void TesteRespostasGruposQzt::areaQztGravada_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<int>("anuncios");
    // Only the value 1 raises inserirAtualizarAreasQztOk. The row with 2 rules out a plain test
    // for non-zero, and a missing flag counts as 0.
    QTest::newRow("flag 1: o mapa esconde o desenho") << bloco({U(0, 41), u(1, 1)}) << 1;
    QTest::newRow("flag 0: só a aceitação") << bloco({U(0, 41), u(1, 0)}) << 0;
    QTest::newRow("sem flag: conta 0") << bloco({U(0, 41)}) << 0;
    QTest::newRow("flag 2: só a aceitação") << bloco({U(0, 41), u(1, 2)}) << 0;
}

void TesteRespostasGruposQzt::areaQztGravada()
{
    QFETCH(QByteArray, corpo);
    QFETCH(int, anuncios);
    const uint16_t ticket = pedido(191);
    QSignalSpy gravada(m_comandos.get(), &comandos::inserirAtualizarAreasQztOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(resposta(191, ticket, corpo));
    QCOMPARE(gravada.count(), anuncios);
    // The arguments are read only when a signal is expected, since an empty spy has no entry 0.
    if (anuncios) {
        // This signal gives the id first and the ticket second, the reverse of
        // inserirGrupoAreasQztOk.
        QCOMPARE(gravada.at(0).at(0).value<uint32_t>(), 41u);
        QCOMPARE(gravada.at(0).at(1).value<uint16_t>(), ticket);
    }
    // The acceptance is sent in all four rows, whatever the flag.
    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(191));
    QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), ticket);
}

void TesteRespostasGruposQzt::areaQztSemIdFalha()
{
    QSignalSpy gravada(m_comandos.get(), &comandos::inserirAtualizarAreasQztOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // Without field 0 there is no id to hand on, so neither signal fires. This differs from 182
    // and 226, which announce an empty result when their field is missing.
    entregar(resposta(191, pedido(191), hexa("00")));
    QCOMPARE(gravada.count() + aceito.count(), 0);
    // The client reports the answer once, which is the only trace it leaves.
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

void TesteRespostasGruposQzt::gruposDeAreas_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("dois parâmetros")
        << lista({{{U(0, 1), s(1, "Docas")}}, {{U(0, 2), s(1, "P\xE1tio")}}});
    // Field 4 is a number in the first element and a text in the second, so the extra fields have
    // to be skipped by the type each one carries. A fixed width would lose the start of the next
    // chunk.
    QTest::newRow("cinco parâmetros: os do servidor e o excedente pulados")
        << lista({{{U(0, 1), s(1, "Docas"), U(2, 77), s(3, "x"), U(4, 5)}},
                  {{U(0, 2), s(1, "P\xE1tio"), U(2, 78), s(3, "y"), s(4, "z")}}});
}

void TesteRespostasGruposQzt::gruposDeAreas()
{
    QFETCH(QByteArray, corpo);
    const uint16_t ticket = pedido(193);
    QSignalSpy grupos(m_comandos.get(), &comandos::getGrupoAreasQztOk);
    entregar(resposta(193, ticket, corpo));
    QCOMPARE(grupos.count(), 1);
    QCOMPARE(grupos.at(0).at(0).value<uint16_t>(), ticket);
    // Both rows expect the same result: fields past the name change nothing.
    QCOMPARE(grupos.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{1, 2}));
    QCOMPARE(grupos.at(0).at(2).toStringList(),
             (QStringList{QStringLiteral("Docas"), QStringLiteral("P\u00E1tio")}));
}

void TesteRespostasGruposQzt::grupoDeAreasGravado()
{
    const uint16_t ticket = pedido(194, QVariantList{0u, 4u});
    // Both signals write to one list because their order matters; two separate spies would only
    // count them. The lambdas hold ordem by reference, so the signals must fire before this
    // function returns.
    QStringList ordem;
    connect(
        m_comandos.get(), &comandos::inserirGrupoAreasQztOk, this,
        [&](uint16_t t, uint32_t id) { ordem.append(QStringLiteral("ok %1 %2").arg(t).arg(id)); });
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&](uint16_t codigo, uint16_t t) {
        ordem.append(QStringLiteral("aceito %1 %2").arg(codigo).arg(t));
    });
    entregar(resposta(194, ticket, bloco({U(0, 31)})));
    // The id reaches the listener before the request is closed by the acceptance.
    QCOMPARE(ordem, (QStringList{QStringLiteral("ok %1 31").arg(ticket),
                                 QStringLiteral("aceito 194 %1").arg(ticket)}));
}

void TesteRespostasGruposQzt::grupoDeAreasSemIdFalha()
{
    QSignalSpy gravado(m_comandos.get(), &comandos::inserirGrupoAreasQztOk);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // As with 191, an answer without the id announces nothing and is reported once.
    entregar(resposta(194, pedido(194), hexa("00")));
    QCOMPARE(gravado.count(), 0);
    QCOMPARE(evento.count(), 1);
}

void TesteRespostasGruposQzt::areasDoGrupo()
{
    const uint16_t ticket = pedido(195, QVariantList{3u});
    QSignalSpy areas(m_comandos.get(), &comandos::getAreasQztGrupoOk);
    // The second area has no field 2, which tests that the description is cleared between elements
    // of the same chunk.
    entregar(resposta(195, ticket,
                      lista({{{U(0, 4), s(1, "A4"), s(2, "quatro")}, {U(0, 5), s(1, "A5")}}})));
    QCOMPARE(areas.count(), 1);
    QCOMPARE(areas.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{4, 5}));
    QCOMPARE(areas.at(0).at(2).toStringList(), (QStringList{"A4", "A5"}));
    // A missing description is empty, never the element before's.
    QCOMPARE(areas.at(0).at(3).toStringList(), (QStringList{"quatro", ""}));
}

// The message id travels in 32 bits; the table keeps its low 16.
void TesteRespostasGruposQzt::mensagensDeAudio()
{
    // Row 50 is absent from the answer and must be gone afterwards.
    m_conf->insAudioQzt(50, QStringLiteral("velha"));
    const uint16_t ticket = pedido(210);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(
        resposta(210, ticket, lista({{{U(0, 65537), s(1, "Alerta")}}, {{U(0, 2), s(1, "Pare")}}})));
    // 65537 is 65536 + 1, so its low 16 bits give id 1. The store returns each row as texts, id
    // first.
    QCOMPARE(m_conf->getAudioQzt(), (QList<QStringList>{{"1", "Alerta"}, {"2", "Pare"}}));
    // A 210 answer shows only in the table; unlike 191 and 194 it raises no comandoAceito.
    QCOMPARE(aceito.count(), 0);
}

void TesteRespostasGruposQzt::mensagensDeAudioVaziasNadaAnunciam()
{
    m_conf->insAudioQzt(50, QStringLiteral("velha"));
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // An empty list still clears the table, and again without an acceptance.
    entregar(resposta(210, pedido(210), hexa("00")));
    QVERIFY(m_conf->getAudioQzt().isEmpty());
    QCOMPARE(aceito.count(), 0);
}

void TesteRespostasGruposQzt::pontosEmbarcados()
{
    m_conf->insPontoReferenciaEmbarcadoQzt(50, QStringLiteral("velho"));
    // 0x20003 keeps only its low 16 bits, 3, the same narrowing as for the audio ids. The planted
    // row 50 is replaced here as well.
    entregar(resposta(219, pedido(219),
                      lista({{{U(0, 0x20003), s(1, "Posto")}, {U(0, 4), s(1, "Doca")}}})));
    QCOMPARE(m_conf->getPontosReferenciaEmbarcadosQzt(),
             (QList<QStringList>{{"3", "Posto"}, {"4", "Doca"}}));
}

void TesteRespostasGruposQzt::sequenciaDePontos()
{
    const uint16_t ticket = pedido(221, 7u);
    QSignalSpy enviada(m_comandos.get(), &comandos::embarcarSequenciaPontosQztOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // The fields of the answer are not passed on by any check here; what counts is that the signal
    // carries the ticket.
    entregar(resposta(221, ticket, bloco({U(0, 1), s(1, "ok")})));
    QCOMPARE(enviada.count(), 1);
    QCOMPARE(enviada.at(0).at(0).value<uint16_t>(), ticket);
    // The command's own signal takes the place of the acceptance.
    QCOMPARE(aceito.count(), 0);
}

void TesteRespostasGruposQzt::listaIlegivelEInesperada_data()
{
    QTest::addColumn<int>("codigo");
    // The commands of this file whose answers are lists; one row each, named after the code.
    for (const int codigo : {184, 186, 190, 193, 195, 210, 218, 219, 228, 229})
        QTest::newRow(QByteArray::number(codigo)) << codigo;
}

// A chunk of id 255 is the server's failure: nothing is announced, the reader reports the
// answer, and the stream is lost since nothing marks where the list ends.
void TesteRespostasGruposQzt::listaIlegivelEInesperada()
{
    QFETCH(int, codigo);
    m_conf->insAudioQzt(50, QStringLiteral("velha"));
    QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutsGrupoPontoOk);
    QSignalSpy areas(m_comandos.get(), &comandos::getAreasQztOk);
    // 02 promises two chunks, FF is the id of the first and 00 00 its size, so the failure comes
    // before any element is read.
    entregarIlegivel(resposta(uint16_t(codigo), pedido(codigo), hexa("02 FF 00 00")));
    QCOMPARE(layouts.count() + areas.count(), 0);
    // For 210 this shows that the audio table is not cleared until its list has been read; for the
    // other codes, that they leave it alone.
    QCOMPARE(m_conf->getAudioQzt().size(), 1);
}

// An answer acts only on the request its ticket recorded.
void TesteRespostasGruposQzt::respostaAOutroPedidoNadaFaz()
{
    m_conf->insAudioQzt(50, QStringLiteral("velha"));
    // The ticket belongs to a request for 129, a code that none of the answers below carries.
    const uint16_t outro = pedido(129);
    QSignalSpy config(m_comandos.get(), &comandos::getConfigGrupoPontoOk);
    QSignalSpy areas(m_comandos.get(), &comandos::getAreasQztOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // Four well-formed answers go out back to back. Each would raise a signal or change a table
    // under its own request, so silence can come only from the mismatch between code and ticket.
    entregar(resposta(182, outro, bloco({s(0, quinzeNomes())}))
             + resposta(190, outro, lista({{areaQzt(1, "Base", 1)}}))
             + resposta(210, outro, lista({{{U(0, 1), s(1, "Nova")}}}))
             + resposta(191, outro, bloco({U(0, 41), u(1, 1)})));
    QCOMPARE(config.count() + areas.count() + aceito.count(), 0);
    QVERIFY(m_conf->getAreasQzt().isEmpty());
    // The planted row survives and "Nova" is not added: the store is guarded by the ticket just as
    // the signals are.
    QCOMPARE(m_conf->getAudioQzt(), (QList<QStringList>{{"50", "velha"}}));
}

VELTO_REGISTRAR_TESTE(TesteRespostasGruposQzt)

} // namespace tst_respostasgruposqzt

#include "tst_respostasgruposqzt.moc"
