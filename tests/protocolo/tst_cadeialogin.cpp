/*
 * Drives the client's login and the requests that follow it, checking both what goes out on the
 * wire and what ends up in the session and its tables. Most tests set options or canned answers
 * first, then let logar() run the login against the simulated server and read the packets back by
 * connection number. The rest swap the server for a loopback peer and write answer bytes by hand,
 * to control tickets and packet order exactly. The simulated server and the count of its
 * connections last through the whole class, while the client side is rebuilt for each test. Signal
 * spies and server rules must therefore be in place before the login or the write they observe.
 */
#include "comum/comando.h"
#include "protocolo/bytes.h"
#include "protocolo/chicotelogin.h"
#include "protocolo/parloopback.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/simuladorservidor.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace tst_cadeialogin {

namespace {

// These sizes go to the server when it starts and again when the version test changes its
// settings, and the row counts expected after a login are compared with them. Changing one here
// changes both sides together.
constexpr int VEICULOS = 30;
constexpr int CLIENTES = 3;
constexpr int OCORRENCIAS = 12;

// A translation of the context "comandos" held in memory.
class tradutorMemoria : public QTranslator
{
public:
    // Source text, exactly as the code passes it for translation, to the translated text. A key
    // that differs by so much as a trailing space is not found.
    QHash<QByteArray, QString> textos;

    // The base class counts as empty while no translation file is loaded. The texts here live in
    // the hash, so this has to say that there is content.
    bool isEmpty() const override { return false; }
    QString translate(const char *contexto, const char *fonte, const char *, int) const override
    {
        // A null string means "no translation" to Qt, which then falls back to another translator
        // or to the source text. It is returned for other contexts and also for a missing key,
        // since value() then gives a default QString.
        return qstrcmp(contexto, "comandos") == 0 ? textos.value(QByteArray(fonte)) : QString();
    }
};

// A vehicle element of the list: every parameter, or all but the ones left out.
QJsonArray elementoVeiculo(uint32_t veioid, const QSet<int> &sem = {})
{
    // Ids sent as text. Everything outside this set goes out as a number, in one of the branches
    // below.
    static const QSet<int> textos{2, 3, 4, 5, 28, 29, 30, 31, 32, 33, 34, 44};
    QJsonArray elemento;
    // Each value is derived from its id, so a field stored in the wrong column shows: id 4 becomes
    // "T4", id 1 becomes 701, id 26 becomes 26. Only id 0, the vehicle's own id, comes from the
    // caller, and id 44 is a date.
    for (int id = 0; id < 46; ++id) {
        if (sem.contains(id))
            continue;
        if (textos.contains(id))
            elemento.append(QJsonArray{"s", id,
                                       id == 44 ? QStringLiteral("2020-01-02 03:04:05")
                                                : QStringLiteral("T%1").arg(id)});
        else if (id == 0)
            elemento.append(QJsonArray{"U", id, double(veioid)});
        else if (id == 1 || id == 45)
            elemento.append(QJsonArray{"U", id, 700 + id});
        else
            elemento.append(QJsonArray{"u", id, id});
    }
    return elemento;
}

} // namespace

// The login and the login chain, through the dispatcher, the two connections and the session
// model, against the simulated server and its demo fleet.
class TesteCadeiaLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cadeiaCompletaNaOrdemDoFio();
    void pacotesDaCadeiaByteAByte();
    void modoConfiguracaoNaoPedePosicoesNemOcorrencias();
    void semOcorrenciasSegueParaORelatorio();
    void loginComSeteParametrosCancela();
    void recusaDeVersaoTraduzidaComONumero_data();
    void recusaDeVersaoTraduzidaComONumero();
    void recusaDeLoginEmLatin1();
    void recusaDeUmaListaParaACadeia();
    void chatNegadoAindaAbreOsEventos();
    void listaVaziaEsvaziaVeiculos();
    void elementoSemCampoNaoHerdaDoAnterior();
    void loginNaConexaoTemporariaNaoMudaNada();
    void recusaNaConexaoTemporariaSoAvisa();
    void respostasNaoPedidasNaoMovemACadeia();
    void respostaRepetidaSoValeUmaVez();

private:
    // A main connection to a peer held by the test, on the harness's session model.
    std::unique_ptr<tcpClient> conectarAoPar(parLoopback &par);
    // Writes the packets and a refusal after them; true once the refusal has been handled.
    bool escreverEEsperar(parLoopback &par, const QByteArray &pacotes);
    // Logs in and waits for the end of the login; the main connection's number.
    int logar(bool esperarFim = true);
    // The command codes received on one connection, in the order in which the server lists its
    // packets.
    QList<int> codigos(int conexao) const;

    std::unique_ptr<simuladorServidor> m_servidor;
    std::unique_ptr<chicoteLogin> m_chicote;
    // The number of the last connection the simulated server is expected to have accepted, counted
    // from 1 over the whole class. Each login to that server must raise it, and a completed one
    // raises it twice, or later tests would read another connection's packets. Tests on a loopback
    // peer leave it alone, because they never reach the server.
    int m_aceitas = 0;
};

