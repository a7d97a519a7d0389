// Map window: the vehicle pictures shared by every map.
#include "mapa/iconesveiculo.h"

#include <QHash>

namespace {

struct CacheIcones
{
    QHash<uint8_t, QImage> imagens;
    int leituras = 0;
};

CacheIcones &cache()
{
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
    ++c.leituras;
    const QImage imagem(QStringLiteral(":/main/imagens/veiculo_%1.png").arg(corIcone));
    c.imagens.insert(corIcone, imagem);
    return imagem;
}

int leiturasImagemVeiculo()
{
    return cache().leituras;
}
