/*
 * Checks how the store behind m_bd writes and reads routes, polygon areas and the points of both.
 * Tests insert rows, read them back as lists of strings and ask getErro whether a write failed;
 * helpers in auxiliar query the tables directly where the read format would hide something. Row
 * counts start from zero, so the tests rely on TesteLoja giving each one empty tables. The last
 * two load rows inside a transaction, opened before the inserts and committed before the checks.
 */
#include "dados/falhasdados.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>

namespace {
const QStringList CABECALHO_ROTAS{"rotoid",           "rotnome",        "rotraio",
                                  "rotquantveiculos", "rotquantpontos", "rotlogin"};
const QStringList CABECALHO_AREAS{"areoid",          "arenome",  "arequantpontos", "arelogin",
                                  "aredt_alteracao", "areregra", "areclasse"};

// The text padded with zeros to 102 places after the point.
QString com102Casas(const QString &texto)
{
    // The text must hold a point, since places are counted from it: "-23.5" has size 5 and its
    // point at 3, so 1 place, and gains 101 zeros. "0." has none and gains 102.
    const int casas = texto.size() - texto.indexOf(QLatin1Char('.')) - 1;
    return texto + QString(102 - casas, QLatin1Char('0'));
}
} // namespace

// Routes, polygon areas and their points.
class TesteRotasAreas : public TesteLoja
{
    Q_OBJECT

private slots:
    void tabelasVaziasDaoSoOCabecalho();
    void ausenteDaLinhaSubstituta();
    void rotasPorNomeSemCaixa();
    void idRepetidoJuntaAsLinhas();
    void areasGravamCadaColuna();
    void coordenadasCom102Decimais_data();
    void coordenadasCom102Decimais();
    void ordemDosPontos();
    void pontosEmPartes();
    void textosGuardadosSemMudanca();
    void limparApagaSoSuaTabela();
    void cargaEmBlocoNumaTransacao();
    void linhaRecusadaNaoParaOBloco();
};

