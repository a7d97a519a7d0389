/*
 * Checks how the store keeps actions, layouts and the rows that link them, which live in three
 * tables. One insert call writes the action and, when its layout id is not zero, a link to that
 * layout. The tests make the public calls, then read back through the getters or count table rows
 * directly. The failure tests drop tables first, run one operation and compare the gathered error
 * text and the debug line.
 */
#include "dados/auxiliardados.h"
#include "dados/falhasdados.h"
#include "dados/testeloja.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QTest>

#include <functional>
#include <map>

namespace {
// Pasted into an SQL text, the quote would end the literal and the delete would become a statement
// of its own. Bound as a value it is plain text and comes back unchanged.
const QString HOSTIL = QStringLiteral("x'); delete from acao_embarcada_krv410; --");

// Builds a row in the column order of the single-action and layout-detail reads, with numbers as
// decimal text: a time of 65535 is compared as "65535".
QStringList acao(uint32_t id, const QString &nome, uint16_t tempo, const QString &condicao,
                 const QString &acao)
{
    return {QString::number(id), nome, QString::number(tempo), condicao, acao};
}
} // namespace

// KRV410 embedded actions, their layouts and the links between them.
class TesteAcoesKRV410 : public TesteLoja
{
    Q_OBJECT

private slots:
    // The slots run in this order, but each gets its own store from init(), so none depends on
    // rows left by another.
    void acaoInseridaOuAtualizada();
    void vinculoRepetidoApareceDuasVezes();
    void excluirLayoutMantemAcoes();
    void limparLayoutsLevaOsVinculos();
    void vinculoSemAcaoNaoAparece();
    void leiturasVazias();
    void textosGuardadosSemMudanca();
    void falhas_data();
    void falhas();
};

void TesteAcoesKRV410::acaoInseridaOuAtualizada()
{
    // As the action list stores it, then as its detail completes it.
    m_bd->insAcaoEmbarcadaKRV410(0, 3, QStringLiteral("Porta"), 0, QString(), QString());
    // A second action shows that the repeated call below changes the row with id 3 alone.
    m_bd->insAcaoEmbarcadaKRV410(0, 4, QStringLiteral("Outra"), 0, QString(), QString());
    // The same id again updates the stored row. 65535 is the largest uint16_t, so a time kept in a
    // signed 16-bit field would come back as -1.
    m_bd->insAcaoEmbarcadaKRV410(0, 3, QStringLiteral("Porta aberta"), 65535,
                                 QStringLiteral("c1;c2"), QStringLiteral("a1"));
    QCOMPARE(m_bd->getErro(), QString());

    // The read by id alone could hide a duplicate, so the rows are counted: two calls for action 3
    // must leave one.
    QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("select count(*) from acao_embarcada_krv410 "
                                                   "where aemoid = 3"))
                 .toInt(),
             1);
    QCOMPARE(m_bd->getAcaoEmbarcadaKRV410(3), acao(3, QStringLiteral("Porta aberta"), 65535,
                                                   QStringLiteral("c1;c2"), QStringLiteral("a1")));
    // The list read gives just id and name; time, condition and action come from the read by id.
    QCOMPARE(m_bd->getAcaoEmbarcadaKRV410(),
             (QList<QStringList>{{"3", "Porta aberta"}, {"4", "Outra"}}));
    // Layout id 0 means no layout, so the three inserts above wrote no link.
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("layout_acao_krv410")), 0);
}

// The action is updated in place while its link is added anew at each call. Two equal calls
// therefore leave one action row, and the detail read, which yields a row per link, returns it
// twice.
void TesteAcoesKRV410::vinculoRepetidoApareceDuasVezes()
{
    // Layout 7 is not inserted as a layout here: a link can be stored and read without one.
    m_bd->insAcaoEmbarcadaKRV410(7, 3, QStringLiteral("A"), 10, QStringLiteral("c"),
                                 QStringLiteral("a"));
    m_bd->insAcaoEmbarcadaKRV410(7, 3, QStringLiteral("A"), 10, QStringLiteral("c"),
                                 QStringLiteral("a"));
    QCOMPARE(m_bd->getErro(), QString());
    const QStringList linha
        = acao(3, QStringLiteral("A"), 10, QStringLiteral("c"), QStringLiteral("a"));
    QCOMPARE(m_bd->getLayoutAcaoEmbarcadaDetalheKRV410(7), (QList<QStringList>{linha, linha}));
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("acao_embarcada_krv410")), 1);
}

