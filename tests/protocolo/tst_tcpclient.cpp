#include "comum/comando.h"
#include "comum/limitesrequisicao.h"
#include "protocolo/bytes.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/caminhos.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/ticketsnavolta.h"

#include <QAbstractEventDispatcher>
#include <QAuthenticator>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QNetworkProxy>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace tst_tcpclient {

namespace {
// A handler's own work, that keeps the thread busy for so long.
void trabalhar(int ms)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!relogio.hasExpired(ms)) {
    }
}
} // namespace

// The connection and its reader, fed byte for byte from a loopback peer held by the test.
class TesteTcpClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pacotesEnviados_data();
    void pacotesEnviados();
    void loginLevaVersaoECampos();
    void keepAliveSoNaPrincipal();
    void envioReiniciaOTimerLigado();
    void executarComandoForaDaTabelaNaoEnvia();
    void pendenteRespondidoDepoisDaVolta_data();
    void pendenteRespondidoDepoisDaVolta();
    void semTicketLivreNadaSaiEAvisaUmaVez();

    void parserPeloSocket_data();
    void parserPeloSocket();
    void keepAliveDoServidorNaoChamaTratador();
    void doisPacotesNumaLeituraComEventosEntreEles();
    void rajadaLidaEmPoucosTurnos();
    void rajadaLongaCedeAOutraConexao();
    void conteudoLongoLidoEmVariosTurnos();
    void turnoCedidoEsperaSemGirar();
    void pacoteEmPedacosEsperaOResto();
    void conexaoParadaNaoParaAOutra();
    void listaCortadaPelaQuedaAvisaUmaVez();
    void recusas_data();
    void recusas();
    void recusaLongaECortadaEOFluxoSegue();
    void falhaNoCodigoZeroSoRegistra();
    void recusaSemTratadorMantemASessao_data();
    void recusaSemTratadorMantemASessao();
    void pacotesIlegiveisEncerramAConexao_data();
    void pacotesIlegiveisEncerramAConexao();
    void respostaParadaEsgotaOTempo();
    void fechadaNoMeioDoPacoteReportaUmaVez();
    void descartarDuranteEsperaAdiaADestruicao();
    void destruidaConectadaFechaAindaInteira();
    void conteudoBrutoAcimaDoLimiteERecusado();
    void todaRequisicaoTemNome();
    void cadaListaNoSeuLimite_data();
    void cadaListaNoSeuLimite();
    void listasAlemDoLimitePerdemOFluxo_data();
    void listasAlemDoLimitePerdemOFluxo();
    void autenticacaoNoProxy_data();
    void autenticacaoNoProxy();
    void conexaoSemEsperar();
    void pacotesPequenosSaemSemEsperar_data();
    void pacotesPequenosSaemSemEsperar();

private:
    void conectar(int tipo = tcpClient::Principal, QTimer *timer = nullptr);

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_comandos;
    QPointer<tcpClient> m_cliente;
    std::unique_ptr<parLoopback> m_par;
};

void TesteTcpClient::init()
{
    qRegisterMetaType<QAbstractSocket::SocketError>();
    m_conf = std::make_unique<cliConf>();
    m_conf->setVersaoMaior(4);
    m_conf->setVersaoMenor(32);
    m_conf->setVersaoRevisao(0);
    m_conf->setVersaoCompilacao(1);
    m_conf->setVersaoQt(QStringLiteral("5.15.2"));
    m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
    m_par = std::make_unique<parLoopback>();
    QVERIFY(m_par->escutar());
}

void TesteTcpClient::cleanup()
{
    delete m_cliente;
    m_par.reset();
    m_comandos.reset();
    m_conf.reset();
}

void TesteTcpClient::conectar(int tipo, QTimer *timer)
{
    m_cliente = new tcpClient(nullptr, m_conf.get(), m_comandos.get(), tipo, timer);
    m_cliente->setServPorta(QStringLiteral("127.0.0.1"), m_par->porta());
    QVERIFY(m_cliente->conectar());
    QVERIFY(m_par->aceitar());
}

void TesteTcpClient::pacotesEnviados_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<QByteArray>("esperado");

    QTest::newRow("grupos de comandos com ticket 7")
        << 0 << hexa("43 81 00 07 00 01 00 04 00 E8 03 00 00");
    QTest::newRow("keep-alive") << 1 << hexa("4B 00 00 07 00 01 00 00 00");
    QTest::newRow("anexar") << 2
                            << hexa("52 55 00 07 00 34 12")
                                   + hexa("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F");
    QTest::newRow("executor 82") << 3 << hexa("43 52 00 07 00 01 00 04 00 15 00 00 00");
    QTest::newRow("executor 90") << 4 << hexa("43 5A 00 07 00 01 00 04 00 15 00 00 00");
    QTest::newRow("executor 81") << 5 << hexa("43 51 00 07 00 01 00 00 00");
}

void TesteTcpClient::pacotesEnviados()
{
    QFETCH(int, caso);
    QFETCH(QByteArray, esperado);
    conectar();
    for (int i = 0; i < 7; ++i)
        m_conf->novoComando(999, QVariant(), nullptr);
    m_conf->setPid(0x1234);
    uint8_t token[cliConf::TAMANHO_TOKEN];
    for (uint8_t i = 0; i < cliConf::TAMANHO_TOKEN; ++i)
        token[i] = i;
    m_conf->setToken(token);

    switch (caso) {
    case 0:
        m_cliente->getGrupoComando(this, 1000);
        break;
    case 1:
        m_cliente->keepAlive(this);
        break;
    case 2:
        m_cliente->report(this);
        break;
    case 3:
        m_cliente->executarComando(this, 82, 21);
        break;
    case 4:
        m_cliente->executarComando(this, 90, 21);
        break;
    case 5:
        m_cliente->executarComando(this, 81, 21);
        break;
    }
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    const stComando pendente = m_conf->getComando(7);
    QCOMPARE(pendente.ticket, uint16_t(7));
    QCOMPARE(pendente.solicitante, static_cast<QObject *>(this));
    QCOMPARE(pendente.nrComando, int32_t(codecParametros::ler16(
                                     reinterpret_cast<const uint8_t *>(esperado.constData()) + 1)));
    // Nothing waits for a keep-alive's answer: its ticket is free for the next request at once.
    QCOMPARE(pendente.respondido, caso == 1);
}

