/*
 * Runs the online map window against a small HTTP server on the loopback address, whose page
 * records the calls made to it. Address, language and load scripts are first checked without a
 * page; then a real load shows that the request and the calls arrive as composed, and a local file
 * is refused. The server lives in the test's own thread, so it answers only while a wait lets the
 * event loop run.
 */
#include "areas/frmcadareaonlinewebframe.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "suporte/scriptpagina.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// The area-drawing page: it offers the four functions and records each call.
const char PAGINA[] = "<html><body><script>"
                      "window.chamadas = [];"
                      "function add_area(id) { chamadas.push('add_area(' + id + ')'); }"
                      "function add_area_qzt(id) { chamadas.push('add_area_qzt(' + id + ')'); }"
                      "function add_circular(id) { chamadas.push('add_circular(' + id + ')'); }"
                      "function initMap() { chamadas.push('initMap()'); }"
                      "</script></body></html>";

} // namespace

// The online map window: its page address and the calls the page receives after each load.
class TesteMapaOnline : public QObject
{
    Q_OBJECT

private:
    QTcpServer m_servidor;
    // The first line of each request, kept to check the address the browser really asked for.
    QList<QByteArray> m_pedidos;

    void servir()
    {
        // One newConnection signal may stand for several waiting connections, so the loop runs
        // until none is left.
        while (QTcpSocket *socket = m_servidor.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // peek leaves the bytes in the buffer, so a request that comes in pieces is seen
                // from its start at each readyRead. Nothing is answered before the blank line that
                // ends the headers, which have to fit in these 8192 bytes.
                const QByteArray pedido = socket->peek(8192);
                if (!pedido.contains("\r\n\r\n"))
                    return;
                // Empties the buffer, so that the same request isn't answered again.
                socket->readAll();
                m_pedidos.append(pedido.left(pedido.indexOf("\r\n")));
                // Whatever else a browser asks for, such as an icon, gets an empty body and the
                // 404.
                const QByteArray corpo
                    = pedido.startsWith("GET /mapa") ? QByteArray(PAGINA) : QByteArray();
                socket->write("HTTP/1.1 " + QByteArray(corpo.isEmpty() ? "404 Not Found" : "200 OK")
                              + "\r\nContent-Type: text/html\r\nConnection: close\r\n"
                                "Content-Length: "
                              + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo);
                // Closes only after the pending bytes are written; the disconnected signal then
                // deletes the socket.
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    // The page answers through a callback, so this turns the event loop until it comes or the time
    // is over. The calls are joined by a bar in the order made. The text is empty when none was
    // made, when the page has no such array or when no answer came in time.
    static QString chamadas(QWebEnginePage *pagina)
    {
        QString resultado;
        bool pronto = false;
        pagina->runJavaScript(QStringLiteral("window.chamadas ? chamadas.join('|') : ''"),
                              [&](const QVariant &v) {
                                  resultado = v.toString();
                                  pronto = true;
                              });
        (void)QTest::qWaitFor([&] { return pronto; }, ESPERA_MS);
        return resultado;
    }

private slots:
    void initTestCase()
    {
        // Without a display there is no OpenGL: the browser views draw in software.
        qputenv("QT_QUICK_BACKEND", "software");
        // No port is given, so the system picks a free one, which the load test reads from
        // serverPort().
        QVERIFY(m_servidor.listen(QHostAddress::LocalHost));
        connect(&m_servidor, &QTcpServer::newConnection, this, &TesteMapaOnline::servir);
    }

    // The key holds characters that have a meaning in a query: left as they are, a&b+c=d would end
    // at a and begin another field. They must come out as %26, %2B and %3D, and the space as %20.
    void enderecoCodificado()
    {
        const QUrl endereco = frmCadAreaOnlineWebFrame::montarEndereco(
            QStringLiteral("https://areas.example/mapa"), 42, QStringLiteral("a&b+c=d"),
            QStringLiteral("United Kingdom"), QStringLiteral("en_GB"));
        QCOMPARE(endereco.toString(QUrl::FullyEncoded),
                 QStringLiteral("https://areas.example/mapa?velto=true&locale=United%20Kingdom"
                                "&login=42&key=a%26b%2Bc%3Dd&lang=en_GB"));
        // Reads the address back as a receiver would, to show that decoding restores the values.
        const QUrlQuery consulta(endereco);
        QCOMPARE(consulta.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded),
                 QStringLiteral("a&b+c=d"));
        QCOMPARE(consulta.queryItemValue(QStringLiteral("locale"), QUrl::FullyDecoded),
                 QStringLiteral("United Kingdom"));
    }

    // The region is not kept: en_US gives en_GB and es_MX gives es_AR. French, which has no row of
    // its own language, falls back to pt_BR.
    void idiomaDaPagina_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("idioma");
        QTest::newRow("en_US") << "en_US"
                               << "en_GB";
        QTest::newRow("es_MX") << "es_MX"
                               << "es_AR";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "pt_BR";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "pt_BR";
    }

    void idiomaDaPagina()
    {
        QFETCH(QString, locale);
        QFETCH(QString, idioma);
        QCOMPARE(frmCadAreaOnlineWebFrame::idiomaPagina(QLocale(locale)), idioma);
    }

