#include "comum/textoscompartilhados.h"
#include "monitor/modelograde.h"
#include "suporte/executor.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <random>

namespace {

constexpr int PLACA = 0;
constexpr int VELOCIDADE = 1;
constexpr int RUA = 2;

// Runs of a row's columns, first and last.
using Faixas = QList<QPair<int, int>>;

// A grid of three columns, the speed numeric, sorted by the given column.
struct Modelo
{
    explicit Modelo(int coluna = VELOCIDADE, Qt::SortOrder sentido = Qt::AscendingOrder)
        : modelo({QStringLiteral("Placa"), QStringLiteral("Velocidade"), QStringLiteral("Rua")},
                 [](int c) { return c == VELOCIDADE; })
    {
        modelo.sort(coluna, sentido);
    }

    void veiculo(uint32_t veioid, const QString &velocidade, const QString &rua = QString())
    {
        modelo.inserirVeiculo(veioid);
        modelo.escreverTexto(veioid, PLACA, QStringLiteral("P%1").arg(veioid));
        modelo.escreverValor(veioid, PLACA, Qt::UserRole, veioid);
        modelo.escreverTexto(veioid, VELOCIDADE, velocidade);
        modelo.escreverTexto(veioid, RUA, rua);
    }

    QStringList coluna(int c) const
    {
        QStringList textos;
        for (int linha = 0; linha < modelo.rowCount(); ++linha)
            textos << modelo.index(linha, c).data().toString();
        return textos;
    }

    modeloGrade modelo;
};

QString kmh(int v)
{
    return QStringLiteral("%1 km/h").arg(v);
}

} // namespace

class TesteModeloGrade : public QObject
{
    Q_OBJECT

private slots:
    // A burst of positions in one frame moves rows once, when the frame is applied, and the
    // rows stand then as a whole sort of their keys would put them, whatever the sense.
    void rajadaColocadaUmaVezPorQuadro_data()
    {
        QTest::addColumn<int>("sentido");
        QTest::newRow("crescente") << int(Qt::AscendingOrder);
        QTest::newRow("decrescente") << int(Qt::DescendingOrder);
    }
    void rajadaColocadaUmaVezPorQuadro()
    {
        QFETCH(int, sentido);
        Modelo m(VELOCIDADE, Qt::SortOrder(sentido));
        constexpr int FROTA = 500;
        std::mt19937 sorteio(7);
        m.modelo.iniciarCarga();
        for (uint32_t v = 1; v <= FROTA; ++v)
            m.veiculo(v, kmh(int(sorteio() % 120)));
        m.modelo.terminarCarga();
        QCOMPARE(m.modelo.rowCount(), FROTA);

        QSignalSpy layouts(&m.modelo, &QAbstractItemModel::layoutChanged);
        QSignalSpy movidas(&m.modelo, &QAbstractItemModel::rowsMoved);
        QSignalSpy inseridas(&m.modelo, &QAbstractItemModel::rowsInserted);
        QSignalSpy removidas(&m.modelo, &QAbstractItemModel::rowsRemoved);
        for (int i = 0; i < 2000; ++i)
            m.modelo.escreverTexto(1 + sorteio() % FROTA, VELOCIDADE, kmh(int(sorteio() % 120)));
        QCOMPARE(layouts.count(), 0);
        m.modelo.aplicarAlteracoes();
        QCOMPARE(layouts.count(), 1);
        QCOMPARE(movidas.count() + inseridas.count() + removidas.count(), 0);

        QList<int> velocidades;
        for (const QString &texto : m.coluna(VELOCIDADE))
            velocidades << texto.section(QLatin1Char(' '), 0, 0).toInt();
        QList<int> ordenadas = velocidades;
        std::sort(ordenadas.begin(), ordenadas.end());
        if (sentido == Qt::DescendingOrder)
            std::reverse(ordenadas.begin(), ordenadas.end());
        QCOMPARE(velocidades, ordenadas);
        // Every vehicle found at the row that shows its cells.
        for (int linha = 0; linha < m.modelo.rowCount(); ++linha) {
            const uint32_t v = m.modelo.veiculoDaLinha(linha);
            QCOMPARE(m.modelo.linhaDoVeiculo(v), linha);
            QCOMPARE(m.modelo.index(linha, PLACA).data(Qt::UserRole).toUInt(), v);
        }
    }

