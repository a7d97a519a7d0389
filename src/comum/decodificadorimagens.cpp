/*
 * Hands picture bytes to a small thread pool and brings each result back by a queued call, so the
 * workers themselves never touch the map of views or the counters. A new request for a view raises
 * the flag of the one before and takes the next generation number. Superseded requests still come
 * back to be counted out, but only the current number is delivered.
 */
#include "comum/decodificadorimagens.h"

#include <QMetaObject>

DecodificadorImagens::DecodificadorImagens(QObject *parent)
    : QObject(parent)
{
    m_trabalhadores.setMaxThreadCount(TRABALHADORES);
}

DecodificadorImagens::~DecodificadorImagens()
{
    for (const Vista &vista : qAsConst(m_vistas))
        vista.cancelado->store(true);
    m_trabalhadores.clear();
    // What the workers post back afterwards is discarded with this object.
    m_trabalhadores.waitForDone();
}

void DecodificadorImagens::decodificar(QObject *vista, int canal, const QByteArray &bytes,
                                       const ImagemLimitada::Tipo &tipo, const Entrega &entregar)
{
    const Chave chave(vista, canal);
    Vista &estado = m_vistas[chave];
    if (estado.cancelado)
        estado.cancelado->store(true); // superseded
    estado.cancelado = std::make_shared<std::atomic_bool>(false);
    ++estado.emCurso;
    ++m_pendentes;
    // A null QPointer may mean no view was given or that it was destroyed since, so temVista
    // records which.
    const Pedido pedido{chave, ++estado.geracao, vista, vista != nullptr, entregar};
    const std::shared_ptr<std::atomic_bool> cancelado = estado.cancelado;
    const int prazo = m_prazoMs;
    // In the formats a pixmap takes as they are: a 16-bit PNG or a grey JPEG would otherwise
    // be converted on the GUI thread, pixel by pixel.
    const ImagemLimitada::FormatosTela formatos = m_formatos;
    m_trabalhadores.start([this, pedido, bytes, tipo, cancelado, prazo, formatos] {
        ImagemLimitada::Resultado resultado;
        // Kept when the request was called off before its turn; it is posted all the same, or the
        // counts would never come down.
        resultado.falha = ImagemLimitada::Falha::Esgotada;
        if (!cancelado->load()) {
            resultado
                = ImagemLimitada::ler(bytes, tipo, ImagemLimitada::Prazo(prazo, cancelado.get()));
            resultado.imagem = ImagemLimitada::paraTela(std::move(resultado.imagem), formatos);
        }
        QMetaObject::invokeMethod(
            this, [this, pedido, resultado] { concluir(pedido, resultado); }, Qt::QueuedConnection);
    });
}

void DecodificadorImagens::descartar(const QObject *vista, int canal)
{
    const auto estado = m_vistas.find(Chave(vista, canal));
    if (estado == m_vistas.end())
        return;
    estado->cancelado->store(true);
    // With request 3 under way the number becomes 4, so 3 no longer matches, and the next request
    // takes 5.
    ++estado->geracao;
}

void DecodificadorImagens::concluir(const Pedido &pedido,
                                    const ImagemLimitada::Resultado &resultado)
{
    const auto vista = m_vistas.find(pedido.chave);
    const bool atual = vista != m_vistas.end() && vista->geracao == pedido.geracao;
    // The entry lives while a request is out, so numbers cannot restart and match a stale one.
    if (vista != m_vistas.end() && --vista->emCurso == 0)
        m_vistas.erase(vista);
    --m_pendentes;
    if (atual && (!pedido.temVista || pedido.vigia))
        pedido.entregar(resultado);
    // Tested after the delivery, which may itself have asked for another picture.
    if (m_pendentes == 0)
        emit ocioso();
}
