#include "comum/comando.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "suporte/executor.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <memory>

// The map picture: asked for on the temporary connection that the main window hands back,
// and installed when its answer arrives, each map window acting only on its own requests.
class TesteImagemMapa : public QObject, private ClienteLoopback
{
    Q_OBJECT

private slots:
    void init()
    {
        iniciarCliente();
        m_mapa = std::make_unique<sMapa>(nullptr, m_conf.get());
        m_outro = std::make_unique<sMapa>(nullptr, m_conf.get());
    }

    void cleanup()
    {
        m_outro.reset();
        m_mapa.reset();
        encerrarCliente();
    }

    // The first request of a new window: 386 with the centre, the zoom and 600 x 600.
    void primeiroPedido()
    {
        const uint16_t ticket = m_conf->novoComando(Comando::Report, QVariant(), m_mapa.get());
        m_mapa->reportOk(ticket, m_cliente);
        const QByteArray usuario = m_conf->getUsuario().toUtf8();
        QByteArray esperado = hexa("43 82 01");
        const uint16_t proximo = uint16_t(ticket + 1);
        esperado += char(proximo & 0xFF);
        esperado += char(proximo >> 8);
        esperado += hexa("06 00 08 00 52 B8 1E 85 EB 89 39 C0" // latitude -25.53875
                         " 01 08 00 52 9C A3 8E 8E 99 48 C0"   // longitude -49.199663
                         " 02 08 00 80 96 98 00 00 00 00 00"   // zoom 10000000
                         " 03 04 00 58 02 00 00 04 04 00 58 02 00 00 05");
        esperado += char(usuario.size()) + QByteArray(1, '\0') + usuario;
        QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
        const stComando pedido = m_conf->getComando(uint16_t(ticket + 1));
        QCOMPARE(pedido.nrComando, int32_t(Comando::GetMapaImagem));
        QCOMPARE(pedido.solicitante, m_mapa.get());
    }

    // Another window's temporary connection is not used.
    void conexaoDeOutraJanela()
    {
        const int antes = m_conf->quantidadeComandos();
        const uint16_t ticket = m_conf->novoComando(Comando::Report, QVariant(), m_outro.get());
        m_mapa->reportOk(ticket, m_cliente);
        QCOMPARE(m_conf->quantidadeComandos(), antes + 1);
        QVERIFY(m_par->receber(1, 200).isEmpty());
    }

    // The place label shows at most 48 characters of the city and 16 of the state.
    void imagemRecebida()
    {
        const uint16_t ticket
            = m_conf->novoComando(Comando::GetMapaImagem, QVariant(), m_mapa.get());
        const QString cidade = QString(60, QLatin1Char('c'));
        const QString uf = QStringLiteral("Estado-com-nome-bem-longo");
        QPixmap imagem(600, 600);
        imagem.fill(Qt::yellow);
        const int reposicionamentos = m_mapa->cena()->quantidadeReposicionamentos();
        m_mapa->getMapaImagemOk(ticket, cidade, uf, imagem);
        QCOMPARE(m_mapa->rotuloLocal()->text(),
                 QString(48, QLatin1Char('c')) + QLatin1Char('-') + uf.left(16));
        QCOMPARE(m_mapa->mensagem(), QStringLiteral("Imagem recebida."));
        QCOMPARE(m_mapa->cena()->backgroundBrush().texture().size(), QSize(600, 600));
        QCOMPARE(m_mapa->cena()->quantidadeReposicionamentos(), reposicionamentos + 1);
        // The other window's label is not touched.
        QCOMPARE(m_outro->rotuloLocal()->text(), QStringLiteral(" UF-Cidade "));
    }

    // A view smaller than the picture (the docked map) shows the picture's middle, where the
    // centre asked for lies.
    void vistaPequenaMostraOCentro()
    {
        m_mapa->resize(490, 150);
        m_mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mapa.get()));
        const uint16_t ticket
            = m_conf->novoComando(Comando::GetMapaImagem, QVariant(), m_mapa.get());
        QPixmap imagem(600, 600);
        imagem.fill(Qt::yellow);
        m_mapa->getMapaImagemOk(ticket, QStringLiteral("Campinas"), QStringLiteral("SP"), imagem);
        const QWidget *janela = m_mapa->view()->viewport();
        const auto noMeio = [&] {
            const QPointF meio = m_mapa->view()->mapToScene(janela->rect().center());
            return qAbs(meio.x() - 300) <= 2 && qAbs(meio.y() - 300) <= 2;
        };
        QVERIFY(janela->height() < 600);
        QVERIFY(noMeio());
        // The dock resized afterwards: the middle stays in view.
        m_mapa->resize(420, 200);
        QTRY_VERIFY(noMeio());
    }

    void imagemDeOutraJanela()
    {
        const uint16_t ticket
            = m_conf->novoComando(Comando::GetMapaImagem, QVariant(), m_outro.get());
        m_mapa->getMapaImagemOk(ticket, QStringLiteral("Curitiba"), QStringLiteral("PR"),
                                QPixmap(600, 600));
        QCOMPARE(m_mapa->rotuloLocal()->text(), QStringLiteral(" UF-Cidade "));
        QCOMPARE(m_mapa->cena()->backgroundBrush().style(), Qt::NoBrush);
    }

    // The main server is asked through report(); an HTTP source setting reaches the download
    // step, which has no address while the main server's record is the current one.
    void pedidoPorFonte()
    {
        QSignalSpy pedidos(m_mapa.get(), &sMapa::report);
        m_mapa->getMapaImagem();
        QCOMPARE(pedidos.count(), 1);
        QCOMPARE(m_mapa->mensagem(), QStringLiteral("Solicitando mapa..."));
        m_conf->setTipoServidorMapa(1);
        m_mapa->getMapaImagem();
        QCOMPARE(pedidos.count(), 1);
    }

    // Two windows keep apart viewports.
    void janelasSeparadas()
    {
        m_mapa->setZoom(0);
        QCOMPARE(m_outro->servidorAtual()->m_z, uint64_t(10000000));
    }

private:
    std::unique_ptr<sMapa> m_mapa;
    std::unique_ptr<sMapa> m_outro;
};

VELTO_REGISTRAR_TESTE(TesteImagemMapa)
#include "tst_imagemmapa.moc"
