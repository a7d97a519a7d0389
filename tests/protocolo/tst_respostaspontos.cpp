/*
 * Checks how comandos turns the answers about reference points and point groups into Qt signals. A
 * test records a request to get its ticket, builds the bytes of an answer for that ticket,
 * delivers them through the loopback client and compares the arguments of the signals with the
 * values put in. Besides complete answers, the tests send blocks with fields left out, lists that
 * break off, texts longer than their field and answers carrying the ticket of another request. The
 * spies must exist before the delivery, because they record only what is emitted after they are
 * connected.
 */
#include "dados/dadospontoreferencia.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_respostaspontos {

namespace {

// One row of a group list. Of its five parameters only 0, 1 and 4 are compared with what
// getGrupoOk carries; the 77 and "servidor" are filler, and
// grupoSemOsParametrosDoServidorValeOMesmo shows that leaving them out changes nothing.
elemento grupo(uint32_t id, const QByteArray &nome, uint8_t alvo)
{
    return {U(0, id), s(1, nome), U(2, 77), s(3, "servidor"), u(4, alvo)};
}

// The third value is derived from the name, so "Base" goes with "Rua Base": a mix-up of the two
// columns, or of two rows, shows in the comparison.
elemento pontoDoGrupo(uint32_t id, const QByteArray &nome)
{
    return {U(0, id), s(1, nome), s(2, "Rua " + nome), s(3, "Avisar")};
}

// All twelve parameters are present, but only the id and the name vary. The name repeats the id,
// so a row read back later can be recognised: id 6000 is "Ponto 6000".
elemento pontoReferencia(uint32_t id)
{
    return {U(0, id),    U(1, 0),      s(2, "Ponto " + QByteArray::number(id)),
            s(3, "Rua"), L(4, 0),      L(5, 0),
            L(6, 0),     L(7, 0),      s(8, ""),
            u(9, 0),     s(10, "ana"), u(11, 0)};
}

} // namespace

// The answers of the reference points and point groups, fed through a loopback connection
// into a session with a store.
class TesteRespostasPontos : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    // QTest calls this before each test and before each data row, so a row that loses its
    // connection does not disturb the next one.
    void init() { iniciarCliente(); }
    void cleanup() { encerrarCliente(); }

    void pontoInseridoAnunciaOId();
    // QTest pairs a slot ending in _data with the test of the same name and runs that test once
    // per row, so the two names must be changed together.
    void grupoGravadoAnunciaOId_data();
    void grupoGravadoAnunciaOId();
    void semOIdNadaAnuncia_data();
    void semOIdNadaAnuncia();
    void gruposEmDoisChunks();
    void grupoSemOsParametrosDoServidorValeOMesmo();
    void pontosDoGrupo();
    void listaVaziaAnunciaListasVazias_data();
    void listaVaziaAnunciaListasVazias();
    void listaIlegivelEInesperadaEPerdeAConexao_data();
    void listaIlegivelEInesperadaEPerdeAConexao();
    void grupoAtual_data();
    void grupoAtual();
    void nomeDoPonto_data();
    void nomeDoPonto();
    void mensagemDosVeiculos_data();
    void mensagemDosVeiculos();
    void mensagemAusenteEInesperada_data();
    void mensagemAusenteEInesperada();
    void respostaAOutroPedidoNadaAnuncia();
    void milharesDePontosDeReferencia();
};

// Checks the order of the two signals as well as their values: the id of the new point has to be
// announced before the general acceptance. Both lambdas append to one list, so a missing, repeated
// or swapped signal changes the final comparison.
void TesteRespostasPontos::pontoInseridoAnunciaOId()
{
    const uint16_t ticket = pedido(38);
    QStringList ordem;
    // A failed QCOMPARE returns from the lambda before the append, so the order check at the end
    // fails too. The lambdas refer to locals of this test, so no answer may arrive after it
    // returns.
    connect(m_comandos.get(), &comandos::inserirPontoReferenciaOk, this,
            [&](uint32_t poreoid, uint16_t t) {
                QCOMPARE(poreoid, 55u);
                QCOMPARE(t, ticket);
                ordem << QStringLiteral("inserido");
            });
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&](uint16_t codigo, uint16_t t) {
        QCOMPARE(codigo, uint16_t(38));
        QCOMPARE(t, ticket);
        ordem << QStringLiteral("aceito");
    });
    entregar(resposta(38, ticket, bloco({U(0, 55)})));
    QCOMPARE(ordem, (QStringList{"inserido", "aceito"}));
}

