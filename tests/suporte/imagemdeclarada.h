#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QtEndian>
#include <QtGlobal>

// A PNG of one chunk of each kind the decoder needs, around 'dados' (the filtered rows, already
// compressed) and an image header of the given size and sample layout.
inline QByteArray pngMontado(const QSize &tamanho, int bits, int cor, bool entrelacado,
                             const QByteArray &dados)
{
    const auto crc32 = [](const QByteArray &bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (const char c : bytes) {
            crc ^= quint8(c);
            for (int i = 0; i < 8; ++i)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    };
    const auto bloco = [&crc32](const QByteArray &tipo, const QByteArray &corpoDados) {
        QByteArray saida(4, '\0');
        qToBigEndian<quint32>(quint32(corpoDados.size()), saida.data());
        const QByteArray corpo = tipo + corpoDados;
        QByteArray crc(4, '\0');
        qToBigEndian<quint32>(crc32(corpo), crc.data());
        return saida + corpo + crc;
    };
    QByteArray cabecalho(13, '\0');
    qToBigEndian<quint32>(quint32(tamanho.width()), cabecalho.data());
    qToBigEndian<quint32>(quint32(tamanho.height()), cabecalho.data() + 4);
    cabecalho[8] = char(bits);
    cabecalho[9] = char(cor);
    cabecalho[12] = entrelacado ? 1 : 0;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bloco("IHDR", cabecalho) + bloco("IDAT", dados)
           + bloco("IEND", QByteArray());
}

// A black PNG of any size (one bit a pixel, grey) in a few kilobytes: the rows are all zero
// and compress a thousandfold. 'cortado' gives only the first rows of pixels, so that the
// header still declares the size but no decoder can finish the picture.
inline QByteArray pngDeclarado(const QSize &tamanho, bool cortado = false)
{
    // Each row: its filter byte, then the pixels.
    const qint64 linha = 1 + (qint64(tamanho.width()) + 7) / 8;
    const int linhas = cortado ? qMin(tamanho.height(), 4) : tamanho.height();
    return pngMontado(tamanho, 1, 0, false,
                      qCompress(QByteArray(int(linha * linhas), '\0')).mid(4));
}

// A transparent black PNG of 16 bits a sample (RGBA), whole and valid, in the seven passes of
// interlacing: the most a PNG costs its decoder a pixel.
inline QByteArray pngEntrelacado16(const QSize &tamanho)
{
    static const int passos[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const int bytesPixel = 8;
    qint64 total = 0;
    for (const auto &p : passos) {
        const qint64 colunas = (tamanho.width() - p[0] + p[2] - 1) / p[2];
        const qint64 linhas = (tamanho.height() - p[1] + p[3] - 1) / p[3];
        if (colunas > 0 && linhas > 0)
            total += linhas * (1 + colunas * bytesPixel);
    }
    return pngMontado(tamanho, 16, 6, true, qCompress(QByteArray(int(total), '\0')).mid(4));
}

// A grey progressive JPEG of 'tamanho' whose first scan gives every block its DC and each of
// the 'varreduras' - 1 that follow runs over every block again with nothing to add (the AC
// band as runs of empty blocks): a few bytes a scan, each a pass over the whole picture.
inline QByteArray jpegProgressivo(const QSize &tamanho, int varreduras)
{
    const auto segmento = [](quint8 marca, const QByteArray &corpo) {
        QByteArray s(4, '\0');
        s[0] = char(0xFF);
        s[1] = char(marca);
        qToBigEndian<quint16>(quint16(corpo.size() + 2), s.data() + 2);
        return s + corpo;
    };
    // A Huffman table of one symbol whose code is the single bit 0.
    const auto tabela = [](quint8 classe, quint8 simbolo) {
        QByteArray t(1 + 16 + 1, '\0');
        t[0] = char(classe << 4);
        t[1] = 1;
        t[17] = char(simbolo);
        return t;
    };
    const auto varredura = [](quint8 inicio, quint8 fim) {
        return QByteArray("\x01\x01\x00", 3) + char(inicio) + char(fim) + char(0);
    };
    QByteArray quadro(6, '\0');
    quadro[0] = 8;
    qToBigEndian<quint16>(quint16(tamanho.height()), quadro.data() + 1);
    qToBigEndian<quint16>(quint16(tamanho.width()), quadro.data() + 3);
    quadro[5] = 1;
    quadro += QByteArray("\x01\x11\x00", 3);
    const qint64 blocos = qint64((tamanho.width() + 7) / 8) * ((tamanho.height() + 7) / 8);

    // DC: the bit 0 (no difference) for every block, padded with ones.
    QByteArray dc(int((blocos + 7) / 8), '\0');
    if (blocos % 8)
        dc[dc.size() - 1] = char(0xFF >> (blocos % 8));
    if (quint8(dc.back()) == 0xFF)
        dc += '\0';
    // AC: runs of 32767 empty blocks (EOB14, code 0, fourteen extra bits of one), enough of
    // them to cover the picture, padded with ones; each 0xFF byte is stuffed.
    QByteArray ac;
    quint32 acumulado = 0;
    int bits = 0;
    const auto escrever = [&](quint32 valor, int n) {
        acumulado = (acumulado << n) | valor;
        bits += n;
        while (bits >= 8) {
            const char byte = char((acumulado >> (bits - 8)) & 0xFF);
            ac += byte;
            if (quint8(byte) == 0xFF)
                ac += '\0';
            bits -= 8;
        }
    };
    for (qint64 feitos = 0; feitos < blocos; feitos += 32767)
        escrever(0x3FFF, 15);
    if (bits > 0)
        escrever((1u << (8 - bits)) - 1, 8 - bits);
    const QByteArray repetida = segmento(0xDA, varredura(1, 63)) + ac;

    QByteArray bytes("\xFF\xD8", 2);
    bytes += segmento(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    bytes += segmento(0xC2, quadro);
    bytes += segmento(0xC4, tabela(0, 0x00));
    bytes += segmento(0xC4, tabela(1, 0xE0));
    bytes += segmento(0xDA, varredura(0, 0)) + dc;
    bytes.reserve(bytes.size() + repetida.size() * (varreduras - 1) + 2);
    for (int i = 1; i < varreduras; ++i)
        bytes += repetida;
    return bytes + QByteArray("\xFF\xD9", 2);
}

// A JPEG of a few hundred bytes whose header declares 'tamanho' (up to 65535 a side): its
// scan data is that of an 8 x 8 picture, so no decoder can finish it at the declared size.
inline QByteArray jpegDeclarado(const QSize &tamanho)
{
    QImage pequena(8, 8, QImage::Format_RGB32);
    pequena.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pequena.save(&buffer, "JPG");
    // Start of frame (baseline): marker, length, precision, then height and width.
    const int quadro = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (quadro < 0)
        return QByteArray();
    qToBigEndian<quint16>(quint16(tamanho.height()), bytes.data() + quadro + 5);
    qToBigEndian<quint16>(quint16(tamanho.width()), bytes.data() + quadro + 7);
    return bytes;
}

// An icon whose directory claims 'declarado' and whose one image is a whole PNG of 'real'
// pixels: Qt's icon handler reports the directory's size and decodes the PNG at its own.
inline QByteArray icoQueMente(const QSize &real, const QSize &declarado = QSize(16, 16))
{
    const QByteArray imagem = pngDeclarado(real);
    QByteArray bytes(22, '\0');
    qToLittleEndian<quint16>(1, bytes.data() + 2); // an icon
    qToLittleEndian<quint16>(1, bytes.data() + 4); // one image
    bytes[6] = char(declarado.width() % 256);
    bytes[7] = char(declarado.height() % 256);
    qToLittleEndian<quint16>(1, bytes.data() + 10);  // planes
    qToLittleEndian<quint16>(32, bytes.data() + 12); // bits a pixel
    qToLittleEndian<quint32>(quint32(imagem.size()), bytes.data() + 14);
    qToLittleEndian<quint32>(22, bytes.data() + 18); // where the image starts
    return bytes + imagem;
}

// A GIF whose logical screen is 'tela' and whose first frame, at the origin, is 'quadro'
// (without a pixel of data: only the sizes matter).
inline QByteArray gifDeclarado(const QSize &tela, const QSize &quadro)
{
    QByteArray bytes("GIF89a");
    const auto lado = [&bytes](int valor) {
        bytes.append(char(valor & 0xFF)).append(char((valor >> 8) & 0xFF));
    };
    lado(tela.width());
    lado(tela.height());
    bytes.append(char(0x80)).append(2, '\0'); // a global table of two colours
    bytes.append(QByteArray("\0\0\0\xFF\xFF\xFF", 6));
    bytes.append(char(0x2C)); // the frame
    lado(0);
    lado(0);
    lado(quadro.width());
    lado(quadro.height());
    bytes.append('\0');
    // Codes of two bits: clear, then end.
    bytes.append(QByteArray("\x02\x01\x2C\x00\x3B", 5));
    return bytes;
}

// Collects the messages Qt logs while it lives (a decoder's complaints about a picture cut
// short among them: they tell that the decoder ran), then passes them on as before.
class MensagensQt
{
public:
    MensagensQt()
    {
        s_vistas.clear();
        s_anterior = qInstallMessageHandler(&MensagensQt::guardar);
    }
    ~MensagensQt() { qInstallMessageHandler(s_anterior); }
    MensagensQt(const MensagensQt &) = delete;
    MensagensQt &operator=(const MensagensQt &) = delete;

    static QStringList contendo(const QString &trecho)
    {
        return s_vistas.filter(trecho, Qt::CaseInsensitive);
    }

private:
    static void guardar(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
    {
        s_vistas.append(texto);
        if (s_anterior)
            s_anterior(tipo, contexto, texto);
    }

    static inline QtMessageHandler s_anterior = nullptr;
    static inline QStringList s_vistas;
};
