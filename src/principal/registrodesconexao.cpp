/*
 * Turns a session's errors into a number, and stores and reads the line that reports them. Codes
 * from codigoErro are added up with somar, montarLinha puts the sum in the line and gravar writes
 * it. On the way back ler takes the first line of the file and interpretar splits it into a
 * record. Failures show as an empty name, an empty record or false.
 */
#include "principal/registrodesconexao.h"

#include "comum/arquivoprivado.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <limits>

namespace {

// Characters that some file system refuses in a name, besides the separators.
bool caractereProibido(QChar c)
{
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return true;
    switch (c.unicode()) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return false;
    }
}

// Text that is not a number counts as 0, and a value above the 32-bit range as its largest value,
// so a damaged field never stops the reading.
uint32_t numero(const QByteArray &texto)
{
    bool ok = false;
    const qulonglong valor = texto.toULongLong(&ok, 10);
    if (!ok)
        return 0;
    return valor > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                        : static_cast<uint32_t>(valor);
}

} // namespace

// The codes are distinct powers of two, with a separate set for each connection: a refused main
// connection and a closed events connection add up to 4 + 16 = 20.
uint32_t registroDesconexao::codigoErro(QAbstractSocket::SocketError erro, bool conexaoEventos)
{
    switch (erro) {
    case QAbstractSocket::ConnectionRefusedError:
        return conexaoEventos ? 64 : 4;
    case QAbstractSocket::RemoteHostClosedError:
        return conexaoEventos ? 16 : 1;
    case QAbstractSocket::HostNotFoundError:
        return conexaoEventos ? 32 : 2;
    default:
        return CODIGO_OUTRO_ERRO;
    }
}

uint32_t registroDesconexao::somar(uint32_t soma, uint32_t codigo)
{
    const uint32_t maximo = std::numeric_limits<uint32_t>::max();
    // Compares with the room left, because adding first could wrap. With a sum of 4294967290 there
    // is room for 5, so adding 8 gives the maximum.
    return codigo > maximo - soma ? maximo : soma + codigo;
}

uint8_t registroDesconexao::motivoEnviado(uint64_t soma)
{
    // Without the limit the cast would keep the low 8 bits, and 256 would be sent as 0.
    return soma > 255 ? uint8_t(255) : static_cast<uint8_t>(soma);
}

QString registroDesconexao::nomeArquivo(const QString &login)
{
    // Two dots are refused anywhere in the login, even in "a..b".
    if (login.isEmpty() || login.contains(QLatin1String("..")))
        return QString();
    for (const QChar c : login) {
        if (caractereProibido(c))
            return QString();
    }
    const QString pasta = arquivoPrivado::pasta();
    return pasta.isEmpty() ? QString() : QDir(pasta).filePath(login + QStringLiteral(".log"));
}

QByteArray registroDesconexao::montarLinha(const QString &usuario, const QString &login,
                                           uint32_t ultimoComando, uint32_t ultimoEvento,
                                           const QDateTime &quando, uint32_t motivo)
{
    // Each of the six values is followed by a separator, so the last one creates the empty seventh
    // field that interpretar counts.
    const QString linha = usuario + QLatin1Char('|') + login + QLatin1Char('|')
                          + QString::number(ultimoComando) + QLatin1Char('|')
                          + QString::number(ultimoEvento) + QLatin1Char('|')
                          + quando.toString(QStringLiteral("yyyy-MM-dd hh:mm")) + QLatin1Char('|')
                          + QString::number(motivo) + QLatin1Char('|');
    return linha.toLatin1();
}

registroDesconexao::Registro registroDesconexao::interpretar(const QByteArray &linha)
{
    const QList<QByteArray> partes = linha.split('|');
    Registro registro;
    if (partes.size() != CAMPOS)
        return registro;
    registro.usuario = QString::fromLatin1(partes.at(0));
    registro.login = QString::fromLatin1(partes.at(1));
    registro.ultimoComando = numero(partes.at(2));
    registro.ultimoEvento = numero(partes.at(3));
    registro.dataHora = QString::fromLatin1(partes.at(4));
    // Limited twice: "300" passes numero as 300 and is then lowered to 255.
    registro.motivo = motivoEnviado(numero(partes.at(5)));
    registro.extra = QString::fromLatin1(partes.at(6));
    return registro;
}

bool registroDesconexao::gravar(const QString &arquivo, const QByteArray &linha)
{
    return arquivoPrivado::gravar(arquivo, linha);
}

registroDesconexao::Registro registroDesconexao::ler(const QString &arquivo)
{
    if (arquivo.isEmpty())
        return Registro();
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return Registro();
    QByteArray linha = entrada.readLine(TAMANHO_MAXIMO_LINHA);
    // The line end would otherwise become part of the last field.
    while (linha.endsWith('\n') || linha.endsWith('\r'))
        linha.chop(1);
    return interpretar(linha);
}
