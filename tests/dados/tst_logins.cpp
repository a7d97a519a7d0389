/*
 * Exercises the login part of the dados store through m_bd, which the test class inherits from
 * TesteLoja. Data goes in through the store's own calls and is read back through its getters or,
 * where the stored form matters, through raw SQL. Small helpers build a login from a few values
 * and flatten one into a list, so that whole records compare at once. Several cases count rows or
 * query without a filter, so they need empty tables at the start. The failure cases are
 * table-driven: a row names an operation, the table dropped before it, and the message and log
 * text expected afterwards.
 */
#include "dados/auxiliardados.h"
#include "dados/falhasdados.h"
#include "dados/testeloja.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QTest>

#include <functional>
#include <map>

namespace tst_logins {

namespace {
// Row 0 of what getLogins returns. The order counts as much as the names, because tests pick
// columns by index: the login is at 1 and the three masks are at 5, 6 and 7.
const QStringList CABECALHO{"logoid",
                            "loglogin",
                            "lognome",
                            "logemail",
                            "logsenha",
                            "logpermissao_visualizacao",
                            "logpermissao_comando",
                            "logpermissao_especial"};

// Derives the texts from the short name and gives the three masks one value: login(2, "bia", 1)
// has the name "Nome bia", the e-mail "bia@x", the password "senha" and the masks 1, 1, 1. A test
// that must tell the masks apart has to build its dadosLogin directly.
dadosLogin login(uint32_t id, const QString &nome, uint64_t mascara = 0)
{
    return dadosLogin(id, nome, QStringLiteral("Nome ") + nome, nome + QStringLiteral("@x"),
                      QStringLiteral("senha"), mascara, mascara, mascara);
}

// Puts the fields in the column order of CABECALHO, so one QCOMPARE covers a whole login and a
// field added to the record is not compared until it is added here too.
QVariantList campos(const dadosLogin &l)
{
    // The casts give QVariant an exact type to take: uint64_t is unsigned long on some platforms,
    // and QVariant has no constructor for that.
    return {l.getLogoid(),
            l.getLogin(),
            l.getNome(),
            l.getEmail(),
            l.getSenha(),
            quint64(l.getPermissaoVisualizacao()),
            quint64(l.getPermissaoComando()),
            quint64(l.getPermissaoEspecial())};
}
} // namespace

// Operator logins with their permission masks, their vehicle links and the managing
// company's vehicles.
class TesteLogins : public TesteLoja
{
    Q_OBJECT

private slots:
    void mascaras_data();
    void mascaras();
    void mascaraQueNaoEhNumero_data();
    void mascaraQueNaoEhNumero();
    void listaComCabecalhoEmOrdemDeLogin();
    void loginAusente();
    void atuLoginNaoMudaOLogin();
    void remLoginMantemVinculos();
    void veiculosForaEDentro();
    void textosGuardadosSemMudanca();
    void falhas_data();
    void falhas();
};

// Pairs a mask with the decimal text that must be found in its column. The rows run from 0 to the
// largest 64-bit value.
void TesteLogins::mascaras_data()
{
    QTest::addColumn<quint64>("mascara");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << quint64(0) << "0";
    QTest::newRow("um bit") << quint64(0x40) << "64";
    // 2^63 is one more than the largest signed 64-bit integer, so a signed conversion on the way
    // in or out would change this row and the next one.
    QTest::newRow("bit mais alto") << (quint64(1) << 63) << "9223372036854775808";
    QTest::newRow("todos os bits") << ~quint64(0) << "18446744073709551615";
}

// Follows a mask through insert, raw column, single read and list, then through an update.
void TesteLogins::mascaras()
{
    QFETCH(quint64, mascara);
    QFETCH(QString, texto);

    // The command mask is shifted by one bit so that swapping it with a neighbour shows up: for
    // 0x40 the record holds 64, 32 and 64.
    const dadosLogin original(7, QStringLiteral("ana"), QStringLiteral("Ana"),
                              QStringLiteral("ana@x"), QStringLiteral("s"), mascara, mascara >> 1,
                              mascara);
    m_bd->insLogin(original);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("select logpermissao_visualizacao from login")),
             QVariant(texto));
    QCOMPARE(campos(m_bd->getLogin(7)), campos(original));
    // value(1) skips the header row and value(5) is the viewing mask. The list gives it as decimal
    // text, while getLogin gives a number.
    QCOMPARE(m_bd->getLogins().value(1).value(5), texto);

    // Now the command mask carries the value between two zeros, so the update path is held to the
    // same range as the insert.
    m_bd->atuLogin(7, QStringLiteral("Ana"), QString(), QString(), 0, mascara, 0);
    QCOMPARE(m_bd->getLogin(7).getPermissaoComando(), mascara);
    QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("select logpermissao_comando from login")),
             QVariant(texto));
}

