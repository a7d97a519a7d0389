/*
 * Checks how comandos turns server answers into signals and stored rows, with a tcpClient
 * connected to a loopback server. gravarSinais, run from init, logs the connected signals as text
 * in m_sinais; entregar clears that log, sends the packets with a closing sentinel and waits for
 * the sentinel's refusal. Cutting the log at that point gives the signals in order, so a test can
 * also state that nothing was emitted. Signals with richer arguments are watched by a QSignalSpy,
 * and tables are read back through m_conf. Tests that break the connection bypass entregar, since
 * the sentinel could not arrive.
 */
#include "protocolo/bytes.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_respostascomandos {

// The answer handlers of the vehicle commands, command groups and alert rules, fed through a
// loopback connection into a session with a store.
class TesteRespostasComandos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listaDePanico_data();
    void listaDePanico();
    void estadoDePanico_data();
    void estadoDePanico();
    void coresDosIcones();
    void comandosPendentes();
    void cancelamento_data();
    void cancelamento();
    void tempoDeExpiracao_data();
    void tempoDeExpiracao();
    void grupoSalvo();
    void listaDeGruposSubstituiATabela();
    void listaDeGruposVaziaEsvazia();
    void listaDeGruposInterrompidaMantemOsGrupos();
    void dispositivosInibidos();

    void listaDeAlertasPorLinha_data();
    void listaDeAlertasPorLinha();
    void listaDeAlertasInterrompidaNaoGuarda();
    void vinculosSoDaLinha();
    void vinculosRecarregadosSemDuplicar_data();
    void vinculosRecarregadosSemDuplicar();
    void vinculosDaFamiliaDlx_data();
    void vinculosDaFamiliaDlx();
    void respostasCurtas_data();
    void respostasCurtas();
    void insercaoSemIdFalha();
    void motosGuardaTipo7_data();
    void motosGuardaTipo7();

private:
    void conectar();
    void gravarSinais();
    // Sends the packets, then the sentinel, and waits until the sentinel's refusal is seen.
    void entregar(const QByteArray &pacotes);
    QStringList sinaisAntesDaSentinela() const;
    QList<QStringList> vinculos(const QList<uint32_t> &regras);

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_comandos;
    QPointer<tcpClient> m_cliente;
    std::unique_ptr<parLoopback> m_par;
    // Text log of the signals connected in gravarSinais, in the order of emission. The tickets are
    // left out of the text, so tests that care about one use a spy.
    QStringList m_sinais;
};

void TesteRespostasComandos::init()
{
    m_conf = std::make_unique<cliConf>();
    QCOMPARE(m_conf->iniciarBd(), QString());
    m_conf->setLogin(QStringLiteral("operador"));
    // comandos and later tcpClient are given raw pointers to the objects made before them, which
    // fixes the order: store, comandos, listening server, client. The server has to listen first
    // because conectar asks it for its port.
    m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
    m_par = std::make_unique<parLoopback>();
    QVERIFY(m_par->escutar());
    // Qt Test runs the test functions on one object, so the lines of the previous row have to go.
    m_sinais.clear();
    conectar();
    // Comes after conectar because it also connects to a signal of m_cliente, which exists only
    // from then on.
    gravarSinais();
}

void TesteRespostasComandos::cleanup()
{
    // The client goes first, as it was given pointers to both comandos and the store; comandos
    // goes before the store for the same reason. The client has no parent, so nothing else here
    // deletes it, and a QPointer already null makes this delete do nothing.
    delete m_cliente;
    m_par.reset();
    m_comandos.reset();
    m_conf->finalizarBd();
    m_conf.reset();
}

void TesteRespostasComandos::conectar()
{
    m_cliente = new tcpClient(nullptr, m_conf.get(), m_comandos.get(), tcpClient::Principal);
    m_cliente->setServPorta(QStringLiteral("127.0.0.1"), m_par->porta());
    // Bounds the client's wait for bytes, so an answer cut short does not hold a test up
    // indefinitely.
    m_cliente->setTempoLimiteLeitura(2000);
    // The client connects before the server accepts: the listening socket holds the connection
    // until aceitar picks it up.
    QVERIFY(m_cliente->conectar());
    QVERIFY(m_par->aceitar());
}

