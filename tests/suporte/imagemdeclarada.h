#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QtEndian>
#include <QtGlobal>

// A black PNG of any size (one bit a pixel, grey) in a few kilobytes: the rows are all zero
// and compress a thousandfold. 'cortado' gives only the first rows of pixels, so that the
// header still declares the size but no decoder can finish the picture.
inline QByteArray pngDeclarado(const QSize &tamanho, bool cortado = false)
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
    const auto bloco = [&crc32](const QByteArray &tipo, const QByteArray &dados) {
        QByteArray saida(4, '\0');
        qToBigEndian<quint32>(quint32(dados.size()), saida.data());
        const QByteArray corpo = tipo + dados;
        QByteArray crc(4, '\0');
        qToBigEndian<quint32>(crc32(corpo), crc.data());
        return saida + corpo + crc;
    };
    QByteArray cabecalho(13, '\0');
    qToBigEndian<quint32>(quint32(tamanho.width()), cabecalho.data());
    qToBigEndian<quint32>(quint32(tamanho.height()), cabecalho.data() + 4);
    cabecalho[8] = 1; // bits a pixel
    cabecalho[9] = 0; // grey
    // Each row: its filter byte, then the pixels.
    const qint64 linha = 1 + (qint64(tamanho.width()) + 7) / 8;
    const int linhas = cortado ? qMin(tamanho.height(), 4) : tamanho.height();
    const QByteArray pixels = qCompress(QByteArray(int(linha * linhas), '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bloco("IHDR", cabecalho) + bloco("IDAT", pixels)
           + bloco("IEND", QByteArray());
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
    bytes.append(char(0x80)).append(2, '\0');     // a global table of two colours
    bytes.append(QByteArray("\0\0\0\xFF\xFF\xFF", 6));
    bytes.append(char(0x2C));                       // the frame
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
