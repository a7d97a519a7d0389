/*
 * Stores areas and the points of one area, and serves the areas as whole rows, as entries of id,
 * name and login, or as names in parts. Reads by offset share one order, the upper-cased name and
 * then the row number, backed by an index on the name. The points table holds no area id, so it
 * can serve one area at a time and has to be cleared before another's points go in. Clearing the
 * areas leaves the points alone.
 */
#include "dados/dados.h"

#include <QSqlQuery>

#include <algorithm>

namespace {
// The parts of the list read from their offsets walk the names' index instead of sorting the
// table each time (70 ms a part at 50,000 areas); made before the rows go in, it grows with them.
const char *const INDICE_NOME_AREA
    = "CREATE INDEX IF NOT EXISTS idx_area_nome ON area(upper(arenome))";
// Used twice: as the columns to read and as the heading row of getAreas(). A column added here
// appears in both and has to be added to the select too.
const QStringList COLUNAS_AREA{QStringLiteral("areoid"),          QStringLiteral("arenome"),
                               QStringLiteral("arequantpontos"),  QStringLiteral("arelogin"),
                               QStringLiteral("aredt_alteracao"), QStringLiteral("areregra"),
                               QStringLiteral("areclasse")};
const QStringList COLUNAS_AREA_CHAVE{QStringLiteral("areoid"), QStringLiteral("arenome"),
                                     QStringLiteral("arequantpontos"), QStringLiteral("arelogin")};
const QStringList COLUNAS_PONTO_AREA{QStringLiteral("ponindice"), QStringLiteral("ponlatitude"),
                                     QStringLiteral("ponlongitude")};
const QStringList COORDENADAS_AREA{QStringLiteral("ponlatitude"), QStringLiteral("ponlongitude")};

const QString SQL_INS_AREA = QStringLiteral(
    "insert into area (areoid, arenome, arequantpontos, arelogin, aredt_alteracao, areregra, "
    "areclasse ) values (:areoid, :arenome, :arequantpontos, :arelogin, :aredt_alteracao, "
    ":areregra, :areclasse)");

const char *const ERRO_LER_AREA
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area.\nDetalhes: ");
} // namespace

void dados::insArea(uint32_t areoid, const QString &arenome, uint16_t arequantpontos,
                    const QString &arelogin, const QString &aredt_alteracao, uint8_t areregra,
                    uint32_t areclasse)
{
    // Deleting the rows in limparAreas keeps the index, so a later load finds it in place.
    indexarUmaVez({INDICE_NOME_AREA});
    executarSqlGuardado(
        m_insArea, SQL_INS_AREA,
        {{":areoid", areoid},
         {":arenome", textoSql(arenome)},
         {":arequantpontos", int(arequantpontos)},
         {":arelogin", textoSql(arelogin)},
         {":aredt_alteracao", textoSql(aredt_alteracao)},
         {":areregra", int(areregra)},
         {":areclasse", areclasse}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela area.\nDetalhes: "));
}

void dados::insPontoArea(uint16_t ponindice, double ponlatitude, double ponlongitude)
{
    // A point carries its position but not its area: with points 0 to 2 of two areas loaded
    // together, getPontosArea would give 0, 0, 1, 1, 2, 2.
    QSqlQuery query(m_db);
    executarSql(
        query,
        QStringLiteral("insert into pontos_area (ponindice, ponlatitude, ponlongitude) "
                       "values (:ponindice, :ponlatitude, :ponlongitude)"),
        {{":ponindice", int(ponindice)},
         {":ponlatitude", ponlatitude},
         {":ponlongitude", ponlongitude}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela pontos_area.\nDetalhes: "));
}

void dados::limparAreas()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from area"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela area.\nDetalhes: "),
                "dados::limparAreas");
}

void dados::limparPontosArea()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from pontos_area"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela pontos_area.\nDetalhes: "),
                "dados::limparPontosArea");
}

QList<QStringList> dados::getAreas()
{
    // Row 0 holds the column names, so the area at offset n is at n + 1 and an empty table still
    // gives one row. getAreas(0, -1) has no such row.
    return QList<QStringList>{COLUNAS_AREA} + getAreas(0, -1);
}

