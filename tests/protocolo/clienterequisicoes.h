#pragma once

#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

// One request of a family written out by hand: the builder's call, the bytes it must send
// under ticket 7 (C, code, ticket, the block, any raw tail) and what the pending record keeps.
struct CasoRequisicao
{
    const char *nome;
    std::function<void(tcpClient &, QObject *)> enviar;
    QByteArray esperado;
    QVariant guardado;
};

// A main connection of the client to a loopback peer that takes what the client writes: what
// the request tests of each family start from (iniciarCliente, encerrarCliente).
class ClienteRequisicoes : protected ClienteLoopback
{
protected:
    // The data of a test that checks every case of a table: one row per case, by its index.
    static void linhasDosCasos(const QList<CasoRequisicao> &casos)
    {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < casos.size(); ++i)
            QTest::newRow(casos.at(i).nome) << i;
    }

    // Sends the case under ticket 7 and checks its bytes, its pending record, and that
    // nothing follows it.
    void verificarCaso(const CasoRequisicao &c, QObject *solicitante)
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

    // Sends a request known to leave and checks that only it arrived, under the next ticket:
    // nothing went out before it, and no ticket was taken.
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
