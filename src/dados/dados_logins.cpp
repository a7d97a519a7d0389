/*
 * Keeps the operators' logins, the links between logins and vehicles, and the managing company's
 * vehicles, in the tables login, login_veiculo and veiculo_gerenciadora. Every method runs one
 * statement through executarSql, and the reads then convert the query's rows to texts or to a
 * dadosLogin. Permission masks are 64-bit numbers in memory and decimal texts in the table,
 * converted on the way in and out. No method here cleans up another table, so the caller has to
 * clear or refill related tables itself.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlQuery>

namespace {
// The mask columns are TEXT: a mask is kept as its unsigned decimal value, which a 64-bit
// signed column could not hold once the top bit is set.
QString textoMascara(uint64_t mascara)
{
    // A mask with only the top bit set is written as 9223372036854775808, one more than a signed
    // 64-bit column can hold.
    return QString::number(quint64(mascara));
}

// Anything but an unsigned decimal number within 64 bits reads as no permission at all.
uint64_t mascaraDoTexto(const QString &texto)
{
    if (texto.isEmpty())
        return 0;
    // The check comes before the conversion because toULongLong ignores surrounding spaces, so "
    // 5" would otherwise be accepted as 5.
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const quint64 mascara = texto.toULongLong(&ok);
    // Digits alone can still overflow: 18446744073709551615 gives every bit set, while one more
    // makes the conversion fail and yields 0.
    return ok ? mascara : 0;
}

// Serves both as the names the rows are read by and as the heading row of getLogins, so its order
// sets the places callers index.
const QStringList COLUNAS_LOGIN = {QStringLiteral("logoid"),
                                   QStringLiteral("loglogin"),
                                   QStringLiteral("lognome"),
                                   QStringLiteral("logemail"),
                                   QStringLiteral("logsenha"),
                                   QStringLiteral("logpermissao_visualizacao"),
                                   QStringLiteral("logpermissao_comando"),
                                   QStringLiteral("logpermissao_especial")};

// The company name comes before the plate here, the reverse of the parameters of
// insVeiculoGerenciadora.
const QStringList COLUNAS_VEICULO_GERENCIADORA
    = {QStringLiteral("veigoid"), QStringLiteral("veigclinome"), QStringLiteral("veigplaca")};
} // namespace

void dados::insLogin(const dadosLogin &login)
{
    QSqlQuery query(m_db);
    executarSql(
        query,
        QStringLiteral("insert into login (logoid, loglogin, lognome, logemail, logsenha, "
                       "logpermissao_visualizacao, logpermissao_comando, logpermissao_especial) "
                       "values (:logoid, :loglogin, :lognome, :logemail, :logsenha, "
                       ":logpermissao_visualizacao, :logpermissao_comando, "
                       ":logpermissao_especial)"),
        {{":logoid", login.getLogoid()},
         {":loglogin", textoSql(login.getLogin())},
         {":lognome", textoSql(login.getNome())},
         {":logemail", textoSql(login.getEmail())},
         {":logsenha", textoSql(login.getSenha())},
         {":logpermissao_visualizacao", textoMascara(login.getPermissaoVisualizacao())},
         {":logpermissao_comando", textoMascara(login.getPermissaoComando())},
         {":logpermissao_especial", textoMascara(login.getPermissaoEspecial())}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela login.\nDetalhes: "));
}

// The login name is the operator's identity: an update never changes it.
void dados::atuLogin(uint32_t logoid, const QString &lognome, const QString &logemail,
                     const QString &logsenha, uint64_t logpermissao_visualizacao,
                     uint64_t logpermissao_comando, uint64_t logpermissao_especial)
{
    // An id that is not stored matches no row, which SQL does not treat as an error: nothing is
    // updated and no login is created.
    QSqlQuery query(m_db);
    executarSql(
        query,
        QStringLiteral("update login set lognome = :lognome, logemail = :logemail, logsenha = "
                       ":logsenha, logpermissao_visualizacao = :logpermissao_visualizacao, "
                       "logpermissao_comando = :logpermissao_comando, logpermissao_especial "
                       "= :logpermissao_especial where logoid = :logoid"),
        {{":lognome", textoSql(lognome)},
         {":logemail", textoSql(logemail)},
         {":logsenha", textoSql(logsenha)},
         {":logpermissao_visualizacao", textoMascara(logpermissao_visualizacao)},
         {":logpermissao_comando", textoMascara(logpermissao_comando)},
         {":logpermissao_especial", textoMascara(logpermissao_especial)},
         {":logoid", logoid}},
        QT_TRANSLATE_NOOP("dados", "Não foi possível atualizar o login em memória.\nDetalhes: "),
        "dados::atuLogin");
}

// The login's vehicle links stay; the links answer replaces them.
void dados::remLogin(uint32_t logoid)
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from login where logoid = :logoid"),
                {{":logoid", logoid}},
                QT_TRANSLATE_NOOP("dados", "Não foi possível excluir o login.\nDetalhes: "),
                "dados::remLogin");
}

void dados::limparLogins()
{
    // Links in login_veiculo are left in place; limparLogin_veiculo removes those.
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from login"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela login.\nDetalhes: "),
                "dados::limparLogins");
}

// The list starts with a row of column names, which the callers skip.
QList<QStringList> dados::getLogins()
{
    // Sorting by upper() puts "ana" before "Bruno", where a plain byte comparison would put
    // capitals first. SQLite's own upper() folds ASCII letters only.
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select logoid, loglogin, lognome, logemail, logsenha, "
                               "logpermissao_visualizacao, logpermissao_comando, "
                               "logpermissao_especial from login order by "
                               "upper(loglogin)"),
                {}, QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela logins.\nDetalhes: "),
                "dados::getLogins");
    // The heading is added whatever the read gives, so a list of size 1 means no logins, and the
    // first login is at index 1.
    return QList<QStringList>{COLUNAS_LOGIN} + linhasDeTexto(query, COLUNAS_LOGIN);
}

dadosLogin dados::getLogin(uint32_t logoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select logoid, loglogin, lognome, logemail, logsenha, "
                               "logpermissao_visualizacao, logpermissao_comando, "
                               "logpermissao_especial from login where logoid = "
                               ":logoid"),
                {{":logoid", logoid}},
                QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela login.\nDetalhes: "),
                "dados::getLogin");
    // Moves to the only row expected. With no row, whether the id is unknown or the read failed,
    // the caller gets a default dadosLogin.
    if (!query.first())
        return dadosLogin();
    const auto texto
        = [&query](const char *coluna) { return query.value(QLatin1String(coluna)).toString(); };
    // The id is the one asked for, not read back from the row. A damaged mask text turns into 0,
    // so it takes permissions away and never grants them.
    return dadosLogin(logoid, texto("loglogin"), texto("lognome"), texto("logemail"),
                      texto("logsenha"), mascaraDoTexto(texto("logpermissao_visualizacao")),
                      mascaraDoTexto(texto("logpermissao_comando")),
                      mascaraDoTexto(texto("logpermissao_especial")));
}

void dados::insLogin_veiculo(uint32_t logvlogoid, uint32_t logvveioid)
{
    // Only adds a link. To replace a login's links, call remLogin_veiculo first and then insert
    // each new one; otherwise the old links stay beside them.
    QSqlQuery query(m_db);
    executarSql(
        query,
        QStringLiteral("insert into login_veiculo (logvlogoid, logvveioid) values "
                       "(:logvlogoid, :logvveioid)"),
        {{":logvlogoid", logvlogoid}, {":logvveioid", logvveioid}},
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela login_veiculo.\nDetalhes: "));
}

// Removes all the links of one login, not a single vehicle's.
void dados::remLogin_veiculo(uint32_t logvlogoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("delete from login_veiculo where logvlogoid = "
                               ":logvlogoid"),
                {{":logvlogoid", logvlogoid}},
                QT_TRANSLATE_NOOP("dados", "Não foi possível excluir de "
                                           "login_veiculo.\nDetalhes: "),
                "dados::remLogin_veiculo");
}

void dados::limparLogin_veiculo()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from login_veiculo"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela login_veiculo.\nDetalhes: "),
                "dados::limparLogin_veiculo");
}

QStringList dados::getLogin_veiculo(uint32_t logvlogoid)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select logvveioid from login_veiculo where logvlogoid "
                               "= :logvlogoid"),
                {{":logvlogoid", logvlogoid}},
                QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela "
                                           "login_veiculo.\nDetalhes: "),
                "dados::getLogin_veiculo");
    // The select has no order by, so callers cannot rely on the order of the ids.
    return textosEmLinha(query, {QStringLiteral("logvveioid")});
}

// Plate and company name are both QString, so swapping them compiles and stores them in each
// other's column.
void dados::insVeiculoGerenciadora(uint32_t veigoid, const QString &veigplaca,
                                   const QString &veigclinome)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("insert into veiculo_gerenciadora (veigoid, veigplaca, "
                               "veigclinome) values (:veigoid, :veigplaca, :veigclinome)"),
                {{":veigoid", veigoid},
                 {":veigplaca", textoSql(veigplaca)},
                 {":veigclinome", textoSql(veigclinome)}},
                QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela "
                                           "veiculo_gerenciadora.\nDetalhes: "));
}

void dados::limparVeiculoGerenciadora()
{
    QSqlQuery query(m_db);
    // On failure the whole of m_erro is logged. Other methods append to that text, so the line may
    // also carry earlier messages.
    if (!executarSql(query, QStringLiteral("delete from veiculo_gerenciadora"), {},
                     QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela "
                                                "veiculo_gerenciadora.\nDetalhes: ")))
        VELTO_LOG(SDebug::BancoDeDados, "erro = %s", m_erro.toLatin1().constData());
}

// The managing company's vehicles not linked to the login.
QList<QStringList> dados::getLoginVeiculosFora(uint32_t logoid)
{
    // With vehicles 1, 2 and 3 and a link to 2, the result is 1 and 3. A null in the subquery
    // would make "not in" match nothing; insLogin_veiculo binds plain numbers, so it stores none.
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select veigoid, veigclinome, veigplaca from "
                               "veiculo_gerenciadora where veigoid not in (select "
                               "logvveioid from login_veiculo where logvlogoid = "
                               ":logoid ) order by upper(veigclinome), veigplaca"),
                {{":logoid", logoid}},
                QT_TRANSLATE_NOOP("dados", "Erro ao obter dados na consulta "
                                           "login_veiculo.\nDetalhes: "),
                "dados::getLoginVeiculosFora");
    return linhasDeTexto(query, COLUNAS_VEICULO_GERENCIADORA);
}

// The vehicles linked to the login; one linked twice is listed twice.
QList<QStringList> dados::getLoginVeiculosDentro(uint32_t logoid)
{
    // The join needs a row on both sides: a link to a vehicle missing from veiculo_gerenciadora is
    // not listed here, nor in getLoginVeiculosFora.
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select veigoid, veigclinome, veigplaca from "
                               "login_veiculo, veiculo_gerenciadora where logvveioid "
                               "= veigoid and logvlogoid = :logoid order by "
                               "upper(veigclinome), veigplaca"),
                {{":logoid", logoid}},
                QT_TRANSLATE_NOOP("dados", "Erro ao obter dados na consulta "
                                           "login_veiculos.\nDetalhes: "),
                "dados::getLoginVeiculosDentro");
    return linhasDeTexto(query, COLUNAS_VEICULO_GERENCIADORA);
}
