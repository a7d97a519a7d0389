#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include "widgets/caixaespontanea.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>

// A box the program opens by itself: transient for the window the operator works in and for
// no other, with no parent of the program's.
class TstCaixaEspontanea : public QObject
{
    Q_OBJECT

private slots:
    void transitoriaDaJanelaAtiva_data()
    {
        QTest::addColumn<bool>("outraAtiva");
        QTest::addColumn<bool>("nenhumaAtiva");
        QTest::newRow("a janela principal ativa") << false << false;
        QTest::newRow("outra janela ativa") << true << false;
        // The operator works in another program: none of the program's windows in particular.
        QTest::newRow("nenhuma janela ativa") << false << true;
    }

    void transitoriaDaJanelaAtiva()
    {
        QFETCH(bool, outraAtiva);
        QFETCH(bool, nenhumaAtiva);
        QMainWindow principal;
        principal.show();
        QMainWindow outra(&principal);
        outra.setWindowFlags(outra.windowFlags() | Qt::Window);
        outra.show();
        QWidget *ativa = outraAtiva ? static_cast<QWidget *>(&outra) : &principal;
        // QWindow::isActive() holds for a window whose parent has the focus: the application's
        // active window is what is waited for.
        ativa->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), ativa);
        if (nenhumaAtiva)
            QApplication::setActiveWindow(nullptr);
        QCOMPARE(caixaEspontanea::janelaDoOperador(), nenhumaAtiva ? nullptr : ativa);

        // Made as the main window's own code makes its boxes, with itself as the parent.
        QMessageBox caixa(QMessageBox::Information, QStringLiteral("Aviso"),
                          QStringLiteral("texto"), QMessageBox::Ok, &principal);
        caixaEspontanea::preparar(caixa);
        QVERIFY(!caixa.parentWidget());
        QCOMPARE(caixa.windowType(), Qt::Dialog);
        QVERIFY(caixa.windowHandle());
        QCOMPARE(caixa.windowHandle()->transientParent(),
                 nenhumaAtiva ? nullptr : ativa->windowHandle());
    }

    // The window the box stood over goes while the box waits: the box outlives it.
    void sobreviveAJanelaQueSeFoi()
    {
        auto *janela = new QMainWindow;
        janela->show();
        janela->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), janela);
        QPointer<QMessageBox> vista;
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"), [&] {
            vista = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            delete janela;
        });
        QMessageBox caixa(QMessageBox::Information, QStringLiteral("Aviso"),
                          QStringLiteral("texto"), QMessageBox::Ok, janela);
        QCOMPARE(caixaEspontanea::exibir(caixa), int(QMessageBox::Ok));
        QCOMPARE(vista.data(), &caixa);
        QCOMPARE(respondedor.pendentes(), 0);
    }

    void pergunta_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("resposta");
        QTest::newRow("sim") << QStringLiteral("&Sim") << true;
        QTest::newRow("não") << QStringLiteral("&Não") << false;
        // Closed without an answer (a session that ends under it): never a yes.
        QTest::newRow("sem resposta") << QString() << false;
    }

    void pergunta()
    {
        QFETCH(QString, botao);
        QFETCH(bool, resposta);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Erro"), botao);
        QCOMPARE(caixaEspontanea::perguntar(QStringLiteral("Erro"), QStringLiteral("De novo?"),
                                            QStringLiteral("&Sim"), QStringLiteral("&Não")),
                 resposta);
        QCOMPARE(respondedor.pendentes(), 0);
    }
};

VELTO_REGISTRAR_TESTE(TstCaixaEspontanea)
#include "tst_caixaespontanea.moc"
