/*
 * Qt tests that pin down the wait dialog's form, its progress bar, and its refusal to close until
 * permitted. Every test function builds its own dialog on the stack, so no widget state carries
 * over. Child widgets are looked up by object name, so renaming one in the form fails the test
 * here even if the dialog still works.
 */
#include "suporte/executor.h"

#include "widgets/embarqueaguarde.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

// Q_OBJECT in a .cpp needs the .moc include after this class, or its meta-object code is never
// compiled.
class TstEmbarqueAguarde : public QObject
{
    Q_OBJECT

private slots:
    void formulario();
    void barraDeProgresso();
    void recusaFecharEnquantoAguarda_data();
    void recusaFecharEnquantoAguarda();
    void marcaDeEspera();
};

void TstEmbarqueAguarde::formulario()
{
    EmbarqueAguarde dialogo;
    QCOMPARE(dialogo.objectName(), QStringLiteral("EmbarqueAguarde"));
    QCOMPARE(dialogo.minimumSize(), QSize(450, 145));
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Dialog"));
    QVERIFY(!dialogo.isSizeGripEnabled());

    auto *mensagem = dialogo.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(mensagem);
    QCOMPARE(mensagem->text(), QStringLiteral("Aguarde, processando informações..."));
    QCOMPARE(mensagem->font().pointSize(), 23);
    QVERIFY(mensagem->wordWrap());

    auto *figura = dialogo.findChild<QLabel *>(QStringLiteral("label_2"));
    QVERIFY(figura);
    QVERIFY(!figura->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(figura->text().isEmpty());

    auto *moldura = dialogo.findChild<QFrame *>(QStringLiteral("frame"));
    QVERIFY(moldura);
    QCOMPARE(moldura->frameShape(), QFrame::Box);
    // Exact match: the trailing newline counts.
    QCOMPARE(moldura->styleSheet(), QStringLiteral("border-color: rgb(55, 68, 252);\n"));
}

void TstEmbarqueAguarde::barraDeProgresso()
{
    EmbarqueAguarde dialogo;
    auto *barra = dialogo.findChild<QProgressBar *>(QStringLiteral("pBProgresso"));
    QVERIFY(barra);
    dialogo.show();
    // A child of a hidden window is never visible, so this check means something only after
    // show().
    QVERIFY(!barra->isVisible());

    // 40 and 30 differ from QProgressBar's defaults of 100 and -1, so a setter that does nothing
    // is caught.
    dialogo.setProgressoMaximo(40);
    dialogo.setProgresso(30);
    dialogo.setProgressoVisivel(true);
    QVERIFY(barra->isVisible());
    QCOMPARE(barra->maximum(), 40);
    QCOMPARE(barra->value(), 30);

    dialogo.setProgressoVisivel(false);
    QVERIFY(!barra->isVisible());
}

void TstEmbarqueAguarde::recusaFecharEnquantoAguarda_data()
{
    // Qt Test runs the function of the same name without _data once per row.
    QTest::addColumn<bool>("escape");
    QTest::newRow("pedido de fechar") << false;
    QTest::newRow("tecla Esc") << true;
}

void TstEmbarqueAguarde::recusaFecharEnquantoAguarda()
{
    QFETCH(bool, escape);
    EmbarqueAguarde dialogo;
    // Esc reaches QDialog through its key handler, close() through closeEvent(); both routes must
    // be refused.
    const auto tentarFechar = [&] {
        if (escape)
            QTest::keyClick(&dialogo, Qt::Key_Escape);
        else
            dialogo.close();
    };

    // As the owners open it: frameless and modal.
    dialogo.setWindowFlags(Qt::SplashScreen);
    // Unlike exec(), open() returns at once, letting the test continue.
    dialogo.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    tentarFechar();
    QVERIFY(dialogo.isVisible());

    dialogo.setPodeFechar(true);
    tentarFechar();
    QVERIFY(!dialogo.isVisible());

    // Once allowed, it stays closable.
    dialogo.open();
    tentarFechar();
    QVERIFY(!dialogo.isVisible());
}

void TstEmbarqueAguarde::marcaDeEspera()
{
    EmbarqueAguarde dialogo;
    QVERIFY(!dialogo.isAguardando());
    QVERIFY(!dialogo.isPodeFechar());
    dialogo.setAguardando(true);
    QVERIFY(dialogo.isAguardando());
    // Clearing it again shows that the flag does not latch.
    dialogo.setAguardando(false);
    QVERIFY(!dialogo.isAguardando());
}

VELTO_REGISTRAR_TESTE(TstEmbarqueAguarde)
#include "tst_embarqueaguarde.moc"
