/*
 * Checks how the answers about KB70 macros, layouts, sequences and messages turn into signals and
 * stored rows. A test issues a request, which returns the ticket and may keep an id that the
 * answer itself lacks, then delivers bytes built for that ticket. A list has to be complete before
 * it replaces the old rows, so a broken one must leave them in place and raise no signal. Several
 * tests seed rows first: those under 99 show how far a replacement reaches, while macro 5 and
 * layout 3 are the targets of the detail requests. Answers that end in a raw byte block also have
 * to leave the stream at the start of the next packet.
 */
#include "dados/dadosmacrokb70.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_respostaskb70 {

namespace {

// Position 0 is the layout's name and does not become part of the reported row; the other nine
// positions do, in this order. The fixed values 6, 0 and 1 therefore reappear in the expected rows
// as "6", "0" and "1".
elemento entradaAtual(const QByteArray &layout, uint32_t macro, const QByteArray &nome, uint8_t pos,
                      uint32_t prox, uint8_t tipo, const QByteArray &texto)
{
    return {s(0, layout), U(1, macro), s(2, nome), u(3, pos), U(4, prox),
            H(5, 6),      u(6, tipo),  U(7, 0),    u(8, 1),   s(9, texto)};
}

// The last four positions are fixed and are read back through getAtalho (2), getTipo (1),
// getProxDefault (3) and getEnviar (1), so changing one here means changing the expectations too.
elemento entradaLayout(uint32_t macro, const QByteArray &nome, uint8_t pos, uint32_t prox)
{
    return {U(0, macro), s(1, nome), u(2, pos), U(3, prox), H(4, 2), u(5, 1), U(6, 3), u(7, 1)};
}

// Finds a macro by the id in the first column. An id that is not stored gives an empty list, which
// the caller tests with isEmpty.
QStringList macroGuardada(cliConf &conf, uint32_t mttdoid)
{
    for (const QStringList &linha : conf.getMacroKb70())
        if (linha.value(0).toUInt() == mttdoid)
            return linha;
    return {};
}

} // namespace

// The answers of the KB70 macros, layouts and sequences, fed through a loopback connection
// into a session with a store.
class TesteRespostasKb70 : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void novoIdAnunciadoEAceito_data();
    void novoIdAnunciadoEAceito();
    void semIdEInesperada();
    void blocoSoAnunciaOTicket_data();
    void blocoSoAnunciaOTicket();
    void macrosSemTipoPrimeiraEInicial();
    void macrosComTipoEmDoisChunks();
    void camposDaMacroGuardadaNoPedido();
    void layoutsEEntradasSubstituidos();
    void entradasDoLayoutGuardadoNoPedido();
    void layoutAtualComSituacaoELinhas();
    void layoutAtualSemChunks();
    void mensagensDoBlocoBruto_data();
    void mensagensDoBlocoBruto();
    void blocoBrutoAlemDoLimitePerdeAConexao_data();
    void blocoBrutoAlemDoLimitePerdeAConexao();
    void macroAtualAUltimaVale_data();
    void macroAtualAUltimaVale();
    void detalheDaSequencia();
    void detalheDaSequenciaIncompletoEInesperado_data();
    void detalheDaSequenciaIncompletoEInesperado();
    void listaVaziaEsvaziaEAnuncia_data();
    void listaVaziaEsvaziaEAnuncia();
    void listaIlegivelEInesperada_data();
    void listaIlegivelEInesperada();
    void recusaDoUploadTraduzida();
    void respostaAOutroPedidoNaoGuarda();

private:
    // One row in each table this family replaces.
    void guardarLinhasAntigas();
    // Counts the rows that the answer with this code is expected to replace. For 135 and 139 these
    // are the fields of macro 5 and the entries of layout 3, so the tests have to issue those
    // requests with the ids 5 and 3.
    int linhas(int codigo);
    // A function that takes a code and returns a pointer to a signal of comandos. It can only name
    // signals whose sole argument is the ticket; those with more arguments need a spy of their
    // own.
    void (comandos::*sinal(int codigo))(uint16_t);
};

