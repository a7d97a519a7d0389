#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

#include <charconv>

namespace {
// Reals in the shortest form that reads back as the same double: the map turns the
// coordinates back into numbers and must find the stored value.
QString textoDaCelula(const QVariant &valor)
{
    if (valor.isNull())
        return QString();
    if (valor.userType() == QMetaType::Double)
        return QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
    return valor.toString();
}

// The exact decimal value of the double, padded with zeros to 102 places, never in exponent
// form. Not printf: "%.102f" follows LC_NUMERIC, which the application takes from the
// environment, and would write a comma under a Portuguese locale; std::to_chars gives the
// same digits as glibc's "%.102f" whatever the locale.
QString textoFixo102(double valor)
{
    // The largest double has 309 integer digits: sign, digits, point and decimals fit.
    char texto[512];
    const auto resultado
        = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, 102);
    if (resultado.ec != std::errc())
        return QString();
    return QString::fromLatin1(texto, int(resultado.ptr - texto));
}
} // namespace

bool dados::executarSql(QSqlQuery &query, const QString &sql, const ValoresSql &valores,
                        const char *mensagemErro, const char *metodoLog)
{
    if (preparar(query, sql, mensagemErro) && executar(query, valores, mensagemErro))
        return true;
    if (metodoLog)
        VELTO_LOG_EM(metodoLog, SDebug::BancoDeDados, " %s%s\n",
                     "erro=", m_erro.toLatin1().constData());
    return false;
}

bool dados::executarSqlGuardado(std::unique_ptr<QSqlQuery> &guardado, const QString &sql,
                                const ValoresSql &valores, const char *mensagemErro)
{
    if (!guardado) {
        auto query = std::make_unique<QSqlQuery>(m_db);
        if (!preparar(*query, sql, mensagemErro))
            return false;
        guardado = std::move(query);
    }
    return executar(*guardado, valores, mensagemErro);
}

QVector<stEntradaLista> dados::entradasLista(const QString &sql, const char *mensagemErro,
                                             const char *metodoLog)
{
    QVector<stEntradaLista> entradas;
    QSqlQuery query(m_db);
    if (!executarSql(query, sql, {}, mensagemErro, metodoLog))
        return entradas;
    while (query.next())
        entradas.append(
            {query.value(0).toUInt(), query.value(1).toString(), query.value(2).toString()});
    return entradas;
}

// By the row's number, the table's own key: a part costs what it reads, whatever the table holds.
QVector<stEntradaLista> dados::entradasEmParte(const QString &colunas, const QString &tabela,
                                               const QString &condicao, qint64 &depoisDe,
                                               int quantidade, const char *mensagemErro,
                                               const char *metodoLog)
{
    QVector<stEntradaLista> entradas;
    QSqlQuery query(m_db);
    const QString onde = condicao.isEmpty() ? QString() : QStringLiteral(" and ") + condicao;
    if (!executarSql(query,
                     QStringLiteral("select ") + colunas + QStringLiteral(", rowid from ") + tabela
                         + QStringLiteral(" where rowid > :depois") + onde
                         + QStringLiteral(" order by rowid limit :quantidade"),
                     {{":depois", depoisDe}, {":quantidade", quantidade}}, mensagemErro, metodoLog))
        return entradas;
    while (query.next()) {
        entradas.append(
            {query.value(0).toUInt(), query.value(1).toString(), query.value(2).toString()});
        depoisDe = query.value(3).toLongLong();
    }
    return entradas;
}

// A failed prepare is reported with its own text: running the statement afterwards would
// replace it with a parameter count mismatch. Rows are only ever read forward, so the driver
// need not keep the ones already read.
bool dados::preparar(QSqlQuery &query, const QString &sql, const char *mensagemErro)
{
    query.setForwardOnly(true);
    if (query.prepare(sql))
        return true;
    anexarErro(tr(mensagemErro), query.lastError().text());
    return false;
}

bool dados::executar(QSqlQuery &query, const ValoresSql &valores, const char *mensagemErro)
{
    for (const ValorSql &valor : valores)
        query.bindValue(QLatin1String(valor.first), valor.second);
    if (query.exec())
        return true;
    anexarErro(tr(mensagemErro), query.lastError().text());
    return false;
}

QList<QStringList> dados::linhasDeTexto(QSqlQuery &query, const QStringList &colunas,
                                        const QStringList &colunasFixas)
{
    // Columns are found by name once: the record is the same for every row of the result.
    const QSqlRecord registro = query.record();
    QVector<int> indices;
    QVector<bool> fixas;
    indices.reserve(colunas.size());
    fixas.reserve(colunas.size());
    for (const QString &coluna : colunas) {
        indices.append(registro.indexOf(coluna));
        fixas.append(colunasFixas.contains(coluna));
    }

    QList<QStringList> linhas;
    while (query.next()) {
        QStringList linha;
        linha.reserve(indices.size());
        for (int i = 0; i < indices.size(); ++i) {
            if (indices.at(i) < 0)
                linha.append(QString());
            else if (fixas.at(i))
                linha.append(textoFixo102(query.value(indices.at(i)).toDouble()));
            else
                linha.append(textoDaCelula(query.value(indices.at(i))));
        }
        linhas.append(linha);
    }
    return linhas;
}

QStringList dados::textosEmLinha(QSqlQuery &query, const QStringList &colunas)
{
    QStringList textos;
    for (const QStringList &linha : linhasDeTexto(query, colunas))
        textos += linha;
    return textos;
}

QVariant dados::textoSql(const QString &texto)
{
    return texto.isNull() ? QVariant(QStringLiteral("")) : QVariant(texto);
}

QVariant dados::idSql(uint64_t id)
{
    return QVariant(static_cast<qlonglong>(id));
}
