#include "protocolo/tcpclient.h"

// Requests of the custom-phrase family.

namespace {

// The status wanted is composed in a field of 255 bytes ended by a zero: a longer text is cut
// at the field, never read past it.
constexpr int TAM_STATUS = 255;

} // namespace

void tcpClient::carregaFrases(QObject *solicitante, QString status)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::CarregaFrases, QVariant(), solicitante, "s",
                     {{status.toLatin1().left(TAM_STATUS - 1), 0}});
}

// Id 0 asks the server for a new phrase; any other id updates that phrase.
void tcpClient::atualizaFrases(QObject *solicitante, int32_t id, QString status, QString titulo,
                               QString frase)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::AtualizaFrases, QVariant(), solicitante, "Usss",
                     {{id, 0}, {status, 1}, {titulo, 2}, {frase, 3}});
}

void tcpClient::apagaFrases(QObject *solicitante, int32_t id)
{
    requisicaoId(Q_FUNC_INFO, Comando::ApagaFrases, QVariant(), solicitante, uint32_t(id));
}
