/*
 * Stores the rows of acao_embarcada, an id with a name and a login, and reads them back as text.
 * The insert neither updates nor replaces a row, so a reload has to clear the table first. The
 * read by id fills in placeholder texts for an absent row, so its callers get three fields whether
 * or not the action is stored.
 */
#include "dados/dados.h"

#include <QSqlQuery>

namespace {
// The fallback row in getAcaoEmbarcada(acemoid) has to keep this order and count.
const QStringList COLUNAS_ACAO{QStringLiteral("acemoid"), QStringLiteral("acemnome"),
                               QStringLiteral("acemlogin")};

const char *const ERRO_LER_ACAO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela acao_embarcada.\nDetalhes: ");
} // namespace

void dados::insAcaoEmbarcada(uint32_t acemoid, const QString &acemnome, const QString &acemlogin)
{
    executarSqlGuardado(
        m_insAcaoEmbarcada,
        QStringLiteral("insert into acao_embarcada (acemoid, acemnome, acemlogin) values "
                       "(:acemoid, :acemnome, :acemlogin)"),
        {{":acemoid", acemoid},
         {":acemnome", textoSql(acemnome)},
         {":acemlogin", textoSql(acemlogin)}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela acao_embarcada.\nDetalhes: "));
}

void dados::limparAcaoEmbarcada()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from acao_embarcada"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela acao_embarcada.\nDetalhes: "),
                "dados::limparAcaoEmbarcada");
}

QList<QStringList> dados::getAcaoEmbarcada()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("select acemoid, acemnome, acemlogin from acao_embarcada"),
                {}, ERRO_LER_ACAO, "dados::getAcaoEmbarcada");
    return linhasDeTexto(query, COLUNAS_ACAO);
}

QStringList dados::getAcaoEmbarcada(uint32_t acemoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select acemoid, acemnome, acemlogin from acao_embarcada "
                               "where acemoid = :acemoid"),
                {{":acemoid", acemoid}}, ERRO_LER_ACAO, "dados::getAcaoEmbarcada");
    QStringList acao = textosEmLinha(query, COLUNAS_ACAO);
    // Action 7, when absent, gives "7", "[excluído]" and "[login]"; the last two are translated at
    // the call, so they must not be compared as fixed text.
    if (acao.isEmpty())
        acao = QStringList{QString::number(acemoid), tr("[excluído]"), tr("[login]")};
    return acao;
}
