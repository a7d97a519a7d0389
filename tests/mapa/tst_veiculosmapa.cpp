#include "mapa/graphicscelulaveiculos.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/registrosmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "mapa/smenumapa.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGraphicsRectItem>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using registrosMapa::Posicao;

// Vehicles on the map: one picture item per vehicle, moved by its positions, hidden by the
// grid's filters, removed with the vehicle.
class TesteVeiculosMapa : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_conf->insVeiculo(registrosMapa::veiculo(1, 0, QStringLiteral("ABC1234")));
        m_mapa = std::make_unique<sMapa>(nullptr, m_conf.get());
    }

    void cleanup()
    {
        m_mapa.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    // A second position moves the same item; the item sits with its top-left corner on the
    // coordinate's pixel.
    void segundaPosicaoMove()
    {
        Posicao p;
        p.latitude = -25.53875;
        p.longitude = -49.199663;
        m_mapa->insVeiculo_posicao(p.registro());
        QCOMPARE(m_mapa->veiculos().size(), 1);
        graphicsImagemVeiculo *item = m_mapa->veiculo(1);
        QCOMPARE(item->pos(), QPointF(300, 300));
        QCOMPARE(item->scene(), m_mapa->cena());
        QVERIFY(item->isVisible());
        p.latitude = -30.0;
        m_mapa->insVeiculo_posicao(p.registro());
        QCOMPARE(m_mapa->veiculos().size(), 1);
        QCOMPARE(m_mapa->veiculo(1), item);
        QCOMPARE(item->getLatitude(), -30.0);
        QVERIFY(item->pos().y() > 300);
    }

    // The tool tip reads the text of the last position, built when it is read.
    void textoDaDicaSegueAPosicao()
    {
        Posicao p;
        p.velocidade = 40;
        m_mapa->insVeiculo_posicao(p.registro());
        graphicsImagemVeiculo *item = m_mapa->veiculo(1);
        const QString primeiro = m_mapa->view()->textoToolTip(item);
        QVERIFY(primeiro.startsWith(QStringLiteral("ABC1234\n")));
        QVERIFY(primeiro.contains(QStringLiteral("\n40 km/h\n")));
        p.velocidade = 75;
        m_mapa->insVeiculo_posicao(p.registro());
        QVERIFY(m_mapa->view()->textoToolTip(item).contains(QStringLiteral("\n75 km/h\n")));
        QCOMPARE(item->getNome(), m_mapa->view()->textoToolTip(item));
        // The item keeps only what the tip shows of a position: each of those values of the
        // next one reaches the tip.
        p.data = QStringLiteral("2026-03-04 05:06:07");
        p.estado = QStringLiteral("SC");
        p.municipio = QStringLiteral("Joinville");
        p.bairro = QStringLiteral("América");
        p.rua = QStringLiteral("Rua das Palmeiras");
        p.numero = 321;
        p.satelite = 1;
        p.memoria = 1;
        p.ignicao = 1;
        p.bloqueio = 1;
        m_mapa->insVeiculo_posicao(p.registro());
        const QString data
            = m_conf->converterDataHoraDoServidor(p.data, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(m_mapa->view()->textoToolTip(item),
                 sMapa::textoVeiculo(p.registro(), m_conf->getVeiculo(1), data));
        QVERIFY(m_mapa->view()->textoToolTip(item).contains(
            QStringLiteral("SC Joinville América - Rua das Palmeiras, 321")));
    }

    void corDoIcone()
    {
        Posicao p;
        m_mapa->insVeiculo_posicao(p.registro());
        graphicsImagemVeiculo *item = m_mapa->veiculo(1);
        QCOMPARE(item->m_corIcone, uint8_t(0));
        m_conf->insVeiculo(registrosMapa::veiculo(1, 3, QStringLiteral("ABC1234")));
        m_mapa->insVeiculo_posicao(p.registro());
        QCOMPARE(m_mapa->veiculo(1)->m_corIcone, uint8_t(3));
    }

    // Icons of one colour share one picture: a copy per vehicle costs a fleet's memory and
    // most of the time of placing it.
    void iconesDeUmaCorPartilhamAFigura()
    {
        Posicao p;
        for (uint32_t veioid : {1u, 2u, 3u}) {
            p.veioid = veioid;
            m_mapa->insVeiculo_posicao(p.registro());
        }
        const qint64 figura = m_mapa->veiculo(1)->pixmap().cacheKey();
        QVERIFY(!m_mapa->veiculo(1)->pixmap().isNull());
        QCOMPARE(m_mapa->veiculo(2)->pixmap().cacheKey(), figura);
        QCOMPARE(m_mapa->veiculo(3)->pixmap().cacheKey(), figura);
        m_conf->insVeiculo(registrosMapa::veiculo(3, 3, QStringLiteral("XYZ9876")));
        m_mapa->insVeiculo_posicao(p.registro());
        QVERIFY(m_mapa->veiculo(3)->pixmap().cacheKey() != figura);
    }

    // Icons in one town keep one copy of its texts (state, town, district, street): a copy in
    // each icon cost a fleet some 170 bytes a vehicle. The date is each position's own.
    void iconesDeUmLugarPartilhamSeusTextos()
    {
        for (uint32_t veioid : {1u, 2u}) {
            Posicao p;
            p.veioid = veioid;
            // Texts of their own, as two positions read from the network are.
            p.estado = QString::fromLatin1("SP");
            p.municipio = QString::fromLatin1("Campinas");
            p.bairro = QString::fromLatin1("Cambu\xed");
            p.rua = QString::fromLatin1("Rua Barreto Leme");
            m_mapa->insVeiculo_posicao(p.registro());
        }
        const resumoPosicaoVeiculo &um = m_mapa->veiculo(1)->m_posicao;
        const resumoPosicaoVeiculo &outro = m_mapa->veiculo(2)->m_posicao;
        QCOMPARE(outro.rua, QStringLiteral("Rua Barreto Leme"));
        QCOMPARE(outro.estado.constData(), um.estado.constData());
        QCOMPARE(outro.municipio.constData(), um.municipio.constData());
        QCOMPARE(outro.bairro.constData(), um.bairro.constData());
        QCOMPARE(outro.rua.constData(), um.rua.constData());
    }

    // A vehicle the store does not know still gets an item, in colour 0.
    void veiculoDesconhecido()
    {
        Posicao p;
        p.veioid = 77;
        m_mapa->insVeiculo_posicao(p.registro());
        QVERIFY(m_mapa->veiculo(77));
        QCOMPARE(m_mapa->veiculo(77)->m_corIcone, uint8_t(0));
    }

    void ocultosPelaGrade()
    {
        Posicao p;
        m_mapa->insVeiculo_posicao(p.registro());
        p.veioid = 2;
        m_mapa->insVeiculo_posicao(p.registro());
        m_mapa->setVeiculoHidden(0, true);
        for (auto *item : m_mapa->veiculos()) {
            QVERIFY(!item->isVisible());
            QVERIFY(item->isOculto());
        }
        // A hidden vehicle that moves stays hidden.
        m_mapa->insVeiculo_posicao(p.registro());
        QVERIFY(!m_mapa->veiculo(2)->isVisible());
        m_mapa->setVeiculoHidden(2, false);
        QVERIFY(m_mapa->veiculo(2)->isVisible());
        QVERIFY(!m_mapa->veiculo(1)->isVisible());
    }

    // With the show-vehicles action unchecked the item is made but not shown.
    void acaoDesmarcada()
    {
        m_mapa->acao(sMapa::VisVeiculos)->setChecked(false);
        m_mapa->insVeiculo_posicao(Posicao().registro());
        QVERIFY(m_mapa->veiculo(1));
        QVERIFY(!m_mapa->veiculo(1)->isVisible());
    }

    void remover()
    {
        m_mapa->insVeiculo_posicao(Posicao().registro());
        m_mapa->removerVeiculo(99);
        QCOMPARE(m_mapa->veiculos().size(), 1);
        m_mapa->removerVeiculo(1);
        QVERIFY(m_mapa->veiculos().isEmpty());
        QVERIFY(!m_mapa->veiculo(1));
        QVERIFY(m_mapa->cena()->items().isEmpty());
    }

    void cargaInicialELimpar()
    {
        QList<dadosVeiculo_posicao> lista;
        for (uint32_t id = 1; id <= 5; ++id) {
            Posicao p;
            p.veioid = id;
            lista.append(p.registro());
        }
        m_mapa->insVeiculo_posicao_carga_inicial(lista);
        QCOMPARE(m_mapa->veiculos().size(), 5);
        m_mapa->limpar();
        QVERIFY(m_mapa->veiculos().isEmpty());
        QVERIFY(!m_mapa->veiculo(3));
    }

    // The login's first positions come in many chunks: the scene goes over its items once, with
    // the frame, not once a chunk (at 40,000 vehicles, 249 walks of every item).
    void cargaInicialAvancaACenaUmaVezPorQuadro()
    {
        struct Contador : QGraphicsRectItem
        {
            int avancos = 0;
            void advance(int fase) override
            {
                if (fase == 1)
                    ++avancos;
            }
        };
        auto *contador = new Contador;
        m_mapa->cena()->addItem(contador);
        for (uint32_t chunk = 0; chunk < 3; ++chunk) {
            QList<dadosVeiculo_posicao> lista;
            for (uint32_t id = 1; id <= 4; ++id) {
                Posicao p;
                p.veioid = chunk * 4 + id;
                lista.append(p.registro());
            }
            m_mapa->insVeiculo_posicao_carga_inicial(lista);
        }
        QCOMPARE(m_mapa->veiculos().size(), 12);
        QCOMPARE(contador->avancos, 0);
        QTRY_COMPARE(contador->avancos, 1);
    }

    // Each icon stands in a cell of the scene whose area holds it whole, whatever moved it:
    // a paint or a look-up that misses a cell skips its icons, and one that held an icon
    // outside itself would leave that icon unpainted.
    void cadaIconeDentroDeSuaCelula()
    {
        const QPoint lugares[] = {{300, 300}, {330, 310}, {560, 120}, {40, 580}};
        QList<dadosVeiculo_posicao> lista;
        for (uint32_t id = 1; id <= 4; ++id)
            lista.append(posicaoNoPixel(id, lugares[id - 1]));
        // One far past the picture.
        Posicao longe;
        longe.veioid = 5;
        longe.latitude = -10.0;
        lista.append(longe.registro());
        m_mapa->insVeiculo_posicao_carga_inicial(lista);
        QVERIFY(iconesDentroDasCelulas());
        // A live position across the picture, and back.
        m_mapa->insVeiculo_posicao(posicaoNoPixel(1, {580, 40}));
        QCOMPARE(m_mapa->veiculo(1)->pos(), QPointF(580, 40));
        QVERIFY(iconesDentroDasCelulas());
        m_mapa->insVeiculo_posicao(posicaoNoPixel(1, {300, 300}));
        QVERIFY(iconesDentroDasCelulas());
        // A new picture at another zoom places every icon again.
        const QPointF antes = m_mapa->veiculo(3)->pos();
        m_mapa->servidorAtual()->m_z /= 8;
        m_mapa->cena()->setBackgroundBrush(m_mapa->cena()->backgroundBrush());
        QVERIFY(m_mapa->veiculo(3)->pos() != antes);
        QVERIFY(iconesDentroDasCelulas());
        // Hidden and shown again, by the switch and by the grid's filters.
        m_mapa->acao(sMapa::VisVeiculos)->setChecked(false);
        m_mapa->acao(sMapa::VisVeiculos)->setChecked(true);
        m_mapa->setVeiculoHidden(0, true);
        m_mapa->setVeiculoHidden(0, false);
        QVERIFY(iconesDentroDasCelulas());
        // The far icon's cell lies far from the picture: a paint of the view never meets it.
        QVERIFY(!m_mapa->veiculo(5)->parentItem()->sceneBoundingRect().intersects(
            m_mapa->cena()->sceneRect()));
    }

    // Icons moving from cell to cell on a shown map: the screen shows each icon where it now
    // stands and nothing where it stood (a cell clips its icons' paints to itself, and the
    // place an icon left may lie outside its new cell).
    void moverEntreCelulasNaoDeixaRastro()
    {
        m_conf->insVeiculo(registrosMapa::veiculo(2, 3, QStringLiteral("XYZ9876")));
        m_mapa->resize(800, 700);
        m_mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mapa.get()));
        m_mapa->insVeiculo_posicao(posicaoNoPixel(1, {150, 150}));
        m_mapa->insVeiculo_posicao(posicaoNoPixel(2, {170, 160}));
        QVERIFY(telaComoOMapa());
        const QPoint caminho[] = {{400, 160}, {410, 420}, {140, 430}, {145, 150}, {160, 165}};
        for (const QPoint &destino : caminho) {
            const dadosVeiculo_posicao primeiro = posicaoNoPixel(1, destino);
            m_mapa->insVeiculo_posicao(primeiro);
            m_mapa->insVeiculo_posicao(posicaoNoPixel(2, destino + QPoint(25, 5)));
            const QPoint alvo
                = m_mapa->pixelNaVista(primeiro.getLatitude(), primeiro.getLongitude());
            QTRY_COMPARE(m_mapa->veiculo(1)->pos(), QPointF(alvo));
            QVERIFY2(telaComoOMapa(),
                     qPrintable(QStringLiteral("em %1,%2").arg(alvo.x()).arg(alvo.y())));
        }
    }

    // The cells that hold the icons are looked through: a right click beside an icon, on the
    // bare map, opens the map's menu, as it did before the icon came.
    void cliqueDireitoAoLadoDeUmIcone()
    {
        graphicsViewMapa *vista = m_mapa->view();
        m_mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mapa.get()));
        m_mapa->insVeiculo_posicao(posicaoNoPixel(1, {300, 300}));
        const QPoint aoLado = vista->mapFromScene(m_mapa->veiculo(1)->pos() + QPointF(40, 0));
        QVERIFY(!vista->itemAt(aoLado)
                || vista->itemAt(aoLado)->type() == graphicsCelulaVeiculos::Type);
        QTimer::singleShot(0, this, [vista] {
            if (vista->menuMapa())
                vista->menuMapa()->close();
        });
        QContextMenuEvent evento(QContextMenuEvent::Mouse, aoLado,
                                 vista->viewport()->mapToGlobal(aoLado));
        QCoreApplication::sendEvent(vista->viewport(), &evento);
        QVERIFY(vista->menuMapa());
    }

    // The login's positions come in many chunks: a shown map holds its view's paints while
    // they come (each chunk painted all the icons so far), and paints them once, when a frame
    // passes with none.
    void cargaInicialPintaUmaVez()
    {
        m_mapa->resize(800, 700);
        m_mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mapa.get()));
        QWidget *vista = m_mapa->view()->viewport();
        for (uint32_t chunk = 0; chunk < 3; ++chunk) {
            QList<dadosVeiculo_posicao> lista;
            for (uint32_t i = 1; i <= 4; ++i)
                lista.append(posicaoNoPixel(chunk * 4 + i,
                                            QPoint(100 + 40 * int(i), 100 + 60 * int(chunk))));
            m_mapa->insVeiculo_posicao_carga_inicial(lista);
            QVERIFY(!vista->updatesEnabled());
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(vista->updatesEnabled());
        QVERIFY(telaComoOMapa());
        // A live position afterwards paints with its frame, as always.
        m_mapa->insVeiculo_posicao(posicaoNoPixel(1, {500, 500}));
        QVERIFY(vista->updatesEnabled());
        const dadosVeiculo_posicao p = posicaoNoPixel(1, {500, 500});
        QTRY_COMPARE(m_mapa->veiculo(1)->pos(),
                     QPointF(m_mapa->pixelNaVista(p.getLatitude(), p.getLongitude())));
        QVERIFY(telaComoOMapa());
    }

    // The chain's end paints the held icons at once, without waiting a frame for a chunk that
    // will not come.
    void fimDaCargaPintaSemEsperarUmQuadro()
    {
        m_mapa->resize(800, 700);
        m_mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mapa.get()));
        QWidget *vista = m_mapa->view()->viewport();
        QList<dadosVeiculo_posicao> lista;
        for (uint32_t i = 1; i <= 4; ++i)
            lista.append(posicaoNoPixel(i, QPoint(100 + 40 * int(i), 100)));
        m_mapa->insVeiculo_posicao_carga_inicial(lista);
        QVERIFY(!vista->updatesEnabled());
        m_mapa->terminarCargaInicial();
        QVERIFY(vista->updatesEnabled());
        QVERIFY(telaComoOMapa());
        // Once more, with nothing held: nothing changes.
        m_mapa->terminarCargaInicial();
        QVERIFY(vista->updatesEnabled());
    }

    void texto_data()
    {
        QTest::addColumn<int>("satelite");
        QTest::addColumn<int>("memoria");
        QTest::addColumn<QStringList>("linhas");
        const QString cabeca = QStringLiteral("ABC1234\nVolvo FH Branco - Cavalo - Nota 1\n");
        QTest::newRow("terrestre") << 0 << 1
                                   << QStringList{QStringLiteral("Em operação"),
                                                  QString(),
                                                  QStringLiteral("DATA"),
                                                  QStringLiteral("PR Curitiba Centro - Rua XV, 0"),
                                                  QStringLiteral("0 km/h"),
                                                  QStringLiteral("Posição de memória"),
                                                  QString(),
                                                  QStringLiteral("Desligado"),
                                                  QStringLiteral("Desbloqueado")};
        QTest::newRow("textoLivre") << 2 << 1
                                    << QStringList{QStringLiteral("- -"),
                                                   QString(),
                                                   QStringLiteral("DATA"),
                                                   QStringLiteral("PR Curitiba Centro - Rua XV, 0"),
                                                   QStringLiteral("- -"),
                                                   QStringLiteral("- -"),
                                                   QStringLiteral("Posição satelital - TEXTOLIVRE"),
                                                   QStringLiteral("- -"),
                                                   QStringLiteral("- -")};
        QTest::newRow("satelite") << 1 << 0
                                  << QStringList{QStringLiteral("Em operação"),
                                                 QString(),
                                                 QStringLiteral("DATA"),
                                                 QStringLiteral("PR Curitiba Centro - Rua XV, 0"),
                                                 QStringLiteral("0 km/h"),
                                                 QString(),
                                                 QStringLiteral("Posição satelital"),
                                                 QStringLiteral("Desligado"),
                                                 QStringLiteral("Desbloqueado")};
    }

    void texto()
    {
        QFETCH(int, satelite);
        QFETCH(int, memoria);
        QFETCH(QStringList, linhas);
        Posicao p;
        p.satelite = uint8_t(satelite);
        p.memoria = uint8_t(memoria);
        const QString texto = sMapa::textoVeiculo(
            p.registro(), registrosMapa::veiculo(1, 0, QStringLiteral("ABC1234")),
            QStringLiteral("DATA"));
        QCOMPARE(texto, QStringLiteral("ABC1234\nVolvo FH Branco - Cavalo - Nota 1\n")
                            + linhas.join(QLatin1Char('\n')));
    }

