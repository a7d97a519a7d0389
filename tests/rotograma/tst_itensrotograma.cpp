/*
 * Pins down the rules of the item keys and of the function that distributes links among groups. A
 * link carries a group id, an item letter, a type text and an item id; chaveDaRelacao turns it
 * into a key or into nothing, and aplicarRelacoes appends the resulting keys to groups that must
 * already be in the map. The tests go from the ordering of keys to the conversion of one link,
 * then to a whole list of them.
 */
#include "comum/gruporotograma.h"
#include "comum/relacaogrupopontoarea.h"
#include "rotograma/itensrotograma.h"
#include "suporte/executor.h"

#include <QTest>

namespace {

// Takes the item letter as a char so that rows can say 'P' or 'A'; the structure stores it as a
// byte.
RelacaoGrupoPontoArea relacao(uint32_t grupo, char tipoItem, const QString &tipo, uint32_t item)
{
    return {grupo, static_cast<uint8_t>(tipoItem), tipo, item};
}

chaveItemRotograma chave(const QString &tipo, uint32_t id)
{
    return {tipo, id};
}

} // namespace

// Needed so that both types can travel through the QVariant behind addColumn and QFETCH; the macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(RelacaoGrupoPontoArea)
Q_DECLARE_METATYPE(std::optional<chaveItemRotograma>)

// The keys by which the spoken-guide windows name points and areas, and how the server's
// links between groups and items fill the groups.
class TesteItensRotograma : public QObject
{
    Q_OBJECT

private slots:
    void chavesOrdenadasPorIdEDepoisPorTipo()
    {
        QMap<chaveItemRotograma, int> mapa;
        mapa.insert(chave(QStringLiteral("AREA"), 7), 0);
        mapa.insert(chave(QStringLiteral("PONTO"), 1), 0);
        mapa.insert(chave(QStringLiteral("CIRCULAR"), 1), 0);
        mapa.insert(chave(QStringLiteral("AREA QZT"), 1), 0);
        // An id with the top bit set must sort last. Compared as a signed number it would be
        // negative and come first.
        mapa.insert(chave(QStringLiteral("AREA"), 0x80000000u), 0);
        // Among the three keys with id 1 the type text decides: "AREA QZT", "CIRCULAR", "PONTO".
        // The id weighs more, so "AREA" with id 7 comes after all of them.
        const QList<chaveItemRotograma> esperado{
            chave(QStringLiteral("AREA QZT"), 1), chave(QStringLiteral("CIRCULAR"), 1),
            chave(QStringLiteral("PONTO"), 1), chave(QStringLiteral("AREA"), 7),
            chave(QStringLiteral("AREA"), 0x80000000u)};
        QCOMPARE(mapa.keys(), esperado);
        QVERIFY(chave(QStringLiteral("AREA"), 7) == chave(QStringLiteral("AREA"), 7));
        QVERIFY(!(chave(QStringLiteral("AREA"), 7) == chave(QStringLiteral("PONTO"), 7)));
    }

    void chaveDaRelacao_data()
    {
        QTest::addColumn<RelacaoGrupoPontoArea>("rel");
        QTest::addColumn<std::optional<chaveItemRotograma>>("esperada");
        using C = std::optional<chaveItemRotograma>;
        // For the letter P the type text is not read: "xyz" still gives a PONTO key.
        QTest::newRow("ponto, tipo ignorado")
            << relacao(1, 'P', QStringLiteral("xyz"), 5) << C(chave(QStringLiteral("PONTO"), 5));
        // The one area type whose key text differs from the link's: "QZT" becomes "AREA QZT".
        QTest::newRow("qzt") << relacao(1, 'A', QStringLiteral("QZT"), 6)
                             << C(chave(QStringLiteral("AREA QZT"), 6));
        QTest::newRow("poligono") << relacao(1, 'A', QStringLiteral("AREA"), 7)
                                  << C(chave(QStringLiteral("AREA"), 7));
        QTest::newRow("circular") << relacao(1, 'A', QStringLiteral("CIRCULAR"), 8)
                                  << C(chave(QStringLiteral("CIRCULAR"), 8));
        // An area link must name one of the known area types. "PONTO", an empty type and an
        // unknown item letter each give no key instead of a default one.
        QTest::newRow("area PONTO") << relacao(1, 'A', QStringLiteral("PONTO"), 9) << C();
        QTest::newRow("area vazia") << relacao(1, 'A', QString(), 9) << C();
        QTest::newRow("tipo desconhecido") << relacao(1, 'X', QStringLiteral("AREA"), 9) << C();
    }

    void chaveDaRelacao()
    {
        QFETCH(RelacaoGrupoPontoArea, rel);
        QFETCH(std::optional<chaveItemRotograma>, esperada);
        // The leading :: reaches the free function, which this slot of the same name would
        // otherwise hide.
        QCOMPARE(::chaveDaRelacao(rel), esperada);
    }

    void relacoesEnchemGruposEmOrdemEIgnoramGruposDesconhecidos()
    {
        GruposRotograma grupos;
        // Indexing creates the entries. They must exist before the links are applied, because
        // aplicarRelacoes does not add groups.
        grupos[10].id = 10;
        grupos[11].id = 11;
        aplicarRelacoes(grupos, {relacao(10, 'P', QString(), 3), relacao(10, 'P', QString(), 1),
                                 relacao(11, 'A', QStringLiteral("CIRCULAR"), 4),
                                 relacao(11, 'A', QStringLiteral("QZT"), 2),
                                 relacao(11, 'A', QStringLiteral("QZT"), 2),
                                 relacao(11, 'A', QStringLiteral("PONTO"), 9),
                                 relacao(99, 'P', QString(), 5)});
        // Group 99 was only named by a link, so it must not appear as a new entry.
        QCOMPARE(grupos.keys(), (QList<uint32_t>{10, 11}));
        // The order of the links is kept, 3 before 1, and not the sorted order of the keys.
        QCOMPARE(grupos[10].pontos, (QList<chaveItemRotograma>{chave(QStringLiteral("PONTO"), 3),
                                                               chave(QStringLiteral("PONTO"), 1)}));
        QVERIFY(grupos[10].areas.isEmpty());
        QVERIFY(grupos[11].pontos.isEmpty());
        // The repeated link to area 2 stays twice, while the area link of type "PONTO" gives no
        // key and is left out.
        QCOMPARE(grupos[11].areas,
                 (QList<chaveItemRotograma>{chave(QStringLiteral("CIRCULAR"), 4),
                                            chave(QStringLiteral("AREA QZT"), 2),
                                            chave(QStringLiteral("AREA QZT"), 2)}));
    }

    void grupoPadraoVazio()
    {
        // Nothing is assigned before the checks, so the number and the flag must get their zero
        // and false from the structures themselves.
        const grupoRotograma grupo;
        QVERIFY(grupo.nome.isEmpty());
        QCOMPARE(grupo.idLayout, 0u);
        QVERIFY(grupo.pontos.isEmpty() && grupo.areas.isEmpty());
        const itemRotograma item;
        QCOMPARE(item.vertices, 0);
        QVERIFY(!item.sentidoVia);
    }
};

VELTO_REGISTRAR_TESTE(TesteItensRotograma)
#include "tst_itensrotograma.moc"
