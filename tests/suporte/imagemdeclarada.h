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
