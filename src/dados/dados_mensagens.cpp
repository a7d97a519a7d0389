#include "dados/dados.h"

#include <QSqlQuery>

namespace {
// -1 reads the messages of every terminal model.
constexpr int32_t TODOS_OS_MODELOS = -1;
} // namespace

void dados::insMensagem_teclado(const QString &mentmensagem, int32_t menttipo)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("insert into mensagem_teclado (mentmensagem, menttipo) values "
                               "(:mentmensagem, :menttipo)"),
                {{":mentmensagem", textoSql(mentmensagem)}, {":menttipo", menttipo}},
                QT_TRANSLATE_NOOP("dados",
                                  "Erro ao inserir dados na tabela mensagem_teclado.\nDetalhes: "));
}

// Only that model's messages go; the other models keep theirs.
void dados::limparMensagem_teclado(int32_t menttipo)
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from mensagem_teclado where menttipo = :menttipo"),
                {{":menttipo", menttipo}},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela mensagem_teclado.\nDetalhes: "),
                "dados::limparMensagem_teclado");
}

// One list of messages, not of rows, ordered as if every ASCII letter were upper case.
QStringList dados::getMensagensTeclado(int32_t menttipo)
{
    QString sql = QStringLiteral("select mentmensagem from mensagem_teclado ");
    ValoresSql valores;
    if (menttipo != TODOS_OS_MODELOS) {
        sql += QStringLiteral(" where menttipo = :menttipo");
        valores.append({":menttipo", menttipo});
    }
    sql += QStringLiteral(" order by upper(mentmensagem) ");

    QSqlQuery query(m_db);
    executarSql(
        query, sql, valores,
        QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela mensagem_teclado.\nDetalhes: "),
        "dados::getMensagensTeclado");
    return textosEmLinha(query, QStringList{QStringLiteral("mentmensagem")});
}
