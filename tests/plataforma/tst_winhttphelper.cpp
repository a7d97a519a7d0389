/*
 * Exercises the HTTP client over loopback, directly through httpGet and through RequisicaoHttp,
 * which does the same transfer on a worker thread and reports with a signal. PaginaVideo plays the
 * server and at times the proxy, and its list of received requests shows what was really sent. The
 * plain service is started once and shared, so tests note the number of requests before they act
 * and look only at what comes after. Variables of the environment and the start observer are
 * shared by the whole process, so a test that sets one removes it again.
 */
#include "plataforma/requisicaohttp.h"
#include "plataforma/winhttphelper.h"

#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/paginavideo.h"
#include "suporte/proxyautenticado.h"
#include "suporte/retencaothreads.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <thread>

class TesteWinHttpHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void enderecoRecusado_data();
    void enderecoRecusado();
    void caminhoECabecalhos_data();
    void caminhoECabecalhos();
    void statusDeErroTrazAPagina();
    void corpoVazio();
    void semServidor();
    void cancelamentoInterrompe();
    void requisicaoNaoParaOLaco();
    void requisicaoCancelada();
    void requisicaoDescartadaNaoEspera();
    void proxyRecusaUmReenvio();
    void proxyComCredenciais();
    void proxyHabilitadoSemHost();
    void https();
    void corpoLimitado_data();
    void corpoLimitado();
    void enderecoSemHttps_data();
    void enderecoSemHttps();
    void redirecionamento_data();
    void redirecionamento();

private:
    // What one httpGet call gave back. The status starts at -1, a value the tests never expect, so
    // a comparison with 0 also proves that the call wrote the status when it failed.
    struct Resultado
    {
        bool ok = false;
        QByteArray corpo;
        QString erro;
        int status = -1;
    };
    // Makes the request on the calling thread and returns when it is over, with the three outputs
    // connected. Tests that need a null output or a cancel flag call httpGet themselves.
    static Resultado buscar(const QString &url, const WinHttpHelper::Cabecalhos &cabecalhos = {},
                            const WinHttpHelper::ProxyConfig &proxy = {})
    {
        Resultado r;
        r.ok = WinHttpHelper::httpGet(url, cabecalhos, &r.corpo, &r.erro, &r.status, proxy);
        return r;
    }

    // A certificate for 127.0.0.1 and its key, made once for every test that needs them.
    static bool gerarCertificado(const QTemporaryDir &pasta, QString *certificado, QString *chave);
    // The service over https, trusted through SSL_CERT_FILE for as long as the test runs.
    bool iniciarSegura();

    // Shared by the tests from initTestCase on; its list of requests keeps growing from one test
    // to the next.
    PaginaVideo m_pagina;
    QString m_base;
    // Holds the certificate and key of m_segura. Being declared before it, the folder is removed
    // only after that service is destroyed.
    QTemporaryDir m_pastaCertificado;
    QString m_certificado;
    // Null until iniciarSegura first needs it, then kept, since making a key and starting a
    // service for each row would be slow.
    std::unique_ptr<PaginaVideo> m_segura;
    QString m_baseSegura;
};

bool TesteWinHttpHelper::gerarCertificado(const QTemporaryDir &pasta, QString *certificado,
                                          QString *chave)
{
    *certificado = pasta.filePath(QStringLiteral("certificado.pem"));
    *chave = pasta.filePath(QStringLiteral("chave.pem"));
    QProcess openssl;
    // The certificate signs itself, so it can be named directly as the trusted one, and -nodes
    // leaves the key without a passphrase that nobody could type here. The requests go to an IP
    // address, which is why the subjectAltName carries it as an IP entry.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                   *chave, QStringLiteral("-out"), *certificado, QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    // A program that cannot be started or does not finish within ESPERA_MS gives false as well, so
    // callers need only this one result.
    return openssl.waitForFinished(ESPERA_MS) && openssl.exitStatus() == QProcess::NormalExit
           && openssl.exitCode() == 0;
}

bool TesteWinHttpHelper::iniciarSegura()
{
    if (!m_segura) {
        QString chave;
        if (!m_pastaCertificado.isValid()
            || !gerarCertificado(m_pastaCertificado, &m_certificado, &chave))
            return false;
        m_segura = std::make_unique<PaginaVideo>();
        if (!m_segura->iniciar(
                {QStringLiteral("--certificado"), m_certificado, QStringLiteral("--chave"), chave}))
            return false;
        m_baseSegura = QStringLiteral("https://127.0.0.1:%1").arg(m_segura->porta());
    }
    // Set again on each call, even when the service is already up, because the test using it
    // clears the variable after its requests.
    qputenv("SSL_CERT_FILE", m_certificado.toLocal8Bit());
    return true;
}

