/*
 * Feeds hand-built answer packets to a connected client and checks which signals the command
 * handlers emit and with what arguments. A test first records a request, which yields a ticket,
 * then wraps a body with the command code and that ticket and delivers it over the loopback. The
 * signal spies must exist before the delivery, because they count only what is emitted afterwards.
 * Bodies come from small field builders, and some carry raw bytes behind the block. Besides
 * well-formed answers, the tests cover empty, short, oversized and cut ones, and separate a
 * rejected answer that keeps the connection from one that loses it.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>

namespace tst_respostasteclado {

namespace {

// The KB60 and the PWX7 current-layout tests both expect this title as the first text of the
// notice.
const QString TITULO_LAYOUT = QStringLiteral("Layout Atual");
// Expected as the second text of the notice whenever a current-layout answer carries no usable
// layout, for either keyboard.
const QString SEM_LAYOUT = QStringLiteral("Nenhum layout de teclado embarcado.");

// Builds a floating-point field by sending the value's 64-bit pattern as an integer field, so a
// coordinate such as -23.5 reaches the handler with its sign and fraction.
QByteArray d(uint8_t id, double valor)
{
    // The bits are copied, not converted: a cast to uint64_t would drop the fraction and is
    // undefined for a negative value. Copying through memcpy also respects the aliasing rules.
    uint64_t bits;
    std::memcpy(&bits, &valor, sizeof bits);
    return L(id, bits);
}

// Carries a signed value in an unsigned field by wrapping modulo 2^32: -57 travels as 4294967239,
// and the handler has to turn it back into a signed number.
QByteArray i32(uint8_t id, int32_t valor)
{
    return U(id, uint32_t(valor));
}

// N NUL-ended texts "t0", "t1", ...
QByteArray textosNumerados(int quantidade)
{
    // The NULs are counted in the size. With 35 texts, t0 to t9 take 3 bytes each and t10 to t34
    // take 4, giving 30 + 100 = 130 bytes.
    QByteArray bloco;
    for (int i = 0; i < quantidade; ++i)
        bloco += "t" + QByteArray::number(i) + '\0';
    return bloco;
}

// The detail answer of a KB60 layout: the name and the count, then the raw texts.
QByteArray respostaDetalheKb60(const QByteArray &nome, const QByteArray &textos)
{
    // Field 1 counts bytes, not texts, and the raw texts follow the block instead of being a field
    // in it. For 35 numbered texts the count is therefore 130.
    return bloco({s(0, nome), U(1, uint32_t(textos.size()))}) + textos;
}

// A decoded TRAKON or HZL745 password: day, time, position, alarm, 8 inputs, 5 outputs.
QByteArray senhaTerminal(int quantidade)
{
    // Fields 0 to 4 are fixed here and the loop adds ids 5 to 17, so the full password has 18
    // fields. A smaller quantity cuts from the end: 17 leaves out id 17, the last output.
    QList<QByteArray> p{u(0, 12), s(1, "13:45"), d(2, -23.5), d(3, -46.25), u(4, 1)};
    // Values run from 100 to 112 so that a swapped or shifted field shows up. The third input, id
    // 7, is -57 instead of 102 to prove that the sign survives.
    for (int k = 0; k < 13; ++k)
        p.append(i32(uint8_t(5 + k), k == 2 ? -57 : 100 + k));
    return bloco(p.mid(0, quantidade));
}

// Unpacks a string-list argument recorded by a spy, which stores arguments as QVariant.
QStringList textosDe(const QVariant &lista)
{
    return lista.toStringList();
}

} // namespace

// The answers of the keyboard layouts, terminal messages and server-computed passwords, fed
// through a loopback connection.
class TesteRespostasTeclado : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and again before each data row, so no row
    // inherits tickets or connection state from the one before it. The slots run in declaration
    // order, and a slot ending in _data supplies the rows of its namesake.
    void init();
    // Qt Test calls this after each row even when a check failed, so a failing test still closes
    // its client.
    void cleanup();

    void tratadoresNoCatalogo();
    void layoutKb60Gravado();
    void layoutsKb60EmDoisChunks();
    void listasSemChunksAnunciamVazias_data();
    void listasSemChunksAnunciamVazias();
    void listaIlegivelEInesperada_data();
    void listaIlegivelEInesperada();
    void detalheKb60_data();
    void detalheKb60();
    void detalheKb60Com34TextosFalha();
    void detalheKb60SemNomeLeOBlocoEFalha();
    void blocoDeTextosAlemDoLimitePerdeAConexao_data();
    void blocoDeTextosAlemDoLimitePerdeAConexao();
    void layoutAtualKb60_data();
    void layoutAtualKb60();
    void relatorioDeMensagens();
    void mensagensKB60SemBytes();
    void tecladoPWX7Gravado();
    void layoutsPWX7();
    void tabelaPWX7_data();
    void tabelaPWX7();
    void exclusaoPWX7();
    void veiculosComLayoutPWX7();
    void layoutAtualPWX7_data();
    void layoutAtualPWX7();
    void layoutAtualPWX7AlemDoBufferECortado();
    void senhaOffline();
    void contraSenhas_data();
    void contraSenhas();
    void decodificacaoKRV410();
    void decodificacaoPWX7();
    void decodificacaoDosTerminais_data();
    void decodificacaoDosTerminais();
    void blocosCurtosSaoInesperados_data();
    void blocosCurtosSaoInesperados();
    void respostaAOutroPedidoNaoAnuncia();

private:
    // Delivers a packet after which the connection stays up, watching for the reader's
    // unexpected-answer notice.
    int inesperadas(const QByteArray &pacote);
};

void TesteRespostasTeclado::init()
{
    iniciarCliente();
}

void TesteRespostasTeclado::cleanup()
{
    encerrarCliente();
}

int TesteRespostasTeclado::inesperadas(const QByteArray &pacote)
{
    // The notice looked for is the connection's own novoEvento. The comandos object has a signal
    // of the same name, which other tests watch for layout notices, so the two must not be mixed
    // up.
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    entregar(pacote);
    int vezes = 0;
    // Other events may arrive on the same signal, so only those whose text list starts with
    // INESPERADA count. value(0) yields an invalid QVariant for an empty list, which compares as
    // an empty string instead of failing on the index.
    for (const QList<QVariant> &e : evento)
        if (e.at(1).toList().value(0).toString() == INESPERADA)
            ++vezes;
    return vezes;
}

void TesteRespostasTeclado::tratadoresNoCatalogo()
{
    // Pins the handler for each command code. Codes 53, 56, 357, 358 and 359 have no dedicated
    // handler and share the generic one; a new dedicated handler for one of them needs its row
    // changed here.
    const QList<QPair<int, comandos::tratador>> acks{
        {52, &comandos::ack_atualizarLayoutTeclado},
        {53, &comandos::ack_generico},
        {54, &comandos::ack_getLayoutTeclado},
        {55, &comandos::ack_getDetalhesLayoutTeclado},
        {56, &comandos::ack_generico},
        {64, &comandos::ack_getLayoutAtual},
        {78, &comandos::ack_relatorioMensagens},
        {79, &comandos::ack_getMensagensKB60},
        {146, &comandos::ack_senhaOffline},
        {200, &comandos::ack_getContraSenha},
        {201, &comandos::ack_decodificaSenha},
        {352, &comandos::ack_atualizarTecladoPWX7},
        {353, &comandos::ack_getLayoutPWX7},
        {354, &comandos::ack_getDetalhesLayoutPWX7},
        {355, &comandos::ack_excluirLayoutTecladoPWX7},
        {356, &comandos::ack_buscarVeiculosEmbarcadosPWX7},
        {357, &comandos::ack_generico},
        {358, &comandos::ack_generico},
        {359, &comandos::ack_generico},
        {360, &comandos::ack_decodificaSenhaPWX7},
        {361, &comandos::ack_getLayoutAtualPWX7},
        {369, &comandos::ack_decodificaSenhaTRAKON},
        {370, &comandos::ack_gerarContraSenhaTRAKON},
        {431, &comandos::ack_decodificaSenhaHZL745},
        {432, &comandos::ack_gerarContraSenhaHZL745}};
    for (const auto &[codigo, tratador] : acks) {
        const auto c = static_cast<uint16_t>(codigo);
        // The code is passed as the failure message, since otherwise a mismatch inside the loop
        // would not tell which row broke.
        QVERIFY2(m_comandos->tratadorAck(c) == tratador, qPrintable(QString::number(codigo)));
        // Refusals have no special treatment for these commands: all the codes in the table fall
        // back to the same generic handler.
        QVERIFY2(m_comandos->tratadorNack(c) == &comandos::nack_generico,
                 qPrintable(QString::number(codigo)));
    }
    QCOMPARE(comandos::getDescricaoComando(146), QStringLiteral("Senha offline"));
}

// Saving a KB60 layout emits two signals: the specific one with ticket and new id, and the general
// acceptance with the command code. The PWX7 counterpart, code 352, emits only its specific
// signal.
void TesteRespostasTeclado::layoutKb60Gravado()
{
    const uint16_t ticket = pedido(52, QVariantList{0u});
    QSignalSpy gravado(m_comandos.get(), &comandos::atualizarLayoutTecladoOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(resposta(52, ticket, bloco({U(0, 41)})));
    QCOMPARE(gravado.count(), 1);
    QCOMPARE(gravado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(gravado.at(0).at(1).value<uint32_t>(), 41u);
    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(52));
}

// The rows arrive in two chunks of one row each, yet a single signal must carry both, with ids and
// names in parallel lists. The byte E3 in the first name also checks that text is decoded as
// Latin-1.
void TesteRespostasTeclado::layoutsKb60EmDoisChunks()
{
    const uint16_t ticket = pedido(54);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getLayoutTecladoOk);
    entregar(resposta(54, ticket,
                      lista({{{U(0, 1), s(1, "Padr\xE3o")}}, {{U(0, 2), s(1, "Frota B")}}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(anunciado.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{1, 2}));
    QCOMPARE(textosDe(anunciado.at(0).at(2)),
             (QStringList{QStringLiteral("Padrão"), QStringLiteral("Frota B")}));
}

// An empty list can be encoded in two ways, as a bare zero count or as an array without elements,
// and both must give the same result for each of the four list commands.
void TesteRespostasTeclado::listasSemChunksAnunciamVazias_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    for (const int codigo : {54, 78, 353, 356}) {
        const QByteArray nome = QByteArray::number(codigo);
        QTest::newRow(nome + " contagem 0") << codigo << hexa("00");
        QTest::newRow(nome + " array sem elementos") << codigo << lista({{}});
    }
}

void TesteRespostasTeclado::listasSemChunksAnunciamVazias()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutTecladoOk);
    QSignalSpy mensagens(m_comandos.get(), &comandos::relatorioMensagensOk);
    QSignalSpy pwx7(m_comandos.get(), &comandos::getLayoutPWX7Ok);
    QSignalSpy veiculos(m_comandos.get(), &comandos::buscarVeiculosEmbarcadosPWX7Ok);
    entregar(resposta(uint16_t(codigo), pedido(codigo), corpo));
    // Summing the four counts checks both that the expected command announced once and that no
    // other list signal fired. It also guards the at(0) below, because a failed QCOMPARE leaves
    // the function.
    QCOMPARE(layouts.count() + mensagens.count() + pwx7.count() + veiculos.count(), 1);
    const QList<QVariant> argumentos = codigo == 54    ? layouts.at(0)
                                       : codigo == 78  ? mensagens.at(0)
                                       : codigo == 353 ? pwx7.at(0)
                                                       : veiculos.at(0);
    // The first argument is the ticket and is skipped, except for 356, whose signal has no ticket
    // and starts with a list. QSequentialIterable measures number lists and string lists alike.
    for (const QVariant &argumento : argumentos.mid(codigo == 356 ? 0 : 1))
        QCOMPARE(argumento.value<QSequentialIterable>().size(), 0);
}

void TesteRespostasTeclado::listaIlegivelEInesperada_data()
{
    QTest::addColumn<int>("codigo");
    for (const int codigo : {54, 78, 353, 356})
        QTest::newRow(QByteArray::number(codigo)) << codigo;
}

// A list cut short cannot be told from the next packet: the answer is unexpected and the
// connection is lost, and nothing is announced.
void TesteRespostasTeclado::listaIlegivelEInesperada()
{
    QFETCH(int, codigo);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutTecladoOk);
    QSignalSpy mensagens(m_comandos.get(), &comandos::relatorioMensagensOk);
    QSignalSpy pwx7(m_comandos.get(), &comandos::getLayoutPWX7Ok);
    QSignalSpy veiculos(m_comandos.get(), &comandos::buscarVeiculosEmbarcadosPWX7Ok);
    // The body stops before its list is complete, so the delivery helper used here is the one for
    // packets that cost the connection, not the plain one.
    entregarIlegivel(
        resposta(uint16_t(codigo), pedido(codigo), hexa("02 00 06 00 01 00 02 00 00 00")));
    // All events are counted here, not just the unexpected-answer ones, so the loss must produce
    // one notice and no second one.
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(0).value<uint16_t>(), uint16_t(8));
    QCOMPARE(layouts.count() + mensagens.count() + pwx7.count() + veiculos.count(), 0);
}

// Exactly 35 texts are needed. The second row adds t35, which must be dropped, and the third adds
// 5 bytes without a closing NUL, which are covered by the byte count (135) but must not disturb
// the 35 complete texts.
void TesteRespostasTeclado::detalheKb60_data()
{
    QTest::addColumn<QByteArray>("textos");
    QTest::newRow("35 textos") << textosNumerados(35);
    QTest::newRow("36: o último é descartado") << textosNumerados(36);
    QTest::newRow("35 e bytes sem NUL no fim") << textosNumerados(35) + "resto";
}

void TesteRespostasTeclado::detalheKb60()
{
    QFETCH(QByteArray, textos);
    const uint16_t ticket = pedido(55, QVariantList{8u});
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalhesLayoutTecladoOk);
    entregar(resposta(55, ticket, respostaDetalheKb60("Frota \xC1", textos)));
    QCOMPARE(detalhe.count(), 1);
    const QList<QVariant> &a = detalhe.at(0);
    QCOMPARE(a.at(0).value<uint16_t>(), ticket);
    QCOMPARE(a.at(1).toString(), QStringLiteral("Frota Á"));
    const QStringList mensagens = textosDe(a.at(2));
    const QStringList defeitos = textosDe(a.at(3));
    const QStringList preconfigurados = textosDe(a.at(4));
    // The flat sequence is split by position into 15 + 15 + 5 texts: t0 to t14, t15 to t29 and t30
    // to t34. Checking the first and last of each group catches a boundary that is off by one.
    QCOMPARE(mensagens.size(), 15);
    QCOMPARE(defeitos.size(), 15);
    QCOMPARE(preconfigurados.size(), 5);
    QCOMPARE(mensagens.first(), QStringLiteral("t0"));
    QCOMPARE(mensagens.last(), QStringLiteral("t14"));
    QCOMPARE(defeitos.first(), QStringLiteral("t15"));
    QCOMPARE(defeitos.last(), QStringLiteral("t29"));
    QCOMPARE(preconfigurados.first(), QStringLiteral("t30"));
    QCOMPARE(preconfigurados.last(), QStringLiteral("t34"));
}

// One text below the minimum rejects the whole layout; no partial lists are announced. The
// connection stays up because the 126 raw bytes match the announced count and are fully consumed.
void TesteRespostasTeclado::detalheKb60Com34TextosFalha()
{
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalhesLayoutTecladoOk);
    // Must be alive before the delivery, since the line checked below is written while the answer
    // is being handled.
    CapturaLog log;
    QCOMPARE(inesperadas(resposta(55, pedido(55), respostaDetalheKb60("L", textosNumerados(34)))),
             1);
    QCOMPARE(detalhe.count(), 0);
    // The log keeps the text's bytes as the source has them.
    QVERIFY2(log.conteudo().contains(" ERRO: não conseguiu pegar as 35 msgs. pegou 34\n"),
             log.conteudo().constData());
}

// The raw block is taken off the stream whenever its count came, so that the next packet is
// read from its start.
void TesteRespostasTeclado::detalheKb60SemNomeLeOBlocoEFalha()
{
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalhesLayoutTecladoOk);
    const QByteArray textos = textosNumerados(35);
    // The name, field 0, is missing but the count of 130 is there. A handler that gave up at the
    // missing name would leave those 130 bytes to be parsed as a packet.
    QCOMPARE(inesperadas(resposta(55, pedido(55), bloco({U(1, uint32_t(textos.size()))}) + textos)),
             1);
    QCOMPARE(detalhe.count(), 0);
}

void TesteRespostasTeclado::blocoDeTextosAlemDoLimitePerdeAConexao_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    // 65537 is one more than 65536 (64 KiB). The last row uses the largest 32-bit count, which
    // would become -1 if it were stored in a signed 32-bit integer before being compared.
    QTest::newRow("55") << 55 << bloco({s(0, "L"), U(1, 65537)});
    QTest::newRow("79") << 79 << bloco({U(0, 65537)});
    QTest::newRow("55 contagem máxima") << 55 << bloco({s(0, "L"), U(1, 0xFFFFFFFF)});
}

void TesteRespostasTeclado::blocoDeTextosAlemDoLimitePerdeAConexao()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalhesLayoutTecladoOk);
    QSignalSpy kb60(m_comandos.get(), &comandos::getMensagensKB60Ok);
    // The 70000 bytes behind the packet exceed 65537, so in those rows the refusal comes from the
    // count itself and not from data that has yet to arrive. The packet is written directly to the
    // peer because the test waits for the error on its own.
    m_par->escrever(resposta(uint16_t(codigo), pedido(codigo), corpo) + QByteArray(70000, 'x'));
    // The error arrives through the event loop, so the check is retried until it appears or the
    // time limit runs out; a plain comparison could run too early.
    QTRY_COMPARE(erro.count(), 1);
    // Tells a shutdown decided by the client from one made by the peer, which would also raise an
    // error.
    QVERIFY(m_cliente->encerradaPeloCliente());
    QCOMPARE(detalhe.count() + kb60.count(), 0);
}

void TesteRespostasTeclado::layoutAtualKb60_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("id e nome") << bloco({U(0, 3), s(1, "Frota \xC1")}) << QStringLiteral("Frota Á");
    // An id without a name counts as no layout, just as an empty block does. Both are valid
    // answers, so they lead to a notice and not to an unexpected-answer event.
    QTest::newRow("só o id") << bloco({U(0, 3)}) << SEM_LAYOUT;
    QTest::newRow("bloco vazio") << hexa("00") << SEM_LAYOUT;
}

void TesteRespostasTeclado::layoutAtualKb60()
{
    QFETCH(QByteArray, corpo);
    QFETCH(QString, texto);
    // This spy watches the notice from comandos, while inesperadas watches the connection's signal
    // of the same name; one must fire once and the other must report nothing.
    QSignalSpy aviso(m_comandos.get(), &comandos::novoEvento);
    QCOMPARE(inesperadas(resposta(64, pedido(64), corpo)), 0);
    QCOMPARE(aviso.count(), 1);
    QCOMPARE(aviso.at(0).at(0).value<uint16_t>(), uint16_t(8));
    QCOMPARE(aviso.at(0).at(1).toList(), (QVariantList{TITULO_LAYOUT, texto}));
}

void TesteRespostasTeclado::relatorioDeMensagens()
{
    const uint16_t ticket = pedido(78, QVariantList{5u});
    QSignalSpy relatorio(m_comandos.get(), &comandos::relatorioMensagensOk);
    // The first chunk has two rows and the second has one, and all three must end up in the same
    // parallel lists in arrival order. The fourth field of the last row is ignored. The literal
    // for Saída is split after the ED escape because a hex escape swallows following hex digits,
    // and both d and a are hex digits.
    entregar(resposta(
        78, ticket,
        lista({{{s(0, "2026-01-02 03:04:05"), s(1, "Chegada"), s(2, "Teclado")},
                {s(0, "2026-01-02 04:00:00"),
                 s(1, "Sa\xED"
                      "da"),
                 s(2, "Central")}},
               {{s(0, "2026-01-02 05:00:00"), s(1, "Fim"), s(2, "Teclado"), s(3, "extra")}}})));
    QCOMPARE(relatorio.count(), 1);
    QCOMPARE(relatorio.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(textosDe(relatorio.at(0).at(1)),
             (QStringList{"2026-01-02 03:04:05", "2026-01-02 04:00:00", "2026-01-02 05:00:00"}));
    QCOMPARE(textosDe(relatorio.at(0).at(2)),
             (QStringList{"Chegada", QStringLiteral("Saída"), "Fim"}));
    QCOMPARE(textosDe(relatorio.at(0).at(3)), (QStringList{"Teclado", "Central", "Teclado"}));
}

// A byte count of zero with nothing behind the block is a valid answer: the signal is still
// emitted, with an empty list.
void TesteRespostasTeclado::mensagensKB60SemBytes()
{
    QSignalSpy kb60(m_comandos.get(), &comandos::getMensagensKB60Ok);
    entregar(resposta(79, pedido(79), bloco({U(0, 0)})));
    QCOMPARE(kb60.count(), 1);
    QVERIFY(textosDe(kb60.at(0).at(1)).isEmpty());
}

void TesteRespostasTeclado::tecladoPWX7Gravado()
{
    QSignalSpy gravado(m_comandos.get(), &comandos::atualizarTecladoPWX7Ok);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(resposta(352, pedido(352, QVariantList{0u}), bloco({U(0, 77)})));
    QCOMPARE(gravado.count(), 1);
    // Unlike the KB60 signal, this one carries no ticket, so the new id is argument 0.
    QCOMPARE(gravado.at(0).at(0).value<uint32_t>(), 77u);
    QCOMPARE(aceito.count(), 0);
}

// Fields 0, 1 and 2 of each row become three parallel lists after the ticket, merged from two
// chunks into one signal.
void TesteRespostasTeclado::layoutsPWX7()
{
    const uint16_t ticket = pedido(353, QVariantList());
    QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutPWX7Ok);
    entregar(resposta(353, ticket,
                      lista({{{U(0, 4), s(1, "Entregas"), s(2, "ana")}},
                             {{U(0, 5), s(1, "Coleta"), s(2, "bruno")}}})));
    QCOMPARE(layouts.count(), 1);
    QCOMPARE(layouts.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(layouts.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{4, 5}));
    QCOMPARE(textosDe(layouts.at(0).at(2)), (QStringList{"Entregas", "Coleta"}));
    QCOMPARE(textosDe(layouts.at(0).at(3)), (QStringList{"ana", "bruno"}));
}

void TesteRespostasTeclado::tabelaPWX7_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<int>("linhas");
    // Lines are separated by CR LF and each holds three space-separated columns and a text, so "7
    // 1 2 Abrir^porta" gives 7, 1, 2 and the text. The caret stands where a space would break the
    // split.
    QTest::newRow("sem CR LF no fim") << QByteArray("7 1 2 Abrir^porta\r\n7 2 3 Fechar") << 2;
    QTest::newRow("CR LF no fim: linha vazia pulada")
        << QByteArray("7 1 2 Abrir^porta\r\n7 2 3 Fechar\r\n") << 2;
    // "7 1", the empty line and "7 9 9" have fewer than four parts and are dropped without
    // affecting their neighbours, leaving two lines.
    QTest::newRow("linhas curtas puladas")
        << QByteArray("7 1\r\n7 1 2 Abrir^porta\r\n\r\n7 2 3 Fechar\r\n7 9 9") << 2;
    // The text field is present but empty, which is a valid table with no lines. Leaving the field
    // out altogether is an unexpected answer, covered further down.
    QTest::newRow("texto vazio") << QByteArray("") << 0;
}

void TesteRespostasTeclado::tabelaPWX7()
{
    QFETCH(QByteArray, texto);
    QFETCH(int, linhas);
    const uint16_t ticket = pedido(354, QVariantList{7u, QStringLiteral("P")});
    // The signal has two overloads and both must fire for one answer. QOverload is required
    // because the bare member name is ambiguous.
    QSignalSpy tres(m_comandos.get(),
                    QOverload<uint16_t, QStringList, QStringList, QStringList>::of(
                        &comandos::getDetalhesLayoutPWX7Ok));
    QSignalSpy quatro(m_comandos.get(),
                      QOverload<uint16_t, QStringList, QStringList, QStringList, QStringList>::of(
                          &comandos::getDetalhesLayoutPWX7Ok));
    entregar(resposta(354, ticket, bloco({s(0, texto)})));
    QCOMPARE(tres.count(), 1);
    QCOMPARE(quatro.count(), 1);
    QCOMPARE(tres.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(textosDe(quatro.at(0).at(1)).size(), linhas);
    if (linhas == 0)
        return;
    QCOMPARE(textosDe(tres.at(0).at(1)), (QStringList{"1", "2"}));
    QCOMPARE(textosDe(tres.at(0).at(2)), (QStringList{"2", "3"}));
    // The caret is kept in this table, whereas the current-layout answer for the same keyboard
    // turns it into a space.
    QCOMPARE(textosDe(tres.at(0).at(3)), (QStringList{"Abrir^porta", "Fechar"}));
    QCOMPARE(textosDe(quatro.at(0).at(1)), (QStringList{"7", "7"}));
    // The longer overload only adds the first column after the ticket. Skipping ticket and column
    // there, and just the ticket here, must leave identical arguments.
    QCOMPARE(quatro.at(0).mid(2), tres.at(0).mid(1));
}

// Deletion is reported through its own signal alone, so the general acceptance must stay silent.
void TesteRespostasTeclado::exclusaoPWX7()
{
    QSignalSpy excluido(m_comandos.get(), &comandos::excluirLayoutPWX7Ok);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QCOMPARE(inesperadas(resposta(355, pedido(355, QVariantList{4u}), bloco({U(0, 1)}))), 0);
    QCOMPARE(excluido.count(), 1);
    QCOMPARE(aceito.count(), 0);
}

void TesteRespostasTeclado::veiculosComLayoutPWX7()
{
    QSignalSpy veiculos(m_comandos.get(), &comandos::buscarVeiculosEmbarcadosPWX7Ok);
    // Two fields are enough for a row and a third is discarded. The signal has no ticket, so the
    // ids are argument 0 and the second text list is argument 1.
    entregar(resposta(356, pedido(356, QVariantList{4u}),
                      lista({{{U(0, 10), s(1, "ABC-1234"), s(2, "descartado")}},
                             {{U(0, 11), s(1, "DEF-5678")}}})));
    QCOMPARE(veiculos.count(), 1);
    QCOMPARE(veiculos.at(0).at(0).value<QList<uint32_t>>(), (QList<uint32_t>{10, 11}));
    QCOMPARE(textosDe(veiculos.at(0).at(1)), (QStringList{"ABC-1234", "DEF-5678"}));
}

void TesteRespostasTeclado::layoutAtualPWX7_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<bool>("temLayout");
    // The first line is the layout name and each later line holds two numbers and a text. Carets
    // become spaces in both name and texts: "1 10 Abrir^porta" gives 1, 10 and "Abrir porta".
    const QByteArray layout("Meu^Layout\r\n1 10 Abrir^porta\r\n2 20 Fechar");
    QTest::newRow("nome e teclas") << bloco({s(0, layout)}) << true;
    QTest::newRow("CR LF no fim") << bloco({s(0, layout + "\r\n")}) << true;
    QTest::newRow("linhas curtas puladas")
        << bloco({s(0, "Meu^Layout\r\n1 10 Abrir^porta\r\n3\r\n\r\n2 20 Fechar\r\n")}) << true;
    // A name with no key lines after it, with or without a closing CR LF, is treated like a
    // missing text: a notice, not a layout.
    QTest::newRow("uma linha só: aviso") << bloco({s(0, "Meu^Layout")}) << false;
    QTest::newRow("nome e CR LF: aviso") << bloco({s(0, "Meu^Layout\r\n")}) << false;
    QTest::newRow("sem texto: aviso") << hexa("00") << false;
}

void TesteRespostasTeclado::layoutAtualPWX7()
{
    QFETCH(QByteArray, corpo);
    QFETCH(bool, temLayout);
    const uint16_t ticket = pedido(361);
    QSignalSpy layout(m_comandos.get(), &comandos::getLayoutAtualPWX7Ok);
    QSignalSpy aviso(m_comandos.get(), &comandos::novoEvento);
    // Zero is expected in all rows, including those without a layout, because having none is a
    // normal state and not a malformed answer.
    QCOMPARE(inesperadas(resposta(361, ticket, corpo)), 0);
    if (!temLayout) {
        QCOMPARE(layout.count(), 0);
        QCOMPARE(aviso.count(), 1);
        QCOMPARE(aviso.at(0).at(1).toList(), (QVariantList{TITULO_LAYOUT, SEM_LAYOUT}));
        return;
    }
    QCOMPARE(aviso.count(), 0);
    QCOMPARE(layout.count(), 1);
    // The ticket is widened to 32 bits in this signal, while most of the checks here read it as 16
    // bits.
    QCOMPARE(layout.at(0).at(0).value<uint32_t>(), uint32_t(ticket));
    QCOMPARE(layout.at(0).at(1).toString(), QStringLiteral("Meu Layout"));
    QCOMPARE(layout.at(0).at(2).value<QList<uint32_t>>(), (QList<uint32_t>{1, 2}));
    QCOMPARE(layout.at(0).at(3).value<QList<uint32_t>>(), (QList<uint32_t>{10, 20}));
    QCOMPARE(textosDe(layout.at(0).at(4)), (QStringList{"Abrir porta", "Fechar"}));
}

// The 4096-byte buffer keeps the first 4095 bytes; the rest of the text is still taken off
// the stream.
void TesteRespostasTeclado::layoutAtualPWX7AlemDoBufferECortado()
{
    QByteArray texto("Longo\r\n");
    // Keys are numbered from 1 without gaps, so the text at index i belongs to key i + 1, which
    // the size count below relies on. A line takes 26, 27 or 28 bytes depending on the digits of
    // its key.
    for (int tecla = 1; texto.size() < 6000; ++tecla)
        texto += QByteArray::number(tecla) + " 1 " + QByteArray(20, 'k') + "\r\n";
    QSignalSpy layout(m_comandos.get(), &comandos::getLayoutAtualPWX7Ok);
    QCOMPARE(inesperadas(resposta(361, pedido(361), bloco({s(0, texto)}))), 0);
    QCOMPARE(layout.count(), 1);
    const QStringList textos = textosDe(layout.at(0).at(4));
    int bytes = 7;
    for (int i = 0; i < textos.size(); ++i)
        bytes += QByteArray::number(i + 1).size() + 3 + textos.at(i).size() + 2;
    // The loop adds CR LF to each line, even to a last one cut before it, hence the allowance of
    // 2: with the cut line the sum is 4071 + 26 = 4097. If it were dropped, the sum of 4071 would
    // still exceed the lower bound of 4065.
    QVERIFY(bytes <= 4095 + 2);
    QVERIFY(bytes > 4095 - 30);
}

void TesteRespostasTeclado::senhaOffline()
{
    const uint16_t ticket = pedido(146, 5u);
    QSignalSpy senha(m_comandos.get(), &comandos::senhaOfflineOk);
    // All 40 characters must come through here, in contrast to the counter-passwords, which are
    // cut at 31.
    entregar(resposta(146, ticket, bloco({s(0, QByteArray(40, '9'))})));
    QCOMPARE(senha.count(), 1);
    QCOMPARE(senha.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(senha.at(0).at(1).toString(), QString(40, QLatin1Char('9')));
}

void TesteRespostasTeclado::contraSenhas_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("esperado");
    for (const int codigo : {200, 370, 432}) {
        const QByteArray nome = QByteArray::number(codigo);
        // Each code gets a text that fits and one of 40 characters, of which only the first 31 are
        // announced.
        QTest::newRow(nome) << codigo << QByteArray("12345-67890") << QStringLiteral("12345-67890");
        QTest::newRow(nome + " cortada em 31")
            << codigo << QByteArray(40, 'c') << QString(31, QLatin1Char('c'));
    }
}

void TesteRespostasTeclado::contraSenhas()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, texto);
    QFETCH(QString, esperado);
    // The conditional needs one common pointer type, so the three signals must keep identical
    // parameter lists; changing one of them stops this from compiling.
    const auto sinal = codigo == 200   ? &comandos::contraSenhaOk
                       : codigo == 370 ? &comandos::gerarContraSenhaTRAKONOk
                                       : &comandos::gerarContraSenhaHZL745Ok;
    QSignalSpy contraSenha(m_comandos.get(), sinal);
    const uint16_t ticket = pedido(codigo, 5u);
    entregar(resposta(uint16_t(codigo), ticket, bloco({s(0, texto)})));
    QCOMPARE(contraSenha.count(), 1);
    QCOMPARE(contraSenha.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(contraSenha.at(0).at(1).toString(), esperado);
}

void TesteRespostasTeclado::decodificacaoKRV410()
{
    const uint16_t ticket = pedido(201, 5u);
    QSignalSpy decodificada(m_comandos.get(), &comandos::decodificaSenhaOk);
    // The fields reach the signal in block order behind the ticket, so field n becomes argument n
    // + 1. The distinct values make a swap visible.
    entregar(resposta(
        201, ticket,
        bloco({d(0, -23.5), d(1, -46.25), u(2, 17), s(3, "08:30"), u(4, 'E'), u(5, 57), u(6, 1)})));
    QCOMPARE(decodificada.count(), 1);
    const QList<QVariant> &a = decodificada.at(0);
    QCOMPARE(a.at(0).value<uint16_t>(), ticket);
    QCOMPARE(a.at(1).toDouble(), -23.5);
    QCOMPARE(a.at(2).toDouble(), -46.25);
    QCOMPARE(a.at(3).value<uint8_t>(), uint8_t(17));
    QCOMPARE(a.at(4).toString(), QStringLiteral("08:30"));
    QCOMPARE(a.at(5).value<uint8_t>(), uint8_t('E'));
    QCOMPARE(a.at(6).value<uint8_t>(), uint8_t(57));
    QCOMPARE(a.at(7).value<uint8_t>(), uint8_t(1));
}

void TesteRespostasTeclado::decodificacaoPWX7()
{
    const uint16_t ticket = pedido(360, 5u);
    QSignalSpy decodificada(m_comandos.get(), &comandos::decodificaSenhaPWX7Ok);
    // Here too field n becomes argument n + 1, but the ticket and the small numeric fields are
    // widened to 32 bits in the signal.
    entregar(resposta(
        360, ticket,
        bloco({s(0, "4321"), u(1, 28), s(2, "23:59"), d(3, -22.75), d(4, -43.5), u(5, 7)})));
    QCOMPARE(decodificada.count(), 1);
    const QList<QVariant> &a = decodificada.at(0);
    QCOMPARE(a.at(0).value<uint32_t>(), uint32_t(ticket));
    QCOMPARE(a.at(1).toString(), QStringLiteral("4321"));
    QCOMPARE(a.at(2).value<uint32_t>(), 28u);
    QCOMPARE(a.at(3).toString(), QStringLiteral("23:59"));
    QCOMPARE(a.at(4).toDouble(), -22.75);
    QCOMPARE(a.at(5).toDouble(), -43.5);
    QCOMPARE(a.at(6).value<uint32_t>(), 7u);
}

void TesteRespostasTeclado::decodificacaoDosTerminais_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("TRAKON") << 369;
    QTest::newRow("HZL745") << 431;
}

void TesteRespostasTeclado::decodificacaoDosTerminais()
{
    QFETCH(int, codigo);
    // Both terminals share one body and one set of checks, which requires their two signals to
    // have the same parameter types.
    const auto sinal
        = codigo == 369 ? &comandos::decodificaSenhaTRAKONOk : &comandos::decodificaSenhaHZL745Ok;
    QSignalSpy decodificada(m_comandos.get(), sinal);
    const uint16_t ticket = pedido(codigo, 5u);
    entregar(resposta(uint16_t(codigo), ticket, senhaTerminal(18)));
    QCOMPARE(decodificada.count(), 1);
    const QList<QVariant> &a = decodificada.at(0);
    QCOMPARE(a.at(0).value<uint16_t>(), ticket);
    QCOMPARE(a.at(1).value<uint8_t>(), uint8_t(12));
    QCOMPARE(a.at(2).toString(), QStringLiteral("13:45"));
    QCOMPARE(a.at(3).toDouble(), -23.5);
    QCOMPARE(a.at(4).toDouble(), -46.25);
    // Fields 5 to 12 form the input vector and 13 to 17 the output vector, so 107 ends the first
    // and 108 starts the second.
    QCOMPARE(a.at(5).value<QVector<int32_t>>(),
             (QVector<int32_t>{100, 101, -57, 103, 104, 105, 106, 107}));
    QCOMPARE(a.at(6).value<QVector<int32_t>>(), (QVector<int32_t>{108, 109, 110, 111, 112}));
    // The alarm travels as field 4 but is announced last, after both vectors, so the argument
    // order differs from the block order at this point.
    QCOMPARE(a.at(7).value<uint8_t>(), uint8_t(1));
}

void TesteRespostasTeclado::blocosCurtosSaoInesperados_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("52 sem id") << 52 << hexa("00");
    QTest::newRow("352 sem id") << 352 << hexa("00");
    QTest::newRow("354 sem texto") << 354 << hexa("00");
    QTest::newRow("55 sem contagem") << 55 << bloco({s(0, "L")});
    QTest::newRow("146 vazio") << 146 << hexa("00");
    QTest::newRow("200 vazio") << 200 << hexa("00");
    QTest::newRow("370 vazio") << 370 << hexa("00");
    QTest::newRow("432 vazio") << 432 << hexa("00");
    // The multi-field rows stop exactly one field short: 6 of 7 here, 5 of 6 for code 360, and 17
    // of 18 for the terminals. This pins the minimum each handler accepts.
    QTest::newRow("201 com 6") << 201
                               << bloco({d(0, 1), d(1, 2), u(2, 3), s(3, "x"), u(4, 1), u(5, 2)});
    QTest::newRow("360 com 5") << 360 << bloco({s(0, "1"), u(1, 1), s(2, "x"), d(3, 1), d(4, 2)});
    QTest::newRow("369 com 17") << 369 << senhaTerminal(17);
    QTest::newRow("431 com 17") << 431 << senhaTerminal(17);
}

// A block without what the handler needs announces nothing and is reported as unexpected;
// the connection stays up, since the whole block was read.
void TesteRespostasTeclado::blocosCurtosSaoInesperados()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy senhas(m_comandos.get(), &comandos::senhaOfflineOk);
    QSignalSpy contra(m_comandos.get(), &comandos::contraSenhaOk);
    QSignalSpy krv410(m_comandos.get(), &comandos::decodificaSenhaOk);
    QSignalSpy pwx7(m_comandos.get(), &comandos::decodificaSenhaPWX7Ok);
    QSignalSpy trakon(m_comandos.get(), &comandos::decodificaSenhaTRAKONOk);
    QSignalSpy hzl745(m_comandos.get(), &comandos::decodificaSenhaHZL745Ok);
    QSignalSpy gravado(m_comandos.get(), &comandos::atualizarTecladoPWX7Ok);
    // Exactly one notice is required, so a handler that reported the same short block twice would
    // fail as well.
    QCOMPARE(inesperadas(resposta(uint16_t(codigo), pedido(codigo, 5u), corpo)), 1);
    QCOMPARE(aceito.count() + senhas.count() + contra.count() + krv410.count() + pwx7.count()
                 + trakon.count() + hzl745.count() + gravado.count(),
             0);
}

// An answer acts only on the request its ticket recorded.
void TesteRespostasTeclado::respostaAOutroPedidoNaoAnuncia()
{
    // The ticket belongs to a request for command 26, so none of the four codes answered below
    // matches it.
    const uint16_t outro = pedido(26);
    QSignalSpy kb60(m_comandos.get(), &comandos::getMensagensKB60Ok);
    QSignalSpy layout(m_comandos.get(), &comandos::getLayoutAtualPWX7Ok);
    QSignalSpy senha(m_comandos.get(), &comandos::senhaOfflineOk);
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalhesLayoutTecladoOk);
    // All four packets go out in one delivery. The counts match the raw bytes that follow: 2 for
    // "A" and its NUL, and 130 for the 35 texts. The explicit length is needed because building
    // from a C string would stop at the NUL.
    entregar(resposta(79, outro, bloco({U(0, 2)}) + QByteArray("A\0", 2))
             + resposta(361, outro, bloco({s(0, "N\r\n1 1 a")}))
             + resposta(146, outro, bloco({s(0, "9")}))
             + resposta(55, outro, respostaDetalheKb60("L", textosNumerados(35))));
    QCOMPARE(kb60.count() + layout.count() + senha.count() + detalhe.count(), 0);
}

VELTO_REGISTRAR_TESTE(TesteRespostasTeclado)

} // namespace tst_respostasteclado

#include "tst_respostasteclado.moc"
