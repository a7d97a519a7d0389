#include "comum/imagemlimitada.h"
#include "comum/observadorglobal.h"
#include "comum/tempocpu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIODevice>
#include <QImageReader>
#include <QPixmap>
#include <QThread>

#include <algorithm>
#include <cstring>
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

// The scans up to the end of the picture, counted up to one past 'limite'; -1 when a marker
// segment runs past the end of the bytes, which no whole picture does and which Qt's source
// manager would feed to libjpeg two bytes of a made-up end at a time (a 270-byte file: half
// a second). Outside a marker segment every byte but 0xFF is entropy-coded data (or garbage,
// which libjpeg skips too), so one pass finds every marker.
int varredurasJpeg(const QByteArray &b, int limite)
{
    int varreduras = 0;
    int i = 2;
    while (i + 1 < b.size() && varreduras <= limite) {
        if (quint8(b[i]) != 0xFF) {
            ++i;
            continue;
        }
        const int marca = quint8(b[i + 1]);
        // A stuffed zero, a fill byte, a restart or the arithmetic coder's temporary marker
        // carries no length.
        if (marca == 0xFF) {
            ++i;
            continue;
        }
        if (marca == 0x00 || marca == 0x01 || (marca >= 0xD0 && marca <= 0xD7)) {
            i += 2;
            continue;
        }
        if (marca == 0xD9)
            break;
        if (i + 4 > b.size())
            return -1;
        if (marca == 0xDA)
            ++varreduras;
        const int comprimento = medio(b, i + 2);
        if (comprimento < 2 || i + 2 + comprimento > b.size())
            return -1;
        i += 2 + comprimento;
    }
    return varreduras;
}

// The bytes a pixel takes once decoded: Qt gives a PNG of 16 bits a sample 64 bits a pixel.
int bytesPorPixelPng(const QByteArray &b)
{
    constexpr int PROFUNDIDADE = 24; // in IHDR: width, height, then the bits a sample
    return b.size() > PROFUNDIDADE && quint8(b[PROFUNDIDADE]) == 16 ? 8 : 4;
}

// What decoding costs beyond the pixels: a JPEG pays every scan in full; a PNG of 16 bits a
// sample takes twice the memory of the pixels the kind allows, and its decode more than
// twice the time (2048 x 2048 of them: half a second).
ImagemLimitada::Falha custo(ImagemLimitada::Formato formato, const QByteArray &b,
                            const QSize &tamanho, const ImagemLimitada::Tipo &tipo)
{
    using F = ImagemLimitada::Falha;
    switch (formato) {
    case ImagemLimitada::Formato::Jpeg: {
        const int varreduras = varredurasJpeg(b, ImagemLimitada::VARREDURAS_MAXIMAS);
        if (varreduras < 0)
            return F::Ilegivel;
        return varreduras <= ImagemLimitada::VARREDURAS_MAXIMAS ? F::Nenhuma : F::Custosa;
    }
    case ImagemLimitada::Formato::Png:
        return qint64(tamanho.width()) * tamanho.height() * bytesPorPixelPng(b) <= tipo.pixels * 4
                   ? F::Nenhuma
                   : F::Custosa;
    case ImagemLimitada::Formato::Gif:
        break;
    }
    return F::Nenhuma;
}

ObservadorGlobal &observadorLeitura()
{
    static ObservadorGlobal observador;
    return observador;
}

ObservadorGlobal &observadorTrecho()
{
    static ObservadorGlobal observador;
    return observador;
}

