/*
 * Asks the server for a vehicle's pictures: the last one, a new or stored one, or the list of
 * positions with pictures in a period. Just the request that orders a picture checks for a vehicle
 * first, and the list request keeps nothing in its record.
 */
#include "protocolo/tcpclient.h"

// Requests of the camera pictures family.

void tcpClient::getUltimaImagem(QObject *solicitante, uint32_t veioid, uint32_t imagem)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::GetUltimaImagem, veioid, solicitante, "UU",
                     {{veioid, 0}, {imagem, 1}});
}

void tcpClient::requisitarImagem(QObject *solicitante, uint32_t veioid, uint32_t imagem,
                                 uint8_t opcao1, uint8_t opcao2, uint8_t opcao3, uint8_t camera,
                                 uint8_t envio)
{
    logRequisicao(Q_FUNC_INFO);
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // A stored picture is recovered whole, whatever options the caller gave.
    if (imagem != 0)
        opcao1 = opcao2 = opcao3 = 1;
    // With picture 15 and options 0, 2, 3 the packet carries 1, 1, 1; with picture 0 the options
    // go as given. The camera and envio are never altered.
    enviarRequisicao(
        Comando::RequisitarImagem, veioid, solicitante, "UUuuuuu",
        {{veioid, 0}, {imagem, 1}, {opcao1, 2}, {opcao2, 3}, {opcao3, 4}, {camera, 5}, {envio, 6}});
}

void tcpClient::getListaPosImagem(QObject *solicitante, uint32_t veioid, QString inicio,
                                  QString fim, uint32_t quantidade)
{
    logRequisicao(Q_FUNC_INFO);
    // The limits of the period are sent as the caller wrote them, with no check of format or order
    // here.
    enviarRequisicao(Comando::GetListaPosImagem, QVariant(), solicitante, "UssU",
                     {{veioid, 0}, {inicio, 1}, {fim, 2}, {quantidade, 3}});
}
