/*
 * Builds a fresh `Grade` in each test, makes one vehicle current, spies on the grid's signals and
 * calls a command directly, then checks the arguments the signal carried. Where a command opens a
 * dialog, an `AcaoDialogo` made beforehand with the dialog's title fills in the fields and accepts
 * it. The session's zone is set to Tokyo before the period commands run, and expected periods are
 * written in São Paulo time. The other tests cover a grid with no current vehicle, notes, layout
 * requests, the map and the route-guide relay.
 */
#include "monitor/acaodialogo.h"
#include "monitor/gradeteste.h"
#include "suporte/executor.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeZone>

// The report and information commands of the grid: each for the vehicle chosen before the
// operator is asked, each period in the server's time zone.
class TesteRelatoriosGrade : public QObject
{
    Q_OBJECT

private slots:
    void periodoNoFusoDoServidor_data()
    {
        // `sinal` serves twice: it picks the command to call and indexes the `spies` array, so its
        // values must follow that array's order.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("sinal");
        QTest::newRow("posições") << QStringLiteral("Relatório de posições") << 0;
        QTest::newRow("mensagens") << QStringLiteral("Relatório de mensagens") << 1;
        QTest::newRow("operação") << QStringLiteral("Relatório de operação") << 2;
    }

    // A period typed in the session's zone (Tokyo) goes out as the server's wall clock
    // (São Paulo), twelve hours earlier.
    void periodoNoFusoDoServidor()
    {
        QFETCH(QString, titulo);
        QFETCH(int, sinal);
        Grade g;
        g.veiculo(4, QStringLiteral("REL-0004"));
        // The current cell is what chooses the vehicle. Its row is looked up by vehicle id rather
        // than assumed.
        g.tabela->setCurrentCell(g.tabela->buscarLinhaVeiculo(4), tabelaMonitor::ColPlaca);
        g.sessao.conf.setTimeZone(QTimeZone("Asia/Tokyo"));
        tabelaMonitor *t = g.tabela.get();
        QSignalSpy posicoes(t, &tabelaMonitor::relatorioPosicoes);
        QSignalSpy mensagens(t, &tabelaMonitor::relatorioMensagens);
        QSignalSpy operacao(t, &tabelaMonitor::relatorioOperacao);
        QSignalSpy *spies[] = {&posicoes, &mensagens, &operacao};

        // Kept outside the lambda because the check on it depends on the report and is made after
        // the dialog has closed.
        QDateTime inicialInicio;
        AcaoDialogo acao(titulo, [&](QDialog *d) {
            auto *inicio = d->findChild<QDateTimeEdit *>(QStringLiteral("dteInicio"));
            inicialInicio = inicio->dateTime();
            inicio->setDateTime(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
            d->findChild<QDateTimeEdit *>(QStringLiteral("dteFim"))
                ->setDateTime(QDateTime(QDate(2024, 3, 2), QTime(11, 30)));
            auto *quantidade = d->findChild<QSpinBox *>(QStringLiteral("spbQuantidade"));
            // A failed comparison returns from this lambda alone, before `accept()`; the test
            // function itself goes on when the command returns.
            QCOMPARE(quantidade->value(), 10);
            QCOMPARE(quantidade->minimum(), 1);
            QCOMPARE(quantidade->maximum(), 999);
            quantidade->setValue(25);
            d->accept();
        });
        if (sinal == 0)
            t->cmdRelatorioPosicoes();
        else if (sinal == 1)
            t->cmdRelatorioMensagens();
        else
            t->cmdRelatorioOperacao();
        // Tells a dialog that never opened under this title from one that opened but led to no
        // signal.
        QVERIFY(acao.executada());
        // The messages and operation dialogs propose midnight of 1 January 2000 as the start. The
        // positions dialog is not held to that value.
        if (sinal != 0)
            QCOMPARE(inicialInicio, QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        // Exactly one signal, once, and the other two silent. This also guarantees that the
        // `at(0)` below has an entry to read.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(spies[i]->count(), i == sinal ? 1 : 0);
        const QList<QVariant> args = spies[sinal]->at(0);
        QCOMPARE(args.at(1).toUInt(), 4u);
        // 10:00 on 1 March in Tokyo is 01:00 UTC, thus 22:00 on 29 February in São Paulo. The end,
        // 11:30 on 2 March, becomes 23:30 on 1 March. Both cross midnight, so converting the time
        // without the date would fail here.
        QCOMPARE(args.at(2).toString(), QStringLiteral("2024-02-29 22:00"));
        QCOMPARE(args.at(3).toString(), QStringLiteral("2024-03-01 23:30"));
        QCOMPARE(args.at(4).value<uint16_t>(), uint16_t(25));
    }

    // The last positions: three calendar months up to now, in the server's zone, 10 of them.
    void ultimasPosicoesNoFusoDoServidor()
    {
        Grade g;
        g.veiculo(4, QStringLiteral("REL-0004"));
        g.tabela->setCurrentCell(g.tabela->buscarLinhaVeiculo(4), tabelaMonitor::ColPlaca);
        g.sessao.conf.setTimeZone(QTimeZone("Asia/Tokyo"));
        QSignalSpy posicoes(g.tabela.get(), &tabelaMonitor::relatorioPosicoes);
        // The command reads the clock itself, so the test notes the time on both sides of the
        // call.
        const QDateTime antes = QDateTime::currentDateTimeUtc();
        g.tabela->ultimasPosicoes();
        const QDateTime depois = QDateTime::currentDateTimeUtc();
        QCOMPARE(posicoes.count(), 1);
        const QString inicio = posicoes.at(0).at(2).toString();
        const QString fim = posicoes.at(0).at(3).toString();
        // The period is text cut to the minute, and the minute may turn during the call. With
        // 10:59:59 before and 11:00:00 after, either minute is a right answer.
        QVERIFY2(noServidor(antes, -3) == inicio || noServidor(depois, -3) == inicio,
                 qPrintable(inicio));
        QVERIFY2(noServidor(antes, 0) == fim || noServidor(depois, 0) == fim, qPrintable(fim));
        QCOMPARE(posicoes.at(0).at(4).value<uint16_t>(), uint16_t(10));
    }

    // Without a vehicle no dialog opens and nothing is asked.
    void semVeiculoNadaAbre()
    {
        Grade g;
        g.veiculo(4, QStringLiteral("REL-0004"));
        // The vehicle stays in the grid; only the current cell is cleared. What is tested is the
        // missing choice, not an empty grid.
        g.tabela->setCurrentCell(-1, -1);
        QSignalSpy mensagens(g.tabela.get(), &tabelaMonitor::relatorioMensagens);
        QSignalSpy notas(g.tabela.get(), &tabelaMonitor::getNotas);
        QSignalSpy informacao(g.tabela.get(), &tabelaMonitor::inserirInformacao);
        QSignalSpy posicoes(g.tabela.get(), &tabelaMonitor::relatorioPosicoes);
        g.tabela->cmdRelatorioMensagens();
        g.tabela->cmdGetNotas();
        g.tabela->cmdInserirNota1();
        g.tabela->ultimasPosicoes();
        g.tabela->ultimosComandos();
        // Counts cannot be negative, so a sum of zero means each of the four signals stayed
        // silent.
        QCOMPARE(mensagens.count() + notas.count() + informacao.count() + posicoes.count(), 0);
    }

    // The note dialog opens with the cell's text simplified and sends what is typed, trimmed.
    void inserirNota()
    {
        Grade g;
        g.veiculo(6, QStringLiteral("NOT-0006"));
        const int linha = g.tabela->buscarLinhaVeiculo(6);
        g.tabela->setCurrentCell(linha, tabelaMonitor::ColPlaca);
        // Blanks at both ends and a run of three inside: the dialog must show "duas palavras",
        // which trimming the ends alone would not give.
        g.escrever(6, tabelaMonitor::ColNota1, QStringLiteral("  duas   palavras "));
        QSignalSpy informacao(g.tabela.get(), &tabelaMonitor::inserirInformacao);
        QString inicial;
        AcaoDialogo acao(QStringLiteral("Inserir nota 1"), [&](QDialog *d) {
            auto *texto = d->findChild<QLineEdit *>(QStringLiteral("txtTexto"));
            inicial = texto->text();
            QCOMPARE(texto->maxLength(), 500);
            texto->setText(QStringLiteral("  nova nota  "));
            d->accept();
        });
        g.tabela->cmdInserirNota1();
        QVERIFY(acao.executada());
        QCOMPARE(inicial, QStringLiteral("duas palavras"));
        QCOMPARE(informacao.count(), 1);
        QCOMPARE(informacao.at(0).at(1).toUInt(), 6u);
        // The command for note 1 sends 0 in this argument, not 1.
        QCOMPARE(informacao.at(0).at(2).value<uint8_t>(), uint8_t(0));
        QCOMPARE(informacao.at(0).at(3).toString(), QStringLiteral("nova nota"));
    }

    // The message terminal is looked for on the first serial port only.
    void layoutAtualPelaPortaSerial()
    {
        Grade g;
        Equipamento a = Grade::comPlaca(QStringLiteral("VLQ-0001"));
        a.serial0 = 238;
        Equipamento b = Grade::comPlaca(QStringLiteral("VLQ-0002"));
        b.serial1 = 238;
        // Both vehicles carry the same 238 and differ only in the port that holds it. Each goes
        // into the session as well as the grid.
        for (auto [id, e] : {std::pair<uint32_t, Equipamento>{1, a}, {2, b}}) {
            dadosVeiculo v = fabricarVeiculo(id, e);
            g.sessao.conf.insVeiculo(v);
            g.tabela->insVeiculo(v);
        }
        QSignalSpy vlqr(g.tabela.get(), &tabelaMonitor::getLayoutVLQRAtual);
        QSignalSpy atual(g.tabela.get(), &tabelaMonitor::getLayoutAtual);
        g.tabela->setCurrentCell(g.tabela->buscarLinhaVeiculo(1), tabelaMonitor::ColPlaca);
        g.tabela->cmdGetLayoutAtual();
        g.tabela->setCurrentCell(g.tabela->buscarLinhaVeiculo(2), tabelaMonitor::ColPlaca);
        g.tabela->cmdGetLayoutAtual();
        // One signal of each kind, each with its own vehicle: vehicle 1 asks through the VLQR
        // signal, and vehicle 2, with 238 on the second port, falls to the general one.
        QCOMPARE(vlqr.count(), 1);
        QCOMPARE(vlqr.at(0).at(1).toUInt(), 1u);
        QCOMPARE(atual.count(), 1);
        QCOMPARE(atual.at(0).at(1).toUInt(), 2u);
    }

    // The map centres on the vehicle, and the grid keeps only the rows with its plate.
    void verNoMapa()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("MAP-0001"));
        g.veiculo(2, QStringLiteral("OUT-0002"));
        // A default `Posicao` belongs to vehicle 1 and brings the coordinates expected below.
        g.posicao(Posicao());
        g.tabela->setCurrentCell(g.tabela->buscarLinhaVeiculo(1), tabelaMonitor::ColPlaca);
        QSignalSpy mapa(g.tabela.get(), &tabelaMonitor::verMapa);
        g.tabela->cmdVerMapa();
        QCOMPARE(mapa.count(), 1);
        QCOMPARE(mapa.at(0).at(0).toDouble(), -23.5);
        QCOMPARE(mapa.at(0).at(1).toDouble(), -46.25);
        QCOMPARE(mapa.at(0).at(2).toBool(), true);
        QCOMPARE(g.tabela->getTextoFiltro(), QStringLiteral("MAP-0001"));
    }