void TesteTcpClient::loginLevaVersaoECampos()
{
    conectar();
    m_conf->setInformacoesSistema(
        QStringLiteral("{\"os_info\":\"Debian\",\"os_arch\":\"x86_64\"}"));
    m_cliente->login(QStringLiteral("João"), QStringLiteral("joao"), QStringLiteral("s3nh@"),
                     QTimeZone("America/Sao_Paulo"));
    QByteArray bytes = m_par->receber(8);
    QVERIFY(bytes.startsWith(hexa("4C 01 00 01 04 20 00 0A")));
    // The block, read field by field as the server would.
    QTRY_VERIFY(bytes.size() >= 50 && bytes.endsWith("\"x86_64\"}"));
    QByteArrayList campos;
    int pos = 8;
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(uint8_t(bytes.at(pos)), uint8_t(i));
        const int tamanho = uint8_t(bytes.at(pos + 1)) | (uint8_t(bytes.at(pos + 2)) << 8);
        campos << bytes.mid(pos + 3, tamanho);
        pos += 3 + tamanho;
    }
    QCOMPARE(pos, bytes.size());
    QCOMPARE(campos.at(0), QByteArray("Jo\xE3o"));
    QCOMPARE(campos.at(1), QByteArray("joao"));
    QCOMPARE(campos.at(2), QByteArray("s3nh@"));
    QCOMPARE(campos.at(3), QByteArray("127.0.0.1"));
    QCOMPARE(campos.at(4), hexa("00 00"));
    QCOMPARE(campos.at(5), QLocale().name().toLatin1());
    QCOMPARE(campos.at(6), QByteArray("5.15.2"));
    QCOMPARE(campos.at(7), QByteArray("America/Sao_Paulo"));
    QCOMPARE(campos.at(8), hexa("00"));
}

void TesteTcpClient::keepAliveSoNaPrincipal()
{
    for (const int tipo : {tcpClient::Eventos, tcpClient::Temporaria}) {
        conectar(tipo);
        m_cliente->keepAlive(this);
        m_cliente->getGrupoComando(this, 1);
        // The request shows the keep-alive before it went out, had there been one.
        QVERIFY(m_par->receber(13).startsWith(hexa("43 81 00")));
        m_par->tomar();
        delete m_cliente;
        m_par = std::make_unique<parLoopback>();
        QVERIFY(m_par->escutar());
    }
}

void TesteTcpClient::envioReiniciaOTimerLigado()
{
    QTimer timer;
    timer.setSingleShot(true);
    conectar(tcpClient::Principal, &timer);

    // A running timer starts again with 60 s at every send.
    timer.start(5000);
    m_cliente->getGrupoComando(this, 1);
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), tcpClient::TEMPO_KEEPALIVE_MS);

    // Keep-alive switched off: a send does not switch it on.
    timer.stop();
    timer.setInterval(5000);
    m_cliente->keepAlive(this);
    QVERIFY(!timer.isActive());
    QCOMPARE(timer.interval(), 5000);

    // Other roles never touch it.
    delete m_cliente;
    m_par = std::make_unique<parLoopback>();
    QVERIFY(m_par->escutar());
    conectar(tcpClient::Eventos, &timer);
    timer.start(5000);
    m_cliente->getGrupoComando(this, 1);
    QCOMPARE(timer.interval(), 5000);
}

void TesteTcpClient::executarComandoForaDaTabelaNaoEnvia()
{
    conectar();
    const int antes = m_conf->quantidadeComandos();
    m_cliente->executarComando(this, 693, 1);
    m_cliente->executarComando(this, 5, 1);
    m_cliente->executarComando(this, 346, 1);
    m_cliente->getGrupoComando(this, 3);
    QVERIFY(m_par->receber(13).startsWith(hexa("43 81 00")));
    QCOMPARE(m_conf->quantidadeComandos(), antes + 1);
}

// A request still waiting when its ticket comes round again: the next request goes out under
// the next free ticket, and the late answer is still its own.
void TesteTcpClient::pendenteRespondidoDepoisDaVolta_data()
{
    QTest::addColumn<QList<uint16_t>>("pendentes");
    QTest::addColumn<int>("ultimo");
    QTest::addColumn<QByteArray>("esperado");
    QTest::newRow("de cedo") << QList<uint16_t>{5} << 4
                             << hexa("43 81 00 06 00 01 00 04 00 01 00 00 00");
    QTest::newRow("perto da volta")
        << QList<uint16_t>{65534} << 65533 << hexa("43 81 00 FF FF 01 00 04 00 01 00 00 00");
    QTest::newRow("na volta") << QList<uint16_t>{65535, 0} << 65534
                              << hexa("43 81 00 01 00 01 00 04 00 01 00 00 00");
}