// Route and area reads return their header as row 0 even with no rows, which is why other tests
// start at row 1. The point reads have no header and return an empty list.
void TesteRotasAreas::tabelasVaziasDaoSoOCabecalho()
{
    QCOMPARE(m_bd->getRotas(), QList<QStringList>{CABECALHO_ROTAS});
    QCOMPARE(m_bd->getAreas(), QList<QStringList>{CABECALHO_AREAS});
    QCOMPARE(m_bd->getPontosRota(), QList<QStringList>());
    QCOMPARE(m_bd->getPontosArea(), QList<QStringList>());
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteRotasAreas::ausenteDaLinhaSubstituta()
{
    m_bd->insRota(1, QStringLiteral("Uma"), 10, 2, 3, QStringLiteral("op"));
    m_bd->insArea(1, QStringLiteral("Uma"), 4, QStringLiteral("op"), QString(), 0, 0);
    QCOMPARE(m_bd->getRota(99), (QStringList{"99", "[excluído]", "0", "0", "0", "[login]"}));
    // 4294967295 is the largest 32-bit unsigned id; through a signed type it would come back as
    // -1.
    QCOMPARE(m_bd->getArea(4294967295u), (QStringList{"4294967295", "[excluído]", "0", "[login]"}));
    QCOMPARE(m_bd->getErro(), QString());
}

// Neither insertion order nor a case-sensitive sort gives the expected list: the latter would put
// Bravo before alfa.
void TesteRotasAreas::rotasPorNomeSemCaixa()
{
    m_bd->insRota(1, QStringLiteral("charlie"), 1, 1, 1, QStringLiteral("a"));
    m_bd->insRota(2, QStringLiteral("Ágata"), 1, 1, 1, QStringLiteral("a"));
    m_bd->insRota(3, QStringLiteral("Bravo"), 1, 1, 1, QStringLiteral("a"));
    m_bd->insRota(4, QStringLiteral("alfa"), 4294967295u, 65535, 65535, QStringLiteral("b"));
    m_bd->insArea(1, QStringLiteral("zulu"), 1, QString(), QString(), 1, 1);
    m_bd->insArea(2, QStringLiteral("Yankee"), 1, QString(), QString(), 1, 1);
    QCOMPARE(m_bd->getErro(), QString());

    const QList<QStringList> rotas = m_bd->getRotas();
    QStringList nomes;
    for (const QStringList &rota : rotas.mid(1))
        nomes << rota.at(1);
    // upper() folds ASCII only: the accented initial sorts after every ASCII letter.
    QCOMPARE(nomes, (QStringList{"alfa", "Bravo", "charlie", "Ágata"}));
    QCOMPARE(rotas.at(1), (QStringList{"4", "alfa", "4294967295", "65535", "65535", "b"}));
    QCOMPARE(m_bd->getAreas().at(1).at(1), QStringLiteral("Yankee"));
}

// A repeated rotoid adds a row instead of replacing the first, and getRota strings the fields of
// both rows into one flat list of 12. Positions 0 to 5 hold the first row.
void TesteRotasAreas::idRepetidoJuntaAsLinhas()
{
    m_bd->insRota(5, QStringLiteral("A"), 1, 2, 3, QStringLiteral("x"));
    m_bd->insRota(5, QStringLiteral("B"), 4, 5, 6, QStringLiteral("y"));
    QCOMPARE(m_bd->getRota(5),
             (QStringList{"5", "A", "1", "2", "3", "x", "5", "B", "4", "5", "6", "y"}));
}

void TesteRotasAreas::areasGravamCadaColuna()
{
    m_bd->insArea(70000, QStringLiteral("Pátio"), 12, QStringLiteral("operador"),
                  QStringLiteral("2024-03-01 10:11:12"), 1, 4000000000u);
    QCOMPARE(m_bd->getErro(), QString());
    // The full read gives all seven columns, getArea below just the first four. 4000000000 is
    // above 2147483647, so a signed 32-bit field would turn it negative.
    QCOMPARE(m_bd->getAreas().value(1), (QStringList{"70000", "Pátio", "12", "operador",
                                                     "2024-03-01 10:11:12", "1", "4000000000"}));
    QCOMPARE(m_bd->getArea(70000), (QStringList{"70000", "Pátio", "12", "operador"}));
    // The rule is stored as a number, as the table's affinity did with the quoted text.
    QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("select typeof(areregra) from area")),
             QVariant(QStringLiteral("integer")));
}

// Qt Test runs this slot first, then calls coordenadasCom102Decimais once for each row, which
// pairs a double with its expected text.
void TesteRotasAreas::coordenadasCom102Decimais_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");

    QTest::newRow("-23.5") << -23.5 << QStringLiteral("-23.5") + QString(101, QLatin1Char('0'));
    // The exact binary value, not the 17 digits that round-trip.
    QTest::newRow("0.1") << 0.1
                         << com102Casas(QStringLiteral("0.1000000000000000055511151231257827021"
                                                       "181583404541015625"));
    QTest::newRow("-46.633308") << -46.633308
                                << com102Casas(QStringLiteral(
                                       "-46.633307999999999537976691499352455139160156250"));
    QTest::newRow("sem expoente") << 1e20 << com102Casas(QStringLiteral("100000000000000000000."));
    QTest::newRow("zero") << 0.0 << com102Casas(QStringLiteral("0."));
    // The first digit other than zero comes about 300 places after the point, far past place 102,
    // so the text equals that of zero.
    QTest::newRow("minúsculo") << 1e-300 << com102Casas(QStringLiteral("0."));
}

