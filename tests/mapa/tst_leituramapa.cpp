/*
 * Checks that the coordinate label agrees with where the vehicle icons are drawn. Each test builds
 * a real, shown window, registers picture requests in the configuration and hands the map the
 * answers directly, without a server. An installed picture repositions the icons for the current
 * viewport; conferir then sends a tooltip event over each icon, parses the label's text and
 * compares it with the vehicle's own coordinates. The order matters: after the viewport changes, a
 * picture has to be delivered before icons and label can be compared.
 */
#include "comum/comando.h"
#include "mapa/geometriamapa.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/registrosmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QApplication>
#include <QDockWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <memory>

using registrosMapa::Posicao;

namespace {

// Input and expected answer in one: the coordinates are sent as the vehicle's position and later
// compared with the label. The veioid finds the icon again in the map.
struct Veiculo
{
    uint32_t veioid;
    double latitude;
    double longitude;
};

// Around Campinas: all on the picture before the pan, some after it.
const Veiculo VEICULOS[] = {
    {1, -22.9060, -47.0600},
    {2, -22.9500, -46.9800},
    {3, -22.8500, -47.1500},
};

// "22° 54' 21.60" S" back to signed degrees.
double lerCoordenada(const QString &texto)
{
    // Static, so the pattern is compiled once and not for every label read.
    static const QRegularExpression formato(
        QStringLiteral("^(\\d+)° (\\d+)' ([\\d.]+)\" ([NSEW])$"));
    const QRegularExpressionMatch m = formato.match(texto);
    // NaN makes every later comparison false, so a label in an unexpected format fails the check
    // instead of passing as 0.
    if (!m.hasMatch())
        return qQNaN();
    // For the text above: 22 + 54 / 60 + 21.60 / 3600 = 22.906, then negated for S.
    const double valor = m.captured(1).toDouble() + m.captured(2).toDouble() / 60.0
                         + m.captured(3).toDouble() / 3600.0;
    const QString hemisferio = m.captured(4);
    return hemisferio == QLatin1String("S") || hemisferio == QLatin1String("W") ? -valor : valor;
}

} // namespace

