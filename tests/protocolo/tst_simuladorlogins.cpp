/*
 * Checks that operator logins, vehicle links, notes, passwords and restriction profiles saved
 * through the client are what the simulated server returns afterwards. Tests send a change through
 * m_cliente, let esperarAceito consume the acceptance, then ask for the data again and compare
 * either m_conf or the rows a signal delivered. The helpers listarLogins and linhas wrap that
 * second request, so each call is a fresh trip to the server. The server lives as long as the
 * class, the client only for one test function or data row.
 */
#include "dados/dadoslogin.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

namespace tst_simuladorlogins {

// The client's operator logins, notes and IP-restriction profiles against the simulated
// server's own state: what the client saves comes back in the next list.
class TesteSimuladorLogins : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }
    void init()
    {
        QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
        conectarCliente();
        m_conf->setPermComando(0x4);
    }
    void cleanup() { encerrarCliente(); }

    void simuladorRespondeByteAByte_data();
    void simuladorRespondeByteAByte();
    void loginGravadoVoltaNaLista();
    void vinculosDoUltimoLoginPedido();
    void notaEscritaVoltaPrimeiro();
    void senhaEPermissaoEspecial();
    void perfilDeRestricaoComEnderecosELogins();

private:
    // Waits for the acceptance of the request just sent.
    void esperarAceito(QSignalSpy &aceito, int codigo);
    // Asks for the logins and waits until they are stored; their names in id order.
    QStringList listarLogins();
    // Asks for a restriction list and returns its rows.
    QList<QStringList> linhas(const std::function<void()> &pedir,
                              void (comandos::*sinal)(int16_t, QList<QStringList>));
};

void TesteSimuladorLogins::esperarAceito(QSignalSpy &aceito, int codigo)
{
    // Polls the count, so an acceptance that arrived before this call also serves, unlike with
    // QSignalSpy::wait. The count must be exactly 1: the spy has to be empty when the request is
    // sent, and two acceptances fail the check.
    QTRY_COMPARE_WITH_TIMEOUT(aceito.count(), 1, ESPERA_MS);
    // takeFirst brings the spy back to empty, which lets a test use the same spy for request after
    // request.
    QCOMPARE(aceito.takeFirst().at(0).value<uint16_t>(), uint16_t(codigo));
}

QStringList TesteSimuladorLogins::listarLogins()
{
    QSignalSpy logins(m_comandos.get(), &comandos::getLoginsOk);
    m_cliente->getLogins(this);
    // QVERIFY cannot be used here, as it expands to a return without a value. A missing answer
    // instead gives a text that matches no expected list, so the caller's comparison fails and
    // shows the cause.
    if (!logins.wait(ESPERA_MS))
        return {QStringLiteral("sem resposta")};
    QList<QStringList> tabela = m_conf->getLogins();
    // The first row of the table is not a login and must go before sorting, otherwise it would be
    // ordered and returned among the names.
    tabela.removeFirst();
    // Ids are compared as numbers; as text, "10" would come before "2".
    std::sort(tabela.begin(), tabela.end(), [](const QStringList &a, const QStringList &b) {
        return a[0].toUInt() < b[0].toUInt();
    });
    QStringList nomes;
    for (const QStringList &linha : qAsConst(tabela))
        nomes.append(linha.at(2));
    return nomes;
}

QList<QStringList> TesteSimuladorLogins::linhas(const std::function<void()> &pedir,
                                                void (comandos::*sinal)(int16_t,
                                                                        QList<QStringList>))
{
    QList<QStringList> recebidas;
    // A separate flag is needed because an empty list can be a proper answer, so the contents of
    // recebidas cannot tell whether one came.
    bool chegou = false;
    // Connected before pedir runs, so that the answer cannot be missed.
    const auto ligacao = connect(m_comandos.get(), sinal, this, [&](int16_t, QList<QStringList> l) {
        recebidas = l;
        chegou = true;
    });
    pedir();
    (void)QTest::qWaitFor([&] { return chegou; }, ESPERA_MS);
    // The lambda refers to local variables of this call, so it must be detached before they go out
    // of scope; a later emission would write to dead memory. After a timeout the list returned is
    // empty, and the caller's comparison reports it.
    disconnect(ligacao);
    return recebidas;
}

