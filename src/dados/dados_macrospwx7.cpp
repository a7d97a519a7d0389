#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlQuery>

#include <algorithm>

namespace {
const char *const ERRO_INS_LAYOUT
    = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela macros_PWX7.\nDetalhes: ");
const char *const ERRO_INS_DETALHE = QT_TRANSLATE_NOOP(
    "dados", "Erro ao inserir dados na tabela macros_detalhe_PWX7.\nDetalhes: ");
const char *const ERRO_DEL_LAYOUT
    = QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de macros_PWX7.\nDetalhes: ");
const char *const ERRO_DEL_DETALHE
    = QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de macros_detalhe_PWX7.\nDetalhes: ");
const char *const ERRO_INS_TIPO = QT_TRANSLATE_NOOP(
    "dados", "Erro ao inserir dados na tabela tipo_macro_tempo_direcao.\nDetalhes: ");
} // namespace

// These writes used to report nothing: the facade, which looks only at the error text, showed
// their failures to nobody. They now leave their message and log it, and still return the
// outcome.
bool dados::inserirLayoutMacroPWX7(int32_t ltmsoid, const QString &ltmsnome,
                                   const QString &ltmloglogin)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "criarMacro_PWX7");
    QSqlQuery query(m_db);
    return executarSql(query,
                       QStringLiteral("insert into macros_PWX7( ltmsoid, ltmsnome, ltmloglogin) "
                                      "values ( :ltmsoid, :ltmsnome, :ltmloglogin )"),
                       {{":ltmsoid", ltmsoid},
                        {":ltmsnome", textoSql(ltmsnome)},
                        {":ltmloglogin", textoSql(ltmloglogin)}},
                       ERRO_INS_LAYOUT, "dados::inserirLayoutMacroPWX7");
}

bool dados::inserirDetalheMacroPWX7(int32_t ltmdltmsoid, int32_t ltmdnr_tecla, int32_t ltmdnr_macro,
                                    const QString &ltmdtexto)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "inserirDetalheMacroPWX7");
    QSqlQuery query(m_db);
    return executarSql(query,
                       QStringLiteral("insert into macros_detalhe_PWX7( ltmdltmsoid, ltmdnr_tecla, "
                                      "ltmdnr_macro, ltmdtexto) values ( :ltmdltmsoid, "
                                      ":ltmdnr_tecla, :ltmdnr_macro, :ltmdtexto) "),
                       {{":ltmdltmsoid", ltmdltmsoid},
                        {":ltmdnr_tecla", ltmdnr_tecla},
                        {":ltmdnr_macro", ltmdnr_macro},
                        {":ltmdtexto", textoSql(ltmdtexto)}},
                       ERRO_INS_DETALHE, "dados::inserirDetalheMacroPWX7");
}

// Emptying the layouts drops every key row too; when the layouts cannot be emptied the keys
// are kept with them.
bool dados::apagarLayoutMacroPWX7()
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "criarMacro_PWX7");
    QSqlQuery query(m_db);
    return executarSql(query, QStringLiteral("delete from macros_PWX7 "), {}, ERRO_DEL_LAYOUT,
                       "dados::apagarLayoutMacroPWX7")
           && executarSql(query, QStringLiteral("delete from macros_detalhe_PWX7 "), {},
                          ERRO_DEL_DETALHE, "dados::apagarLayoutMacroPWX7");
}

bool dados::apagarDetalheMacroPWX7(int32_t ltmdltmsoid)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "apagarDetalheMacroPWX7");
    QSqlQuery query(m_db);
    return executarSql(query,
                       QStringLiteral("delete from macros_detalhe_PWX7 where ltmdltmsoid = "
                                      ":ltmdltmsoid "),
                       {{":ltmdltmsoid", ltmdltmsoid}}, ERRO_DEL_DETALHE,
                       "dados::apagarDetalheMacroPWX7");
}

