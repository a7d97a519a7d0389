#include "comum/nomesacoes.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmlogin.h"
#include "principal/frmmain.h"
#include "principal/frmprogresso.h"
#include "principal/semlogin.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "suporte/areasdesktop.h"
#include "suporte/executor.h"
#include "suporte/idiomasteste.h"
#include "suporte/textoscortados.h"
#include "veiculo/frmveiculo.h"
#include "widgets/limitadorjanelas.h"
#include "widgets/scheckcoluna.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QHeaderView>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace tst_telapequena {

namespace {

const char *const DOCAS[] = {"dockAlertas", "dockMensagens", "dockMensagensSistema", "dockMacros"};

QRect areaDisponivel()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString textoRetangulo(const QRect &retangulo)
{
    return QStringLiteral("%1x%2 at %3,%4")
        .arg(retangulo.width())
        .arg(retangulo.height())
        .arg(retangulo.x())
        .arg(retangulo.y());
}

// The application's font as it was, back when the test that changes it ends.
struct FonteRestaurada
{
    const QFont antes = QApplication::font();
    ~FonteRestaurada() { QApplication::setFont(antes); }
};

// Within the screen and over the middle of 'sobre', as far as the screen lets it.
void verificarCentrada(const QWidget *janela, const QWidget &sobre)
{
    const QRect moldura = janela->frameGeometry();
    QVERIFY2(areaDisponivel().contains(moldura), qPrintable(textoRetangulo(moldura)));
    QRect esperada = moldura;
    esperada.moveCenter(sobre.frameGeometry().center());
    esperada = LimitadorJanelas::caber(esperada, areaDisponivel());
    const QPoint distancia = moldura.center() - esperada.center();
    // The title bar a dialog's placement counts above it, before the frame is drawn.
    QVERIFY2(qAbs(distancia.x()) <= 20 && qAbs(distancia.y()) <= 50,
             qPrintable(textoRetangulo(moldura) + QStringLiteral(" over ")
                        + textoRetangulo(sobre.frameGeometry())));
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

    // Before the window manager has drawn a window's frame, fitting counts a title bar and
    // borders, so the frame that comes later stays inside the area too.
    void molduraAindaNaoDesenhada()
    {
        QWidget janela;
        janela.setGeometry(100, 100, 900, 1000);
        const QMargins moldura = LimitadorJanelas::moldura(&janela);
        QVERIFY(moldura.top() >= 24);
        QVERIFY(moldura.left() > 0 && moldura.bottom() > 0);
        LimitadorJanelas::ajustar(&janela, QRect(0, 0, 1280, 800));
        QCOMPARE(janela.geometry().marginsAdded(moldura),
                 QRect(100 - moldura.left(), 0, 900 + moldura.left() + moldura.right(), 800));
    }

    // A dialog whose content needs more than the area scrolls inside it, its buttons below the
    // scroll area and in view, every field still there.
    void conteudoAltoRola()
    {
        QDialog dialogo;
        auto *grade = new QGridLayout(&dialogo);
        for (int i = 0; i < 40; ++i) {
            auto *campo = new QLineEdit(&dialogo);
            campo->setObjectName(QStringLiteral("campo%1").arg(i));
            campo->setMinimumHeight(30);
            grade->addWidget(new QLabel(QStringLiteral("Campo %1").arg(i), &dialogo), i, 0);
            grade->addWidget(campo, i, 1);
        }
        auto *botoes
            = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
        grade->addWidget(botoes, 40, 0, 1, 2);
        const QRect area(0, 0, 1024, 768);
        LimitadorJanelas::ajustar(&dialogo, area);
        QVERIFY(
            area.contains(dialogo.geometry().marginsAdded(LimitadorJanelas::moldura(&dialogo))));
        QVERIFY(dialogo.minimumSizeHint().height() <= dialogo.height());
        auto *rolagem = dialogo.findChild<QScrollArea *>();
        QVERIFY(rolagem);
        QVERIFY(rolagem->isAncestorOf(dialogo.findChild<QLineEdit *>(QStringLiteral("campo39"))));
        QVERIFY(!rolagem->isAncestorOf(botoes));
        QCOMPARE(botoes->parentWidget(), &dialogo);
    }

    // Every window the main window holds, in the three languages, on a 1280x800 and a
    // 1024x768 desktop: its frame inside the available area, and its content given the room
    // its layout needs (scrolling where the area is smaller).
    void janelasCabemNaArea_data() { linhasIdiomaEArea(); }

    void janelasCabemNaArea()
    {
        QFETCH(QString, idioma);
        QFETCH(QRect, area);
        QStringList fora;
        {
            cliConf conf;
            conf.setIdioma(idioma);
            Inicializacao::escolherLocale(conf, QLocale(QStringLiteral("pt_BR")));
            SemLogin semLogin;
            frmMain janela(&conf, qApp);
            // The main window with the windows it holds: what its docks and tool bars need
            // fits the area.
            QList<QWidget *> janelas{&janela};
            for (QWidget *w : janela.findChildren<QWidget *>()) {
                const Qt::WindowType tipo = w->windowType();
                if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog))
                    janelas << w;
            }
            QVERIFY(janelas.size() > 20);
            for (QWidget *w : qAsConst(janelas)) {
                // The size a first show gives a window its form did not size.
                if (!w->testAttribute(Qt::WA_Resized))
                    w->adjustSize();
                LimitadorJanelas::ajustar(w, area);
                const QMargins bordas = LimitadorJanelas::moldura(w);
                const QRect moldura = w->geometry().marginsAdded(bordas);
                // What the content needs, which a show gives it, fits the area.
                const QSize minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
                const QSize cabe = area.marginsRemoved(bordas).size();
                // The main window places itself after its saved layout (its own tests
                // above): its content is what counts here.
                const bool colocada = w == &janela || area.contains(moldura);
                if (!colocada || minimo.width() > cabe.width() || minimo.height() > cabe.height())
                    fora << QStringLiteral("%1 (%2): frame %3x%4 at %5,%6, content needs %7x%8")
                                .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                                .arg(moldura.width())
                                .arg(moldura.height())
                                .arg(moldura.x())
                                .arg(moldura.y())
                                .arg(minimo.width())
                                .arg(minimo.height());
            }
        }
        cliConf portugues;
        portugues.setIdioma(QStringLiteral("pt_BR"));
        Inicializacao::escolherLocale(portugues, QLocale(QStringLiteral("pt_BR")));
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QLatin1Char('\n'))));
    }

    void filtrosDeColunaLegiveis_data() { linhasDeIdioma(); }

    // The grid's column filters, turned on, each read their whole placeholder ("(Filter
    // Registered on)" read "(Filter Registra…"), in the three languages.
    void filtrosDeColunaLegiveis()
    {
        QFETCH(QString, idioma);
        QStringList cortados;
        int filtros = 0;
        {
            cliConf conf;
            conf.setIdioma(idioma);
            Inicializacao::escolherLocale(conf, QLocale(QStringLiteral("pt_BR")));
            SemLogin semLogin;
            frmMain janela(&conf, qApp);
            janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            QAction *acao = janela.findChild<QAction *>(QLatin1String(NomeAcao::FiltroColunas));
            QVERIFY(acao);
            acao->setChecked(false);
            acao->trigger();
            QVERIFY(acao->isChecked());
            auto *area = janela.findChild<QWidget *>(QStringLiteral("areaFiltrosColunas"));
            QVERIFY(area && area->isVisible());
            QCoreApplication::processEvents();
            for (const QLineEdit *filtro : area->findChildren<QLineEdit *>()) {
                if (!filtro->isVisibleTo(&janela))
                    continue;
                ++filtros;
                const int largura
                    = filtro->fontMetrics().horizontalAdvance(filtro->placeholderText());
                if (largura > espacoTexto(filtro))
                    cortados << QStringLiteral("%1 (%2 px of %3)")
                                    .arg(filtro->placeholderText())
                                    .arg(largura)
                                    .arg(espacoTexto(filtro));
            }
        }
        cliConf portugues;
        portugues.setIdioma(QStringLiteral("pt_BR"));
        Inicializacao::escolherLocale(portugues, QLocale(QStringLiteral("pt_BR")));
        QVERIFY(filtros > 5);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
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

    void abremCentradasNaJanela_data()
    {
        QTest::addColumn<QString>("tipo");
        for (const char *tipo : {"dialog", "message box", "window", "tall dialog",
                                 "window without parent", "map window", "grown dialog",
                                 "grown window", "reported at the corner"})
            QTest::newRow(tipo) << QString::fromLatin1(tipo);
    }

    // Dialogs, message boxes and the windows the main window holds open over its middle, as
    // a desktop's do, and still within the screen.
    void abremCentradasNaJanela()
    {
        QFETCH(QString, tipo);
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        std::unique_ptr<QWidget> outra;
        if (tipo == QLatin1String("message box")) {
            outra = std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Aviso"),
                                                  QStringLiteral("Bem-vindo"), QMessageBox::Ok,
                                                  &janela);
        } else if (tipo == QLatin1String("window") || tipo == QLatin1String("grown window")) {
            outra = std::make_unique<QWidget>(&janela, Qt::Window);
            outra->resize(320, 200);
        } else if (tipo == QLatin1String("window without parent")) {
            // A further map window is one.
            outra = std::make_unique<QMainWindow>();
            outra->resize(320, 200);
        } else if (tipo == QLatin1String("map window")) {
            // The new map asks the server for its picture: a server on loopback that takes the
            // connection and says nothing, so that no refusal's box can come over the window.
            QTcpServer mudo;
            QVERIFY(mudo.listen(QHostAddress::LocalHost));
            conf.setServidor(QStringLiteral("127.0.0.1"));
            conf.setPorta(mudo.serverPort());
            QAction *mapa = janela.findChild<QAction *>(QLatin1String(NomeAcao::JanelaMapa));
            QVERIFY(mapa);
            mapa->trigger();
            QMainWindow *nova = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("janelaMapa") && w->isVisible())
                    nova = qobject_cast<QMainWindow *>(w);
            QVERIFY(nova);
            QVERIFY(QTest::qWaitForWindowExposed(nova));
            verificarCentrada(nova, janela);
            return;
        } else {
            outra = std::make_unique<QDialog>(&janela);
            outra->resize(320, 200);
            if (tipo == QLatin1String("tall dialog"))
                outra->setMinimumHeight(areaDisponivel().height() + 200);
        }
        outra->show();
        QVERIFY(QTest::qWaitForWindowExposed(outra.get()));
        // A window whose content grows once it is on the screen (a list filled, a row of
        // fields shown) grows about its centre.
        if (tipo.startsWith(QLatin1String("grown")))
            outra->resize(outra->size() + QSize(160, 120));
        // A window manager framing the new window may report for a moment the corner it was
        // created at: the window goes back to its place.
        if (tipo == QLatin1String("reported at the corner")) {
            QSignalSpy movida(outra->windowHandle(), &QWindow::xChanged);
            outra->windowHandle()->setPosition(QPoint(0, 0));
            QTRY_VERIFY(!movida.isEmpty());
        }
        verificarCentrada(outra.get(), janela);
    }

    // The login opens before the main window shows: over the middle of the screen, whatever
    // size its form gives it.
    void loginCentradoNaTela()
    {
        // A desktop's font, smaller than the offscreen screen's: the dialog is narrower than
        // the screen, as on a desktop, and its place shows.
        const FonteRestaurada fonte;
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
        cliConf conf;
        // As the main window installs it before it builds the dialog.
        LimitadorJanelas limitador;
        qApp->installEventFilter(&limitador);
        QWidget principal;
        frmLogin login(&principal, &conf);
        login.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login));
        const QRect moldura = login.frameGeometry();
        QVERIFY2(moldura.width() < areaDisponivel().width() * 9 / 10,
                 qPrintable(textoRetangulo(moldura)));
        const QPoint distancia = moldura.center() - areaDisponivel().center();
        QVERIFY2(qAbs(distancia.x()) <= 20 && qAbs(distancia.y()) <= 50,
                 qPrintable(textoRetangulo(moldura)));
    }

    // The login's progress stays in view under the boxes that open over the main window.
    void progressoVisivelSobAsCaixas()
    {
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        frmProgresso progresso(&janela, &conf);
        progresso.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progresso));
        QMessageBox saudacao(QMessageBox::Information, QStringLiteral("Aviso"),
                             QStringLiteral("Bem-vindo ao servidor"), QMessageBox::Ok, &janela);
        saudacao.show();
        QVERIFY(QTest::qWaitForWindowExposed(&saudacao));
        QVERIFY(areaDisponivel().contains(progresso.frameGeometry()));
        QVERIFY(janela.frameGeometry().contains(progresso.frameGeometry().center()));
        QVERIFY2(!saudacao.frameGeometry().intersects(progresso.frameGeometry()),
                 qPrintable(textoRetangulo(saudacao.frameGeometry()) + QStringLiteral(" and ")
                            + textoRetangulo(progresso.frameGeometry())));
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

    // Without a saved layout the column chooser opens wide enough for its longest column name
    // in each language on a 1280-pixel desktop; on a 1024-pixel one, where the other docks
    // keep their titles whole, at least for the names of the columns the grid shows first
    // ("Conductor conectado" in Spanish).
    void colunasMostramOsNomes_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("largura");
        QTest::addColumn<QString>("nome"); // a name the chooser shows whole; all at 1280
        const struct
        {
            const char *idioma;
            const char *nome;
        } idiomas[] = {{"pt_BR", "Motorista Logado"},
                       {"es_AR", "Conductor conectado"},
                       {"en_GB", "Driver logged in"}};
        for (const auto &i : idiomas) {
            for (const int largura : {1280, 1024})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(i.idioma)).arg(largura)))
                    << QString::fromLatin1(i.idioma) << largura << QString::fromLatin1(i.nome);
        }
    }

    void colunasMostramOsNomes()
    {
        QFETCH(QString, idioma);
        QFETCH(int, largura);
        QFETCH(QString, nome);
        QStringList cortadas;
        bool achado = false;
        {
            cliConf conf;
            conf.setIdioma(idioma);
            Inicializacao::escolherLocale(conf, QLocale(QStringLiteral("pt_BR")));
            SemLogin semLogin;
            // Without the program's window fitting, which keeps a window within the offscreen
            // screen (800 pixels): the main window as wide as the desktop of the row.
            frmMain janela(&conf, nullptr);
            janela.showNormal();
            janela.resize(largura, 744);
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            // The first layout, as the window's first show on such a desktop makes it.
            QVERIFY(QMetaObject::invokeMethod(&janela, "alturaInicialDocas"));
            auto *doca = janela.findChild<QDockWidget *>(QStringLiteral("dockColunas"));
            QVERIFY(doca);
            auto *rolagem = qobject_cast<QScrollArea *>(doca->widget());
            QVERIFY(rolagem);
            const QList<sCheckColuna *> caixas = janela.findChildren<sCheckColuna *>();
            QVERIFY(!caixas.isEmpty());
            QCoreApplication::processEvents();
            const QWidget *vista = rolagem->viewport();
            for (const sCheckColuna *caixa : caixas) {
                achado = achado || caixa->text() == nome;
                if (largura < 1280 && caixa->text() != nome)
                    continue;
                // The box's text, indicator included, within the view.
                const int direita = caixa->mapTo(vista, QPoint()).x() + caixa->sizeHint().width();
                if (direita > vista->width())
                    cortadas << QStringLiteral("%1 (%2 > %3)")
                                    .arg(caixa->text())
                                    .arg(direita)
                                    .arg(vista->width());
            }
        }
        cliConf portugues;
        portugues.setIdioma(QStringLiteral("pt_BR"));
        Inicializacao::escolherLocale(portugues, QLocale(QStringLiteral("pt_BR")));
        QVERIFY(achado);
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(QStringLiteral(", "))));
    }

    void mapaLegivelComOitoLinhasNaGrade_data()
    {
        QTest::addColumn<QSize>("tela");
        QTest::addColumn<int>("pontos"); // the font's size; 0 for the offscreen screen's own
        QTest::addColumn<QSize>("figura"); // the least picture expected
        // Qt's font on an X desktop without a desktop environment's theme, the screenshots'.
        QTest::newRow("1280x800") << QSize(1280, 800) << 9 << QSize(480, 290);
        QTest::newRow("1024x768") << QSize(1024, 768) << 9 << QSize(330, 235);
        // The offscreen screen's font, a third larger: the grid's rows come first.
        QTest::newRow("1280x800 large font") << QSize(1280, 800) << 0 << QSize(440, 235);
        QTest::newRow("1024x768 large font") << QSize(1024, 768) << 0 << QSize(260, 180);
    }

    // Without a saved layout, the grid above the docks shows eight rows and the docked map's
    // picture takes the rest of the height and the largest share of the width (a 1280x800
    // desktop left it 439 x 259 pixels, 412 x 212 in the large font: the grid's margins, the
    // map's tool bar and status line took height, and the column chooser's excess width).
    void mapaLegivelComOitoLinhasNaGrade()
    {
        QFETCH(QSize, tela);
        QFETCH(int, pontos);
        QFETCH(QSize, figura);
        // The other tests keep the application's font, whatever this row's end.
        const FonteRestaurada fonte;
        if (pontos > 0)
            QApplication::setFont(QFont(QStringLiteral("Sans Serif"), pontos));
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, nullptr);
        janela.showNormal();
        const QMargins moldura = LimitadorJanelas::moldura(&janela);
        janela.resize(tela.width() - moldura.left() - moldura.right(),
                      tela.height() - moldura.top() - moldura.bottom());
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QVERIFY(QMetaObject::invokeMethod(&janela, "alturaInicialDocas"));
        QCoreApplication::processEvents();
        const sMapa *mapa = janela.findChild<sMapa *>();
        const tabelaMonitor *grade = janela.findChild<tabelaMonitor *>();
        QVERIFY(mapa && grade);
        const QSize vista = mapa->view()->size();
        const int linhas
            = grade->viewport()->height() / grade->verticalHeader()->defaultSectionSize();
        const QString medidas = QStringLiteral("picture %1 x %2, %3 grid rows")
                                    .arg(vista.width())
                                    .arg(vista.height())
                                    .arg(linhas);
        QVERIFY2(linhas >= 8, qPrintable(medidas));
        QVERIFY2(vista.width() >= figura.width() && vista.height() >= figura.height(),
                 qPrintable(medidas));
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

} // namespace tst_telapequena

#include "tst_telapequena.moc"
