#include "mapa/miniservidor.h"
#include "mapa/registrosmapa.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

using registrosMapa::Posicao;

namespace {

struct Resposta
{
    QByteArray statusLine;
    QMap<QByteArray, QByteArray> cabecalhos;
    QByteArray corpo;
};

// One HTTP exchange with the feed over loopback, read until the feed closes.
Resposta pedir(uint16_t porta, const QByteArray &pedido)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, porta);
    if (!socket.waitForConnected(5000))
        return {};
    if (!pedido.isEmpty())
        socket.write(pedido);
    QByteArray bruto;
    if (!QTest::qWaitFor(
            [&] {
                bruto += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            5000))
        return {};
    bruto += socket.readAll();
    Resposta r;
    const int fim = bruto.indexOf("\r\n\r\n");
    if (fim < 0)
        return r;
    const QList<QByteArray> linhas = bruto.left(fim).split('\n');
    r.statusLine = linhas.value(0).trimmed();
    for (int i = 1; i < linhas.size(); ++i) {
        const int dois = linhas.at(i).indexOf(':');
        r.cabecalhos.insert(linhas.at(i).left(dois).trimmed(),
                            linhas.at(i).mid(dois + 1).trimmed());
    }
    r.corpo = bruto.mid(fim + 4);
    return r;
}

QString saidaDe(const QString &programa, const QStringList &argumentos, int *codigo = nullptr)
{
    QProcess processo;
    processo.start(programa, argumentos);
    processo.waitForFinished(30000);
    if (codigo)
        *codigo = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    return QString::fromUtf8(processo.readAllStandardOutput() + processo.readAllStandardError());
}

} // namespace

