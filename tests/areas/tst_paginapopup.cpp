/*
 * Serves small pages over HTTP on the loopback address, loads them in a web view and checks which
 * dialogs appear when a script calls window.open. The server notes the path of each request it
 * answers, so a test can judge by the traffic as well as by the dialogs on screen. Dialogs are
 * found by scanning the application's top-level widgets. Server and views share one event loop, so
 * the waits must keep it turning or no page would be delivered.
 */
#include "areas/frmpublicgooglemaps.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/scriptpagina.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineView>

namespace {

// The online page opens a window as soon as it loads; that window's page tries to open
// another one and records that it tried.
const char PRINCIPAL[] = "<html><body><script>window.open('/popup');</script></body></html>";
// The flag is set after window.open, so once it reads true the attempt is over and a missing
// /segundo request means a refusal, not a script that has yet to run.
const char POPUP[] = "<html><body><script>"
                     "window.open('/segundo');"
                     "window.tentou = true;"
                     "</script></body></html>";
// A page that asks for five windows at once, without a click.
const char VARIAS[] = "<html><body><script>"
                      "for (var i = 0; i < 5; ++i) window.open('/popup_' + i);"
                      "window.tentou = true;"
                      "</script></body></html>";

// Hidden dialogs are left out, so one that was closed but is still waiting to be deleted no longer
// counts.
QList<QDialog *> dialogosGoogleMaps()
{
    QList<QDialog *> achados;
    const auto janelas = QApplication::topLevelWidgets();
    for (QWidget *janela : janelas)
        if (auto *d = qobject_cast<QDialog *>(janela))
            if (d->windowTitle() == QLatin1String("Google Maps") && d->isVisible())
                achados.append(d);
    return achados;
}

} // namespace

// Windows opened by the online area page show in a dialog of their own; a window asked for
// from inside that dialog is not opened.
class TestePaginaPopup : public QObject
{
    Q_OBJECT

private:
    QTcpServer m_servidor;
    // Never emptied between tests. The search compares whole paths, so /popup_0 does not pass for
    // /popup.
    QList<QByteArray> m_caminhos;

    void servir()
    {
        while (QTcpSocket *socket = m_servidor.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Peeking leaves the bytes in the buffer: a request that arrives in pieces is
                // looked at again from its start until the blank line that ends the headers is
                // there.
                const QByteArray pedido = socket->peek(8192);
                if (!pedido.contains("\r\n\r\n"))
                    return;
                // Taken out of the buffer now, so a later readyRead cannot answer the same request
                // twice.
                socket->readAll();
                // "GET /popup HTTP/1.1" split at the spaces gives "/popup" at index 1; a malformed
                // line gives an empty path.
                const QByteArray caminho = pedido.split(' ').value(1);
                m_caminhos.append(caminho);
                // Paths without a page of their own, such as /popup_3, get this one, which opens
                // no windows.
                QByteArray corpo = "<html><body>ok</body></html>";
                if (caminho == "/principal")
                    corpo = PRINCIPAL;
                else if (caminho == "/popup")
                    corpo = POPUP;
                else if (caminho == "/varias")
                    corpo = VARIAS;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                              "Content-Length: "
                              + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo);
                // Closes only after the pending bytes are written, so the body is not cut short.
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

private slots:
    void initTestCase()
    {
        // Has to be set before the first web view is created, since Qt Quick reads it when it
        // picks its renderer.
        qputenv("QT_QUICK_BACKEND", "software");
        QVERIFY(m_servidor.listen(QHostAddress::LocalHost));
        connect(&m_servidor, &QTcpServer::newConnection, this, &TestePaginaPopup::servir);
    }

    void janelaNumDialogoModal()
    {
        QWebEngineView vista;
        // The view does not take ownership in setPage; being the page's parent is what deletes it.
        vista.setPage(new frmPublicGoogleMaps(&vista));
        vista.load(
            QUrl(QStringLiteral("http://127.0.0.1:%1/principal").arg(m_servidor.serverPort())));
        vista.show();
        QTRY_COMPARE_WITH_TIMEOUT(dialogosGoogleMaps().size(), 1, ESPERA_MS);
        // The pointer turns null when the dialog is destroyed, which is how the end of the test
        // tells deletion from mere hiding.
        QPointer<QDialog> dialogo = dialogosGoogleMaps().first();
        QVERIFY(dialogo->windowState() & Qt::WindowMaximized);
        QCOMPARE(dialogo->windowModality(), Qt::ApplicationModal);
        QVERIFY(!dialogo->parentWidget());
        auto *interna = dialogo->findChild<QWebEngineView *>();
        QVERIFY(interna);
        QTRY_VERIFY_WITH_TIMEOUT(m_caminhos.contains("/popup"), ESPERA_MS);
        QTRY_VERIFY_WITH_TIMEOUT(
            resultadoScript(interna->page(), QStringLiteral("window.tentou === true")).toBool(),
            ESPERA_MS);
        QVERIFY(!m_caminhos.contains("/segundo"));
        QCOMPARE(dialogosGoogleMaps().size(), 1);

        dialogo->close();
        QTRY_VERIFY_WITH_TIMEOUT(dialogo.isNull(), ESPERA_MS);
    }

    // However many windows the page asks for, one dialog is open at a time; once it is
    // closed the page may open another.
    void umaJanelaPorVista()
    {
        QWebEngineView vista;
        vista.setPage(new frmPublicGoogleMaps(&vista));
        vista.load(QUrl(QStringLiteral("http://127.0.0.1:%1/varias").arg(m_servidor.serverPort())));
        vista.show();
        QTRY_COMPARE_WITH_TIMEOUT(dialogosGoogleMaps().size(), 1, ESPERA_MS);
        // The flag follows the loop, so all five calls have been made before the dialogs are
        // counted.
        QTRY_VERIFY_WITH_TIMEOUT(
            resultadoScript(vista.page(), QStringLiteral("window.tentou === true")).toBool(),
            ESPERA_MS);
        // Passing means the condition stayed false for the whole 2000 ms, so this line takes two
        // seconds on every good run.
        QVERIFY(!QTest::qWaitFor([] { return dialogosGoogleMaps().size() > 1; }, 2000));
        QPointer<QDialog> primeiro = dialogosGoogleMaps().first();

        primeiro->close();
        QTRY_VERIFY_WITH_TIMEOUT(primeiro.isNull(), ESPERA_MS);
        // The trailing "true" makes the script's result a plain value instead of a window object.
        resultadoScript(vista.page(), QStringLiteral("window.open('/popup_9'); true"));
        QTRY_COMPARE_WITH_TIMEOUT(dialogosGoogleMaps().size(), 1, ESPERA_MS);
        QPointer<QDialog> segundo = dialogosGoogleMaps().first();
        segundo->close();
        QTRY_VERIFY_WITH_TIMEOUT(segundo.isNull(), ESPERA_MS);
    }
};

VELTO_REGISTRAR_TESTE(TestePaginaPopup)

#include "tst_paginapopup.moc"