void TesteRespostasKb70::init()
{
    iniciarCliente();
}

void TesteRespostasKb70::cleanup()
{
    encerrarCliente();
}

void TesteRespostasKb70::guardarLinhasAntigas()
{
    // Two macros and two layouts, each with one field or entry. A detail answer should touch only
    // 5 or 3, so the row under 99 shows that the others were spared; a full list should remove
    // both.
    m_conf->insMacroKb70(99, QStringLiteral("velha"), QString(), QString(), 0, 0, 0);
    m_conf->insMacroKb70Campo(99, 1, 1, 1, 1);
    m_conf->insMacroKb70(5, QStringLiteral("cinco"), QString(), QString(), 0, 0, 0);
    m_conf->insMacroKb70Campo(5, 1, 1, 1, 1);
    m_conf->insLayoutKb70(99, QStringLiteral("velho"), 0);
    m_conf->insLayoutKb70Menu(99, 1, QStringLiteral("a"), 1, 0, 0, 2, 0, 0);
    m_conf->insLayoutKb70(3, QStringLiteral("tres"), 0);
    m_conf->insLayoutKb70Menu(3, 1, QStringLiteral("a"), 1, 0, 0, 2, 0, 0);
    m_conf->insSequenciaMacroKb70(99, QStringLiteral("velha"));
}

int TesteRespostasKb70::linhas(int codigo)
{
    switch (codigo) {
    case 134:
    case 363:
        return int(m_conf->getMacroKb70().size());
    case 135:
        return int(m_conf->getMacroKb70(5).getCampos().size());
    case 138:
        return int(m_conf->getLayoutKb70().size());
    case 139:
        return int(m_conf->getLayoutKb70(3).getMenus().size());
    case 261:
        return int(m_conf->getSequenciaMacroKb70().size());
    }
    // Codes 142 and 165 end here because they have no table to count. A test that compares the
    // count before and after sees -1 both times for them and relies on the signals instead.
    return -1;
}

void (comandos::*TesteRespostasKb70::sinal(int codigo))(uint16_t)
{
    switch (codigo) {
    case 135:
        return &comandos::getDetalheMacroKb70Ok;
    case 138:
        return &comandos::getLayoutKb70Ok;
    case 139:
        return &comandos::getDetalheLayoutKb70Ok;
    case 261:
        return &comandos::getSequenciaMacroKb70Ok;
    }
    // Codes 134 and 363 share this signal, since both deliver the macro list. Codes without a case
    // of their own also get it.
    return &comandos::getMacroKb70Ok;
}

void TesteRespostasKb70::novoIdAnunciadoEAceito_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("132 macro") << 132;
    QTest::newRow("136 layout") << 136;
}

// The id first, with its own signal, then the acceptance.
void TesteRespostasKb70::novoIdAnunciadoEAceito()
{
    QFETCH(int, codigo);
    const uint16_t ticket = pedido(codigo, 0u);
    QStringList ordem;
    uint32_t id = 0;
    // One lambda serves both id signals. If the two fired for the same answer, the order would
    // hold "id" twice and the comparison with "id", "aceito" would fail.
    auto anotarId = [&](uint16_t t, uint32_t novo) {
        QCOMPARE(t, ticket);
        id = novo;
        ordem << QStringLiteral("id");
    };
    connect(m_comandos.get(), &comandos::insMacroKb70Ok, this, anotarId);
    connect(m_comandos.get(), &comandos::insLayoutKb70Ok, this, anotarId);
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&](uint16_t c, uint16_t t) {
        QCOMPARE(int(c), codigo);
        QCOMPARE(t, ticket);
        ordem << QStringLiteral("aceito");
    });
    entregar(resposta(uint16_t(codigo), ticket, bloco({U(0, 321)})));
    QCOMPARE(ordem, (QStringList{"id", "aceito"}));
    QCOMPARE(id, 321u);
}

