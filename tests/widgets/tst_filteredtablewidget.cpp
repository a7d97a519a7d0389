/*
 * Builds a real table with its row of filter edits in a shown window and checks that each edit
 * stays over its column, holds its whole placeholder and reports changes. Every test makes its own
 * Fixture, so no state passes between them. Alignment is measured rather than assumed: the
 * geometry of each edit is compared with the header section it names, and mismatches come back as
 * text so that a failure says which column is off. Where the layout may settle later through the
 * event loop, the checks are retried instead of made once.
 */
#include "suporte/executor.h"
#include "suporte/textoscortados.h"

#include "widgets/filteredtablewidget.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// A four-column table whose last column has no header item.
QTableWidget *novaTabela()
{
    auto *tabela = new QTableWidget(20, 4);
    const QStringList titulos{QStringLiteral("Placa"), QStringLiteral("Cliente"),
                              QStringLiteral("Velocidade")};
    // Stops at the three titles, so column 3 keeps no header item and its filter must fall back to
    // a number.
    for (int i = 0; i < titulos.size(); ++i)
        tabela->setHorizontalHeaderItem(i, new QTableWidgetItem(titulos.at(i)));
    return tabela;
}

// Members are built in declaration order: the list must exist before the widget, which receives
// its address and fills it, and the widget is destroyed before the list.
struct Fixture
{
    Fixture()
        : tabela(novaTabela())
        , area(new QWidget)
        , widget(nullptr, tabela, area, &filtros)
    {
        widget.resize(640, 300);
        widget.show();
    }

    // Every edit whose position or width differs from its column's, as readable text.
    QStringList desalinhados() const
    {
        // Sections are placed relative to the header and edits relative to their area, so both
        // origins are mapped to the widget, their common ancestor. With the header at 30 and the
        // area at 5 the shift is 25, and a section at 100 expects its edit at 125.
        const QHeaderView *cabecalho = tabela->horizontalHeader();
        const int deslocamento
            = cabecalho->mapTo(&widget, QPoint()).x() - area->mapTo(&widget, QPoint()).x();
        QStringList erros;
        for (const QLineEdit *filtro : filtros) {
            const int coluna = filtro->property("INDICE").toInt();
            // The viewport position follows moved sections and subtracts the scroll offset, so it
            // may be negative for a column scrolled out to the left.
            const int x = cabecalho->sectionViewportPosition(coluna) + deslocamento;
            const int largura = cabecalho->sectionSize(coluna);
            if (filtro->x() != x || filtro->width() != largura)
                erros << QStringLiteral("coluna %1: %2+%3, esperado %4+%5")
                             .arg(coluna)
                             .arg(filtro->x())
                             .arg(filtro->width())
                             .arg(x)
                             .arg(largura);
        }
        return erros;
    }

    QList<QLineEdit *> filtros;
    QTableWidget *tabela;
    QWidget *area;
    FilteredTableWidget widget;
};

// Unscoped, so that a value converts to the int carried by the data column without registering a
// metatype.
enum Mudanca { Nenhuma, Alargar, Mover, Rolar, OcultarCabecalhoLinhas };

} // namespace

class TstFilteredTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void filtrosCriados();
    void alinhamento_data();
    void alinhamento();
    void contagemDiferenteNaoAlinha();
    void sinalFiltrarColunas();
    void limparFiltros();
    void placeholdersInteiros_data();
    void placeholdersInteiros();
};

void TstFilteredTableWidget::filtrosCriados()
{
    Fixture f;
    QCOMPARE(f.filtros.size(), 4);
    // The untitled column at index 3 is named by its position counted from one, hence 4.
    const QStringList esperados{"(Filtro Placa)", "(Filtro Cliente)", "(Filtro Velocidade)",
                                "(Filtro 4)"};
    for (int i = 0; i < f.filtros.size(); ++i) {
        QCOMPARE(f.filtros.at(i)->placeholderText(), esperados.at(i));
        QCOMPARE(f.filtros.at(i)->property("INDICE"), QVariant(i));
        QCOMPARE(f.filtros.at(i)->parentWidget(), f.area);
    }
}

void TstFilteredTableWidget::alinhamento_data()
{
    QTest::addColumn<int>("mudanca");
    QTest::newRow("inicial") << int(Nenhuma);
    QTest::newRow("coluna alargada") << int(Alargar);
    QTest::newRow("coluna movida") << int(Mover);
    QTest::newRow("rolagem horizontal") << int(Rolar);
    QTest::newRow("cabeçalho de linhas oculto") << int(OcultarCabecalhoLinhas);
}

