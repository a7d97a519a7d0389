/*
 * Checks how the store keeps KB70 layouts and the button entries that belong to them. An entry is
 * updated when layout, macro, position and type all match a stored one, and inserted otherwise;
 * reading a layout also brings its entries. The tests write through m_bd and compare either the
 * getters' records or the raw rows. The last test drops the tables one after the other and checks
 * which messages each call leaves, so its steps depend on their order.
 */
#include "dados/auxiliardados.h"
#include "dados/falhasdados.h"
#include "dados/testeloja.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QTest>

namespace {
// An entry as (layout, macro, name, position, next, shortcut, type, default next, send).
QVariantList entrada(const dadosLayoutKb70Menu &menu)
{
    // The order must stay that of TODAS_AS_ENTRADAS below, so that expected lists read the same
    // for records and for raw rows.
    return {menu.getLttdoid(), menu.getMttdoid(),     menu.getNome(),
            menu.getPos(),     menu.getMttdoidProx(), menu.getAtalho(),
            menu.getTipo(),    menu.getProxDefault(), menu.getEnviar()};
}

// Ordering by rowid fixes the order of the rows, so whole lists can be compared.
const QString TODAS_AS_ENTRADAS = QStringLiteral(
    "select lttmlttdoid, lttmmttdoid, lttmnome, lttmpos, lttmmttdoidprox, atalho, tipo, "
    "prox_default, enviar from layout_macro_kb70 order by rowid");
} // namespace

// KB70 keyboard layouts and their button entries.
class TesteLayoutsKb70 : public TesteLoja
{
    Q_OBJECT

private slots:
    void layoutMesmoIdSubstitui();
    void entradaMesmaChaveEhAtualizada();
    void entradaDeOutroTipoAcrescenta();
    void entradaIgualAVaziaEhGuardada();
    void layoutSemMacroZeroEmOrdemDeMacro();
    void layoutAusente();
    void entradaAusente();
    void remLayoutKb70MacroMenu_data();
    void remLayoutKb70MacroMenu();
    void remLayoutKb70Menus();
    void textosGuardadosSemMudanca();
    void falhas();

private:
    void preencher();
};

// Layout 1 with macro 10 at buttons 1 and 2, macro 20 at button 1, and layout 2 with macro 10.
void TesteLayoutsKb70::preencher()
{
    // The arguments of insLayoutKb70Menu are layout, macro, name, position, next macro, shortcut,
    // type, default next and send. Layout 2 gets an entry but no row of its own in the layouts
    // table.
    m_bd->insLayoutKb70(1, QStringLiteral("Um"), 0);
    m_bd->insLayoutKb70Menu(1, 10, QStringLiteral("a"), 1, 0, 0, 1, 0, 0);
    m_bd->insLayoutKb70Menu(1, 10, QStringLiteral("b"), 2, 0, 0, 1, 0, 0);
    m_bd->insLayoutKb70Menu(1, 20, QStringLiteral("c"), 1, 0, 0, 1, 0, 0);
    m_bd->insLayoutKb70Menu(2, 10, QStringLiteral("d"), 1, 0, 0, 1, 0, 0);
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteLayoutsKb70::layoutMesmoIdSubstitui()
{
    m_bd->insLayoutKb70(1, QStringLiteral("Antigo"), 0);
    m_bd->insLayoutKb70(2, QStringLiteral("Outro"), 0);
    // Writing id 1 again replaces name and lock together and puts the row after layout 2, as the
    // list below expects.
    m_bd->insLayoutKb70(1, QStringLiteral("Novo"), 1);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getLayoutKb70(), (QList<QStringList>{{"2", "Outro", "0"}, {"1", "Novo", "1"}}));
    const dadosLayoutKb70 layout = m_bd->getLayoutKb70(1);
    QCOMPARE(layout.getLttdoid(), 1u);
    QCOMPARE(layout.getNome(), QStringLiteral("Novo"));
    QCOMPARE(layout.getTravado(), uint8_t(1));
}

