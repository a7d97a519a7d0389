/*
 * Logs a real client in to a simulated server, has that server send events, and checks what the
 * client answers, stores and announces. One server process serves the whole class, while the
 * client side is built anew for each test and each data row. A test sets any client option, logs
 * in, places its signal spies, and then sends a command to the server. It reads the outcome from
 * the spies, from the client's database and from the packets and reports the server recorded.
 * Those records pile up from test to test, so later cases count from what was already there.
 */
#include "comum/eventoservidor.h"
#include "protocolo/chicotelogin.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace tst_eventosservidor {

namespace {

// The fleet size given to the server, against which the table counts are compared. It has to be
// even for the removal test, which expects half the fleet to belong to client 2.
constexpr int VEICULOS = 12;

// Builds a record for the store directly, without going through the server. The parameters are
// what the update cases tell records apart by; the other fields are fixed or empty.
dadosOcorrencia ocorrencia(uint64_t ocooid, uint32_t veioid, const QString &eventoConf,
                           uint32_t eveoid)
{
    return dadosOcorrencia(ocooid, veioid, eventoConf, QStringLiteral("evento"),
                           QStringLiteral("ação"), QStringLiteral("2024-05-10 10:00:00"), QString(),
                           QString(), eveoid, QString(), QString(), 0);
}

} // namespace

// The server's events after a whole login: acknowledged on the events connection, stored
// and announced; refused when parameters are missing; dropped in configuration mode.
class TesteEventosServidor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void posicaoGuardadaEConfirmada();
    void posicaoSemUmParametroRecusada();
    void modoConfiguracaoSoGuardaCadastros();
    void clienteEmLatin1();
    void veiculoAlteradoSemVideovigilancia();
    void remocoes();
    void ocorrenciaSeparaConfiguracao_data();
    void ocorrenciaSeparaConfiguracao();
    void comandoExpiradoAvisa_data();
    void comandoExpiradoAvisa();
    void atualizacaoDeOcorrencia_data();
    void atualizacaoDeOcorrencia();
    void notificacoes_data();
    void notificacoes();
    void popup();
    void posicoesSeguemComAPrincipalParada();
    void fluxoComRitmo_data();
    void fluxoComRitmo();
    void servidorSemJanelaEContidoPeloTcp();
    void confirmacoesDeUmTurnoNumaEscrita();
    void confirmacaoSaiComUmaCaixaAberta();

private:
    bool logar();
    bool evento(QJsonObject comando);
    // The client's reply to the event of that ticket, as the server read it.
    QJsonObject resposta(int ticket);

    // Shared by all the tests: its recorded packets and flow reports are not cleared between them.
    std::unique_ptr<simuladorServidor> m_servidor;
    std::unique_ptr<chicoteLogin> m_chicote;
    // Raised before each use, so the first event has ticket 1001, and after evento() the field
    // holds the ticket of the event just sent.
    int m_ticket = 1000;
};

// Runs once, before the first test. If the server does not start, Qt Test runs none of the tests.
void TesteEventosServidor::initTestCase()
{
    m_servidor = std::make_unique<simuladorServidor>();
    QVERIFY(m_servidor->iniciar({QStringLiteral("--frota"), QString::number(VEICULOS),
                                 QStringLiteral("--clientes"), QStringLiteral("2"),
                                 QStringLiteral("--ocorrencias"), QStringLiteral("4")}));
}

// Runs before every test and every data row. It stops short of logging in, because some tests must
// set an option on conf first.
void TesteEventosServidor::init()
{
    m_chicote = std::make_unique<chicoteLogin>(m_servidor->porta());
}

// Destroys the client after every test and row, failed ones included, so that no connection or spy
// target carries over to the next.
void TesteEventosServidor::cleanup()
{
    m_chicote.reset();
}

bool TesteEventosServidor::logar()
{
    // The wait keeps the event loop running, which lets the login go on. The result is false when
    // the login could not be started or did not finish in time.
    return m_chicote->iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo"))
           && QTest::qWaitFor([this] { return m_chicote->finalizado; }, ESPERA_MS);
}

bool TesteEventosServidor::evento(QJsonObject comando)
{
    // The object is a copy, so these keys do not reach the caller's, and they replace any "cmd" or
    // "ticket" given in it. True means that the server took the command, not that the client has
    // handled the event.
    comando.insert("cmd", "evento");
    comando.insert("ticket", ++m_ticket);
    return m_servidor->comando(comando);
}

