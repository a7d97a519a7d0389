#include "comum/ordemlocal.h"
#include "suporte/executor.h"

#include <QLocale>
#include <QTest>

// The order of many texts at once is the session's language's, not the machine's: the tests'
// machine runs in C, which puts capitals and accented letters apart, and only Spanish puts "ñ"
// after "n".
class TesteOrdemLocal : public QObject
{
    Q_OBJECT

private slots:
    void ordemDoIdiomaDaSessao_data()
    {
        QTest::addColumn<QLocale>("idioma");
        QTest::addColumn<QVector<int>>("posicoes");
        // The place of zeca, Nube, ana, Ñandú, Bruno, Álvaro and ana again among the six texts.
        const QVector<int> outros{5, 4, 1, 3, 2, 0, 1};
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << outros;
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << outros;
        QTest::newRow("es_AR") << QLocale(QLocale::Spanish, QLocale::Argentina)
                               << QVector<int>{5, 3, 1, 4, 2, 0, 1};
    }
    void ordemDoIdiomaDaSessao()
    {
        const auto u = [](const char *texto) { return QString::fromUtf8(texto); };
        QFETCH(QLocale, idioma);
        QFETCH(QVector<int>, posicoes);
        const QVector<QString> textos{u("zeca"),  u("Nube"),   u("ana"), u("Ñandú"),
                                      u("Bruno"), u("Álvaro"), u("ana")};
        const QLocale anterior;
        QLocale::setDefault(idioma);
        const QVector<int> obtidas = posicoesOrdemLocal(textos);
        QLocale::setDefault(anterior);
        QCOMPARE(obtidas, posicoes);
    }
};

VELTO_REGISTRAR_TESTE(TesteOrdemLocal)
#include "tst_ordemlocal.moc"
