/*
 * Checks how the dados store keeps reference points and point-group layouts: writing, replacing,
 * filtered and ordered reading, removal, and what is reported when a row is refused. Points are
 * mostly built by ponto(), whose values follow from the id, so a full row can be predicted from
 * one number. Two slots use falhas::recusarQuando to make one chosen row fail inside a longer
 * load; they expect the other rows to be stored and the error to be still readable at the end. The
 * slots count on empty tables at their start.
 */
#include "dados/falhasdados.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>

namespace {
// Every field holds a value of its own, so a value read from the wrong column shows up.
dadosPontoReferencia ponto(uint32_t id, const QString &nome, uint8_t embarcado = 0)
{
    // Id 10 gives 100010, "Descrição 10" and "login'10", the values embarcadosComoTexto expects.
    // The coordinates are multiples of a quarter, which a double holds exactly, so they turn into
    // text without rounding. The quote in the login tests escaping on each insert.
    return dadosPontoReferencia(id, 100000 + id, nome, QStringLiteral("Descrição %1").arg(id),
                                -23.25, -46.75, -23.5, -46.5, QStringLiteral("1 2 3"), embarcado,
                                QStringLiteral("login'%1").arg(id), -7);
}

QStringList nomes(const QList<dadosPontoReferencia> &pontos)
{
    QStringList lista;
    for (const dadosPontoReferencia &p : pontos)
        lista << p.getNome();
    return lista;
}
} // namespace

// Reference points and point-group layouts.
class TestePontosReferencia : public TesteLoja
{
    Q_OBJECT

private slots:
    void gravaELeCadaCampo();
    void mesmoIdSubstitui();
    void pontoAusenteEhRegistroVazio();
    // Qt Test runs filtroELimite once for each row added here and finds this slot by the _data
    // suffix, so the two names change together.
    void filtroELimite_data();
    void filtroELimite();
    void nomesEmOrdemBinaria();
    void existeEmbarcado();
    void embarcadosComoTexto();
    void remPontoSoDaqueleId();
    void cargaEmBlocoContinuaAposRecusa();

    void layouts_data();
    void layouts();
    void layoutFalhaDeQualquerLinhaEhRelatada();
    void layoutPorId();
};

void TestePontosReferencia::gravaELeCadaCampo()
{
    // If pasted into the insert, the quote would close the literal and the delete would run; the
    // name must come back unchanged.
    const QString nome = QStringLiteral("Posto 'Central'); delete from ponto_referencia; --");
    // Both ids are above 2147483647, so passing through a signed 32-bit integer would turn
    // 4000000000 into -294967296.
    m_bd->insPontoReferencia(dadosPontoReferencia(
        4000000000u, 4000000001u, nome, QStringLiteral("Descrição"), -23.25, -46.75, -23.5, -46.5,
        QStringLiteral("a b c"), 1, QStringLiteral("op"), -7));
    QCOMPARE(m_bd->getErro(), QString());
    const dadosPontoReferencia p = m_bd->getPontoReferencia(4000000000u);
    QCOMPARE(p.getPoreoid(), 4000000000u);
    QCOMPARE(p.getIdEmbarcado(), 4000000001u);
    QCOMPARE(p.getNome(), nome);
    QCOMPARE(p.getDescricao(), QStringLiteral("Descrição"));
    QCOMPARE(p.getLatitude1(), -23.25);
    QCOMPARE(p.getLongitude1(), -46.75);
    QCOMPARE(p.getLatitude2(), -23.5);
    QCOMPARE(p.getLongitude2(), -46.5);
    QCOMPARE(p.getAcao(), QStringLiteral("a b c"));
    QCOMPARE(p.getEmbarcado(), uint8_t(1));
    QCOMPARE(p.getLogin(), QStringLiteral("op"));
    QCOMPARE(p.getJaFoiEmbarcado(), -7);
    QCOMPARE(p.nomeClasse(), QStringLiteral("dadosPontoReferencia"));
}

