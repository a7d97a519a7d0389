/*
 * Checks what the client stores, announces and refuses when the server answers requests about
 * logins, their vehicle links, notes and access restrictions. A test records a request with
 * pedido(), which gives back a ticket, builds the bytes of an answer bearing that ticket and
 * delivers them over the loopback connection. It then looks at the signals of m_comandos and at
 * the tables of m_conf. Spies and recorders have to be attached before the delivery, since they
 * see nothing emitted earlier. Many tests first put a row in the store, so that a wrong deletion
 * or replacement shows.
 */
#include "dados/dadoslogin.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_respostaslogins {

namespace {

// The lowest bit that does not fit in 32 bits: a mask narrowed on its way into the store would
// lose it, and the comparison would fail.
constexpr uint64_t BIT_32 = uint64_t(1) << 32;
// The highest bit of a 64-bit mask, the one a signed conversion would take for the sign.
constexpr uint64_t BIT_63 = uint64_t(1) << 63;

elemento login(uint32_t logoid, const QByteArray &nome, uint64_t visualizacao, uint64_t comando,
               uint64_t especial)
{
    return {U(0, logoid),  s(1, "login" + QByteArray::number(logoid)),
            s(2, nome),    s(3, nome.toLower() + "@empresa.com.br"),
            s(4, "senha"), L(5, visualizacao),
            L(6, comando), L(7, especial)};
}

// What a login insert or update keeps with its ticket.
QVariantList guardadosLogin(const QVariant &primeiro, const QString &nome, uint64_t visualizacao)
{
    // The values are told apart by position alone, so their order has to stay. The first one is
    // the login's text for an insert (59) but its numeric id for an update (66). The masks are
    // cast to quint64 because QVariant's constructors are ambiguous where uint64_t is an unsigned
    // long.
    return {primeiro,
            nome,
            QStringLiteral("ana@empresa.com.br"),
            QStringLiteral("s3nh4"),
            quint64(visualizacao),
            quint64(0x4),
            quint64(BIT_63)};
}

} // namespace

// The answers of the operator logins, notes and IP-restriction profiles, fed through a
// loopback connection into a session with a store.
class TesteRespostasLogins : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each data row. A slot whose name ends in
    // _data supplies the rows of the slot it is named after.
    void init();
    void cleanup();

    void loginsSubstituemATabela();
    void loginsIlegiveisNaoApagamATabela_data();
    void loginsIlegiveisNaoApagamATabela();
    void textosCortadosEVaziosPorElemento();
    void respostaAOutroPedidoNaoToca();
    void loginInseridoComoFoiEnviado();
    void insercaoSemIdFalha_data();
    void insercaoSemIdFalha();
    void loginAtualizadoMantemOLogin();
    void loginExcluidoMantemVinculos();
    void vinculosSaoDoUltimoLogin();
    void vinculosIlegiveisNaoApagamATabela();
    void notasNaOrdemDaResposta();
    void notasVazias();
    void linhasDeRestricao_data();
    void linhasDeRestricao();
    void recusasComOTextoDoServidor_data();
    void recusasComOTextoDoServidor();

private:
    // The logins of the store, without the row of column names: id, login, name.
    QList<QStringList> logins() const;
    // Records the answer signals in the order they come.
    void gravarSinais();
    // One text per signal, such as "logins 7" or "aceito 59 7", so that a single comparison checks
    // the kind, the ticket and the order at once.
    QStringList m_sinais;
};

void TesteRespostasLogins::init()
{
    iniciarCliente();
    // Qt Test uses the same object for every row, so without this the log of one test would run
    // into the next.
    m_sinais.clear();
}

// Runs after a failed test as well, because a failed QCOMPARE merely returns from the test
// function.
void TesteRespostasLogins::cleanup()
{
    encerrarCliente();
}

QList<QStringList> TesteRespostasLogins::logins() const
{
    QList<QStringList> linhas;
    const QList<QStringList> tabela = m_conf->getLogins();
    // Counting from 1 leaves out the column names; a table that holds nothing else gives an empty
    // list.
    for (int i = 1; i < tabela.size(); ++i)
        linhas.append(tabela.at(i).mid(0, 3));
    return linhas;
}

