#include "dados/dadosocorrencia.h"
#include "mapa/miniservidor.h"
#include "mapa/registrosmapa.h"
#include "plataforma/donoconexao.h"
#include "sessao/cliconf.h"
#include "suporte/caminhos.h"
#include "suporte/capturalog.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/idiomasteste.h"
#include "suporte/pedidobloqueante.h"
#include "suporte/privado.h"
#include "suporte/rastreadorsql.h"
#include "suporte/travatrabalhador.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using registrosMapa::Posicao;

namespace {

struct Resposta
{
    QByteArray statusLine;
    QMap<QByteArray, QByteArray> cabecalhos;
    QByteArray corpo;
};

Resposta lerResposta(const QByteArray &bruto);

// One HTTP exchange with the feed over loopback, read until the feed closes.
Resposta pedir(uint16_t porta, const QByteArray &pedido)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, porta);
    if (!socket.waitForConnected(ESPERA_MS))
        return {};
    if (!pedido.isEmpty())
        socket.write(pedido);
    QByteArray bruto;
    if (!QTest::qWaitFor(
            [&] {
                bruto += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            ESPERA_MS))
        return {};
    bruto += socket.readAll();
    return lerResposta(bruto);
}

// The parts of an answer as it came.
Resposta lerResposta(const QByteArray &bruto)
{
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

// The secret path that the feed's address carries.
QByteArray segredoDe(const miniServidor &feed)
{
    const QStringList partes = QUrl(feed.endereco()).path().split(QLatin1Char('/'));
    return partes.value(1).toLatin1();
}

// The body of an answer that holds a whole document of so many placemarks, as long as its
// header says; empty otherwise.
QByteArray corpoInteiro(const Resposta &r, int placemarks)
{
    const bool inteiro = r.statusLine == "HTTP/1.1 200 OK"
                         && r.cabecalhos.value("Content-Length").toInt() == r.corpo.size()
                         && r.corpo.endsWith("</Document>\n</kml>\n")
                         && r.corpo.count("<Placemark>") == placemarks;
    return inteiro ? r.corpo : QByteArray();
}

// A request sent and left to be answered while the test goes on.
class PedidoAberto
{
public:
    PedidoAberto(uint16_t porta, const QByteArray &pedido)
    {
        // Written as soon as the connection is made.
        m_socket.connectToHost(QHostAddress::LocalHost, porta);
        m_socket.write(pedido);
    }

    // What came so far.
    QByteArray bruto()
    {
        m_bruto += m_socket.readAll();
        return m_bruto;
    }
    bool encerrado() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }

private:
    QTcpSocket m_socket;
    QByteArray m_bruto;
};

QString arquivoFeed()
{
    return QDir(miniServidor::pastaArquivos())
        .filePath(QString::fromLatin1(miniServidor::NOME_ARQUIVO));
}

QString saidaDe(const QString &programa, const QStringList &argumentos, int *codigo = nullptr)
{
    QProcess processo;
    processo.start(programa, argumentos);
    processo.waitForFinished(ESPERA_MS);
    if (codigo)
        *codigo = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    return QString::fromUtf8(processo.readAllStandardOutput() + processo.readAllStandardError());
}

// One HTTP exchange on a blocking socket, for a thread without an event loop: what came
// before the feed closed, or within a few seconds.
QByteArray pedirBloqueando(uint16_t porta, const QByteArray &pedido)
{
    QByteArray resposta;
    pedirBloqueando(porta, pedido, resposta, 5);
    return resposta;
}

// Another account's idle sockets, each opened again as soon as the feed closes it, in a thread
// of their own. They come from 127.0.0.2, so that a test can tell them from the owner's.
class CercoQueReconecta
{
public:
    static QHostAddress origem() { return QHostAddress(QStringLiteral("127.0.0.2")); }

    CercoQueReconecta(quint16 porta, int sockets)
        : m_thread([this, porta, sockets] { rodar(porta, sockets); })
    {}
    ~CercoQueReconecta()
    {
        m_parar = true;
        m_thread.join();
    }
    CercoQueReconecta(const CercoQueReconecta &) = delete;
    CercoQueReconecta &operator=(const CercoQueReconecta &) = delete;