void TesteRespostasKb70::semIdEInesperada()
{
    QSignalSpy id(m_comandos.get(), &comandos::insMacroKb70Ok);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // The block holds no value, so there is no id to announce. The answer then counts as
    // unexpected: neither signal comes, and one event carries the message as the first item of its
    // list.
    entregar(resposta(132, pedido(132, 0u), hexa("00")));
    QCOMPARE(id.count() + aceito.count(), 0);
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

void TesteRespostasKb70::blocoSoAnunciaOTicket_data()
{
    // The contents of the block must not matter, so the rows range from an empty one to a text
    // followed by a number.
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("133 com um valor") << 133 << bloco({U(0, 5)});
    QTest::newRow("458 vazio") << 458 << hexa("00");
    QTest::newRow("220 com texto") << 220 << bloco({s(0, "ok"), U(1, 2)});
    QTest::newRow("264") << 264 << bloco({U(0, 1)});
    QTest::newRow("265") << 265 << bloco({U(0, 1)});
}

void TesteRespostasKb70::blocoSoAnunciaOTicket()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QList<uint16_t> anunciados;
    // All five signals write to one list, so comparing it with a single ticket proves that exactly
    // one announcement came and that it carried the right ticket. None of these answers is
    // followed by an acceptance.
    auto anotar = [&](uint16_t t) { anunciados << t; };
    connect(m_comandos.get(), &comandos::delMacroOk, this, anotar);
    connect(m_comandos.get(), &comandos::blockLayoutKb70Ok, this, anotar);
    connect(m_comandos.get(), &comandos::uploadSequenciaMacroKb70Ok, this, anotar);
    connect(m_comandos.get(), &comandos::embarcarSequenciaMacroKb70Ok, this, anotar);
    connect(m_comandos.get(), &comandos::desembarcarSequenciaMacroKb70Ok, this, anotar);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    const uint16_t ticket = pedido(codigo);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    QCOMPARE(anunciados, QList<uint16_t>{ticket});
    QCOMPARE(aceito.count(), 0);
}

// Without the initial flag the first macro is initial; types and sequences are 0.
void TesteRespostasKb70::macrosSemTipoPrimeiraEInicial()
{
    guardarLinhasAntigas();
    QSignalSpy anunciado(m_comandos.get(), &comandos::getMacroKb70Ok);
    const uint16_t ticket = pedido(134);
    // The flag at position 4 is missing from macros 1 and 2 and present in 3. Macro 1 becomes
    // initial for being first, 2 does not, and 3 is initial by its own flag, so the fifth column
    // reads "1", "0", "1": more than one macro may be initial.
    entregar(resposta(134, ticket,
                      lista({{{U(0, 1), s(1, "Entrega"), s(2, "Nota|Hora"), s(3, "ENT")},
                              {U(0, 2), s(1, "Parada"), s(2, ""), s(3, "PAR")}},
                             {{U(0, 3), s(1, "Fim"), s(2, "x"), s(3, "FIM"), u(4, 1)}}})));
    QCOMPARE(anunciado.count(), 1);
    // The rows are sorted so that the test does not depend on the order in which the store returns
    // them.
    QList<QStringList> macros = m_conf->getMacroKb70();
    std::sort(macros.begin(), macros.end());
    QCOMPARE(macros, (QList<QStringList>{{"1", "Entrega", "Nota|Hora", "ENT", "1", "0"},
                                         {"2", "Parada", "", "PAR", "0", "0"},
                                         {"3", "Fim", "x", "FIM", "1", "0"}}));
    QCOMPARE(m_conf->getMacroKb70(99).getCampos().size(), 0);
}