QJsonObject TesteEventosServidor::resposta(int ticket)
{
    // Stays empty if no answer comes in time; its "tipo" then reads as an empty string and the
    // caller's comparison fails. Where several packets carry the ticket, the last one is returned.
    QJsonObject achada;
    const bool chegou = QTest::qWaitFor(
        [&] {
            for (const QJsonObject &p : m_servidor->pacotes()) {
                const QString tipo = p.value("tipo").toString();
                if ((tipo == "A" || tipo == "N") && p.value("ticket").toInt() == ticket)
                    achada = p;
            }
            return !achada.isEmpty();
        },
        ESPERA_MS);
    Q_UNUSED(chegou) // the caller compares what came
    return achada;
}

void TesteEventosServidor::posicaoGuardadaEConfirmada()
{
    QVERIFY(logar());
    // The latitude before the event: the row exists since the login, so its presence alone would
    // not show that the event was stored.
    const QString antes
        = m_chicote->valor("select veiplatitude from veiculo_posicao where veipveioid = 3")
              .toString();
    // Both spies are in place before the event is sent, as a spy records only what is emitted
    // after its creation.
    QSignalSpy guardada(&m_chicote->conf, &cliConf::sigInsVeiculo_posicao);
    QSignalSpy anuncio(m_chicote->cmd.get(), &comandos::novoEvento);
    QVERIFY(evento({{"tipo", "posicao"}, {"veioid", 3}}));
    QTRY_COMPARE(guardada.count(), 1);
    QCOMPARE(guardada.at(0).at(0).value<dadosVeiculo_posicao>().getVeioid(), 3u);
    QVERIFY(
        m_chicote->valor("select veiplatitude from veiculo_posicao where veipveioid = 3").toString()
        != antes);
    // Compared without waiting: by the time the wait for the storing returns, the announcement
    // must be out as well.
    QCOMPARE(anuncio.count(), 1);
    QCOMPARE(anuncio.at(0).at(0).value<uint16_t>(), uint16_t(EventoServidor::Posicao));
    QCOMPARE(anuncio.at(0).at(1).toList(), (QVariantList{3u, 0}));
    const QJsonObject ack = resposta(m_ticket);
    QCOMPARE(ack.value("tipo").toString(), QStringLiteral("A"));
    QCOMPARE(ack.value("codigo").toInt(), int(EventoServidor::Posicao));
    QCOMPARE(simuladorServidor::bytesDe(ack).size(), 5);
    // The table still has one row per vehicle: a new position replaces the old one instead of
    // adding to it.
    QCOMPARE(m_chicote->contar("veiculo_posicao"), VEICULOS);
}

void TesteEventosServidor::posicaoSemUmParametroRecusada()
{
    QVERIFY(logar());
    // Date and latitude joined in one value, so that a change to either shows in a single
    // comparison.
    const QString consulta = QStringLiteral(
        "select veipdata || veiplatitude from veiculo_posicao where veipveioid = 4");
    const QString antes = m_chicote->valor(consulta).toString();
    QSignalSpy guardada(&m_chicote->conf, &cliConf::sigInsVeiculo_posicao);
    QSignalSpy inesperada(m_chicote->eventos.get(), &tcpClient::novoEvento);
    // The simulator leaves one parameter out of the event.
    QVERIFY(evento({{"tipo", "posicao"}, {"veioid", 4}, {"faltando", 1}}));
    const QJsonObject nack = resposta(m_ticket);
    QCOMPARE(nack.value("tipo").toString(), QStringLiteral("N"));
    QCOMPARE(nack.value("codigo").toInt(), int(EventoServidor::Posicao));
    const QByteArray bytes = simuladorServidor::bytesDe(nack);
    // The text takes 32 of the 41 bytes, which leaves 9 in front of it; an acceptance has 5 bytes
    // in all.
    QCOMPARE(bytes.size(), 41);
    QVERIFY(bytes.endsWith("Erro na quantidade de parametros"));
    // A refused event is still passed on through this signal, and waiting for it shows that the
    // client has dealt with the event before the checks that nothing was stored.
    QTRY_VERIFY(inesperada.count() > 0);
    QCOMPARE(guardada.count(), 0);
    QCOMPARE(m_chicote->valor(consulta).toString(), antes);
    // The stream goes on: the next event is read from its start.
    QVERIFY(evento({{"tipo", "posicao"}, {"veioid", 4}}));
    QTRY_VERIFY(guardada.count() > 0);
}

