#include "dados/comandosqlite.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

ComandoSqlite::~ComandoSqlite()
{
    sqlite3_finalize(m_stmt);
}

bool ComandoSqlite::preparar(const QSqlDatabase &db, const QString &sql)
{
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        m_erro = QStringLiteral("not an SQLite connection");
        return false;
    }
    m_db = *static_cast<sqlite3 *const *>(handle.data());
    if (!m_db) {
        m_erro = QStringLiteral("connection not open");
        return false;
    }
    const QByteArray texto = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, texto.constData(), texto.size() + 1, &m_stmt, nullptr)
        != SQLITE_OK) {
        m_erro = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        return false;
    }
    return true;
}

void ComandoSqlite::vincular(int64_t valor)
{
    m_falhaVinculo |= sqlite3_bind_int64(m_stmt, ++m_posicao, valor) != SQLITE_OK;
}

void ComandoSqlite::vincular(double valor)
{
    m_falhaVinculo |= sqlite3_bind_double(m_stmt, ++m_posicao, valor) != SQLITE_OK;
}

void ComandoSqlite::vincular(const QString &valor)
{
    // utf16() of a null text still points at an empty string, so nothing is bound as NULL.
    m_falhaVinculo |= sqlite3_bind_text16(m_stmt, ++m_posicao, valor.utf16(),
                                          valor.size() * int(sizeof(ushort)), SQLITE_TRANSIENT)
                      != SQLITE_OK;
}

bool ComandoSqlite::executar()
{
    const bool vinculou = !m_falhaVinculo;
    const int rc = vinculou ? sqlite3_step(m_stmt) : SQLITE_RANGE;
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    m_achouLinha = rc == SQLITE_ROW;
    if (!ok) {
        // Qt's own driver text, in Qt's own translation.
        static const char *const contextoDriver = "QSQLiteResult";
        static const char *const textoDriver = "Unable to fetch row";
        m_erro = QString::fromUtf8(sqlite3_errmsg(m_db)) + QLatin1Char(' ')
                 + QCoreApplication::translate(contextoDriver, textoDriver);
    }
    sqlite3_reset(m_stmt);
    m_posicao = 0;
    m_falhaVinculo = false;
    return ok;
}