void TesteRespostasKb70::macrosComTipoEmDoisChunks()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getMacroKb70Ok);
    const uint16_t ticket = pedido(363);
    // In this answer the flag moves to position 6, behind the type at 4 and the sequence at 5, and
    // the chunk count takes four bytes, hence the last argument. Macro 1 has type 3, sequence 9
    // and no flag, yet is initial as the first; macro 2 has only the flag, so its type and
    // sequence are 0.
    entregar(
        resposta(363, ticket,
                 lista({{{U(0, 1), s(1, "Entrega"), s(2, "Nota"), s(3, "ENT"), U(4, 3), U(5, 9)}},
                        {{U(0, 2), s(1, "Parada"), s(2, ""), s(3, "PAR"), u(6, 1)}}},
                       4)));
    QCOMPARE(anunciado.count(), 1);
    QList<QStringList> macros = m_conf->getMacroKb70();
    std::sort(macros.begin(), macros.end());
    QCOMPARE(macros, (QList<QStringList>{{"1", "Entrega", "Nota", "ENT", "1", "9"},
                                         {"2", "Parada", "", "PAR", "1", "0"}}));
    QCOMPARE(m_conf->getTipoMacroKb70(1), 3);
    QCOMPARE(m_conf->getTipoMacroKb70(2), 0);
}