void TesteRespostasPontos::grupoGravadoAnunciaOId_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("44") << 44;
    QTest::newRow("111") << 111;
}

// Codes 44 and 111 have the same outcome: parameter 0 of the block becomes the id in
// inserirGrupoOk, and the same answer also raises comandoAceito with the code that was answered.
void TesteRespostasPontos::grupoGravadoAnunciaOId()
{
    QFETCH(int, codigo);
    const uint16_t ticket = pedido(codigo, QVariantList{0u, 5u, 9u});
    QSignalSpy gravado(m_comandos.get(), &comandos::inserirGrupoOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(resposta(uint16_t(codigo), ticket, bloco({U(0, 31)})));
    QCOMPARE(gravado.count(), 1);
    // The ticket comes first in this signal and the id second, the reverse of
    // inserirPontoReferenciaOk.
    QCOMPARE(gravado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(gravado.at(0).at(1).value<uint32_t>(), 31u);
    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
}

void TesteRespostasPontos::semOIdNadaAnuncia_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("38") << 38;
    QTest::newRow("44") << 44;
    QTest::newRow("111") << 111;
}

// The block was read whole: the answer is unexpected, and the connection goes on.
void TesteRespostasPontos::semOIdNadaAnuncia()
{
    QFETCH(int, codigo);
    QSignalSpy ponto(m_comandos.get(), &comandos::inserirPontoReferenciaOk);
    QSignalSpy gravado(m_comandos.get(), &comandos::inserirGrupoOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // The block is well formed but holds parameter 1 only. The absent parameter 0, the id, is what
    // makes the answer unexpected.
    entregar(resposta(uint16_t(codigo), pedido(codigo), bloco({s(1, "x")})));
    QCOMPARE(ponto.count() + gravado.count() + aceito.count(), 0);
    QCOMPARE(evento.count(), 1);
    // value(0) gives an invalid QVariant when the list is empty, so an event without a first entry
    // fails the comparison instead of reading past the end.
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

// Two chunks must give one signal, not two, with the rows in the order sent: 3 and 4 from the
// first chunk, then 9 from the second. The lists run in parallel, so index 2 holds 9, "Garagens"
// and 1.
void TesteRespostasPontos::gruposEmDoisChunks()
{
    const uint16_t ticket = pedido(46);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getGrupoOk);
    // The byte E9 is é in Latin-1, and the expected text below is the decoded character.
    entregar(resposta(46, ticket,
                      lista({{grupo(3, "Clientes S\xE9", 1), grupo(4, "Postos", 0)},
                             {grupo(9, "Garagens", 1)}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(anunciado.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{3, 4, 9}));
    QCOMPARE(anunciado.at(0).at(2).toStringList(),
             (QStringList{QStringLiteral("Clientes Sé"), "Postos", "Garagens"}));
    QCOMPARE(anunciado.at(0).at(3).value<QList<uint8_t>>(), (QList<uint8_t>{1, 0, 1}));
}

void TesteRespostasPontos::grupoSemOsParametrosDoServidorValeOMesmo()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getGrupoOk);
    entregar(resposta(46, pedido(46), lista({{grupo(3, "A", 1), grupo(4, "B", 0)}})));
    entregar(resposta(46, pedido(46),
                      lista({{{U(0, 3), s(1, "A"), u(4, 1)}, {U(0, 4), s(1, "B"), u(4, 0)}}})));
    QCOMPARE(anunciado.count(), 2);
    // These are references into the spy's own list, so nothing more may be delivered while they
    // are in use.
    const QList<QVariant> &completo = anunciado.at(0);
    const QList<QVariant> &parcial = anunciado.at(1);
    QCOMPARE(parcial.at(1).value<QList<uint32_t>>(), completo.at(1).value<QList<uint32_t>>());
    QCOMPARE(parcial.at(2).toStringList(), completo.at(2).toStringList());
    QCOMPARE(parcial.at(3).value<QList<uint8_t>>(), completo.at(3).value<QList<uint8_t>>());
    // Comparing the two answers with each other would also pass if both had lost the value, so one
    // of them is checked against the numbers sent.
    QCOMPARE(parcial.at(3).value<QList<uint8_t>>(), (QList<uint8_t>{1, 0}));
}

// Each chunk holds one row, and the four lists after the ticket must stay aligned: index 0 is 5,
// "Posto Sé", "Rua Posto Sé" and "Avisar" across them.
void TesteRespostasPontos::pontosDoGrupo()
{
    const uint16_t ticket = pedido(47, QVariantList{3u});
    QSignalSpy anunciado(m_comandos.get(), &comandos::getPontosGrupoOk);
    entregar(
        resposta(47, ticket, lista({{pontoDoGrupo(5, "Posto S\xE9")}, {pontoDoGrupo(9, "Base")}})));
    QCOMPARE(anunciado.count(), 1);
    const QList<QVariant> &a = anunciado.at(0);
    QCOMPARE(a.at(0).value<uint16_t>(), ticket);
    QCOMPARE(a.at(1).value<QList<uint32_t>>(), (QList<uint32_t>{5, 9}));
    QCOMPARE(a.at(2).toStringList(), (QStringList{QStringLiteral("Posto Sé"), "Base"}));
    QCOMPARE(a.at(3).toStringList(), (QStringList{QStringLiteral("Rua Posto Sé"), "Rua Base"}));
    QCOMPARE(a.at(4).toStringList(), (QStringList{"Avisar", "Avisar"}));
}

// A list can be empty in two ways, with no chunk at all or with one chunk that holds no element,
// and both codes must treat them alike.
void TesteRespostasPontos::listaVaziaAnunciaListasVazias_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("46 sem chunks") << 46 << hexa("00");
    QTest::newRow("47 sem chunks") << 47 << hexa("00");
    QTest::newRow("46 chunk sem elementos") << 46 << lista({{}});
    QTest::newRow("47 chunk sem elementos") << 47 << lista({{}});
}

// An empty list is a valid answer: the signal still goes out with its ticket, so whoever asked
// learns that there is nothing to show.
void TesteRespostasPontos::listaVaziaAnunciaListasVazias()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QSignalSpy grupos(m_comandos.get(), &comandos::getGrupoOk);
    QSignalSpy pontos(m_comandos.get(), &comandos::getPontosGrupoOk);
    const uint16_t ticket = pedido(codigo);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    // Code 46 answers through getGrupoOk and 47 through getPontosGrupoOk. Both are watched, so the
    // sum of 1 also shows that the other signal stayed silent.
    QSignalSpy &anunciado = codigo == 46 ? grupos : pontos;
    QCOMPARE(grupos.count() + pontos.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QVERIFY(anunciado.at(0).at(1).value<QList<uint32_t>>().isEmpty());
    QVERIFY(anunciado.at(0).at(2).toStringList().isEmpty());
}

void TesteRespostasPontos::listaIlegivelEInesperadaEPerdeAConexao_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    for (const int codigo : {46, 47}) {
        const QByteArray nome = QByteArray::number(codigo);
        QTest::newRow(nome + " chunk 255") << codigo << hexa("02 FF 00 00");
        QTest::newRow(nome + " segundo chunk ausente")
            << codigo << hexa("02 00 06 00 01 00 02 00 00 00");
    }
}

// A list that breaks off announces nothing, not even the rows of a chunk read before the break.
// This is what tells it from the empty list, which is announced.
void TesteRespostasPontos::listaIlegivelEInesperadaEPerdeAConexao()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QSignalSpy grupos(m_comandos.get(), &comandos::getGrupoOk);
    QSignalSpy pontos(m_comandos.get(), &comandos::getPontosGrupoOk);
    entregarIlegivel(resposta(uint16_t(codigo), pedido(codigo), corpo));
    QCOMPARE(grupos.count() + pontos.count(), 0);
}

