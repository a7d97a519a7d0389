/*
 * Checks the PWX7 macro layouts, the keys that belong to them, and the driving-time macro types in
 * the dados store. Layout and key writes return a success flag besides recording an error, so the
 * tests look at both. Bulk loads take parallel lists and replace what was stored, with different
 * rules for an empty answer: it leaves the keys alone but clears the layouts. Failures are
 * provoked by dropping a table after the data is in place, then comparing the flag, the messages
 * and the log.
 */
#include "dados/auxiliardados.h"
#include "dados/falhasdados.h"
#include "dados/testeloja.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QTest>

#include <functional>
#include <map>

// PWX7 macro layouts and their keys, and the driving-time macro types.
class TesteMacrosPWX7 : public TesteLoja
{
    Q_OBJECT

private slots:
    void escritasDevolvemSucesso();
    void apagarDetalheMantemOLayout();
    void apagarLayoutsEsvaziaAsDuasTabelas();
    void carregarDetalhe_data();
    void carregarDetalhe();
    void carregarLayoutsAteAMenorLista();
    void falhasSaoRelatadas_data();
    void falhasSaoRelatadas();

    void tipoTempoDirecaoSubstituiPeloId_data();
    void tipoTempoDirecaoSubstituiPeloId();
    void tipoTempoDirecaoFalhas();
};

// Layouts are not unique by id: the second insert with id 5 succeeds and both rows remain, in
// contrast to the driving-time types below. getLayoutMacroPWX7 returns just the id and name, so
// the login passed as third argument is checked with raw SQL.
void TesteMacrosPWX7::escritasDevolvemSucesso()
{
    QVERIFY(m_bd->inserirLayoutMacroPWX7(5, QStringLiteral("Cinco"), QStringLiteral("ana")));
    QVERIFY(m_bd->inserirLayoutMacroPWX7(5, QStringLiteral("Cinco'"), QStringLiteral("bia")));
    QVERIFY(m_bd->inserirDetalheMacroPWX7(5, 1, 10, QStringLiteral("Chegada'; --")));
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getLayoutMacroPWX7(), (QList<QStringList>{{"5", "Cinco"}, {"5", "Cinco'"}}));
    QCOMPARE(m_bd->getDetalheMacroPWX7(5), (QList<QStringList>{{"1", "10", "Chegada'; --"}}));
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select ltmloglogin from macros_PWX7")),
             (QList<QVariantList>{{"ana"}, {"bia"}}));
}

// The delete goes by layout id: it clears the two keys of layout 5 but not its layout row. Layout
// 6 was never inserted, yet its key is accepted and has to survive.
void TesteMacrosPWX7::apagarDetalheMantemOLayout()
{
    m_bd->inserirLayoutMacroPWX7(5, QStringLiteral("Cinco"), QString());
    m_bd->inserirDetalheMacroPWX7(5, 1, 10, QStringLiteral("a"));
    m_bd->inserirDetalheMacroPWX7(5, 2, 20, QStringLiteral("b"));
    m_bd->inserirDetalheMacroPWX7(6, 1, 30, QStringLiteral("c"));

    QVERIFY(m_bd->apagarDetalheMacroPWX7(5));
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getDetalheMacroPWX7(5), QList<QStringList>());
    QCOMPARE(m_bd->getDetalheMacroPWX7(6), (QList<QStringList>{{"1", "30", "c"}}));
    QCOMPARE(m_bd->getLayoutMacroPWX7(), (QList<QStringList>{{"5", "Cinco"}}));
}

// Deleting the layouts takes no id and covers the keys too, so no key is left behind without its
// layout.
void TesteMacrosPWX7::apagarLayoutsEsvaziaAsDuasTabelas()
{
    m_bd->inserirLayoutMacroPWX7(5, QStringLiteral("Cinco"), QString());
    m_bd->inserirDetalheMacroPWX7(5, 1, 10, QStringLiteral("a"));
    QVERIFY(m_bd->apagarLayoutMacroPWX7());
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("macros_PWX7")), 0);
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("macros_detalhe_PWX7")), 0);
}

