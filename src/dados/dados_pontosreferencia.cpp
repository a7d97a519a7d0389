/*
 * Keeps the ponto_referencia and layout_grupo_ponto tables for the class dados, running its SQL on
 * m_db. Typed point reads go from SQL_SELECT_PONTOS through pontosDoResultado, the text read goes
 * through linhasDeTexto, and the short list entries go through entradasLista with a select of
 * their own. The column names, the select and the insert describe the same twelve point columns,
 * so a new column has to be added to all three and to the code that fills or reads the record.
 * Layout rows are pairs of id and name, written by one prepared statement that runs once per id.
 */
#include "dados/dados.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

namespace {
// The order is part of the contract: pontosDoResultado picks names by index, so entry 4,
// porelatitude1, becomes the fifth constructor argument. The same list is the heading row of
// getPontosReferenciaEmb.
const QStringList COLUNAS_PONTO{
    QStringLiteral("poreoid"),       QStringLiteral("poreid_embarcado"),
    QStringLiteral("porenome"),      QStringLiteral("poredescricao"),
    QStringLiteral("porelatitude1"), QStringLiteral("porelongitude1"),
    QStringLiteral("porelatitude2"), QStringLiteral("porelongitude2"),
    QStringLiteral("poreacao"),      QStringLiteral("poreembarcado"),
    QStringLiteral("porelogin"),     QStringLiteral("porejafoiembarcado")};
const QStringList COLUNAS_LAYOUT{QStringLiteral("lgpoid"), QStringLiteral("lgpnome")};

// Ends with a blank so that a WHERE clause can be appended directly.
const QString SQL_SELECT_PONTOS = QStringLiteral(
    "SELECT poreoid, poreid_embarcado, porenome, poredescricao, porelatitude1, porelongitude1, "
    "porelatitude2, porelongitude2, poreacao, poreembarcado, porelogin, porejafoiembarcado "
    "FROM ponto_referencia ");

// Values are bound by name, so the placeholders must match the keys listed in insPontoReferencia;
// the order of those keys does not matter.
const QString SQL_INS_PONTO = QStringLiteral(
    "INSERT INTO ponto_referencia (poreoid, poreid_embarcado, porenome, poredescricao, "
    "porelatitude1, porelongitude1, porelatitude2, porelongitude2, poreacao, poreembarcado, "
    "porelogin, porejafoiembarcado) VALUES (:poreoid, :poreid_embarcado, :porenome, "
    ":poredescricao, :porelatitude1, :porelongitude1, :porelatitude2, :porelongitude2, "
    ":poreacao, :poreembarcado, :porelogin, :porejafoiembarcado)");

constexpr int LIMITE_PONTOS = 600;

// QT_TRANSLATE_NOOP only marks the text for the translation files under the context "dados". The
// constant itself stays untranslated until it is passed through a translation call, as
// insLayoutGrupoPonto does with tr().
const char *const ERRO_LER_PONTO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ponto_referencia.\nDetalhes: ");
const char *const ERRO_INS_LAYOUT
    = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela layout_grupo_ponto.\nDetalhes: ");
const char *const ERRO_LER_LAYOUT
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela layout_grupo_ponto.\nDetalhes: ");

// The record of every row of an executed query; the columns are found by name once.
QList<dadosPontoReferencia> pontosDoResultado(QSqlQuery &query, int maximo = -1)
{
    QList<dadosPontoReferencia> pontos;
    // A query that failed to run is not active and gives an empty list, so callers cannot tell a
    // failed read from one that matched no rows.
    if (!query.isActive())
        return pontos;
    const QSqlRecord registro = query.record();
    std::array<int, 12> c{};
    // The loop below fills exactly twelve indexes: with a shorter name list at() would run past
    // its end, and a longer one would lose its last names. Q_ASSERT checks this in debug builds
    // only.
    Q_ASSERT(COLUNAS_PONTO.size() == int(c.size()));
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = registro.indexOf(COLUNAS_PONTO.at(int(i)));
    // A negative maximo means no limit. The limit is tested before next(), so with maximo = 1 the
    // loop takes one row and stops without stepping to a second.
    while ((maximo < 0 || pontos.size() < maximo) && query.next()) {
        // The arguments follow the order of COLUNAS_PONTO. A NULL column converts to 0 or to an
        // empty text, and the mask keeps only the low byte of poreembarcado, so a stored 257 would
        // be read as 1.
        pontos.append(dadosPontoReferencia(
            query.value(c[0]).toUInt(), query.value(c[1]).toUInt(), query.value(c[2]).toString(),
            query.value(c[3]).toString(), query.value(c[4]).toDouble(),
            query.value(c[5]).toDouble(), query.value(c[6]).toDouble(),
            query.value(c[7]).toDouble(), query.value(c[8]).toString(),
            uint8_t(query.value(c[9]).toUInt() & 0xFF), query.value(c[10]).toString(),
            query.value(c[11]).toInt()));
    }
    return pontos;
}
} // namespace

