#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

// A statement prepared straight on the SQLite handle of a Qt connection, for the bulk loads
// of the login: Qt's binding layer costs more per value than SQLite itself. Values are bound
// by position, in the order of the statement's placeholders, and an executed statement is
// ready to be bound again. Text is never bound as NULL, matching what the rest of the store
// writes through Qt. Texts are bound as UTF-8, the store's encoding, from buffers the statement
// keeps and reuses row after row: binding UTF-16 made SQLite copy each value and convert the copy,
// two allocations a text.
class ComandoSqlite
{
public:
    ComandoSqlite() = default;
    ~ComandoSqlite();
    ComandoSqlite(const ComandoSqlite &) = delete;
    ComandoSqlite &operator=(const ComandoSqlite &) = delete;

    // False when the connection is not SQLite or the statement does not compile (see erro()).
    bool preparar(const QSqlDatabase &db, const QString &sql);
    bool preparado() const { return m_stmt != nullptr; }

    void vincular(int64_t valor);
    void vincular(double valor);
    void vincular(const QString &valor);

    // Runs the statement and makes it ready for the next row.
    bool executar();
    // Whether the last run found a row (a query's first row; its values are not kept).
    bool achouLinha() const { return m_achouLinha; }
    // The engine's text for the last failure, worded as Qt's driver words it.
    QString erro() const { return m_erro; }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    int m_posicao = 0;
    bool m_falhaVinculo = false;
    bool m_achouLinha = false;
    QString m_erro;
    // One buffer per placeholder, sized at preparation, each grown to the longest text bound
    // there; a bound text points into its buffer until the next row binds that placeholder.
    std::vector<std::string> m_textos;
};
