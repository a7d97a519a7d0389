/*
 * Runs the store's driver, branch and driver-group calls through m_bd and compares what comes
 * back, either from the getters or from raw SQL on the tables. A test fills the tables with the
 * insert calls or carregarMotoristas, makes the call under test, and then usually reads getErro,
 * because an empty result can mean both "nothing found" and "the query failed". Slots ending in
 * _data feed rows to the slot of the same name. The failure table at the end takes a table away
 * first and then expects a fixed error prefix, and a log line for part of the operations.
 */
#include "dados/auxiliardados.h"
#include "dados/fabricaregistros.h"
#include "dados/falhasdados.h"
#include "dados/testeloja.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QTest>

#include <functional>
#include <map>

namespace {
// A row of the driver-list answer: thirteen texts in the insert's order.
QStringList linhaMotorista(uint32_t id, const QString &nome, uint32_t cliente,
                           const QString &login = QStringLiteral("0"),
                           const QString &invalidacao = QString(),
                           const QString &documento = QString())
{
    // The position of a text decides its column: the client is eighth, the login ninth, the
    // generic flag tenth and fixed at "0", then invalidation, document type and document. Login is
    // a text rather than a number so that a test can send values such as "-1".
    return {QString::number(id),      nome,  "D", "2020-01-02", "moto", "tipo",   "Filial",
            QString::number(cliente), login, "0", invalidacao,  "RG",   documento};
}
} // namespace

// Drivers, branches and driver groups.
class TesteMotoristas : public TesteLoja
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, and runs a slot once per row when a slot with the
    // same name plus _data exists. A helper must therefore stay out of this section, or it would
    // be taken for a test.
    void insMotoristaGravaCadaColuna();
    void listaComCincoTextos();
    void somenteValidos();
    void cacheDeLogins();
    void nomes();
    void nomePorLogin_data();
    void nomePorLogin();
    void validaMotorista_data();
    void validaMotorista();
    void validaMotoristaQueFalhaNaoEhLiberada();
    void carregarMotoristasSubstituiATabela();
    void carregarMotoristasQueFalhaMantemOsAnteriores();
    void carregarMotoristasDentroDeUmaTransacao();
    void apagarMotoristas();
    void filiais();
    void gruposDeMotoristas();
    void nomeDoGrupo_data();
    void nomeDoGrupo();
    void textosGuardadosSemMudanca();
    void falhas_data();
    void falhas();

private:
    // Inserts a driver with fixed values in the columns the tests don't vary. The defaults give
    // login 0, generic flag 0, no invalidation date and an empty document of type RG.
    void motorista(uint32_t id, const QString &nome, uint32_t cliente, uint32_t login = 0,
                   uint32_t generico = 0, const QString &invalidacao = QString(),
                   const QString &tipoDocumento = QStringLiteral("RG"),
                   const QString &documento = QString());
};

void TesteMotoristas::motorista(uint32_t id, const QString &nome, uint32_t cliente, uint32_t login,
                                uint32_t generico, const QString &invalidacao,
                                const QString &tipoDocumento, const QString &documento)
{
    // Several neighbouring arguments share a type, so the compiler won't catch a swap. The order
    // has to stay that of the thirteen columns which insMotoristaGravaCadaColuna reads back with
    // "select *".
    m_bd->insMotorista(id, nome, QStringLiteral("D"), QStringLiteral("2020-01-02"),
                       QStringLiteral("moto"), QStringLiteral("tipo"), QStringLiteral("Filial"),
                       cliente, login, generico, invalidacao, tipoDocumento, documento);
}

void TesteMotoristas::insMotoristaGravaCadaColuna()
{
    // 4294967295 is the largest uint32_t, so this first insert also shows that a login beyond the
    // signed 32-bit range is accepted without an error.
    motorista(5, QStringLiteral("Ana"), 900, 4294967295u, 1, QString(), QStringLiteral("CPF"),
              QStringLiteral("123"));
    // The same id again replaces the stored row. Name, client, login, generic flag, invalidation
    // and document differ from the first insert, so a column left with its old value would show in
    // the comparison.
    motorista(5, QStringLiteral("Ana Maria"), 901, 77, 0, QStringLiteral("2024-01-01"),
              QStringLiteral("CPF"), QStringLiteral("456"));
    QCOMPARE(m_bd->getErro(), QString());
    // "select *" makes the test depend on column order as well as on values, and the single
    // expected row proves that the second insert didn't add another one.
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select * from motorista")),
             (QList<QVariantList>{{5, "Ana Maria", "D", "2020-01-02", "moto", "tipo", "Filial", 901,
                                   77, 0, "2024-01-01", "CPF", "456"}}));
}