    int conexoes() const { return m_conexoes; }

private:
    void abrir(pollfd &p, quint16 porta)
    {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(origem().toIPv4Address());
        sockaddr_in feed{};
        feed.sin_family = AF_INET;
        feed.sin_port = htons(porta);
        feed.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        p.events = POLLIN;
        p.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (p.fd < 0)
            return;
        if (::bind(p.fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0
            || (::connect(p.fd, reinterpret_cast<const sockaddr *>(&feed), sizeof feed) != 0
                && errno != EINPROGRESS)) {
            ::close(p.fd);
            p.fd = -1;
            return;
        }
        ++m_conexoes;
    }

    void rodar(quint16 porta, int sockets)
    {
        std::vector<pollfd> fds(size_t(sockets), pollfd{-1, 0, 0});
        while (!m_parar) {
            for (pollfd &p : fds)
                if (p.fd < 0)
                    abrir(p, porta);
            if (::poll(fds.data(), fds.size(), 10) <= 0)
                continue;
            for (pollfd &p : fds) {
                if (p.fd < 0 || p.revents == 0)
                    continue;
                char byte = 0;
                const ssize_t lidos = ::recv(p.fd, &byte, 1, 0);
                if (lidos > 0 || (lidos < 0 && errno == EAGAIN))
                    continue;
                ::close(p.fd);
                p.fd = -1;
            }
        }
        for (const pollfd &p : fds)
            if (p.fd >= 0)
                ::close(p.fd);
    }

    std::atomic<bool> m_parar{false};
    std::atomic<int> m_conexoes{0};
    std::thread m_thread; // last: it starts once the rest is ready
};

} // namespace

// The local KML feed, read by real clients: an HTTP request over loopback, xmllint and
// ogrinfo.
class TesteMiniServidor : public QObject
{
    Q_OBJECT

    // A position 1.23 km north-east of the reference point "Base Norte", its hour meter at
    // 2 h 5 m.
    void gravarPosicaoPertoDaBase()
    {
        m_conf->setNomePontoReferencia(7, QStringLiteral("Base Norte"));
        Posicao p;
        p.pontoReferenciaCod = -7;
        p.pontoReferenciaDist = 1234;
        p.pontoReferenciaGraus = 45;
        p.horimetro = 125;
        m_conf->insVeiculo_posicao(p.registro());
    }

    // Beside the two vehicles of init(): tied, empty, lower-case and accented plates; a client
    // with a quote in the name and one the store lacks; a vehicle without a position; every
    // satellite state, battery and GPS text the balloon tells apart; reference points cached
    // and not; the largest numbers the record holds; occurrences, one of them of a vehicle the
    // store lacks.
    void gravarFrotaVariada()
    {
        m_conf->insCliente(2, QStringLiteral("O'Brien ]]> \"Ltda\""), QString(), QString());
        m_conf->setNomePontoReferencia(7, QStringLiteral("Base <Norte> & Sul"));
        const struct
        {
            uint32_t veioid;
            QString placa;
            uint32_t clioid;
            uint8_t operacao;
        } veiculos[] = {
            {3, QStringLiteral("ABC1234"), 2, 0},
            {4, QString(), 9, 1},
            {5, QStringLiteral("\u00d1and\u00fa-5"), 2, 1},
            {6, QStringLiteral("abc"), 1, 0},
            {7, QStringLiteral("ABC1234"), 9, 1},
            // Apart in UTF-16's order and in UTF-8's.
            {8, QStringLiteral("X\U0001F69A"), 2, 0},
            {9, QStringLiteral("X\uFF21"), 1, 1},
        };
        for (const auto &v : veiculos)
            m_conf->insVeiculo(registrosMapa::veiculo(v.veioid, 0, v.placa, v.clioid, v.operacao));
        Posicao p;
        p.veioid = 3;
        p.satelite = 1;
        p.gps2 = QStringLiteral("0");
        p.bateria2 = QStringLiteral("n/d");
        p.pontoReferenciaCod = 7;
        p.pontoReferenciaDist = 4294967295u;
        p.pontoReferenciaGraus = 45;
        p.horimetro = 3000000000u;
        p.velocidade = 255;
        p.numero = 65535;
        p.ignicao = 1;
        p.bloqueio = 1;
        p.memoria = 1;
        p.latitude = -0.00000001;
        p.longitude = 179.99999999;
        p.rua = QStringLiteral("<b>Rua</b> & \"XV\"");
        m_conf->insVeiculo_posicao(p.registro());
        p = Posicao();
        p.veioid = 5;
        p.gps2 = QStringLiteral("n/d");
        p.pontoReferenciaCod = -9;
        p.latitude = 89.123456789;
        p.longitude = -179.5;
        m_conf->insVeiculo_posicao(p.registro());
        p = Posicao();
        p.veioid = 6;
        p.pontoReferenciaCod = -7;
        p.pontoReferenciaDist = 5;
        p.pontoReferenciaGraus = 359;
        p.satelite = 3;
        p.data = QString();
        m_conf->insVeiculo_posicao(p.registro());
        p = Posicao();
        p.veioid = 7;
        p.satelite = 2;
        p.gps2 = QStringLiteral("n/d");
        p.bateria2 = QStringLiteral("n/d");
        m_conf->insVeiculo_posicao(p.registro());
        p = Posicao();
        p.veioid = 8;
        p.latitude = 10;
        p.longitude = -0.0;
        p.municipio = QStringLiteral("S\u00e3o Jos\u00e9 dos Pinhais");
        m_conf->insVeiculo_posicao(p.registro());
        const QList<uint32_t> ocorrencias{1, 1, 1, 3, 99, 99};
        for (int i = 0; i < ocorrencias.size(); ++i)
            m_conf->insOcorrencia(dadosOcorrencia(
                uint64_t(i + 1), ocorrencias.at(i), QStringLiteral("7"), QStringLiteral("P"),
                QString(), QString(), QString(), QString(), 7, QString(), QString(), 0));
    }

