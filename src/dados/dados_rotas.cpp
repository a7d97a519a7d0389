/*
 * Keeps routes and their points in two tables, rota and pontos_rota, and returns them as rows of
 * text. The inserts go through statements held in members, so loading many rows reuses them, while
 * the clears and reads build a query on each call. Points can be read whole or in parts, and the
 * part read relies on an index that the point insert also asks for. The two tables are cleared
 * separately, so a full reload needs both clears.
 */
#include "dados/dados.h"

#include <QSqlQuery>

#include <algorithm>

namespace {
// This order is part of the result: getRotas returns these names as its heading row, and the
// placeholder in getRota lists its values in the same sequence. Change all of them together.
const QStringList COLUNAS_ROTA{QStringLiteral("rotoid"),         QStringLiteral("rotnome"),
                               QStringLiteral("rotraio"),        QStringLiteral("rotquantveiculos"),
                               QStringLiteral("rotquantpontos"), QStringLiteral("rotlogin")};
const QStringList COLUNAS_PONTO_ROTA{QStringLiteral("ponindice"), QStringLiteral("ponnome"),
                                     QStringLiteral("ponraio"), QStringLiteral("ponlatitude"),
                                     QStringLiteral("ponlongitude")};
// These two names are also in COLUNAS_PONTO_ROTA. They are passed separately so that linhasDeTexto
// can tell the coordinates from the other columns.
const QStringList COORDENADAS_ROTA{QStringLiteral("ponlatitude"), QStringLiteral("ponlongitude")};

const QString SQL_INS_ROTA = QStringLiteral(
    "insert into rota (rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin) "
    "values (:rotoid, :rotnome, :rotraio, :rotquantveiculos, :rotquantpontos, :rotlogin)");
const QString SQL_INS_PONTO_ROTA = QStringLiteral(
    "insert into pontos_rota (ponindice, ponnome, ponraio, ponlatitude, ponlongitude) "
    "values (:ponindice, :ponnome, :ponraio, :ponlatitude, :ponlongitude)");

const char *const ERRO_INS_ROTA
    = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela rota.\nDetalhes: ");
const char *const ERRO_INS_PONTO_ROTA
    = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela pontos_rota.\nDetalhes: ");
const char *const ERRO_LER_ROTA
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela rota.\nDetalhes: ");
const char *const ERRO_LER_PONTOS_ROTA
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela pontos_rota.\nDetalhes: ");
// A part read from its offset walks the index instead of sorting the table each time.
const char *const INDICE_PONTOS_ROTA
    = "CREATE INDEX IF NOT EXISTS idx_pontos_rota_ponindice ON pontos_rota(ponindice)";
} // namespace

void dados::insRota(uint32_t rotoid, const QString &rotnome, uint32_t rotraio,
                    uint16_t rotquantveiculos, uint16_t rotquantpontos, const QString &rotlogin)
{
    // The statement kept in m_insRota belongs to this SQL text, so it must not be shared with
    // another insert. Nothing here removes an earlier row with the same rotoid.
    executarSqlGuardado(m_insRota, SQL_INS_ROTA,
                        {{":rotoid", rotoid},
                         {":rotnome", textoSql(rotnome)},
                         {":rotraio", rotraio},
                         {":rotquantveiculos", int(rotquantveiculos)},
                         {":rotquantpontos", int(rotquantpontos)},
                         {":rotlogin", textoSql(rotlogin)}},
                        ERRO_INS_ROTA);
}

// The coordinates are bound as the doubles themselves, so the stored value is exact; the reads
// give them back as fixed-point text with 102 decimals.
void dados::insPontoRota(uint16_t ponindice, const QString &ponnome, uint32_t ponraio,
                         double ponlatitude, double ponlongitude)
{
    // Asked for here and in the part read, so the index is there whichever runs first. It affects
    // only speed, not which rows are stored.
    indexarUmaVez({INDICE_PONTOS_ROTA});
    executarSqlGuardado(m_insPontoRota, SQL_INS_PONTO_ROTA,
                        {{":ponindice", int(ponindice)},
                         {":ponnome", textoSql(ponnome)},
                         {":ponraio", ponraio},
                         {":ponlatitude", ponlatitude},
                         {":ponlongitude", ponlongitude}},
                        ERRO_INS_PONTO_ROTA);
}