void TesteCadeiaLogin::initTestCase()
{
    // Started once for all tests. If the start fails, Qt Test skips the test functions instead of
    // running them without a server.
    m_servidor = std::make_unique<simuladorServidor>();
    QVERIFY(m_servidor->iniciar({QStringLiteral("--frota"), QString::number(VEICULOS),
                                 QStringLiteral("--clientes"), QString::number(CLIENTES),
                                 QStringLiteral("--ocorrencias"), QString::number(OCORRENCIAS)}));
}

void TesteCadeiaLogin::init()
{
    // A new harness for each test and data row gives an empty session, no recorded requests and
    // cleared flags. Options such as the administrator mode thus do not carry over.
    m_chicote = std::make_unique<chicoteLogin>(m_servidor->porta());
}

void TesteCadeiaLogin::cleanup()
{
    // Qt Test calls this after a failed check too, so a client left halfway through a login does
    // not live on into the next test.
    m_chicote.reset();
}

int TesteCadeiaLogin::logar(bool esperarFim)
{
    // The main connection takes its number before the login starts. Zero is free to mean failure
    // because the numbers start at 1, which lets callers write QVERIFY(conexao).
    const int conexao = ++m_aceitas;
    if (!m_chicote->iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")))
        return 0;
    if (esperarFim) {
        // A cancelled login also ends the wait, so the caller must check finalizado itself. Tests
        // whose login is refused or cancelled pass false, since waiting for an end that does not
        // come would use up the time limit and return 0.
        if (!QTest::qWaitFor([this] { return m_chicote->finalizado || m_chicote->cancelado; },
                             ESPERA_MS))
            return 0;
        // Accounts for the events connection, which is opened at the end of the login and is
        // therefore number conexao + 1.
        ++m_aceitas;
    }
    return conexao;
}

QList<int> TesteCadeiaLogin::codigos(int conexao) const
{
    // The server outlives the tests, so its packets are picked by connection number rather than by
    // position in the list.
    QList<int> lista;
    for (const QJsonObject &pacote : m_servidor->pacotes())
        if (pacote.value("conexao").toInt() == conexao)
            lista << pacote.value("codigo").toInt();
    return lista;
}

void TesteCadeiaLogin::cadeiaCompletaNaOrdemDoFio()
{
    // The spies have to exist before logar(), which turns the event loop until the login is over
    // and would otherwise let these signals pass unseen.
    QSignalSpy aceito(m_chicote->cmd.get(), &comandos::loginAceito);
    QSignalSpy chat(m_chicote->cmd.get(), &comandos::habilitarChat);
    QSignalSpy grade(m_chicote->principal.get(), &tcpClient::disableUpdateGrid);
    const int conexao = logar();
    QVERIFY(conexao);
    QVERIFY(m_chicote->finalizado);

    // The whole list is compared, so an extra, missing or reordered request fails. When a step is
    // added to the chain, its code belongs here at its place.
    QCOMPARE(codigos(conexao),
             (QList<int>{Comando::Login, Comando::GetClientesFrame, Comando::GetPontosReferencia,
                         Comando::GetMotoristas, Comando::IsLoginGerenciadora,
                         Comando::GetPermObriFinanceira, Comando::GetVeiculoObriFinanceira,
                         Comando::GetNotificacaoKorvanNaoConcluidas, Comando::GetListaIdiomas,
                         Comando::GetUserConfigs, Comando::GetAtuadores, Comando::GetVeiculos,
                         Comando::GetLastVeiculos, Comando::GetOcorrenciasPendentes,
                         Comando::GetRelatorios2, Comando::GetAutorizacaoChat}));
    // The events connection logs in with the session's id.
    QTRY_COMPARE(codigos(conexao + 1), QList<int>{Comando::Login});
    // The last report is the one of this login, as the server may hold reports from earlier tests.
    const QJsonObject sessao = m_servidor->relatos(QStringLiteral("sessao")).last();
    QCOMPARE(int(m_chicote->conf.getPid()), sessao.value("pid").toInt());
    QCOMPARE(m_chicote->conf.getToken().toHex(), sessao.value("token").toString().toLatin1());
    QJsonObject loginEventos;
    // One packet matches, because the comparison above has just established that this connection
    // sent a single login.
    for (const QJsonObject &p : m_servidor->pacotes())
        if (p.value("conexao").toInt() == conexao + 1)
            loginEventos = p;
    QCOMPARE(loginEventos.value("tipo").toString(), QStringLiteral("L"));
    const int pid = sessao.value("pid").toInt();
    // The session id travels as two bytes, low byte first: an id of 300 (0x012C) is expected as
    // the hex text "2c01".
    QByteArray pidNoFio;
    pidNoFio.append(char(pid & 0xFF)).append(char(pid >> 8));
    QCOMPARE(loginEventos.value("parametros").toArray().at(4).toObject().value("hex").toString(),
             QString::fromLatin1(pidNoFio.toHex()));

    QCOMPARE(aceito.count(), 1);
    QVERIFY(aceito.at(0).at(1).toString().startsWith(QStringLiteral("Bem-vindo")));
    QCOMPARE(grade.count(), 1);
    QCOMPARE(chat.count(), 1);
    QVERIFY(chat.at(0).at(0).toBool());
    QVERIFY(m_chicote->conf.getAutorizacaoChat());
    // All 64 permission bits are set.
    QCOMPARE(m_chicote->conf.getPermComando(), ~uint64_t(0));
    QCOMPARE(m_chicote->conf.getClasseLocal(), 34u);
    QCOMPARE(m_chicote->conf.getClasseServidor(), 3u);

    QCOMPARE(m_chicote->contar("cliente"), CLIENTES);
    QCOMPARE(m_chicote->contar("veiculo"), VEICULOS);
    QCOMPARE(m_chicote->contar("veiculo_posicao"), VEICULOS);
    QCOMPARE(m_chicote->contar("ocorrencia"), OCORRENCIAS);
    QCOMPARE(m_chicote->contar("atuador"), 26);
    QCOMPARE(m_chicote->contar("relatorio"), 9);
    // This count is waited for, unlike the others, because the languages may be stored only after
    // the login has been announced as finished.
    QTRY_COMPARE(m_chicote->contar("idioma"), 4);
    QCOMPARE(m_chicote->conf.getQuantidadeVeiculos(), uint32_t(VEICULOS));
    QVERIFY(m_chicote->conf.getOcorrenciasCarregadas());
    QVERIFY(m_chicote->conf.getCargaInicialConcluida());
    // Plates and places arrive in Latin-1 with their accents.
    QCOMPARE(m_chicote->valor("select veipmunicipio from veiculo_posicao limit 1").toString(),
             QStringLiteral("São Paulo"));

    // Six steps are announced although each gives the total as 7. Steps count from 1, so entry 0
    // must carry step 1.
    QCOMPARE(m_chicote->progresso.size(), 6);
    const QStringList textos{"Obtendo dados: Clientes",
                             "Obtendo dados: Atuadores",
                             "Obtendo dados: Veículos",
                             "Obtendo dados: últimas posições dos veículos",
                             "Obtendo dados: Ocorrências pendentes",
                             "Obtendo dados: Cadastro de relatórios"};
    for (int i = 0; i < textos.size(); ++i) {
        QCOMPARE(m_chicote->progresso.at(i).passo, i + 1);
        QCOMPARE(m_chicote->progresso.at(i).total, 7);
        QCOMPARE(m_chicote->progresso.at(i).texto, textos.at(i));
    }
}

void TesteCadeiaLogin::pacotesDaCadeiaByteAByte()
{
    // The harness's own main connection is pointed at the loopback peer instead of the simulated
    // server, so the exact bytes can be compared and no answer ever comes back.
    parLoopback par;
    QVERIFY(par.escutar());
    tcpClient &principal = *m_chicote->principal;
    principal.setServPorta(QStringLiteral("127.0.0.1"), par.porta());
    QVERIFY(principal.conectar());
    QVERIFY(par.aceitar());
    // A ticket is the number of requests recorded before it. Filling the record up to five entries
    // makes the next request take ticket 5, the "05 00" of the bytes expected below.
    while (m_chicote->conf.quantidadeComandos() < 5)
        m_chicote->conf.novoComando(99, QVariant(), nullptr);
    principal.getClientes(this);
    // The packet reads: 43 is the letter C, 70 01 the code 0x0170 with its low byte first, 05 00
    // the ticket, then one parameter with id 0 and length 0.
    QCOMPARE(comoHexa(par.receber(9)), comoHexa(hexa("43 70 01 05 00 01 00 00 00")));
    // receber() returns everything gathered since the last emptying, so without this the next
    // comparison would begin with the nine bytes already checked.
    par.tomar();
    // The request above took ticket 5, which leaves six on record. Three fillers bring the count
    // to nine, and the next ticket is 9.
    while (m_chicote->conf.quantidadeComandos() < 9)
        m_chicote->conf.novoComando(99, QVariant(), nullptr);
    principal.getContexto(this);
    QCOMPARE(comoHexa(par.receber(11)), comoHexa(hexa("43 C2 01 09 00 01 00 02 00 01 00")));
    // The pending record keeps 0 although the packet carries the value 1, so the two are checked
    // apart.
    QCOMPARE(m_chicote->conf.getComando(9).parametros, QVariant(0));
    QCOMPARE(m_chicote->conf.getComando(5).solicitante, static_cast<QObject *>(this));

    // The registration lists asked for after a login: nine bytes each, the empty block.
    par.tomar();
    const struct
    {
        // Each entry pairs the request method with its code as it appears on the wire, low byte
        // first.
        void (tcpClient::*pedir)(QObject *);
        const char *codigo;
    } listas[] = {{&tcpClient::getRotas, "1A 00"},         {&tcpClient::getAreas, "9A 01"},
                  {&tcpClient::getAcaoEmbarcada, "58 00"}, {&tcpClient::getMensagensKB60, "4F 00"},
                  {&tcpClient::getMensagensVLQR, "71 00"}, {&tcpClient::getMacroKb70, "6B 01"}};
    for (const auto &lista : listas) {
        // Read before the request is made, because the count at this moment is the ticket the
        // request will take.
        const auto ticket = static_cast<uint16_t>(m_chicote->conf.quantidadeComandos());
        (principal.*lista.pedir)(this);
        const QByteArray esperado = hexa(QByteArray("43 ") + lista.codigo) + char(ticket & 0xFF)
                                    + char(ticket >> 8) + hexa("01 00 00 00");
        QCOMPARE(comoHexa(par.receber(9)), comoHexa(esperado));
        par.tomar();
    }
}

void TesteCadeiaLogin::modoConfiguracaoNaoPedePosicoesNemOcorrencias()
{
    // Set on the session before the login, as the chain consults it while it runs. The login is
    // still expected to finish, only with fewer steps.
    m_chicote->conf.setLoginAdministrador(true);
    QSignalSpy notificacoes(m_chicote->cmd.get(), &comandos::insereNotificacoesKorvan);
    const int conexao = logar();
    QVERIFY(conexao);
    QVERIFY(m_chicote->finalizado);
    const QList<int> enviados = codigos(conexao);
    QVERIFY(!enviados.contains(Comando::GetLastVeiculos));
    QVERIFY(!enviados.contains(Comando::GetOcorrenciasPendentes));
    // The not-concluded notifications are still asked for; their list is read and dropped,
    // and the packets after it are read from their start.
    QVERIFY(enviados.contains(Comando::GetNotificacaoKorvanNaoConcluidas));
    QCOMPARE(notificacoes.count(), 0);
    // Only the part from the actuators on is compared, since that is where the skipped requests
    // would stand.
    QCOMPARE(enviados.mid(enviados.indexOf(Comando::GetAtuadores)),
             (QList<int>{Comando::GetAtuadores, Comando::GetVeiculos, Comando::GetRelatorios2,
                         Comando::GetAutorizacaoChat}));
    // The steps are renumbered without gaps: clients 1, actuators 2, vehicles 3, reports 4. In the
    // full chain the reports are step 6.
    QCOMPARE(m_chicote->progresso.last().passo, 4);
    QCOMPARE(m_chicote->progresso.last().texto,
             QStringLiteral("Obtendo dados: Cadastro de relatórios"));
    QCOMPARE(m_chicote->contar("veiculo_posicao"), 0);
    QCOMPARE(m_chicote->contar("ocorrencia"), 0);
    QCOMPARE(m_chicote->contar("veiculo"), VEICULOS);
}

void TesteCadeiaLogin::semOcorrenciasSegueParaORelatorio()
{
    // Unlike the administrator mode, this option keeps the last positions but drops the pending
    // occurrences and the not-concluded notifications as well.
    m_chicote->conf.setNaoCarregarOcorrencias(true);
    const int conexao = logar();
    QVERIFY(conexao);
    QVERIFY(m_chicote->finalizado);
    const QList<int> enviados = codigos(conexao);
    QVERIFY(!enviados.contains(Comando::GetOcorrenciasPendentes));
    QVERIFY(!enviados.contains(Comando::GetNotificacaoKorvanNaoConcluidas));
    QCOMPARE(enviados.mid(enviados.indexOf(Comando::GetAtuadores)),
             (QList<int>{Comando::GetAtuadores, Comando::GetVeiculos, Comando::GetLastVeiculos,
                         Comando::GetRelatorios2, Comando::GetAutorizacaoChat}));
    QCOMPARE(m_chicote->contar("veiculo_posicao"), VEICULOS);
    QCOMPARE(m_chicote->contar("ocorrencia"), 0);
}

void TesteCadeiaLogin::loginComSeteParametrosCancela()
{
    // The answer carries ids 0 to 6 and lacks id 7, the 16-byte parameter that the complete login
    // answers written by hand in this suite include. One missing parameter has to cancel the login
    // as a whole.
    QVERIFY(m_servidor->regra(
        Comando::Login, {{"tipo", "aceitar"},
                         {"parametros", QJsonArray{QJsonArray{"H", 0, 5}, QJsonArray{"s", 1, "oi"},
                                                   QJsonArray{"L", 2, 1}, QJsonArray{"L", 3, 1},
                                                   QJsonArray{"L", 4, 1}, QJsonArray{"U", 5, 1},
                                                   QJsonArray{"U", 6, 1}}}}));
    QSignalSpy logado(m_chicote->cmd.get(), &comandos::logado);
    QSignalSpy evento(m_chicote->principal.get(), &tcpClient::novoEvento);
    const int conexao = logar(false);
    QVERIFY(conexao);
    QTRY_VERIFY(m_chicote->cancelado);
    QVERIFY(!m_chicote->finalizado);
    QCOMPARE(logado.count(), 0);
    // Parameter 0 carried 5, so a session id still at 0 shows that no part of the short answer was
    // applied.
    QCOMPARE(m_chicote->conf.getPid(), uint16_t(0));
    // The unusable answer is reported like any other.
    QTRY_COMPARE(evento.count(), 1);
    QCOMPARE(codigos(conexao), QList<int>{Comando::Login});
}

void TesteCadeiaLogin::recusaDeVersaoTraduzidaComONumero_data()
{
    QTest::addColumn<bool>("traduzir");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("sem tradução")
        << false
        << QStringLiteral("A versao corrente do software nao e mais aceita. Por favor atualize "
                          "para a versao 4.33");
    QTest::newRow("em inglês") << true
                               << QStringLiteral("This version is no longer accepted. Please "
                                                 "update to version 4.33");
}

void TesteCadeiaLogin::recusaDeVersaoTraduzidaComONumero()
{
    QFETCH(bool, traduzir);
    QFETCH(QString, esperado);
    tradutorMemoria tradutor;
    // The key ends before the version number, which is appended after translation. The trailing
    // space belongs to both texts, and without it "version 4.33" would lose its gap.
    tradutor.textos.insert("A versao corrente do software nao e mais aceita. Por favor atualize "
                           "para a versao ",
                           QStringLiteral("This version is no longer accepted. Please update to "
                                          "version "));
    if (traduzir)
        QCoreApplication::installTranslator(&tradutor);
    // Raising the minimum version makes the server refuse this client. The setting is shared with
    // later tests, so it must be put back.
    QVERIFY(m_servidor->comando({{"cmd", "frota"},
                                 {"veiculos", VEICULOS},
                                 {"clientes", CLIENTES},
                                 {"ocorrencias", OCORRENCIAS},
                                 {"versao_minima", "4.33"}}));
    const int conexao = logar(false);
    // The result is kept instead of checked here: a failing QVERIFY returns at once and would
    // leave the raised minimum version in the server, breaking each login after it.
    const bool recusado
        = QTest::qWaitFor([this] { return !m_chicote->recusas.isEmpty(); }, ESPERA_MS);
    QCoreApplication::removeTranslator(&tradutor);
    QVERIFY(m_servidor->comando({{"cmd", "frota"},
                                 {"veiculos", VEICULOS},
                                 {"clientes", CLIENTES},
                                 {"ocorrencias", OCORRENCIAS},
                                 {"versao_minima", "4.32"}}));
    QVERIFY(conexao);
    QVERIFY(recusado);
    QCOMPARE(m_chicote->recusas, QStringList{esperado});
    QVERIFY(!m_chicote->finalizado && !m_chicote->cancelado);
}

void TesteCadeiaLogin::recusaDeLoginEmLatin1()
{
    // The harness is called directly because logar() uses the right password, so the connection is
    // counted by hand. No events connection follows a refused login, hence one increment.
    const int conexao = ++m_aceitas;
    QVERIFY(m_chicote->iniciarLogin(QStringLiteral("demo"), QStringLiteral("errada")));
    QTRY_COMPARE(m_chicote->recusas.size(), 1);
    QCOMPARE(m_chicote->recusas.first(), QStringLiteral("Usuário ou senha inválidos."));
    QCOMPARE(codigos(conexao), QList<int>{Comando::Login});
}

void TesteCadeiaLogin::recusaDeUmaListaParaACadeia()
{
    // The refusal falls in the middle of the chain, after the clients and actuators were answered.
    // Its text must reach the user unchanged, and the request for positions, the next in line,
    // must not go out.
    QVERIFY(m_servidor->regra(Comando::GetVeiculos,
                              {{"tipo", "recusar"}, {"texto", "Sem veículos liberados"}}));
    const int conexao = logar(false);
    QVERIFY(conexao);
    QTRY_COMPARE(m_chicote->recusas.size(), 1);
    QCOMPARE(m_chicote->recusas.first(), QStringLiteral("Sem veículos liberados"));
    // The absence of a packet cannot be waited for, so this leaves time for a wrongly sent request
    // to arrive before the check.
    QTest::qWait(100);
    QVERIFY(!codigos(conexao).contains(Comando::GetLastVeiculos));
    QVERIFY(!m_chicote->finalizado);
}

void TesteCadeiaLogin::chatNegadoAindaAbreOsEventos()
{
    // The value 2 in parameter 0 is a denial: the login still finishes, but habilitarChat carries
    // false.
    QVERIFY(m_servidor->regra(
        Comando::GetAutorizacaoChat,
        {{"tipo", "aceitar"}, {"parametros", simuladorServidor::listaDeListas({{"U", 0, 2}})}}));
    QSignalSpy chat(m_chicote->cmd.get(), &comandos::habilitarChat);
    QSignalSpy grade(m_chicote->cmd.get(), &comandos::enableUpdateGrid);
    QVERIFY(logar());
    QVERIFY(m_chicote->finalizado);
    QCOMPARE(chat.count(), 1);
    QVERIFY(!chat.at(0).at(0).toBool());
    QVERIFY(!m_chicote->conf.getAutorizacaoChat());
    QCOMPARE(grade.count(), 1);
}

void TesteCadeiaLogin::listaVaziaEsvaziaVeiculos()
{
    // A vehicle stored beforehand makes the difference visible: with an empty table, a list that
    // was ignored and a list that replaced everything would look the same.
    m_chicote->conf.insVeiculo(dadosVeiculo(
        99, 1, "ZZZ-9999", "", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, "", "", "", "", "", "", "", 0, 0, 0, 0, 0, "", 0, false));
    QCOMPARE(m_chicote->contar("veiculo"), 1);
    QVERIFY(m_servidor->regra(Comando::GetVeiculos, {{"tipo", "lista"}, {"chunks", QJsonArray{}}}));
    QSignalSpy veiculos(m_chicote->cmd.get(), &comandos::loginVeiculosOk);
    QVERIFY(logar());
    QCOMPARE(veiculos.count(), 1);
    QCOMPARE(m_chicote->contar("veiculo"), 0);
    QCOMPARE(m_chicote->conf.getQuantidadeVeiculos(), 0u);
}

void TesteCadeiaLogin::elementoSemCampoNaoHerdaDoAnterior()
{
    // The second vehicle lacks its client (id 1), its satellite flag (26) and its plate (2).
    QVERIFY(m_servidor->regra(
        Comando::GetVeiculos,
        {{"tipo", "lista"},
         {"chunks", simuladorServidor::listaDeListas(
                        {{elementoVeiculo(501), elementoVeiculo(502, {1, 2, 26})}})}}));
    // The same check for actuators: the second one has neither id 2 nor id 3, and must be stored
    // with 0 rather than the 65 and 7 of the first.
    QVERIFY(m_servidor->regra(
        Comando::GetAtuadores,
        {{"tipo", "lista"},
         {"chunks", simuladorServidor::listaDeListas(
                        {{QJsonArray{QJsonArray{"H", 0, 1}, QJsonArray{"s", 1, "Bloqueio"},
                                     QJsonArray{"u", 2, 65}, QJsonArray{"u", 3, 7}},
                          QJsonArray{QJsonArray{"H", 0, 2}, QJsonArray{"s", 1, "Sirene"}}}})}}));
    QVERIFY(logar());
    QCOMPARE(m_chicote->contar("veiculo"), 2);
    QCOMPARE(m_chicote->valor("select veiclioid from veiculo where veioid = 501").toInt(), 701);
    QCOMPARE(m_chicote->valor("select veisatelital from veiculo where veioid = 501").toInt(), 26);
    QCOMPARE(m_chicote->valor("select veiclioid from veiculo where veioid = 502").toInt(), 0);
    QCOMPARE(m_chicote->valor("select veisatelital from veiculo where veioid = 502").toInt(), 0);
    QCOMPARE(m_chicote->valor("select veiplaca from veiculo where veioid = 502").toString(),
             QString());
    // A field that was sent still arrives, so the zeros above come from the missing parameters and
    // not from an element that was dropped whole.
    QCOMPARE(m_chicote->valor("select veicor from veiculo where veioid = 502").toString(),
             QStringLiteral("T4"));
    QCOMPARE(m_chicote->valor("select atutipo from atuador where atuoid = 2").toInt(), 0);
    QCOMPARE(m_chicote->valor("select atutpequipamento from atuador where atuoid = 2").toInt(), 0);
}

void TesteCadeiaLogin::loginNaConexaoTemporariaNaoMudaNada()
{
    parLoopback par;
    QVERIFY(par.escutar());
    // This connection shares the session and the handlers with the main one and differs only in
    // its type, so any change it caused would show in the harness.
    tcpClient temporaria(nullptr, &m_chicote->conf, m_chicote->cmd.get(), tcpClient::Temporaria);
    temporaria.setServPorta(QStringLiteral("127.0.0.1"), par.porta());
    QVERIFY(temporaria.conectar());
    QVERIFY(par.aceitar());
    m_chicote->conf.setPid(12);
    QSignalSpy logado(m_chicote->cmd.get(), &comandos::logado);
    QSignalSpy fim(m_chicote->cmd.get(), &comandos::loginFinalizado);
    QSignalSpy erro(&temporaria, &QAbstractSocket::errorOccurred);
    // A complete login answer: type A, code 1, ticket 0 and eight parameters. Parameter 0 holds 99
    // (63 00), different from the 12 stored above, so a session id taken from it would be noticed.
    QByteArray resposta = hexa("41 01 00 00 00 08 00 02 00 63 00 01 00 00 02 08 00")
                          + QByteArray(8, 1) + hexa("03 08 00") + QByteArray(8, 1)
                          + hexa("04 08 00") + QByteArray(8, 1)
                          + hexa("05 04 00 01 00 00 00 06 04 00 01 00 00 00") + hexa("07 10 00")
                          + QByteArray(16, 7);
    // An acceptance of code 2 with no parameters follows. It is recognised only if the login
    // answer was read to its exact end, and its signal tells the test that the login answer has
    // been handled.
    par.escrever(resposta + hexa("41 02 00 05 00 00"));
    // Creating this spy after the write is in time, because the client reads its socket only once
    // wait() turns the event loop.
    QSignalSpy aceito(m_chicote->cmd.get(), &comandos::comandoAceito);
    QVERIFY(aceito.wait(ESPERA_MS));
    QCOMPARE(m_chicote->conf.getPid(), uint16_t(12));
    QCOMPARE(logado.count(), 0);
    QCOMPARE(fim.count(), 0);
    QCOMPARE(erro.count(), 0);
}

void TesteCadeiaLogin::recusaNaConexaoTemporariaSoAvisa()
{
    parLoopback par;
    QVERIFY(par.escutar());
    tcpClient temporaria(nullptr, &m_chicote->conf, m_chicote->cmd.get(), tcpClient::Temporaria);
    temporaria.setServPorta(QStringLiteral("127.0.0.1"), par.porta());
    QVERIFY(temporaria.conectar());
    QVERIFY(par.aceitar());
    // Has to exist before the refusal is written, so that the notice lands in its record.
    GravadorNotificacoes avisos;
    QSignalSpy recusado(m_chicote->cmd.get(), &comandos::loginRecusado);
    // A refusal of code 1 under ticket 0, with one text parameter of five bytes. The notice
    // expected below is a fixed text and does not contain the server's "negou".
    par.escrever(hexa("4E 01 00 00 00 01 00 05 00") + QByteArray("negou"));
    QTRY_COMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().first().tipo, Notificador::Tipo::Informacao);
    QCOMPARE(avisos.vistas().first().titulo, QStringLiteral("Conexão"));
    // The expected text has a soft hyphen (U+00AD) inside the word, which is usually invisible on
    // screen. The comparison is exact, so retyping the sentence without it makes the test fail.
    QCOMPARE(avisos.vistas().first().texto,
             QStringLiteral("Não foi possí\u00ADvel fazer a conexão. Tente novamente."));
    QCOMPARE(recusado.count(), 0);
}