// The last column is what layout 5 must hold after the load, given that the test first stores key
// 1 with macro 10 and the text "antigo".
void TesteMacrosPWX7::carregarDetalhe_data()
{
    // The answer's four parallel lists: layout, key, macro and text of each line.
    QTest::addColumn<QStringList>("layouts");
    QTest::addColumn<QStringList>("teclas");
    QTest::addColumn<QStringList>("macros");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QList<QStringList>>("depois");

    // Must match the row that carregarDetalhe inserts before loading; it is the expected result
    // wherever the load should change nothing.
    const QList<QStringList> anteriores{{"1", "10", "antigo"}};
    QTest::newRow("resposta vazia não apaga nada")
        << QStringList() << QStringList() << QStringList() << QStringList() << anteriores;
    // The number of lines is the length of the shortest list. With no keys that is 0, so the load
    // counts as empty and the old key stays, even though the other lists have a value.
    QTest::newRow("uma lista vazia é uma resposta vazia")
        << QStringList{"5"} << QStringList() << QStringList{"10"} << QStringList{"a"} << anteriores;
    // Lengths 3, 2, 3 and 3 give two lines: the third layout, macro and text are ignored. The old
    // macro 10 is gone because the layout's keys are deleted before the new ones are stored.
    QTest::newRow("listas desiguais até a menor")
        << QStringList{"5", "5", "5"} << QStringList{"1", "2"} << QStringList{"11", "22", "33"}
        << QStringList{"a", "b", "c"} << QList<QStringList>{{"1", "11", "a"}, {"2", "22", "b"}};
    // Key 1 exists already; without the delete before the insert it would be listed twice, once
    // with macro 10 and once with 12.
    QTest::newRow("recarga deixa cada tecla uma vez")
        << QStringList{"5"} << QStringList{"1"} << QStringList{"12"} << QStringList{"novo"}
        << QList<QStringList>{{"1", "12", "novo"}};
}

// The load returns true even when it has nothing to do. Layout 6 is there to show that a load
// clears the keys of the layout it names and no others.
void TesteMacrosPWX7::carregarDetalhe()
{
    QFETCH(QStringList, layouts);
    QFETCH(QStringList, teclas);
    QFETCH(QStringList, macros);
    QFETCH(QStringList, textos);
    QFETCH(QList<QStringList>, depois);

    m_bd->inserirDetalheMacroPWX7(5, 1, 10, QStringLiteral("antigo"));
    m_bd->inserirDetalheMacroPWX7(6, 1, 60, QStringLiteral("outro layout"));
    QVERIFY(m_bd->carregarDetalheMacroPWX7(layouts, teclas, macros, textos));
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getDetalheMacroPWX7(5), depois);
    QCOMPARE(m_bd->getDetalheMacroPWX7(6), (QList<QStringList>{{"1", "60", "outro layout"}}));
}

// Three ids, two names and three logins give two layouts, so id 7 is dropped. Loading the layouts
// also clears the stored keys, so these have to be loaded after the layouts, not before.
void TesteMacrosPWX7::carregarLayoutsAteAMenorLista()
{
    m_bd->inserirLayoutMacroPWX7(1, QStringLiteral("Antigo"), QString());
    m_bd->inserirDetalheMacroPWX7(1, 1, 10, QStringLiteral("a"));
    QVERIFY(m_bd->carregarLayoutsMacroPWX7({5, 6, 7}, {"Cinco", "Seis"}, {"ana", "bia", "caio"}));
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getLayoutMacroPWX7(), (QList<QStringList>{{"5", "Cinco"}, {"6", "Seis"}}));
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("macros_detalhe_PWX7")), 0);

    // No layouts left on the server: the list empties.
    QVERIFY(m_bd->carregarLayoutsMacroPWX7({}, {}, {}));
    QCOMPARE(m_bd->getLayoutMacroPWX7(), QList<QStringList>());
}

