/*
 * Reads map pictures and address candidates and hands them to whoever asked through signals
 * carrying the ticket. A picture arrives as a short header followed by raw bytes, which
 * ack_getMapaImagem takes off the connection before it checks the request. decodificarImagem then
 * passes them to m_imagens, and the result comes back in a callback that announces the picture or
 * tells the user what failed. Addresses need no decoding and go out as parallel lists.
 */
#include "protocolo/comandos.h"

#include "comum/imagemlimitada.h"
#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/repasselista.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QGuiApplication>
#include <QImage>

#include <array>

// Answers of the map image and the address search, read on a temporary connection.

namespace {

// One address candidate; destinos() keeps the order of the values in the entry, with longitude
// before latitude.
struct elementoEndereco
{
    char uf[TAM_TEXTO] = {};
    char cidade[TAM_TEXTO] = {};
    char rua[TAM_TEXTO] = {};
    uint32_t cep = 0;
    double longitude = 0;
    double latitude = 0;

    std::array<destinoParametro, 6> destinos()
    {
        return {{uf, cidade, rua, cep, longitude, latitude}};
    }
};

} // namespace

// Looks up the request by its ticket, so the request must still be in m_conf when this is called.
// anunciar is called for a decoded picture; failures go to the user under titulo.
void comandos::decodificarImagem(uint16_t nrTicket, const QByteArray &bytes,
                                 const ImagemLimitada::Tipo &tipo, const QString &titulo,
                                 const QString &erro,
                                 const std::function<void(const QPixmap &)> &anunciar)
{
    const stComando pedido = m_conf->getComando(nrTicket);
    // solicitante set while vigia is empty means the requester has been destroyed. A request that
    // named no requester passes this test and is decoded.
    if (pedido.solicitante && !pedido.vigia) {
        VELTO_LOG(SDebug::Rede, "%s\n", " quem pediu a imagem não existe mais: não decodificada");
        return;
    }
    const QSize maximo = tipo.maximo;
    // The callback captures copies, so it does not depend on the arguments of this call still
    // existing when it runs.
    m_imagens->decodificar(
        pedido.vigia.data(), pedido.nrComando, bytes, tipo,
        [maximo, titulo, erro, anunciar](const ImagemLimitada::Resultado &lida) {
            // Success and an oversized picture return from their own case; the remaining failures
            // leave the switch and share the message at the end.
            switch (lida.falha) {
            case ImagemLimitada::Falha::Nenhuma:
                // A QPixmap needs a QGuiApplication. Under a plain QCoreApplication the cast gives
                // null and the picture is logged, not announced.
                if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
                    anunciar(QPixmap::fromImage(lida.imagem));
                else
                    VELTO_LOG(SDebug::Rede, "%s\n", " sem aplicação gráfica: imagem não anunciada");
                return;
            case ImagemLimitada::Falha::GrandeDemais:
                VELTO_LOG(SDebug::Rede | SDebug::Erros,
                          " imagem de %dx%d recusada (limite %dx%d)\n", lida.tamanho.width(),
                          lida.tamanho.height(), maximo.width(), maximo.height());
                Notificador::critico(titulo,
                                     ImagemLimitada::textoGrandeDemais(lida.tamanho, maximo));
                return;
            case ImagemLimitada::Falha::Custosa:
            case ImagemLimitada::Falha::Esgotada:
                VELTO_LOG(SDebug::Rede | SDebug::Erros, " imagem de %dx%d recusada: %s\n",
                          lida.tamanho.width(), lida.tamanho.height(),
                          lida.falha == ImagemLimitada::Falha::Custosa ? "custo além do tipo"
                                                                       : "prazo esgotado");
                break;
            case ImagemLimitada::Falha::Ilegivel:
                break;
            }
            Notificador::critico(titulo, erro);
        });
}

// Marks the command as failed and gives up the stream, because the position of the next packet is
// no longer known. The -1 is for the handler to return as it is.
int32_t comandos::falhaImagem(tcpClient *origem, uint16_t nrComando, const char *motivo)
{
    origem->erroComando(nrComando);
    origem->perderFluxo(motivo);
    return -1;
}

int32_t comandos::ack_getMapaImagem(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getMapaImagem()");
    char cidade[TAM_TEXTO] = {};
    char uf[TAM_TEXTO] = {};
    uint32_t tamanho = 0;
    const int32_t lidos = origem->parser({cidade, uf, tamanho});
    if (lidos < 3 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " erro ret = %d\n", lidos);
        // Without the byte count the picture's bytes cannot be told from the next packet.
        return falhaImagem(origem, nrComando, "imagem do mapa sem quantidade de bytes");
    }
    QByteArray bytes;
    // The count comes from the server, so the limit goes along with it to bound how much is read.
    if (!origem->lerConteudoBruto(bytes, tamanho, LIMITE_IMAGEM_MAPA)) {
        VELTO_LOG(SDebug::Rede, " erro ret != bytesLivres: %u bytes não lidos\n", tamanho);
        return falhaImagem(origem, nrComando, "imagem do mapa ilegível");
    }
    // The server answers code 105 with the handler of 386, whose request is the one sent.
    const uint16_t pedido
        = nrComando == Comando::GetMapaImagemAntigo
                  && m_conf->getComando(nrTicket).nrComando == Comando::GetMapaImagem
              ? uint16_t(Comando::GetMapaImagem)
              : nrComando;
    // Checked after the bytes are read, so an unrequested picture does not stay on the connection.
    // Code 105 on a ticket that holds request 386 is compared as 386; on another ticket it stays
    // 105.
    if (!respondePedido(Q_FUNC_INFO, pedido, nrTicket))
        return 0;

    // City and state are turned into QString in the capture, since the char arrays end with this
    // call.
    decodificarImagem(nrTicket, bytes, ImagemLimitada::tipoMapa(), tr("Imagem do mapa"),
                      tr("Erro ao obter imagem do mapa."),
                      [this, nrTicket, cidade = QString::fromLatin1(cidade),
                       uf = QString::fromLatin1(uf)](const QPixmap &imagem) {
                          emit getMapaImagemOk(nrTicket, cidade, uf, imagem);
                      });
    return 0;
}

int32_t comandos::ack_getMapaEndereco(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getMapaEndereco()");
    // Entry k of every list belongs to the same candidate.
    QStringList ufs;
    QStringList cidades;
    QStringList ruas;
    QList<uint32_t> ceps;
    QList<double> longitudes;
    QList<double> latitudes;
    return repassarLista<elementoEndereco>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoEndereco &e) {
            // These texts are decoded as UTF-8, unlike the map's city and state: read as Latin-1,
            // "São" would come out as "SÃ£o".
            ufs.append(QString::fromUtf8(e.uf));
            cidades.append(QString::fromUtf8(e.cidade));
            ruas.append(QString::fromUtf8(e.rua));
            ceps.append(e.cep);
            longitudes.append(e.longitude);
            latitudes.append(e.latitude);
        },
        [&] { emit getMapaEnderecoOk(nrTicket, ufs, cidades, ruas, ceps, longitudes, latitudes); });
}
