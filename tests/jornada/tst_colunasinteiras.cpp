#include "suporte/executor.h"

#include "jornada/bancadajornada.h"
#include "jornada/frmlistaausencia.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "jornada/modelorelatoriosgerados.h"
#include "suporte/cargaconcluida.h"
#include "suporte/idiomasteste.h"
#include "suporte/textoscortados.h"
#include "widgets/tamanhotabela.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace tst_colunasinteiras {

// Counts the cells whose size the view asks for.
class DelegadoContador : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        ++medidas;
        return QStyledItemDelegate::sizeHint(opcao, indice);
    }
    mutable int medidas = 0;
};

stRelatoriosGerados relatorio(int32_t id, char status, int32_t grupo, const QDate &processamento)
{
    stRelatoriosGerados r;
    r.id = id;
    r.status = status;
    r.nome = QStringLiteral("Jornada frota pesada - 11/2026");
    r.grupoMotorista = grupo;
    r.dataProcessamento = processamento;
    r.dataInicial = QDate(2026, 11, 1);
    r.dataFinal = QDate(2026, 11, 30);
    r.url = QStringLiteral("https://relatorios.exemplo/baixar?id=%1").arg(id);
    return r;
}

} // namespace tst_colunasinteiras

// The journey windows' tables show their titles and the texts of the rows in view whole in
// every language: their forms' default widths are where a column starts, not where it ends.
class TstColunasInteiras : public QObject, private BancadaJornada
{
    Q_OBJECT

    static QTableView *tabela(QWidget *janela, const char *nome)
    {
        return janela->findChild<QTableView *>(QLatin1String(nome));
    }

    // The columns narrower than the header's default, the form's.
    static QStringList abaixoDoPadrao(const QTableView *t)
    {
        QStringList estreitas;
        const QHeaderView *cabecalho = t->horizontalHeader();
        for (int c = 0; c < cabecalho->count(); ++c) {
            if (!cabecalho->isSectionHidden(c)
                && cabecalho->sectionSize(c) < cabecalho->defaultSectionSize())
                estreitas << QStringLiteral("%1 %2: %3 px")
                                 .arg(t->objectName())
                                 .arg(c)
                                 .arg(cabecalho->sectionSize(c));
        }
        return estreitas;
    }

    std::unique_ptr<frmRelatoriosTDgerados> relatoriosCarregados(
        const QList<stRelatoriosGerados> &l)
    {
        auto janela = std::make_unique<frmRelatoriosTDgerados>(nullptr, m_conf.get());
        janela->QDialog::show();
        janela->getRelatoriosTDgeradosOK(0, l);
        [&] { QTRY_VERIFY(cargaConcluida(janela.get())); }();
        return janela;
    }

private slots:
    void init()
    {
        iniciar();
        connect(m_conf.get(), &cliConf::getAusencias, m_cliente.data(), &tcpClient::getAusencias);
    }

    void cleanup() { encerrarCliente(); }