void TesteEventosServidor::modoConfiguracaoSoGuardaCadastros()
{
    // Set before the login, so the counts of zero at the end cover what the login itself loads as
    // well as the two events.
    m_chicote->conf.setLoginAdministrador(true);
    QVERIFY(logar());
    QSignalSpy anuncio(m_chicote->cmd.get(), &comandos::novoEvento);
    QVERIFY(evento({{"tipo", "posicao"}, {"veioid", 2}}));
    // A dropped event is still acknowledged like a stored one, so the server cannot tell the
    // difference.
    QCOMPARE(resposta(m_ticket).value("tipo").toString(), QStringLiteral("A"));
    QVERIFY(evento({{"tipo", "ocorrencia"}, {"veioid", 2}}));
    QCOMPARE(resposta(m_ticket).value("tipo").toString(), QStringLiteral("A"));
    // Sent last on purpose: events are handled in order, so once this one is announced the two
    // before it have had their chance. A count of exactly one then proves that they were not
    // announced.
    QVERIFY(evento({{"tipo", "cliente"}, {"clioid", 1}, {"nome", "Cliente em configuração"}}));
    QTRY_VERIFY(anuncio.count() > 0);
    QCOMPARE(anuncio.count(), 1);
    QCOMPARE(anuncio.at(0).at(0).value<uint16_t>(), uint16_t(EventoServidor::AtuCliente));
    QCOMPARE(m_chicote->contar("veiculo_posicao"), 0);
    QCOMPARE(m_chicote->contar("ocorrencia"), 0);
    QCOMPARE(m_chicote->valor("select clinome from cliente where clioid = 1").toString(),
             QStringLiteral("Cliente em configuração"));
}

void TesteEventosServidor::clienteEmLatin1()
{
    QVERIFY(logar());
    QSignalSpy anuncio(m_chicote->cmd.get(), &comandos::novoEvento);
    // Accented letters that take one byte in Latin-1 and two in UTF-8: a wrong conversion changes
    // the text. The name is checked in the announcement, in the database and in the record that
    // conf returns.
    const QString nome = QStringLiteral("Açúcar & Irmãos Ltda.");
    QVERIFY(evento({{"tipo", "cliente"}, {"clioid", 2}, {"nome", nome}}));
    QTRY_VERIFY(anuncio.count() > 0);
    QCOMPARE(anuncio.at(0).at(1).toList().at(1).toString(), nome);
    QCOMPARE(m_chicote->valor("select clinome from cliente where clioid = 2").toString(), nome);
    QCOMPARE(m_chicote->conf.getCliente(2).getNome(), nome);
}

void TesteEventosServidor::veiculoAlteradoSemVideovigilancia()
{
    QVERIFY(logar());
    // Written straight into the database, so that the 0 read after the event can come only from
    // the event and not from the login's data.
    QVERIFY(m_chicote->executar("update veiculo set veivideovigilancia = 1 where veioid = 5"));
    QSignalSpy anuncio(m_chicote->cmd.get(), &comandos::novoEvento);
    QVERIFY(evento({{"tipo", "veiculo"}, {"veioid", 5}}));
    QTRY_VERIFY(anuncio.count() > 0);
    QCOMPARE(m_chicote->valor("select veivideovigilancia from veiculo where veioid = 5").toInt(),
             0);
    const QVariantList lista = anuncio.at(0).at(1).toList();
    QCOMPARE(lista.size(), 4);
    // The announced plate is compared with the stored one, so the test needs no knowledge of the
    // simulator's plates.
    QCOMPARE(lista.at(1).toString(),
             m_chicote->valor("select veiplaca from veiculo where veioid = 5").toString());
}

void TesteEventosServidor::remocoes()
{
    QVERIFY(logar());
    QSignalSpy removido(&m_chicote->conf, &cliConf::removerVeiculo);
    QSignalSpy anuncio(m_chicote->cmd.get(), &comandos::novoEvento);
    // The second value is passed along untouched and comes back in the announcement next to the
    // vehicle.
    QVERIFY(evento({{"tipo", "rem_veiculo"}, {"veioid", 1}, {"segundo", 77}}));
    QTRY_VERIFY(anuncio.count() > 0);
    QCOMPARE(anuncio.at(0).at(1).toList(), (QVariantList{1u, 77u}));
    QCOMPARE(removido.count(), 1);
    QCOMPARE(m_chicote->contar("veiculo"), VEICULOS - 1);
    // Client 2 holds the even vehicles of the demo fleet.
    QVERIFY(evento({{"tipo", "rem_cliente"}, {"clioid", 2}}));
    QTRY_COMPARE(anuncio.count(), 2);
    QCOMPARE(anuncio.at(1).at(1).toList(), (QVariantList{2u}));
    // Removing a client removes its vehicles one signal at a time: 1 + 12 / 2 = 7. Vehicle 1 is
    // odd, so its removal above takes nothing from the client's six.
    QCOMPARE(removido.count(), 1 + VEICULOS / 2);
    QCOMPARE(m_chicote->contar("cliente"), 1);
}

