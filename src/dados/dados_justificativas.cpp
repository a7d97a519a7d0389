#include "dados/dados.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const char *const ERRO_INS_JUSTIFICATIVA
    = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela JUSTIFICATIVA.\nDetalhes: ");
} // namespace

// One batch for the whole answer. The lists are pairs: the driver's batch would read past the
// end of a shorter list, so lists of different lengths store nothing and are reported.
void dados::insJustificativas(const QVariantList &ids, const QVariantList &textos)
{
    if (ids.size() != textos.size()) {
        anexarErro(tr(ERRO_INS_JUSTIFICATIVA),
                   tr("%1 identificadores e %2 textos.").arg(ids.size()).arg(textos.size()));
        return;
    }
    if (ids.isEmpty())
        return;

    QVariantList nomes;
    nomes.reserve(textos.size());
    for (const QVariant &texto : textos)
        nomes.append(textoSql(texto.toString()));

    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("INSERT into justificativa values(?,?)"))) {
        anexarErro(tr(ERRO_INS_JUSTIFICATIVA), query.lastError().text());
        return;
    }
    query.addBindValue(ids);
    query.addBindValue(nomes);
    if (!query.execBatch())
        anexarErro(tr(ERRO_INS_JUSTIFICATIVA), query.lastError().text());
}

void dados::limparJustificativas()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from justificativa"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela justificativa.\nDetalhes: "),
                "dados::limparJustificativas");
}

// A failed read is reported like every other read: an empty list alone would look like a
// table without justifications.
QList<stJustificativa> dados::getJustificativas()
{
    QSqlQuery query(m_db);
    executarSql(
        query, QStringLiteral("SELECT jusoid, jusnome from justificativa"), {},
        QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela justificativa.\nDetalhes: "),
        "dados::getJustificativas");
    QList<stJustificativa> justificativas;
    while (query.next())
        justificativas.append(stJustificativa{query.value(0).toInt(), query.value(1).toString()});
    return justificativas;
}
