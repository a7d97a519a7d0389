/*
 * Checks the grid as a whole: column order and widths, sorting, the index from vehicle to row,
 * filters, suspended updates, and which parts of the screen a live frame repaints. Tests drive
 * tabelaMonitor through a Grade, then compare rows, signal counts or the paints that an event
 * filter saw on the viewport. For live frames a position goes into the session's conf first and
 * into the grid next, and the model's dataChanged marks the end of the frame. Paint tests need the
 * window exposed and its first paints done before they record, since a full paint would hide a
 * missing one. Vehicles that a filter hides leave the model, so rowCount tells what is shown.
 */
#include "monitor/gradeteste.h"
#include "sessao/fusohorario.h"
#include "sessao/loginprofiler.h"
#include "suporte/executor.h"
#include "suporte/linhasperfil.h"

#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPaintEvent>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace {

// The paints of a widget, their regions added up.
class Pintado : public QObject
{
public:
    // Paint events go to the viewport of an item view, not to the view itself, so callers pass the
    // viewport. Qt drops a filter when its object is destroyed, which lets a test keep this one on
    // the stack.
    explicit Pintado(QWidget *alvo) { alvo->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *evento) override
    {
        // The event's region is the part due for painting, not the whole widget. Adding the
        // regions up makes the result independent of how many paints the changes were split into.
        if (evento->type() == QEvent::Paint)
            regiao += static_cast<QPaintEvent *>(evento)->region();
        // Returning false lets the event go on to the widget; true would swallow the paint and
        // leave the screen stale.
        return false;
    }
    QRegion regiao;
};

// Calls 'pintou' at each paint of a widget.
class FiltroPinturas : public QObject
{
public:
    // The callback may hold references to a test's locals, so those have to be declared before
    // this object and outlive it.
    FiltroPinturas(QWidget *alvo, std::function<void()> pintou)
        : m_pintou(std::move(pintou))
    {
        alvo->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *evento) override
    {
        // A filter sees the event before the widget does, so the callback runs ahead of the
        // painting itself.
        if (evento->type() == QEvent::Paint)
            m_pintou();
        return false;
    }

private:
    std::function<void()> m_pintou;
};

// The texts of the cells in sight, by row and column.
QMap<QPair<int, int>, QString> textosEmVista(const tabelaMonitor &tabela)
{
    QMap<QPair<int, int>, QString> textos;
    // rowAt gives -1 where there is no row. When the rows end above the viewport's bottom, the
    // last row stands in as the base. In an empty grid topo and base are both -1, so the loop
    // starts at 0, past its end, and the map stays empty.
    const int topo = tabela.rowAt(0);
    int base = tabela.rowAt(tabela.viewport()->height() - 1);
    if (base < 0)
        base = tabela.rowCount() - 1;
    // Hidden columns are collected too; a caller that compares painting has to leave them out
    // itself.
    for (int linha = std::max(topo, 0); linha <= base; ++linha)
        for (int coluna = 0; coluna < tabela.columnCount(); ++coluna)
            textos.insert({linha, coluna}, tabela.texto(linha, coluna));
    return textos;
}

} // namespace