void TesteEventosServidor::ocorrenciaSeparaConfiguracao_data()
{
    QTest::addColumn<QString>("configuracao");
    QTest::addColumn<QString>("eventoConf");
    QTest::addColumn<QString>("macro");
    // The text is cut at each bar: the first part is the configuration, the second the macro, and
    // the third is dropped.
    QTest::newRow("três partes") << "7 A|macro|x"
                                 << "7 A"
                                 << "macro";
    // For 56 and 57 the bars belong to the text, which is kept whole, with no macro taken from it.
    QTest::newRow("56 guarda o texto") << "56 A|b"
                                       << "56 A|b"
                                       << "";
    QTest::newRow("57 guarda o texto") << "57 A|b|c"
                                       << "57 A|b|c"
                                       << "";
    // With nothing before the first bar the whole text is kept as the configuration, yet the
    // second part still becomes the macro.
    QTest::newRow("começa por |") << "|x|y"
                                  << "|x|y"
                                  << "x";
    QTest::newRow("sem |") << "12 Pânico"
                           << "12 Pânico"
                           << "";
}

void TesteEventosServidor::ocorrenciaSeparaConfiguracao()
{
    QFETCH(QString, configuracao);
    QFETCH(QString, eventoConf);
    QFETCH(QString, macro);
    QVERIFY(logar());
    QSignalSpy guardada(&m_chicote->conf, &cliConf::sigInsOcorrencia);
    QSignalSpy anuncio(m_chicote->cmd.get(), &comandos::novoEvento);
    QVERIFY(evento({{"tipo", "ocorrencia"},
                    {"veioid", 6},
                    {"eveoid", 1},
                    {"configuracao", configuracao},
                    {"evento", "Ação do operador"}}));
    QTRY_VERIFY(anuncio.count() > 0);
    QCOMPARE(guardada.count(), 1);
    const dadosOcorrencia registro = guardada.at(0).at(0).value<dadosOcorrencia>();
    QCOMPARE(registro.getEventoConf(), eventoConf);
    QCOMPARE(registro.getTextoMacro(), macro);
    QCOMPARE(registro.getEvento(), QStringLiteral("Ação do operador"));
    // The '#' appears in no row, so one comparison shows where one column ends and the other
    // begins. In SQL a null joined to text gives null, so the macro must be stored as an empty
    // text and not as a null.
    const QString consulta = QStringLiteral("select ocoeventoconf || '#' || ocotextomacro from "
                                            "ocorrencia where ocooid = %1")
                                 .arg(registro.getOcooid());
    QCOMPARE(m_chicote->valor(consulta).toString(), eventoConf + QLatin1Char('#') + macro);
    const QVariantList lista = anuncio.at(0).at(1).toList();
    QCOMPARE(lista.size(), 10);
    QCOMPARE(lista.at(2).toString(), eventoConf);
    QCOMPARE(lista.at(3).toString(), QStringLiteral("Ação do operador"));
    QCOMPARE(lista.at(9).toString(), macro);
}

void TesteEventosServidor::comandoExpiradoAvisa_data()
{
    QTest::addColumn<bool>("popUp");
    QTest::newRow("com pop-up") << true;
    QTest::newRow("sem pop-up") << false;
}

void TesteEventosServidor::comandoExpiradoAvisa()
{
    QFETCH(bool, popUp);
    // The option is set before the login, while the client has yet to receive any event.
    m_chicote->conf.setGerarPopUp(popUp);
    QVERIFY(logar());
    QSignalSpy anuncio(m_chicote->cmd.get(), &comandos::novoEvento);
    QVERIFY(evento({{"tipo", "ocorrencia"}, {"veioid", 6}, {"eveoid", 4}}));
    QTRY_VERIFY(anuncio.count() > 0);
    // The first announcement has already come. The pause gives a second one time to appear;
    // without it the row with no pop-up could pass simply by counting too early.
    QTest::qWait(50);
    QCOMPARE(anuncio.count(), popUp ? 2 : 1);
    QCOMPARE(anuncio.at(0).at(0).value<uint16_t>(), uint16_t(EventoServidor::Ocorrencia));
    if (popUp) {
        // The pop-up follows the announcement of the occurrence itself and does not replace it.
        QCOMPARE(anuncio.at(1).at(0).value<uint16_t>(), uint16_t(EventoServidor::Popup));
        QCOMPARE(anuncio.at(1).at(1).toList().at(0).toString(), QStringLiteral("Comando expirado"));
    }
}

