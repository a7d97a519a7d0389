#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

// The floor of a login's store: the rows a login stored, read back from the store, and
// inserted again through the SQLite C API with one prepared statement per table and one
// transaction per list.

struct Tabela
{
    QString nome;
    QString esquema;
    QStringList colunas;
    QList<QVariantList> linhas;
};

// Rows of each table of the store, by name.
using Contagens = QMap<QString, qint64>;

inline Contagens contarLinhas(const QString &conexao)
{
    Contagens contagens;
    QSqlDatabase bd = QSqlDatabase::database(conexao, false);
    QSqlQuery nomes(bd);
    nomes.exec(QStringLiteral("select name from sqlite_master where type = 'table' and name "
                              "not like 'sqlite_%'"));
    QStringList tabelas;
    while (nomes.next())
        tabelas << nomes.value(0).toString();
    for (const QString &nome : qAsConst(tabelas)) {
        QSqlQuery contagem(bd);
        contagem.exec(QStringLiteral("select count(*) from ") + nome);
        contagens.insert(nome, contagem.next() ? contagem.value(0).toLongLong() : 0);
    }
    return contagens;
}

// The rows the chain stored: of each table that grew between 'antes' (the login sent) and
// 'depois' (the end of the chain), the rows it gained, in the order they went in. What the
// events connection stores after the chain is not the chain's.
inline QList<Tabela> copiarTabelas(const QString &conexao, const Contagens &antes,
                                   const Contagens &depois)
{
    QList<Tabela> tabelas;
    QSqlDatabase bd = QSqlDatabase::database(conexao, false);
    for (auto it = depois.cbegin(); it != depois.cend(); ++it) {
        const qint64 ja = antes.value(it.key());
        if (it.value() <= ja)
            continue;
        Tabela t;
        t.nome = it.key();
        QSqlQuery esquema(bd);
        esquema.exec(QStringLiteral("select sql from sqlite_master where type = 'table' and "
                                    "name = '%1'")
                         .arg(t.nome));
        if (esquema.next())
            t.esquema = esquema.value(0).toString();
        QSqlQuery linhas(bd);
        linhas.exec(QStringLiteral("select * from %1 order by rowid limit %2 offset %3")
                        .arg(t.nome)
                        .arg(it.value() - ja)
                        .arg(ja));
        const QSqlRecord registro = linhas.record();
        for (int i = 0; i < registro.count(); ++i)
            t.colunas << registro.fieldName(i);
        while (linhas.next()) {
            QVariantList linha;
            for (int i = 0; i < registro.count(); ++i)
                linha << linhas.value(i);
            t.linhas << linha;
        }
        tabelas << t;
    }
    return tabelas;
}

inline void verificarSqlite(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// The floor: every list inserted with one prepared statement inside one transaction. The
// milliseconds of each table go to 'porTabela' when it is given.
inline double pisoSqlite(const QList<Tabela> &tabelas, QList<double> *porTabela = nullptr)
{
    sqlite3 *db = nullptr;
    verificarSqlite(sqlite3_open(":memory:", &db), db);
    for (const Tabela &t : tabelas)
        verificarSqlite(sqlite3_exec(db, t.esquema.toUtf8().constData(), nullptr, nullptr, nullptr),
                        db);

    QElapsedTimer relogio;
    relogio.start();
    for (const Tabela &t : tabelas) {
        QElapsedTimer tabela;
        tabela.start();
        QStringList marcas;
        for (int i = 0; i < t.colunas.size(); ++i)
            marcas << QStringLiteral("?");
        const QByteArray sql
            = QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(t.nome, t.colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')))
                  .toUtf8();
        verificarSqlite(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        sqlite3_stmt *stmt = nullptr;
        verificarSqlite(sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr), db);
        for (const QVariantList &linha : t.linhas) {
            for (int i = 0; i < linha.size(); ++i) {
                const QVariant &v = linha.at(i);
                switch (v.userType()) {
                case QMetaType::Int:
                case QMetaType::LongLong:
                case QMetaType::UInt:
                case QMetaType::ULongLong:
                    sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
                    break;
                case QMetaType::Double:
                    sqlite3_bind_double(stmt, i + 1, v.toDouble());
                    break;
                default:
                    if (v.isNull()) {
                        sqlite3_bind_null(stmt, i + 1);
                    } else {
                        const QString texto = v.toString();
                        sqlite3_bind_text16(stmt, i + 1, texto.utf16(), texto.size() * 2,
                                            SQLITE_TRANSIENT);
                    }
                }
            }
            verificarSqlite(sqlite3_step(stmt), db);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        verificarSqlite(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        if (porTabela)
            porTabela->append(tabela.nsecsElapsed() / 1e6);
    }
    const double ms = relogio.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    return ms;
}