// Connects the signals to lambdas that append one line to m_sinais. The test object is the
// context, but the connections also end with their senders, which cleanup destroys, so the next
// init does not record a signal twice.
void TesteRespostasComandos::gravarSinais()
{
    comandos *c = m_comandos.get();
    auto nome = [this](const QString &texto) { m_sinais.append(texto); };
    connect(c, &comandos::comandoAceito, this, [nome](uint16_t codigo, uint16_t) {
        nome(QStringLiteral("comandoAceito %1").arg(codigo));
    });
    connect(c, &comandos::comandoRecusado, this,
            [nome](uint16_t codigo, uint16_t, const QString &texto) {
                nome(QStringLiteral("comandoRecusado %1 %2").arg(codigo).arg(texto));
            });
    connect(m_cliente, &tcpClient::novoEvento, this, [nome](uint16_t tipo, const QVariantList &l) {
        // value(0) gives an invalid QVariant for an empty list, which becomes empty text, where
        // at(0) would go out of range.
        nome(QStringLiteral("novoEvento %1 %2").arg(tipo).arg(l.value(0).toString()));
    });
    // Signals that carry the new id before the ticket; the id goes into the line, as in
    // "inserirEventoOk 20".
    const QList<QPair<const char *, void (comandos::*)(uint32_t, uint16_t)>> insercoes{
        {"inserirEventoOk", &comandos::inserirEventoOk},
        {"inserirEventoDlxOk", &comandos::inserirEventoDlxOk},
        {"inserirEventoMotosOk", &comandos::inserirEventoMotosOk},
        {"inserirEventoQuirandelaOk", &comandos::inserirEventoQuirandelaOk},
        {"inserirEventoBramolixLightOk", &comandos::inserirEventoBramolixLightOk},
        {"inserirEventoKorvanCaminhoneiroOk", &comandos::inserirEventoKorvanCaminhoneiroOk},
    };
    for (const auto &[texto, sinal] : insercoes) {
        // The name is copied into a QString that the lambda captures by value, because the lambda
        // outlives this loop.
        const QString n = QString::fromLatin1(texto);
        connect(c, sinal, this,
                [nome, n](uint32_t id, uint16_t) { nome(n + ' ' + QString::number(id)); });
    }
    // Signals that carry a ticket alone are logged by bare name. A signal missing from these
    // tables leaves no trace in the log, so a test expecting an empty log says nothing about it.
    const QList<QPair<const char *, void (comandos::*)(uint16_t)>> simples{
        {"excluirEventoOk", &comandos::excluirEventoOk},
        {"atualizarEventoOk", &comandos::atualizarEventoOk},
        {"associarEventoVeiculoOk", &comandos::associarEventoVeiculoOk},
        {"getAssociacaoEventoVeiculoOk", &comandos::getAssociacaoEventoVeiculoOk},
        {"getAssociacaoEventoVeiculoKRV410Ok", &comandos::getAssociacaoEventoVeiculoKRV410Ok},
        {"excluirEventoDlxOk", &comandos::excluirEventoDlxOk},
        {"atualizarEventoDlxOk", &comandos::atualizarEventoDlxOk},
        {"associarEventoVeiculoDlxOk", &comandos::associarEventoVeiculoDlxOk},
        {"getAssociacaoEventoVeiculoDlxOk", &comandos::getAssociacaoEventoVeiculoDlxOk},
        {"excluirEventoMotosOk", &comandos::excluirEventoMotosOk},
        {"atualizarEventoMotosOk", &comandos::atualizarEventoMotosOk},
        {"associarEventoVeiculoMotosOk", &comandos::associarEventoVeiculoMotosOk},
        {"getAssociacaoEventoVeiculoMotosOk", &comandos::getAssociacaoEventoVeiculoMotosOk},
        {"excluirEventoQuirandelaOk", &comandos::excluirEventoQuirandelaOk},
        {"atualizarEventoQuirandelaOk", &comandos::atualizarEventoQuirandelaOk},
        {"associarEventoVeiculoQuirandelaOk", &comandos::associarEventoVeiculoQuirandelaOk},
        {"getAssociacaoEventoVeiculoQuirandelaOk",
         &comandos::getAssociacaoEventoVeiculoQuirandelaOk},
        {"excluirEventoBramolixLightOk", &comandos::excluirEventoBramolixLightOk},
        {"atualizarEventoBramolixLightOk", &comandos::atualizarEventoBramolixLightOk},
        {"associarEventoVeiculoBramolixLightOk", &comandos::associarEventoVeiculoBramolixLightOk},
        {"getAssociacaoEventoVeiculoBramolixLightOk",
         &comandos::getAssociacaoEventoVeiculoBramolixLightOk},
        {"excluirEventoKorvanCaminhoneiroOk", &comandos::excluirEventoKorvanCaminhoneiroOk},
        {"atualizarEventoKorvanCaminhoneiroOk", &comandos::atualizarEventoKorvanCaminhoneiroOk},
        {"associarEventoVeiculoKorvanCaminhoneiroOk",
         &comandos::associarEventoVeiculoKorvanCaminhoneiroOk},
        {"getAssociacaoEventoVeiculoKorvanCaminhoneiroOk",
         &comandos::getAssociacaoEventoVeiculoKorvanCaminhoneiroOk},
        {"configurarCorIconeVeiculosOk", &comandos::configurarCorIconeVeiculosOk},
        {"getGrupoComandoOk", &comandos::getGrupoComandoOk},
    };
    for (const auto &[texto, sinal] : simples) {
        const QString n = QString::fromLatin1(texto);
        connect(c, sinal, this, [nome, n](uint16_t) { nome(n); });
    }
    connect(c, &comandos::cancelarComandoOk, this, [nome](uint16_t, uint64_t comando) {
        nome(QStringLiteral("cancelarComandoOk %1").arg(comando));
    });
    // The ticket precedes the id here, the reverse of the event insertions, so this signal does
    // not fit the insercoes table.
    connect(c, &comandos::inserirGrupoComandoOk, this, [nome](uint16_t, uint32_t id) {
        nome(QStringLiteral("inserirGrupoComandoOk %1").arg(id));
    });
}

