#include "comum/decodificadorimagens.h"
#include "comum/tempocpu.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/imagemdeclarada.h"
#include "suporte/retencaothreads.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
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
        // Decoded whole, however slow the machine: the deadline is tried below.
        decodificador.setPrazo(ESPERA_MS);
        decodificador.decodificar(&vista, 1, lenta(), ImagemLimitada::tipoMapa(),
                                  entregas.registrar(1));
        QVERIFY(entregas.marcas.isEmpty());
        QCOMPARE(decodificador.pendentes(), 1);
        QVERIFY(ocioso.wait(ESPERA_MS));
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
        QVERIFY(ocioso.wait(ESPERA_MS));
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
        QVERIFY(ocioso.wait(ESPERA_MS));
        QCOMPARE(entregas.marcas, QList<int>{2});
    }

    // A decode ends at the first read after its deadline, whether the deadline was past before
    // it began or ran out while it read: told by the parts of the picture it read, not by a
    // clock. The deadline counts the decoding thread's processor time, so the hook spends
    // that, on the decoding thread, at the first part.
    void prazo_data()
    {
        QTest::addColumn<int>("prazoMs");
        QTest::addColumn<bool>("gastarNoPrimeiro");
        QTest::addColumn<int>("trechos");
        QTest::newRow("vencido antes de começar") << 0 << false << 0;
        QTest::newRow("vence durante a leitura") << 200 << true << 1;
    }

    void prazo()
    {
        QFETCH(int, prazoMs);
        QFETCH(bool, gastarNoPrimeiro);
        QFETCH(int, trechos);
        std::atomic<int> lidos{0};
        ImagemLimitada::setObservadorTrecho([&lidos, gastarNoPrimeiro, prazoMs] {
            if (++lidos != 1 || !gastarNoPrimeiro)
                return;
            const qint64 fim = tempoCpuDaLinhaNs() + qint64(prazoMs) * 1000000;
            while (tempoCpuDaLinhaNs() <= fim) {
            }
        });
        const auto semObservador = qScopeGuard([] { ImagemLimitada::setObservadorTrecho({}); });
        DecodificadorImagens decodificador;
        QSignalSpy ocioso(&decodificador, &DecodificadorImagens::ocioso);
        Entregas entregas;
        decodificador.setPrazo(prazoMs);
        decodificador.decodificar(nullptr, 1, lenta(), ImagemLimitada::tipoMapa(),
                                  entregas.registrar(1));
        QVERIFY(ocioso.wait(ESPERA_MS));
        QCOMPARE(entregas.marcas, QList<int>{1});
        QCOMPARE(int(entregas.resultados.at(0).falha), int(ImagemLimitada::Falha::Esgotada));
        QVERIFY(entregas.resultados.at(0).imagem.isNull());
        QCOMPARE(lidos.load(), trechos);
    }

    // The end of the decoder drops the decodes still queued and calls off those under way,
    // which stop at their first read: it waits for no decode. The decodes under way are held
    // as they start and let go by the queued one's request as the end drops it, once they
    // are called off.
    void fimNaoEspera()
    {
        RetencaoThreads retencao;
        std::atomic<int> iniciadas{0};
        std::atomic<int> lidos{0};
        const std::function<void()> reter = retencao.gancho();
        ImagemLimitada::setObservadorLeitura([&iniciadas, reter] {
            ++iniciadas;
            reter();
        });
        ImagemLimitada::setObservadorTrecho([&lidos] { ++lidos; });
        const auto semObservadores = qScopeGuard([] {
            ImagemLimitada::setObservadorLeitura({});
            ImagemLimitada::setObservadorTrecho({});
        });
        // Let go when the last copy of the request that holds it goes.
        struct Soltura
        {
            RetencaoThreads &retencao;
            ~Soltura() { retencao.liberar(); }
        };
        Entregas entregas;
        auto decodificador = std::make_unique<DecodificadorImagens>();
        const ImagemLimitada::Tipo tipo = ImagemLimitada::tipoMapa();
        for (int i = 0; i < DecodificadorImagens::TRABALHADORES; ++i)
            decodificador->decodificar(nullptr, i, lenta(), tipo, entregas.registrar(i));
        for (int i = 0; i < DecodificadorImagens::TRABALHADORES; ++i)
            QVERIFY(retencao.esperarChegada());
        {
            const std::shared_ptr<Soltura> soltura(new Soltura{retencao});
            decodificador->decodificar(nullptr, 10, lenta(), tipo,
                                       [soltura](const ImagemLimitada::Resultado &) {});
        }
        for (int i = 0; i < 4; ++i)
            decodificador->decodificar(nullptr, 20 + i, lenta(), tipo, entregas.registrar(20 + i));
        QCOMPARE(retencao.retidas(), DecodificadorImagens::TRABALHADORES);
        decodificador.reset();
        QVERIFY(!retencao.esgotada());
        QCOMPARE(iniciadas.load(), DecodificadorImagens::TRABALHADORES);
        QCOMPARE(lidos.load(), 0);
        QCoreApplication::processEvents();
        QVERIFY(entregas.marcas.isEmpty());
    }
};

VELTO_REGISTRAR_TESTE(TesteDecodificadorImagens)
#include "tst_decodificadorimagens.moc"
