/*
 * Checks how the store keeps holidays, holiday groups, justifications, time zones and languages.
 * Each test writes through the inherited m_bd, reads the rows back through its getters and then
 * reads getErro(), which stays empty unless a call was refused. Errors of several calls gather in
 * one text until it is read, so the order of calls and reads matters. The tests count on starting
 * with no holidays, groups, justifications or languages, while the time zones are already filled
 * in. Helpers in auxiliar look at the tables directly where the getters would hide how a value is
 * stored.
 */
#include "comum/stferiado.h"
#include "dados/auxiliardados.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <new>

namespace {
// Builds a record over memory full of garbage: a field without an initialiser keeps it.
template <typename T>
T sobreLixo()
{
    // The buffer needs the alignment of T, because placement new builds a T in it and a plain byte
    // array promises none.
    alignas(T) unsigned char memoria[sizeof(T)];
    // Any non-zero byte would do: an integer field left without an initialiser then reads back as
    // something other than the 0 the test expects.
    std::memset(memoria, 0xA5, sizeof memoria);
    // Written without parentheses on purpose: "new T()" would zero a record that has only an
    // implicit constructor, and a missing initialiser would go unnoticed.
    T *registro = new (memoria) T;
    // The copy is taken while the record is alive. The destructor is then called by hand, since an
    // object made by placement new has no delete, and the buffer goes away with the function.
    T copia = *registro;
    registro->~T();
    return copia;
}
} // namespace

// Holidays, justifications, time zones and languages.
class TesteFeriadosIdiomas : public TesteLoja
{
    Q_OBJECT

private slots:
    void registrosNascemZerados();

    void feriadoSubstituiPorId();
    void feriadoGuardaTextoLiteral_data();
    void feriadoGuardaTextoLiteral();
    void idQueNaoEhNumeroEhRecusado_data();
    void idQueNaoEhNumeroEhRecusado();
    void gruposDeFeriado();
    void substituicaoPorIndice();

    void justificativasSubstituidasEmLote();
    void justificativasDesencontradasSaoRecusadas();

    void fusosDaPlataforma();
    void fusoPorNome();

    void idiomas();
};

void TesteFeriadosIdiomas::registrosNascemZerados()
{
    const stFeriado feriado = sobreLixo<stFeriado>();
    QCOMPARE(feriado.id, 0);
    QCOMPARE(feriado.nome, QString());
    QVERIFY(feriado.data.isNull());
    const stJustificativa justificativa = sobreLixo<stJustificativa>();
    QCOMPARE(justificativa.id, 0);
    QCOMPARE(justificativa.nome, QString());
    const stIdioma idioma = sobreLixo<stIdioma>();
    QCOMPARE(idioma.getId(), uint16_t(0));
    QCOMPARE(idioma.getLocale(), QString());
}

void TesteFeriadosIdiomas::feriadoSubstituiPorId()
{
    // Id 1 is written twice. The second write replaces the first, and the row moves behind id 2
    // instead of keeping its place, which is why the expected list starts with "Ano Novo".
    m_bd->insFeriado("1", "10", "Natal", "25/12/2024");
    m_bd->insFeriado("2", "10", "Ano Novo", "01/01/2025");
    m_bd->insFeriado("1", "10", "Natal (véspera)", "24/12/2024");
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getFeriadosByGrupo(10),
             (QList<QStringList>{{"2", "Ano Novo", "01/01/2025"},
                                 {"1", "Natal (véspera)", "24/12/2024"}}));
    // The ids are stored as numbers, as the statement text did.
    QCOMPARE(auxiliar::valor(*m_bd, "select typeof(feroid) || typeof(ferfegoid) from feriado "
                                    "limit 1"),
             QVariant(QStringLiteral("integerinteger")));
}

void TesteFeriadosIdiomas::feriadoGuardaTextoLiteral_data()
{
    // Each text would come out changed, or break the statement, if it were pasted into SQL: %1 and
    // %2 are the markers of QString::arg, a quote ends a literal, and the last row closes the call
    // and adds a delete.
    QTest::addColumn<QString>("texto");
    QTest::newRow("marcador") << "Dia de %1";
    QTest::newRow("dois marcadores") << "%2 e %1";
    QTest::newRow("aspa") << "Dia d'O'Higgins";
    QTest::newRow("comando") << "x'); delete from feriado; --";
}

void TesteFeriadosIdiomas::feriadoGuardaTextoLiteral()
{
    QFETCH(QString, texto);
    // The same text goes in as name and as date, so the date column is also shown to be kept as
    // plain text, with no parsing.
    m_bd->insFeriado("5", "6", texto, texto);
    m_bd->insGrupoFeriado("6", texto);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getFeriadosByGrupo(6), (QList<QStringList>{{"5", texto, texto}}));
    QCOMPARE(m_bd->getGruposFeriado(), (QList<QStringList>{{"6", texto}}));
}

