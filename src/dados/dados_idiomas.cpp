/*
 * Looks up the time zones and languages held in the database and turns their rows into QTimeZone
 * and stIdioma values. Each read logs its call, runs its statement directly on a QSqlQuery and, on
 * failure, logs the driver's error and returns an empty value. To a caller, a failed read
 * therefore looks the same as one that found nothing. Only the language insert reports through
 * executarSql.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>

// The time-zone and language reads leave no error text: their callers show none, so a text
// left here would surface with some later, unrelated operation. A failure is logged instead.

namespace {
// Takes the query that failed, because lastError belongs to that object; call it before the query
// runs anything else.
void registrarFalha(const char *metodo, const QSqlQuery &query)
{
    VELTO_LOG_EM(metodo, SDebug::BancoDeDados, " %s%s\n",
                 "erro=", query.lastError().text().toLatin1().constData());
}

// Reads the current row by column name, so the query must stand on a row and its select must name
// all three columns. The id keeps its low 16 bits.
stIdioma idiomaDaLinha(const QSqlQuery &query)
{
    return stIdioma(uint16_t(query.value(QStringLiteral("idioid")).toInt()),
                    query.value(QStringLiteral("idilocale")).toString(),
                    query.value(QStringLiteral("idinome")).toString());
}
} // namespace

QTimeZone dados::getTimeZoneById(const QString &tznome)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "getTimeZoneById");
    QSqlQuery query(m_db);
    bool ok = query.prepare(QStringLiteral("SELECT * FROM timezone WHERE tznome = :nome"));
    if (ok) {
        query.bindValue(QStringLiteral(":nome"), textoSql(tznome));
        ok = query.exec();
    }
    if (!ok) {
        registrarFalha("dados::getTimeZoneById", query);
        return QTimeZone();
    }
    // A name missing from the table gives an invalid QTimeZone, as a failed read does; callers can
    // test isValid.
    if (!query.next())
        return QTimeZone();
    return QTimeZone(query.value(QStringLiteral("tznome")).toString().toUtf8());
}

QList<QTimeZone> dados::getListTimezone()
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "getListTimezones");
    QList<QTimeZone> fusos;
    QSqlQuery query(m_db);
    // Set before exec, as Qt requires; it spares the result cache, and the loop below only moves
    // forward.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select tznome from timezone order by tznome"))) {
        registrarFalha("dados::getListTimezone", query);
        return fusos;
    }
    while (query.next())
        fusos.append(QTimeZone(query.value(0).toString().toUtf8()));
    return fusos;
}

// A stored id is replaced: the table's key replaces on conflict.
void dados::insIdioma(const stIdioma &idioma)
{
    QSqlQuery query(m_db);
    // The statement names no columns, so the values must follow the table's own order: id, locale,
    // name.
    executarSql(query, QStringLiteral("INSERT INTO idioma values(:idIdioma, :locale, :nomeIdioma)"),
                {{":idIdioma", int(idioma.getId())},
                 {":locale", textoSql(idioma.getLocale())},
                 {":nomeIdioma", textoSql(idioma.getNome())}},
                QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela idioma.\nDetalhes: "));
}

// Ids 0 and 1 are never offered: 1 stands for the operating system's language.
QList<stIdioma> dados::getListaIdiomas()
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "getListaIdiomas");
    QList<stIdioma> idiomas;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT idioid, idilocale, idinome FROM idioma WHERE "
                                   "idioid > 1 ORDER BY idinome;"))) {
        registrarFalha("dados::getListaIdiomas", query);
        return idiomas;
    }
    while (query.next())
        idiomas.append(idiomaDaLinha(query));
    return idiomas;
}

stIdioma dados::getIdiomaById(uint16_t idioid)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "getIdiomaById");
    QSqlQuery query(m_db);
    bool ok = query.prepare(
        QStringLiteral("SELECT idioid, idilocale, idinome FROM idioma WHERE idioid = :ididioma"));
    if (ok) {
        query.bindValue(QStringLiteral(":ididioma"), int(idioid));
        ok = query.exec();
    }
    if (!ok) {
        registrarFalha("dados::getIdiomaById", query);
        return stIdioma();
    }
    // Unlike the list above, this does not filter ids 0 and 1: they are returned if the table
    // holds them.
    return query.next() ? idiomaDaLinha(query) : stIdioma();
}
