/*
 * Calls the grid's answer slots directly, with tickets the test registers through `novoComando`.
 * Each ticket keeps the command, the id asked about and the requester; the slots act when that
 * requester is the grid. Results are read from the session's name cache, the cell texts and the
 * report window found among the grid's children.
 */
#include "comum/comando.h"
#include "monitor/frmrelatoriomotoristasembarcados.h"
#include "monitor/gradeteste.h"
#include "suporte/executor.h"

#include <QTest>

// The answers that need no connection: reference-point names, drivers-loaded report.
class TesteRespostasGradeLocais : public QObject
{
    Q_OBJECT

private slots:
    // The name arrives: stored, cached with its blanks, and every cell of the point rewritten,
    // also one holding the negated id; another requester's answer changes nothing.
    void nomeDoPontoDeReferencia()
    {
        // Vehicle 1 is near point 12, vehicle 2 holds the same point as -12, and vehicle 3 is near
        // point 13 as the control.
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        g.veiculo(3, QStringLiteral("CCC-0003"));
        Posicao p;
        p.pontoCodigo = 12;
        p.pontoDistancia = 1234;
        p.pontoGraus = 90;
        g.posicao(p);
        p.veioid = 2;
        p.pontoCodigo = -12;
        p.pontoDistancia = 500;
        p.pontoGraus = 180;
        g.posicao(p);
        p.veioid = 3;
        p.pontoCodigo = 13;
        g.posicao(p);

        cliConf &conf = g.sessao.conf;
        // The ticket is valid and for the right command, but its requester is the session object,
        // not the grid.
        const uint16_t alheio = conf.novoComando(Comando::GetPontoReferencia, 12u, &conf);
        g.tabela->getPontoReferenciaOk(alheio, QStringLiteral("Outro"));
        QVERIFY(!conf.temNomePontoReferencia(12));

        // A name of blanks alone is not stored. This has to run before the real name arrives,
        // since a cached name would hide the result.
        const uint16_t vazio = conf.novoComando(Comando::GetPontoReferencia, 12u, g.tabela.get());
        g.tabela->getPontoReferenciaOk(vazio, QStringLiteral("   "));
        QVERIFY(!conf.temNomePontoReferencia(12));

        const uint16_t ticket = conf.novoComando(Comando::GetPontoReferencia, 12u, g.tabela.get());
        g.tabela->getPontoReferenciaOk(ticket, QStringLiteral(" Posto "));
        QCOMPARE(conf.getNomePontoReferencia(12), QStringLiteral(" Posto "));
        QCOMPARE(conf.getPontoReferencia(12).getNome(), QStringLiteral(" Posto "));
        // 1234 metres show as 1.23 km and 90 degrees as E. The second blank before "Posto" is the
        // name's own, kept from the answer.
        QCOMPARE(g.texto(1, tabelaMonitor::ColPontoProximo),
                 QStringLiteral("1.23 km ao E de  Posto "));
        QCOMPARE(g.texto(2, tabelaMonitor::ColPontoProximo),
                 QStringLiteral("0.50 km ao S de  Posto "));
        QVERIFY(!g.texto(3, tabelaMonitor::ColPontoProximo).contains(QStringLiteral("Posto")));

        // A cached name is not replaced.
        const uint16_t outro = conf.novoComando(Comando::GetPontoReferencia, 12u, g.tabela.get());
        g.tabela->getPontoReferenciaOk(outro, QStringLiteral("Novo"));
        QCOMPARE(conf.getNomePontoReferencia(12), QStringLiteral(" Posto "));
    }

    // The drivers answer not part of a start opens the report for the vehicle kept with the
    // request.
    void relatorioDeMotoristas()
    {
        Grade g;
        g.veiculo(7, QStringLiteral("MOT-0007"));
        cliConf &conf = g.sessao.conf;
        // The same answer under another requester's ticket must leave the grid without a report
        // child.
        const uint16_t alheio = conf.novoComando(Comando::GetMotoristasEmbarcados, 7u, &conf);
        g.tabela->getMotoristasEmbarcadosOk(alheio, {}, {}, {}, {}, {}, 'E', QString());
        QVERIFY(!g.tabela->findChild<frmRelatorioMotoristasEmbarcados *>());

        const uint16_t ticket
            = conf.novoComando(Comando::GetMotoristasEmbarcados, 7u, g.tabela.get());
        // The lists run in parallel, one entry for each driver, here a single one.
        g.tabela->getMotoristasEmbarcadosOk(ticket, {1}, {QStringLiteral("Ana")}, {11},
                                            {QStringLiteral("cli")}, {QString()}, 'E',
                                            QStringLiteral("2024-01-02 03:04"));
        auto *relatorio = g.tabela->findChild<frmRelatorioMotoristasEmbarcados *>();
        QVERIFY(relatorio);
        // Maximized but not modal, so the report does not block the grid behind it.
        QVERIFY(relatorio->isMaximized());
        QVERIFY(!relatorio->isModal());
        // The answer carries no plate: it is found from the 7 kept with the ticket. The expected
        // label has a soft hyphen inside "veículo", which many editors do not show; without it the
        // comparison fails.
        QCOMPARE(relatorio->lblMotoristas->text(),
                 QStringLiteral("Motoristas embarcados no veí\u00ADculo MOT-0007:"));
    }
};

VELTO_REGISTRAR_TESTE(TesteRespostasGradeLocais)
#include "tst_respostaslocaisgrade.moc"
