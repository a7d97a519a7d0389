#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

// Decodes a picture from outside (the server, a map service, a file the operator picks) only
// when the size its header declares fits a limit: a file of a few kilobytes can declare tens
// of thousands of pixels a side and cost gigabytes once decoded. Only the header is read
// before the size is known.
class ImagemLimitada
{
public:
    // Each side of the largest picture the client takes from outside unless a caller asks
    // for less: a map of a whole screen, with room to spare.
    static constexpr int LADO_MAXIMO = 8192;

    enum class Falha { Nenhuma, Ilegivel, GrandeDemais };

    struct Resultado
    {
        QImage imagem;
        // As the header declares it; invalid when it could not be read.
        QSize tamanho;
        Falha falha = Falha::Ilegivel;
    };

    // 'formato' as QImageReader takes it (empty: from the content).
    static Resultado ler(QIODevice *origem, const QSize &maximo = limitePadrao(),
                         const QByteArray &formato = QByteArray());
    static Resultado ler(const QByteArray &bytes, const QSize &maximo = limitePadrao());

    static QSize limitePadrao() { return QSize(LADO_MAXIMO, LADO_MAXIMO); }
};
