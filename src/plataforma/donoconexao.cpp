#include "plataforma/donoconexao.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <cstring>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The columns of a row: "sl:", local address, remote address, state, queues, timer,
// retransmits, then the uid.
constexpr int COLUNA_LOCAL = 1;
constexpr int COLUNA_REMOTO = 2;
constexpr int COLUNA_UID = 7;

// The kernel prints each 32-bit word of an address as the number it is in memory: written
// back in this machine's order, the words give the address's bytes.
bool lerEndereco(const QByteArray &hexa, QHostAddress *endereco)
{
    if (hexa.size() != 8 && hexa.size() != 32)
        return false;
    quint8 bytes[16] = {};
    for (int palavra = 0; palavra < hexa.size() / 8; ++palavra) {
        bool ok = false;
        const quint32 valor = hexa.mid(palavra * 8, 8).toUInt(&ok, 16);
        if (!ok)
            return false;
        std::memcpy(bytes + palavra * 4, &valor, sizeof valor);
    }
    if (hexa.size() == 8) {
        quint32 ipv4 = 0;
        for (int i = 0; i < 4; ++i)
            ipv4 = ipv4 << 8 | bytes[i];
        *endereco = QHostAddress(ipv4);
    } else {
        *endereco = QHostAddress(bytes);
    }
    return true;
}

// "ADDRESS:PORT" as the table gives it.
bool confere(const QByteArray &campo, const QHostAddress &endereco, quint16 porta)
{
    const int doisPontos = campo.indexOf(':');
    if (doisPontos < 0)
        return false;
    bool ok = false;
    const uint lida = campo.mid(doisPontos + 1).toUInt(&ok, 16);
    QHostAddress enderecoLido;
    return ok && lida == porta && lerEndereco(campo.left(doisPontos), &enderecoLido)
           && enderecoLido.isEqual(endereco, QHostAddress::ConvertV4MappedToIPv4);
}

// A file descriptor closed when it goes out of scope.
class Descritor
{
public:
    explicit Descritor(int fd)
        : m_fd(fd)
    {}
    ~Descritor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;
    int fd() const { return m_fd; }

private:
    const int m_fd;
};

// The family a lookup is made in: an IPv4 address, mapped or not, is found among IPv4 sockets
// (the kernel looks a mapped one up there too).
bool paraIpv4(const QHostAddress &endereco, quint32 *ipv4)
{
    bool ok = false;
    *ipv4 = endereco.toIPv4Address(&ok);
    return ok;
}

void escreverEndereco(const QHostAddress &endereco, bool ipv4, __be32 destino[4])
{
    quint32 v4 = 0;
    if (ipv4 && paraIpv4(endereco, &v4)) {
        destino[0] = htonl(v4);
        return;
    }
    const Q_IPV6ADDR v6 = endereco.toIPv6Address();
    std::memcpy(destino, v6.c, sizeof v6.c);
}

struct PedidoDiagnostico
{
    nlmsghdr cabecalho;
    inet_diag_req_v2 pedido;
};

} // namespace

