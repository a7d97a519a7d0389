/*
 * Stores the KB70 keyboard layouts in layout_teclado_kb70 and their macro entries in
 * layout_macro_kb70, linked by the layout id. Reading one layout takes its header row first and
 * then adds an entry object for each stored macro row. An entry is addressed by layout, macro and
 * position, and a single lookup by those three values serves both the public getter and the choice
 * between update and insert. Layouts and entries are written and removed by separate calls, so a
 * caller that replaces a layout must handle both tables.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlQuery>
#include <QVariant>

namespace {
const char *const ERRO_LER_LAYOUT
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela layout_teclado_kb70.\nDetalhes: ");
const char *const ERRO_LER_ENTRADA
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela layout_macro_kb70.\nDetalhes: ");
const char *const ERRO_DEL_ENTRADAS
    = QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de layout_macro_kb70.\nDetalhes: ");

// The trailing space matters, because the readers append their where clause directly to this text.
// The column names must match those read in entradaDaLinha, though their order is free since
// values are fetched by name.
const QString COLUNAS_ENTRADA = QStringLiteral(
    "select lttmlttdoid, lttmmttdoid, lttmnome, lttmpos, lttmmttdoidprox, atalho, tipo, "
    "prox_default, enviar from layout_macro_kb70 ");

// The query must already be positioned on a row. A NULL or non-numeric value reads as 0, and the
// casts keep only the low bits, so a stored lttmpos of 256 would come back as 0.
dadosLayoutKb70Menu entradaDaLinha(const QSqlQuery &query)
{
    const auto numero
        = [&query](const char *nome) { return query.value(QLatin1String(nome)).toUInt(); };
    return dadosLayoutKb70Menu(numero("lttmlttdoid"), numero("lttmmttdoid"),
                               query.value(QStringLiteral("lttmnome")).toString(),
                               uint8_t(numero("lttmpos")), numero("lttmmttdoidprox"),
                               uint16_t(numero("atalho")), uint8_t(numero("tipo")),
                               numero("prox_default"), uint8_t(numero("enviar")));
}
} // namespace

// The table also has lttdlogin, which the layouts do not carry: the insert names its columns.
void dados::insLayoutKb70(uint32_t lttdoid, const QString &lttdnome, uint8_t lttdtravado)
{
    const char *const erro = QT_TRANSLATE_NOOP(
        "dados", "Erro ao inserir dados na tabela layout_teclado_kb70.\nDetalhes: ");

    // The delete below searches by lttdoid, so the index spares it a full scan for each layout
    // stored.
    indexarUmaVez({"CREATE INDEX IF NOT EXISTS idx_layout_teclado_kb70_lttdoid ON "
                   "layout_teclado_kb70(lttdoid)"});
    // Deleting first makes a repeated lttdoid replace the old layout instead of adding a second
    // row. The new row does not carry over the old lttdlogin. The layout's entries are in the
    // other table and are not touched.
    QSqlQuery apagar(m_db);
    executarSql(apagar, QStringLiteral("delete from layout_teclado_kb70 where lttdoid = :lttdoid"),
                {{":lttdoid", lttdoid}}, erro);

    QSqlQuery inserir(m_db);
    executarSql(inserir,
                QStringLiteral("insert into layout_teclado_kb70 (lttdoid, lttdnome, lttdtravado) "
                               "values (:lttdoid, :lttdnome, :lttdtravado)"),
                {{":lttdoid", lttdoid},
                 {":lttdnome", textoSql(lttdnome)},
                 {":lttdtravado", int(lttdtravado)}},
                erro);
}

// Whether an entry is stored is told by the lookup itself: compared with the empty entry, a
// new entry of layout 0, macro 0, position 0 and type 2 looked stored and was never inserted.
void dados::insLayoutKb70Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, const QString &lttmnome,
                              uint8_t lttmpos, uint32_t lttmmttdoidprox, uint16_t atalho,
                              uint8_t tipo, uint32_t prox_default, uint8_t enviar)
{
    dadosLayoutKb70Menu guardada;
    // The type is compared only after the lookup has filled guardada; the short circuit keeps the
    // default object's type out of the decision. With an entry of type 2 found at this layout,
    // macro and position, a call with type 2 takes the update and a call with type 3 takes the
    // insert.
    const bool existe = lerLayoutKb70Menu(lttmlttdoid, lttmmttdoid, lttmpos, guardada)
                        && guardada.getTipo() == tipo;

    QSqlQuery query(m_db);
    const char *const erro = QT_TRANSLATE_NOOP(
        "dados", "Erro ao inserir dados na tabela layout_macro_kb70.\nDetalhes: ");
    // The update finds its row by layout, macro and position, and rewrites the remaining columns.
    // Those three values identify the entry, so moving a button to another position is not an
    // update: it needs a removal and a new insert.
    if (existe)
        executarSql(query,
                    QStringLiteral("update layout_macro_kb70 set lttmnome = :lttmnome, "
                                   "lttmmttdoidprox = :lttmmttdoidprox, atalho = :atalho, "
                                   "tipo = :tipo, prox_default = :prox_default, enviar = "
                                   ":enviar where lttmlttdoid = :lttmlttdoid and "
                                   "lttmmttdoid = :lttmmttdoid and lttmpos = :lttmpos"),
                    {{":lttmnome", textoSql(lttmnome)},
                     {":lttmmttdoidprox", lttmmttdoidprox},
                     {":atalho", int(atalho)},
                     {":tipo", int(tipo)},
                     {":prox_default", prox_default},
                     {":enviar", int(enviar)},
                     {":lttmlttdoid", lttmlttdoid},
                     {":lttmmttdoid", lttmmttdoid},
                     {":lttmpos", int(lttmpos)}},
                    erro);
    else
        executarSql(query,
                    QStringLiteral("insert into layout_macro_kb70 (lttmlttdoid, lttmmttdoid, "
                                   "lttmnome, lttmpos, lttmmttdoidprox, atalho, tipo, "
                                   "prox_default, enviar) values (:lttmlttdoid, "
                                   ":lttmmttdoid, :lttmnome, :lttmpos, :lttmmttdoidprox, "
                                   ":atalho, :tipo, :prox_default, :enviar) "),
                    {{":lttmlttdoid", lttmlttdoid},
                     {":lttmmttdoid", lttmmttdoid},
                     {":lttmnome", textoSql(lttmnome)},
                     {":lttmpos", int(lttmpos)},
                     {":lttmmttdoidprox", lttmmttdoidprox},
                     {":atalho", int(atalho)},
                     {":tipo", int(tipo)},
                     {":prox_default", prox_default},
                     {":enviar", int(enviar)}},
                    erro);
}

void dados::remLayoutKb70Menus(uint32_t lttmlttdoid)
{
    // Removes the entries of this layout, including those of macro 0 that getLayoutKb70 leaves
    // out. The layout's own row stays.
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("delete from layout_macro_kb70 where lttmlttdoid = "
                               ":lttmlttdoid"),
                {{":lttmlttdoid", lttmlttdoid}}, ERRO_DEL_ENTRADAS, "dados::remLayoutKb70Menus");
}

// The main macro's entry is removed only after the macro's own entries are gone.
bool dados::remLayoutKb70MacroMenu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, int32_t lttmpos,
                                   uint32_t mttdoidPrincipal)
{
    // This step ignores lttmpos and clears the macro at every position of the layout; the position
    // applies only to the main macro below. For layout 5, macro 12, position 3 and main macro 7,
    // it deletes all rows of macro 12 in layout 5, then only the row of macro 7 at position 3.
    QSqlQuery macro(m_db);
    if (!executarSql(macro,
                     QStringLiteral("delete from layout_macro_kb70 where lttmlttdoid = "
                                    ":lttmlttdoid and lttmmttdoid = :lttmmttdoid"),
                     {{":lttmlttdoid", lttmlttdoid}, {":lttmmttdoid", lttmmttdoid}},
                     QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de macro "
                                                "relacionada com o botão.\nDetalhes: "))) {
        // The error text is logged right after the failed call, before another statement runs.
        // Returning here leaves the main macro's entry in place.
        VELTO_LOG(SDebug::BancoDeDados, " %s%s\n", "Erro = ", m_erro.toLatin1().constData());
        return false;
    }
    // Zero means there is no main macro entry to remove, so the work is already complete.
    if (mttdoidPrincipal == 0)
        return true;

    QSqlQuery principal(m_db);
    if (!executarSql(principal,
                     QStringLiteral("delete from layout_macro_kb70 where lttmlttdoid = "
                                    ":lttmlttdoid and lttmmttdoid = :lttmmttdoid and "
                                    "lttmpos = :lttmpos"),
                     {{":lttmlttdoid", lttmlttdoid},
                      {":lttmmttdoid", mttdoidPrincipal},
                      {":lttmpos", lttmpos}},
                     QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de macro principal "
                                                "relacionada com o botão.\nDetalhes: "))) {
        VELTO_LOG(SDebug::BancoDeDados, " %s%s\n", "Erro = ", m_erro.toLatin1().constData());
        // False at this point does not mean nothing changed: the first delete has already run, and
        // no transaction is opened here to undo it. A caller that needs both or neither must
        // provide its own.
        return false;
    }
    return true;
}

void dados::limparLayoutKb70()
{
    // Entries go before layouts, so stopping between the two steps leaves layouts without buttons
    // instead of entries pointing to layouts that are gone. Neither result is tested, so the
    // second delete is attempted even if the first fails.
    QSqlQuery entradas(m_db);
    executarSql(entradas, QStringLiteral("delete from layout_macro_kb70"), {}, ERRO_DEL_ENTRADAS,
                "dados::limparLayoutKb70");
    QSqlQuery layouts(m_db);
    executarSql(layouts, QStringLiteral("delete from layout_teclado_kb70"), {},
                QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de "
                                           "layout_teclado_kb70.\nDetalhes: "),
                "dados::limparLayoutKb70");
}

QList<QStringList> dados::getLayoutKb70()
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select lttdoid, lttdnome, lttdtravado from "
                               "layout_teclado_kb70 "),
                {}, ERRO_LER_LAYOUT, "dados::getLayoutKb70");
    // There is no heading row, and no order by in the select, so the order of the layouts is not
    // promised.
    return linhasDeTexto(query, {QStringLiteral("lttdoid"), QStringLiteral("lttdnome"),
                                 QStringLiteral("lttdtravado")});
}

// Entries of macro 0 are not buttons of the layout; the others come by macro id.
dadosLayoutKb70 dados::getLayoutKb70(uint32_t lttdoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select lttdnome, lttdtravado from layout_teclado_kb70 "
                               "where lttdoid = :lttdoid"),
                {{":lttdoid", lttdoid}}, ERRO_LER_LAYOUT, "dados::getLayoutKb70");
    // A missing layout and a failed read both end here with a default object. A layout that exists
    // but has no entries goes on and is returned with its name and lock value.
    if (!query.first())
        return dadosLayoutKb70();

    dadosLayoutKb70 layout(lttdoid, query.value(QStringLiteral("lttdnome")).toString(),
                           uint8_t(query.value(QStringLiteral("lttdtravado")).toUInt()));
    QSqlQuery entradas(m_db);
    // Sorting is by macro id alone, so entries of the same macro at different positions have no
    // promised order between them.
    executarSql(entradas,
                COLUNAS_ENTRADA
                    + QStringLiteral("where lttmlttdoid = :lttmlttdoid and "
                                     "lttmmttdoid != 0 order by lttmmttdoid "),
                {{":lttmlttdoid", lttdoid}}, ERRO_LER_ENTRADA, "dados::getLayoutKb70");
    while (entradas.next())
        layout.insMenu(entradaDaLinha(entradas));
    return layout;
}

dadosLayoutKb70Menu dados::getLayoutKb70Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid,
                                             uint8_t lttmpos)
{
    // If nothing is found, the caller gets this default entry, which cannot be told from a stored
    // entry with the same values. Code that must know whether the entry exists should use the
    // result of lerLayoutKb70Menu.
    dadosLayoutKb70Menu entrada;
    lerLayoutKb70Menu(lttmlttdoid, lttmmttdoid, lttmpos, entrada);
    return entrada;
}

// Fills entrada and returns true only when a row is found; otherwise entrada keeps what the caller
// put in it. False covers a failed query as well as a missing row, and insLayoutKb70Menu answers
// both with an insert.
bool dados::lerLayoutKb70Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, uint8_t lttmpos,
                              dadosLayoutKb70Menu &entrada)
{
    QSqlQuery query(m_db);
    executarSql(
        query,
        COLUNAS_ENTRADA
            + QStringLiteral("where lttmlttdoid = :lttmlttdoid and "
                             "lttmmttdoid = :lttmmttdoid and lttmpos = "
                             ":lttmpos"),
        {{":lttmlttdoid", lttmlttdoid}, {":lttmmttdoid", lttmmttdoid}, {":lttmpos", int(lttmpos)}},
        ERRO_LER_ENTRADA, "dados::getLayoutKb70Menu");
    if (!query.first())
        return false;
    entrada = entradaDaLinha(query);
    return true;
}
