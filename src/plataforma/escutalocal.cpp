#include "plataforma/escutalocal.h"

#include <QTcpServer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

bool EscutaLocal::escutar(QTcpServer *servidor, quint16 porta)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // As Qt's own listener: a port left in TIME_WAIT by the last run can be had again.
    const int sim = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_port = htons(porta);
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The kernel cuts a longer queue to its own limit (net.core.somaxconn).
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&endereco), sizeof endereco) != 0
        || ::listen(fd, SOMAXCONN) != 0 || !servidor->setSocketDescriptor(fd)) {
        ::close(fd);
        return false;
    }
    return true;
}
