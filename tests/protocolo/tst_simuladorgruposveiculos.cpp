/*
 * Creates, renames and deletes vehicle groups, moves vehicles in and out of them and grants them
 * to logins, checking each write by the list read after it. The helpers grupos and veiculos send
 * one list request, wait for its signal and return the rows as text. Some writes bring no signal,
 * so the tests rely on the server answering in the order of the requests. One exchange is also
 * compared byte by byte.
 */
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_simuladorgruposveiculos {

namespace {

// Rows of the emission number "vez" of a spy, taken from the signal's second argument. The
// emission must have arrived already, so callers wait first.
QList<QStringList> linhas(const QSignalSpy &espiao, int vez = 0)
{
    return espiao.at(vez).at(1).value<QList<QStringList>>();
}

// One column of each row, in row order. A row that is too short gives an empty text, which then
// shows up in the comparison.
QStringList colunas(const QList<QStringList> &linhas, int coluna)
{
    QStringList valores;
    for (const QStringList &linha : linhas)
        valores.append(linha.value(coluna));
    return valores;
}

} // namespace

// The client's vehicle groups against the simulated server's own state: what one request
// writes, the next one reads back, and every text comes back in UTF-8.
class TesteSimuladorGruposVeiculos : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void grupoInseridoRenomeadoEExcluido();
    void veiculosAssociadosMudamDeLista();
    void gruposDoLoginEArvores();
    void grupoDesconhecidoRecusado();
    void verificacaoCrua();

private:
    // The groups as the server lists them now (key 1).
    QList<QStringList> grupos();
    QList<QStringList> veiculos(uint32_t grupo, bool vinculados);
};

void TesteSimuladorGruposVeiculos::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorGruposVeiculos::cleanupTestCase()
{
    encerrarServidor();
}

void TesteSimuladorGruposVeiculos::init()
{
    // A failure here returns before the client connects, and Qt Test skips the test function.
    QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
    conectarCliente();
}

void TesteSimuladorGruposVeiculos::cleanup()
{
    encerrarCliente();
}

QList<QStringList> TesteSimuladorGruposVeiculos::grupos()
{
    QSignalSpy lista(m_comandos.get(), &comandos::carregarGrupoVeiculosOk);
    m_cliente->carregarGrupoVeiculos(this, 1);
    // A timeout returns one marker row, so it can't be mistaken for a server that has no groups.
    if (!lista.wait(ESPERA_MS))
        return {{"sem resposta"}};
    return linhas(lista);
}

QList<QStringList> TesteSimuladorGruposVeiculos::veiculos(uint32_t grupo, bool vinculados)
{
    // The flag chooses both the signal to watch and the request to send, and the two must match:
    // the vehicles linked to the group, or those still available to it.
    QSignalSpy lista(m_comandos.get(), vinculados
                                           ? &comandos::carregarVeiculosGruposVeiculosSelecionadosOk
                                           : &comandos::carregarVeiculosGruposVeiculosOk);
    if (vinculados)
        m_cliente->carregarVeiculosGruposVeiculosSelecionados(this, grupo);
    else
        m_cliente->carregarVeiculosGruposVeiculos(this, grupo);
    // The marker row matters here: a test expects an empty list of linked vehicles, and a timeout
    // must not satisfy it.
    if (!lista.wait(ESPERA_MS))
        return {{"sem resposta"}};
    return linhas(lista);
}

void TesteSimuladorGruposVeiculos::grupoInseridoRenomeadoEExcluido()
{
    // The server's own names come in UTF-8; four groups come in two chunks.
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_cliente->inserirGrupoVeiculos(this, QStringLiteral("FROTA SÉ"), 1);
    QVERIFY(aceito.wait(ESPERA_MS));
    QList<QStringList> lista = grupos();
    QCOMPARE(colunas(lista, 1),
             (QStringList{QStringLiteral("FROTA SÃO PAULO"), QStringLiteral("CAMINHÕES BAÚ"),
                          QStringLiteral("UTILITÁRIOS"), QStringLiteral("FROTA SÉ")}));
    // The new group is the last row and its id is the first column. Text that is no number would
    // convert to 0 and fail the check below.
    const uint32_t novo = lista.last().at(0).toUInt();
    QVERIFY(novo >= 100);

    aceito.clear();
    m_cliente->atualizarGrupoVeiculos(this, QStringLiteral("FROTA PIRACICABA"), novo);
    QVERIFY(aceito.wait(ESPERA_MS));
    // Id and name are matched in the same row, so the rename must have kept the group's id.
    QVERIFY(grupos().contains({QString::number(novo), QStringLiteral("FROTA PIRACICABA")}));

    QSignalSpy logins(m_comandos.get(), &comandos::checkloginsOk);
    m_cliente->checkLoginsAntesDeExcluir(this, novo);
    QVERIFY(logins.wait(ESPERA_MS));
    // The value 2 is the answer for a group granted to no login. A granted group gives 1, as the
    // other tests show.
    QCOMPARE(logins.at(0).at(0).value<uint32_t>(), 2u);

    aceito.clear();
    m_cliente->excluirGrupoVeiculos(this, novo);
    QVERIFY(aceito.wait(ESPERA_MS));
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(Comando::ExcluirGrupoVeiculos));
    QCOMPARE(grupos().size(), 3);
}