void TesteEventosServidor::atualizacaoDeOcorrencia_data()
{
    QTest::addColumn<QString>("modo");
    QTest::addColumn<int>("ocooid");
    QTest::addColumn<int>("eveoid");
    // Three views of the table after the update: records seen by the operator, records still
    // there, and records with the new video. Each is a list of ids in rising order.
    QTest::addColumn<QString>("vistas");
    QTest::addColumn<QString>("restantes");
    QTest::addColumn<QString>("videos");
    // Fixture: vehicle 7 has 100, 101, 102 of "7 A" (event 1) and 200, 201 (event 4);
    // vehicle 8 has 300 of "7 A".
    QTest::newRow("V marca as anteriores") << "V" << 101 << 1 << "100,101"
                                           << "100,101,102,200,201,300"
                                           << "";
    QTest::newRow("I marca só a dada") << "I" << 101 << 1 << "101"
                                       << "100,101,102,200,201,300"
                                       << "";
    // The same reach as V, but the records are removed: 100 and 101 go and 102 stays.
    QTest::newRow("C conclui as anteriores") << "C" << 101 << 1 << ""
                                             << "102,200,201,300"
                                             << "";
    QTest::newRow("O conclui só a dada") << "O" << 101 << 1 << ""
                                         << "100,102,200,201,300"
                                         << "";
    // For an expired command the id sets no limit: 201 comes after the given 200 and is removed
    // too. The vehicle's other records stay.
    QTest::newRow("C de comando expirado") << "C" << 200 << 4 << ""
                                           << "100,101,102,300"
                                           << "";
    QTest::newRow("outra letra é vídeo") << "X" << 102 << 1 << ""
                                         << "100,101,102,200,201,300"
                                         << "102";
}

void TesteEventosServidor::atualizacaoDeOcorrencia()
{
    QFETCH(QString, modo);
    QFETCH(int, ocooid);
    QFETCH(int, eveoid);
    QFETCH(QString, vistas);
    QFETCH(QString, restantes);
    QFETCH(QString, videos);
    // Keeps the login from filling the table, so that the lists of remaining ids hold nothing but
    // the records inserted below.
    m_chicote->conf.setNaoCarregarOcorrencias(true);
    QVERIFY(logar());
    for (int id : {100, 101, 102})
        m_chicote->conf.insOcorrencia(ocorrencia(id, 7, QStringLiteral("7 A"), 1));
    for (int id : {200, 201})
        m_chicote->conf.insOcorrencia(ocorrencia(id, 7, QStringLiteral("4 Comando expirado"), 4));
    m_chicote->conf.insOcorrencia(ocorrencia(300, 8, QStringLiteral("7 A"), 1));

    QSignalSpy anuncio(m_chicote->cmd.get(), &comandos::novoEvento);
    // The event carries a macro that the stored records lack: they hold "7 A" and the event says
    // "7 A|macro". The rows pass only if the part before the bar is what gets matched.
    const QString configuracao
        = eveoid == 4 ? QStringLiteral("4 Comando expirado") : QStringLiteral("7 A|macro");
    // Login and video fields go along in every mode, so the checks also show that a mode leaves
    // alone the columns that are not its own.
    QVERIFY(evento({{"tipo", "atu_ocorrencia"},
                    {"ocooid", ocooid},
                    {"modo", modo},
                    {"eveoid", eveoid},
                    {"configuracao", configuracao},
                    {"login", "operadora"},
                    {"videoid", "vid-9"},
                    {"videostatus", 4}}));
    QTRY_VERIFY(anuncio.count() > 0);
    const QVariantList lista = anuncio.at(0).at(1).toList();
    QCOMPARE(lista.at(0).toLongLong(), qint64(ocooid));
    // The mode is announced as the number of its letter, 86 for "V", not as text.
    QCOMPARE(lista.at(1).toInt(), int(modo.at(0).toLatin1()));
    // The configuration is announced as it was sent, macro included, although the matching uses
    // just its first part.
    QCOMPARE(lista.at(2).toString(), configuracao);
    QCOMPARE(lista.at(3).toString(), QStringLiteral("operadora"));

    // Lists the ids that meet a condition, sorted by the inner query. With no match group_concat
    // gives null, which toString() turns into the empty text that the rows expect. The condition
    // "1" takes the whole table.
    const auto ids = [this](const QString &condicao) {
        return m_chicote
            ->valor(QStringLiteral("select group_concat(ocooid) from (select ocooid from "
                                   "ocorrencia where %1 order by ocooid)")
                        .arg(condicao))
            .toString();
    };
    QCOMPARE(ids(QStringLiteral("ocologinvisualizador = 'operadora'")), vistas);
    QCOMPARE(ids(QStringLiteral("1")), restantes);
    QCOMPARE(ids(QStringLiteral("ocovideoid = 'vid-9' and ocovideostatus = 4")), videos);
}

void TesteEventosServidor::notificacoes_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("inseridas");
    QTest::addColumn<int>("removidas");
    QTest::addColumn<int>("id");
    // Begins with a bar, so that a row only has to put the number in front of it.
    const QString resto
        = QStringLiteral("|1|Manutenção|Revisão vencida|ABC1D23|10-05-2024 10:00:00");
    QTest::newRow("nova") << QStringLiteral("5") + resto << 1 << 0 << 5;
    // The sign chooses the action: above zero inserts, zero or below removes. The number is handed
    // on with its sign, -5 here and not 5.
    QTest::newRow("retirada") << QStringLiteral("-5") + resto << 0 << 1 << -5;
    QTest::newRow("id zero retira") << QStringLiteral("0") + resto << 0 << 1 << 0;
    // Three fields are too few to build a notification: the event is acknowledged and no signal
    // follows.
    QTest::newRow("curta só confirmada") << QStringLiteral("7|1|Manutenção") << 0 << 0 << 0;
}