    // A frame tells the views of the cells it wrote, one run of a row's columns at a time, and
    // nothing of the rows it left alone: a view then repaints those cells, not the table.
    void quadroDizSoAsCelulasEscritas_data()
    {
        QTest::addColumn<QList<int>>("escritas");
        QTest::addColumn<Faixas>("faixas");
        QTest::newRow("uma") << QList<int>{3} << Faixas{{3, 3}};
        QTest::newRow("vizinhas") << QList<int>{2, 1, 3} << Faixas{{1, 3}};
        QTest::newRow("apartadas") << QList<int>{0, 2, 5} << Faixas{{0, 0}, {2, 2}, {5, 5}};
        QTest::newRow("duas faixas") << QList<int>{0, 1, 4, 5} << Faixas{{0, 1}, {4, 5}};
        QTest::newRow("a linha toda") << QList<int>{5, 4, 3, 2, 1, 0} << Faixas{{0, 5}};
    }
    void quadroDizSoAsCelulasEscritas()
    {
        QFETCH(QList<int>, escritas);
        QFETCH(Faixas, faixas);
        QStringList cabecalhos;
        for (int c = 0; c < 6; ++c)
            cabecalhos << QString::number(c);
        modeloGrade modelo(cabecalhos, [](int) { return false; });
        modelo.sort(-1);
        for (uint32_t v = 1; v <= 3; ++v) {
            modelo.inserirVeiculo(v);
            for (int c = 0; c < 6; ++c)
                modelo.escreverTexto(v, c, QStringLiteral("antes"));
        }
        modelo.aplicarAlteracoes();
        QSignalSpy dados(&modelo, &QAbstractItemModel::dataChanged);
        for (const int c : escritas)
            modelo.escreverTexto(2, c, QStringLiteral("depois %1").arg(c));
        // Written as it was: nothing to show.
        modelo.escreverTexto(3, 0, QStringLiteral("antes"));
        QCOMPARE(dados.count(), 0);
        modelo.aplicarAlteracoes();
        Faixas ditas;
        for (const QList<QVariant> &sinal : qAsConst(dados)) {
            const auto de = sinal.at(0).value<QModelIndex>();
            const auto ate = sinal.at(1).value<QModelIndex>();
            QCOMPARE(de.row(), modelo.linhaDoVeiculo(2));
            QCOMPARE(ate.row(), de.row());
            ditas.append({de.column(), ate.column()});
        }
        std::sort(ditas.begin(), ditas.end());
        QCOMPARE(ditas, faixas);
        // Told once: the next frame has nothing to tell.
        dados.clear();
        modelo.aplicarAlteracoes();
        QCOMPARE(dados.count(), 0);
    }

    // Texts repeated down a column are one copy, and a cell written anew shows its own text,
    // never the text it shared.
    void textosRepetidosUmaCopia()
    {
        Modelo m(-1);
        m.veiculo(1, kmh(10), QStringLiteral("Rua %1").arg(QStringLiteral("Um")));
        m.veiculo(2, kmh(10), QStringLiteral("Rua %1").arg(QStringLiteral("Um")));
        m.modelo.aplicarAlteracoes();
        QCOMPARE(m.modelo.texto(2, RUA).constData(), m.modelo.texto(1, RUA).constData());
        m.modelo.escreverTexto(1, RUA, QStringLiteral("Rua Dois"));
        m.modelo.aplicarAlteracoes();
        QCOMPARE(m.coluna(RUA),
                 (QStringList{QStringLiteral("Rua Dois"), QStringLiteral("Rua Um")}));
        m.modelo.removerVeiculo(2);
        m.veiculo(3, kmh(10), QStringLiteral("Rua Dois"));
        m.modelo.aplicarAlteracoes();
        QCOMPARE(m.modelo.texto(3, RUA), QStringLiteral("Rua Dois"));
        QCOMPARE(m.modelo.texto(3, RUA).constData(), m.modelo.texto(1, RUA).constData());
    }