// The association is answered with no signal: the list asked right after it shows it, since
// the server answers in request order.
void TesteSimuladorGruposVeiculos::veiculosAssociadosMudamDeLista()
{
    QVERIFY(veiculos(3, true).isEmpty());
    const QList<QStringList> todos = veiculos(3, false);
    // With nothing linked to group 3, all 40 vehicles are available to it.
    QCOMPARE(todos.size(), 40);
    const QStringList decimo = todos.at(9);
    QCOMPARE(decimo.at(0), QStringLiteral("10"));
    QVERIFY(!decimo.at(1).isEmpty());
    QVERIFY(!decimo.at(2).isEmpty());

    m_cliente->associarVeiculosGruposVeiculos(this, 3, {10, 20});
    const QList<QStringList> vinculados = veiculos(3, true);
    QCOMPARE(colunas(vinculados, 0), (QStringList{"10", "20"}));
    // The row must be identical in both lists, so it is compared whole with the one kept from
    // before. Two vehicles move over, leaving 40 - 2 = 38 available.
    QCOMPARE(vinculados.at(0), decimo);
    const QList<QStringList> disponiveis = veiculos(3, false);
    QCOMPARE(disponiveis.size(), 38);
    QVERIFY(!disponiveis.contains(decimo));
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteSimuladorGruposVeiculos::gruposDoLoginEArvores()
{
    QSignalSpy concedidos(m_comandos.get(), &comandos::carregarGrupoVeiculosSelecionadosLoginOk);
    QSignalSpy outros(m_comandos.get(), &comandos::carregarGrupoVeiculosLoginOk);
    m_cliente->carregarGrupoVeiculosSelecionadosLogin(this, 2);
    m_cliente->carregarGrupoVeiculosLogin(this, 2);
    // Only the second answer is awaited. The first was requested earlier, so it has arrived by
    // then and can be read without a wait of its own.
    QTRY_COMPARE_WITH_TIMEOUT(outros.count(), 1, ESPERA_MS);
    QCOMPARE(colunas(linhas(concedidos), 0), (QStringList{"1"}));
    QCOMPARE(colunas(linhas(outros), 0), (QStringList{"2", "3"}));

    // The new list replaces the login's groups instead of adding to them: group 1 was granted
    // before and is gone from the next answer.
    m_cliente->associarGruposVeiculosLogin(this, 2, {2, 3});
    m_cliente->carregarGrupoVeiculosSelecionadosLogin(this, 2);
    QTRY_COMPARE_WITH_TIMEOUT(concedidos.count(), 2, ESPERA_MS);
    QCOMPARE(linhas(concedidos, 1), (QList<QStringList>{{"2", QStringLiteral("CAMINHÕES BAÚ")},
                                                        {"3", QStringLiteral("UTILITÁRIOS")}}));

    // Group 1 has eight vehicles: they come in one chunk each of eight, with the tree's row.
    QSignalSpy filhos(m_comandos.get(), &comandos::carregarFilhosGruposVeiculosOk);
    // The last two arguments, 4 and 1, come back unchanged, both as arguments of the signal and as
    // the fourth and fifth columns of each row.
    m_cliente->carregarFilhosGruposVeiculos(this, 1, 4, 1);
    QVERIFY(filhos.wait(ESPERA_MS));
    const QList<QStringList> linhasFilhos = linhas(filhos);
    QCOMPARE(linhasFilhos.size(), 8);
    for (const QStringList &linha : linhasFilhos)
        QCOMPARE(linha.mid(3), (QStringList{"4", "1"}));
    QCOMPARE(filhos.at(0).at(2).value<uint32_t>(), 4u);
    QCOMPARE(filhos.at(0).at(3).value<uint32_t>(), 1u);

    // Group 3 is granted to login 2 now: deleting it would touch another login.
    QSignalSpy logins(m_comandos.get(), &comandos::checkloginsOk);
    m_cliente->checkLoginsAntesDeExcluir(this, 3);
    QVERIFY(logins.wait(ESPERA_MS));
    QCOMPARE(logins.at(0).at(0).value<uint32_t>(), 1u);
}

void TesteSimuladorGruposVeiculos::grupoDesconhecidoRecusado()
{
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    // No group has id 999. The refusal must name this command and leave the connection up.
    m_cliente->excluirGrupoVeiculos(this, 999);
    QVERIFY(recusado.wait(ESPERA_MS));
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(Comando::ExcluirGrupoVeiculos));
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Grupo inexistente"));
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

// The delete check of group 1 (granted to logins) under ticket 7, written out by hand, and
// the simulator's answer: the value 1 under id 0.
void TesteSimuladorGruposVeiculos::verificacaoCrua()
{
    // 89 01 is 393 with the low byte first and 07 00 the ticket. One value follows: id 00, length
    // 04 00, then 01 00 00 00. Request and answer differ only in the first byte, 43 against 41,
    // because the group asked about and the resulting value both happen to be 1.
    const QByteArray esperado = hexa("41 89 01 07 00 01 00 04 00 01 00 00 00");
    QCOMPARE(
        comoHexa(respostaCrua(hexa("43 89 01 07 00 01 00 04 00 01 00 00 00"), esperado.size())),
        comoHexa(esperado));
}

VELTO_REGISTRAR_TESTE(TesteSimuladorGruposVeiculos)

} // namespace tst_simuladorgruposveiculos

#include "tst_simuladorgruposveiculos.moc"