void TesteRotasAreas::coordenadasCom102Decimais()
{
    QFETCH(double, valor);
    QFETCH(QString, texto);

    // glibc itself gives these digits...
    QCOMPARE(auxiliar::printf102(valor), texto);

    // ...and so do both point reads, whatever the locale the application took.
    m_bd->insPontoRota(1, QStringLiteral("P"), 30, valor, -46.5);
    m_bd->insPontoArea(1, valor, -46.5);
    QCOMPARE(m_bd->getErro(), QString());
    const QStringList rota = m_bd->getPontosRota().value(0);
    const QStringList area = m_bd->getPontosArea().value(0);
    QCOMPARE(rota.value(3), texto);
    // printf102 can supply this expected text because it was checked against the data row above.
    QCOMPARE(rota.value(4), auxiliar::printf102(-46.5));
    // An area point has just its id before the coordinates, so latitude is field 1 here and field
    // 3 in a route point.
    QCOMPARE(area.value(1), texto);
    QCOMPARE(area.value(2), auxiliar::printf102(-46.5));
    // The stored value is the double itself.
    QCOMPARE(auxiliar::valor(*m_bd, "select ponlatitude from pontos_rota").toDouble(), valor);
}

// Route points come back from the highest index to the lowest, area points the other way.
// Inserting 2, 1, 3 keeps insertion order from matching either result.
void TesteRotasAreas::ordemDosPontos()
{
    for (uint16_t i : {2, 1, 3}) {
        m_bd->insPontoRota(i, QStringLiteral("P%1").arg(i), 10u * i, -23.5, -46.5);
        m_bd->insPontoArea(i, -23.5, -46.5);
    }
    QStringList rota, area;
    for (const QStringList &ponto : m_bd->getPontosRota())
        rota << ponto.at(0);
    for (const QStringList &ponto : m_bd->getPontosArea())
        area << ponto.at(0);
    QCOMPARE(rota, (QStringList{"3", "2", "1"}));
    QCOMPARE(area, (QStringList{"1", "2", "3"}));
    QCOMPARE(m_bd->getPontosRota().at(0).mid(0, 3), (QStringList{"3", "P3", "30"}));
}

// Read a part at a time, the points come as the whole read gives them, each once, equal indexes
// included; the count is the whole read's.
void TesteRotasAreas::pontosEmPartes()
{
    for (uint16_t i : {5, 2, 7, 2, 1, 9, 3})
        m_bd->insPontoRota(i, QStringLiteral("P%1").arg(i), 10, -23.5, -46.5);
    QCOMPARE(m_bd->contarPontosRota(), 7);
    QList<QStringList> partes;
    int leituras = 0;
    // The arguments are the offset and the size of a part. Seven points come as 3, 3 and 1, and
    // the short part ends the loop. A total that is a multiple of 3 would take one more, empty
    // read.
    for (int inicio = 0;; inicio += 3) {
        const QList<QStringList> parte = m_bd->getPontosRota(inicio, 3);
        ++leituras;
        QVERIFY(parte.size() <= 3);
        partes += parte;
        if (parte.size() < 3)
            break;
    }
    QCOMPARE(leituras, 3);
    QStringList indices;
    for (const QStringList &ponto : partes)
        indices << ponto.at(0);
    QCOMPARE(indices, (QStringList{"9", "7", "5", "3", "2", "2", "1"}));
    QCOMPARE(partes.size(), m_bd->getPontosRota().size());
    QVERIFY(m_bd->getPontosRota(7, 3).isEmpty());
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteRotasAreas::textosGuardadosSemMudanca()
{
    // Pasted into an SQL literal, the quotes would close it and the rest would run as a second
    // statement. The text must come back character for character.
    const QString perigoso = QStringLiteral("D'Oeste'); delete from rota; --");
    m_bd->insRota(1, perigoso, 1, 1, 1, perigoso);
    m_bd->insPontoRota(1, perigoso, 1, 0, 0);
    m_bd->insArea(1, perigoso, 1, perigoso, perigoso, 0, 0);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getRota(1).value(1), perigoso);
    QCOMPARE(m_bd->getRota(1).value(5), perigoso);
    QCOMPARE(m_bd->getPontosRota().value(0).value(1), perigoso);
    QCOMPARE(m_bd->getAreas().value(1).mid(1, 4), (QStringList{perigoso, "1", perigoso, perigoso}));
    // Empty texts are stored as texts.
    m_bd->insRota(2, QString(), 1, 1, 1, QString());
    // A default QString is null in Qt; typeof would give 'null' here had it been bound as SQL
    // NULL.
    QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("select typeof(rotnome) from rota where "
                                                   "rotoid = 2")),
             QVariant(QStringLiteral("text")));
}