// A row gives the operation's key in the map below, the table to drop, the messages in order and a
// piece of the expected log line. The number of messages tells whether an operation stopped at its
// first failure or went on.
void TesteMacrosPWX7::falhasSaoRelatadas_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QString>("derrubada");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QByteArray>("log");

    QTest::newRow("inserir layout")
        << "insLayout"
        << "macros_PWX7" << QStringList{"Erro ao inserir dados na tabela macros_PWX7.\nDetalhes: "}
        << CapturaLog::linha("dados::inserirLayoutMacroPWX7", " erro=Erro ao inserir");
    QTest::newRow("inserir tecla")
        << "insDetalhe"
        << "macros_detalhe_PWX7"
        << QStringList{"Erro ao inserir dados na tabela macros_detalhe_PWX7.\nDetalhes: "}
        << CapturaLog::linha("dados::inserirDetalheMacroPWX7", " erro=Erro ao inserir");
    // One message means that the delete of the keys was not tried after the layouts' delete
    // failed. The log text stops at the N of "Não", so the check does not depend on how the
    // accented letter after it is written to the log.
    QTest::newRow("apagar layouts para na primeira")
        << "apagarLayouts"
        << "macros_PWX7" << QStringList{"Não foi possível excluir de macros_PWX7.\nDetalhes: "}
        << CapturaLog::linha("dados::apagarLayoutMacroPWX7", " erro=N");
    // Here the first delete succeeds and the second one fails, so the call reports failure
    // although the layouts are already gone.
    QTest::newRow("apagar layouts, segunda instrução")
        << "apagarLayouts"
        << "macros_detalhe_PWX7"
        << QStringList{"Não foi possível excluir de macros_detalhe_PWX7.\nDetalhes: "}
        << CapturaLog::linha("dados::apagarLayoutMacroPWX7", " erro=N");
    QTest::newRow("apagar teclas")
        << "apagarDetalhe"
        << "macros_detalhe_PWX7"
        << QStringList{"Não foi possível excluir de macros_detalhe_PWX7.\nDetalhes: "}
        << CapturaLog::linha("dados::apagarDetalheMacroPWX7", " erro=N");
    // Two messages show that the load goes on to the insert after its delete has failed. The log
    // line comes from apagarDetalheMacroPWX7, which does the delete for the load.
    QTest::newRow("carregar teclas")
        << "carregarDetalhe"
        << "macros_detalhe_PWX7"
        << QStringList{"Não foi possível excluir de macros_detalhe_PWX7.\nDetalhes: ",
                       "Erro ao inserir dados na tabela macros_detalhe_PWX7.\nDetalhes: "}
        << CapturaLog::linha("dados::apagarDetalheMacroPWX7", " erro=N");
    QTest::newRow("ler layouts")
        << "getLayouts"
        << "macros_PWX7" << QStringList{"Erro ao obter dados da tabela macros_PWX7.\nDetalhes: "}
        << CapturaLog::linha("dados::getLayoutMacroPWX7", " erro=Erro ao obter");
    QTest::newRow("ler teclas")
        << "getDetalhe"
        << "macros_detalhe_PWX7"
        << QStringList{"Erro ao obter dados da tabela macros_detalhe_PWX7.\nDetalhes: "}
        << CapturaLog::linha("dados::getDetalheMacroPWX7", " erro=Erro ao obter");
}

// Runs one operation against a store with a dropped table. Reads have no success flag, so their
// lambdas return whether they found something, which makes false mean failure for reads and writes
// alike.
void TesteMacrosPWX7::falhasSaoRelatadas()
{
    QFETCH(QString, operacao);
    QFETCH(QString, derrubada);
    QFETCH(QStringList, mensagens);
    QFETCH(QByteArray, log);

    // The rows go in before the drop, so these inserts leave no messages of their own. They also
    // make the results meaningful: without the drop both reads would find data, and the key is
    // what the last check counts.
    m_bd->inserirLayoutMacroPWX7(5, QStringLiteral("Cinco"), QString());
    m_bd->inserirDetalheMacroPWX7(5, 1, 10, QStringLiteral("a"));

    // Each write still tells its caller that it failed.
    const std::map<QString, std::function<bool(dados &)>> operacoes{
        {"insLayout", [](dados &bd) { return bd.inserirLayoutMacroPWX7(6, "Seis", "ana"); }},
        {"insDetalhe", [](dados &bd) { return bd.inserirDetalheMacroPWX7(5, 2, 20, "b"); }},
        {"apagarLayouts", [](dados &bd) { return bd.apagarLayoutMacroPWX7(); }},
        {"apagarDetalhe", [](dados &bd) { return bd.apagarDetalheMacroPWX7(5); }},
        {"carregarDetalhe",
         [](dados &bd) { return bd.carregarDetalheMacroPWX7({"5"}, {"1"}, {"10"}, {"a"}); }},
        {"getLayouts", [](dados &bd) { return !bd.getLayoutMacroPWX7().isEmpty(); }},
        {"getDetalhe", [](dados &bd) { return !bd.getDetalheMacroPWX7(5).isEmpty(); }},
    };

    QVERIFY(falhas::derrubar(*m_bd, {derrubada}));
    CapturaLog captura;
    QVERIFY(!operacoes.at(operacao)(*m_bd));
    const QString erro = m_bd->getErro();
    QVERIFY2(falhas::mensagens(erro, mensagens), qPrintable(erro));
    QVERIFY2(captura.conteudo().contains(log), captura.conteudo().constData());
    // A layout list whose first delete failed keeps its keys.
    if (QTest::currentDataTag() == QLatin1String("apagar layouts para na primeira"))
        QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("macros_detalhe_PWX7")), 1);
}

