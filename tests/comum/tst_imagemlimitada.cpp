#include "comum/imagemlimitada.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/imagemdeclarada.h"

#include <QBuffer>
#include <QTest>

#include <atomic>

// A picture from outside is decoded only when its declared size fits, and its size is read
// from the header alone.
class TesteImagemLimitada : public QObject
{
    Q_OBJECT

private slots:
    void ler_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("maximo");
        QTest::addColumn<int>("falha");
        QTest::addColumn<QSize>("tamanho");
        const QSize padrao = ImagemLimitada::limitePadrao();
        const auto comoInt = [](ImagemLimitada::Falha f) { return int(f); };
        QTest::newRow("no limite") << pngDeclarado(QSize(320, 200)) << QSize(320, 200)
                                   << comoInt(ImagemLimitada::Falha::Nenhuma) << QSize(320, 200);
        QTest::newRow("largura além")
            << pngDeclarado(QSize(321, 200)) << QSize(320, 200)
            << comoInt(ImagemLimitada::Falha::GrandeDemais) << QSize(321, 200);
        QTest::newRow("altura além")
            << pngDeclarado(QSize(320, 201)) << QSize(320, 200)
            << comoInt(ImagemLimitada::Falha::GrandeDemais) << QSize(320, 201);
        QTest::newRow("gigabytes declarados")
            << pngDeclarado(QSize(100000, 100000), true) << padrao
            << comoInt(ImagemLimitada::Falha::GrandeDemais) << QSize(100000, 100000);
        QTest::newRow("lado do padrão")
            << pngDeclarado(QSize(ImagemLimitada::LADO_MAXIMO, 2)) << padrao
            << comoInt(ImagemLimitada::Falha::Nenhuma) << QSize(ImagemLimitada::LADO_MAXIMO, 2);
        QTest::newRow("além do padrão")
            << pngDeclarado(QSize(2, ImagemLimitada::LADO_MAXIMO + 1), true) << padrao
            << comoInt(ImagemLimitada::Falha::GrandeDemais)
            << QSize(2, ImagemLimitada::LADO_MAXIMO + 1);
        QTest::newRow("cortada no limite")
            << pngDeclarado(QSize(300, 200), true) << padrao
            << comoInt(ImagemLimitada::Falha::Ilegivel) << QSize(300, 200);
        QTest::newRow("não é imagem") << QByteArray("nada de imagem") << padrao
                                      << comoInt(ImagemLimitada::Falha::Ilegivel) << QSize();
    }

    void ler()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, maximo);
        QFETCH(int, falha);
        QFETCH(QSize, tamanho);
        QBuffer origem;
        origem.setData(bytes);
        QVERIFY(origem.open(QIODevice::ReadOnly));
        const ImagemLimitada::Resultado r = ImagemLimitada::ler(&origem, maximo);
        QCOMPARE(int(r.falha), falha);
        QCOMPARE(r.tamanho, tamanho);
        QCOMPARE(r.imagem.isNull(), r.falha != ImagemLimitada::Falha::Nenhuma);
        if (r.falha == ImagemLimitada::Falha::Nenhuma)
            QCOMPARE(r.imagem.size(), tamanho);
        // Refused, no more than the header was read.
        if (r.falha == ImagemLimitada::Falha::GrandeDemais)
            QVERIFY2(origem.pos() <= 64, qPrintable(QString::number(origem.pos())));
        // The bytes alone give the same, with the default limit.
        if (maximo == ImagemLimitada::limitePadrao())
            QCOMPARE(int(ImagemLimitada::ler(bytes).falha), falha);
    }

    // Only the formats of a kind decode, and the size that counts is the format's own, not
    // what a container around it claims.
    void formatosDoTipo_data()
    {
        using F = ImagemLimitada::Formato;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("formatos");
        QTest::addColumn<QSize>("maximo");
        QTest::addColumn<int>("falha");
        QTest::addColumn<QSize>("tamanho");
        const int todos = int(ImagemLimitada::Tipo().formatos);
        const QSize foto = ImagemLimitada::limiteFotoMotorista();
        const auto comoInt = [](ImagemLimitada::Falha f) { return int(f); };
        QTest::newRow("ícone de 16 x 16 com PNG de 640 x 400")
            << icoQueMente(QSize(640, 400)) << todos << foto
            << comoInt(ImagemLimitada::Falha::Ilegivel) << QSize();
        QTest::newRow("ícone de 16 x 16 com PNG de 4096 x 16")
            << icoQueMente(QSize(4096, 16)) << todos << ImagemLimitada::limiteMapa()
            << comoInt(ImagemLimitada::Falha::Ilegivel) << QSize();
        QTest::newRow("PNG onde só JPEG") << pngDeclarado(QSize(20, 10)) << int(F::Jpeg) << foto
                                          << comoInt(ImagemLimitada::Falha::Ilegivel) << QSize();
        QTest::newRow("JPEG onde só JPEG")
            << jpegDeclarado(QSize(8, 8)) << int(F::Jpeg) << foto
            << comoInt(ImagemLimitada::Falha::Nenhuma) << QSize(8, 8);
        QTest::newRow("JPEG que declara além")
            << jpegDeclarado(QSize(321, 8)) << int(F::Jpeg) << foto
            << comoInt(ImagemLimitada::Falha::GrandeDemais) << QSize(321, 8);
        QTest::newRow("GIF de tela pequena e quadro grande")
            << gifDeclarado(QSize(16, 16), QSize(3000, 16)) << todos << ImagemLimitada::limiteMapa()
            << comoInt(ImagemLimitada::Falha::GrandeDemais) << QSize(3000, 16);
        QTest::newRow("GIF no limite")
            << gifDeclarado(QSize(16, 16), QSize(8, 8)) << todos << ImagemLimitada::limiteMapa()
            << comoInt(ImagemLimitada::Falha::Nenhuma) << QSize(16, 16);
        QTest::newRow("GIF onde não se aceita")
            << gifDeclarado(QSize(16, 16), QSize(8, 8)) << int(F::Png | F::Jpeg)
            << ImagemLimitada::limiteMapa() << comoInt(ImagemLimitada::Falha::Ilegivel) << QSize();
    }

    void formatosDoTipo()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, formatos);
        QFETCH(QSize, maximo);
        QFETCH(int, falha);
        QFETCH(QSize, tamanho);
        const ImagemLimitada::Resultado r = ImagemLimitada::ler(
            bytes, ImagemLimitada::Tipo(maximo, ImagemLimitada::Formatos(formatos)));
        QCOMPARE(int(r.falha), falha);
        QCOMPARE(r.tamanho, tamanho);
        if (r.falha == ImagemLimitada::Falha::Nenhuma)
            QCOMPARE(r.imagem.size(), tamanho);
        else
            QVERIFY(r.imagem.isNull());
    }

    // Beyond its pixels in all, a picture whose sides fit is refused too.
    void pixelsDoTipo()
    {
        const ImagemLimitada::Tipo tipo(QSize(100, 100), ImagemLimitada::Formato::Png, 100 * 50);
        QCOMPARE(int(ImagemLimitada::ler(pngDeclarado(QSize(100, 50)), tipo).falha),
                 int(ImagemLimitada::Falha::Nenhuma));
        QCOMPARE(int(ImagemLimitada::ler(pngDeclarado(QSize(100, 51)), tipo).falha),
                 int(ImagemLimitada::Falha::GrandeDemais));
    }

    // What the size does not tell: a JPEG's scans, each a pass over the whole picture, and a
    // PNG's bits a sample. Refused in one pass over the bytes, long before a decode of them
    // would end (20,000 scans of 2048 x 2048: ten seconds of decoding).
    void custoDoTipo_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("maximo");
        QTest::addColumn<int>("falha");
        using F = ImagemLimitada::Falha;
        const QSize mapa = ImagemLimitada::limiteMapa();
        const QSize foto = ImagemLimitada::limiteFotoMotorista();
        QTest::newRow("JPEG progressivo de 10 varreduras")
            << jpegProgressivo(QSize(2048, 2048), 10) << mapa << int(F::Nenhuma);
        QTest::newRow("JPEG no limite de varreduras")
            << jpegProgressivo(QSize(2048, 2048), ImagemLimitada::VARREDURAS_MAXIMAS) << mapa
            << int(F::Nenhuma);
        QTest::newRow("JPEG uma varredura além")
            << jpegProgressivo(QSize(2048, 2048), ImagemLimitada::VARREDURAS_MAXIMAS + 1) << mapa
            << int(F::Custosa);
        QTest::newRow("JPEG de 2.000 varreduras")
            << jpegProgressivo(QSize(2048, 2048), 2000) << mapa << int(F::Custosa);
        QTest::newRow("JPEG de 20.000 varreduras")
            << jpegProgressivo(QSize(2048, 2048), 20000) << mapa << int(F::Custosa);
        QTest::newRow("foto de 320 x 200 com 100.000 varreduras")
            << jpegProgressivo(foto, 100000) << foto << int(F::Custosa);
        // Qt's source manager would feed libjpeg the missing 65 KB two bytes at a time.
        QTest::newRow("JPEG com segmento além do fim")
            << jpegProgressivo(QSize(64, 64), 10).chopped(2) + QByteArray("\xFF\xFE\xFE\xFD", 4)
            << mapa << int(F::Ilegivel);
        QTest::newRow("PNG de 16 bits entrelaçado no limite de pixels")
            << pngEntrelacado16(QSize(2048, 2048)) << mapa << int(F::Custosa);
        QTest::newRow("PNG de 16 bits entrelaçado em metade dos pixels")
            << pngEntrelacado16(QSize(1448, 1448)) << mapa << int(F::Nenhuma);
    }

    void custoDoTipo()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, maximo);
        QFETCH(int, falha);
        // A deadline no honest picture meets: the verdict is the picture's cost, whatever the
        // machine gets done in the product's two seconds.
        const ImagemLimitada::Resultado r
            = ImagemLimitada::ler(bytes, maximo, ImagemLimitada::Prazo(ESPERA_MS));
        QCOMPARE(int(r.falha), falha);
        QCOMPARE(r.imagem.isNull(), falha != int(ImagemLimitada::Falha::Nenhuma));
        // Refused before any decoding starts: a deadline already past changes nothing.
        if (falha != int(ImagemLimitada::Falha::Nenhuma))
            QCOMPARE(int(ImagemLimitada::ler(bytes, maximo, ImagemLimitada::Prazo(0)).falha),
                     falha);
    }

    // A decode past its deadline, or called off from another thread, gives no picture, not
    // even what the decoder had read so far.
    void prazoEsgotado()
    {
        const QByteArray bytes = jpegProgressivo(QSize(2048, 2048), 10);
        const ImagemLimitada::Tipo tipo = ImagemLimitada::tipoMapa();
        QCOMPARE(int(ImagemLimitada::ler(bytes, tipo, ImagemLimitada::Prazo(ESPERA_MS)).falha),
                 int(ImagemLimitada::Falha::Nenhuma));
        const ImagemLimitada::Resultado vencido
            = ImagemLimitada::ler(bytes, tipo, ImagemLimitada::Prazo(0));
        QCOMPARE(int(vencido.falha), int(ImagemLimitada::Falha::Esgotada));
        QVERIFY(vencido.imagem.isNull());
        std::atomic_bool cancelado(true);
        QCOMPARE(int(ImagemLimitada::ler(
                         bytes, tipo, ImagemLimitada::Prazo(ImagemLimitada::PRAZO_MS, &cancelado))
                         .falha),
                 int(ImagemLimitada::Falha::Esgotada));
    }
};

VELTO_REGISTRAR_TESTE(TesteImagemLimitada)
#include "tst_imagemlimitada.moc"
