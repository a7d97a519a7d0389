#pragma once

#include "protocolo/bytes.h"
#include "protocolo/comandos.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

// A connection of the client to a loopback peer that takes the requests' bytes: what the
// request tests of each family start from.
class ClienteRequisicoes
{
protected:
    using requisicao = std::function<void(tcpClient &, QObject *)>;

    // Requests are checked under this ticket.
    static constexpr int TICKET = 7;

    void iniciarCliente(int tipo = tcpClient::Principal)
    {
        m_conf = std::make_unique<cliConf>();
        m_conf->setLogin(QStringLiteral("operador"));
        m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
        m_par = std::make_unique<parLoopback>();
        QVERIFY(m_par->escutar());
        m_cliente = new tcpClient(nullptr, m_conf.get(), m_comandos.get(), tipo);
        m_cliente->setServPorta(QStringLiteral("127.0.0.1"), m_par->porta());
        QVERIFY(m_cliente->conectar());
        QVERIFY(m_par->aceitar());
    }

    void encerrarCliente()
    {
        delete m_cliente;
        m_par.reset();
        m_comandos.reset();
        m_conf.reset();
    }

    // Sends the request under TICKET and checks its bytes, the pending record its ticket
    // left (code, requester, kept parameters and their type), and that nothing follows it.
    void verificarPacote(const requisicao &enviar, const QByteArray &esperado,
                         const QVariant &guardado, QObject *solicitante)
    {
        for (int i = 0; i < TICKET; ++i)
            m_conf->novoComando(999, QVariant(), nullptr);
        enviar(*m_cliente, solicitante);
        QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
        const auto registro = m_conf->getComando(TICKET);
        QCOMPARE(registro.solicitante, solicitante);
        QCOMPARE(registro.nrComando, int(uint8_t(esperado[1]) | uint8_t(esperado[2]) << 8));
        QCOMPARE(registro.parametros, guardado);
        QCOMPARE(registro.parametros.userType(), guardado.userType());
        m_par->tomar();
        verificarNadaEnviado(TICKET + 1);
    }

    // Checks that no ticket was taken since and nothing went out: the route list, asked
    // for now, is the next thing the peer receives, under the next ticket.
    void verificarNadaEnviado(int comandosAntes)
    {
        QCOMPARE(m_conf->quantidadeComandos(), comandosAntes);
        m_cliente->getRotas(nullptr);
        QByteArray marcador = hexa("43 1A 00 00 00 01 00 00 00");
        marcador[3] = char(comandosAntes & 0xFF);
        marcador[4] = char(comandosAntes >> 8);
        QCOMPARE(comoHexa(m_par->receber(marcador.size())), comoHexa(marcador));
        m_par->tomar();
    }

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_comandos;
    QPointer<tcpClient> m_cliente;
    std::unique_ptr<parLoopback> m_par;
};
