/*
 * Drives the occurrence methods of the dados store and compares what they leave behind, read back
 * through the store or by plain SQL through auxiliar. A slot seeds rows in m_bd, calls the method
 * under test, then checks the rows and getErro(), where an empty text means no failure was
 * reported. The marking and removal slots share the seed in semearParaVisualizar, and their
 * expected id lists are worked out from it, so changing the seed means reworking those lists. The
 * slots count on an empty ocorrencia table at their start.
 */
#include "dados/auxiliardados.h"
#include "dados/lojasemeada.h"
#include "dados/testeloja.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QTest>

namespace {
// The quote would end an SQL literal early if a statement pasted the name in unescaped, so the
// rows using CONF also test quoting.
const QString CONF = QStringLiteral("cfg'x");

// The condition goes into the statement as it stands, so a caller doubles its own quotes ('op''1')
// and passes "1" to get every row.
QList<qlonglong> idsDe(const dados &bd, const QString &condicao)
{
    QList<qlonglong> ids;
    for (const QVariantList &linha : auxiliar::linhas(
             bd, QStringLiteral("select ocooid from ocorrencia where %1 order by ocooid")
                     .arg(condicao)))
        ids.append(linha.at(0).toLongLong());
    return ids;
}
} // namespace

// Occurrences: stored, viewed, concluded, removed, summed up, and their event videos.
class TesteOcorrencias : public TesteLoja
{
    Q_OBJECT

private slots:
    // The second insert has the same id but no viewing date. Both viewing columns must end up
    // empty, so an insert replaces the stored row and does not merge into it.
    void mesmoIdSubstituiALinhaInteira()
    {
        m_bd->insOcorrencia(semente::ocorrencia(1, 7, CONF, 6,
                                                QStringLiteral("2024-03-05 10:00:00"),
                                                QStringLiteral("2024-03-05 11:00:00")));
        m_bd->insOcorrencia(semente::ocorrencia(1, 7, CONF, 6));
        QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select ocologinvisualizador, "
                                                        "ocodt_visualizado from ocorrencia")),
                 (QList<QVariantList>{{"", ""}}));
    }

    void leituraPorIdTrazOsDozeCampos()
    {
        // Above 4294967295, so an id cut to 32 bits on the way would come back as 705032704.
        const uint64_t id = 5000000000ull;
        const dadosOcorrencia gravada(id, 7, CONF, QStringLiteral("Evento"), QStringLiteral("Ação"),
                                      QStringLiteral("2024-03-05 14:07:09"), QStringLiteral("op"),
                                      QStringLiteral("2024-03-05 14:08:00"), 6,
                                      QStringLiteral("texto"), QStringLiteral("vid'1"), 4);
        m_bd->insOcorrencia(gravada);
        const dadosOcorrencia lida = m_bd->getOcorrencia(id);
        QCOMPARE(lida.getOcooid(), id);
        QCOMPARE(lida.getVeioid(), 7u);
        QCOMPARE(lida.getEventoConf(), CONF);
        QCOMPARE(lida.getEvento(), gravada.getEvento());
        QCOMPARE(lida.getAcao(), gravada.getAcao());
        QCOMPARE(lida.getDtOcorrencia(), gravada.getDtOcorrencia());
        QCOMPARE(lida.getLoginVisualizador(), gravada.getLoginVisualizador());
        QCOMPARE(lida.getDtVisualizado(), gravada.getDtVisualizado());
        QCOMPARE(lida.getEveoid(), 6u);
        QCOMPARE(lida.getTextoMacro(), gravada.getTextoMacro());
        QCOMPARE(lida.getVideoId(), gravada.getVideoId());
        QCOMPARE(lida.getVideoStatus(), 4u);
        // An id with no row gives a record with vehicle 0, and the check below shows that absence
        // is not reported as an error.
        QCOMPARE(m_bd->getOcorrencia(1).getVeioid(), 0u);
        QCOMPARE(m_bd->getErro(), QString());
    }

    // The answer is for a whole configuration: one unviewed row of any vehicle makes it false, and
    // having no rows at all makes it true.
    void visualizada()
    {
        QVERIFY(m_bd->isOcorrenciaVisualizada(CONF));
        m_bd->insOcorrencia(semente::ocorrencia(1, 7, CONF, 6,
                                                QStringLiteral("2024-03-05 10:00:00"),
                                                QStringLiteral("2024-03-05 11:00:00")));
        QVERIFY(m_bd->isOcorrenciaVisualizada(CONF));
        m_bd->insOcorrencia(semente::ocorrencia(2, 8, CONF, 6));
        QVERIFY(!m_bd->isOcorrenciaVisualizada(CONF));
        // In capitals the name matches no row, so the answer is true; a comparison that ignored
        // case would find row 2 and give false.
        QVERIFY(m_bd->isOcorrenciaVisualizada(QStringLiteral("CFG'X")));
        QCOMPARE(m_bd->getErro(), QString());
    }

    // The last column lists the ids that get the new viewer. With id 3, V reaches back over the
    // unviewed rows 1 and 3, passing over 2, already viewed, and 6, which is higher; I, C and O
    // touch row 3 alone.
    void marcarComoVisualizada_data()
    {
        QTest::addColumn<qulonglong>("id");
        QTest::addColumn<char>("modo");
        QTest::addColumn<QList<qlonglong>>("marcadas");
        QTest::newRow("V até o id") << qulonglong(3) << 'V' << QList<qlonglong>{1, 3};
        QTest::newRow("I só o id") << qulonglong(3) << 'I' << QList<qlonglong>{3};
        QTest::newRow("C só o id") << qulonglong(3) << 'C' << QList<qlonglong>{3};
        QTest::newRow("O só o id") << qulonglong(3) << 'O' << QList<qlonglong>{3};
        QTest::newRow("já visualizada") << qulonglong(2) << 'I' << QList<qlonglong>{};
        // 99 is higher than every seeded id, so a bare "up to" test would mark 1, 3 and 6. The
        // empty list means that V marks nothing unless the given id has a row.
        QTest::newRow("id desconhecido") << qulonglong(99) << 'V' << QList<qlonglong>{};
    }

    void marcarComoVisualizada()
    {
        QFETCH(qulonglong, id);
        QFETCH(char, modo);
        QFETCH(QList<qlonglong>, marcadas);
        semearParaVisualizar();
        m_bd->atuOcorrencia(id, CONF, QStringLiteral("op'1"), QStringLiteral("2024-03-05 15:00:00"),
                            modo);
        QCOMPARE(m_bd->getErro(), QString());
        QCOMPARE(idsDe(*m_bd, QStringLiteral("ocologinvisualizador = 'op''1' and "
                                             "ocodt_visualizado = '2024-03-05 15:00:00'")),
                 marcadas);
        // The row viewed before keeps its first viewer.
        QCOMPARE(idsDe(*m_bd, QStringLiteral("ocologinvisualizador = 'antigo'")),
                 QList<qlonglong>{2});
    }

    void remover_data()
    {
        QTest::addColumn<bool>("porCodigo");
        QTest::addColumn<char>("modo");
        QTest::addColumn<QList<qlonglong>>("restantes");
        QTest::newRow("configuração, C") << false << 'C' << QList<qlonglong>{4, 5, 6};
        QTest::newRow("configuração, O") << false << 'O' << QList<qlonglong>{1, 2, 4, 5, 6};
        QTest::newRow("código, C") << true << 'C' << QList<qlonglong>{4, 5, 6};
        QTest::newRow("código, I") << true << 'I' << QList<qlonglong>{1, 2, 4, 5, 6};
    }

    void remover()
    {
        QFETCH(bool, porCodigo);
        QFETCH(char, modo);
        QFETCH(QList<qlonglong>, restantes);
        semearParaVisualizar();
        // The type of the second argument picks the overload: text matches by configuration, a
        // number by event code.
        if (porCodigo)
            m_bd->remOcorrencia(3, uint64_t(6), modo);
        else
            m_bd->remOcorrencia(3, CONF, modo);
        QCOMPARE(m_bd->getErro(), QString());
        QCOMPARE(idsDe(*m_bd, QStringLiteral("1")), restantes);

        // Row 6 is still there in all four cases, with vehicle 1, CONF and code 6, so 99 used as a
        // mere upper bound would remove it. An id without a row must change nothing, in both
        // overloads.
        m_bd->remOcorrencia(99, CONF, 'C');
        m_bd->remOcorrencia(99, uint64_t(6), 'C');
        QCOMPARE(idsDe(*m_bd, QStringLiteral("1")), restantes);
        QCOMPARE(m_bd->getErro(), QString());
    }

    void remocoesEmMassa()
    {
        semearParaVisualizar();
        m_bd->insOcorrencia(semente::ocorrencia(10, 1, QStringLiteral("cmd"), 4));
        m_bd->insOcorrencia(semente::ocorrencia(11, 1, QStringLiteral("cmd"), 4));
        m_bd->insOcorrencia(semente::ocorrencia(12, 2, QStringLiteral("cmd"), 4));

        // Given any expired-command occurrence of vehicle 1, all of them go, whatever the id.
        m_bd->remOcorrenciasComandoExpirado(semente::ocorrencia(0, 1, QString(), 4));
        QCOMPARE(idsDe(*m_bd, QStringLiteral("ocoeveoid = 4")), QList<qlonglong>{12});

        m_bd->remOcorrenciaVeiculo(1);
        // Rows 1, 2, 3, 4 and 6 go with vehicle 1, whatever their configuration, code or viewing
        // state; 5 and 12 belong to vehicle 2.
        QCOMPARE(idsDe(*m_bd, QStringLiteral("1")), (QList<qlonglong>{5, 12}));
        m_bd->limparOcorrencias();
        QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("ocorrencia")), 0);
        QCOMPARE(m_bd->getErro(), QString());
    }

    // A vehicle's last video comes from its newest occurrence, by date, that has a usable video
    // id; NULL and "0" count as none.
    void videoDoEvento()
    {
        QCOMPARE(m_bd->getUltimoVideoEventoRiscoInfo(1), (QPair<QString, int>(QString(), 0)));
        m_bd->insOcorrencia(
            semente::ocorrencia(1, 1, CONF, 6, QStringLiteral("2024-03-05 10:00:00")));
        // For vehicle 1, row 3 is the newest at 11:00 but holds "0", and row 1 at 10:00 gets NULL
        // below, so this row at 09:00 is the one to find.
        m_bd->insOcorrencia(semente::ocorrencia(2, 1, CONF, 6,
                                                QStringLiteral("2024-03-05 09:00:00"), QString(),
                                                QStringLiteral("antigo"), 4));
        m_bd->insOcorrencia(semente::ocorrencia(3, 1, CONF, 6,
                                                QStringLiteral("2024-03-05 11:00:00"), QString(),
                                                QStringLiteral("0"), 4));
        m_bd->insOcorrencia(semente::ocorrencia(4, 2, CONF, 6,
                                                QStringLiteral("2024-03-05 12:00:00"), QString(),
                                                QStringLiteral("outro"), 4));
        QVERIFY(auxiliar::executar(*m_bd, QStringLiteral("update ocorrencia set ocovideoid = NULL "
                                                         "where ocooid = 1")));
        QCOMPARE(m_bd->getUltimoVideoEventoRiscoInfo(1),
                 (QPair<QString, int>(QStringLiteral("antigo"), 4)));
        // Read for the whole fleet at once, each vehicle's is the one read alone; a vehicle
        // without a video is not there.
        using Videos = QHash<uint32_t, QPair<QString, int>>;
        QCOMPARE(m_bd->getUltimosVideosEventoRisco(),
                 (Videos{{1u, {QStringLiteral("antigo"), 4}}, {2u, {QStringLiteral("outro"), 4}}}));

        // Pasted into the update, the quote would close the literal and the rest would run as SQL.
        // The reads below must return the text letter for letter.
        const QString comAspas = QStringLiteral("v'1'); drop table ocorrencia; --");
        // Row 1 now has a video and, at 10:00, is newer than row 2 at 09:00, so it takes over
        // although its id is lower.
        m_bd->atuOcorrenciaVideo(1, comAspas, 2);
        QCOMPARE(m_bd->getErro(), QString());
        QCOMPARE(m_bd->getUltimoVideoEventoRiscoInfo(1), (QPair<QString, int>(comAspas, 2)));
        QCOMPARE(m_bd->getUltimoVideoEventoRisco(1), comAspas);
        QCOMPARE(m_bd->getOcorrencia(1).getVideoId(), comAspas);
        QCOMPARE(m_bd->getUltimoVideoEventoRisco(3), QString());
        QCOMPARE(m_bd->getUltimosVideosEventoRisco().value(1), (QPair<QString, int>(comAspas, 2)));
    }

    void resumos()
    {
        m_bd->insOcorrencia(semente::ocorrencia(1, 1, CONF, 6));
        m_bd->insOcorrencia(semente::ocorrencia(2, 2, CONF, 6,
                                                QStringLiteral("2024-03-05 10:00:00"),
                                                QStringLiteral("2024-03-05 11:00:00")));
        m_bd->insOcorrencia(semente::ocorrencia(3, 2, CONF, 6));
        m_bd->insOcorrencia(semente::ocorrencia(4, 1, CONF, 0));
        m_bd->insOcorrencia(semente::ocorrencia(5, 3, QStringLiteral("outra"), 6));
        m_bd->insOcorrencia(semente::ocorrencia(6, 3, QStringLiteral("outra"), 6));
        // Row 1 gets a NULL viewing date while the other unviewed rows keep what the insert wrote;
        // both forms must count as unviewed.
        QVERIFY(auxiliar::executar(*m_bd, QStringLiteral("update ocorrencia set ocodt_visualizado "
                                                         "= NULL where ocooid = 1")));

        // A summary row holds configuration, total, event code and number unviewed. CONF with code
        // 6 has rows 1, 2 and 3, of which 2 is viewed, hence 3 and 2. The two "outra" rows share
        // one vehicle, so their last figure of 2 cannot be a count of vehicles.
        const auto resumo = m_bd->getOcorrenciasResumo();
        QCOMPARE(resumo.size(), 3);
        QCOMPARE(resumo.first(), (QStringList{CONF, "3", "6", "2"}));
        QVERIFY(resumo.contains(QStringList{"outra", "2", "6", "2"}));
        QCOMPARE(resumo.last(), (QStringList{CONF, "1", "0", "1"}));

        auto naoVistas = m_bd->getOcorrenciasNaoVisualizadas(2);
        QCOMPARE(naoVistas, (QList<QStringList>{{"3", "6", CONF}}));
        naoVistas = m_bd->getOcorrenciasNaoVisualizadas(1);
        std::sort(naoVistas.begin(), naoVistas.end());
        QCOMPARE(naoVistas, (QList<QStringList>{{"1", "6", CONF}, {"4", "0", CONF}}));

        // The result holds vehicles, each once, though 1 and 2 have two CONF rows apiece.
        QCOMPARE(m_bd->getOcorrenciasResumoFiltro(CONF), (QList<uint32_t>{1, 2}));
        QCOMPARE(m_bd->getOcorrenciasResumoFiltro(QStringLiteral("OUTRA")), QList<uint32_t>{});
        QCOMPARE(m_bd->getErro(), QString());
    }

    // Code 0 is what makes emPanico true, even once viewed, as row 1 shows; codes 1, 5 and 6 do
    // not. For vehicle 2 getUltimaMacro returns row 3, of code 5, although row 4, of code 6, is
    // later.
    void panicoEMacro()
    {
        m_bd->insOcorrencia(semente::ocorrencia(1, 1, CONF, 0,
                                                QStringLiteral("2024-03-05 10:00:00"),
                                                QStringLiteral("2024-03-05 11:00:00")));
        m_bd->insOcorrencia(
            semente::ocorrencia(2, 2, CONF, 1, QStringLiteral("2024-03-05 10:00:00")));
        m_bd->insOcorrencia(semente::ocorrencia(3, 2, CONF, 5,
                                                QStringLiteral("2024-03-05 12:00:00"),
                                                QStringLiteral("2024-03-05 12:30:00")));
        m_bd->insOcorrencia(
            semente::ocorrencia(4, 2, CONF, 6, QStringLiteral("2024-03-06 00:00:00")));
        QVERIFY(m_bd->emPanico(1));
        QVERIFY(!m_bd->emPanico(2));
        QCOMPARE(m_bd->getUltimaMacro(2).getOcooid(), 3ull);
        QCOMPARE(m_bd->getUltimaMacro(1).getVeioid(), 0u);
        QCOMPARE(m_bd->getErro(), QString());
    }

    void listaDoVeiculoEmHoraDaSessao()
    {
        // Declared before bd, which is given its address, so that it is destroyed after it.
        cliConf conf;
        conf.setTimeZone(QTimeZone(QByteArrayLiteral("UTC")));
        dados bd(&conf);
        bd.insOcorrencia(semente::ocorrencia(1, 1, QStringLiteral("b"), 6,
                                             QStringLiteral("2024-03-05 14:07:09"),
                                             QStringLiteral("2024-03-05 23:30:00")));
        bd.insOcorrencia(semente::ocorrencia(2, 1, QStringLiteral("a"), 6,
                                             QStringLiteral("2024-03-05 14:00:00")));
        bd.insOcorrencia(semente::ocorrencia(3, 1, QStringLiteral("b"), 6,
                                             QStringLiteral("2024-03-05 15:00:00")));
        bd.insOcorrencia(semente::ocorrencia(4, 2, QStringLiteral("a"), 6));

        // Configuration "a" comes first although inserted second; within "b" the 15:00 row
        // precedes the 14:07 one.
        const auto lista = bd.getOcorrencias(1);
        QCOMPARE(lista.size(), 3);
        QCOMPARE(lista.at(0).getOcooid(), 2ull);
        QCOMPARE(lista.at(1).getOcooid(), 3ull);
        QCOMPARE(lista.at(2).getOcooid(), 1ull);
        // São Paulo is three hours behind UTC.
        QCOMPARE(lista.at(2).getDtOcorrencia(), QStringLiteral("2024-03-05 17:07:09"));
        // 23:30 plus three hours passes midnight, so the date must move to the 6th as well.
        QCOMPARE(lista.at(2).getDtVisualizado(), QStringLiteral("2024-03-06 02:30:00"));
        QCOMPARE(lista.at(1).getDtVisualizado(), QString());
        // Every other read keeps the server's time.
        QCOMPARE(bd.getOcorrencia(1).getDtOcorrencia(), QStringLiteral("2024-03-05 14:07:09"));
        QCOMPARE(bd.getErro(), QString());

        // A store without an owner has no session zone to convert into.
        m_bd->insOcorrencia(semente::ocorrencia(1, 1, QStringLiteral("b"), 6));
        // This row is first only because m_bd does not hold the rows of bd; row 2, of
        // configuration "a", would otherwise precede it.
        QCOMPARE(m_bd->getOcorrencias(1).first().getDtOcorrencia(),
                 QStringLiteral("2024-03-05 14:07:09"));
    }