// Action 2 belongs to both layouts, so the delete has to pick links by layout id. Picking them by
// action id would also take the link of layout 8, which must keep its one row.
void TesteAcoesKRV410::excluirLayoutMantemAcoes()
{
    m_bd->insLayoutAcaoEmbarcadaKRV410(7, QStringLiteral("Sete"));
    m_bd->insLayoutAcaoEmbarcadaKRV410(8, QStringLiteral("Oito"));
    m_bd->insAcaoEmbarcadaKRV410(7, 1, QStringLiteral("Um"), 1, QString(), QString());
    m_bd->insAcaoEmbarcadaKRV410(7, 2, QStringLiteral("Dois"), 2, QString(), QString());
    m_bd->insAcaoEmbarcadaKRV410(8, 2, QStringLiteral("Dois"), 2, QString(), QString());
    m_bd->excluirLayoutAcaoEmbarcadaKRV410(7);
    QCOMPARE(m_bd->getErro(), QString());

    QCOMPARE(m_bd->getLayoutAcaoEmbarcadaKRV410(), (QList<QStringList>{{"8", "Oito"}}));
    QCOMPARE(m_bd->getLayoutAcaoEmbarcadaDetalheKRV410(7), QList<QStringList>());
    QCOMPARE(m_bd->getLayoutAcaoEmbarcadaDetalheKRV410(8).size(), 1);
    // value(1) is the name. On an empty list it gives an empty string, so a lost action fails the
    // comparison, where at(1) would stop the program.
    QCOMPARE(m_bd->getAcaoEmbarcadaKRV410(1).value(1), QStringLiteral("Um"));
    QCOMPARE(m_bd->getAcaoEmbarcadaKRV410(2).value(1), QStringLiteral("Dois"));
}

// Clearing layouts empties two tables, the layouts and the links, and leaves the actions, which
// have a clear call of their own.
void TesteAcoesKRV410::limparLayoutsLevaOsVinculos()
{
    m_bd->insLayoutAcaoEmbarcadaKRV410(7, QStringLiteral("Sete"));
    m_bd->insAcaoEmbarcadaKRV410(7, 1, QStringLiteral("Um"), 1, QString(), QString());
    m_bd->limparLayoutAcaoEmbarcadaKRV410();
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("layout_acao_embarcada_krv410")), 0);
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("layout_acao_krv410")), 0);
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("acao_embarcada_krv410")), 1);

    m_bd->limparAcaoEmbarcadaKRV410();
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("acao_embarcada_krv410")), 0);
}

// Once the actions are gone, the detail read must give no row at all, neither a row of blank texts
// nor an error.
void TesteAcoesKRV410::vinculoSemAcaoNaoAparece()
{
    m_bd->insAcaoEmbarcadaKRV410(7, 1, QStringLiteral("Um"), 1, QString(), QString());
    m_bd->limparAcaoEmbarcadaKRV410();
    QCOMPARE(m_bd->getLayoutAcaoEmbarcadaDetalheKRV410(7), QList<QStringList>());
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteAcoesKRV410::leiturasVazias()
{
    // An unknown id gives an empty list, not a row of empty texts, and finding nothing is not
    // reported as an error.
    QCOMPARE(m_bd->getAcaoEmbarcadaKRV410(99), QStringList());
    QCOMPARE(m_bd->getAcaoEmbarcadaKRV410(), QList<QStringList>());
    QCOMPARE(m_bd->getLayoutAcaoEmbarcadaKRV410(), QList<QStringList>());
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteAcoesKRV410::textosGuardadosSemMudanca()
{
    m_bd->insLayoutAcaoEmbarcadaKRV410(1, HOSTIL);
    // The next call overwrites these texts before they are read, so for them the check is that
    // characters with a meaning in SQL or in QString::arg() raise no error on insert.
    m_bd->insAcaoEmbarcadaKRV410(1, 5, HOSTIL, 1, QStringLiteral("'"), QStringLiteral("%1 :x ?"));
    // The update path binds its values too.
    m_bd->insAcaoEmbarcadaKRV410(0, 5, HOSTIL + HOSTIL, 2, HOSTIL, QStringLiteral("''"));
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getLayoutAcaoEmbarcadaKRV410(), (QList<QStringList>{{"1", HOSTIL}}));
    QCOMPARE(m_bd->getAcaoEmbarcadaKRV410(5),
             acao(5, HOSTIL + HOSTIL, 2, HOSTIL, QStringLiteral("''")));
}

// Each row names an operation, the tables to drop before it, the messages expected in order and
// the start of the log line. The messages stop at "Detalhes: " because the driver's own text
// follows there.
void TesteAcoesKRV410::falhas_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QStringList>("derrubadas");
    QTest::addColumn<QStringList>("mensagens");
    // The start of the debug line, or empty where the operation writes none.
    QTest::addColumn<QByteArray>("log");

    const QString lerAcao
        = QStringLiteral("Erro ao obter dados da tabela acao_embarcada_krv410.\nDetalhes: ");
    const QString excluirVinculos
        = QStringLiteral("Erro ao excluir dados na tabela layout_acao_krv410.\nDetalhes: ");

    // The update that finds whether the action is stored fails: nothing further is tried.
    QTest::newRow("ação: alteração")
        << "insAcao" << QStringList{"acao_embarcada_krv410"}
        << QStringList{"Erro ao alterar dados na tabela acao_embarcada_krv410.\nDetalhes: "}
        << QByteArray();
    // The action is written before its link, so with just the link table gone the first step
    // succeeds and a single message is left.
    QTest::newRow("vínculo")
        << "insAcao" << QStringList{"layout_acao_krv410"}
        << QStringList{"Erro ao inserir dados na tabela layout_acao_krv410.\nDetalhes: "}
        << QByteArray();
    QTest::newRow("layout")
        << "insLayout" << QStringList{"layout_acao_embarcada_krv410"}
        << QStringList{"Erro ao inserir dados na tabela layout_acao_embarcada_krv410.\nDetalhes: "}
        << QByteArray();
    // A failure of the first delete does not stop the second, and the texts add up: links first,
    // then the layout.
    QTest::newRow("excluir layout: as duas instruções")
        << "excluirLayout" << QStringList{"layout_acao_krv410", "layout_acao_embarcada_krv410"}
        << QStringList{excluirVinculos,
                       "Erro ao excluir dados na tabela layout_acao_embarcada_krv410.\nDetalhes: "}
        << QByteArray();
    // "erro=N" is the start of "Não foi possível", cut before the accented letter.
    QTest::newRow("limpar ações")
        << "limparAcoes" << QStringList{"acao_embarcada_krv410"}
        << QStringList{"Não foi possível excluir de acao_embarcada_krv410.\nDetalhes: "}
        << CapturaLog::linha("dados::limparAcaoEmbarcadaKRV410", "erro=N");
    // The order is the reverse of the single-layout delete: layouts first, then links. The log
    // line begins with the first of the two messages.
    QTest::newRow("limpar layouts também limpa vínculos")
        << "limparLayouts" << QStringList{"layout_acao_embarcada_krv410", "layout_acao_krv410"}
        << QStringList{"Não foi possível excluir de layout_acao_embarcada_krv410.\nDetalhes: ",
                       excluirVinculos}
        << CapturaLog::linha("dados::limparLayoutAcaoEmbarcadaKRV410", "erro=N");
    // The message names acao_embarcada_krv410 although the dropped table is the one with the
    // links: this part is the read's own wording, not taken from the driver.
    QTest::newRow("detalhe do layout")
        << "detalhe" << QStringList{"layout_acao_krv410"} << QStringList{lerAcao}
        << CapturaLog::linha("dados::getLayoutAcaoEmbarcadaDetalheKRV410", " erro=Erro");
    QTest::newRow("lista de layouts")
        << "layouts" << QStringList{"layout_acao_embarcada_krv410"}
        << QStringList{"Erro ao obter dados da tabela layout_acao_embarcada_krv410.\nDetalhes: "}
        << CapturaLog::linha("dados::getLayoutAcaoEmbarcadaKRV410", " erro=Erro");
}

