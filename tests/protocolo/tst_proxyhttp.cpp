/*
 * Opens the client's connection through a proxy that demands a password and checks when the
 * session's credentials are handed over. The proxy and the simulated server live for the whole
 * class, while the session is new for each test. The socket is pointed at the real proxy apart
 * from the session's settings, so a test can make the two disagree. Connections seen by the server
 * are counted across tests, and each test or data row must add exactly one to the expected total.
 */
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/proxyautenticado.h"
#include "suporte/simuladorservidor.h"

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_proxyhttp {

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
    void proxyNaoConfiguradoNaoRecebeCredenciais_data();
    void proxyNaoConfiguradoNaoRecebeCredenciais();

private:
    // A connection not yet opened. It holds raw pointers to m_conf and m_comandos, so the tests
    // keep it in a local that dies before cleanup() runs.
    std::unique_ptr<tcpClient> conexaoPeloProxy();
    void configurarProxy(const QString &senha);

    std::unique_ptr<simuladorServidor> m_servidor;
    std::unique_ptr<ProxyAutenticado> m_proxy;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_comandos;
    // How many connections the server should have accepted so far, the tests' own included. Run in
    // order, the successful test expects 1, the wrong password 2 and the three rows 3, 4 and 5.
    int m_aceitas = 0;
};

void TesteProxyHttp::initTestCase()
{
    m_proxy = std::make_unique<ProxyAutenticado>();
    const QString erro = m_proxy->iniciar();
    // Checked before the error text, which is also filled in when the proxy isn't installed: that
    // case skips the class instead of failing it.
    if (m_proxy->naoInstalado())
        QSKIP(qPrintable(erro));
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
    m_servidor = std::make_unique<simuladorServidor>();
    QVERIFY(m_servidor->iniciar());
}

// The proxy goes before the server it forwards to.
void TesteProxyHttp::cleanupTestCase()
{
    m_proxy.reset();
    m_servidor.reset();
}

void TesteProxyHttp::init()
{
    m_conf = std::make_unique<cliConf>();
    m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
}

// m_comandos was given a pointer to the session, so it is destroyed first.
void TesteProxyHttp::cleanup()
{
    m_comandos.reset();
    m_conf.reset();
}

std::unique_ptr<tcpClient> TesteProxyHttp::conexaoPeloProxy()
{
    auto conexao = std::make_unique<tcpClient>(nullptr, m_conf.get(), m_comandos.get(),
                                               tcpClient::Principal);
    // No user or password is given here, so the proxy has to ask and the answer can come only from
    // the session's settings.
    conexao->setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_proxy->porta()));
    conexao->setServPorta(QStringLiteral("127.0.0.1"), m_servidor->porta());
    return conexao;
}

// The session's proxy settings name the proxy the connection goes through.
void TesteProxyHttp::configurarProxy(const QString &senha)
{
    m_conf->setProxyHabilitado(true);
    m_conf->setProxyHost(QStringLiteral("127.0.0.1"));
    m_conf->setProxyPorta(m_proxy->porta());
    m_conf->setProxyUsuario(QString::fromLatin1(ProxyAutenticado::USUARIO));
    m_conf->setProxySenha(senha);
}

void TesteProxyHttp::chegaAoServidorPeloProxy()
{
    configurarProxy(QString::fromLatin1(ProxyAutenticado::SENHA));
    auto conexao = conexaoPeloProxy();
    QSignalSpy desafio(conexao.get(), &QAbstractSocket::proxyAuthenticationRequired);
    QVERIFY(conexao->conectar());
    // The challenge must have happened: without it the connection would prove nothing about the
    // credentials.
    QVERIFY(desafio.count() >= 1);
    QVERIFY(m_servidor->esperarConexao(++m_aceitas));

    // The rule is set before the request goes out. Its text coming back in the refusal shows that
    // the tunnel carries both directions, and the packet the server saw ends in E8 03 00 00, which
    // is 1000 with the low byte first.
    QVERIFY(m_servidor->regra(Comando::GetGrupoComando,
                              {{"tipo", "recusar"}, {"texto", "pelo proxy"}}));
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    conexao->getGrupoComando(this, 1000);
    QVERIFY(recusado.wait(ESPERA_MS));
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("pelo proxy"));
    QCOMPARE(simuladorServidor::bytesDe(m_servidor->pacotes().last()).toHex(' ').toUpper(),
             QByteArray("43 81 00 00 00 01 00 04 00 E8 03 00 00"));
}

// The proxy matches the settings, so the password is sent and refused. conectar() must return
// false and leave the socket disconnected, not waiting for another try.
void TesteProxyHttp::senhaErradaNaoConecta()
{
    configurarProxy(QStringLiteral("errada"));
    auto conexao = conexaoPeloProxy();
    QSignalSpy erro(conexao.get(), &QAbstractSocket::errorOccurred);
    QSignalSpy desafio(conexao.get(), &QAbstractSocket::proxyAuthenticationRequired);
    QVERIFY(!conexao->conectar());
    QVERIFY(desafio.count() >= 1);
    QVERIFY(erro.count() >= 1);
    QCOMPARE(conexao->state(), QAbstractSocket::UnconnectedState);
    // Whatever the proxy answered, the server never saw the connection: the next it accepts is
    // the test's own.
    QCOMPARE(m_servidor->conexoesAteAqui(), ++m_aceitas);
}

// Each row spoils one setting and leaves the others right. The socket still dials the real proxy,
// so the session's host and port serve just for the comparison.
void TesteProxyHttp::proxyNaoConfiguradoNaoRecebeCredenciais_data()
{
    QTest::addColumn<bool>("habilitado");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("deslocamentoPorta");
    QTest::newRow("desabilitado") << false << QStringLiteral("127.0.0.1") << 0;
    QTest::newRow("outro host") << true << QStringLiteral("proxy.exemplo") << 0;
    QTest::newRow("outra porta") << true << QStringLiteral("127.0.0.1") << 1;
}

// The right password, but the proxy that asks is not the one the operator enabled and named:
// it gets nothing and the connection never reaches the server.
void TesteProxyHttp::proxyNaoConfiguradoNaoRecebeCredenciais()
{
    QFETCH(bool, habilitado);
    QFETCH(QString, host);
    QFETCH(int, deslocamentoPorta);
    configurarProxy(QString::fromLatin1(ProxyAutenticado::SENHA));
    // These come after configurarProxy(), which would overwrite them with the matching values.
    m_conf->setProxyHabilitado(habilitado);
    m_conf->setProxyHost(host);
    // The cast wraps 65536 to 0, which still differs from the real port.
    m_conf->setProxyPorta(quint16(m_proxy->porta() + deslocamentoPorta));
    auto conexao = conexaoPeloProxy();
    QSignalSpy desafio(conexao.get(), &QAbstractSocket::proxyAuthenticationRequired);
    QVERIFY(!conexao->conectar());
    // The proxy was reached and did ask, so the failure comes from the withheld credentials and
    // not from a proxy that was down.
    QVERIFY(desafio.count() >= 1);
    QCOMPARE(conexao->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(m_servidor->conexoesAteAqui(), ++m_aceitas);
}

VELTO_REGISTRAR_TESTE(TesteProxyHttp)

} // namespace tst_proxyhttp

#include "tst_proxyhttp.moc"
