/*
 * Stores report positions through m_bd and checks the text table that getRelatorioPosicoes() gives
 * back, where row 0 holds the titles and data starts at row 1. The tests insert rows and then use
 * fixed row numbers and counts, so each run, including each row of a data table, needs an empty
 * report at its start. They cover the conversion of dates and temperatures, the order of rows,
 * reading a part of the report and clearing it.
 */
#include "dados/auxiliardados.h"
#include "dados/lojasemeada.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>

#include <algorithm>

namespace {
// Only the values that the tests vary are parameters. The fixed ones form pairs that are easy to
// confuse: battery 12 against "13,8V", gps 3 against "Gps2", and temperatures -125 and -124. The
// quotes in the street name must come through storage unchanged.
dadosRelatorioPosicoes posicao(const QString &data,
                               const QString &temperatura1 = QStringLiteral("21"),
                               double latitude = -23.5)
{
    return dadosRelatorioPosicoes(
        data, 80, 1, 0, 12, latitude, -46.625, QStringLiteral("SP"), QStringLiteral("São Paulo"),
        QStringLiteral("Rua 'A'"), QStringLiteral("Centro"), 100, 1, 0, 3, 2200,
        QStringLiteral("Ponto"), 123456, temperatura1, QStringLiteral("-125"),
        QStringLiteral("13,8V"), QStringLiteral("Gps2"), QStringLiteral("-124"));
}
} // namespace

// The position report: rows appended one by one and read back as texts under a fixed header.
class TesteRelatorioPosicoes : public TesteLoja
{
    Q_OBJECT

private slots:
    void tabelaVaziaDevolveSoOCabecalho()
    {
        const auto linhas = m_bd->getRelatorioPosicoes();
        QCOMPARE(linhas.size(), 1);
        // The title of the ninth column contains a soft hyphen after the "í". It is normally
        // invisible, so the escapes matter: the plain spelling looks the same but does not compare
        // equal.
        QCOMPARE(linhas.first(),
                 (QStringList{"Data", "Velocidade", "Ignição", "Bloqueio", "Bateria", "Latitude",
                              "Longitude", "Estado", QString::fromUtf8("Munic\u00ed\u00adpio"),
                              "Rua", "Bairro", "Número", "Satélite", "Memória", "GPS",
                              "Ponto Ref. Emb.", "Temp. 1", "Temp. 2", "Temp. 3"}));
        QCOMPARE(m_bd->getErro(), QString());
    }

