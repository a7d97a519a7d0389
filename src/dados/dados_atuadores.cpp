/*
 * Stores rows of the atuador table and reads them back, as a list filtered by group and device
 * mask or as one record by id. Each statement goes through executarSql, which prepares it, binds
 * the named values, runs it and reports a failure through anexarErro. The readers then hand back
 * an empty list or a default object, so the result alone does not tell a failed read from no
 * match.
 */
#include "dados/dados.h"

#include <QSqlQuery>

namespace {
const char *const ERRO_LEITURA_ATUADOR
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela atuador.\nDetalhes: ");
} // namespace

// The id is the key: storing it again replaces the item.
void dados::insAtuador(const dadosAtuador &atuador)
{
    QSqlQuery query(m_db);
    // textoSql turns a null description into an empty text, so the column receives '' and not
    // NULL.
    executarSql(query,
                QStringLiteral("INSERT INTO atuador(atuoid, atudescricao, atutipo, "
                               "atutpequipamento) values (:atuoid, :atudescricao, :atutipo, "
                               ":atutpequipamento);"),
                {{":atuoid", int(atuador.getAtuoid())},
                 {":atudescricao", textoSql(atuador.getDescricao())},
                 {":atutipo", int(atuador.getTipo())},
                 {":atutpequipamento", int(atuador.getTpEquipamento())}},
                QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela atuador\nDetalhes: "));
}

// Items of one group (every group for 0) that share a bit with the device-family mask,
// ordered by group number and description; the numbers come back as decimal texts.
QList<QStringList> dados::getAtuadores(uint8_t grupo, uint8_t tpEquipamento)
{
    QString sql = QStringLiteral("SELECT atuoid, atudescricao, atutipo, atutpequipamento FROM "
                                 "atuador ");
    ValoresSql valores;
    // The condition and its bound value are added together: for group 0 the statement has no
    // :atutipo placeholder and the value list must stay empty.
    if (grupo != 0) {
        sql += QStringLiteral("WHERE atutipo = :atutipo");
        valores.append({":atutipo", int(grupo)});
    }
    sql += QStringLiteral(" ORDER BY atutipo, atudescricao");

    QList<QStringList> linhas;
    QSqlQuery query(m_db);
    if (!executarSql(query, sql, valores, ERRO_LEITURA_ATUADOR, "dados::getAtuadores"))
        return linhas;
    while (query.next()) {
        const uint mascara = query.value(QStringLiteral("atutpequipamento")).toUInt();
        // A stored mask of 6 (binary 110) passes for a requested 2 and is skipped for 1; a
        // requested mask of 0 matches no row.
        if ((mascara & tpEquipamento) == 0)
            continue;
        linhas.append(QStringList{query.value(QStringLiteral("atuoid")).toString(),
                                  query.value(QStringLiteral("atudescricao")).toString(),
                                  query.value(QStringLiteral("atutipo")).toString(),
                                  query.value(QStringLiteral("atutpequipamento")).toString()});
    }
    return linhas;
}

dadosAtuador dados::getAtuador(uint16_t atuoid)
{
    QSqlQuery query(m_db);
    if (!executarSql(query,
                     QStringLiteral("SELECT atudescricao, atutipo, atutpequipamento FROM atuador "
                                    "WHERE atuoid = :atuoid"),
                     {{":atuoid", int(atuoid)}}, ERRO_LEITURA_ATUADOR, "dados::getAtuador")
        || !query.next())
        return dadosAtuador();
    // The casts keep the low eight bits, so a stored 258 would come back as 2.
    return dadosAtuador(
        atuoid, query.value(QStringLiteral("atudescricao")).toString(),
        static_cast<uint8_t>(query.value(QStringLiteral("atutipo")).toUInt()),
        static_cast<uint8_t>(query.value(QStringLiteral("atutpequipamento")).toUInt()));
}