// Runs once before the other tests. HTTP_PROXY in capitals is not in the list because libcurl
// reads that variable in lower case only.
void TesteWinHttpHelper::initTestCase()
{
    // The requests of these tests go straight to loopback unless a test names a proxy.
    for (const char *nome : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(nome);
    QVERIFY(m_pagina.iniciar());
    m_base = QStringLiteral("http://127.0.0.1:%1").arg(m_pagina.porta());
}

void TesteWinHttpHelper::enderecoRecusado_data()
{
    QTest::addColumn<QString>("url");
    // Only the beginning of the message, compared with startsWith, as what follows the colon may
    // vary.
    QTest::addColumn<QString>("erro");
    QTest::newRow("vazia") << QString() << QStringLiteral("URL vazia");
    QTest::newRow("sem host") << QStringLiteral("http://") << QStringLiteral("Host vazio");
    QTest::newRow("sem esquema") << QStringLiteral("127.0.0.1/video")
                                 << QStringLiteral("WinHttpCrackUrl falhou: ");
    QTest::newRow("outro esquema")
        << QStringLiteral("ftp://127.0.0.1/video") << QStringLiteral("WinHttpCrackUrl falhou: ");
}

void TesteWinHttpHelper::enderecoRecusado()
{
    QFETCH(QString, url);
    QFETCH(QString, erro);
    const Resultado r = buscar(url);
    QVERIFY(!r.ok);
    QVERIFY2(r.erro.startsWith(erro), qPrintable(r.erro));
    // The failed call replaced the initial -1 with 0: there was no answer to take a status from.
    QCOMPARE(r.status, 0);
    QVERIFY(r.corpo.isEmpty());
    // Without any output the call still fails.
    QVERIFY(!WinHttpHelper::httpGet(url, {}, nullptr, nullptr, nullptr, {}));
}

void TesteWinHttpHelper::caminhoECabecalhos_data()
{
    QTest::addColumn<QString>("sufixo");
    QTest::addColumn<QString>("caminho");
    // An address that ends at the port still has to ask for a path, so "/" is sent.
    QTest::newRow("sem caminho") << QString() << QStringLiteral("/");
    // The part from # on belongs to the client and is never sent, while the query goes unchanged.
    QTest::newRow("caminho e consulta") << QStringLiteral("/video_viewer/7?a=1&b=2#parte")
                                        << QStringLiteral("/video_viewer/7?a=1&b=2");
}

void TesteWinHttpHelper::caminhoECabecalhos()
{
    QFETCH(QString, sufixo);
    QFETCH(QString, caminho);
    // Taken before the request, so that the list must grow by exactly one and its last entry is
    // the request of this row.
    const int antes = m_pagina.pedidos(0).size();
    // Two ordinary headers, one without a value and one without a name. The last two must not make
    // the request fail.
    const Resultado r = buscar(
        m_base + sufixo,
        {{"Accept", "text/html"}, {"Authorization", ""}, {"", "sem nome"}, {"X-Teste", "valor"}});
    QVERIFY2(r.ok, qPrintable(r.erro));
    QCOMPARE(r.status, 200);
    QVERIFY(r.erro.isEmpty());
    QVERIFY(r.corpo.contains("PATH " + caminho.toUtf8()));
    const QList<QJsonObject> pedidos = m_pagina.pedidos(antes + 1);
    QCOMPARE(pedidos.size(), antes + 1);
    const QJsonObject pedido = pedidos.last();
    QCOMPARE(pedido.value("caminho").toString(), caminho);
    QCOMPARE(pedido.value("accept").toString(), QStringLiteral("text/html"));
    // The caller gave no user agent: the helper adds its own.
    QCOMPARE(pedido.value("user_agent").toString(), QStringLiteral("VELTOClient"));
    // A header without a value is not sent at all.
    QCOMPARE(pedido.value("authorization").toString(), QString());
}

void TesteWinHttpHelper::statusDeErroTrazAPagina()
{
    // An error status is still an answer, so the call succeeds and the caller has to look at the
    // status to tell 404 from 200.
    const Resultado r = buscar(m_base + QStringLiteral("/status/404"));
    QVERIFY2(r.ok, qPrintable(r.erro));
    QCOMPARE(r.status, 404);
    QCOMPARE(r.corpo, QByteArray("<html><body>erro 404</body></html>"));
    // Without a status output the page still comes.
    QByteArray corpo;
    QVERIFY(WinHttpHelper::httpGet(m_base + QStringLiteral("/status/500"), {}, &corpo, nullptr,
                                   nullptr, {}));
    QCOMPARE(corpo, QByteArray("<html><body>erro 500</body></html>"));
}

void TesteWinHttpHelper::corpoVazio()
{
    // An empty body is no failure either; ok is what tells it from a request that went wrong.
    const Resultado r = buscar(m_base + QStringLiteral("/vazio"));
    QVERIFY(r.ok);
    QCOMPARE(r.status, 200);
    QVERIFY(r.corpo.isEmpty());
}

void TesteWinHttpHelper::semServidor()
{
    // The system picks a free port, and the server closes at the end of the inner block. The
    // request then meets a port where nobody listens and is refused at once, without waiting for a
    // time-out.
    quint16 porta;
    {
        QTcpServer livre;
        QVERIFY(livre.listen(QHostAddress::LocalHost, 0));
        porta = livre.serverPort();
    }
    const Resultado r = buscar(QStringLiteral("http://127.0.0.1:%1/video").arg(porta));
    QVERIFY(!r.ok);
    QVERIFY2(r.erro.startsWith(QStringLiteral("WinHttpSendRequest falhou: ")), qPrintable(r.erro));
    // The curl code is part of the message, so a failure can be traced to its cause.
    QVERIFY2(r.erro.contains(QStringLiteral("(curl ")), qPrintable(r.erro));
    QCOMPARE(r.status, 0);
}

// A flag set by another thread stops a transfer that waits on a slow answer: the transfer ends
// by its progress check, neither by the answer nor by a time-out.
void TesteWinHttpHelper::cancelamentoInterrompe()
{
    const int antes = m_pagina.pedidos(0).size();
    std::atomic<bool> cancelado{false};
    Resultado r;
    // The call blocks, so it needs a thread of its own while this one sets the flag. The thread
    // writes to r, which must not be read before the join.
    std::thread trabalho([&] {
        r.ok = WinHttpHelper::httpGet(m_base + QStringLiteral("/lento/5000/video"), {}, &r.corpo,
                                      &r.erro, &r.status, {}, &cancelado);
    });
    // Wait until the service has the request before setting the flag; set earlier, it could end
    // the call before there was a transfer to interrupt.
    QCOMPARE(m_pagina.pedidos(antes + 1).size(), antes + 1);
    cancelado = true;
    trabalho.join();
    QVERIFY(!r.ok);
    QVERIFY(r.corpo.isEmpty());
    // The constant is 42, so the message ends in "(curl 42)"; a time-out would carry another code.
    QVERIFY2(r.erro.endsWith(QStringLiteral("(curl %1)").arg(CURLE_ABORTED_BY_CALLBACK)),
             qPrintable(r.erro));
}

// The asking thread's event loop turns while the transfer is under way (held here before it
// sends anything), on a thread of its own; the answer then arrives.
void TesteWinHttpHelper::requisicaoNaoParaOLaco()
{
    RetencaoThreads retencao;
    WinHttpHelper::setObservadorInicio(retencao.gancho());
    // A failed check returns from the test at once, and the guard clears the observer on that path
    // too. It is declared after retencao and so runs before retencao is destroyed, leaving no hook
    // to an object that is gone.
    const auto semObservador = qScopeGuard([] { WinHttpHelper::setObservadorInicio({}); });
    RequisicaoHttp requisicao;
    QSignalSpy concluida(&requisicao, &RequisicaoHttp::concluida);
    requisicao.iniciar(m_base + QStringLiteral("/video_viewer/3"),
                       {{QByteArrayLiteral("Accept"), QByteArrayLiteral("*/*")}}, {});
    // From here the worker is held at its start, so the checks up to liberar see a request that
    // cannot finish meanwhile.
    QVERIFY(retencao.esperarChegada());
    QVERIFY(retencao.primeiraForaDaGui());
    QCOMPARE(retencao.retidas(), 1);
    QVERIFY(requisicao.emAndamento());
    bool turnou = false;
    // A timer of zero fires only when the event loop turns, so the flag shows that iniciar left
    // this thread free.
    QTimer::singleShot(0, &requisicao, [&turnou] { turnou = true; });
    QTRY_VERIFY(turnou);
    QCOMPARE(concluida.count(), 0);
    retencao.liberar();
    // The result is delivered through this thread's event loop, which wait keeps turning.
    QVERIFY(concluida.wait(ESPERA_MS));
    QVERIFY(!retencao.esgotada());
    QVERIFY(!requisicao.emAndamento());
    const auto resultado = concluida.at(0).at(0).value<RequisicaoHttp::Resultado>();
    QVERIFY(resultado.ok);
    QCOMPARE(resultado.status, 200);
    QVERIFY(resultado.corpo.contains("PATH /video_viewer/3"));
    QVERIFY(resultado.corpo.contains("Accept: */*"));
}

// Cancelled, the wait ends at once and the late answer is dropped.
void TesteWinHttpHelper::requisicaoCancelada()
{
    const int antes = m_pagina.pedidos(0).size();
    RequisicaoHttp requisicao;
    QSignalSpy concluida(&requisicao, &RequisicaoHttp::concluida);
    requisicao.iniciar(m_base + QStringLiteral("/lento/1500/video"), {}, {});
    // Cancel only once the service has the request, so that there really is a late answer to drop.
    QCOMPARE(m_pagina.pedidos(antes + 1).size(), antes + 1);
    requisicao.cancelar();
    // Checked before the event loop turns again: cancelar itself ends the wait, without help from
    // the worker.
    QVERIFY(!requisicao.emAndamento());
    // Here the wait has to run out. Its 2500 ms are longer than the 1500 named in the path, so a
    // late answer would have had time to show up.
    QVERIFY(!concluida.wait(2500));
}

// Dropped while its transfer is under way (the event video closed), the request does not hold
// the GUI thread until the transfer notices: it returns while the worker is held, and the worker,
// left to the program's end, ends on its own once let go.
void TesteWinHttpHelper::requisicaoDescartadaNaoEspera()
{
    RetencaoThreads retencao;
    WinHttpHelper::setObservadorInicio(retencao.gancho());
    const auto semObservador = qScopeGuard([] { WinHttpHelper::setObservadorInicio({}); });
    // The counter belongs to the class, not to one request, so the test compares with its value at
    // the start instead of with zero.
    const int soltos = RequisicaoHttp::trabalhadoresSoltos();
    auto requisicao = std::make_unique<RequisicaoHttp>();
    requisicao->iniciar(m_base + QStringLiteral("/video_viewer/4"), {}, {});
    QVERIFY(retencao.esperarChegada());
    QVERIFY(retencao.primeiraForaDaGui());
    // Destroys the request while its worker is still held. If the destructor waited for the
    // worker, this line would block, as the release comes only afterwards.
    requisicao.reset();
    QCOMPARE(retencao.retidas(), 1);
    // Counted before the release, since a freed worker could end and leave the count before it was
    // read.
    QCOMPARE(RequisicaoHttp::trabalhadoresSoltos(), soltos + 1);
    retencao.liberar();
    // The worker ends in its own time, so the count is polled until it is back at the starting
    // value.
    QTRY_COMPARE_WITH_TIMEOUT(RequisicaoHttp::trabalhadoresSoltos(), soltos, ESPERA_MS);
    QVERIFY(!retencao.esgotada());
}

void TesteWinHttpHelper::proxyRecusaUmReenvio()
{
    PaginaVideo proxy;
    QVERIFY(proxy.iniciar({QStringLiteral("--recusar-proxy")}));
    WinHttpHelper::ProxyConfig config;
    config.habilitado = true;
    config.host = QStringLiteral("127.0.0.1");
    config.porta = proxy.porta();
    config.usuario = QStringLiteral("operador");
    config.senha = QStringLiteral("errada");
    const Resultado r = buscar(m_base + QStringLiteral("/video_viewer/1"), {}, config);
    // The second refusal is the answer: a success with its status and its body.
    QVERIFY2(r.ok, qPrintable(r.erro));
    QCOMPARE(r.status, 407);
    // The refusing proxy numbers its answers, so "recusado 2" shows that the body of the first
    // refusal was dropped and not joined to the second.
    QCOMPARE(r.corpo, QByteArray("recusado 2"));
    const QList<QJsonObject> pedidos = proxy.pedidos(2);
    QCOMPARE(pedidos.size(), 2);
    for (const QJsonObject &pedido : pedidos) {
        // A plain http request through a proxy names the full address, not only the path. Both
        // attempts carry the credentials, so they are sent from the first one on and not only
        // after a refusal.
        QCOMPARE(pedido.value("caminho").toString(), m_base + QStringLiteral("/video_viewer/1"));
        QCOMPARE(pedido.value("proxy_authorization").toString(),
                 QStringLiteral("Basic ") + QByteArray("operador:errada").toBase64());
    }

    // The tunnel of an https request refused twice: the same, with no body of the server.
    const Resultado tunel
        = buscar(QStringLiteral("https://127.0.0.1:1/video_viewer/1"), {}, config);
    QVERIFY2(tunel.ok, qPrintable(tunel.erro));
    QCOMPARE(tunel.status, 407);
    QVERIFY(tunel.corpo.isEmpty());
    // The list goes on from the plain request: entries 0 and 1 are its two attempts, 2 and 3 those
    // of the tunnel.
    const QList<QJsonObject> conexoes = proxy.pedidos(4);
    QCOMPARE(conexoes.size(), 4);
    QCOMPARE(conexoes.at(2).value("metodo").toString(), QStringLiteral("CONNECT"));
    QCOMPARE(conexoes.at(3).value("metodo").toString(), QStringLiteral("CONNECT"));
}

void TesteWinHttpHelper::proxyComCredenciais()
{
    ProxyAutenticado tinyproxy;
    const QString falha = tinyproxy.iniciar();
    QVERIFY2(falha.isEmpty(), qPrintable(falha));
    WinHttpHelper::ProxyConfig config;
    config.habilitado = true;
    config.host = QStringLiteral("127.0.0.1");
    config.porta = tinyproxy.porta();
    config.usuario = QLatin1String(ProxyAutenticado::USUARIO);
    config.senha = QLatin1String(ProxyAutenticado::SENHA);
    const int antes = m_pagina.pedidos(0).size();
    Resultado r = buscar(m_base + QStringLiteral("/pelo_proxy"), {}, config);
    QVERIFY2(r.ok, qPrintable(r.erro));
    QCOMPARE(r.status, 200);
    QVERIFY(r.corpo.contains("PATH /pelo_proxy"));
    // The service saw one more request, so the page came from it by way of the proxy.
    QCOMPARE(m_pagina.pedidos(antes + 1).size(), antes + 1);

    // Without credentials the proxy's refusal, after the one resend, is the answer; with
    // wrong ones this proxy refuses them outright.
    config.usuario.clear();
    r = buscar(m_base + QStringLiteral("/pelo_proxy"), {}, config);
    QVERIFY2(r.ok, qPrintable(r.erro));
    QCOMPARE(r.status, 407);
    config.usuario = QLatin1String(ProxyAutenticado::USUARIO);
    config.senha = QStringLiteral("errada");
    r = buscar(m_base + QStringLiteral("/pelo_proxy"), {}, config);
    QVERIFY2(r.ok, qPrintable(r.erro));
    QVERIFY(r.status == 401 || r.status == 407);
    // Still only the first request: neither of the two refused ones got past the proxy.
    QCOMPARE(m_pagina.pedidos(0).size(), antes + 1);

    // Disabled, the proxy is not used even with its address filled in.
    config.habilitado = false;
    r = buscar(m_base + QStringLiteral("/direto"), {}, config);
    QCOMPARE(r.status, 200);
}

void TesteWinHttpHelper::proxyHabilitadoSemHost()
{
    WinHttpHelper::ProxyConfig config;
    config.habilitado = true;
    // With the host empty, the port and the credentials must be ignored as well and the request
    // goes straight to the service. Using port 1 as a proxy would make it fail.
    config.porta = 1;
    config.usuario = QStringLiteral("operador");
    config.senha = QStringLiteral("segredo");
    const Resultado r = buscar(m_base + QStringLiteral("/sem_proxy"), {}, config);
    QVERIFY2(r.ok, qPrintable(r.erro));
    QCOMPARE(r.status, 200);
}

void TesteWinHttpHelper::https()
{
    // This test has its own certificate and service, so it can make a request with the certificate
    // not yet trusted, whatever other tests have set.
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    QString certificado;
    QString chave;
    QVERIFY(gerarCertificado(pasta, &certificado, &chave));

    PaginaVideo segura;
    QVERIFY(segura.iniciar(
        {QStringLiteral("--certificado"), certificado, QStringLiteral("--chave"), chave}));
    const QString url = QStringLiteral("https://127.0.0.1:%1/video_viewer/9").arg(segura.porta());

    // A certificate nobody vouches for ends the request before anything is sent.
    qunsetenv("SSL_CERT_FILE");
    Resultado r = buscar(url);
    QVERIFY(!r.ok);
    QVERIFY2(r.erro.startsWith(QStringLiteral("WinHttpSendRequest falhou: ")), qPrintable(r.erro));

    // The same address now succeeds in the same process, so the variable takes effect at the next
    // request and not only at the program's start.
    qputenv("SSL_CERT_FILE", certificado.toLocal8Bit());
    r = buscar(url, {{"Authorization", "Bearer abc"}});
    // Cleared before the checks, because a failing one returns at once and would leave the
    // certificate trusted for the tests that follow.
    qunsetenv("SSL_CERT_FILE");
    QVERIFY2(r.ok, qPrintable(r.erro));
    QCOMPARE(r.status, 200);
    QVERIFY(r.corpo.contains("PATH /video_viewer/9"));
    QVERIFY(r.corpo.contains("Authorization: Bearer abc"));
}

// A service that sends more than a page ever holds, whether it declares the length or keeps
// the body coming, has the transfer ended as a failed read; its bytes are dropped.
void TesteWinHttpHelper::corpoLimitado_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<bool>("aceito");
    // The limit itself is still accepted; one byte more is refused. Both ways of sending are tried
    // at each side of it, since only a declared length can be judged before the body arrives.
    const int limite = WinHttpHelper::LIMITE_CORPO;
    QTest::newRow("declarado no limite") << QStringLiteral("/grande/%1").arg(limite) << true;
    QTest::newRow("em blocos no limite") << QStringLiteral("/fluxo/%1").arg(limite) << true;
    QTest::newRow("declarado além") << QStringLiteral("/grande/%1").arg(limite + 1) << false;
    QTest::newRow("em blocos além") << QStringLiteral("/fluxo/%1").arg(limite + 1) << false;
    // 1 shifted by 36 is 68719476736 bytes, or 64 GiB, too large for a 32-bit int, hence the
    // qint64. The test passes in time only if the transfer is cut short.
    QTest::newRow("fluxo sem fim") << QStringLiteral("/fluxo/%1").arg(qint64(1) << 36) << false;
}