void TestePontosReferencia::mesmoIdSubstitui()
{
    m_bd->insPontoReferencia(ponto(9, QStringLiteral("Antigo")));
    m_bd->insPontoReferencia(ponto(9, QStringLiteral("Novo"), 1));
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, "ponto_referencia"), 1);
    QCOMPARE(m_bd->getPontoReferencia(9).getNome(), QStringLiteral("Novo"));
    QCOMPARE(m_bd->getPontoReferencia(9).getEmbarcado(), uint8_t(1));
}

// Another point is stored, so a read that ignored the id would return "Um". A missing id must give
// zeros and empty texts without raising an error.
void TestePontosReferencia::pontoAusenteEhRegistroVazio()
{
    m_bd->insPontoReferencia(ponto(1, QStringLiteral("Um")));
    const dadosPontoReferencia p = m_bd->getPontoReferencia(2);
    QCOMPARE(p.getPoreoid(), 0u);
    QCOMPARE(p.getNome(), QString());
    QCOMPARE(p.getLogin(), QString());
    QCOMPARE(p.getLatitude1(), 0.0);
    QCOMPARE(m_bd->getErro(), QString());
}

void TestePontosReferencia::filtroELimite_data()
{
    QTest::addColumn<bool>("somenteEmbarcados");
    QTest::addColumn<bool>("limitado");
    QTest::addColumn<int>("quantos");
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<QString>("ultimo");

    // 700 points named P000..P699, every third one on board (233 of them).
    QTest::newRow("todos") << false << false << 700 << "P000"
                           << "P699";
    QTest::newRow("limitado") << false << true << 600 << "P000"
                              << "P599";
    QTest::newRow("embarcados") << true << false << 233 << "P002"
                                << "P698";
    // The limit of 600 must apply after the filter. Cutting to P000..P599 first would leave 200
    // points on board, ending in P599, instead of 233 ending in P698.
    QTest::newRow("embarcados limitado") << true << true << 233 << "P002"
                                         << "P698";
}

// The numbers in the names are padded to three digits, so 7 becomes P007 and text order equals
// numeric order; unpadded, P10 would sort before P2.
void TestePontosReferencia::filtroELimite()
{
    QFETCH(bool, somenteEmbarcados);
    QFETCH(bool, limitado);
    QFETCH(int, quantos);
    QFETCH(QString, primeiro);
    QFETCH(QString, ultimo);

    // One transaction around the 700 inserts spares SQLite a commit for each of them.
    m_bd->openSqliteTransaction();
    // Inserted out of name order, so the order comes from the read.
    for (int i = 699; i >= 0; --i)
        m_bd->insPontoReferencia(ponto(uint32_t(i + 1),
                                       QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')),
                                       i % 3 == 2 ? 1 : 0));
    m_bd->commitSqliteTransaction();

    const QList<dadosPontoReferencia> pontos
        = m_bd->getPontosReferencia(somenteEmbarcados, limitado);
    QCOMPARE(m_bd->getErro(), QString());
    // Checked before first() and last(), which need a non-empty list: a failed comparison ends the
    // slot here.
    QCOMPARE(pontos.size(), quantos);
    QCOMPARE(pontos.first().getNome(), primeiro);
    QCOMPARE(pontos.last().getNome(), ultimo);
    if (somenteEmbarcados) {
        for (const dadosPontoReferencia &p : pontos)
            QCOMPARE(p.getEmbarcado(), uint8_t(1));
    }
}

// Insertion order would give alfa, Zulu, Bravo and a case-blind sort alfa, Bravo, Zulu, so the
// expected list fits neither.
void TestePontosReferencia::nomesEmOrdemBinaria()
{
    m_bd->insPontoReferencia(ponto(1, QStringLiteral("alfa")));
    m_bd->insPontoReferencia(ponto(2, QStringLiteral("Zulu")));
    m_bd->insPontoReferencia(ponto(3, QStringLiteral("Bravo")));
    // Unlike the route and area lists, no case folding: upper case sorts first.
    QCOMPARE(nomes(m_bd->getPontosReferencia(false, false)),
             (QStringList{"Bravo", "Zulu", "alfa"}));
}

