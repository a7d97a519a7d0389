/*
 * Feeds hand-built server answers for request codes between 387 and 404 to a client over a
 * loopback connection and checks what comandos announces. The usual path is that a request yields
 * a ticket, a signal spy is attached, an answer with that code and ticket is delivered, and the
 * recorded emissions and notices are compared. The ticket ties an answer to its request, so
 * answers carrying the ticket of another request are covered too. Spies must exist before
 * delivery, because they record nothing emitted earlier. The client and the notice recorder are
 * rebuilt for each run.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_respostasgruposveiculos {

namespace {

using sinalLista = void (comandos::*)(uint16_t, QList<QStringList>);

// Lets one data-driven test spy on whichever list signal belongs to its code, which works because
// these signals share the ticket-and-rows signature. 402 has no case of its own and falls to the
// default. So would a code added to a table without a case here, and its spy would then watch the
// wrong signal.
sinalLista sinalDaLista(int codigo)
{
    switch (codigo) {
    case 388:
        return &comandos::carregarGrupoVeiculosOk;
    case 389:
        return &comandos::carregarVeiculosGruposVeiculosOk;
    case 391:
        return &comandos::carregarVeiculosGruposVeiculosSelecionadosOk;
    case 401:
        return &comandos::carregarGrupoVeiculosLoginOk;
    default:
        return &comandos::carregarGrupoVeiculosSelecionadosLoginOk;
    }
}

QByteArray utf8(const QString &texto)
{
    return texto.toUtf8();
}

// Puts together a refusal by hand: the letter N, the code and the ticket in two bytes each, then a
// block with the text the server gives as its reason.
QByteArray recusa(uint16_t codigo, uint16_t ticket, const QByteArray &texto)
{
    return 'N' + le(codigo, 2) + le(ticket, 2) + bloco({s(0, texto)});
}

// Reads the rows from the first emission, so there must be one. Callers compare the count with 1
// beforehand, and a failed QCOMPARE returns from the test before this is reached. Argument 0 of
// these signals is the ticket, hence the default of 1.
QList<QStringList> linhasDe(const QSignalSpy &espiao, int argumento = 1)
{
    return espiao.at(0).at(argumento).value<QList<QStringList>>();
}

} // namespace

// The answers of the vehicle groups, fed through a loopback connection: the lists passed on
// with their texts in UTF-8, the associations, the delete check and the accepted writes.
class TesteRespostasGruposVeiculos : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each row of a
    // data table, so no row inherits a ticket, connection or notice from the one before.
    void init();
    void cleanup();

    // Qt Test does not run a slot ending in _data as a test. It calls it first to fill the table,
    // then runs the slot of the same name without the suffix once per row.
    void gruposEmDoisChunks_data();
    void gruposEmDoisChunks();
    void listaVaziaAnunciaVazia_data();
    void listaVaziaAnunciaVazia();
    void veiculoSemSegundoTextoNaoHerda_data();
    void veiculoSemSegundoTextoNaoHerda();
    void textoAlemDoCampoCortado();
    void filhosLevamLinhaEArvoreDoUltimo();
    void filhosSemElementoZeramLinhaEArvore();
    void listaCortadaNaoAnunciaNada();
    void respostaDeOutroPedidoIgnorada_data();
    void respostaDeOutroPedidoIgnorada();
    void associacaoComValorFicaQuieta_data();
    void associacaoComValorFicaQuieta();
    void associacaoSemValorAvisaEDepoisInesperada_data();
    void associacaoSemValorAvisaEDepoisInesperada();
    void verificacaoDeLoginsEmiteOValor();
    void verificacaoSemValorNaoEmite();
    void escritasAceitas_data();
    void escritasAceitas();
    void recusaComOTextoDoServidor();

private:
    // Recorder of the notices given during the current row; it starts empty, so a count of 0
    // speaks for that row alone.
    std::unique_ptr<GravadorNotificacoes> m_avisos;
};

void TesteRespostasGruposVeiculos::init()
{
    // The recorder has to be in place before the client starts, so that a notice given from the
    // first moment on is caught.
    m_avisos = std::make_unique<GravadorNotificacoes>();
    iniciarCliente();
}

void TesteRespostasGruposVeiculos::cleanup()
{
    // The reverse of init: the client is shut down while the recorder still exists, so a notice
    // given during shutdown still has somewhere to go.
    encerrarCliente();
    m_avisos.reset();
}

void TesteRespostasGruposVeiculos::gruposEmDoisChunks_data()
{
    // The column name and type must match the QFETCH in the test; a mismatch shows up when the
    // test runs, not when it is compiled.
    QTest::addColumn<int>("codigo");
    QTest::newRow("388 grupos") << 388;
    QTest::newRow("401 grupos fora do login") << 401;
    QTest::newRow("402 grupos do login") << 402;
}

void TesteRespostasGruposVeiculos::gruposEmDoisChunks()
{
    QFETCH(int, codigo);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy anunciada(m_comandos.get(), sinalDaLista(codigo));
    // Three groups in two chunks, two in the first and one in the second, must arrive as one list
    // in sending order. The accented name is longer in bytes than in characters, so reading it
    // byte by byte would give another text. Group 3 comes without a name and must show an empty
    // one, not the "FROTA NORTE" read just before it.
    entregar(resposta(uint16_t(codigo), ticket,
                      lista({{{U(0, 1), s(1, utf8(QStringLiteral("São Paulo – Centro")))},
                              {U(0, 2), s(1, "FROTA NORTE")}},
                             {{U(0, 3)}}})));
    QCOMPARE(anunciada.count(), 1);
    QCOMPARE(anunciada.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(linhasDe(anunciada),
             (QList<QStringList>{
                 {"1", QStringLiteral("São Paulo – Centro")}, {"2", "FROTA NORTE"}, {"3", ""}}));
    QCOMPARE(m_avisos->quantidade(), 0);
}

void TesteRespostasGruposVeiculos::listaVaziaAnunciaVazia_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    // Two ways of being empty: no chunk at all, and one chunk that holds no element. Both must
    // still emit the signal, with zero rows, so that a receiver learns the answer came.
    QTest::newRow("388 sem chunks") << 388 << lista({});
    QTest::newRow("388 chunk sem elementos") << 388 << lista({{}});
    QTest::newRow("389 chunk sem elementos") << 389 << lista({{}});
    QTest::newRow("391 sem chunks") << 391 << lista({});
}

void TesteRespostasGruposVeiculos::listaVaziaAnunciaVazia()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy anunciada(m_comandos.get(), sinalDaLista(codigo));
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    QCOMPARE(anunciada.count(), 1);
    QCOMPARE(anunciada.at(0).at(0).value<uint16_t>(), ticket);
    QVERIFY(linhasDe(anunciada).isEmpty());
}

void TesteRespostasGruposVeiculos::veiculoSemSegundoTextoNaoHerda_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("389 disponíveis") << 389;
    QTest::newRow("391 vinculados") << 391;
}

void TesteRespostasGruposVeiculos::veiculoSemSegundoTextoNaoHerda()
{
    QFETCH(int, codigo);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy anunciada(m_comandos.get(), sinalDaLista(codigo));
    // The second vehicle leaves out its second text. If the values of the first were not cleared
    // between elements, its row would end in "Baú" instead of an empty text.
    entregar(resposta(uint16_t(codigo), ticket,
                      lista({{{U(0, 10), s(1, "ABC1D23"), s(2, utf8(QStringLiteral("Baú")))},
                              {U(0, 20), s(1, "XYZ9K87")}}})));
    QCOMPARE(anunciada.count(), 1);
    QCOMPARE(linhasDe(anunciada),
             (QList<QStringList>{{"10", "ABC1D23", QStringLiteral("Baú")}, {"20", "XYZ9K87", ""}}));
}

// A text of 5000 bytes keeps its first 4095 and the rest of the element still reads.
void TesteRespostasGruposVeiculos::textoAlemDoCampoCortado()
{
    const uint16_t ticket = pedido(389);
    QSignalSpy anunciada(m_comandos.get(), &comandos::carregarVeiculosGruposVeiculosOk);
    // The first text loses its last 905 bytes, yet "fim" after it must come out intact, which
    // shows the surplus was taken off the stream. The second text has exactly 4095 bytes, the
    // longest that stays whole, and fixes the limit from the other side.
    entregar(resposta(389, ticket,
                      lista({{{U(0, 10), s(1, QByteArray(5000, 'a')), s(2, "fim")},
                              {U(0, 11), s(1, QByteArray(4095, 'b')), s(2, "ok")}}})));
    QCOMPARE(anunciada.count(), 1);
    const QList<QStringList> linhas = linhasDe(anunciada);
    QCOMPARE(linhas.size(), 2);
    QCOMPARE(linhas.at(0), (QStringList{"10", QString(4095, QLatin1Char('a')), "fim"}));
    QCOMPARE(linhas.at(1), (QStringList{"11", QString(4095, QLatin1Char('b')), "ok"}));
}

void TesteRespostasGruposVeiculos::filhosLevamLinhaEArvoreDoUltimo()
{
    const uint16_t ticket = pedido(404);
    QSignalSpy filhos(m_comandos.get(), &comandos::carregarFilhosGruposVeiculosOk);
    // The last two values of an element appear in its row and also travel as separate signal
    // arguments. They are 2 and 1 in the first chunk but 4 and 0 in the second, so the checks
    // below can tell the last element from the first. Vehicle 11 has no second text and must not
    // take over "Câmara fria".
    entregar(resposta(404, ticket,
                      lista({{{U(0, 10), s(1, "ABC1D23"), s(2, utf8(QStringLiteral("Câmara fria"))),
                               U(3, 2), U(4, 1)},
                              {U(0, 11), s(1, "DEF4G56"), U(3, 2), U(4, 1)}},
                             {{U(0, 12), s(1, "GHI7J89"), s(2, "Toco"), U(3, 4), U(4, 0)}}})));
    QCOMPARE(filhos.count(), 1);
    QCOMPARE(filhos.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(linhasDe(filhos),
             (QList<QStringList>{{"10", "ABC1D23", QStringLiteral("Câmara fria"), "2", "1"},
                                 {"11", "DEF4G56", "", "2", "1"},
                                 {"12", "GHI7J89", "Toco", "4", "0"}}));
    // Arguments 2 and 3 repeat what vehicle 12, the last of the last chunk, carried: 4 and 0.
    QCOMPARE(filhos.at(0).at(2).value<uint32_t>(), 4u);
    QCOMPARE(filhos.at(0).at(3).value<uint32_t>(), 0u);
}

void TesteRespostasGruposVeiculos::filhosSemElementoZeramLinhaEArvore()
{
    const uint16_t ticket = pedido(404);
    QSignalSpy filhos(m_comandos.get(), &comandos::carregarFilhosGruposVeiculosOk);
    // With no element there is no last one to take the two values from, so both arguments must be
    // 0 while the signal is still emitted.
    entregar(resposta(404, ticket, lista({{}})));
    QCOMPARE(filhos.count(), 1);
    QVERIFY(linhasDe(filhos).isEmpty());
    QCOMPARE(filhos.at(0).at(2).value<uint32_t>(), 0u);
    QCOMPARE(filhos.at(0).at(3).value<uint32_t>(), 0u);
}

// The first chunk is whole, the second is cut: nothing of the first reaches the windows.
void TesteRespostasGruposVeiculos::listaCortadaNaoAnunciaNada()
{
    QSignalSpy anunciada(m_comandos.get(), &comandos::carregarGrupoVeiculosOk);
    const QByteArray inteira
        = resposta(388, pedido(388), lista({{{U(0, 1), s(1, "A")}}, {{U(0, 2), s(1, "B")}}}));
    // Dropping the last four bytes ends the answer inside the second chunk. Rows therefore have to
    // be gathered until the whole list is read, and announced only then.
    entregarIlegivel(inteira.left(inteira.size() - 4));
    QCOMPARE(anunciada.count(), 0);
}

void TesteRespostasGruposVeiculos::respostaDeOutroPedidoIgnorada_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("388") << 388 << lista({{{U(0, 1), s(1, "A")}}});
    QTest::newRow("404") << 404 << lista({{{U(0, 1), s(1, "A"), U(3, 1), U(4, 1)}}});
    QTest::newRow("393") << 393 << bloco({U(0, 1)});
    // Under its own ticket this empty block leads to an error notice, as a later test shows. Under
    // another request's ticket it must give none.
    QTest::newRow("390 sem valor") << 390 << bloco({});
}

void TesteRespostasGruposVeiculos::respostaDeOutroPedidoIgnorada()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    // The ticket is a real one, but it was issued for 392, while the rows answer with 388, 404,
    // 393 and 390. Knowing the ticket is not enough; the code must match as well.
    const uint16_t ticket = pedido(392);
    QSignalSpy grupos(m_comandos.get(), &comandos::carregarGrupoVeiculosOk);
    QSignalSpy filhos(m_comandos.get(), &comandos::carregarFilhosGruposVeiculosOk);
    QSignalSpy logins(m_comandos.get(), &comandos::checkloginsOk);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was emitted.
    QCOMPARE(grupos.count() + filhos.count() + logins.count(), 0);
    QCOMPARE(evento.count(), 0);
    QCOMPARE(m_avisos->quantidade(), 0);
}

void TesteRespostasGruposVeiculos::associacaoComValorFicaQuieta_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("390") << 390;
    QTest::newRow("403") << 403;
}

void TesteRespostasGruposVeiculos::associacaoComValorFicaQuieta()
{
    QFETCH(int, codigo);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // A value in the block means the association worked, and that passes in silence. The writes
    // 387, 392 and 400 differ: the same kind of answer makes them emit comandoAceito.
    entregar(resposta(uint16_t(codigo), pedido(codigo), bloco({U(0, 1)})));
    QCOMPARE(aceito.count(), 0);
    QCOMPARE(evento.count(), 0);
    QCOMPARE(m_avisos->quantidade(), 0);
}

void TesteRespostasGruposVeiculos::associacaoSemValorAvisaEDepoisInesperada_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("390") << 390 << QStringLiteral("Associar Veiculos com o Grupo");
    QTest::newRow("403") << 403 << QStringLiteral("Associar Grupos de Veiculos com o Login");
}

void TesteRespostasGruposVeiculos::associacaoSemValorAvisaEDepoisInesperada()
{
    QFETCH(int, codigo);
    QFETCH(QString, titulo);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // Starts at -1 so that a notice that never came cannot be mistaken for one given while the
    // event count was 0.
    int eventosAoAvisar = -1;
    m_avisos->aoNotificar([&] { eventosAoAvisar = evento.count(); });
    entregarInesperada(resposta(uint16_t(codigo), pedido(codigo), bloco({})));
    // The callback copied the event count at the moment of the notice. A 0 here proves that no
    // novoEvento had been emitted before the user was told.
    QCOMPARE(eventosAoAvisar, 0);
    const auto avisos = m_avisos->tomar();
    QCOMPARE(avisos.size(), 1);
    QCOMPARE(avisos.at(0).tipo, Notificador::Tipo::Critico);
    QCOMPARE(avisos.at(0).titulo, titulo);
    QCOMPARE(avisos.at(0).texto, QStringLiteral("Erro ao fazer a associacao."));
}

void TesteRespostasGruposVeiculos::verificacaoDeLoginsEmiteOValor()
{
    QSignalSpy logins(m_comandos.get(), &comandos::checkloginsOk);
    // The request carries 6 and the answer 3, so the check on 3 shows that the emitted value comes
    // from the answer and not from the stored request.
    entregar(resposta(393, pedido(393, QVariantList{6u}), bloco({U(0, 3)})));
    QCOMPARE(logins.count(), 1);
    QCOMPARE(logins.at(0).at(0).value<uint32_t>(), 3u);
}

void TesteRespostasGruposVeiculos::verificacaoSemValorNaoEmite()
{
    QSignalSpy logins(m_comandos.get(), &comandos::checkloginsOk);
    // Unlike 390 and 403, a missing value here gives no notice, and the absent count is not passed
    // on as a 0.
    entregarInesperada(resposta(393, pedido(393), bloco({})));
    QCOMPARE(logins.count(), 0);
    QCOMPARE(m_avisos->quantidade(), 0);
}

void TesteRespostasGruposVeiculos::escritasAceitas_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("387 inserir") << 387;
    QTest::newRow("392 excluir") << 392;
    QTest::newRow("400 renomear") << 400;
}

void TesteRespostasGruposVeiculos::escritasAceitas()
{
    QFETCH(int, codigo);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // The value 77 does not show up in the signal, which carries just the code and the ticket.
    entregar(resposta(uint16_t(codigo), ticket, bloco({U(0, 77)})));
    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
    QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), ticket);
}

void TesteRespostasGruposVeiculos::recusaComOTextoDoServidor()
{
    const uint16_t ticket = pedido(392);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    // Written straight to the peer instead of through the delivery helpers, so the test itself has
    // to wait for the signal, up to ESPERA_MS.
    m_par->escrever(recusa(392, ticket, "Grupo em uso"));
    QTRY_COMPARE_WITH_TIMEOUT(recusado.count(), 1, ESPERA_MS);
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(392));
    QCOMPARE(recusado.at(0).at(1).value<uint16_t>(), ticket);
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Grupo em uso"));
    // A refusal is an ordinary answer: the connection must stay open for the next request.
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

VELTO_REGISTRAR_TESTE(TesteRespostasGruposVeiculos)

} // namespace tst_respostasgruposveiculos

#include "tst_respostasgruposveiculos.moc"