void TesteWinHttpHelper::corpoLimitado()
{
    QFETCH(QString, caminho);
    QFETCH(bool, aceito);
    RequisicaoHttp requisicao;
    QSignalSpy concluida(&requisicao, &RequisicaoHttp::concluida);
    requisicao.iniciar(m_base + caminho, {}, {});
    QVERIFY(concluida.wait(ESPERA_MS));
    const auto r = concluida.at(0).at(0).value<RequisicaoHttp::Resultado>();
    QCOMPARE(r.ok, aceito);
    if (aceito) {
        QCOMPARE(r.corpo.size(), WinHttpHelper::LIMITE_CORPO);
        return;
    }
    // The prefix differs from that of a failed connection: here the request was sent and it is the
    // reading that failed.
    QVERIFY2(r.erro.startsWith(QStringLiteral("WinHttpReadData falhou: ")), qPrintable(r.erro));
    QVERIFY(r.corpo.isEmpty());
}

// Only https leaves the machine: a plain http address elsewhere is refused before anything is
// sent, even where a proxy would carry it.
void TesteWinHttpHelper::enderecoSemHttps_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("http remoto") << QStringLiteral("http://video.exemplo.com/video_viewer/1");
    // Schemes do not depend on case, so capitals must not slip past the rule.
    QTest::newRow("http maiúsculo") << QStringLiteral("HTTP://video.exemplo.com/video_viewer/1");
    QTest::newRow("http a um endereço da rede")
        << QStringLiteral("http://192.0.2.7:8080/video_viewer/1");
}

