/*
 * Stores, clears and reads the command groups of the table grupo_comando. Writes and text reads
 * run one statement through executarSql, and the reads then hand the same query to a helper that
 * collects its rows; the entry list goes through entradasLista instead. The insert only adds a
 * row, so a full refresh has to clear the table before it stores the new groups.
 */
#include "dados/dados.h"

#include <QSqlQuery>

namespace {
// The order matches the selects below and the substitute row that getGrupoComando builds for an
// unknown id.
const QStringList COLUNAS_GRUPO{QStringLiteral("grcooid"), QStringLiteral("grconome"),
                                QStringLiteral("grcoconfiguracao")};

// The macro only marks the text for the translation files and yields it unchanged, so it still has
// to be translated where it is shown.
const char *const ERRO_LER_GRUPO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela grupo_comando.\nDetalhes: ");
} // namespace

void dados::insGrupoComando(uint32_t grcooid, const QString &grconome,
                            const QString &grcoconfiguracao)
{
    QSqlQuery query(m_db);
    executarSql(
        query,
        QStringLiteral("insert into grupo_comando (grcooid, grconome, grcoconfiguracao) "
                       "values (:grcooid, :grconome, :grcoconfiguracao)"),
        {{":grcooid", grcooid},
         {":grconome", textoSql(grconome)},
         {":grcoconfiguracao", textoSql(grcoconfiguracao)}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela grupo_comando.\nDetalhes: "));
}

void dados::limparGrupoComando()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from grupo_comando"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela grupo_comando.\nDetalhes: "),
                "dados::limparGrupoComando");
}

QList<QStringList> dados::getGrupoComando()
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select grcooid, grconome, grcoconfiguracao from "
                               "grupo_comando"),
                {}, ERRO_LER_GRUPO, "dados::getGrupoComando");
    return linhasDeTexto(query, COLUNAS_GRUPO);
}

QVector<stEntradaLista> dados::getEntradasGruposComando()
{
    // The literal '' fills the third column of an entry, which a group has no value for.
    return entradasLista(QStringLiteral("select grcooid, grconome, '' from grupo_comando"),
                         ERRO_LER_GRUPO, "dados::getEntradasGruposComando");
}

QStringList dados::getGrupoComando(uint32_t grcooid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select grcooid, grconome, grcoconfiguracao from "
                               "grupo_comando where grcooid = :grcooid"),
                {{":grcooid", grcooid}}, ERRO_LER_GRUPO, "dados::getGrupoComando");
    QStringList grupo = textosEmLinha(query, COLUNAS_GRUPO);
    // An id without a row still gives three texts, so a caller can index the result: an absent
    // group 57 reads as "57", the deleted mark and an empty configuration.
    if (grupo.isEmpty())
        grupo = QStringList{QString::number(grcooid), tr("[excluído]"), QString()};
    return grupo;
}

// The query still runs so that a broken table is reported, but its value is not used: the
// command-group request asks for every group and its answer replaces the whole table.
uint32_t dados::getGrupoComandoUltimo()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("select max(grcooid) as grcooid from grupo_comando "), {},
                ERRO_LER_GRUPO, "dados::getGrupoComandoUltimo");
    return 0;
}
