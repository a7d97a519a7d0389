#include "suporte/executor.h"

#include "comum/cargaemturnos.h"
#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "widgets/linhalista.h"
#include "widgets/linhasordenadas.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A row that counts its own end.
class LinhaContada : public QListWidgetItem
{
public:
    LinhaContada(const QString &texto, int &liberadas)
        : QListWidgetItem(texto)
        , m_liberadas(liberadas)
    {}
    ~LinhaContada() override { ++m_liberadas; }

private:
    int &m_liberadas;
};

QStringList idsDe(const QListWidget &lista)
{
    QStringList ids;
    for (int i = 0; i < lista.count(); ++i)
        ids << lista.item(i)->data(Qt::UserRole).toString();
    return ids;
}

} // namespace

// A list that sorts itself, laid in over turns: the same rows in the same places as the list
// gives them when each goes in by itself, equal texts the last first, and the list sorting
// again afterwards, also when the load is dropped half way.
class TesteLinhasOrdenadas : public QObject
{
    Q_OBJECT

private slots:
    void mesmaOrdemDaLista_data()
    {
        QTest::addColumn<QStringList>("textos");
        const auto u = [](const char *texto) { return QString::fromUtf8(texto); };
        QTest::newRow("poucas, com empates")
            << QStringList{u("zeca"),   u("Nube"), u("ana"),  u("Ñandú"), u("Bruno"),
                           u("Álvaro"), u("ana"),  u("Nube"), u("ana")};
        QStringList muitas;
        for (int i = 0; i < 5000; ++i)
            muitas << QStringLiteral("Grupo %1").arg((i * 7919) % 1237);
        QTest::newRow("muitas, em vários turnos") << muitas;
    }

    void mesmaOrdemDaLista()
    {
        QFETCH(QStringList, textos);
        QListWidget referencia;
        referencia.setSortingEnabled(true);
        for (int i = 0; i < textos.size(); ++i)
            linhaLista::acrescentar(&referencia, textos.at(i), i);

        QWidget janela;
        auto *lista = new QListWidget(&janela);
        lista->setSortingEnabled(true);
        auto *carga = new CargaEmTurnos(&janela);
        carregar(*carga, lista, textos);
        QTRY_VERIFY(cargaConcluida(&janela));
        QCOMPARE(idsDe(*lista), idsDe(referencia));
        QVERIFY(lista->isSortingEnabled());

        // A row moved in afterwards goes where the list puts it.
        linhaLista::acrescentar(&referencia, QStringLiteral("Bruno"), -1);
        linhaLista::acrescentar(lista, QStringLiteral("Bruno"), -1);
        QCOMPARE(idsDe(*lista), idsDe(referencia));
    }

    // Dropped as its 100th row is made: the list took the rows unsorted until then.
    void cargaInterrompidaVoltaAOrdenar()
    {
        QStringList textos;
        for (int i = 0; i < 1000; ++i)
            textos << QStringLiteral("Grupo %1").arg((i * 7919) % 1000);
        QWidget janela;
        auto *lista = new QListWidget(&janela);
        lista->setSortingEnabled(true);
        auto *carga = new CargaEmTurnos(&janela);
        int feitas = 0;
        bool ordenandoNaCarga = true;
        {
            // Held by the load alone, as a window holds it.
            const auto linhas
                = std::make_shared<LinhasOrdenadas>(lista, [&](int i, const QString &t) {
                      if (++feitas == 100) {
                          ordenandoNaCarga = lista->isSortingEnabled();
                          carga->cancelar();
                      }
                      return linhaLista::nova(t, i);
                  });
            QVector<CargaEmTurnos::Passo> trechos{CargaEmTurnos::porItens(
                textos.size(), [linhas, textos](int i) { linhas->adicionar(textos.at(i), i); })};
            carga->iniciar(trechos + LinhasOrdenadas::assentar(linhas));
        }
        QTRY_VERIFY(feitas >= 100);
        QVERIFY(!ordenandoNaCarga);
        QVERIFY(!carga->emAndamento());
        QVERIFY(lista->count() < textos.size());
        QVERIFY(lista->isSortingEnabled());
    }

    // A long list emptied for a reload is empty at once, none of its rows freed in that turn
    // (all of them were, at once), its selection gone; its rows go in later turns, through a
    // new load and a cancel, and a short list is simply cleared.
    void esvaziarLiberaAsLinhasDepois_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("liberadasNaHora");
        QTest::newRow("longa") << 5000 << 0;
        QTest::newRow("curta") << 10 << 10;
    }

    void esvaziarLiberaAsLinhasDepois()
    {
        QFETCH(int, linhas);
        QFETCH(int, liberadasNaHora);
        QWidget janela;
        auto *lista = new QListWidget(&janela);
        lista->setSortingEnabled(true);
        lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
        auto *carga = new CargaEmTurnos(&janela);
        int liberadas = 0;
        for (int i = 0; i < linhas; ++i)
            lista->addItem(new LinhaContada(QStringLiteral("Linha %1").arg(i), liberadas));
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        lista->setCurrentRow(linhas / 2);
        lista->item(3)->setSelected(true);
        QSignalSpy selecao(lista->selectionModel(), &QItemSelectionModel::selectionChanged);

        linhaLista::esvaziar(lista, *carga);
        QCOMPARE(lista->count(), 0);
        QCOMPARE(liberadas, liberadasNaHora);
        QVERIFY(lista->selectedItems().isEmpty());
        QCOMPARE(lista->currentRow(), -1);
        QVERIFY(!selecao.isEmpty());
        // A new load, laid in whole (in its first turn unless the budget ran out first), then
        // a cancel: neither drops what the emptying left to let go of.
        carregar(*carga, lista, {QStringLiteral("b"), QStringLiteral("a")});
        QTRY_VERIFY_WITH_TIMEOUT(!carga->emAndamento(), ESPERA_MS);
        carga->cancelar();
        QTRY_VERIFY_WITH_TIMEOUT(!carga->descartando(), ESPERA_MS);
        QCOMPARE(liberadas, linhas);
        QCOMPARE(idsDe(*lista), (QStringList{"1", "0"}));
    }

private:
    static void carregar(CargaEmTurnos &carga, QListWidget *lista, const QStringList &textos)
    {
        const auto linhas = std::make_shared<LinhasOrdenadas>(
            lista, [](int i, const QString &texto) { return linhaLista::nova(texto, i); });
        QVector<CargaEmTurnos::Passo> trechos{CargaEmTurnos::porItens(
            textos.size(), [linhas, textos](int i) { linhas->adicionar(textos.at(i), i); })};
        carga.iniciar(trechos + LinhasOrdenadas::assentar(linhas));
    }
};

VELTO_REGISTRAR_TESTE(TesteLinhasOrdenadas)
#include "tst_linhasordenadas.moc"