// The name decides, not the id: a block with id 3 and no name gives the same text as an empty
// block.
void TesteRespostasPontos::grupoAtual_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("com o nome") << bloco({U(0, 3), s(1, "Clientes S\xE9")})
                                << QStringLiteral("Clientes Sé");
    QTest::newRow("só o id") << bloco({U(0, 3)})
                             << QStringLiteral("Nenhum grupo de pontos embarcado.");
    QTest::newRow("bloco vazio") << bloco({})
                                 << QStringLiteral("Nenhum grupo de pontos embarcado.");
}

void TesteRespostasPontos::grupoAtual()
{
    QFETCH(QByteArray, corpo);
    QFETCH(QString, texto);
    QSignalSpy aviso(m_comandos.get(), &comandos::novoEvento);
    // Both objects have a signal called novoEvento. The text for the user comes from comandos,
    // while an unexpected answer is reported by the client, which must stay silent here even for
    // the empty block.
    QSignalSpy inesperada(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(82, pedido(82), corpo));
    QCOMPARE(aviso.count(), 1);
    QCOMPARE(aviso.at(0).at(0).value<uint16_t>(), uint16_t(8));
    QCOMPARE(aviso.at(0).at(1).toList(), (QVariantList{QStringLiteral("Grupo Atual"), texto}));
    QCOMPARE(inesperada.count(), 0);
}

