#pragma once

#include "protocolo/bytes.h"
#include "protocolo/comandos.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QPointer>
#include <QTest>
#include <QVariant>

#include <functional>
#include <memory>

// A main connection of the client to a loopback peer that takes what it sends: what the
// request tests of each family start from.
class ClienteRequisicoes
{
public:
    using requisicao = std::function<void(tcpClient &, QObject *)>;

    // One request and what it must send under ticket 7 (the bytes written out by hand) and
    // keep in its pending record.
    struct Caso
    {
        const char *nome;
        requisicao enviar;
        QByteArray esperado;
        QVariant guardado;
    };

protected:
    void iniciarCliente()
    {
        m_conf = std::make_unique<cliConf>();
        m_conf->setLogin(QStringLiteral("operador"));
        m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
        m_par = std::make_unique<parLoopback>();
        QVERIFY(m_par->escutar());
        m_cliente = new tcpClient(nullptr, m_conf.get(), m_comandos.get(), tcpClient::Principal);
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

    // Sends the case's request under ticket 7 and checks its bytes, its pending record and
    // that nothing follows it.
    void verificarCaso(const Caso &c, QObject *solicitante)
    {
        for (int i = 0; i < 7; ++i)
            m_conf->novoComando(999, QVariant(), nullptr);
        c.enviar(*m_cliente, solicitante);
        QCOMPARE(comoHexa(m_par->receber(c.esperado.size())), comoHexa(c.esperado));
        const auto registro = m_conf->getComando(7);
        QCOMPARE(registro.solicitante, solicitante);
        QCOMPARE(registro.nrComando, int(uint8_t(c.esperado[1]) | uint8_t(c.esperado[2]) << 8));
        QCOMPARE(registro.parametros, c.guardado);
        QCOMPARE(registro.parametros.userType(), c.guardado.userType());
        m_par->tomar();
        verificarNadaEnviado(8, solicitante);
    }

    // Checks that no ticket was taken since and that nothing went out: a request known to
    // leave is the next thing to arrive, under the next ticket.
    void verificarNadaEnviado(int comandosAntes, QObject *solicitante)
    {
        QCOMPARE(m_conf->quantidadeComandos(), comandosAntes);
        m_cliente->getRotas(solicitante);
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
