#include "dados/dados.h"

#include "comum/sdebug.h"
#include "dados/comandosqlite.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const char *const ERRO_LEITURA_OBRIGACAO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela obrigacao_financeira.\nDetalhes: ");
} // namespace

// One row per vehicle, item and alert group: an item may cover several groups, and the
// permission check needs each of them. A tuple already stored is kept as it is.
// The login stores one or more rows per vehicle of the fleet, each looking for itself first:
// without an index that look is a walk of the whole table, and the list costs the square of
// its length. The index comes with the statements, at the first row, so that the schema and
// the indexes of criarIndices stay those of every store. The look and the insertion are two
// statements: one insertion whose own select reads the table it writes has SQLite copy that
// select into a temporary table at every row, a b-tree opened and closed each time.
bool dados::insObrigacaoFinanceira(uint32_t veioid, uint32_t obroid, uint32_t atgoid,
                                   uint8_t obagpermitido)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "insObrigacaoFinanceira");
    static const char *const ERRO_INSERIR = QT_TRANSLATE_NOOP(
        "dados", "Erro ao inserir dados na tabela obrigacao_financeira.\nDetalhes: ");
    indexarUmaVez({"CREATE INDEX IF NOT EXISTS idx_obrigacao_financeira_chave "
                   "ON obrigacao_financeira(veioid, obroid, atgoid)"});
    ComandoSqlite *existe = comandoPreparado(
        m_existeObrigacao,
        QStringLiteral("SELECT 1 FROM obrigacao_financeira WHERE veioid = ?1 AND obroid = ?2 AND "
                       "atgoid = ?3 LIMIT 1"),
        ERRO_INSERIR);
    ComandoSqlite *inserir
        = existe ? comandoPreparado(m_insObrigacao,
                                    QStringLiteral("INSERT INTO obrigacao_financeira ( veioid , "
                                                   "obroid , atgoid , obagpermitido ) VALUES ( ?1, "
                                                   "?2, ?3, ?4 )"),
                                    ERRO_INSERIR)
                 : nullptr;
    if (inserir) {
        existe->vincular(int64_t(veioid));
        existe->vincular(int64_t(obroid));
        existe->vincular(int64_t(atgoid));
        if (executar(*existe, ERRO_INSERIR)) {
            if (existe->achouLinha())
                return true;
            inserir->vincular(int64_t(veioid));
            inserir->vincular(int64_t(obroid));
            inserir->vincular(int64_t(atgoid));
            inserir->vincular(int64_t(obagpermitido));
            if (executar(*inserir, ERRO_INSERIR))
                return true;
        }
    }
    VELTO_LOG_EM("dados::insObrigacaoFinanceira", SDebug::BancoDeDados, " %s%s\n",
                 "erro=", m_erro.toLatin1().constData());
    return false;
}

QList<QStringList> dados::getVeiculosObrigacaoFinanceira(int32_t obroid)
{
    return veiculosDaObrigacao(obroid, 0);
}

QList<QStringList> dados::getVeiculosObrigacaoFinanceira(uint32_t obroid, uint32_t gerenciadora,
                                                         uint32_t clioid)
{
    // The vehicles a managing company watches are the ones the server gave this session,
    // which is all the store holds: there is nothing further to narrow by.
    if (clioid == 0 && gerenciadora != 0)
        VELTO_LOG(SDebug::BancoDeDados, " gerenciadora %u: veiculos da sessao\n", gerenciadora);
    return veiculosDaObrigacao(obroid, clioid);
}

// A vehicle comes once, however many alert groups the item covers for it.
QList<QStringList> dados::veiculosDaObrigacao(int64_t obroid, uint32_t clioid)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "getVeiculosObrigacaoFinanceira");
    QString sql = QStringLiteral("select veioid, veiplaca from veiculo where veioid in (select "
                                 "veioid from obrigacao_financeira where obroid = :obroid)");
    ValoresSql valores{{":obroid", qlonglong(obroid)}};
    if (clioid != 0) {
        sql += QStringLiteral(" and veiclioid = :clioid");
        valores.append({":clioid", clioid});
    }
    QSqlQuery query(m_db);
    executarSql(query, sql, valores, ERRO_LEITURA_OBRIGACAO,
                "dados::getVeiculosObrigacaoFinanceira");
    return linhasDeTexto(query, {QStringLiteral("veioid"), QStringLiteral("veiplaca")});
}

// An alert group that no item governs is free for every vehicle; one that some item governs
// only for the vehicles allowed it.
bool dados::getPermObrigacaoFinanceira(uint32_t veioid, uint32_t atgoid)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "getPermObrigacaoFinanceira");
    QSqlQuery governado(m_db);
    if (!executarSql(governado,
                     QStringLiteral("select count(*) as qtde from obrigacao_financeira where "
                                    "atgoid = :idAtgoid"),
                     {{":idAtgoid", atgoid}}, ERRO_LEITURA_OBRIGACAO,
                     "dados::getPermObrigacaoFinanceira"))
        return true;
    if (!governado.next() || governado.value(0).toLongLong() <= 0)
        return true;

    QSqlQuery permitido(m_db);
    if (!executarSql(permitido,
                     QStringLiteral("select count(*) as qtde from obrigacao_financeira where "
                                    "atgoid = :idAtgoid and veioid = :idVeioid and obagpermitido "
                                    "= 1 "),
                     {{":idAtgoid", atgoid}, {":idVeioid", veioid}}, ERRO_LEITURA_OBRIGACAO,
                     "dados::getPermObrigacaoFinanceira"))
        return false;
    return permitido.next() && permitido.value(0).toLongLong() > 0;
}

bool dados::isVeiculoObrigacaoFinanceira(uint32_t veioid, uint32_t obroid)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "isVeiculoObrigacaoFinanceira");
    QSqlQuery query(m_db);
    if (!executarSql(query,
                     QStringLiteral("select veioid from obrigacao_financeira where veioid = "
                                    ":veioid and obroid = :obroid"),
                     {{":veioid", veioid}, {":obroid", obroid}}, ERRO_LEITURA_OBRIGACAO,
                     "dados::isVeiculoObrigacaoFinanceira"))
        return false;
    return query.next();
}
