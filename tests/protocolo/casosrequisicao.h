#pragma once

#include "protocolo/bytes.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QByteArray>
#include <QTest>
#include <QVariant>

#include <functional>

// One request of a family, written out by hand: the bytes it sends under ticket 7 and what
// it keeps with its ticket. The request tables of the families are made of these.
struct CasoRequisicao
{
    using requisicao = std::function<void(tcpClient &, QObject *)>;

    const char *nome;
    requisicao enviar;
    QByteArray esperado;
    QVariant guardado;
};

// Sends the case as the eighth request of the session and checks its bytes and its pending
// record; nothing else may follow it.
inline void verificarCasoRequisicao(const CasoRequisicao &c, cliConf &conf, tcpClient &cliente,
                                    parLoopback &par, QObject *solicitante)
{
    for (int i = 0; i < 7; ++i)
        conf.novoComando(999, QVariant(), nullptr);
    c.enviar(cliente, solicitante);
    QCOMPARE(comoHexa(par.receber(c.esperado.size())), comoHexa(c.esperado));
    const auto registro = conf.getComando(7);
    QCOMPARE(registro.solicitante, solicitante);
    QCOMPARE(registro.nrComando, int(uint8_t(c.esperado[1]) | uint8_t(c.esperado[2]) << 8));
    QCOMPARE(registro.parametros, c.guardado);
    QCOMPARE(registro.parametros.userType(), c.guardado.userType());
    par.tomar();
}

// Checks that a refused request took no ticket and sent nothing: a list request without
// arguments ('codigo') goes out next, under the next ticket, and alone.
inline void verificarNadaEnviado(cliConf &conf, tcpClient &cliente, parLoopback &par,
                                 uint16_t codigo, int comandosAntes, QObject *solicitante)
{
    QCOMPARE(conf.quantidadeComandos(), comandosAntes);
    cliente.getInfoSemParametro(solicitante, codigo);
    QByteArray marcador = hexa("43 00 00 00 00 01 00 00 00");
    marcador[1] = char(codigo & 0xFF);
    marcador[2] = char(codigo >> 8);
    marcador[3] = char(comandosAntes & 0xFF);
    marcador[4] = char(comandosAntes >> 8);
    QCOMPARE(comoHexa(par.receber(marcador.size())), comoHexa(marcador));
    par.tomar();
}
