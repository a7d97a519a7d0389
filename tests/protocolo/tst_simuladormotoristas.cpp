/*
 * Sends driver, driver group and vehicle loading requests through a real client connection and
 * checks the simulated server's answers. The server is started once for the whole class, while
 * each test gets its own client connection. A test sets up signal spies on m_comandos, sends
 * through m_cliente, waits up to ESPERA_MS, then compares the signal's arguments or the tables
 * kept in m_conf. Several checks send two or more requests in a row and rely on the answers coming
 * back in the same order.
 */
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/imagemcodificada.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QDateTime>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_simuladormotoristas {

namespace {

// The row of a driver id in a list whose first column is the id; empty when absent.
QStringList linhaDe(const QList<QStringList> &linhas, uint32_t id)
{
    // An empty row does no harm: value(0) then gives an empty string, which matches no id.
    for (const QStringList &linha : linhas)
        if (linha.value(0) == QString::number(id))
            return linha;
    return {};
}

} // namespace

// The client's drivers, branches, driver groups and loaded drivers against the simulated
// server's own state: what one request writes, the next one reads back.
class TesteSimuladorMotoristas : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    // Qt Test calls these four by name: the TestCase pair once around the whole class, init and
    // cleanup around each test.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void motoristaGravadoVoltaComAFoto();
    void motoristasCarregadosNoVeiculo();
    void gruposDeMotoristas();

private:
    // Saves a new driver of branch 1 with the photo and returns its id.
    uint32_t gravarNovo(const QByteArray &foto);
    // Asks the server again on each call, so it shows the effect of the last write; a timeout
    // gives an empty list.
    QList<QStringList> listaCurta();
};

void TesteSimuladorMotoristas::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorMotoristas::cleanupTestCase()
{
    encerrarServidor();
}

void TesteSimuladorMotoristas::init()
{
    // A failed check returns before the client connects, and Qt Test then does not run the test
    // function.
    QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
    conectarCliente();
}

void TesteSimuladorMotoristas::cleanup()
{
    encerrarCliente();
}

uint32_t TesteSimuladorMotoristas::gravarNovo(const QByteArray &foto)
{
    QSignalSpy gravado(m_comandos.get(), &comandos::inserirAtualizarMotoristaOk);
    // The id 0 asks for a new driver; an update passes the existing id instead. The photo's size
    // goes just before its bytes and has to match them.
    m_cliente->inserirAtualizarMotorista(
        this, 0, QStringLiteral("Conceição Lima"), 'A', QStringLiteral("2024-02-01"), 'C',
        QStringLiteral("99887766"), QStringLiteral("D"), QStringLiteral("2031-07-08"),
        QStringLiteral("(11) 3333-4444"), QStringLiteral("(11) 98888-7777"), 1, 2, 0xABCDEF0123ull,
        4242, 5555, uint32_t(foto.size()), foto, 0, 1, 0);
    // 0 stands for a timeout, which the caller rejects by asking for an id of at least 1000.
    if (!gravado.wait(ESPERA_MS))
        return 0;
    return gravado.at(0).at(0).value<uint32_t>();
}

QList<QStringList> TesteSimuladorMotoristas::listaCurta()
{
    QSignalSpy lista(m_comandos.get(), &comandos::getListaMotoristasOk);
    m_cliente->getListaMotoristas(this);
    if (!lista.wait(ESPERA_MS))
        return {};
    return lista.at(0).at(0).value<QList<QStringList>>();
}