// The coordinate readout under the pointer names the place of the vehicle icon drawn there, in
// a map docked in the main window (smaller than the picture, so it scrolls) and in a separate
// map window (larger than the picture), before and after a zoom and a pan.
class TesteLeituraMapa : public QObject
{
    Q_OBJECT

private slots:
    // iniciarBd returns an empty string on success. The vehicles are registered, as V1 to V3,
    // before any map exists, so the positions sent later refer to known vehicles.
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        for (const Veiculo &v : VEICULOS)
            m_conf->insVeiculo(
                registrosMapa::veiculo(v.veioid, 0, QStringLiteral("V%1").arg(v.veioid)));
        m_janela = std::make_unique<QMainWindow>();
    }

    // The window goes first because it owns the map, which holds a raw pointer to the
    // configuration. The database is closed while its owner is still alive.
    void cleanup()
    {
        m_janela.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    // The docked size cannot show all 600 x 600 pixels, so scrolling enters the conversion. The
    // large window has room to spare around the picture.
    void leituraSobOIcone_data()
    {
        QTest::addColumn<bool>("doca");
        QTest::addColumn<QSize>("tamanho");
        QTest::newRow("mapa na doca") << true << QSize(760, 520);
        QTest::newRow("janela de mapa") << false << QSize(1300, 1000);
    }

    // The same comparison runs three times: after the first picture, after zoomIn and after
    // deslocarL. Positions are inserted only once, so the later rounds depend on the map moving
    // the existing icons itself.
    void leituraSobOIcone()
    {
        QFETCH(bool, doca);
        QFETCH(QSize, tamanho);
        sMapa *mapa = montar(doca, tamanho);
        mapa->verMapa(-22.90, -47.06, false, 625000);
        entregarImagem(mapa);
        for (const Veiculo &v : VEICULOS) {
            Posicao p;
            p.veioid = v.veioid;
            p.latitude = v.latitude;
            p.longitude = v.longitude;
            mapa->insVeiculo_posicao(p.registro());
        }
        conferir(mapa, QStringLiteral("antes"));

        mapa->zoomIn();
        entregarImagem(mapa);
        conferir(mapa, QStringLiteral("após o zoom"));

        mapa->deslocarL();
        entregarImagem(mapa);
        conferir(mapa, QStringLiteral("após o deslocamento"));
    }

    // Two requests overlap: the picture of the viewport left behind arrives last and is not
    // installed, so the icons stay placed for the viewport the readout uses.
    void imagemDeVistaAnteriorDescartada()
    {
        sMapa *mapa = montar(false, QSize(1300, 1000));
        mapa->verMapa(-22.90, -47.06, false, 39062);
        // The request is only registered here; the test decides when each is answered. zoomIn goes
        // from 39062 to 9765, so the two requests belong to different viewports.
        const uint16_t antiga = pedirImagem(mapa);
        mapa->zoomIn();
        const uint16_t atual = pedirImagem(mapa);
        const int reposicionamentos = mapa->cena()->quantidadeReposicionamentos();
        mapa->getMapaImagemOk(atual, QStringLiteral("Campinas"), QStringLiteral("SP"),
                              imagem(Qt::green));
        QCOMPARE(mapa->cena()->quantidadeReposicionamentos(), reposicionamentos + 1);
        mapa->getMapaImagemOk(antiga, QStringLiteral("Campinas"), QStringLiteral("SP"),
                              imagem(Qt::red));
        QCOMPARE(mapa->cena()->quantidadeReposicionamentos(), reposicionamentos + 1);
        // The colours tell the pictures apart: green is the current one, and red would mean the
        // late answer had replaced it.
        QCOMPARE(mapa->cena()->backgroundBrush().texture().toImage().pixelColor(10, 10),
                 QColor(Qt::green));
    }

private:
    // Returns a map that the caller must not delete: setWidget or setCentralWidget gives it a
    // parent inside m_janela, and it is destroyed with that window.
    sMapa *montar(bool doca, const QSize &tamanho)
    {
        auto *mapa = new sMapa(nullptr, m_conf.get());
        if (doca) {
            m_janela->setCentralWidget(new QWidget);
            auto *dock = new QDockWidget(QStringLiteral("Mapa"), m_janela.get());
            dock->setWidget(mapa);
            m_janela->addDockWidget(Qt::RightDockWidgetArea, dock);
        } else {
            m_janela->setCentralWidget(mapa);
        }
        m_janela->resize(tamanho);
        m_janela->show();
        // Only a warning, so on a platform that never exposes the window the checks still run and
        // decide the result.
        if (!QTest::qWaitForWindowExposed(m_janela.get()))
            qWarning("janela não exposta");
        return mapa;
    }

    static QPixmap imagem(Qt::GlobalColor cor)
    {
        QPixmap figura(600, 600);
        figura.fill(cor);
        return figura;
    }

    // Records the viewport as it is at the moment of the call, as latitude, longitude and zoom, so
    // it must be called after the change the picture is meant for. The cast gives QVariant a type
    // it stores, since uint64_t may be a different type from quint64.
    uint16_t pedirImagem(sMapa *mapa)
    {
        const sMapaServidor *vista = mapa->servidorAtual();
        return m_conf->novoComando(Comando::GetMapaImagem,
                                   QVariantList{vista->m_cy, vista->m_cx, quint64(vista->m_z)},
                                   mapa);
    }

    // Request and answer in one step, so the picture always matches the current viewport and is
    // not taken for an old one.
    void entregarImagem(sMapa *mapa)
    {
        mapa->getMapaImagemOk(pedirImagem(mapa), QStringLiteral("Campinas"), QStringLiteral("SP"),
                              imagem(Qt::yellow));
    }

    // Hovers the middle of every icon and reads the label back.
    void conferir(sMapa *mapa, const QString &etapa)
    {
        // A failed QVERIFY2 returns from this helper only, not from the test that called it; the
        // failure is still recorded.
        graphicsViewMapa *view = mapa->view();
        const uint64_t zoom = mapa->servidorAtual()->m_z;
        const double grauPorPixelX
            = geometriaMapa::extensaoLongitude(zoom) / geometriaMapa::LARGURA;
        const double grauPorPixelY = geometriaMapa::extensaoLatitude(zoom) / geometriaMapa::ALTURA;
        int conferidos = 0;
        for (const Veiculo &v : VEICULOS) {
            const QString caso = etapa + QStringLiteral(", veículo %1").arg(v.veioid);
            graphicsImagemVeiculo *item = mapa->veiculo(v.veioid);
            QVERIFY2(item, qPrintable(caso));
            const QRectF icone = item->sceneBoundingRect();
            QVERIFY2(icone.contains(item->pos()), qPrintable(caso));
            // Icons the pan left beyond the picture's edge have no readout under them.
            if (!QRectF(2, 2, 596, 596).contains(item->pos()))
                continue;
            ++conferidos;
            // Scroll first, then convert: mapFromScene depends on the scroll position, and a
            // docked view may not show the icon until it is centred.
            view->centerOn(item);
            const QPoint sobre = view->mapFromScene(icone.center());
            QVERIFY2(view->viewport()->rect().contains(sobre), qPrintable(caso));
            QHelpEvent dica(QEvent::ToolTip, sobre, view->viewport()->mapToGlobal(sobre));
            // Emptied so that the text left by the previous icon cannot pass as an answer to this
            // event.
            mapa->rotuloCoordenadas()->clear();
            QApplication::sendEvent(view->viewport(), &dica);
            // Each coordinate has one double quote, after its seconds. A label with 22° 54' 21.60"
            // S and 47° 3' 36.00" W splits into three parts, the middle one starting with S, a
            // separator and then the longitude's degrees.
            const QStringList partes
                = mapa->rotuloCoordenadas()->text().split(QStringLiteral("\" "));
            QVERIFY2(partes.size() == 3,
                     qPrintable(caso + QLatin1String(": ") + mapa->rotuloCoordenadas()->text()));
            const double latitude
                = lerCoordenada(partes.at(0) + QStringLiteral("\" ") + partes.at(1).left(1));
            const double longitude
                = lerCoordenada(partes.at(1).mid(2) + QStringLiteral("\" ") + partes.at(2));
            // One pixel for the icon's truncated place, one for the middle of an even icon.
            QVERIFY2(qAbs(latitude - v.latitude) <= 2 * grauPorPixelY,
                     qPrintable(caso
                                + QStringLiteral(": latitude %1, esperada %2")
                                      .arg(latitude, 0, 'f', 5)
                                      .arg(v.latitude, 0, 'f', 5)));
            QVERIFY2(qAbs(longitude - v.longitude) <= 2 * grauPorPixelX,
                     qPrintable(caso
                                + QStringLiteral(": longitude %1, esperada %2")
                                      .arg(longitude, 0, 'f', 5)
                                      .arg(v.longitude, 0, 'f', 5)));
        }
        // Skipped icons are not failures, so without this a pan that pushed all of them off the
        // picture would pass with nothing compared.
        QVERIFY2(conferidos > 0, qPrintable(etapa));
    }

    // Declared before the window so that, even without cleanup, the window and its map are
    // destroyed first.
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<QMainWindow> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteLeituraMapa)
#include "tst_leituramapa.moc"
