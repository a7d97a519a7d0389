/*
 * Checks the text of the warning, which the static mensagem builds from a group count alone, and
 * then a popup made with a count, a list of groups and a list of vehicles. The count is separate
 * from the lists: it is the layout's total, not the number of groups listed.
 */
#include "rotograma/frmmsgpopup.h"
#include "suporte/executor.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The embark warning: its message by the number of groups, and the two lists as given.
class TesteMsgPopup : public QObject
{
    Q_OBJECT

private slots:
    void mensagemPorQuantidade()
    {
        QCOMPARE(frmMsgPopup::mensagem(5),
                 QStringLiteral("O layout possui no total 5 grupos, porém os grupos abaixo não "
                                "foram embarcados nos veículos listados porque suas configurações "
                                "não são compatíveis com os equipamentos instalados."));
        // With a single group the text switches to the singular and mentions no number.
        QCOMPARE(frmMsgPopup::mensagem(1),
                 QStringLiteral("O grupo não foi embarcado nos veículos listados porque suas "
                                "configurações que não são compatíveis com os equipamentos "
                                "instalados."));
    }

    void listasNaOrdemDoEditor()
    {
        QWidget editor;
        // Three groups in total but only two listed: the message must follow the 3.
        frmMsgPopup popup(&editor, 3, {"Serra", "Acesso norte"}, {"PNQ-1801"});
        QCOMPARE(popup.parentWidget(), &editor);
        QCOMPARE(popup.findChild<QPlainTextEdit *>("pltAviso")->toPlainText(),
                 frmMsgPopup::mensagem(3));
        QVERIFY(popup.findChild<QPlainTextEdit *>("pltAviso")->isReadOnly());
        auto *grupos = popup.findChild<QListWidget *>("lstwGrupos");
        QCOMPARE(grupos->count(), 2);
        // "Serra" stays ahead of "Acesso norte", so the list must not sort its entries.
        QCOMPARE(grupos->item(0)->text(), QStringLiteral("Serra"));
        QCOMPARE(grupos->item(1)->text(), QStringLiteral("Acesso norte"));
        auto *veiculos = popup.findChild<QListWidget *>("lstwVeiculos");
        QCOMPARE(veiculos->count(), 1);
        QCOMPARE(veiculos->item(0)->text(), QStringLiteral("PNQ-1801"));
        // Shown first, or the later check that the button hides it would pass without the button
        // doing anything.
        popup.show();
        popup.findChild<QPushButton *>("btnFechar")->click();
        QVERIFY(!popup.isVisible());
        QCOMPARE(popup.result(), int(QDialog::Rejected));
    }
};

VELTO_REGISTRAR_TESTE(TesteMsgPopup)

#include "tst_msgpopup.moc"