void TesteTcpClient::pendenteRespondidoDepoisDaVolta()
{
    QFETCH(QList<uint16_t>, pendentes);
    QFETCH(int, ultimo);
    QFETCH(QByteArray, esperado);
    conectar();
    levarTicketsAVolta(*m_conf, uint16_t(ultimo), pendentes, Comando::ExcluirAcaoEmbarcada, this);
    m_cliente->getGrupoComando(this, 1);
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    const auto novo = uint16_t(uint8_t(esperado[3]) | uint8_t(esperado[4]) << 8);

    QSignalSpy aceitos(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy excluidas(m_comandos.get(), &comandos::excluirAcaoEmbarcadaOk);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QByteArray respostas;
    for (const uint16_t ticket : pendentes)
        respostas += resposta(Comando::ExcluirAcaoEmbarcada, ticket, bloco({}));
    m_par->escrever(respostas + SENTINELA);
    QTRY_COMPARE(recusado.count(), 1);
    QCOMPARE(aceitos.count(), pendentes.size());
    QCOMPARE(excluidas.count(), pendentes.size());
    for (int i = 0; i < pendentes.size(); ++i) {
        QCOMPARE(aceitos.at(i).at(1).value<uint16_t>(), pendentes.at(i));
        QCOMPARE(excluidas.at(i).at(0).value<uint16_t>(), pendentes.at(i));
        QVERIFY(!m_conf->comandoPendente(pendentes.at(i), Comando::ExcluirAcaoEmbarcada));
    }
    QVERIFY(m_conf->comandoPendente(novo, Comando::GetGrupoComando));
    QCOMPARE(m_conf->getComando(novo).solicitante, static_cast<QObject *>(this));
}

// Every ticket waiting for its answer: nothing goes out, the caller finds no ticket taken, and
// the operator is told once for the run of refusals; an answer frees a ticket for the next.
void TesteTcpClient::semTicketLivreNadaSaiEAvisaUmaVez()
{
    conectar();
    GravadorNotificacoes avisos;
    for (int ticket = 0; ticket < cliConf::TICKETS; ++ticket)
        m_conf->novoComando(CODIGO_ENCHIMENTO, QVariant(), this);
    const qint64 antes = m_conf->quantidadeComandos();
    m_cliente->getGrupoComando(this, 1);
    m_cliente->keepAlive(this);
    m_cliente->report(this);
    QCOMPARE(m_conf->quantidadeComandos(), antes);
    QCOMPARE(m_conf->recusasSeguidas(), qint64(3));
    QCOMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().first().tipo, Notificador::Tipo::Aviso);
    QCOMPARE(avisos.vistas().first().titulo, QStringLiteral("Requisição não enviada"));
    QCOMPARE(avisos.vistas().first().texto,
             tcpClient::descricaoRequisicao(Comando::GetGrupoComando)
                 + QStringLiteral(": 65536 requisições aguardam a resposta do servidor, o máximo "
                                  "que a sessão acompanha. Nada foi enviado; tente de novo quando "
                                  "o servidor responder."));
    QVERIFY(m_conf->comandoPendente(0, CODIGO_ENCHIMENTO));

    // The first thing on the wire is the request that found a ticket freed by an answer.
    m_conf->retirarComando(1234);
    m_cliente->getGrupoComando(this, 1);
    const QByteArray esperado = hexa("43 81 00 D2 04 01 00 04 00 01 00 00 00");
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    m_par->tomar();
    QCOMPARE(m_conf->ultimoTicket(), uint16_t(1234));
    // A new run of refusals is told again.
    m_cliente->getGrupoComando(this, 1);
    QCOMPARE(avisos.quantidade(), 2);
    QCOMPARE(m_par->esvaziar(), QByteArray());
}

void TesteTcpClient::parserPeloSocket_data()
{
    QTest::addColumn<QByteArray>("bloco");
    QTest::addColumn<int>("destinos");
    QTest::addColumn<int>("guardados");
    QTest::addColumn<QList<int>>("valores");
    QTest::addColumn<int>("partida");

    const QByteArray ids031
        = hexa("03 00 04 00 0A 00 00 00 03 04 00 0D 00 00 00 01 04 00 0B 00 00 00");
    const QByteArray ids02 = hexa("02 00 04 00 0A 00 00 00 02 04 00 0C 00 00 00");
    // Whole in the buffer, then split so that the reader must wait for the rest.
    for (const int partida : {0, 1, 4, 9}) {
        const QByteArray sufixo
            = partida ? QByteArray(" partido em %1").replace("%1", QByteArray::number(partida))
                      : QByteArray(" inteiro");
        QTest::newRow("ids 0, 3, 1" + sufixo)
            << ids031 << 4 << 2 << QList<int>{10, -1, -1, 13} << partida;
        QTest::newRow("ids 0 e 2" + sufixo) << ids02 << 3 << 2 << QList<int>{10, -1, 12} << partida;
    }
    QTest::newRow("bloco vazio") << hexa("00") << 2 << 0 << QList<int>{-1, -1} << 0;
    QTest::newRow("sem destinos") << ids02 << 0 << 0 << QList<int>{} << 0;
    QTest::newRow("valor maior que o número")
        << hexa("01 00 06 00 01 02 03 04 05 06") << 1 << 1 << QList<int>{0x04030201} << 0;
}

void TesteTcpClient::parserPeloSocket()
{
    QFETCH(QByteArray, bloco);
    QFETCH(int, destinos);
    QFETCH(int, guardados);
    QFETCH(QList<int>, valores);
    QFETCH(int, partida);
    conectar();
    std::vector<int32_t> numeros(static_cast<size_t>(destinos), -1);
    std::vector<destinoParametro> lista;
    for (auto &n : numeros)
        lista.emplace_back(n);
    // The block and the byte after it are read by hand, as a handler would, from inside the
    // handler of an answer that comes first: a read there can stop for bytes still to come.
    bool lendo = false;
    int32_t lidos = -1;
    int64_t seguinteLido = 0;
    uint8_t proximo = 0;
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&] {
        lendo = true;
        lidos = m_cliente->parser(lista.data(), lista.size());
        seguinteLido = m_cliente->leia(&proximo, 1);
    });
    const QByteArray antes = hexa("41 02 00 05 00 00");
    const QByteArray seguinte = hexa("77");
    if (partida == 0) {
        m_par->escrever(antes + bloco + seguinte);
    } else {
        m_par->escrever(antes + bloco.left(partida));
        QTRY_VERIFY(lendo);
        m_par->escrever(bloco.mid(partida) + seguinte);
    }
    QTRY_COMPARE(seguinteLido, int64_t(1));
    QCOMPARE(lidos, guardados);
    for (int i = 0; i < destinos; ++i)
        QCOMPARE(numeros[static_cast<size_t>(i)], valores.at(i));
    // Exactly the block was taken: the next byte is the one after it.
    QCOMPARE(proximo, uint8_t(0x77));
    QVERIFY(!m_cliente->fluxoPerdido());
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteTcpClient::keepAliveDoServidorNaoChamaTratador()
{
    conectar();
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_par->escrever(hexa("4B 00 00 FF FF 63") + hexa("41 02 00 05 00 00"));
    QTRY_COMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(Comando::Bloquear));
    QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), uint16_t(5));
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(m_cliente->getUltimoComando(), uint16_t(Comando::Bloquear));
}

// A handler that spends the turn's budget hands the event loop its turn before the next
// packet, although that packet came in the same read.
void TesteTcpClient::doisPacotesNumaLeituraComEventosEntreEles()
{
    conectar();
    QStringList ordem;
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&](uint16_t codigo, uint16_t) {
        ordem << QStringLiteral("aceito %1").arg(codigo);
        if (codigo == 2) {
            QTimer::singleShot(0, this, [&] { ordem << QStringLiteral("evento"); });
            trabalhar(tcpClient::ORCAMENTO_TURNO_MS + 1);
        }
    });
    // The second answer's block holds parameters that nobody asked for.
    m_par->escrever(hexa("41 02 00 01 00 00")
                    + hexa("41 03 00 02 00 02 00 01 00 07 05 02 00 AB CD"));
    QTRY_COMPARE(ordem.size(), 3);
    QCOMPARE(ordem, (QStringList{"aceito 2", "evento", "aceito 3"}));
}

