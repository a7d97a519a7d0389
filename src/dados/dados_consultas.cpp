#include "dados.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

bool dados::executarVinculado(QSqlQuery &query, const QString &sql, const QVariantList &valores,
                              const char *mensagemErro)
{
    // An exec after a failed prepare would report a parameter count mismatch, not the reason.
    if (!query.prepare(sql)) {
        anexarErro(tr(mensagemErro), query.lastError().text());
        return false;
    }
    for (const QVariant &valor : valores)
        query.addBindValue(valor);
    return executar(query, mensagemErro);
}

QList<QStringList> dados::linhasDeTexto(QSqlQuery &query, const QStringList &colunas)
{
    QList<QStringList> linhas;
    QVector<int> indices;
    while (query.next()) {
        if (indices.isEmpty()) {
            const QSqlRecord registro = query.record();
            for (const QString &coluna : colunas)
                indices.append(registro.indexOf(coluna));
        }
        QStringList linha;
        linha.reserve(indices.size());
        for (int indice : qAsConst(indices))
            linha.append(query.value(indice).toString());
        linhas.append(linha);
    }
    return linhas;
}

QVariant dados::valorTexto(const QString &texto)
{
    return texto.isNull() ? QVariant(QStringLiteral("")) : QVariant(texto);
}
