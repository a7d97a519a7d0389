#include "dados.h"

#include "sdebug.h"

#include <QLocale>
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

// Every value reaches SQLite through a bound placeholder; the statement texts hold only
// fixed pieces, so no text from the server or the operator can change what they do.
bool dados::consultar(QSqlQuery &query, const QString &sql, const ValoresSql &valores,
                      const char *metodo, const char *mensagemErro, bool espacoNoLog)
{
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        for (const auto &valor : valores)
            query.bindValue(valor.first, valor.second);
        ok = query.exec();
    }
    if (ok)
        return true;

    anexarErro(tr(mensagemErro), query.lastError().text());
    if (metodo) {
        if (espacoNoLog)
            VELTO_LOG(metodo, SDebug::BancoDeDados, " %s %s\n",
                      "erro=", m_erro.toLatin1().constData());
        else
            VELTO_LOG(metodo, SDebug::BancoDeDados, " %s%s\n",
                      "erro=", m_erro.toLatin1().constData());
    }
    return false;
}

QList<QStringList> dados::linhasDeTexto(QSqlQuery &query, const QStringList &colunas)
{
    // Columns are found by name once; a column the result lacks reads as an empty text.
    const QSqlRecord registro = query.record();
    QVector<int> indices;
    indices.reserve(colunas.size());
    for (const QString &coluna : colunas)
        indices.append(registro.indexOf(coluna));

    QList<QStringList> linhas;
    while (query.next()) {
        QStringList linha;
        linha.reserve(indices.size());
        for (int indice : indices)
            linha.append(indice < 0 ? QString() : textoDaCelula(query.value(indice)));
        linhas.append(linha);
    }
    return linhas;
}

// Reals in the shortest form that reads back as the same double: the map turns the
// coordinates back into numbers and must find the stored value.
QString dados::textoDaCelula(const QVariant &valor)
{
    if (valor.isNull())
        return QString();
    if (valor.userType() == QMetaType::Double)
        return QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
    return valor.toString();
}

QVariant dados::textoSql(const QString &texto)
{
    return texto.isNull() ? QVariant(QStringLiteral("")) : QVariant(texto);
}

QVariant dados::idSql(uint64_t id)
{
    return QVariant(static_cast<qlonglong>(id));
}