// Packets and sentinel go out in one write and are read in order, so once the sentinel's refusal
// is logged the answers before it have been handled. That spares the tests a fixed delay, even
// when they expect silence.
void TesteRespostasComandos::entregar(const QByteArray &pacotes)
{
    // Drops what earlier steps logged, including an older sentinel line that would end the wait at
    // once.
    m_sinais.clear();
    m_par->escrever(pacotes + SENTINELA);
    QTRY_VERIFY_WITH_TIMEOUT(m_sinais.contains(QStringLiteral("comandoRecusado 2 fim")), ESPERA_MS);
}

// Returns the log up to the sentinel's line. If that line is absent, indexOf gives -1 and mid then
// returns the whole log.
QStringList TesteRespostasComandos::sinaisAntesDaSentinela() const
{
    return m_sinais.mid(0, m_sinais.indexOf(QStringLiteral("comandoRecusado 2 fim")));
}

// Gives one list of vehicles per rule, in the order the rules are asked for, and an empty list for
// a rule without links. The vehicles are sorted as text, so expected values must be in text order
// too.
QList<QStringList> TesteRespostasComandos::vinculos(const QList<uint32_t> &regras)
{
    QList<QStringList> todos;
    for (const uint32_t regra : regras) {
        QStringList veiculos = m_conf->getEvento_veiculo(regra);
        veiculos.sort();
        todos.append(veiculos);
    }
    return todos;
}

// --- panic tests and icon colours

void TesteRespostasComandos::listaDePanico_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QString>("texto");
    // One chunk of 2A 00 (42) bytes: 6 of array header with the element count 3, then three
    // elements of 12, each with a vehicle id and a one-byte state.
    QTest::newRow("(5,1) (6,0) (7,1)") << hexa("01 00 2A 00 01 00 02 00 03 00"
                                               " 02 00 04 00 05 00 00 00 01 01 00 01"
                                               " 02 00 04 00 06 00 00 00 01 01 00 00"
                                               " 02 00 04 00 07 00 00 00 01 01 00 01")
                                       << QStringLiteral("5,7");
    QTest::newRow("nenhum em teste") << lista({{{U(0, 6), u(1, 0)}}}) << QString();
    // Vehicle 300 has state 2 and is still listed, so the text holds the vehicles whose state is
    // not 0, joined by commas across chunks.
    QTest::newRow("dois chunks") << lista({{{U(0, 1), u(1, 1)}}, {{U(0, 300), u(1, 2)}}})
                                 << QStringLiteral("1,300");
    QTest::newRow("sem chunks") << hexa("00") << QString();
}

void TesteRespostasComandos::listaDePanico()
{
    QFETCH(QByteArray, corpo);
    QFETCH(QString, texto);
    QSignalSpy relatorio(m_comandos.get(), &comandos::sig_relatorioVeiculosPanicoTeste);
    // 5A 01 is code 346 and 09 00 is ticket 9. The test makes no request for that ticket and the
    // report is announced all the same, with the ticket passed on.
    entregar(hexa("41 5A 01 09 00") + corpo);
    QCOMPARE(relatorio.count(), 1);
    QCOMPARE(relatorio.at(0).at(0).value<uint16_t>(), uint16_t(9));
    QCOMPARE(relatorio.at(0).at(1).toString(), texto);
}

void TesteRespostasComandos::estadoDePanico_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QStringList>("sinais");
    // estados is the number of announcements expected, 0 or 1; estado is compared only when there
    // is one.
    QTest::addColumn<int>("estados");
    QTest::addColumn<int>("estado");
    const QString inesperada = QStringLiteral("novoEvento 8 Resposta inesperada do servidor");
    QTest::newRow("336 em teste") << 336 << bloco({U(0, 1234), u(1, 1)}) << QStringList() << 1 << 1;
    QTest::newRow("336 fora de teste")
        << 336 << bloco({U(0, 1234), u(1, 2)}) << QStringList() << 1 << 2;
    // A missing state is announced as 0, whereas a missing vehicle id makes the answer unexpected:
    // event 8 and no announcement.
    QTest::newRow("336 sem o estado") << 336 << bloco({U(0, 1234)}) << QStringList() << 1 << 0;
    QTest::newRow("336 bloco vazio") << 336 << hexa("00") << QStringList{inesperada} << 0 << 0;
    QTest::newRow("336 sem o veículo")
        << 336 << bloco({u(1, 1)}) << QStringList{inesperada} << 0 << 0;
    QTest::newRow("337 aceito") << 337 << bloco({U(0, 1234)})
                                << QStringList{QStringLiteral("comandoAceito 337")} << 0 << 0;
    QTest::newRow("337 bloco vazio") << 337 << hexa("00") << QStringList{inesperada} << 0 << 0;
}

