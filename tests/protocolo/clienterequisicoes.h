#pragma once

#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/tcpclient.h"

#include <QList>
#include <QTest>
#include <QVariant>

#include <functional>

// The loopback client, for the request tests of each family: the peer takes what the client
// sends, and each request is checked against its bytes written out by hand.
class ClienteRequisicoes : protected ClienteLoopback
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

    // A request that must leave nothing on the wire and take no ticket.
    struct Recusa
    {
        const char *nome;
        requisicao enviar;
    };

    // The ids 1 to n, for the lists that requests carry.
    static QList<uint32_t> idsDe1a(uint32_t quantidade)
    {
        QList<uint32_t> ids;
        for (uint32_t i = 1; i <= quantidade; ++i)
            ids.append(i);
        return ids;
    }

    // One data row per case (a Caso, a Recusa or any record with a name), named after it,
    // holding its index in the list.
    template <typename Registro>
    static void linhasDosCasos(const QList<Registro> &casos)
    {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < casos.size(); ++i)
            QTest::newRow(casos.at(i).nome) << i;
    }

protected:
    void iniciarCliente(int tipo = tcpClient::Principal)
    {
        ClienteLoopback::iniciarCliente(tipo);
        m_conf->setLogin(QStringLiteral("operador"));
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

    // Sends the refused request and checks that it took no ticket and sent nothing.
    void verificarRecusa(const Recusa &r, QObject *solicitante)
    {
        const int comandosAntes = m_conf->quantidadeComandos();
        r.enviar(*m_cliente, solicitante);
        verificarNadaEnviado(comandosAntes, solicitante);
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
};
