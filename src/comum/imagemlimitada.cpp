#include "comum/imagemlimitada.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <limits>

namespace {

// Looked at before decoding: a JPEG's frame header may follow some segments of metadata.
constexpr qint64 BYTES_CABECALHO = 512 * 1024;

int grande(const QByteArray &b, int i)
{
    const quint32 valor = quint32(quint8(b[i])) << 24 | quint32(quint8(b[i + 1])) << 16
                          | quint32(quint8(b[i + 2])) << 8 | quint32(quint8(b[i + 3]));
    return int(std::min<quint32>(valor, std::numeric_limits<int>::max()));
}

int medio(const QByteArray &b, int i)
{
    return quint8(b[i]) << 8 | quint8(b[i + 1]);
}

int medioInvertido(const QByteArray &b, int i)
{
    return quint8(b[i]) | quint8(b[i + 1]) << 8;
}

// The image header chunk must come first.
QSize tamanhoPng(const QByteArray &b)
{
    if (b.size() < 24 || b.mid(12, 4) != "IHDR")
        return QSize();
    return QSize(grande(b, 16), grande(b, 20));
}

// The first frame header; a scan or the end before it leaves the size unknown.
QSize tamanhoJpeg(const QByteArray &b)
{
    int i = 2;
    while (i + 4 <= b.size()) {
        if (quint8(b[i]) != 0xFF)
            return QSize();
        const int marca = quint8(b[i + 1]);
        if (marca == 0xFF) { // fill byte
            ++i;
            continue;
        }
        i += 2;
        if (marca == 0x01 || (marca >= 0xD0 && marca <= 0xD7)) // markers without a length
            continue;
        const bool quadro
            = marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC;
        // Length, precision, then height and width.
        if (quadro)
            return i + 7 <= b.size() ? QSize(medio(b, i + 5), medio(b, i + 3)) : QSize();
        const int comprimento = medio(b, i);
        if (marca == 0xDA || marca == 0xD9 || comprimento < 2)
            return QSize();
        i += comprimento;
    }
    return QSize();
}

// The logical screen, grown to the first frame: only the first frame is decoded, and a
// frame that overflows a screen (or a screen of no size) is allocated at the frame's extent.
QSize tamanhoGif(const QByteArray &b)
{
    if (b.size() < 13)
        return QSize();
    int i = 13;
    const int campos = quint8(b[10]);
    if (campos & 0x80) // global colour table
        i += 3 << ((campos & 7) + 1);
    while (i < b.size()) {
        const int bloco = quint8(b[i]);
        if (bloco == 0x2C) { // image descriptor: left, top, width, height
            if (i + 9 > b.size())
                return QSize();
            return QSize(
                std::max(medioInvertido(b, 6), medioInvertido(b, i + 1) + medioInvertido(b, i + 5)),
                std::max(medioInvertido(b, 8),
                         medioInvertido(b, i + 3) + medioInvertido(b, i + 7)));
        }
        if (bloco != 0x21) // an extension, or nothing readable
            return QSize();
        i += 2;
        while (i < b.size() && b[i] != 0)
            i += 1 + quint8(b[i]);
        ++i;
    }
    return QSize();
}

struct Cabecalho
{
    ImagemLimitada::Formato formato;
    QByteArray nome; // as QImageReader takes it
    QSize (*tamanho)(const QByteArray &);
    QByteArray assinatura;
};

const Cabecalho *formatoDe(const QByteArray &bytes)
{
    static const Cabecalho conhecidos[] = {
        {ImagemLimitada::Formato::Png, "png", &tamanhoPng, QByteArray("\x89PNG\r\n\x1a\n", 8)},
        {ImagemLimitada::Formato::Jpeg, "jpeg", &tamanhoJpeg, QByteArray("\xFF\xD8\xFF", 3)},
        {ImagemLimitada::Formato::Gif, "gif", &tamanhoGif, QByteArray("GIF87a")},
        {ImagemLimitada::Formato::Gif, "gif", &tamanhoGif, QByteArray("GIF89a")},
    };
    const auto achado
        = std::find_if(std::begin(conhecidos), std::end(conhecidos),
                       [&bytes](const Cabecalho &c) { return bytes.startsWith(c.assinatura); });
    return achado == std::end(conhecidos) ? nullptr : achado;
}

bool cabe(const QSize &tamanho, const ImagemLimitada::Tipo &tipo)
{
    return tamanho.width() <= tipo.maximo.width() && tamanho.height() <= tipo.maximo.height()
           && qint64(tamanho.width()) * tamanho.height() <= tipo.pixels;
}

} // namespace

ImagemLimitada::Resultado ImagemLimitada::ler(QIODevice *origem, const Tipo &tipo)
{
    Resultado resultado;
    const QByteArray inicio = origem->peek(BYTES_CABECALHO);
    const Cabecalho *cabecalho = formatoDe(inicio);
    if (!cabecalho || !tipo.formatos.testFlag(cabecalho->formato))
        return resultado;
    resultado.tamanho = cabecalho->tamanho(inicio);
    if (!resultado.tamanho.isValid() || resultado.tamanho.isEmpty())
        return resultado;
    if (!cabe(resultado.tamanho, tipo)) {
        resultado.falha = Falha::GrandeDemais;
        return resultado;
    }
    // Only the format told from the bytes decodes: no other handler gets to guess.
    QImageReader leitor(origem, cabecalho->nome);
    leitor.setAutoDetectImageFormat(false);
    resultado.imagem = leitor.read();
    // What the header said is what was decoded; no handler grows the picture past it.
    if (!cabe(resultado.imagem.size(), Tipo(resultado.tamanho)))
        resultado.imagem = QImage();
    resultado.falha = resultado.imagem.isNull() ? Falha::Ilegivel : Falha::Nenhuma;
    return resultado;
}

ImagemLimitada::Resultado ImagemLimitada::ler(const QByteArray &bytes, const Tipo &tipo)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ler(&buffer, tipo);
}

QString ImagemLimitada::textoGrandeDemais(const QSize &tamanho, const QSize &maximo)
{
    return tr("A imagem tem %1 x %2 pixels, mais do que os %3 x %4 aceitos para ela. Ela não "
              "foi aberta.")
        .arg(tamanho.width())
        .arg(tamanho.height())
        .arg(maximo.width())
        .arg(maximo.height());
}