bool dados::carregarLayoutsMacroPWX7(const QList<uint32_t> &ltmsoid, const QStringList &ltmsnome,
                                     const QStringList &ltmloglogin)
{
    // An empty list is an answer too: the client has no layouts left.
    const int total = std::min({ltmsoid.size(), ltmsnome.size(), ltmloglogin.size()});
    bool ok = apagarLayoutMacroPWX7();
    for (int i = 0; i < total; ++i)
        ok = inserirLayoutMacroPWX7(int32_t(ltmsoid.at(i)), ltmsnome.at(i), ltmloglogin.at(i))
             && ok;
    return ok;
}

// Every line of a detail answer belongs to the one layout asked for, so its first line names
// the layout whose keys are replaced.
bool dados::carregarDetalheMacroPWX7(const QStringList &ltmdltmsoid,
                                     const QStringList &ltmdnr_tecla,
                                     const QStringList &ltmdnr_macro, const QStringList &ltmdtexto)
{
    const int total = std::min(
        {ltmdltmsoid.size(), ltmdnr_tecla.size(), ltmdnr_macro.size(), ltmdtexto.size()});
    if (total == 0)
        return true;
    bool ok = apagarDetalheMacroPWX7(ltmdltmsoid.first().toInt());
    for (int i = 0; i < total; ++i)
        ok = inserirDetalheMacroPWX7(ltmdltmsoid.at(i).toInt(), ltmdnr_tecla.at(i).toInt(),
                                     ltmdnr_macro.at(i).toInt(), ltmdtexto.at(i))
             && ok;
    return ok;
}

QList<QStringList> dados::getLayoutMacroPWX7()
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "criarMacro_PWX7");
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("select ltmsoid, ltmsnome from macros_PWX7 "), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela "
                                           "macros_PWX7.\nDetalhes: "),
                "dados::getLayoutMacroPWX7");
    return linhasDeTexto(query, {QStringLiteral("ltmsoid"), QStringLiteral("ltmsnome")});
}

QList<QStringList> dados::getDetalheMacroPWX7(int32_t idLayout)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "criarMacro_PWX7");
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select ltmdnr_tecla, ltmdnr_macro, ltmdtexto from "
                               "macros_detalhe_PWX7 where ltmdltmsoid = :idLayout "),
                {{":idLayout", idLayout}},
                QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela "
                                           "macros_detalhe_PWX7.\nDetalhes: "),
                "dados::getDetalheMacroPWX7");
    return linhasDeTexto(query, {QStringLiteral("ltmdnr_tecla"), QStringLiteral("ltmdnr_macro"),
                                 QStringLiteral("ltmdtexto")});
}

// The types are never emptied: each one replaces the row with its id.
void dados::insTipoTempoDirecao(const QString &tmttoid, const QString &tmttdescricao)
{
    // The answer carries the id as text. A decimal id is bound as the number it is, so "3" and
    // "03" are one type; anything else is bound as the text it is and cannot alter the statement.
    bool decimal = false;
    const qlonglong numero = tmttoid.trimmed().toLongLong(&decimal);
    const QVariant id = decimal ? QVariant(numero) : textoSql(tmttoid);
    QSqlQuery apagar(m_db);
    executarSql(apagar,
                QStringLiteral("delete from tipo_macro_tempo_direcao where tmttoid = :tmttoid"),
                {{":tmttoid", id}}, ERRO_INS_TIPO);
    QSqlQuery inserir(m_db);
    executarSql(inserir,
                QStringLiteral("insert into tipo_macro_tempo_direcao (tmttoid, tmttdescricao) "
                               "values (:tmttoid, :tmttdescricao)"),
                {{":tmttoid", id}, {":tmttdescricao", textoSql(tmttdescricao)}}, ERRO_INS_TIPO);
}

QList<QStringList> dados::getTiposTempoDirecao()
{
    VELTO_LOG(SDebug::Metodos, "getTiposTempoDirecao()");
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("select tmttoid,tmttdescricao from tipo_macro_tempo_direcao"),
                {},
                QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela "
                                           "tipo_macro_tempo_direcao.\nDetalhes: "),
                "dados::getTiposTempoDirecao");
    return linhasDeTexto(query, {QStringLiteral("tmttoid"), QStringLiteral("tmttdescricao")});
}
