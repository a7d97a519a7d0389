/*
 * Writes justifications, time-clock marks and absences through the client and reads them back from
 * the simulated server. Each write passes through aceita, which turns the answer into true or
 * false, and each list through a helper that sends the request and waits for its signal.
 * Justifications are read from m_conf, while marks and absences come straight from the signal. A
 * table of requests and expected bytes checks the server without the client.
 */
#include "comum/stausencia.h"
#include "comum/stjustificativa.h"
#include "comum/stmacroajustes.h"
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

namespace tst_simuladorjustificativas {

namespace {

// The list that the answer to the request sent by 'pedir' carries; empty when none comes.
template <typename Registro>
QList<Registro> listaRecebida(comandos *cmd, void (comandos::*sinal)(uint16_t, QList<Registro>),
                              const std::function<void()> &pedir)
{
    // The handler below writes to these locals by reference. The flag tells an empty list that
    // arrived from no answer yet, so the wait can end early on an empty list.
    QList<Registro> recebida;
    bool veio = false;
    // Connected before the request is sent, so an answer can't slip by.
    const auto ligacao = QObject::connect(cmd, sinal, cmd, [&](uint16_t, QList<Registro> lista) {
        recebida = lista;
        veio = true;
    });
    pedir();
    const bool chegou = QTest::qWaitFor([&] { return veio; }, ESPERA_MS);
    // Needed before returning: an answer coming after the timeout would otherwise write to locals
    // that no longer exist.
    QObject::disconnect(ligacao);
    return chegou ? recebida : QList<Registro>{};
}

} // namespace

// The client's justifications, time-clock marks and absences against the simulated server's
// own state, and a few of the simulator's answers checked byte for byte on a plain socket.
class TesteSimuladorJustificativas : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void simuladorRespondeByteAByte_data();
    void simuladorRespondeByteAByte();
    void justificativaGravadaRenomeadaEApagada();
    void marcaManualInseridaAjustadaERemovida();
    void marcasDoTerminalAteAgora();
    void ausenciaGravadaAlteradaEExcluida();

private:
    // Sends a write and waits for its answer: true when accepted, false when refused.
    bool aceita(const std::function<void()> &enviar);
    QStringList justificativas();
    QList<stMacroAjustes> marcasDoDia(int32_t motorista, const QDate &dia);
    QList<stAusencia> ausenciasDeMarco(int32_t motorista);
};

void TesteSimuladorJustificativas::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorJustificativas::cleanupTestCase()
{
    encerrarServidor();
}

void TesteSimuladorJustificativas::init()
{
    // If the command fails, the function returns here, no client is connected and Qt Test skips
    // the test function.
    QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
    conectarCliente();
}

void TesteSimuladorJustificativas::cleanup()
{
    // Each test must end with the connection still up, including those in which the server refused
    // a write.
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
    encerrarCliente();
}

// Watches both outcomes and stops at the first one, so a refusal doesn't have to wait out the
// timeout. No answer in time also gives false. The request is sent inside this call, so callers
// may capture their locals by reference.
bool TesteSimuladorJustificativas::aceita(const std::function<void()> &enviar)
{
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    enviar();
    if (!QTest::qWaitFor([&] { return aceito.count() + recusado.count() > 0; }, ESPERA_MS))
        return false;
    return aceito.count() == 1;
}

