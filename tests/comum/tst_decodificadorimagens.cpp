#include "comum/decodificadorimagens.h"
#include "suporte/executor.h"
#include "suporte/imagemdeclarada.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

// Pictures decoded in the background come back on the asking thread, and only while they are
// still wanted: a newer picture for the same view, or the view's end, drops them unseen.
class TesteDecodificadorImagens : public QObject
{
    Q_OBJECT

private:
    struct Entregas
    {
        QList<int> marcas;
        QList<ImagemLimitada::Resultado> resultados;
        DecodificadorImagens::Entrega registrar(int marca)
        {
            return [this, marca](const ImagemLimitada::Resultado &r) {
                marcas << marca;
                resultados << r;
            };
        }
    };

    // A picture whose decode takes a while: 64 passes over 2048 x 2048 pixels.
    static QByteArray lenta() { return jpegProgressivo(QSize(2048, 2048), 64); }

private slots:
    // The call returns before the decode, which ends on this thread, in a pixmap's format.
    void entregaDepois()
    {
        DecodificadorImagens decodificador;
        QSignalSpy ocioso(&decodificador, &DecodificadorImagens::ocioso);
        Entregas entregas;
        QObject vista;
        QElapsedTimer relogio;
        relogio.start();
        decodificador.decodificar(&vista, 1, lenta(), ImagemLimitada::tipoMapa(),
                                  entregas.registrar(1));
        QVERIFY(entregas.marcas.isEmpty());
        QCOMPARE(decodificador.pendentes(), 1);
        QVERIFY(ocioso.wait(30000));
        QCOMPARE(entregas.marcas, QList<int>{1});
        const ImagemLimitada::Resultado &r = entregas.resultados.at(0);
        QCOMPARE(int(r.falha), int(ImagemLimitada::Falha::Nenhuma));
        QCOMPARE(r.imagem.size(), QSize(2048, 2048));
        QCOMPARE(r.imagem.format(), QImage::Format_RGB32);
        QCOMPARE(decodificador.pendentes(), 0);
    }

    // Of three pictures for one view only the last arrives; another view's is its own, and a
    // view called off keeps nothing.
    void maisNovaSubstitui()
    {
        DecodificadorImagens decodificador;
        QSignalSpy ocioso(&decodificador, &DecodificadorImagens::ocioso);
        Entregas entregas;
        QObject vista;
        QObject outra;
        const ImagemLimitada::Tipo tipo = ImagemLimitada::tipoMapa();
        decodificador.decodificar(&vista, 1, lenta(), tipo, entregas.registrar(1));
        decodificador.decodificar(&outra, 1, pngDeclarado(QSize(4, 4)), tipo,
                                  entregas.registrar(2));
        decodificador.decodificar(&vista, 1, lenta(), tipo, entregas.registrar(3));
        decodificador.decodificar(&vista, 2, lenta(), tipo, entregas.registrar(4));
        decodificador.decodificar(&vista, 1, pngDeclarado(QSize(8, 8)), tipo,
                                  entregas.registrar(5));
        decodificador.descartar(&vista, 2);
        QVERIFY(ocioso.wait(30000));
        QCOMPARE(decodificador.pendentes(), 0);
        std::sort(entregas.marcas.begin(), entregas.marcas.end());
        QCOMPARE(entregas.marcas, (QList<int>{2, 5}));
    }

    // A view destroyed while its picture decodes gets nothing; nobody's picture always comes.
    void vistaDestruida()
    {
        DecodificadorImagens decodificador;
        QSignalSpy ocioso(&decodificador, &DecodificadorImagens::ocioso);
        Entregas entregas;
        auto vista = std::make_unique<QObject>();
        decodificador.decodificar(vista.get(), 1, lenta(), ImagemLimitada::tipoMapa(),
                                  entregas.registrar(1));
        decodificador.decodificar(nullptr, 1, pngDeclarado(QSize(4, 4)), ImagemLimitada::tipoMapa(),
                                  entregas.registrar(2));
        vista.reset();
        QVERIFY(ocioso.wait(30000));
        QCOMPARE(entregas.marcas, QList<int>{2});
    }

    // A decode past its deadline comes back as such, and the end of the decoder does not
    // wait for decodes it calls off.
    void prazoEFim()
    {
        Entregas entregas;
        {
            DecodificadorImagens decodificador;
            QSignalSpy ocioso(&decodificador, &DecodificadorImagens::ocioso);
            decodificador.setPrazo(0);
            decodificador.decodificar(nullptr, 1, lenta(), ImagemLimitada::tipoMapa(),
                                      entregas.registrar(1));
            QVERIFY(ocioso.wait(30000));
            QCOMPARE(int(entregas.resultados.value(0).falha), int(ImagemLimitada::Falha::Esgotada));
        }
        QElapsedTimer relogio;
        relogio.start();
        {
            DecodificadorImagens decodificador;
            for (int i = 0; i < 8; ++i)
                decodificador.decodificar(nullptr, i, lenta(), ImagemLimitada::tipoMapa(),
                                          entregas.registrar(10 + i));
        }
        QCOMPARE(entregas.marcas, QList<int>{1});
        QVERIFY2(relogio.elapsed() < 2000, qPrintable(QString::number(relogio.elapsed())));
    }
};

VELTO_REGISTRAR_TESTE(TesteDecodificadorImagens)
#include "tst_decodificadorimagens.moc"
