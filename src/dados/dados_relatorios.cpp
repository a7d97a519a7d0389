/*
 * Stores the report catalogue in the relatorio table and reads it back as text. A row goes in
 * through a plain insert, and the two reads select the same eight columns, so a report's texts
 * come in the same order whether it is fetched alone or with the full list. The reads depend on
 * rows inserted earlier through the same m_db connection.
 */
#include "dados/dados.h"

#include <QSqlQuery>

namespace {
// equipamento is stored but never read back.
const QStringList COLUNAS_RELATORIO{
    QStringLiteral("reloid"),     QStringLiteral("relnome"),        QStringLiteral("relparametros"),
    QStringLiteral("relicone"),   QStringLiteral("reltipo"),        QStringLiteral("relmenu"),
    QStringLiteral("relcomando"), QStringLiteral("reldispositivos")};

const char *const ERRO_LER_RELATORIO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela relatorio.\nDetalhes: ");
} // namespace

// The catalogue is loaded once into each login's fresh store, so it has no emptying.
void dados::insRelatorio(uint32_t reloid, const QString &relnome, const QString &relparametros,
                         const QString &relicone, uint8_t reltipo, uint32_t relmenu,
                         uint16_t relcomando, const QString &reldispositivos, int32_t equipamento)
{
    QSqlQuery query(m_db);
    // Nothing here deletes an earlier row with the same reloid, so a caller must not load the same
    // report twice. The narrow integers are widened to int so that they are bound as plain
    // numbers.
    executarSql(
        query,
        QStringLiteral("insert into relatorio (reloid, relnome, relparametros, relicone, "
                       "reltipo, relmenu, relcomando, reldispositivos, equipamento) "
                       "values (:reloid, :relnome, :relparametros, :relicone, :reltipo, "
                       ":relmenu, :relcomando, :reldispositivos, :equipamento)"),
        {{":reloid", reloid},
         {":relnome", textoSql(relnome)},
         {":relparametros", textoSql(relparametros)},
         {":relicone", textoSql(relicone)},
         {":reltipo", int(reltipo)},
         {":relmenu", relmenu},
         {":relcomando", int(relcomando)},
         {":reldispositivos", textoSql(reldispositivos)},
         {":equipamento", equipamento}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela relatorio.\nDetalhes: "));
}

QList<QStringList> dados::getRelatorios()
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select reloid, relnome, relparametros, relicone, reltipo, "
                               "relmenu, relcomando, reldispositivos from relatorio"),
                {}, ERRO_LER_RELATORIO, "dados::getRelatorios");
    // Only data rows are returned, with no heading row, unlike dados::getRotas. The select has no
    // order by, so callers must not rely on the order.
    return linhasDeTexto(query, COLUNAS_RELATORIO);
}

// Empty when the entry is not stored; two rows with the id give their texts one after the other.
QStringList dados::getRelatorio(uint32_t reloid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select reloid,relnome,relparametros,relicone, reltipo, "
                               "relmenu, relcomando, reldispositivos from relatorio where "
                               "reloid = :reloid"),
                {{":reloid", reloid}}, ERRO_LER_RELATORIO, "dados::getRelatorio");
    // Callers should check for an empty list before taking a text by position.
    return textosEmLinha(query, COLUNAS_RELATORIO);
}