void TesteEventosServidor::notificacoes()
{
    QFETCH(QString, texto);
    QFETCH(int, inseridas);
    QFETCH(int, removidas);
    QFETCH(int, id);
    QVERIFY(logar());
    QSignalSpy inserida(m_chicote->cmd.get(), &comandos::insereNotificacaoKorvan);
    QSignalSpy removida(m_chicote->cmd.get(), &comandos::removeNotificacaoKorvan);
    QSignalSpy inesperada(m_chicote->eventos.get(), &tcpClient::novoEvento);
    QVERIFY(evento({{"tipo", "notificacao"}, {"texto", texto}}));
    QCOMPARE(resposta(m_ticket).value("tipo").toString(), QStringLiteral("A"));
    // Waits for the sum, so a signal of the wrong kind also ends the wait; the separate counts
    // below then tell which one came. For the short text the sum is 0 and the wait ends at once,
    // which leaves the pause after it to catch an unwanted signal.
    QTRY_COMPARE(inserida.count() + removida.count(), inseridas + removidas);
    QTest::qWait(50);
    QCOMPARE(inserida.count(), inseridas);
    QCOMPARE(removida.count(), removidas);
    // Unlike a position with a parameter missing, a short notification is not passed on as an
    // event of its own.
    QCOMPARE(inesperada.count(), 0);
    // A reference to whichever spy should have recorded the signal; a QSignalSpy is a QObject and
    // cannot be copied.
    const QSignalSpy &sinal = inseridas ? inserida : removida;
    if (inseridas + removidas > 0) {
        const notificacaoKorvan n = sinal.at(0).at(0).value<notificacaoKorvan>();
        QCOMPARE(n.getId(), id);
        QCOMPARE(n.getTipo(), 1);
        QCOMPARE(n.getNomeTipo(), QStringLiteral("Manutenção"));
        QCOMPARE(n.getMensagem(), QStringLiteral("Revisão vencida"));
        QCOMPARE(n.getPlaca(), QStringLiteral("ABC1D23"));
        QCOMPARE(n.getData(), QStringLiteral("10-05-2024 10:00:00"));
    }
}

void TesteEventosServidor::popup()
{
    QVERIFY(logar());
    QSignalSpy anuncio(m_chicote->cmd.get(), &comandos::novoEvento);
    QVERIFY(evento({{"tipo", "popup"}, {"texto", "Atenção: manutenção às 22h"}}));
    QTRY_VERIFY(anuncio.count() > 0);
    // The event brings just the message; the title "Pop-up" is added on the client's side.
    QCOMPARE(anuncio.at(0).at(0).value<uint16_t>(), uint16_t(EventoServidor::Popup));
    QCOMPARE(
        anuncio.at(0).at(1).toList(),
        (QVariantList{QStringLiteral("Pop-up"), QStringLiteral("Atenção: manutenção às 22h")}));
}

// An answer of the main connection that stops half-way for 10 s, arriving while the events
// connection is busy with a stream of positions, holds nothing up: the 2,000 positions are
// stored and acknowledged meanwhile, what waits unread on the events connection stays within
// the server's window, and the held answer is read whole once the rest comes.
void TesteEventosServidor::posicoesSeguemComAPrincipalParada()
{
    constexpr int POSICOES = 2000;
    constexpr int JANELA = 256;
    QVERIFY(logar());
    // The next answer to this command will be a refusal that the server holds half-way until it is
    // told to let go.
    QVERIFY(m_servidor->regra(
        Comando::GetGrupo,
        {{"tipo", "recusar"}, {"texto", "Resposta que chega devagar"}, {"falha", "retido"}}));
    QSignalSpy recusado(m_chicote->cmd.get(), &comandos::comandoRecusado);
    int guardadas = 0;
    // The most bytes seen waiting at any stored position. The limit below is 256 * 512 = 131,072
    // bytes, while a full window of 350-byte events takes some 89,600, which leaves room for
    // longer ones.
    qint64 maiorPendencia = 0;
    QObject::connect(&m_chicote->conf, &cliConf::sigInsVeiculo_posicao, this, [&] {
        ++guardadas;
        maiorPendencia = qMax(maiorPendencia, m_chicote->eventos->bytesAvailable());
        // The main connection's answer starts while the events connection is mid-stream.
        if (guardadas == 100)
            m_chicote->principal->getGrupo(nullptr);
    });
    QVERIFY(m_servidor->comando(
        {{"cmd", "fluxo_posicoes"}, {"quantidade", POSICOES}, {"janela", JANELA}}));
    // The whole flow read while the main connection's answer is held half-way.
    QTRY_VERIFY_WITH_TIMEOUT(!m_servidor->relatos(QStringLiteral("fluxo")).isEmpty(), ESPERA_MS);
    // Still no refusal although the whole flow is done: this proves that the answer was being held
    // all that time, without which the test would show nothing.
    QCOMPARE(recusado.count(), 0);
    // Taking the first report works because no earlier case in the class starts a flow; the later
    // ones have to count from the reports already there.
    const QJsonObject fluxo = m_servidor->relatos(QStringLiteral("fluxo")).first();
    QCOMPARE(fluxo.value("confirmados").toInt(), POSICOES);
    QCOMPARE(guardadas, POSICOES);
    // Each position event is some 350 bytes.
    QVERIFY2(maiorPendencia <= JANELA * 512, QByteArray::number(maiorPendencia));

    // Lets the rest of the held answer go. The text must then arrive whole and the connection must
    // still be up, so the two halves were joined correctly.
    QVERIFY(m_servidor->comando({{"cmd", "soltar"}}));
    QTRY_COMPARE_WITH_TIMEOUT(recusado.count(), 1, ESPERA_MS);
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Resposta que chega devagar"));
    QCOMPARE(m_chicote->principal->state(), QAbstractSocket::ConnectedState);
}

