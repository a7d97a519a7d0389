#pragma once

#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/simuladorservidor.h"

#include <QPointer>
#include <QTest>

#include <memory>

// A main connection of the client, with its store and its handlers, to the simulated server,
// whose command families start each test from their first state: what the tests of each
// family against the simulator start from.
class ClienteSimulado
{
protected:
    void iniciarSimulador()
    {
        m_servidor = std::make_unique<simuladorServidor>();
        QVERIFY(m_servidor->iniciar());
    }

    void encerrarSimulador() { m_servidor.reset(); }

    void conectarCliente()
    {
        QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_conf->setLogin(QStringLiteral("operador"));
        m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
        m_cliente = new tcpClient(nullptr, m_conf.get(), m_comandos.get(), tcpClient::Principal);
        m_cliente->setServPorta(QStringLiteral("127.0.0.1"), m_servidor->porta());
        QVERIFY(m_cliente->conectar());
        QVERIFY(m_servidor->esperarConexao(++m_conexoes));
    }

    void desconectarCliente()
    {
        delete m_cliente;
        m_comandos.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    std::unique_ptr<simuladorServidor> m_servidor;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_comandos;
    QPointer<tcpClient> m_cliente;
    int m_conexoes = 0;
};