// A stored poreoid is replaced: the table's key replaces on conflict.
void dados::insPontoReferencia(const dadosPontoReferencia &ponto)
{
    executarSqlGuardado(
        m_insPontoReferencia, SQL_INS_PONTO,
        {{":poreoid", ponto.getPoreoid()},
         {":poreid_embarcado", ponto.getIdEmbarcado()},
         {":porenome", textoSql(ponto.getNome())},
         {":poredescricao", textoSql(ponto.getDescricao())},
         {":porelatitude1", ponto.getLatitude1()},
         {":porelongitude1", ponto.getLongitude1()},
         {":porelatitude2", ponto.getLatitude2()},
         {":porelongitude2", ponto.getLongitude2()},
         {":poreacao", textoSql(ponto.getAcao())},
         {":poreembarcado", int(ponto.getEmbarcado())},
         {":porelogin", textoSql(ponto.getLogin())},
         {":porejafoiembarcado", ponto.getJaFoiEmbarcado()}},
        QT_TRANSLATE_NOOP("dados",
                          "Erro ao inserir dados na tabela ponto_referencia.\nDetalhes: "));
}

void dados::remPontoReferencia(uint32_t poreoid)
{
    QSqlQuery query(m_db);
    // An id that is not in the table simply matches no row, which SQL does not treat as an error.
    executarSql(query, QStringLiteral("DELETE FROM ponto_referencia WHERE poreoid == :poreoid"),
                {{":poreoid", poreoid}},
                QT_TRANSLATE_NOOP("dados", "Não foi possível excluir a ponto_referencia.\n"
                                           "Detalhes: "),
                "dados::remPontoReferencia");
}

