#include "protocolo/tcpclient.h"

#include "protocolo/montadorarray.h"
#include "protocolo/tcpclientlog.h"
#include "sessao/cliconf.h"

#include <QTimer>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

int64_t tcpClient::enviar(const uint8_t *pacote, uint32_t tamanho)
{
    // Nothing is written to a connection that is not up; the packet is dropped and logged.
    if (state() != ConnectedState) {
        if (tamanho >= codecParametros::TAM_CABECALHO)
            TCP_LOG(SDebug::Rede | SDebug::Erros, " Conexão fechada: pacote %c %u não enviado.\n",
                    pacote[0], codecParametros::ler16(pacote + 1));
        return -1;
    }
    if (m_lendo || !m_reunidos.isEmpty()) {
        // One write and one restart of the keep-alive for a turn's acknowledgements, instead
        // of one for each: the turn's end sends them, and so does any event loop about to wait
        // in between (a modal box a handler opens runs one of its own).
        m_reunidos.append(reinterpret_cast<const char *>(pacote), int(tamanho));
        if (!m_lendo)
            enviarReunidos();
        return tamanho;
    }
    if (m_timer && m_timer->isActive())
        m_timer->start(m_intervaloKeepAlive);
    ++m_escritas;
    return escrever(reinterpret_cast<const char *>(pacote), tamanho);
}

