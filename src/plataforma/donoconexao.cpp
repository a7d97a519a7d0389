#include "plataforma/donoconexao.h"

#include <QFile>
#include <QList>

#include <cstring>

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

} // namespace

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
    // A socket of either family may hold an IPv4 connection (as a mapped address).
    for (const char *caminho : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile arquivo(QString::fromLatin1(caminho));
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        const qint64 achado
            = uidNaTabela(arquivo.readAll(), origem, portaOrigem, destino, portaDestino);
        if (achado != DESCONHECIDO)
            return achado;
    }
    return DESCONHECIDO;
}

qint64 DonoConexao::uidAtual()
{
    return qint64(::geteuid());
}