// The fields of the macro the request kept are replaced; the other macros keep theirs.
void TesteRespostasKb70::camposDaMacroGuardadaNoPedido()
{
    guardarLinhasAntigas();
    QSignalSpy anunciado(m_comandos.get(), &comandos::getDetalheMacroKb70Ok);
    const uint16_t ticket = pedido(135, 5u);
    // The elements do not say which macro they belong to; the 5 kept with the request decides
    // that. The value 0x102 is 258, too large for one byte, so a type cut to its low byte would
    // come back as 2.
    entregar(resposta(135, ticket,
                      lista({{{U(0, 70), H(1, 0x102), u(2, 3), H(3, 4), u(4, 1)}},
                             {{U(0, 71), H(1, 2), u(2, 0), H(3, 9), u(4, 0)}}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    const QList<dadosMacroKb70Campo> campos = m_conf->getMacroKb70(5).getCampos();
    // Two fields instead of three show that the seeded one was replaced and not added to.
    QCOMPARE(campos.size(), 2);
    QCOMPARE(int(campos.at(0).getTipo()), 0x102);
    QCOMPARE(int(campos.at(0).getFuncao()), 3);
    QCOMPARE(int(campos.at(0).getColuna()), 4);
    QCOMPARE(int(campos.at(0).getObrigatorio()), 1);
    QCOMPARE(int(campos.at(1).getColuna()), 9);
    QCOMPARE(m_conf->getMacroKb70(99).getCampos().size(), 1);
}

void TesteRespostasKb70::layoutsEEntradasSubstituidos()
{
    guardarLinhasAntigas();
    QSignalSpy anunciado(m_comandos.get(), &comandos::getLayoutKb70Ok);
    const uint16_t ticket = pedido(138);
    entregar(resposta(
        138, ticket,
        lista({{{U(0, 7), s(1, "Rota S\xE9"), u(2, 1)}}, {{U(0, 8), s(1, "Coleta"), u(2, 0)}}})));
    QCOMPARE(anunciado.count(), 1);
    QList<QStringList> layouts = m_conf->getLayoutKb70();
    std::sort(layouts.begin(), layouts.end());
    // The layouts 99 and 3 are gone, and E9 is read as a Latin-1 letter.
    QCOMPARE(layouts,
             (QList<QStringList>{{"7", QStringLiteral("Rota Sé"), "1"}, {"8", "Coleta", "0"}}));
    // The entries go with the layouts they belonged to.
    QCOMPARE(m_conf->getLayoutKb70(3).getMenus().size(), 0);
}

void TesteRespostasKb70::entradasDoLayoutGuardadoNoPedido()
{
    guardarLinhasAntigas();
    QSignalSpy anunciado(m_comandos.get(), &comandos::getDetalheLayoutKb70Ok);
    const uint16_t ticket = pedido(139, 3u);
    // The first entry uses position 255, the largest value of one byte; taken as a signed byte it
    // would come back as -1. The third entry sits in a second chunk and has to be appended to the
    // first two.
    entregar(resposta(139, ticket,
                      lista({{entradaLayout(1, "Principal", 255, 4), entradaLayout(4, "B", 1, 8)},
                             {entradaLayout(8, "C", 2, 0)}})));
    QCOMPARE(anunciado.count(), 1);
    const QList<dadosLayoutKb70Menu> menus = m_conf->getLayoutKb70(3).getMenus();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus.at(0).getNome(), QStringLiteral("Principal"));
    QCOMPARE(int(menus.at(0).getPos()), 255);
    QCOMPARE(menus.at(1).getMttdoidProx(), 8u);
    QCOMPARE(int(menus.at(1).getAtalho()), 2);
    QCOMPARE(int(menus.at(1).getTipo()), 1);
    QCOMPARE(menus.at(1).getProxDefault(), 3u);
    QCOMPARE(int(menus.at(1).getEnviar()), 1);
    // The request named layout 3, so the entry of 99 must still be there.
    QCOMPARE(m_conf->getLayoutKb70(99).getMenus().size(), 1);
}

// The status element first, then the rows; entries of type 0 name the vehicle's macros.
void TesteRespostasKb70::layoutAtualComSituacaoELinhas()
{
    const uint16_t ticket = pedido(142, 1234u);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getLayoutAtualMacroKb70Ok);
    // The first element has another shape than the rest: a status letter and its text. It must not
    // appear among the rows. The two entries name different layouts, "Padrão" and then "Final",
    // and the announcement carries the name that was read last.
    entregar(resposta(142, ticket,
                      lista({{{u(0, 'E'), s(1, "Embarcado")},
                              entradaAtual("Padr\xE3o", 4, "Entrega", 1, 40, 0, "a")},
                             {entradaAtual("Final", 5, "Parada", 2, 50, 2, "b")}})));
    QCOMPARE(anunciado.count(), 1);
    const QList<QVariant> a = anunciado.at(0);
    // The vehicle 1234 is not in the answer either; it comes from the request.
    QCOMPARE(a.at(0).value<uint16_t>(), ticket);
    QCOMPARE(a.at(1).value<uint32_t>(), 1234u);
    QCOMPARE(a.at(2).toString(), QStringLiteral("Final"));
    QCOMPARE(a.at(3).value<QList<QStringList>>(),
             (QList<QStringList>{{"4", "Entrega", "1", "40", "6", "0", "0", "1", "a"},
                                 {"5", "Parada", "2", "50", "6", "2", "0", "1", "b"}}));
    QCOMPARE(a.at(4).value<char>(), 'E');
    QCOMPARE(a.at(5).toString(), QStringLiteral("Embarcado"));
    QString nome;
    // The stored key is the entry's fourth row column, 40, and not its macro number 4. The second
    // entry is of type 2, so 50 is not stored, although its row is reported like the other.
    QVERIFY(m_conf->getMacroKb70Atual(40, nome));
    QCOMPARE(nome, QStringLiteral("Entrega"));
    QVERIFY(!m_conf->getMacroKb70Atual(50, nome));
}

void TesteRespostasKb70::layoutAtualSemChunks()
{
    const uint16_t ticket = pedido(142, 77u);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getLayoutAtualMacroKb70Ok);
    // Without a status element the announcement still comes, with the letter 'N', empty texts and
    // no rows, so a receiver always gets an answer for its vehicle.
    entregar(resposta(142, ticket, hexa("00")));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(1).value<uint32_t>(), 77u);
    QCOMPARE(anunciado.at(0).at(2).toString(), QString());
    QVERIFY(anunciado.at(0).at(3).value<QList<QStringList>>().isEmpty());
    QCOMPARE(anunciado.at(0).at(4).value<char>(), 'N');
    QCOMPARE(anunciado.at(0).at(5).toString(), QString());
}

