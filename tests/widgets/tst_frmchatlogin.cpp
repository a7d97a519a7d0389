#include "suporte/executor.h"

#include "sessao/cliconf.h"
#include "widgets/frmchatlogin.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {
const QString ENDERECO = QStringLiteral("https://chat.exemplo.test/atendimento?lang=pt-BR");
}

// Stands in for the user's browser: records the addresses it was asked to open.
class NavegadorFalso : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> abertas;

public slots:
    // Called by its name, given as a string in init(), so it must stay a slot taking one QUrl.
    void abrir(const QUrl &url) { abertas.append(url); }
};

class TstFrmChatLogin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formulario();
    void abrePaginaNoNavegador();
    void fechadoPelaPagina();
    void semNavegadorAvisa();

private:
    NavegadorFalso m_navegador;
};

void TstFrmChatLogin::init()
{
    // One recorder serves all the tests, so addresses left by an earlier one would break the
    // comparison of the whole list.
    m_navegador.abertas.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_navegador, "abrir");
}

void TstFrmChatLogin::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TstFrmChatLogin::formulario()
{
    cliConf conf;
    frmChatLogin janela(nullptr, ENDERECO, &conf);
    QCOMPARE(janela.objectName(), QStringLiteral("dlgChatLogin"));
    QCOMPARE(janela.windowTitle(), QStringLiteral("Chat"));
    QVERIFY(!janela.windowIcon().isNull());
    QVERIFY(!janela.isModal());
    Ui::dlgChatLogin *formulario = &janela;
    QVERIFY(formulario->gridLayout_3);
    QCOMPARE(formulario->gridLayout_3->spacing(), 5);
    QCOMPARE(formulario->gridLayout_3->count(), 0);
}

void TstFrmChatLogin::abrePaginaNoNavegador()
{
    cliConf conf;
    frmChatLogin janela(nullptr, ENDERECO, &conf);
    // As the grid and the menu action reach it.
    QVERIFY(QMetaObject::invokeMethod(&janela, "mostraTelaLogin", Q_ARG(QString, "ABC1D23")));
    janela.mostraTelaLogin();
    // One entry per call, by name and direct, with the query string intact and the text argument
    // leaving no trace.
    QCOMPARE(m_navegador.abertas, (QList<QUrl>{QUrl(ENDERECO), QUrl(ENDERECO)}));
    QVERIFY(!janela.isVisible());
}

void TstFrmChatLogin::fechadoPelaPagina()
{
    cliConf conf;
    frmChatLogin janela(nullptr, ENDERECO, &conf);
    janela.show();
    // Starts at -1 so that the 0 expected below can only come from the call.
    int resultado = -1;
    QVERIFY(QMetaObject::invokeMethod(&janela, "closeWindowQTByJavaScript",
                                      Q_RETURN_ARG(int, resultado)));
    QCOMPARE(resultado, 0);
    QVERIFY(!janela.isVisible());
}

// No browser took the page (none installed, or no address to open): the operator is told so
// instead of nothing happening.
void TstFrmChatLogin::semNavegadorAvisa()
{
    cliConf conf;
    frmChatLogin janela(nullptr, QString(), &conf);
    QString visto;
    // Queued before the call because the modal box holds mostraTelaLogin() until it is closed; the
    // box's own event loop runs this timer.
    QTimer::singleShot(0, [&visto] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Without a box visto stays empty and the comparisons below fail.
        if (!caixa)
            return;
        visto = caixa->windowTitle() + QLatin1Char('|') + caixa->text();
        caixa->accept();
    });
    janela.mostraTelaLogin();
    QCOMPARE(visto.section(QLatin1Char('|'), 0, 0), QStringLiteral("Chat-Online"));
    QVERIFY2(visto.contains(QStringLiteral("Não foi possível abrir o chat no navegador.")),
             qPrintable(visto));
}

VELTO_REGISTRAR_TESTE(TstFrmChatLogin)
#include "tst_frmchatlogin.moc"