// Texts that must not be read as a mask. 18446744073709551616 is 2^64, one past the largest value,
// and " 5", "+5" and "0x10" show that a leading space, a sign and a hexadecimal prefix are refused
// as well.
void TesteLogins::mascaraQueNaoEhNumero_data()
{
    QTest::addColumn<QString>("texto");
    for (const char *texto : {"abc", "-1", "18446744073709551616", "", " 5", "+5", "0x10"})
        QTest::newRow(texto) << QString::fromLatin1(texto);
}

// The text is written with raw SQL because insLogin takes masks as numbers. getLogin must turn the
// unreadable mask into 0 without reporting an error and leave the others at 5, while getLogins
// passes the stored text on unchanged.
void TesteLogins::mascaraQueNaoEhNumero()
{
    QFETCH(QString, texto);
    m_bd->insLogin(login(7, QStringLiteral("ana"), 5));
    QVERIFY(auxiliar::executar(
        *m_bd, QStringLiteral("update login set logpermissao_especial = '%1'").arg(texto)));
    QCOMPARE(m_bd->getLogin(7).getPermissaoEspecial(), quint64(0));
    QCOMPARE(m_bd->getLogin(7).getPermissaoComando(), quint64(5));
    QCOMPARE(m_bd->getLogins().value(1).value(7), texto);
    QCOMPARE(m_bd->getErro(), QString());
}

// The names are inserted in reverse order and in mixed case. A plain byte comparison would put
// "Bruno" first, as capitals sort before small letters; the expected order ana, Bruno, carla
// ignores case. With no logins the list still holds its header, so a size of 4 means three logins.
void TesteLogins::listaComCabecalhoEmOrdemDeLogin()
{
    QCOMPARE(m_bd->getLogins(), QList<QStringList>{CABECALHO});
    m_bd->insLogin(login(1, QStringLiteral("carla")));
    m_bd->insLogin(login(2, QStringLiteral("Bruno")));
    m_bd->insLogin(login(3, QStringLiteral("ana")));
    const QList<QStringList> logins = m_bd->getLogins();
    QCOMPARE(logins.size(), 4);
    QCOMPARE(logins.first(), CABECALHO);
    QCOMPARE(logins.at(1), (QStringList{"3", "ana", "Nome ana", "ana@x", "senha", "0", "0", "0"}));
    QCOMPARE(logins.at(2).value(1), QStringLiteral("Bruno"));
    QCOMPARE(logins.at(3).value(1), QStringLiteral("carla"));
}

// An unknown id is not an error: getLogin returns a default record, which callers can recognise by
// its id 0.
void TesteLogins::loginAusente()
{
    m_bd->insLogin(login(1, QStringLiteral("ana"), 3));
    QCOMPARE(campos(m_bd->getLogin(9)), campos(dadosLogin()));
    QCOMPARE(m_bd->getLogin(9).getLogoid(), 0u);
    QCOMPARE(m_bd->getErro(), QString());
}

