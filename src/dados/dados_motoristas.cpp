/*
 * Holds the local copy of the drivers, the branches and the driver groups, and answers the
 * questions asked of them. The client id ties the three tables together: motoclioid, filiclioid
 * and mogrclioid are compared with one another to find what belongs to the same client. The driver
 * table is replaced whole by carregarMotoristas inside a savepoint, or changed one row at a time
 * by insMotorista and apagaMotorista. Lookups that start from a branch id get its client from
 * filial, so that table must be filled before they can find anything.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Shared by insMotorista and carregarMotoristas. A new column has to be added here, in the
// bindings of insMotorista, in CAMPOS_MOTORISTA and in COLUNAS_MOTORISTA together, or one of the
// two inserts ends up with a placeholder that has no value.
const QString SQL_INS_MOTORISTA = QStringLiteral(
    "INSERT INTO motorista (motoid, motonome, mototp_cnh, motodt_admissao, mototp_moto, "
    "mototp_tipo, filinome, motoclioid, motologin, motogenerico, motodt_invalidacao, "
    "mototp_doc, moto_doc) VALUES (:motoid, :motonome, :mototp_cnh, :motodt_admissao, "
    ":mototp_moto, :mototp_tipo, :filinome, :motoclioid, :motologin, :motogenerico, "
    ":motodt_invalidacao, :mototp_doc, :moto_doc);");
// Both the size of CAMPOS_MOTORISTA and the limit of the binding loop. If it were larger than the
// list of names, the remaining entries would be null pointers.
const int COLUNAS_MOTORISTA = 13;

const char *const ERRO_INS_MOTORISTA
    = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela motorista.\nDetalhes: ");
const char *const ERRO_DELETAR_MOTORISTAS
    = QT_TRANSLATE_NOOP("dados", "Erro ao deletar motoristas da tabela motorista.\nDetalhes: ");
const char *const ERRO_LER_MOTORISTA
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela motorista.\nDetalhes: ");
const char *const ERRO_LER_GRUPO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela grupoMotorista.\nDetalhes: ");

// Marks that validaMotorista adds after the driver's name to say what clashed. They do not go
// through translation, so they read the same in every language.
const QString TEXTO_LOGIN = QStringLiteral("LOGIN");
const QString TEXTO_DOCUMENTO = QStringLiteral("DOCUMENTO");
// Added by getNomeGrupoMotorista to the name of an excluded group; it starts with its own space,
// so the name needs none.
const QString SUFIXO_GRUPO_EXCLUIDO = QStringLiteral(" - Grupo Excluído");

// The savepoint, rollback and release statements must all use the same name, otherwise they would
// not refer to the same savepoint.
const QString SAVEPOINT = QStringLiteral("carregarMotoristas");

// The insert's placeholders in the order of a row of the driver-list answer; the texts of
// motoid, motoclioid, motologin and motogenerico are numbers.
const char *const CAMPOS_MOTORISTA[COLUNAS_MOTORISTA]
    = {":motoid",      ":motonome",     ":mototp_cnh",         ":motodt_admissao",
       ":mototp_moto", ":mototp_tipo",  ":filinome",           ":motoclioid",
       ":motologin",   ":motogenerico", ":motodt_invalidacao", ":mototp_doc",
       ":moto_doc"};

bool campoNumerico(int campo)
{
    // Positions in CAMPOS_MOTORISTA: 0 is motoid, and 7, 8 and 9 are motoclioid, motologin and
    // motogenerico. Position 10, motodt_invalidacao, is text again. Inserting a column before any
    // of these shifts the numbers here.
    return campo == 0 || (campo >= 7 && campo <= 9);
}
} // namespace

// Adds one row and removes none, so to replace a stored driver the old row has to go first,
// through apagaMotorista.
void dados::insMotorista(uint32_t motoid, const QString &motonome, const QString &mototp_cnh,
                         const QString &motodt_admissao, const QString &mototp_moto,
                         const QString &mototp_tipo, const QString &filinome, uint32_t motoclioid,
                         uint32_t motologin, uint32_t motogenerico,
                         const QString &motodt_invalidacao, const QString &mototp_doc,
                         const QString &moto_doc)
{
    QSqlQuery query(m_db);
    executarSql(query, SQL_INS_MOTORISTA,
                {{":motoid", motoid},
                 {":motonome", textoSql(motonome)},
                 {":mototp_cnh", textoSql(mototp_cnh)},
                 {":motodt_admissao", textoSql(motodt_admissao)},
                 {":mototp_moto", textoSql(mototp_moto)},
                 {":mototp_tipo", textoSql(mototp_tipo)},
                 {":filinome", textoSql(filinome)},
                 {":motoclioid", motoclioid},
                 {":motologin", motologin},
                 {":motogenerico", motogenerico},
                 {":motodt_invalidacao", textoSql(motodt_invalidacao)},
                 {":mototp_doc", textoSql(mototp_doc)},
                 {":moto_doc", textoSql(moto_doc)}},
                ERRO_INS_MOTORISTA);
}

// The driver list arrives whole at every login, twice. A savepoint rather than a transaction
// of the connection, so that the load also works inside a transaction the caller opened; a
// failure rolls it back and the table keeps the drivers it had.
void dados::carregarMotoristas(const QList<QStringList> &linhas)
{
    QSqlQuery controle(m_db);
    // Run directly and not through executarSql, so the error has to be added by hand. Nothing has
    // been deleted at this point, and returning leaves the table as it was.
    if (!controle.exec(QStringLiteral("savepoint ") + SAVEPOINT)) {
        anexarErro(tr("Erro ao iniciar transação na base local.\nDetalhes: "),
                   controle.lastError().text());
        return;
    }
    // Rolling back to a savepoint undoes the changes but keeps the savepoint itself, so the
    // release must follow to remove it. In the reverse order, the release would keep the changes
    // and leave nothing to roll back to.
    const auto desfazer = [&] {
        QSqlQuery(m_db).exec(QStringLiteral("rollback to savepoint ") + SAVEPOINT);
        QSqlQuery(m_db).exec(QStringLiteral("release savepoint ") + SAVEPOINT);
    };

    QSqlQuery apagar(m_db);
    // The answer is the complete list, so the old rows go first and an empty list leaves the table
    // empty. Readers of a failed load still find the old drivers, because every exit after this
    // point on error calls desfazer.
    if (!executarSql(apagar, QStringLiteral("DELETE FROM motorista;"), {},
                     ERRO_DELETAR_MOTORISTAS)) {
        desfazer();
        return;
    }

    QSqlQuery inserir(m_db);
    // Prepared once and executed for each row, which spares parsing the same statement for every
    // driver.
    if (!preparar(inserir, SQL_INS_MOTORISTA, ERRO_INS_MOTORISTA)) {
        desfazer();
        return;
    }
    for (const QStringList &linha : linhas) {
        // Starts empty for each row and gets all 13 values, so no value bound for the previous
        // driver carries over into this one.
        ValoresSql valores;
        for (int i = 0; i < COLUNAS_MOTORISTA; ++i) {
            // value(i) gives an empty string beyond the end of the row, where at(i) would be out
            // of range. A row of 10 texts therefore gets empty values for the last three columns.
            const QString texto = linha.value(i);
            // Numeric texts go through toInt and then become unsigned: "42" is stored as 42, an
            // empty or non-numeric text as 0, and "-1" as 4294967295.
            valores.append({CAMPOS_MOTORISTA[i], campoNumerico(i)
                                                     ? QVariant(uint32_t(texto.toInt()))
                                                     : textoSql(texto)});
        }
        // One bad row gives up the whole load: if the 150th insert fails, the 149 before it and
        // the delete are undone together.
        if (!executar(inserir, valores, ERRO_INS_MOTORISTA)) {
            desfazer();
            return;
        }
    }

    // Outside any transaction this makes the load permanent. Inside one opened by the caller, it
    // only merges the changes into that transaction, and they last only if the caller commits.
    if (!controle.exec(QStringLiteral("release savepoint ") + SAVEPOINT)) {
        anexarErro(tr("Erro ao gravar transação na base local; os dados dela foram "
                      "descartados.\nDetalhes: "),
                   controle.lastError().text());
        desfazer();
    }
}

void dados::deletarMotoristas()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("DELETE FROM motorista;"), {}, ERRO_DELETAR_MOTORISTAS);
}

// Has the same effect as deletarMotoristas; only the error text differs.
void dados::limparMotoristas()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from motorista;"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao excluir dados na tabela "
                                           "motorista.\nDetalhes: "));
}

// An id that is not stored deletes nothing and is not an error.
void dados::apagaMotorista(uint32_t motoid)
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("DELETE FROM motorista WHERE motoid = :motoid"),
                {{":motoid", motoid}},
                QT_TRANSLATE_NOOP("dados", "Erro ao deletar motorista da tabela "
                                           "motorista.\nDetalhes: "));
}

// Only the first clashing row is reported. Login 0 means "no terminal login" and clashes with
// nobody; a failed query is not "no clash", so the caller learns of it through ok.
QStringList dados::validaMotorista(const QString &moto_doc, const QString &mototp_doc,
                                   uint32_t motologin, uint32_t motoid, uint32_t filioid, bool *ok)
{
    // The double parenthesis opened here is closed after the optional login test. AND binds
    // tighter than OR, so without it the driver and client conditions below would apply only to
    // the login half.
    QString sql = QStringLiteral("select motonome, mototp_doc, moto_doc, motologin from "
                                 "motorista where ((mototp_doc = :mototp_doc and moto_doc = "
                                 ":moto_doc)");
    ValoresSql valores{{":mototp_doc", textoSql(mototp_doc)}, {":moto_doc", textoSql(moto_doc)}};
    // Each optional condition adds its text and its value together, so the placeholders in the
    // statement and the list of values stay matched.
    if (motologin != 0) {
        sql += QStringLiteral(" OR (motologin = :motologin)");
        valores.append({":motologin", motologin});
    }
    sql += QStringLiteral(")");
    // A driver being edited would otherwise clash with its own stored row. 0 means there is no
    // stored driver to leave out.
    if (motoid != 0) {
        sql += QStringLiteral(" AND (motoid != :motoid)");
        valores.append({":motoid", motoid});
    }
    // Limits the search to the client that owns the branch. If the branch is not in filial, the
    // subselect yields NULL, no row compares equal to it, and no clash is found.
    sql += QStringLiteral(" AND (motoclioid = (select filiclioid from filial where filioid = "
                          ":filioid))");
    valores.append({":filioid", filioid});

    QSqlQuery query(m_db);
    const bool executou
        = executarSql(query, sql, valores,
                      QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela.\nDetalhes: "),
                      "dados::validaMotorista");
    // Set before any return, so a caller that passes ok can always tell an empty list meaning no
    // clash from one meaning failure. The pointer may be null.
    if (ok)
        *ok = executou;
    if (!executou)
        return QStringList();
    if (!query.first())
        return QStringList();

    QStringList conflito{query.value(QStringLiteral("motonome")).toString()};
    // The query does not say which side of the OR matched, so both are compared again. The test
    // for 0 matters when the row matched by document: two drivers without a login would otherwise
    // be reported as sharing one.
    if (motologin != 0 && query.value(QStringLiteral("motologin")).toUInt() == motologin)
        conflito << TEXTO_LOGIN;
    // Type and number must both match, as in the query. A driver with the same login but another
    // document gives the name and LOGIN only; one that shares both gives all three entries.
    if (query.value(QStringLiteral("mototp_doc")).toString() == mototp_doc
        && query.value(QStringLiteral("moto_doc")).toString() == moto_doc)
        conflito << TEXTO_DOCUMENTO;
    return conflito;
}

// Rows hold motoid, motonome, motogenerico, motologin and motoclioid.
QList<QStringList> dados::getMotoristas(bool somenteValidos)
{
    QString sql = QStringLiteral("SELECT motoid, motonome, mototp_cnh, motodt_admissao, "
                                 "mototp_moto, mototp_tipo, filinome, motoclioid, motologin, "
                                 "motogenerico, motodt_invalidacao, mototp_doc, moto_doc from "
                                 "motorista ");
    // NULLIF turns an empty text into NULL, so both forms of a missing date count as valid. The
    // date is not compared with today: any date at all excludes the driver.
    if (somenteValidos)
        sql += QStringLiteral("WHERE NULLIF(motodt_invalidacao, '') IS NULL");
    // The leading space is needed, since the WHERE text above ends without one.
    sql += QStringLiteral(" ORDER BY UPPER(motonome);");

    QSqlQuery query(m_db);
    executarSql(query, sql, {}, ERRO_LER_MOTORISTA, "dados::getMotoristas");
    return linhasDeTexto(query, {QStringLiteral("motoid"), QStringLiteral("motonome"),
                                 QStringLiteral("motogenerico"), QStringLiteral("motologin"),
                                 QStringLiteral("motoclioid")});
}

// Leaves out drivers whose login is NULL or 0, in line with validaMotorista, where 0 means no
// login. The rows come in no set order.
QList<QStringList> dados::getMotoristasLoginCache()
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("SELECT motonome, motogenerico, motologin, motoclioid "
                               "FROM motorista WHERE motologin IS NOT NULL AND "
                               "motologin <> 0;"),
                {}, ERRO_LER_MOTORISTA, "dados::getMotoristasLoginCache");
    return linhasDeTexto(query, {QStringLiteral("motonome"), QStringLiteral("motogenerico"),
                                 QStringLiteral("motologin"), QStringLiteral("motoclioid")});
}

QString dados::getNomeMotorista(int32_t motoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("SELECT motonome FROM motorista WHERE motoid = "
                               ":motoid"),
                {{":motoid", motoid}}, ERRO_LER_MOTORISTA, "dados::getNomeMotorista");
    // An unknown driver and a failed query both give an empty string.
    return query.first() ? query.value(0).toString() : QString();
}

// A generic driver may drive any vehicle; any other only the vehicles of the driver's client.
// Kept prepared: the grid falls back to it for every live position whose driver login its
// own caches do not know.
QString dados::getNomeMotoristaBylogin(int32_t motologin, int32_t veioid)
{
    // With a driver of client 3, a vehicle of client 3 gives the name and a vehicle of client 4
    // gives an empty string, unless the driver is generic. EXISTS only tests for the vehicle and
    // adds no rows to the result.
    if (!executarSqlGuardado(m_getNomeMotoristaBylogin,
                             QStringLiteral("SELECT motonome\n"
                                            "  FROM motorista m\n"
                                            " WHERE m.motologin = :motologin\n"
                                            "   AND (m.motogenerico IS TRUE\n"
                                            "        OR EXISTS (SELECT 1 FROM veiculo v\n"
                                            "                    WHERE v.veiclioid = m.motoclioid\n"
                                            "                      AND v.veioid = :veioid))"),
                             {{":motologin", motologin}, {":veioid", veioid}},
                             ERRO_LER_MOTORISTA)) {
        VELTO_LOG_EM("dados::getNomeMotoristaBylogin", SDebug::BancoDeDados, " %s%s\n",
                     "erro=", m_erro.toLatin1().constData());
        return QString();
    }
    QSqlQuery &q = *m_getNomeMotoristaBylogin;
    // The name is copied out before finish(), which discards the result. Only the first match is
    // read, and without an ORDER BY its choice is left to the database.
    const QString nome = q.next() ? q.value(0).toString() : QString();
    // Finished at once: a statement left open would hold the table's read lock.
    q.finish();
    return nome;
}

// filiclioid is the column that leads from a branch to its client; validaMotorista, getFiliais and
// getGrupoMotoristaFilioid depend on it.
void dados::insFilial(uint32_t filioid, const QString &filinome, uint32_t filiclioid)
{
    QSqlQuery query(m_db);
    executarSql(
        query,
        QStringLiteral("insert into filial (filioid, filinome, filiclioid) values "
                       "(:filioid, :filinome, :filiclioid)"),
        {{":filioid", filioid}, {":filinome", textoSql(filinome)}, {":filiclioid", filiclioid}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela filial.\nDetalhes: "));
}

// Until the table is filled again, validaMotorista finds no clash and getGrupoMotoristaFilioid no
// group, because neither can get from the branch to its client.
void dados::limparFiliais()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from filial"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela filial.\nDetalhes: "),
                "dados::limparFiliais");
}

// With a driver id, the branches of that driver's client; with 0 or less, every branch.
QList<QStringList> dados::getFiliais(int32_t motoid)
{
    QSqlQuery query(m_db);
    const char *const erro
        = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela filial.\nDetalhes: ");
    // The join goes through the client, not through the branch name kept in the driver's row. A
    // driver that is not stored gives no branches, not all of them.
    if (motoid > 0)
        executarSql(query,
                    QStringLiteral("SELECT f.filioid, f.filinome FROM filial f JOIN motorista m "
                                   "ON m.motoclioid = f.filiclioid WHERE m.motoid = :motoid "
                                   "ORDER BY UPPER(f.filinome)"),
                    {{":motoid", motoid}}, erro, "dados::getFiliais");
    else
        executarSql(query,
                    QStringLiteral("SELECT filioid, filinome FROM filial ORDER BY "
                                   "UPPER(filinome)"),
                    {}, erro, "dados::getFiliais");
    // The same list serves as the heading row and as the columns to read, which keeps the two in
    // the same order. Callers must skip the first row, and it is there even when no branch is
    // found.
    const QStringList colunas{QStringLiteral("filioid"), QStringLiteral("filinome")};
    return QList<QStringList>{colunas} + linhasDeTexto(query, colunas);
}

// The table has no key: a group sent twice is listed twice.
void dados::insGrupoMotorista(uint32_t mogroid, const QString &mogrnome, uint32_t mogrclioid,
                              uint32_t mogrexcluido)
{
    // Excluded groups are stored too, with their flag, so that getNomeGrupoMotorista can still
    // name them.
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("insert into grupoMotorista (mogroid, mogrnome, mogrclioid, "
                               "mogrexcluido) values (:mogroid, :mogrnome, :mogrclioid, "
                               ":mogrexcluido)"),
                {{":mogroid", mogroid},
                 {":mogrnome", textoSql(mogrnome)},
                 {":mogrclioid", mogrclioid},
                 {":mogrexcluido", mogrexcluido}},
                QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela "
                                           "grupoMotorista.\nDetalhes: "));
}

void dados::limparGrupoMotorista()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from grupoMotorista"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela "
                                           "grupoMotorista.\nDetalhes: "),
                "dados::limparGrupoMotorista");
}

QList<QStringList> dados::getGrupoMotorista()
{
    QSqlQuery query(m_db);
    // Groups flagged as excluded are left out, and the sort ignores the case of ASCII letters.
    executarSql(query,
                QStringLiteral("select mogroid, mogrnome from grupoMotorista where "
                               "mogrexcluido = 0 order by upper(mogrnome)"),
                {}, ERRO_LER_GRUPO, "dados::getGrupoMotorista");
    const QStringList colunas{QStringLiteral("mogroid"), QStringLiteral("mogrnome")};
    return QList<QStringList>{colunas} + linhasDeTexto(query, colunas);
}

QVector<stEntradaLista> dados::getEntradasGruposMotorista()
{
    // The constant empty third column gives entradasLista the same three-column shape that the
    // overload below passes on.
    return entradasLista(QStringLiteral("select mogroid, mogrnome, '' from grupoMotorista where "
                                        "mogrexcluido = 0 order by upper(mogrnome)"),
                         ERRO_LER_GRUPO, "dados::getEntradasGruposMotorista");
}

// Reads the same groups in portions. Columns, table and condition are passed separately, with no
// order by name, so the alphabetical order of the overload above must not be expected here.
// depoisDe goes on by reference.
QVector<stEntradaLista> dados::getEntradasGruposMotorista(qint64 &depoisDe, int quantidade)
{
    return entradasEmParte(QStringLiteral("mogroid, mogrnome, ''"),
                           QStringLiteral("grupoMotorista"), QStringLiteral("mogrexcluido = 0"),
                           depoisDe, quantidade, ERRO_LER_GRUPO,
                           "dados::getEntradasGruposMotorista");
}

QList<QStringList> dados::getGrupoMotoristaFilioid(uint32_t filioid)
{
    QSqlQuery query(m_db);
    // The branch is turned into its client first, so the result holds all the client's active
    // groups. An unknown branch gives only the heading row.
    executarSql(query,
                QStringLiteral("select mogroid, mogrnome from grupoMotorista where "
                               "mogrclioid = (select filiclioid from filial where "
                               "filioid = :filioid) and mogrexcluido = 0 order by "
                               "upper(mogrnome)"),
                {{":filioid", filioid}}, ERRO_LER_GRUPO, "dados::getGrupoMotoristaFilioid");
    const QStringList colunas{QStringLiteral("mogroid"), QStringLiteral("mogrnome")};
    return QList<QStringList>{colunas} + linhasDeTexto(query, colunas);
}

// Unlike its two sisters this list has no row of column names: its one reader takes every
// row as a group.
QList<QStringList> dados::getGrupoMotoristaClioid(uint32_t mogrclioid)
{
    QSqlQuery query(m_db);
    // Takes the client directly and does not read filial, so it works even while that table is
    // empty.
    executarSql(query,
                QStringLiteral("select mogroid, mogrnome from grupoMotorista where "
                               "mogrclioid = :mogrclioid and mogrexcluido = 0 order "
                               "by upper(mogrnome)"),
                {{":mogrclioid", mogrclioid}}, ERRO_LER_GRUPO, "dados::getGrupoMotoristaClioid");
    return linhasDeTexto(query, {QStringLiteral("mogroid"), QStringLiteral("mogrnome")});
}

// The scheduled routines ask without excluded groups, the generated reports with them, so
// that an old report still names its group and shows that it is gone.
QString dados::getNomeGrupoMotorista(int32_t mogroid, int32_t comExcluidos)
{
    QSqlQuery query(m_db);
    // Only the first statement selects mogrexcluido, and it also finds excluded groups. For an
    // excluded group "Norte", a nonzero comExcluidos gives "Norte - Grupo Excluído", while 0 gives
    // an empty string.
    if (comExcluidos != 0)
        executarSql(query,
                    QStringLiteral("select mogrnome, mogrexcluido from grupoMotorista where "
                                   "mogroid = :mogroid"),
                    {{":mogroid", mogroid}}, ERRO_LER_GRUPO, "dados::getNomeGrupoMotorista");
    else
        executarSql(query,
                    QStringLiteral("select mogrnome from grupoMotorista where mogroid = "
                                   ":mogroid and mogrexcluido = 0"),
                    {{":mogroid", mogroid}}, ERRO_LER_GRUPO, "dados::getNomeGrupoMotorista");
    if (!query.first())
        return QString();
    QString nome = query.value(QStringLiteral("mogrnome")).toString();
    // comExcluidos is tested first because the other statement has no mogrexcluido column to read.
    if (comExcluidos != 0 && query.value(QStringLiteral("mogrexcluido")).toInt() != 0)
        nome += SUFIXO_GRUPO_EXCLUIDO;
    return nome;
}

// The group editor sends a group's changes under the client that owns it.
uint32_t dados::getClienteGrupoMotorista(uint32_t mogroid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select mogrclioid from grupoMotorista where mogroid = :mogroid"),
                {{":mogroid", mogroid}}, ERRO_LER_GRUPO, "dados::getClienteGrupoMotorista");
    // Excluded groups are found as well, since the query does not filter on the flag. 0 means that
    // the group is unknown or the query failed, so it must not be used as a client id.
    return query.first() ? query.value(0).toUInt() : 0;
}