void TesteEventosServidor::fluxoComRitmo_data()
{
    QTest::addColumn<double>("taxa");
    QTest::addColumn<int>("janela");
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<int>("atrasados");
    // A value of -1 leaves the late events unchecked, as their number here depends on how fast the
    // machine answers.
    QTest::newRow("folgado") << 2000.0 << 16 << 100 << -1;
    // Every event falls due at once: all but a window's worth are late.
    QTest::newRow("janela cheia") << 1e12 << 4 << 40 << 36;
}

// A paced stream never offers more than its rate, counts the events that fall due while the
// window is full, and loses none.
void TesteEventosServidor::fluxoComRitmo()
{
    QFETCH(double, taxa);
    QFETCH(int, janela);
    QFETCH(int, quantidade);
    QFETCH(int, atrasados);
    QVERIFY(logar());
    // The server keeps the reports of earlier flows, so the test waits for one more than there
    // were and reads the last.
    const int antes = m_servidor->relatos(QStringLiteral("fluxo")).size();
    int guardadas = 0;
    QObject::connect(&m_chicote->conf, &cliConf::sigInsVeiculo_posicao, this, [&] { ++guardadas; });
    QVERIFY(m_servidor->comando({{"cmd", "fluxo_posicoes"},
                                 {"quantidade", quantidade},
                                 {"janela", janela},
                                 {"taxa", taxa}}));
    QVERIFY(m_servidor->esperarRelato(QStringLiteral("fluxo"), antes + 1, ESPERA_MS));

    const QJsonObject fluxo = m_servidor->relatos(QStringLiteral("fluxo")).last();
    QCOMPARE(fluxo.value("enviados").toInt(), quantidade);
    QCOMPARE(fluxo.value("confirmados").toInt(), quantidade);
    QCOMPARE(guardadas, quantidade);
    QCOMPARE(fluxo.value("taxa").toDouble(), taxa);
    // The tiny margin allows for rounding in the division that gives the rate, not for a faster
    // stream.
    QVERIFY2(fluxo.value("taxa_oferecida").toDouble() <= taxa * (1 + 1e-9),
             QByteArray::number(fluxo.value("taxa_oferecida").toDouble()));
    if (atrasados >= 0)
        QCOMPARE(fluxo.value("atrasados").toInt(), atrasados);
    // Holds on any machine, since a percentile cannot exceed the maximum; no fixed time is
    // required of the waits.
    QVERIFY(fluxo.value("espera_p99_ms").toDouble() <= fluxo.value("espera_max_ms").toDouble());
}

