// Map window: the picture fetched over HTTP from the MapServer or the map portal.
#include "comum/imagemlimitada.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QUrl>

#include <limits>

namespace {

// A map picture of 600 x 600 pixels is far smaller; a larger answer is not a picture.
constexpr qint64 TAMANHO_MAXIMO = 16 * 1024 * 1024;
// Passed to setTransferTimeout. Qt ends a stalled transfer as a cancelled one, so a timeout
// reaches imagemBaixada with the same error code as an abort.
constexpr int TEMPO_LIMITE_MS = 30000;

int comoInt(qint64 v)
{
    // A plain cast of 3000000000 would not fit a 32-bit int; here it becomes 2147483647.
    return int(std::min<qint64>(v, std::numeric_limits<int>::max()));
}

} // namespace

void sMapa::downloadFile()
{
    VELTO_LOG(SDebug::Metodos, "downloadFile()\n");
    const QUrl url(m_servidorAtual->getUrl());
    if (!url.isValid() || url.host().isEmpty()) {
        VELTO_LOG(SDebug::Metodos, "sem endereco para a imagem\n");
        return;
    }
    // Only the newest viewport's picture is wanted.
    if (QNetworkReply *anterior = m_download) {
        // Cleared before the abort because abort() emits finished at once: imagemBaixada then
        // finds that m_download is no longer this reply and returns without an error message.
        m_download = nullptr;
        anterior->abort();
    }
    // The pair of this and 0 is the one imagemBaixada hands to decodificar, so the two calls must
    // keep the same values.
    m_imagens->descartar(this, 0);
    QNetworkRequest pedido(url);
    pedido.setTransferTimeout(TEMPO_LIMITE_MS);
    QNetworkReply *resposta = m_rede->get(pedido);
    m_download = resposta;
    connect(resposta, &QNetworkReply::downloadProgress, this,
            [this, resposta](qint64 recebidos, qint64 total) {
                // Here m_download still points to the reply, so this abort is reported to the
                // operator as a failure, unlike one made for a newer request.
                if (recebidos > TAMANHO_MAXIMO || total > TAMANHO_MAXIMO) {
                    resposta->abort();
                    return;
                }
                // Qt gives -1 as the total when the server states no length; the bar is then left
                // alone.
                if (total > 0)
                    updateDataReadProgress(comoInt(recebidos), comoInt(total));
            });
    connect(resposta, &QNetworkReply::finished, this,
            [this, resposta] { imagemBaixada(resposta); });
}

void sMapa::imagemBaixada(QNetworkReply *resposta)
{
    // Deferred because this runs inside the reply's own signal; deleting it here would destroy the
    // sender.
    resposta->deleteLater();
    m_barraProgresso->hide();
    if (resposta->error() == QNetworkReply::OperationCanceledError && m_download != resposta)
        return; // replaced by a newer request
    if (resposta->error() != QNetworkReply::NoError) {
        VELTO_LOG(SDebug::Metodos, "erro: %s\n", qPrintable(resposta->errorString()));
        mostrarMensagem(
            tr("Falha ao obter o mapa: %1").arg(trechoLegivel::de(resposta->errorString())), 5000);
        return;
    }
    // The read is capped as well, so no more than the maximum reaches the decoder whatever the
    // progress signals reported.
    m_imagens->decodificar(
        this, 0, resposta->read(TAMANHO_MAXIMO), ImagemLimitada::tipoMapa(),
        [this](const ImagemLimitada::Resultado &lida) { imagemDecodificada(lida); });
}

void sMapa::imagemDecodificada(const ImagemLimitada::Resultado &lida)
{
    if (lida.falha == ImagemLimitada::Falha::GrandeDemais) {
        mostrarMensagem(tr("O servidor de mapas enviou uma imagem grande demais (%1 x %2).")
                            .arg(lida.tamanho.width())
                            .arg(lida.tamanho.height()),
                        5000);
        return;
    }
    // Tested after GrandeDemais, which has a message of its own with the size; the other failures
    // share this one, and the old picture stays.
    if (lida.falha != ImagemLimitada::Falha::Nenhuma) {
        mostrarMensagem(tr("O servidor de mapas não enviou uma imagem."), 5000);
        return;
    }
    instalarImagem(QPixmap::fromImage(lida.imagem));
}