    // A column's table of texts: repeated texts share one copy; a column whose texts keep
    // differing lets its table go once full; one of repeated texts keeps what it has.
    void tabelaDeTextos_data()
    {
        QTest::addColumn<int>("distintos");
        QTest::addColumn<int>("vezes");
        QTest::addColumn<bool>("desiste");
        QTest::addColumn<int>("guardados");
        QTest::newRow("poucos repetidos") << 50 << 20 << false << 50;
        QTest::newRow("todos distintos") << TextosCompartilhados::LIMITE + 10 << 1 << true << 0;
        QTest::newRow("cheia de repetidos")
            << TextosCompartilhados::LIMITE + 10 << 3 << false << TextosCompartilhados::LIMITE;
    }
    void tabelaDeTextos()
    {
        QFETCH(int, distintos);
        QFETCH(int, vezes);
        QFETCH(bool, desiste);
        QFETCH(int, guardados);
        TextosCompartilhados tabela;
        for (int i = 0; i < distintos; ++i) {
            QString primeiro;
            for (int vez = 0; vez < vezes; ++vez) {
                const QString texto = QStringLiteral("texto %1").arg(i);
                const QString guardado = tabela.compartilhar(texto);
                QCOMPARE(guardado, texto);
                if (vez == 0)
                    primeiro = guardado;
                else if (i < TextosCompartilhados::LIMITE)
                    QCOMPARE(guardado.constData(), primeiro.constData());
            }
        }
        QCOMPARE(tabela.desistiu(), desiste);
        QCOMPARE(tabela.quantidade(), guardados);
        // Empty and null texts pass as they are.
        QVERIFY(tabela.compartilhar(QString()).isNull());
        QVERIFY(!tabela.compartilhar(QLatin1String("")).isNull());
        tabela.limpar();
        QCOMPARE(tabela.quantidade(), 0);
        QVERIFY(!tabela.desistiu());
    }

    // A text written row after row, each row its own copy (as the store reads them), is the
    // column's one copy found without a search of the table; a text coming back after others
    // is searched for, and found.
    void textoSeguidoSemBusca()
    {
        TextosCompartilhados tabela;
        const QString primeiro = tabela.compartilhar(QString::fromUtf8("São Paulo"));
        for (int i = 0; i < 100; ++i)
            QCOMPARE(tabela.compartilhar(QString::fromUtf8("São Paulo")).constData(),
                     primeiro.constData());
        QCOMPARE(tabela.buscas(), 1);
        QCOMPARE(tabela.compartilhar(QString::fromUtf8("Campinas")), QStringLiteral("Campinas"));
        QCOMPARE(tabela.compartilhar(QString::fromUtf8("São Paulo")).constData(),
                 primeiro.constData());
        QCOMPARE(tabela.buscas(), 3);
        QCOMPARE(tabela.quantidade(), 2);
    }

    // A frame whose writes leave every key as it was tells no layout change.
    void semMudancaDeChaveNadaSeMove()
    {
        Modelo m;
        m.veiculo(1, kmh(10));
        m.veiculo(2, kmh(20));
        m.modelo.aplicarAlteracoes();
        QSignalSpy layouts(&m.modelo, &QAbstractItemModel::layoutChanged);
        QSignalSpy dados(&m.modelo, &QAbstractItemModel::dataChanged);
        m.modelo.escreverTexto(1, RUA, QStringLiteral("Rua Dois"));
        m.modelo.escreverTexto(2, VELOCIDADE, kmh(20));
        m.modelo.aplicarAlteracoes();
        QCOMPARE(layouts.count(), 0);
        QCOMPARE(dados.count(), 1);
        QCOMPARE(m.coluna(RUA), (QStringList{QStringLiteral("Rua Dois"), QString()}));
    }

