#pragma once

#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/tcpclient.h"

#include <QTest>

#include <functional>

using requisicao = std::function<void(tcpClient &, QObject *)>;

// One request of a family's table of cases: how to send it, the bytes it must send under
// ticket 7, and what its pending record must keep.
struct casoRequisicao
{
    const char *nome;
    requisicao enviar;
    QByteArray esperado;
    QVariant guardado;
};

// The loopback client of the answer tests, used the other way round: a case sends one
// request under ticket 7 and compares the bytes the peer took and the pending record with
// what it expects.
class ClienteRequisicoes : protected ClienteLoopback
{
protected:
    // Sends the case's request under ticket 7, with the test as requester: its bytes, then
    // nothing more, and the pending record it leaves.
    void verificarCaso(const casoRequisicao &c, QObject *solicitante)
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

    // Sends a request known to leave and checks that only it arrived, under the next ticket.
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
};
