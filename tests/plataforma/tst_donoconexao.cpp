#include "plataforma/donoconexao.h"
#include "suporte/executor.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// The owner of a local connection's other end, read from the kernel's tables of TCP sockets.
class TesteDonoConexao : public QObject
{
    Q_OBJECT

private slots:
    // Rows as /proc/net/tcp and /proc/net/tcp6 print them on a little-endian machine.
    void uidNaTabela_data()
    {
        QTest::addColumn<QByteArray>("tabela");
        QTest::addColumn<qint64>("uid");
        // The parser is given this heading along with the rows, so it has to get past a line that
        // holds no socket. In the rows, ports are plain hexadecimal, 9C40 being 40000 and 1F90
        // being 8080, while the address 0100007F has its bytes reversed: 7F 00 00 01.
        const QByteArray cabecalho = "  sl  local_address rem_address   st tx_queue rx_queue tr "
                                     "tm->when retrnsmt   uid  timeout inode\n";
        // 127.0.0.1:40000 connected to 127.0.0.1:8080.
        const QByteArray propria = "   0: 0100007F:9C40 0100007F:1F90 01 00000000:00000000 "
                                   "00:00000000 00000000  1000        0 123 1 0 20 4 30 10 -1\n";
        // The feed's own end of it: 127.0.0.1:8080 connected to 127.0.0.1:40000.
        const QByteArray doFeed = "   1: 0100007F:1F90 0100007F:9C40 01 00000000:00000000 "
                                  "00:00000000 00000000     0        0 124 1 0 20 4 30 10 -1\n";
        // The feed's row, with uid 0, comes first on purpose: a lookup that ignored which end is
        // local would answer 0 instead of 1000.
        QTest::newRow("IPv4") << cabecalho + doFeed + propria << qint64(1000);
        QTest::newRow("sem a linha") << cabecalho + doFeed << DonoConexao::DESCONHECIDO;
        QTest::newRow("IPv4 num socket IPv6")
            << cabecalho
                   + "   0: 0000000000000000FFFF00000100007F:9C40 "
                     "0000000000000000FFFF00000100007F:1F90 01 00000000:00000000 "
                     "00:00000000 00000000  1001        0 125 1 0 20 4 30 10 -1\n"
            << qint64(1001);
        QTest::newRow("linha cortada") << cabecalho + "   0: 0100007F:9C40 0100007F:1F90 01\n"
                                       << DonoConexao::DESCONHECIDO;
        // The uid 7 is readable here, so only the Z in the address can turn the row down.
        QTest::newRow("endereço ilegível")
            << cabecalho + "   0: 0100Z07F:9C40 0100007F:1F90 01 0:0 0:0 0 7 0 1\n"
            << DonoConexao::DESCONHECIDO;
        QTest::newRow("uid ilegível")
            << cabecalho + "   0: 0100007F:9C40 0100007F:1F90 01 0:0 0:0 0 x 0 1\n"
            << DonoConexao::DESCONHECIDO;
        QTest::newRow("vazia") << QByteArray() << DonoConexao::DESCONHECIDO;
    }

    void uidNaTabela()
    {
        QFETCH(QByteArray, tabela);
        QFETCH(qint64, uid);
        if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
            QSKIP("rows written as a little-endian machine prints them");
        // The first address and port are those of the socket whose owner is wanted, the second
        // those it is connected to.
        QCOMPARE(DonoConexao::uidNaTabela(tabela, QHostAddress::LocalHost, 40000,
                                          QHostAddress::LocalHost, 8080),
                 uid);
    }

    // A connection of this process belongs to its account; a port no socket holds, to none;
    // a listener is no connection's other end. Asked of the kernel's diagnostics, and through
    // the lookup that falls back on the tables.
    void conexaoReal_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("IPv4") << QStringLiteral("127.0.0.1");
        QTest::newRow("IPv6") << QStringLiteral("::1");
    }

    void conexaoReal()
    {
        QFETCH(QString, texto);
        const QHostAddress endereco(texto);
        QTcpServer servidor;
        if (!servidor.listen(endereco))
            QSKIP("no such loopback address here");
        QTcpSocket cliente;
        cliente.connectToHost(endereco, servidor.serverPort());
        QVERIFY(cliente.waitForConnected(ESPERA_MS));
        // No event loop runs in this test, so the server has to be made to accept before a pending
        // connection can be taken.
        QVERIFY(servidor.waitForNewConnection(ESPERA_MS));
        QTcpSocket *aceita = servidor.nextPendingConnection();
        QVERIFY(aceita);
        QCOMPARE(DonoConexao::uid(aceita->peerAddress(), aceita->peerPort(), aceita->localAddress(),
                                  aceita->localPort()),
                 DonoConexao::uidAtual());
        QCOMPARE(DonoConexao::uid(aceita->peerAddress(), aceita->peerPort(), aceita->localAddress(),
                                  quint16(aceita->localPort() + 1)),
                 DonoConexao::DESCONHECIDO);

        qint64 uid = DonoConexao::DESCONHECIDO;
        if (!DonoConexao::uidPeloNucleo(aceita->peerAddress(), aceita->peerPort(),
                                        aceita->localAddress(), aceita->localPort(), &uid))
            QSKIP("the kernel's socket diagnostics cannot be asked here");
        QCOMPARE(uid, DonoConexao::uidAtual());
        // The call returns true although nothing matches: true says that the kernel answered, and
        // the uid says what it found. The variable still held this account's uid, so the unknown
        // value was written by this call.
        QVERIFY(DonoConexao::uidPeloNucleo(aceita->peerAddress(), quint16(aceita->peerPort() + 1),
                                           aceita->localAddress(), aceita->localPort(), &uid));
        QCOMPARE(uid, DonoConexao::DESCONHECIDO);
        QVERIFY(DonoConexao::uidPeloNucleo(endereco, servidor.serverPort(), endereco, 1, &uid));
        QCOMPARE(uid, DonoConexao::DESCONHECIDO);
    }
};

VELTO_REGISTRAR_TESTE(TesteDonoConexao)
#include "tst_donoconexao.moc"
