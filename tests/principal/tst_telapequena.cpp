#include "principal/frmmain.h"
#include "principal/semlogin.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "veiculo/frmveiculo.h"
#include "widgets/limitadorjanelas.h"

#include <QDialog>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

const char *const DOCAS[] = {"dockAlertas", "dockMensagens", "dockMensagensSistema", "dockMacros"};

QRect areaDisponivel()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// Windows on a screen smaller than their forms: none is placed beyond the screen, and a
// layout saved with squeezed docks comes back readable.
class TesteTelaPequena : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings loja(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
        loja.clear();
    }

    void caber_data()
    {
        QTest::addColumn<QRect>("janela");
        QTest::addColumn<QRect>("esperado");
        QTest::newRow("cabe") << QRect(10, 10, 640, 480) << QRect(10, 10, 640, 480);
        QTest::newRow("largura do monitor") << QRect(-20, 0, 1668, 700) << QRect(0, 0, 1280, 700);
        QTest::newRow("janela do veiculo") << QRect(100, 0, 900, 1047) << QRect(100, 0, 900, 800);
        QTest::newRow("fora a direita") << QRect(1000, 700, 420, 307) << QRect(860, 493, 420, 307);
        QTest::newRow("acima") << QRect(50, -40, 370, 233) << QRect(50, 0, 370, 233);
    }

    // Within a 1280x800 screen.
    void caber()
    {
        QFETCH(QRect, janela);
        QFETCH(QRect, esperado);
        QCOMPARE(LimitadorJanelas::caber(janela, QRect(0, 0, 1280, 800)), esperado);
    }

    // A dialog whose form asks for more than the screen opens within it.
    void dialogoGrandeCabe()
    {
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        QDialog dialogo(&janela);
        dialogo.setMinimumSize(areaDisponivel().size() + QSize(300, 400));
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        QVERIFY2(areaDisponivel().contains(dialogo.frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(dialogo.width()).arg(dialogo.height())));
        QVERIFY(areaDisponivel().contains(janela.frameGeometry()));
    }

    // The vehicle window, whose form is taller than a laptop's screen, and the positions
    // report open within the screen (the offscreen one, 800x600, is smaller than 1280x800).
    void veiculoERelatorioCabem()
    {
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        const QList<QWidget *> janelas{janela.findChild<frmVeiculo *>(),
                                       janela.findChild<frmRelatorioPosicoes *>()};
        for (QWidget *outra : janelas) {
            QVERIFY(outra);
            outra->show();
            QVERIFY(QTest::qWaitForWindowExposed(outra));
            QVERIFY2(areaDisponivel().contains(outra->frameGeometry()),
                     qPrintable(QStringLiteral("%1 %2x%3")
                                    .arg(outra->metaObject()->className())
                                    .arg(outra->width())
                                    .arg(outra->height())));
            outra->close();
        }
    }

    // Docks saved at 20 pixels come back wide enough for their titles.
    void docasEspremidasVoltamLegiveis()
    {
        {
            SemLogin semLogin;
            cliConf conf;
            frmMain janela(&conf, qApp);
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            QList<QDockWidget *> docas;
            QList<int> larguras;
            for (const char *nome : DOCAS) {
                docas.append(janela.findChild<QDockWidget *>(QLatin1String(nome)));
                larguras.append(20);
            }
            janela.resizeDocks(docas, larguras, Qt::Horizontal);
            janela.slotWriteSettings();
        }
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        for (const char *nome : DOCAS) {
            auto *doca = janela.findChild<QDockWidget *>(QLatin1String(nome));
            QVERIFY(doca);
            const int titulo = doca->fontMetrics().horizontalAdvance(doca->windowTitle());
            QVERIFY2(doca->width() > titulo, nome);
        }
    }

    // Without a saved layout the grid, not the map, takes most of the height.
    void gradeComAMaiorParteDaAltura()
    {
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        auto *mapa = janela.findChild<QDockWidget *>(QStringLiteral("dockMapa"));
        QTRY_VERIFY2(janela.centralWidget()->height() > mapa->height(),
                     qPrintable(QStringLiteral("grid %1, map %2")
                                    .arg(janela.centralWidget()->height())
                                    .arg(mapa->height())));
    }
};

VELTO_REGISTRAR_TESTE(TesteTelaPequena)
#include "tst_telapequena.moc"
