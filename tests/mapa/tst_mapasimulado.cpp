#include "comum/comando.h"
#include "mapa/geometriamapa.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "protocolo/clientesimulado.h"
#include "suporte/executor.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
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
        m_mapa->verMapa(-25.43, -49.27, false, 625000);
        const uint16_t ticket = m_conf->novoComando(Comando::Report, QVariant(), m_mapa.get());
        m_mapa->reportOk(ticket, m_cliente);
        QTRY_COMPARE_WITH_TIMEOUT(m_mapa->barraStatus()->currentMessage(),
                                  QStringLiteral("Imagem recebida."), 5000);
        QCOMPARE(m_mapa->rotuloLocal()->text(), QStringLiteral("Curitiba-PR"));
        const QImage figura = m_mapa->cena()->backgroundBrush().texture().toImage();
        QCOMPARE(figura.size(), QSize(600, 600));
        // The demo picture marks its cities where they lie: Curitiba in the middle, São Paulo
        // at the pixel the client's own geometry gives it.
        const QColor cidade(150, 40, 40);
        QCOMPARE(figura.pixelColor(300, 300), cidade);
        const sMapaServidor *vista = m_mapa->servidorAtual();
        const QPoint saoPaulo
            = geometriaMapa::pixelDaCoordenada(-23.55, -46.63, vista->m_cx, vista->m_cy, vista->m_z);
        QVERIFY(QRect(0, 0, 600, 600).contains(saoPaulo));
        QCOMPARE(figura.pixelColor(saoPaulo), cidade);
    }

private:
    std::unique_ptr<sMapa> m_mapa;
};

VELTO_REGISTRAR_TESTE(TesteMapaSimulado)
#include "tst_mapasimulado.moc"