void TesteRespostasComandos::estadoDePanico()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QFETCH(QStringList, sinais);
    QFETCH(int, estados);
    QFETCH(int, estado);
    QSignalSpy anunciado(m_comandos.get(), &comandos::sig_estadoVeiculoPanicoTeste);
    entregar(resposta(uint16_t(codigo), 4, corpo));
    // The log stays empty for a good 336, since sig_estadoVeiculoPanicoTeste is not among the
    // signals gravarSinais connects and is seen by the spy.
    QCOMPARE(sinaisAntesDaSentinela(), sinais);
    QCOMPARE(anunciado.count(), estados);
    if (estados) {
        QCOMPARE(anunciado.at(0).at(0).value<uint32_t>(), 1234u);
        QCOMPARE(anunciado.at(0).at(1).value<uint8_t>(), uint8_t(estado));
    }
}

void TesteRespostasComandos::coresDosIcones()
{
    // 12 01 is code 274, 03 00 the ticket and the last 00 an empty block, which is enough here.
    // The generic acceptance comes before the specific signal.
    entregar(hexa("41 12 01 03 00 00"));
    QCOMPARE(sinaisAntesDaSentinela(),
             (QStringList{QStringLiteral("comandoAceito 274"),
                          QStringLiteral("configurarCorIconeVeiculosOk")}));
}

// --- pending commands, expiry, command groups and inhibited devices

void TesteRespostasComandos::comandosPendentes()
{
    // The expected times below are in UTC, so the session's zone must be set before the answer is
    // converted.
    m_conf->setTimeZone(QTimeZone::utc());
    QSignalSpy pendentes(m_comandos.get(), &comandos::getComandosPendentesOk);
    // 4294967303 needs more than 32 bits; cut to 32 it would read as 7.
    const uint64_t grande = (uint64_t(1) << 32) + 7;
    entregar(resposta(71, 6,
                      lista({{{L(0, grande), U(1, 3), s(2, "jos\xE9"), s(3, "Bloqueio"),
                               s(4, "2024-01-31 23:30:00"), s(5, "p=1")},
                              {L(0, 9), U(1, 4), s(4, "2024-06-01 10:00:00")}}})));
    QCOMPARE(pendentes.count(), 1);
    const QList<QVariant> a = pendentes.at(0);
    QCOMPARE(a.at(0).value<uint16_t>(), uint16_t(6));
    QCOMPARE(a.at(1).value<QList<uint64_t>>(), (QList<uint64_t>{grande, 9}));
    QCOMPARE(a.at(2).value<QList<uint32_t>>(), (QList<uint32_t>{3, 4}));
    QCOMPARE(a.at(3).toStringList(), (QStringList{QStringLiteral("josé"), QString()}));
    QCOMPARE(a.at(4).toStringList(), (QStringList{QStringLiteral("Bloqueio"), QString()}));
    // Half past eleven at night in São Paulo is the next day in UTC.
    const QString fuso = m_conf->getTextoFusoHorario();
    // The server's times are three hours behind UTC on both dates: 23:30 on 31 January becomes
    // 02:30 on 1 February, and 10:00 becomes 13:00. The zone's text is appended after a space.
    QCOMPARE(a.at(5).toStringList(), (QStringList{QStringLiteral("2024-02-01 02:30:00 ") + fuso,
                                                  QStringLiteral("2024-06-01 13:00:00 ") + fuso}));
    QCOMPARE(a.at(6).toStringList(), (QStringList{QStringLiteral("p=1"), QString()}));
}

void TesteRespostasComandos::cancelamento_data()
{
    QTest::addColumn<bool>("doCancelamento");
    QTest::newRow("ticket do cancelamento") << true;
    QTest::newRow("ticket de outro comando") << false;
}

void TesteRespostasComandos::cancelamento()
{
    QFETCH(bool, doCancelamento);
    // 2^32 + 5 is the 4294967301 expected below; cut to 32 bits it would be 5.
    const uint64_t comando = (uint64_t(1) << 32) + 5;
    // Either call is the first request of a fresh client, and the answer below refers to it by
    // ticket 0.
    if (doCancelamento)
        m_cliente->cancelarComando(this, comando, 2, 1234);
    else
        m_cliente->bloquear(this, 1234);
    // 46 00 is code 70, followed by ticket 0 and an empty block. The answer does not name the
    // command cancelled, so the id must come from the request kept under the ticket; when that
    // request was a block, nothing is emitted, not even the acceptance.
    entregar(hexa("41 46 00 00 00 00"));
    if (doCancelamento)
        QCOMPARE(sinaisAntesDaSentinela(),
                 (QStringList{QStringLiteral("cancelarComandoOk 4294967301"),
                              QStringLiteral("comandoAceito 70")}));
    else
        QCOMPARE(sinaisAntesDaSentinela(), QStringList());
}

void TesteRespostasComandos::tempoDeExpiracao_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<bool>("aceito");
    QTest::newRow("três valores") << bloco({U(0, 30), U(1, 240), u(2, 1)}) << true;
    // The third value is required: without it the answer is reported as unexpected and no partial
    // configuration is announced.
    QTest::newRow("só dois") << bloco({U(0, 30), U(1, 240)}) << false;
}