void TesteSimuladorMotoristas::motoristaGravadoVoltaComAFoto()
{
    // The branches and groups the editor offers come first; the excluded group comes too.
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy grupos(m_comandos.get(), &comandos::grupoMotoristaOk);
    m_cliente->getFiliais(this);
    m_cliente->getGrupoMotoristas(this);
    // Only the second answer is waited for; the count of 2 then shows that the branches were
    // accepted as well.
    QVERIFY(grupos.wait(ESPERA_MS));
    QCOMPARE(aceito.count(), 2);
    QVERIFY(m_conf->getFiliais(0).size() > 2);
    QCOMPARE(m_conf->getGrupoMotoristaFilioid(1).size(), 3);
    QVERIFY(m_conf->getNomeGrupoMotorista(3, 1).startsWith(QStringLiteral("Desativado")));

    // Width and height differ, so swapped dimensions would show when the photo comes back.
    const QByteArray foto = imagemCodificada(32, 20);
    const uint32_t motooid = gravarNovo(foto);
    QVERIFY(motooid >= 1000);
    // The third column is empty while the driver is active; it is the one checked again after the
    // inactivation.
    QCOMPARE(linhaDe(listaCurta(), motooid),
             (QStringList{QString::number(motooid), QStringLiteral("Conceição Lima"), "", "0"}));

    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalheMotoristaOk);
    m_cliente->getDetalheMotorista(this, motooid);
    QVERIFY(detalhe.wait(ESPERA_MS));
    const QVariantList d = detalhe.at(0);
    QCOMPARE(d.at(1).toString(), QStringLiteral("Conceição Lima"));
    QCOMPARE(d.at(2).toString(), QStringLiteral("A"));
    QCOMPARE(d.at(4).toString(), QStringLiteral("C"));
    // The value needs 40 bits: cut to 32 it would come back as 0xCDEF0123.
    QCOMPARE(d.at(12).value<uint64_t>(), 0xABCDEF0123ull);
    QCOMPARE(d.at(13).value<uint32_t>(), 4242u);
    QCOMPARE(d.at(15).value<QPixmap>().size(), QSize(32, 20));
    QCOMPARE(d.at(18).toString(), QString());

    // The full list reloads the local driver table, the new driver with its branch's client.
    connect(m_comandos.get(), &comandos::getMotoristasOk, m_conf.get(), &cliConf::getMotoristasOk);
    QSignalSpy todos(m_comandos.get(), &comandos::getMotoristasOk);
    m_cliente->getMotoristas(this);
    QVERIFY(todos.wait(ESPERA_MS));
    const QStringList linha = linhaDe(todos.at(0).at(1).value<QList<QStringList>>(), motooid);
    QCOMPARE(linha.size(), 13);
    // Columns 1 to 6 are compared here and the last two of the 13, 11 and 12, below; those between
    // are not checked.
    QCOMPARE(linha.mid(1, 6), (QStringList{QStringLiteral("Conceição Lima"), "D", "2024-02-01",
                                           "Agregado", "A", "Matriz"}));
    QCOMPARE(linha.mid(11), (QStringList{"C", "99887766"}));
    QCOMPARE(m_conf->getNomeMotorista(int32_t(motooid)), QStringLiteral("Conceição Lima"));

    // Inactivated, it shows its date; deleted, it is gone.
    QSignalSpy gravado(m_comandos.get(), &comandos::inserirAtualizarMotoristaOk);
    // Unlike the call in gravarNovo, this one passes the saved id, a photo of size 0 with no
    // bytes, and 1 as the last argument.
    m_cliente->inserirAtualizarMotorista(this, motooid, QStringLiteral("Conceição Lima"), 'A',
                                         QString(), 'C', QString(), QString(), QString(), QString(),
                                         QString(), 1, 2, 0, 4242, 5555, 0, {}, 0, 1, 1);
    QVERIFY(gravado.wait(ESPERA_MS));
    // Ten characters is the length of a date such as 2024-02-01.
    QCOMPARE(linhaDe(listaCurta(), motooid).value(2).size(), 10);

    // The spy already holds the earlier acceptances, so it is emptied for the count and the index
    // 1 below to refer to these two requests.
    aceito.clear();
    m_cliente->exibirSenhaMotorista(this, motooid);
    m_cliente->excluirCadastroMotorista(this, motooid);
    // Each answer emits its own signal, and a single wait() could return after the first, so the
    // count is polled until both are in.
    QTRY_COMPARE_WITH_TIMEOUT(aceito.count(), 2, ESPERA_MS);
    QCOMPARE(aceito.at(1).at(0).value<uint16_t>(), uint16_t(Comando::ExcluirCadastroMotorista));
    QVERIFY(linhaDe(listaCurta(), motooid).isEmpty());
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteSimuladorMotoristas::motoristasCarregadosNoVeiculo()
{
    QSignalSpy embarcados(m_comandos.get(), &comandos::getMotoristasEmbarcadosOk);
    m_cliente->getMotoristasEmbarcados(this, 2);
    QVERIFY(embarcados.wait(ESPERA_MS));
    // Vehicle 2 starts with drivers 1 and 3; the list at index 3 runs parallel to the ids, one
    // entry per driver.
    QCOMPARE(embarcados.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{1, 3}));
    QCOMPARE(embarcados.at(0).at(3).value<QList<uint32_t>>(), (QList<uint32_t>{1001, 1003}));
    QCOMPARE(embarcados.at(0).at(6).value<char>(), 'E');

    // Driver 2 of vehicle 1 was loaded by another user: it stays, and the result says so.
    QSignalSpy resultado(m_comandos.get(), &comandos::comandoAceitoEmbarqueMotoristaMultiplo);
    m_cliente->associarMotoristasVeiculo(this, 1, {3, 5});
    m_cliente->desassociarMotoristasVeiculo(this, 2);
    QTRY_COMPARE_WITH_TIMEOUT(resultado.count(), 2, ESPERA_MS);
    QCOMPARE(resultado.at(0).at(0).value<uint16_t>(), uint16_t(180));
    // 1 reports that a driver was left out of the change, here driver 2; the unloading of vehicle
    // 2 below has none and gives 0.
    QCOMPARE(resultado.at(0).at(2).value<uint32_t>(), 1u);
    QCOMPARE(resultado.at(1).at(0).value<uint16_t>(), uint16_t(181));
    QCOMPARE(resultado.at(1).at(2).value<uint32_t>(), 0u);

    embarcados.clear();
    m_cliente->getMotoristasEmbarcados(this, 1);
    m_cliente->getMotoristasEmbarcados(this, 2);
    QTRY_COMPARE_WITH_TIMEOUT(embarcados.count(), 2, ESPERA_MS);
    // Driver 3 was also on vehicle 2, and unloading that vehicle does not take it off vehicle 1.
    QCOMPARE(embarcados.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{2, 3, 5}));
    QCOMPARE(embarcados.at(0).at(4).toStringList(),
             (QStringList{"outro.usuario", "operador", "operador"}));
    QCOMPARE(embarcados.at(0).at(6).value<char>(), 'P');
    // Nineteen characters is the length of a date and time such as 2024-03-05 23:59:59.
    QCOMPARE(embarcados.at(0).at(7).toString().size(), 19);
    QVERIFY(embarcados.at(1).at(1).value<QList<uint32_t>>().isEmpty());

    // The vehicle window's lookups.
    QSignalSpy nome(m_comandos.get(), &comandos::getMotoristaOk);
    m_cliente->getMotorista(this, 5, 1004);
    QVERIFY(nome.wait(ESPERA_MS));
    QCOMPARE(nome.at(0).at(1).toString(), QStringLiteral("Motorista padrão"));
    QList<uint32_t> senhas;
    connect(m_comandos.get(), &comandos::getSenhaMotoristaPadraoOk, this,
            [&](uint16_t, QList<uint32_t> &, QList<uint32_t> &s) { senhas = s; });
    QSignalSpy filtros(m_comandos.get(), &comandos::getFiltrosMotoristaOk);
    // Only the filters are waited for below; the passwords, asked first, must have filled senhas
    // by then.
    m_cliente->getSenhaMotoPadrao(this, 5, 3);
    m_cliente->getFiltrosMotorista(this);
    QVERIFY(filtros.wait(ESPERA_MS));
    QCOMPARE(senhas.size(), 3);
    QCOMPARE(filtros.at(0).at(1).toStringList(),
             (QStringList{QStringLiteral("Funcionário"), "Agregado", "Terceiro"}));
}

