/*
 * Exercises small lookup tables: terminal messages by model, reports, command groups and embedded
 * actions. Each test inserts rows and compares whole lists, so order and column count are checked
 * along with the values. The reads by id differ on an unknown id: reports give an empty list,
 * while groups and actions give a placeholder row.
 */
#include "dados/auxiliardados.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>

// Terminal messages, the report catalogue, command groups and embedded actions.
class TesteCatalogo : public TesteLoja
{
    Q_OBJECT

private slots:
    void init();

    void mensagensPorModelo_data();
    void mensagensPorModelo();
    void recarregarUmModeloMantemOsOutros();

    void relatorioGravaValoresExtremos();
    void relatoriosComOitoTextos();
    void relatorioPorId();

    void gruposDeComando();
    void ultimoGrupoEhSempreZero();

    void acoesEmbarcadas();
};

void TesteCatalogo::init()
{
    // The base slot creates the store that the inserts below need.
    TesteLoja::init();
    // Names and models are mixed on purpose: the order of insertion matches neither the sorted
    // list nor a grouping by model.
    m_bd->insMensagem_teclado(QStringLiteral("beta"), 0);
    m_bd->insMensagem_teclado(QStringLiteral("Alfa"), 1);
    m_bd->insMensagem_teclado(QStringLiteral("charlie's"), 2);
    m_bd->insMensagem_teclado(QStringLiteral("Bravo"), 2);
    m_bd->insMensagem_teclado(QStringLiteral("Ágil"), 0);
    m_bd->insMensagem_teclado(QStringLiteral("alfinete"), 2);
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteCatalogo::mensagensPorModelo_data()
{
    // A model of -1 asks for the messages of all models; from 0 up it is compared with the stored
    // one.
    QTest::addColumn<int>("modelo");
    QTest::addColumn<QStringList>("mensagens");

    // Ordered as if every ASCII letter were upper case; accented initials come last.
    QTest::newRow("todos") << -1
                           << QStringList{"Alfa", "alfinete", "beta", "Bravo", "charlie's", "Ágil"};
    QTest::newRow("KB60") << 0 << QStringList{"beta", "Ágil"};
    QTest::newRow("VLQR") << 1 << QStringList{"Alfa"};
    QTest::newRow("KB70") << 2 << QStringList{"alfinete", "Bravo", "charlie's"};
    QTest::newRow("sem mensagens") << 3 << QStringList{};
}

void TesteCatalogo::mensagensPorModelo()
{
    QFETCH(int, modelo);
    QFETCH(QStringList, mensagens);
    QCOMPARE(m_bd->getMensagensTeclado(modelo), mensagens);
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteCatalogo::recarregarUmModeloMantemOsOutros()
{
    // The clear takes a model: the three messages of model 2 go, those of 0 and 1 stay, and "Nova"
    // is then the single one of model 2.
    m_bd->limparMensagem_teclado(2);
    m_bd->insMensagem_teclado(QStringLiteral("Nova"), 2);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getMensagensTeclado(-1), (QStringList{"Alfa", "beta", "Nova", "Ágil"}));
}

// The numbers are the largest their widths hold, 4294967295 for 32 bits, 65535 for 16 and 255 for
// 8, plus a -1 that must keep its sign.
void TesteCatalogo::relatorioGravaValoresExtremos()
{
    m_bd->insRelatorio(4294967295u, QStringLiteral("Posições 'do dia'"), QStringLiteral("a|b,c|d"),
                       QStringLiteral("rel.png"), 255, 4294967295u, 65535, QStringLiteral("1,2"),
                       -1);
    QCOMPARE(m_bd->getErro(), QString());
    // The table is read directly because the report getters leave out the ninth column. With
    // "select *" the order of the table's columns is part of the check.
    QCOMPARE(auxiliar::linhas(*m_bd, "select * from relatorio"),
             (QList<QVariantList>{{4294967295ll, "Posições 'do dia'", "a|b,c|d", "rel.png", 255,
                                   4294967295ll, 65535, "1,2", -1}}));
}

// Reports come back in order of insertion, 3 before 1, as eight texts each. The ninth argument, 7
// and 8 here, is not among them.
void TesteCatalogo::relatoriosComOitoTextos()
{
    m_bd->insRelatorio(3, "Três", "p", "i.png", 1, 1, 0, "d", 7);
    m_bd->insRelatorio(1, "Um", "", "", 2, 0, 15, "", 8);
    QCOMPARE(m_bd->getRelatorios(),
             (QList<QStringList>{{"3", "Três", "p", "i.png", "1", "1", "0", "d"},
                                 {"1", "Um", "", "", "2", "0", "15", ""}}));
}

void TesteCatalogo::relatorioPorId()
{
    m_bd->insRelatorio(5, "A", "p", "i", 1, 1, 0, "d", 0);
    QCOMPARE(m_bd->getRelatorio(6), QStringList());
    QCOMPARE(m_bd->getRelatorio(5).size(), 8);
    // A repeated id adds a second row, and the read by id joins both into one flat list: 8 + 8 =
    // 16 texts, with the second name at 8 + 1 = 9.
    m_bd->insRelatorio(5, "B", "p", "i", 1, 1, 0, "d", 0);
    const QStringList dois = m_bd->getRelatorio(5);
    QCOMPARE(dois.size(), 16);
    QCOMPARE(dois.at(1), QStringLiteral("A"));
    QCOMPARE(dois.at(9), QStringLiteral("B"));
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteCatalogo::gruposDeComando()
{
    m_bd->insGrupoComando(9, QStringLiteral("Nove"), QStringLiteral("cfg'9"));
    m_bd->insGrupoComando(5, QStringLiteral("Cinco"), QStringLiteral("cfg5"));
    // The list keeps the order of insertion, 9 before 5, and is not sorted by id.
    QCOMPARE(m_bd->getGrupoComando(),
             (QList<QStringList>{{"9", "Nove", "cfg'9"}, {"5", "Cinco", "cfg5"}}));
    QCOMPARE(m_bd->getGrupoComando(5), (QStringList{"5", "Cinco", "cfg5"}));
    // A group that is not stored still gives a full row with the id asked for and a marker as its
    // name, so a caller can show it without a special case; no error is set.
    QCOMPARE(m_bd->getGrupoComando(6), (QStringList{"6", "[excluído]", ""}));
    m_bd->limparGrupoComando();
    QCOMPARE(m_bd->getGrupoComando(), QList<QStringList>());
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteCatalogo::ultimoGrupoEhSempreZero()
{
    QCOMPARE(m_bd->getGrupoComandoUltimo(), 0u);
    m_bd->insGrupoComando(5, QStringLiteral("Cinco"), QString());
    m_bd->insGrupoComando(9, QStringLiteral("Nove"), QString());
    QCOMPARE(m_bd->getGrupoComandoUltimo(), 0u);
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteCatalogo::acoesEmbarcadas()
{
    m_bd->insAcaoEmbarcada(2, QStringLiteral("Travar 'portas'"), QStringLiteral("op"));
    m_bd->insAcaoEmbarcada(1, QStringLiteral("Buzina"), QStringLiteral("adm"));
    QCOMPARE(m_bd->getAcaoEmbarcada(),
             (QList<QStringList>{{"2", "Travar 'portas'", "op"}, {"1", "Buzina", "adm"}}));
    QCOMPARE(m_bd->getAcaoEmbarcada(1), (QStringList{"1", "Buzina", "adm"}));
    // As with groups, an unknown id gives a placeholder row, here with a marker for the login too.
    QCOMPARE(m_bd->getAcaoEmbarcada(8), (QStringList{"8", "[excluído]", "[login]"}));
    m_bd->limparAcaoEmbarcada();
    QCOMPARE(m_bd->getAcaoEmbarcada(), QList<QStringList>());
    QCOMPARE(m_bd->getErro(), QString());
}

VELTO_REGISTRAR_TESTE(TesteCatalogo)
#include "tst_catalogo.moc"