// Each points table is cleared while its parent row still exists, so the counts show that the
// clear does not reach the parent table.
void TesteRotasAreas::limparApagaSoSuaTabela()
{
    m_bd->insRota(1, QStringLiteral("R"), 1, 1, 1, QString());
    m_bd->insPontoRota(1, QString(), 1, 1, 1);
    m_bd->insArea(1, QStringLiteral("A"), 1, QString(), QString(), 0, 0);
    m_bd->insPontoArea(1, 1, 1);

    m_bd->limparPontosRota();
    QCOMPARE(auxiliar::contar(*m_bd, "pontos_rota"), 0);
    QCOMPARE(auxiliar::contar(*m_bd, "rota"), 1);
    m_bd->limparRotas();
    QCOMPARE(auxiliar::contar(*m_bd, "rota"), 0);
    m_bd->limparPontosArea();
    QCOMPARE(auxiliar::contar(*m_bd, "pontos_area"), 0);
    QCOMPARE(auxiliar::contar(*m_bd, "area"), 1);
    m_bd->limparAreas();
    QCOMPARE(auxiliar::contar(*m_bd, "area"), 0);
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteRotasAreas::cargaEmBlocoNumaTransacao()
{
    constexpr int PONTOS = 3000;
    // The second pass clears and reloads, so the table must end with 3000 points, not 6000.
    for (int bloco = 0; bloco < 2; ++bloco) {
        m_bd->limparPontosRota();
        m_bd->openSqliteTransaction();
        for (int i = 0; i < PONTOS; ++i)
            m_bd->insPontoRota(uint16_t(i), QStringLiteral("P%1").arg(i), uint32_t(i),
                               -23.0 - i / 1e4, -46.0 - i / 1e4);
        m_bd->commitSqliteTransaction();
    }
    QCOMPARE(m_bd->getErro(), QString());
    const QList<QStringList> pontos = m_bd->getPontosRota();
    QCOMPARE(pontos.size(), PONTOS);
    // Reads run from the highest index down, so the last point loaded comes first and point 0, at
    // latitude -23.0, comes last.
    QCOMPARE(pontos.first().mid(0, 3), (QStringList{"2999", "P2999", "2999"}));
    QCOMPARE(pontos.last().value(3), auxiliar::printf102(-23.0));
}

// The statement kept for the chunk goes on after a refused row: the rows after it are stored,
// and each refusal is reported on its own.
void TesteRotasAreas::linhaRecusadaNaoParaOBloco()
{
    QVERIFY(falhas::recusarQuando(*m_bd, "rota", "new.rotoid in (2, 3)"));
    m_bd->openSqliteTransaction();
    // Ids 2 and 3 are refused while the transaction is open; 4 and 5 must still go in through it,
    // and the commit keeps 1, 4 and 5.
    for (uint32_t id = 1; id <= 5; ++id)
        m_bd->insRota(id, QStringLiteral("R%1").arg(id), 1, 1, 1, QString());
    m_bd->commitSqliteTransaction();

    const QString mensagem = QStringLiteral("Erro ao inserir dados na tabela rota.\nDetalhes: ");
    const QString erro = m_bd->getErro();
    // getErro gathers the failures of the whole chunk, so the head of the message appears once for
    // each refused id.
    QCOMPARE(erro.count(mensagem), 2);
    QVERIFY2(erro.startsWith(mensagem) && erro.contains(QLatin1String("linha recusada")),
             qPrintable(erro));
    QCOMPARE(auxiliar::linhas(*m_bd, "select rotoid from rota order by rotoid"),
             (QList<QVariantList>{{1}, {4}, {5}}));
}

VELTO_REGISTRAR_TESTE(TesteRotasAreas)
#include "tst_rotasareas.moc"