void dados::limparPontosReferencia()
{
    QSqlQuery query(m_db);
    // Without a WHERE clause every point goes, embarked or not; layout_grupo_ponto is not touched
    // by this statement.
    executarSql(query, QStringLiteral("DELETE FROM ponto_referencia"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela ponto_referencia.\nDetalhes: "),
                "dados::limparPontosReferencia");
}

QList<QStringList> dados::getPontosReferenciaEmb()
{
    QSqlQuery query(m_db);
    executarSql(query,
                SQL_SELECT_PONTOS + QStringLiteral("WHERE poreembarcado = 1 ORDER BY poreoid"), {},
                ERRO_LER_PONTO, "dados::getPontosReferenciaEmb");
    // Row 0 holds the column names and the data starts at row 1, so the result has one row even
    // when no point is embarked. Naming the list type before the braces makes the names a single
    // row instead of one row per name.
    return QList<QStringList>{COLUNAS_PONTO} + linhasDeTexto(query, COLUNAS_PONTO);
}

// Names sort by plain text order, without the case folding of the route and area lists.
QList<dadosPontoReferencia> dados::getPontosReferencia(bool somenteEmbarcados, bool limitado)
{
    QString sql = SQL_SELECT_PONTOS;
    sql += somenteEmbarcados ? QStringLiteral(" WHERE poreembarcado == 1 ") : QStringLiteral(" ");
    // The sort comes before the limit, so a limited read returns the first 600 points by name, not
    // an arbitrary 600. The pieces carry their own blanks because they are joined as plain text.
    sql += QStringLiteral(" ORDER BY porenome ");
    if (limitado)
        sql += QStringLiteral(" LIMIT ") + QString::number(LIMITE_PONTOS);

    QSqlQuery query(m_db);
    executarSql(query, sql, {}, ERRO_LER_PONTO, "dados::getPontosReferencia");
    return pontosDoResultado(query);
}

// Three columns of the same rows in the same order: the points' lists read the whole table,
// and every other column took two thirds of the read (50,000 points).
QVector<stEntradaLista> dados::getEntradasPontosReferencia(bool somenteEmbarcados)
{
    // The filter and the sort repeat those of getPontosReferencia; a change to either must be made
    // in both methods, or the two lists stop matching. There is no row limit here.
    QString sql = QStringLiteral("SELECT poreoid, porenome, poredescricao FROM ponto_referencia ");
    sql += somenteEmbarcados ? QStringLiteral(" WHERE poreembarcado == 1 ") : QStringLiteral(" ");
    sql += QStringLiteral(" ORDER BY porenome ");
    return entradasLista(sql, ERRO_LER_PONTO, "dados::getEntradasPontosReferencia");
}

dadosPontoReferencia dados::getPontoReferencia(uint32_t poreoid)
{
    QSqlQuery query(m_db);
    executarSql(query, SQL_SELECT_PONTOS + QStringLiteral("WHERE poreoid = :poreoid"),
                {{":poreoid", poreoid}}, ERRO_LER_PONTO, "dados::getPontoReferencia");
    const QList<dadosPontoReferencia> pontos = pontosDoResultado(query, 1);
    // An unknown id and a failed read both end in a default-constructed record, so the caller has
    // to recognise that case from the record itself.
    return pontos.isEmpty() ? dadosPontoReferencia() : pontos.first();
}

bool dados::existePontosReferenciaEmb()
{
    QSqlQuery query(m_db);
    // EXISTS can stop at the first match and yields a single row holding 0 or 1. The inner select
    // returns null because only the presence of a row counts.
    executarSql(query,
                QStringLiteral("SELECT EXISTS(SELECT null FROM ponto_referencia WHERE "
                               "poreembarcado = 1) as existe"),
                {},
                QT_TRANSLATE_NOOP("dados", "Erro ao verificar se existe ponto de referencia "
                                           "embarcado.\nDetalhes: "),
                "dados::existePontosReferenciaEmb");
    // Stays false when the query failed, since next() then finds no row.
    bool existe = false;
    while (query.next())
        existe = query.value(0).toInt() == 1;
    return existe;
}

// The ids set the number of rows and each takes the name at its position; names left over
// are ignored. Fewer names than ids means the answer was misread, so nothing is stored. Every
// row is tested, so the failure of any row is reported.
void dados::insLayoutGrupoPonto(const QList<uint32_t> &ids, const QStringList &nomes)
{
    // With 3 ids and 2 names the error text says so and the method returns before any write; with
    // 2 ids and 3 names the first two pairs are stored.
    if (nomes.size() < ids.size()) {
        anexarErro(tr(ERRO_INS_LAYOUT),
                   tr("%1 identificadores e %2 nomes.").arg(ids.size()).arg(nomes.size()));
        return;
    }
    if (ids.isEmpty())
        return;

    QSqlQuery query(m_db);
    // Prepared once and run again for each id with new values. If preparing fails, no row is
    // tried.
    if (!preparar(query,
                  QStringLiteral("insert into layout_grupo_ponto(lgpoid, lgpnome) "
                                 "values(:lgpoid, :lgpnome)"),
                  ERRO_INS_LAYOUT))
        return;
    // The result of each run is not used to leave the loop, so the rows after a failed one are
    // still tried. Nothing is deleted first: to replace a layout, limparLayoutGrupoPonto has to be
    // called before this method.
    for (int i = 0; i < ids.size(); ++i)
        executar(query, {{":lgpoid", ids.at(i)}, {":lgpnome", textoSql(nomes.at(i))}},
                 ERRO_INS_LAYOUT);
}

void dados::limparLayoutGrupoPonto()
{
    QSqlQuery query(m_db);
    executarSql(
        query, QStringLiteral("delete from layout_grupo_ponto"), {},
        QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela layout_grupo_ponto.\nDetalhes: "),
        "dados::limparLayoutGrupoPonto");
}

QList<QStringList> dados::getLayoutGrupoPonto()
{
    QSqlQuery query(m_db);
    // There is no ORDER BY, so callers must not rely on the row order. Unlike
    // getPontosReferenciaEmb, the result has no heading row.
    executarSql(query, QStringLiteral("select lgpoid, lgpnome from layout_grupo_ponto"), {},
                ERRO_LER_LAYOUT, "dados::getLayoutGrupoPonto");
    return linhasDeTexto(query, COLUNAS_LAYOUT);
}

QStringList dados::getLayoutGrupoPonto(uint32_t lgpoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select lgpoid, lgpnome from layout_grupo_ponto where "
                               "lgpoid = :lgpoid"),
                {{":lgpoid", lgpoid}}, ERRO_LER_LAYOUT, "dados::getLayoutGrupoPonto");
    // This overload returns the texts as one flat list, not as a list of rows.
    return textosEmLinha(query, COLUNAS_LAYOUT);
}
