/*
 * Fills the drivers report from literal lists and reads the outcome straight from its labels and
 * table cells. Each test builds a session, gives its conf to a new dialog and calls
 * mostrarMotoristas once; the dialog is declared after the session, so it is destroyed first and
 * its pointer to conf holds to the end. One test runs through the status letters, the others check
 * the rows made from parallel lists, full and short.
 */
#include "monitor/frmrelatoriomotoristasembarcados.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"

#include <QHeaderView>
#include <QTest>

// The drivers-loaded report: who is loaded, who loaded each, and the last load's state.
class TesteMotoristasEmbarcados : public QObject
{
    Q_OBJECT

private slots:
    void estadoDoUltimoEmbarque_data()
    {
        // Declared char because QFETCH asks for char below; Qt Test aborts when the two types
        // differ.
        QTest::addColumn<char>("status");
        QTest::addColumn<QString>("texto");
        // The entities stand in the expected string because text() gives back the label's source,
        // not what it paints.
        QTest::newRow("pendente") << 'P'
                                  << QStringLiteral("Pendente desde 2024-05-06 &lt;07:08&gt;");
        QTest::newRow("executado") << 'E'
                                   << QStringLiteral("<font color='green'>Executado em "
                                                     "2024-05-06 &lt;07:08&gt;</font>");
        // No date in this text, though the test passes one with every status.
        QTest::newRow("falha") << 'C'
                               << QStringLiteral("<font color='red'>Falha no embarque/desembarque."
                                                 " Por favor, realize a operação novamente."
                                                 "</font>");
        QTest::newRow("sem dados") << char(0)
                                   << QStringLiteral("Não há dados disponíveis sobre o status do "
                                                     "último embarque");
    }

    // The date is shown as it comes, never read as markup.
    void estadoDoUltimoEmbarque()
    {
        QFETCH(char, status);
        QFETCH(QString, texto);
        SessaoComLoja sessao;
        frmRelatorioMotoristasEmbarcados d(nullptr, &sessao.conf);
        d.mostrarMotoristas(1, {}, {}, {}, {}, {}, status, QStringLiteral("2024-05-06 <07:08>"));
        QCOMPARE(d.lblStatusEmbarque->text(), texto);
        QCOMPARE(d.tblwMotoristas->rowCount(), 0);
    }

    // One row per driver; the customer's login wins over the managing company's.
    void quemEmbarcou()
    {
        SessaoComLoja sessao;
        Equipamento e;
        e.placa = QStringLiteral("EMB-0001");
        // The id 3 has to match the one given to mostrarMotoristas, as the plate reaches the
        // dialog through conf alone.
        dadosVeiculo v = fabricarVeiculo(3, e);
        sessao.conf.insVeiculo(v);
        frmRelatorioMotoristasEmbarcados d(nullptr, &sessao.conf);
        // The lists pair by position: driver 10 has both logins and shows cli, 11 has an empty
        // customer login and falls to ger2, 12 has cli2 alone.
        d.mostrarMotoristas(
            3, {10, 11, 12}, {QStringLiteral("Ana"), QStringLiteral("Bia"), QStringLiteral("Caio")},
            {100, 110, 120}, {QStringLiteral("cli"), QString(), QStringLiteral("cli2")},
            {QStringLiteral("ger"), QStringLiteral("ger2"), QString()}, 'E', QString());
        QCOMPARE(d.windowTitle(), QStringLiteral("Relatório de Motoristas Embarcados"));
        QCOMPARE(d.lblMotoristas->text(),
                 QStringLiteral("Motoristas embarcados no veí\u00ADculo EMB-0001:"));
        QCOMPARE(d.tblwMotoristas->rowCount(), 3);
        // Hidden, yet filled: the ids are still read from column 0 below.
        QVERIFY(d.tblwMotoristas->isColumnHidden(0));
        QCOMPARE(d.tblwMotoristas->horizontalHeaderItem(3)->text(),
                 QStringLiteral("Embarcado por"));
        QCOMPARE(d.tblwMotoristas->item(0, 0)->text(), QStringLiteral("10"));
        QCOMPARE(d.tblwMotoristas->item(1, 2)->text(), QStringLiteral("110"));
        QCOMPARE(d.tblwMotoristas->item(0, 3)->text(), QStringLiteral("(Cliente) cli"));
        QCOMPARE(d.tblwMotoristas->item(1, 3)->text(), QStringLiteral("(Gerenciadora) ger2"));
        QCOMPARE(d.tblwMotoristas->item(2, 3)->text(), QStringLiteral("(Cliente) cli2"));
        QCOMPARE(d.tblwMotoristas->columnWidth(1), 250);
    }

    // Lists shorter than the ids leave their cells empty.
    void listasCurtas()
    {
        SessaoComLoja sessao;
        frmRelatorioMotoristasEmbarcados d(nullptr, &sessao.conf);
        d.mostrarMotoristas(1, {1, 2}, {QStringLiteral("Ana")}, {}, {}, {}, 'P', QString());
        QCOMPARE(d.tblwMotoristas->rowCount(), 2);
        // The missing name still gets an item, with empty text; the two columns after it get none,
        // so item() is null there and must not be dereferenced.
        QCOMPARE(d.tblwMotoristas->item(1, 1)->text(), QString());
        QVERIFY(!d.tblwMotoristas->item(1, 2));
        QVERIFY(!d.tblwMotoristas->item(1, 3));
    }
};

VELTO_REGISTRAR_TESTE(TesteMotoristasEmbarcados)
#include "tst_motoristasembarcados.moc"