    // Numbers sort by value; texts without one come before them; rows without a key last in
    // both senses; a row whose key becomes equal to another's goes before it.
    void lugarDasChaves_data()
    {
        QTest::addColumn<int>("sentido");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("crescente")
            << int(Qt::AscendingOrder) << QStringList{"- -", "7 km/h", "62 km/h", "62 km/h", ""};
        QTest::newRow("decrescente")
            << int(Qt::DescendingOrder) << QStringList{"62 km/h", "62 km/h", "7 km/h", "- -", ""};
    }
    void lugarDasChaves()
    {
        QFETCH(int, sentido);
        QFETCH(QStringList, esperado);
        Modelo m(VELOCIDADE, Qt::SortOrder(sentido));
        m.veiculo(1, kmh(62));
        m.veiculo(2, QString());
        m.veiculo(3, QStringLiteral("- -"));
        m.veiculo(4, kmh(7));
        m.veiculo(5, kmh(30));
        m.modelo.aplicarAlteracoes();
        m.modelo.escreverTexto(5, VELOCIDADE, kmh(62));
        m.modelo.aplicarAlteracoes();
        QCOMPARE(m.coluna(VELOCIDADE), esperado);
        QCOMPARE(m.modelo.linhaDoVeiculo(5) + 1, m.modelo.linhaDoVeiculo(1));
    }

