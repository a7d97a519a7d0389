/*
 * Sends packets written out in hex to simuladorServidor and compares the reply, or the server's
 * own record, with expected bytes. One server runs for the whole class while every case and data
 * row gets a new socket, so packet and connection counts grow from case to case. Where the reply
 * is under test, the case first prepares it through regra() or comando(), then writes the request
 * that triggers it and collects the reply with receber().
 */
#include "comum/comando.h"
#include "protocolo/bytes.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace tst_servidorsimulado {

// The simulated server checked on its own, byte for byte, with a plain socket: what it
// frames and what it answers must follow the protocol, not the client's codec.
class TesteServidorSimulado : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void registraPacotesDoCliente();
    void respondeConformeARegra_data();
    void respondeConformeARegra();
    void anexarConfereSessao();
    void falhas_data();
    void falhas();

private:
    QByteArray receber(int n);
    std::unique_ptr<simuladorServidor> m_servidor;
    std::unique_ptr<QTcpSocket> m_socket;
    // Connections made so far in the whole run; it must not restart between cases, because the
    // server it is compared with is started once.
    int m_conexoes = 0;
};

void TesteServidorSimulado::initTestCase()
{
    m_servidor = std::make_unique<simuladorServidor>();
    QVERIFY(m_servidor->iniciar());
}

// Each case talks on a fresh connection of its own.
void TesteServidorSimulado::init()
{
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(QHostAddress::LocalHost, m_servidor->porta());
    QVERIFY(m_socket->waitForConnected(ESPERA_MS));
    QVERIFY(m_servidor->esperarConexao(++m_conexoes));
}

void TesteServidorSimulado::cleanup()
{
    m_socket.reset();
}

// Returns all that has arrived once n bytes are there, so surplus bytes already received make the
// caller's comparison fail. A timeout gives an empty array, dropping a partial reply; with n = 0
// the first look is enough.
QByteArray TesteServidorSimulado::receber(int n)
{
    QByteArray dados;
    const bool chegou = QTest::qWaitFor(
        [&] {
            dados += m_socket->readAll();
            return dados.size() >= n;
        },
        ESPERA_MS);
    return chegou ? dados : QByteArray();
}

// The first packet shows the layout, low byte first: type 43 (C), code 0x0081, ticket 7, then a
// count of 1, index 0, length 4 and the value 1000.
void TesteServidorSimulado::registraPacotesDoCliente()
{
    // A request, a keep-alive, an event acceptance and a login arriving in one write.
    const QByteArray fluxo = hexa("43 81 00 07 00 01 00 04 00 E8 03 00 00")
                             + hexa("4B 00 00 02 01 01 00 00 00") + hexa("41 05 00 09 00")
                             + hexa("4C 01 00 01 04 20 00 01 02 01 00 41");
    const int antes = m_servidor->pacotes().size();
    m_socket->write(fluxo);
    QVERIFY(m_servidor->esperarPacotes(antes + 4));
    const auto pacotes = m_servidor->pacotes().mid(antes, 4);
    QCOMPARE(pacotes.at(0).value("tipo").toString(), QStringLiteral("C"));
    QCOMPARE(pacotes.at(0).value("codigo").toInt(), int(Comando::GetGrupoComando));
    QCOMPARE(pacotes.at(0).value("ticket").toInt(), 7);
    QCOMPARE(pacotes.at(0).value("parametros").toArray().at(0).toObject().value("hex").toString(),
             QStringLiteral("e8030000"));
    QCOMPARE(pacotes.at(1).value("tipo").toString(), QStringLiteral("K"));
    QCOMPARE(pacotes.at(1).value("ticket").toInt(), 0x0102);
    QCOMPARE(pacotes.at(2).value("tipo").toString(), QStringLiteral("A"));
    QCOMPARE(pacotes.at(3).value("tipo").toString(), QStringLiteral("L"));
    QCOMPARE(pacotes.at(3).value("versao").toArray().at(1).toInt(), 4);
    QByteArray todos;
    for (const auto &p : pacotes)
        todos += simuladorServidor::bytesDe(p);
    QCOMPARE(todos, fluxo);
}

