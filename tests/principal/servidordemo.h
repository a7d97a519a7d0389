#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>

class cliConf;

// The simulated server with a demo fleet, on a free loopback port, for the main window's
// tests: it reports every packet a client sends and takes control commands.
class servidorDemo : public QObject
{
    Q_OBJECT

public:
    explicit servidorDemo(QObject *parent = nullptr);
    ~servidorDemo() override;

    bool iniciar(int veiculos = 5, const QStringList &opcoes = {});
    quint16 porta() const { return m_porta; }
    // Points a session at this server, with the client version start-up gives it.
    void apontar(cliConf &conf) const;
    // The main window reads where to connect from the settings store when it is built: keeps
    // there what a test gave the session model.
    static void guardar(const cliConf &conf);

    // Sends one control command and waits until the server has applied it.
    bool comando(QJsonObject comando);

    QList<QJsonObject> pacotes() const { return m_pacotes; }
    // The packets of one type and code, in order of arrival.
    QList<QJsonObject> pacotes(const QString &tipo, int codigo) const;
    // The codes of the 'C' packets of one connection, in order.
    QList<int> codigos(int conexao) const;
    // The session the last accepted login opened.
    QJsonObject sessao() const { return m_sessao; }

    // The value of parameter 'id' of a packet, as bytes.
    static QByteArray parametro(const QJsonObject &pacote, int id);

private:
    void lerSaida();

    QProcess m_processo;
    quint16 m_porta = 0;
    int m_proximoId = 1;
    QList<int> m_confirmados;
    QList<QJsonObject> m_pacotes;
    QJsonObject m_sessao;
    QByteArray m_pendente;
};