void TestePontosReferencia::existeEmbarcado()
{
    QCOMPARE(m_bd->existePontosReferenciaEmb(), false);
    m_bd->insPontoReferencia(ponto(1, QStringLiteral("Fora"), 0));
    // A flag of 2 is stored but does not count as on board; the answer turns true only with the
    // flag at exactly 1.
    m_bd->insPontoReferencia(ponto(2, QStringLiteral("Dois"), 2));
    QCOMPARE(m_bd->existePontosReferenciaEmb(), false);
    m_bd->insPontoReferencia(ponto(3, QStringLiteral("Dentro"), 1));
    QCOMPARE(m_bd->existePontosReferenciaEmb(), true);
    QCOMPARE(m_bd->getErro(), QString());
}

void TestePontosReferencia::embarcadosComoTexto()
{
    // The first entry of the result is this header, in the same order as the values of the rows
    // after it.
    const QStringList cabecalho{"poreoid",       "poreid_embarcado", "porenome",
                                "poredescricao", "porelatitude1",    "porelongitude1",
                                "porelatitude2", "porelongitude2",   "poreacao",
                                "poreembarcado", "porelogin",        "porejafoiembarcado"};
    // The header is there even with no points, so the size of the result is the number of points
    // on board plus one.
    QCOMPARE(m_bd->getPontosReferenciaEmb(), QList<QStringList>{cabecalho});

    m_bd->insPontoReferencia(ponto(30, QStringLiteral("A"), 1));
    m_bd->insPontoReferencia(ponto(20, QStringLiteral("B"), 0));
    m_bd->insPontoReferencia(ponto(10, QStringLiteral("C"), 1));
    const QList<QStringList> linhas = m_bd->getPontosReferenciaEmb();
    QCOMPARE(linhas.size(), 3);
    // Id 10 comes before 30 although it was inserted last and its name C sorts after A, so neither
    // insertion nor name sets the order. Point 20 is not on board and is left out.
    QCOMPARE(linhas.at(1), (QStringList{"10", "100010", "C", "Descrição 10", "-23.25", "-46.75",
                                        "-23.5", "-46.5", "1 2 3", "1", "login'10", "-7"}));
    QCOMPARE(linhas.at(2).value(0), QStringLiteral("30"));
}

void TestePontosReferencia::remPontoSoDaqueleId()
{
    for (uint32_t id : {1u, 2u, 3u})
        m_bd->insPontoReferencia(ponto(id, QStringLiteral("P%1").arg(id)));
    m_bd->remPontoReferencia(2);
    // Removing an id that has no row is not an error and touches no other point.
    m_bd->remPontoReferencia(77);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::linhas(*m_bd, "select poreoid from ponto_referencia order by poreoid"),
             (QList<QVariantList>{{1}, {3}}));
    m_bd->limparPontosReferencia();
    QCOMPARE(auxiliar::contar(*m_bd, "ponto_referencia"), 0);
}

void TestePontosReferencia::cargaEmBlocoContinuaAposRecusa()
{
    // Makes the table refuse the point with id 500, in the middle of the load.
    QVERIFY(falhas::recusarQuando(*m_bd, "ponto_referencia", "new.poreoid = 500"));
    m_bd->openSqliteTransaction();
    for (uint32_t id = 1; id <= 1000; ++id)
        m_bd->insPontoReferencia(ponto(id, QStringLiteral("P%1").arg(id)));
    m_bd->commitSqliteTransaction();
    // Read after 500 further good inserts and the commit: later successes must not wipe out the
    // earlier failure, or a bulk load could lose a row unnoticed.
    const QString erro = m_bd->getErro();
    QVERIFY2(erro.startsWith(
                 QStringLiteral("Erro ao inserir dados na tabela ponto_referencia.\nDetalhes: ")),
             qPrintable(erro));
    QVERIFY(erro.contains(QLatin1String("linha recusada")));
    // The refusal costs its own row alone; the transaction is not rolled back, so 1000 - 1 points
    // remain.
    QCOMPARE(auxiliar::contar(*m_bd, "ponto_referencia"), 999);
}