// The local justifications as "id texto", by id, once the server's list has been stored.
QStringList TesteSimuladorJustificativas::justificativas()
{
    QSignalSpy lista(m_comandos.get(), &comandos::getJustificativaTempoDirecaoOk);
    m_cliente->carregarJustificativas(this);
    // On a timeout the single marker entry fails the callers' checks on size and content.
    if (!lista.wait(ESPERA_MS))
        return {QStringLiteral("sem resposta")};
    QStringList linhas;
    for (const stJustificativa &j : m_conf->getJustificativas())
        linhas.append(QString::number(j.id) + QLatin1Char(' ') + j.nome);
    // The order is that of text, not of numbers: "100 Pneu" sorts before "2 ...". It only has to
    // be the same on each call, so that lists taken before and after can be compared.
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Asks for the marks from 00:00 to 23:59 of the day, both in local time. A timeout gives an empty
// list, as does a day without marks.
QList<stMacroAjustes> TesteSimuladorJustificativas::marcasDoDia(int32_t motorista, const QDate &dia)
{
    return listaRecebida(m_comandos.get(), &comandos::getMacrosAjusteOk, [&] {
        m_cliente->buscaMacroAjusteTempoDirecao(this, motorista, QDateTime(dia, QTime(0, 0)),
                                                QDateTime(dia, QTime(23, 59)));
    });
}

// The range is the whole of March 2026, and the absences written by the test fall inside it.
QList<stAusencia> TesteSimuladorJustificativas::ausenciasDeMarco(int32_t motorista)
{
    return listaRecebida(m_comandos.get(), &comandos::getAusenciaOk, [&] {
        m_cliente->getAusencias(this, motorista, QDate(2026, 3, 1), QDate(2026, 3, 31));
    });
}

// An expected value may be just the beginning of the answer, as in the two list rows, whose stated
// lengths run past the bytes written here. The two refusals are given in full.
void TesteSimuladorJustificativas::simuladorRespondeByteAByte_data()
{
    QTest::addColumn<QByteArray>("requisicao");
    QTest::addColumn<QByteArray>("esperado");
    // A9 01 is 425 with the low byte first and 05 00 repeats the request's number. The first of
    // the two chunks is 69 00, or 105, bytes long. The text's length is 11 00, or 17 bytes for 16
    // letters, because UTF-8 spends two bytes on the "â".
    QTest::newRow("justificativas em UTF-8: dois chunks")
        << hexa("43 A9 01 05 00 01 00 00 00")
        << hexa("41 A9 01 05 00 02 00 69 00 01 00 02 00 03 00"
                " 02 00 04 00 01 00 00 00 01 11 00")
               + QByteArray("Tr\xC3\xA2nsito intenso");
    // Here the "é" takes one byte, E9, so the length is 06 00. In UTF-8 it would be 7.
    QTest::newRow("justificativas de ausência em Latin-1")
        << hexa("43 B1 01 05 00 01 00 00 00")
        << hexa("41 B1 01 05 00 02 00 41 00 01 00 02 00 03 00"
                " 02 00 04 00 01 00 00 00 01 06 00")
               + QByteArray("F\xE9rias");
    // The value with id 01 has length 00 00, which is the missing text. The refusal opens with 4E
    // instead of 41 and carries a text of 1E 00, or 30 bytes.
    QTest::newRow("justificativa sem texto recusada")
        << hexa("43 AA 01 05 00 02 00 04 00 00 00 00 00 01 00 00")
        << hexa("4E AA 01 05 00 01 00 1E 00") + QByteArray("Nome da justificativa inv\xE1lido");
    // The first value, 1, is the origin of a terminal mark. The refusal text is 2D 00, or 45 bytes
    // long. Its literal is split after F5 because the next letter, "e", is also a hex digit and
    // would be read as part of the escape.
    QTest::newRow("marca do terminal não se remove")
        << hexa("43 AE 01 05 00 03 00 04 00 01 00 00 00 01 04 00 E2 B0 E7 11"
                " 02 04 00 03 00 00 00")
        << hexa("4E AE 01 05 00 01 00 2D 00")
               + QByteArray("Somente marca\xE7\xF5"
                            "es manuais podem ser removidas");
}

void TesteSimuladorJustificativas::simuladorRespondeByteAByte()
{
    QFETCH(QByteArray, requisicao);
    QFETCH(QByteArray, esperado);
    const QByteArray recebido = respostaCrua(requisicao, esperado.size());
    // A short answer fails here with its bytes in the message. Bytes beyond the expected ones are
    // cut off before the comparison.
    QVERIFY2(recebido.size() >= esperado.size(), qPrintable(comoHexa(recebido)));
    QCOMPARE(comoHexa(recebido.left(esperado.size())), comoHexa(esperado));
}

void TesteSimuladorJustificativas::justificativaGravadaRenomeadaEApagada()
{
    // Kept to prove at the end that the deletion brings back exactly the starting list.
    const QStringList iniciais = justificativas();
    QCOMPARE(iniciais.size(), 4);
    QVERIFY(iniciais.contains(QStringLiteral("1 Trânsito intenso")));

    // Id 0 creates a justification, which the server numbers 100. The same call with 100 then
    // changes its text.
    QVERIFY(aceita([&] { m_cliente->atualizaJustificativas(this, 0, QStringLiteral("Pneu")); }));
    QVERIFY(justificativas().contains(QStringLiteral("100 Pneu")));

    QVERIFY(aceita([&] {
        m_cliente->atualizaJustificativas(this, 100, QStringLiteral("Pneu furado à noite"));
    }));
    QVERIFY(justificativas().contains(QStringLiteral("100 Pneu furado à noite")));

    QVERIFY(aceita([&] { m_cliente->apagaJustificativas(this, 100); }));
    QCOMPARE(justificativas(), iniciais);
    // The second deletion of the same id must be refused, since the first one already removed it.
    QVERIFY(!aceita([&] { m_cliente->apagaJustificativas(this, 100); }));
}

// A day of four terminal marks gains a mark entered by hand; a terminal mark moved by hand
// keeps its keys; only the mark entered by hand can be removed.
void TesteSimuladorJustificativas::marcaManualInseridaAjustadaERemovida()
{
    const QDate dia(2026, 3, 2);
    const QList<stMacroAjustes> terminal = marcasDoDia(300, dia);
    QCOMPARE(terminal.size(), 4);
    // Origin 1 is a mark of the terminal and 2 one entered by hand. A terminal mark starts without
    // a justification, shown as 0.
    QCOMPARE(terminal.at(0).origem, 1);
    QCOMPARE(terminal.at(0).dataHora, QDateTime(dia, QTime(7, 0)));
    QCOMPARE(terminal.at(0).idJustificativa, 0);
    QVERIFY(!terminal.at(0).placa.isEmpty());

    QVERIFY(aceita([&] {
        // The numbers are driver 300, vehicle 1010, type 5 and justification 1, and each is
        // checked below except the driver, who is the one asked for.
        m_cliente->insereMacroAjuste(this, QDateTime(dia, QTime(10, 15)), 300, 1010, 5, 1);
    }));
    QList<stMacroAjustes> marcas = marcasDoDia(300, dia);
    QCOMPARE(marcas.size(), 5);
    // The list is in time order, so 10:15 lands at index 1, after the mark of 07:00. A copy is
    // kept because "marcas" is overwritten before the mark is removed.
    const stMacroAjustes manual = marcas.at(1);
    QCOMPARE(manual.origem, 2);
    QCOMPARE(manual.dataHora, QDateTime(dia, QTime(10, 15)));
    QCOMPARE(manual.idTipo, 5);
    QCOMPARE(manual.idVeiculo, 1010);
    QCOMPARE(manual.idJustificativa, 1);

    const stMacroAjustes primeira = terminal.at(0);
    QVERIFY(aceita([&] {
        // Origin and idMacro together identify the mark to change. Moved from 07:00 to 07:05 it is
        // still the day's first, so it is looked up at index 0 again.
        m_cliente->atualizaMacroAjuste(this, primeira.origem, primeira.idMacro,
                                       QDateTime(dia, QTime(7, 5)), 300, primeira.idVeiculo,
                                       primeira.idTipo, 3);
    }));
    marcas = marcasDoDia(300, dia);
    QCOMPARE(marcas.at(0).idMacro, primeira.idMacro);
    QCOMPARE(marcas.at(0).dataHora, QDateTime(dia, QTime(7, 5)));
    QCOMPARE(marcas.at(0).idJustificativa, 3);

    // The same request is refused for origin 1 and accepted for origin 2, taking the day from five
    // marks back to four. Driver 301 still has four, so the changes stayed with driver 300.
    QVERIFY(!aceita([&] { m_cliente->excluirMacroAjuste(this, 1, primeira.idMacro, 3); }));
    QVERIFY(aceita([&] { m_cliente->excluirMacroAjuste(this, 2, manual.idMacro, 3); }));
    QCOMPARE(marcasDoDia(300, dia).size(), 4);
    QCOMPARE(marcasDoDia(301, dia).size(), 4);
}

// The terminal has sent today's marks up to now and none of tomorrow's.
void TesteSimuladorJustificativas::marcasDoTerminalAteAgora()
{
    const QDateTime agora = simuladorServidor::agora();
    // Rebuilt as local time with the same clock reading, because the marks are compared as local
    // times. Comparing with the server's value directly could shift the limit by the machine's
    // offset.
    const QDateTime agoraLocal(agora.date(), agora.time());
    for (const stMacroAjustes &marca : marcasDoDia(300, agora.date()))
        QVERIFY2(marca.dataHora <= agoraLocal, qPrintable(marca.dataHora.toString()));
    // Adding a day also holds at the end of a month or year.
    QCOMPARE(marcasDoDia(300, agora.date().addDays(1)).size(), 0);
}

void TesteSimuladorJustificativas::ausenciaGravadaAlteradaEExcluida()
{
    const QList<stJustificativa> motivos
        = listaRecebida(m_comandos.get(), &comandos::getJustificativasAusenciaOk,
                        [&] { m_cliente->getJustificativasAusencia(this); });
    // The reasons for absences are a list of their own, with five entries against the four
    // justifications of the other test.
    QCOMPARE(motivos.size(), 5);
    QCOMPARE(motivos.at(0).nome, QStringLiteral("Férias"));

    QVERIFY(aceita([&] {
        // The argument after the reason selects the action: 1 creates, 2 changes and 3 deletes. A
        // new absence goes with id 0.
        m_cliente->salvarEditarExcluirAusencia(this, 0, 300, motivos.at(0).id, 1, QDate(2026, 3, 1),
                                               QDate(2026, 3, 3));
    }));
    QList<stAusencia> ausencias = ausenciasDeMarco(300);
    QCOMPARE(ausencias.size(), 1);
    // The reason was sent as an id and comes back as its text.
    QCOMPARE(ausencias.at(0).justificativa, QStringLiteral("Férias"));
    QCOMPARE(ausencias.at(0).dataInicial, QDate(2026, 3, 1));
    QCOMPARE(ausencias.at(0).dataFinal, QDate(2026, 3, 3));
    const int32_t id = ausencias.at(0).id;

    QVERIFY(aceita([&] {
        m_cliente->salvarEditarExcluirAusencia(this, id, 300, motivos.at(1).id, 2,
                                               QDate(2026, 3, 2), QDate(2026, 3, 5));
    }));
    ausencias = ausenciasDeMarco(300);
    QCOMPARE(ausencias.size(), 1);
    // The change must keep the id and leave a single absence, not add a second one.
    QCOMPARE(ausencias.at(0).id, id);
    QCOMPARE(ausencias.at(0).justificativa, QStringLiteral("Atestado médico"));
    QCOMPARE(ausencias.at(0).dataFinal, QDate(2026, 3, 5));
    QVERIFY(ausenciasDeMarco(301).isEmpty());

    QVERIFY(!aceita([&] {
        // The period runs backwards, from 5 to 2 March, and must be refused.
        m_cliente->salvarEditarExcluirAusencia(this, id, 300, motivos.at(1).id, 2,
                                               QDate(2026, 3, 5), QDate(2026, 3, 2));
    }));
    QVERIFY(aceita([&] {
        // Deletion is accepted with reason 0, so the id and the action are enough to go with the
        // driver and the dates.
        m_cliente->salvarEditarExcluirAusencia(this, id, 300, 0, 3, QDate(2026, 3, 2),
                                               QDate(2026, 3, 5));
    }));
    QVERIFY(ausenciasDeMarco(300).isEmpty());
}

VELTO_REGISTRAR_TESTE(TesteSimuladorJustificativas)

} // namespace tst_simuladorjustificativas

#include "tst_simuladorjustificativas.moc"
