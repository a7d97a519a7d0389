#include "principal/frmlogin.h"
#include "principal/frmmain.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QTest>

// A store that cannot be created ends the start: one critical box with the store's text,
// nothing more built, the window never shown and the event loop ending with 1.
class TesteFalhaLoja : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without plug-in folders the store's SQL driver cannot be loaded. This only holds in
        // a process that has not loaded it yet, as each test class's own process.
        m_pastas = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({});
        if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            QSKIP("the SQL driver was loaded before this test; run the class in a process of its "
                  "own");
    }

    void cleanupTestCase() { QCoreApplication::setLibraryPaths(m_pastas); }

    void umaCaixaESaidaComUm()
    {
        cliConf conf;
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Ruta Plena - 4.32.0"), QStringLiteral("OK"));
        frmMain janela(&conf, qApp);

        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().size(), 1);
        const RespondedorDialogos::DialogoVisto caixa = respondedor.vistos().first();
        QCOMPARE(caixa.classe, QStringLiteral("QMessageBox"));
        QVERIFY2(caixa.texto.startsWith(QStringLiteral("O driver sqlite não está disponível.")),
                 qPrintable(caixa.texto));

        QVERIFY(!janela.construida());
        QVERIFY(!janela.findChild<frmLogin *>());
        QVERIFY(!janela.findChild<tcpClient *>());
        // What start-up does with every window it builds.
        janela.habilitarChat(true);
        janela.show();
        QVERIFY(!janela.isVisible());
        QCOMPARE(qApp->exec(), int(frmMain::CODIGO_FALHA_LOJA));
        QCOMPARE(respondedor.vistos().size(), 1);
    }

private:
    QStringList m_pastas;
};

VELTO_REGISTRAR_TESTE(TesteFalhaLoja)
#include "tst_falhaloja.moc"
