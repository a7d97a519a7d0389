/*
 * Runs a tinyproxy process on a loopback port, configured by a file in a temporary folder.
 * iniciar() goes from finding the program to choosing a port, writing the file and watching the
 * output for the line that tells it listens. The process outlives that call and is ended by the
 * destructor.
 */
#include "suporte/proxyautenticado.h"

#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

ProxyAutenticado::~ProxyAutenticado()
{
    if (m_processo.state() == QProcess::NotRunning)
        return;
    m_processo.terminate();
    if (!m_processo.waitForFinished(3000))
        m_processo.kill();
    // Returns at once if the process already ended; after kill() it waits for the end, before
    // ~QProcess runs.
    m_processo.waitForFinished(3000);
}

QString ProxyAutenticado::iniciar()
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
    if (programa.isEmpty()) {
        m_naoInstalado = true;
        return QStringLiteral("tinyproxy não está instalado");
    }
    // tinyproxy cannot report a port of its choosing: take a free one and hand it over.
    {
        QTcpServer livre;
        if (!livre.listen(QHostAddress::LocalHost, 0))
            return livre.errorString();
        // Read while the server still listens; the end of this block closes it, which frees the
        // port for tinyproxy.
        m_porta = livre.serverPort();
    }
    if (!m_pasta.isValid())
        return QStringLiteral("sem pasta temporária");
    QFile conf(m_pasta.filePath(QStringLiteral("tinyproxy.conf")));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Text))
        return conf.errorString();
    conf.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 10\n"
                              "Allow 127.0.0.1\nBasicAuth %2 %3\nLogLevel Info\n")
                   .arg(m_porta)
                   .arg(QLatin1String(USUARIO), QLatin1String(SENHA))
                   .toLatin1());
    // Closing flushes the text to disk before tinyproxy reads it.
    conf.close();

    QByteArray saida;
    m_processo.setProcessChannelMode(QProcess::MergedChannels);
    const auto ligacao = QObject::connect(&m_processo, &QProcess::readyRead,
                                          [&] { saida += m_processo.readAll(); });
    m_processo.start(programa, {QStringLiteral("-d"), QStringLiteral("-c"), conf.fileName()});
    const bool iniciou
        = m_processo.waitForStarted(ESPERA_MS)
          && QTest::qWaitFor([&] { return saida.contains("listening on fd"); }, ESPERA_MS);
    // The lambda refers to the local 'saida', so the connection must not outlast this call.
    QObject::disconnect(ligacao);
    return iniciou ? QString() : QString::fromLocal8Bit(saida);
}
