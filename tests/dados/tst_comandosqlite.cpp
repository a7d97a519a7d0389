/*
 * Compares what ComandoSqlite stores with what Qt's own SQL layer stores, on a scratch table t
 * that init creates for each test. Both write through the same connection, and guardados reads the
 * result back as type and hexadecimal bytes, which shows differences a QString comparison would
 * hide. A command is prepared once, then each row takes three vincular calls in placeholder order,
 * a, b and n, and one executar, whose result says whether that row was stored. The tests repeat
 * this cycle with long, short, null, refused and over-bound rows.
 */
#include "dados/comandosqlite.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The login's bulk statements bind on SQLite's handle, beside Qt's own binding layer: what
// they store must be byte for byte what Qt stores, row after row on one statement, also
// after a row that failed.
class TesteComandoSqlite : public TesteLoja
{
    Q_OBJECT

private slots:
    void init();

    void textoGuardadoComoOQt_data();
    void textoGuardadoComoOQt();
    void linhasSeguidasNaoHerdamTextos();
    void linhaDepoisDeFalhaGuardaOsProprios();
    void valorAlemDosMarcadoresFalhaSoALinha();

private:
    // The false keeps Qt from opening the connection at this point: it is used as the store left
    // it.
    QSqlDatabase banco() const { return QSqlDatabase::database(m_bd->getNomeConexao(), false); }
    void executarSql(const QString &sql);
    // Each stored text as SQLite keeps it: its type and its bytes.
    QStringList guardados(const QString &coluna);
    bool preparar(ComandoSqlite &comando);
};

// Qt Test runs this before each test function and each data row. The plain create table would fail
// if t were still there, so the base init has to come first and supply a store without it.
void TesteComandoSqlite::init()
{
    TesteLoja::init();
    executarSql(QStringLiteral("create table t(a text, b text, n integer unique)"));
}

// A failed QVERIFY2 returns from this function only. The caller goes on, but the test is already
// marked as failed.
void TesteComandoSqlite::executarSql(const QString &sql)
{
    QSqlQuery query(banco());
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

QStringList TesteComandoSqlite::guardados(const QString &coluna)
{
    QStringList textos;
    QSqlQuery query(banco());
    // An empty text reads "text:" and an SQL null reads "null:", where toString would give an
    // empty string for both. The text ABC reads "text:414243". A failed query returns its error as
    // the only element, so the caller's comparison fails and prints it.
    if (!query.exec(
            QStringLiteral("select typeof(%1) || ':' || hex(%1) from t order by n").arg(coluna)))
        return {query.lastError().text()};
    while (query.next())
        textos << query.value(0).toString();
    return textos;
}

bool TesteComandoSqlite::preparar(ComandoSqlite &comando)
{
    return comando.preparar(banco(), QStringLiteral("insert into t(a, b, n) values (?, ?, ?)"));
}

void TesteComandoSqlite::textoGuardadoComoOQt_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("nulo") << QString();
    QTest::newRow("vazio") << QStringLiteral("");
    QTest::newRow("ascii") << QStringLiteral("ABC-1234");
    QTest::newRow("latin1") << QStringLiteral("São Paulo, Ñandú, Größe");
    QTest::newRow("tres bytes") << QStringLiteral("€ – 漢字 \uFFFD \uFFFF");
    QTest::newRow("par substituto") << QString::fromUtf8("rota \xF0\x9F\x9A\x9A fim");
    // A surrogate without its partner has no valid UTF-8 form, so the stored bytes depend on how
    // the converter replaces it.
    QTest::newRow("substituto sozinho")
        << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"));
    // The explicit length 3 keeps the zero and the b; without it the text would end at the zero.
    QTest::newRow("nul no meio") << QString::fromUtf16(u"a\0b", 3);
    QTest::newRow("longo") << QString(20000, QChar(0x00E9));
}

void TesteComandoSqlite::textoGuardadoComoOQt()
{
    QFETCH(QString, texto);
    QSqlQuery qt(banco());
    QVERIFY(qt.prepare(QStringLiteral("insert into t(a, b, n) values (?, ?, ?)")));
    // Qt binds a null QString as SQL NULL, while the command is expected to store it as empty
    // text. The reference row therefore gets a string that is empty but not null.
    qt.addBindValue(texto.isNull() ? QStringLiteral("") : texto);
    qt.addBindValue(QString());
    qt.addBindValue(1);
    QVERIFY2(qt.exec(), qPrintable(qt.lastError().text()));

    ComandoSqlite comando;
    QVERIFY2(preparar(comando), qPrintable(comando.erro()));
    comando.vincular(texto);
    comando.vincular(QString());
    comando.vincular(int64_t(2));
    QVERIFY2(comando.executar(), qPrintable(comando.erro()));

    // Row 1 came from Qt and row 2 from the command. Equality alone would also hold if both were
    // NULL, hence the check on the type.
    const QStringList a = guardados(QStringLiteral("a"));
    QCOMPARE(a.size(), 2);
    QCOMPARE(a.at(1), a.at(0));
    QVERIFY(a.at(1).startsWith(QLatin1String("text:")));
}

