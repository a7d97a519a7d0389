/*
 * Runs one pick dialog through two fillings and two modal runs, the first accepted and the second
 * cancelled. Using the same object twice shows whether entries or a selection of the first filling
 * survive into the second. Each button press is queued before exec(), which blocks until the
 * dialog closes.
 */
#include "suporte/executor.h"

#include "pontos/frmselecaolistwidget.h"

#include <QTest>
#include <QTimer>

// The pick list: its entries, what comes back when accepted, and a second filling.
class TstSelecaoListWidget : public QObject
{
    Q_OBJECT

private slots:
    void escolher()
    {
        frmSelecaoListWidget d(nullptr);
        // Two entries share a text, so only the number tells them apart: selecting row 1 must give
        // back 8, where row 0 would give 7.
        d.preencherLista({QStringLiteral("Doca"), QStringLiteral("Doca"), QStringLiteral("Base")},
                         {7, 8, 9}, QStringLiteral("Lista de pontos"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Lista de pontos"));
        QCOMPARE(d.lblNome->text(), QStringLiteral("Lista de pontos:"));
        QCOMPARE(d.lstwLista->count(), 3);
        QCOMPARE(d.lstwLista->selectionMode(), QAbstractItemView::MultiSelection);
        d.lstwLista->item(1)->setSelected(true);
        QTimer::singleShot(0, &d, [&d] { d.btnSelecionar->click(); });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        const QList<QListWidgetItem *> escolhidos = d.getItensSelecionados();
        QCOMPARE(escolhidos.size(), 1);
        QCOMPARE(escolhidos.at(0)->data(Qt::UserRole).toUInt(), 8u);

        // A second filling replaces the first; only as many entries as both lists hold.
        d.preencherLista({QStringLiteral("A"), QStringLiteral("B")}, {1}, QStringLiteral("T"));
        QCOMPARE(d.lstwLista->count(), 1);
        QVERIFY(d.getItensSelecionados().isEmpty());
        QTimer::singleShot(0, &d, [&d] { d.btnCancelar->click(); });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
    }
};

VELTO_REGISTRAR_TESTE(TstSelecaoListWidget)
#include "tst_selecaolistwidget.moc"
