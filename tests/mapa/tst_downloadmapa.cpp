#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/imagemdeclarada.h"

#include <QBuffer>
#include <QImage>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace {

// A map server on the loopback address: answers each request with the bytes it was given
// and keeps the request lines it saw.
class ServidorMapasLocal : public QObject
{
public:
    ServidorMapasLocal()
    {
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *s = m_servidor.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                m_pedido += s->readAll();
                if (!m_pedido.contains("\r\n\r\n"))
                    return;
                linhas.append(QString::fromLatin1(m_pedido.left(m_pedido.indexOf("\r\n"))));
                m_pedido.clear();
                s->write(resposta);
                s->disconnectFromHost();
            });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        });
    }
    bool escutar() { return m_servidor.listen(QHostAddress::LocalHost, 0); }
    quint16 porta() const { return m_servidor.serverPort(); }

    QByteArray resposta;
    QStringList linhas;

private:
    QTcpServer m_servidor;
    QByteArray m_pedido;
};

QByteArray respostaHttp(const QByteArray &status, const QByteArray &tipo, const QByteArray &corpo)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + tipo + "\r\nContent-Length: "
           + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
}

QByteArray png(const QColor &cor)
{
    QImage imagem(600, 600, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

// The map picture fetched over HTTP when the map portal is the chosen source.
class TesteDownloadMapa : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_servidor = std::make_unique<ServidorMapasLocal>();
        QVERIFY(m_servidor->escutar());
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_conf->setTipoServidorMapa(sMapaServidor::ConfPortal);
        m_conf->setServidoresMapaPermitidos(1u << sMapaServidor::ConfPortal);
        m_conf->setMapaGeoportalEnd(QStringLiteral("127.0.0.1:%1").arg(m_servidor->porta()));
        m_mapa = std::make_unique<sMapa>(nullptr, m_conf.get());
        m_mapa->configServMapa();
        QCOMPARE(m_mapa->servidorAtual()->getTipo(), int(sMapaServidor::Portal));
    }

    void cleanup()
    {
        m_mapa.reset();
        m_conf->finalizarBd();
        m_conf.reset();
        m_servidor.reset();
    }

    // The picture of the viewport's address is put under the items; the main server is not
    // asked.
    void imagemDoPortal()
    {
        m_servidor->resposta = respostaHttp("200 OK", "image/png", png(Qt::darkGreen));
        QSignalSpy principal(m_mapa.get(), &sMapa::report);
        m_mapa->getMapaImagem();
        QTRY_COMPARE(m_mapa->cena()->backgroundBrush().style(), Qt::TexturePattern);
        QCOMPARE(principal.count(), 0);
        QCOMPARE(m_servidor->linhas.size(), 1);
        QVERIFY(m_servidor->linhas.at(0).startsWith(
            QStringLiteral("GET /mapapp/avl/xservmapa1.asp?Ticket=")));
        QVERIFY(m_servidor->linhas.at(0).contains(QStringLiteral("&Z=10000000&H=600&W=600")));
        QCOMPARE(m_mapa->view()->m_pixmap.toImage().pixelColor(300, 300), QColor(Qt::darkGreen));
        QVERIFY(m_mapa->barraProgresso()->isHidden());
    }

    // An error page, bytes that are no picture, or a picture whose header declares more
    // pixels than any map (a small file that would decode to hundreds of megabytes) change
    // nothing but the status line.
    void falhas_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("404") << respostaHttp("404 Not Found", "text/html", "<p>nada</p>")
                             << QStringLiteral("Falha ao obter o mapa: ");
        QTest::newRow("nao e imagem")
            << respostaHttp("200 OK", "image/png", "isto nao e png")
            << QStringLiteral("O servidor de mapas não enviou uma imagem.");
        QTest::newRow("declara 10000x10000")
            << respostaHttp("200 OK", "image/png", pngDeclarado(QSize(10000, 10000)))
            << QStringLiteral(
                   "O servidor de mapas enviou uma imagem grande demais (10000 x 10000).");
        // The icon's directory claims 16 x 16 around a PNG wider than any map.
        QTest::newRow("ícone que mente")
            << respostaHttp("200 OK", "image/png", icoQueMente(QSize(4096, 16)))
            << QStringLiteral("O servidor de mapas não enviou uma imagem.");
    }

    void falhas()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(QString, mensagem);
        m_servidor->resposta = resposta;
        m_mapa->getMapaImagem();
        QTRY_VERIFY(m_mapa->mensagem() != QStringLiteral("Solicitando mapa..."));
        QVERIFY2(m_mapa->mensagem().startsWith(mensagem), qPrintable(m_mapa->mensagem()));
        QCOMPARE(m_mapa->cena()->backgroundBrush().style(), Qt::NoBrush);
        QVERIFY(m_mapa->barraProgresso()->isHidden());
        QCOMPARE(m_servidor->linhas.size(), 1);
    }

    // A pan before the picture came replaces the request: only the newest is installed.
    void pedidoSubstituido()
    {
        m_servidor->resposta = respostaHttp("200 OK", "image/png", png(Qt::blue));
        m_mapa->getMapaImagem();
        m_mapa->deslocarL();
        QTRY_COMPARE(m_mapa->cena()->backgroundBrush().style(), Qt::TexturePattern);
        QVERIFY(m_mapa->mensagem().isEmpty()
                || !m_mapa->mensagem().startsWith(QStringLiteral("Falha")));
    }

private:
    std::unique_ptr<ServidorMapasLocal> m_servidor;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<sMapa> m_mapa;
};

} // namespace

VELTO_REGISTRAR_TESTE(TesteDownloadMapa)
#include "tst_downloadmapa.moc"