// The local KML feed, read by real clients: an HTTP request over loopback, xmllint and
// ogrinfo.
class TesteMiniServidor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_pasta = std::make_unique<QTemporaryDir>();
        m_anterior = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_pasta->path()));
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_conf->insCliente(1, QStringLiteral("Transportes <Sul> & Cia"), QString(), QString());
        m_conf->insVeiculo(registrosMapa::veiculo(1, 0, QStringLiteral("ABC1234")));
        m_conf->insVeiculo(registrosMapa::veiculo(2, 0, QStringLiteral("XYZ]]>9")));
        Posicao p;
        p.latitude = -25.53875;
        p.longitude = -49.199663;
        p.horimetro = 125;
        m_conf->insVeiculo_posicao(p.registro());
        p.veioid = 2;
        p.latitude = -25.5388;
        p.longitude = -49.1997;
        p.satelite = 2;
        p.rua = QStringLiteral("Rua ]]> fim");
        m_conf->insVeiculo_posicao(p.registro());
        m_janela = std::make_unique<QWidget>();
    }

    void cleanup()
    {
        m_janela.reset();
        m_conf->finalizarBd();
        m_conf.reset();
        QDir::setCurrent(m_anterior);
        m_pasta.reset();
    }

    // Any request, or none at all, receives the whole answer; the file holds the body.
    void respostaHttp_data()
    {
        QTest::addColumn<QByteArray>("pedido");
        QTest::newRow("get") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QTest::newRow("outroCaminho") << QByteArray("POST /x HTTP/1.0\r\n\r\n");
        QTest::newRow("nada") << QByteArray();
    }

    void respostaHttp()
    {
        QFETCH(QByteArray, pedido);
        miniServidor feed(m_janela.get(), m_conf.get());
        QVERIFY(feed.getPorta() != 0);
        const Resposta r = pedir(feed.getPorta(), pedido);
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
        QCOMPARE(r.cabecalhos.value("Server"), QByteArray("velto/2.2.4"));
        QCOMPARE(r.cabecalhos.value("Content-type"), QByteArray("text/kml"));
        QCOMPARE(r.cabecalhos.value("Connection"), QByteArray("Keep-Alive"));
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Z][a-z]{2}, \\d\\d [A-Z][a-z]{2} \\d{4} "
                                                  "\\d\\d:\\d\\d:\\d\\d GMT$"))
                    .match(QString::fromLatin1(r.cabecalhos.value("Date")))
                    .hasMatch());
        QCOMPARE(r.cabecalhos.value("Content-Length").toInt(), r.corpo.size());
        QFile arquivo(QString::fromLatin1(miniServidor::NOME_ARQUIVO));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QCOMPARE(arquivo.readAll(), r.corpo);
    }

    // Well-formed for xmllint, two placemarks for ogrinfo, and "]]>" in the store's texts
    // does not end the description early.
    void lidoPorXmllintEOgrinfo()
    {
        miniServidor feed(m_janela.get(), m_conf.get());
        const Resposta r = pedir(feed.getPorta(), QByteArray());
        QVERIFY(r.corpo.contains("XYZ]]"));
        const QString arquivo = QString::fromLatin1(miniServidor::NOME_ARQUIVO);
        int codigo = -1;
        const QString lint
            = saidaDe(QStringLiteral("xmllint"), {QStringLiteral("--noout"), arquivo}, &codigo);
        QVERIFY2(codigo == 0, qPrintable(lint));
        const QString descricao = saidaDe(
            QStringLiteral("xmllint"),
            {QStringLiteral("--xpath"),
             QStringLiteral(
                 "string(//*[local-name()='Placemark'][2]/*[local-name()='description'])"),
             arquivo});
        QVERIFY2(descricao.contains(QStringLiteral("Rua ]]&gt; fim<br/>")), qPrintable(descricao));
        QVERIFY(descricao.contains(QStringLiteral("Transportes &lt;Sul&gt; &amp; Cia")));
        QVERIFY(descricao.trimmed().endsWith(QStringLiteral("<br/>")));
        const QString info = saidaDe(QStringLiteral("ogrinfo"),
                                     {QStringLiteral("-ro"), QStringLiteral("-al"), arquivo});
        QVERIFY2(info.contains(QStringLiteral("Feature Count: 2")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("POINT (-49.199663 -25.53875)")), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("POINT (-49.1997 -25.5388)")));
    }

    void semVeiculos()
    {
        m_conf->finalizarBd();
        QCOMPARE(m_conf->iniciarBd(), QString());
        miniServidor feed(m_janela.get(), m_conf.get());
        const QString kml = feed.montarKml();
        QVERIFY(kml.endsWith(QStringLiteral("</Style>\n</Document>\n</kml>\n")));
        QVERIFY(!kml.contains(QStringLiteral("<Placemark>")));
    }

    void descricao()
    {
        m_conf->setNomePontoReferencia(7, QStringLiteral("Base Norte"));
        Posicao p;
        p.pontoReferenciaCod = -7;
        p.pontoReferenciaDist = 1234;
        p.pontoReferenciaGraus = 45;
        p.horimetro = 125;
        m_conf->insVeiculo_posicao(p.registro());
        miniServidor feed(m_janela.get(), m_conf.get());
        const QString kml = feed.montarKml();
        QVERIFY(kml.contains(QStringLiteral("<br/>Horí\u00ADmetro: 2 h 5 m")));
        QVERIFY(kml.contains(
            QStringLiteral("<br/>Ponto Referência próximo: 1.23 km ao NE de Base Norte")));
        QVERIFY(kml.contains(QStringLiteral("<br/>Satélite: Sim - TEXTOLIVRE<br/>Memória: - -")));
        QVERIFY(kml.contains(QStringLiteral("<br/>Velocidade: - -<br/>Ignição: - -")));
        QVERIFY(kml.contains(QStringLiteral("<br/>Satélite: Não")));
    }

    void cdataDividido()
    {
        QCOMPARE(miniServidor::secaoCdata(QStringLiteral("a]]>b")),
                 QStringLiteral("<![CDATA[a]]]]><![CDATA[>b]]>"));
        QCOMPARE(miniServidor::secaoCdata(QStringLiteral("x")), QStringLiteral("<![CDATA[x]]>"));
    }

    // Enough decimals for about a centimetre; values with four decimals keep their form.
    void coordenadas_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("quatro") << -49.1997 << QStringLiteral("-49.1997");
        QTest::newRow("quatroLat") << -25.5388 << QStringLiteral("-25.5388");
        QTest::newRow("seis") << -49.199663 << QStringLiteral("-49.199663");
        QTest::newRow("inteiro") << 10.0 << QStringLiteral("10");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0");
        QTest::newRow("negativoZero") << -0.00000001 << QStringLiteral("0");
    }

    void coordenadas()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(miniServidor::numeroCoordenada(valor), texto);
    }

    void portaFixaOcupada()
    {
        QTcpServer ocupante;
        QVERIFY(ocupante.listen(QHostAddress::LocalHost, 0));
        m_conf->setTipoPortaGoogle(miniServidor::MODO_PORTA_CONFIGURADA);
        m_conf->setPortaPadraoGoogle(ocupante.serverPort());
        GravadorNotificacoes gravador;
        miniServidor feed(m_janela.get(), m_conf.get());
        QCOMPARE(feed.getPorta(), uint16_t(0));
        QCOMPARE(gravador.quantidade(), 1);
        QCOMPARE(gravador.vistas().at(0).titulo, QStringLiteral("MINI SERVER"));
        QCOMPARE(
            gravador.vistas().at(0).texto,
            QStringLiteral("Servidor Interno não pode ser inicializado. Informe outra porta."));
        // Once the port is free, listening again takes it.
        ocupante.close();
        QVERIFY(feed.escutar());
        QCOMPARE(feed.getPorta(), m_conf->getPortaMiniServidor());
    }

    // The feed kept across logins listens again without a second server on the same port.
    void reutilizado()
    {
        QTcpServer livre;
        QVERIFY(livre.listen(QHostAddress::LocalHost, 0));
        const uint16_t porta = livre.serverPort();
        livre.close();
        m_conf->setTipoPortaGoogle(miniServidor::MODO_PORTA_CONFIGURADA);
        m_conf->setPortaPadraoGoogle(porta);
        GravadorNotificacoes gravador;
        miniServidor feed(m_janela.get(), m_conf.get());
        QCOMPARE(feed.getPorta(), porta);
        QVERIFY(feed.escutar());
        QCOMPARE(feed.getPorta(), porta);
        QCOMPARE(gravador.quantidade(), 0);
        QCOMPARE(pedir(porta, QByteArray()).statusLine, QByteArray("HTTP/1.1 200 OK"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    QString m_anterior;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<QWidget> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteMiniServidor)
#include "tst_miniservidor.moc"
