#include "motoristas/fotomotorista.h"

#include <QBuffer>
#include <QImage>

bool fotoMotorista::codificar(const QPixmap &foto, QByteArray &saida, int limite)
{
    saida.clear();
    if (foto.isNull())
        return true;
    const QImage imagem = foto.toImage();
    // -1 is the writer's default quality; each step gives up some detail for size.
    for (const int qualidade : {-1, 60, 45, 30, 15, 5}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!imagem.save(&buffer, "JPG", qualidade))
            break;
        if (bytes.size() <= limite) {
            saida = bytes;
            return true;
        }
    }
    return false;
}