void TesteRespostasKb70::mensagensDoBlocoBruto_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QStringList>("textos");
    // The count 0B announces 11 bytes: "Pão" and its NUL take 4, "Ok" and its NUL take 3, and
    // "FimX" takes the last 4. A text ends at its NUL, so "FimX" is dropped, though its bytes are
    // still taken off the stream.
    QTest::newRow("três textos, o último sem NUL perdido")
        << hexa("01 00 04 00 0B 00 00 00 50 E3 6F 00 4F 6B 00 46 69 6D 58")
        << QStringList{QStringLiteral("Pão"), "Ok"};
    QTest::newRow("bloco vazio") << hexa("01 00 04 00 00 00 00 00") << QStringList();
}

void TesteRespostasKb70::mensagensDoBlocoBruto()
{
    QFETCH(QByteArray, corpo);
    QFETCH(QStringList, textos);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getMensagensKB70Ok);
    const uint16_t ticket = pedido(153);
    entregar(resposta(153, ticket, corpo));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(anunciado.at(0).at(1).toStringList(), textos);
}

void TesteRespostasKb70::blocoBrutoAlemDoLimitePerdeAConexao_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("bloco");
    // 65537 is one more than 64 KiB. It does not fit in 16 bits either: cut to that width it would
    // turn into 1 and pass as a tiny block.
    QTest::newRow("153") << 153 << bloco({U(0, 65537)});
    QTest::newRow("262") << 262 << bloco({U(0, 4), s(1, "d"), U(2, 65537)});
}

// The count comes from the server: beyond the receive buffer nothing is read into it.
void TesteRespostasKb70::blocoBrutoAlemDoLimitePerdeAConexao()
{
    QFETCH(int, codigo);
    // The column's name hides the helper of the same name in this function, so here it stands for
    // the fetched bytes.
    QFETCH(QByteArray, bloco);
    QSignalSpy mensagens(m_comandos.get(), &comandos::getMensagensKB70Ok);
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalheSequenciaMacroKb70Ok);
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    // The peer really sends all 65537 bytes and a sentinel, so the error cannot come from a lack
    // of data. The bytes go straight to the peer and the test then waits for the socket error,
    // since the connection is expected to end.
    m_par->escrever(resposta(uint16_t(codigo), pedido(codigo, 4u), bloco) + QByteArray(65537, '1')
                    + SENTINELA);
    QTRY_COMPARE(erro.count(), 1);
    QCOMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(mensagens.count() + detalhe.count(), 0);
}

void TesteRespostasKb70::macroAtualAUltimaVale_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("inicial");
    // Macro A has no flag and is initial as the first. Macro B has none either, and the value left
    // by A stands, giving 1. In the full list of code 134 the same second macro would get 0.
    QTest::newRow("duas: a segunda, inicial nunca zerado") << lista(
        {{{U(0, 1), s(1, "A"), s(2, "c"), s(3, "m")}, {U(0, 2), s(1, "B"), s(2, "d"), s(3, "n")}}})
                                                           << 2u << "B" << 1;
    // A flag that is sent does overwrite the earlier one: 1 from A, then 0 from B.
    QTest::newRow("a segunda diz não ser inicial")
        << lista({{{U(0, 1), s(1, "A"), u(4, 1)}}, {{U(0, 2), s(1, "B"), u(4, 0)}}}) << 2u << "B"
        << 0;
    QTest::newRow("nenhuma: o registro vazio") << lista(QList<QList<elemento>>()) << 0u << "" << 0;
}

