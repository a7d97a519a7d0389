/*
 * Loads the area lists with thousands of records and checks that the work is split into blocks
 * over event-loop turns without changing the final contents, order, filter or selection. The usual
 * path is to fill the store behind m_conf or build an import list, start a load, assert that it is
 * unfinished, wait for cargaConcluida() and compare the widgets with the source data.
 * LinhasPorTurno measures the rows a model gains in a turn, while observers set on CargaEmTurnos
 * and VerificacaoImportacao report turns and worker checks. Those observers capture locals of a
 * test, so scope guards clear them before the locals go.
 */
#include "areas/frmcadarea.h"
#include "areas/frmcadareaonline.h"
#include "areas/frmcadareaqzt.h"
#include "areas/frmimpareainconsistencias.h"
#include "areas/importacaoareas.h"
#include "areas/lojateste.h"
#include "areas/verificacaoimportacao.h"
#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "protocolo/tcpclient.h"
#include "suporte/capturalog.h"
#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/linhasporturno.h"
#include "suporte/respondedordialogos.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The areas' lists at their largest: the import's records, its dialog's tables and the polygon
// register fill over turns of the event loop, and its check runs off it.
class TesteAreasEmTurnos : public QObject, protected LojaTeste
{
    Q_OBJECT

private slots:
    // Runs before each slot and each data row, which lets every test number its areas from 1 and
    // compare exact totals.
    void init() { abrirLoja(); }
    void cleanup() { fecharLoja(); }

    // A file past the cap is refused whole, told in a box, and nothing is sent or listed.
    void arquivoAcimaDoLimiteRecusado()
    {
        FrmCadAreaOnline registro(nullptr, m_conf.get());
        QSignalSpy envios(&registro, &FrmCadAreaOnline::inserirAtualizarAreaCircular);
        RespondedorDialogos respondedor;
        // The answer has to be ready before processarImportacao(), as the box may come up at any
        // point after that call starts.
        respondedor.responder(u("Cadastro de Áreas"), QStringLiteral("OK"));
        // Each two-byte repeat yields two records, as the 16,000-row tests below show with 8,000
        // repeats. Such blank records are the densest content used here, about one area per byte,
        // which takes the count past the cap.
        registro.processarImportacao(
            QByteArray(" \n").repeated(int(importacaoAreas::TAMANHO_MAXIMO / 2)),
            QStringLiteral("curtas.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(respondedor.vistos().size(), 1, ESPERA_MS);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 u("O arquivo selecionado excede o máximo de \"50000\" áreas! Divida-o em "
                   "arquivos menores."));
        // Keeps the loop below from passing merely because there was no window to look at.
        QVERIFY(QApplication::topLevelWidgets().count() > 0);
        for (QWidget *janela : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<frmImpAreaInconsistencias *>(janela));
        QCOMPARE(envios.count(), 0);
    }