void TesteRespostasPontos::nomeDoPonto_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QByteArray>("nome");
    QTest::newRow("Latin-1") << bloco({s(0, "Posto S\xE9")}) << QByteArray("Posto S\xE9");
    // A missing name is announced as an empty one and is not an error, unlike the missing message
    // of codes 235 and 236.
    QTest::newRow("sem o nome: vazio") << bloco({}) << QByteArray();
    // These two rows fix the bound: 511 bytes pass whole, and of 600 the last 89 are dropped
    // without the answer being refused.
    QTest::newRow("511 bytes inteiros")
        << bloco({s(0, QByteArray(511, 'n'))}) << QByteArray(511, 'n');
    QTest::newRow("600 bytes: cortado no campo")
        << bloco({s(0, QByteArray(600, 'n'))}) << QByteArray(511, 'n');
}

void TesteRespostasPontos::nomeDoPonto()
{
    QFETCH(QByteArray, corpo);
    QFETCH(QByteArray, nome);
    const uint16_t ticket = pedido(112, 12u);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getPontoReferenciaOk);
    QSignalSpy inesperada(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(112, ticket, corpo));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    // The expected name is kept as raw bytes and decoded here. Latin-1 gives one character per
    // byte, so 511 bytes are compared as 511 characters.
    QCOMPARE(anunciado.at(0).at(1).toString(), QString::fromLatin1(nome));
    QCOMPARE(inesperada.count(), 0);
}

void TesteRespostasPontos::mensagemDosVeiculos_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QByteArray>("esperado");
    // The literal is split after the escape because a hexadecimal escape takes in all the hex
    // digits that follow it, and the "c" of "culos" would be one of them.
    QTest::newRow("235") << 235
                         << QByteArray("3 ve\xED"
                                       "culos")
                         << QByteArray("3 ve\xED"
                                       "culos");
    QTest::newRow("236") << 236 << QByteArray("Removido") << QByteArray("Removido");
    // The field holds 4095 bytes: that length passes whole, and 5000 loses its last 905.
    QTest::newRow("4095 bytes inteiros") << 235 << QByteArray(4095, 'm') << QByteArray(4095, 'm');
    QTest::newRow("5000 bytes: cortado no campo")
        << 236 << QByteArray(5000, 'm') << QByteArray(4095, 'm');
}