// The bytes as the decoder reads them, that fail every read once the deadline is past. Not a
// QBuffer, which Qt's JPEG handler would hand to libjpeg whole: this one goes a few
// kilobytes a read, so a decode that runs late meets the end of its data soon.
class LeituraComPrazo : public QIODevice
{
public:
    LeituraComPrazo(const QByteArray &bytes, const ImagemLimitada::Prazo &prazo)
        : m_bytes(bytes)
        , m_prazo(prazo)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool esgotada() const { return m_esgotada; }
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char *destino, qint64 maximo) override
    {
        if (m_prazo.esgotado()) {
            m_esgotada = true;
            return -1;
        }
        observadorTrecho().avisar();
        const qint64 n = qBound<qint64>(0, m_bytes.size() - pos(), maximo);
        std::memcpy(destino, m_bytes.constData() + pos(), size_t(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &m_bytes;
    const ImagemLimitada::Prazo &m_prazo;
    bool m_esgotada = false;
};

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

ImagemLimitada::Prazo::Prazo(int ms, const std::atomic_bool *cancelado)
    : m_fimNs(tempoCpuDaLinhaNs() + qint64(ms) * 1000000)
    , m_cancelado(cancelado)
{}

bool ImagemLimitada::Prazo::esgotado() const
{
    return (m_cancelado && m_cancelado->load()) || tempoCpuDaLinhaNs() >= m_fimNs;
}

namespace {

// The format and the size from the picture's first bytes: the format's header, when the kind
// takes the format and the size fits; none, with the reason in 'resultado', otherwise.
const Cabecalho *examinar(const QByteArray &inicio, const ImagemLimitada::Tipo &tipo,
                          ImagemLimitada::Resultado &resultado)
{
    const Cabecalho *cabecalho = formatoDe(inicio);
    if (!cabecalho || !tipo.formatos.testFlag(cabecalho->formato))
        return nullptr;
    resultado.tamanho = cabecalho->tamanho(inicio);
    if (!resultado.tamanho.isValid() || resultado.tamanho.isEmpty())
        return nullptr;
    if (!cabe(resultado.tamanho, tipo)) {
        resultado.falha = ImagemLimitada::Falha::GrandeDemais;
        return nullptr;
    }
    return cabecalho;
}

} // namespace

ImagemLimitada::Resultado ImagemLimitada::ler(QIODevice *origem, const Tipo &tipo,
                                              const Prazo &prazo)
{
    // Nothing past the header is read for a picture its header already refuses.
    Resultado resultado;
    if (!examinar(origem->peek(BYTES_CABECALHO), tipo, resultado))
        return resultado;
    const QByteArray bytes = origem->read(BYTES_MAXIMOS + 1);
    if (bytes.size() > BYTES_MAXIMOS)
        return Resultado();
    return ler(bytes, tipo, prazo);
}

ImagemLimitada::Resultado ImagemLimitada::ler(const QByteArray &bytes, const Tipo &tipo,
                                              const Prazo &prazo)
{
    observadorLeitura().avisar();
    Resultado resultado;
    const Cabecalho *cabecalho
        = examinar(QByteArray::fromRawData(bytes.constData(),
                                           int(qMin<qint64>(bytes.size(), BYTES_CABECALHO))),
                   tipo, resultado);
    if (!cabecalho)
        return resultado;
    const Falha falha = custo(cabecalho->formato, bytes, resultado.tamanho, tipo);
    if (falha != Falha::Nenhuma) {
        resultado.falha = falha;
        return resultado;
    }
    // Only the format told from the bytes decodes: no other handler gets to guess.
    LeituraComPrazo origem(bytes, prazo);
    QImageReader leitor(&origem, cabecalho->nome);
    leitor.setAutoDetectImageFormat(false);
    resultado.imagem = leitor.read();
    // A decoder whose data ended early may still give what it had: it is not the picture.
    if (origem.esgotada() || prazo.esgotado()) {
        resultado.imagem = QImage();
        resultado.falha = Falha::Esgotada;
        return resultado;
    }
    // What the header said is what was decoded; no handler grows the picture past it.
    if (!cabe(resultado.imagem.size(), Tipo(resultado.tamanho)))
        resultado.imagem = QImage();
    resultado.falha = resultado.imagem.isNull() ? Falha::Ilegivel : Falha::Nenhuma;
    return resultado;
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

ImagemLimitada::FormatosTela ImagemLimitada::formatosTela()
{
    FormatosTela formatos;
    const auto *aplicacao = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!aplicacao || QThread::currentThread() != aplicacao->thread())
        return formatos;
    QPixmap opaco(1, 1);
    opaco.fill(Qt::black);
    formatos.opaco = opaco.toImage().format();
    QPixmap transparente(1, 1);
    transparente.fill(Qt::transparent);
    formatos.transparente = transparente.toImage().format();
    return formatos;
}

namespace {

// Whether a picture of 32 bits a pixel with alpha has a pixel that is not opaque.
bool temTransparencia(const QImage &imagem)
{
    for (int y = 0; y < imagem.height(); ++y) {
        const auto *linha = reinterpret_cast<const QRgb *>(imagem.constScanLine(y));
        if (std::any_of(linha, linha + imagem.width(), [](QRgb p) { return qAlpha(p) != 255; }))
            return true;
    }
    return false;
}

} // namespace

QImage ImagemLimitada::paraTela(QImage imagem, const FormatosTela &formatos)
{
    if (imagem.isNull())
        return imagem;
    if (!imagem.hasAlphaChannel())
        return std::move(imagem).convertToFormat(formatos.opaco);
    imagem = std::move(imagem).convertToFormat(formatos.transparente);
    const bool trintaEDois = imagem.format() == QImage::Format_ARGB32_Premultiplied
                             || imagem.format() == QImage::Format_ARGB32;
    if (trintaEDois && !temTransparencia(imagem))
        return std::move(imagem).convertToFormat(formatos.opaco);
    return imagem;
}

void ImagemLimitada::setObservadorLeitura(std::function<void()> observador)
{
    observadorLeitura().definir(std::move(observador));
}

void ImagemLimitada::setObservadorTrecho(std::function<void()> observador)
{
    observadorTrecho().definir(std::move(observador));
}