    // The store's connection, for a tracer of its statements.
    static QString conexaoDaLoja()
    {
        for (const QString &nome : QSqlDatabase::connectionNames())
            if (nome.startsWith(QLatin1String("dados:")))
                return nome;
        return QString();
    }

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
        QDir(miniServidor::pastaArquivos()).removeRecursively();
        QDir::setCurrent(m_anterior);
        m_pasta.reset();
    }

    // Only a GET of the secret path is answered; anything else another account could send
    // is refused with 403 and leaves no file. The answer's body is the private file's.
    void respostaHttp_data()
    {
        QTest::addColumn<QByteArray>("pedido");
        QTest::addColumn<bool>("atendido");
        const QByteArray host = " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        QTest::newRow("segredo") << QByteArray("GET /%1/") + host << true;
        QTest::newRow("segredoComConsulta") << QByteArray("GET /%1/?BBOX=1,2,3,4") + host << true;
        QTest::newRow("raiz") << QByteArray("GET /") + host << false;
        QTest::newRow("outroSegredo")
            << QByteArray("GET /") + QByteArray(32, '0') + "/" + host << false;
        QTest::newRow("metadeDoSegredo") << QByteArray("GET /%2/") + host << false;
        QTest::newRow("segredoSemBarra") << QByteArray("GET /%1") + host << false;
        QTest::newRow("post") << QByteArray("POST /%1/ HTTP/1.0\r\n\r\n") << false;
        QTest::newRow("linhaSemFim")
            << QByteArray(miniServidor::TAMANHO_MAXIMO_PEDIDO + 1, 'G') << false;
    }

    void respostaHttp()
    {
        QFETCH(QByteArray, pedido);
        QFETCH(bool, atendido);
        miniServidor feed(m_janela.get(), m_conf.get());
        QVERIFY(feed.getPorta() != 0);
        const QByteArray segredo = segredoDe(feed);
        QCOMPARE(segredo.size(), 32);
        pedido.replace("%1", segredo).replace("%2", segredo.left(16));
        const Resposta r = pedir(feed.getPorta(), pedido);
        const QString arquivo = arquivoFeed();
        if (!atendido) {
            QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 403 Forbidden"));
            QCOMPARE(r.corpo, QByteArray());
            QVERIFY(!QFile::exists(arquivo));
            return;
        }
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
        QCOMPARE(r.cabecalhos.value("Server"), QByteArray("velto/2.2.4"));
        QCOMPARE(r.cabecalhos.value("Content-type"), QByteArray("text/kml"));
        QCOMPARE(r.cabecalhos.value("Connection"), QByteArray("Keep-Alive"));
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Z][a-z]{2}, \\d\\d [A-Z][a-z]{2} \\d{4} "
                                                  "\\d\\d:\\d\\d:\\d\\d GMT$"))
                    .match(QString::fromLatin1(r.cabecalhos.value("Date")))
                    .hasMatch());
        QCOMPARE(r.cabecalhos.value("Content-Length").toInt(), r.corpo.size());
        QFile lido(arquivo);
        QVERIFY(lido.open(QIODevice::ReadOnly));
        QCOMPARE(lido.readAll(), r.corpo);
        // The user's alone, and nothing in the current directory.
        QVERIFY(soDoUsuario(arquivo));
        QVERIFY(soDoUsuario(miniServidor::pastaArquivos()));
        QVERIFY(soDoUsuario(QDir(miniServidor::pastaArquivos())
                                .filePath(QString::fromLatin1(miniServidor::NOME_ICONE))));
        QVERIFY(QDir::current().isEmpty());
    }

    // Links that another account planted where the feed writes, in the private folder or in
    // the current directory, are not followed: the files they point at stay as they were.
    void naoSegueLinks()
    {
        QTemporaryDir outra;
        QStringList vitimas;
        const QStringList pastas{miniServidor::pastaArquivos(), QDir::currentPath()};
        for (const QString &pasta : pastas) {
            for (const char *nome : {miniServidor::NOME_ARQUIVO, miniServidor::NOME_ICONE}) {
                const QString vitima = outra.filePath(QString::number(vitimas.size()));
                QFile arquivo(vitima);
                QVERIFY(arquivo.open(QIODevice::WriteOnly));
                arquivo.write("segredo");
                arquivo.close();
                QVERIFY(QFile::link(vitima, QDir(pasta).filePath(QString::fromLatin1(nome))));
                vitimas << vitima;
            }
        }
        miniServidor feed(m_janela.get(), m_conf.get());
        QCOMPARE(
            pedir(feed.getPorta(), "GET /" + segredoDe(feed) + "/ HTTP/1.1\r\n\r\n").statusLine,
            QByteArray("HTTP/1.1 200 OK"));
        for (const QString &vitima : qAsConst(vitimas)) {
            QFile arquivo(vitima);
            QVERIFY(arquivo.open(QIODevice::ReadOnly));
            QCOMPARE(arquivo.readAll(), QByteArray("segredo"));
        }
    }

    // Something another account put where the feed writes its document (a link, a FIFO, a
    // folder) costs the file, not the feed: the answer still comes, the log says which file
    // and why, and the operator is told once, not at every build, until a write works again.
    void falhaDeGravacaoAvisada_data()
    {
        QTest::addColumn<QString>("obstaculo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("link") << "link"
                              << "é um link simbólico";
        QTest::newRow("fifo") << "fifo"
                              << "não é um arquivo comum";
        QTest::newRow("pasta") << "pasta"
                               << "não é um arquivo comum";
    }

    void falhaDeGravacaoAvisada()
    {
        QFETCH(QString, obstaculo);
        QFETCH(QString, motivo);
        QTemporaryDir outra;
        const QString arquivo = arquivoFeed();
        const auto plantar = [&] {
            if (obstaculo == QLatin1String("link"))
                return QFile::link(outra.filePath(QStringLiteral("alvo")), arquivo);
            if (obstaculo == QLatin1String("fifo"))
                return ::mkfifo(QFile::encodeName(arquivo).constData(), 0600) == 0;
            return QDir().mkdir(arquivo);
        };
        QVERIFY(plantar());
        GravadorNotificacoes gravador;
        CapturaLog log;
        miniServidor feed(m_janela.get(), m_conf.get());
        QCOMPARE(
            pedir(feed.getPorta(), "GET /" + segredoDe(feed) + "/ HTTP/1.1\r\n\r\n").statusLine,
            QByteArray("HTTP/1.1 200 OK"));
        feed.montarKml();
        QTRY_COMPARE(gravador.quantidade(), 1);
        QCOMPARE(gravador.vistas().at(0).tipo, Notificador::Tipo::Aviso);
        const QString aviso = gravador.vistas().at(0).texto;
        QVERIFY2(aviso.contains(arquivo) && aviso.contains(motivo), qPrintable(aviso));
        QVERIFY2(log.texto().contains(arquivo), qPrintable(log.texto()));
        // Once the file can be written again, a new failure is told again.
        QVERIFY(QFile::remove(arquivo) || QDir().rmdir(arquivo));
        QVERIFY(feed.montarKml().contains(QStringLiteral("ABC1234")));
        QVERIFY(QFile::exists(arquivo));
        QCoreApplication::processEvents();
        QCOMPARE(gravador.quantidade(), 1);
        QVERIFY(QFile::remove(arquivo));
        QVERIFY(plantar());
        feed.montarKml();
        QTRY_COMPARE(gravador.quantidade(), 2);
    }

    // A connection that sends no request is closed once the short wait for it is over. The wait
    // is read off the feed's timer in the turn that accepted the connection, not timed: a loaded
    // machine stretches a timer's firing, not its interval.
    void conexaoSemPedidoEncerrada_data()
    {
        QTest::addColumn<int>("espera");
        QTest::addColumn<int>("maximo");
        // The program's own wait: a second or two.
        QTest::newRow("padrao") << 0 << 2000;
        QTest::newRow("curta") << 100 << 100;
    }

    void conexaoSemPedidoEncerrada()
    {
        QFETCH(int, espera);
        QFETCH(int, maximo);
        miniServidor feed(m_janela.get(), m_conf.get());
        if (espera > 0)
            feed.setEsperaPedido(espera);
        auto *servidor = feed.findChild<QTcpServer *>();
        QVERIFY(servidor);
        // Posted after the feed's own call that accepts the connection, and so run right
        // after it, before any timer of the loop can fire.
        QList<int> esperas;
        connect(servidor, &QTcpServer::newConnection, this, [&] {
            QMetaObject::invokeMethod(
                this,
                [&] {
                    for (const QTcpSocket *conexao : feed.findChildren<QTcpSocket *>())
                        for (const QTimer *timer :
                             conexao->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
                            if (timer->isActive())
                                esperas << timer->interval();
                },
                Qt::QueuedConnection);
        });
        QTcpSocket ociosa;
        ociosa.connectToHost(QHostAddress::LocalHost, feed.getPorta());
        QVERIFY(ociosa.waitForConnected(ESPERA_MS));
        ociosa.write("GET /");
        QTRY_COMPARE_WITH_TIMEOUT(ociosa.state(), QAbstractSocket::UnconnectedState, ESPERA_MS);
        QCOMPARE(esperas.size(), 1);
        QVERIFY2(esperas.at(0) > 0 && esperas.at(0) <= maximo,
                 qPrintable(QString::number(esperas.at(0))));
    }

    // More idle sockets than the feed's table (of the user's own account, as any local program
    // that forgets a connection) do not keep the owner's requests out: each new connection takes
    // the place of the oldest one still without a request.
    void cercoDeConexoesOciosas()
    {
        constexpr int OCIOSAS = 20;
        constexpr int PEDIDOS = 8;
        miniServidor feed(m_janela.get(), m_conf.get());
        // Longer than the test: only the table's own rule closes the idle sockets.
        feed.setEsperaPedido(60000);
        std::vector<std::unique_ptr<QTcpSocket>> ociosas;
        const auto fechadas = [&ociosas] {
            int n = 0;
            for (const auto &socket : ociosas)
                n += socket->state() == QAbstractSocket::UnconnectedState;
            return n;
        };
        for (int i = 0; i < OCIOSAS; ++i) {
            ociosas.push_back(std::make_unique<QTcpSocket>());
            ociosas.back()->connectToHost(QHostAddress::LocalHost, feed.getPorta());
            QVERIFY(ociosas.back()->waitForConnected(ESPERA_MS));
        }
        QTRY_COMPARE(fechadas(), OCIOSAS - miniServidor::CONEXOES_MAXIMAS);
        const QByteArray pedido = "GET /" + segredoDe(feed) + "/ HTTP/1.1\r\n\r\n";
        int atendidos = 0;
        for (int i = 0; i < PEDIDOS; ++i)
            atendidos += pedir(feed.getPorta(), pedido).statusLine == "HTTP/1.1 200 OK";
        QCOMPARE(atendidos, PEDIDOS);
        // The oldest idle sockets made room; the newest still holds its place.
        QTRY_VERIFY(fechadas() > OCIOSAS - miniServidor::CONEXOES_MAXIMAS);
        QCOMPARE(ociosas.back()->state(), QAbstractSocket::ConnectedState);
    }

    // Another account reconnecting as soon as the feed closes each of its sockets does not
    // push out the owner's requests: its connections are closed before they take a place.
    void cercoQueReconecta()
    {
        constexpr int SOCKETS_DO_CERCO = 100;
        constexpr int PEDIDOS = 20;
        miniServidor feed(m_janela.get(), m_conf.get());
        // The owner of the siege's sockets is another account; the owner's are looked up in
        // the kernel's tables.
        feed.setDonoDaConexao([](const QHostAddress &origem, quint16 portaOrigem,
                                 const QHostAddress &destino, quint16 portaDestino) {
            return origem.isEqual(CercoQueReconecta::origem(), QHostAddress::ConvertV4MappedToIPv4)
                       ? DonoConexao::uidAtual() + 1
                       : DonoConexao::uid(origem, portaOrigem, destino, portaDestino);
        });
        const QByteArray pedido = "GET /" + segredoDe(feed) + "/ HTTP/1.1\r\n\r\n";
        CercoQueReconecta cerco(feed.getPorta(), SOCKETS_DO_CERCO);
        // The siege is under way, reconnecting, before the owner asks.
        QTRY_VERIFY(cerco.conexoes() > 5 * SOCKETS_DO_CERCO);
        // Asked from a thread of its own, as Google Earth asks from its own process, while the
        // feed's event loop runs here.
        std::atomic<int> atendidos{0};
        std::atomic<bool> fim{false};
        std::thread dono([&] {
            for (int i = 0; i < PEDIDOS; ++i)
                atendidos += pedirBloqueando(feed.getPorta(), pedido).startsWith("HTTP/1.1 200 OK");
            fim = true;
        });
        const bool terminou = QTest::qWaitFor([&] { return fim.load(); }, ESPERA_MS);
        dono.join();
        QVERIFY(terminou);
        QVERIFY2(cerco.conexoes() > 10 * SOCKETS_DO_CERCO,
                 qPrintable(QString::number(cerco.conexoes())));
        QCOMPARE(atendidos.load(), PEDIDOS);
    }

    // Requests in a loop cost one build an interval: in between, the copy is served, and a
    // change of the store shows once the interval has passed. The interval is set here, an hour
    // and then none, so that no machine's pace can tell the two apart.
    void copiaEntreMontagens()
    {
        miniServidor feed(m_janela.get(), m_conf.get());
        feed.setIntervaloMinimo(3600 * 1000);
        const QByteArray pedido = "GET /" + segredoDe(feed) + "/ HTTP/1.1\r\n\r\n";
        const QByteArray primeiro = pedir(feed.getPorta(), pedido).corpo;
        QVERIFY(primeiro.contains("ABC1234"));
        m_conf->insVeiculo(registrosMapa::veiculo(3, 0, QStringLiteral("NOV0003")));
        QCOMPARE(pedir(feed.getPorta(), pedido).corpo, primeiro);
        feed.setIntervaloMinimo(0);
        QTRY_VERIFY_WITH_TIMEOUT(pedir(feed.getPorta(), pedido).corpo.contains("NOV0003"),
                                 ESPERA_MS);
    }

    // Well-formed for xmllint, two placemarks for ogrinfo, and "]]>" in the store's texts
    // does not end the description early.
    void lidoPorXmllintEOgrinfo()
    {
        miniServidor feed(m_janela.get(), m_conf.get());
        const Resposta r = pedir(feed.getPorta(), "GET /" + segredoDe(feed) + "/ HTTP/1.1\r\n\r\n");
        QVERIFY(r.corpo.contains("XYZ]]"));
        const QString arquivo = arquivoFeed();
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

    // The document of a varied fleet, byte for byte as the feed has always written it: the
    // fixture was the feed's own output, its private folder's path put in place of PASTA.
    void documentoComoSempre()
    {
        gravarFrotaVariada();
        miniServidor feed(m_janela.get(), m_conf.get());
        QFile fixture(QStringLiteral(VELTO_DIR_FIXTURES "/kml/feed_frota_variada.kml"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray esperado
            = fixture.readAll().replace("PASTA", miniServidor::pastaArquivos().toUtf8());
        const QList<QByteArray> linhasEsperadas = esperado.split('\n');
        const auto comparar = [&linhasEsperadas](const QByteArray &documento) {
            const QList<QByteArray> linhas = documento.split('\n');
            for (int i = 0; i < qMin(linhas.size(), linhasEsperadas.size()); ++i)
                if (linhas.at(i) != linhasEsperadas.at(i))
                    return QString::fromUtf8("linha " + QByteArray::number(i + 1) + ":\n"
                                             + linhas.at(i) + "\nem vez de\n"
                                             + linhasEsperadas.at(i));
            return linhas.size() == linhasEsperadas.size() ? QString()
                                                           : QStringLiteral("outro fim");
        };
        const QString direto = comparar(feed.montarKml().toUtf8());
        QVERIFY2(direto.isEmpty(), qPrintable(direto));
        const Resposta r = pedir(feed.getPorta(), "GET /" + segredoDe(feed) + "/ HTTP/1.1\r\n\r\n");
        const QString servido = comparar(r.corpo);
        QVERIFY2(servido.isEmpty(), qPrintable(servido));
        QCOMPARE(r.corpo, esperado);
    }

    // A build reads the store in a few statements whatever the fleet: not one per vehicle for
    // its position, its occurrences and its client.
    void leiturasPoucas()
    {
        constexpr int VEICULOS = 600;
        m_conf->insCliente(2, QStringLiteral("Outro"), QString(), QString());
        m_conf->openSqliteTransaction();
        for (uint32_t i = 3; i <= VEICULOS; ++i) {
            // A third of them of a client the store lacks.
            m_conf->insVeiculo(registrosMapa::veiculo(i, 0, QStringLiteral("P%1").arg(i), i % 3));
            Posicao p;
            p.veioid = i;
            m_conf->insVeiculo_posicao(p.registro());
            m_conf->insOcorrencia(dadosOcorrencia(i, i, QStringLiteral("7"), QStringLiteral("P"),
                                                  QString(), QString(), QString(), QString(), 7,
                                                  QString(), QString(), 0));
        }
        m_conf->commitSqliteTransaction();
        miniServidor feed(m_janela.get(), m_conf.get());
        RastreadorSql rastreador(conexaoDaLoja());
        QVERIFY(rastreador.ativo());
        const Resposta r = pedir(feed.getPorta(), "GET /" + segredoDe(feed) + "/ HTTP/1.1\r\n\r\n");
        // Whole, though the answer went to the connection in several pieces.
        QVERIFY(!corpoInteiro(r, VEICULOS).isEmpty());
        QVERIFY2(rastreador.contar(QStringLiteral("select")) <= 10,
                 qPrintable(QString::number(rastreador.contar(QStringLiteral("select")))));
        // The client the store lacks is looked for once, not once per vehicle.
        QVERIFY2(rastreador.contar(QStringLiteral("from cliente")) <= 1,
                 qPrintable(QString::number(rastreador.contar(QStringLiteral("from cliente")))));
        QCOMPARE(rastreador.contar(QStringLiteral("from ocorrencia")), 1);
    }

    // A request that comes while a build runs gets the last whole document at once; before
    // the first document, requests wait for the build and get it whole. The worker is held,
    // so that the build is surely under way when they come.
    void pedidoDuranteMontagem()
    {
        miniServidor feed(m_janela.get(), m_conf.get());
        feed.setIntervaloMinimo(0);
        const QByteArray pedido = "GET /" + segredoDe(feed) + "/ HTTP/1.1\r\n\r\n";
        auto trava = std::make_unique<TravaTrabalhador>(feed.trabalhador());
        PedidoAberto primeiro(feed.getPorta(), pedido);
        QTRY_VERIFY(feed.emMontagem());
        PedidoAberto segundo(feed.getPorta(), pedido);
        QTRY_COMPARE(feed.aguardando(), 2);
        QVERIFY(primeiro.bruto().isEmpty() && segundo.bruto().isEmpty());
        trava->liberar();
        QTRY_VERIFY(primeiro.encerrado() && segundo.encerrado());
        const QByteArray documento = corpoInteiro(lerResposta(primeiro.bruto()), 2);
        QVERIFY(!documento.isEmpty());
        QCOMPARE(corpoInteiro(lerResposta(segundo.bruto()), 2), documento);

        // A copy gone stale starts a build, and its request waits for the new document; one
        // that comes meanwhile gets the last one.
        m_conf->insVeiculo(registrosMapa::veiculo(3, 0, QStringLiteral("NOV0003")));
        trava = std::make_unique<TravaTrabalhador>(feed.trabalhador());
        QTRY_VERIFY(feed.documentoVencido());
        PedidoAberto terceiro(feed.getPorta(), pedido);
        QTRY_VERIFY(feed.emMontagem());
        QCOMPARE(corpoInteiro(pedir(feed.getPorta(), pedido), 2), documento);
        QVERIFY(feed.emMontagem());
        QVERIFY(terceiro.bruto().isEmpty());
        trava->liberar();
        QTRY_VERIFY(terceiro.encerrado());
        const QByteArray novo = corpoInteiro(lerResposta(terceiro.bruto()), 3);
        QVERIFY(novo.contains("NOV0003"));
        QFile arquivo(arquivoFeed());
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QCOMPARE(arquivo.readAll(), novo);
    }

    // A feed destroyed in the middle of a build calls the worker off and waits for it.
    void destruidoDuranteMontagem()
    {
        auto feed = std::make_unique<miniServidor>(m_janela.get(), m_conf.get());
        QThreadPool *trabalhador = feed->trabalhador();
        auto trava = std::make_unique<TravaTrabalhador>(trabalhador);
        PedidoAberto pedido(feed->getPorta(), "GET /" + segredoDe(*feed) + "/ HTTP/1.1\r\n\r\n");
        QTRY_VERIFY(feed->emMontagem());
        QTRY_COMPARE(feed->aguardando(), 1);
        trava->liberar();
        feed.reset();
        trava.reset();
        QTRY_VERIFY(pedido.encerrado());
        QVERIFY(!pedido.bruto().contains("<kml"));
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
        gravarPosicaoPertoDaBase();
        miniServidor feed(m_janela.get(), m_conf.get());
        const QString kml = feed.montarKml();
        QVERIFY(kml.contains(QStringLiteral("<br/>Horí\u00ADmetro: 2 h 5 m")));
        QVERIFY(kml.contains(
            QStringLiteral("<br/>Ponto Referência próximo: 1.23 km ao NE de Base Norte")));
        QVERIFY(kml.contains(QStringLiteral("<br/>Satélite: Sim - TEXTOLIVRE<br/>Memória: - -")));
        QVERIFY(kml.contains(QStringLiteral("<br/>Velocidade: - -<br/>Ignição: - -")));
        QVERIFY(kml.contains(QStringLiteral("<br/>Satélite: Não")));
    }

    // The most negative code has no positive twin to find a name under: the balloon names no
    // point for it (negating it overflowed into the table's most negative key).
    void pontoDeCodigoMenorInteiro()
    {
        m_conf->setNomePontoReferencia(std::numeric_limits<int32_t>::min(),
                                       QStringLiteral("Nenhum"));
        Posicao p;
        p.pontoReferenciaCod = std::numeric_limits<int32_t>::min();
        m_conf->insVeiculo_posicao(p.registro());
        miniServidor feed(m_janela.get(), m_conf.get());
        const QString kml = feed.montarKml();
        QVERIFY(kml.contains(QStringLiteral("<Placemark>")));
        QVERIFY(!kml.contains(QStringLiteral("Nenhum")));
    }

    void descricaoNoIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("en_GB") << QStringLiteral("en_GB")
                               << QStringList{QStringLiteral("<br/>Speed: - -<br/>Ignition: - -"),
                                              QStringLiteral("<br/>Client: "),
                                              QStringLiteral("<br/>Hour meter: 2 h 5 m"),
                                              QStringLiteral("1.23 km NE of Base Norte")};
        QTest::newRow("es_AR") << QStringLiteral("es_AR")
                               << QStringList{
                                      QStringLiteral("<br/>Velocidad: - -<br/>Encendido: - -"),
                                      QStringLiteral("<br/>Cliente: "),
                                      QStringLiteral("<br/>Horómetro: 2 h 5 m"),
                                      QStringLiteral("1.23 km al NE de Base Norte")};
    }

    // The balloon's labels in the operator's language.
    void descricaoNoIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QStringList, linhas);
        gravarPosicaoPertoDaBase();
        auto traducao = std::make_unique<TraducaoInstalada>(idioma);
        QVERIFY(traducao->carregada());
        miniServidor feed(m_janela.get(), m_conf.get());
        const QString kml = feed.montarKml();
        traducao.reset();
        for (const QString &linha : qAsConst(linhas))
            QVERIFY2(kml.contains(linha), qPrintable(linha));
        for (const char *portugues : {"Velocidade:", "Ignição:", "Equipamento:", "Odômetro:"})
            QVERIFY2(!kml.contains(QString::fromUtf8(portugues)), portugues);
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
        QCOMPARE(pedir(porta, "GET /" + segredoDe(feed) + "/ HTTP/1.1\r\n\r\n").statusLine,
                 QByteArray("HTTP/1.1 200 OK"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    QString m_anterior;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<QWidget> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteMiniServidor)
#include "tst_miniservidor.moc"
