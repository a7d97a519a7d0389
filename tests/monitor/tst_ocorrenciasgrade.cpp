/*
 * Feeds made-up vehicles, positions and occurrences to the monitor grid and checks the alert
 * counts, row colours, sounds and filter signals that come out, then the date and digit readers on
 * their own. Tests of the grid build their own Grade, whose session conf and table are fed
 * separately: an occurrence may have to go to both. Colours that depend on age need positions
 * dated from the present moment and a repaint before they are read. The sound player is set on the
 * class, not on one table, so a test that replaces it affects state outside its Grade.
 */
#include "monitor/gradeteste.h"
#include "sessao/fusohorario.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Several neighbouring arguments are strings, so a swapped pair would still compile; keep them in
// the constructor's order. The date and conf defaults are overridden only where the initial load
// has to choose between occurrences.
dadosOcorrencia ocorrencia(uint64_t ocooid, uint32_t veioid, uint32_t eveoid,
                           const QString &data = QStringLiteral("2024-03-04 05:06:07"),
                           const QString &conf = QStringLiteral("conf"))
{
    return dadosOcorrencia(ocooid, veioid, conf, QStringLiteral("evento"), QStringLiteral("acao"),
                           data, QString(), QString(), eveoid, QString(), QString(), 0);
}

// Takes the plate cell as the sample of its row. The mask drops the alpha byte that rgb() sets to
// 0xFF, so results compare with plain numbers: 0xFFFFFFC0 becomes 0xFFFFC0, which is 16777152. A
// cell without a brush gives 0, the same as black, so a missing colour has to be checked by brush
// style instead.
QRgb cor(const tabelaMonitor &tabela, int linha)
{
    return qvariant_cast<QBrush>(tabela.dado(linha, tabelaMonitor::ColPlaca, Qt::BackgroundRole))
               .color()
               .rgb()
           & 0xFFFFFF;
}

// A server date (the server's own zone) the given number of minutes ago.
QString minutosAtras(int minutos)
{
    // The text carries no offset, so the clock it is taken from matters: written in another zone,
    // the position would seem hours older or newer. For 31 minutes it goes back 1860 seconds.
    return dataHoraAtualNaZona(QTimeZone("America/Sao_Paulo"))
        .addSecs(-60 * minutos)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
// Vehicle 1 last heard of 31 minutes ago (past the 30 of "no signal"), vehicle 2 five minutes
// ago, the grid painted.
void semSinalEEmDia(Grade &g)
{
    g.veiculo(1, QStringLiteral("AAA-0001"));
    g.veiculo(2, QStringLiteral("BBB-0002"));
    // The first position keeps the default vehicle id; the same object then serves vehicle 2. A
    // slow run only makes vehicle 1 older, and vehicle 2 has 25 minutes to spare before the limit.
    Posicao p;
    p.data = minutosAtras(31);
    g.posicao(p);
    p.veioid = 2;
    p.data = minutosAtras(5);
    g.posicao(p);
    g.tabela->repintarTabela();
}
} // namespace

class TesteOcorrenciasGrade : public QObject
{
    Q_OBJECT

private slots:
    void corDeOcorrencia()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        Posicao p;
        // A recent position keeps the no-signal colour out, so the colour checked below comes from
        // the occurrence.
        p.data = minutosAtras(1);
        g.posicao(p);
        const dadosOcorrencia oco = ocorrencia(10, 1, 7);
        g.sessao.conf.insOcorrencia(oco);
        g.tabela->insOcorrencia(oco);
        QCOMPARE(g.texto(1, tabelaMonitor::ColAlertas), QStringLiteral("1"));
        QCOMPARE(cor(*g.tabela, 0), QRgb(16777152));