void TesteLayoutsKb70::entradaMesmaChaveEhAtualizada()
{
    // Both calls share layout 1, macro 10, position 3 and type 1. Every other value differs, so a
    // column left out of the update would keep its old number and show in the row below.
    m_bd->insLayoutKb70Menu(1, 10, QStringLiteral("antes"), 3, 11, 100, 1, 12, 0);
    m_bd->insLayoutKb70Menu(1, 10, QStringLiteral("depois"), 3, 21, 200, 1, 22, 1);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::linhas(*m_bd, TODAS_AS_ENTRADAS),
             (QList<QVariantList>{{1, 10, "depois", 3, 21, 200, 1, 22, 1}}));
}

void TesteLayoutsKb70::entradaDeOutroTipoAcrescenta()
{
    m_bd->insLayoutKb70Menu(1, 10, QStringLiteral("tipo 1"), 3, 0, 0, 1, 0, 0);
    m_bd->insLayoutKb70Menu(1, 10, QStringLiteral("tipo 2"), 3, 0, 0, 2, 0, 0);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("layout_macro_kb70")), 2);
    // The lookup takes no type, so both rows match. It must give the one inserted first.
    QCOMPARE(m_bd->getLayoutKb70Menu(1, 10, 3).getNome(), QStringLiteral("tipo 1"));
}

// An entry that looks like the empty entry used to take the update path and vanish.
void TesteLayoutsKb70::entradaIgualAVaziaEhGuardada()
{
    // These are the values a lookup gives when it finds nothing: all zero, no name and type 2. The
    // insert therefore cannot tell a missing entry by comparing it with a blank one.
    m_bd->insLayoutKb70Menu(0, 0, QString(), 0, 0, 0, 2, 0, 0);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::linhas(*m_bd, TODAS_AS_ENTRADAS),
             (QList<QVariantList>{{0, 0, "", 0, 0, 0, 2, 0, 0}}));
    // The same key now exists, so this call must update the name and not add a second row.
    m_bd->insLayoutKb70Menu(0, 0, QStringLiteral("nome"), 0, 0, 0, 2, 0, 0);
    QCOMPARE(auxiliar::linhas(*m_bd, TODAS_AS_ENTRADAS),
             (QList<QVariantList>{{0, 0, "nome", 0, 0, 0, 2, 0, 0}}));
}

void TesteLayoutsKb70::layoutSemMacroZeroEmOrdemDeMacro()
{
    m_bd->insLayoutKb70(1, QStringLiteral("Um"), 0);
    // The largest values of 32, 16 and 8 unsigned bits must come back unchanged; 4294967295 would
    // turn into -1 if it passed through a signed 32-bit number.
    m_bd->insLayoutKb70Menu(1, 30, QStringLiteral("c"), 1, 4294967295u, 65535, 255, 7, 1);
    // An entry of macro 0 is stored but left out when the layout is read, and so is the entry of
    // layout 2 below.
    m_bd->insLayoutKb70Menu(1, 0, QStringLiteral("zero"), 2, 0, 0, 1, 0, 0);
    m_bd->insLayoutKb70Menu(1, 10, QStringLiteral("a"), 9, 0, 0, 1, 0, 0);
    m_bd->insLayoutKb70Menu(2, 5, QStringLiteral("outro layout"), 1, 0, 0, 1, 0, 0);
    const dadosLayoutKb70 layout = m_bd->getLayoutKb70(1);
    QCOMPARE(m_bd->getErro(), QString());
    QList<QVariantList> menus;
    for (const dadosLayoutKb70Menu &menu : layout.getMenus())
        menus.append(entrada(menu));
    // Macro 10 comes before macro 30 although it was inserted later and sits at position 9 against
    // 1, so the order is by macro and not by position or insertion.
    QCOMPARE(menus, (QList<QVariantList>{{1u, 10u, "a", 9, 0u, 0, 1, 0u, 0},
                                         {1u, 30u, "c", 1, 4294967295u, 65535, 255, 7u, 1}}));
}

