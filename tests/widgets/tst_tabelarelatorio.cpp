#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/textoimpresso.h"
#include "widgets/impressaorelatorio.h"
#include "widgets/modelorelatorio.h"
#include "widgets/tabelarelatorio.h"

#include <QHeaderView>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A report whose rows say their number: "linha 00042" in the first column.
std::unique_ptr<modeloRelatorio> numerado(int linhas, const QString &resto = QString())
{
    return std::make_unique<modeloRelatorio>(
        QStringList{QStringLiteral("Número"), QStringLiteral("Texto"), QStringLiteral("Fim")},
        linhas, [resto](int i) -> QStringList {
            return {QStringLiteral("linha %1").arg(i, 5, 10, QLatin1Char('0')), resto,
                    QStringLiteral("<i>ok</i>")};
        });
}

} // namespace

// A report of any length in a table view and on paper: opening it costs the rows on screen,
// copying and printing give every row.
class TesteTabelaRelatorio : public QObject
{
    Q_OBJECT

private slots:
    // At an answer's cap, showing the report and scrolling to its end makes only the rows that
    // size the columns and those on screen, and no layout visits every row.
    void aberturaNoLimite()
    {
        // As many as one answer may hold in lists.
        const int linhas = 50000;
        std::unique_ptr<modeloRelatorio> modelo = numerado(linhas);
        tabelaRelatorio tabela;
        tabela.resize(800, 600);
        tabela.setRelatorio(modelo.get());
        QCOMPARE(tabela.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        tabela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabela));
        QCoreApplication::processEvents();
        const int naTela = tabela.viewport()->height() / tabela.rowHeight(0) + 2;
        QVERIFY2(modelo->linhasFeitas() <= tabelaRelatorio::LINHAS_AMOSTRA + naTela,
                 qPrintable(QString::number(modelo->linhasFeitas())));
        const int antes = modelo->linhasFeitas();
        tabela.verticalScrollBar()->setValue(tabela.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        tabela.viewport()->repaint();
        QVERIFY(modelo->linhasFeitas() <= antes + naTela);
        QCOMPARE(tabela.rowAt(tabela.viewport()->height() - 2), linhas - 1);
    }

    // A cell shows one line of a bounded length, as text: markup from the server is not read.
    void celulaComoTexto()
    {
        const QString longo = QString(3 * modeloRelatorio::CARACTERES_VISTOS, QLatin1Char('x'));
        modeloRelatorio modelo({QStringLiteral("A"), QStringLiteral("B")}, 1, [&](int) {
            return QStringList{QStringLiteral("<b>um</b>\ndois"), longo};
        });
        QCOMPARE(modelo.index(0, 0).data().toString(), QStringLiteral("<b>um</b> dois"));
        QCOMPARE(modelo.index(0, 1).data().toString().size(),
                 modeloRelatorio::CARACTERES_VISTOS + 1);
        QCOMPARE(modelo.celulas(0).at(1), longo);
    }

