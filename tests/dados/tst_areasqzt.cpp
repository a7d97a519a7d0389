/*
 * Stores rectangular areas, circular areas, audio messages and embedded points, then checks what
 * the reads return, field by field and in which order. The helpers build records whose values
 * would expose a swapped, narrowed or badly quoted column. Rows go in through the insert calls and
 * come back through the getters, except where a test reads the table directly to avoid depending
 * on a getter's order.
 */
#include "dados/auxiliardados.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>

namespace {
// The four coordinates differ, so exchanged columns show up. The login holds a quote, and the
// class lies above 2147483647, so signed 32-bit storage would change it: id 12 gives "op'12" and
// 4000000012.
dadosAreaQzt areaQzt(uint32_t id, const QString &nome)
{
    return dadosAreaQzt(id, nome, QStringLiteral("Descrição %1").arg(id), -23.25, -46.75, -23.5,
                        -46.5, QStringLiteral("op'%1").arg(id),
                        QStringLiteral("2024-01-02 03:04:05"), true, 4000000000u + id);
}

// Only id, name and rule vary; the rest is filler for the ordering, rule and clearing tests.
dadosAreaCircular areaCircular(uint32_t id, const QString &nome, uint32_t regra = 0)
{
    return dadosAreaCircular(id, nome, QStringLiteral("Descrição"), -23.25, -46.75, 150.5,
                             QStringLiteral("op"), QStringLiteral("2024-01-02"), regra, 77);
}

// Keeps the order of the read, which is what the ordering test compares.
QStringList nomesAreas(const QList<dadosAreaQzt> &areas)
{
    QStringList lista;
    for (const dadosAreaQzt &a : areas)
        lista << a.getNome();
    return lista;
}
} // namespace

// QZT areas, circular areas, QZT audio messages and points embedded in QZT equipment.
class TesteAreasQzt : public TesteLoja
{
    Q_OBJECT

private slots:
    void areaQztGravaCadaCampo();
    void areaQztAusenteEhRegistroVazio();
    void areaQztRepetidaDuasLinhas();
    void areasQztPorNomeSemCaixa();
    void remAreaQztSoDaqueleId();
    void circularGravaCadaCampo();
    void regraCircularInteira_data();
    void regraCircularInteira();
    void audioEPontosEmbarcadosPorId();
    void limparEsvazia();
};

void TesteAreasQzt::areaQztGravaCadaCampo()
{
    m_bd->insAreaQzt(areaQzt(12, QStringLiteral("Garagem 'Sul'")));
    QCOMPARE(m_bd->getErro(), QString());
    const dadosAreaQzt a = m_bd->getAreaQzt(12);
    QCOMPARE(a.getAreqztoid(), 12u);
    QCOMPARE(a.getNome(), QStringLiteral("Garagem 'Sul'"));
    QCOMPARE(a.getDescricao(), QStringLiteral("Descrição 12"));
    QCOMPARE(a.getLatitude1(), -23.25);
    QCOMPARE(a.getLongitude1(), -46.75);
    QCOMPARE(a.getLatitude2(), -23.5);
    QCOMPARE(a.getLongitude2(), -46.5);
    QCOMPARE(a.getLogin(), QStringLiteral("op'12"));
    QCOMPARE(a.getDtAlteracao(), QStringLiteral("2024-01-02 03:04:05"));
    QCOMPARE(a.getRegra(), true);
    QCOMPARE(a.getClasse(), 4000000012u);
    QCOMPARE(m_bd->getAreasQzt().size(), 1);
}

// Area 1 is stored so that a read ignoring the id would be noticed. An unknown id gives a record
// of zeros and empty texts without an error, so a caller can recognise it by its id of 0.
void TesteAreasQzt::areaQztAusenteEhRegistroVazio()
{
    m_bd->insAreaQzt(areaQzt(1, QStringLiteral("Um")));
    const dadosAreaQzt a = m_bd->getAreaQzt(2);
    QCOMPARE(a.getAreqztoid(), 0u);
    QCOMPARE(a.getNome(), QString());
    QCOMPARE(a.getLatitude2(), 0.0);
    QCOMPARE(a.getRegra(), false);
    QCOMPARE(a.getClasse(), 0u);
    QCOMPARE(m_bd->getErro(), QString());
}

// The insert adds a row without looking for the same id, so a reload has to clear the areas first
// or they appear twice.
void TesteAreasQzt::areaQztRepetidaDuasLinhas()
{
    m_bd->insAreaQzt(areaQzt(3, QStringLiteral("Três")));
    m_bd->insAreaQzt(areaQzt(3, QStringLiteral("Três")));
    QCOMPARE(m_bd->getAreasQzt().size(), 2);
}

// Plain byte order would give Bravo, Zulu, alfa, charlie, Ágata. Ignoring case for ASCII letters
// gives alfa, Bravo, charlie, Zulu, and the accented initial, being outside ASCII, stays last.
void TesteAreasQzt::areasQztPorNomeSemCaixa()
{
    const QStringList entrada{"Ágata", "charlie", "Zulu", "alfa", "Bravo"};
    // Ids follow the order of insertion, so neither of those orders could produce the expected
    // list by chance.
    for (int i = 0; i < entrada.size(); ++i)
        m_bd->insAreaQzt(areaQzt(uint32_t(i + 1), entrada.at(i)));
    QCOMPARE(nomesAreas(m_bd->getAreasQzt()),
             (QStringList{"alfa", "Bravo", "charlie", "Zulu", "Ágata"}));
    for (int i = 0; i < entrada.size(); ++i)
        m_bd->insAreaCircular(areaCircular(uint32_t(i + 1), entrada.at(i)));
    QStringList circulares;
    for (const dadosAreaCircular &a : m_bd->getAreasCircular())
        circulares << a.getNome();
    QCOMPARE(circulares, (QStringList{"alfa", "Bravo", "charlie", "Zulu", "Ágata"}));
}

