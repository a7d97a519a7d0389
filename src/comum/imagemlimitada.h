#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// Decodes a picture from outside (the server, a map service, a file the operator picks) only
// when the size its header declares fits a limit: a file of a few kilobytes can declare tens
// of thousands of pixels a side and cost gigabytes once decoded. Only the header is read
// before the size is known.
class ImagemLimitada
{
    Q_DECLARE_TR_FUNCTIONS(ImagemLimitada)

public:
    // Each side of the largest picture the client takes from outside unless a caller asks
    // for less: a map of a whole screen, with room to spare.
    static constexpr int LADO_MAXIMO = 8192;
    // Each kind of picture has the limit of its use, a few times the size it is shown at, so
    // that one just under it still decodes and converts for display in a fraction of a
    // second (one of 8192 x 8192 costs 256 MiB and seconds once converted for display).
    // The map window asks its servers for pictures of 600 x 600 pixels.
    static constexpr int LADO_MAPA = 2048;
    // A vehicle's camera takes pictures of full HD at most.
    static constexpr int LADO_CAMERA = 2048;
    // A driver's photo is kept at the size the driver editor imports.
    static constexpr int LARGURA_FOTO_MOTORISTA = 320;
    static constexpr int ALTURA_FOTO_MOTORISTA = 200;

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
    static QSize limiteMapa() { return QSize(LADO_MAPA, LADO_MAPA); }
    static QSize limiteCamera() { return QSize(LADO_CAMERA, LADO_CAMERA); }
    static QSize limiteFotoMotorista()
    {
        return QSize(LARGURA_FOTO_MOTORISTA, ALTURA_FOTO_MOTORISTA);
    }

    // The operator's words for a picture refused for its size.
    static QString textoGrandeDemais(const QSize &tamanho, const QSize &maximo);
};
