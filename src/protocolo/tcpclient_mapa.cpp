#include "protocolo/tcpclient.h"

#include "sessao/cliconf.h"

#include <QLocale>

// Requests of the map image and the address search, sent on a temporary connection.

void tcpClient::getMapaImagem(QObject *solicitante, double latitude, double longitude,
                              uint64_t zoom, int width, int height)
{
    logRequisicao(Q_FUNC_INFO);
    // The pending command keeps the viewport asked for, so that the window can tell the
    // picture of its current viewport from one it has since moved away from.
    const QVariantList vista{latitude, longitude, quint64(zoom)};
    // The operator's name goes out as UTF-8, unlike the other families' texts.
    enviarRequisicao(Comando::GetMapaImagem, vista, solicitante, "ddLUUs",
                     {{latitude, 0},
                      {longitude, 1},
                      {zoom, 2},
                      {uint32_t(width), 3},
                      {uint32_t(height), 4},
                      {m_conf->getUsuario().toUtf8(), 5}});
}

void tcpClient::getMapaEndereco(QObject *solicitante, QString uf, QString cidade, QString rua,
                                uint32_t cep)
{
    logRequisicao(Q_FUNC_INFO);
    // The language chosen; an empty setting (the operating system's) names the one the
    // session runs in, the application's default locale.
    const QString idioma = m_conf->getIdioma().isEmpty() ? QLocale().name() : m_conf->getIdioma();
    // The address goes out as UTF-8, the language setting as Latin-1.
    enviarRequisicao(
        Comando::GetMapaEndereco, QVariant(), solicitante, "sssUs",
        {{uf.toUtf8(), 0}, {cidade.toUtf8(), 1}, {rua.toUtf8(), 2}, {cep, 3}, {idioma, 4}});
}