void TesteSimuladorMotoristas::gruposDeMotoristas()
{
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    const QDateTime agora = QDateTime::currentDateTime();
    // The group id 0 creates a group, as the driver id 0 does for drivers.
    m_cliente->salvarEditarGrupoMotorista(this, 1, 0, QStringLiteral("Rota noturna"), agora);
    m_cliente->excluirGrupoMotorista(this, 1, 2, agora);
    m_cliente->getMotoristaGrupo(this, 1, 1);
    QTRY_COMPARE_WITH_TIMEOUT(aceito.count(), 3, ESPERA_MS);

    QSignalSpy grupos(m_comandos.get(), &comandos::grupoMotoristaOk);
    m_cliente->getGrupoMotoristas(this);
    QVERIFY(grupos.wait(ESPERA_MS));
    // Names are collected in the order received, and the comparison depends on it: the new group
    // must stand in its alphabetical place, not at the end.
    QStringList nomes;
    // The first row is skipped, as it is not one of the groups compared.
    for (const QStringList &g : m_conf->getGrupoMotorista().mid(1))
        nomes << g.value(1);
    // Group 2 is gone; client 2's groups stay, named apart from client 1's (the list does not
    // show the client).
    QCOMPARE(nomes, (QStringList{"Entregas na capital", "Rota noturna", "Rota urbana",
                                 "Viagens interestaduais"}));

    // Driver 1 moves from group 2 to group 1.
    QSignalSpy trocado(m_comandos.get(), &comandos::setGrupoMotoristaOk);
    QSignalSpy dados(m_comandos.get(), &comandos::getDadosMotoristasOk);
    // Group 2 was deleted above, yet the move out of it is still accepted. The arguments are the
    // driver, the group it leaves and the group it enters.
    m_cliente->setGrupoMotorista(this, 1, 2, 1);
    m_cliente->getDadosMotoristas(this);
    QVERIFY(dados.wait(ESPERA_MS));
    // The wait was for the later request, so the move has already been answered and its effect is
    // in the rows of dados.
    QCOMPARE(trocado.count(), 1);
    QCOMPARE(trocado.at(0).at(1).value<uint32_t>(), 1u);
    QCOMPARE(trocado.at(0).at(2).value<uint32_t>(), 1u);
    QCOMPARE(linhaDe(dados.at(0).at(1).value<QList<QStringList>>(), 1), (QStringList{"1", "1"}));

    // A move from a group the driver has left is refused.
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    // The same call as before now fails, because driver 1 is in group 1 and no longer in the group
    // 2 it names.
    m_cliente->setGrupoMotorista(this, 1, 2, 1);
    QVERIFY(recusado.wait(ESPERA_MS));
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(441));
}

VELTO_REGISTRAR_TESTE(TesteSimuladorMotoristas)

} // namespace tst_simuladormotoristas

#include "tst_simuladormotoristas.moc"