void TesteFeriadosIdiomas::idQueNaoEhNumeroEhRecusado_data()
{
    QTest::addColumn<QString>("id");
    // "1 or 1=1" begins with a digit, so it also catches a conversion that reads the leading
    // number and ignores the rest.
    QTest::newRow("vazio") << "";
    QTest::newRow("texto") << "abc";
    QTest::newRow("comando") << "1 or 1=1";
}

void TesteFeriadosIdiomas::idQueNaoEhNumeroEhRecusado()
{
    QFETCH(QString, id);
    // The bad id takes each place an id can have: the holiday's own, the holiday's group and the
    // group's own. The first two calls fail on feriado and the third on feriado_grupo.
    m_bd->insFeriado(id, "1", "Nome", "01/01/2025");
    m_bd->insFeriado("1", id, "Nome", "01/01/2025");
    m_bd->insGrupoFeriado(id, "Grupo");
    const QString erro = m_bd->getErro();
    // The text gathers one message per refused call, so the feriado message must appear exactly
    // twice.
    QCOMPARE(erro.count(QStringLiteral("Erro ao inserir dados na tabela feriado.\nDetalhes: "
                                       "Identificador inválido: ")),
             2);
    // The group's message comes last because it was the last call. It quotes the id as given, so
    // an empty id shows as a pair of quotes with nothing between.
    QVERIFY2(erro.endsWith(QStringLiteral("Erro ao inserir dados na tabela feriado_grupo.\n"
                                          "Detalhes: Identificador inválido: \"%1\".")
                               .arg(id)),
             qPrintable(erro));
    QCOMPARE(auxiliar::contar(*m_bd, "feriado"), 0);
    QCOMPARE(auxiliar::contar(*m_bd, "feriado_grupo"), 0);
}

void TesteFeriadosIdiomas::gruposDeFeriado()
{
    m_bd->insGrupoFeriado("3", "Nacionais");
    m_bd->insGrupoFeriado("4", "Municipais");
    // Group 3 is renamed by inserting it again, and like a holiday it then comes after group 4.
    m_bd->insGrupoFeriado("3", "Federais");
    m_bd->insFeriado("1", "3", "Natal", "25/12/2024");
    QCOMPARE(m_bd->getGruposFeriado(),
             (QList<QStringList>{{"4", "Municipais"}, {"3", "Federais"}}));
    // A group without holidays gives an empty list and is not an error.
    QCOMPARE(m_bd->getFeriadosByGrupo(4), QList<QStringList>());
    QCOMPARE(m_bd->getErro(), QString());
}

// A row replaced by its id is found through an index: a walk of the table at every row made
// a list of 50,000 holidays cost the square of its length.
void TesteFeriadosIdiomas::substituicaoPorIndice()
{
    m_bd->insGrupoFeriado("3", "Nacionais");
    m_bd->insFeriado("1", "3", "Natal", "25/12/2024");
    QCOMPARE(m_bd->getErro(), QString());
    // EXPLAIN QUERY PLAN only reports how SQLite would run the delete, so the rows stay. Both
    // deletes pick the row by its id.
    for (const QString &apagar : {QStringLiteral("delete from feriado where feroid = 1"),
                                  QStringLiteral("delete from feriado_grupo where fegoid = 3")}) {
        const QList<QVariantList> plano
            = auxiliar::linhas(*m_bd, QStringLiteral("EXPLAIN QUERY PLAN ") + apagar);
        // Must come before first(), which needs a list that is not empty.
        QVERIFY2(!plano.isEmpty(), qPrintable(apagar));
        // The last column of a plan row is its description. SQLite writes "USING" there when it
        // goes through an index or the primary key, while a plain walk of the table is just a
        // scan.
        const QString passo = plano.first().constLast().toString();
        QVERIFY2(passo.contains(QLatin1String("USING")), qPrintable(apagar + ": " + passo));
    }
}

void TesteFeriadosIdiomas::justificativasSubstituidasEmLote()
{
    m_bd->limparJustificativas();
    m_bd->insJustificativas({1, 2}, {"Atestado", "Folga"});
    m_bd->limparJustificativas();
    // The second batch replaces the first because the table is cleared before it; ids 1 and 2 must
    // be gone. The last name is a null QString, which must not stop the batch.
    m_bd->insJustificativas({3, 4, 5}, {"Médico", "Feriado 'local'", QString()});
    QCOMPARE(m_bd->getErro(), QString());
    const QList<stJustificativa> lista = m_bd->getJustificativas();
    QCOMPARE(lista.size(), 3);
    QCOMPARE(lista.at(0).id, 3);
    QCOMPARE(lista.at(0).nome, QStringLiteral("Médico"));
    QCOMPARE(lista.at(1).nome, QStringLiteral("Feriado 'local'"));
    QCOMPARE(lista.at(2).id, 5);
    // QString compares null and empty as equal, so this holds whichever of the two comes back.
    QCOMPARE(lista.at(2).nome, QString());
}

