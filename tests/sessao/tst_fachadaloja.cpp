/*
 * Checks how cliConf wraps its store: starting, replacing and ending it, answering without one,
 * and reporting failures. Two tables of cases each pair a facade call with the table it needs; a
 * test drops that table, makes the call and then looks either for a box with the expected title or
 * for a log line and no box. The later tests cover announcements, replacement rows, holidays and
 * bulk loads. The last group deals with boxes held back during a transaction: they are merged by
 * title, shortened, and released when the outermost transaction or the store ends, but not by the
 * destructor.
 */
#include "comum/trecholegivel.h"
#include "sessao/sessaocomloja.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>

#include <functional>

namespace {
using Operacao = std::function<void(cliConf &)>;

// One row of the two case tables below. The texts are plain pointers, so they have to be string
// literals or otherwise outlive the static lists.
struct CasoTitulo
{
    // Serves as the data tag. In the list without boxes it must also match the cliConf method
    // exactly, because the test looks for it in the log.
    const char *nome;
    // Table dropped before the call, so it has to be one that the operation really touches;
    // otherwise nothing fails.
    const char *tabela;
    // Exact title of the box; empty in the list of operations that show none.
    const char *titulo;
    Operacao operacao;
};

// One failing call per kind of title: the wrapper is shared, the titles are not.
const QList<CasoTitulo> &casosTitulo()
{
    // Built once and returned by reference; the data rows carry an index into it. Some titles name
    // a different method from the one called: carregarLayoutsMacroPWX7 and
    // carregarDetalheMacroPWX7 are expected to fail under the titles of the inserir methods.
    static const QList<CasoTitulo> casos{
        {"getRotas", "rota", "Erro", [](cliConf &c) { c.getRotas(); }},
        {"insRota", "rota", "Erro", [](cliConf &c) { c.insRota(1, "R", 10, 1, 2, "login"); }},
        {"getEventos", "evento", "Erro", [](cliConf &c) { c.getEventos(1); }},
        {"emPanico", "ocorrencia", "Erro", [](cliConf &c) { c.emPanico(1); }},
        {"existePontosReferenciaEmb", "ponto_referencia", "Erro",
         [](cliConf &c) { c.existePontosReferenciaEmb(); }},
        {"getPermObrigacaoFinanceira", "obrigacao_financeira", "Erro",
         [](cliConf &c) { c.getPermObrigacaoFinanceira(1, 2); }},
        {"insAudioQzt", "audioQzt", "Erro insAudioQzt", [](cliConf &c) { c.insAudioQzt(1, "a"); }},
        {"limparAudioQzt", "audioQzt", "Erro limparAudioQzt",
         [](cliConf &c) { c.limparAudioQzt(); }},
        {"getAudioQzt", "audioQzt", "Erro getAudioQzt", [](cliConf &c) { c.getAudioQzt(); }},
        {"insPontoReferenciaEmbarcadoQzt", "pontosReferenciaEmbarcadosQzt",
         "Erro insPontoReferenciaEmbarcadoQzt",
         [](cliConf &c) { c.insPontoReferenciaEmbarcadoQzt(1, "p"); }},
        {"limparPontosReferenciaEmbarcadosQzt", "pontosReferenciaEmbarcadosQzt",
         "Erro limparPontosReferenciaEmbarcadosQzt",
         [](cliConf &c) { c.limparPontosReferenciaEmbarcadosQzt(); }},
        {"getPontosReferenciaEmbarcadosQzt", "pontosReferenciaEmbarcadosQzt",
         "Erro getPontosReferenciaEmbarcadosQzt",
         [](cliConf &c) { c.getPontosReferenciaEmbarcadosQzt(); }},
        {"insMacroKb70Atual", "macro_teclado_kb70_atual", "Erro insMacroKb70Atual",
         [](cliConf &c) { c.insMacroKb70Atual(1, "m"); }},
        {"getMacroKb70Atual", "macro_teclado_kb70_atual", "Erro getMacroKb70Atual",
         [](cliConf &c) {
             // The name comes back through a reference argument, so this call needs a variable of
             // its own and does not fit on one line like the others.
             QString nome;
             c.getMacroKb70Atual(1, nome);
         }},
        {"insSequenciaMacroKb70", "sequenciamento_macros", "Erro insSequenciaMacroKb70",
         [](cliConf &c) { c.insSequenciaMacroKb70(1, "s"); }},
        {"limparSequenciaMacroKb70", "sequenciamento_macros", "Erro limparSequenciaMacroKb70",
         [](cliConf &c) { c.limparSequenciaMacroKb70(); }},
        {"inserirLayoutMacroPWX7", "macros_PWX7", "Erro inserirLayoutMacroPWX7",
         [](cliConf &c) { c.inserirLayoutMacroPWX7(1, "l", "login"); }},
        {"inserirDetalheMacroPWX7", "macros_detalhe_PWX7", "Erro inserirDetalheMacroPWX7",
         [](cliConf &c) { c.inserirDetalheMacroPWX7(1, 2, 3, "t"); }},
        {"apagarLayoutMacroPWX7", "macros_PWX7", "Erro apagarLayoutMacroPWX7",
         [](cliConf &c) { c.apagarLayoutMacroPWX7(); }},
        {"apagarDetalheMacroPWX7", "macros_detalhe_PWX7", "Erro apagarDetalheMacroPWX7",
         [](cliConf &c) { c.apagarDetalheMacroPWX7(1); }},
        {"carregarLayoutsMacroPWX7", "macros_PWX7", "Erro inserirLayoutMacroPWX7",
         [](cliConf &c) { c.carregarLayoutsMacroPWX7({1}, {"l"}, {"login"}); }},
        {"carregarDetalheMacroPWX7", "macros_detalhe_PWX7", "Erro inserirDetalheMacroPWX7",
         [](cliConf &c) { c.carregarDetalheMacroPWX7({"1"}, {"2"}, {"3"}, {"t"}); }},
        {"getLayoutMacroPWX7", "macros_PWX7", "Erro getLayoutMacroPWX7",
         [](cliConf &c) { c.getLayoutMacroPWX7(); }},
        {"getDetalheMacroPWX7", "macros_detalhe_PWX7", "Erro getDetalheMacroPWX7",
         [](cliConf &c) { c.getDetalheMacroPWX7(1); }},
        {"insVeiculoGerenciadora", "veiculo_gerenciadora", "Erro insVeiculoGerenciadora",
         [](cliConf &c) { c.insVeiculoGerenciadora(1, "P", "C"); }},
        {"limparVeiculoGerenciadora", "veiculo_gerenciadora", "Erro limparVeiculoGerenciadora",
         [](cliConf &c) { c.limparVeiculoGerenciadora(); }},
        {"insFilial", "filial", "Erro insFilial", [](cliConf &c) { c.insFilial(1, "F", 2); }},
        {"limparFiliais", "filial", "Erro limparFiliais", [](cliConf &c) { c.limparFiliais(); }},
        {"getFiliais", "filial", "Erro getFiliais", [](cliConf &c) { c.getFiliais(0); }},
        {"insGrupoMotorista", "grupoMotorista", "Erro insGrupoMotorista",
         [](cliConf &c) { c.insGrupoMotorista(1, "G", 2, 0); }},
        {"limparGrupoMotorista", "grupoMotorista", "Erro limparGrupoMotorista",
         [](cliConf &c) { c.limparGrupoMotorista(); }},
        {"getGrupoMotorista", "grupoMotorista", "Erro getGrupoMotorista",
         [](cliConf &c) { c.getGrupoMotorista(); }},
        {"getGrupoMotoristaFilioid", "grupoMotorista", "Erro getGrupoMotoristaFilioid",
         [](cliConf &c) { c.getGrupoMotoristaFilioid(1); }},
        {"getGrupoMotoristaClioid", "grupoMotorista", "Erro getGrupoMotoristaClioid",
         [](cliConf &c) { c.getGrupoMotoristaClioid(1); }},
        {"getNomeMotoristaBylogin", "motorista", "Erro ao recuperar o nome do motorista",
         [](cliConf &c) { c.getNomeMotoristaBylogin(1, 2); }},
        {"insObrigacaoFinanceira", "obrigacao_financeira", "Erro insObrigacaoFinanceira",
         [](cliConf &c) { c.insObrigacaoFinanceira(1, 2, 3, 1); }},
    };
    return casos;
}

// Operations that show no box; each must still take the error text its store call left.
const QList<CasoTitulo> &casosSemCaixa()
{
    // The titles stay empty and are not read by the test that uses this list. The int32_t cast in
    // one of the calls fixes the argument type for getVeiculosObrigacaoFinanceira.
    static const QList<CasoTitulo> casos{
        {"getSeqnomeBySqmoid", "sequenciamento_macros", "",
         [](cliConf &c) { c.getSeqnomeBySqmoid(1); }},
        {"getNomeGrupoMotorista", "grupoMotorista", "",
         [](cliConf &c) { c.getNomeGrupoMotorista(1, 1); }},
        {"apagaMotorista", "motorista", "", [](cliConf &c) { c.apagaMotorista(1); }},
        {"validaMotorista", "motorista", "",
         [](cliConf &c) { c.validaMotorista("1", "CPF", 1, 0, 1); }},
        {"isKRV", "veiculo", "", [](cliConf &c) { c.isKRV(); }},
        {"isQvCAN", "veiculo", "", [](cliConf &c) { c.isQvCAN(); }},
        {"temTecladoPWX7", "veiculo", "", [](cliConf &c) { c.temTecladoPWX7(); }},
        {"getIdsVeiculos", "veiculo", "", [](cliConf &c) { c.getIdsVeiculos(); }},
        {"isVeiculoVideovigilancia", "veiculo", "",
         [](cliConf &c) { c.isVeiculoVideovigilancia(1); }},
        {"remTodosVeiculos", "veiculo", "", [](cliConf &c) { c.remTodosVeiculos(); }},
        {"getVeiculosObrigacaoFinanceira", "obrigacao_financeira", "",
         [](cliConf &c) { c.getVeiculosObrigacaoFinanceira(int32_t(1)); }},
        {"isVeiculoObrigacaoFinanceira", "obrigacao_financeira", "",
         [](cliConf &c) { c.isVeiculoObrigacaoFinanceira(1, 2); }},
        {"getGruposFeriado", "feriado_grupo", "", [](cliConf &c) { c.getGruposFeriado(); }},
        {"getFeriadosByGrupo", "feriado", "", [](cliConf &c) { c.getFeriadosByGrupo(1); }},
        {"apagarTabela", "rota", "", [](cliConf &c) { c.apagarTabela("rota"); }},
        {"limparTabela", "rota", "", [](cliConf &c) { c.limparTabela("rota"); }},
    };
    return casos;
}
} // namespace