void TesteComandoSqlite::linhasSeguidasNaoHerdamTextos()
{
    ComandoSqlite comando;
    QVERIFY2(preparar(comando), qPrintable(comando.erro()));
    // Each row leaves something to inherit: 300 letters come before a two-letter text, and filled
    // columns before null ones. If an old binding survived, the null in the third row would read
    // back as "ab".
    const QList<QPair<QString, QString>> linhas{
        {QString(300, QLatin1Char('x')), QStringLiteral("Ônibus 12")},
        {QStringLiteral("ab"), QStringLiteral("c")},
        {QString(), QStringLiteral("Ação")},
        {QStringLiteral("z"), QString()},
    };
    int64_t n = 0;
    for (const auto &linha : linhas) {
        comando.vincular(linha.first);
        comando.vincular(linha.second);
        comando.vincular(++n);
        QVERIFY2(comando.executar(), qPrintable(comando.erro()));
    }
    QSqlQuery query(banco());
    QVERIFY(query.exec(QStringLiteral("select a, b from t order by n")));
    for (const auto &linha : linhas) {
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(),
                 linha.first.isNull() ? QStringLiteral("") : linha.first);
        QCOMPARE(query.value(1).toString(),
                 linha.second.isNull() ? QStringLiteral("") : linha.second);
    }
    QVERIFY(!query.next());
}

void TesteComandoSqlite::linhaDepoisDeFalhaGuardaOsProprios()
{
    ComandoSqlite comando;
    QVERIFY2(preparar(comando), qPrintable(comando.erro()));
    comando.vincular(QStringLiteral("primeira"));
    comando.vincular(QStringLiteral("um"));
    comando.vincular(int64_t(1));
    QVERIFY(comando.executar());
    // The same key again: the constraint refuses the row.
    comando.vincular(QStringLiteral("recusada, mais longa que as outras"));
    comando.vincular(QStringLiteral("dois"));
    comando.vincular(int64_t(1));
    QVERIFY(!comando.executar());
    QVERIFY2(comando.erro().contains(QLatin1String("UNIQUE")), qPrintable(comando.erro()));
    // These values must start again at the first placeholder, with nothing left from the refused
    // row.
    comando.vincular(QStringLiteral("terceira"));
    comando.vincular(QStringLiteral("três"));
    comando.vincular(int64_t(3));
    QVERIFY2(comando.executar(), qPrintable(comando.erro()));

    QCOMPARE(guardados(QStringLiteral("a")),
             (QStringList{QStringLiteral("text:")
                              + QString::fromLatin1(QByteArray("primeira").toHex().toUpper()),
                          QStringLiteral("text:")
                              + QString::fromLatin1(QByteArray("terceira").toHex().toUpper())}));
    // SQLite's hex gives capitals, hence toUpper. The expected value is "text:7472C3AA73", with
    // two bytes for the ê.
    QCOMPARE(guardados(QStringLiteral("b")).last(),
             QStringLiteral("text:")
                 + QString::fromLatin1(QStringLiteral("três").toUtf8().toHex().toUpper()));
}

void TesteComandoSqlite::valorAlemDosMarcadoresFalhaSoALinha()
{
    ComandoSqlite comando;
    QVERIFY2(preparar(comando), qPrintable(comando.erro()));
    comando.vincular(QStringLiteral("a"));
    comando.vincular(QStringLiteral("b"));
    comando.vincular(int64_t(1));
    // A fourth value for three placeholders. The failure is read from executar, and the row is not
    // stored although its first three values were complete.
    comando.vincular(QStringLiteral("a mais"));
    QVERIFY(!comando.executar());
    QCOMPARE(guardados(QStringLiteral("a")), QStringList());
    // Binding starts over after the failure, so this row is stored alone; 63 is the byte of the
    // letter c.
    comando.vincular(QStringLiteral("c"));
    comando.vincular(QStringLiteral("d"));
    comando.vincular(int64_t(2));
    QVERIFY2(comando.executar(), qPrintable(comando.erro()));
    QCOMPARE(guardados(QStringLiteral("a")), QStringList{QStringLiteral("text:63")});
}

VELTO_REGISTRAR_TESTE(TesteComandoSqlite)
#include "tst_comandosqlite.moc"
