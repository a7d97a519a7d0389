#include "comum/ordemlocal.h"
#include "suporte/executor.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QTest>

#include <algorithm>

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

    // Many texts, added one by one as a long list's are: the places are those of a sort of the
    // distinct texts compared whole, texts the order holds equal sharing one, whatever the
    // count against the lengths the sort works in (a few hundred at a time, merged as they come).
    void muitosTextos_data()
    {
        QTest::addColumn<int>("quantidade");
        for (int quantidade : {1, 255, 256, 257, 1000, 5000})
            QTest::newRow(qPrintable(QString::number(quantidade))) << quantidade;
    }
    void muitosTextos()
    {
        QFETCH(int, quantidade);
        // Capitals, accents and repeats among them, in no order.
        static const char *const PREFIXOS[]
            = {"Placa", "placa", "Plácá", "PLACA", "Ônibus", "ônibus"};
        QVector<QString> textos;
        for (int i = 0; i < quantidade; ++i)
            textos << QString::fromUtf8(PREFIXOS[(i * 7) % 6]) + QString::number((i * 7919) % 997);
        QVector<QString> distintos = textos;
        std::sort(distintos.begin(), distintos.end());
        distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
        QCollator colacao{QLocale()};
        std::stable_sort(
            distintos.begin(), distintos.end(),
            [&](const QString &a, const QString &b) { return colacao.compare(a, b) < 0; });
        QHash<QString, int> lugar;
        for (int i = 0; i < distintos.size(); ++i)
            lugar.insert(distintos.at(i),
                         i > 0 && colacao.compare(distintos.at(i - 1), distintos.at(i)) == 0
                             ? lugar.value(distintos.at(i - 1))
                             : i);
        QVector<int> esperadas;
        for (const QString &t : qAsConst(textos))
            esperadas << lugar.value(t);
        QCOMPARE(posicoesOrdemLocal(textos), esperadas);
    }
};

VELTO_REGISTRAR_TESTE(TesteOrdemLocal)
#include "tst_ordemlocal.moc"