// QAbstractSocket's write keeps the bytes and turns its write notifier on, and off once the
// next pass of the loop has sent them: each change of the notifier wakes the event loop, and
// the pass between them is one more, twice a position in a flow. A socket of its own (no proxy
// between) with nothing waiting in that buffer takes the bytes at once; what it does not take
// goes through Qt's buffer, after them.
qint64 tcpClient::escrever(const char *bytes, qint64 tamanho)
{
    if (!m_escritaDireta || bytesToWrite() > 0 || tamanho <= 0)
        return write(bytes, tamanho);
    qint64 enviados;
    do {
        enviados
            = ::send(int(socketDescriptor()), bytes, size_t(tamanho), MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (enviados < 0 && errno == EINTR);
    if (enviados == tamanho)
        return tamanho;
    // A full socket, or a failure that Qt's own write reports as it reports its own.
    const qint64 feitos = std::max<qint64>(enviados, 0);
    const qint64 resto = write(bytes + feitos, tamanho - feitos);
    return resto < 0 ? resto : feitos + resto;
}

void tcpClient::enviarReunidos()
{
    if (m_reunidos.isEmpty())
        return;
    const QByteArray reunidos = std::exchange(m_reunidos, QByteArray());
    if (state() != ConnectedState) {
        TCP_LOG(SDebug::Rede | SDebug::Erros, " Conexão fechada: %d bytes não enviados.\n",
                reunidos.size());
        return;
    }
    if (m_timer && m_timer->isActive())
        m_timer->start(m_intervaloKeepAlive);
    ++m_escritas;
    escrever(reunidos.constData(), reunidos.size());
}

bool tcpClient::enviarRequisicao(uint16_t nrComando, const QVariant &parametros,
                                 QObject *solicitante, const char *formato,
                                 std::initializer_list<valorParametro> valores)
{
    return enviarContando(nrComando, parametros, solicitante, formato, valores) >= 0;
}

bool tcpClient::enviarRequisicao(uint16_t nrComando, const QVariant &parametros,
                                 QObject *solicitante, const char *formato,
                                 const std::vector<valorParametro> &valores)
{
    return enviarContando(nrComando, parametros, solicitante, formato, valores.data(),
                          valores.size())
           >= 0;
}

int32_t tcpClient::montarRequisicao(uint16_t nrComando, const QVariant &parametros,
                                    QObject *solicitante, const char *formato,
                                    std::initializer_list<valorParametro> valores)
{
    return montarRequisicao(nrComando, parametros, solicitante, formato, valores.begin(),
                            valores.size());
}

int32_t tcpClient::montarRequisicao(uint16_t nrComando, const QVariant &parametros,
                                    QObject *solicitante, const char *formato,
                                    const valorParametro *valores, size_t quantidade)
{
    uint8_t *pacote = m_envio.get();
    // The packet's length is counted in 16 bits: header and block stay below 65536 bytes.
    const int32_t bloco = codecParametros::vmontar_parametros(
        formato, pacote + codecParametros::TAM_CABECALHO,
        TAM_BUFFER - 1 - codecParametros::TAM_CABECALHO, true, valores, quantidade);
    if (bloco < 0) {
        TCP_LOG(SDebug::Rede | SDebug::Erros, " Requisição %u não cabe no pacote; nada enviado.\n",
                nrComando);
        avisarRequisicaoGrande(nrComando);
        return -1;
    }
    const std::optional<uint16_t> ticket = tomarTicket(nrComando, parametros, solicitante);
    if (!ticket)
        return -1;
    codecParametros::montar_cabecalho(pacote, codecParametros::PKT_REQUISICAO, nrComando, *ticket);
    return static_cast<int32_t>(codecParametros::TAM_CABECALHO) + bloco;
}

bool tcpClient::enviarRequisicaoComCauda(uint16_t nrComando, const QVariant &parametros,
                                         QObject *solicitante, const char *formato,
                                         std::initializer_list<valorParametro> valores,
                                         const QByteArray &cauda)
{
    const int32_t tamanho = montarRequisicao(nrComando, parametros, solicitante, formato, valores);
    if (tamanho < 0)
        return false;
    const auto pacote = static_cast<uint32_t>(tamanho);
    const auto bruto = static_cast<uint32_t>(cauda.size());
    // One write keeps the tail glued to its packet; a tail too long for the buffer follows
    // at once, before anything else can be written to the connection.
    if (bruto <= TAM_BUFFER - pacote) {
        if (bruto > 0)
            std::memcpy(m_envio.get() + pacote, cauda.constData(), bruto);
        enviar(m_envio.get(), pacote + bruto);
        return true;
    }
    enviar(m_envio.get(), pacote);
    enviar(reinterpret_cast<const uint8_t *>(cauda.constData()), bruto);
    return true;
}

bool tcpClient::montarArrayVeiculos(montadorArray &array, const QList<uint32_t> &lstVeioid,
                                    uint16_t nrComando)
{
    for (const uint32_t veioid : lstVeioid)
        array.adicionar_elemento("U", {{veioid, 0}});
    return listaCabe(array, lstVeioid.size(), nrComando);
}

void tcpClient::enviarIdEVeiculos(uint16_t nrComando, QObject *solicitante, uint32_t id,
                                  const QList<uint32_t> &lstVeioid, const QVariant &guardados)
{
    montadorArray array;
    if (montarArrayVeiculos(array, lstVeioid, nrComando))
        enviarRequisicao(nrComando, guardados, solicitante, "Ux",
                         {{id, 0}, array.comoParametro(1)});
}

int64_t tcpClient::leia(void *destino, uint32_t quantidade)
{
    if (quantidade == 0)
        return 0;
    if (m_fluxoPerdido)
        return 0;
    auto *alvo = static_cast<char *>(destino);
    uint32_t total = 0;
    while (total < quantidade) {
        // A connection already closed has nothing more to give, and reading it would only warn.
        const uint32_t pedido = std::min(quantidade - total, PEDACO_LEITURA);
        const qint64 lidos = isOpen() ? read(alvo + total, pedido) : -1;
        if (lidos < 0) {
            TCP_LOG(SDebug::Rede, "%s\n", " Erro grave na leitura dos dados na rede!");
            perderFluxo("erro de leitura");
            return total;
        }
        total += static_cast<uint32_t>(lidos);
        if (total == quantidade)
            break;
        const bool seguir = lidos == 0 ? aguardarBytes() : !turnoEsgotado() || cederTurno();
        if (!seguir) {
            TCP_LOG(SDebug::Rede, " Faltam %u bytes: %s\n", quantidade - total,
                    state() == ConnectedState ? "tempo esgotado" : "conexão fechada");
            perderFluxo("leitura incompleta");
            return total;
        }
    }
    return quantidade;
}

bool tcpClient::descartarBytes(uint32_t quantidade)
{
    while (quantidade > 0) {
        const uint32_t parte = quantidade < TAM_BUFFER ? quantidade : TAM_BUFFER;
        if (leia(m_descarte.get(), parte) != parte)
            return false;
        quantidade -= parte;
    }
    return true;
}

int32_t tcpClient::parser(const destinoParametro *destinos, size_t quantidade)
{
    TCP_LOG(SDebug::Rede, "%s\n", "parser()");
    int32_t guardados = 0;
    if (!m_fluxoPerdido && lerBlocoJaRecebido(destinos, quantidade, &guardados))
        return guardados;

    uint8_t contagem = 0;
    if (leia(&contagem, 1) != 1)
        return 0;
    if (contagem == 0) {
        TCP_LOG(SDebug::Rede, "%s\n", "não existem parâmetros");
        return 0;
    }
    codecParametros::casador casa(quantidade);
    for (uint32_t i = 0; i < contagem; ++i) {
        uint8_t cabecalho[3];
        if (leia(cabecalho, sizeof cabecalho) != 3)
            return guardados;
        const uint16_t tamanho = codecParametros::ler16(cabecalho + 1);
        const int32_t indice = casa.destinoDe(cabecalho[0]);
        if (indice < 0 || destinos[indice].vazio()) {
            if (!descartarBytes(tamanho))
                return guardados;
            continue;
        }
        const destinoParametro &destino = destinos[indice];
        const uint32_t cabe = destino.cabem(tamanho);
        auto *alvo = static_cast<uint8_t *>(destino.endereco);
        if (leia(alvo, cabe) != cabe)
            return guardados;
        if (destino.texto)
            alvo[cabe] = 0;
        if (!descartarBytes(tamanho - cabe))
            return guardados;
        ++guardados;
    }
    return guardados;
}

bool tcpClient::lerBlocoJaRecebido(const destinoParametro *destinos, size_t quantidade,
                                   int32_t *guardados)
{
    // Most blocks arrive whole: decode them from the socket's buffer in one pass instead of
    // reading field by field. A block still on its way takes the reading path above, which
    // stores the same values again.
    const qint64 disponivel = isOpen() ? bytesAvailable() : 0;
    qint64 janela = disponivel < 1024 ? disponivel : 1024;
    while (janela > 0) {
        uint8_t *area = m_descarte.get();
        const qint64 vistos = peek(reinterpret_cast<char *>(area), janela);
        if (vistos <= 0)
            return false;
        uint32_t usados = 0;
        bool completo = false;
        *guardados = codecParametros::parser_buffer(area, area + vistos, &usados, destinos,
                                                    quantidade, &completo);
        if (completo) {
            if (usados == 1)
                TCP_LOG(SDebug::Rede, "%s\n", "não existem parâmetros");
            if (skip(usados) != static_cast<qint64>(usados))
                perderFluxo("bloco não consumido");
            return true;
        }
        if (janela >= disponivel || janela >= static_cast<qint64>(TAM_BUFFER))
            break;
        janela = qMin<qint64>(qMin<qint64>(janela * 8, disponivel), TAM_BUFFER);
    }
    *guardados = 0;
    return false;
}

uint8_t tcpClient::parser_array()
{
    uint8_t *buffer = m_recepcao.get();
    m_array.definirRegiao(buffer, 0);
    uint8_t id = 0;
    if (leia(&id, 1) != 1) {
        TCP_LOG(SDebug::Rede, "%s\n", "Erro ao obter parâmetro.");
        return 255;
    }
    uint8_t tamanhoBytes[2];
    if (leia(tamanhoBytes, 2) != 2) {
        TCP_LOG(SDebug::Rede, "%s\n", "Erro ao obter tamanho do parâmetro.");
        return 255;
    }
    const uint16_t tamanho = codecParametros::ler16(tamanhoBytes);
    if (leia(buffer, tamanho) != tamanho) {
        TCP_LOG(SDebug::Rede, "%s\n", "Erro ao obter tamanho do parâmetro.");
        return 255;
    }
    // A chunk id of 255 stands for a failure; its list is left unread, so the rest of the
    // answer cannot be told from the next packet.
    if (id == 255) {
        perderFluxo("chunk com id 255");
        return 255;
    }
    m_array.definirRegiao(buffer, tamanho);
    if (!admitirChunk(m_array.get_array_count(0)))
        return 255;
    return id;
}

bool tcpClient::admitirChunk(uint32_t elementos)
{
    ++m_chunksResposta;
    m_elementosResposta += elementos;
    if (m_chunksResposta <= MAX_CHUNKS_RESPOSTA && m_elementosResposta <= m_maximoElementos)
        return true;
    TCP_LOG(SDebug::Rede | SDebug::Erros,
            " Lista acima do limite: %u chunks e %u elementos (limites %u e %u).\n",
            m_chunksResposta, m_elementosResposta, MAX_CHUNKS_RESPOSTA, m_maximoElementos);
    m_array.limpar();
    perderFluxo("lista acima do limite");
    return false;
}

int32_t tcpClient::parser_bruto(uint16_t *tamanho, const destinoParametro &destino)
{
    uint8_t cabecalho[3];
    if (leia(cabecalho, sizeof cabecalho) != 3)
        return -1;
    const uint16_t comprimento = codecParametros::ler16(cabecalho + 1);
    if (tamanho)
        *tamanho = comprimento;
    const uint32_t cabe = destino.cabem(comprimento);
    auto *alvo = static_cast<uint8_t *>(destino.endereco);
    if (cabe > 0 && leia(alvo, cabe) != cabe)
        return -1;
    if (destino.texto)
        alvo[cabe] = 0;
    if (!descartarBytes(comprimento - cabe))
        return -1;
    return cabecalho[0];
}

bool tcpClient::lerConteudoBruto(QByteArray &destino, uint32_t tamanho, uint32_t limite)
{
    destino.clear();
    if (tamanho > limite || tamanho > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
        TCP_LOG(SDebug::Rede | SDebug::Erros, " Conteúdo de %u bytes recusado (limite %u).\n",
                tamanho, limite);
        perderFluxo("conteúdo bruto acima do limite");
        return false;
    }
    destino.resize(static_cast<int>(tamanho));
    if (leia(destino.data(), tamanho) != tamanho) {
        destino.clear();
        return false;
    }
    return true;
}