void TesteWinHttpHelper::enderecoSemHttps()
{
    QFETCH(QString, url);
    // This proxy accepts requests, so if the helper let the address through, the request would be
    // recorded here.
    PaginaVideo proxy;
    QVERIFY(proxy.iniciar());
    WinHttpHelper::ProxyConfig config;
    config.habilitado = true;
    config.host = QStringLiteral("127.0.0.1");
    config.porta = proxy.porta();
    // The Authorization header shows what is at stake: over plain http it would travel readable.
    const Resultado r = buscar(url, {{"Authorization", "Bearer segredo"}}, config);
    QVERIFY(!r.ok);
    QVERIFY2(r.erro.startsWith(QStringLiteral("O endereço http")), qPrintable(r.erro));
    QVERIFY2(r.erro.endsWith(QStringLiteral("não foi aberto: só são aceitos endereços https e, "
                                            "deste computador (localhost), http.")),
             qPrintable(r.erro));
    QCOMPARE(r.status, 0);
    QVERIFY(r.corpo.isEmpty());
    // The proxy's first request is the one that follows, to this machine.
    QVERIFY(buscar(m_base + QStringLiteral("/marca"), {}, config).ok);
    const QList<QJsonObject> pedidos = proxy.pedidos(1);
    QCOMPARE(pedidos.size(), 1);
    QVERIFY(pedidos.at(0).value("caminho").toString().endsWith(QStringLiteral("/marca")));
}