// Call it once per test, after init() has made the client and before the delivery. A second call
// would connect the lambdas again, and each signal would be logged twice.
void TesteRespostasLogins::gravarSinais()
{
    connect(m_comandos.get(), &comandos::getLoginsOk, this,
            [this](uint16_t ticket) { m_sinais.append(QStringLiteral("logins %1").arg(ticket)); });
    connect(m_comandos.get(), &comandos::comandoAceito, this,
            [this](uint16_t codigo, uint16_t ticket) {
                m_sinais.append(QStringLiteral("aceito %1 %2").arg(codigo).arg(ticket));
            });
}

void TesteRespostasLogins::loginsSubstituemATabela()
{
    // The answer does not name login 99, so it must be gone at the end. Merging the answer into
    // the table instead of replacing it would leave four rows.
    m_conf->insLogin(99, QStringLiteral("antigo"), QStringLiteral("Antigo"), QString(), QString(),
                     1, 1, 1);
    gravarSinais();
    const uint16_t ticket = pedido(62);
    // Two chunks with the ids out of order, 3 and 1 and then 2. The rows are expected back as 1,
    // 2, 3, and from both chunks.
    entregar(resposta(
        62, ticket,
        lista({{login(3, "Jo\xE3o", BIT_32 | 1, ~uint64_t(0), 0), login(1, "Ana", 0, 0x4, BIT_63)},
               {login(2, "Bia", 2, 0, 0)}})));
    // A single announcement for the whole list, not one per chunk, and no comandoAceito for a mere
    // query.
    QCOMPARE(m_sinais, QStringList{QStringLiteral("logins %1").arg(ticket)});
    QCOMPARE(logins(), (QList<QStringList>{{"1", "login1", "Ana"},
                                           {"2", "login2", "Bia"},
                                           {"3", "login3", QStringLiteral("Jo\u00E3o")}}));
    const dadosLogin joao = m_conf->getLogin(3);
    QCOMPARE(joao.getEmail(), QStringLiteral("jo\u00E3o@empresa.com.br"));
    QCOMPARE(joao.getSenha(), QStringLiteral("senha"));
    // The three masks are checked with different values, on bits that a 32-bit or signed passage
    // would spoil: bit 32, all 64 bits, and bit 63.
    QCOMPARE(joao.getPermissaoVisualizacao(), BIT_32 | 1);
    QCOMPARE(joao.getPermissaoComando(), ~uint64_t(0));
    QCOMPARE(m_conf->getLogin(1).getPermissaoEspecial(), BIT_63);
}

// A list that cannot be read whole leaves the table as it was: it is emptied only once the
// whole answer is in.
void TesteRespostasLogins::loginsIlegiveisNaoApagamATabela_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("sem a contagem de chunks") << QByteArray();
    // The first byte of the list carries the number of chunks. Overwriting it with 2 announces a
    // second chunk that never comes.
    QTest::newRow("segundo chunk ausente")
        << lista({{login(1, "Ana", 0, 0, 0)}}).replace(0, 1, "\x02");
    // The last three bytes are missing while the length announced for the chunk stays as it was.
    QTest::newRow("chunk mais curto que o anunciado")
        << lista({{login(1, "Ana", 0, 0, 0)}}).chopped(3);
}

void TesteRespostasLogins::loginsIlegiveisNaoApagamATabela()
{
    QFETCH(QByteArray, corpo);
    // This row is the witness: it has to be the only one left after the failed reading, and
    // getLoginsOk must stay silent.
    m_conf->insLogin(99, QStringLiteral("antigo"), QStringLiteral("Antigo"), QString(), QString(),
                     1, 1, 1);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getLoginsOk);
    entregarIlegivel(resposta(62, pedido(62), corpo));
    QCOMPARE(anunciado.count(), 0);
    QCOMPARE(logins(), (QList<QStringList>{{"99", "antigo", "Antigo"}}));
}