void TesteRespostasKb70::macroAtualAUltimaVale()
{
    QFETCH(QByteArray, corpo);
    QFETCH(uint, id);
    QFETCH(QString, nome);
    QFETCH(int, inicial);
    QList<dadosMacroKb70> macros;
    QList<uint16_t> tickets;
    connect(m_comandos.get(), &comandos::getMacroKb70AtualOk, this,
            [&](const dadosMacroKb70 &m, uint16_t t) {
                macros << m;
                tickets << t;
            });
    const uint16_t ticket = pedido(165, 1234u);
    entregar(resposta(165, ticket, corpo));
    // This also guards the index below, because a failed comparison ends the function before an
    // empty list could be read at 0.
    QCOMPARE(tickets, QList<uint16_t>{ticket});
    QCOMPARE(macros.at(0).getMttdoid(), id);
    QCOMPARE(macros.at(0).getNome(), nome);
    QCOMPARE(int(macros.at(0).getInicial()), inicial);
    QVERIFY(macros.at(0).getCampos().isEmpty());
    // The current macro only travels with the signal; the store's macro table stays empty.
    QVERIFY(m_conf->getMacroKb70().isEmpty());
}

void TesteRespostasKb70::detalheDaSequencia()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getDetalheSequenciaMacroKb70Ok);
    const uint16_t ticket = pedido(262, 4u);
    // The count 7 covers "12", a NUL, "abc" and another NUL. The length is passed to QByteArray
    // because it would otherwise stop at the first NUL. "12" becomes 12 and "abc", not being a
    // number, becomes 0. The second packet follows at once, so one byte too many or too few would
    // garble it; its own count of 0 gives an empty list.
    entregar(resposta(262, ticket,
                      bloco({U(0, 4), s(1, "Sequ\xEAncia A"), U(2, 7)}) + QByteArray("12\0abc\0", 7)
                          + resposta(262, pedido(262, 5u), bloco({U(0, 5), s(1, ""), U(2, 0)}))));
    QCOMPARE(anunciado.count(), 2);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(anunciado.at(0).at(1).value<uint32_t>(), 4u);
    QCOMPARE(anunciado.at(0).at(2).toString(), QStringLiteral("Sequência A"));
    QCOMPARE(anunciado.at(0).at(3).value<QList<uint32_t>>(), (QList<uint32_t>{12, 0}));
    QVERIFY(anunciado.at(1).at(3).value<QList<uint32_t>>().isEmpty());
}

void TesteRespostasKb70::detalheDaSequenciaIncompletoEInesperado_data()
{
    QTest::addColumn<QByteArray>("corpo");
    // The count 3 is known even though the description is missing, so the three bytes behind the
    // block have to be consumed before the answer is given up.
    QTest::newRow("sem a descrição: o bloco bruto ainda é lido")
        << bloco({U(0, 4), U(2, 3)}) + QByteArray("12\0", 3);
    // With no count there is nothing to say that raw bytes follow, and reading some would eat into
    // the next packet.
    QTest::newRow("sem a contagem: nada depois do bloco") << bloco({U(0, 4), s(1, "d")});
}

// What the block announced is taken off the stream: the next packet is read from its start.
void TesteRespostasKb70::detalheDaSequenciaIncompletoEInesperado()
{
    QFETCH(QByteArray, corpo);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getDetalheSequenciaMacroKb70Ok);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(262, pedido(262, 4u), corpo));
    QCOMPARE(anunciado.count(), 0);
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList().value(0).toString(), INESPERADA);
}

void TesteRespostasKb70::listaVaziaEsvaziaEAnuncia_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("134") << 134 << hexa("00");
    QTest::newRow("363 contagem de 4 bytes") << 363 << hexa("00 00 00 00");
    QTest::newRow("135") << 135 << hexa("00");
    QTest::newRow("138") << 138 << hexa("00");
    // The one row that does send a chunk: its array is there but has no elements, and that has to
    // empty the entries just as a count of zero does.
    QTest::newRow("139 array sem elementos") << 139 << hexa("01 00 06 00 01 00 02 00 00 00");
    QTest::newRow("261") << 261 << hexa("00");
}

