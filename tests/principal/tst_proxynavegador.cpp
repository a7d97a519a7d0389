#include "principal/frmmain.h"
#include "principal/semlogin.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/proxyautenticado.h"
#include "widgets/paginaweb.h"

#include <QApplication>
#include <QAuthenticator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <memory>

// The embedded browser engine loads a loopback page through a proxy that asks for Basic
// credentials (tinyproxy); the main window answers only the enabled, configured proxy.
class TesteProxyNavegador : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_proxy = std::make_unique<ProxyAutenticado>();
        const QString erro = m_proxy->iniciar();
        if (m_proxy->naoInstalado())
            QSKIP(qPrintable(erro));
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        // The engine reads its command line when its first profile is made. Loopback
        // addresses bypass a proxy unless the bypass list says otherwise.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                QStringLiteral("--proxy-server=127.0.0.1:%1 --proxy-bypass-list=<-loopback>")
                    .arg(m_proxy->porta())
                    .toLatin1());

        QVERIFY(m_pagina.listen(QHostAddress::LocalHost, 0));
        connect(&m_pagina, &QTcpServer::newConnection, this, &TesteProxyNavegador::servir);
    }

    void cleanupTestCase()
    {
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        m_proxy.reset();
    }

    void credenciaisSoAoProxyConfigurado_data()
    {
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("deslocamentoPorta");
        QTest::addColumn<bool>("carrega");
        QTest::newRow("habilitado e configurado") << true << "127.0.0.1" << 0 << true;
        QTest::newRow("desabilitado") << false << "127.0.0.1" << 0 << false;
        QTest::newRow("outro host") << true << "proxy.exemplo" << 0 << false;
        QTest::newRow("outra porta") << true << "127.0.0.1" << 1 << false;
    }

    void credenciaisSoAoProxyConfigurado()
    {
        QFETCH(bool, habilitado);
        QFETCH(QString, host);
        QFETCH(int, deslocamentoPorta);
        QFETCH(bool, carrega);
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        configurar(conf, habilitado, host, quint16(m_proxy->porta() + deslocamentoPorta));

        // A profile of its own per case: the engine keeps the credentials it was given.
        QWebEngineProfile perfil;
        PaginaWeb pagina(&perfil);
        QSignalSpy carregada(&pagina, &QWebEnginePage::loadFinished);
        // Each case asks for a path of its own: a late request of an earlier case (its icon,
        // say) must not count for this one.
        m_pedidos = 0;
        m_caminho = QStringLiteral("/teste%1").arg(++m_casos).toLatin1();
        pagina.load(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_pagina.serverPort())
                         + QString::fromLatin1(m_caminho)));
        QVERIFY(carregada.wait(ESPERA_MS));
        QCOMPARE(m_pedidos, carrega ? 1 : 0);
        QCOMPARE(carregada.first().first().toBool(), carrega);
    }

    // Whatever pages and views the program's windows hold, each relays its proxy question to
    // the main window.
    void paginasDoProgramaLigadas()
    {
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        configurar(conf, true, QStringLiteral("127.0.0.1"), m_proxy->porta());

        QList<QWebEnginePage *> paginas;
        for (QWidget *raiz : QApplication::topLevelWidgets()) {
            paginas += raiz->findChildren<QWebEnginePage *>();
            for (QWebEngineView *vista : raiz->findChildren<QWebEngineView *>())
                paginas.append(vista->page());
        }
        // Shows that the scan reaches a page, and that a view's page is replaced as it should.
        QWebEngineView vista(&janela);
        PaginaWeb::instalarEm(&vista);
        paginas.append(vista.page());
        for (QWebEnginePage *pagina : qAsConst(paginas)) {
            QAuthenticator autenticador;
            emit pagina->proxyAuthenticationRequired(QUrl(), &autenticador,
                                                     QStringLiteral("127.0.0.1"));
            QVERIFY2(autenticador.user() == QLatin1String(ProxyAutenticado::USUARIO),
                     qPrintable(pagina->parent() ? pagina->parent()->objectName() : QString()));
        }
    }

private:
    static void configurar(cliConf &conf, bool habilitado, const QString &host, quint16 porta)
    {
        conf.setProxyHabilitado(habilitado);
        conf.setProxyHost(host);
        conf.setProxyPorta(porta);
        conf.setProxyUsuario(QString::fromLatin1(ProxyAutenticado::USUARIO));
        conf.setProxySenha(QString::fromLatin1(ProxyAutenticado::SENHA));
    }

    // Serves one small page per request and counts the requests that reach it.
    void servir()
    {
        while (QTcpSocket *socket = m_pagina.nextPendingConnection()) {
            auto recebido = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, recebido] {
                *recebido += socket->readAll();
                if (!recebido->contains("\r\n\r\n"))
                    return;
                if (recebido->startsWith("GET " + m_caminho + ' '))
                    ++m_pedidos;
                recebido->clear();
                const QByteArray corpo("<html><p>pagina</p></html>");
                socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                              + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo);
                socket->disconnectFromHost();
            });
        }
    }

    std::unique_ptr<ProxyAutenticado> m_proxy;
    QTcpServer m_pagina;
    int m_pedidos = 0;
    int m_casos = 0;
    QByteArray m_caminho;
};

VELTO_REGISTRAR_TESTE(TesteProxyNavegador)
#include "tst_proxynavegador.moc"