// Packets that are already there are handled in batches, not one per turn of the event loop.
void TesteTcpClient::rajadaLidaEmPoucosTurnos()
{
    conectar();
    // A budget no burst spends: the turns then count the batches, whatever a machine gets done
    // in 4 ms (the budget's own end is tried below).
    m_cliente->setOrcamentoTurno(ESPERA_MS);
    constexpr int PACOTES = 1000;
    // A timer of 0 ms fires once per turn: its count, seen from each handler, names the turn.
    int turno = 0;
    QTimer contador;
    connect(&contador, &QTimer::timeout, this, [&] { ++turno; });
    contador.start(0);
    QSet<int> turnos;
    int aceitos = 0;
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&] {
        ++aceitos;
        turnos.insert(turno);
    });
    QByteArray rajada;
    for (int i = 0; i < PACOTES; ++i)
        rajada += hexa("41 02 00 05 00 00");
    m_par->escrever(rajada);
    QTRY_COMPARE(aceitos, PACOTES);
    QVERIFY2(turnos.size() <= PACOTES / 10, QByteArray::number(turnos.size()));
}

// A long burst on one connection, each packet costing a millisecond, lets a packet of the
// other connection through between its batches: it does not wait for the burst's end.
void TesteTcpClient::rajadaLongaCedeAOutraConexao()
{
    conectar(tcpClient::Eventos);
    parLoopback parPrincipal;
    QVERIFY(parPrincipal.escutar());
    tcpClient principal(nullptr, m_conf.get(), m_comandos.get(), tcpClient::Principal);
    principal.setServPorta(QStringLiteral("127.0.0.1"), parPrincipal.porta());
    QVERIFY(principal.conectar());
    QVERIFY(parPrincipal.aceitar());

    constexpr int PACOTES = 300;
    int daRajada = 0;
    int daRajadaAntesDaOutra = -1;
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&](uint16_t codigo, uint16_t) {
        if (codigo == 3) {
            daRajadaAntesDaOutra = daRajada;
            return;
        }
        // The other connection's packet is sent once the burst is being read.
        if (++daRajada == 1)
            parPrincipal.escrever(hexa("41 03 00 06 00 00"));
        trabalhar(1);
    });
    QByteArray rajada;
    for (int i = 0; i < PACOTES; ++i)
        rajada += hexa("41 02 00 05 00 00");
    m_par->escrever(rajada);
    QTRY_COMPARE_WITH_TIMEOUT(daRajada, PACOTES, ESPERA_MS);
    QVERIFY(daRajadaAntesDaOutra >= 1);
    QVERIFY2(daRajadaAntesDaOutra < PACOTES / 2, QByteArray::number(daRajadaAntesDaOutra));
    QCOMPARE(principal.state(), QAbstractSocket::ConnectedState);
}

// A long raw content already come is copied out a piece per turn once the turn is spent: the
// copy into fresh memory held the event loop for all the socket held.
void TesteTcpClient::conteudoLongoLidoEmVariosTurnos()
{
    conectar();
    m_cliente->setOrcamentoTurno(0);
    constexpr int PEDACOS = 6;
    const QByteArray conteudo(PEDACOS * int(tcpClient::PEDACO_LEITURA), 'x');
    static_assert(PEDACOS * tcpClient::PEDACO_LEITURA < tcpClient::LIMITE_LEITURA_BYTES,
                  "the whole answer fits the socket's buffer at once");
    // The last picture asked by nobody: its bytes are read all the same. An acceptance after
    // it tells when they were.
    const QByteArray pacote = hexa("41 90 00 07 00")
                              + bloco({s(0, "01/02/2026"), U(1, uint32_t(conteudo.size()))})
                              + conteudo + hexa("41 02 00 01 00 00");
    // Everything is in the client's system buffer before its first read.
    m_cliente->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 * 1024 * 1024);
    m_par->socket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4 * 1024 * 1024);
    m_par->escrever(pacote);
    while (m_par->socket()->bytesToWrite() > 0)
        QVERIFY(m_par->socket()->waitForBytesWritten(ESPERA_MS));
    int turno = 0;
    QTimer contador;
    connect(&contador, &QTimer::timeout, this, [&] { ++turno; });
    contador.start(0);
    QSignalSpy aceitos(m_comandos.get(), &comandos::comandoAceito);
    QTRY_COMPARE(aceitos.count(), 1);
    QVERIFY2(turno >= PEDACOS - 1, QByteArray::number(turno));
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

// A long read that gives up its turn when what came is all read waits for the rest as any
// read does: the loop sleeps until bytes come instead of waking for nothing at every pass.
void TesteTcpClient::turnoCedidoEsperaSemGirar()
{
    conectar();
    m_cliente->setOrcamentoTurno(0);
    m_cliente->setTempoLimiteLeitura(10000);
    const QByteArray conteudo(4 * int(tcpClient::PEDACO_LEITURA), 'x');
    const QByteArray pacote = hexa("41 90 00 07 00")
                              + bloco({s(0, "01/02/2026"), U(1, uint32_t(conteudo.size()))})
                              + conteudo + hexa("41 02 00 01 00 00");
    const int metade = pacote.size() / 2;
    QSignalSpy aceitos(m_comandos.get(), &comandos::comandoAceito);
    m_par->escrever(pacote.left(metade));
    while (m_par->socket()->bytesToWrite() > 0)
        QVERIFY(m_par->socket()->waitForBytesWritten(ESPERA_MS));
    QTRY_COMPARE(m_cliente->bytesAvailable(), qint64(0));

    int despertares = 0;
    QObject contexto;
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &contexto,
            [&despertares] { ++despertares; });
    QEventLoop espera;
    QTimer::singleShot(100, &espera, &QEventLoop::quit);
    espera.exec();
    QVERIFY2(despertares < 100, QByteArray::number(despertares));

    m_par->escrever(pacote.mid(metade));
    QTRY_COMPARE(aceitos.count(), 1);
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteTcpClient::pacoteEmPedacosEsperaOResto()
{
    conectar();
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    int disparos = 0;
    QTimer relogio;
    connect(&relogio, &QTimer::timeout, this, [&] {
        // The handler stops for the rest; events keep running meanwhile.
        if (++disparos == 2)
            m_par->escrever(QByteArray("dade"));
    });
    m_par->escrever(hexa("4E 07 00 09 00 01 00 07 00") + QByteArray("sau"));
    relogio.start(20);
    QTRY_COMPARE(recusado.count(), 1);
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("saudade"));
    QVERIFY(disparos >= 2);
}