    // The route-guide relay passes the asking panel on, not the grid.
    void rotogramaComOSolicitanteDeOrigem()
    {
        Grade g;
        // A bare `QObject` is enough, since the relay only hands the pointer on and its address is
        // all that is compared.
        QObject painel;
        // One spy serves both commands: the request for a change goes out through the same signal
        // as the plain one.
        QSignalSpy pedido(g.tabela.get(), &tabelaMonitor::getLayoutRotograma);
        g.tabela->cmdGetLayoutRotograma(&painel, 3, -4);
        g.tabela->cmdGetLayoutRotogramaAlteracao(&painel, 5, 6);
        QCOMPARE(pedido.count(), 2);
        QCOMPARE(pedido.at(0).at(0).value<QObject *>(), &painel);
        QCOMPARE(pedido.at(0).at(2).toInt(), -4);
        QCOMPARE(pedido.at(1).at(1).toInt(), 5);
    }

private:
    // Gives the text expected for a moment moved by some months. The months are counted on Tokyo's
    // calendar before converting, and the order matters: 20:00 UTC on 30 May 2024 is 05:00 on 31
    // May in Tokyo, three months back is 29 February, and São Paulo then reads 17:00 on 28
    // February. Counting in São Paulo would give the 29th.
    static QString noServidor(const QDateTime &utc, int meses)
    {
        const QTimeZone toquio("Asia/Tokyo");
        const QDateTime sessao = utc.toTimeZone(toquio).addMonths(meses);
        return QDateTime(sessao.date(), sessao.time(), toquio)
            .toTimeZone(QTimeZone("America/Sao_Paulo"))
            .toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    }
};

VELTO_REGISTRAR_TESTE(TesteRelatoriosGrade)
#include "tst_relatoriosgrade.moc"