void TesteRespostasComandos::tempoDeExpiracao()
{
    QFETCH(QByteArray, corpo);
    QFETCH(bool, aceito);
    QSignalSpy tempo(m_comandos.get(), &comandos::getConfTempoExpOk);
    entregar(resposta(125, 8, corpo));
    QCOMPARE(tempo.count(), aceito ? 1 : 0);
    if (aceito) {
        // Index 0 of the signal is the ticket, so the three values start at index 1.
        QCOMPARE(tempo.at(0).at(1).value<uint32_t>(), 30u);
        QCOMPARE(tempo.at(0).at(2).value<uint32_t>(), 240u);
        QCOMPARE(tempo.at(0).at(3).value<uint8_t>(), uint8_t(1));
    } else {
        QCOMPARE(sinaisAntesDaSentinela(),
                 QStringList{QStringLiteral("novoEvento 8 Resposta inesperada do servidor")});
    }
}

void TesteRespostasComandos::grupoSalvo()
{
    // Two answers in one write: the first gives the group id and then the acceptance, the second
    // has no id and gives event 8 alone, leaving the first untouched.
    entregar(resposta(127, 1, bloco({U(0, 44)})) + resposta(127, 2, hexa("00")));
    QCOMPARE(sinaisAntesDaSentinela(),
             (QStringList{QStringLiteral("inserirGrupoComandoOk 44"),
                          QStringLiteral("comandoAceito 127"),
                          QStringLiteral("novoEvento 8 Resposta inesperada do servidor")}));
}

void TesteRespostasComandos::listaDeGruposSubstituiATabela()
{
    m_conf->insGrupoComando(1, QStringLiteral("antigo"), QStringLiteral("x"));
    m_conf->insGrupoComando(2, QStringLiteral("outro"), QStringLiteral("y"));
    // A value of 60000 bytes still fits a two-byte length and has to be stored whole.
    const QByteArray configuracao(60000, 'c');
    entregar(resposta(129, 3,
                      lista({{{U(0, 2), s(1, "Novo nome"), s(2, "a=1")}, {U(0, 5), s(2, "b")}},
                             {{U(0, 6), s(1, "Grande"), s(2, configuracao)}}})));
    QCOMPARE(sinaisAntesDaSentinela(), QStringList{QStringLiteral("getGrupoComandoOk")});
    QList<QStringList> grupos = m_conf->getGrupoComando();
    std::sort(grupos.begin(), grupos.end());
    // Group 1 is gone because the answer lacks it, group 2 has its new name, and 5 and 6 are
    // added. Group 5 came without parameter 1 and is stored with an empty name.
    QCOMPARE(grupos.size(), 3);
    QCOMPARE(grupos.at(0), (QStringList{"2", "Novo nome", "a=1"}));
    QCOMPARE(grupos.at(1), (QStringList{"5", QString(), "b"}));
    QCOMPARE(grupos.at(2).value(2), QString::fromLatin1(configuracao));
}

void TesteRespostasComandos::listaDeGruposVaziaEsvazia()
{
    m_conf->insGrupoComando(1, QStringLiteral("antigo"), QStringLiteral("x"));
    // 81 00 is code 129, 03 00 the ticket and 00 a count of no chunks. That is a valid list, so
    // the table is emptied and the signal still emitted.
    entregar(hexa("41 81 00 03 00 00"));
    QCOMPARE(sinaisAntesDaSentinela(), QStringList{QStringLiteral("getGrupoComandoOk")});
    QVERIFY(m_conf->getGrupoComando().isEmpty());
}

// The whole answer is read before the table is touched: a list cut by a lost connection
// leaves the groups the session had.
void TesteRespostasComandos::listaDeGruposInterrompidaMantemOsGrupos()
{
    m_conf->insGrupoComando(1, QStringLiteral("antigo"), QStringLiteral("x"));
    QSignalSpy perdida(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy anunciada(m_comandos.get(), &comandos::getGrupoComandoOk);
    const QByteArray completa
        = resposta(129, 3, lista({{{U(0, 7), s(1, "novo"), s(2, "c")}}, {{U(0, 8)}}}));
    // The last five bytes belong to the second chunk, so the first, with group 7, arrives
    // complete. Storing chunk by chunk would already have replaced the old group.
    m_par->escrever(completa.left(completa.size() - 5));
    m_par->fechar();
    QTRY_VERIFY_WITH_TIMEOUT(perdida.count() >= 1, ESPERA_MS);
    // Waits for the socket to be fully closed, so that the checks below see the final state and
    // not one in the middle of the loss.
    QTRY_COMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(anunciada.count(), 0);
    QCOMPARE(m_conf->getGrupoComando(), (QList<QStringList>{{"1", "antigo", "x"}}));
}

void TesteRespostasComandos::dispositivosInibidos()
{
    QSignalSpy inibidos(m_comandos.get(), &comandos::getDispositivosInibidosOk);
    entregar(resposta(131, 2, lista({{{U(0, 231)}, {U(0, 7)}}, {{U(0, 0)}}})));
    QCOMPARE(inibidos.count(), 1);
    // The ids of both chunks form one list in the order sent, and the id 0 is kept like the
    // others.
    QCOMPARE(inibidos.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{231, 7, 0}));
}

// --- alert rules

