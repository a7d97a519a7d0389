#pragma once

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

// One HTTP exchange on a blocking loopback socket, for a thread without an event loop: what
// came before the peer closed, or before 'prazoSegundos' passed without a byte, into
// 'resposta'. 'resposta' keeps its room from call to call: a client reading answers of tens of
// megabytes reuses the memory of its earlier ones rather than faulting fresh pages in.
inline void pedirBloqueando(uint16_t porta, const QByteArray &pedido, QByteArray &resposta,
                            int prazoSegundos)
{
    constexpr int BLOCO = 1 << 20;
    resposta.resize(0);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    const timeval prazo{prazoSegundos, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &prazo, sizeof prazo);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &prazo, sizeof prazo);
    sockaddr_in par{};
    par.sin_family = AF_INET;
    par.sin_port = htons(porta);
    par.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&par), sizeof par) == 0
        && ::send(fd, pedido.constData(), size_t(pedido.size()), MSG_NOSIGNAL) == pedido.size()) {
        ssize_t lidos = 0;
        do {
            const int tamanho = resposta.size();
            // Reserved, its room is kept by resize(0) and by a resize within it.
            if (resposta.capacity() - tamanho < BLOCO)
                resposta.reserve(2 * (tamanho + BLOCO));
            resposta.resize(tamanho + BLOCO);
            lidos = ::recv(fd, resposta.data() + tamanho, BLOCO, 0);
            resposta.resize(tamanho + int(std::max<ssize_t>(lidos, 0)));
        } while (lidos > 0);
    }
    ::close(fd);
}