void TesteServidorSimulado::respondeConformeARegra_data()
{
    QTest::addColumn<QJsonObject>("resposta");
    QTest::addColumn<QByteArray>("esperado");

    QTest::newRow("aceitar") << QJsonObject{{"tipo", "aceitar"}} << hexa("41 81 00 07 00 00");
    // The text goes out as Latin-1: three characters, length 3, with E3 for ã.
    QTest::newRow("recusar") << QJsonObject{{"tipo", "recusar"}, {"texto", "não"}}
                             << hexa("4E 81 00 07 00 01 00 03 00 6E E3 6F");
    QTest::newRow("recusar com bloco vazio")
        << QJsonObject{{"tipo", "recusar"}, {"parametros", QJsonArray()}}
        << hexa("4E 81 00 07 00 00");
    // Each chunk is a parameter with its own index and length: 02 counts them, 00 0E 00 opens the
    // first with 14 bytes and 01 06 00 the second with 6. Inside, a two-byte parameter gives the
    // number of elements, 1 and then 0.
    QTest::newRow("lista em dois chunks")
        << QJsonObject{{"tipo", "lista"},
                       {"chunks",
                        QJsonArray{simuladorServidor::listaDeListas(
                                       {simuladorServidor::listaDeListas({{"U", 0, 10}})}),
                                   QJsonArray{}}}}
        << hexa("41 81 00 07 00 02 00 0E 00 01 00 02 00 01 00 01 00 04 00 0A 00 00 00"
                " 01 06 00 01 00 02 00 00 00");
    // The placeholders are filled from the request, here 81 00 and 07 00.
    QTest::newRow("bruto") << QJsonObject{{"tipo", "bruto"}, {"hex", "41 {codigo} {ticket} 00"}}
                           << hexa("41 81 00 07 00 00");
}

void TesteServidorSimulado::respondeConformeARegra()
{
    QFETCH(QJsonObject, resposta);
    QFETCH(QByteArray, esperado);
    QVERIFY(m_servidor->regra(Comando::GetGrupoComando, resposta));
    m_socket->write(hexa("43 81 00 07 00 01 00 04 00 E8 03 00 00"));
    QCOMPARE(comoHexa(receber(esperado.size())), comoHexa(esperado));
}

void TesteServidorSimulado::anexarConfereSessao()
{
    // 32 digits of 1 are 16 bytes of 0x11, the token both requests send.
    QVERIFY(m_servidor->comando({{"cmd", "sessao"}, {"pid", 3}, {"token", QString(32, '1')}}));
    m_socket->write(hexa("52 55 00 08 00 03 00") + QByteArray(16, 0x11));
    QCOMPARE(comoHexa(receber(5)), comoHexa(hexa("41 55 00 08 00")));
    // Same token, but pid 4 instead of 3: the reply is type 4E with one parameter. Its text is not
    // fixed here, so only the start is compared.
    m_socket->write(hexa("52 55 00 09 00 04 00") + QByteArray(16, 0x11));
    QVERIFY(receber(6).startsWith(hexa("4E 55 00 09 00 01")));
}

void TesteServidorSimulado::falhas_data()
{
    QTest::addColumn<QString>("falha");
    QTest::addColumn<QByteArray>("esperado");
    QTest::addColumn<bool>("fecha");

    // The length announces 4 bytes, but only 01 02 of 01 02 03 04 follow before the server closes.
    QTest::newRow("curto") << "curto" << hexa("41 81 00 07 00 01 00 04 00 01 02") << true;
    QTest::newRow("parar") << "parar" << hexa("41 81 00 07 00 01") << false;
    QTest::newRow("desconhecido") << "desconhecido" << hexa("41 E7 03 07 00 00") << false;
    QTest::newRow("fechar") << "fechar" << QByteArray() << true;
}

void TesteServidorSimulado::falhas()
{
    QFETCH(QString, falha);
    QFETCH(QByteArray, esperado);
    QFETCH(bool, fecha);
    QVERIFY(
        m_servidor->regra(Comando::GetGrupoComando,
                          {{"tipo", "aceitar"},
                           {"parametros", simuladorServidor::listaDeListas({{"U", 0, 0x04030201}})},
                           {"falha", falha}}));
    // The spy must exist before the request, since the server may close while receber() is still
    // waiting.
    QSignalSpy desconectado(m_socket.get(), &QTcpSocket::disconnected);
    m_socket->write(hexa("43 81 00 07 00 01 00 04 00 E8 03 00 00"));
    QCOMPARE(comoHexa(receber(esperado.size())), comoHexa(esperado));
    if (fecha)
        QTRY_COMPARE(desconectado.count(), 1);
    else
        QCOMPARE(m_socket->state(), QAbstractSocket::ConnectedState);
}

VELTO_REGISTRAR_TESTE(TesteServidorSimulado)

} // namespace tst_servidorsimulado

#include "tst_servidorsimulado.moc"