void TesteRespostasComandos::listaDeAlertasPorLinha_data()
{
    QTest::addColumn<int>("codigo");
    // tipo is the equipment type that the rules of that answer are stored with; the answer does
    // not carry it, so it follows from the code.
    QTest::addColumn<int>("tipo");
    QTest::newRow("geral 21") << 21 << 1;
    QTest::newRow("KRV410 151") << 151 << 2;
    QTest::newRow("Dlx 279") << 279 << 4;
    QTest::newRow("Motos 285") << 285 << 7;
    QTest::newRow("Quirandela 328") << 328 << 8;
    QTest::newRow("BramolixLight 334") << 334 << 9;
    QTest::newRow("KorvanCaminhoneiro 343") << 343 << 10;
}

void TesteRespostasComandos::listaDeAlertasPorLinha()
{
    QFETCH(int, codigo);
    QFETCH(int, tipo);
    m_conf->insEvento(50, "velha", "acao", "x", uint8_t(tipo), "UTC");
    m_conf->insEvento(51, "antes", "acao", "x", uint8_t(tipo), "UTC");
    // Long texts, 4095 and 511 characters, that must come back without being cut.
    const QByteArray condicao(4095, 'e');
    const QByteArray login(511, 'l');
    entregar(resposta(
        uint16_t(codigo), 1,
        lista({{{U(0, 51), s(1, condicao), s(2, "S 1"), s(3, login), s(4, "America/Sao_Paulo")},
                {s(1, "sem id")}},
               {{U(0, 52), s(1, "1 E 0"), s(2, "\xE7")}}})));
    // The rule lists emit none of the logged signals, so the stored rows are the evidence.
    QCOMPARE(sinaisAntesDaSentinela(), QStringList());
    const dadosEvento regra51 = m_conf->getEvento(51);
    QCOMPARE(regra51.getEvento(), QString::fromLatin1(condicao));
    QCOMPARE(regra51.getLogin(), QString::fromLatin1(login));
    QCOMPARE(regra51.getTimezone(), QStringLiteral("America/Sao_Paulo"));
    QCOMPARE(int(regra51.getTpEquipamento()), tipo);
    const dadosEvento regra52 = m_conf->getEvento(52);
    QCOMPARE(regra52.getAcao(), QStringLiteral("ç"));
    // Parameters 3 and 4 are missing from rule 52; its login reads back empty and the rule is
    // stored all the same.
    QCOMPARE(regra52.getLogin(), QString());
    QCOMPARE(int(regra52.getTpEquipamento()), tipo);
    // A rule the list no longer holds stays; the element without an id is not stored.
    QCOMPARE(m_conf->getEvento(50).getEvento(), QStringLiteral("velha"));
    // Three rules, 50, 51 and 52, plus one entry that getEventos returns in addition.
    // motosGuardaTipo7 relies on the same extra entry when it expects a size of 1 for a type
    // without rules.
    QCOMPARE(m_conf->getEventos(tipo).size(), 1 + 3);
}

void TesteRespostasComandos::listaDeAlertasInterrompidaNaoGuarda()
{
    QSignalSpy perdida(m_cliente.data(), &QAbstractSocket::errorOccurred);
    const QByteArray completa
        = resposta(21, 1, lista({{{U(0, 60), s(1, "a"), s(2, "b")}}, {{U(0, 61)}}}));
    // The cut falls in the second chunk, so rule 60 has arrived complete and still must not be
    // stored.
    m_par->escrever(completa.left(completa.size() - 3));
    m_par->fechar();
    QTRY_VERIFY_WITH_TIMEOUT(perdida.count() >= 1, ESPERA_MS);
    QTRY_COMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);
    // getEvento gives an id of 0 for a rule the table does not hold.
    QCOMPARE(m_conf->getEvento(60).getEveoid(), 0u);
}

void TesteRespostasComandos::vinculosSoDaLinha()
{
    // Rules 1 and 4 have type 1, the type that answer 22 reloads; 2 and 3 have other types and
    // must keep their links.
    m_conf->insEvento(1, "c", "a", "l", 1, "UTC");
    m_conf->insEvento(2, "c", "a", "l", 2, "UTC");
    m_conf->insEvento(3, "c", "a", "l", 4, "UTC");
    m_conf->insEvento(4, "c", "a", "l", 1, "UTC");
    m_conf->insEvento_veiculo(1, 100);
    m_conf->insEvento_veiculo(2, 200);
    m_conf->insEvento_veiculo(3, 300);
    m_conf->insEvento_veiculo(4, 400);
    // Rule 9 is not stored yet; its old link goes because the answer names it.
    m_conf->insEvento_veiculo(9, 900);

    // The last element has a vehicle but no rule, so 555 is linked to nothing.
    entregar(resposta(
        22, 5,
        lista({{{U(0, 1), U(1, 101)}, {U(0, 1), U(1, 102)}, {U(0, 9), U(1, 901)}, {U(1, 555)}}})));
    QCOMPARE(sinaisAntesDaSentinela(), QStringList{QStringLiteral("getAssociacaoEventoVeiculoOk")});
    // Rule 4 loses link 400 although the answer does not name it, because the links of its type
    // are cleared first. Rule 1 exchanges 100 for 101 and 102, and rule 9 exchanges 900 for 901.
    QCOMPARE(vinculos({1, 2, 3, 4, 9}),
             (QList<QStringList>{{"101", "102"}, {"200"}, {"300"}, {}, {"901"}}));
}