    void colunasMostramTitulosETextos_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("caso");
        for (const char *idioma : {"pt_BR", "es_AR", "en_GB"}) {
            for (const char *caso : {"generated reports", "absence list"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(idioma, caso)))
                    << QString::fromLatin1(idioma) << QString::fromLatin1(caso);
        }
    }

    // Each table as its window shows it with typical texts: no title or cell cut, no column
    // below its form's width.
    void colunasMostramTitulosETextos()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, caso);
        TraducaoInstalada traducao(idioma);
        QVERIFY(traducao.carregada());
        std::unique_ptr<QWidget> janela;
        QTableView *t = nullptr;
        if (caso == QLatin1String("generated reports")) {
            m_conf->insGrupoMotorista(21, QStringLiteral("Transporte rodoviário estadual"), 1, 0);
            janela = relatoriosCarregados(
                {tst_colunasinteiras::relatorio(1, 'S', 0, QDate(2026, 12, 5)),
                 tst_colunasinteiras::relatorio(2, 'G', 21, QDate(2026, 12, 5)),
                 tst_colunasinteiras::relatorio(3, 'A', 21, QDate(2026, 12, 4))});
            t = tabela(janela.get(), "twRelatorios");
        } else {
            auto *lista = new frmListaAusencia(nullptr, 7, QDate(2026, 11, 1), QDate(2026, 11, 30),
                                               QStringLiteral("Bruno"), m_conf.get());
            janela.reset(lista);
            lista->show();
            const Pacote pedido = pacote();
            stAusencia a;
            a.id = 31;
            a.justificativa = QStringLiteral("Atestado médico de acompanhamento");
            a.dataInicial = QDate(2026, 11, 2);
            a.dataFinal = QDate(2026, 11, 10);
            lista->getAusenciaOk(pedido.ticket, {a});
            t = tabela(lista, "lstAusencia");
        }
        QVERIFY(t);
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        QCoreApplication::processEvents();
        QStringList falhas = tabelasCortadas(janela.get()) + abaixoDoPadrao(t);
        // Where the window has room on its screen, it takes the columns' width.
        const int area = tamanhoTabela::areaDaJanela(janela.get()).width();
        // Measured in pixels: the table scrolls by whole columns.
        const int alem = t->horizontalHeader()->length() - t->viewport()->width();
        if (alem > 2 && janela->width() < area)
            falhas << QStringLiteral("%1 hides %2 px of columns in a window %3 px wide of %4")
                          .arg(t->objectName())
                          .arg(alem)
                          .arg(janela->width())
                          .arg(area);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    }

    void colunasAlemDaVista_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QList<int>>("larguras");
        QTest::addColumn<bool>("janelaDaTela");
        QTest::addColumn<QStringList>("cortes");
        const int item = QAbstractItemView::ScrollPerItem;
        const int pixel = QAbstractItemView::ScrollPerPixel;
        const QString rola = QStringLiteral("t: scrolls 150 px");
        // The range counts one column where it hides 150 px.
        QTest::newRow("per item, 150 px past the edge, room to widen")
            << item << QList<int>{150, 150, 150} << false << QStringList{rola};
        QTest::newRow("per pixel, 150 px past the edge, room to widen")
            << pixel << QList<int>{150, 150, 150} << false << QStringList{rola};
        QTest::newRow("per item, each column reachable whole, screen wide")
            << item << QList<int>{200, 200, 200} << true << QStringList();
        // The range's last step starts the view at the last column: its end never shows.
        QTest::newRow("per item, last column wider than the view, screen wide")
            << item << QList<int>{100, 350} << true
            << QStringList{QStringLiteral("t 1: never whole in view (300 px of 350)")};
        QTest::newRow("per pixel, last column wider than the view, screen wide")
            << pixel << QList<int>{100, 350} << true
            << QStringList{QStringLiteral("t 1: never whole in view (300 px of 350)")};
        // A hidden column takes no step; 0 marks it.
        QTest::newRow("per item, a middle column wider than the view past a hidden one")
            << item << QList<int>{100, 0, 400, 100} << true
            << QStringList{QStringLiteral("t 2: never whole in view (300 px of 400)")};
    }

    // Columns past a table's view, in either scroll mode: what the operator can bring into
    // view is measured in pixels, as scrolling to every step of the range shows it, and a
    // column that no step shows whole reads cut, whatever room the window has.
    void colunasAlemDaVista()
    {
        QFETCH(int, modo);
        QFETCH(QList<int>, larguras);
        QFETCH(bool, janelaDaTela);
        QFETCH(QStringList, cortes);
        constexpr int VISTA = 300;
        QWidget janela;
        auto *t = new QTableWidget(0, larguras.size(), &janela);
        t->setObjectName(QStringLiteral("t"));
        t->verticalHeader()->hide();
        t->setHorizontalScrollMode(QAbstractItemView::ScrollMode(modo));
        for (int c = 0; c < larguras.size(); ++c) {
            if (larguras.at(c) == 0)
                t->setColumnHidden(c, true);
            else
                t->setColumnWidth(c, larguras.at(c));
        }
        t->setFixedWidth(VISTA + 2 * t->frameWidth());
        auto *caixa = new QHBoxLayout(&janela);
        caixa->setContentsMargins(0, 0, 0, 0);
        caixa->addWidget(t);
        caixa->addStretch();
        janela.resize(janelaDaTela ? janela.screen()->availableGeometry().width() : t->width(),
                      200);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCoreApplication::processEvents();
        QCOMPARE(t->viewport()->width(), VISTA);
        QStringList falhas;
        const QStringList achados = tabelasCortadas(&janela);
        if (achados.size() != cortes.size())
            falhas << QStringLiteral("%1 cuts where %2 are").arg(achados.size()).arg(cortes.size());
        for (int i = 0; i < qMin(achados.size(), cortes.size()); ++i) {
            if (!achados.at(i).startsWith(cortes.at(i)))
                falhas << QStringLiteral("\"%1\" where \"%2\" is").arg(achados.at(i), cortes.at(i));
        }
        // The measure against the view itself at each step of the range.
        QVector<int> vistos(larguras.size(), 0);
        QScrollBar *barra = t->horizontalScrollBar();
        for (int passo = barra->minimum(); passo <= barra->maximum(); ++passo) {
            barra->setValue(passo);
            for (int c = 0; c < larguras.size(); ++c) {
                const int inicio = t->horizontalHeader()->sectionViewportPosition(c);
                vistos[c]
                    = qMax(vistos.at(c), qMin(inicio + t->columnWidth(c), VISTA) - qMax(inicio, 0));
            }
        }
        for (int c = 0; c < larguras.size(); ++c) {
            if (!t->isColumnHidden(c) && pixelsAlcancaveis(t, c) != vistos.at(c))
                falhas << QStringLiteral("column %1: %2 px reachable, %3 seen")
                              .arg(c)
                              .arg(pixelsAlcancaveis(t, c))
                              .arg(vistos.at(c));
        }
        QVERIFY2(falhas.isEmpty(), qPrintable((falhas + achados).join(QLatin1Char('\n'))));
    }

    void amostraDeUmaTela_data()
    {
        QTest::addColumn<bool>("alargar");
        QTest::newRow("columns sized to their texts") << false;
        QTest::newRow("columns widened to their texts") << true;
    }

    // Sizing the columns of a list longer than a screen measures no more rows of a column
    // than the screen holds (Qt measures up to a thousand), however they are sized.
    void amostraDeUmaTela()
    {
        QFETCH(bool, alargar);
        QTableWidget t(3000, 2);
        for (int l = 0; l < t.rowCount(); ++l)
            t.setItem(l, 0, new QTableWidgetItem(QStringLiteral("Linha %1").arg(l)));
        auto *contador = new tst_colunasinteiras::DelegadoContador(&t);
        t.setItemDelegateForColumn(0, contador);
        if (alargar)
            tamanhoTabela::alargarColunas(&t);
        else
            tamanhoTabela::ajustarColunas(&t);
        const int naTela
            = t.screen()->availableGeometry().height() / t.verticalHeader()->defaultSectionSize()
              + 1;
        QVERIFY2(contador->medidas > 0 && contador->medidas <= naTela,
                 qPrintable(QStringLiteral("%1 cells measured, %2 rows a screen holds")
                                .arg(contador->medidas)
                                .arg(naTela)));
    }

    void ultimaEsticadaNaJanela_data()
    {
        QTest::addColumn<QString>("medida");
        for (const char *medida : {"sized", "widened", "widened to the rows in view"})
            QTest::newRow(medida) << QString::fromLatin1(medida);
    }

    // A window sized to its table whose stretched last column's texts are narrower than the
    // form's width: Qt keeps a stretched last section at least as wide as it was last given,
    // and the window counts that width, so that nothing runs past the view.
    void ultimaEsticadaNaJanela()
    {
        QFETCH(QString, medida);
        QWidget janela;
        auto *t = new QTableWidget(3, 2, &janela);
        t->setObjectName(QStringLiteral("t"));
        t->horizontalHeader()->setDefaultSectionSize(150);
        t->horizontalHeader()->setStretchLastSection(true);
        t->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Nome")});
        for (int l = 0; l < t->rowCount(); ++l) {
            t->setItem(l, 0, new QTableWidgetItem(QStringLiteral("Sexta-feira, 25/12/2026")));
            t->setItem(l, 1, new QTableWidgetItem(QStringLiteral("Natal")));
        }
        auto *caixa = new QHBoxLayout(&janela);
        caixa->addWidget(t);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        if (medida == QLatin1String("sized"))
            tamanhoTabela::ajustarColunas(t);
        else if (medida == QLatin1String("widened"))
            tamanhoTabela::alargarColunas(t);
        else
            tamanhoTabela::alargarAoVisivel(t);
        tamanhoTabela::ajustarJanela(&janela, {t});
        QCoreApplication::processEvents();
        QCOMPARE(tabelasCortadas(&janela).join(QStringLiteral("; ")), QString());
    }

    // A list past what Qt measures of a column (a thousand rows): the columns take the texts
    // of the rows in view, and no more rows are measured than a screen holds.
    void listaLongaMedeSoAsLinhasNaTela()
    {
        const QString longo = QStringLiteral("Distribuição regional noturna");
        m_conf->insGrupoMotorista(21, longo, 1, 0);
        m_conf->insGrupoMotorista(22, QStringLiteral("Sul"), 1, 0);
        QList<stRelatoriosGerados> lista;
        // The newest day comes first: the long group's rows are the ones in view.
        for (int i = 0; i < 3000; ++i)
            lista.append(tst_colunasinteiras::relatorio(
                i + 1, 'E', i < 5 ? 21 : 22, QDate(2026, 12, 5).addDays(i < 5 ? 1 : -(i % 300))));
        frmRelatoriosTDgerados janela(nullptr, m_conf.get());
        QTableView *t = tabela(&janela, "twRelatorios");
        auto *contador = new tst_colunasinteiras::DelegadoContador(t);
        t->setItemDelegateForColumn(ModeloRelatoriosGerados::ColGrupo, contador);
        janela.QDialog::show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        janela.getRelatoriosTDgeradosOK(0, lista);
        QTRY_VERIFY(cargaConcluida(&janela));
        const int medidas = contador->medidas;
        QCoreApplication::processEvents();
        const QAbstractItemView *vista = t;
        QVERIFY2(t->columnWidth(ModeloRelatoriosGerados::ColGrupo)
                     >= vista->sizeHintForColumn(ModeloRelatoriosGerados::ColGrupo),
                 qPrintable(QString::number(t->columnWidth(ModeloRelatoriosGerados::ColGrupo))));
        const int naTela = janela.screen()->availableGeometry().height()
                               / t->verticalHeader()->defaultSectionSize()
                           + 1;
        QVERIFY2(medidas > 0 && medidas <= naTela,
                 qPrintable(QStringLiteral("%1 cells measured, %2 rows a screen holds")
                                .arg(medidas)
                                .arg(naTela)));
    }

    // A column, and a window, that the operator sized by hand keep his sizes when the list
    // comes again.
    void larguraDoOperadorFica()
    {
        m_conf->insGrupoMotorista(21, QStringLiteral("Transporte rodoviário estadual"), 1, 0);
        const QList<stRelatoriosGerados> lista{
            tst_colunasinteiras::relatorio(1, 'S', 21, QDate(2026, 12, 5))};
        auto janela = relatoriosCarregados(lista);
        QTableView *t = tabela(janela.get(), "twRelatorios");
        const int padrao = t->horizontalHeader()->defaultSectionSize();
        const int grupo = ModeloRelatoriosGerados::ColGrupo;
        const int periodo = ModeloRelatoriosGerados::ColPeriodo;
        const int larguraPeriodo = t->columnWidth(periodo);
        QVERIFY2(t->columnWidth(grupo) > padrao,
                 qPrintable(QString::number(t->columnWidth(grupo))));
        QVERIFY2(larguraPeriodo > padrao, qPrintable(QString::number(larguraPeriodo)));
        t->horizontalHeader()->resizeSection(grupo, 90);
        t->horizontalHeader()->resizeSection(periodo, 400);
        // Narrower than its columns, as narrow as its layout lets it.
        const QSize dado = janela->minimumSizeHint();
        janela->resize(dado);
        janela->getRelatoriosTDgeradosOK(0, lista);
        QTRY_VERIFY(cargaConcluida(janela.get()));
        QCOMPARE(t->columnWidth(grupo), 90);
        QCOMPARE(t->columnWidth(periodo), 400);
        QCOMPARE(janela->size(), dado);
    }
};

VELTO_REGISTRAR_TESTE(TstColunasInteiras)
#include "tst_colunasinteiras.moc"