// atuLogin takes the id, name, e-mail, password and three masks, but no login, so "ana" stays
// while the rest of row 1 changes. Row 2 guards against an update that reaches beyond its id.
void TesteLogins::atuLoginNaoMudaOLogin()
{
    m_bd->insLogin(login(1, QStringLiteral("ana"), 1));
    m_bd->insLogin(login(2, QStringLiteral("bia"), 1));
    m_bd->atuLogin(1, QStringLiteral("Ana Maria"), QStringLiteral("am@x"), QStringLiteral("nova"),
                   2, 3, 4);
    // Updating an id that has no row reports nothing, so a caller cannot learn from getErro that
    // no login was changed.
    m_bd->atuLogin(99, QStringLiteral("ninguém"), QString(), QString(), 0, 0, 0);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(campos(m_bd->getLogin(1)),
             campos(dadosLogin(1, QStringLiteral("ana"), QStringLiteral("Ana Maria"),
                               QStringLiteral("am@x"), QStringLiteral("nova"), 2, 3, 4)));
    QCOMPARE(campos(m_bd->getLogin(2)), campos(login(2, QStringLiteral("bia"), 1)));
}

// Removing a login does not cascade to its vehicle links; a caller that wants them gone must also
// call remLogin_veiculo. The remaining list size of 1 is the header alone.
void TesteLogins::remLoginMantemVinculos()
{
    m_bd->insLogin(login(1, QStringLiteral("ana")));
    m_bd->insLogin_veiculo(1, 100);
    m_bd->insLogin_veiculo(1, 101);
    // Login 2 has no row of its own, yet its link is accepted. It must survive the removal of
    // login 1's links.
    m_bd->insLogin_veiculo(2, 102);
    m_bd->remLogin(1);
    QCOMPARE(m_bd->getLogins().size(), 1);
    QCOMPARE(m_bd->getLogin_veiculo(1), (QStringList{"100", "101"}));

    m_bd->remLogin_veiculo(1);
    QCOMPARE(m_bd->getLogin_veiculo(1), QStringList());
    QCOMPARE(m_bd->getLogin_veiculo(2), QStringList{"102"});
    m_bd->limparLogin_veiculo();
    m_bd->limparLogins();
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("login_veiculo")), 0);
    QCOMPARE(m_bd->getErro(), QString());
}

// Splits the managing company's vehicles into those without and those with a link to the login.
// Vehicles go in as id, plate, client and come back as id, client, plate.
void TesteLogins::veiculosForaEDentro()
{
    m_bd->insVeiculoGerenciadora(1, QStringLiteral("BBB-2"), QStringLiteral("beta"));
    m_bd->insVeiculoGerenciadora(2, QStringLiteral("AAA-1"), QStringLiteral("Beta"));
    m_bd->insVeiculoGerenciadora(3, QStringLiteral("CCC-3"), QStringLiteral("Alfa"));

    // Without links every vehicle is outside, by client name in upper case, then plate.
    QCOMPARE(m_bd->getLoginVeiculosFora(7),
             (QList<QStringList>{
                 {"3", "Alfa", "CCC-3"}, {"2", "Beta", "AAA-1"}, {"1", "beta", "BBB-2"}}));
    QCOMPARE(m_bd->getLoginVeiculosDentro(7), QList<QStringList>());

    m_bd->insLogin_veiculo(7, 1);
    // The repeated link is kept as a second row, so vehicle 1 appears twice inside. The link to 99
    // matches no vehicle and adds nothing to either list, and login 8's link to vehicle 3 does not
    // take it out of login 7's outside list.
    m_bd->insLogin_veiculo(7, 1);
    m_bd->insLogin_veiculo(7, 99);
    m_bd->insLogin_veiculo(8, 3);
    QCOMPARE(m_bd->getLoginVeiculosFora(7),
             (QList<QStringList>{{"3", "Alfa", "CCC-3"}, {"2", "Beta", "AAA-1"}}));
    QCOMPARE(m_bd->getLoginVeiculosDentro(7),
             (QList<QStringList>{{"1", "beta", "BBB-2"}, {"1", "beta", "BBB-2"}}));

    // The outside list is built from the vehicles, so it is empty once they are gone, even though
    // the links were not cleared.
    m_bd->limparVeiculoGerenciadora();
    QCOMPARE(m_bd->getLoginVeiculosFora(7), QList<QStringList>());
    QCOMPARE(m_bd->getErro(), QString());
}

