#include "suporte/executor.h"

#include "widgets/retencaoponteiro.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {
// What becomes of a press on the held view after it lands.
enum class Depois {
    MenuLevaSoltura,    // a context menu opens and takes the release
    CapturaLevaSoltura, // another window grabs the pointer and takes the release
    JanelaTomaFoco,     // another window takes the focus, and the release with it
    BotaoSegue,         // the button stays down: a drag under way, or a release that never comes
};

// The application's account of the buttons follows the window system's events, whichever
// window takes them: a press on another window sets it, its release clears it.
struct ContaDoBotao
{
    explicit ContaDoBotao(QWidget *outra)
        : outra(outra)
    {}
    ~ContaDoBotao() { soltar(); }
    void pressionar(Qt::MouseButton b)
    {
        botao = b;
        QTest::mousePress(outra->windowHandle(), botao, {}, QPoint(5, 5));
    }
    void soltar()
    {
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(outra->windowHandle(), botao, {}, QPoint(5, 5));
    }
    QWidget *outra;
    Qt::MouseButton botao = Qt::LeftButton;
};
} // namespace

Q_DECLARE_METATYPE(Depois)

// A view held under the pointer catches up within its bound whatever became of a press on it.
class TstRetencaoPonteiro : public QObject
{
    Q_OBJECT

private slots:
    void retencaoTerminaNoLimite_data();
    void retencaoTerminaNoLimite();
};

void TstRetencaoPonteiro::retencaoTerminaNoLimite_data()
{
    QTest::addColumn<Depois>("depois");
    QTest::addColumn<qint64>("instanteClique");
    QTest::addColumn<bool>("saidaTermina");
    QTest::addColumn<qint64>("fimEsperado");
    const qint64 limite = RetencaoPonteiro::LIMITE_MS;
    const qint64 esticado = limite + QApplication::doubleClickInterval();
    QTest::newRow("menu de contexto") << Depois::MenuLevaSoltura << qint64(1000) << true << limite;
    QTest::newRow("captura do ponteiro")
        << Depois::CapturaLevaSoltura << qint64(1000) << true << limite;
    QTest::newRow("janela toma o foco") << Depois::JanelaTomaFoco << qint64(1000) << true << limite;
    // The rows stay under a drag, but not past the bound.
    QTest::newRow("botão segue pressionado")
        << Depois::BotaoSegue << qint64(1000) << false << limite;
    // A double-click may be under way at the bound: one interval more, no longer, however
    // late the click.
    QTest::newRow("menu no limite") << Depois::MenuLevaSoltura << limite << true << esticado;
    QTest::newRow("botão pressionado no limite")
        << Depois::BotaoSegue << limite << false << esticado;
    QTest::newRow("botão pressionado depois do limite")
        << Depois::BotaoSegue << esticado - 1 << false << esticado;
}

void TstRetencaoPonteiro::retencaoTerminaNoLimite()
{
    QFETCH(Depois, depois);
    QFETCH(qint64, instanteClique);
    QFETCH(bool, saidaTermina);
    QFETCH(qint64, fimEsperado);

    QWidget outra;
    outra.resize(100, 100);
    outra.show();
    QListWidget lista;
    lista.addItems({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")});
    lista.resize(200, 200);
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista) && QTest::qWaitForWindowExposed(&outra));
    int fins = 0;
    qint64 agora = 0;
    RetencaoPonteiro retencao(
        lista.viewport(), [&fins] { ++fins; }, &lista);
    retencao.setRelogio([&agora] { return agora; });
    ContaDoBotao conta(&outra);
    const QPoint ponto = lista.visualItemRect(lista.item(0)).center();

    for (const bool pelaSaida : {true, false}) {
        fins = 0;
        agora = 0;
        QMouseEvent movimento(QEvent::MouseMove, ponto, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lista.viewport(), &movimento);
        QVERIFY(retencao.retendo());
        retencao.adiar();

        agora = instanteClique;
        const Qt::MouseButton botao
            = depois == Depois::MenuLevaSoltura ? Qt::RightButton : Qt::LeftButton;
        conta.pressionar(botao);
        QTest::mousePress(lista.viewport(), botao, {}, ponto);
        if (depois == Depois::MenuLevaSoltura) {
            QContextMenuEvent pedido(QContextMenuEvent::Mouse, ponto,
                                     lista.viewport()->mapToGlobal(ponto));
            QApplication::sendEvent(lista.viewport(), &pedido);
        } else if (depois == Depois::JanelaTomaFoco) {
            QEvent desativacao(QEvent::WindowDeactivate);
            QApplication::sendEvent(lista.viewport(), &desativacao);
        }
        // The release goes to the other window, or never comes.
        if (depois != Depois::BotaoSegue)
            conta.soltar();

        if (pelaSaida) {
            QEvent saida(QEvent::Leave);
            QApplication::sendEvent(lista.viewport(), &saida);
            QCoreApplication::processEvents();
            QCOMPARE(retencao.retendo(), !saidaTermina);
            QCOMPARE(fins, saidaTermina ? 1 : 0);
            if (saidaTermina)
                continue;
        }
        agora = fimEsperado - 1;
        retencao.verificar();
        QCOMPARE(fins, 0);
        QVERIFY(retencao.aviso()->isVisible());
        agora = fimEsperado;
        retencao.verificar();
        QCOMPARE(fins, 1);
        QVERIFY(retencao.aviso()->isHidden());
        conta.soltar();
        QTest::mouseRelease(lista.viewport(), botao, {}, ponto);
        if (retencao.retendo()) {
            QEvent saida(QEvent::Leave);
            QApplication::sendEvent(lista.viewport(), &saida);
            QCoreApplication::processEvents();
        }
    }
}

VELTO_REGISTRAR_TESTE(TstRetencaoPonteiro)
#include "tst_retencaoponteiro.moc"