class TesteFachadaLoja : public QObject
{
    Q_OBJECT

private slots:
    void lojaCriadaEEncerrada()
    {
        // A bare facade instead of SessaoComLoja, because starting and ending the store is the
        // very thing under test.
        cliConf conf;
        // Taken as a baseline, so connections opened elsewhere in the same process do not disturb
        // the counts below.
        const QStringList antes = QSqlDatabase::connectionNames();
        QVERIFY(!conf.temBd());
        // iniciarBd returns the error text, so an empty string means success.
        QCOMPARE(conf.iniciarBd(), QString());
        QVERIFY(conf.temBd());
        QCOMPARE(QSqlDatabase::connectionNames().size(), antes.size() + 1);

        conf.insRota(7, "Rota", 10, 1, 2, "login");
        // A new store already answers one route, as the checks further down show, so the inserted
        // one makes two.
        QCOMPARE(conf.getRotas().size(), 2);

        // A second store replaces the first one and its connection.
        QCOMPARE(conf.iniciarBd(), QString());
        QCOMPARE(QSqlDatabase::connectionNames().size(), antes.size() + 1);
        QCOMPARE(conf.getRotas().size(), 1);

        // Ending twice must do no harm: the second call finds no store. Afterwards the list of
        // connections is exactly the one from the start.
        conf.finalizarBd();
        conf.finalizarBd();
        QVERIFY(!conf.temBd());
        QCOMPARE(QSqlDatabase::connectionNames(), antes);

        // An ended facade can be started again, and the new store knows nothing of route 7.
        QCOMPARE(conf.iniciarBd(), QString());
        QCOMPARE(conf.getRotas().size(), 1);
    }