// Quotes, semicolons and a comment marker must come back character by character from insert and
// update alike. The login keeps the text given at insert, as atuLogin does not touch it.
void TesteLogins::textosGuardadosSemMudanca()
{
    const QString hostil = QStringLiteral("x', '0', '0', '0'); delete from login; --");
    const dadosLogin original(1, hostil, hostil, QStringLiteral("'"), hostil, 1, 2, 3);
    m_bd->insLogin(original);
    m_bd->atuLogin(1, hostil, hostil, QStringLiteral("a'b"), 1, 2, 3);
    m_bd->insVeiculoGerenciadora(5, hostil, hostil);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(campos(m_bd->getLogin(1)),
             campos(dadosLogin(1, hostil, hostil, hostil, QStringLiteral("a'b"), 1, 2, 3)));
    QCOMPARE(m_bd->getLoginVeiculosFora(1), (QList<QStringList>{{"5", hostil, hostil}}));
}

// The expected message ends at "Detalhes: ", which leaves out the detail that varies with the
// database. The wording before it is the method's own and need not name the dropped table:
// getLogins says "logins" when login is dropped.
void TesteLogins::falhas_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QString>("derrubada");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QByteArray>("log");

    const auto linha = [](const char *metodo) { return CapturaLog::linha(metodo, " erro="); };
    QTest::newRow("insLogin") << "insLogin"
                              << "login"
                              << "Erro ao inserir dados na tabela login.\nDetalhes: "
                              << QByteArray();
    QTest::newRow("atuLogin") << "atuLogin"
                              << "login"
                              << "Não foi possível atualizar o login em memória.\nDetalhes: "
                              << linha("dados::atuLogin");
    QTest::newRow("remLogin") << "remLogin"
                              << "login"
                              << "Não foi possível excluir o login.\nDetalhes: "
                              << linha("dados::remLogin");
    QTest::newRow("limparLogins") << "limparLogins"
                                  << "login"
                                  << "Erro ao limpar a tabela login.\nDetalhes: "
                                  << linha("dados::limparLogins");
    QTest::newRow("getLogins") << "getLogins"
                               << "login"
                               << "Erro ao obter dados da tabela logins.\nDetalhes: "
                               << linha("dados::getLogins");
    QTest::newRow("getLogin") << "getLogin"
                              << "login"
                              << "Erro ao obter dados da tabela login.\nDetalhes: "
                              << linha("dados::getLogin");
    QTest::newRow("insLogin_veiculo")
        << "insLogin_veiculo"
        << "login_veiculo"
        << "Erro ao inserir dados na tabela login_veiculo.\nDetalhes: " << QByteArray();
    QTest::newRow("remLogin_veiculo") << "remLogin_veiculo"
                                      << "login_veiculo"
                                      << "Não foi possível excluir de login_veiculo.\nDetalhes: "
                                      << linha("dados::remLogin_veiculo");
    QTest::newRow("limparLogin_veiculo") << "limparLogin_veiculo"
                                         << "login_veiculo"
                                         << "Erro ao limpar a tabela login_veiculo.\nDetalhes: "
                                         << linha("dados::limparLogin_veiculo");
    QTest::newRow("getLogin_veiculo") << "getLogin_veiculo"
                                      << "login_veiculo"
                                      << "Erro ao obter dados da tabela login_veiculo.\nDetalhes: "
                                      << linha("dados::getLogin_veiculo");
    QTest::newRow("insVeiculoGerenciadora")
        << "insVeiculoGerenciadora"
        << "veiculo_gerenciadora"
        << "Erro ao inserir dados na tabela veiculo_gerenciadora.\nDetalhes: " << QByteArray();
    // This method logs "erro = " with spaces, so its row builds the log text itself instead of
    // using the linha helper above.
    QTest::newRow("limparVeiculoGerenciadora")
        << "limparVeiculoGerenciadora"
        << "veiculo_gerenciadora"
        << "Erro ao limpar a tabela veiculo_gerenciadora.\nDetalhes: "
        << CapturaLog::linha("dados::limparVeiculoGerenciadora", "erro = Erro ao limpar");
    QTest::newRow("getLoginVeiculosFora")
        << "getLoginVeiculosFora"
        << "veiculo_gerenciadora"
        << "Erro ao obter dados na consulta login_veiculo.\nDetalhes: "
        << linha("dados::getLoginVeiculosFora");
    QTest::newRow("getLoginVeiculosDentro")
        << "getLoginVeiculosDentro"
        << "login_veiculo"
        << "Erro ao obter dados na consulta login_veiculos.\nDetalhes: "
        << linha("dados::getLoginVeiculosDentro");
}