// While a handler of the main connection waits for the rest of its answer, the events
// connection goes on reading: neither connection's wait runs inside the other's reader.
void TesteTcpClient::conexaoParadaNaoParaAOutra()
{
    conectar();
    m_cliente->setTempoLimiteLeitura(10000);
    parLoopback parEventos;
    QVERIFY(parEventos.escutar());
    tcpClient eventos(nullptr, m_conf.get(), m_comandos.get(), tcpClient::Eventos);
    eventos.setServPorta(QStringLiteral("127.0.0.1"), parEventos.porta());
    QVERIFY(eventos.conectar());
    QVERIFY(parEventos.aceitar());

    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    int aceitos = 0;
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&] {
        // The main connection's answer starts, and stalls half-way, while the events
        // connection is in the middle of its own stream.
        if (++aceitos == 1)
            m_par->escrever(hexa("4E 07 00 09 00 01 00 07 00") + QByteArray("sau"));
    });
    constexpr int PACOTES = 200;
    QByteArray fluxo;
    for (int i = 0; i < PACOTES; ++i)
        fluxo += hexa("41 02 00 05 00 00");
    parEventos.escrever(fluxo);
    QTRY_COMPARE_WITH_TIMEOUT(aceitos, PACOTES, ESPERA_MS);
    QCOMPARE(recusado.count(), 0);
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);

    m_par->escrever(QByteArray("dade"));
    QTRY_COMPARE(recusado.count(), 1);
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("saudade"));
    QCOMPARE(eventos.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

// A list answer cut short by the server's close is one loss, told once, by the socket's
// error: no notice of an unexpected answer comes besides.
void TesteTcpClient::listaCortadaPelaQuedaAvisaUmaVez()
{
    conectar();
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // The route list: one chunk of 16 bytes announced, 4 sent.
    m_par->escrever(hexa("41 1A 00 01 00 01 00 10 00") + QByteArray("meio"));
    m_par->fechar();
    QTRY_COMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(erro.count(), 1);
    QCOMPARE(erro.at(0).at(0).value<QAbstractSocket::SocketError>(),
             QAbstractSocket::RemoteHostClosedError);
    QCOMPARE(evento.count(), 0);
}

void TesteTcpClient::recusas_data()
{
    QTest::addColumn<QByteArray>("pacote");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("falha");

    QTest::newRow("texto") << hexa("4E 02 00 03 00 01 00 03 00 6E E3 6F") << QStringLiteral("não")
                           << false;
    QTest::newRow("texto vazio") << hexa("4E 02 00 03 00 01 00 00 00") << QString() << false;
    QTest::newRow("texto e mais parâmetros")
        << hexa("4E 02 00 03 00 02 00 02 00 6F 6B 01 01 00 09") << QStringLiteral("ok") << false;
    QTest::newRow("bloco vazio") << hexa("4E 02 00 03 00 00") << QString() << true;
    QTest::newRow("só id 1") << hexa("4E 02 00 03 00 01 01 02 00 6F 6B") << QString() << true;
    QByteArray longo = hexa("4E 02 00 03 00 01 00 FF 01") + QByteArray(510, 'a') + hexa("E3");
    QTest::newRow("511 bytes") << longo << QString(510, 'a') + QStringLiteral("ã") << false;
}

void TesteTcpClient::recusas()
{
    QFETCH(QByteArray, pacote);
    QFETCH(QString, texto);
    QFETCH(bool, falha);
    conectar();
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // An answer after it shows that the stream stayed in step.
    m_par->escrever(pacote + hexa("41 03 00 04 00 00"));
    QTRY_COMPARE(aceito.count(), 1);
    if (falha) {
        QCOMPARE(recusado.count(), 0);
        QCOMPARE(evento.count(), 1);
        QCOMPARE(evento.at(0).at(0).value<uint16_t>(), uint16_t(EventoServidor::Popup));
        QCOMPARE(evento.at(0).at(1).toList(),
                 (QVariantList{QStringLiteral("Resposta inesperada do servidor"),
                               QStringLiteral("Ocorreu uma resposta inesperada do servidor ao "
                                              "executar o comando: <br>Comando de bloqueio")}));
    } else {
        QCOMPARE(evento.count(), 0);
        QCOMPARE(recusado.count(), 1);
        QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(Comando::Bloquear));
        QCOMPARE(recusado.at(0).at(1).value<uint16_t>(), uint16_t(3));
        QCOMPARE(recusado.at(0).at(2).toString(), texto);
    }
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteTcpClient::recusaLongaECortadaEOFluxoSegue()
{
    conectar();
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_par->escrever(hexa("4E 02 00 03 00 01 00 58 02") + QByteArray(300, 'b') + QByteArray(300, 'c')
                    + hexa("41 03 00 04 00 00"));
    QTRY_COMPARE(aceito.count(), 1);
    QCOMPARE(recusado.count(), 1);
    QCOMPARE(recusado.at(0).at(2).toString(), QString(300, 'b') + QString(211, 'c'));
}

void TesteTcpClient::falhaNoCodigoZeroSoRegistra()
{
    conectar();
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_par->escrever(hexa("41 00 00 01 00") + hexa("4E 00 00 02 00") + hexa("41 03 00 04 00 00"));
    QTRY_COMPARE(aceito.count(), 1);
    QCOMPARE(evento.count(), 0);
    QCOMPARE(erro.count(), 0);
}

void TesteTcpClient::recusaSemTratadorMantemASessao_data()
{
    QTest::addColumn<QByteArray>("pacote");
    QTest::addColumn<QString>("descricao");

    // 365 goes out at every login; 43 has no request at all; 600 is beyond the catalogue.
    QTest::newRow("365 com texto") << hexa("4E 6D 01 01 00 01 00 03 00 6E E3 6F")
                                   << QStringLiteral("Resposta de comando não definida");
    QTest::newRow("365 sem bloco de texto")
        << hexa("4E 6D 01 01 00 00") << QStringLiteral("Resposta de comando não definida");
    QTest::newRow("43 com texto e mais parâmetros")
        << hexa("4E 2B 00 01 00 02 00 02 00 6F 6B 01 01 00 09")
        << QStringLiteral("Resposta de comando não definida");
    QTest::newRow("600 com texto") << hexa("4E 58 02 01 00 01 00 01 00 78")
                                   << QStringLiteral("Resposta de comando não definida");
}

// A refusal whose code has no refusal handler still carries the refusal block: read whole,
// the stream stays in step, the session goes on, and the operator hears of it once.
void TesteTcpClient::recusaSemTratadorMantemASessao()
{
    QFETCH(QByteArray, pacote);
    QFETCH(QString, descricao);
    conectar();
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    m_par->escrever(pacote + hexa("41 02 00 05 00 00"));
    QTRY_COMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), uint16_t(5));
    QCOMPARE(erro.count(), 0);
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
    QVERIFY(!m_cliente->fluxoPerdido());
    QCOMPARE(recusado.count(), 0);
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList(),
             (QVariantList{QStringLiteral("Resposta inesperada do servidor"),
                           QStringLiteral("Ocorreu uma resposta inesperada do servidor ao "
                                          "executar o comando: <br>")
                               + descricao}));
}

