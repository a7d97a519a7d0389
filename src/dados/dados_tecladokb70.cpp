#include "dados.h"

#include <QSqlQuery>
#include <QVariant>

// The table also has lttdlogin, which the layouts do not carry: the insert names its columns.
void dados::insLayoutKb70(uint32_t lttdoid, const QString &lttdnome, uint8_t lttdtravado)
{
    const char *const erro = QT_TRANSLATE_NOOP(
        "dados", "Erro ao inserir dados na tabela layout_teclado_kb70.\nDetalhes: ");

    QSqlQuery apagar(m_db);
    apagar.prepare(QStringLiteral("delete from layout_teclado_kb70 where lttdoid = :lttdoid"));
    apagar.bindValue(QStringLiteral(":lttdoid"), lttdoid);
    executar(apagar, erro);

    QSqlQuery inserir(m_db);
    inserir.prepare(QStringLiteral("insert into layout_teclado_kb70 (lttdoid, lttdnome, "
                                   "lttdtravado) values (:lttdoid, :lttdnome, :lttdtravado)"));
    inserir.bindValue(QStringLiteral(":lttdoid"), lttdoid);
    inserir.bindValue(QStringLiteral(":lttdnome"),
                      lttdnome.isNull() ? QStringLiteral("") : lttdnome);
    inserir.bindValue(QStringLiteral(":lttdtravado"), int(lttdtravado));
    executar(inserir, erro);
}