// Every text is kept in 511 bytes; a field an element lacks is empty, never the one before.
void TesteRespostasLogins::textosCortadosEVaziosPorElemento()
{
    const uint16_t ticket = pedido(62);
    // Element 1 has a name of 600 letters, an e-mail and a mask; element 2 brings just its id and
    // login.
    entregar(
        resposta(62, ticket,
                 lista({{{U(0, 1), s(1, "a"), s(2, QByteArray(600, 'n')), s(3, "e@x"), L(5, 9)},
                         {U(0, 2), s(1, "b")}}})));
    const dadosLogin primeiro = m_conf->getLogin(1);
    QCOMPARE(primeiro.getNome(), QString(511, QLatin1Char('n')));
    QCOMPARE(primeiro.getPermissaoVisualizacao(), uint64_t(9));
    // Had the reader carried values over from element 1, login 2 would show 511 letters n, "e@x"
    // and the mask 9 here.
    const dadosLogin segundo = m_conf->getLogin(2);
    QCOMPARE(segundo.getLogin(), QStringLiteral("b"));
    QCOMPARE(segundo.getNome(), QString());
    QCOMPARE(segundo.getEmail(), QString());
    QCOMPARE(segundo.getPermissaoVisualizacao(), uint64_t(0));
}

// An answer acts only on the request its ticket recorded: the list is read and dropped.
void TesteRespostasLogins::respostaAOutroPedidoNaoToca()
{
    m_conf->insLogin(5, QStringLiteral("ana"), QStringLiteral("Ana"), QString(), QString(), 0, 0,
                     0);
    // Login 5 and its link to 12 are what the four misplaced answers below could damage.
    m_conf->insLogin_veiculo(5, 12);
    gravarSinais();
    QSignalSpy vinculos(m_comandos.get(), &comandos::getAssociacaoLoginVeiculoOk);
    // The ticket belongs to a request with code 129, yet it keeps the id 5, so a deletion that
    // trusted the ticket without comparing codes would hit a login that exists.
    const uint16_t outro = pedido(129, QVariantList{5u});
    // Taken at face value, these answers would replace the logins, replace the links, delete login
    // 5 and insert login 8. They go out in one piece, so each body also has to be read to its end
    // or the next answer would be read from the wrong place.
    entregar(resposta(62, outro, lista({{login(1, "Bia", 0, 0, 0)}}))
             + resposta(68, outro, lista({{{U(0, 40)}}})) + resposta(61, outro, bloco({}))
             + resposta(59, outro, bloco({U(0, 8)})));
    QVERIFY(m_sinais.isEmpty());
    QCOMPARE(vinculos.count(), 0);
    QCOMPARE(logins(), (QList<QStringList>{{"5", "ana", "Ana"}}));
    QCOMPARE(m_conf->getLogin_veiculo(5), QStringList{"12"});
}

void TesteRespostasLogins::loginInseridoComoFoiEnviado()
{
    gravarSinais();
    const QString nome = QStringLiteral("Ana Concei\u00E7\u00E3o");
    // The answer brings nothing but the new id, 77. Everything else the store receives comes from
    // the values kept here with the ticket.
    const uint16_t ticket = pedido(59, guardadosLogin(QStringLiteral("ana"), nome, BIT_32 | 0x10));
    entregar(resposta(59, ticket, bloco({U(0, 77)})));
    // The order counts: the changed list is announced before the acceptance, so whoever reacts to
    // comandoAceito finds the login already stored.
    QCOMPARE(m_sinais, (QStringList{QStringLiteral("logins %1").arg(ticket),
                                    QStringLiteral("aceito 59 %1").arg(ticket)}));
    const dadosLogin ana = m_conf->getLogin(77);
    QCOMPARE(ana.getLogoid(), 77u);
    QCOMPARE(ana.getLogin(), QStringLiteral("ana"));
    QCOMPARE(ana.getNome(), nome);
    QCOMPARE(ana.getEmail(), QStringLiteral("ana@empresa.com.br"));
    QCOMPARE(ana.getSenha(), QStringLiteral("s3nh4"));
    QCOMPARE(ana.getPermissaoVisualizacao(), BIT_32 | 0x10);
    QCOMPARE(ana.getPermissaoComando(), uint64_t(0x4));
    QCOMPARE(ana.getPermissaoEspecial(), BIT_63);
}