std::unique_ptr<tcpClient> TesteCadeiaLogin::conectarAoPar(parLoopback &par)
{
    // The connection borrows the harness's session and handlers, so the caller must let it go
    // before cleanup(). A local variable in the test does that.
    auto conexao = std::make_unique<tcpClient>(nullptr, &m_chicote->conf, m_chicote->cmd.get(),
                                               tcpClient::Principal);
    // Listening comes first because the system picks the port, and porta() has no usable value
    // before then. Any failure gives a null pointer, which the caller checks.
    if (!par.escutar())
        return nullptr;
    conexao->setServPorta(QStringLiteral("127.0.0.1"), par.porta());
    if (!conexao->conectar() || !par.aceitar())
        return nullptr;
    return conexao;
}

bool TesteCadeiaLogin::escreverEEsperar(parLoopback &par, const QByteArray &pacotes)
{
    QSignalSpy recusado(m_chicote->cmd.get(), &comandos::comandoRecusado);
    // The closing packet is a refusal of code 2 with the text "fim". The stream keeps its order,
    // so once it is announced the packets before it have been read. If one of them were misread,
    // this one would not be recognised and the wait would fail.
    par.escrever(pacotes + hexa("4E 02 00 00 00 01 00 03 00 66 69 6D"));
    // wait() reports only signals that arrive while it runs. The count covers a refusal that was
    // already handled before the wait began.
    return recusado.wait(ESPERA_MS) || recusado.count() > 0;
}

