/*
 * Keeps the KB70 keyboard macros in the local database and reads them back: the macro rows, the
 * fields of each macro, the macro sequences and the names of the current layout. Each method opens
 * its own QSqlQuery on m_db and hands executarSql the statement, the values by placeholder name
 * and the error text to use. A field row points at its macro through dttdmttdoid, which
 * getMacroKb70 matches with mttdoid to rebuild one macro with its fields. The writes return
 * nothing, so a caller cannot learn of a failure from the call itself.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlQuery>

namespace {
// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it as a plain
// literal, which is why it can start a constant here. Both steps of insMacroKb70, the delete and
// the insert, use this one text.
const char *const ERRO_INS_MACRO
    = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela macro_teclado_kb70.\nDetalhes: ");
const char *const ERRO_LER_MACRO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela macro_teclado_kb70.\nDetalhes: ");
// Used both when one macro loses its fields and when all macros are cleared; the method name
// passed next to it tells the two apart.
const char *const ERRO_DEL_CAMPOS = QT_TRANSLATE_NOOP(
    "dados", "Não foi possível excluir de detalhe_macro_teclado_kb70.\nDetalhes: ");
const char *const ERRO_LER_SEQUENCIA = QT_TRANSLATE_NOOP(
    "dados", "Erro ao obter dados da tabela sequenciamento_macros.\nDetalhes: ");
} // namespace

// The table has no key: the delete keeps one row per macro.
void dados::insMacroKb70(uint32_t mttdoid, const QString &mttdnome, const QString &mttdconteudo,
                         const QString &mttdmacro, uint8_t mttdinicial, int32_t mttdtmttoid,
                         int32_t mttdsqmoid)
{
    // The index is not unique, so it does not stop a second row with the same id; it only speeds
    // up the searches by mttdoid. IF NOT EXISTS makes it harmless to run on a database that
    // already has it.
    indexarUmaVez({"CREATE INDEX IF NOT EXISTS idx_macro_teclado_kb70_mttdoid ON "
                   "macro_teclado_kb70(mttdoid)"});
    QSqlQuery apagar(m_db);
    // Must come before the insert, or it would remove the row just written. For a macro not stored
    // yet it matches no row, which is not an error.
    executarSql(apagar, QStringLiteral("delete from macro_teclado_kb70 where mttdoid = :mttdoid"),
                {{":mttdoid", mttdoid}}, ERRO_INS_MACRO);
    QSqlQuery inserir(m_db);
    // The initial flag goes in as a number because getMacroKb70Inicial looks for the value 1. The
    // fields of the macro are not touched here.
    executarSql(inserir,
                QStringLiteral("insert into macro_teclado_kb70 (mttdoid, mttdnome, "
                               "mttdconteudo, mttdmacro, mttdinicial, mttdtmttoid, "
                               "mttdsqmoid) values (:mttdoid, :mttdnome, :mttdconteudo, "
                               ":mttdmacro, :mttdinicial, :mttdtmttoid, :mttdsqmoid)"),
                {{":mttdoid", mttdoid},
                 {":mttdnome", textoSql(mttdnome)},
                 {":mttdconteudo", textoSql(mttdconteudo)},
                 {":mttdmacro", textoSql(mttdmacro)},
                 {":mttdinicial", int(mttdinicial)},
                 {":mttdtmttoid", mttdtmttoid},
                 {":mttdsqmoid", mttdsqmoid}},
                ERRO_INS_MACRO);
}

// Earlier fields stay: a macro's detail starts with remMacroKb70Campos.
void dados::insMacroKb70Campo(uint32_t dttdmttdoid, uint16_t dttdtipo, uint8_t dttdfuncao,
                              uint16_t dttdcoluna, uint8_t dttdobrigatorio)
{
    QSqlQuery query(m_db);
    // dttdoid is not among the values, although getMacroKb70 sorts the fields by it, so their
    // order rests on what the table puts in that column. The casts to int lose nothing: the
    // largest uint16_t, 65535, fits.
    executarSql(query,
                QStringLiteral("insert into detalhe_macro_teclado_kb70 (dttdmttdoid, "
                               "dttdtipo, dttdfuncao, dttdcoluna, dttdobrigatorio) values "
                               "(:dttdmttdoid, :dttdtipo, :dttdfuncao, :dttdcoluna, "
                               ":dttdobrigatorio)"),
                {{":dttdmttdoid", dttdmttdoid},
                 {":dttdtipo", int(dttdtipo)},
                 {":dttdfuncao", int(dttdfuncao)},
                 {":dttdcoluna", int(dttdcoluna)},
                 {":dttdobrigatorio", int(dttdobrigatorio)}},
                QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela "
                                           "detalhe_macro_teclado_kb70.\nDetalhes: "));
}

// Removes the fields and leaves the macro row in place. Called before the new fields are inserted,
// it keeps the old ones from being listed along with them.
void dados::remMacroKb70Campos(uint32_t dttdmttdoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("delete from detalhe_macro_teclado_kb70 where "
                               "dttdmttdoid = :dttdmttdoid"),
                {{":dttdmttdoid", dttdmttdoid}}, ERRO_DEL_CAMPOS, "dados::remMacroKb70Campos");
}

// Empties fields and macros, but neither the sequences nor the current-layout names, which live in
// tables of their own. The first result is not tested, so the second delete runs whatever the
// first one did.
void dados::limparMacroKb70()
{
    QSqlQuery campos(m_db);
    executarSql(campos, QStringLiteral("delete from detalhe_macro_teclado_kb70"), {},
                ERRO_DEL_CAMPOS, "dados::limparMacroKb70");
    QSqlQuery macros(m_db);
    executarSql(macros, QStringLiteral("delete from macro_teclado_kb70"), {},
                QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de "
                                           "macro_teclado_kb70.\nDetalhes: "),
                "dados::limparMacroKb70");
}

// Rows hold id, name, content, macro text, initial flag and sequence id, in table order.
QList<QStringList> dados::getMacroKb70()
{
    VELTO_LOG(SDebug::Metodos, "getMacroKb70()");
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select mttdoid, mttdnome, mttdconteudo, mttdmacro, "
                               "mttdinicial, mttdsqmoid from macro_teclado_kb70"),
                {}, ERRO_LER_MACRO, "dados::getMacroKb70");
    // The position in each row follows this list, so index 5 is mttdsqmoid. The macro's type,
    // mttdtmttoid, is not included; getTipoMacroKb70 reads it for one macro.
    return linhasDeTexto(query, {QStringLiteral("mttdoid"), QStringLiteral("mttdnome"),
                                 QStringLiteral("mttdconteudo"), QStringLiteral("mttdmacro"),
                                 QStringLiteral("mttdinicial"), QStringLiteral("mttdsqmoid")});
}

// Fields whose macro is not stored are never looked for.
dadosMacroKb70 dados::getMacroKb70(uint32_t mttdoid)
{
    VELTO_LOG(SDebug::Metodos, "getMacroKb70() mttdoid = %u", mttdoid);
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select mttdnome, mttdconteudo, mttdmacro, mttdinicial "
                               "from macro_teclado_kb70 where mttdoid = :mttdoid"),
                {{":mttdoid", mttdoid}}, ERRO_LER_MACRO, "dados::getMacroKb70");
    // first() is also false when the query failed, so a missing macro and a failed read both give
    // a default-constructed object.
    if (!query.first())
        return dadosMacroKb70();

    // Reads by column name from the row the query stands on, so the select list can be reordered
    // without changing the calls below.
    const auto coluna = [&query](const char *nome) { return query.value(QLatin1String(nome)); };
    dadosMacroKb70 macro(mttdoid, coluna("mttdnome").toString(), coluna("mttdconteudo").toString(),
                         coluna("mttdmacro").toString(), uint8_t(coluna("mttdinicial").toUInt()));

    QSqlQuery campos(m_db);
    // Sorting by dttdoid fixes the order in which insCampo receives the fields.
    executarSql(campos,
                QStringLiteral("select dttdoid,dttdmttdoid,dttdtipo, dttdfuncao, "
                               "dttdcoluna, dttdobrigatorio from "
                               "detalhe_macro_teclado_kb70 where dttdmttdoid = "
                               ":dttdmttdoid order by dttdoid "),
                {{":dttdmttdoid", mttdoid}},
                QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela "
                                           "detalhe_macro_teclado_kb70.\nDetalhes: "),
                "dados::getMacroKb70");
    while (campos.next()) {
        // A NULL column reads as 0. The casts below narrow to the same widths that
        // insMacroKb70Campo takes, so values stored by it come back unchanged.
        const auto campo
            = [&campos](const char *nome) { return campos.value(QLatin1String(nome)).toUInt(); };
        macro.insCampo(
            dadosMacroKb70Campo(campo("dttdoid"), campo("dttdmttdoid"), uint16_t(campo("dttdtipo")),
                                uint8_t(campo("dttdfuncao")), uint16_t(campo("dttdcoluna")),
                                uint8_t(campo("dttdobrigatorio"))));
    }
    return macro;
}

// Of several macros flagged initial, the first row the table yields wins.
dadosMacroKb70 dados::getMacroKb70Inicial()
{
    QSqlQuery query(m_db);
    // Only the id is fetched here; the overload that takes an id then loads the macro with its
    // fields. The flag must be exactly 1, and with no such row the result is a default-constructed
    // object.
    executarSql(query,
                QStringLiteral("select mttdoid from macro_teclado_kb70 where "
                               "mttdinicial = 1"),
                {}, ERRO_LER_MACRO, "dados::getMacroKb70Inicial");
    if (!query.first())
        return dadosMacroKb70();
    return getMacroKb70(query.value(QStringLiteral("mttdoid")).toUInt());
}

int32_t dados::getTipoMacroKb70(int32_t mttdoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select mttdtmttoid from macro_teclado_kb70 where "
                               "mttdoid = :mttdoid"),
                {{":mttdoid", mttdoid}},
                QT_TRANSLATE_NOOP("dados", "Erro ao obter mttdtmttoid da tabela "
                                           "macro_teclado_kb70.\nDetalhes: "),
                "dados::getTipoMacroKb70");
    // 0 stands for a macro that is not stored, a failed query and a NULL type alike, so the caller
    // cannot tell these cases from a stored 0.
    return query.first() ? query.value(0).toInt() : 0;
}

// Unlike insMacroKb70, it deletes no earlier row with the same id; limparSequenciaMacroKb70 is
// what empties the table before a fresh list.
void dados::insSequenciaMacroKb70(uint32_t sqmoid, const QString &sqmnome)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("insert into sequenciamento_macros (sqmoid, sqmnome) values "
                               "(:sqmoid, :sqmnome)"),
                {{":sqmoid", sqmoid}, {":sqmnome", textoSql(sqmnome)}},
                QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela "
                                           "sequenciamento_macros.\nDetalhes: "));
}

void dados::limparSequenciaMacroKb70()
{
    QSqlQuery query(m_db);
    if (!executarSql(query, QStringLiteral("delete from sequenciamento_macros"), {},
                     QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela "
                                                "sequenciamento_macros.\nDetalhes: ")))
        VELTO_LOG(SDebug::BancoDeDados, "erro = %s", m_erro.toLatin1().constData());
}

// Sorts by the name as stored, without the upper() used for other lists, so the treatment of upper
// and lower case is left to the column's collation.
QList<dadosSequenciaMacroKb70> dados::getSequenciaMacroKb70()
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select sqmoid, sqmnome from sequenciamento_macros "
                               "order by sqmnome"),
                {}, ERRO_LER_SEQUENCIA, "dados::getSequenciaMacroKb70");
    QList<dadosSequenciaMacroKb70> sequencias;
    while (query.next())
        sequencias.append(
            dadosSequenciaMacroKb70(query.value(QStringLiteral("sqmoid")).toUInt(),
                                    query.value(QStringLiteral("sqmnome")).toString()));
    return sequencias;
}

// An empty string covers a failed query, an unknown id and a sequence stored without a name.
QString dados::getSeqnomeBySqmoid(int32_t sqmoid)
{
    QSqlQuery query(m_db);
    if (!executarSql(query,
                     QStringLiteral("select sqmnome from sequenciamento_macros where "
                                    "sqmoid = :sqmoid"),
                     {{":sqmoid", sqmoid}}, ERRO_LER_SEQUENCIA, "dados::getSeqnomeBySqmoid"))
        return QString();
    return query.first() ? query.value(QStringLiteral("sqmnome")).toString() : QString();
}

// Each current-layout answer replaces its entries one id at a time; nothing empties the table.
void dados::insMacroKb70Atual(uint32_t mttdaoid, const QString &mttdanome)
{
    QSqlQuery apagar(m_db);
    executarSql(apagar,
                QStringLiteral("delete from macro_teclado_kb70_atual where mttdaoid = "
                               ":mttdaoid"),
                {{":mttdaoid", mttdaoid}},
                QT_TRANSLATE_NOOP("dados", "Erro ao inserir/apagar dados na tabela "
                                           "macro_teclado_kb70_atual.\nDetalhes: "));
    // Runs after the delete above, so that one name per id remains and a later answer overwrites
    // the earlier one.
    QSqlQuery inserir(m_db);
    executarSql(inserir,
                QStringLiteral("insert into macro_teclado_kb70_atual (mttdaoid, mttdanome) "
                               "values (:mttdaoid, :mttdanome)"),
                {{":mttdaoid", mttdaoid}, {":mttdanome", textoSql(mttdanome)}},
                QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela "
                                           "macro_teclado_kb70_atual.\nDetalhes: "));
}

bool dados::getMacroKb70Atual(uint32_t mttdaoid, QString &mttdanome)
{
    VELTO_LOG(SDebug::Metodos, "getMacroKb70() mttdaoid = %u", mttdaoid);
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select mttdanome from macro_teclado_kb70_atual where "
                               "mttdaoid = :mttdaoid"),
                {{":mttdaoid", mttdaoid}},
                QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela "
                                           "macro_teclado_kb70_atual.\nDetalhes: "),
                "dados::getMacroKb70Atual");
    // On false, mttdanome keeps whatever the caller had in it. True means that a row exists, even
    // if its name is empty, so the caller should test the result and not the text.
    if (!query.first())
        return false;
    mttdanome = query.value(QStringLiteral("mttdanome")).toString();
    return true;
}