void TesteRespostasComandos::vinculosRecarregadosSemDuplicar_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("sinal");
    QTest::newRow("geral") << 22 << 1 << QStringLiteral("getAssociacaoEventoVeiculoOk");
    QTest::newRow("KRV410") << 152 << 2 << QStringLiteral("getAssociacaoEventoVeiculoKRV410Ok");
    QTest::newRow("Motos") << 286 << 7 << QStringLiteral("getAssociacaoEventoVeiculoMotosOk");
}

void TesteRespostasComandos::vinculosRecarregadosSemDuplicar()
{
    QFETCH(int, codigo);
    QFETCH(int, tipo);
    QFETCH(QString, sinal);
    m_conf->insEvento(2, "c", "a", "l", uint8_t(tipo), "UTC");
    // Rule 3 gets a type other than the one under test, 2 when that is 1 and 1 otherwise, so its
    // link shows whether the reload stays within its type.
    m_conf->insEvento(3, "c", "a", "l", uint8_t(tipo == 1 ? 2 : 1), "UTC");
    m_conf->insEvento_veiculo(3, 300);
    const QByteArray pacote
        = resposta(uint16_t(codigo), 1, lista({{{U(0, 2), U(1, 201)}, {U(0, 2), U(1, 202)}}}));
    // The same answer twice in a row: the second must clear what the first stored, or 201 and 202
    // would appear doubled. It is announced both times.
    entregar(pacote + pacote);
    QCOMPARE(sinaisAntesDaSentinela(), (QStringList{sinal, sinal}));
    QCOMPARE(vinculos({2, 3}), (QList<QStringList>{{"201", "202"}, {"300"}}));
}

void TesteRespostasComandos::vinculosDaFamiliaDlx_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("sinal");
    QTest::newRow("Dlx 280") << 280 << 4 << QStringLiteral("getAssociacaoEventoVeiculoDlxOk");
    QTest::newRow("Motos 286") << 286 << 7 << QStringLiteral("getAssociacaoEventoVeiculoMotosOk");
    QTest::newRow("Quirandela 329")
        << 329 << 8 << QStringLiteral("getAssociacaoEventoVeiculoQuirandelaOk");
    QTest::newRow("BramolixLight 335")
        << 335 << 9 << QStringLiteral("getAssociacaoEventoVeiculoBramolixLightOk");
    QTest::newRow("KorvanCaminhoneiro 344")
        << 344 << 10 << QStringLiteral("getAssociacaoEventoVeiculoKorvanCaminhoneiroOk");
}

// An empty list empties its own line's links and still announces itself.
void TesteRespostasComandos::vinculosDaFamiliaDlx()
{
    QFETCH(int, codigo);
    QFETCH(int, tipo);
    QFETCH(QString, sinal);
    m_conf->insEvento(1, "c", "a", "l", uint8_t(tipo), "UTC");
    // Type 2 is not among the types in the table, so this rule stands for another line whose link
    // must remain.
    m_conf->insEvento(2, "c", "a", "l", 2, "UTC");
    m_conf->insEvento_veiculo(1, 100);
    m_conf->insEvento_veiculo(2, 200);
    entregar(resposta(uint16_t(codigo), 1, hexa("00")));
    QCOMPARE(sinaisAntesDaSentinela(), QStringList{sinal});
    QCOMPARE(vinculos({1, 2}), (QList<QStringList>{{}, {"200"}}));
}

void TesteRespostasComandos::respostasCurtas_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QStringList>("sinais");
    // The expected lists are compared with their order: the insertions announce the id before the
    // acceptance, while the deletions, updates and associations announce the acceptance first.
    const auto aceito = [](int codigo) { return QStringLiteral("comandoAceito %1").arg(codigo); };
    QTest::newRow("17") << 17 << QStringList{"inserirEventoOk 20", aceito(17)};
    QTest::newRow("275") << 275 << QStringList{"inserirEventoDlxOk 20", aceito(275)};
    QTest::newRow("281") << 281 << QStringList{"inserirEventoMotosOk 20", aceito(281)};
    QTest::newRow("324") << 324 << QStringList{"inserirEventoQuirandelaOk 20", aceito(324)};
    QTest::newRow("330") << 330 << QStringList{"inserirEventoBramolixLightOk 20", aceito(330)};
    QTest::newRow("339") << 339 << QStringList{"inserirEventoKorvanCaminhoneiroOk 20", aceito(339)};
    QTest::newRow("18") << 18 << QStringList{aceito(18), "excluirEventoOk"};
    QTest::newRow("276") << 276 << QStringList{aceito(276), "excluirEventoDlxOk"};
    QTest::newRow("282") << 282 << QStringList{aceito(282), "excluirEventoMotosOk"};
    QTest::newRow("340") << 340 << QStringList{aceito(340), "excluirEventoKorvanCaminhoneiroOk"};
    QTest::newRow("19") << 19 << QStringList{aceito(19), "atualizarEventoOk"};
    // 149 ends in the same signal as 19, so the two can be told apart only by the code in the
    // acceptance.
    QTest::newRow("149") << 149 << QStringList{aceito(149), "atualizarEventoOk"};
    QTest::newRow("277") << 277 << QStringList{aceito(277), "atualizarEventoDlxOk"};
    QTest::newRow("326") << 326 << QStringList{aceito(326), "atualizarEventoQuirandelaOk"};
    QTest::newRow("332") << 332 << QStringList{aceito(332), "atualizarEventoBramolixLightOk"};
    QTest::newRow("20") << 20 << QStringList{aceito(20), "associarEventoVeiculoOk"};
    QTest::newRow("284") << 284 << QStringList{aceito(284), "associarEventoVeiculoMotosOk"};
    QTest::newRow("342") << 342
                         << QStringList{aceito(342), "associarEventoVeiculoKorvanCaminhoneiroOk"};
    // For these codes the acceptance is the one logged signal.
    QTest::newRow("147 só aceito") << 147 << QStringList{aceito(147)};
    QTest::newRow("148 só aceito") << 148 << QStringList{aceito(148)};
    QTest::newRow("150 só aceito") << 150 << QStringList{aceito(150)};
    QTest::newRow("260 só aceito") << 260 << QStringList{aceito(260)};
}

