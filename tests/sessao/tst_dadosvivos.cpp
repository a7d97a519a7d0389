/*
 * Drives the cliConf facade against a working SQL store and checks what it keeps in memory, which
 * signals it emits and when, and which error boxes it raises. The tests go around the facade on
 * purpose: SQL run through the session changes rows or installs refusing triggers, so a remembered
 * answer can be told from a stored one and a failure can be provoked at will. Signals are
 * collected by lambdas or spies, and boxes by a recorder. The bulk loads are also checked through
 * the profiler, whose lines go to a directory made afresh for each test and are read back once the
 * profiling session has been finished.
 */
#include "sessao/loginprofiler.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"
#include "suporte/linhasperfil.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>
#include <memory>

namespace {
// Varies just the ids a test needs to recognise; the texts, the date and the rest are fixed, so
// two occurrences with different ids differ in nothing else.
dadosOcorrencia ocorrencia(uint64_t ocooid, uint32_t veioid, uint32_t eveoid = 6)
{
    return dadosOcorrencia(ocooid, veioid, QStringLiteral("conf"), QStringLiteral("evento"),
                           QStringLiteral("acao"), QStringLiteral("2024-03-04 05:06:07"), QString(),
                           QString(), eveoid, QString(), QString(), 0);
}

// The latitude is a parameter so that a test can recognise a position after it has been through
// the store. The remaining values are arbitrary but fixed.
dadosVeiculo_posicao posicao(uint32_t veioid, double latitude)
{
    return dadosVeiculo_posicao(
        veioid, QStringLiteral("2024-05-06 07:08:09"), 60, 1, 0, 12, latitude, -46.25,
        QStringLiteral("Brasil"), QStringLiteral("SP"), QStringLiteral("São Paulo"),
        QStringLiteral("Rua"), QStringLiteral("Bairro"), 14, 1, 0, QStringLiteral("Ponto"),
        /* sensores */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        /* saídas */ 0, 0, 0, 0, 0, 0, 0, 0,
        /* gps */ 1, QStringLiteral("123"), 4, QStringLiteral("1500"), QStringLiteral("20"),
        QStringLiteral("-125"), QStringLiteral("-125"), 7, 8, 9, 10, QStringLiteral("g2"),
        QStringLiteral("b2"), -125, -125, -125, -125, -125, -125);
}

// Fills in the plate and the client and leaves the other fields at their defaults. The client
// defaults to 1, which the remCliente case of the cache test relies on.
Equipamento comPlaca(const QString &placa, uint32_t clioid = 1)
{
    Equipamento e;
    e.placa = placa;
    e.clioid = clioid;
    return e;
}

} // namespace

