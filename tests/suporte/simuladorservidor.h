#pragma once

#include "suporte/espera.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>

#include <initializer_list>

// Drives the simulated server (tests/peers/servidor_simulado.py) from a test: starts it on a
// free loopback port, sends it control commands and keeps every line it reports.
class simuladorServidor : public QObject
{
    Q_OBJECT

public:
    explicit simuladorServidor(QObject *parent = nullptr);
    ~simuladorServidor() override;

    // Starts the peer and waits for its port; false when it did not come up. Further
    // arguments (a demo fleet, for instance) keep the control commands on.
    bool iniciar(const QStringList &argumentos = {});
    quint16 porta() const { return m_porta; }
    // The peer's process, for a benchmark that keeps it off the client's cores.
    qint64 processo() const { return m_processo.processId(); }

    // The peer's wall clock, three hours behind UTC as the real server's, by which it dates
    // what it answers (a date-time whose UTC fields are the server's).
    static QDateTime agora() { return QDateTime::currentDateTimeUtc().addSecs(-3 * 3600); }

    // Sends one command and waits until the peer has applied it.
    bool comando(QJsonObject comando);

    // Shorthands for the usual commands.
    bool regra(int codigo, const QJsonObject &resposta, int vezes = 1);
    bool enviar(const QByteArray &bytes, int conexao = 0);
    bool falha(const QString &tipo, int conexao = 0);
    bool pacote(const QString &tipo, int codigo, int ticket, const QJsonArray &parametros,
                int conexao = 0);

    // Packets received from clients, in order of arrival, with the reports already in the pipe:
    // the peer reports a packet before it answers, but the test's loop may read the answer
    // first.
    QList<QJsonObject> pacotes();
    // Waits until at least n packets have arrived.
    bool esperarPacotes(int n, int ms = ESPERA_MS);
    // Waits for a packet of the code among those from index 'desde' on and returns the first
    // (empty when none came): the report of what was read may come after the answer.
    QJsonObject esperarPacote(int codigo, int desde, int ms = ESPERA_MS);
    // Waits for the nth connection (from 1) to be accepted / to end.
    bool esperarConexao(int n, int ms = ESPERA_MS);
    bool esperarDesconexao(int n, int ms = ESPERA_MS);
    // Connects once itself and waits until the peer has accepted that connection: the peer
    // accepts in the order connections came, so every one a client began before the call has
    // been accepted too. Returns the number of that connection (0 when it failed), from which
    // the later ones count; a test that counts what a client opened does not count one a
    // window of an earlier test began and the peer, slowed down, accepted late.
    int conexoesAteAqui();
    // Waits until every connection begun so far has ended at the peer, all it carried
    // reported: what the windows of one test left on their way does not reach the next.
    bool esperarConexoesEncerradas();
    // Whether the nth connection has ended, as far as the peer has reported.
    bool desconectada(int n) const { return m_desconexoes.contains(n); }
    QList<QJsonObject> desconhecidos() const { return m_desconhecidos; }
    // The other reports of the peer (a session opened, a stream of events ended), in order.
    QList<QJsonObject> relatos(const QString &evento) const;
    bool esperarRelato(const QString &evento, int n = 1, int ms = ESPERA_MS);

    // The bytes of a received packet.
    static QByteArray bytesDe(const QJsonObject &pacote);

    // An array of arrays, for parameters, rows and chunks. A braced QJsonArray holding one
    // QJsonArray is that array copied for clang and a nested array for gcc.
    static QJsonArray listaDeListas(std::initializer_list<QJsonArray> itens);

private:
    void lerSaida();
    void registrarConexao(const QJsonObject &relato);

    QProcess m_processo;
    quint16 m_porta = 0;
    int m_proximoId = 1;
    QList<int> m_confirmados;
    QList<QJsonObject> m_pacotes;
    QList<QJsonObject> m_desconhecidos;
    QList<QJsonObject> m_relatos;
    QList<int> m_conexoes;
    // Connection by the client's port.
    QHash<quint16, int> m_conexaoDaPorta;
    QList<int> m_desconexoes;
    QByteArray m_pendente;
};