    // Callers are not supposed to use the facade without a store; if one does, it gets empty
    // answers instead of a crash.
    void semLojaRespondeVazio()
    {
        GravadorNotificacoes caixas;
        cliConf conf;
        QVERIFY(conf.getRotas().isEmpty());
        QCOMPARE(conf.getVeiculo(3).getVeioid(), 0u);
        QVERIFY(!conf.isKRV());
        QVERIFY(!conf.remLayoutKb70MacroMenu(1, 2, 3, 0));
        conf.insVeiculo(fabricarVeiculo(3));
        // Opening and committing a transaction must also pass quietly here, whereas a commit that
        // fails on an existing store does show a box.
        conf.openSqliteTransaction();
        conf.commitSqliteTransaction();
        QCOMPARE(conf.getUltimoVideoEventoRisco(3), QString());
        QCOMPARE(conf.getUltimoVideoEventoRiscoInfo(3), qMakePair(QString(), 0));
        // Starts as true so that the false checked below must have been written by the call.
        bool ok = true;
        QVERIFY(conf.validaMotorista("1", "CPF", 1, 0, 1, &ok).isEmpty());
        QVERIFY(!ok);
        QCOMPARE(caixas.quantidade(), 0);
    }

    void caixaDeErro()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        QVERIFY(s.derrubar("rota"));