void TesteTcpClient::pacotesIlegiveisEncerramAConexao_data()
{
    QTest::addColumn<QByteArray>("pacote");

    QTest::newRow("A com código 693") << hexa("41 B5 02 01 00 00");
    QTest::newRow("N com código 693") << hexa("4E B5 02 01 00 00");
    QTest::newRow("E com código 10") << hexa("45 0A 00 01 00 00");
    QTest::newRow("K com código 1") << hexa("4B 01 00 01 00 00");
    QTest::newRow("tipo desconhecido") << hexa("5A 02 00 01 00 00");
    QTest::newRow("lixo") << hexa("01 FF 13 37 00 99 5A C3");
    QTest::newRow("resposta sem tratador (43)") << hexa("41 2B 00 01 00 01 00 01 00 41");
    QTest::newRow("resposta pelo stub (16)") << hexa("41 10 00 01 00 00");
    QTest::newRow("resposta pelo stub (84)") << hexa("41 54 00 01 00 00");
    QTest::newRow("código 467") << hexa("41 D3 01 01 00 00");
}

void TesteTcpClient::pacotesIlegiveisEncerramAConexao()
{
    QFETCH(QByteArray, pacote);
    conectar();
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    // What follows the bad packet would be a valid answer: it must not be read.
    m_par->escrever(pacote + hexa("41 02 00 05 00 00"));
    QTRY_COMPARE(erro.count(), 1);
    QCOMPARE(erro.at(0).at(0).value<QAbstractSocket::SocketError>(),
             QAbstractSocket::RemoteHostClosedError);
    // Reported as lost, but as the client's own closing, with its reason.
    QVERIFY(m_cliente->encerradaPeloCliente());
    QCOMPARE(m_cliente->errorString(),
             QStringLiteral("A conexão com o servidor foi perdida: dados inválidos recebidos."));
    QCOMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(m_par->socket()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(aceito.count(), 0);
    QCOMPARE(evento.count(), 0);

    // A new connection starts with no closing of its own.
    QVERIFY(m_cliente->conectar());
    QVERIFY(m_par->aceitar());
    QVERIFY(!m_cliente->encerradaPeloCliente());
}

void TesteTcpClient::respostaParadaEsgotaOTempo()
{
    conectar();
    m_cliente->setTempoLimiteLeitura(150);
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    m_par->escrever(hexa("4E 02 00 03 00 01 00 10 00") + QByteArray("meio"));
    QTRY_COMPARE(erro.count(), 1);
    QCOMPARE(recusado.count(), 0);
    QCOMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);
}

void TesteTcpClient::fechadaNoMeioDoPacoteReportaUmaVez()
{
    conectar();
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    m_par->escrever(hexa("4E 02 00 03 00 01 00 10 00") + QByteArray("meio"));
    m_par->fechar();
    QTRY_COMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(erro.count(), 1);
    QCOMPARE(erro.at(0).at(0).value<QAbstractSocket::SocketError>(),
             QAbstractSocket::RemoteHostClosedError);
    // The server closed it: not the client's own closing.
    QVERIFY(!m_cliente->encerradaPeloCliente());
    QCOMPARE(recusado.count(), 0);
}

void TesteTcpClient::descartarDuranteEsperaAdiaADestruicao()
{
    conectar(tcpClient::Temporaria);
    QPointer<tcpClient> temporaria = m_cliente.data();
    bool vivaDuranteDescarte = false;
    // While its handler waits for the rest of a refusal, the connection is replaced.
    QTimer::singleShot(50, this, [&] {
        temporaria->descartar();
        QCoreApplication::processEvents();
        vivaDuranteDescarte = !temporaria.isNull();
    });
    m_par->escrever(hexa("4E 02 00 03 00 01 00 10 00") + QByteArray("meio"));
    QTRY_VERIFY(temporaria.isNull());
    QVERIFY(vivaDuranteDescarte);
}

// A connection made without waiting returns at once and says how it ended: connected, or
// refused once; one given up by its owner says nothing.
void TesteTcpClient::conexaoSemEsperar()
{
    m_cliente = new tcpClient(nullptr, m_conf.get(), m_comandos.get(), tcpClient::Temporaria);
    m_cliente->setServPorta(QStringLiteral("127.0.0.1"), m_par->porta());
    QSignalSpy conectada(m_cliente.data(), &QAbstractSocket::connected);
    QSignalSpy falhas(m_cliente.data(), &tcpClient::falhaConexao);
    m_cliente->conectarSemEsperar();
    QVERIFY(m_cliente->state() != QAbstractSocket::ConnectedState);
    QVERIFY(conectada.wait(ESPERA_MS));
    QVERIFY(m_par->aceitar());
    QCOMPARE(falhas.count(), 0);

    // A port nobody listens on: the refusal arrives through the event loop.
    QTcpServer fechado;
    QVERIFY(fechado.listen(QHostAddress::LocalHost));
    const quint16 porta = fechado.serverPort();
    fechado.close();
    m_cliente->setServPorta(QStringLiteral("127.0.0.1"), porta);
    m_cliente->conectarSemEsperar();
    QVERIFY(falhas.wait(ESPERA_MS));
    QCOMPARE(falhas.count(), 1);
    QCOMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);

    m_cliente->conectarSemEsperar();
    m_cliente->descartar();
    QTRY_VERIFY(m_cliente.isNull());
    QCOMPARE(falhas.count(), 1);
}

