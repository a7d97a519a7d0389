#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFlags>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>

class QIODevice;

// Decodes a picture from outside (the server, a map service, a file the operator picks) only
// in a format its kind needs and only when its real size fits the kind's limit: a file of a
// few kilobytes can declare tens of thousands of pixels a side and cost gigabytes once
// decoded, and a container (an icon's directory) can claim a size its embedded picture does
// not have. The format is told from the bytes and the size from the format's own header
// (PNG's IHDR, JPEG's frame, GIF's screen and first frame), read before anything is decoded.
// What the size does not tell is checked too, in one pass over the bytes: a progressive JPEG
// pays a pass over the whole picture for every scan, and a PNG of 16 bits a sample decodes
// to twice the memory of one of 8. Every decode has a deadline; past it, the picture is given
// up. Reentrant: a worker thread may decode while another does.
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

    // The most scans a JPEG may have. libjpeg's own progressions have ten (eighteen for
    // four components); each scan runs over every block of the picture again, so a few
    // bytes a scan buy thousands of passes: 2,000 scans of 2048 x 2048 in 46 KB cost a
    // second of decoding, 20,000 ten.
    static constexpr int VARREDURAS_MAXIMAS = 64;
    // The processor time a decode may take: an honest picture of any kind takes a fraction of
    // it (2048 x 2048 pixels: a tenth to a third of a second).
    static constexpr int PRAZO_MS = 2000;

    enum class Formato { Png = 0x1, Jpeg = 0x2, Gif = 0x4 };
    Q_DECLARE_FLAGS(Formatos, Formato)

    // What a kind of picture may be: its formats, the largest size of each side and the
    // most pixels in all (no fewer than the sides allow, unless given).
    struct Tipo
    {
        // Implicit, so that a size alone names the default formats.
        Tipo(const QSize &maximo = limitePadrao(),
             Formatos formatos = Formatos(Formato::Png) | Formato::Jpeg | Formato::Gif,
             qint64 pixels = 0)
            : maximo(maximo)
            , formatos(formatos)
            , pixels(pixels > 0 ? pixels : qint64(maximo.width()) * maximo.height())
        {}
        QSize maximo;
        Formatos formatos;
        qint64 pixels;
    };

    // Ends a decode: past its deadline, or once another thread sets the flag it watches. The
    // deadline counts the processor time of the thread that makes it, which must be the one
    // that decodes: what the picture costs, however busy the machine is.
    class Prazo
    {
    public:
        Prazo(int ms = PRAZO_MS, const std::atomic_bool *cancelado = nullptr);
        bool esgotado() const;

    private:
        qint64 m_fimNs;
        const std::atomic_bool *m_cancelado;
    };

    // Custosa: its size fits, but not what decoding it would cost (scans, bits a sample).
    // Esgotada: the decode ran past its deadline or was called off.
    enum class Falha { Nenhuma, Ilegivel, GrandeDemais, Custosa, Esgotada };

    struct Resultado
    {
        QImage imagem;
        // As the format's own header gives it; invalid when it could not be read.
        QSize tamanho;
        Falha falha = Falha::Ilegivel;
    };

    // Reads the device whole once its header passed (at most BYTES_MAXIMOS; a longer one is
    // unreadable).
    static Resultado ler(QIODevice *origem, const Tipo &tipo = Tipo(),
                         const Prazo &prazo = Prazo());
    static Resultado ler(const QByteArray &bytes, const Tipo &tipo = Tipo(),
                         const Prazo &prazo = Prazo());
    // The largest encoded picture read from a device: twice the largest the server may send.
    static constexpr qint64 BYTES_MAXIMOS = 32 * 1024 * 1024;

    static QSize limitePadrao() { return QSize(LADO_MAXIMO, LADO_MAXIMO); }
    static QSize limiteMapa() { return QSize(LADO_MAPA, LADO_MAPA); }
    static QSize limiteCamera() { return QSize(LADO_CAMERA, LADO_CAMERA); }
    static QSize limiteFotoMotorista()
    {
        return QSize(LARGURA_FOTO_MOTORISTA, ALTURA_FOTO_MOTORISTA);
    }

    // The map services give PNG, JPEG or GIF.
    static Tipo tipoMapa() { return Tipo(limiteMapa()); }
    static Tipo tipoCamera()
    {
        return Tipo(limiteCamera(), Formatos(Formato::Png) | Formato::Jpeg);
    }
    // As the server keeps it; the operator imports JPEG files only.
    static Tipo tipoFotoMotorista()
    {
        return Tipo(limiteFotoMotorista(), Formatos(Formato::Png) | Formato::Jpeg);
    }
    static Tipo tipoArquivoFotoMotorista() { return Tipo(limiteFotoMotorista(), Formato::Jpeg); }

    // The operator's words for a picture refused for its size.
    static QString textoGrandeDemais(const QSize &tamanho, const QSize &maximo);

    // The formats the screen's pixmaps hold pictures in, opaque and with transparency: a
    // picture in another format is converted when it becomes a pixmap (QPixmap::fromImage),
    // on the GUI thread, as it is painted.
    struct FormatosTela
    {
        QImage::Format opaco = QImage::Format_RGB32;
        QImage::Format transparente = QImage::Format_ARGB32_Premultiplied;
    };
    // Asked of the screen on the GUI thread; elsewhere, or with no screen, those of a screen of
    // 24 or 32 bits.
    static FormatosTela formatosTela();
    // The picture in the format of its kind the screen takes as it is: one whose every pixel
    // is opaque in the opaque format, so that no pixel is looked at again on the GUI thread.
    // Done where the picture was decoded, off the GUI thread.
    static QImage paraTela(QImage imagem, const FormatosTela &formatos);

    // Called on the decoding thread as each picture's bytes are read, before anything is
    // examined: a test sees where pictures decode and holds a decode there. Empty by default.
    static void setObservadorLeitura(std::function<void()> observador);
    // Called on the decoding thread each time the decoder is handed a part of the bytes, once
    // the deadline let it through: a test counts what a decode read after its deadline or its
    // calling off, and can spend the decode's time there. Empty by default.
    static void setObservadorTrecho(std::function<void()> observador);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ImagemLimitada::Formatos)
