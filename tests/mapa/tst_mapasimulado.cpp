#include "comum/comando.h"
#include "mapa/geometriamapa.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "protocolo/clientesimulado.h"
#include "suporte/executor.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The map window against the simulated server: the connection handed to it carries its
// picture request, and the answer installs the picture and the place.
class TesteMapaSimulado : public QObject, private ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_mapa = std::make_unique<sMapa>(nullptr, m_conf.get());
        connect(m_comandos.get(), &comandos::getMapaImagemOk, m_mapa.get(),
                &sMapa::getMapaImagemOk);
    }

    void cleanup()
    {
        m_mapa.reset();
        encerrarCliente();
    }

    void imagemDoCentro()
    {
        const QImage figura = imagemEm(-25.43, -49.27, 625000);
        QCOMPARE(m_mapa->rotuloLocal()->text(), QStringLiteral("Curitiba-PR"));
        QCOMPARE(figura.size(), QSize(600, 600));
        // The demo picture marks its cities where they lie: Curitiba in the middle, São Paulo
        // at the pixel the client's own geometry gives it.
        QCOMPARE(figura.pixelColor(300, 300), corCidade());
        const sMapaServidor *vista = m_mapa->servidorAtual();
        const QPoint saoPaulo = geometriaMapa::pixelDaCoordenada(-23.55, -46.63, vista->m_cx,
                                                                 vista->m_cy, vista->m_z);
        QVERIFY(QRect(0, 0, 600, 600).contains(saoPaulo));
        QCOMPARE(figura.pixelColor(saoPaulo), corCidade());
    }

    // A city's mark carries its name, so that it does not read as an unknown vehicle: ink
    // beside Curitiba's mark, none where no city lies (the picture's south, Curitiba being
    // the southernmost city).
    void nomesDasCidades()
    {
        const QImage figura = imagemEm(-25.43, -49.27, 625000);
        QVERIFY2(pixelsDeNome(figura, QRect(306, 288, 120, 24)) >= 40,
                 "no name beside the city in the middle");
        QCOMPARE(pixelsDeNome(figura, QRect(0, 340, 600, 260)), 0);
    }

private:
    static QColor corCidade() { return QColor(150, 40, 40); }

    // The picture the simulated server draws for the window's request around a place.
    QImage imagemEm(double latitude, double longitude, int zoom)
    {
        m_mapa->verMapa(latitude, longitude, false, zoom);
        const uint16_t ticket = m_conf->novoComando(Comando::Report, QVariant(), m_mapa.get());
        m_mapa->reportOk(ticket, m_cliente);
        if (!QTest::qWaitFor(
                [this] { return m_mapa->mensagem() == QStringLiteral("Imagem recebida."); },
                ESPERA_MS)) {
            return QImage();
        }
        return m_mapa->cena()->backgroundBrush().texture().toImage();
    }

    // The pixels in 'area' inked dark, as a name is written (the background, the grid and
    // the marks are all lighter).
    static int pixelsDeNome(const QImage &figura, const QRect &area)
    {
        int contagem = 0;
        const QRect dentro = area.intersected(figura.rect());
        for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
            for (int x = dentro.left(); x <= dentro.right(); ++x) {
                if (qGray(figura.pixel(x, y)) < 60)
                    ++contagem;
            }
        }
        return contagem;
    }

    std::unique_ptr<sMapa> m_mapa;
};

VELTO_REGISTRAR_TESTE(TesteMapaSimulado)
#include "tst_mapasimulado.moc"