// Ids are texts but are matched by their numeric value: " 03" replaces "3", and the list still
// shows "3". A text that is not a number matches no existing id and is kept as it stands, next to
// the first type.
void TesteMacrosPWX7::tipoTempoDirecaoSubstituiPeloId_data()
{
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<QString>("segundo");
    QTest::addColumn<QList<QStringList>>("tipos");

    QTest::newRow("mesmo id") << "3"
                              << "3" << QList<QStringList>{{"3", "Segunda"}};
    QTest::newRow("mesmo número escrito de outro jeito")
        << "3"
        << " 03" << QList<QStringList>{{"3", "Segunda"}};
    QTest::newRow("ids diferentes")
        << "3"
        << "4" << QList<QStringList>{{"3", "Primeira"}, {"4", "Segunda"}};
    const QString hostil = QStringLiteral("1); delete from tipo_macro_tempo_direcao; --");
    QTest::newRow("id que não é número não muda a instrução")
        << "3" << hostil << QList<QStringList>{{"3", "Primeira"}, {hostil, "Segunda"}};
}

// The second insert either replaces the first type or adds to it, depending on whether the ids are
// equal as numbers; in neither case may an error be recorded.
void TesteMacrosPWX7::tipoTempoDirecaoSubstituiPeloId()
{
    QFETCH(QString, primeiro);
    QFETCH(QString, segundo);
    QFETCH(QList<QStringList>, tipos);

    m_bd->insTipoTempoDirecao(primeiro, QStringLiteral("Primeira"));
    m_bd->insTipoTempoDirecao(segundo, QStringLiteral("Segunda"));
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getTiposTempoDirecao(), tipos);
}

// One insert is expected to report twice with the same text, as the call goes on after its first
// statement fails. The read then gives an empty list and a single message, because the earlier two
// were already taken by getErro.
void TesteMacrosPWX7::tipoTempoDirecaoFalhas()
{
    QVERIFY(falhas::derrubar(*m_bd, {QStringLiteral("tipo_macro_tempo_direcao")}));
    const QString inserir
        = QStringLiteral("Erro ao inserir dados na tabela tipo_macro_tempo_direcao.\nDetalhes: ");
    m_bd->insTipoTempoDirecao(QStringLiteral("3"), QStringLiteral("x"));
    QString erro = m_bd->getErro();
    QVERIFY2(falhas::mensagens(erro, {inserir, inserir}), qPrintable(erro));

    QCOMPARE(m_bd->getTiposTempoDirecao(), QList<QStringList>());
    erro = m_bd->getErro();
    QVERIFY2(falhas::mensagens(
                 erro, {"Erro ao obter dados da tabela tipo_macro_tempo_direcao.\nDetalhes: "}),
             qPrintable(erro));
}

// The .moc include that follows brings in the meta-object code for the Q_OBJECT class. It is
// needed because the class is defined in a .cpp file, and it has to come after the class
// definition.
VELTO_REGISTRAR_TESTE(TesteMacrosPWX7)
#include "tst_macrospwx7.moc"