    void scriptsNaOrdemDaLista()
    {
        // The window isn't shown in this test, so the scripts are read without the address having
        // to answer.
        frmCadAreaOnlineWebFrame janela(nullptr, {{7, QStringLiteral("AREA")}}, 1, QString(),
                                        QStringLiteral("http://127.0.0.1:9/nada"));
        QStringList scripts = janela.scriptsCarga();
        // One script for the area and a closing one, which begins with initMap() and so has to
        // come after all the areas. With no areas the closing one is left alone.
        QCOMPARE(scripts.size(), 2);
        QCOMPARE(scripts.first(), QStringLiteral("add_area(7);"));
        QVERIFY(scripts.last().startsWith(QStringLiteral("initMap();")));
        QVERIFY(scripts.last().contains(QStringLiteral("'Abrir Google Maps'")));
        frmCadAreaOnlineWebFrame vazia(nullptr, {}, 1, QString(),
                                       QStringLiteral("http://127.0.0.1:9/nada"));
        QCOMPARE(vazia.scriptsCarga().size(), 1);
    }

    void paginaRecebeAsAreasEDepoisInitMap()
    {
        // Drops earlier requests, so that first() below is the one of this window.
        m_pedidos.clear();
        const QString url = QStringLiteral("http://127.0.0.1:%1/mapa").arg(m_servidor.serverPort());
        // The ids are out of numeric order, to show that the list's order is kept. OUTRO is a type
        // with no function in the page, so 9 must be absent from the calls.
        frmCadAreaOnlineWebFrame janela(nullptr,
                                        {{7, QStringLiteral("AREA")},
                                         {3, QStringLiteral("CIRCULAR")},
                                         {5, QStringLiteral("AREA QZT")},
                                         {9, QStringLiteral("OUTRO")}},
                                        42, QStringLiteral("k&y+1"), url);
        auto *vista = janela.findChild<QWebEngineView *>(QStringLiteral("wvAreasOnline"));
        QVERIFY(vista);
        QSignalSpy carregada(vista, &QWebEngineView::loadFinished);
        janela.show();
        // The count is looked at first because wait() only sees signals that arrive after it
        // begins, and the load may already be over.
        QVERIFY(carregada.count() > 0 || carregada.wait(ESPERA_MS));
        // Asked again until it matches, since the end of the load doesn't mean that the scripts
        // have run.
        QTRY_COMPARE_WITH_TIMEOUT(
            chamadas(vista->page()),
            QStringLiteral("add_area(7)|add_circular(3)|add_area_qzt(5)|initMap()"), ESPERA_MS);
        QVERIFY(!m_pedidos.isEmpty());
        const QByteArray linha = m_pedidos.first();
        QVERIFY2(linha.startsWith("GET /mapa?velto=true&locale="), linha.constData());
        // The request line is the method, the address and the protocol, parted by spaces. Skipping
        // the 4 characters of the method and its space leaves the address up to the last space,
        // hence the length less 4; section keeps what follows the question mark.
        const QUrlQuery consulta(QString::fromLatin1(linha.mid(4, linha.lastIndexOf(' ') - 4))
                                     .section(QLatin1Char('?'), 1));
        QCOMPARE(consulta.queryItemValue(QStringLiteral("login")), QStringLiteral("42"));
        QCOMPARE(consulta.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded),
                 QStringLiteral("k&y+1"));
        QCOMPARE(consulta.queryItemValue(QStringLiteral("lang")), QStringLiteral("pt_BR"));
        QCOMPARE(consulta.queryItemValue(QStringLiteral("velto")), QStringLiteral("true"));
    }

    // The page's address comes from the server: a local file (here one that offers the
    // page's functions) is not opened, the operator is told, and nothing is called on it.
    void enderecoLocalRecusado()
    {
        QTemporaryDir pasta;
        const QString endereco = enderecoArquivoPagina(pasta, PAGINA);
        QVERIFY(!endereco.isEmpty());
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Endereço recusado"), QStringLiteral("OK"));
        frmCadAreaOnlineWebFrame janela(nullptr, {{7, QStringLiteral("AREA")}}, 42,
                                        QStringLiteral("segredo"), endereco);
        janela.show();
        // Retried, because the message may open only after show() has returned.
        QTRY_COMPARE_WITH_TIMEOUT(respondedor.vistos().size(), 1, ESPERA_MS);
        const QString texto = respondedor.vistos().at(0).texto;
        QVERIFY2(texto.startsWith(QStringLiteral("O endereço file://")), qPrintable(texto));
        // The key given to the window must not reach the screen along with the refused address.
        QVERIFY2(!texto.contains(QStringLiteral("segredo")), qPrintable(texto));
        auto *vista = janela.findChild<QWebEngineView *>(QStringLiteral("wvAreasOnline"));
        // Had the file been loaded, its array would exist and add_area(7) and initMap() could show
        // here.
        QCOMPARE(chamadas(vista->page()), QString());
    }
};

VELTO_REGISTRAR_TESTE(TesteMapaOnline)

#include "tst_mapaonline.moc"