private:
    dadosVeiculo_posicao posicaoNoPixel(uint32_t veioid, const QPoint &pixel) const
    {
        Posicao p;
        p.veioid = veioid;
        m_mapa->pixelParaCoordenada(pixel, p.latitude, p.longitude);
        return p.registro();
    }

    bool iconesDentroDasCelulas() const
    {
        for (const graphicsImagemVeiculo *item : m_mapa->veiculos()) {
            if (!item->scene())
                continue;
            const auto *celula = qgraphicsitem_cast<graphicsCelulaVeiculos *>(item->parentItem());
            if (!celula || !celula->sceneBoundingRect().contains(item->sceneBoundingRect())) {
                qWarning("icone %u fora de sua celula", item->m_veioid);
                return false;
            }
        }
        return true;
    }

    // The map's view as the screen shows it (the window's backing store, which keeps what each
    // paint left) against the view painted whole now, once the paints asked for are done.
    bool telaComoOMapa()
    {
        QWidget *vista = m_mapa->view()->viewport();
        for (int voltas = 0; voltas < 5; ++voltas)
            QCoreApplication::processEvents();
        const QRect area(vista->mapTo(m_mapa.get(), QPoint(0, 0)), vista->size());
        const QImage tela
            = m_mapa->windowHandle()
                  ->screen()
                  ->grabWindow(m_mapa->winId(), area.x(), area.y(), area.width(), area.height())
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32);
        const QImage inteira = vista->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return tela == inteira;
    }

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<sMapa> m_mapa;
};

VELTO_REGISTRAR_TESTE(TesteVeiculosMapa)
#include "tst_veiculosmapa.moc"
