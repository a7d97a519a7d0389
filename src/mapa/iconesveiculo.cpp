// Map window: the vehicle pictures shared by every map.
#include "mapa/iconesveiculo.h"

#include "mapa/graphicsimagemitem.h"

#include <QHash>

namespace {

struct CacheIcones
{
    QHash<uint8_t, QImage> imagens;
    QHash<uint8_t, QPixmap> pixmaps;
    int leituras = 0;
};

CacheIcones &cache()
{
    // Built on first use and kept until the program ends. Nothing locks the hashes, so calls must
    // stay on one thread, the GUI thread because of the pixmaps.
    static CacheIcones instancia;
    return instancia;
}

} // namespace

QImage imagemVeiculo(uint8_t corIcone)
{
    CacheIcones &c = cache();
    const auto achada = c.imagens.constFind(corIcone);
    if (achada != c.imagens.constEnd())
        return achada.value();
    // Counts a failed load too, once per colour, since the empty image inserted below is found
    // next time.
    ++c.leituras;
    const QImage imagem(QStringLiteral(":/main/imagens/veiculo_%1.png").arg(corIcone));
    c.imagens.insert(corIcone, imagem);
    return imagem;
}

QPixmap pixmapVeiculo(uint8_t corIcone)
{
    CacheIcones &c = cache();
    const auto achado = c.pixmaps.constFind(corIcone);
    if (achado != c.pixmaps.constEnd())
        return achado.value();
    // Going through the image cache means a colour requested in both forms adds one reading.
    const QPixmap pixmap = graphicsImagemItem::pixmapDaImagem(imagemVeiculo(corIcone));
    c.pixmaps.insert(corIcone, pixmap);
    return pixmap;
}

int leiturasImagemVeiculo()
{
    return cache().leituras;
}