    // The operator's current row and selection stay on their vehicle as the rows move.
    void selecaoSegueOVeiculo()
    {
        Modelo m;
        for (uint32_t v = 1; v <= 50; ++v)
            m.veiculo(v, kmh(int(v)));
        m.modelo.aplicarAlteracoes();
        QItemSelectionModel selecao(&m.modelo);
        const QModelIndex escolhido = m.modelo.index(m.modelo.linhaDoVeiculo(10), RUA);
        selecao.setCurrentIndex(escolhido,
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m.modelo.escreverTexto(10, VELOCIDADE, kmh(99));
        for (uint32_t v = 20; v <= 30; ++v)
            m.modelo.escreverTexto(v, VELOCIDADE, kmh(0));
        m.modelo.aplicarAlteracoes();
        QCOMPARE(m.modelo.linhaDoVeiculo(10), 49);
        QCOMPARE(selecao.currentIndex().row(), 49);
        QCOMPARE(selecao.currentIndex().column(), RUA);
        QVERIFY(selecao.isRowSelected(49, QModelIndex()));
        QCOMPARE(selecao.selectedRows().size(), 1);
    }

    // Rows the filter leaves out are out of the order; a row the frame lets in or out enters
    // at its sorted place or leaves, the others keeping theirs.
    void filtroTiraEPoeLinhas()
    {
        Modelo m;
        for (uint32_t v = 1; v <= 6; ++v)
            m.veiculo(v, kmh(int(v) * 10), v % 2 ? QStringLiteral("Rua Um") : QStringLiteral("Av"));
        m.modelo.aplicarAlteracoes();
        modeloGrade &modelo = m.modelo;
        const auto naRuaUm = [&modelo](uint32_t v) { return modelo.texto(v, RUA) == "Rua Um"; };
        m.modelo.setFiltro(naRuaUm);
        QCOMPARE(m.coluna(PLACA), (QStringList{"P1", "P3", "P5"}));
        QCOMPARE(m.modelo.linhaDoVeiculo(2), -1);

        QSignalSpy inseridas(&m.modelo, &QAbstractItemModel::rowsInserted);
        QSignalSpy removidas(&m.modelo, &QAbstractItemModel::rowsRemoved);
        m.modelo.escreverTexto(4, RUA, QStringLiteral("Rua Um"));
        m.modelo.escreverTexto(3, RUA, QStringLiteral("Av"));
        m.modelo.refiltrar(4);
        m.modelo.refiltrar(3);
        m.modelo.aplicarAlteracoes();
        QCOMPARE(m.coluna(PLACA), (QStringList{"P1", "P4", "P5"}));
        QCOMPARE(inseridas.count(), 1);
        QCOMPARE(removidas.count(), 1);

        m.modelo.setFiltro({});
        QCOMPARE(m.coluna(PLACA), (QStringList{"P1", "P2", "P3", "P4", "P5", "P6"}));
    }

    // The first fill resets the views once, whatever the fleet; a vehicle removed later
    // leaves its row, and its slot serves the next vehicle with empty cells.
    void cargaUmaVezERemocao()
    {
        Modelo m;
        QSignalSpy resets(&m.modelo, &QAbstractItemModel::modelReset);
        QSignalSpy inseridas(&m.modelo, &QAbstractItemModel::rowsInserted);
        m.modelo.iniciarCarga();
        for (uint32_t v = 1; v <= 1000; ++v)
            m.veiculo(v, kmh(int(1000 - v)), QStringLiteral("Rua %1").arg(v));
        m.modelo.terminarCarga();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(inseridas.count(), 0);
        QCOMPARE(m.modelo.rowCount(), 1000);
        QCOMPARE(m.modelo.veiculoDaLinha(0), 1000u);
        QVERIFY(!m.modelo.alteracoesPendentes());

        m.modelo.removerVeiculo(1000);
        QCOMPARE(m.modelo.rowCount(), 999);
        QCOMPARE(m.modelo.veiculoDaLinha(0), 999u);
        m.modelo.inserirVeiculo(5000);
        QCOMPARE(m.modelo.texto(5000, RUA), QString());
        m.modelo.aplicarAlteracoes();
        // No speed yet: last.
        QCOMPARE(m.modelo.veiculoDaLinha(999), 5000u);
    }

    // Without a sorted column the rows keep the order the vehicles came in, also a row that
    // the filter let out and back in.
    void semOrdenacaoOrdemDeChegada()
    {
        Modelo m(-1);
        for (uint32_t v : {5u, 3u, 9u})
            m.veiculo(v, kmh(int(v)));
        m.modelo.aplicarAlteracoes();
        QCOMPARE(m.coluna(PLACA), (QStringList{"P5", "P3", "P9"}));
        bool comTres = false;
        m.modelo.setFiltro([&comTres](uint32_t v) { return v != 3 || comTres; });
        QCOMPARE(m.coluna(PLACA), (QStringList{"P5", "P9"}));
        comTres = true;
        m.modelo.refiltrar(3);
        m.modelo.aplicarAlteracoes();
        QCOMPARE(m.coluna(PLACA), (QStringList{"P5", "P3", "P9"}));
    }

    // Texts sort as the session's language orders them, whatever the machine's is (the tests'
    // is C, which puts capitals and accented letters apart): in Spanish "ñ" is a letter after
    // "n", elsewhere an "n" with a mark.
    void ordemDoIdiomaDaSessao_data()
    {
        QTest::addColumn<QLocale>("idioma");
        QTest::addColumn<QStringList>("esperado");
        const auto u = [](const char *texto) { return QString::fromUtf8(texto); };
        const QStringList outros{u("Álvaro"), u("ana"),  u("Bruno"),
                                 u("Ñandú"),  u("Nube"), u("zeca")};
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << outros;
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << outros;
        QTest::newRow("es_AR") << QLocale(QLocale::Spanish, QLocale::Argentina)
                               << QStringList{u("Álvaro"), u("ana"),   u("Bruno"),
                                              u("Nube"),   u("Ñandú"), u("zeca")};
    }
    void ordemDoIdiomaDaSessao()
    {
        QFETCH(QLocale, idioma);
        QFETCH(QStringList, esperado);
        const QLocale anterior;
        QLocale::setDefault(idioma);
        Modelo m(RUA);
        QLocale::setDefault(anterior);
        uint32_t veioid = 0;
        for (const char *nome : {"zeca", "Nube", "ana", "Ñandú", "Bruno", "Álvaro"})
            m.veiculo(++veioid, kmh(1), QString::fromUtf8(nome));
        m.modelo.aplicarAlteracoes();
        QCOMPARE(m.coluna(RUA), esperado);
    }
};

VELTO_REGISTRAR_TESTE(TesteModeloGrade)
#include "tst_modelograde.moc"