void dados::limparRotas()
{
    // Only rota is emptied by this statement; the points stay until limparPontosRota is called.
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from rota"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela rota.\nDetalhes: "),
                "dados::limparRotas");
}

void dados::limparPontosRota()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from pontos_rota"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela pontos_rota.\nDetalhes: "),
                "dados::limparPontosRota");
}

QList<QStringList> dados::getRotas()
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select rotoid, rotnome, rotraio, rotquantveiculos, "
                               "rotquantpontos, rotlogin from rota order by upper(rotnome)"),
                {}, ERRO_LER_ROTA, "dados::getRotas");
    // Row 0 holds the column names, so an empty table still gives a list of one row and the first
    // route is at position 1. SQLite's default upper() folds only ASCII letters, so names starting
    // with an accented letter sort after those starting with A to Z.
    return QList<QStringList>{COLUNAS_ROTA} + linhasDeTexto(query, COLUNAS_ROTA);
}

QList<QStringList> dados::getPontosRota()
{
    // The highest ponindice comes first and there is no heading row. Rows with equal indexes have
    // no promised order here; the overload that reads in parts adds rowid to settle it.
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select ponindice, ponnome, ponraio, ponlatitude, "
                               "ponlongitude from  pontos_rota order by ponindice desc"),
                {}, ERRO_LER_PONTOS_ROTA, "dados::getPontosRota");
    return linhasDeTexto(query, COLUNAS_PONTO_ROTA, COORDENADAS_ROTA);
}

// Equal indexes come in one fixed order (the index's own), so that the parts neither repeat
// nor skip.
QList<QStringList> dados::getPontosRota(int inicio, int quantidade)
{
    indexarUmaVez({INDICE_PONTOS_ROTA});
    QSqlQuery query(m_db);
    // With inicio 200 and quantidade 100 this reads positions 200 to 299, counted from the highest
    // ponindice. SQLite takes a negative limit as no limit at all, so without the clamp a
    // quantidade of -1 would read the whole table; with it, the result has no rows. The parts fit
    // together only if the table does not change between calls.
    executarSql(query,
                QStringLiteral("select ponindice, ponnome, ponraio, ponlatitude, ponlongitude "
                               "from pontos_rota order by ponindice desc, rowid desc "
                               "limit :quantidade offset :inicio"),
                {{":quantidade", std::max(0, quantidade)}, {":inicio", std::max(0, inicio)}},
                ERRO_LER_PONTOS_ROTA, "dados::getPontosRota");
    return linhasDeTexto(query, COLUNAS_PONTO_ROTA, COORDENADAS_ROTA);
}

int dados::contarPontosRota()
{
    QSqlQuery query(m_db);
    // A count query gives one row even for an empty table, so the next() test covers a missing
    // result. Zero therefore means either no points or a failed read, and a caller cannot tell
    // which from the number alone.
    if (!executarSql(query, QStringLiteral("select count(*) from pontos_rota"), {},
                     ERRO_LER_PONTOS_ROTA, "dados::contarPontosRota")
        || !query.next())
        return 0;
    return query.value(0).toInt();
}

QStringList dados::getRota(uint32_t rotoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select rotoid, rotnome, rotraio, rotquantveiculos, "
                               "rotquantpontos, rotlogin from rota where rotoid = :rotoid"),
                {{":rotoid", rotoid}}, ERRO_LER_ROTA, "dados::getRota");
    // The result of executarSql is not tested; an empty list alone decides that the placeholder is
    // used. The placeholder has six texts in the order of COLUNAS_ROTA, so callers can index
    // either result the same way.
    QStringList rota = textosEmLinha(query, COLUNAS_ROTA);
    // A route removed meanwhile still gets a row to show.
    if (rota.isEmpty())
        rota = QStringList{QString::number(rotoid), tr("[excluído]"),    QStringLiteral("0"),
                           QStringLiteral("0"),     QStringLiteral("0"), tr("[login]")};
    return rota;
}
