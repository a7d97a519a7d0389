#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A picture of one colour, encoded in the format as a camera, the map server or a driver's
// photo would store it.
inline QByteArray imagemCodificada(int largura, int altura, const char *formato = "PNG")
{
    QImage quadro(largura, altura, QImage::Format_RGB32);
    quadro.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    quadro.save(&saida, formato);
    return bytes;
}