void TestePontosReferencia::layouts_data()
{
    QTest::addColumn<QList<uint32_t>>("ids");
    QTest::addColumn<QStringList>("nomes");
    QTest::addColumn<QList<QStringList>>("guardados");
    QTest::addColumn<QString>("erro");

    // The start of the message used for too few names. That case is turned down as a whole: with 3
    // ids and 1 name not even the first pair is stored.
    const QString falha
        = QStringLiteral("Erro ao inserir dados na tabela layout_grupo_ponto.\nDetalhes: ");
    // The ids are neither rising nor falling, so getting 30, 10, 20 back shows that the layout
    // keeps the order given and is not sorted by id.
    QTest::newRow("pares na ordem")
        << QList<uint32_t>{30, 10, 20} << QStringList{"Trinta", "D'ez", "Vinte"}
        << QList<QStringList>{{"30", "Trinta"}, {"10", "D'ez"}, {"20", "Vinte"}} << QString();
    QTest::newRow("vazias") << QList<uint32_t>{} << QStringList{} << QList<QStringList>{}
                            << QString();
    // The names list used to be read past its end.
    QTest::newRow("menos nomes") << QList<uint32_t>{1, 2, 3} << QStringList{"Um"}
                                 << QList<QStringList>{}
                                 << falha + QStringLiteral("3 identificadores e 1 nomes.");
    // The ids set the number of rows; names beyond them are left over, not an error.
    QTest::newRow("mais nomes") << QList<uint32_t>{1} << QStringList{"Um", "Dois"}
                                << QList<QStringList>{{"1", "Um"}} << QString();
    // Pairs are made by position: 1 with "a", 2 with "b", and "c" is dropped.
    QTest::newRow("dois ids, tres nomes")
        << QList<uint32_t>{1, 2} << QStringList{"a", "b", "c"}
        << QList<QStringList>{{"1", "a"}, {"2", "b"}} << QString();
}

void TestePontosReferencia::layouts()
{
    QFETCH(QList<uint32_t>, ids);
    QFETCH(QStringList, nomes);
    QFETCH(QList<QStringList>, guardados);
    QFETCH(QString, erro);

    m_bd->limparLayoutGrupoPonto();
    m_bd->insLayoutGrupoPonto(ids, nomes);
    // Compared in full, since the detail holds nothing but the two counts; for a refused row the
    // slots check just the start and the refusal text.
    QCOMPARE(m_bd->getErro(), erro);
    QCOMPARE(m_bd->getLayoutGrupoPonto(), guardados);
}

void TestePontosReferencia::layoutFalhaDeQualquerLinhaEhRelatada()
{
    // Only the first row fails: testing after the last row alone would miss it.
    QVERIFY(falhas::recusarQuando(*m_bd, "layout_grupo_ponto", "new.lgpoid = 1"));
    // Unlike a shortage of names, a refused row does not stop the rest: 2 and 3 are still stored.
    m_bd->insLayoutGrupoPonto({1, 2, 3}, {"Um", "Dois", "Três"});
    const QString erro = m_bd->getErro();
    QVERIFY2(erro.startsWith(
                 QStringLiteral("Erro ao inserir dados na tabela layout_grupo_ponto.\nDetalhes: ")),
             qPrintable(erro));
    QVERIFY(erro.contains(QLatin1String("linha recusada")));
    QCOMPARE(m_bd->getLayoutGrupoPonto(), (QList<QStringList>{{"2", "Dois"}, {"3", "Três"}}));
}

// Given an id, getLayoutGrupoPonto returns that one row as id and name, or an empty list without
// an error when there is none. Asking for 6, the second row, catches a read that just takes the
// first.
void TestePontosReferencia::layoutPorId()
{
    m_bd->insLayoutGrupoPonto({5, 6}, {"Cinco", "Seis"});
    QCOMPARE(m_bd->getLayoutGrupoPonto(6), (QStringList{"6", "Seis"}));
    QCOMPARE(m_bd->getLayoutGrupoPonto(7), QStringList());
    QCOMPARE(m_bd->getErro(), QString());
}

VELTO_REGISTRAR_TESTE(TestePontosReferencia)
#include "tst_pontosreferencia.moc"