void TesteLayoutsKb70::layoutAusente()
{
    // The entry exists but layout 3 has no row of its own. The result is a blank layout without
    // entries, and no error.
    m_bd->insLayoutKb70Menu(3, 10, QStringLiteral("a"), 1, 0, 0, 1, 0, 0);
    const dadosLayoutKb70 layout = m_bd->getLayoutKb70(3);
    QCOMPARE(layout.getLttdoid(), 0u);
    QCOMPARE(layout.getTravado(), uint8_t(0));
    QVERIFY(layout.getNome().isEmpty() && layout.getMenus().isEmpty());
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteLayoutsKb70::entradaAusente()
{
    // Only the type is not zero in the blank entry: it is 2.
    QCOMPARE(entrada(m_bd->getLayoutKb70Menu(1, 2, 3)),
             (QVariantList{0u, 0u, QString(), 0, 0u, 0, 2, 0u, 0}));
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteLayoutsKb70::remLayoutKb70MacroMenu_data()
{
    QTest::addColumn<uint>("principal");
    QTest::addColumn<int>("posicao");
    QTest::addColumn<QStringList>("restantes");

    // In every case all entries of layout 1, macro 10 go, "a" and "b" alike, whatever the
    // position. The position counts only for the main macro: 20 at button 1 also removes "c",
    // while 20 at button 2 or macro 99 matches nothing more.
    QTest::newRow("sem macro principal") << 0u << 1 << QStringList{"c", "d"};
    QTest::newRow("com a entrada da principal") << 20u << 1 << QStringList{"d"};
    QTest::newRow("principal em outra posição") << 20u << 2 << QStringList{"c", "d"};
    QTest::newRow("nada coincide") << 99u << 9 << QStringList{"c", "d"};
}

void TesteLayoutsKb70::remLayoutKb70MacroMenu()
{
    QFETCH(uint, principal);
    QFETCH(int, posicao);
    QFETCH(QStringList, restantes);

    preencher();
    // True means that the deletes ran, not that each found a row: the case with macro 99 also
    // returns true.
    QVERIFY(m_bd->remLayoutKb70MacroMenu(1, 10, posicao, principal));
    QCOMPARE(m_bd->getErro(), QString());
    QStringList nomes;
    for (const QVariantList &linha :
         auxiliar::linhas(*m_bd, QStringLiteral("select lttmnome from layout_macro_kb70 "
                                                "order by lttmnome")))
        nomes << linha.value(0).toString();
    QCOMPARE(nomes, restantes);
}

void TesteLayoutsKb70::remLayoutKb70Menus()
{
    preencher();
    // Removes the entries of layout 1 in both of its macros; "d" stays because it belongs to
    // layout 2. Clearing afterwards empties the entries and the layouts.
    m_bd->remLayoutKb70Menus(1);
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select lttmnome from layout_macro_kb70")),
             (QList<QVariantList>{{"d"}}));
    m_bd->limparLayoutKb70();
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("layout_macro_kb70")), 0);
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("layout_teclado_kb70")), 0);
}

void TesteLayoutsKb70::textosGuardadosSemMudanca()
{
    // The text closes the literal, ends a values list and adds a delete, so it would empty the
    // table if it were pasted into the statement.
    const QString hostil = QStringLiteral("x', 1); delete from layout_macro_kb70; --");
    m_bd->insLayoutKb70Menu(1, 10, hostil, 1, 0, 0, 1, 0, 0);
    // Same key as the call above, so this one goes through the update. The hostile text is thereby
    // tried in the insert and in the update.
    m_bd->insLayoutKb70Menu(1, 10, hostil + QLatin1Char('\''), 1, 0, 0, 1, 0, 0);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getLayoutKb70Menu(1, 10, 1).getNome(), hostil + QLatin1Char('\''));
}

