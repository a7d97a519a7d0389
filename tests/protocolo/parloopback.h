#pragma once

#include "suporte/espera.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

// The far end of one loopback connection, held by the test itself: it takes what the client
// writes and writes exactly the bytes a case needs, in as many pieces as it likes.
class parLoopback
{
public:
    bool escutar() { return m_servidor.listen(QHostAddress::LocalHost, 0); }
    quint16 porta() const { return m_servidor.serverPort(); }

    bool aceitar()
    {
        if (!QTest::qWaitFor([this] { return m_servidor.hasPendingConnections(); }, ESPERA_MS))
            return false;
        m_par.reset(m_servidor.nextPendingConnection());
        return m_par != nullptr;
    }

    void escrever(const QByteArray &bytes)
    {
        m_par->write(bytes);
        m_par->flush();
    }

    // Waits until at least n bytes have come from the client and returns them all.
    QByteArray receber(int n, int ms = ESPERA_MS)
    {
        const bool chegou = QTest::qWaitFor(
            [&] {
                m_recebido += m_par->readAll();
                return m_recebido.size() >= n;
            },
            ms);
        Q_UNUSED(chegou) // the caller compares what came
        return m_recebido;
    }

    // Everything received so far, emptying it.
    QByteArray tomar()
    {
        m_recebido += m_par->readAll();
        QByteArray tudo = m_recebido;
        m_recebido.clear();
        return tudo;
    }

    // Everything the client has written so far, emptying it. Its socket sends what it wrote on
    // a turn of the event loop, and the loopback hands it over at once: turns go on while they
    // bring bytes, so nothing the client already wrote is left to the next receber().
    QByteArray esvaziar()
    {
        int chegaram = 0;
        do {
            QCoreApplication::processEvents();
            if (m_par->state() == QAbstractSocket::ConnectedState)
                m_par->waitForReadyRead(0);
            const int antes = m_recebido.size();
            m_recebido += m_par->readAll();
            chegaram = m_recebido.size() - antes;
        } while (chegaram > 0);
        return tomar();
    }

    void fechar() { m_par->disconnectFromHost(); }
    QTcpSocket *socket() const { return m_par.get(); }

private:
    QTcpServer m_servidor;
    std::unique_ptr<QTcpSocket> m_par;
    QByteArray m_recebido;
};
