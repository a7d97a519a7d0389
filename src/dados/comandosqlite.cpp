#include "dados/comandosqlite.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace {

// The text in UTF-8 at the start of 'buffer', which only grows, and its length in bytes. False,
// with nothing written, for a text that holds a surrogate.
bool paraUtf8(const QString &texto, std::string &buffer, int &tamanho)
{
    const size_t maximo = size_t(texto.size()) * 3 + 1;
    if (buffer.size() < maximo)
        buffer.resize(maximo);
    char *saida = &buffer[0];
    for (const QChar c : texto) {
        const ushort u = c.unicode();
        if (u < 0x80) {
            *saida++ = char(u);
        } else if (u < 0x800) {
            *saida++ = char(0xC0 | (u >> 6));
            *saida++ = char(0x80 | (u & 0x3F));
        } else if (c.isSurrogate()) {
            return false;
        } else {
            *saida++ = char(0xE0 | (u >> 12));
            *saida++ = char(0x80 | ((u >> 6) & 0x3F));
            *saida++ = char(0x80 | (u & 0x3F));
        }
    }
    tamanho = int(saida - buffer.data());
    return true;
}

} // namespace

ComandoSqlite::~ComandoSqlite()
{
    sqlite3_finalize(m_stmt);
}

bool ComandoSqlite::preparar(const QSqlDatabase &db, const QString &sql)
{
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_textos.clear();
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
    // Sized once: a buffer that moved would leave the texts bound before it pointing nowhere.
    m_textos.resize(size_t(sqlite3_bind_parameter_count(m_stmt)));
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
    const int posicao = ++m_posicao;
    int tamanho = 0;
    // Past the placeholders the bind fails below, as any bind there does.
    std::string *buffer
        = size_t(posicao) <= m_textos.size() ? &m_textos[size_t(posicao) - 1] : nullptr;
    if (!buffer || !paraUtf8(valor, *buffer, tamanho)) {
        // A surrogate: SQLite's own conversion, whatever it makes of an unpaired one.
        // utf16() of a null text still points at an empty string, so nothing is bound as NULL.
        m_falhaVinculo |= sqlite3_bind_text16(m_stmt, posicao, valor.utf16(),
                                              valor.size() * int(sizeof(ushort)), SQLITE_TRANSIENT)
                          != SQLITE_OK;
        return;
    }
    // The buffer is never empty, so an empty text is bound as empty, not as NULL.
    m_falhaVinculo
        |= sqlite3_bind_text(m_stmt, posicao, buffer->data(), tamanho, SQLITE_STATIC) != SQLITE_OK;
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
