#include "protocolo/bytes.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_conexaosimulada {

// The connection against the simulated server: what the server frames from the client's
// packets, the answers it scripts, the attach of a temporary connection and its faults.
class TesteConexaoSimulada : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void loginComoOServidorLe();
    void keepAliveComoOServidorLe();
    void recusaVoltaComOTicketDaRequisicao();
    void respostaLentaChegaInteira();
    void anexarConexaoTemporaria();
    void anexarComSessaoErradaERecusado();
    void falhasDoServidorPerdemAConexao_data();
    void falhasDoServidorPerdemAConexao();

private:
    tcpClient *novaConexao(int tipo);

    std::unique_ptr<simuladorServidor> m_servidor;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_comandos;
    QList<QPointer<tcpClient>> m_conexoes;
    int m_aceitas = 0;
};

void TesteConexaoSimulada::initTestCase()
{
    m_servidor = std::make_unique<simuladorServidor>();
    QVERIFY(m_servidor->iniciar());
}

void TesteConexaoSimulada::cleanupTestCase()
{
    m_servidor.reset();
}

void TesteConexaoSimulada::init()
{
    m_conf = std::make_unique<cliConf>();
    m_conf->setVersaoMaior(4);
    m_conf->setVersaoMenor(32);
    m_conf->setVersaoRevisao(0);
    m_conf->setVersaoCompilacao(1);
    m_conf->setVersaoQt(QStringLiteral("5.15.2"));
    m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
}

void TesteConexaoSimulada::cleanup()
{
    for (const auto &c : qAsConst(m_conexoes))
        delete c;
    m_conexoes.clear();
    m_comandos.reset();
    m_conf.reset();
}

tcpClient *TesteConexaoSimulada::novaConexao(int tipo)
{
    auto *conexao = new tcpClient(nullptr, m_conf.get(), m_comandos.get(), tipo);
    m_conexoes << conexao;
    conexao->setServPorta(QStringLiteral("127.0.0.1"), m_servidor->porta());
    if (!conexao->conectar() || !m_servidor->esperarConexao(++m_aceitas))
        return nullptr;
    return conexao;
}

void TesteConexaoSimulada::loginComoOServidorLe()
{
    tcpClient *principal = novaConexao(tcpClient::Principal);
    QVERIFY(principal);
    const int antes = m_servidor->pacotes().size();
    principal->login(QStringLiteral("usuário"), QStringLiteral("login"), QStringLiteral("senha"),
                     QTimeZone("America/Sao_Paulo"));
    QVERIFY(m_servidor->esperarPacotes(antes + 1));
    const QJsonObject login = m_servidor->pacotes().at(antes);
    QCOMPARE(login.value("tipo").toString(), QStringLiteral("L"));
    QCOMPARE(login.value("codigo").toInt(), int(Comando::Login));
    QCOMPARE(login.value("versao").toArray(), (QJsonArray{1, 4, 32, 0}));
    const QJsonArray parametros = login.value("parametros").toArray();
    QCOMPARE(parametros.size(), 10);
    QCOMPARE(parametros.at(6).toObject().value("hex").toString(),
             QString::fromLatin1(QByteArray("5.15.2").toHex()));
    QVERIFY(simuladorServidor::bytesDe(login).startsWith(hexa("4C 01 00 01 04 20 00 0A")));
}

void TesteConexaoSimulada::keepAliveComoOServidorLe()
{
    tcpClient *principal = novaConexao(tcpClient::Principal);
    QVERIFY(principal);
    const int antes = m_servidor->pacotes().size();
    principal->keepAlive(this);
    QVERIFY(m_servidor->esperarPacotes(antes + 1));
    const QJsonObject pacote = m_servidor->pacotes().at(antes);
    QCOMPARE(pacote.value("tipo").toString(), QStringLiteral("K"));
    QCOMPARE(simuladorServidor::bytesDe(pacote).size(), 9);
    QCOMPARE(pacote.value("parametros").toArray(),
             (QJsonArray{QJsonObject{{"id", 0}, {"hex", ""}}}));
}

void TesteConexaoSimulada::recusaVoltaComOTicketDaRequisicao()
{
    tcpClient *principal = novaConexao(tcpClient::Principal);
    QVERIFY(principal);
    QVERIFY(m_servidor->regra(Comando::GetGrupoComando,
                              {{"tipo", "recusar"}, {"texto", "Sem permissão"}}));
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    m_conf->novoComando(1, QVariant(), nullptr);
    principal->getGrupoComando(this, 1000);
    QVERIFY(recusado.wait(ESPERA_MS));
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(Comando::GetGrupoComando));
    QCOMPARE(recusado.at(0).at(1).value<uint16_t>(), uint16_t(1));
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Sem permissão"));
    QCOMPARE(m_conf->getComando(1).solicitante, static_cast<QObject *>(this));
    QCOMPARE(m_conf->getComando(1).nrComando, int32_t(Comando::GetGrupoComando));
}

void TesteConexaoSimulada::respostaLentaChegaInteira()
{
    tcpClient *principal = novaConexao(tcpClient::Principal);
    QVERIFY(principal);
    QVERIFY(m_servidor->regra(Comando::GetGrupoComando,
                              {{"tipo", "recusar"}, {"texto", "devagar"}, {"atraso_ms", 300}}));
    QVERIFY(
        m_servidor->regra(Comando::GetGrupoComando, {{"tipo", "recusar"}, {"texto", "depois"}}));
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    principal->getGrupoComando(this, 1);
    principal->getGrupoComando(this, 2);
    QTRY_COMPARE_WITH_TIMEOUT(recusado.count(), 2, ESPERA_MS);
    // Answers keep the order of the requests.
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("devagar"));
    QCOMPARE(recusado.at(1).at(2).toString(), QStringLiteral("depois"));
}

