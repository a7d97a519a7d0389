#include "protocolo/comandos.h"

#include "comum/imagemlimitada.h"
#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/tcpclient.h"

#include <QPixmap>

#include <limits>

// Answers of the camera pictures family.

namespace {

// Stands for a byte count the block did not carry: no real count comes near it, since any
// count beyond the picture bound loses the stream.
constexpr uint32_t SEM_CONTAGEM = std::numeric_limits<uint32_t>::max();

} // namespace

int32_t comandos::ack_getUltimaImagem(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getUltimaImagem()");
    char data[TAM_TEXTO] = {};
    uint32_t tamanho = SEM_CONTAGEM;
    const int32_t lidos = origem->parser({data, tamanho});
    if (origem->fluxoPerdido())
        return -1;
    const bool pedida = respondePedido(Q_FUNC_INFO, nrComando, nrTicket);
    // Without a count no picture follows the block.
    if (tamanho == SEM_CONTAGEM) {
        if (pedida)
            emit getUltimaImagemOk(nrTicket, QString(), QPixmap());
        return 0;
    }
    VELTO_LOG(SDebug::Rede, " client->bytesLivres=%u data=%s\n", tamanho, data);
    QByteArray bytes;
    if (!origem->lerConteudoBruto(bytes, tamanho, LIMITE_IMAGEM))
        return falhaImagem(origem, nrComando, "imagem da câmera ilegível");
    if (!pedida)
        return 0;
    if (lidos < 2) {
        emit getUltimaImagemOk(nrTicket, QString(), QPixmap());
        return 0;
    }
    decodificarImagem(nrTicket, bytes, ImagemLimitada::tipoCamera(), tr("última imagem"),
                      tr("Erro ao obter a última imagem."),
                      [this, nrTicket, data = QString::fromUtf8(data)](const QPixmap &imagem) {
                          emit getUltimaImagemOk(nrTicket, data, imagem);
                      });
    return 0;
}

int32_t comandos::ack_RequisitarImagem(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_RequisitarImagem()");
    uint8_t status = 0;
    uint32_t imagem = 0;
    const int32_t lidos = origem->parser({status, imagem});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 2) {
        VELTO_LOG(SDebug::Rede, "%s\n", " Erro ao obter a resposta.");
        return 1;
    }
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit requisistarImagemOk(nrTicket, status, imagem);
    return 0;
}

// The list is one text; what follows its first NUL, if any, is not part of it.
int32_t comandos::ack_listaPosImagem(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_listaPosImagem()");
    uint32_t tamanho = 0;
    const int32_t lido = lerBlocoBruto(origem, Q_FUNC_INFO, &tamanho);
    if (lido <= 0)
        return lido;
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;
    const auto *texto = reinterpret_cast<const char *>(origem->bufferRecepcao());
    emit getListaPosImagemOk(nrTicket, QString::fromLatin1(texto, int(qstrnlen(texto, tamanho))));
    return 0;
}
