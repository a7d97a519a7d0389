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
        const QByteArray cabecalho = "  sl  local_address rem_address   st tx_queue rx_queue tr "
                                     "tm->when retrnsmt   uid  timeout inode\n";
        // 127.0.0.1:40000 connected to 127.0.0.1:8080.
        const QByteArray propria = "   0: 0100007F:9C40 0100007F:1F90 01 00000000:00000000 "
                                   "00:00000000 00000000  1000        0 123 1 0 20 4 30 10 -1\n";
        // The feed's own end of it: 127.0.0.1:8080 connected to 127.0.0.1:40000.
        const QByteArray doFeed = "   1: 0100007F:1F90 0100007F:9C40 01 00000000:00000000 "
                                  "00:00000000 00000000     0        0 124 1 0 20 4 30 10 -1\n";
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
        QCOMPARE(DonoConexao::uidNaTabela(tabela, QHostAddress::LocalHost, 40000,
                                          QHostAddress::LocalHost, 8080),
                 uid);
    }

    // A connection of this process belongs to its account; a port no socket holds, to none.
    void conexaoReal()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        QTcpSocket cliente;
        cliente.connectToHost(QHostAddress::LocalHost, servidor.serverPort());
        QVERIFY(cliente.waitForConnected(5000));
        QVERIFY(servidor.waitForNewConnection(5000));
        QTcpSocket *aceita = servidor.nextPendingConnection();
        QVERIFY(aceita);
        QCOMPARE(DonoConexao::uid(aceita->peerAddress(), aceita->peerPort(), aceita->localAddress(),
                                  aceita->localPort()),
                 DonoConexao::uidAtual());
        QCOMPARE(DonoConexao::uid(aceita->peerAddress(), aceita->peerPort(), aceita->localAddress(),
                                  quint16(aceita->localPort() + 1)),
                 DonoConexao::DESCONHECIDO);
    }
};

VELTO_REGISTRAR_TESTE(TesteDonoConexao)
#include "tst_donoconexao.moc"
