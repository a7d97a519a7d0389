#pragma once

#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/simuladorservidor.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>

// A main connection of the client, with its store and its handlers, to the simulated server:
// what the tests that run a family against the simulator's own state start from. The server
// lives through the test class, the client through one test.
class ClienteSimulado
{
protected:
    void iniciarServidor()
    {
        m_servidor = std::make_unique<simuladorServidor>();
        QVERIFY(m_servidor->iniciar());
    }

    void encerrarServidor() { m_servidor.reset(); }

    void conectarCliente(int tipo = tcpClient::Principal)
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_conf->setLogin(QStringLiteral("operador"));
        m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
        m_cliente = new tcpClient(nullptr, m_conf.get(), m_comandos.get(), tipo);
        m_cliente->setServPorta(QStringLiteral("127.0.0.1"), m_servidor->porta());
        QVERIFY(m_cliente->conectar());
        QVERIFY(m_servidor->esperarConexao(++m_conexoes));
        m_conexaoCliente = m_conexoes;
    }

    void encerrarCliente()
    {
        // What the test sent reaches the server before the next test sets the state it starts
        // from: the server reads the connection's end after every packet written before it. The
        // client is told nothing: its handling of a lost connection is no part of the test.
        if (m_cliente && m_servidor && m_cliente->state() == QAbstractSocket::ConnectedState) {
            m_cliente->blockSignals(true);
            m_cliente->disconnectFromHost();
            QTimer limite;
            limite.setSingleShot(true);
            limite.start(5000);
            while (!m_servidor->desconectada(m_conexaoCliente) && limite.isActive())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        delete m_cliente;
        m_comandos.reset();
        if (m_conf)
            m_conf->finalizarBd();
        m_conf.reset();
    }

    // Writes the bytes on a plain socket of its own and returns what the simulator answers,
    // once at least 'tamanho' bytes have come (or the wait has ended).
    QByteArray respostaCrua(const QByteArray &requisicao, int tamanho)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_servidor->porta());
        if (!socket.waitForConnected(ESPERA_MS) || !m_servidor->esperarConexao(++m_conexoes))
            return {};
        socket.write(requisicao);
        QByteArray recebido;
        // What came is returned either way: the caller compares it with what was due.
        (void)QTest::qWaitFor(
            [&] {
                recebido += socket.readAll();
                return recebido.size() >= tamanho;
            },
            ESPERA_MS);
        return recebido;
    }

    // The packets of a code that arrived after the first 'desde' ones.
    QList<QJsonObject> pacotesDe(int codigo, int desde = 0) const
    {
        QList<QJsonObject> achados;
        const QList<QJsonObject> todos = m_servidor->pacotes();
        for (int i = desde; i < todos.size(); ++i)
            if (todos.at(i).value(QStringLiteral("codigo")).toInt() == codigo)
                achados.append(todos.at(i));
        return achados;
    }

    // A request of another kind goes out and arrives; whatever was due before it has come too,
    // so a test can tell that nothing else was sent.
    void marcarFimDoEnvio()
    {
        const int antes = m_servidor->pacotes().size();
        m_cliente->getGrupo(nullptr);
        QVERIFY(m_servidor->esperarPacotes(antes + 1));
    }

    // The header a request packet of that code carries, with the packet's own ticket.
    static QByteArray cabecalhoDe(int codigo, const QJsonObject &pacote)
    {
        const int ticket = pacote.value(QStringLiteral("ticket")).toInt();
        QByteArray b("C");
        b.append(char(codigo & 0xFF)).append(char(codigo >> 8));
        b.append(char(ticket & 0xFF)).append(char(ticket >> 8));
        return b;
    }

    std::unique_ptr<simuladorServidor> m_servidor;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_comandos;
    QPointer<tcpClient> m_cliente;
    // Connections the server has accepted so far, the client's included.
    int m_conexoes = 0;
    // The client's own, among them.
    int m_conexaoCliente = 0;
};
