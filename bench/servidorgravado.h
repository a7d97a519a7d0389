#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Serves again, from memory, the answers the simulated server gave to a login (written by
// its --gravar option): each request gets the answer recorded for the same packet type and
// code, the nth time for the nth request, with the request's own ticket. The bytes are
// encoded before the first round, and the server runs on threads of its own, so that a
// benchmark measures the client's time alone.
class servidorGravado
{
public:
    servidorGravado() = default;
    ~servidorGravado();
    servidorGravado(const servidorGravado &) = delete;
    servidorGravado &operator=(const servidorGravado &) = delete;

    // Reads a recording; false, with the reason on stderr, when it cannot.
    bool carregar(const QString &arquivo);
    // Listens on a free loopback port.
    bool iniciar();
    quint16 porta() const { return m_porta; }
    // Every answer from its first occurrence again, for a new login.
    void reiniciar();
    // Requests that found no recorded answer since the last reiniciar().
    int semResposta() const { return m_semResposta; }
    // The bytes the recording holds.
    qint64 bytes() const { return m_bytes; }

private:
    struct Resposta
    {
        uint16_t ticket = 0;
        std::vector<QByteArray> pedacos;
    };

    void aceitar();
    void atender(int socket);
    // The answers of one request, its ticket put in; empty when the recording has none.
    std::vector<QByteArray> respostaPara(char tipo, uint16_t codigo, bool comTicket,
                                         uint16_t ticket);

    static uint32_t chave(char tipo, uint16_t codigo)
    {
        return (uint32_t(uint8_t(tipo)) << 16) | codigo;
    }

    QHash<uint32_t, QList<Resposta>> m_respostas;
    QHash<uint32_t, int> m_usadas;
    std::mutex m_mutex;
    std::vector<int> m_sockets;
    std::vector<std::thread> m_threads;
    std::thread m_aceitador;
    int m_escuta = -1;
    quint16 m_porta = 0;
    qint64 m_bytes = 0;
    std::atomic<int> m_semResposta{0};
};
