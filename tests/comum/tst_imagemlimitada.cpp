#include "comum/imagemlimitada.h"
#include "suporte/executor.h"
#include "suporte/imagemdeclarada.h"

#include <QBuffer>
#include <QTest>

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
        QTest::newRow("largura além") << pngDeclarado(QSize(321, 200)) << QSize(320, 200)
                                      << comoInt(ImagemLimitada::Falha::GrandeDemais)
                                      << QSize(321, 200);
        QTest::newRow("altura além") << pngDeclarado(QSize(320, 201)) << QSize(320, 200)
                                     << comoInt(ImagemLimitada::Falha::GrandeDemais)
                                     << QSize(320, 201);
        QTest::newRow("gigabytes declarados")
            << pngDeclarado(QSize(100000, 100000), true) << padrao
            << comoInt(ImagemLimitada::Falha::GrandeDemais) << QSize(100000, 100000);
        QTest::newRow("lado do padrão") << pngDeclarado(QSize(ImagemLimitada::LADO_MAXIMO, 2))
                                        << padrao << comoInt(ImagemLimitada::Falha::Nenhuma)
                                        << QSize(ImagemLimitada::LADO_MAXIMO, 2);
        QTest::newRow("além do padrão")
            << pngDeclarado(QSize(2, ImagemLimitada::LADO_MAXIMO + 1), true) << padrao
            << comoInt(ImagemLimitada::Falha::GrandeDemais)
            << QSize(2, ImagemLimitada::LADO_MAXIMO + 1);
        QTest::newRow("cortada no limite") << pngDeclarado(QSize(300, 200), true) << padrao
                                           << comoInt(ImagemLimitada::Falha::Ilegivel)
                                           << QSize(300, 200);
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
};

VELTO_REGISTRAR_TESTE(TesteImagemLimitada)
#include "tst_imagemlimitada.moc"
