#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const char *const ERRO_INS_FERIADO
    = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela feriado.\nDetalhes: ");
const char *const ERRO_LER_FERIADO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela feriado.\nDetalhes: ");
const char *const ERRO_INS_GRUPO
    = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela feriado_grupo.\nDetalhes: ");

const QStringList COLUNAS_GRUPO{QStringLiteral("fegoid"), QStringLiteral("fegdescricao")};
const QStringList COLUNAS_FERIADO{QStringLiteral("feroid"), QStringLiteral("fernome"),
                                  QStringLiteral("ferdt_feriado")};

// The server's ids arrive as texts; only a whole number is an id.
bool lerId(const QString &texto, qlonglong &id)
{
    bool ok = false;
    id = texto.trimmed().toLongLong(&ok);
    return ok;
}
} // namespace

// Without an index the replacement by id of each holiday or group walked the whole table:
// 50,000 holidays of one table took 50 s.
void dados::indexarFeriados()
{
    indexarUmaVez({"CREATE INDEX IF NOT EXISTS idx_feriado_feroid ON feriado(feroid)",
                   "CREATE INDEX IF NOT EXISTS idx_feriado_grupo_fegoid ON "
                   "feriado_grupo(fegoid)"});
}

// A holiday is replaced by id. Both statements are tested: a delete that failed unnoticed
// would leave the old holiday beside the new one.
void dados::insFeriado(const QString &feroid, const QString &ferfegoid, const QString &fernome,
                       const QString &ferdt_feriado)
{
    qlonglong id = 0;
    qlonglong grupo = 0;
    if (!lerId(feroid, id) || !lerId(ferfegoid, grupo)) {
        anexarErro(tr(ERRO_INS_FERIADO),
                   tr("Identificador inválido: \"%1\", \"%2\".").arg(feroid, ferfegoid));
        return;
    }
    indexarFeriados();
    QSqlQuery apagar(m_db);
    executarSql(apagar, QStringLiteral("delete from feriado where feroid = :feroid"),
                {{":feroid", id}}, ERRO_INS_FERIADO);
    QSqlQuery inserir(m_db);
    executarSql(inserir,
                QStringLiteral("insert into feriado (feroid, ferfegoid, fernome, ferdt_feriado) "
                               "values (:feroid, :ferfegoid, :fernome, :ferdt_feriado)"),
                {{":feroid", id},
                 {":ferfegoid", grupo},
                 {":fernome", textoSql(fernome)},
                 {":ferdt_feriado", textoSql(ferdt_feriado)}},
                ERRO_INS_FERIADO);
}

void dados::insGrupoFeriado(const QString &fegoid, const QString &fegdescricao)
{
    qlonglong id = 0;
    if (!lerId(fegoid, id)) {
        anexarErro(tr(ERRO_INS_GRUPO), tr("Identificador inválido: \"%1\".").arg(fegoid));
        return;
    }
    indexarFeriados();
    QSqlQuery apagar(m_db);
    executarSql(apagar, QStringLiteral("delete from feriado_grupo where fegoid = :fegoid"),
                {{":fegoid", id}}, ERRO_INS_GRUPO);
    QSqlQuery inserir(m_db);
    executarSql(inserir,
                QStringLiteral("insert into feriado_grupo (fegoid, fegdescricao) values "
                               "(:fegoid, :fegdescricao)"),
                {{":fegoid", id}, {":fegdescricao", textoSql(fegdescricao)}}, ERRO_INS_GRUPO);
}

QList<QStringList> dados::getGruposFeriado()
{
    QSqlQuery query(m_db);
    executarSql(
        query, QStringLiteral("select * from feriado_grupo"), {},
        QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela feriado_grupo.\nDetalhes: "),
        "dados::getGruposFeriado");
    return linhasDeTexto(query, COLUNAS_GRUPO);
}

QVector<stEntradaLista> dados::getEntradasGruposFeriado(qint64 &depoisDe, int quantidade)
{
    return entradasEmParte(
        QStringLiteral("fegoid, fegdescricao, ''"), QStringLiteral("feriado_grupo"), QString(),
        depoisDe, quantidade,
        QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela feriado_grupo.\nDetalhes: "),
        "dados::getEntradasGruposFeriado");
}

QList<QStringList> dados::getFeriadosByGrupo(int32_t ferfegoid)
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("select * from feriado where ferfegoid = :ferfegoid"),
                {{":ferfegoid", ferfegoid}}, ERRO_LER_FERIADO, "dados::getFeriadosByGrupo");
    return linhasDeTexto(query, COLUNAS_FERIADO);
}

// The whole read walks the table in the order it was written, which is the rowid's: a part is
// the next rows of the group in that order, found from the last one read through the rowid.
QList<QStringList> dados::getFeriadosByGrupo(int32_t ferfegoid, int64_t depoisDe, int quantidade)
{
    QSqlQuery query(m_db);
    executarSql(
        query,
        QStringLiteral("select feroid, fernome, ferdt_feriado, rowid from feriado where "
                       "ferfegoid = :ferfegoid and rowid > :depois order by rowid "
                       "limit :quantidade"),
        {{":ferfegoid", ferfegoid}, {":depois", qint64(depoisDe)}, {":quantidade", quantidade}},
        ERRO_LER_FERIADO, "dados::getFeriadosByGrupo");
    return linhasDeTexto(query, COLUNAS_FERIADO + QStringList{QStringLiteral("rowid")});
}
