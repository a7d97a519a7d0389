#pragma once

#include "suporte/caminhos.h"
#include "suporte/simuladorservidor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTest>

// The event-video service of the tests (tests/peers/pagina_video.py) on loopback: it answers
// pages and reports each request it received, with its path and headers.
class PaginaVideo
{
public:
    PaginaVideo() { m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel); }

    ~PaginaVideo()
    {
        if (m_processo.state() == QProcess::NotRunning)
            return;
        m_processo.closeWriteChannel();
        if (!m_processo.waitForFinished(3000)) {
            m_processo.kill();
            m_processo.waitForFinished(3000);
        }
    }

    PaginaVideo(const PaginaVideo &) = delete;
    PaginaVideo &operator=(const PaginaVideo &) = delete;

    // False when the peer did not start. 'argumentos' as the script takes them.
    bool iniciar(const QStringList &argumentos = {})
    {
        m_processo.start(
            QStringLiteral(VELTO_PYTHON),
            QStringList{QStringLiteral(VELTO_DIR_FONTES "/tests/peers/pagina_video.py")}
                + argumentos);
        if (!m_processo.waitForStarted(ESPERA_MS))
            return false;
        // Ready when it announces its port; a page that ended first fails at once.
        const bool pronta = QTest::qWaitFor(
            [this] {
                ler();
                return m_porta != 0 || m_processo.state() == QProcess::NotRunning;
            },
            ESPERA_MS);
        return pronta && m_porta != 0;
    }

    quint16 porta() const { return m_porta; }

    // The requests reported so far, waiting up to a few seconds for at least 'quantos'.
    QList<QJsonObject> pedidos(int quantos = 1)
    {
        (void)QTest::qWaitFor(
            [this, quantos] {
                ler();
                return m_pedidos.size() >= quantos;
            },
            ESPERA_MS);
        return m_pedidos;
    }

private:
    void ler()
    {
        m_processo.waitForReadyRead(10);
        m_pendente += m_processo.readAllStandardOutput();
        int fim;
        while ((fim = m_pendente.indexOf('\n')) >= 0) {
            const QByteArray linha = m_pendente.left(fim).trimmed();
            m_pendente.remove(0, fim + 1);
            if (m_porta == 0)
                m_porta = static_cast<quint16>(linha.toUInt());
            else if (!linha.isEmpty())
                m_pedidos.append(QJsonDocument::fromJson(linha).object());
        }
    }

    QProcess m_processo;
    QByteArray m_pendente;
    QList<QJsonObject> m_pedidos;
    quint16 m_porta = 0;
};