// The driver's batch would read past the end of the shorter list.
void TesteFeriadosIdiomas::justificativasDesencontradasSaoRecusadas()
{
    m_bd->insJustificativas({1, 2, 3}, {"Um"});
    QCOMPARE(m_bd->getErro(),
             QStringLiteral("Erro ao inserir dados na tabela JUSTIFICATIVA.\nDetalhes: "
                            "3 identificadores e 1 textos."));
    // The whole batch is refused: not even the first id, which has a text, is stored.
    QCOMPARE(auxiliar::contar(*m_bd, "justificativa"), 0);
    // Two empty lists have the same length, so this is accepted as nothing to do. The error read
    // above does not come back.
    m_bd->insJustificativas({}, {});
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteFeriadosIdiomas::fusosDaPlataforma()
{
    // The expected list comes from Qt at run time, because the zones differ from one platform to
    // another.
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    QCOMPARE(auxiliar::contar(*m_bd, "timezone"), ids.size());
    const QList<QTimeZone> fusos = m_bd->getListTimezone();
    QCOMPARE(fusos.size(), ids.size());
    QStringList nomes;
    for (const QTimeZone &fuso : fusos)
        nomes << QString::fromUtf8(fuso.id());
    // Both sides are compared as text. The sort goes by UTF-8 bytes, which is how SQLite orders
    // text by default; QString's own order goes by UTF-16 units.
    QStringList esperados;
    for (const QByteArray &id : ids)
        esperados << QString::fromUtf8(id);
    // In text order, whatever order the platform gave.
    std::sort(esperados.begin(), esperados.end(),
              [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    QCOMPARE(nomes, esperados);
}

void TesteFeriadosIdiomas::fusoPorNome()
{
    const QTimeZone fuso = m_bd->getTimeZoneById(QStringLiteral("America/Sao_Paulo"));
    QVERIFY(fuso.isValid());
    QCOMPARE(fuso.id(), QByteArray("America/Sao_Paulo"));
    // An unknown name gives an invalid zone and leaves no error, and a name with quotes is looked
    // up as it stands and matches nothing.
    QVERIFY(!m_bd->getTimeZoneById(QStringLiteral("Terra/Do_Nunca")).isValid());
    QVERIFY(!m_bd->getTimeZoneById(QStringLiteral("x' or '1'='1")).isValid());
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteFeriadosIdiomas::idiomas()
{
    // The ids go in out of order and id 3 goes in twice, so the list below shows both the ordering
    // and the replacement. Ids 0 and 1 are stored but must not be listed.
    m_bd->insIdioma(stIdioma(0, QStringLiteral("xx"), QStringLiteral("Zero")));
    m_bd->insIdioma(stIdioma(1, QStringLiteral("sistema"), QStringLiteral("Automático")));
    m_bd->insIdioma(stIdioma(4, QStringLiteral("en_GB"), QStringLiteral("English")));
    m_bd->insIdioma(stIdioma(2, QStringLiteral("pt_BR"), QStringLiteral("Português")));
    m_bd->insIdioma(stIdioma(3, QStringLiteral("es_AR"), QStringLiteral("Español")));
    m_bd->insIdioma(stIdioma(3, QStringLiteral("es_AR"), QStringLiteral("Español (Argentina)")));
    QCOMPARE(m_bd->getErro(), QString());

    QStringList lista;
    for (const stIdioma &idioma : m_bd->getListaIdiomas())
        lista << QStringLiteral("%1 %2 %3")
                     .arg(idioma.getId())
                     .arg(idioma.getLocale(), idioma.getNome());
    QCOMPARE(lista,
             (QStringList{"4 en_GB English", "3 es_AR Español (Argentina)", "2 pt_BR Português"}));

    // Id 1 is kept out of the list but can still be found by its id. An unknown id gives a blank
    // record with id 0.
    const stIdioma encontrado = m_bd->getIdiomaById(1);
    QCOMPARE(encontrado.getId(), uint16_t(1));
    QCOMPARE(encontrado.getLocale(), QStringLiteral("sistema"));
    const stIdioma ausente = m_bd->getIdiomaById(9);
    QCOMPARE(ausente.getId(), uint16_t(0));
    QCOMPARE(ausente.getNome(), QString());
    QCOMPARE(m_bd->getErro(), QString());
}

VELTO_REGISTRAR_TESTE(TesteFeriadosIdiomas)
#include "tst_feriadosidiomas.moc"