void TesteSimuladorLogins::simuladorRespondeByteAByte_data()
{
    QTest::addColumn<QByteArray>("requisicao");
    QTest::addColumn<QByteArray>("esperado");
    // 44 00 is command 0x44, the 68 of the row's name, and chunk 00 holds login 3. The answer's 16
    // 00 is 22 bytes: a 6-byte head ending in row count 2, then two rows of 8 bytes, each one
    // field of four bytes, giving vehicles 4 and 5.
    QTest::newRow("68: os veículos do login 3")
        << hexa("43 44 00 07 00 01 00 04 00 03 00 00 00")
        << hexa("41 44 00 07 00 01 00 16 00 01 00 02 00 02 00"
                " 01 00 04 00 04 00 00 00 01 00 04 00 05 00 00 00");
    // Command 3B is 59. Seven chunks, numbered 00 to 06, follow the count; chunk 00 spells "demo",
    // a login the server already has. The refusal's 14 00 is 20, the length of its message in
    // Latin-1.
    QTest::newRow("59: login já cadastrado")
        << hexa("43 3B 00 07 00 07 00 04 00 64 65 6D 6F 01 00 00 02 00 00 03 00 00"
                " 04 08 00 00 00 00 00 00 00 00 00 05 08 00 00 00 00 00 00 00 00 00"
                " 06 08 00 00 00 00 00 00 00 00 00")
        << hexa("4E 3B 00 07 00 01 00 14 00") + QByteArray("Login j\xE1 cadastrado.");
}

void TesteSimuladorLogins::simuladorRespondeByteAByte()
{
    QFETCH(QByteArray, requisicao);
    QFETCH(QByteArray, esperado);
    const QByteArray recebido = respostaCrua(requisicao, esperado.size());
    QVERIFY2(recebido.size() >= esperado.size(), qPrintable(comoHexa(recebido)));
    QCOMPARE(comoHexa(recebido.left(esperado.size())), comoHexa(esperado));
}

void TesteSimuladorLogins::loginGravadoVoltaNaLista()
{
    const QStringList demo{QStringLiteral("Operador de Demonstração"),
                           QStringLiteral("Maria Souza"), QStringLiteral("João Pereira")};
    QCOMPARE(listarLogins(), demo);

    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // Bits 32 and 0, or 4294967297: the value does not fit in 32 bits, so a permission cut short
    // anywhere on the way would come back as 1.
    const uint64_t visualizacao = (uint64_t(1) << 32) | 1;
    m_cliente->inserirLogin(this, QStringLiteral("carla"), QStringLiteral("Carla Ribeiro"),
                            QStringLiteral("carla@transportes.com.br"), QStringLiteral("c4rl4"),
                            visualizacao, 0x4, 0);
    esperarAceito(aceito, Comando::InserirLogin);
    // Read before any new list is requested: the client's own store must already hold login 4 once
    // the acceptance is signalled. The comparisons after listarLogins then check the server's
    // copy.
    QCOMPARE(m_conf->getLogin(4).getNome(), QStringLiteral("Carla Ribeiro"));
    QCOMPARE(listarLogins(), demo + QStringList{QStringLiteral("Carla Ribeiro")});
    QCOMPARE(m_conf->getLogin(4).getPermissaoVisualizacao(), visualizacao);

    m_cliente->atualizarLogin(this, 4, QStringLiteral("Carla R. Lima"),
                              QStringLiteral("carla@transportes.com.br"), QStringLiteral("c4rl4"),
                              visualizacao, 0x4, 1);
    esperarAceito(aceito, Comando::AtualizarLogin);
    QCOMPARE(listarLogins(), demo + QStringList{QStringLiteral("Carla R. Lima")});
    QCOMPARE(m_conf->getLogin(4).getLogin(), QStringLiteral("carla"));
    // The last argument of the two calls is the special permission: 0 on insertion, 1 after the
    // update.
    QCOMPARE(m_conf->getLogin(4).getPermissaoEspecial(), uint64_t(1));

    m_cliente->excluirLogin(this, 4);
    esperarAceito(aceito, Comando::ExcluirLogin);
    QCOMPARE(listarLogins(), demo);
}