void TesteMotoristas::listaComCincoTextos()
{
    // The names are chosen for the sort: a plain byte order would give Ana, Carla, bruno, while
    // the expected Ana, bruno, Carla needs a comparison that ignores case. The ids are inserted as
    // 2, 1, 3, so neither insertion order nor id order can pass by chance.
    motorista(2, QStringLiteral("bruno"), 900, 20, 1);
    motorista(1, QStringLiteral("Carla"), 901, 10);
    motorista(3, QStringLiteral("Ana"), 900);
    // The five texts are id, name, generic flag, login and client. For bruno that is 2, 1 for
    // generic, 20 for login and 900.
    QCOMPARE(m_bd->getMotoristas(false), (QList<QStringList>{{"3", "Ana", "0", "0", "900"},
                                                             {"2", "bruno", "1", "20", "900"},
                                                             {"1", "Carla", "0", "10", "901"}}));
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteMotoristas::somenteValidos()
{
    motorista(1, QStringLiteral("Nulo"), 900);
    motorista(2, QStringLiteral("Vazio"), 900, 0, 0, QStringLiteral(""));
    motorista(3, QStringLiteral("Invalidado"), 900, 0, 0, QStringLiteral("2024-05-01"));
    // A driver counts as valid when the invalidation is NULL or empty. The update forces a real
    // NULL into row 1, whatever the insert stored for a null QString, so that both forms are
    // covered.
    QVERIFY(auxiliar::executar(*m_bd, QStringLiteral("update motorista set motodt_invalidacao = "
                                                     "NULL where motoid = 1")));
    QCOMPARE(m_bd->getMotoristas(false).size(), 3);
    QStringList nomes;
    for (const QStringList &linha : m_bd->getMotoristas(true))
        nomes << linha.value(1);
    // Drivers 1 and 2 remain and 3 is dropped for its date. The unfiltered call above returned 3
    // rows, so the missing one is due to the filter and not to a failed insert.
    QCOMPARE(nomes, (QStringList{"Nulo", "Vazio"}));
}

void TesteMotoristas::cacheDeLogins()
{
    motorista(1, QStringLiteral("Sem login"), 900, 0);
    motorista(2, QStringLiteral("Nulo"), 900, 5);
    motorista(3, QStringLiteral("Com login"), 901, 30, 1);
    // Two ways of having no login are tried: 0 in driver 1 and NULL in driver 2. Both must stay
    // out of the list.
    QVERIFY(auxiliar::executar(*m_bd, QStringLiteral("update motorista set motologin = NULL "
                                                     "where motoid = 2")));
    // The order of texts differs from getMotoristas: name, generic flag, login, client, with no
    // id.
    QCOMPARE(m_bd->getMotoristasLoginCache(),
             (QList<QStringList>{{"Com login", "1", "30", "901"}}));
}

void TesteMotoristas::nomes()
{
    motorista(4, QStringLiteral("Ana"), 900);
    QCOMPARE(m_bd->getNomeMotorista(4), QStringLiteral("Ana"));
    // An unknown id gives an empty name and leaves the error text empty, so a caller can tell it
    // from a failed read.
    QCOMPARE(m_bd->getNomeMotorista(5), QString());
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteMotoristas::nomePorLogin_data()
{
    QTest::addColumn<int>("login");
    QTest::addColumn<int>("veiculo");
    QTest::addColumn<QString>("nome");

    // Vehicle 1 belongs to client 901, vehicle 2 to client 902.
    QTest::newRow("genérico em qualquer veículo") << 50 << 2 << "Genérico";
    // Login 50 is of a generic driver, whose name is found even when the vehicle has no row. A
    // query that insisted on joining the vehicle would lose this case.
    QTest::newRow("genérico em veículo ausente") << 50 << 99 << "Genérico";
    // Login 60 is of an ordinary driver of client 901. Vehicle 1 has the same client, so the name
    // is found; with vehicle 2, of client 902, or with the absent vehicle 99 it isn't.
    QTest::newRow("do cliente do veículo") << 60 << 1 << "Do cliente";
    QTest::newRow("de outro cliente") << 60 << 2 << "";
    QTest::newRow("veículo ausente") << 60 << 99 << "";
    QTest::newRow("login ausente") << 70 << 1 << "";
}

void TesteMotoristas::nomePorLogin()
{
    QFETCH(int, login);
    QFETCH(int, veiculo);
    QFETCH(QString, nome);

    m_bd->insVeiculo(fabrica::veiculo(1));
    m_bd->insVeiculo(fabrica::veiculo(2));
    // Client 905 owns neither vehicle, so this driver can be found through the generic flag 1
    // alone and not through a matching client.
    motorista(1, QStringLiteral("Genérico"), 905, 50, 1);
    motorista(2, QStringLiteral("Do cliente"), 901, 60, 0);
    // An expected "" also matches a null QString, since QString's equality treats the two alike.
    QCOMPARE(m_bd->getNomeMotoristaBylogin(login, veiculo), nome);
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteMotoristas::validaMotorista_data()
{
    // The first five columns are the arguments of the check. The last is the expected answer: the
    // name of the clashing driver followed by LOGIN, DOCUMENTO or both, and an empty list when
    // there is no clash.
    QTest::addColumn<QString>("documento");
    QTest::addColumn<QString>("tipoDocumento");
    QTest::addColumn<uint>("login");
    QTest::addColumn<uint>("motoid");
    QTest::addColumn<uint>("filial");
    QTest::addColumn<QStringList>("conflito");

    // Branch 10 belongs to client 900: Ana (id 1, login 11, RG 111) and Bia (id 2, login 0,
    // RG 222); Caio (id 3, login 11, RG 111) is of client 901.
    QTest::newRow("login e documento")
        << "111"
        << "RG" << 11u << 0u << 10u << QStringList{"Ana", "LOGIN", "DOCUMENTO"};
    // No driver holds document 999, so login 11 alone produces the clash with Ana.
    QTest::newRow("só o login") << "999"
                                << "RG" << 11u << 0u << 10u << QStringList{"Ana", "LOGIN"};
    QTest::newRow("só o documento") << "222"
                                    << "RG" << 55u << 0u << 10u << QStringList{"Bia", "DOCUMENTO"};
    // Bia's 222 is stored as RG. The same number under CPF is a different document and doesn't
    // clash.
    QTest::newRow("tipo de documento diferente") << "222"
                                                 << "CPF" << 55u << 0u << 10u << QStringList();
    // A motoid other than 0 names the driver being edited. Login 11 and RG 111 are Ana's own, and
    // id 1 takes her out of the comparison.
    QTest::newRow("o próprio motorista não conflita") << "111"
                                                      << "RG" << 11u << 1u << 10u << QStringList();
    // Login 0 means "no login" and may be shared: Bia has it too, yet isn't reported.
    QTest::newRow("login 0 não conflita com outro login 0")
        << "333"
        << "RG" << 0u << 0u << 10u << QStringList();
    // Login 0 switches off the login comparison but not the one on the document, so the answer has
    // DOCUMENTO without LOGIN although both logins are 0.
    QTest::newRow("login 0 ainda confere o documento")
        << "222"
        << "RG" << 0u << 0u << 10u << QStringList{"Bia", "DOCUMENTO"};
    // Branch 20 leads to client 901. Caio is the driver being edited and is left out, and Ana,
    // with the same login and document, belongs to client 900 and must not be reported.
    QTest::newRow("filial de outro cliente") << "111"
                                             << "RG" << 11u << 3u << 20u << QStringList();
    // Without a branch row there is no client to compare within. The answer is an empty list, and
    // the check still counts as done, with ok true.
    QTest::newRow("filial ausente") << "111"
                                    << "RG" << 11u << 0u << 99u << QStringList();
    // The quote and the condition are part of the document text. Were they read as SQL, the "1=1"
    // would match a stored driver and the list would not be empty.
    QTest::newRow("documento hostil") << "x') or 1=1 or ('"
                                      << "RG" << 0u << 0u << 10u << QStringList();
}

void TesteMotoristas::validaMotorista()
{
    QFETCH(QString, documento);
    QFETCH(QString, tipoDocumento);
    QFETCH(uint, login);
    QFETCH(uint, motoid);
    QFETCH(uint, filial);
    QFETCH(QStringList, conflito);

    // The check receives a branch, not a client, so these two rows are what turns 10 into client
    // 900 and 20 into client 901.
    m_bd->insFilial(10, QStringLiteral("Matriz"), 900);
    m_bd->insFilial(20, QStringLiteral("Outra"), 901);
    motorista(1, QStringLiteral("Ana"), 900, 11, 0, QString(), QStringLiteral("RG"),
              QStringLiteral("111"));
    motorista(2, QStringLiteral("Bia"), 900, 0, 0, QString(), QStringLiteral("RG"),
              QStringLiteral("222"));
    motorista(3, QStringLiteral("Caio"), 901, 11, 0, QString(), QStringLiteral("RG"),
              QStringLiteral("111"));

    // Starts as false so that the later QVERIFY proves the call set it.
    bool ok = false;
    QCOMPARE(m_bd->validaMotorista(documento, tipoDocumento, login, motoid, filial, &ok), conflito);
    QVERIFY(ok);
    QCOMPARE(m_bd->getErro(), QString());
}

// A failed check used to look like "no clash" and let the save go ahead.
void TesteMotoristas::validaMotoristaQueFalhaNaoEhLiberada()
{
    // This driver's login equals the one checked below. The empty list must therefore come from
    // the failure and not from a lack of candidates.
    motorista(1, QStringLiteral("Ana"), 900, 11);
    QVERIFY(falhas::derrubar(*m_bd, {QStringLiteral("filial")}));
    // Starts as true, the opposite of what is expected, so a call that left the flag alone would
    // fail the test.
    bool ok = true;
    CapturaLog captura;
    QCOMPARE(m_bd->validaMotorista(QStringLiteral("1"), QStringLiteral("RG"), 11, 0, 10, &ok),
             QStringList());
    QVERIFY(!ok);
    const QString erro = m_bd->getErro();
    // The prefix is the store's own text and what follows "Detalhes: " depends on the database.
    // The full text is printed when the comparison fails.
    QVERIFY2(falhas::mensagens(erro, {"Erro ao obter dados da tabela.\nDetalhes: "}),
             qPrintable(erro));
    QVERIFY(captura.conteudo().contains(CapturaLog::linha("dados::validaMotorista", " erro=")));
    // Without the flag the failure is still in the error text.
    m_bd->validaMotorista(QStringLiteral("1"), QStringLiteral("RG"), 11, 0, 10);
    // The flag is optional, so the error text has to report the failure by itself.
    QVERIFY(!m_bd->getErro().isEmpty());
}

void TesteMotoristas::carregarMotoristasSubstituiATabela()
{
    motorista(9, QStringLiteral("Antigo"), 900);
    // The three rows cover a full answer, a login of "-1" and a row cut after two texts. "-1" is
    // stored as 4294967295, its value modulo 2 to the 32nd, and the columns missing from the short
    // row become empty texts or 0.
    QList<QStringList> resposta{linhaMotorista(1, "Ana", 900, "11", "", "111"),
                                linhaMotorista(2, "Bia", 901, "-1"),
                                {"3", "Curta"}};
    m_bd->carregarMotoristas(resposta);
    QCOMPARE(m_bd->getErro(), QString());
    // Driver 9 must be gone: the load replaces the table and doesn't merge the answer into it.
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select * from motorista order by motoid")),
             (QList<QVariantList>{{1, "Ana", "D", "2020-01-02", "moto", "tipo", "Filial", 900, 11,
                                   0, "", "RG", "111"},
                                  {2, "Bia", "D", "2020-01-02", "moto", "tipo", "Filial", 901,
                                   4294967295u, 0, "", "RG", ""},
                                  {3, "Curta", "", "", "", "", "", 0, 0, 0, "", "", ""}}));

    // An empty answer is also an answer: it empties the table instead of leaving the previous
    // drivers in place.
    m_bd->carregarMotoristas({});
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("motorista")), 0);
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteMotoristas::carregarMotoristasQueFalhaMantemOsAnteriores()
{
    motorista(9, QStringLiteral("Antigo"), 900);
    // The trigger rejects one name, which makes an insert fail halfway through the load and not at
    // its start.
    QVERIFY(auxiliar::executar(*m_bd,
                               QStringLiteral("create trigger recusar before insert on motorista "
                                              "when new.motonome = 'Recusado' begin select "
                                              "raise(abort, 'motorista recusado'); end")));
    // The refused row is the second of three. By then the old rows have been deleted and Ana
    // inserted, so both steps have to be undone.
    m_bd->carregarMotoristas({linhaMotorista(1, "Ana", 900), linhaMotorista(2, "Recusado", 900),
                              linhaMotorista(3, "Caio", 900)});
    const QString erro = m_bd->getErro();
    QVERIFY2(falhas::mensagens(erro, {"Erro ao inserir dados na tabela motorista.\nDetalhes: "}),
             qPrintable(erro));
    QVERIFY2(erro.contains(QLatin1String("motorista recusado")), qPrintable(erro));
    // Driver 9 is back and alone: neither Ana, inserted before the failure, nor Caio, who follows
    // it, may remain.
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select motoid from motorista")),
             (QList<QVariantList>{{9}}));

    // The store is usable afterwards: no transaction was left open.
    m_bd->carregarMotoristas({linhaMotorista(1, "Ana", 900)});
    QCOMPARE(m_bd->getErro(), QString());
    // The trigger is still in place but lets Ana through. A count of 1 shows that she replaced
    // driver 9 instead of joining him.
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("motorista")), 1);
}

