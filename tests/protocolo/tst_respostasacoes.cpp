/*
 * Checks how a client session reacts to server answers about embedded actions: which signals are
 * emitted, in what order, and which rows the store ends up with. Each test records a request with
 * pedido, builds an answer that carries a ticket obtained that way, delivers it over the loopback
 * pair and then looks at the signals and, where it matters, the tables. Spies and connections have
 * to exist before the delivery, because they miss whatever was emitted earlier. Tests that read
 * the KRV410 tables plant old rows first, so that replacing, updating and leaving alone give
 * different results.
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

namespace tst_respostasacoes {

namespace {

// A KRV410 action in the six parameters of its insertion, the reserved byte at id 2.
elemento acaoKRV410(uint32_t id, const QByteArray &nome, uint16_t tempo, const QByteArray &condicao,
                    const QByteArray &acao)
{
    // The time travels last, at id 5, although the function takes it before the two texts.
    return {U(0, id), s(1, nome), u(2, 0), s(3, condicao), s(4, acao), H(5, tempo)};
}

// The same action preceded by its layout's id.
elemento acaoDoLayout(uint32_t laemoid, uint32_t id, const QByteArray &nome, uint16_t tempo,
                      const QByteArray &condicao, const QByteArray &acao)
{
    // The layout's id takes place 0, so each later id is one higher than in acaoKRV410: the name
    // moves from 1 to 2 and the time from 5 to 6.
    return {U(0, laemoid), U(1, id), s(2, nome), u(3, 0), s(4, condicao), s(5, acao), H(6, tempo)};
}

} // namespace

// The answers of the embedded actions (the macro terminals' and the KRV410 actions and
// layouts), fed through a loopback connection into a session with a store.
class TesteRespostasAcoes : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function, and again for each data row,
    // so no row starts with the connection or session of the one before.
    void init();
    void cleanup();

    // Qt Test calls a slot ending in _data to fill the table of the slot with the same name, which
    // then runs once per row. The pairing is by name alone, so both must be renamed together.
    void insercaoComONovoId_data();
    void insercaoComONovoId();
    void insercaoSemIdEInesperada_data();
    void insercaoSemIdEInesperada();
    void exclusaoAceitaEAnuncia();
    void detalheDosQuatroSlots();
    void detalheIncompletoEInesperado();
    void acaoAtualEmAviso_data();
    void acaoAtualEmAviso();
    void acoesKRV410EmDoisChunks();
    void detalheKRV410AtualizaSemDuplicar();
    void paginaDaAcaoAtualKRV410();
    void paginaAlemDe4095Cortada();
    void paginaAusenteEInesperada();
    void layoutsEsvaziamOsVinculos();
    void detalheDoLayoutSubstituiTodosOsVinculos();
    void layoutNoVeiculoComStatusEAcoes();
    void layoutNoVeiculoSoComStatus();
    void layoutNoVeiculoSemChunks();
    void dataDoStatusCortadaEm31();
    void listaVaziaEsvaziaEAnuncia_data();
    void listaVaziaEsvaziaEAnuncia();
    void listaIlegivelEInesperadaEPerdeAConexao_data();
    void listaIlegivelEInesperadaEPerdeAConexao();
    void respostaAOutroPedidoNaoGuarda();

private:
    // One stored action, one layout and one link of the KRV410 tables.
    void guardarKRV410Antigo();
    // Counts the stored rows that the answer with this code would touch, given what
    // guardarKRV410Antigo planted.
    int linhas(int codigo);
    // Gives the signal that announces the answer with this code, as a pointer to member that a
    // QSignalSpy accepts. It lets one test body serve several codes.
    void (comandos::*sinal(int codigo))(uint16_t);
};

void TesteRespostasAcoes::init()
{
    iniciarCliente();
}

void TesteRespostasAcoes::cleanup()
{
    encerrarCliente();
}

void TesteRespostasAcoes::guardarKRV410Antigo()
{
    // Action 99 goes in twice, first under layout 0 and then under layout 98. The tests count on
    // this leaving one action and one link: linhas gives 1 for 168 and also 1 for 177.
    m_conf->insAcaoEmbarcadaKRV410(0, 99, QStringLiteral("velha"), 5, QStringLiteral("c"),
                                   QStringLiteral("a"));
    m_conf->insLayoutAcaoEmbarcadaKRV410(98, QStringLiteral("velho"));
    m_conf->insAcaoEmbarcadaKRV410(98, 99, QStringLiteral("velha"), 5, QStringLiteral("c"),
                                   QStringLiteral("a"));
}

// Codes 168 and 169 share the action table and 175 has the layouts. Whatever else comes in, 177
// included, counts the links of layout 98, the only layout with a planted link.
int TesteRespostasAcoes::linhas(int codigo)
{
    switch (codigo) {
    case 168:
    case 169:
        return int(m_conf->getAcaoEmbarcadaKRV410().size());
    case 175:
        return int(m_conf->getLayoutAcaoEmbarcadaKRV410().size());
    }
    return int(m_conf->getLayoutAcaoEmbarcadaDetalheKRV410(98).size());
}

// Code 176 has no case here and falls to the signal of 177. A test that covers 176 therefore needs
// a spy of its own on getLayoutAcaoEmbarcadaAtualKRV410Ok.
void (comandos::*TesteRespostasAcoes::sinal(int codigo))(uint16_t)
{
    switch (codigo) {
    case 168:
        return &comandos::getAcaoEmbarcadaKRV410Ok;
    case 169:
        return &comandos::getAcaoEmbarcadaDetalheKRV410Ok;
    case 175:
        return &comandos::getLayoutAcaoEmbarcadaKRV410Ok;
    }
    return &comandos::getLayoutAcaoEmbarcadaDetalheKRV410Ok;
}

void TesteRespostasAcoes::insercaoComONovoId_data()
{
    // The column aceitos tells whether comandoAceito must follow the insertion signal: 1 for code
    // 86, 0 for code 166.
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("aceitos");
    QTest::newRow("86 anuncia e aceita") << 86 << 1;
    QTest::newRow("166 só anuncia") << 166 << 0;
}

// Both signals append to one list, so the comparison checks their order as well as their presence.
// For 86 the list must read "ins", then "aceito"; for 166 it must stop after "ins".
void TesteRespostasAcoes::insercaoComONovoId()
{
    QFETCH(int, codigo);
    QFETCH(int, aceitos);
    const uint16_t ticket = pedido(codigo);
    // The lambdas hold this list by reference, so what they record has to arrive before the
    // function returns.
    QStringList ordem;
    connect(m_comandos.get(), &comandos::insAcaoEmbarcadaOk, this,
            [&](uint16_t t, uint32_t id) { ordem << QStringLiteral("ins %1 %2").arg(t).arg(id); });
    // Both insertion signals write the same text, which lets a single expected list serve both
    // codes.
    connect(m_comandos.get(), &comandos::insAcaoEmbarcadaKRV410Ok, this,
            [&](uint16_t t, uint32_t id) { ordem << QStringLiteral("ins %1 %2").arg(t).arg(id); });
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&](uint16_t c, uint16_t t) {
        // Acceptances that carry another ticket stay out of the list.
        if (t == ticket)
            ordem << QStringLiteral("aceito %1").arg(c);
    });
    entregar(resposta(uint16_t(codigo), ticket, bloco({U(0, 55)})));
    QStringList esperado{QStringLiteral("ins %1 55").arg(ticket)};
    if (aceitos)
        esperado << QStringLiteral("aceito %1").arg(codigo);
    QCOMPARE(ordem, esperado);
}

void TesteRespostasAcoes::insercaoSemIdEInesperada_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("86") << 86;
    QTest::newRow("166") << 166;
}

// The block has a parameter 1 but no parameter 0, where the new id is looked for. Neither
// insertion signal may appear, whichever code the row uses; adding the two counts checks both at
// once.
void TesteRespostasAcoes::insercaoSemIdEInesperada()
{
    QFETCH(int, codigo);
    QSignalSpy ins(m_comandos.get(), &comandos::insAcaoEmbarcadaOk);
    QSignalSpy insKRV410(m_comandos.get(), &comandos::insAcaoEmbarcadaKRV410Ok);
    entregarInesperada(resposta(uint16_t(codigo), pedido(codigo), bloco({s(1, "x")})));
    QCOMPARE(ins.count() + insKRV410.count(), 0);
}

// The order is the reverse of the insertion by code 86: here the acceptance comes first and the
// specific signal after it. An empty block is enough, as the answer has nothing to report beyond
// its ticket.
void TesteRespostasAcoes::exclusaoAceitaEAnuncia()
{
    const uint16_t ticket = pedido(87, 9u);
    QStringList ordem;
    connect(m_comandos.get(), &comandos::comandoAceito, this,
            [&](uint16_t c, uint16_t t) { ordem << QStringLiteral("aceito %1 %2").arg(c).arg(t); });
    connect(m_comandos.get(), &comandos::excluirAcaoEmbarcadaOk, this,
            [&](uint16_t t) { ordem << QStringLiteral("excluida %1").arg(t); });
    entregar(resposta(87, ticket, bloco({})));
    QCOMPARE(ordem, (QStringList{QStringLiteral("aceito 87 %1").arg(ticket),
                                 QStringLiteral("excluida %1").arg(ticket)}));
}

// After the name at id 0 come four slots of three parameters, a number and two texts. Counting
// slots from 0, slot n starts at id 1 + 3n, so slot 2 takes ids 7, 8 and 9. Its empty texts must
// come through as empty, without shifting the slot after it.
void TesteRespostasAcoes::detalheDosQuatroSlots()
{
    const uint16_t ticket = pedido(89, 4u);
    QSignalSpy detalhe(m_comandos.get(), &comandos::getAcaoEmbarcadaDetalheOk);
    // The name is sent as Latin-1 bytes, E7 and E3, and must reach the signal as "Ação".
    entregar(resposta(
        89, ticket,
        bloco({s(0, "A\xE7\xE3o"), u(1, 10), s(2, "c1"), s(3, "a1"), u(4, 20), s(5, "c2"),
               s(6, "a2"), u(7, 254), s(8, ""), s(9, ""), u(10, 1), s(11, "c4"), s(12, "a4")})));
    QCOMPARE(detalhe.count(), 1);
    const QVariantList a = detalhe.at(0);
    QCOMPARE(a.at(0).value<uint16_t>(), ticket);
    QCOMPARE(a.at(1).toString(), QStringLiteral("Ação"));
    // Comparing as text lets numbers and strings share one loop. The signal's arguments 0 and 1
    // are the ticket and the name, so value i sits at 2 + i: the last one, "a4", has i = 11 and is
    // argument 13.
    const QVariantList esperado{10, "c1", "a1", 20, "c2", "a2", 254, "", "", 1, "c4", "a4"};
    for (int i = 0; i < esperado.size(); ++i)
        QCOMPARE(a.at(2 + i).toString(), esperado.at(i).toString());
}

// Only id 12, the second text of the last slot, is left out. Twelve parameters out of thirteen are
// not enough: no detail is announced, not even for the three complete slots.
void TesteRespostasAcoes::detalheIncompletoEInesperado()
{
    QSignalSpy detalhe(m_comandos.get(), &comandos::getAcaoEmbarcadaDetalheOk);
    entregarInesperada(
        resposta(89, pedido(89, 4u),
                 bloco({s(0, "A"), u(1, 10), s(2, "c1"), s(3, "a1"), u(4, 20), s(5, "c2"),
                        s(6, "a2"), u(7, 254), s(8, ""), s(9, ""), u(10, 1), s(11, "c4")})));
    QCOMPARE(detalhe.count(), 0);
}

void TesteRespostasAcoes::acaoAtualEmAviso_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("com o nome") << bloco({U(0, 3), s(1, "Sirene")}) << QStringLiteral("Sirene");
    // An id without a name and an empty block both lead to the notice that there is no action.
    // Here a missing parameter is a normal answer, unlike in the insertions and the detail.
    QTest::newRow("só o id") << bloco({U(0, 3)}) << QStringLiteral("Nenhuma Ação Embarcada.");
    QTest::newRow("bloco vazio") << bloco({}) << QStringLiteral("Nenhuma Ação Embarcada.");
}

void TesteRespostasAcoes::acaoAtualEmAviso()
{
    QFETCH(QByteArray, corpo);
    QFETCH(QString, texto);
    // Two signals share the name novoEvento. The one from comandos carries the notice under test;
    // the one from the client must stay silent, which shows that the answer was not taken as
    // unexpected.
    QSignalSpy aviso(m_comandos.get(), &comandos::novoEvento);
    QSignalSpy inesperada(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(90, pedido(90), corpo));
    QCOMPARE(aviso.count(), 1);
    QCOMPARE(aviso.at(0).at(0).value<uint16_t>(), uint16_t(8));
    // The second argument is a list holding the title and then the text, so both are compared in
    // one step.
    QCOMPARE(aviso.at(0).at(1).toList(),
             (QVariantList{QStringLiteral("Ação Embarcada Atual"), texto}));
    QCOMPARE(inesperada.count(), 0);
}

// The list replaces the table: planted action 99 must be gone and just the three delivered ones
// left. Two chunks still give a single announcement, and the rows of the second chunk join those
// of the first instead of replacing them.
void TesteRespostasAcoes::acoesKRV410EmDoisChunks()
{
    guardarKRV410Antigo();
    const uint16_t ticket = pedido(168);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getAcaoEmbarcadaKRV410Ok);
    entregar(resposta(168, ticket,
                      lista({{{U(0, 1), s(1, "Sirene")}, {U(0, 2), s(1, "Trava ba\xFA")}},
                             {{U(0, 3), s(1, "Pisca")}}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(
        m_conf->getAcaoEmbarcadaKRV410(),
        (QList<QStringList>{{"1", "Sirene"}, {"2", QStringLiteral("Trava baú")}, {"3", "Pisca"}}));
    // The list carries no rule: time 0 and empty texts.
    QCOMPARE(m_conf->getAcaoEmbarcadaKRV410(2),
             (QStringList{"2", QStringLiteral("Trava baú"), "0", "", ""}));
}

// The detail has the id of the planted action, so the row must be rewritten and the count stay at
// 1. The time 300 needs more than one byte: cut to eight bits it would be read back as 44.
void TesteRespostasAcoes::detalheKRV410AtualizaSemDuplicar()
{
    guardarKRV410Antigo();
    const uint16_t ticket = pedido(169, 99u);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getAcaoEmbarcadaDetalheKRV410Ok);
    entregar(resposta(169, ticket, lista({{acaoKRV410(99, "Nova", 300, "E1", "S2")}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(m_conf->getAcaoEmbarcadaKRV410().size(), 1);
    QCOMPARE(m_conf->getAcaoEmbarcadaKRV410(99), (QStringList{"99", "Nova", "300", "E1", "S2"}));
    // A detail adds no link, and leaves the layout's.
    QCOMPARE(m_conf->getLayoutAcaoEmbarcadaDetalheKRV410(98).size(), 1);
}

void TesteRespostasAcoes::paginaDaAcaoAtualKRV410()
{
    const uint16_t ticket = pedido(170, 1234u);
    // QOverload picks the signal by its argument types, here the ticket and the text.
    QSignalSpy pagina(m_comandos.get(),
                      QOverload<uint16_t, QString>::of(&comandos::getAcaoEmbarcadaAtualKRV410Ok));
    // The tags must arrive untouched; only the Latin-1 bytes are converted.
    entregar(resposta(170, ticket, bloco({s(0, "<b>A\xE7\xE3o</b>")})));
    QCOMPARE(pagina.count(), 1);
    QCOMPARE(pagina.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(pagina.at(0).at(1).toString(), QStringLiteral("<b>Ação</b>"));
}

// Of the 5000 characters the first 4095 are announced and the other 905 dropped. Excess length
// shortens the page but does not make the answer unexpected.
void TesteRespostasAcoes::paginaAlemDe4095Cortada()
{
    QSignalSpy pagina(m_comandos.get(),
                      QOverload<uint16_t, QString>::of(&comandos::getAcaoEmbarcadaAtualKRV410Ok));
    entregar(resposta(170, pedido(170, 1u), bloco({s(0, QByteArray(5000, 'h'))})));
    QCOMPARE(pagina.count(), 1);
    QCOMPARE(pagina.at(0).at(1).toString(), QString(4095, QLatin1Char('h')));
}

// A block without parameter 0 is refused, so no empty page is announced in its place.
void TesteRespostasAcoes::paginaAusenteEInesperada()
{
    QSignalSpy pagina(m_comandos.get(),
                      QOverload<uint16_t, QString>::of(&comandos::getAcaoEmbarcadaAtualKRV410Ok));
    entregarInesperada(resposta(170, pedido(170, 1u), bloco({})));
    QCOMPARE(pagina.count(), 0);
}

// A new list of layouts replaces the old one and also clears the links, since those of layout 98
// would point at a layout that is no longer stored. The actions themselves stay: action 99 is
// still counted at the end.
void TesteRespostasAcoes::layoutsEsvaziamOsVinculos()
{
    guardarKRV410Antigo();
    const uint16_t ticket = pedido(175);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaKRV410Ok);
    entregar(
        resposta(175, ticket, lista({{{U(0, 4), s(1, "Frota Sul")}, {U(0, 5), s(1, "Ba\xFA")}}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(m_conf->getLayoutAcaoEmbarcadaKRV410(),
             (QList<QStringList>{{"4", "Frota Sul"}, {"5", QStringLiteral("Baú")}}));
    QVERIFY(m_conf->getLayoutAcaoEmbarcadaDetalheKRV410(98).isEmpty());
    QCOMPARE(m_conf->getAcaoEmbarcadaKRV410().size(), 1);
}

// The answer is about layout 4, yet the link of layout 98 must go too: the links are replaced as a
// whole and not layout by layout.
void TesteRespostasAcoes::detalheDoLayoutSubstituiTodosOsVinculos()
{
    guardarKRV410Antigo();
    const uint16_t ticket = pedido(177, 4u);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaDetalheKRV410Ok);
    entregar(resposta(177, ticket,
                      lista({{acaoDoLayout(4, 99, "Velha revista", 10, "E1", "S1"),
                              acaoDoLayout(4, 7, "Sirene", 20, "E2", "S2")},
                             {acaoDoLayout(4, 8, "Pisca", 30, "E3", "S3")}})));
    QCOMPARE(anunciado.count(), 1);
    QVERIFY(m_conf->getLayoutAcaoEmbarcadaDetalheKRV410(98).isEmpty());
    // The rows are expected in the order of the answer, 99, 7, 8, across both chunks and not
    // sorted by id.
    QCOMPARE(m_conf->getLayoutAcaoEmbarcadaDetalheKRV410(4),
             (QList<QStringList>{{"99", "Velha revista", "10", "E1", "S1"},
                                 {"7", "Sirene", "20", "E2", "S2"},
                                 {"8", "Pisca", "30", "E3", "S3"}}));
    // Action 99 was already stored, so 7 and 8 bring the total to 3, not 4.
    QCOMPARE(m_conf->getAcaoEmbarcadaKRV410().size(), 3);
}

// The first element of the first chunk is the status with its date; everything after it is an
// action. The second chunk has no status of its own, so its first element must already count as an
// action. The signal brings the ticket, the rows, the status and the date, in that order.
void TesteRespostasAcoes::layoutNoVeiculoComStatusEAcoes()
{
    const uint16_t ticket = pedido(176, 1234u);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaAtualKRV410Ok);
    entregar(resposta(
        176, ticket,
        lista({{{u(0, 'E'), s(1, "2026-02-01 10:00:00")}, {s(0, "x"), U(1, 7), s(2, "Sirene")}},
               {{s(0, "y"), U(1, 8), s(2, "Pisca")}}})));
    QCOMPARE(anunciado.count(), 1);
    const QVariantList a = anunciado.at(0);
    QCOMPARE(a.at(0).value<uint16_t>(), ticket);
    QCOMPARE(a.at(1).value<QList<QStringList>>(),
             (QList<QStringList>{{"x", "7", "Sirene"}, {"y", "8", "Pisca"}}));
    QCOMPARE(a.at(2).value<char>(), 'E');
    QCOMPARE(a.at(3).toString(), QStringLiteral("2026-02-01 10:00:00"));
}

// With a status and no actions the announcement still comes, with an empty list. The date is
// handed on as the text received, so a day without a time is accepted.
void TesteRespostasAcoes::layoutNoVeiculoSoComStatus()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaAtualKRV410Ok);
    entregar(resposta(176, pedido(176, 1u), lista({{{u(0, 'P'), s(1, "2026-02-01")}}})));
    QCOMPARE(anunciado.count(), 1);
    QVERIFY(anunciado.at(0).at(1).value<QList<QStringList>>().isEmpty());
    QCOMPARE(anunciado.at(0).at(2).value<char>(), 'P');
    QCOMPARE(anunciado.at(0).at(3).toString(), QStringLiteral("2026-02-01"));
}

// A list of no chunks has no status element either. It still counts as an answer: the signal fires
// with no rows, a zero character and an empty date.
void TesteRespostasAcoes::layoutNoVeiculoSemChunks()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaAtualKRV410Ok);
    entregar(resposta(176, pedido(176, 1u), hexa("00")));
    QCOMPARE(anunciado.count(), 1);
    QVERIFY(anunciado.at(0).at(1).value<QList<QStringList>>().isEmpty());
    QCOMPARE(anunciado.at(0).at(2).value<char>(), '\0');
    QCOMPARE(anunciado.at(0).at(3).toString(), QString());
}

// A date of 40 characters is cut to 31 and the reading goes on, as the action after it shows. That
// action has no parameter 2, and its name becomes an empty text instead of costing the row.
void TesteRespostasAcoes::dataDoStatusCortadaEm31()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaAtualKRV410Ok);
    entregar(resposta(176, pedido(176, 1u),
                      lista({{{u(0, 'C'), s(1, QByteArray(40, 'd'))}, {s(0, "x"), U(1, 7)}}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(3).toString(), QString(31, QLatin1Char('d')));
    QCOMPARE(anunciado.at(0).at(1).value<QList<QStringList>>(),
             (QList<QStringList>{{"x", "7", ""}}));
}

void TesteRespostasAcoes::listaVaziaEsvaziaEAnuncia_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<int>("restantes");
    // These three lists replace what they cover, so nothing may remain, whether the answer has no
    // chunks or one chunk whose array is empty.
    for (const int codigo : {168, 175, 177}) {
        const QByteArray nome = QByteArray::number(codigo);
        QTest::newRow(nome + " sem chunks") << codigo << hexa("00") << 0;
        QTest::newRow(nome + " array sem elementos")
            << codigo << hexa("01 00 06 00 01 00 02 00 00 00") << 0;
    }
    // A detail only adds: nothing is emptied.
    QTest::newRow("169 sem chunks") << 169 << hexa("00") << 1;
}

void TesteRespostasAcoes::listaVaziaEsvaziaEAnuncia()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QFETCH(int, restantes);
    guardarKRV410Antigo();
    // Confirms that there is a row to lose; without it, finding 0 at the end would prove nothing.
    QCOMPARE(linhas(codigo), 1);
    QSignalSpy anuncio(m_comandos.get(), sinal(codigo));
    const uint16_t ticket = pedido(codigo);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    QCOMPARE(anuncio.count(), 1);
    QCOMPARE(anuncio.at(0).at(0).value<uint16_t>(), ticket);
    // Gives 0 for the lists that replace and 1 for 169, whose planted action has to survive.
    QCOMPARE(linhas(codigo), restantes);
}

void TesteRespostasAcoes::listaIlegivelEInesperadaEPerdeAConexao_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    // A chunk of id 255 is the server's failure; a chunk cut short waits for bytes that never
    // come.
    for (const int codigo : {168, 169, 175, 176, 177}) {
        const QByteArray nome = QByteArray::number(codigo);
        // The bytes of the second row match the accepted "array sem elementos" body except for the
        // first, 02 instead of 01, which promises a chunk that is not sent.
        QTest::newRow(nome + " chunk 255") << codigo << hexa("02 FF 00 00");
        QTest::newRow(nome + " segundo chunk ausente")
            << codigo << hexa("02 00 06 00 01 00 02 00 00 00");
    }
}

// Nothing of a list read in part is stored: the old rows stay.
void TesteRespostasAcoes::listaIlegivelEInesperadaEPerdeAConexao()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    guardarKRV410Antigo();
    // For 176 the function sinal returns the signal of 177, so this spy watches the one that 176
    // really has.
    QSignalSpy atual(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaAtualKRV410Ok);
    QSignalSpy anuncio(m_comandos.get(), sinal(codigo));
    entregarIlegivel(resposta(uint16_t(codigo), pedido(codigo), corpo));
    QCOMPARE(anuncio.count() + atual.count(), 0);
    // For 176 linhas would count the links of layout 98, which say nothing about that answer.
    if (codigo != 176)
        QCOMPARE(linhas(codigo), 1);
}

// An answer acts only on the request its ticket recorded.
void TesteRespostasAcoes::respostaAOutroPedidoNaoGuarda()
{
    guardarKRV410Antigo();
    QSignalSpy acoes(m_comandos.get(), &comandos::getAcaoEmbarcadaKRV410Ok);
    QSignalSpy ins(m_comandos.get(), &comandos::insAcaoEmbarcadaKRV410Ok);
    // The ticket belongs to a request of code 175, while the answers that use it have codes 168
    // and 166. Neither may announce anything, and action 99 must not give way to "Nova".
    const uint16_t layouts = pedido(175);
    entregar(resposta(168, layouts, lista({{{U(0, 1), s(1, "Nova")}}}))
             + resposta(166, layouts, bloco({U(0, 55)})));
    QCOMPARE(acoes.count() + ins.count(), 0);
    QCOMPARE(m_conf->getAcaoEmbarcadaKRV410(), (QList<QStringList>{{"99", "velha"}}));
}

VELTO_REGISTRAR_TESTE(TesteRespostasAcoes)

} // namespace tst_respostasacoes

#include "tst_respostasacoes.moc"
