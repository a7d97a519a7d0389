/*
 * Keeps actions, layouts and the links between them in three tables: layout_acao_krv410 pairs a
 * layout id with an action id, so layouts can share an action row. Storing an action writes its
 * row and, when a layout id comes with it, a link; the layout's name is stored by a separate call.
 * The detail read joins links to actions, so it gives an action's current values whichever layout
 * asks. Clearing the actions leaves the links, and a link whose action is absent stays out of the
 * detail.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlQuery>

namespace {
const char *const ERRO_LER_ACAO = QT_TRANSLATE_NOOP(
    "dados", "Erro ao obter dados da tabela acao_embarcada_krv410.\nDetalhes: ");
} // namespace

// The table has no key: updating first, and inserting only when no row matched, is what keeps
// one row per action. The statements are kept, since a list stores one action per row.
void dados::insAcaoEmbarcadaKRV410(uint32_t lamlaemoid, uint32_t aemoid, const QString &aemnome,
                                   uint16_t aemtempo, const QString &aemcondicao,
                                   const QString &aemacao)
{
    // The update below finds its row by aemoid; without the index it would scan the table for each
    // action, and loading a list would slow down as it grows. The index is not unique, so it does
    // not itself keep an id from appearing twice.
    indexarUmaVez({"CREATE INDEX IF NOT EXISTS idx_acao_embarcada_krv410_aemoid ON "
                   "acao_embarcada_krv410(aemoid)"});
    // One set of values serves both statements, so the update and the insert must use the same
    // five placeholders.
    const ValoresSql valores{{":aemoid", aemoid},
                             {":aemtempo", int(aemtempo)},
                             {":aemnome", textoSql(aemnome)},
                             {":aemcondicao", textoSql(aemcondicao)},
                             {":aemacao", textoSql(aemacao)}};
    // A failed update leaves before the insert and the link, as its row count could not tell
    // whether the action exists.
    if (!executarSqlGuardado(
            m_atuAcaoKRV410,
            QStringLiteral("update acao_embarcada_krv410 set aemtempo = :aemtempo, aemnome = "
                           ":aemnome, aemcondicao = :aemcondicao, aemacao = :aemacao where "
                           "aemoid = :aemoid"),
            valores,
            QT_TRANSLATE_NOOP(
                "dados", "Erro ao alterar dados na tabela acao_embarcada_krv410.\nDetalhes: ")))
        return;
    // The count is of rows matched, not of rows whose values differ: sending action 7 again
    // unchanged gives 1 and inserts nothing, while its first sending gives 0 and inserts it.
    if (m_atuAcaoKRV410->numRowsAffected() == 0)
        executarSqlGuardado(
            m_insAcaoKRV410,
            QStringLiteral("insert into acao_embarcada_krv410 (aemoid, aemtempo, aemnome, "
                           "aemcondicao, aemacao) values (:aemoid, :aemtempo, :aemnome, "
                           ":aemcondicao, :aemacao)"),
            valores,
            QT_TRANSLATE_NOOP(
                "dados", "Erro ao inserir dados na tabela acao_embarcada_krv410.\nDetalhes: "));

    // A layout's detail links each of its actions; the link is added on every call.
    if (lamlaemoid == 0)
        return;
    // Action 7 sent twice for layout 3 leaves one action row but two links, so a layout's old
    // links must be deleted before its actions are sent again. Layout id 0 stores the action
    // alone.
    executarSqlGuardado(m_insVinculoAcaoKRV410,
                        QStringLiteral("insert into layout_acao_krv410 (lamlaemoid, lamaemoid) "
                                       "values (:lamlaemoid, :lamaemoid)"),
                        {{":lamlaemoid", lamlaemoid}, {":lamaemoid", aemoid}},
                        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela "
                                                   "layout_acao_krv410.\nDetalhes: "));
}

// Adds a row without an update first, so a layout that is already stored has to be removed with
// excluirLayoutAcaoEmbarcadaKRV410 before it is sent again.
void dados::insLayoutAcaoEmbarcadaKRV410(uint32_t laemoid, const QString &laemnome)
{
    executarSqlGuardado(m_insLayoutAcaoKRV410,
                        QStringLiteral("insert into layout_acao_embarcada_krv410(laemoid, "
                                       "laemnome) values (:laemoid, :laemnome)"),
                        {{":laemoid", laemoid}, {":laemnome", textoSql(laemnome)}},
                        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela "
                                                   "layout_acao_embarcada_krv410.\nDetalhes: "));
}

// The actions stay: other layouts may hold them, and the action list is their own.
void dados::excluirLayoutAcaoEmbarcadaKRV410(uint32_t laemoid)
{
    // The links are found by the layout id alone, without the layout row. The two deletes are
    // separate statements, and the second runs even if the first fails.
    QSqlQuery vinculos(m_db);
    executarSql(vinculos,
                QStringLiteral("delete from layout_acao_krv410 where lamlaemoid = :laemoid"),
                {{":laemoid", laemoid}},
                QT_TRANSLATE_NOOP(
                    "dados", "Erro ao excluir dados na tabela layout_acao_krv410.\nDetalhes: "));

    QSqlQuery layout(m_db);
    executarSql(layout,
                QStringLiteral("delete from layout_acao_embarcada_krv410 where laemoid = :laemoid"),
                {{":laemoid", laemoid}},
                QT_TRANSLATE_NOOP("dados", "Erro ao excluir dados na tabela "
                                           "layout_acao_embarcada_krv410.\nDetalhes: "));
}

void dados::limparAcaoEmbarcadaKRV410()
{
    // The links stay: with the actions gone the detail read gives no rows, and a link counts again
    // once an action with its id is stored.
    QSqlQuery query(m_db);
    if (!executarSql(query, QStringLiteral("delete from acao_embarcada_krv410"), {},
                     QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de "
                                                "acao_embarcada_krv410.\nDetalhes: ")))
        VELTO_LOG(SDebug::BancoDeDados, "erro=%s\n", m_erro.toLatin1().constData());
}

// A new layout list makes every stored link stale, so the links go with the layouts.
void dados::limparLayoutAcaoEmbarcadaKRV410()
{
    QSqlQuery query(m_db);
    if (!executarSql(query, QStringLiteral("delete from layout_acao_embarcada_krv410"), {},
                     QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de "
                                                "layout_acao_embarcada_krv410.\nDetalhes: ")))
        VELTO_LOG(SDebug::BancoDeDados, "erro=%s\n", m_erro.toLatin1().constData());
    // Runs even when the delete above failed, so the links are cleared in both cases.
    limparLayoutAcaoKRV410();
}

void dados::limparLayoutAcaoKRV410()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from layout_acao_krv410"), {},
                QT_TRANSLATE_NOOP(
                    "dados", "Erro ao excluir dados na tabela layout_acao_krv410.\nDetalhes: "));
}

QList<QStringList> dados::getAcaoEmbarcadaKRV410()
{
    QSqlQuery query(m_db);
    // The query has no order by, so the list comes in no promised order; a caller that needs one
    // must sort it.
    executarSql(query, QStringLiteral("select aemoid, aemnome from acao_embarcada_krv410"), {},
                ERRO_LER_ACAO, "dados::getAcaoEmbarcadaKRV410");
    return linhasDeTexto(query, {QStringLiteral("aemoid"), QStringLiteral("aemnome")});
}

// Every matching row goes into the one list; an absent action gives an empty list, which is
// what insAcaoEmbarcadaKRV410 relies on.
QStringList dados::getAcaoEmbarcadaKRV410(uint32_t aemoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select aemoid, aemnome, aemtempo, aemcondicao, aemacao "
                               "from acao_embarcada_krv410 where aemoid = :aemoid"),
                {{":aemoid", aemoid}}, ERRO_LER_ACAO, "dados::getAcaoEmbarcadaKRV410");
    return textosEmLinha(query, {QStringLiteral("aemoid"), QStringLiteral("aemnome"),
                                 QStringLiteral("aemtempo"), QStringLiteral("aemcondicao"),
                                 QStringLiteral("aemacao")});
}

QList<QStringList> dados::getLayoutAcaoEmbarcadaKRV410()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("select laemoid, laemnome from layout_acao_embarcada_krv410"),
                {},
                QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela "
                                           "layout_acao_embarcada_krv410.\nDetalhes: "),
                "dados::getLayoutAcaoEmbarcadaKRV410");
    return linhasDeTexto(query, {QStringLiteral("laemoid"), QStringLiteral("laemnome")});
}

// One row per link whose action is stored: an action linked twice comes twice.
QList<QStringList> dados::getLayoutAcaoEmbarcadaDetalheKRV410(uint32_t laemoid)
{
    QSqlQuery query(m_db);
    // The read starts from the links: layout 3 linked to actions 7 and 9, with only 7 stored,
    // gives one row. The layout's own row is not consulted, so an id without links gives an empty
    // list rather than an error.
    executarSql(query,
                QStringLiteral("select a.aemoid, a.aemnome, a.aemtempo, a.aemcondicao, "
                               "a.aemacao from layout_acao_krv410 la inner join "
                               "acao_embarcada_krv410 a on a.aemoid = la.lamaemoid "
                               "where la.lamlaemoid = :laemoid"),
                {{":laemoid", laemoid}}, ERRO_LER_ACAO,
                "dados::getLayoutAcaoEmbarcadaDetalheKRV410");
    return linhasDeTexto(query, {QStringLiteral("aemoid"), QStringLiteral("aemnome"),
                                 QStringLiteral("aemtempo"), QStringLiteral("aemcondicao"),
                                 QStringLiteral("aemacao")});
}
