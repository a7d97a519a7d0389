#pragma once

#include "comum/imagemlimitada.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/retencaothreads.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The title of the notice that a handler which could not read its answer raises.
inline const QString INESPERADA = QStringLiteral("Resposta inesperada do servidor");

// A main connection of the client, with its store and its handlers, to a loopback peer that
// writes the server's answers by hand: what the answer tests of each family start from.
class ClienteLoopback
{
protected:
    void iniciarCliente(int tipo = tcpClient::Principal)
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
        m_par = std::make_unique<parLoopback>();
        QVERIFY(m_par->escutar());
        m_cliente = new tcpClient(nullptr, m_conf.get(), m_comandos.get(), tipo);
        m_cliente->setServPorta(QStringLiteral("127.0.0.1"), m_par->porta());
        m_cliente->setTempoLimiteLeitura(2000);
        QVERIFY(m_cliente->conectar());
        QVERIFY(m_par->aceitar());
    }

    // Records a pending request of the code, as its builder would, under the ticket returned:
    // an answer under that ticket is then read as the request's own.
    uint16_t pedido(int codigo, const QVariant &guardados = QVariant())
    {
        return m_conf->novoComando(codigo, guardados, m_conf.get());
    }

    void encerrarCliente()
    {
        delete m_cliente;
        m_par.reset();
        m_comandos.reset();
        if (m_conf)
            m_conf->finalizarBd();
        m_conf.reset();
    }

    // Sends the packets, then the sentinel, and waits until the sentinel's refusal is seen:
    // everything before it was read, and the connection is still up. Then waits for the
    // pictures and the reports the answers carried, which are decoded, unpacked and saved in
    // the background.
    void entregar(const QByteArray &pacotes)
    {
        entregarSemEsperar(pacotes);
        esperarImagens();
        esperarRelatorios();
    }

    // Only until the sentinel's refusal: what the answers left to the background may be under
    // way still.
    void entregarSemEsperar(const QByteArray &pacotes)
    {
        QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
        m_par->escrever(pacotes + SENTINELA);
        QTRY_COMPARE(recusado.count(), 1);
        QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
    }

    // Delivers packets that carry one picture with its decode held as it starts: the answers
    // and the sentinel are read meanwhile, so the handler left the picture to a thread other
    // than the GUI thread and did not wait for it. Then lets the decode go and waits for it.
    void entregarComDecodificacaoRetida(const QByteArray &pacotes)
    {
        RetencaoThreads retencao;
        ImagemLimitada::setObservadorLeitura(retencao.gancho());
        const auto semObservador = qScopeGuard([] { ImagemLimitada::setObservadorLeitura({}); });
        entregarSemEsperar(pacotes);
        QVERIFY(retencao.esperarChegada());
        QVERIFY2(retencao.primeiraForaDaGui(), "the picture was decoded on the GUI thread");
        QCOMPARE(retencao.retidas(), 1);
        retencao.liberar();
        esperarImagens();
        QVERIFY(!retencao.esgotada());
    }

    void esperarImagens()
    {
        QTRY_COMPARE_WITH_TIMEOUT(m_comandos->decodificadorImagens()->pendentes(), 0, ESPERA_MS);
    }

    void esperarRelatorios()
    {
        QTRY_COMPARE_WITH_TIMEOUT(m_comandos->relatoriosPendentes(), 0, ESPERA_MS);
    }

    // Delivers packets of which exactly one is reported as an unexpected answer, the stream
    // kept.
    void entregarInesperada(const QByteArray &pacotes)
    {
        QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
        entregar(pacotes);
        QCOMPARE(evento.count(), 1);
        QCOMPARE(evento.at(0).at(1).toList().value(0).toString(),
                 QStringLiteral("Resposta inesperada do servidor"));
    }

    // Sends packets that the client cannot read whole: the connection closes, and a list
    // that cannot be read is also reported as one unexpected answer ('inesperada').
    void entregarIlegivel(const QByteArray &pacotes, bool inesperada = true)
    {
        m_cliente->setTempoLimiteLeitura(200);
        QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
        QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
        m_par->escrever(pacotes);
        QTRY_COMPARE(erro.count(), 1);
        QCOMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(evento.count(), inesperada ? 1 : 0);
        if (inesperada)
            QCOMPARE(evento.at(0).at(1).toList().value(0).toString(),
                     QStringLiteral("Resposta inesperada do servidor"));
    }

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_comandos;
    QPointer<tcpClient> m_cliente;
    std::unique_ptr<parLoopback> m_par;
};
