#pragma once

#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/simuladorservidor.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTest>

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
    }

    void encerrarCliente()
    {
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
        if (!socket.waitForConnected(5000) || !m_servidor->esperarConexao(++m_conexoes))
            return {};
        socket.write(requisicao);
        QByteArray recebido;
        // What came is returned either way: the caller compares it with what was due.
        (void)QTest::qWaitFor(
            [&] {
                recebido += socket.readAll();
                return recebido.size() >= tamanho;
            },
            5000);
        return recebido;
    }

    std::unique_ptr<simuladorServidor> m_servidor;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_comandos;
    QPointer<tcpClient> m_cliente;
    // Connections the server has accepted so far, the client's included.
    int m_conexoes = 0;
};