// A redirection goes to https only: from https to plain http (this machine's included) it is
// refused, and so from plain http on loopback to plain http.
void TesteWinHttpHelper::redirecionamento_data()
{
    QTest::addColumn<bool>("deSegura");
    QTest::addColumn<bool>("paraSegura");
    QTest::addColumn<bool>("aceito");
    QTest::newRow("https para http") << true << false << false;
    QTest::newRow("http para http") << false << false << false;
    QTest::newRow("https para https") << true << true << true;
    QTest::newRow("http para https") << false << true << true;
}

void TesteWinHttpHelper::redirecionamento()
{
    QFETCH(bool, deSegura);
    QFETCH(bool, paraSegura);
    QFETCH(bool, aceito);
    // Also makes the certificate trusted, which the rows from http to http do not need but which
    // does them no harm.
    QVERIFY(iniciarSegura());
    const QString destino
        = (paraSegura ? m_baseSegura : m_base) + QStringLiteral("/video_viewer/destino");
    // The destination is encoded because it travels as the value of a query: its colon and slashes
    // become %3A and %2F and cannot be taken for parts of the outer address.
    const QString origem = (deSegura ? m_baseSegura : m_base)
                           + QStringLiteral("/redirecionar?para=")
                           + QString::fromLatin1(QUrl::toPercentEncoding(destino));
    // The service whose requests tell whether the redirection was followed.
    PaginaVideo &servicoDestino = paraSegura ? *m_segura : m_pagina;
    const int antes = servicoDestino.pedidos(0).size();
    const Resultado r = buscar(origem);
    // Whatever the destination was asked came before this mark.
    const bool marcou = buscar((paraSegura ? m_baseSegura : m_base) + QStringLiteral("/marca")).ok;
    // Done after the mark, which may itself need the certificate, and before the checks, which may
    // return early.
    qunsetenv("SSL_CERT_FILE");
    QVERIFY(marcou);
    QCOMPARE(r.ok, aceito);
    if (aceito) {
        QCOMPARE(r.status, 200);
        QVERIFY(r.corpo.contains("PATH /video_viewer/destino"));
        return;
    }
    QVERIFY2(r.erro.startsWith(QStringLiteral("Redirecionamento recusado: ")), qPrintable(r.erro));
    QVERIFY(r.corpo.isEmpty());
    // The destination was never asked: its service saw the redirection (when it made it) and
    // the mark.
    const int esperados = (deSegura == paraSegura ? 1 : 0) + 1;
    // From http to http, one service gets both the redirection and the mark, so 2 are expected;
    // from https to http, the plain service gets only the mark, so 1.
    const QList<QJsonObject> pedidos = servicoDestino.pedidos(antes + esperados);
    QCOMPARE(pedidos.size() - antes, esperados);
    // Starts at antes to leave out earlier requests, which may include the same path.
    QVERIFY(std::none_of(pedidos.begin() + antes, pedidos.end(), [](const QJsonObject &p) {
        return p.value("caminho").toString() == QLatin1String("/video_viewer/destino");
    }));
}

// The class uses Q_OBJECT inside a .cpp, so the output of moc is included below, after the class
// it refers to.
VELTO_REGISTRAR_TESTE(TesteWinHttpHelper)
#include "tst_winhttphelper.moc"