private:
    // Vehicle 1, configuration CONF: 1 unviewed, 2 viewed, 3 unviewed, 6 unviewed (above 3);
    // 4 another configuration; 5 another vehicle. Event code 6 throughout.
    void semearParaVisualizar()
    {
        m_bd->insOcorrencia(semente::ocorrencia(1, 1, CONF, 6));
        dadosOcorrencia vista(2, 1, CONF, QStringLiteral("E"), QStringLiteral("A"),
                              QStringLiteral("2024-03-05 14:00:00"), QStringLiteral("antigo"),
                              QStringLiteral("2024-03-05 14:30:00"), 6, QString(), QString(), 0);
        m_bd->insOcorrencia(vista);
        m_bd->insOcorrencia(semente::ocorrencia(3, 1, CONF, 6));
        // Differs from the others in configuration and code but shares vehicle 1, so
        // remOcorrenciaVeiculo(1) must still take it.
        m_bd->insOcorrencia(semente::ocorrencia(4, 1, QStringLiteral("outra"), 7));
        m_bd->insOcorrencia(semente::ocorrencia(5, 2, CONF, 6));
        m_bd->insOcorrencia(semente::ocorrencia(6, 1, CONF, 6));
        QCOMPARE(m_bd->getErro(), QString());
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is declared in a .cpp.
VELTO_REGISTRAR_TESTE(TesteOcorrencias)
#include "tst_ocorrencias.moc"