    // The records are checked on the worker; only the names are looked up here, a few per
    // turn, against the existing areas.
    void verificacaoForaDoLaco()
    {
        constexpr int AREAS = 5000;
        // One transaction around the inserts spares SQLite a commit for each of the 5,000 rows. It
        // is closed before the check starts reading the names.
        m_conf->openSqliteTransaction();
        for (int i = 0; i < AREAS; ++i)
            m_conf->inserirAreaCircular(uint32_t(i + 1), QStringLiteral("A%1").arg(i),
                                        QStringLiteral("d"), -25.0, -49.0, 10, QStringLiteral("op"),
                                        QStringLiteral("2024-01-01 10:00:00"), 0, 0);
        m_conf->commitSqliteTransaction();
        QByteArray conteudo;
        // The names A0 to A4999 are the stored ones again, so each lookup has an existing area to
        // find, and 5,000 of them need more than one block.
        for (int i = 0; i < AREAS; ++i)
            conteudo += QStringLiteral("\"CIR\";\"A%1\";\"D\";9;-25.5,-49.5\n").arg(i).toLatin1();
        // Both variables are written inside the check, on the worker thread, and read by the test
        // only after concluida has arrived.
        QThread *verificou = nullptr;
        int verificacoes = 0;
        VerificacaoImportacao::setObservadorVerificacao([&] {
            verificou = QThread::currentThread();
            ++verificacoes;
        });
        int maiorTurno = 0;
        int turnos = 0;
        // Keeps the largest turn rather than the last, so a single oversized block is enough to
        // fail the cap.
        CargaEmTurnos::setObservadorTurno([&](const CargaEmTurnos::Turno &turno) {
            ++turnos;
            maiorTurno = std::max(maiorTurno, turno.itens);
        });
        // Declared after the variables the observers capture, so it is destroyed before them and
        // no observer is left holding a dangling reference when a QVERIFY returns early.
        const auto semObservadores = qScopeGuard([] {
            VerificacaoImportacao::setObservadorVerificacao({});
            CargaEmTurnos::setObservadorTurno({});
        });
        VerificacaoImportacao verificacao(nullptr, m_conf.get());
        QList<VerificacaoImportacao::Resultado> resultados;
        connect(&verificacao, &VerificacaoImportacao::concluida, this,
                [&resultados](const VerificacaoImportacao::Resultado &r) { resultados.append(r); });
        // One called off before its end says nothing.
        verificacao.iniciar(conteudo);
        verificacao.cancelar();
        // Restarts the same object with the same bytes right after the cancel, so a result from
        // the first run would show up as a second entry in resultados.
        verificacao.iniciar(conteudo);
        QTRY_COMPARE_WITH_TIMEOUT(resultados.size(), 1, ESPERA_MS);
        // Lets the event loop run once more, so that a late signal from the cancelled run would be
        // delivered before the count is checked again.
        QTest::qWait(0);
        QCOMPARE(resultados.size(), 1);
        // The cancelled run may or may not have got as far as checking, so the number of checks
        // can be more than one.
        QVERIFY(verificacoes >= 1);
        QVERIFY(verificou != nullptr);
        QVERIFY(verificou != QThread::currentThread());
        const VerificacaoImportacao::Resultado &r = resultados.at(0);
        QVERIFY(!r.excedeLimite);
        QVERIFY(r.inconsistente);
        // The list comes back whole and in file order: index 7 is still A7. Its own flags are zero
        // although the result as a whole is marked inconsistent.
        QCOMPARE(r.lista.size(), AREAS);
        QCOMPARE(r.lista.at(7).nome, QStringLiteral("A7"));
        QCOMPARE(r.lista.at(7).inconsistencias, uint16_t(0));
        // The names looked up over several turns, a block at most each.
        QVERIFY2(turnos > 1, qPrintable(QString::number(turnos)));
        QVERIFY2(maiorTurno <= CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(maiorTurno)));
    }

    void tabelaEmTurnos_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::newRow("16000") << 16000;
        // The longest list the import takes. The value has to be even, because the test builds the
        // rows as linhas / 2 repeats of two records each.
        QTest::newRow("no limite") << importacaoAreas::MAXIMO_REGISTROS;
    }

    // The dialog's table fills a block of rows a turn at most, over several turns.
    void tabelaEmTurnos()
    {
        QFETCH(int, linhas);
        // Halved because each repeat makes two records: 8,000 repeats give the 16,000 rows.
        QList<stAreaImportacao> lista
            = importacaoAreas::ler(QByteArray(" \n").repeated(linhas / 2));
        // True here tells that inconsistencies were found; the blank records show up in the table
        // as out of the standard.
        QVERIFY(importacaoAreas::verificar(lista, m_conf.get()));
        LinhasPorTurno porTurno;
        frmImpAreaInconsistencias dialogo(nullptr, m_conf.get(), &lista, QString());
        auto *layout = dialogo.findChild<QTableWidget *>(QStringLiteral("listaAreas_2"));
        // The model exists only once the dialog is built, so watching starts here. The next check
        // makes sure that the load is still under way and there are rows left to measure.
        porTurno.observar(layout->model());
        QVERIFY(!cargaConcluida(&dialogo));
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(&dialogo), ESPERA_MS);
        QCOMPARE(layout->rowCount(), linhas);
        // A right row count could still hide rows without cells, so the last row's item is checked
        // before its text is read.
        QVERIFY(layout->item(linhas - 1, 4));
        QCOMPARE(layout->item(linhas - 1, 4)->text(), u("Área fora do padrão. Favor corrigir."));
        QVERIFY2(porTurno.maiorTurno() <= CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(porTurno.maiorTurno())));
        QVERIFY2(porTurno.turnosComLinhas() > 1,
                 qPrintable(QString::number(porTurno.turnosComLinhas())));
        // With nothing but out-of-standard records, the dialog ends on its second tab, index 1.
        QCOMPARE(dialogo.findChild<QTabWidget *>()->currentIndex(), 1);
    }

    // Selecting 16,000 rows reads each once and tells the handler of none of them; deleting
    // them all walks the list once.
    void selecionarTudoLinear()
    {
        constexpr int LINHAS = 16000;
        QList<stAreaImportacao> lista
            = importacaoAreas::ler(QByteArray(" \n").repeated(LINHAS / 2));
        QVERIFY(importacaoAreas::verificar(lista, m_conf.get()));
        frmImpAreaInconsistencias dialogo(nullptr, m_conf.get(), &lista, QString());
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(&dialogo), ESPERA_MS);
        auto *layout = dialogo.findChild<QTableWidget *>(QStringLiteral("listaAreas_2"));
        QCOMPARE(layout->rowCount(), LINHAS);
        auto *excluir = dialogo.findChild<QPushButton *>(QStringLiteral("btnExcluir"));
        QVERIFY(!excluir->isEnabled());
        // The counter runs on for the dialog's whole life, so the test works with differences
        // between two readings.
        const qint64 antes = dialogo.linhasVisitadas();
        {
            // The capture lives only for this block, so it counts just the log entries written by
            // the select-all click.
            CapturaLog captura;
            dialogo.findChild<QPushButton *>(QStringLiteral("btnSelecionarTudo"))->click();
            QVERIFY2(captura.conteudo().count("tableitemchanged") <= 1,
                     qPrintable(QString::number(captura.conteudo().count("tableitemchanged"))));
        }
        QVERIFY2(dialogo.linhasVisitadas() - antes <= LINHAS,
                 qPrintable(QString::number(dialogo.linhasVisitadas() - antes)));
        QVERIFY(excluir->isEnabled());
        // Steps of 997 sample 17 rows, from 0 to 15952, instead of reading all 16,000.
        for (int i = 0; i < LINHAS; i += 997)
            QCOMPARE(layout->item(i, 0)->checkState(), Qt::Checked);
        // One box unticked and ticked again: the buttons follow the count, not a new read.
        const qint64 depois = dialogo.linhasVisitadas();
        // 15,999 rows remain ticked, so deleting must stay possible.
        layout->item(5, 0)->setCheckState(Qt::Unchecked);
        QVERIFY(excluir->isEnabled());
        // Ticked again so that the delete below takes the whole list and leaves it empty.
        layout->item(5, 0)->setCheckState(Qt::Checked);
        QCOMPARE(dialogo.linhasVisitadas(), depois);
        excluir->click();
        // Exactly 16,000 visits for 16,000 deletions; a fresh search from the top for each one
        // would grow with the square of the list.
        QCOMPARE(dialogo.linhasVisitadas() - depois, qint64(LINHAS));
        // The caller's list is already empty when click() returns, since the dialog works on it
        // through the pointer it was given. The table follows over later turns, so rowCount() is
        // read only after the wait.
        QVERIFY(lista.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(&dialogo), ESPERA_MS);
        QCOMPARE(layout->rowCount(), 0);
        QVERIFY(dialogo.findChild<QPushButton *>(QStringLiteral("btnConcluir"))->isEnabled());
    }

    // Select-all while the table still fills: the rows still to come go in ticked.
    void selecionarTudoDuranteACarga()
    {
        constexpr int LINHAS = 16000;
        QList<stAreaImportacao> lista
            = importacaoAreas::ler(QByteArray(" \n").repeated(LINHAS / 2));
        QVERIFY(importacaoAreas::verificar(lista, m_conf.get()));
        frmImpAreaInconsistencias dialogo(nullptr, m_conf.get(), &lista, QString());
        auto *abas = dialogo.findChild<QTabWidget *>();
        // The dialog ends on this tab by itself when every record is out of the standard, as
        // tabelaEmTurnos shows. Here the click comes before the load is over, so the tab is set by
        // hand.
        abas->setCurrentIndex(1);
        QVERIFY(!cargaConcluida(&dialogo));
        dialogo.findChild<QPushButton *>(QStringLiteral("btnSelecionarTudo"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(&dialogo), ESPERA_MS);
        auto *layout = dialogo.findChild<QTableWidget *>(QStringLiteral("listaAreas_2"));
        QCOMPARE(layout->rowCount(), LINHAS);
        QCOMPARE(layout->item(LINHAS - 1, 0)->checkState(), Qt::Checked);
        // Rows added unticked after the click would survive this deletion, so an empty list covers
        // all 16,000 and not only the last row checked above.
        dialogo.findChild<QPushButton *>(QStringLiteral("btnExcluir"))->click();
        QVERIFY(lista.isEmpty());
    }

    void cadastroNoLimiteEmTurnos_data()
    {
        QTest::addColumn<bool>("qzt");
        QTest::newRow("polígonos") << false;
        QTest::newRow("QZT") << true;
    }

    // The polygon and QZT registers at one answer's limit: the rows come a block a turn at
    // most, over several turns, and end as a whole read made them, filtered and chosen as
    // before.
    void cadastroNoLimiteEmTurnos()
    {
        QFETCH(bool, qzt);
        const int quantidade = int(tcpClient::MAX_ELEMENTOS_RESPOSTA);
        m_conf->openSqliteTransaction();
        for (int i = 0; i < quantidade; ++i) {
            // Five padded digits make the text order match the number order, and the login
            // alternates: even i belongs to sup, odd i to op. The filter check further down counts
            // on both.
            const QString nome = QStringLiteral("Area %1").arg(i, 5, 10, QLatin1Char('0'));
            const QString login = i % 2 ? QStringLiteral("op") : QStringLiteral("sup");
            if (qzt)
                m_conf->inserirAreaQzt(uint32_t(i + 1), nome, QStringLiteral("d"), -25.1, -49.1,
                                       -25.2, -49.2, login, QStringLiteral("2024-01-01 10:00:00"),
                                       false, 0);
            else
                m_conf->insArea(uint32_t(i + 1), nome, 4, login,
                                QStringLiteral("2024-01-01 10:00:00"), 0, 0);
        }
        m_conf->commitSqliteTransaction();
        std::unique_ptr<QDialog> cadastro;
        if (qzt)
            cadastro = std::make_unique<frmCadAreaQzt>(nullptr, m_conf.get());
        else
            cadastro = std::make_unique<frmCadArea>(nullptr, m_conf.get());
        // Starts a read of the store in either register. The QZT one takes its areas as the answer
        // to a command, so a new command is made for each call; the polygon one is asked directly.
        // The cast is sound because qzt decided which class was built.
        const auto carregar = [&] {
            if (auto *registro = qobject_cast<frmCadAreaQzt *>(cadastro.get()))
                registro->getAreasQztOk(
                    m_conf->novoComando(Comando::GetAreasQzt, QVariant(), registro));
            else
                static_cast<frmCadArea *>(cadastro.get())->carregaAreas();
        };
        auto *lista = cadastro->findChild<QListWidget *>(qzt ? QStringLiteral("lstwAreaQzt")
                                                             : QStringLiteral("lstAreas"));
        auto *filtro = cadastro->findChild<QLineEdit *>(QStringLiteral("edtFiltro"));
        QVERIFY(lista && filtro);
        {
            // Watches the first load only and ends with this block, so the later reloads are not
            // measured.
            LinhasPorTurno porTurno(lista->model());
            carregar();
            // No event-loop turn has passed since the call, so a count below the total shows that
            // the load did not finish inside it.
            QVERIFY(lista->count() < quantidade);
            QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(cadastro.get()), ESPERA_MS);
            QVERIFY2(porTurno.maiorTurno() <= CargaEmTurnos::LINHAS_POR_BLOCO,
                     qPrintable(QString::number(porTurno.maiorTurno())));
            QVERIFY2(porTurno.turnosComLinhas() > 1,
                     qPrintable(QString::number(porTurno.turnosComLinhas())));
        }
        QCOMPARE(lista->count(), quantidade);
        // The operator's place: a filter, two chosen areas, one current; the list read again.
        filtro->setText(QStringLiteral("sup: Area 001"));
        lista->item(10)->setSelected(true);
        lista->item(4000)->setSelected(true);
        // NoUpdate moves the current row without touching the selection; the default would change
        // the selection and could lose row 10.
        lista->setCurrentRow(4000, QItemSelectionModel::NoUpdate);
        carregar();
        QVERIFY(lista->count() < quantidade);
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(cadastro.get()), ESPERA_MS);

        // The same rows a whole read gives, in its order.
        QList<QPair<QString, uint32_t>> esperadas;
        if (qzt) {
            for (const dadosAreaQzt &a : m_conf->getAreasQzt())
                esperadas.append(
                    {a.getLogin() + QStringLiteral(": ") + a.getNome(), a.getAreqztoid()});
        } else {
            // Row 0 of this answer is not an area, so the loop starts at 1. Columns 0, 1 and 3
            // supply the id, the name and the login.
            const QList<QStringList> linhas = m_conf->getAreas();
            for (int i = 1; i < linhas.size(); ++i)
                esperadas.append({linhas.at(i).at(3) + QStringLiteral(": ") + linhas.at(i).at(1),
                                  linhas.at(i).at(0).toUInt()});
        }
        QCOMPARE(lista->count(), esperadas.size());
        int visiveis = 0;
        for (int i = 0; i < lista->count(); ++i) {
            QCOMPARE(lista->item(i)->text(), esperadas.at(i).first);
            QCOMPARE(lista->item(i)->data(Qt::UserRole).toUInt(), esperadas.at(i).second);
            visiveis += lista->item(i)->isHidden() ? 0 : 1;
        }
        // The filter matches Area 00100 to Area 00199, a hundred names, of which the 50 with an
        // even number carry the login sup.
        QCOMPARE(visiveis, 50);
        // The filter, the selection and the current row were all set before the second read, so
        // they must have been carried over to the new rows.
        QCOMPARE(lista->selectedItems().size(), 2);
        QCOMPARE(lista->currentRow(), 4000);
        QVERIFY(lista->item(10)->isSelected());
        // Select-all takes the whole list, those still to come included.
        carregar();
        QVERIFY(lista->count() < quantidade);
        cadastro
            ->findChild<QPushButton *>(qzt ? QStringLiteral("btnSelecTodos")
                                           : QStringLiteral("btnSelTodos"))
            ->click();
        // Counted right after the click with no wait, so the click itself has to bring in the rows
        // that were still to come.
        QCOMPARE(lista->selectedItems().size(), quantidade);
    }

    // The online register at one answer's limit of QZT areas, beside polygons and circles of
    // both classes: the rows come a block a turn at most, over several turns, and end grouped
    // by class (descending, as the header shows), each class's areas in the order their kinds
    // came and each kind in the store's order. The guides' reload, which ends the wait, asks
    // once the list is whole.
    void cadastroOnlineNoLimiteEmTurnos()
    {
        const int quantidade = int(tcpClient::MAX_ELEMENTOS_RESPOSTA);
        constexpr int OUTRAS = 300;
        const QString data = QStringLiteral("2024-01-01 10:00:00");
        m_conf->openSqliteTransaction();
        // Names run down while ids run up: id 1 gets the highest number. Ordering by id and
        // ordering by name therefore give different lists, and a wrong order cannot go unnoticed.
        // Every third area, starting with the first, has class 1.
        for (int i = 0; i < quantidade; ++i)
            m_conf->inserirAreaQzt(
                uint32_t(i + 1), QStringLiteral("Q%1").arg(quantidade - i, 5, 10, QLatin1Char('0')),
                QStringLiteral("d"), -25.1, -49.1, -25.2, -49.2, QStringLiteral("op"), data, false,
                i % 3 == 0 ? 1 : 0);
        // Polygons and circles reuse the ids 1 to 300 of the QZT areas, so an id identifies a row
        // only together with its kind.
        for (int i = 0; i < OUTRAS; ++i) {
            m_conf->insArea(uint32_t(i + 1), QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')),
                            4, QStringLiteral("op"), data, 0, uint32_t(i % 2));
            m_conf->inserirAreaCircular(uint32_t(i + 1),
                                        QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')),
                                        QStringLiteral("c"), -23.5, -46.6, 100,
                                        QStringLiteral("op"), data, 0, uint32_t(i % 2));
        }
        m_conf->commitSqliteTransaction();
        const int total = quantidade + 2 * OUTRAS;

        FrmCadAreaOnline registro(nullptr, m_conf.get());
        auto *lista = registro.findChild<QTableWidget *>(QStringLiteral("listaAreas"));
        // Three answers are given below, but this signal must come once, after the last row is in.
        QSignalSpy fim(&registro, &FrmCadAreaOnline::updateDadosRotograma);
        const auto ticket
            = [&](int codigo) { return m_conf->novoComando(codigo, QVariant(), &registro); };
        registro.exibir();
        {
            LinhasPorTurno porTurno(lista->model());
            // The three answers arrive with no event-loop turn between them, so their loads have
            // to queue up. Their order, QZT, polygons, circles, is the one the expected list
            // repeats within each class.
            registro.getAreasQztOk(ticket(Comando::GetAreasQzt));
            registro.getAreasOk(ticket(Comando::GetAreas));
            registro.getAreaCircularOk(ticket(Comando::GetAreaCircular));
            QVERIFY(!cargaConcluida(&registro));
            QCOMPARE(fim.count(), 0);
            QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(&registro), ESPERA_MS);
            QVERIFY2(porTurno.maiorTurno() <= CargaEmTurnos::LINHAS_POR_BLOCO,
                     qPrintable(QString::number(porTurno.maiorTurno())));
            // The lower bound that follows from the cap. The division rounds down: 1,000 rows in
            // blocks of 300 would need four turns, and the check would ask for three.
            QVERIFY2(porTurno.turnosComLinhas() >= total / CargaEmTurnos::LINHAS_POR_BLOCO,
                     qPrintable(QString::number(porTurno.turnosComLinhas())));
        }
        QCOMPARE(fim.count(), 1);
        QCOMPARE(lista->rowCount(), total);
        // Sorting has to be on again once the load is over, by column 3 and descending.
        QVERIFY(lista->isSortingEnabled());
        QCOMPARE(lista->horizontalHeader()->sortIndicatorSection(), 3);
        QCOMPARE(lista->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

        // The order a sort of the three kinds' rows by their class texts leaves.
        const bool preCercaPrimeiro = u("Pré-cerca").localeAwareCompare(u("Área de Risco")) > 0;
        QList<QPair<QString, uint32_t>> esperadas;
        // Descending order puts the greater class text first, and which one that is depends on the
        // collation: where Á sorts with A, Pré-cerca is greater; by plain code point, Á comes
        // after P. Hence the order is computed and not fixed.
        for (const bool preCerca : {preCercaPrimeiro, !preCercaPrimeiro}) {
            for (const dadosAreaQzt &a : m_conf->getAreasQzt())
                if ((a.getClasse() == 1) == preCerca)
                    esperadas.append({QStringLiteral("AREA QZT"), a.getAreqztoid()});
            const QList<QStringList> poligonos = m_conf->getAreas();
            // Starts at 1 to skip the row that is not an area; column 6 holds the class as text.
            for (int i = 1; i < poligonos.size(); ++i)
                if ((poligonos.at(i).at(6) == QLatin1String("1")) == preCerca)
                    esperadas.append({QStringLiteral("AREA"), poligonos.at(i).at(0).toUInt()});
            for (const dadosAreaCircular &a : m_conf->getAreasCircular())
                if ((a.getClasse() == 1) == preCerca)
                    esperadas.append({QStringLiteral("CIRCULAR"), a.getIdArea()});
        }
        QCOMPARE(esperadas.size(), total);
        for (int i = 0; i < total; ++i) {
            const QTableWidgetItem *tipo = lista->item(i, 2);
            QVERIFY2(tipo, qPrintable(QString::number(i)));
            QCOMPARE(tipo->text(), esperadas.at(i).first);
            // The text gives the kind and the user data the id, so together they pin down one area
            // even where ids repeat.
            QCOMPARE(tipo->data(Qt::UserRole).toUInt(), esperadas.at(i).second);
        }

        // The filter hides the rows that hold not its text over turns, no turn changing more
        // than a block of them (as the hidden rows counted at each turn's end tell); select-all
        // shows them all again first.
        const auto ocultas = [lista] {
            int n = 0;
            for (int i = 0; i < lista->rowCount(); ++i)
                n += lista->isRowHidden(i) ? 1 : 0;
            return n;
        };
        int anterior = 0;
        int maiorTurno = 0;
        // Counting starts at 0, as no row is hidden before the filter. The absolute difference
        // makes rows shown again count as much as rows hidden.
        CargaEmTurnos::setObservadorTurno([&](const CargaEmTurnos::Turno &) {
            const int agora = ocultas();
            maiorTurno = std::max(maiorTurno, std::abs(agora - anterior));
            anterior = agora;
        });
        const auto semObservador = qScopeGuard([] { CargaEmTurnos::setObservadorTurno({}); });
        registro.findChild<QLineEdit *>(QStringLiteral("lnFiltro"))->setText(QStringLiteral("q1"));
        registro.findChild<QPushButton *>(QStringLiteral("btnFiltrar"))->click();
        // Read before the event loop turns again, so it bounds what the click handler hides by
        // itself.
        QVERIFY2(ocultas() <= CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(ocultas())));
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(&registro), ESPERA_MS);
        // The filter ignores case: q1 keeps Q10000 and the like. Polygon and circle names start
        // with P and C and hold no q, so all 600 of them are hidden.
        for (int i = 0; i < total; ++i)
            QCOMPARE(lista->isRowHidden(i),
                     !lista->item(i, 1)->text().startsWith(QLatin1String("Q1")));
        // Ensures that the filter had many rows to hide, without which the cap on each turn would
        // prove little.
        QVERIFY2(ocultas() > total / 2, qPrintable(QString::number(ocultas())));
        QVERIFY2(maiorTurno <= CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(maiorTurno)));
        registro.findChild<QPushButton *>(QStringLiteral("btnSelecionarTudo"))->click();
        // No wait here either: every row is visible again and selected by the time click()
        // returns.
        QCOMPARE(ocultas(), 0);
        QCOMPARE(lista->selectionModel()->selectedRows().size(), total);
    }
};

VELTO_REGISTRAR_TESTE(TesteAreasEmTurnos)

#include "tst_areasemturnos.moc"
