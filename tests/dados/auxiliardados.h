#pragma once

#include "dados/dados.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdio>

// Reads the store's tables straight through its own connection, so that the tests see what
// was stored and not what a read operation makes of it. The connection handle lives only
// inside each call: the store must be able to remove its connection when it is destroyed.
namespace auxiliar {

inline QList<QVariantList> linhas(const dados &bd, const QString &sql,
                                  const QVariantList &valores = {})
{
    QList<QVariantList> resultado;
    QSqlQuery query(QSqlDatabase::database(bd.getNomeConexao(), false));
    query.prepare(sql);
    for (const QVariant &valor : valores)
        query.addBindValue(valor);
    if (!query.exec()) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return resultado;
    }
    while (query.next()) {
        QVariantList linha;
        for (int i = 0; i < query.record().count(); ++i)
            linha.append(query.value(i));
        resultado.append(linha);
    }
    return resultado;
}

inline QVariant valor(const dados &bd, const QString &sql, const QVariantList &valores = {})
{
    const auto resultado = linhas(bd, sql, valores);
    return resultado.isEmpty() ? QVariant() : resultado.first().value(0);
}

inline int contar(const dados &bd, const QString &tabela)
{
    return valor(bd, QStringLiteral("select count(*) from \"%1\"").arg(tabela)).toInt();
}

inline bool executar(const dados &bd, const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(bd.getNomeConexao(), false));
    if (query.exec(sql))
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

// glibc's own "%.102f" under the C locale: the digits the store must write.
inline QString printf102(double valor)
{
    char texto[512];
    std::snprintf(texto, sizeof texto, "%.102f", valor);
    return QString::fromLatin1(texto);
}

} // namespace auxiliar