class TesteEstruturaGrade : public QObject
{
    Q_OBJECT

private slots:
    // The first widths show every header whole and the position's date with its time.
    void largurasIniciaisMostramOConteudo()
    {
        Grade g;
        const QHeaderView *cabecalho = g.tabela->horizontalHeader();
        const QFontMetrics letras(cabecalho->font());
        QStringList cortados;
        for (int c = 0; c < g.tabela->columnCount(); ++c) {
            const QString titulo = g.tabela->model()->headerData(c, Qt::Horizontal).toString();
            // The 8 pixels are room around the title. Titles that do not fit are gathered first,
            // so one failure names all of them instead of only the first.
            if (cabecalho->sectionSize(c) < letras.horizontalAdvance(titulo) + 8)
                cortados << titulo;
        }
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        QVERIFY(cabecalho->sectionSize(tabelaMonitor::ColDataPosicao)
                > g.tabela->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-13 23:59:59")));
        // Usual names whole, and a longer one cut at its end, not after its first words.
        const QFontMetrics celula = g.tabela->fontMetrics();
        const struct
        {
            int coluna;
            const char *nome;
        } nomes[] = {{tabelaMonitor::ColCliente, "Distribuidora Ibañez Queiroz Ltda."},
                     {tabelaMonitor::ColMotorista, "Raimundo Esteves Uchôa"},
                     // A first name and two surnames, as most drivers sign theirs.
                     {tabelaMonitor::ColMotorista, "Raimundo Esteves Magalhães"},
                     {tabelaMonitor::ColMotorista, "Conceição Andrade Vasconcelos"},
                     {tabelaMonitor::ColModelo, "Mercedes-Benz Actros"}};
        // The coordinates are measured as formatted text, with a minus sign, and the longitude
        // with three digits before the decimal point, so that a wide value is tried.
        const QString coordenadas[] = {formatarLatitude(-23.567890), formatarLongitude(-146.999)};
        QVERIFY(cabecalho->sectionSize(tabelaMonitor::ColLatitude)
                > celula.horizontalAdvance(coordenadas[0]));
        QVERIFY(cabecalho->sectionSize(tabelaMonitor::ColLongitude)
                > celula.horizontalAdvance(coordenadas[1]));
        for (const auto &n : nomes)
            QVERIFY2(cabecalho->sectionSize(n.coluna)
                         > celula.horizontalAdvance(QString::fromUtf8(n.nome)),
                     n.nome);
        // With word wrap on, a long text would break between words and its later lines would be
        // lost below the row's height.
        QVERIFY(!g.tabela->wordWrap());
    }

    void colunasEOrdemInicial()
    {
        Grade g;
        // The position in this list is the column's logical index. The tests that use bare
        // numbers, such as 27 for the hour meter, depend on it, so a column put in the middle
        // shifts the meaning of each number after it.
        const QStringList esperados{"Cliente",
                                    "Placa",
                                    "Motorista Logado",
                                    "Modelo",
                                    "Cor",
                                    "Data posição",
                                    "Velocidade",
                                    "Ignição",
                                    "Bloqueio",
                                    "Bateria",
                                    "Latitude",
                                    "Longitude",
                                    "Pais",
                                    "Estado",
                                    "Município",
                                    "Rua",
                                    "Bairro",
                                    "Número",
                                    "Satélite",
                                    "Memória",
                                    "Operação",
                                    "Rota",
                                    "Nota1",
                                    "Ponto de referência embarcado",
                                    "GPS",
                                    "Alertas",
                                    "Odômetro",
                                    "Horímetro",
                                    "RPM",
                                    "Temper. 1",
                                    "Temper. 2",
                                    "Temper. 3",
                                    "Temp. Digital 1",
                                    "Temp. Digital 2",
                                    "Temp. Digital 3",
                                    "Umid. Digital 1",
                                    "Umid. Digital 2",
                                    "Umid. Digital 3",
                                    "Ponto de referência próximo",
                                    "Nota2",
                                    "Descrição1",
                                    "Descrição2",
                                    "Frota",
                                    "Grupo",
                                    "Macro",
                                    "Vídeo"};
        QStringList cabecalhos;
        for (int i = 0; i < g.tabela->columnCount(); ++i)
            cabecalhos.append(g.tabela->model()->headerData(i, Qt::Horizontal).toString());
        QCOMPARE(cabecalhos, esperados);
        QCOMPARE(g.tabela->rowCount(), 0);
        // Section 1 is the plate: the grid sorts by it, ascending, before anyone clicks a header.
        QCOMPARE(g.tabela->horizontalHeader()->sortIndicatorSection(), 1);
        QCOMPARE(g.tabela->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

        // The plates go in against the sort order, so vehicle 2 at row 0 and vehicle 1 at row 1
        // show that inserting sorts and that the index follows.
        g.veiculo(1, QStringLiteral("ZZZ-9999"));
        g.veiculo(2, QStringLiteral("AAA-0001"));
        QCOMPARE(g.tabela->texto(0, 1), QStringLiteral("AAA-0001"));
        QCOMPARE(g.tabela->buscarLinhaVeiculo(1), 1);
        QCOMPARE(g.tabela->buscarLinhaVeiculo(2), 0);
    }

    // A live frame paints every cell in sight whose text changed (a written one, or a row
    // another vehicle took), whatever the columns and rows the frame moved.
    void quadroPintaOQueMudou_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<uint32_t>("veiculo");
        QTest::addColumn<int>("velocidade");
        QTest::addColumn<QString>("rua");
        QTest::addColumn<bool>("algoPintado");
        // In the same frame, another vehicle's speed, which moves its row out of sight.
        QTest::addColumn<uint32_t>("outro");
        QTest::addColumn<int>("outraVelocidade");
        // A 0 in the last two columns means that no second vehicle reports. Sorted by plate,
        // vehicle 3 is at row 2, in sight, while vehicle 55 in the next case is at row 54, far
        // below the viewport.
        QTest::newRow("rua de uma linha em vista")
            << int(tabelaMonitor::ColPlaca) << 3u << 3 << "Rua Nova" << true << 0u << 0;
        QTest::newRow("rua de uma linha fora de vista")
            << int(tabelaMonitor::ColPlaca) << 55u << 55 << "Rua Nova" << false << 0u << 0;
        // Sorted by speed, vehicle 2 goes from 2 to 7 and lands beside vehicle 7, so the vehicles
        // between them each move up one row and cells change without being written.
        QTest::newRow("velocidade que move linhas em vista")
            << int(tabelaMonitor::ColVelocidade) << 2u << 7 << "Rua Um" << true << 0u << 0;
        // Speeds run from 1 to 60, so 70 sends the vehicle to the last row, and each row below its
        // old place shows the next vehicle.
        QTest::newRow("velocidade que tira uma linha de vista")
            << int(tabelaMonitor::ColVelocidade) << 2u << 70 << "Rua Um" << true << 0u << 0;
        // Vehicle 55 goes from 55 to 75 and moves to the end, wholly out of sight. Those moves
        // must not cost vehicle 3 the painting of its new street in the same frame.
        QTest::newRow("rua em vista com linhas movidas fora de vista")
            << int(tabelaMonitor::ColVelocidade) << 3u << 3 << "Rua Nova" << true << 55u << 75;
    }
    void quadroPintaOQueMudou()
    {
        QFETCH(int, ordem);
        QFETCH(uint32_t, veiculo);
        QFETCH(int, velocidade);
        QFETCH(QString, rua);
        QFETCH(bool, algoPintado);
        QFETCH(uint32_t, outro);
        QFETCH(int, outraVelocidade);
        Grade g;
        for (uint32_t v = 1; v <= 60; ++v) {
            // Padding to four digits makes the order of the plates that of the numbers. As the
            // speed equals the number too, vehicle v starts at row v - 1 under either sort column.
            g.veiculo(v, QStringLiteral("AAA-%1").arg(v, 4, 10, QLatin1Char('0')));
            Posicao p;
            p.veioid = v;
            p.velocidade = uint8_t(v);
            g.posicao(p);
        }
        g.tabela->sortByColumn(ordem, Qt::AscendingOrder);
        // Wide enough for every column.
        g.tabela->resize(6000, 300);
        g.tabela->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.tabela.get()));
        // Lets the paints of showing the window finish before the recorder is installed; a full
        // paint recorded later would satisfy the check on changed cells whatever the frame did.
        QCoreApplication::processEvents();
        const QMap<QPair<int, int>, QString> antes = textosEmVista(*g.tabela);
        // More than five full rows have to be in sight, or the comparisons below could pass with
        // next to nothing to compare.
        QVERIFY(antes.size() > 5 * g.tabela->columnCount());
        // The old rows are noted now because the frame may move them. Vehicle 0 has no row and
        // gives -1, which is skipped further down.
        QHash<uint32_t, int> linhaAntes;
        for (const uint32_t v : {veiculo, outro})
            linhaAntes.insert(v, g.tabela->buscarLinhaVeiculo(v));