    // Copying every row gives every row, whole, a line each.
    void copiaTudo()
    {
        std::unique_ptr<modeloRelatorio> modelo = numerado(5000, QStringLiteral("a\tb"));
        tabelaRelatorio tabela;
        tabela.setRelatorio(modelo.get());
        tabela.selectAll();
        const QStringList linhas
            = tabela.textoSelecionado().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 5000);
        QCOMPARE(linhas.first(), QStringLiteral("linha 00000\ta\tb\t<i>ok</i>"));
        QCOMPARE(linhas.last().left(11), QStringLiteral("linha 04999"));
    }

    void impressaoCompleta_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("resto");
        QTest::newRow("uma linha") << 1 << QStringLiteral("curto");
        QTest::newRow("muitas paginas") << 3000
                                        << QStringLiteral("palavras que quebram a linha "
                                                          "dentro da coluna estreita");
        // A run with no break: cut to its column and, past a page, at the page's foot.
        QTest::newRow("corrida sem quebra")
            << 40 << QString(modeloRelatorio::CARACTERES_MAXIMOS, QLatin1Char('w'));
    }

    // The printed report holds its title and every row, in order, and the loop kept turning
    // while it was printed.
    void impressaoCompleta()
    {
        QFETCH(int, linhas);
        QFETCH(QString, resto);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
        auto impressora = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        impressora->setOutputFormat(QPrinter::PdfFormat);
        impressora->setOutputFileName(arquivo);
        std::unique_ptr<modeloRelatorio> modelo = numerado(linhas, resto);
        impressaoRelatorio impressao(std::move(impressora), modelo.get(),
                                     {QStringLiteral("Relatório de teste")}, {2, 5, 1});
        QSignalSpy fim(&impressao, &impressaoRelatorio::concluida);
        impressao.iniciar();
        QVERIFY(fim.wait(ESPERA_MS));
        QCOMPARE(fim.first().first().toBool(), true);
        QCOMPARE(impressao.linhasImpressas(), linhas);
        const QString texto = textoImpresso(arquivo);
        QVERIFY(texto.contains(QStringLiteral("Relatóriodeteste")));
        int desde = 0;
        for (int i = 0; i < linhas; ++i) {
            const QString marca = QStringLiteral("linha%1").arg(i, 5, 10, QLatin1Char('0'));
            desde = texto.indexOf(marca, desde);
            QVERIFY2(desde >= 0, qPrintable(marca));
        }
        QCOMPARE(texto.count(QStringLiteral("<i>ok</i>")), linhas);
        // Over several turns of the event loop, never more than a turn's rows in one.
        QVERIFY2(impressao.etapas() >= (linhas + impressaoRelatorio::LINHAS_POR_ETAPA - 1)
                                           / impressaoRelatorio::LINHAS_POR_ETAPA,
                 qPrintable(QString::number(impressao.etapas())));
    }

    // A print that catches up with a report still being read waits for its last rows.
    void impressaoEsperaOResto()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("r.pdf"));
        auto impressora = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        impressora->setOutputFormat(QPrinter::PdfFormat);
        impressora->setOutputFileName(arquivo);
        std::unique_ptr<modeloRelatorio> modelo = numerado(10);
        modelo->setCompleto(false);
        impressaoRelatorio impressao(std::move(impressora), modelo.get(), {}, {});
        QSignalSpy fim(&impressao, &impressaoRelatorio::concluida);
        impressao.iniciar();
        QTimer::singleShot(50, [&] {
            modelo->acrescentarLinhas(5);
            modelo->setCompleto(true);
        });
        QVERIFY(fim.wait(ESPERA_MS));
        QCOMPARE(impressao.linhasImpressas(), 15);
        QVERIFY(textoImpresso(arquivo).contains(QStringLiteral("linha00014")));
    }

    // A report that goes away while it is printed ends the print, incomplete.
    void relatorioSomeNaImpressao()
    {
        QTemporaryDir pasta;
        auto impressora = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        impressora->setOutputFormat(QPrinter::PdfFormat);
        impressora->setOutputFileName(pasta.filePath(QStringLiteral("r.pdf")));
        std::unique_ptr<modeloRelatorio> modelo = numerado(50000, QStringLiteral("texto"));
        impressaoRelatorio impressao(std::move(impressora), modelo.get(), {}, {});
        QSignalSpy fim(&impressao, &impressaoRelatorio::concluida);
        impressao.iniciar();
        QTimer::singleShot(impressaoRelatorio::MS_POR_ETAPA / 2, [&] { modelo.reset(); });
        QVERIFY(fim.wait(ESPERA_MS));
        QCOMPARE(fim.first().first().toBool(), false);
        QVERIFY(impressao.linhasImpressas() < 50000);
    }
};

VELTO_REGISTRAR_TESTE(TesteTabelaRelatorio)
#include "tst_tabelarelatorio.moc"