// Code 235 must raise the boarding signal and 236 the one for removal, with the sum proving that
// only one of them fired. Neither raises comandoAceito, unlike codes 38, 44 and 111.
void TesteRespostasPontos::mensagemDosVeiculos()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, texto);
    QFETCH(QByteArray, esperado);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy embarque(m_comandos.get(), &comandos::embarcarGrupoPontosMultiOk);
    QSignalSpy desembarque(m_comandos.get(), &comandos::desembarcarGrupoPontosMultiOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(resposta(uint16_t(codigo), ticket, bloco({s(0, texto)})));
    QSignalSpy &anunciado = codigo == 235 ? embarque : desembarque;
    QCOMPARE(embarque.count() + desembarque.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(anunciado.at(0).at(1).toString(), QString::fromLatin1(esperado));
    QCOMPARE(aceito.count(), 0);
}

void TesteRespostasPontos::mensagemAusenteEInesperada_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("235") << 235;
    QTest::newRow("236") << 236;
}

// The message is required here: an empty block is reported as unexpected, and neither signal goes
// out with an empty text.
void TesteRespostasPontos::mensagemAusenteEInesperada()
{
    QFETCH(int, codigo);
    QSignalSpy embarque(m_comandos.get(), &comandos::embarcarGrupoPontosMultiOk);
    QSignalSpy desembarque(m_comandos.get(), &comandos::desembarcarGrupoPontosMultiOk);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(uint16_t(codigo), pedido(codigo), bloco({})));
    QCOMPARE(embarque.count() + desembarque.count(), 0);
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

// An answer acts only on the request its ticket recorded: read, and dropped.
void TesteRespostasPontos::respostaAOutroPedidoNadaAnuncia()
{
    QSignalSpy grupos(m_comandos.get(), &comandos::getGrupoOk);
    QSignalSpy gravado(m_comandos.get(), &comandos::inserirGrupoOk);
    QSignalSpy nome(m_comandos.get(), &comandos::getPontoReferenciaOk);
    // Each body is well formed, so only the ticket can silence it: 46 comes on a ticket of 47, 111
    // on one of 44 and 112 on one of 41. The middle pair shows that the code must match exactly,
    // although 44 and 111 raise the same signal.
    entregar(resposta(46, pedido(47), lista({{grupo(3, "A", 1)}}))
             + resposta(111, pedido(44), bloco({U(0, 31)}))
             + resposta(112, pedido(41), bloco({s(0, "P")})));
    QCOMPARE(grupos.count() + gravado.count() + nome.count(), 0);
}

// The list a session loads at every login: thousands of rows, in twelve chunks.
void TesteRespostasPontos::milharesDePontosDeReferencia()
{
    QList<QList<elemento>> chunks;
    for (uint32_t id = 1; id <= 6000; ++id) {
        // A chunk is opened at ids 1, 501 and so on up to 5501, which makes twelve of 500 rows.
        // The first opens at id 1, before last() is called, which needs a list that is not empty.
        if ((id - 1) % 500 == 0)
            chunks.append(QList<elemento>());
        chunks.last().append(pontoReferencia(id));
    }
    const uint16_t ticket = pedido(41);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getPontosReferenciaOk);
    entregar(resposta(41, ticket, lista(chunks)));
    QCOMPARE(anunciado.count(), 1);
    // The rows are read back from the session and not from the signal. Id 6000 is the last row of
    // the last chunk, so finding its name shows that the list was stored to its end.
    const QList<dadosPontoReferencia> pontos = m_conf->getPontosReferencia(false, false);
    QCOMPARE(pontos.size(), 6000);
    QCOMPARE(m_conf->getPontoReferencia(6000).getNome(), QStringLiteral("Ponto 6000"));
}

VELTO_REGISTRAR_TESTE(TesteRespostasPontos)

} // namespace tst_respostaspontos

#include "tst_respostaspontos.moc"