// An insert whose answer names no login failed: the operator is told, nothing is stored, and
// the answer is reported as unexpected instead of passing for a success.
void TesteRespostasLogins::insercaoSemIdFalha_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("bloco vazio") << bloco({});
    // A number is present, but in field 1; it must not be taken for the id, which is expected in
    // field 0.
    QTest::newRow("só outro parâmetro") << bloco({U(1, 77)});
}

void TesteRespostasLogins::insercaoSemIdFalha()
{
    QFETCH(QByteArray, corpo);
    // Has to exist before the delivery in order to catch the notification that the answer
    // provokes.
    GravadorNotificacoes avisos;
    gravarSinais();
    const uint16_t ticket
        = pedido(59, guardadosLogin(QStringLiteral("ana"), QStringLiteral("Ana"), 0));
    entregarInesperada(resposta(59, ticket, corpo));
    QVERIFY(m_sinais.isEmpty());
    QVERIFY(logins().isEmpty());
    QCOMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().first().tipo, Notificador::Tipo::Critico);
    QCOMPARE(avisos.vistas().first().titulo, QStringLiteral("Inserir login"));
    QCOMPARE(avisos.vistas().first().texto, QStringLiteral("Erro ao inserir login."));
}

void TesteRespostasLogins::loginAtualizadoMantemOLogin()
{
    // An update's ticket holds the id where an insert's holds the login, so the text "ana" can
    // only survive by being kept from this row.
    m_conf->insLogin(5, QStringLiteral("ana"), QStringLiteral("Ana"), QString(), QString(), 0, 0,
                     0);
    gravarSinais();
    const uint16_t ticket = pedido(66, guardadosLogin(5u, QStringLiteral("Ana Maria"), BIT_63));
    // The id 1 and the text "ignorado" in the answer have no effect on login 5: the row to change
    // and its new values come from the ticket.
    entregar(resposta(66, ticket, bloco({U(0, 1), s(1, "ignorado")})));
    QCOMPARE(m_sinais, (QStringList{QStringLiteral("logins %1").arg(ticket),
                                    QStringLiteral("aceito 66 %1").arg(ticket)}));
    const dadosLogin ana = m_conf->getLogin(5);
    QCOMPARE(ana.getLogin(), QStringLiteral("ana"));
    QCOMPARE(ana.getNome(), QStringLiteral("Ana Maria"));
    QCOMPARE(ana.getSenha(), QStringLiteral("s3nh4"));
    QCOMPARE(ana.getPermissaoVisualizacao(), BIT_63);
}

void TesteRespostasLogins::loginExcluidoMantemVinculos()
{
    m_conf->insLogin(5, QStringLiteral("ana"), QStringLiteral("Ana"), QString(), QString(), 0, 0,
                     0);
    m_conf->insLogin(6, QStringLiteral("bia"), QStringLiteral("Bia"), QString(), QString(), 0, 0,
                     0);
    m_conf->insLogin_veiculo(5, 12);
    gravarSinais();
    // The answer to a deletion is empty, so the id to delete is the one kept with the ticket.
    // Login 6 is there to show that no other row goes.
    const uint16_t ticket = pedido(61, QVariantList{5u});
    entregar(resposta(61, ticket, bloco({})));
    QCOMPARE(m_sinais, (QStringList{QStringLiteral("logins %1").arg(ticket),
                                    QStringLiteral("aceito 61 %1").arg(ticket)}));
    QCOMPARE(logins(), (QList<QStringList>{{"6", "bia", "Bia"}}));
    // Deleting the login removes its row alone; the link from 5 to 12 stays in its own table.
    QCOMPARE(m_conf->getLogin_veiculo(5), QStringList{"12"});
}