void TesteRespostasComandos::respostasCurtas()
{
    QFETCH(int, codigo);
    QFETCH(QStringList, sinais);
    // The same block, with 20 as parameter 0, serves all the rows: the insertions read it as the
    // new id, and the other answers are accepted with it present.
    entregar(resposta(uint16_t(codigo), 3, bloco({U(0, 20)})));
    QCOMPARE(sinaisAntesDaSentinela(), sinais);
}

void TesteRespostasComandos::insercaoSemIdFalha()
{
    // An empty block and a block without parameter 0 fail alike: event 8, with neither the
    // insertion signal nor the acceptance.
    entregar(resposta(17, 3, hexa("00")) + resposta(275, 4, bloco({s(1, "x")})));
    QCOMPARE(sinaisAntesDaSentinela(),
             (QStringList{QStringLiteral("novoEvento 8 Resposta inesperada do servidor"),
                          QStringLiteral("novoEvento 8 Resposta inesperada do servidor")}));
}

void TesteRespostasComandos::motosGuardaTipo7_data()
{
    QTest::addColumn<bool>("ligadoAoDlx");
    QTest::newRow("caminho próprio") << false;
    QTest::newRow("ligado ao slot Dlx") << true;
}

// Motos rules are stored as Motos rules, whether the main window gives the Motos answers
// their own reply slots or the Dlx ones.
void TesteRespostasComandos::motosGuardaTipo7()
{
    QFETCH(bool, ligadoAoDlx);
    if (ligadoAoDlx) {
        connect(m_comandos.get(), &comandos::inserirEventoMotosOk, m_conf.get(),
                &cliConf::inserirEventoDlxOk);
        connect(m_comandos.get(), &comandos::atualizarEventoMotosOk, m_conf.get(),
                &cliConf::atualizarEventoDlxOk);
    } else {
        connect(m_comandos.get(), &comandos::inserirEventoMotosOk, m_conf.get(),
                &cliConf::inserirEventoMotosOk);
        connect(m_comandos.get(), &comandos::atualizarEventoMotosOk, m_conf.get(),
                &cliConf::atualizarEventoMotosOk);
    }
    // The two requests take tickets 0 and 1, which the answers below refer to. The texts of the
    // rules are in the requests alone; the answers bring at most an id.
    m_cliente->inserirEventoMotos(this, QStringLiteral("1 E 1"), QStringLiteral("2 S 0"));
    m_cliente->atualizarEventoMotos(this, 21, QStringLiteral("3 E 1"), QStringLiteral("4 S 0"));
    // Stored beforehand with type 4, so the update has to change the type to 7 as well as the
    // texts.
    m_conf->insEvento(21, "velha", "velha", "x", 4, "UTC");
    // The insertion answer brings the new id, 20. The update answer has an empty block, because
    // rule 21 was named in the request.
    entregar(resposta(281, 0, bloco({U(0, 20)})) + resposta(283, 1, hexa("00")));
    const dadosEvento inserida = m_conf->getEvento(20);
    QCOMPARE(inserida.getEvento(), QStringLiteral("1 E 1"));
    QCOMPARE(int(inserida.getTpEquipamento()), 7);
    const dadosEvento atualizada = m_conf->getEvento(21);
    QCOMPARE(atualizada.getEvento(), QStringLiteral("3 E 1"));
    QCOMPARE(int(atualizada.getTpEquipamento()), 7);
    // Just the extra entry of getEventos remains, so no rule was left or stored with type 4, even
    // through the Dlx slots.
    QCOMPARE(m_conf->getEventos(4).size(), 1);
}

VELTO_REGISTRAR_TESTE(TesteRespostasComandos)

} // namespace tst_respostascomandos

#include "tst_respostascomandos.moc"
