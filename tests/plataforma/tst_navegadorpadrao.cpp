/*
 * Checks the choice of browser program, the reading of the system's default browser, and the
 * starting of a program or the opening of a page. The last three run against a NavegadorFalso,
 * which supplies the answers and records what was started or opened, so the tests compare its
 * records with what they asked for. The fake is built before the call under test and lives until
 * the test ends.
 */
#include "plataforma/navegadorpadrao.h"

#include "suporte/executor.h"
#include "suporte/navegadorfalso.h"

#include <QTest>

class TesteNavegadorPadrao : public QObject
{
    Q_OBJECT

private slots:
    void ordemDosProgramas_data();
    void ordemDosProgramas();
    void progIdDoDesktop_data();
    void progIdDoDesktop();
    void iniciar();
    void abrirNoSistema();
};

void TesteNavegadorPadrao::ordemDosProgramas_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("programas");
    // The order used when the id names none of the three programs. A recognised id moves its
    // program to the front and leaves the others in this order, so for Edge the list becomes
    // microsoft-edge, chromium, google-chrome.
    const QStringList padrao{"chromium", "google-chrome", "microsoft-edge"};
    const QStringList edge{"microsoft-edge", "chromium", "google-chrome"};
    const QStringList chrome{"google-chrome", "chromium", "microsoft-edge"};
    QTest::newRow("nenhum") << QString() << padrao;
    QTest::newRow("outro navegador") << QStringLiteral("firefox-esr.desktop") << padrao;
    QTest::newRow("chromium") << QStringLiteral("chromium.desktop") << padrao;
    QTest::newRow("edge") << QStringLiteral("microsoft-edge.desktop") << edge;
    QTest::newRow("edge do Windows") << QStringLiteral("MSEdgeHTM") << edge;
    QTest::newRow("chrome") << QStringLiteral("google-chrome.desktop") << chrome;
    QTest::newRow("chrome do Windows") << QStringLiteral("ChromeHTML") << chrome;
}

void TesteNavegadorPadrao::ordemDosProgramas()
{
    QFETCH(QString, id);
    QFETCH(QStringList, programas);
    QCOMPARE(navegadorPadrao::programas(id), programas);
}

void TesteNavegadorPadrao::progIdDoDesktop_data()
{
    QTest::addColumn<bool>("instalado");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<QString>("id");
    // The answer has capitals and the expected id has none: the id is lowered on the way.
    QTest::newRow("nomeado") << true << QStringLiteral("Google-Chrome.desktop")
                             << QStringLiteral("google-chrome.desktop");
    QTest::newRow("falha") << true << QString() << QString();
    QTest::newRow("sem xdg-settings") << false << QString() << QString();
}

void TesteNavegadorPadrao::progIdDoDesktop()
{
    QFETCH(bool, instalado);
    QFETCH(QString, resposta);
    QFETCH(QString, id);
    NavegadorFalso falso;
    // Without this call the fake has no default to give, and progId must then return an empty id,
    // as it does for an empty answer.
    if (instalado)
        falso.padrao(resposta);
    QCOMPARE(navegadorPadrao::progId(), id);
}

void TesteNavegadorPadrao::iniciar()
{
    NavegadorFalso falso;
    falso.instalar(QStringLiteral("chromium"));
    // Only chromium was installed in the fake, so this start must fail, and the single record
    // expected below shows that it left none.
    QVERIFY(!navegadorPadrao::iniciar(QStringLiteral("google-chrome"), {QStringLiteral("--x")}));
    // The space in the file name must not split the argument: two go in and the same two must be
    // recorded.
    QVERIFY(navegadorPadrao::iniciar(
        QStringLiteral("chromium"),
        {QStringLiteral("--app=file:///tmp/a b.html"), QStringLiteral("--inprivate")}));
    const QList<NavegadorFalso::Inicio> inicios = falso.inicios();
    QCOMPARE(inicios.size(), 1);
    QCOMPARE(inicios.at(0).programa, QStringLiteral("chromium"));
    QCOMPARE(inicios.at(0).argumentos, QStringList({"--app=file:///tmp/a b.html", "--inprivate"}));
}

void TesteNavegadorPadrao::abrirNoSistema()
{
    NavegadorFalso falso;
    const QUrl pagina = QUrl::fromLocalFile(QStringLiteral("/tmp/pagina.html"));
    QVERIFY(navegadorPadrao::abrirNoSistema(pagina));
    QCOMPARE(falso.abertosNoSistema(), QList<QUrl>{pagina});
}

VELTO_REGISTRAR_TESTE(TesteNavegadorPadrao)
#include "tst_navegadorpadrao.moc"