void TesteSimuladorLogins::vinculosDoUltimoLoginPedido()
{
    QSignalSpy vinculos(m_comandos.get(), &comandos::getAssociacaoLoginVeiculoOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_cliente->getAssociacaoLoginVeiculo(this, 2);
    QVERIFY(vinculos.wait(ESPERA_MS));
    QCOMPARE(m_conf->getLogin_veiculo(2), (QStringList{"1", "2", "3"}));

    m_cliente->associarLoginVeiculos(this, 3, {7, 8, 9});
    esperarAceito(aceito, Comando::AssociarLoginVeiculos);
    m_cliente->getAssociacaoLoginVeiculo(this, 3);
    QVERIFY(vinculos.wait(ESPERA_MS));
    QCOMPARE(vinculos.at(1).at(1).value<uint32_t>(), 3u);
    // The byte row above expects vehicles 4 and 5 for this login, and here the list is exactly 7,
    // 8 and 9: an association replaces the earlier vehicles and does not add to them.
    QCOMPARE(m_conf->getLogin_veiculo(3), (QStringList{"7", "8", "9"}));
    // The store keeps the links of the last login asked for, so the three vehicles read for login
    // 2 are gone by now. Code that needs them must ask again.
    QVERIFY(m_conf->getLogin_veiculo(2).isEmpty());
}

void TesteSimuladorLogins::notaEscritaVoltaPrimeiro()
{
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy notas(m_comandos.get(), &comandos::getNotasOk);
    m_cliente->inserirNota(this, 1, QStringLiteral("Motorista avisado às 10h"));
    esperarAceito(aceito, Comando::InserirNota);
    m_cliente->getNotas(this, 1, 2);
    QVERIFY(notas.wait(ESPERA_MS));
    QCOMPARE(notas.at(0).at(1).toStringList(),
             (QStringList{QStringLiteral("Motorista avisado às 10h"),
                          QStringLiteral("Revisão dos 50.000 km feita")}));
    QCOMPARE(notas.at(0).at(3).toStringList().value(0), QStringLiteral("demo"));
    // Only the length is checked, since the moment of writing changes with each run; 19 characters
    // fit "yyyy-MM-dd HH:mm:ss". value(0) gives an empty text for an empty list, which fails the
    // comparison where at(0) would abort.
    QCOMPARE(notas.at(0).at(2).toStringList().value(0).size(), 19);
}

void TesteSimuladorLogins::senhaEPermissaoEspecial()
{
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    m_cliente->alterarSenha(this, QStringLiteral("errada"), QStringLiteral("nova123"));
    QVERIFY(recusado.wait(ESPERA_MS));
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(Comando::AlterarSenha));
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Senha atual não confere."));

    m_cliente->alterarSenha(this, QStringLiteral("demo"), QStringLiteral("nova123"));
    // The spy has been listening since before the refused attempt, and exactly one acceptance is
    // allowed, so this also shows that the refusal raised none.
    esperarAceito(aceito, Comando::AlterarSenha);
    m_cliente->setPermissaoEspecial(this, 0x5);
    esperarAceito(aceito, Comando::SetPermissaoEspecial);
    // Called for its effect on the store: the two checks below read login 1 as the server lists
    // it. The names returned are not needed.
    listarLogins();
    QCOMPARE(m_conf->getLogin(1).getSenha(), QStringLiteral("nova123"));
    QCOMPARE(m_conf->getLogin(1).getPermissaoEspecial(), uint64_t(0x5));
}

void TesteSimuladorLogins::perfilDeRestricaoComEnderecosELogins()
{
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // Each call to perfis() sends a new request, so the later uses see the list as it stands after
    // the change before them.
    const auto perfis = [this] {
        return linhas([this] { m_cliente->getPerfilRestricao(this); },
                      &comandos::getPerfilRestricaoOk);
    };
    QCOMPARE(perfis(), (QList<QStringList>{{"1", "Matriz"}, {"2", "Filial Campinas"}}));

    // Profile 0 asks for a new one. The server numbers it 3, after the two it starts with, and the
    // calls below use that id.
    m_cliente->insertUpdatePerfilRestracaoIP(
        this, 0, QStringLiteral("Home office"),
        {QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")});
    esperarAceito(aceito, Comando::InsertUpdatePerfilRestracaoIP);
    QCOMPARE(perfis().value(2), (QStringList{"3", "Home office"}));
    QCOMPARE(linhas([this] { m_cliente->getIpsRestricao(this, 3); }, &comandos::getIpsRestricaoOk),
             (QList<QStringList>{{"1", "10.0.0.1"}, {"2", "10.0.0.2"}, {"3", "10.0.0.3"}}));

    // The first 3 is the profile, the 3 in braces is the login.
    m_cliente->setLoginsRestricao(this, 3, {3});
    esperarAceito(aceito, Comando::SetLoginsRestricao);
    const QList<QStringList> logins = linhas([this] { m_cliente->getLoginsRestricao(this, 3); },
                                             &comandos::getLoginsRestricaoOk);
    // The answer lists the other logins too, not just those tied to the profile. The last column
    // tells them apart: "3", the profile's id, for the linked login and "0" for Maria.
    QCOMPARE(logins.size(), 3);
    QCOMPARE(logins.at(1), (QStringList{"2", "maria.souza", "Maria Souza", "0"}));
    QCOMPARE(logins.at(2), (QStringList{"3", "joao.pereira", QStringLiteral("João Pereira"), "3"}));

    m_cliente->removePerfilRestricao(this, 3);
    esperarAceito(aceito, Comando::RemovePerfilRestricao);
    QCOMPARE(perfis().size(), 2);
}

VELTO_REGISTRAR_TESTE(TesteSimuladorLogins)

} // namespace tst_simuladorlogins

#include "tst_simuladorlogins.moc"
