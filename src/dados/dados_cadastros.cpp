#include "dados.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <charconv>

bool dados::executarSql(QSqlQuery &query, const QString &sql, ValoresCadastro valores,
                        const char *mensagemErro)
{
    // A failed prepare must be reported with its own text: running the query afterwards
    // would replace it with a bare "No query".
    if (!query.prepare(sql)) {
        anexarErro(tr(mensagemErro), query.lastError().text());
        return false;
    }
    for (const auto &valor : valores)
        query.bindValue(QLatin1String(valor.first), valor.second);
    return executar(query, mensagemErro);
}

bool dados::executarSqlGuardado(std::unique_ptr<QSqlQuery> &guardado, const QString &sql,
                                ValoresCadastro valores, const char *mensagemErro)
{
    QSqlQuery *query = consultaPreparada(guardado, sql, mensagemErro);
    if (!query)
        return false;
    for (const auto &valor : valores)
        query->bindValue(QLatin1String(valor.first), valor.second);
    return executar(*query, mensagemErro);
}

void dados::descartarConsultasCadastros()
{
    m_insRota.reset();
    m_insPontoRota.reset();
    m_insPontoReferencia.reset();
}

QList<QStringList> dados::linhasTexto(QSqlQuery &query, const QStringList &colunas,
                                      const QStringList &colunasFixas)
{
    QList<QStringList> linhas;
    if (!query.isActive())
        return linhas;
    // Columns are found by name; the record is the same for every row of the result.
    const QSqlRecord registro = query.record();
    QVector<int> indices;
    QVector<bool> fixas;
    for (const QString &coluna : colunas) {
        indices.append(registro.indexOf(coluna));
        fixas.append(colunasFixas.contains(coluna));
    }
    while (query.next()) {
        QStringList linha;
        linha.reserve(indices.size());
        for (int i = 0; i < indices.size(); ++i) {
            const QVariant valor = query.value(indices[i]);
            linha.append(fixas[i] ? textoFixo102(valor.toDouble()) : valor.toString());
        }
        linhas.append(linha);
    }
    return linhas;
}

QStringList dados::textosEmLinha(QSqlQuery &query, const QStringList &colunas)
{
    QStringList textos;
    for (const QStringList &linha : linhasTexto(query, colunas))
        textos += linha;
    return textos;
}

// The exact decimal value of the double, padded with zeros to 102 places, never in exponent
// form. Not printf: "%.102f" follows LC_NUMERIC, which the application takes from the
// environment, and would write a comma under a Portuguese locale; std::to_chars gives the
// same digits as glibc's "%.102f" whatever the locale.
QString dados::textoFixo102(double valor)
{
    // The largest double has 309 integer digits: sign, digits, point and decimals fit.
    char texto[512];
    const auto resultado =
        std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, 102);
    if (resultado.ec != std::errc())
        return QString();
    return QString::fromLatin1(texto, int(resultado.ptr - texto));
}
