#include "sessao/cliconf.h"
#include "protocolo/comandos.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"
#include "protocolo/tcpclient.h"

#include <QNetworkProxy>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The connection through a real HTTP CONNECT proxy that asks for Basic credentials
// (Debian's tinyproxy on loopback), answered from the session's proxy settings.
class TesteProxyHttp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void chegaAoServidorPeloProxy();
    void senhaErradaNaoConecta();

private:
    std::unique_ptr<tcpClient> conexaoPeloProxy();

    std::unique_ptr<simuladorServidor> m_servidor;
    QProcess m_proxy;
    QTemporaryDir m_pasta;
    quint16 m_portaProxy = 0;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_comandos;
    int m_aceitas = 0;
};

void TesteProxyHttp::initTestCase()
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
    if (programa.isEmpty())
        QSKIP("tinyproxy não está instalado");

    m_servidor = std::make_unique<simuladorServidor>();
    QVERIFY(m_servidor->iniciar());

    // tinyproxy cannot report a port of its choosing: take a free one and hand it over.
    {
        QTcpServer livre;
        QVERIFY(livre.listen(QHostAddress::LocalHost, 0));
        m_portaProxy = livre.serverPort();
    }
    QVERIFY(m_pasta.isValid());
    QFile conf(m_pasta.filePath(QStringLiteral("tinyproxy.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Text));
    conf.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 10\n"
                              "Allow 127.0.0.1\nBasicAuth operador segredo\nLogLevel Info\n")
                   .arg(m_portaProxy)
                   .toLatin1());
    conf.close();

    QByteArray saida;
    m_proxy.setProcessChannelMode(QProcess::MergedChannels);
    connect(&m_proxy, &QProcess::readyRead, this, [&] { saida += m_proxy.readAll(); });
    m_proxy.start(programa, {QStringLiteral("-d"), QStringLiteral("-c"), conf.fileName()});
    QVERIFY(m_proxy.waitForStarted(5000));
    QVERIFY2(QTest::qWaitFor([&] { return saida.contains("listening on fd"); }, 10000),
             saida.constData());
    disconnect(&m_proxy, &QProcess::readyRead, this, nullptr);
}

void TesteProxyHttp::cleanupTestCase()
{
    if (m_proxy.state() != QProcess::NotRunning) {
        m_proxy.terminate();
        if (!m_proxy.waitForFinished(3000))
            m_proxy.kill();
        m_proxy.waitForFinished(3000);
    }
    m_servidor.reset();
}

void TesteProxyHttp::init()
{
    m_conf = std::make_unique<cliConf>();
    m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
}

void TesteProxyHttp::cleanup()
{
    m_comandos.reset();
    m_conf.reset();
}

std::unique_ptr<tcpClient> TesteProxyHttp::conexaoPeloProxy()
{
    auto conexao = std::make_unique<tcpClient>(nullptr, m_conf.get(), m_comandos.get(),
                                               tcpClient::Principal);
    conexao->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                    m_portaProxy));
    conexao->setServPorta(QStringLiteral("127.0.0.1"), m_servidor->porta());
    return conexao;
}

void TesteProxyHttp::chegaAoServidorPeloProxy()
{
    m_conf->setProxyUsuario(QStringLiteral("operador"));
    m_conf->setProxySenha(QStringLiteral("segredo"));
    auto conexao = conexaoPeloProxy();
    QSignalSpy desafio(conexao.get(), &QAbstractSocket::proxyAuthenticationRequired);
    QVERIFY(conexao->conectar());
    QVERIFY(desafio.count() >= 1);
    QVERIFY(m_servidor->esperarConexao(++m_aceitas));

    QVERIFY(m_servidor->regra(Comando::GetGrupoComando,
                              {{"tipo", "recusar"}, {"texto", "pelo proxy"}}));
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    conexao->getGrupoComando(this, 1000);
    QVERIFY(recusado.wait(5000));
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("pelo proxy"));
    QCOMPARE(simuladorServidor::bytesDe(m_servidor->pacotes().last()).toHex(' ').toUpper(),
             QByteArray("43 81 00 00 00 01 00 04 00 E8 03 00 00"));
}

void TesteProxyHttp::senhaErradaNaoConecta()
{
    m_conf->setProxyUsuario(QStringLiteral("operador"));
    m_conf->setProxySenha(QStringLiteral("errada"));
    auto conexao = conexaoPeloProxy();
    QSignalSpy erro(conexao.get(), &QAbstractSocket::errorOccurred);
    QSignalSpy desafio(conexao.get(), &QAbstractSocket::proxyAuthenticationRequired);
    QVERIFY(!conexao->conectar());
    QVERIFY(desafio.count() >= 1);
    QVERIFY(erro.count() >= 1);
    QCOMPARE(conexao->state(), QAbstractSocket::UnconnectedState);
    // Whatever the proxy answered, the server never saw the connection.
    QVERIFY(!m_servidor->esperarConexao(m_aceitas + 1, 200));
}

VELTO_REGISTRAR_TESTE(TesteProxyHttp)
#include "tst_proxyhttp.moc"