        // A second one counts on without touching the colour.
        g.tabela->escreverDado(g.tabela->veiculoDaLinha(0), tabelaMonitor::ColPlaca,
                               Qt::BackgroundRole, QBrush(Qt::green));
        const dadosOcorrencia outra = ocorrencia(11, 1, 7);
        g.sessao.conf.insOcorrencia(outra);
        g.tabela->insOcorrencia(outra);
        QCOMPARE(g.texto(1, tabelaMonitor::ColAlertas), QStringLiteral("2"));
        // Green was planted as a marker: had the second occurrence painted the row again, it would
        // be gone.
        QCOMPARE(
            qvariant_cast<QBrush>(g.tabela->dado(0, tabelaMonitor::ColPlaca, Qt::BackgroundRole))
                .color(),
            QColor(Qt::green));
    }

    // Shows which colour wins by adding one cause at a time and repainting: no signal first, then
    // alerts over it, then the administrator's login over both.
    void semSinalEConfiguracao()
    {
        Grade g;
        semSinalEEmDia(g);
        QCOMPARE(cor(*g.tabela, 0), QRgb(11184895));
        // Checked by style, since the colour of an empty brush reads as black.
        QCOMPARE(
            qvariant_cast<QBrush>(g.tabela->dado(1, tabelaMonitor::ColPlaca, Qt::BackgroundRole))
                .style(),
            Qt::NoBrush);

        // Only the cell's text changes, with no occurrence in conf, and the next repaint still
        // gives the row the alert colour.
        g.escrever(g.tabela->veiculoDaLinha(0), tabelaMonitor::ColAlertas, QStringLiteral("2"));
        g.tabela->repintarTabela();
        QCOMPARE(cor(*g.tabela, 0), QRgb(16777152));

        g.sessao.conf.setLoginAdministrador(true);
        g.tabela->repintarTabela();
        for (int linha = 0; linha < 2; ++linha)
            QCOMPARE(g.tabela->pincelDaLinha(linha).color(), QColor(Qt::red));
    }

    // What the operator sees: every cell of a row in the row's colour, those without a text or
    // an item of their own and the video column's (under its own delegate) too; a row without
    // colour stays on the grid's base.
    void cadaCelulaMostraACorDaLinha()
    {
        Grade g;
        semSinalEEmDia(g);
        // Wide enough to bring many columns into the viewport at once; cells outside the grabbed
        // image are skipped, not scrolled to.
        g.tabela->resize(6000, 300);
        g.tabela->show();
        // A selected or current cell could be painted in the highlight and hide the row's colour.
        g.tabela->clearSelection();
        g.tabela->setCurrentIndex(QModelIndex());
        QCoreApplication::processEvents();
        const QImage tela = g.tabela->viewport()->grab().toImage();
        const QColor base = g.tabela->palette().color(QPalette::Base);
        const int semSinal = g.tabela->buscarLinhaVeiculo(1);
        const int emDia = g.tabela->buscarLinhaVeiculo(2);
        int vistas = 0;
        for (int coluna = 0; coluna < g.tabela->columnCount(); ++coluna) {
            // The sampled point lies 2 pixels inside the cell, so hidden and very narrow columns
            // have nothing reliable to sample.
            if (g.tabela->isColumnHidden(coluna) || g.tabela->columnWidth(coluna) < 6)
                continue;
            for (int linha : {semSinal, emDia}) {
                const QRect celula = g.tabela->visualRect(g.tabela->model()->index(linha, coluna));
                if (!tela.rect().contains(celula.bottomLeft() + QPoint(2, -1)))
                    continue;
                // A corner of the cell, clear of its centred text and icon.
                const QRgb visto = tela.pixel(celula.bottomLeft() + QPoint(2, -1)) & 0xFFFFFF;
                const QRgb esperado = linha == semSinal ? 11184895 : base.rgb() & 0xFFFFFF;
                QVERIFY2(visto == esperado, qPrintable(QStringLiteral("linha %1, coluna %2: %3")
                                                           .arg(linha)
                                                           .arg(coluna)
                                                           .arg(visto, 6, 16, QLatin1Char('0'))));
                ++vistas;
            }
        }
        // Guards against a loop that skipped everything and so passed: two rows with at least 40
        // columns each, 80 cells, must have been compared.
        QVERIFY(vistas >= 2 * 40);
    }

    void removerUltimaOcorrencia()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        const dadosOcorrencia oco = ocorrencia(10, 2, 7);
        g.sessao.conf.insOcorrencia(oco);
        g.tabela->insOcorrencia(oco);
        // Sorting the other way moves the rows; the change still finds vehicle 2's.
        g.tabela->sortByColumn(tabelaMonitor::ColPlaca, Qt::DescendingOrder);
        // Conf lets go of the occurrence before the table is told, so the update meets a vehicle
        // with none left and the count falls from 1 to 0.
        g.sessao.conf.remOcorrenciaVeiculo(2);
        dadosOcorrencia removida = oco;
        g.tabela->atualizarOcorrencia(removida);
        QCOMPARE(g.texto(2, tabelaMonitor::ColAlertas), QStringLiteral("0"));
        // Compared as a whole QColor, because cor() drops the alpha and would take transparent for
        // black.
        QCOMPARE(qvariant_cast<QBrush>(
                     g.tabela->dado(g.tabela->buscarLinhaVeiculo(2), 1, Qt::BackgroundRole))
                     .color(),
                 QColor(Qt::transparent));
        QCOMPARE(g.texto(1, tabelaMonitor::ColAlertas), QStringLiteral("0"));

        // Vehicle id 0 belongs to no row: the update must pass without touching the counts.
        dadosOcorrencia semVeiculo = ocorrencia(11, 0, 7);
        g.tabela->atualizarOcorrencia(semVeiculo);
        QCOMPARE(g.texto(2, tabelaMonitor::ColAlertas), QStringLiteral("0"));
    }

    void sons_data()
    {
        QTest::addColumn<bool>("cargaConcluida");
        QTest::addColumn<int>("evento");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("antes da carga") << false << 3 << "";
        QTest::newRow("macro") << true << 3 << "/sons/macro.wav";
        QTest::newRow("panico desligado") << true << 0 << "";
        // Enabled but with an empty path, which must be as silent as a disabled sound.
        QTest::newRow("texto livre sem arquivo") << true << 2 << "";
        QTest::newRow("alerta") << true << 7 << "/sons/alerta.wav";
    }

    void sons()
    {
        QFETCH(bool, cargaConcluida);
        QFETCH(int, evento);
        QFETCH(QString, esperado);
        Grade g;
        cliConf &conf = g.sessao.conf;
        conf.setSomMacro(QStringLiteral("/sons/macro.wav"));
        conf.setSomMacroHabilitado(true);
        conf.setSomPanico(QStringLiteral("/sons/panico.wav"));
        conf.setSomPanicoHabilitado(false);
        conf.setSomTextoLivre(QString());
        conf.setSomTextoLivreHabilitado(true);
        conf.setSomAlerta(QStringLiteral("/sons/alerta.wav"));
        conf.setSomAlertaHabilitado(true);
        conf.setCargaInicialConcluida(cargaConcluida);
        QStringList tocados;
        // Records the paths instead of playing them. The lambda refers to the local list, so it
        // must not stay installed after this test.
        tabelaMonitor::setTocadorSom([&tocados](const QString &arquivo) { tocados << arquivo; });
        QCOMPARE(g.tabela->tocarSomOcorrencia(evento), esperado);
        tabelaMonitor::setTocadorSom({});
        // Checks the playing apart from the returned path: one entry when a path is expected, none
        // otherwise.
        QCOMPARE(tocados, esperado.isEmpty() ? QStringList() : QStringList{esperado});
    }

    void cargaInicialDeOcorrencias()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        // Vehicle 1 has three occurrences, out of date order. The macro column must show
        // "segunda", the later of events 3 and 1, although event 7 is later still. Vehicles 9 and
        // 0 are not in the grid and must change nothing.
        const QList<dadosOcorrencia> lista{
            ocorrencia(1, 1, 3, QStringLiteral("2024-01-02 09:00:00"), QStringLiteral("segunda")),
            ocorrencia(2, 1, 1, QStringLiteral("2024-01-01 10:00:00"), QStringLiteral("primeira")),
            ocorrencia(3, 1, 7), ocorrencia(4, 9, 7), ocorrencia(5, 0, 7)};
        g.tabela->insOcorrenciasCargaInicial(lista);
        QCOMPARE(g.texto(1, tabelaMonitor::ColAlertas), QStringLiteral("3"));
        QCOMPARE(g.texto(1, tabelaMonitor::ColMacro),
                 g.sessao.conf.montarDescricaoAcoes(QStringLiteral("segunda"), false, false));
        QCOMPARE(cor(*g.tabela, 0), QRgb(16777152));
        QCOMPARE(g.texto(2, tabelaMonitor::ColAlertas), QStringLiteral("0"));
        // Updates and sorting must both be on once the load ends, or the grid would stop
        // repainting or ordering its rows.
        QVERIFY(g.tabela->updatesEnabled());
        QVERIFY(g.tabela->isSortingEnabled());
    }

    void filtroDeResumo()
    {
        Grade g;
        g.veiculo(7, QStringLiteral("AAA-0007"));
        g.veiculo(8, QStringLiteral("BBB-0008"));
        g.tabela->filtrar(QStringLiteral("BBB"));
        // The spies come after the text filter is set, so its own signals are not counted.
        QSignalSpy mapa(g.tabela.get(), &tabelaMonitor::setVeiculoHidden);
        QSignalSpy filtros(g.tabela.get(), &tabelaMonitor::filtrosAlterados);
        g.tabela->filtroResumoEventos({});
        QCOMPARE(mapa.size(), 0);
        QCOMPARE(filtros.size(), 0);
        // The summary filter replaces the text one: were "BBB" still in force, vehicle 7, plate
        // AAA-0007, would stay hidden.
        g.tabela->filtroResumoEventos({7});
        QCOMPARE(g.tabela->getTextoFiltro(), QString());
        QVERIFY(g.tabela->buscarLinhaVeiculo(7) >= 0);
        QVERIFY(g.tabela->buscarLinhaVeiculo(8) < 0);
        QCOMPARE(filtros.size(), 1);
        QVERIFY(g.tabela->veiculoMostrado(7));
        QVERIFY(!g.tabela->veiculoMostrado(8));
    }

    void leituraDeDatas()
    {
        // A fixed offset without daylight saving: 08:05 at three hours behind UTC is 11:05 UTC on
        // any machine.
        const QTimeZone menos3(-3 * 3600);
        QCOMPARE(dataHoraTextoParaMsecs(QStringLiteral("2024-03-10 08:05:00"), menos3),
                 QDateTime(QDate(2024, 3, 10), QTime(11, 5), Qt::UTC).toMSecsSinceEpoch());
        // A day that does not exist gives a value before the year 2000; only that bound is
        // checked, not the exact number.
        QVERIFY(dataHoraTextoParaMsecs(QStringLiteral("2024-02-30 10:00:00"), menos3)
                < QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
        bool ok = true;
        // One bad character spoils the whole read: the result is 0, not the 12 read before it, and
        // ok turns false.
        QCOMPARE(lerDigitos(QStringLiteral("12a4"), 0, 4, &ok), 0);
        QVERIFY(!ok);
        // Set again because the failed read left it false; the check below is that a good read,
        // starting at index 1 past the "x", does not clear it.
        ok = true;
        QCOMPARE(lerDigitos(QStringLiteral("x2024"), 1, 4, &ok), 2024);
        QVERIFY(ok);
    }
};

VELTO_REGISTRAR_TESTE(TesteOcorrenciasGrade)
#include "tst_ocorrenciasgrade.moc"