void TesteRespostasLogins::vinculosSaoDoUltimoLogin()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getAssociacaoLoginVeiculoOk);
    const uint16_t deB = pedido(68, QVariantList{8u});
    // The vehicles of both chunks are joined in the order sent: 30 and 31 from the first, 32 from
    // the second.
    entregar(resposta(68, deB, lista({{{U(0, 30)}, {U(0, 31)}}, {{U(0, 32)}}})));
    QCOMPARE(m_conf->getLogin_veiculo(8), (QStringList{"30", "31", "32"}));

    const uint16_t deA = pedido(68, QVariantList{5u});
    entregar(resposta(68, deA, lista({{{U(0, 12)}}, {{U(0, 13)}}})));
    QCOMPARE(m_conf->getLogin_veiculo(5), (QStringList{"12", "13"}));
    // The table holds the links of one login at a time: the answer about login 5 has put out those
    // of login 8.
    QVERIFY(m_conf->getLogin_veiculo(8).isEmpty());

    QCOMPARE(anunciado.count(), 2);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), deB);
    // The login's id is not in the answer; the signal takes it from the request, which is why each
    // ticket is paired with its own id.
    QCOMPARE(anunciado.at(0).at(1).value<uint32_t>(), 8u);
    QCOMPARE(anunciado.at(1).at(0).value<uint16_t>(), deA);
    QCOMPARE(anunciado.at(1).at(1).value<uint32_t>(), 5u);
}

void TesteRespostasLogins::vinculosIlegiveisNaoApagamATabela()
{
    // Links of another login than the one asked about. A complete answer for 5 would clear them,
    // so their survival shows that nothing is emptied before the reading succeeds.
    m_conf->insLogin_veiculo(8, 30);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getAssociacaoLoginVeiculoOk);
    entregarIlegivel(
        resposta(68, pedido(68, QVariantList{5u}), lista({{{U(0, 12)}}}).replace(0, 1, "\x02")));
    QCOMPARE(anunciado.count(), 0);
    QCOMPARE(m_conf->getLogin_veiculo(8), QStringList{"30"});
    QVERIFY(m_conf->getLogin_veiculo(5).isEmpty());
}

void TesteRespostasLogins::notasNaOrdemDaResposta()
{
    QSignalSpy notas(m_comandos.get(), &comandos::getNotasOk);
    const uint16_t ticket = pedido(58);
    // The second note has no author and the third has no text. The texts are Latin-1, as the bytes
    // \xE3 show.
    entregar(resposta(58, ticket,
                      lista({{{s(0, "Pneu trocado"), s(1, "2026-03-02 08:15:00"), s(2, "maria")},
                              {s(0, "Revis\xE3o"), s(1, "2026-03-10 17:40:00")}},
                             {{s(1, "2026-03-11 09:00:00"), s(2, "jo\xE3o")}}})));
    QCOMPARE(notas.count(), 1);
    QCOMPARE(notas.at(0).at(0).value<uint16_t>(), ticket);
    // Texts, dates and authors travel as three parallel lists. A missing field leaves an empty
    // string in its place, so index 2 still means the third note in each list.
    QCOMPARE(
        notas.at(0).at(1).toStringList(),
        (QStringList{QStringLiteral("Pneu trocado"), QStringLiteral("Revis\u00E3o"), QString()}));
    QCOMPARE(notas.at(0).at(2).toStringList(),
             (QStringList{"2026-03-02 08:15:00", "2026-03-10 17:40:00", "2026-03-11 09:00:00"}));
    QCOMPARE(notas.at(0).at(3).toStringList(),
             (QStringList{QStringLiteral("maria"), QString(), QStringLiteral("jo\u00E3o")}));
}

void TesteRespostasLogins::notasVazias()
{
    QSignalSpy notas(m_comandos.get(), &comandos::getNotasOk);
    // One list has a single chunk without elements, the other has no chunk at all. Both count as a
    // successful answer without notes, and each is announced.
    entregar(resposta(58, pedido(58), lista({{}})) + resposta(58, pedido(58), lista({})));
    QCOMPARE(notas.count(), 2);
    for (const QList<QVariant> &emitido : notas) {
        QVERIFY(emitido.at(1).toStringList().isEmpty());
        QVERIFY(emitido.at(2).toStringList().isEmpty());
        QVERIFY(emitido.at(3).toStringList().isEmpty());
    }
}