void TesteConexaoSimulada::anexarConexaoTemporaria()
{
    m_conf->setPid(77);
    uint8_t token[cliConf::TAMANHO_TOKEN];
    for (uint8_t i = 0; i < cliConf::TAMANHO_TOKEN; ++i)
        token[i] = static_cast<uint8_t>(0xA0 + i);
    m_conf->setToken(token);
    QVERIFY(m_servidor->comando(
        {{"cmd", "sessao"}, {"pid", 77}, {"token", "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf"}}));
    tcpClient *temporaria = novaConexao(tcpClient::Temporaria);
    QVERIFY(temporaria);
    QSignalSpy pronta(m_comandos.get(), &comandos::reportOk);
    temporaria->report(this);
    QVERIFY(pronta.wait(ESPERA_MS));
    const uint16_t ticket = pronta.at(0).at(0).value<uint16_t>();
    QCOMPARE(pronta.at(0).at(1).value<tcpClient *>(), temporaria);
    QCOMPARE(m_conf->getComando(ticket).solicitante, static_cast<QObject *>(this));
    const QJsonObject anexar = m_servidor->pacotes().last();
    QCOMPARE(simuladorServidor::bytesDe(anexar).size(), 23);
    QCOMPARE(anexar.value("pid").toInt(), 77);
}

void TesteConexaoSimulada::anexarComSessaoErradaERecusado()
{
    m_conf->setPid(78);
    QVERIFY(m_servidor->comando({{"cmd", "sessao"}, {"pid", 77}, {"token", QString(32, '0')}}));
    tcpClient *temporaria = novaConexao(tcpClient::Temporaria);
    QVERIFY(temporaria);
    QSignalSpy pronta(m_comandos.get(), &comandos::reportOk);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    temporaria->report(this);
    QVERIFY(recusado.wait(ESPERA_MS));
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(Comando::Report));
    QCOMPARE(pronta.count(), 0);
}

void TesteConexaoSimulada::falhasDoServidorPerdemAConexao_data()
{
    QTest::addColumn<QString>("falha");
    // The reason the client gives for closing the stream itself; empty where the server
    // closed it.
    QTest::addColumn<QString>("motivo");
    const QString invalidos
        = QStringLiteral("A conexão com o servidor foi perdida: dados inválidos recebidos.");
    const QString parada = QStringLiteral(
        "A conexão com o servidor foi perdida: o servidor parou de responder no meio de uma "
        "resposta ou está lento demais.");
    QTest::newRow("lixo") << "lixo" << invalidos;
    QTest::newRow("pacote curto") << "curto" << QString();
    QTest::newRow("código desconhecido") << "desconhecido" << invalidos;
    QTest::newRow("conexão fechada") << "fechar" << QString();
    QTest::newRow("resposta parada") << "parar" << parada;
    QTest::newRow("resposta lenta demais") << "lento" << parada;
}

void TesteConexaoSimulada::falhasDoServidorPerdemAConexao()
{
    QFETCH(QString, falha);
    QFETCH(QString, motivo);
    tcpClient *principal = novaConexao(tcpClient::Principal);
    QVERIFY(principal);
    principal->setTempoLimiteLeitura(300);
    // A row's second request may never reach the server (a connection it closed at the first):
    // its rule would answer the next row's first.
    QVERIFY(m_servidor->comando(
        {{"cmd", "regra"}, {"codigo", int(Comando::GetGrupoComando)}, {"limpar", true}}));
    QJsonObject resposta{{"tipo", "recusar"}, {"texto", "não chega"}, {"falha", falha}};
    // A slow answer's second half comes well after the time limit.
    if (falha == QLatin1String("lento"))
        resposta.insert("atraso_ms", 3000);
    QVERIFY(m_servidor->regra(Comando::GetGrupoComando, resposta));
    QVERIFY(m_servidor->regra(Comando::GetGrupoComando,
                              {{"tipo", "recusar"}, {"texto", "depois da falha"}}));
    QSignalSpy erro(principal, &QAbstractSocket::errorOccurred);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy evento(principal, &tcpClient::novoEvento);
    principal->getGrupoComando(this, 1);
    principal->getGrupoComando(this, 2);
    QTRY_COMPARE_WITH_TIMEOUT(erro.count(), 1, ESPERA_MS);
    QCOMPARE(erro.at(0).at(0).value<QAbstractSocket::SocketError>(),
             QAbstractSocket::RemoteHostClosedError);
    QCOMPARE(principal->encerradaPeloCliente(), !motivo.isEmpty());
    if (!motivo.isEmpty())
        QCOMPARE(principal->errorString(), motivo);
    QTRY_COMPARE(principal->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(m_servidor->esperarDesconexao(m_aceitas));
    QCOMPARE(recusado.count(), 0);
    QCOMPARE(aceito.count(), 0);
    QCOMPARE(evento.count(), 0);
    QCOMPARE(erro.count(), 1);
}

VELTO_REGISTRAR_TESTE(TesteConexaoSimulada)

} // namespace tst_conexaosimulada

#include "tst_conexaosimulada.moc"