        Pintado pintado(g.tabela->viewport());
        QSignalSpy mostrados(g.tabela->model(), &QAbstractItemModel::dataChanged);
        Posicao p;
        p.veioid = veiculo;
        p.velocidade = uint8_t(velocidade);
        p.rua = rua;
        g.sessao.conf.insVeiculo_posicao(p.registro());
        g.tabela->insVeiculo_posicao(p.registro());
        // No events run between the two positions, so the frame cannot end in between and both
        // belong to it.
        if (outro != 0) {
            Posicao q;
            q.veioid = outro;
            q.velocidade = uint8_t(outraVelocidade);
            g.sessao.conf.insVeiculo_posicao(q.registro());
            g.tabela->insVeiculo_posicao(q.registro());
        }
        // dataChanged tells that the frame was applied, but the viewport is painted only when its
        // events are handled, hence the passes through the event loop afterwards.
        QTRY_VERIFY(!mostrados.isEmpty());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        const QMap<QPair<int, int>, QString> depois = textosEmVista(*g.tabela);
        // The same number of cells before and after means that each one can be compared with what
        // stood at the same place.
        QCOMPARE(depois.size(), antes.size());
        int mudadas = 0;
        for (auto it = depois.cbegin(); it != depois.cend(); ++it) {
            if (antes.value(it.key()) == it.value() || g.tabela->isColumnHidden(it.key().second))
                continue;
            const QRect celula
                = g.tabela->visualRect(g.tabela->model()->index(it.key().first, it.key().second));
            // Only the part inside the viewport can be painted, so a cell cut by the edge is
            // checked for that part, and one wholly outside is skipped.
            const QRect emVista = celula & g.tabela->viewport()->rect();
            if (emVista.isEmpty())
                continue;
            ++mudadas;
            QVERIFY2(pintado.regiao.contains(emVista),
                     qPrintable(QStringLiteral("linha %1, coluna %2: '%3' sem pintura")
                                    .arg(it.key().first)
                                    .arg(it.key().second)
                                    .arg(it.value())));
        }
        // Keeps the loop from passing for want of changes: the cases that should alter the view
        // must have found at least one changed cell, and the one out of sight must have found
        // none.
        QCOMPARE(mudadas > 0, algoPintado);
        // Nothing else: the cells whose texts stayed are left as they were, in rows another
        // vehicle took too (it shows the same client, place, date...). The rows the positions'
        // own vehicles left and took may be painted whole: their written cells are.
        QRegion mudou;
        for (auto it = depois.cbegin(); it != depois.cend(); ++it) {
            // The cell with its grid lines, as the grid paints it.
            if (antes.value(it.key()) != it.value())
                mudou += QRect(g.tabela->columnViewportPosition(it.key().second),
                               g.tabela->rowViewportPosition(it.key().first),
                               g.tabela->columnWidth(it.key().second),
                               g.tabela->rowHeight(it.key().first));
        }
        // Allows the whole old and new rows of the vehicles that reported. The old row comes from
        // the note taken before the frame, the new one from the index as it stands now.
        for (const uint32_t v : {veiculo, outro}) {
            for (const int linha : {linhaAntes.value(v, -1), g.tabela->buscarLinhaVeiculo(v)}) {
                if (linha >= 0)
                    mudou += QRect(0, g.tabela->rowViewportPosition(linha),
                                   g.tabela->viewport()->width(), g.tabela->rowHeight(linha));
            }
        }
        // What was painted minus what was allowed has to be empty. Clipping to the viewport first
        // keeps out any region beyond its edges.
        const QRegion alem = (pintado.regiao & g.tabela->viewport()->rect()) - mudou;
        QVERIFY2(alem.isEmpty(),
                 qPrintable(
                     QStringLiteral("pintado alem das celulas mudadas: %1").arg(alem.rectCount())));
    }

    // The operator's click while a frame is open paints with the frame's end, not before it:
    // a flow paints the grid once a frame whatever the operator does meanwhile.
    void cliqueNoQuadroPintaComOQuadro()
    {
        Grade g;
        for (uint32_t v = 1; v <= 20; ++v)
            g.veiculo(v, QStringLiteral("AAA-%1").arg(v, 4, 10, QLatin1Char('0')));
        g.tabela->resize(1200, 300);
        g.tabela->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.tabela.get()));
        QSignalSpy mostrados(g.tabela->model(), &QAbstractItemModel::dataChanged);
        Posicao p;
        p.veioid = 3;
        p.rua = QStringLiteral("Rua Um");
        g.sessao.conf.insVeiculo_posicao(p.registro());
        g.tabela->insVeiculo_posicao(p.registro());
        // A frame just ended: the next one stays open for a whole interval.
        QTRY_VERIFY(!mostrados.isEmpty());
        QCoreApplication::processEvents();
        // From here on an empty spy means that the second frame is still open, which is how the
        // callback below tells the two kinds of paint apart.
        mostrados.clear();
        p.rua = QStringLiteral("Rua Dois");
        g.sessao.conf.insVeiculo_posicao(p.registro());
        g.tabela->insVeiculo_posicao(p.registro());

        int antesDoFim = 0;
        int depoisDoFim = 0;
        // The conditional picks one of the two counters and the increment goes to that one: before
        // the frame's dataChanged it counts as early, after it as late.
        FiltroPinturas pinturas(g.tabela->viewport(),
                                [&] { ++(mostrados.isEmpty() ? antesDoFim : depoisDoFim); });
        // A few pixels inside the plate column and row 5, so that the click falls on a cell and
        // not on a grid line.
        const QPoint ponto(g.tabela->columnViewportPosition(tabelaMonitor::ColPlaca) + 5,
                           g.tabela->rowViewportPosition(5) + 3);
        QTest::mouseClick(g.tabela->viewport(), Qt::LeftButton, {}, ponto);
        // Waiting for the late paint first means that the whole open frame has gone by when the
        // early count is read; checked right after the click, a zero would prove little.
        QTRY_VERIFY(depoisDoFim > 0);
        QCOMPARE(antesDoFim, 0);
        // Only the painting waits: the click itself has already made row 5 current.
        QCOMPARE(g.tabela->currentIndex().row(), 5);
    }

    // A row's colour shows on each of its cells: a new colour paints the whole row in sight.
    void corDaLinhaPintaALinhaToda()
    {
        Grade g;
        for (uint32_t v = 1; v <= 20; ++v)
            g.veiculo(v, QStringLiteral("AAA-%1").arg(v, 4, 10, QLatin1Char('0')));
        g.tabela->resize(6000, 300);
        g.tabela->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.tabela.get()));
        QCoreApplication::processEvents();
        const int linha = g.tabela->buscarLinhaVeiculo(3);
        QVERIFY(linha >= 0);

        // Installed after the first paints were handled, so the region holds only what the
        // occurrence caused.
        Pintado pintado(g.tabela->viewport());
        // The occurrence's second argument is the vehicle, 3, whose row was looked up above. It
        // goes into the session before the grid is told of it.
        const dadosOcorrencia oco(10, 3, QStringLiteral("conf"), QStringLiteral("evento"),
                                  QStringLiteral("acao"), QStringLiteral("2024-03-04 05:06:07"),
                                  QString(), QString(), 7, QString(), QString(), 0);
        g.sessao.conf.insOcorrencia(oco);
        g.tabela->insOcorrencia(oco);
        QTRY_VERIFY(!pintado.regiao.isEmpty());
        QCoreApplication::processEvents();
        for (int coluna = 0; coluna < g.tabela->columnCount(); ++coluna) {
            if (g.tabela->isColumnHidden(coluna))
                continue;
            const QRect celula = g.tabela->visualRect(g.tabela->model()->index(linha, coluna))
                                 & g.tabela->viewport()->rect();
            // A column outside the viewport gives an empty rectangle and has nothing to show, so
            // it passes.
            QVERIFY2(celula.isEmpty() || pintado.regiao.contains(celula),
                     qPrintable(QStringLiteral("coluna %1 sem a cor nova").arg(coluna)));
        }
    }

    // Only the outermost pair turns painting off and on, and the rows written meanwhile show
    // at its end; the inner resumes are logged.
    void suspensaoAninhada()
    {
        QTemporaryDir perfis;
        // The directory is set before the profiling session starts, so that this test's log goes
        // to a temporary folder that is deleted with the object.
        qputenv("VELTO_LOGIN_PROFILE_DIR", perfis.path().toLocal8Bit());
        LoginProfiler::instancia().iniciarSessao(QStringLiteral("grade"));
        Grade g;
        // Three suspensions need three resumes. The first two bring the count to 2 and 1 and
        // change nothing to be seen; the third reaches 0 and turns painting back on.
        for (int i = 0; i < 3; ++i)
            g.tabela->disableUpdateGrid();
        QVERIFY(!g.tabela->updatesEnabled());
        g.veiculo(1, QStringLiteral("AAA-0001"));
        // The vehicle is accepted during the suspension, but its row enters the model only at the
        // end, so the count stays at 0 until then.
        QCOMPARE(g.tabela->rowCount(), 0);
        g.tabela->enableUpdateGrid();
        g.tabela->enableUpdateGrid();
        QVERIFY(!g.tabela->updatesEnabled());
        QCOMPARE(g.tabela->rowCount(), 0);
        g.tabela->enableUpdateGrid();
        QVERIFY(g.tabela->updatesEnabled());
        QVERIFY(g.tabela->isSortingEnabled());
        QCOMPARE(g.tabela->buscarLinhaVeiculo(1), 0);
        // An unbalanced resume never takes the count below zero.
        g.tabela->enableUpdateGrid();
        QCOMPARE(g.tabela->getContadorSuspensao(), 0);

        const QString caminho = LoginProfiler::instancia().caminhoArquivo();
        // The log is read after the session has ended, from the path taken while it was still
        // open.
        LoginProfiler::instancia().finalizar(QStringLiteral("teste.fim"));
        qunsetenv("VELTO_LOGIN_PROFILE_DIR");
        QList<QPair<QString, QString>> grade;
        for (const LinhaPerfil &linha : linhasDoPerfil(caminho))
            if (linha.evento.startsWith(QLatin1String("tabelamonitor.enableUpdateGrid")))
                grade.append({linha.evento, linha.detalhe});
        // One entry for each of the four resumes: two deferred, with 2 and 1 suspensions left,
        // then the one that ends the suspension with the single waiting vehicle, pending=1, and
        // last the unbalanced one, which finds nothing waiting.
        QCOMPARE(grade.size(), 4);
        QCOMPARE(grade.at(0).first, QStringLiteral("tabelamonitor.enableUpdateGrid.deferred"));
        QCOMPARE(grade.at(0).second, QStringLiteral("suspend_count=2"));
        QCOMPARE(grade.at(1).first, QStringLiteral("tabelamonitor.enableUpdateGrid.deferred"));
        QCOMPARE(grade.at(1).second, QStringLiteral("suspend_count=1"));
        QCOMPARE(grade.at(2).first, QStringLiteral("tabelamonitor.enableUpdateGrid.done"));
        QVERIFY(grade.at(2).second.endsWith(QLatin1String("pending=1")));
        QVERIFY(grade.at(3).second.endsWith(QLatin1String("pending=0")));
    }

    // A login cancelled inside its chain clears the grid while a suspension is open: the
    // grid must paint and sort again afterwards.
    void limparEncerraSuspensao()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("BBB-0002"));
        g.tabela->disableUpdateGrid();
        g.tabela->disableUpdateGrid();
        // Two suspensions are open and no resume follows: clearing alone has to bring the count to
        // 0, or the next login would write to a grid that never paints.
        g.tabela->limpar();
        QCOMPARE(g.tabela->rowCount(), 0);
        QCOMPARE(g.tabela->getContadorSuspensao(), 0);
        QVERIFY(g.tabela->updatesEnabled());
        QVERIFY(g.tabela->isSortingEnabled());
        // Added out of order on purpose: AAA-0001 at row 0 shows that sorting really works again,
        // beyond the flag being on.
        g.veiculo(2, QStringLiteral("ZZZ-0001"));
        g.veiculo(3, QStringLiteral("AAA-0001"));
        QCOMPARE(g.tabela->texto(0, 1), QStringLiteral("AAA-0001"));
    }

    // Rows inserted during a suspension come out sorted, each cell still in its row, and the
    // index points at them.
    void fimDaSuspensaoOrdenaEIndexa()
    {
        Grade g;
        g.tabela->disableUpdateGrid();
        g.veiculo(3, QStringLiteral("CCC-0003"));
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        // The note is written by vehicle number while the rows are still waiting. It has to travel
        // with vehicle 3 from first inserted to row 2 after the sort.
        g.escrever(3, tabelaMonitor::ColNota1, QStringLiteral("nota do 3"));
        g.tabela->enableUpdateGrid();
        QStringList placas;
        for (int linha = 0; linha < g.tabela->rowCount(); ++linha)
            placas.append(g.tabela->texto(linha, tabelaMonitor::ColPlaca));
        QCOMPARE(placas, (QStringList{"AAA-0001", "BBB-0002", "CCC-0003"}));
        QCOMPARE(g.tabela->buscarLinhaVeiculo(3), 2);
        QCOMPARE(g.texto(3, tabelaMonitor::ColNota1), QStringLiteral("nota do 3"));
        QCOMPARE(g.tabela->veiculoDaLinha(2), 3u);
        g.escrever(3, tabelaMonitor::ColNota1, QStringLiteral("outra"));
        // Applies the open frame at once instead of waiting for its interval, so the model can be
        // read on the next line. Reading at row 2 shows that the write used the row's place after
        // the sort.
        g.tabela->aplicarQuadro();
        QCOMPARE(g.tabela->model()->index(2, tabelaMonitor::ColNota1).data().toString(),
                 QStringLiteral("outra"));
    }

    void filtroVazioNaoMudaNada()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        g.tabela->filtrar(QStringLiteral("AAA"));
        QSignalSpy mapa(g.tabela.get(), &tabelaMonitor::setVeiculoHidden);
        QSignalSpy filtros(g.tabela.get(), &tabelaMonitor::filtrosAlterados);
        // An empty text is ignored, not taken as a request to clear: the earlier filter stays in
        // force and nothing is signalled. Clearing is done with removerFiltro.
        g.tabela->filtrar(QString());
        QCOMPARE(mapa.size(), 0);
        QCOMPARE(filtros.size(), 0);
        QCOMPARE(g.tabela->getTextoFiltro(), QStringLiteral("AAA"));
        QVERIFY(g.mostra(1));
        QVERIFY(!g.mostra(2));
    }

    // The match may lie in a hidden column and differ in case; the map hears once that the
    // filters changed, and shows what the grid shows.
    void filtroEmColunaOculta()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        g.escrever(2, tabelaMonitor::ColNota2, QStringLiteral("Carga Fria"));
        g.escrever(2, tabelaMonitor::ColNota1, QStringLiteral("carga fria"));
        // Both columns that hold the text are hidden, so the match can come only from a hidden
        // one.
        g.tabela->ocultarColuna(tabelaMonitor::ColNota2, true);
        g.tabela->ocultarColuna(tabelaMonitor::ColNota1, true);
        QSignalSpy filtros(g.tabela.get(), &tabelaMonitor::filtrosAlterados);
        g.tabela->filtrar(QStringLiteral("CARGA FRIA"));
        QVERIFY(g.mostra(2));
        QVERIFY(!g.mostra(1));
        // One signal for the whole filter, not one for each row it judged. The count of 2 further
        // down adds the one sent by removing it.
        QCOMPARE(filtros.size(), 1);
        QVERIFY(g.tabela->veiculoMostrado(2));
        QVERIFY(!g.tabela->veiculoMostrado(1));

        g.tabela->removerFiltro();
        QVERIFY(g.mostra(1));
        QCOMPARE(filtros.size(), 2);
        QVERIFY(g.tabela->veiculoMostrado(1));
    }

    // A text no vehicle holds leaves the grid as empty as the map, and says so; whatever an
    // earlier text matched, clearing the filter brings every row back.
    void filtroSemResultado_data()
    {
        QTest::addColumn<QString>("anterior");
        QTest::newRow("primeiro filtro") << QString();
        QTest::newRow("depois de um que achou") << QStringLiteral("AAA");
    }

    void filtroSemResultado()
    {
        QFETCH(QString, anterior);
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        // The earlier filter runs before the spies exist, so both data rows expect the same
        // counts. It leaves a single row, which the next text must hide as well.
        if (!anterior.isEmpty())
            g.tabela->filtrar(anterior);
        QSignalSpy filtros(g.tabela.get(), &tabelaMonitor::filtrosAlterados);
        QSignalSpy aviso(g.tabela.get(), &tabelaMonitor::filtroSemResultado);

        g.tabela->filtrar(QStringLiteral("NCX9H33"));
        QCOMPARE(g.tabela->rowCount(), 0);
        QCOMPARE(filtros.size(), 1);
        QVERIFY(!g.tabela->veiculoMostrado(1));
        QVERIFY(!g.tabela->veiculoMostrado(2));
        // The signal's argument says whether the grid is empty because of the filter: true when
        // nothing matches, and false once the rows are back.
        QCOMPARE(aviso.size(), 1);
        QCOMPARE(aviso.at(0), QVariantList{true});

        g.tabela->removerFiltro();
        QCOMPARE(g.tabela->rowCount(), 2);
        QCOMPARE(filtros.size(), 2);
        QVERIFY(g.tabela->veiculoMostrado(1));
        QVERIFY(g.tabela->veiculoMostrado(2));
        QCOMPARE(aviso.size(), 2);
        QCOMPARE(aviso.at(1), QVariantList{false});
    }

    // The message follows the rows as positions bring a match and take it away.
    void filtroSemResultadoAoVivo()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        QSignalSpy aviso(g.tabela.get(), &tabelaMonitor::filtroSemResultado);
        g.tabela->filtrar(QStringLiteral("Rua Nova"));
        QCOMPARE(g.tabela->rowCount(), 0);

        Posicao p;
        p.veioid = 2;
        p.rua = QStringLiteral("Rua Nova");
        g.posicao(p);
        QVERIFY(g.mostra(2));
        QVERIFY(!g.mostra(1));
        // One signal for each change of state: true when the filter found nothing, false when
        // vehicle 2 reached the street looked for, and true again when it left it.
        QCOMPARE(aviso.size(), 2);
        QCOMPARE(aviso.last(), QVariantList{false});

        p.rua = QStringLiteral("Rua Velha");
        g.posicao(p);
        QCOMPARE(g.tabela->rowCount(), 0);
        QCOMPARE(aviso.size(), 3);
        QCOMPARE(aviso.last(), QVariantList{true});
    }

    // The fixed texts a position writes are translated once, and again when the operator's
    // language changes: a position after the change reads in the new language.
    void textosFixosNoIdiomaNovo()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        Posicao p;
        g.posicao(p);
        QCOMPARE(g.texto(1, tabelaMonitor::ColIgnicao), QStringLiteral("Sim"));
        QTranslator ingles;
        QVERIFY(ingles.load(QStringLiteral(":/translations/velto_en_GB.qm")));
        QCoreApplication::installTranslator(&ingles);
        // Delivers the waiting language change events at once, so that the texts kept in the old
        // language are dropped before the next position is written.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        p.velocidade = 70;
        g.posicao(p);
        const QString sim = QCoreApplication::translate("tabelaMonitor", "Sim");
        // The expected text is read while the translator is installed, and the translator is
        // removed before anything is checked: a failed check returns from the test at once and
        // would leave the later tests in English.
        QCoreApplication::removeTranslator(&ingles);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Guards the comparison that follows: were the text missing from the translation, both
        // sides would read "Sim" and prove nothing.
        QVERIFY(sim != QStringLiteral("Sim"));
        QCOMPARE(g.texto(1, tabelaMonitor::ColIgnicao), sim);
    }

    void filtroColunaSemItem()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.escrever(1, tabelaMonitor::ColModelo, QString());
        // The column filters are reached by column index. The model's cell was written empty, so a
        // filter on it has to count as no match and hide the row.
        g.filtros.at(tabelaMonitor::ColModelo)->setText(QStringLiteral("x"));
        g.tabela->filtrarColunas();
        QVERIFY(!g.mostra(1));
    }

    // After a sort moves rows, each vehicle is still found at the row showing its cells.
    void indiceDeLinhas()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("CCC-0003"));
        g.veiculo(2, QStringLiteral("AAA-0001"));
        g.veiculo(3, QStringLiteral("BBB-0002"));
        // Descending by plate puts vehicle 1 at row 0, vehicle 3 at row 1 and vehicle 2 at row 2.
        // The index has to follow a sort that wrote no cell.
        g.tabela->sortByColumn(tabelaMonitor::ColPlaca, Qt::DescendingOrder);
        QCOMPARE(g.tabela->buscarLinhaVeiculo(2), 2);
        QCOMPARE(g.tabela->texto(g.tabela->buscarLinhaVeiculo(2), 1), QStringLiteral("AAA-0001"));
        QCOMPARE(g.tabela->texto(g.tabela->buscarLinhaVeiculo(3), 1), QStringLiteral("BBB-0002"));
        // 0 is no vehicle, and a vehicle that was removed gives the same answer: -1, never a row
        // left over from before.
        QCOMPARE(g.tabela->buscarLinhaVeiculo(0), -1);

        g.tabela->removerVeiculo(1);
        QCOMPARE(g.tabela->rowCount(), 2);
        QCOMPARE(g.tabela->buscarLinhaVeiculo(1), -1);
    }

    void veiculoSelecionado()
    {
        Grade g;
        QCOMPARE(g.tabela->getVeiculoSelecionado(), 0u);
        g.veiculo(7, QStringLiteral("AAA-0007"));
        // The column does not matter; the selected vehicle is that of the current row. With no
        // current row, before the first vehicle and after the removal, the answer is 0.
        g.tabela->setCurrentCell(0, 3);
        QCOMPARE(g.tabela->getVeiculoSelecionado(), 7u);
        g.tabela->removerVeiculo(7);
        QCOMPARE(g.tabela->getVeiculoSelecionado(), 0u);
    }

    void moverColuna()
    {
        Grade g;
        g.tabela->moverColuna(5, 5);
        QCOMPARE(g.tabela->getPosicaoColuna(5), 5);
        // The two columns change places: 5 goes to position 2 and 2 goes to position 5. A plain
        // header move would have pushed column 2 only to position 3.
        g.tabela->moverColuna(5, 2);
        QCOMPARE(g.tabela->getPosicaoColuna(5), 2);
        QCOMPARE(g.tabela->getPosicaoColuna(2), 5);
    }

    void pedidosAoEntrar()
    {
        Grade g;
        QSignalSpy feriados(g.tabela.get(), &tabelaMonitor::getGruposFeriados);
        QSignalSpy motoristas(g.tabela.get(), &tabelaMonitor::getGrupoMotorista);
        // Entering sends each of the two requests once. Clearing the grid afterwards also ends the
        // logged-in state.
        g.tabela->setLogado(true);
        QVERIFY(g.tabela->isLogado());
        QCOMPARE(feriados.size(), 1);
        QCOMPARE(motoristas.size(), 1);
        g.tabela->limpar();
        QVERIFY(!g.tabela->isLogado());
    }
};

// Registers the class with the test runner. The include below brings in the meta-object code that
// a Q_OBJECT class declared in a .cpp file needs; Pintado and FiltroPinturas do without it, as
// they only override a virtual method.
VELTO_REGISTRAR_TESTE(TesteEstruturaGrade)
#include "tst_estruturagrade.moc"