void TstFilteredTableWidget::alinhamento()
{
    QFETCH(int, mudanca);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.widget));
    QTRY_COMPARE(f.desalinhados().join(";"), QString());

    QHeaderView *cabecalho = f.tabela->horizontalHeader();
    // Column 2 is watched because every change shifts it: widening column 0, for one, pushes it 80
    // pixels right. The last check would fail if a change had no effect, where alignment alone
    // would still pass.
    const int xAntes = f.filtros.at(2)->x();
    switch (mudanca) {
    case Alargar:
        cabecalho->resizeSection(0, cabecalho->sectionSize(0) + 80);
        break;
    case Mover:
        // Both arguments are visual positions; the logical index each edit holds in INDICE does
        // not change with the move.
        cabecalho->moveSection(0, 3);
        break;
    case Rolar:
        // Four sections of 300 make 1200 pixels, more than the 640 of the window, so there is
        // something to scroll.
        for (int i = 0; i < cabecalho->count(); ++i)
            cabecalho->resizeSection(i, 300);
        // The range must have grown before its maximum is used, or the bar would be set to 0 and
        // nothing would scroll.
        QTRY_VERIFY(f.tabela->horizontalScrollBar()->maximum() > 0);
        f.tabela->horizontalScrollBar()->setValue(f.tabela->horizontalScrollBar()->maximum());
        QVERIFY(cabecalho->offset() > 0);
        break;
    case OcultarCabecalhoLinhas:
        f.tabela->verticalHeader()->hide();
        break;
    default:
        break;
    }
    QTRY_COMPARE(f.desalinhados().join(";"), QString());
    if (mudanca != Nenhuma)
        QVERIFY(f.filtros.at(2)->x() != xAntes);
}

void TstFilteredTableWidget::contagemDiferenteNaoAlinha()
{
    // With a column added after construction the edits cannot be matched to sections; the
    // row is left as the box layout puts it, without touching a missing edit.
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.widget));
    f.tabela->insertColumn(0);
    f.tabela->horizontalHeader()->resizeSection(1, 200);
    // Delivers what is already posted, so a deferred alignment has had its chance to run before
    // the edits are found out of place.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.filtros.size(), 4);
    QVERIFY(!f.desalinhados().isEmpty());
    // Back at four sections for four edits, alignment must resume by itself.
    f.tabela->removeColumn(0);
    QTRY_COMPARE(f.desalinhados().join(";"), QString());
}

void TstFilteredTableWidget::sinalFiltrarColunas()
{
    Fixture f;
    QSignalSpy spy(&f.widget, &FilteredTableWidget::filtrarColunas);
    QLineEdit *filtro = f.filtros.at(1);
    QTest::keyClicks(filtro, QStringLiteral("abc"));
    QCOMPARE(spy.count(), 3);
    // Return leaves the text as it is and still counts as a request to filter; clearing the text
    // from code counts as well, giving 3 + 1 + 1.
    QTest::keyClick(filtro, Qt::Key_Return);
    QCOMPARE(spy.count(), 4);
    filtro->setText(QString());
    QCOMPARE(spy.count(), 5);
}

void TstFilteredTableWidget::limparFiltros()
{
    Fixture f;
    f.filtros.at(0)->setText(QStringLiteral("ABC"));
    f.filtros.at(3)->setText(QStringLiteral("10"));
    // Created after the texts are set, so that only the changes made by clearing are counted.
    QSignalSpy spy(&f.widget, &FilteredTableWidget::filtrarColunas);
    f.widget.limparFiltros();
    for (const QLineEdit *filtro : qAsConst(f.filtros))
        QVERIFY(filtro->text().isEmpty());
    // One change per edit that held a text.
    QCOMPARE(spy.count(), 2);
}

void TstFilteredTableWidget::placeholdersInteiros_data()
{
    QTest::addColumn<bool>("mostradaDepois");
    QTest::newRow("row shown with the table") << false;
    QTest::newRow("row shown later") << true;
}

// Each filter reads its whole placeholder, whose text its tool tip repeats, whether the row
// shows with the table or is turned on later.
void TstFilteredTableWidget::placeholdersInteiros()
{
    QFETCH(bool, mostradaDepois);
    Fixture f;
    // Hidden before the event loop first runs, so the row misses the initial layout and must be
    // fitted when it is shown.
    if (mostradaDepois)
        f.area->hide();
    QVERIFY(QTest::qWaitForWindowExposed(&f.widget));
    if (mostradaDepois)
        f.area->show();
    // Lists the placeholders wider than the room in their edits, measured in each edit's own font;
    // an empty string means that all fit.
    const auto cortados = [&f] {
        QStringList nomes;
        for (const QLineEdit *filtro : qAsConst(f.filtros)) {
            const int largura = filtro->fontMetrics().horizontalAdvance(filtro->placeholderText());
            if (largura > espacoTexto(filtro))
                nomes << QStringLiteral("%1 (%2 px of %3)")
                             .arg(filtro->placeholderText())
                             .arg(largura)
                             .arg(espacoTexto(filtro));
        }
        return nomes.join(QStringLiteral("; "));
    };
    QTRY_COMPARE(cortados(), QString());
    for (const QLineEdit *filtro : qAsConst(f.filtros))
        QCOMPARE(filtro->toolTip(), filtro->placeholderText());
}

VELTO_REGISTRAR_TESTE(TstFilteredTableWidget)
#include "tst_filteredtablewidget.moc"