// The operation names are the keys shared with falhas_data; at() throws for a name that is not in
// the map. Reads also check inside their lambda that they return an empty result, or just the
// header for getLogins. A QCOMPARE that fails there leaves only the lambda, so the steps after it
// still run.
void TesteLogins::falhas()
{
    QFETCH(QString, operacao);
    QFETCH(QString, derrubada);
    QFETCH(QString, mensagem);
    QFETCH(QByteArray, log);

    const std::map<QString, std::function<void(dados &)>> operacoes{
        {"insLogin", [](dados &bd) { bd.insLogin(login(1, "ana")); }},
        {"atuLogin", [](dados &bd) { bd.atuLogin(1, "a", "b", "c", 1, 2, 3); }},
        {"remLogin", [](dados &bd) { bd.remLogin(1); }},
        {"limparLogins", [](dados &bd) { bd.limparLogins(); }},
        {"getLogins", [](dados &bd) { QCOMPARE(bd.getLogins(), QList<QStringList>{CABECALHO}); }},
        {"getLogin", [](dados &bd) { QCOMPARE(bd.getLogin(1).getLogoid(), 0u); }},
        {"insLogin_veiculo", [](dados &bd) { bd.insLogin_veiculo(1, 2); }},
        {"remLogin_veiculo", [](dados &bd) { bd.remLogin_veiculo(1); }},
        {"limparLogin_veiculo", [](dados &bd) { bd.limparLogin_veiculo(); }},
        {"getLogin_veiculo", [](dados &bd) { QVERIFY(bd.getLogin_veiculo(1).isEmpty()); }},
        {"insVeiculoGerenciadora", [](dados &bd) { bd.insVeiculoGerenciadora(1, "A", "B"); }},
        {"limparVeiculoGerenciadora", [](dados &bd) { bd.limparVeiculoGerenciadora(); }},
        {"getLoginVeiculosFora", [](dados &bd) { QVERIFY(bd.getLoginVeiculosFora(1).isEmpty()); }},
        {"getLoginVeiculosDentro",
         [](dados &bd) { QVERIFY(bd.getLoginVeiculosDentro(1).isEmpty()); }},
    };

    // The order matters: drop the table, start capturing, then run the operation, so that the
    // capture starts after the drop. The error is kept in a variable because the check and its
    // failure text both need it.
    QVERIFY(falhas::derrubar(*m_bd, {derrubada}));
    CapturaLog captura;
    operacoes.at(operacao)(*m_bd);
    const QString erro = m_bd->getErro();
    QVERIFY2(falhas::mensagens(erro, {mensagem}), qPrintable(erro));
    QVERIFY2(captura.registrou(log), captura.conteudo().constData());
}

VELTO_REGISTRAR_TESTE(TesteLogins)

} // namespace tst_logins

#include "tst_logins.moc"
