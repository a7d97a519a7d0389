/*
 * Stores event rules in evento and their links to vehicles in evento_veiculo, and reads both back
 * as texts for lists. Every statement goes through executarSql with named values and an error
 * message of its own. Rules and links are kept apart: removing a rule does not remove its links,
 * so a caller needs both calls. For the vehicle lists, the device type is turned into an SQL
 * condition, which eventoVeiculos joins to one of two queries, linked or not linked.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlQuery>

namespace {
// QT_TRANSLATE_NOOP only marks the text for translation under the context "dados" and yields it
// unchanged, so these constants hold the source text. The context must stay equal to the class
// name for tr() to find the translation.
const char *const ERRO_INSERIR_EVENTO
    = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela evento.\nDetalhes: ");
const char *const ERRO_EXCLUIR_EVENTO
    = QT_TRANSLATE_NOOP("dados", "Não foi possível excluir o evento.\nDetalhes: ");
const char *const ERRO_EXCLUIR_VINCULO
    = QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de evento_veiculo.\nDetalhes: ");
const char *const ERRO_VEICULOS_EVENTO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados na consulta Eventos_veículos.\nDetalhes: ");

// Serves getEventos twice, as the header row and as the columns to read from the result, which
// keeps the two in step. A name added here must also be added to that select.
const QStringList COLUNAS_EVENTO{QStringLiteral("eveoid"), QStringLiteral("eveevento"),
                                 QStringLiteral("eveacao"), QStringLiteral("evelogin"),
                                 QStringLiteral("evetimezone")};

// The models of the KRV410 family's rule editor, beside the model the device type names.
const QString MODELOS_KRV410 = QStringLiteral("(15, 18, 13, 22, 8)");

// Which vehicles a rule of each device type applies to. Types 2 and 6 share one line; the
// general editor's type 1, like every type without a line of its own, takes the model one
// below the type. Sets *usaModelo when the condition holds the placeholder :modelo.
QString condicaoDoEquipamento(uint8_t tipo, bool *usaModelo)
{
    *usaModelo = false;
    // Each text is placed after an "and", so alternatives joined by OR need their own parentheses;
    // without them the second alternative would escape the client and link conditions. In SQL a
    // null model or class satisfies none of these comparisons, so a vehicle whose class is null
    // appears in neither list.
    switch (tipo) {
    case 4:
        return QStringLiteral("veiEquipModelo IN (3, 6, 14, 12) and veiEquipClasse IN (41, 47, "
                              "34)");
    case 2:
    case 6:
        *usaModelo = true;
        // For type 2 the placeholder becomes 1, so models 1, 15, 18, 13, 22 and 8 qualify; for
        // type 6 it becomes 5 beside the same five. Classes 107 and 108 are left out here and
        // taken by type 9.
        return QStringLiteral("(veiEquipModelo = :modelo OR veiEquipModelo in ") + MODELOS_KRV410
               + QStringLiteral(") and veiEquipClasse not in (24, 108, 107)");
    case 7:
        return QStringLiteral("veiEquipClasse = 103");
    case 8:
        return QStringLiteral("(veiEquipClasse = 106 or veiEquipClasse = 34)");
    case 9:
        return QStringLiteral("veiEquipModelo in ") + MODELOS_KRV410
               + QStringLiteral(" and (veiEquipClasse = 107 OR veiEquipClasse = 108)");
    case 10:
        // The outer parentheses hold both alternatives: a listed model with class 116 or 117, or
        // model 10 with whatever class. Types 2 and 6 do not exclude classes 116 and 117, so such
        // a vehicle can qualify for them as well.
        return QStringLiteral("((veiEquipModelo in ") + MODELOS_KRV410
               + QStringLiteral(" and (veiEquipClasse = 116 OR veiEquipClasse = 117)) or "
                                "(veiEquipModelo = 10))");
    default:
        *usaModelo = true;
        // Type 1 gives model 0, type 3 gives model 2 and type 5 gives model 4.
        return QStringLiteral("veiEquipModelo = :modelo and veiEquipClasse <> 24");
    }
}
} // namespace

// Updates the rule when the store holds its id, inserts it otherwise (id 0 is never found).
void dados::insEvento(const dadosEvento &evento)
{
    // The evento table has no key, so a plain insert of a stored id would leave two rows for one
    // rule; this lookup prevents that. A lookup that fails also yields id 0 and leads to the
    // insert.
    const bool existe = getEvento(evento.getEveoid()).getEveoid() != 0;
    ValoresSql valores{{":eveoid", evento.getEveoid()},
                       {":eveevento", textoSql(evento.getEvento())},
                       {":eveacao", textoSql(evento.getAcao())},
                       {":evelogin", textoSql(evento.getLogin())},
                       {":evetpequipamento", int(evento.getTpEquipamento())},
                       {":evetimezone", textoSql(evento.getTimezone())}};
    QString sql;
    if (existe) {
        sql = QStringLiteral("update evento set eveoid = :eveoid, eveevento = :eveevento, "
                             "eveacao = :eveacao, evelogin = :evelogin, evetpequipamento = "
                             ":evetpequipamento, evetimezone = :evetimezone where eveoid = "
                             ":eveoidAtual");
        // Only the update has this placeholder, so the value is added only in this branch.
        valores.append({":eveoidAtual", evento.getEveoid()});
    } else {
        sql = QStringLiteral("insert into evento(eveoid, eveevento, eveacao, evelogin, "
                             "evetpequipamento, evetimezone) values (:eveoid, :eveevento, "
                             ":eveacao, :evelogin, :evetpequipamento, :evetimezone)");
    }
    QSqlQuery query(m_db);
    executarSql(query, sql, valores, ERRO_INSERIR_EVENTO);
}

// Nothing stops a repeated pair: the table has no key, and a vehicle linked twice to a rule is
// listed twice by getEventoVeiculosDentro. Clear the old links with remEvento_veiculo before
// storing a rule's list again.
void dados::insEvento_veiculo(uint32_t eveoid, uint32_t veioid)
{
    QSqlQuery query(m_db);
    executarSql(
        query,
        QStringLiteral("insert into evento_veiculo (evveveoid, evvveioid) values "
                       "(:eveoid, :veioid)"),
        {{":eveoid", eveoid}, {":veioid", veioid}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela evento_veiculo.\nDetalhes: "));
}

// The rule's rows in evento_veiculo stay; remEvento_veiculo removes them.
void dados::remEvento(uint32_t eveoid)
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from evento where eveoid = :eveoid"),
                {{":eveoid", eveoid}}, ERRO_EXCLUIR_EVENTO, "dados::remEvento");
}

// Only the KRV410 line's rules: the server resends that line's list as a whole.
void dados::remEventoTodos()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from evento where evetpequipamento = 2"), {},
                ERRO_EXCLUIR_EVENTO, "dados::remEventoTodos");
}

void dados::remEvento_veiculo(uint32_t eveoid)
{
    QSqlQuery query(m_db);
    if (!executarSql(query, QStringLiteral("delete from evento_veiculo where evveveoid = :eveoid"),
                     {{":eveoid", eveoid}}, ERRO_EXCLUIR_VINCULO))
        VELTO_LOG(SDebug::BancoDeDados, " %s %s\n", "erro=", m_erro.toLatin1().constData());
}

void dados::remEvento_veiculo_Todos()
{
    QSqlQuery query(m_db);
    if (!executarSql(query, QStringLiteral("delete from evento_veiculo"), {}, ERRO_EXCLUIR_VINCULO))
        VELTO_LOG(SDebug::BancoDeDados, " %s %s\n", "erro=", m_erro.toLatin1().constData());
}

// A header row of column names, then the rules of the type, highest id first; types 2 and 6
// are one list.
QList<QStringList> dados::getEventos(int tpEquipamento)
{
    // The result has at least the header, so a list without rules has size 1 and the first rule is
    // at index 1.
    QList<QStringList> linhas{COLUNAS_EVENTO};
    VELTO_LOG(SDebug::BancoDeDados, "> Carregando eventos\n");

    QString sql = QStringLiteral("select eveoid, eveevento, eveacao, evelogin, evetimezone from "
                                 "evento where ");
    ValoresSql valores;
    // The shared list writes both types into the text and binds nothing; the other branch binds
    // the type it was given.
    if (tpEquipamento == 2 || tpEquipamento == 6) {
        sql += QStringLiteral("(evetpequipamento = 2 or evetpequipamento = 6)");
    } else {
        sql += QStringLiteral("(evetpequipamento = :tipo)");
        valores.append({":tipo", tpEquipamento});
    }
    sql += QStringLiteral(" order by eveoid desc");

    QSqlQuery query(m_db);
    executarSql(query, sql, valores,
                QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela eventos.\nDetalhes: "),
                "dados::getEventos");
    linhas += linhasDeTexto(query, COLUNAS_EVENTO);
    return linhas;
}

QList<QStringList> dados::getEventoVeiculosFora(uint32_t eveoid, uint8_t tpEquipamento)
{
    return eventoVeiculos(eveoid, tpEquipamento, false);
}

QList<QStringList> dados::getEventoVeiculosDentro(uint32_t eveoid, uint8_t tpEquipamento)
{
    return eventoVeiculos(eveoid, tpEquipamento, true);
}

// The two lists of one rule and type divide the qualifying vehicles of stored clients
// between them, by client name (upper case) and plate.
QList<QStringList> dados::eventoVeiculos(uint32_t eveoid, uint8_t tpEquipamento, bool dentro)
{
    bool usaModelo = false;
    const QString condicao = condicaoDoEquipamento(tpEquipamento, &usaModelo);
    // Both queries join cliente, so a vehicle whose client is not stored is absent from both. The
    // "not in" relies on evvveioid not being null, since one null there would reject every
    // vehicle; insEvento_veiculo binds a number.
    QString sql = dentro
                      ? QStringLiteral("select veioid, clinome, veiplaca from evento_veiculo, "
                                       "veiculo, cliente where veiclioid = clioid and evvveioid "
                                       "= veioid and evveveoid = :eveoid and ")
                      : QStringLiteral("select veioid, clinome, veiplaca from veiculo, cliente "
                                       "where veiclioid = clioid and veioid not in (select "
                                       "evvveioid from evento_veiculo where evveveoid = :eveoid) "
                                       "and ");
    // By default SQLite's upper() changes ASCII letters only, so accented letters keep their case
    // in the ordering.
    sql += condicao + QStringLiteral(" order by upper(clinome), veiplaca");

    ValoresSql valores{{":eveoid", eveoid}};
    // Bound only when the condition contains :modelo. Type 6 binds 5; types 4 and 7 to 10 bind
    // nothing.
    if (usaModelo)
        valores.append({":modelo", int(tpEquipamento) - 1});

    QSqlQuery query(m_db);
    executarSql(query, sql, valores, ERRO_VEICULOS_EVENTO,
                dentro ? "dados::getEventoVeiculosDentro" : "dados::getEventoVeiculosFora");
    return linhasDeTexto(
        query, {QStringLiteral("veioid"), QStringLiteral("clinome"), QStringLiteral("veiplaca")});
}

// A rule found comes back with the id asked for; a missing one as the default record, id 0.
dadosEvento dados::getEvento(uint32_t eveoid)
{
    QSqlQuery query(m_db);
    // next() is reached only if the statement ran, so a failed query and an absent rule give the
    // same default record.
    if (!executarSql(
            query,
            QStringLiteral("select eveevento, eveacao, evelogin, evetpequipamento, "
                           "evetimezone from evento where eveoid = :eveoid"),
            {{":eveoid", eveoid}},
            QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela evento.\nDetalhes: "),
            "dados::getEvento")
        || !query.next())
        return dadosEvento();
    return dadosEvento(
        eveoid, query.value(QStringLiteral("eveevento")).toString(),
        query.value(QStringLiteral("eveacao")).toString(),
        query.value(QStringLiteral("evelogin")).toString(),
        static_cast<uint8_t>(query.value(QStringLiteral("evetpequipamento")).toUInt()),
        query.value(QStringLiteral("evetimezone")).toString());
}

// Gives the raw links, with no check of client, model or class, so it can include vehicles that
// getEventoVeiculosDentro leaves out.
QStringList dados::getEvento_veiculo(uint32_t eveoid)
{
    QSqlQuery query(m_db);
    executarSql(
        query, QStringLiteral("select evvveioid from evento_veiculo where evveveoid = :eveoid"),
        {{":eveoid", eveoid}},
        QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela evento_veiculo.\nDetalhes: "),
        "dados::getEvento_veiculo");
    return textosEmLinha(query, {QStringLiteral("evvveioid")});
}