class TesteDadosVivos : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so profile files of one case cannot mix
    // with those of another. The variable has to be set before a test calls iniciarSessao.
    void init()
    {
        m_perfis = std::make_unique<QTemporaryDir>();
        qputenv("VELTO_LOGIN_PROFILE_DIR", m_perfis->path().toLocal8Bit());
    }

    void cleanup()
    {
        // The profiler is finished before its directory is deleted. Tests that read the profile
        // have already called finalizar, and others never started a session, so this call has to
        // be harmless in both situations.
        LoginProfiler::instancia().finalizar(QStringLiteral("teste.fim"));
        qunsetenv("VELTO_LOGIN_PROFILE_DIR");
        m_perfis.reset();
    }

    void veiculoLidoUmaVezDaLoja()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        QList<uint32_t> anunciados;
        connect(&s.conf, &cliConf::sigInsVeiculo, this,
                [&](dadosVeiculo &v) { anunciados.append(v.getVeioid()); });

        // The signal passes its vehicle by non-const reference, so the collecting lambda above
        // copies out just the id.
        s.conf.insVeiculo(fabricarVeiculo(1, comPlaca("AAA-1111")));
        QCOMPARE(anunciados, QList<uint32_t>{1});

        // Changed behind the facade's back: the cached record is what comes back.
        QVERIFY(s.executar("update veiculo set veiplaca = 'BBB-2222'"));
        // This is the first getVeiculo of the test and it comes after the SQL update, so the old
        // plate can only come from what insVeiculo left in memory.
        QCOMPARE(s.conf.getVeiculo(1).getPlaca(), QStringLiteral("AAA-1111"));

        // A colour change drops the entry: the next read asks the store.
        QSignalSpy posicoes(&s.conf, &cliConf::sigInsVeiculo_posicao);
        // The colour comes first and the vehicle id second. Besides dropping the entry, the call
        // announces one position, which the spy counts.
        s.conf.atuCorIcone(3, 1);
        QCOMPARE(posicoes.size(), 1);
        // Read once into a copy: the new plate shows that the record came from the store, and
        // colour 3 shows that the change was written there before the read.
        const dadosVeiculo relido = s.conf.getVeiculo(1);
        QCOMPARE(relido.getPlaca(), QStringLiteral("BBB-2222"));
        QCOMPARE(relido.getCorIcone(), uint8_t(3));
        QCOMPARE(caixas.quantidade(), 0);
    }

    void veiculoAusenteNaoFicaGuardado()
    {
        SessaoComLoja s;
        // A miss answers a record with id 0. If that empty record were remembered, the row
        // inserted next would stay hidden, because plain SQL gives the facade no occasion to drop
        // it.
        QCOMPARE(s.conf.getVeiculo(9).getVeioid(), 0u);
        QVERIFY(s.executar("insert into veiculo (veioid, veiclioid, veiplaca) values (9, 1, 'X')"));
        QCOMPARE(s.conf.getVeiculo(9).getPlaca(), QStringLiteral("X"));
    }

    // Every route by which vehicle rows go away drops them from the cache too; a table
    // that holds no vehicles leaves it alone.
    void cacheAcompanhaAsRemocoes_data()
    {
        // The text holds a method name and, after a space, an optional table name. The second
        // column says whether vehicle 4 must still be found afterwards.
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<bool>("guardado");
        QTest::newRow("remVeiculo") << "remVeiculo" << false;
        QTest::newRow("remTodosVeiculos") << "remTodosVeiculos" << false;
        // Upper case here and lower case in the next row: the table name has to be recognised
        // either way, or the cache would outlive the rows.
        QTest::newRow("apagarTabela VEICULO") << "apagarTabela VEICULO" << false;
        QTest::newRow("limparTabela veiculo") << "limparTabela veiculo" << false;
        QTest::newRow("nova loja") << "nova loja" << false;
        QTest::newRow("apagarTabela veiculo_posicao") << "apagarTabela veiculo_posicao" << true;
        // Removing a client leaves its vehicles stored, so vehicle 4, which belongs to client 1,
        // must still be answered.
        QTest::newRow("remCliente") << "remCliente" << true;
    }

    void cacheAcompanhaAsRemocoes()
    {
        QFETCH(QString, operacao);
        QFETCH(bool, guardado);
        SessaoComLoja s;
        s.conf.insVeiculo(fabricarVeiculo(4, comPlaca("CCC-3333")));
        // Makes sure that the vehicle can be read before the removal; otherwise an id of 0 at the
        // end would prove nothing.
        QCOMPARE(s.conf.getVeiculo(4).getVeioid(), 4u);

        // "apagarTabela VEICULO" splits into the method and its argument. "nova loja" gives
        // "nova", which matches no branch and so reaches the final else, where a new store is
        // started. A misspelt operation would end up there too.
        const QStringList partes = operacao.split(' ');
        if (partes.at(0) == "remVeiculo")
            s.conf.remVeiculo(4);
        else if (partes.at(0) == "remTodosVeiculos")
            s.conf.remTodosVeiculos();
        else if (partes.at(0) == "apagarTabela")
            s.conf.apagarTabela(partes.at(1));
        else if (partes.at(0) == "limparTabela")
            s.conf.limparTabela(partes.at(1));
        else if (partes.at(0) == "remCliente")
            s.conf.remCliente(1);
        else
            QCOMPARE(s.conf.iniciarBd(), QString());

        // Id 0 needs both the row and the remembered record to be gone; a stale entry would still
        // answer 4.
        QCOMPARE(s.conf.getVeiculo(4).getVeioid(), guardado ? 4u : 0u);
    }

    void clienteLidoUmaVezDaLoja()
    {
        SessaoComLoja s;
        s.conf.insCliente(2, "Cliente", "555", "Rua");
        // No where clause is needed, since client 2 is the sole row. The next read must still give
        // the old name, which shows that it did not come from the table.
        QVERIFY(s.executar("update cliente set clinome = 'Outro'"));
        QCOMPARE(s.conf.getCliente(2).getNome(), QStringLiteral("Cliente"));
        // Emptying the table by its upper-case name must also drop the remembered client, so the
        // id falls back to 0.
        s.conf.apagarTabela("CLIENTE");
        QCOMPARE(s.conf.getCliente(2).getClioid(), 0u);
    }

    void insVeiculoRecusado()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        s.conf.insVeiculo(fabricarVeiculo(5, comPlaca("AAA-1111")));
        // Created after the first, accepted insert, so it counts announcements of the refused one
        // alone.
        QSignalSpy anunciados(&s.conf, &cliConf::sigInsVeiculo);
        // A trigger is used rather than dropping the table because the earlier row must stay
        // readable. raise(fail) makes the insert fail with the text "recusado", which the box then
        // has to quote.
        QVERIFY(s.executar("create trigger recusar before insert on veiculo "
                           "begin select raise(fail, 'recusado'); end"));

        s.conf.insVeiculo(fabricarVeiculo(5, comPlaca("ZZZ-9999")));

        QCOMPARE(caixas.titulos(), QStringList{"Erro"});
        QCOMPARE(caixas.vistas().first().tipo, Notificador::Tipo::Critico);
        QVERIFY2(caixas.vistas().first().texto.contains("\nDetalhes: recusado"),
                 qPrintable(caixas.vistas().first().texto));
        QCOMPARE(anunciados.size(), 0);
        // The refused record must not replace the earlier one in memory either, or the screens
        // would show a plate that was never stored.
        QCOMPARE(s.conf.getVeiculo(5).getPlaca(), QStringLiteral("AAA-1111"));
    }

    void remVeiculoAnunciaMesmoQuandoFalha()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        // Holds, for each announcement, how many boxes had been shown by then. It therefore checks
        // both that the signal came and that it came first.
        QList<int> caixasAoAnunciar;
        connect(&s.conf, &cliConf::removerVeiculo, this,
                [&](uint32_t) { caixasAoAnunciar.append(caixas.quantidade()); });
        QVERIFY(s.derrubar("veiculo"));

        s.conf.remVeiculo(5);

        // One entry with the value 0 means one announcement, made before any box. The box for the
        // failed delete follows, which the next line counts.
        QCOMPARE(caixasAoAnunciar, QList<int>{0});
        QCOMPARE(caixas.quantidade(), 1);
    }

    void remClienteAnunciaOsVeiculosAntes()
    {
        SessaoComLoja s;
        s.conf.insCliente(1, "C", "", "");
        // Vehicle 11 goes in before vehicle 10, so the expected order 10, 11 is not the order of
        // insertion. Ids and plates both rise that way, so the test does not settle which of them
        // decides.
        s.conf.insVeiculo(fabricarVeiculo(11, comPlaca("B", 1)));
        s.conf.insVeiculo(fabricarVeiculo(10, comPlaca("A", 1)));
        // Belongs to client 2 and so must not be announced when client 1 is removed.
        s.conf.insVeiculo(fabricarVeiculo(12, comPlaca("C", 2)));
        QList<uint32_t> anunciados;
        QList<int> clientesAoAnunciar;
        connect(&s.conf, &cliConf::removerVeiculo, this, [&](uint32_t veioid) {
            anunciados.append(veioid);
            // Asks the store from inside the handler. A count of 1 at each announcement shows that
            // the client row is still there while its vehicles are being announced.
            clientesAoAnunciar.append(s.contar("cliente"));
        });

        s.conf.remCliente(1);

        QCOMPARE(anunciados, (QList<uint32_t>{10, 11}));
        QCOMPARE(clientesAoAnunciar, (QList<int>{1, 1}));
        QCOMPARE(s.contar("cliente"), 0);
        // The vehicles are announced as removed but their rows stay in the table, including those
        // of the removed client.
        QCOMPARE(s.contar("veiculo"), 3);
        QCOMPARE(s.conf.getCliente(1).getClioid(), 0u);
    }

    void posicaoAnunciadaComoGuardada()
    {
        SessaoComLoja s;
        QList<dadosVeiculo_posicao> anunciadas;
        connect(&s.conf, &cliConf::sigInsVeiculo_posicao, this,
                [&](dadosVeiculo_posicao p) { anunciadas.append(p); });
        s.conf.insVeiculo_posicao(posicao(3, -23.5));
        QCOMPARE(anunciadas.size(), 1);
        QCOMPARE(anunciadas.first().getVeioid(), 3u);
        QCOMPARE(anunciadas.first().getLatitude(), -23.5);
        QCOMPARE(s.conf.getVeiculo_posicao(3).getLatitude(), -23.5);
    }

    // The position announced is the row as the store keeps it, value for value, though it is
    // no longer read back: whatever the store changes on the way in (the odometer's tenths, a
    // probe without a reading, a value that is not a number) the announcement changes alike.
    void posicaoAnunciadaIgualALinhaGuardada_data()
    {
        QTest::addColumn<dadosVeiculo_posicao>("recebida");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Spreads a few arguments over several fields: the text goes into four of them, the sensor
        // value and the digital reading into two each. The fixed arguments include limits such as
        // 65535, 4294967295 and -32768, so a column that narrowed or changed the sign of a value
        // would show up.
        const auto com = [](double latitude, double longitude, const QString &hodometro,
                            const QString &t1, double digital, int16_t sensor, uint32_t horimetro,
                            const QString &texto) {
            return dadosVeiculo_posicao(
                7, QStringLiteral("2024-05-06 07:08:09"), 255, 1, 1, 99, latitude, longitude, texto,
                QStringLiteral("SP"), texto, texto, QStringLiteral("Bairro"), 65535, 2, 1, texto,
                sensor, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, int16_t(-32768), sensor, 0, 0, 0, 0, 0, 0, 1,
                255, hodometro, horimetro, QStringLiteral("1500"), t1, QStringLiteral("-125"),
                QStringLiteral(" 21 "), -5, 4000000000u, 359, 4294967295u, QStringLiteral("n/d"),
                QStringLiteral("12.6"), digital, -125, 3.25, digital, 0, -0.5);
        };
        QTest::newRow("valores comuns")
            << com(-23.5, -46.25, QStringLiteral("1234567"), QStringLiteral("20"), 4.5, 1, 4711,
                   QStringLiteral("São Paulo"));
        // The odometer text 15 is not a multiple of ten, so a conversion from tenths that lost the
        // last digit would be noticed.
        QTest::newRow("hodometro em decimos e sem leitura") << com(
            -23.5, -46.25, QStringLiteral("15"), QStringLiteral("-125"), -125, -1, 0, QString());
        // Texts that are no numbers sit where numbers are expected, and the free text has letters
        // outside ASCII.
        QTest::newRow("hodometro que nao e numero") << com(
            0, 0, QStringLiteral("abc"), QStringLiteral("x"), 0, 0, 1, QStringLiteral("Ñandú"));
        // SQLite stores a NaN as NULL, so the row cannot give it back. An announcement that merely
        // repeated the received value would differ from the row. The sensor and the hour meter are
        // at their upper limits here.
        QTest::newRow("reais que nao sao numeros")
            << com(nan, nan, QStringLiteral("0"), QString(), nan, 32767, 4294967295u,
                   QStringLiteral("texto"));
    }

    void posicaoAnunciadaIgualALinhaGuardada()
    {
        QFETCH(dadosVeiculo_posicao, recebida);
        SessaoComLoja s;
        QList<dadosVeiculo_posicao> anunciadas;
        connect(&s.conf, &cliConf::sigInsVeiculo_posicao, this,
                [&](dadosVeiculo_posicao p) { anunciadas.append(p); });
        s.conf.insVeiculo_posicao(recebida);
        QCOMPARE(anunciadas.size(), 1);
        // The whole record is compared through its operator==, so the guarantee reaches as far as
        // the fields that operator looks at.
        QVERIFY(anunciadas.first() == s.conf.getVeiculo_posicao(recebida.getVeioid()));
    }

    void cargaInicialDePosicoes()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        // Started by hand, because init only prepares the directory. It has to come before the
        // load for the load's lines to be in the profile.
        LoginProfiler::instancia().iniciarSessao(QStringLiteral("fachada"));
        QList<int> anunciadas;
        // Records the size of the list at each emission: the expected {3} means one signal for the
        // whole load, not one per position.
        connect(&s.conf, &cliConf::insVeiculo_posicao_carga_inicial, this,
                [&](QList<dadosVeiculo_posicao> &lista) { anunciadas.append(lista.size()); });

        s.conf.insVeiculo_posicoesCargaInicial({posicao(1, -1), posicao(2, -2), posicao(3, -3)});

        QCOMPARE(anunciadas, QList<int>{3});
        QCOMPARE(s.contar("veiculo_posicao"), 3);
        // The path is fetched while the profiling session is still open, and the file is read
        // after finalizar, which adds the closing line.
        const QString caminho = LoginProfiler::instancia().caminhoArquivo();
        LoginProfiler::instancia().finalizar(QStringLiteral("teste.fim"));
        const QList<LinhaPerfil> linhas = linhasDoPerfil(caminho);
        // Four lines: the opening one at index 0, db_done, ui_done and the closing "teste.fim".
        QCOMPARE(linhas.size(), 4);
        QCOMPARE(linhas.at(1).evento,
                 QStringLiteral("cliconf.insVeiculo_posicoesCargaInicial.db_done"));
        // The time differs from run to run, so just the shape of the text is checked; the count
        // next to it is exact.
        QVERIFY(QRegularExpression("^db_ms=\\d+$").match(linhas.at(1).detalhe).hasMatch());
        QCOMPARE(linhas.at(1).contagem, QStringLiteral("3"));
        QCOMPARE(linhas.at(2).evento,
                 QStringLiteral("cliconf.insVeiculo_posicoesCargaInicial.ui_done"));
        QVERIFY(QRegularExpression("^ui_ms=\\d+$").match(linhas.at(2).detalhe).hasMatch());
        QCOMPARE(linhas.at(2).contagem, QStringLiteral("3"));
        QCOMPARE(caixas.quantidade(), 0);
    }

    void cargaInicialDePosicoesFalha()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        LoginProfiler::instancia().iniciarSessao(QStringLiteral("fachada"));
        QSignalSpy anunciadas(&s.conf, &cliConf::insVeiculo_posicao_carga_inicial);
        QVERIFY(s.derrubar("veiculo_posicao"));

        s.conf.insVeiculo_posicoesCargaInicial({posicao(1, -1)});

        QCOMPARE(caixas.titulos(), QStringList{"Erro"});
        QCOMPARE(anunciadas.size(), 0);
        const QString caminho = LoginProfiler::instancia().caminhoArquivo();
        LoginProfiler::instancia().finalizar(QStringLiteral("teste.fim"));
        const QList<LinhaPerfil> linhas = linhasDoPerfil(caminho);
        // One line fewer than in the successful load: db_done is written even though the store
        // failed, but ui_done is absent because nothing was announced, and the closing line
        // follows directly.
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas.at(1).evento,
                 QStringLiteral("cliconf.insVeiculo_posicoesCargaInicial.db_done"));
        QCOMPARE(linhas.at(2).evento, QStringLiteral("teste.fim"));
    }

    void cargaInicialDeOcorrencias_data()
    {
        QTest::addColumn<int>("quantidade");
        // An empty load counts as a load: it must still announce an empty list and write both
        // profile lines with a count of 0.
        QTest::newRow("vazia") << 0;
        QTest::newRow("duas") << 2;
    }

    void cargaInicialDeOcorrencias()
    {
        QFETCH(int, quantidade);
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        LoginProfiler::instancia().iniciarSessao(QStringLiteral("fachada"));
        QSignalSpy anunciadas(&s.conf, &cliConf::sigInsOcorrenciasCargaInicial);
        QList<dadosOcorrencia> lista;
        for (int i = 0; i < quantidade; ++i)
            lista.append(ocorrencia(100 + i, 1));

        s.conf.insOcorrenciasCargaInicial(lista);

        QCOMPARE(anunciadas.size(), 1);
        // The spy keeps arguments as variants: the first emission, then its first argument,
        // unpacked back into the list.
        QCOMPARE(anunciadas.first().first().value<QList<dadosOcorrencia>>().size(), quantidade);
        QCOMPARE(s.contar("ocorrencia"), quantidade);
        const QString caminho = LoginProfiler::instancia().caminhoArquivo();
        LoginProfiler::instancia().finalizar(QStringLiteral("teste.fim"));
        const QList<LinhaPerfil> linhas = linhasDoPerfil(caminho);
        QCOMPARE(linhas.size(), 4);
        QCOMPARE(linhas.at(1).evento, QStringLiteral("cliconf.insOcorrenciasCargaInicial.db_done"));
        QCOMPARE(linhas.at(1).contagem, QString::number(quantidade));
        QCOMPARE(linhas.at(2).evento, QStringLiteral("cliconf.insOcorrenciasCargaInicial.ui_done"));
        QCOMPARE(caixas.quantidade(), 0);
    }

    void cargaInicialDeOcorrenciasNumaSoCaixa()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        QSignalSpy anunciadas(&s.conf, &cliConf::sigInsOcorrenciasCargaInicial);
        QVERIFY(s.derrubar("ocorrencia"));
        s.conf.insOcorrenciasCargaInicial({ocorrencia(1, 1), ocorrencia(2, 1)});
        const auto vistas = caixas.tomar();
        QCOMPARE(vistas.size(), 1);
        // Both rows fail, and both details have to appear in the single box. The load is not
        // announced at all.
        QCOMPARE(vistas.first().texto.count("\nDetalhes: "), 2);
        QCOMPARE(anunciadas.size(), 0);
    }

    void ocorrenciasAnunciadas()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        QList<uint64_t> inseridas;
        QList<dadosOcorrencia> atualizadas;
        QList<dadosOcorrencia> removidas;
        connect(&s.conf, &cliConf::sigInsOcorrencia, this,
                [&](dadosOcorrencia o) { inseridas.append(o.getOcooid()); });
        connect(&s.conf, &cliConf::atualizarOcorrencia, this,
                [&](dadosOcorrencia &o) { atualizadas.append(o); });
        connect(&s.conf, &cliConf::removerOcorrencia, this,
                [&](dadosOcorrencia &o) { removidas.append(o); });

        // Occurrence 50 passes through the whole sequence below; each step relies on the row as
        // the step before left it.
        s.conf.insOcorrencia(ocorrencia(50, 7));
        QCOMPARE(inseridas, QList<uint64_t>{50});

        s.conf.atuOcorrencia(50, "conf", "operador", "2024-03-04 06:00:00", 'X');
        QCOMPARE(atualizadas.size(), 1);
        QCOMPARE(atualizadas.first().getLoginVisualizador(), QStringLiteral("operador"));

        s.conf.atuOcorrenciaVideo(50, "video-1", 4);
        QCOMPARE(atualizadas.size(), 2);
        QCOMPARE(atualizadas.last().getVideoId(), QStringLiteral("video-1"));

        s.conf.remOcorrencia(50, QStringLiteral("conf"), 'X');
        QCOMPARE(removidas.size(), 1);
        QCOMPARE(removidas.first().getOcooid(), uint64_t(50));
        // The removal announces the full record, with the operator set by atuOcorrencia above, and
        // not merely its id.
        QCOMPARE(removidas.first().getLoginVisualizador(), QStringLiteral("operador"));
        QCOMPARE(s.contar("ocorrencia"), 0);
        QCOMPARE(caixas.quantidade(), 0);

        // A refused insert or removal announces nothing.
        QVERIFY(s.executar("create trigger recusar before insert on ocorrencia "
                           "begin select raise(fail, 'recusado'); end"));
        s.conf.insOcorrencia(ocorrencia(51, 7));
        QCOMPARE(inseridas.size(), 1);
        QVERIFY(s.derrubar("ocorrencia"));
        // Uses the overload that takes a number as its second argument, where the removal above
        // passed a text.
        s.conf.remOcorrencia(52, uint64_t(6), 'X');
        QCOMPARE(removidas.size(), 1);
        // Counts the boxes of both failures together: the refused insert and the removal without a
        // table make three.
        QCOMPARE(caixas.quantidade(), 3);
    }

private:
    // Held by pointer so that init can make a new directory for each test and cleanup can delete
    // it at a chosen moment, after the profiler is finished.
    std::unique_ptr<QTemporaryDir> m_perfis;
};

// The Q_OBJECT class is defined in a .cpp file, so moc's output has to be included at the end for
// its meta-object to be compiled.
VELTO_REGISTRAR_TESTE(TesteDadosVivos)
#include "tst_dadosvivos.moc"
