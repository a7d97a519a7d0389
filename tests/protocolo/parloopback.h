#pragma once

#include <QByteArray>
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
        if (!QTest::qWaitFor([this] { return m_servidor.hasPendingConnections(); }, 5000))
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
    QByteArray receber(int n, int ms = 5000)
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

    void fechar() { m_par->disconnectFromHost(); }
    QTcpSocket *socket() const { return m_par.get(); }

private:
    QTcpServer m_servidor;
    std::unique_ptr<QTcpSocket> m_par;
    QByteArray m_recebido;
};