void TesteAcoesKRV410::falhas()
{
    QFETCH(QString, operacao);
    QFETCH(QStringList, derrubadas);
    QFETCH(QStringList, mensagens);
    QFETCH(QByteArray, log);

    // Maps the names used in the data rows to calls. A QVERIFY that fails inside a lambda returns
    // from the lambda alone; the test is marked as failed but carries on with the checks below.
    const std::map<QString, std::function<void(dados &)>> operacoes{
        {"insAcao", [](dados &bd) { bd.insAcaoEmbarcadaKRV410(7, 1, "Um", 1, "c", "a"); }},
        {"insLayout", [](dados &bd) { bd.insLayoutAcaoEmbarcadaKRV410(7, "Sete"); }},
        {"excluirLayout", [](dados &bd) { bd.excluirLayoutAcaoEmbarcadaKRV410(7); }},
        {"limparAcoes", [](dados &bd) { bd.limparAcaoEmbarcadaKRV410(); }},
        {"limparLayouts", [](dados &bd) { bd.limparLayoutAcaoEmbarcadaKRV410(); }},
        {"detalhe",
         [](dados &bd) { QVERIFY(bd.getLayoutAcaoEmbarcadaDetalheKRV410(7).isEmpty()); }},
        {"layouts", [](dados &bd) { QVERIFY(bd.getLayoutAcaoEmbarcadaKRV410().isEmpty()); }},
    };

    // The tables are dropped before the capture starts, so what it holds comes from the operation
    // and not from the setup.
    QVERIFY(falhas::derrubar(*m_bd, derrubadas));
    CapturaLog captura;
    // at() throws for a name that is not in the map, so a new data row needs its entry above.
    operacoes.at(operacao)(*m_bd);
    const QString erro = m_bd->getErro();
    QVERIFY2(falhas::mensagens(erro, mensagens), qPrintable(erro));
    // Makes sure the failure is the one provoked here, a missing table, and not some other error
    // under the same message.
    QVERIFY2(erro.contains(QLatin1String("no such table")), qPrintable(erro));
    QVERIFY2(captura.registrou(log), captura.conteudo().constData());
}

VELTO_REGISTRAR_TESTE(TesteAcoesKRV410)
#include "tst_acoeskrv410.moc"