    // Follows one row through all 19 columns. The stored date comes back with the day first, and
    // numbers come back as text.
    void linhaNaOrdemDoCabecalho()
    {
        m_bd->insRelatorioPosicoes(posicao(QStringLiteral("2024-03-05 14:07:09")));
        QCOMPARE(m_bd->getErro(), QString());
        const auto linhas = m_bd->getRelatorioPosicoes();
        QCOMPARE(linhas.size(), 2);
        // "Bateria" shows bateria2 and "GPS" gps2; the -125 of temperature 2 is no reading.
        QCOMPARE(linhas.at(1), (QStringList{"05-03-2024 14:07:09", "80", "1", "0", "13,8V", "-23.5",
                                            "-46.625", "SP", "São Paulo", "Rua 'A'", "Centro",
                                            "100", "1", "0", "Gps2", "Ponto", "21", "", "-124"}));
        // Stored but not reported.
        QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select bateria, gps, rpm, hodometro "
                                                        "from relatorio_posicoes")),
                 (QList<QVariantList>{{12, 3, 2200, 123456}}));
    }

    // Stored dates may have a space or a T before the time. Anything else, even a date without a
    // time, is shown as an empty cell.
    void datas_data()
    {
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<QString>("exibida");
        QTest::newRow("com espaço") << "2024-03-05 14:07:09"
                                    << "05-03-2024 14:07:09";
        QTest::newRow("com T") << "2024-12-31T23:59:58"
                               << "31-12-2024 23:59:58";
        QTest::newRow("vazia") << ""
                               << "";
        QTest::newRow("outro formato") << "05/03/2024 14:07:09"
                                       << "";
        QTest::newRow("dia impossível") << "2024-02-30 10:00:00"
                                        << "";
        QTest::newRow("sem hora") << "2024-03-05"
                                  << "";
    }

    void datas()
    {
        QFETCH(QString, gravada);
        QFETCH(QString, exibida);
        m_bd->insRelatorioPosicoes(posicao(gravada));
        // A row whose date cannot be read is still listed; otherwise at(1) would be out of range.
        QCOMPARE(m_bd->getRelatorioPosicoes().at(1).at(0), exibida);
    }

    // Only -125 stands for "no reading" and is blanked. Its neighbour -124 is a real value, and
    // text that is not a number passes through unchanged.
    void temperaturasSemLeitura_data()
    {
        QTest::addColumn<QString>("temperatura");
        QTest::addColumn<QString>("celula");
        QTest::newRow("-125") << "-125"
                              << "";
        QTest::newRow("-124") << "-124"
                              << "-124";
        QTest::newRow("texto") << "n/d"
                               << "n/d";
    }

    void temperaturasSemLeitura()
    {
        QFETCH(QString, temperatura);
        QFETCH(QString, celula);
        m_bd->insRelatorioPosicoes(posicao(QStringLiteral("2024-03-05 14:07:09"), temperatura));
        // Column 16 is "Temp. 1", counted from 0.
        QCOMPARE(m_bd->getRelatorioPosicoes().at(1).at(16), celula);
    }

    // Rows keep their insertion order even when an earlier date follows a later one, and identical
    // rows are not merged: three inserts give four lines with the titles.
    void ordemDeInsercaoERepetidas()
    {
        m_bd->insRelatorioPosicoes(posicao(QStringLiteral("2024-03-05 10:00:00")));
        m_bd->insRelatorioPosicoes(posicao(QStringLiteral("2024-03-04 10:00:00")));
        m_bd->insRelatorioPosicoes(posicao(QStringLiteral("2024-03-05 10:00:00")));
        const auto linhas = m_bd->getRelatorioPosicoes();
        QCOMPARE(linhas.size(), 4);
        QCOMPARE(linhas.at(1).at(0), QStringLiteral("05-03-2024 10:00:00"));
        QCOMPARE(linhas.at(2).at(0), QStringLiteral("04-03-2024 10:00:00"));
        QCOMPARE(linhas.at(3), linhas.at(1));
    }

    void coordenadasVoltamComoForamGravadas()
    {
        const double latitude = -23.550519812345678;
        m_bd->insRelatorioPosicoes(
            posicao(QStringLiteral("2024-03-05 10:00:00"), QStringLiteral("1"), latitude));
        // QCOMPARE accepts a relative difference of about 1e-12 between doubles. Text cut to six
        // decimals, -23.550520, would be off by about 2e-7 and fail.
        QCOMPARE(m_bd->getRelatorioPosicoes().at(1).at(5).toDouble(), latitude);
    }

    // The expected counts assume the seven rows stored by partes(). Starting at 5, only rows 5 and
    // 6 remain, so asking for 100 gives 2; negative arguments give nothing.
    void partes_data()
    {
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("esperadas");
        QTest::newRow("do inicio") << 0 << 3 << 3;
        QTest::newRow("do meio ao fim") << 5 << 100 << 2;
        QTest::newRow("alem do fim") << 7 << 10 << 0;
        QTest::newRow("negativos") << -4 << -1 << 0;
    }

    // A part of the report is those rows of the whole, in the order they were stored, without
    // the titles.
    void partes()
    {
        QFETCH(int, inicio);
        QFETCH(int, quantidade);
        QFETCH(int, esperadas);
        // Hours 10 to 16 have two digits, so the text is a valid time without padding.
        for (int hora = 10; hora < 17; ++hora)
            m_bd->insRelatorioPosicoes(posicao(QStringLiteral("2024-03-05 %1:00:00").arg(hora)));
        const auto todas = m_bd->getRelatorioPosicoes();
        const auto parte = m_bd->getRelatorioPosicoes(inicio, quantidade);
        // The 1 skips the titles: start 5 becomes mid(6, 2). The expected count is passed, not
        // quantidade, because mid() takes a length of -1 as "up to the end".
        QCOMPARE(parte, todas.mid(1 + std::max(0, inicio), esperadas));
        QCOMPARE(m_bd->getErro(), QString());
        QCOMPARE(dados::cabecalhoRelatorioPosicoes(), todas.first());
    }

    // Clearing removes the stored rows, but the titles remain, hence a size of 1 and not 0.
    void limparApagaTudo()
    {
        m_bd->insRelatorioPosicoes(posicao(QStringLiteral("2024-03-05 10:00:00")));
        m_bd->limparRelatorioPosicoes();
        QCOMPARE(m_bd->getErro(), QString());
        QCOMPARE(m_bd->getRelatorioPosicoes().size(), 1);
    }
};

VELTO_REGISTRAR_TESTE(TesteRelatorioPosicoes)
#include "tst_relatorioposicoes.moc"