void TesteRespostasKb70::listaVaziaEsvaziaEAnuncia()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    guardarLinhasAntigas();
    // Makes sure that there is something to remove; otherwise the zero at the end would prove
    // nothing.
    QVERIFY(linhas(codigo) > 0);
    QSignalSpy anuncio(m_comandos.get(), sinal(codigo));
    // The ids have to match those that linhas counts for: macro 5 for code 135, layout 3 for 139.
    const uint16_t ticket = pedido(codigo, codigo == 135 ? 5u : 3u);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    QCOMPARE(anuncio.count(), 1);
    QCOMPARE(anuncio.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(linhas(codigo), 0);
    // The macro lists empty the fields' table too.
    if (codigo == 134 || codigo == 363)
        QCOMPARE(m_conf->getMacroKb70(99).getCampos().size(), 0);
}

void TesteRespostasKb70::listaIlegivelEInesperada_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    // Each code gets two broken bodies. Both announce two chunks: one fails at its first chunk,
    // the other delivers that chunk properly and ends where the second should begin, which would
    // expose a reader that stores as it goes.
    for (const int codigo : {134, 135, 138, 139, 142, 165, 261}) {
        const QByteArray nome = QByteArray::number(codigo);
        QTest::newRow(nome + " chunk 255") << codigo << hexa("02 FF 00 00");
        QTest::newRow(nome + " segundo chunk ausente")
            << codigo << hexa("02 00 06 00 01 00 02 00 00 00");
    }
    QTest::newRow("363 chunk 255") << 363 << hexa("01 00 00 00 FF 00 00");
    // Only two of the four count bytes are there. Read as a one-byte count, they would say one
    // chunk.
    QTest::newRow("363 contagem cortada") << 363 << hexa("01 00");
}

// Nothing of a list read in part is stored: the old rows stay.
void TesteRespostasKb70::listaIlegivelEInesperada()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    guardarLinhasAntigas();
    const int antes = linhas(codigo);
    QSignalSpy anuncio(m_comandos.get(), sinal(codigo));
    QSignalSpy atual(m_comandos.get(), &comandos::getLayoutAtualMacroKb70Ok);
    QSignalSpy macroAtual(m_comandos.get(), &comandos::getMacroKb70AtualOk);
    entregarIlegivel(resposta(uint16_t(codigo), pedido(codigo, codigo == 135 ? 5u : 3u), corpo));
    // Three spies are added up because 142 and 165 announce through signals of their own, which
    // sinal cannot return.
    QCOMPARE(anuncio.count() + atual.count() + macroAtual.count(), 0);
    QCOMPARE(linhas(codigo), antes);
}

void TesteRespostasKb70::recusaDoUploadTraduzida()
{
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    const uint16_t ticket = pedido(220);
    // 4E is 'N', and DC 00 is 220 with the low byte first. The refusal must report that same code,
    // the ticket and the text. No sentinel follows, so one refusal is awaited.
    m_par->escrever(hexa("4E DC 00") + le(ticket, 2) + bloco({s(0, "Arquivo recusado")}));
    QTRY_COMPARE(recusado.count(), 1);
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(220));
    QCOMPARE(recusado.at(0).at(1).value<uint16_t>(), ticket);
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Arquivo recusado"));
}

// An answer acts only on the request its ticket recorded.
void TesteRespostasKb70::respostaAOutroPedidoNaoGuarda()
{
    guardarLinhasAntigas();
    QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutKb70Ok);
    QSignalSpy id(m_comandos.get(), &comandos::insMacroKb70Ok);
    // The request has code 129, and both answers reuse its ticket under other codes, 138 and 132.
    // One would replace the layouts and the other would announce an id; the layouts seeded as 99
    // and 3 must still number two.
    const uint16_t outro = pedido(129);
    entregar(resposta(138, outro, lista({{{U(0, 7), s(1, "Novo"), u(2, 0)}}}))
             + resposta(132, outro, bloco({U(0, 3)})));
    QCOMPARE(layouts.count() + id.count(), 0);
    QCOMPARE(m_conf->getLayoutKb70().size(), 2);
    QVERIFY(!macroGuardada(*m_conf, 99).isEmpty());
}

VELTO_REGISTRAR_TESTE(TesteRespostasKb70)

} // namespace tst_respostaskb70

#include "tst_respostaskb70.moc"
