/*
 * Loads each view with small lists and reads the result back from its widgets. Both take parallel
 * lists, one per column, and turn each position into a table row. The session is needed only by
 * the point-group view, as the PWX7 one is built without it.
 */
#include "suporte/executor.h"

#include "sessao/sessaocomloja.h"
#include "teclado/frmlayoutatualpwx7.h"
#include "teclado/frmrelatoriogrupopontosatual.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

// The read-only views of what a vehicle holds: its point-group layout and its PWX7 layout.
class TstLayoutsVeiculo : public QObject
{
    Q_OBJECT

private slots:
    void grupoDePontos()
    {
        SessaoComLoja s;
        frmRelatorioGrupoPontosAtual janela(nullptr, &s.conf);
        // No show() is called here: loading the data opens the window by itself, without blocking
        // the others.
        janela.carregarDados(
            4, QStringLiteral("Rota  Sul"), {11, 12, 13},
            {QStringLiteral("Doca"), QStringLiteral("Posto")},
            {QStringLiteral("Clientes"), QStringLiteral("Outro"), QStringLiteral("x")});
        QVERIFY(janela.isVisible());
        QVERIFY(!janela.isModal());
        QCOMPARE(janela.findChild<QLabel *>(QStringLiteral("lblNomeLayout"))->text(),
                 QStringLiteral("Layout: Rota  Sul"));
        auto *tabela = janela.findChild<QTableWidget *>(QStringLiteral("tblwGrupoPontosAtual"));
        // Lists of different lengths: as many rows as the shortest.
        QCOMPARE(tabela->rowCount(), 2);
        // The hidden first column keeps the point's id in its row, so 12 belongs to Posto.
        QVERIFY(tabela->isColumnHidden(0));
        QCOMPARE(tabela->item(1, 0)->text(), QStringLiteral("12"));
        QCOMPARE(tabela->item(1, 1)->text(), QStringLiteral("Posto"));
        QCOMPARE(tabela->item(1, 2)->text(), QStringLiteral("Outro"));
        QCOMPARE(tabela->horizontalHeaderItem(1)->text(), QStringLiteral("Nome do Ponto"));
        QCOMPARE(tabela->editTriggers(), QAbstractItemView::NoEditTriggers);

        // Loading again replaces the old rows, so empty lists must clear the table.
        janela.carregarDados(4, QStringLiteral("Vazio"), {}, {}, {});
        QCOMPARE(tabela->rowCount(), 0);
    }

    // Keys arrive counted from 1 and are shown from F0, so key 5 becomes F4. Macro numbers are
    // shown unchanged, and the double blank in the name is kept.
    void tecladoPwx7()
    {
        frmLayoutAtualPWX7 janela(nullptr);
        janela.carregarDados(QStringLiteral("Padrao  A"), {1, 5}, {3, 9},
                             {QStringLiteral("Inicio"), QStringLiteral("Fim")});
        QCOMPARE(janela.findChild<QLabel *>(QStringLiteral("lblNomeLayout"))->text(),
                 QStringLiteral("Padrao  A"));
        auto *tabela = janela.findChild<QTableWidget *>(QStringLiteral("tblMacros"));
        QCOMPARE(tabela->rowCount(), 2);
        QCOMPARE(tabela->item(0, 0)->text(), QStringLiteral("F0"));
        QCOMPARE(tabela->item(1, 0)->text(), QStringLiteral("F4"));
        QCOMPARE(tabela->item(1, 1)->text(), QStringLiteral("Macro 9"));
        QCOMPARE(tabela->item(1, 2)->text(), QStringLiteral("Fim"));
    }
};

VELTO_REGISTRAR_TESTE(TstLayoutsVeiculo)
#include "tst_layoutsveiculo.moc"