// A negative count reads to the end; the row's number orders the areas of one name, so that
// the parts neither repeat nor skip one.
QList<QStringList> dados::getAreas(int inicio, int quantidade)
{
    // A read may come before the first insert. SQLite uses the index only while the order by
    // repeats its expression, upper(arenome).
    indexarUmaVez({INDICE_NOME_AREA});
    QSqlQuery query(m_db);
    // With inicio 200 and quantidade 100 this gives the 201st to the 300th area; a negative start
    // counts as 0. Offsets count the rows as they are at the call, so an area added or removed
    // between two parts can shift the later ones.
    executarSql(query,
                QStringLiteral("select areoid, arenome, arequantpontos, arelogin, "
                               "aredt_alteracao, areregra, areclasse from area order by "
                               "upper(arenome), rowid limit :quantidade offset :inicio"),
                {{":quantidade", quantidade}, {":inicio", std::max(0, inicio)}}, ERRO_LER_AREA,
                "dados::getAreas");
    return linhasDeTexto(query, COLUNAS_AREA);
}

QVector<stEntradaLista> dados::getEntradasAreas()
{
    // The order is that of getAreas(inicio, quantidade), so entry n here is the area at offset n
    // there. The index is not requested here: without it the result is the same, but the rows are
    // sorted at the read.
    return entradasLista(QStringLiteral("select areoid, arenome, arelogin from area order by "
                                        "upper(arenome), rowid "),
                         ERRO_LER_AREA, "dados::getEntradasAreas");
}

QVector<stEntradaLista> dados::getNomesAreas(qint64 &depoisDe, int quantidade)
{
    // The third column is a constant, which keeps the three-column shape of the entradasLista
    // queries while reading just the id and the name. depoisDe goes on by reference, so the caller
    // should keep one variable through successive parts.
    return entradasEmParte(QStringLiteral("areoid, arenome, ''"), QStringLiteral("area"), QString(),
                           depoisDe, quantidade, ERRO_LER_AREA, "dados::getNomesAreas");
}

QVector<stEntradaLista> dados::getNomesAreasQzt(qint64 &depoisDe, int quantidade)
{
    return entradasEmParte(
        QStringLiteral("areqztoid, areqztnome, ''"), QStringLiteral("area_qzt"), QString(),
        depoisDe, quantidade,
        QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area_qzt.\nDetalhes: "),
        "dados::getNomesAreasQzt");
}

QVector<stEntradaLista> dados::getNomesAreasCirculares(qint64 &depoisDe, int quantidade)
{
    return entradasEmParte(
        QStringLiteral("id_area, nome, ''"), QStringLiteral("area_circular"), QString(), depoisDe,
        quantidade,
        QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area_circular.\nDetalhes: "),
        "dados::getNomesAreasCirculares");
}

QList<QStringList> dados::getPontosArea()
{
    QSqlQuery query(m_db);
    executarSql(
        query,
        QStringLiteral("select ponindice, ponlatitude, ponlongitude from "
                       "pontos_area order by ponindice"),
        {}, QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela pontos_area.\nDetalhes: "),
        "dados::getPontosArea");
    return linhasDeTexto(query, COLUNAS_PONTO_AREA, COORDENADAS_AREA);
}

QStringList dados::getArea(uint32_t areoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select areoid, arenome, arequantpontos, arelogin from area "
                               "where areoid = :areoid"),
                {{":areoid", areoid}}, ERRO_LER_AREA, "dados::getArea");
    QStringList area = textosEmLinha(query, COLUNAS_AREA_CHAVE);
    // Area 42, when absent, gives "42", "[excluído]", "0" and "[login]": four texts in the order
    // of COLUNAS_AREA_CHAVE, with a "0" that still parses as a point count.
    if (area.isEmpty())
        area = QStringList{QString::number(areoid), tr("[excluído]"), QStringLiteral("0"),
                           tr("[login]")};
    return area;
}