        s.conf.getRotas();

        // tomar hands over the recorded boxes and empties the recorder, so the quantidade further
        // down counts new boxes alone.
        const auto vistas = caixas.tomar();
        QCOMPARE(vistas.size(), 1);
        const auto &caixa = vistas.first();
        QCOMPARE(caixa.titulo, QStringLiteral("Erro"));
        // The text must name the table and carry the driver's message after "Detalhes".
        QVERIFY2(caixa.texto.contains("rota") && caixa.texto.contains("\nDetalhes: "),
                 qPrintable(caixa.texto));
        QCOMPARE(caixa.tipo, Notificador::Tipo::Critico);

        // The text was taken with the box: the next call has nothing to show.
        s.conf.getAreas();
        QCOMPARE(caixas.quantidade(), 0);
    }

    void titulos_data()
    {
        // The column carries an index instead of the case itself, which holds a std::function and
        // would have to be registered with Qt's type system to travel as test data.
        QTest::addColumn<int>("caso");
        for (int i = 0; i < casosTitulo().size(); ++i)
            QTest::newRow(casosTitulo().at(i).nome) << i;
    }

    void titulos()
    {
        QFETCH(int, caso);
        const CasoTitulo &c = casosTitulo().at(caso);
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        // The table is dropped after the store is complete, so the operation meets a missing table
        // and not a missing store.
        QVERIFY(s.derrubar(c.tabela));

        c.operacao(s.conf);

        // Comparing with a list of one title checks two things at once: the wording, and that no
        // second box was shown.
        QCOMPARE(caixas.titulos(), QStringList{QString::fromUtf8(c.titulo)});
    }

    // A failure of an operation that shows no box is taken there and logged; it no longer
    // turns up later in the box of an unrelated operation.
    void semCaixaTomaOErro_data()
    {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < casosSemCaixa().size(); ++i)
            QTest::newRow(casosSemCaixa().at(i).nome) << i;
    }

    void semCaixaTomaOErro()
    {
        QFETCH(int, caso);
        const CasoTitulo &c = casosSemCaixa().at(caso);
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        QVERIFY(s.derrubar(c.tabela));

        // Started after the table was dropped, so the log holds the output of the operation alone.
        CapturaLog log;
        c.operacao(s.conf);
        QCOMPARE(caixas.quantidade(), 0);
        // For isKRV this looks for a line of cliConf::isKRV with " erro=", which ties the logged
        // error to the method that met it.
        const QByteArray metodo = QByteArray("cliConf::") + c.nome;
        QVERIFY2(log.conteudo().contains(CapturaLog::linha(metodo.constData(), " erro=")),
                 log.conteudo().constData());

        // Would show the error under an unrelated call if the operation above had left it behind.
        s.conf.getAreas();
        QCOMPARE(caixas.quantidade(), 0);
    }

    void validaMotoristaInformaFalha()
    {
        SessaoComLoja s;
        // Starts as the opposite of the first expected value. The driver does not exist, yet ok
        // becomes true: an empty answer from a working query is no failure. The second call then
        // has to turn that true into false.
        bool ok = false;
        s.conf.validaMotorista("123", "CPF", 5, 0, 1, &ok);
        QVERIFY(ok);
        QVERIFY(s.derrubar("motorista"));
        s.conf.validaMotorista("123", "CPF", 5, 0, 1, &ok);
        QVERIFY(!ok);
    }

    void linhasSubstitutas()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        const QString excluido = QStringLiteral("[excluído]");
        // An unknown id gets a made-up row instead of an empty list: the id asked for, the text
        // for an excluded record, then neutral values. The number of columns and the last one
        // differ by kind, since getGrupoComando ends in an empty text and not in "[login]".
        QCOMPARE(s.conf.getRota(41), (QStringList{"41", excluido, "0", "0", "0", "[login]"}));
        QCOMPARE(s.conf.getArea(42), (QStringList{"42", excluido, "0", "[login]"}));
        QCOMPARE(s.conf.getGrupoComando(43), (QStringList{"43", excluido, ""}));
        QCOMPARE(s.conf.getAcaoEmbarcada(44), (QStringList{"44", excluido, "[login]"}));
        QCOMPARE(caixas.quantidade(), 0);
    }

    void areaQztAnunciadaSoQuandoGuardada()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        QList<dadosAreaQzt> anunciadas;
        QList<uint32_t> removidas;
        connect(&s.conf, &cliConf::insAreaQzt, this,
                [&](dadosAreaQzt &area) { anunciadas.append(area); });
        connect(&s.conf, &cliConf::removerAreaQzt, this,
                [&](uint32_t id) { removidas.append(id); });

        // The coordinates all differ, so exchanged arguments would show in the checks below.
        s.conf.inserirAreaQzt(9, "Nome", "Descr", -23.5, -46.5, -23.6, -46.6, "login", "2024-01-02",
                              true, 3);
        QCOMPARE(anunciadas.size(), 1);
        // Refers to an element inside the list, so it must not be used once something else has
        // been appended.
        const dadosAreaQzt &area = anunciadas.first();
        QCOMPARE(area.getAreqztoid(), 9u);
        QCOMPARE(area.getNome(), QStringLiteral("Nome"));
        QCOMPARE(area.getLatitude2(), -23.6);
        QCOMPARE(area.getRegra(), true);
        QCOMPARE(area.getClasse(), 3u);
        s.conf.remAreaQzt(9);
        QCOMPARE(removidas, QList<uint32_t>{9});
        QCOMPARE(caixas.quantidade(), 0);

        QVERIFY(s.derrubar("area_qzt"));
        // Without the table neither the insert nor the removal may be announced: both lists keep
        // their size of one, and each call shows its own box.
        s.conf.inserirAreaQzt(10, "N", "D", 0, 0, 0, 0, "l", "d", false, 0);
        s.conf.remAreaQzt(10);
        QCOMPARE(anunciadas.size(), 1);
        QCOMPARE(removidas.size(), 1);
        QCOMPARE(caixas.titulos(), (QStringList{"Erro", "Erro"}));
    }

    void areaCircularEPontoReferencia()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        QList<uint32_t> circulares;
        QList<uint32_t> pontosRemovidos;
        connect(&s.conf, &cliConf::insAreaCircular, this,
                [&](dadosAreaCircular &area) { circulares.append(area.getIdArea()); });
        connect(&s.conf, &cliConf::removerPontoReferencia, this,
                [&](uint32_t id) { pontosRemovidos.append(id); });

        s.conf.inserirAreaCircular(4, "C", "D", -1.5, -2.5, 300, "l", "d", 1, 2);
        // Point 77 was never inserted. Its removal is announced all the same, because what counts
        // is that the delete ran without error, not that it found a row.
        s.conf.remPontoReferencia(77);
        QCOMPARE(circulares, QList<uint32_t>{4});
        QCOMPARE(pontosRemovidos, QList<uint32_t>{77});

        QVERIFY(s.derrubar("area_circular"));
        QVERIFY(s.derrubar("ponto_referencia"));
        s.conf.inserirAreaCircular(5, "C", "D", 0, 0, 1, "l", "d", 0, 0);
        s.conf.remPontoReferencia(78);
        QCOMPARE(circulares.size(), 1);
        QCOMPARE(pontosRemovidos.size(), 1);
        // One box per failed call, while both lists stay at the size they had before.
        QCOMPARE(caixas.quantidade(), 2);
    }

    void remocaoDeMenuKb70()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        // Gives the removal a row to find: its arguments 1, 2, 3 and 0 must match what is stored
        // here, or the count would stay at 1.
        s.conf.insLayoutKb70Menu(1, 2, "B", 3, 0, 0, 2, 0, 1);
        QVERIFY(s.conf.remLayoutKb70MacroMenu(1, 2, 3, 0));
        QCOMPARE(s.contar("layout_macro_kb70"), 0);
        QCOMPARE(caixas.quantidade(), 0);

        QVERIFY(s.derrubar("layout_macro_kb70"));
        // The return value follows the outcome in the store, so false here comes together with the
        // box counted next.
        QVERIFY(!s.conf.remLayoutKb70MacroMenu(1, 2, 3, 0));
        QCOMPARE(caixas.quantidade(), 1);
    }

    void justificativasEsvaziadasEmLote()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        // Every call first empties the table, so after the second one just id 3 is left. The two
        // lists are parallel: position i of each makes one row.
        s.conf.insJustificativas({1, 2}, {"A", "B"});
        s.conf.insJustificativas({3}, {"C"});
        const QList<stJustificativa> lidas = s.conf.getJustificativas();
        QCOMPARE(lidas.size(), 1);
        QCOMPARE(lidas.first().id, 3);
        QCOMPARE(lidas.first().nome, QStringLiteral("C"));
        QCOMPARE(caixas.quantidade(), 0);

        // The delete fails, the batch still goes in: one box with the delete's text only.
        QVERIFY(s.executar("create trigger nao_apagar before delete on justificativa "
                           "begin select raise(fail, 'bloqueado'); end"));
        // The delete trigger runs per row and fires because id 3 is still stored. That row
        // survives and id 4 joins it, which gives the count of two at the end.
        s.conf.insJustificativas({4}, {"D"});
        const auto vistas = caixas.tomar();
        QCOMPARE(vistas.size(), 1);
        QVERIFY(vistas.first().texto.startsWith("Erro ao limpar a tabela justificativa"));
        QCOMPARE(vistas.first().texto.count("\nDetalhes: "), 1);
        QCOMPARE(s.contar("justificativa"), 2);
    }

    void fusoDoSistema()
    {
        SessaoComLoja s;
        // With the toggle off the zone is a fixed one, so the result does not depend on the
        // machine that runs the test.
        s.conf.setFeatureToggleTimeZone(false);
        QCOMPARE(s.conf.getTimeZoneSistema().id(), QByteArray("America/Sao_Paulo"));
        QVERIFY(!s.conf.getListTimezone().isEmpty());
    }

    void gruposDeComandoSempreDesdeZero()
    {
        SessaoComLoja s;
        // Ids 5 and 9 are stored, yet the "last" group is answered as 0. Callers must not take
        // that value for the highest id in use.
        s.conf.insGrupoComando(5, "Cinco", "c");
        s.conf.insGrupoComando(9, "Nove", "n");
        QCOMPARE(s.conf.getGrupoComandoUltimo(), 0u);
    }

    void feriados()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        // The ids are passed as text but come back as integers. Group 7 goes in before group 3,
        // while the map read below lists its keys in ascending order.
        s.conf.insGrupoFeriado("7", "Nacionais");
        s.conf.insGrupoFeriado("3", "Municipais");
        s.conf.insFeriado("1", "7", "Natal", "25/12/2024");
        // This date is in a format the reader does not accept. The holiday must still be returned,
        // with an invalid date, instead of vanishing from its group.
        s.conf.insFeriado("2", "7", "Outro", "2024-12-25");

        const QMap<int, QString> grupos = s.conf.getGruposFeriado();
        QCOMPARE(grupos.keys(), (QList<int>{3, 7}));
        QCOMPARE(grupos.value(7), QStringLiteral("Nacionais"));

        const QList<stFeriado> feriados = s.conf.getFeriadosByGrupo(7);
        QCOMPARE(feriados.size(), 2);
        QCOMPARE(feriados.at(0).id, 1);
        QCOMPARE(feriados.at(0).nome, QStringLiteral("Natal"));
        QCOMPARE(feriados.at(0).data, QDate(2024, 12, 25));
        QVERIFY(!feriados.at(1).data.isValid());

        const QList<stTabelaFeriado> tabelas = s.conf.getTabelasFeriado();
        QCOMPARE(tabelas.size(), 2);
        // Looks up the table with id 7 at either position, so the test does not depend on the
        // order in which the tables are returned.
        const stTabelaFeriado &nacionais = tabelas.at(tabelas.at(0).id == 7 ? 0 : 1);
        QCOMPARE(nacionais.descricao, QStringLiteral("Nacionais"));
        QCOMPARE(nacionais.feriados.size(), 2);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // The dates of a holiday table read as Qt reads them by their format, whatever the text.
    void datasDeFeriado()
    {
        SessaoComLoja s;
        // Mixes real dates with near misses: 29 February in a leap year and in a common one, day
        // or month 0, year 0000, single digits, other separators, a sign, a trailing space,
        // full-width digits and an empty text.
        const QStringList textos{"25/12/2024",     "01/01/0001", "29/02/2024",  "29/02/2023",
                                 "31/04/2025",     "00/01/2025", "01/13/2025",  "01/00/2025",
                                 "01/01/0000",     "1/1/2025",   "01-01-2025",  "2024-12-25",
                                 "ab/cd/efgh",     "+1/01/2025", "01/01/2025 ", "",
                                 "25/12/２０２４", "31/12/9999"};
        s.conf.insGrupoFeriado("1", "Todos");
        // Text i gets the id i + 1, so the loop below finds it again as id - 1 whatever order the
        // rows come back in.
        for (int i = 0; i < textos.size(); ++i)
            s.conf.insFeriado(QString::number(i + 1), "1", "f", textos.at(i));
        const QList<stFeriado> feriados = s.conf.getFeriadosByGrupo(1);
        // Texts that cannot be read as dates must not cost a row.
        QCOMPARE(feriados.size(), textos.size());
        for (const stFeriado &feriado : feriados) {
            const QString &texto = textos.at(feriado.id - 1);
            // The expected value is computed by Qt for every text and not written out, so accepted
            // and rejected forms alike have to match Qt's reading. Two invalid dates compare
            // equal.
            QCOMPARE(feriado.data, QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")));
        }
    }

    void layoutsPWX7()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        // An old layout that has to be gone after the load: carregarLayoutsMacroPWX7 replaces the
        // contents of the table and does not add to them.
        s.conf.inserirLayoutMacroPWX7(9, "velho", "login");
        // Three parallel lists: position i of each gives one layout. The logins are not part of
        // what getLayoutMacroPWX7 returns.
        s.conf.carregarLayoutsMacroPWX7({1, 2}, {"Um", "Dois"}, {"a", "b"});
        QCOMPARE(s.conf.getLayoutMacroPWX7(), (QList<QStringList>{{"1", "Um"}, {"2", "Dois"}}));
        // Here the numbers arrive as texts, and both details belong to layout 1.
        s.conf.carregarDetalheMacroPWX7({"1", "1"}, {"3", "4"}, {"30", "40"}, {"T3", "T4"});
        QCOMPARE(s.conf.getDetalheMacroPWX7(1).size(), 2);
        QCOMPARE(caixas.quantidade(), 0);
    }

    void idiomas()
    {
        SessaoComLoja s;
        // The name has a letter outside ASCII, which must survive the way into the store and back.
        s.conf.insIdioma(5, "es_AR", "Español");
        const stIdioma idioma = s.conf.getIdiomaById(5);
        QCOMPARE(idioma.getLocale(), QStringLiteral("es_AR"));
        QCOMPARE(idioma.getNome(), QStringLiteral("Español"));
    }

    // A box opened inside a transaction would pump events; a handler run from there would
    // write into the transaction. The box waits for the transaction to end.
    void caixaEsperaOFimDaTransacao()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        bool foraDeTransacao = false;
        // SQLite refuses a begin while a transaction is open on the connection, so this becomes
        // true only if the box appears after the commit is complete.
        caixas.aoNotificar([&] { foraDeTransacao = s.executar("begin") && s.executar("commit"); });

        // Refuses vehicle 1 alone. In SQLite raise(fail) stops the statement but leaves the
        // transaction open, so the later inserts can still succeed.
        QVERIFY(s.executar("create trigger recusar before insert on veiculo when new.veioid = 1 "
                           "begin select raise(fail, 'recusado'); end"));
        s.conf.openSqliteTransaction();
        s.conf.insVeiculo(fabricarVeiculo(1));
        s.conf.insVeiculo(fabricarVeiculo(2));
        // Fails with the same text as the first attempt, so the box must not repeat it.
        s.conf.insVeiculo(fabricarVeiculo(1));
        s.conf.insRota(3, "R", 1, 1, 1, "l");
        QVERIFY(s.derrubar("pontos_rota"));
        // A second, different failure: this time the table itself is missing, so its text names
        // pontos_rota.
        s.conf.insPontoRota(1, "p", 1, 0, 0);
        QCOMPARE(caixas.quantidade(), 0);

        s.conf.commitSqliteTransaction();

        // One box per title, the repeated failure said once.
        const auto vistas = caixas.tomar();
        QCOMPARE(vistas.size(), 1);
        QCOMPARE(vistas.first().titulo, QStringLiteral("Erro"));
        // Three calls failed but two distinct texts remain, since the repeated one of vehicle 1
        // counts once.
        QCOMPARE(vistas.first().texto.count("\nDetalhes: "), 2);
        QVERIFY(vistas.first().texto.contains("veiculo"));
        QVERIFY(vistas.first().texto.contains("pontos_rota"));
        QVERIFY(foraDeTransacao);
        // The failures do not undo the rest of the transaction: vehicle 2 and the route are both
        // committed.
        QCOMPARE(s.contar("veiculo"), 1);
        QCOMPARE(s.contar("rota"), 1);
    }

    // The driver's text may quote a whole value, here a trigger's message of a megabyte: the
    // box quotes its beginning, and says which table failed.
    void erroQueCitaValorCortado()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        // A recognisable start followed by a megabyte of one letter, so the check can tell that
        // the beginning was kept and the rest cut.
        const QString enorme = QStringLiteral("inicio ") + QString(1024 * 1024, QLatin1Char('y'));
        QVERIFY(s.executar(QStringLiteral("create trigger recusar before insert on veiculo "
                                          "begin select raise(fail, '%1'); end")
                               .arg(enorme)));
        s.conf.insVeiculo(fabricarVeiculo(1));
        const auto vistas = caixas.tomar();
        QCOMPARE(vistas.size(), 1);
        const QString texto = vistas.first().texto;
        // On failure just the first 200 characters are printed, so that a text left uncut does not
        // flood the test output.
        QVERIFY2(texto.contains(QStringLiteral("veiculo"))
                     && texto.contains("\nDetalhes: inicio yyy"),
                 qPrintable(texto.left(200)));
        QVERIFY2(texto.size() <= 1000, qPrintable(QString::number(texto.size())));
    }

    // A load that fails on every row with a text of its own makes one box that names the first
    // texts and counts the others, rather than a box as long as the load.
    void errosAdiadosContados()
    {
        // Has to be larger than trechoLegivel::ITENS for there to be anything left to count. The
        // literal texts 20 and 21 below also tie the test to a limit of 20: with 30 failures the
        // box ends in "e mais 10".
        constexpr int RECUSAS = 30;
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        // One trigger per vehicle id, each with a message of its own. With a shared message the
        // failures would be merged as repeats and the limit never reached. arg fills in all three
        // %1 marks at once.
        for (int veioid = 1; veioid <= RECUSAS; ++veioid)
            QVERIFY(s.executar(QStringLiteral("create trigger recusar%1 before insert on veiculo "
                                              "when new.veioid = %1 begin "
                                              "select raise(fail, 'recusado %1'); end")
                                   .arg(veioid)));
        s.conf.openSqliteTransaction();
        for (int veioid = 1; veioid <= RECUSAS; ++veioid)
            s.conf.insVeiculo(fabricarVeiculo(uint32_t(veioid)));
        s.conf.commitSqliteTransaction();
        const auto vistas = caixas.tomar();
        QCOMPARE(vistas.size(), 1);
        const QString texto = vistas.first().texto;
        QCOMPARE(texto.count(QStringLiteral("\nDetalhes: ")), trechoLegivel::ITENS);
        // The first failures are the ones named, in the order they happened: number 20 is in the
        // text and number 21 is already among those merely counted.
        QVERIFY(texto.contains(QStringLiteral("recusado 20")));
        QVERIFY(!texto.contains(QStringLiteral("recusado 21")));
        QVERIFY2(
            texto.endsWith(QStringLiteral("\n… e mais %1").arg(RECUSAS - trechoLegivel::ITENS)),
            qPrintable(texto.right(100)));
    }

    void transacoesAninhadasEsperamAMaisExterna()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        QVERIFY(s.derrubar("audioQzt"));
        s.conf.openSqliteTransaction();
        s.conf.openSqliteTransaction();
        s.conf.insAudioQzt(1, "a");
        // The inner commit ends one level only. A box shown here would still open inside the outer
        // transaction.
        s.conf.commitSqliteTransaction();
        QCOMPARE(caixas.quantidade(), 0);
        s.conf.commitSqliteTransaction();
        // Checks that the title is among the boxes, so a further box would not make the test fail.
        QVERIFY(caixas.titulos().contains("Erro insAudioQzt"));
    }

    void falhaDeGravacaoDaTransacaoEMostrada()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        // A commit with no transaction open is refused by SQLite, which makes it an easy way to
        // provoke a failed commit. The message must tell the user that the data were dropped.
        s.conf.commitSqliteTransaction();
        QCOMPARE(caixas.titulos(), QStringList{"Erro"});
        QVERIFY(caixas.vistas().first().texto.startsWith(
            "Erro ao gravar transação na base local; os dados dela foram descartados.\n"
            "Detalhes: "));
    }

    void caixasPendentesSaemAoEncerrarALoja()
    {
        GravadorNotificacoes caixas;
        SessaoComLoja s;
        QVERIFY(s.derrubar("rota"));
        s.conf.openSqliteTransaction();
        s.conf.getRotas();
        // The transaction is never committed. Ending the store is the last chance to show the box
        // held back since getRotas, so it has to come out here.
        s.conf.finalizarBd();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(s.conf.iniciarBd(), QString());
        // The new store has its rota table again and no transaction left over from the old one, so
        // the count stays at 1.
        s.conf.getRotas();
        QCOMPARE(caixas.quantidade(), 1);
    }

    // The session model outlives the application object: its destructor shows nothing.
    void destrutorNaoMostraCaixas()
    {
        // Lives outside the inner block so that it is still recording while the session is
        // destroyed; the block is there to run that destructor before the check.
        GravadorNotificacoes caixas;
        {
            SessaoComLoja s;
            QVERIFY(s.derrubar("rota"));
            s.conf.openSqliteTransaction();
            // Leaves a box waiting in an open transaction, the same state in which finalizarBd
            // does show it.
            s.conf.getRotas();
        }
        QCOMPARE(caixas.quantidade(), 0);
    }
};

// As the class with Q_OBJECT is defined in this .cpp, the moc output included below is needed for
// the meta-object and the slots to be found.
VELTO_REGISTRAR_TESTE(TesteFachadaLoja)
#include "tst_fachadaloja.moc"