void TesteAreasQzt::remAreaQztSoDaqueleId()
{
    for (uint32_t id : {4u, 5u, 6u})
        m_bd->insAreaQzt(areaQzt(id, QStringLiteral("A%1").arg(id)));
    m_bd->remAreaQzt(5);
    // Id 50 is not stored: removing it changes nothing and is no error.
    m_bd->remAreaQzt(50);
    QCOMPARE(m_bd->getErro(), QString());
    // The query sorts by id itself, so the check does not rest on the name order of getAreasQzt().
    QCOMPARE(auxiliar::linhas(*m_bd, "select areqztoid from area_qzt order by areqztoid"),
             (QList<QVariantList>{{4}, {6}}));
}

void TesteAreasQzt::circularGravaCadaCampo()
{
    // Id and class are both too large for a signed 32-bit integer and differ by one, so a
    // narrowing or a swap of the two would show.
    m_bd->insAreaCircular(dadosAreaCircular(
        4000000000u, QStringLiteral("Raio 'x'"), QStringLiteral("Descrição"), -23.25, -46.75, 150.5,
        QStringLiteral("op"), QStringLiteral("2024-01-02"), 1, 4000000001u));
    QCOMPARE(m_bd->getErro(), QString());
    const QList<dadosAreaCircular> areas = m_bd->getAreasCircular();
    QCOMPARE(areas.size(), 1);
    const dadosAreaCircular &a = areas.first();
    QCOMPARE(a.getIdArea(), 4000000000u);
    QCOMPARE(a.getNome(), QStringLiteral("Raio 'x'"));
    QCOMPARE(a.getDescricao(), QStringLiteral("Descrição"));
    QCOMPARE(a.getLatitude(), -23.25);
    QCOMPARE(a.getLongitude(), -46.75);
    QCOMPARE(a.getRaio(), 150.5);
    QCOMPARE(a.getLogin(), QStringLiteral("op"));
    QCOMPARE(a.getDataAlteracao(), QStringLiteral("2024-01-02"));
    QCOMPARE(a.getRegra(), 1u);
    QCOMPARE(a.getClasse(), 4000000001u);
}

// The last two values have the top bit set: through a signed 32-bit integer 0xFFFFFFFF would pass
// as -1.
void TesteAreasQzt::regraCircularInteira_data()
{
    QTest::addColumn<uint32_t>("regra");
    QTest::newRow("0") << 0u;
    QTest::newRow("1") << 1u;
    QTest::newRow("7") << 7u;
    QTest::newRow("0x80000000") << 0x80000000u;
    QTest::newRow("0xFFFFFFFF") << 0xFFFFFFFFu;
}

// The rule is a 32-bit value; reading it as a flag would turn 7 into 1.
void TesteAreasQzt::regraCircularInteira()
{
    QFETCH(uint32_t, regra);
    m_bd->insAreaCircular(areaCircular(1, QStringLiteral("C"), regra));
    // The fallback record carries rule 12345, which no data row uses. If the insert stored
    // nothing, the comparison fails even for rule 0, where a default record would match.
    QCOMPARE(m_bd->getAreasCircular().value(0, areaCircular(0, QString(), 12345)).getRegra(),
             regra);
}

// Ids are inserted as 7, 65535, 10 and expected as 7, 10, 65535. That is numeric order; as text,
// "10" and "65535" would both come before "7".
void TesteAreasQzt::audioEPontosEmbarcadosPorId()
{
    m_bd->insAudioQzt(7, QStringLiteral("Sete"));
    m_bd->insAudioQzt(65535, QStringLiteral("Último"));
    m_bd->insAudioQzt(10, QStringLiteral("D'ez"));
    m_bd->insPontoReferenciaEmbarcadoQzt(10, QStringLiteral("O'Higgins"));
    m_bd->insPontoReferenciaEmbarcadoQzt(2, QStringLiteral("Dois"));
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getAudioQzt(),
             (QList<QStringList>{{"7", "Sete"}, {"10", "D'ez"}, {"65535", "Último"}}));
    QCOMPARE(m_bd->getPontosReferenciaEmbarcadosQzt(),
             (QList<QStringList>{{"2", "Dois"}, {"10", "O'Higgins"}}));
}

// The error is checked before the reads and again after them, so an empty list counts as cleared
// only if no call reported a failure.
void TesteAreasQzt::limparEsvazia()
{
    m_bd->insAreaQzt(areaQzt(1, QStringLiteral("A")));
    m_bd->insAreaCircular(areaCircular(1, QStringLiteral("C")));
    m_bd->insAudioQzt(1, QStringLiteral("a"));
    m_bd->insPontoReferenciaEmbarcadoQzt(1, QStringLiteral("p"));
    m_bd->limparAreasQzt();
    m_bd->limparAreasCircular();
    m_bd->limparAudioQzt();
    m_bd->limparPontosReferenciaEmbarcadosQzt();
    QCOMPARE(m_bd->getErro(), QString());
    QVERIFY(m_bd->getAreasQzt().isEmpty());
    QVERIFY(m_bd->getAreasCircular().isEmpty());
    QVERIFY(m_bd->getAudioQzt().isEmpty());
    QVERIFY(m_bd->getPontosReferenciaEmbarcadosQzt().isEmpty());
    QCOMPARE(m_bd->getErro(), QString());
}

VELTO_REGISTRAR_TESTE(TesteAreasQzt)
#include "tst_areasqzt.moc"