void TesteLayoutsKb70::falhas()
{
    preencher();
    const QString lerEntradas
        = QStringLiteral("Erro ao obter dados da tabela layout_macro_kb70.\nDetalhes: ");
    // With the table gone, each later statement on it fails, which lets the test see how every
    // method goes on after an error.
    QVERIFY(falhas::derrubar(*m_bd, {QStringLiteral("layout_macro_kb70")}));

    // The first delete's failure ends the removal.
    {
        // The capture lives only in this block, so it holds the log of this one call. The main
        // macro 20 would cause a second delete, and a second message, if the first failure did not
        // end the removal.
        CapturaLog captura;
        QVERIFY(!m_bd->remLayoutKb70MacroMenu(1, 10, 1, 20));
        QVERIFY(captura.conteudo().contains(
            CapturaLog::linha("dados::remLayoutKb70MacroMenu", " Erro = N")));
    }
    QString erro = m_bd->getErro();
    QVERIFY2(falhas::mensagens(erro, {"Não foi possível excluir de macro relacionada com o "
                                      "botão.\nDetalhes: "}),
             qPrintable(erro));

    // A layout whose entries cannot be read comes without them; a failed lookup is inserted.
    QCOMPARE(m_bd->getLayoutKb70(1).getNome(), QStringLiteral("Um"));
    // A lookup that fails gives the same blank entry as one that finds nothing, hence type 2.
    QCOMPARE(m_bd->getLayoutKb70Menu(1, 10, 1).getTipo(), uint8_t(2));
    m_bd->insLayoutKb70Menu(1, 10, QStringLiteral("a"), 1, 0, 0, 1, 0, 0);
    // Three reads failed: the layout's entries, the direct lookup and the lookup inside the
    // insert. The insert itself is still tried after that and adds the fourth message.
    erro = m_bd->getErro();
    QVERIFY2(
        falhas::mensagens(erro, {lerEntradas, lerEntradas, lerEntradas,
                                 "Erro ao inserir dados na tabela layout_macro_kb70.\nDetalhes: "}),
        qPrintable(erro));

    // Now both tables are missing. Clearing must try the second delete although the first failed,
    // so it leaves two messages, and the two reads of layouts add one each.
    QVERIFY(falhas::derrubar(*m_bd, {QStringLiteral("layout_teclado_kb70")}));
    m_bd->limparLayoutKb70();
    QCOMPARE(m_bd->getLayoutKb70(), QList<QStringList>());
    QCOMPARE(m_bd->getLayoutKb70(1).getLttdoid(), 0u);
    erro = m_bd->getErro();
    const QString lerLayouts
        = QStringLiteral("Erro ao obter dados da tabela layout_teclado_kb70.\nDetalhes: ");
    QVERIFY2(falhas::mensagens(
                 erro, {"Não foi possível excluir de layout_macro_kb70.\nDetalhes: ",
                        "Não foi possível excluir de layout_teclado_kb70.\nDetalhes: ", lerLayouts,
                        lerLayouts}),
             qPrintable(erro));

    // Each statement of a layout's replacement names the missing table, not a parameter
    // mismatch.
    m_bd->insLayoutKb70(3, QStringLiteral("Três"), 0);
    erro = m_bd->getErro();
    const QString inserirLayout
        = QStringLiteral("Erro ao inserir dados na tabela layout_teclado_kb70.\nDetalhes: ");
    // One call leaves two messages: replacing a layout takes two statements, and the second is
    // tried even when the first fails.
    QVERIFY2(falhas::mensagens(erro, {inserirLayout, inserirLayout}), qPrintable(erro));
    QCOMPARE(erro.count(QStringLiteral("no such table: layout_teclado_kb70")), 2);
}

VELTO_REGISTRAR_TESTE(TesteLayoutsKb70)
#include "tst_layoutskb70.moc"