void TesteMotoristas::carregarMotoristasDentroDeUmaTransacao()
{
    // SQLite refuses a BEGIN inside an open transaction. The load must therefore work within the
    // caller's transaction and leave it open, so that the commit below still has something to
    // close.
    m_bd->openSqliteTransaction();
    m_bd->carregarMotoristas({linhaMotorista(1, "Ana", 900)});
    m_bd->commitSqliteTransaction();
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(m_bd->getNomeMotorista(1), QStringLiteral("Ana"));
}

void TesteMotoristas::apagarMotoristas()
{
    motorista(1, QStringLiteral("Ana"), 900);
    motorista(2, QStringLiteral("Bia"), 900);
    // Deletes by id, so Bia must survive. The two calls further down empty the whole table.
    m_bd->apagaMotorista(1);
    QCOMPARE(m_bd->getNomeMotorista(1), QString());
    QCOMPARE(m_bd->getNomeMotorista(2), QStringLiteral("Bia"));
    m_bd->deletarMotoristas();
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("motorista")), 0);
    // The table is empty at this point. Without a new row limparMotoristas would pass even if it
    // removed nothing.
    motorista(1, QStringLiteral("Ana"), 900);
    m_bd->limparMotoristas();
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("motorista")), 0);
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteMotoristas::filiais()
{
    // getFiliais puts this row of column names before the data, so an empty result still has one
    // row and the first branch is at index 1.
    const QStringList cabecalho{"filioid", "filinome"};
    QCOMPARE(m_bd->getFiliais(0), QList<QStringList>{cabecalho});
    m_bd->insFilial(1, QStringLiteral("norte"), 900);
    m_bd->insFilial(2, QStringLiteral("Leste"), 901);
    m_bd->insFilial(3, QStringLiteral("Sul"), 900);
    // Id 3 a second time replaces "Sul" with "Centro". Groups behave differently: see the repeated
    // id in gruposDeMotoristas.
    m_bd->insFilial(3, QStringLiteral("Centro"), 900);
    motorista(7, QStringLiteral("Ana"), 900);

    const QList<QStringList> todas{cabecalho, {"3", "Centro"}, {"2", "Leste"}, {"1", "norte"}};
    QCOMPARE(m_bd->getFiliais(0), todas);
    // The argument is a driver id, and 0 or a negative value means no filter.
    QCOMPARE(m_bd->getFiliais(-5), todas);
    // Driver 7 is of client 900, which leaves out Leste, of client 901. The unknown driver 8 has
    // no client and gets the column names alone.
    QCOMPARE(m_bd->getFiliais(7), (QList<QStringList>{cabecalho, {"3", "Centro"}, {"1", "norte"}}));
    QCOMPARE(m_bd->getFiliais(8), QList<QStringList>{cabecalho});
    m_bd->limparFiliais();
    QCOMPARE(m_bd->getFiliais(0), QList<QStringList>{cabecalho});
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteMotoristas::gruposDeMotoristas()
{
    const QStringList cabecalho{"mogroid", "mogrnome"};
    m_bd->insFilial(10, QStringLiteral("Matriz"), 900);
    m_bd->insGrupoMotorista(1, QStringLiteral("noturno"), 900, 0);
    m_bd->insGrupoMotorista(2, QStringLiteral("Diurno"), 900, 0);
    m_bd->insGrupoMotorista(3, QStringLiteral("Excluído"), 900, 1);
    m_bd->insGrupoMotorista(4, QStringLiteral("Alheio"), 901, 0);
    // An identical group inserted again is kept as a second row, which is why {"2", "Diurno"} is
    // expected twice in the lists below.
    m_bd->insGrupoMotorista(2, QStringLiteral("Diurno"), 900, 0);
    QCOMPARE(m_bd->getErro(), QString());

    // Group 3 is missing because its last argument, the excluded flag, is 1. The names are sorted
    // without regard to case or to insertion order.
    QCOMPARE(m_bd->getGrupoMotorista(),
             (QList<QStringList>{
                 cabecalho, {"4", "Alheio"}, {"2", "Diurno"}, {"2", "Diurno"}, {"1", "noturno"}}));
    // Branch 10 is of client 900, so the group of client 901 drops out. An unknown branch still
    // gives the row of column names.
    QCOMPARE(m_bd->getGrupoMotoristaFilioid(10),
             (QList<QStringList>{cabecalho, {"2", "Diurno"}, {"2", "Diurno"}, {"1", "noturno"}}));
    QCOMPARE(m_bd->getGrupoMotoristaFilioid(99), QList<QStringList>{cabecalho});
    // Unlike the two calls above, this one returns bare data: a client without groups gives a list
    // with no rows at all.
    QCOMPARE(m_bd->getGrupoMotoristaClioid(901), (QList<QStringList>{{"4", "Alheio"}}));
    QCOMPARE(m_bd->getGrupoMotoristaClioid(999), QList<QStringList>());

    m_bd->limparGrupoMotorista();
    QCOMPARE(m_bd->getGrupoMotorista(), QList<QStringList>{cabecalho});
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteMotoristas::nomeDoGrupo_data()
{
    QTest::addColumn<int>("grupo");
    QTest::addColumn<int>("comExcluidos");
    QTest::addColumn<QString>("nome");

    QTest::newRow("em uso") << 1 << 0 << "Ativo";
    QTest::newRow("em uso, com excluídos") << 1 << 1 << "Ativo";
    // An excluded group is hidden as if it didn't exist, unless the second argument asks for it.
    // The name then comes back with a suffix that marks it.
    QTest::newRow("excluído") << 2 << 0 << "";
    QTest::newRow("excluído, com excluídos") << 2 << 1 << "Velho - Grupo Excluído";
    QTest::newRow("qualquer sinal diferente de 0") << 2 << -1 << "Velho - Grupo Excluído";
    QTest::newRow("ausente") << 3 << 1 << "";
}

void TesteMotoristas::nomeDoGrupo()
{
    QFETCH(int, grupo);
    QFETCH(int, comExcluidos);
    QFETCH(QString, nome);

    m_bd->insGrupoMotorista(1, QStringLiteral("Ativo"), 900, 0);
    // The flag is 7 and not 1, so the test also fixes that any value other than 0 marks the group
    // as excluded.
    m_bd->insGrupoMotorista(2, QStringLiteral("Velho"), 900, 7);
    QCOMPARE(m_bd->getNomeGrupoMotorista(grupo, comExcluidos), nome);
    QCOMPARE(m_bd->getErro(), QString());
}

void TesteMotoristas::textosGuardadosSemMudanca()
{
    // Closes a string, ends the statement and starts a delete if it is ever pasted into SQL.
    // Stored as a plain value it must come back unchanged, and the branch table must keep its row.
    const QString hostil = QStringLiteral("x', 1); delete from filial; --");
    m_bd->insFilial(1, hostil, 900);
    m_bd->insGrupoMotorista(1, hostil, 900, 0);
    motorista(1, hostil, 900, 0, 0, hostil, hostil, hostil);
    QCOMPARE(m_bd->getErro(), QString());
    // Index 1 skips the row of column names.
    QCOMPARE(m_bd->getFiliais(0).value(1), (QStringList{"1", hostil}));
    QCOMPARE(m_bd->getNomeGrupoMotorista(1, 0), hostil);
    QCOMPARE(m_bd->getNomeMotorista(1), hostil);
    bool ok = false;
    // Login 0 leaves only the document to compare, so type and document must match as stored.
    // Branch 1 supplies client 900, and the name returned is again the same text.
    QCOMPARE(m_bd->validaMotorista(hostil, hostil, 0, 0, 1, &ok),
             (QStringList{hostil, "DOCUMENTO"}));
    QVERIFY(ok);
}

void TesteMotoristas::falhas_data()
{
    // operacao is a key of the map in falhas(), derrubada the table taken away beforehand, and
    // mensagem the expected start of the error. An empty log stands for an operation with no log
    // line listed.
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QString>("derrubada");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QByteArray>("log");

    const auto linha = [](const char *metodo) { return CapturaLog::linha(metodo, " erro="); };
    const QString lerMotorista
        = QStringLiteral("Erro ao obter dados da tabela motorista.\nDetalhes: ");
    const QString lerGrupo
        = QStringLiteral("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: ");

    QTest::newRow("insMotorista") << "insMotorista"
                                  << "motorista"
                                  << "Erro ao inserir dados na tabela motorista.\nDetalhes: "
                                  << QByteArray();
    // The load deletes before it inserts, so without the table it stops at the delete and reports
    // that message, not the insert one.
    QTest::newRow("carregarMotoristas")
        << "carregarMotoristas"
        << "motorista"
        << "Erro ao deletar motoristas da tabela motorista.\nDetalhes: " << QByteArray();
    QTest::newRow("deletarMotoristas")
        << "deletarMotoristas"
        << "motorista"
        << "Erro ao deletar motoristas da tabela motorista.\nDetalhes: " << QByteArray();
    // The wording is "excluir dados" here and "deletar motoristas" for deletarMotoristas, although
    // both calls empty the same table.
    QTest::newRow("limparMotoristas")
        << "limparMotoristas"
        << "motorista"
        << "Erro ao excluir dados na tabela motorista.\nDetalhes: " << QByteArray();
    QTest::newRow("apagaMotorista")
        << "apagaMotorista"
        << "motorista"
        << "Erro ao deletar motorista da tabela motorista.\nDetalhes: " << QByteArray();
    QTest::newRow("getMotoristas") << "getMotoristas"
                                   << "motorista" << lerMotorista << linha("dados::getMotoristas");
    QTest::newRow("getMotoristasLoginCache")
        << "getMotoristasLoginCache"
        << "motorista" << lerMotorista << linha("dados::getMotoristasLoginCache");
    QTest::newRow("getNomeMotorista")
        << "getNomeMotorista"
        << "motorista" << lerMotorista << linha("dados::getNomeMotorista");
    // The vehicle table is the one removed, because the lookup also reads it. The message still
    // names the driver table.
    QTest::newRow("getNomeMotoristaBylogin")
        << "getNomeMotoristaBylogin"
        << "veiculo" << lerMotorista << linha("dados::getNomeMotoristaBylogin");
    QTest::newRow("insFilial") << "insFilial"
                               << "filial"
                               << "Erro ao inserir dados na tabela filial.\nDetalhes: "
                               << QByteArray();
    QTest::newRow("limparFiliais")
        << "limparFiliais"
        << "filial"
        << "Erro ao limpar a tabela filial.\nDetalhes: " << linha("dados::limparFiliais");
    QTest::newRow("getFiliais") << "getFiliais"
                                << "filial"
                                << "Erro ao obter dados da tabela filial.\nDetalhes: "
                                << linha("dados::getFiliais");
    // With a driver id getFiliais also needs the driver table, so losing that table makes it fail
    // while the branch table is intact. The message remains the one for branches.
    QTest::newRow("getFiliais de um motorista")
        << "getFiliaisMotorista"
        << "motorista"
        << "Erro ao obter dados da tabela filial.\nDetalhes: " << linha("dados::getFiliais");
    QTest::newRow("insGrupoMotorista")
        << "insGrupoMotorista"
        << "grupoMotorista"
        << "Erro ao inserir dados na tabela grupoMotorista.\nDetalhes: " << QByteArray();
    QTest::newRow("limparGrupoMotorista") << "limparGrupoMotorista"
                                          << "grupoMotorista"
                                          << "Erro ao limpar a tabela grupoMotorista.\nDetalhes: "
                                          << linha("dados::limparGrupoMotorista");
    QTest::newRow("getGrupoMotorista")
        << "getGrupoMotorista"
        << "grupoMotorista" << lerGrupo << linha("dados::getGrupoMotorista");
    QTest::newRow("getGrupoMotoristaFilioid")
        << "getGrupoMotoristaFilioid"
        << "grupoMotorista" << lerGrupo << linha("dados::getGrupoMotoristaFilioid");
    QTest::newRow("getGrupoMotoristaClioid")
        << "getGrupoMotoristaClioid"
        << "grupoMotorista" << lerGrupo << linha("dados::getGrupoMotoristaClioid");
    QTest::newRow("getNomeGrupoMotorista")
        << "getNomeGrupoMotorista"
        << "grupoMotorista" << lerGrupo << linha("dados::getNomeGrupoMotorista");
}

void TesteMotoristas::falhas()
{
    QFETCH(QString, operacao);
    QFETCH(QString, derrubada);
    QFETCH(QString, mensagem);
    QFETCH(QByteArray, log);

    // These getters return their column names even when the query fails. A caller can't tell that
    // from an empty table by the list and has to read getErro.
    const QList<QStringList> cabecalhoFilial{{"filioid", "filinome"}};
    const QList<QStringList> cabecalhoGrupo{{"mogroid", "mogrnome"}};
    // Maps the operation names of falhas_data to calls, with the result expected on failure
    // checked inside. A failed QCOMPARE or QVERIFY returns from the lambda alone, so falhas() goes
    // on to its own checks. The lambdas with [&] use the two header lists above.
    const std::map<QString, std::function<void(dados &)>> operacoes{
        {"insMotorista",
         [](dados &bd) { bd.insMotorista(1, "A", "", "", "", "", "", 1, 1, 0, "", "", ""); }},
        {"carregarMotoristas",
         [](dados &bd) { bd.carregarMotoristas({linhaMotorista(1, "Ana", 900)}); }},
        {"deletarMotoristas", [](dados &bd) { bd.deletarMotoristas(); }},
        {"limparMotoristas", [](dados &bd) { bd.limparMotoristas(); }},
        {"apagaMotorista", [](dados &bd) { bd.apagaMotorista(1); }},
        {"getMotoristas", [](dados &bd) { QVERIFY(bd.getMotoristas(true).isEmpty()); }},
        {"getMotoristasLoginCache",
         [](dados &bd) { QVERIFY(bd.getMotoristasLoginCache().isEmpty()); }},
        {"getNomeMotorista", [](dados &bd) { QCOMPARE(bd.getNomeMotorista(1), QString()); }},
        {"getNomeMotoristaBylogin",
         [](dados &bd) { QCOMPARE(bd.getNomeMotoristaBylogin(1, 1), QString()); }},
        {"insFilial", [](dados &bd) { bd.insFilial(1, "F", 900); }},
        {"limparFiliais", [](dados &bd) { bd.limparFiliais(); }},
        {"getFiliais", [&](dados &bd) { QCOMPARE(bd.getFiliais(0), cabecalhoFilial); }},
        {"getFiliaisMotorista", [&](dados &bd) { QCOMPARE(bd.getFiliais(3), cabecalhoFilial); }},
        {"insGrupoMotorista", [](dados &bd) { bd.insGrupoMotorista(1, "G", 900, 0); }},
        {"limparGrupoMotorista", [](dados &bd) { bd.limparGrupoMotorista(); }},
        {"getGrupoMotorista", [&](dados &bd) { QCOMPARE(bd.getGrupoMotorista(), cabecalhoGrupo); }},
        {"getGrupoMotoristaFilioid",
         [&](dados &bd) { QCOMPARE(bd.getGrupoMotoristaFilioid(1), cabecalhoGrupo); }},
        {"getGrupoMotoristaClioid",
         [](dados &bd) { QVERIFY(bd.getGrupoMotoristaClioid(1).isEmpty()); }},
        {"getNomeGrupoMotorista",
         [](dados &bd) { QCOMPARE(bd.getNomeGrupoMotorista(1, 1), QString()); }},
    };

    QVERIFY(falhas::derrubar(*m_bd, {derrubada}));
    CapturaLog captura;
    // at() throws for an unknown key, so a row added to falhas_data needs an entry in the map. The
    // capture is created before this call so that the log line falls within it.
    operacoes.at(operacao)(*m_bd);
    const QString erro = m_bd->getErro();
    QVERIFY2(falhas::mensagens(erro, {mensagem}), qPrintable(erro));
    QVERIFY2(captura.registrou(log), captura.conteudo().constData());
}

// The class has Q_OBJECT and is declared in a .cpp, so the moc output has to be included here,
// after the declaration.
VELTO_REGISTRAR_TESTE(TesteMotoristas)
#include "tst_motoristas.moc"
