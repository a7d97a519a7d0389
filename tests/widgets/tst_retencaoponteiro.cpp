#include "suporte/executor.h"

#include "widgets/retencaoponteiro.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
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

// A list that a hold watches, with another window beside it, on a clock the test moves.
struct ListaRetida
{
    ListaRetida()
    {
        lista.addItems({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")});
        lista.setGeometry(100, 100, 200, 200);
        lista.show();
        outra.setGeometry(400, 100, 100, 100);
        outra.show();
        retencao.setRelogio([this] { return agora; });
    }

    bool exposta()
    {
        return QTest::qWaitForWindowExposed(&lista) && QTest::qWaitForWindowExposed(&outra);
    }
    QPoint ponto() const { return lista.visualItemRect(lista.item(0)).center(); }

    QListWidget lista;
    QWidget outra;
    int fins = 0;
    qint64 agora = 0;
    RetencaoPonteiro retencao{lista.viewport(), [this] { ++fins; }, &lista};
};
} // namespace

Q_DECLARE_METATYPE(Depois)

namespace {
// Where the pointer is at the hold's bound.
enum class Ponteiro {
    NaVista,       // still over the view
    NoutraJanela,  // over another window, beside the view
    JanelaPorCima, // over a window that lies over the view
};

// Stands for a menu's or another window's grab of the pointer: the view's Leave never reaches
// it, and the view's own account says the pointer is still there.
class SaidaTomada : public QObject
{
public:
    explicit SaidaTomada(QWidget *vista) { vista->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *evento) override { return evento->type() == QEvent::Leave; }
};
} // namespace

Q_DECLARE_METATYPE(Ponteiro)

// A view held under the pointer catches up within its bound whatever became of a press on it.
class TstRetencaoPonteiro : public QObject
{
    Q_OBJECT

private slots:
    void retencaoTerminaNoLimite_data();
    void retencaoTerminaNoLimite();
    void limitePerguntaOndeEstaOPonteiro_data();
    void limitePerguntaOndeEstaOPonteiro();
    void avisoForaDaColunaOrdenada_data();
    void avisoForaDaColunaOrdenada();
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

    ListaRetida f;
    QVERIFY(f.exposta());
    QListWidget &lista = f.lista;
    RetencaoPonteiro &retencao = f.retencao;
    int &fins = f.fins;
    qint64 &agora = f.agora;
    ContaDoBotao conta(&f.outra);
    const QPoint ponto = f.ponto();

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

void TstRetencaoPonteiro::limitePerguntaOndeEstaOPonteiro_data()
{
    QTest::addColumn<Ponteiro>("ponteiro");
    QTest::addColumn<bool>("novaRetencao");
    QTest::newRow("ponteiro sobre a vista") << Ponteiro::NaVista << true;
    QTest::newRow("ponteiro noutra janela") << Ponteiro::NoutraJanela << false;
    QTest::newRow("janela sobre a vista") << Ponteiro::JanelaPorCima << false;
}

// A menu closed by a click elsewhere took the view's Leave with its grab: at the bound, a new
// hold starts only where the pointer really is over the view, whatever the view last heard.
void TstRetencaoPonteiro::limitePerguntaOndeEstaOPonteiro()
{
    QFETCH(Ponteiro, ponteiro);
    QFETCH(bool, novaRetencao);

    ListaRetida f;
    QVERIFY(f.exposta());
    QListWidget &lista = f.lista;
    QWidget &outra = f.outra;
    RetencaoPonteiro &retencao = f.retencao;
    const SaidaTomada captura(lista.viewport());

    const QPoint ponto = f.ponto();
    const QPoint global = lista.viewport()->mapToGlobal(ponto);
    QCursor::setPos(global);
    QMouseEvent movimento(QEvent::MouseMove, ponto, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(lista.viewport(), &movimento);
    QVERIFY(retencao.retendo());
    retencao.adiar();

    // The pointer goes where the row says, and the view hears nothing of it.
    if (ponteiro == Ponteiro::NoutraJanela) {
        QCursor::setPos(outra.geometry().center());
    } else if (ponteiro == Ponteiro::JanelaPorCima) {
        // Shown after the view, it lies over it.
        outra.setGeometry(QRect(global - QPoint(20, 20), QSize(60, 60)));
        QTRY_VERIFY(outra.geometry().contains(global));
        QCursor::setPos(global + QPoint(1, 1));
    }
    QEvent saida(QEvent::Leave);
    QApplication::sendEvent(lista.viewport(), &saida);
    QCoreApplication::processEvents();
    QVERIFY(retencao.retendo());

    f.agora = RetencaoPonteiro::LIMITE_MS;
    retencao.verificar();
    QCOMPARE(f.fins, 1);
    QCOMPARE(retencao.retendo(), novaRetencao);
    QVERIFY(retencao.aviso()->isHidden());
    // Nor a hold at the next bound, once the pointer is away.
    f.agora = 2 * RetencaoPonteiro::LIMITE_MS;
    retencao.verificar();
    QCOMPARE(f.fins, novaRetencao ? 2 : 1);
}

void TstRetencaoPonteiro::avisoForaDaColunaOrdenada_data()
{
    QTest::addColumn<int>("ordenada");
    QTest::newRow("the last column in view") << 5;
    // Where the sign goes instead, it covers no sorted title either.
    QTest::newRow("the first column") << 0;
}

// The sign that a table is held sits on its header, over no row, and never over the title of
// the column its rows are sorted by, which the operator has just clicked (at 1024 pixels the
// grid sorted by position date had that title under the sign).
void TstRetencaoPonteiro::avisoForaDaColunaOrdenada()
{
    QFETCH(int, ordenada);
    QTableWidget tabela(5, 10);
    for (int coluna = 0; coluna < tabela.columnCount(); ++coluna)
        tabela.setHorizontalHeaderItem(
            coluna, new QTableWidgetItem(QStringLiteral("Coluna %1").arg(coluna)));
    tabela.horizontalHeader()->setSortIndicatorShown(true);
    tabela.horizontalHeader()->setSortIndicator(ordenada, Qt::DescendingOrder);
    // Six columns in view, the sixth the last at the right edge.
    tabela.resize(tabela.verticalHeader()->width() + 6 * tabela.columnWidth(0)
                      + tabela.frameWidth() * 2 + 2,
                  200);
    tabela.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tabela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabela));
    RetencaoPonteiro retencao(
        tabela.viewport(), [] {}, &tabela);
    QMouseEvent movimento(QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(tabela.viewport(), &movimento);
    QVERIFY(retencao.retendo());
    retencao.adiar();
    QVERIFY(retencao.aviso()->isVisible());
    const QRect sinal = retencao.aviso()->geometry();
    const QHeaderView *cabecalho = tabela.horizontalHeader();
    QVERIFY(cabecalho->geometry().contains(sinal));
    const QRect titulo(cabecalho->viewport()->mapTo(
                           &tabela, QPoint(cabecalho->sectionViewportPosition(ordenada), 0)),
                       QSize(cabecalho->sectionSize(ordenada), cabecalho->height()));
    QVERIFY2(!sinal.intersects(titulo), qPrintable(QStringLiteral("sign at %1+%2, title at %3+%4")
                                                       .arg(sinal.x())
                                                       .arg(sinal.width())
                                                       .arg(titulo.x())
                                                       .arg(titulo.width())));
}

VELTO_REGISTRAR_TESTE(TstRetencaoPonteiro)
#include "tst_retencaoponteiro.moc"