bool DonoConexao::uidPeloNucleo(const QHostAddress &origem, quint16 portaOrigem,
                                const QHostAddress &destino, quint16 portaDestino, qint64 *uid)
{
    quint32 v4 = 0;
    const bool ipv4 = paraIpv4(origem, &v4) && paraIpv4(destino, &v4);
    PedidoDiagnostico pedido{};
    pedido.cabecalho.nlmsg_len = sizeof pedido;
    pedido.cabecalho.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    // Without NLM_F_DUMP the kernel finds the one socket by its addresses, however many
    // others (closing ones among them) it keeps.
    pedido.cabecalho.nlmsg_flags = NLM_F_REQUEST;
    pedido.pedido.sdiag_family = ipv4 ? AF_INET : AF_INET6;
    pedido.pedido.sdiag_protocol = IPPROTO_TCP;
    pedido.pedido.idiag_states = ~0U;
    pedido.pedido.id.idiag_sport = htons(portaOrigem);
    pedido.pedido.id.idiag_dport = htons(portaDestino);
    escreverEndereco(origem, ipv4, pedido.pedido.id.idiag_src);
    escreverEndereco(destino, ipv4, pedido.pedido.id.idiag_dst);
    pedido.pedido.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    pedido.pedido.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    const Descritor canal(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (canal.fd() < 0)
        return false;
    sockaddr_nl nucleo{};
    nucleo.nl_family = AF_NETLINK;
    if (::sendto(canal.fd(), &pedido, sizeof pedido, 0, reinterpret_cast<sockaddr *>(&nucleo),
                 sizeof nucleo)
        != ssize_t(sizeof pedido))
        return false;
    // The answer is queued while the request is sent: never wait for it on the caller's thread.
    alignas(nlmsghdr) char resposta[8192];
    ssize_t tamanho = ::recv(canal.fd(), resposta, sizeof resposta, MSG_DONTWAIT);
    if (tamanho <= 0)
        return false;
    for (auto *h = reinterpret_cast<const nlmsghdr *>(resposta); NLMSG_OK(h, tamanho);
         h = NLMSG_NEXT(h, tamanho)) {
        if (h->nlmsg_type == NLMSG_ERROR) {
            if (h->nlmsg_len < NLMSG_LENGTH(sizeof(nlmsgerr)))
                return false;
            const auto *erro = static_cast<const nlmsgerr *>(NLMSG_DATA(h));
            // No such socket: it closed meanwhile. Anything else: the diagnostics cannot say.
            if (erro->error != -ENOENT)
                return false;
            *uid = DESCONHECIDO;
            return true;
        }
        if (h->nlmsg_type != SOCK_DIAG_BY_FAMILY
            || h->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
            continue;
        const auto *socket = static_cast<const inet_diag_msg *>(NLMSG_DATA(h));
        // With no connection at those ports the kernel may answer with a listener; a closing
        // socket has no owner left.
        const bool conectado = socket->idiag_state != TCP_LISTEN
                               && socket->idiag_state != TCP_TIME_WAIT
                               && socket->id.idiag_sport == pedido.pedido.id.idiag_sport
                               && socket->id.idiag_dport == pedido.pedido.id.idiag_dport;
        *uid = conectado ? qint64(socket->idiag_uid) : DESCONHECIDO;
        return true;
    }
    return false;
}

qint64 DonoConexao::uidNaTabela(const QByteArray &tabela, const QHostAddress &origem,
                                quint16 portaOrigem, const QHostAddress &destino,
                                quint16 portaDestino)
{
    const QList<QByteArray> linhas = tabela.split('\n');
    for (const QByteArray &linha : linhas) {
        const QList<QByteArray> colunas = linha.simplified().split(' ');
        if (colunas.size() <= COLUNA_UID)
            continue;
        if (!confere(colunas.at(COLUNA_LOCAL), origem, portaOrigem)
            || !confere(colunas.at(COLUNA_REMOTO), destino, portaDestino))
            continue;
        bool ok = false;
        const qint64 uid = colunas.at(COLUNA_UID).toLongLong(&ok);
        return ok && uid >= 0 ? uid : DESCONHECIDO;
    }
    return DESCONHECIDO;
}

qint64 DonoConexao::uid(const QHostAddress &origem, quint16 portaOrigem,
                        const QHostAddress &destino, quint16 portaDestino)
{
    qint64 achado = DESCONHECIDO;
    if (uidPeloNucleo(origem, portaOrigem, destino, portaDestino, &achado))
        return achado;
    // A socket of either family may hold an IPv4 connection (as a mapped address).
    for (const char *caminho : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile arquivo(QString::fromLatin1(caminho));
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        achado = uidNaTabela(arquivo.readAll(), origem, portaOrigem, destino, portaDestino);
        if (achado != DESCONHECIDO)
            return achado;
    }
    return DESCONHECIDO;
}

qint64 DonoConexao::uidAtual()
{
    return qint64(::geteuid());
}