void TesteRespostasLogins::linhasDeRestricao_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QList<QStringList>>("linhas");
    // The second element lacks field 3, which is shown as "0". Its id exceeds 2147483647, so
    // passing through a signed 32-bit number would turn it into -294967296.
    QTest::newRow("371 logins do perfil")
        << 371
        << lista({{{U(0, 2), s(1, "maria"), s(2, "Maria Souza"), U(3, 1)},
                   {U(0, 4000000000u), s(1, "jo\xE3o"), s(2, "Jo\xE3o")}}})
        << QList<QStringList>{
               {"2", "maria", "Maria Souza", "1"},
               {"4000000000", QStringLiteral("jo\u00E3o"), QStringLiteral("Jo\u00E3o"), "0"}};
    QTest::newRow("372 perfis em dois chunks")
        << 372 << lista({{{U(0, 1), s(1, "Matriz")}}, {{U(0, 2), s(1, "Filial Campinas")}}})
        << QList<QStringList>{{"1", "Matriz"}, {"2", "Filial Campinas"}};
    // An element without its address keeps its row, with an empty text in the second column.
    QTest::newRow("373 endereços") << 373 << lista({{{U(0, 1), s(1, "200.150.10.1")}, {U(0, 2)}}})
                                   << QList<QStringList>{{"1", "200.150.10.1"}, {"2", ""}};
    QTest::newRow("373 nenhum endereço") << 373 << lista({}) << QList<QStringList>{};
}

void TesteRespostasLogins::linhasDeRestricao()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QFETCH(QList<QStringList>, linhas);
    QList<QStringList> recebidas;
    int16_t ticketRecebido = -1;
    int vezes = 0;
    // One handler serves all three signals, so vezes counts their emissions together and has to
    // end at exactly 1.
    auto guardar = [&](int16_t ticket, QList<QStringList> l) {
        ticketRecebido = ticket;
        recebidas = l;
        ++vezes;
    };
    connect(m_comandos.get(), &comandos::getLoginsRestricaoOk, this, guardar);
    connect(m_comandos.get(), &comandos::getPerfilRestricaoOk, this, guardar);
    connect(m_comandos.get(), &comandos::getIpsRestricaoOk, this, guardar);
    const uint16_t ticket = pedido(codigo);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    QCOMPARE(vezes, 1);
    // These signals carry the ticket as int16_t, so the expected value needs the same conversion:
    // 40000 would arrive as -25536.
    QCOMPARE(ticketRecebido, int16_t(ticket));
    QCOMPARE(recebidas, linhas);
}

void TesteRespostasLogins::recusasComOTextoDoServidor_data()
{
    QTest::addColumn<int>("codigo");
    // newRow() copies the name it is given, so the temporary byte array need not outlive the call.
    for (const int codigo : {57, 58, 59, 60, 61, 62, 66, 67, 68, 259, 371, 372, 373, 374, 375, 376})
        QTest::newRow(QByteArray::number(codigo).constData()) << codigo;
}

void TesteRespostasLogins::recusasComOTextoDoServidor()
{
    QFETCH(int, codigo);
    // For code 68 a successful answer would replace the links; a refusal has to leave this one
    // alone.
    m_conf->insLogin_veiculo(5, 12);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    const uint16_t ticket = pedido(codigo, QVariantList{5u});
    // A refusal is put together by hand: the byte 4E, the code, the ticket, then a block whose
    // field 0 is the server's text in Latin-1.
    m_par->escrever(hexa("4E") + le(uint16_t(codigo), 2) + le(ticket, 2)
                    + bloco({s(0, "Perfil j\xE1 existe")}));
    // Writing to the peer does not wait for the client, so the macro runs the event loop until the
    // signal comes or its time is up.
    QTRY_COMPARE(recusado.count(), 1);
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
    QCOMPARE(recusado.at(0).at(1).value<uint16_t>(), ticket);
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Perfil j\u00E1 existe"));
    QCOMPARE(m_conf->getLogin_veiculo(5), QStringList{"12"});
    // A refusal is an ordinary answer and must not cost the connection.
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

VELTO_REGISTRAR_TESTE(TesteRespostasLogins)

} // namespace tst_respostaslogins

#include "tst_respostaslogins.moc"
