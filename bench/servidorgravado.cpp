/*
 * Replays a recorded session over loopback TCP. carregar() builds the table of answers without
 * taking a lock, so it has to finish before iniciar() starts the accepting thread. That thread
 * gives a connection its own thread, where atender() gathers bytes, tamanhoPacote() cuts them into
 * packets and respostaPara() picks the chunks to send back. The counts of answers used are shared
 * by all connections under m_mutex, so two clients at once draw from the same sequence.
 */
#include "servidorgravado.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

namespace {

uint16_t ler16(const uint8_t *p)
{
    // Low byte first: 0x34 0x12 gives 0x1234.
    return uint16_t(p[0] | (p[1] << 8));
}

// The size of the client's packet at the start of 'dados', 0 while it is incomplete, -1 when
// the bytes frame no packet a client sends. A request with raw records after its block (an
// upload) is not part of a login.
qint64 tamanhoPacote(const std::vector<uint8_t> &dados)
{
    if (dados.empty())
        return 0;
    // 'inicio' is the offset of the record count; a record is one byte, a 16-bit length and that
    // many bytes. A 'C' packet with one record of length 2 ends at 6 + 3 + 2 = 11. Sizes are
    // checked before a length is read, so a packet cut anywhere gives 0.
    const auto bloco = [&](size_t inicio) -> qint64 {
        if (dados.size() < inicio + 1)
            return 0;
        size_t pos = inicio + 1;
        for (int i = 0; i < dados[inicio]; ++i) {
            if (dados.size() < pos + 3)
                return 0;
            pos += 3 + ler16(&dados[pos + 1]);
        }
        return dados.size() < pos ? 0 : qint64(pos);
    };
    switch (dados[0]) {
    case 'L':
        return bloco(7);
    case 'C':
    case 'K':
    case 'N':
        return bloco(5);
    case 'R':
        return dados.size() < 23 ? 0 : 23;
    case 'A':
        return dados.size() < 5 ? 0 : 5;
    default:
        return -1;
    }
}

bool escrever(int socket, const QByteArray &bytes)
{
    // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that has
    // gone into a false return instead of a SIGPIPE that would end the process.
    qint64 enviados = 0;
    while (enviados < bytes.size()) {
        const ssize_t n = ::send(socket, bytes.constData() + enviados,
                                 size_t(bytes.size() - enviados), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        enviados += n;
    }
    return true;
}

} // namespace

servidorGravado::~servidorGravado()
{
    if (m_escuta >= 0) {
        ::shutdown(m_escuta, SHUT_RDWR);
        ::close(m_escuta);
    }
    // The accepting thread ends first, since until then it can still add to m_sockets and
    // m_threads.
    if (m_aceitador.joinable())
        m_aceitador.join();
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        for (const int socket : m_sockets)
            ::shutdown(socket, SHUT_RDWR);
    }
    // Joined with the mutex released: a thread inside respostaPara() needs it to finish. The
    // shutdown above ends a recv() that is waiting.
    for (std::thread &t : m_threads)
        t.join();
}

bool servidorGravado::carregar(const QString &arquivo)
{
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gravacao ilegivel: %s\n", qPrintable(arquivo));
        return false;
    }
    // The latest request of each connection takes the bytes sent on it after it.
    QHash<int, QPair<uint32_t, int>> ultimo;
    while (!entrada.atEnd()) {
        const QJsonObject linha = QJsonDocument::fromJson(entrada.readLine()).object();
        const int conexao = linha.value(QStringLiteral("conexao")).toInt();
        if (linha.contains(QStringLiteral("tipo"))) {
            const QString tipo = linha.value(QStringLiteral("tipo")).toString();
            // Type 'C' (0x43) with code 5 gives the key 0x430005.
            const uint32_t k = chave(tipo.isEmpty() ? '?' : char(tipo.at(0).toLatin1()),
                                     uint16_t(linha.value(QStringLiteral("codigo")).toInt()));
            Resposta resposta;
            resposta.ticket = uint16_t(linha.value(QStringLiteral("ticket")).toInt());
            // Appended before any bytes are known, so a request recorded without an answer still
            // takes its turn in the count.
            m_respostas[k].append(resposta);
            // Key and index rather than a pointer, which a later append to the list could leave
            // dangling.
            ultimo.insert(conexao, {k, m_respostas[k].size() - 1});
        } else if (ultimo.contains(conexao)) {
            const QByteArray bytes = QByteArray::fromHex(
                linha.value(QStringLiteral("resposta")).toString().toLatin1());
            const QPair<uint32_t, int> dono = ultimo.value(conexao);
            m_respostas[dono.first][dono.second].pedacos.push_back(bytes);
            m_bytes += bytes.size();
        }
    }
    if (m_respostas.isEmpty()) {
        std::fprintf(stderr, "gravacao vazia: %s\n", qPrintable(arquivo));
        return false;
    }
    return true;
}