// Answers of the login chain, and a login answer, that no request of this connection asked
// for: a ticket that recorded another request, a login never sent. They are read and dropped:
// nothing is stored, replaced or announced, and no request follows.
void TesteCadeiaLogin::respostasNaoPedidasNaoMovemACadeia()
{
    m_chicote->conf.insVeiculo(dadosVeiculo(
        99, 1, "ZZZ-9999", "", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, "", "", "", "", "", "", "", 0, 0, 0, 0, 0, "", 0, false));
    m_chicote->conf.setPid(12);
    parLoopback par;
    const auto conexao = conectarAoPar(par);
    QVERIFY(conexao);
    // This ticket exists but belongs to another kind of request, so an answer that merely finds
    // some record under its ticket is not enough to be accepted.
    const uint16_t outro = m_chicote->conf.novoComando(Comando::GetListaMotoristas, {}, this);
    QByteArray pacotes = hexa("41 01 00 00 00 08 00 02 00 63 00 01 00 00 02 08 00")
                         + QByteArray(8, 1) + hexa("03 08 00") + QByteArray(8, 1) + hexa("04 08 00")
                         + QByteArray(8, 1) + hexa("05 04 00 01 00 00 00 06 04 00 01 00 00 00")
                         + hexa("07 10 00") + QByteArray(16, 7);
    // One vehicle in one chunk: had the list been taken, the table would hold 501 alone.
    const QByteArray array = hexa("01 00 02 00 01 00 01 00 04 00") + le32(501);
    const QByteArray umVeiculo = hexa("01 00") + le16(uint16_t(array.size())) + array;
    for (const int codigo :
         {Comando::GetClientesFrame, Comando::GetAtuadores, Comando::GetVeiculos,
          Comando::GetLastVeiculos, Comando::GetOcorrenciasPendentes, Comando::GetRelatorios2}) {
        // Each code is sent under two wrong tickets: one recorded for a different request and one,
        // 100 higher, that was not recorded here. Six codes give twelve packets, besides the login
        // and chat answers.
        for (const uint16_t t : {outro, uint16_t(outro + 100)})
            pacotes += 'A' + le16(uint16_t(codigo)) + le16(t)
                       + (codigo == Comando::GetVeiculos ? umVeiculo : hexa("00"));
    }
    pacotes
        += 'A' + le16(Comando::GetAutorizacaoChat) + le16(outro) + hexa("01 00 04 00 01 00 00 00");

    QSignalSpy progresso(m_chicote->cmd.get(), &comandos::loginProgresso);
    QSignalSpy aceito(m_chicote->cmd.get(), &comandos::loginAceito);
    QSignalSpy logado(m_chicote->cmd.get(), &comandos::logado);
    const QList<void (comandos::*)(QObject *)> passos{&comandos::loginClientesOk,
                                                      &comandos::loginAtuadoresOk,
                                                      &comandos::loginVeiculosOk,
                                                      &comandos::loginLastVeiculosOk,
                                                      &comandos::loginOcorrenciasPendentesOk,
                                                      &comandos::loginAutorizacaoChat};
    // The spies are held by pointer because a QSignalSpy can be neither copied nor moved into the
    // vector.
    std::vector<std::unique_ptr<QSignalSpy>> espioes;
    for (const auto passo : passos)
        espioes.push_back(std::make_unique<QSignalSpy>(m_chicote->cmd.get(), passo));
    QSignalSpy chat(m_chicote->cmd.get(), &comandos::habilitarChat);
    QSignalSpy segunda(m_chicote->cmd.get(), &comandos::iniciarSegundaConexao);
    QSignalSpy erro(conexao.get(), &QAbstractSocket::errorOccurred);

    QVERIFY(escreverEEsperar(par, pacotes));
    // The stream must survive the unwanted answers: they are read to their end, not treated as a
    // broken connection.
    QCOMPARE(erro.count(), 0);
    QCOMPARE(progresso.count(), 0);
    QCOMPARE(aceito.count(), 0);
    QCOMPARE(logado.count(), 0);
    for (const auto &espiao : espioes)
        QCOMPARE(espiao->count(), 0);
    QCOMPARE(chat.count(), 0);
    QCOMPARE(segunda.count(), 0);
    QCOMPARE(m_chicote->contar("veiculo"), 1);
    // Row 99 is the one stored at the start. An accepted empty list would have removed it and the
    // accepted vehicle would have put 501 in its place, so count and id are both needed.
    QCOMPARE(m_chicote->valor("select veioid from veiculo").toInt(), 99);
    QCOMPARE(m_chicote->conf.getPid(), uint16_t(12));
    // Nothing was asked of the server either.
    QCOMPARE(par.tomar(), QByteArray());
}

// The answer to a request is acted on once: sent again under the same ticket it finds the
// request already answered.
void TesteCadeiaLogin::respostaRepetidaSoValeUmaVez()
{
    parLoopback par;
    const auto conexao = conectarAoPar(par);
    QVERIFY(conexao);
    const uint16_t ticket = m_chicote->conf.novoComando(Comando::GetVeiculos, {}, this);
    // An empty vehicle list, which is enough to complete the step. Two copies go out in one write,
    // so the second is already on its way while the first is being handled.
    const QByteArray resposta = 'A' + le16(Comando::GetVeiculos) + le16(ticket) + hexa("00");
    QSignalSpy veiculos(m_chicote->cmd.get(), &comandos::loginVeiculosOk);
    QVERIFY(escreverEEsperar(par, resposta + resposta));
    QCOMPARE(veiculos.count(), 1);
    // The request stays on record, answered.
    QVERIFY(m_chicote->conf.getComando(ticket).respondido);
    QCOMPARE(m_chicote->conf.getComando(ticket).solicitante, static_cast<QObject *>(this));
}

VELTO_REGISTRAR_TESTE(TesteCadeiaLogin)

} // namespace tst_cadeialogin

#include "tst_cadeialogin.moc"
