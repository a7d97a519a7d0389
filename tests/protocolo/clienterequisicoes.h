#pragma once

#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"

#include <QTest>

#include <functional>

// The loopback client as the request tests of each family use it: the peer only takes what
// the client writes. A case is the request, the exact bytes it must send and what its ticket
// must record.
class ClienteRequisicoes : protected ClienteLoopback
{
public:
    using requisicao = std::function<void(tcpClient &, QObject *)>;

    struct Caso
    {
        const char *nome;
        requisicao enviar;
        QByteArray esperado;
        QVariant guardado;
    };

protected:
    // Sends the case's request under ticket 7 and checks its bytes, its record, and that
    // nothing follows it.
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
        verificarNadaEnviado(8);
    }

    // Checks that no ticket was taken, then sends a request known to leave and checks that
    // only it arrived, under the next ticket.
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
};