// A server that writes far more than the client can store at once, waiting for no
// acknowledgement: what the client holds unread stays within its bound, the rest waits in the
// system's buffers (TCP holds the server back), and every position is still stored and
// acknowledged.
void TesteEventosServidor::servidorSemJanelaEContidoPeloTcp()
{
    // Some 350 bytes each: about four times the bound.
    const int posicoes = int(4 * tcpClient::LIMITE_LEITURA_BYTES / 350);
    QVERIFY(logar());
    const int antes = m_servidor->relatos(QStringLiteral("fluxo")).size();
    int guardadas = 0;
    // Measured as each position is stored, while the rest of the burst is still coming in, which
    // is when the unread bytes pile up.
    qint64 maiorPendencia = 0;
    QObject::connect(&m_chicote->conf, &cliConf::sigInsVeiculo_posicao, this, [&] {
        ++guardadas;
        maiorPendencia = qMax(maiorPendencia, m_chicote->eventos->bytesAvailable());
    });
    // A window as large as the whole flow means that the server has no acknowledgement to wait for
    // before it writes the next event.
    QVERIFY(m_servidor->comando(
        {{"cmd", "fluxo_posicoes"}, {"quantidade", posicoes}, {"janela", posicoes}}));
    QVERIFY(m_servidor->esperarRelato(QStringLiteral("fluxo"), antes + 1, ESPERA_MS));

    const QJsonObject fluxo = m_servidor->relatos(QStringLiteral("fluxo")).last();
    QCOMPARE(fluxo.value("enviados").toInt(), posicoes);
    QCOMPARE(fluxo.value("confirmados").toInt(), posicoes);
    QCOMPARE(guardadas, posicoes);
    QVERIFY2(maiorPendencia <= tcpClient::LIMITE_LEITURA_BYTES, QByteArray::number(maiorPendencia));
}

// Positions that come together are acknowledged together: each one gets its acknowledgement,
// in order, but a turn of the reader hands them to the socket in one write.
void TesteEventosServidor::confirmacoesDeUmTurnoNumaEscrita()
{
    constexpr int POSICOES = 2000;
    QVERIFY(logar());
    const int antes = m_servidor->relatos(QStringLiteral("fluxo")).size();
    // Read after the login, so the difference taken at the end leaves out the writes that the
    // login made on this connection.
    const int escritasAntes = m_chicote->eventos->escritas();
    // A budget no burst spends: the writes then count the batches, whatever a machine gets done
    // in a turn's few milliseconds.
    m_chicote->eventos->setOrcamentoTurno(ESPERA_MS);
    QVERIFY(m_servidor->comando(
        {{"cmd", "fluxo_posicoes"}, {"quantidade", POSICOES}, {"janela", POSICOES}}));
    QVERIFY(m_servidor->esperarRelato(QStringLiteral("fluxo"), antes + 1, ESPERA_MS));

    const QJsonObject fluxo = m_servidor->relatos(QStringLiteral("fluxo")).last();
    QCOMPARE(fluxo.value("confirmados").toInt(), POSICOES);
    const int escritas = m_chicote->eventos->escritas() - escritasAntes;
    // At most 2000 / 10 = 200 writes, an average of ten or more acknowledgements in each. The
    // lower bound makes sure that the counter moved at all.
    QVERIFY2(escritas > 0 && escritas <= POSICOES / 10, QByteArray::number(escritas));
}

// A listener that opens a box inside the reader's turn (an event loop of its own, as a dialog's
// exec() runs) does not keep the turn's acknowledgement until the box closes: that loop sends it
// before it waits.
void TesteEventosServidor::confirmacaoSaiComUmaCaixaAberta()
{
    QVERIFY(logar());
    // The ticket that evento() will use, worked out beforehand because the listener below needs it
    // while the event is being handled.
    const int ticket = m_ticket + 1;
    // The server's own flows of the earlier cases took tickets of this range too.
    const int desde = m_servidor->pacotes().size();
    bool abriu = false;
    bool confirmadaComACaixaAberta = false;
    QObject::connect(&m_chicote->conf, &cliConf::sigInsVeiculo_posicao, this, [&] {
        // Only the first position opens a box. The inner loop goes on reading events, and another
        // position stored during it would otherwise open a box inside the box.
        if (std::exchange(abriu, true))
            return;
        QEventLoop caixa;
        QTimer olhar;
        QObject::connect(&olhar, &QTimer::timeout, &caixa, [&] {
            const QList<QJsonObject> pacotes = m_servidor->pacotes();
            // Packets recorded before this test are skipped, as one of them could carry the same
            // ticket and pass for the acknowledgement.
            for (const QJsonObject &p : pacotes.mid(desde)) {
                if (p.value("tipo").toString() == "A" && p.value("ticket").toInt() == ticket) {
                    confirmadaComACaixaAberta = true;
                    caixa.quit();
                }
            }
        });
        olhar.start(5);
        // Closes the box after 5 s if the acknowledgement does not come: the flag stays false and
        // the test fails instead of hanging.
        QTimer::singleShot(5000, &caixa, &QEventLoop::quit);
        caixa.exec();
    });
    QVERIFY(evento({{"tipo", "posicao"}, {"veioid", 3}}));
    // The box runs inside the event processing of this wait, so the condition is not looked at
    // again until the box has closed. The flag checked next is therefore final.
    QTRY_VERIFY(abriu);
    QVERIFY(confirmadaComACaixaAberta);
}

VELTO_REGISTRAR_TESTE(TesteEventosServidor)

} // namespace tst_eventosservidor

#include "tst_eventosservidor.moc"