void TesteTcpClient::pacotesPequenosSaemSemEsperar_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("principal") << int(tcpClient::Principal);
    QTest::newRow("eventos") << int(tcpClient::Eventos);
    QTest::newRow("temporaria") << int(tcpClient::Temporaria);
}

// An acknowledgement held back by Nagle's algorithm waits for the server's delayed ACK of the
// previous packet: the live positions would wait some 40 ms now and then.
void TesteTcpClient::pacotesPequenosSaemSemEsperar()
{
    QFETCH(int, tipo);
    conectar(tipo);
    QCOMPARE(m_cliente->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
}

// ~QAbstractSocket would close a live connection itself, signalling the close from an object
// that is no longer a tcpClient, into slots whose members are gone.
void TesteTcpClient::destruidaConectadaFechaAindaInteira()
{
    conectar();
    const QObject *conexao = m_cliente.data();
    int fechamentos = 0;
    bool inteira = false;
    connect(m_cliente.data(), &QAbstractSocket::disconnected, this, [&] {
        ++fechamentos;
        inteira = qobject_cast<const tcpClient *>(conexao) != nullptr;
    });
    delete m_cliente;
    QCOMPARE(fechamentos, 1);
    QVERIFY(inteira);
    QTRY_COMPARE(m_par->socket()->state(), QAbstractSocket::UnconnectedState);
}

void TesteTcpClient::conteudoBrutoAcimaDoLimiteERecusado()
{
    conectar();
    QByteArray destino;
    QVERIFY(!m_cliente->lerConteudoBruto(destino, 2000, 1000));
    QVERIFY(destino.isEmpty());
    QVERIFY(m_cliente->fluxoPerdido());
}

// A notice about a request names it in words, translated, never by its number ("Comando
// 415"). The codes are every one the sources name, wherever they send or handle them.
void TesteTcpClient::todaRequisicaoTemNome()
{
    const QString fontes = QStringLiteral(VELTO_DIR_FONTES "/src");
    QFile enumeracao(fontes + QStringLiteral("/comum/comando.h"));
    QVERIFY(enumeracao.open(QIODevice::ReadOnly));
    QHash<QString, uint16_t> codigos;
    QRegularExpressionMatchIterator definicoes
        = QRegularExpression(QStringLiteral("^\\s+(\\w+) = (\\d+),"),
                             QRegularExpression::MultilineOption)
              .globalMatch(QString::fromUtf8(enumeracao.readAll()));
    while (definicoes.hasNext()) {
        const QRegularExpressionMatch m = definicoes.next();
        codigos.insert(m.captured(1), uint16_t(m.captured(2).toUInt()));
    }
    QMap<uint16_t, QString> usados;
    const QRegularExpression uso(QStringLiteral("\\bComando::(\\w+)"));
    QDirIterator arquivos(fontes, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        QFile arquivo(arquivos.next());
        if (arquivo.fileName().endsWith(QLatin1String("/comum/comando.h"))
            || arquivo.fileName().endsWith(QLatin1String("/comandos_catalogo.cpp")))
            continue;
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QRegularExpressionMatchIterator m = uso.globalMatch(QString::fromUtf8(arquivo.readAll()));
        while (m.hasNext()) {
            const QString nome = m.next().captured(1);
            if (codigos.contains(nome))
                usados.insert(codigos.value(nome), nome);
        }
    }
    QVERIFY2(usados.size() > 300, qPrintable(QString::number(usados.size())));
    QTranslator ingles;
    QVERIFY(ingles.load(QStringLiteral(":/translations/velto_en_GB.qm")));
    const QRegularExpression numero(QStringLiteral("^(Comando|Command) \\d+$"));
    QStringList semNome;
    QStringList semTraducao;
    for (auto it = usados.cbegin(); it != usados.cend(); ++it) {
        const QString nome = tcpClient::descricaoRequisicao(it.key());
        if (nome.isEmpty() || numero.match(nome).hasMatch())
            semNome << it.value();
        QCoreApplication::installTranslator(&ingles);
        const QString traduzido = tcpClient::descricaoRequisicao(it.key());
        QCoreApplication::removeTranslator(&ingles);
        if (traduzido == nome && !semNome.contains(it.value()))
            semTraducao << it.value();
    }
    QVERIFY2(semNome.isEmpty(), qPrintable(semNome.join(QLatin1Char(' '))));
    QVERIFY2(semTraducao.isEmpty(), qPrintable(semTraducao.join(QLatin1Char(' '))));
}

// Each list holds what it can really hold, and no answer just under its limit keeps the event
// loop for much more than a second: the vehicles of the largest fleet pass, a vehicle list of
// 390,000 one-byte elements (10 s of decoding and storing) is refused at its first chunk past
// the limit, and the points of a route may reach what the server keeps of them.
void TesteTcpClient::cadaListaNoSeuLimite_data()
{
    QTest::addColumn<uint16_t>("codigo");
    QTest::addColumn<uint32_t>("elementos");
    QTest::addColumn<bool>("aceita");
    const auto veiculos = uint16_t(Comando::GetVeiculos);
    QTest::newRow("a maior frota") << veiculos << tcpClient::FROTA_MAXIMA << true;
    QTest::newRow("veículos no limite") << veiculos << tcpClient::MAX_ELEMENTOS_RESPOSTA << true;
    QTest::newRow("um veículo além") << veiculos << tcpClient::MAX_ELEMENTOS_RESPOSTA + 1 << false;
    QTest::newRow("390.000 veículos de 1 byte") << veiculos << 390000u << false;
    const auto pontos = uint16_t(Comando::GetPontosRota);
    QTest::newRow("pontos de rota além do limite geral")
        << pontos << tcpClient::MAX_ELEMENTOS_RESPOSTA + 1 << true;
    QTest::newRow("pontos de rota além dos que o servidor guarda")
        << pontos << uint32_t(MAX_PONTOS_ROTA) + 1 << false;
    // A point's index is 16 bits: past 65,536 a route would be read back out of order.
    QTest::newRow("pontos de rota que o índice ordena") << pontos << 65536u << true;
    QTest::newRow("70.000 pontos de rota") << pontos << 70000u << false;
}

void TesteTcpClient::cadaListaNoSeuLimite()
{
    QFETCH(uint16_t, codigo);
    QFETCH(uint32_t, elementos);
    QFETCH(bool, aceita);
    QCOMPARE(m_conf->iniciarBd(), QString());
    conectar();
    m_cliente->setTempoLimiteLeitura(60000);
    const uint16_t ticket = m_conf->novoComando(codigo, QVariantList{7u}, this);
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QSignalSpy veiculos(m_comandos.get(), &comandos::loginVeiculosOk);
    QSignalSpy pontos(m_comandos.get(), &comandos::getPontosRotaOk);
    m_par->escrever(resposta(codigo, ticket, listaDeVazios(elementos, 1)) + SENTINELA);
    QTRY_COMPARE_WITH_TIMEOUT(recusado.count() + erro.count(), 1, ESPERA_MS);
    QCOMPARE(erro.count(), aceita ? 0 : 1);
    QCOMPARE(veiculos.count() + pontos.count(), aceita ? 1 : 0);
    if (codigo == Comando::GetVeiculos && aceita)
        QCOMPARE(m_conf->getQuantidadeVeiculos(), elementos);
    m_conf->finalizarBd();
}

// A list answer may announce and carry far more than any fleet holds; past the answer's limits
// the stream is lost before the surplus is decoded, and nobody receives the list.
void TesteTcpClient::listasAlemDoLimitePerdemOFluxo_data()
{
    QTest::addColumn<uint16_t>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<bool>("aceita");

    const uint32_t limite = tcpClient::MAX_ELEMENTOS_RESPOSTA;
    QTest::newRow("no limite de elementos, contagem de 1 byte")
        << uint16_t(Comando::GetListaMotoristas) << listaDeVazios(limite, 1) << true;
    QTest::newRow("um elemento além, contagem de 1 byte")
        << uint16_t(Comando::GetListaMotoristas) << listaDeVazios(limite + 1, 1) << false;
    QTest::newRow("um elemento além, contagem de 32 bits")
        << uint16_t(Comando::GetMotoristas) << listaDeVazios(limite + 1, 4) << false;
    // Refused at the count, without waiting for chunks that will never come.
    QTest::newRow("chunks demais anunciados, contagem de 32 bits")
        << uint16_t(Comando::GetMotoristas)
        << listaDeVazios(1, 4, tcpClient::MAX_CHUNKS_RESPOSTA + 1) << false;
}

void TesteTcpClient::listasAlemDoLimitePerdemOFluxo()
{
    QFETCH(uint16_t, codigo);
    QFETCH(QByteArray, corpo);
    QFETCH(bool, aceita);
    conectar();
    // Twice the wait below: a reader that waited for the announced chunks would end the stream
    // only after the wait had failed the case, not within it as a refusal at the count does.
    m_cliente->setTempoLimiteLeitura(2 * ESPERA_MS);
    const uint16_t ticket = m_conf->novoComando(codigo, QVariant(), this);
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QSignalSpy lista(m_comandos.get(), &comandos::getListaMotoristasOk);
    QSignalSpy motoristas(m_comandos.get(), &comandos::getMotoristasOk);
    m_par->escrever('A' + le16(codigo) + le16(ticket) + corpo
                    + hexa("4E 02 00 00 00 01 00 03 00 66 69 6D"));
    QTRY_COMPARE_WITH_TIMEOUT(recusado.count() + erro.count(), 1, ESPERA_MS);
    QCOMPARE(erro.count(), aceita ? 0 : 1);
    QCOMPARE(lista.count() + motoristas.count(), aceita ? 1 : 0);
    if (aceita)
        QCOMPARE(lista.first().at(0).value<QList<QStringList>>().size(),
                 int(tcpClient::MAX_ELEMENTOS_RESPOSTA));
    else
        QVERIFY(m_cliente->encerradaPeloCliente());
}

void TesteTcpClient::autenticacaoNoProxy_data()
{
    QTest::addColumn<bool>("habilitado");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("hostPedido");
    QTest::addColumn<int>("portaPedida");
    QTest::addColumn<bool>("entrega");
    QTest::newRow("o configurado") << true << "operador"
                                   << "Proxy.Exemplo" << 3128 << true;
    QTest::newRow("sem usuario") << true << ""
                                 << "proxy.exemplo" << 3128 << false;
    QTest::newRow("desabilitado") << false << "operador"
                                  << "proxy.exemplo" << 3128 << false;
    QTest::newRow("outro host") << true << "operador"
                                << "intruso.exemplo" << 3128 << false;
    QTest::newRow("outra porta") << true << "operador"
                                 << "proxy.exemplo" << 8080 << false;
}

// Only the enabled, configured proxy is given the credentials; any other is left without.
void TesteTcpClient::autenticacaoNoProxy()
{
    QFETCH(bool, habilitado);
    QFETCH(QString, usuario);
    QFETCH(QString, hostPedido);
    QFETCH(int, portaPedida);
    QFETCH(bool, entrega);
    conectar();
    m_conf->setProxyHabilitado(habilitado);
    m_conf->setProxyHost(QStringLiteral("proxy.exemplo"));
    m_conf->setProxyPorta(3128);
    m_conf->setProxyUsuario(usuario);
    m_conf->setProxySenha(QStringLiteral("segredo€"));
    QAuthenticator autenticador;
    m_cliente->onProxyAuthenticationRequired(
        QNetworkProxy(QNetworkProxy::HttpProxy, hostPedido, quint16(portaPedida)), &autenticador);
    QCOMPARE(autenticador.isNull(), !entrega);
    QCOMPARE(autenticador.user(), entrega ? QStringLiteral("operador") : QString());
    QCOMPARE(autenticador.password(), entrega ? QStringLiteral("segredo€") : QString());
}

VELTO_REGISTRAR_TESTE(TesteTcpClient)

} // namespace tst_tcpclient

#include "tst_tcpclient.moc"
