/*
 * Stores two shapes of area, one given by two coordinate pairs (area_qzt) and one by a single pair
 * and a radius (area_circular), plus two lists of id and name, audioQzt and
 * pontosReferenciaEmbarcadosQzt. Areas go in and come out as objects, the other two lists come out
 * as texts. The inserts do not replace rows, so a reload calls the matching clear method first.
 * Reads in parts are ordered by upper-cased name and then row number, and the full read of an area
 * table is the same read with start 0 and count -1.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <array>

namespace {
// The names' indexes, as dados::getAreas's (INDICE_NOME_AREA).
const char *const INDICE_NOME_AREA_QZT
    = "CREATE INDEX IF NOT EXISTS idx_area_qzt_nome ON area_qzt(upper(areqztnome))";
// The order by of getAreasCircular has to repeat this expression, upper(nome), or SQLite will not
// use the index.
const char *const INDICE_NOME_AREA_CIRCULAR
    = "CREATE INDEX IF NOT EXISTS idx_area_circular_nome ON area_circular(upper(nome))";
// Shared by the list and the single read, which append their own order by or where; the space at
// the end keeps the table's name apart from what follows.
const QString SQL_SELECT_AREAS_QZT = QStringLiteral(
    "select areqztoid, areqztnome, areqztdescricao, areqztlatitude1, areqztlongitude1, "
    "areqztlatitude2, areqztlongitude2, areqztlogin, areqztdt_alteracao, areqztregra, "
    "areqztclasse from area_qzt ");

const char *const ERRO_LER_AREA_QZT
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area_qzt.\nDetalhes: ");

const QStringList COLUNAS_AUDIO{QStringLiteral("mesgoid"), QStringLiteral("mesgnome")};
const QStringList COLUNAS_PONTO_EMBARCADO{QStringLiteral("lgpdporeoid"),
                                          QStringLiteral("porenome")};

// Turns a query that has already run into areas, at most maximo of them, or all when maximo is
// negative. It moves the query forward, past the rows it reads.
QList<dadosAreaQzt> areasQztDoResultado(QSqlQuery &query, int maximo = -1)
{
    // The names fill c[0] to c[10] in this order, and through them the constructor's arguments: a
    // latitude swapped with a longitude here would still compile. The size of c has to equal the
    // number of names.
    static const QStringList colunas{
        QStringLiteral("areqztoid"),          QStringLiteral("areqztnome"),
        QStringLiteral("areqztdescricao"),    QStringLiteral("areqztlatitude1"),
        QStringLiteral("areqztlongitude1"),   QStringLiteral("areqztlatitude2"),
        QStringLiteral("areqztlongitude2"),   QStringLiteral("areqztlogin"),
        QStringLiteral("areqztdt_alteracao"), QStringLiteral("areqztregra"),
        QStringLiteral("areqztclasse")};
    QList<dadosAreaQzt> areas;
    // A select that failed leaves the query inactive; it gives an empty list, the same as an empty
    // table does.
    if (!query.isActive())
        return areas;
    // The positions are looked up once per result instead of by name in each row. A name absent
    // from the select gives -1, and its value then reads as 0 or an empty text.
    const QSqlRecord registro = query.record();
    std::array<int, 11> c{};
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = registro.indexOf(colunas.at(int(i)));
    // The limit is tested before next(), so with maximo 1 a second row is not fetched, and with 0
    // not even the first.
    while ((maximo < 0 || areas.size() < maximo) && query.next()) {
        // The rule, c[9], is read as a flag: a stored 2 comes back as true.
        areas.append(dadosAreaQzt(query.value(c[0]).toUInt(), query.value(c[1]).toString(),
                                  query.value(c[2]).toString(), query.value(c[3]).toDouble(),
                                  query.value(c[4]).toDouble(), query.value(c[5]).toDouble(),
                                  query.value(c[6]).toDouble(), query.value(c[7]).toString(),
                                  query.value(c[8]).toString(), query.value(c[9]).toBool(),
                                  query.value(c[10]).toUInt()));
    }
    return areas;
}
} // namespace

void dados::insAreaQzt(const dadosAreaQzt &area)
{
    indexarUmaVez({INDICE_NOME_AREA_QZT});
    executarSqlGuardado(
        m_insAreaQzt,
        QStringLiteral("insert into area_qzt (areqztoid, areqztnome, areqztdescricao, "
                       "areqztlatitude1, areqztlongitude1, areqztlatitude2, areqztlongitude2, "
                       "areqztlogin, areqztdt_alteracao, areqztregra, areqztclasse) values "
                       "(:areqztoid, :areqztnome, :areqztdescricao, :areqztlatitude1, "
                       ":areqztlongitude1, :areqztlatitude2, :areqztlongitude2, :areqztlogin, "
                       ":areqztdt_alteracao, :areqztregra, :areqztclasse)"),
        {{":areqztoid", area.getAreqztoid()},
         {":areqztnome", textoSql(area.getNome())},
         {":areqztdescricao", textoSql(area.getDescricao())},
         {":areqztlatitude1", area.getLatitude1()},
         {":areqztlongitude1", area.getLongitude1()},
         {":areqztlatitude2", area.getLatitude2()},
         {":areqztlongitude2", area.getLongitude2()},
         {":areqztlogin", textoSql(area.getLogin())},
         {":areqztdt_alteracao", textoSql(area.getDtAlteracao())},
         {":areqztregra", area.getRegra()},
         {":areqztclasse", area.getClasse()}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela area_qzt.\nDetalhes: "));
}

void dados::remAreaQzt(uint32_t areqztoid)
{
    // An id that is not stored deletes nothing and raises no error.
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from area_qzt where areqztoid = :areqztoid"),
                {{":areqztoid", areqztoid}},
                QT_TRANSLATE_NOOP("dados", "Não foi possível excluir a area_qzt.\nDetalhes: "),
                "dados::remAreaQzt");
}

void dados::limparAreasQzt()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from area_qzt"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela area_qzt.\nDetalhes: "),
                "dados::limparAreasQzt");
}

QList<dadosAreaQzt> dados::getAreasQzt()
{
    // SQLite takes a count of -1 as no limit. Unlike dados::getAreas(), no heading row comes
    // first, so element 0 is already an area.
    return getAreasQzt(0, -1);
}

QList<dadosAreaQzt> dados::getAreasQzt(int inicio, int quantidade)
{
    indexarUmaVez({INDICE_NOME_AREA_QZT});
    QSqlQuery query(m_db);
    // With inicio 50 and quantidade 25 this gives the 51st to the 75th area, and a quantidade of 0
    // gives none. Areas named "Base" and "BASE" compare equal, so the row number fixes their
    // order; without it, a pair on the edge of two parts could be repeated or lost.
    executarSql(query,
                SQL_SELECT_AREAS_QZT
                    + QStringLiteral("order by upper(areqztnome), rowid limit :quantidade "
                                     "offset :inicio"),
                {{":quantidade", quantidade}, {":inicio", std::max(0, inicio)}}, ERRO_LER_AREA_QZT,
                "dados::getAreasQzt");
    return areasQztDoResultado(query);
}

QVector<stEntradaLista> dados::getEntradasAreasQzt()
{
    // Areas of one name have no fixed order among themselves here, so a position in this list must
    // not be used as an offset for getAreasQzt. The third text is the description;
    // getEntradasLoginAreasQzt gives the login in its place.
    return entradasLista(QStringLiteral("select areqztoid, areqztnome, areqztdescricao from "
                                        "area_qzt order by upper(areqztnome) "),
                         ERRO_LER_AREA_QZT, "dados::getEntradasAreasQzt");
}

QVector<stEntradaLista> dados::getEntradasLoginAreasQzt()
{
    // Ordered down to the row number as getAreasQzt is, so entry n is the area at offset n there.
    return entradasLista(QStringLiteral("select areqztoid, areqztnome, areqztlogin from area_qzt "
                                        "order by upper(areqztnome), rowid "),
                         ERRO_LER_AREA_QZT, "dados::getEntradasLoginAreasQzt");
}

dadosAreaQzt dados::getAreaQzt(uint32_t areqztoid)
{
    QSqlQuery query(m_db);
    executarSql(query, SQL_SELECT_AREAS_QZT + QStringLiteral("where areqztoid = :areqztoid"),
                {{":areqztoid", areqztoid}}, ERRO_LER_AREA_QZT, "dados::getAreaQzt");
    // An absent id and a failed read both give a default-built dadosAreaQzt, so the caller has to
    // look at the object itself to tell it from a stored area.
    const QList<dadosAreaQzt> areas = areasQztDoResultado(query, 1);
    return areas.isEmpty() ? dadosAreaQzt() : areas.first();
}

void dados::insAreaCircular(const dadosAreaCircular &area)
{
    indexarUmaVez({INDICE_NOME_AREA_CIRCULAR});
    // The placeholders do not all follow the column names: data_alteracao is filled from :data, so
    // a change there has to be made both in the statement and in the list of values.
    executarSqlGuardado(
        m_insAreaCircular,
        QStringLiteral("insert into area_circular (id_area, nome, descricao, latitude, "
                       "longitude,  raio, login, data_alteracao, regra, classe ) values "
                       "(:id_area, :nome, :descricao, :latitude, :longitude,  :raio, "
                       ":login, :data, :regra , :classe)"),
        {{":id_area", area.getIdArea()},
         {":nome", textoSql(area.getNome())},
         {":descricao", textoSql(area.getDescricao())},
         {":latitude", area.getLatitude()},
         {":longitude", area.getLongitude()},
         {":raio", area.getRaio()},
         {":login", textoSql(area.getLogin())},
         {":data", textoSql(area.getDataAlteracao())},
         {":regra", area.getRegra()},
         {":classe", area.getClasse()}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela circular.\nDetalhes: "));
}

void dados::limparAreasCircular()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from area_circular"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela area_circular.\nDetalhes: "),
                "dados::limparAreasCircular");
}

// The rule is a 32-bit value and is read back whole, not folded into a flag.
QList<dadosAreaCircular> dados::getAreasCircular()
{
    return getAreasCircular(0, -1);
}

QList<dadosAreaCircular> dados::getAreasCircular(int inicio, int quantidade)
{
    // Requested here as well as in insAreaCircular, since a read can come before the first insert.
    indexarUmaVez({INDICE_NOME_AREA_CIRCULAR});
    QSqlQuery query(m_db);
    executarSql(
        query,
        QStringLiteral(" select id_area, nome, descricao, latitude, longitude, raio, "
                       "login, data_alteracao, regra, classe  from area_circular "
                       "order by upper(nome), rowid limit :quantidade offset :inicio"),
        {{":quantidade", quantidade}, {":inicio", std::max(0, inicio)}},
        QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela area_circular.\nDetalhes: "),
        "dados::getAreasCircular");

    QList<dadosAreaCircular> areas;
    // A failed select ends here with an empty list, before its columns are looked up.
    if (!query.isActive())
        return areas;
    const QSqlRecord r = query.record();
    // Finding the columns by name lets the order of the select change without touching the loop; a
    // column renamed in the select has to be renamed below too.
    const auto coluna = [&r](const char *nome) { return r.indexOf(QLatin1String(nome)); };
    const int id = coluna("id_area"), nome = coluna("nome"), descricao = coluna("descricao"),
              latitude = coluna("latitude"), longitude = coluna("longitude"), raio = coluna("raio"),
              login = coluna("login"), data = coluna("data_alteracao"), regra = coluna("regra"),
              classe = coluna("classe");
    while (query.next()) {
        // The arguments have to keep the constructor's order: latitude, longitude and raio are all
        // read as doubles, so a swap would compile and pass unnoticed.
        areas.append(
            dadosAreaCircular(query.value(id).toUInt(), query.value(nome).toString(),
                              query.value(descricao).toString(), query.value(latitude).toDouble(),
                              query.value(longitude).toDouble(), query.value(raio).toDouble(),
                              query.value(login).toString(), query.value(data).toString(),
                              query.value(regra).toUInt(), query.value(classe).toUInt()));
    }
    return areas;
}

void dados::insAudioQzt(uint16_t mesgoid, const QString &mesgnome)
{
    // mesgoid is widened to int for the binding, which holds its whole range, 0 to 65535.
    executarSqlGuardado(
        m_insAudioQzt,
        QStringLiteral("insert into audioQzt (mesgoid, mesgnome) values (:mesgoid, "
                       ":mesgnome)"),
        {{":mesgoid", int(mesgoid)}, {":mesgnome", textoSql(mesgnome)}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela audioQzt.\nDetalhes: "));
}

void dados::limparAudioQzt()
{
    QSqlQuery query(m_db);
    // This call passes no method name, unlike the one in limparAreasCircular; its result is tested
    // and m_erro logged here instead. A failed delete leaves the old rows in place, and the void
    // return does not tell the caller.
    if (!executarSql(query, QStringLiteral("delete from audioQzt"), {},
                     QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela audioQzt.\nDetalhes: ")))
        VELTO_LOG(SDebug::BancoDeDados, "erro = %s", m_erro.toLatin1().constData());
}

QList<QStringList> dados::getAudioQzt()
{
    QSqlQuery query(m_db);
    // A failed read is logged and the flow still goes on to linhasDeTexto, so the log is what
    // records the failure here.
    if (!executarSql(
            query, QStringLiteral("select mesgoid, mesgnome from audioQzt order by mesgoid"), {},
            QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela audioQzt.\nDetalhes: ")))
        VELTO_LOG(SDebug::BancoDeDados, "erro=%s", m_erro.toLatin1().constData());
    return linhasDeTexto(query, COLUNAS_AUDIO);
}

void dados::insPontoReferenciaEmbarcadoQzt(uint16_t lgpdporeoid, const QString &porenome)
{
    executarSqlGuardado(m_insPontoEmbarcadoQzt,
                        QStringLiteral("insert into pontosReferenciaEmbarcadosQzt (lgpdporeoid, "
                                       "porenome) values (:lgpdporeoid, :porenome)"),
                        {{":lgpdporeoid", int(lgpdporeoid)}, {":porenome", textoSql(porenome)}},
                        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela "
                                                   "pontosReferenciaEmbarcadosQzt.\nDetalhes: "));
}

void dados::limparPontosReferenciaEmbarcadosQzt()
{
    QSqlQuery query(m_db);
    // Has to run before a new list is stored, as the insert does not change the name of an id
    // already there.
    if (!executarSql(query, QStringLiteral("delete from pontosReferenciaEmbarcadosQzt"), {},
                     QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela "
                                                "pontosReferenciaEmbarcadosQzt.\nDetalhes: ")))
        VELTO_LOG(SDebug::BancoDeDados, "erro = %s", m_erro.toLatin1().constData());
}

QList<QStringList> dados::getPontosReferenciaEmbarcadosQzt()
{
    QSqlQuery query(m_db);
    // Ordered by id, not by name as the areas are, so the order of the inserts does not matter.
    if (!executarSql(query,
                     QStringLiteral("select lgpdporeoid, porenome from "
                                    "pontosReferenciaEmbarcadosQzt order by lgpdporeoid"),
                     {},
                     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela "
                                                "pontosReferenciaEmbarcadosQzt.\nDetalhes: ")))
        VELTO_LOG(SDebug::BancoDeDados, "erro=%s", m_erro.toLatin1().constData());
    return linhasDeTexto(query, COLUNAS_PONTO_EMBARCADO);
}