bool servidorGravado::iniciar()
{
    m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    // The port stays 0, so the system picks a free one and getsockname() reads it back.
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    if (m_escuta < 0 || ::bind(m_escuta, reinterpret_cast<sockaddr *>(&endereco), tamanho) != 0
        || ::listen(m_escuta, 16) != 0
        || ::getsockname(m_escuta, reinterpret_cast<sockaddr *>(&endereco), &tamanho) != 0) {
        std::perror("servidor gravado");
        return false;
    }
    m_porta = ntohs(endereco.sin_port);
    m_aceitador = std::thread([this] { aceitar(); });
    return true;
}

void servidorGravado::reiniciar()
{
    std::lock_guard<std::mutex> trava(m_mutex);
    m_usadas.clear();
    m_semResposta = 0;
}

void servidorGravado::aceitar()
{
    for (;;) {
        const int socket = ::accept(m_escuta, nullptr, nullptr);
        if (socket < 0)
            return;
        const int sim = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &sim, sizeof sim);
        // Held over both insertions, as reiniciar() and the connection threads use the same mutex.
        std::lock_guard<std::mutex> trava(m_mutex);
        m_sockets.push_back(socket);
        m_threads.emplace_back([this, socket] { atender(socket); });
    }
}

void servidorGravado::atender(int socket)
{
    // TCP keeps no packet bounds: one read may hold several packets or part of one, and the rest
    // waits here.
    std::vector<uint8_t> pendente;
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t lidos = ::recv(socket, buffer, sizeof buffer, 0);
        if (lidos <= 0)
            break;
        pendente.insert(pendente.end(), buffer, buffer + lidos);
        qint64 tamanho = 0;
        while ((tamanho = tamanhoPacote(pendente)) > 0) {
            const char tipo = char(pendente[0]);
            const bool comTicket = tipo != 'L';
            // A positive size means at least 5 bytes, so the code and the ticket can be read. They
            // are taken before the erase drops them.
            const uint16_t codigo = ler16(&pendente[1]);
            const uint16_t ticket = comTicket ? ler16(&pendente[3]) : 0;
            pendente.erase(pendente.begin(), pendente.begin() + tamanho);
            for (const QByteArray &pedaco : respostaPara(tipo, codigo, comTicket, ticket))
                if (!escrever(socket, pedaco))
                    break;
        }
        if (tamanho < 0) {
            std::fprintf(stderr, "servidor gravado: bytes que nao formam pacote\n");
            break;
        }
    }
    ::shutdown(socket, SHUT_RDWR);
}

std::vector<QByteArray> servidorGravado::respostaPara(char tipo, uint16_t codigo, bool comTicket,
                                                      uint16_t ticket)
{
    const uint32_t k = chave(tipo, codigo);
    Resposta resposta;
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        const auto gravadas = m_respostas.constFind(k);
        if (gravadas == m_respostas.cend()) {
            // An acknowledgement of an event the recording never saw has no answer; a
            // request has.
            if (tipo != 'A')
                ++m_semResposta;
            return {};
        }
        // A request made more often than in the recording gets its last answer again.
        const int n = m_usadas.value(k);
        m_usadas.insert(k, n + 1);
        // With two answers recorded, requests 1, 2, 3 and 4 get indexes 0, 1, 1 and 1. The list
        // has at least one item, as carregar() creates a key only by appending. This is a copy, so
        // the ticket written below leaves the recording unchanged.
        resposta = gravadas->at(std::min(n, int(gravadas->size()) - 1));
    }
    for (QByteArray &pedaco : resposta.pedacos) {
        // The answer carries the ticket of the request it answers.
        if (comTicket && pedaco.size() >= 5 && (pedaco[0] == 'A' || pedaco[0] == 'N')
            && ler16(reinterpret_cast<const uint8_t *>(pedaco.constData()) + 3)
                   == resposta.ticket) {
            // Low byte first, as ler16() reads it: ticket 0x0102 is written as 02 01.
            pedaco[3] = char(ticket & 0xff);
            pedaco[4] = char(ticket >> 8);
        }
    }
    return resposta.pedacos;
}
