/*
 * Saves point layouts, area configuration, areas, area groups and a point sequence through the
 * client, then reads them back from the simulated server. Most writes are confirmed through
 * esperarAceito, which consumes the acceptance so that the next write starts from an empty spy.
 * Lists are checked either in the arguments of m_comandos signals or in m_conf, where the client
 * keeps them. The tests refer to a first saved layout as id 1, so layout numbering has to start
 * afresh for each test.
 */
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_simuladorgruposqzt {

// The client's point-group configuration and layouts and its QZT family against the simulated
// server's own state: what the client saves comes back in the next list.
class TesteSimuladorGruposQzt : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }
    void init()
    {
        // This comes before the connection on purpose: if the command fails, QVERIFY returns, no
        // client is connected and Qt Test skips the test function.
        QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
        conectarCliente();
    }
    void cleanup() { encerrarCliente(); }

    void layoutDePontosSalvoEEmbarcado();
    void configuracaoELayoutDeAreasQzt();
    void areaQztGravadaVoltaNaLista();
    void grupoDeAreasGravadoVoltaNaLista();
    void audioESequenciaDePontos();

private:
    // Waits for the acceptance of the request just sent.
    void esperarAceito(QSignalSpy &aceito, int codigo);
};

// Polls for exactly one acceptance, so it also works when the signal has already arrived, where a
// spy's wait would look for a further one. Taking the entry out brings the count back to 0, ready
// for the next call on the same spy.
void TesteSimuladorGruposQzt::esperarAceito(QSignalSpy &aceito, int codigo)
{
    QTRY_COMPARE_WITH_TIMEOUT(aceito.count(), 1, ESPERA_MS);
    QCOMPARE(aceito.takeFirst().at(0).value<uint16_t>(), uint16_t(codigo));
}

void TesteSimuladorGruposQzt::layoutDePontosSalvoEEmbarcado()
{
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutsGrupoPontoOk);
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalheLayoutGrupoPontoOk);
    QSignalSpy atual(m_comandos.get(), &comandos::getLayoutGruposPontoAtualOk);

    // Id 0 creates a layout. The two lists run in parallel: point 1 goes to group 1 and point 4 to
    // group 2.
    m_cliente->insLayoutGrupoPonto(this, 0, QStringLiteral("Rota Norte"), {1, 4}, {1, 2});
    esperarAceito(aceito, Comando::InsLayoutGrupoPonto);
    m_cliente->getLayoutsGrupoPonto(this);
    QVERIFY(layouts.wait(ESPERA_MS));
    QCOMPARE(layouts.at(0).at(1).toStringList(), QStringList{QStringLiteral("Rota Norte")});
    QCOMPARE(layouts.at(0).at(2).value<QList<uint32_t>>(), QList<uint32_t>{1});

    m_cliente->getDetalheLayoutGrupoPonto(this, 1);
    QVERIFY(detalhe.wait(ESPERA_MS));
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(
        detalhe.at(0).at(1).toStringList(),
        (QStringList{QStringLiteral("Posto Ipiranga Marginal"), QStringLiteral("Base Guarulhos")}));
    QCOMPARE(detalhe.at(0).at(2).value<QList<uint32_t>>(), (QList<uint32_t>{1, 4}));
    QCOMPARE(detalhe.at(0).at(3).value<QList<uint16_t>>(), (QList<uint16_t>{1, 2}));

    // From here the layout is attached to 7, and the query for 7 must return the layout's id, name
    // and points.
    m_cliente->embarcarLayoutGrupoPonto(this, 7, 1);
    esperarAceito(aceito, Comando::EmbarcarLayoutGrupoPonto);
    m_cliente->getLayoutGruposPontoAtual(this, 7);
    QVERIFY(atual.wait(ESPERA_MS));
    QCOMPARE(atual.at(0).at(1).value<uint32_t>(), 1u);
    QCOMPARE(atual.at(0).at(2).toString(), QStringLiteral("Rota Norte"));
    QCOMPARE(atual.at(0).at(3).value<QList<uint32_t>>(), (QList<uint32_t>{1, 4}));
    // These are the names of groups 1 and 2. The test saves no names of its own, so they are the
    // ones the server already has.
    QCOMPARE(atual.at(0).at(5).toStringList(),
             (QStringList{QStringLiteral("PONTO PARADA NO CLIENTE"),
                          QStringLiteral("PONTO DE CHECAGEM")}));

    m_cliente->desembarcarLayoutGrupoPonto(this, 7);
    esperarAceito(aceito, Comando::DesembarcarLayoutGrupoPonto);
    m_cliente->getLayoutGruposPontoAtual(this, 7);
    QVERIFY(atual.wait(ESPERA_MS));
    // The spy was not cleared, so the second answer is at index 1. With nothing attached an answer
    // still comes, with layout id 0 and no points.
    QCOMPARE(atual.at(1).at(1).value<uint32_t>(), 0u);
    QVERIFY(atual.at(1).at(3).value<QList<uint32_t>>().isEmpty());
}

void TesteSimuladorGruposQzt::configuracaoELayoutDeAreasQzt()
{
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy config(m_comandos.get(), &comandos::getConfigGrupoAreasQztOk);
    QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutsGrupoAreasQztOk);
    QSignalSpy detalhe(m_comandos.get(), &comandos::getDetalheLayoutGrupoAreasQztOk);

    // Fifteen names, of which only the first and the last are filled. The 13 empty ones must keep
    // their places, or the name at index 14 would come back in another position.
    QStringList nomes;
    for (int i = 0; i < 15; ++i)
        nomes.append(QString());
    nomes[0] = QStringLiteral("Garagens");
    nomes[14] = QStringLiteral("\u00DAltimo");
    // The names travel as one text with "@|@" between them, 14 separators for 15 names, and come
    // back as a list.
    m_cliente->insConfigGrupoAreasQzt(this, nomes.join(QStringLiteral("@|@")));
    esperarAceito(aceito, Comando::InsConfigGrupoAreasQzt);
    m_cliente->getConfigGrupoAreasQzt(this);
    QVERIFY(config.wait(ESPERA_MS));
    QCOMPARE(config.at(0).at(1).toStringList(), nomes);

    // Group numbers count from 1, so 15 is the last group, the one named at index 14.
    m_cliente->insLayoutGrupoAreasQzt(this, 0, QStringLiteral("Docas"), {100, 101}, {1, 15});
    esperarAceito(aceito, Comando::InsLayoutGrupoAreasQzt);
    m_cliente->getLayoutsGrupoAreasQzt(this);
    QVERIFY(layouts.wait(ESPERA_MS));
    QCOMPARE(layouts.at(0).at(1).toStringList(), QStringList{QStringLiteral("Docas")});
    m_cliente->getDetalheLayoutGrupoAreasQzt(this, 1);
    QVERIFY(detalhe.wait(ESPERA_MS));
    QCOMPARE(detalhe.at(0).at(1).toStringList(),
             (QStringList{QStringLiteral("Garagem Central"), QStringLiteral("Doca 4")}));
    QCOMPARE(detalhe.at(0).at(3).value<QList<uint16_t>>(), (QList<uint16_t>{1, 15}));

    // The layout is deleted while still attached to 7. The server accepts that, and the next list
    // is empty.
    m_cliente->embarcarLayoutGrupoAreasQzt(this, 7, 1);
    esperarAceito(aceito, Comando::EmbarcarLayoutGrupoAreasQzt);
    m_cliente->excluirLayoutGrupoAreasQzt(this, 1);
    esperarAceito(aceito, Comando::ExcluirLayoutGrupoAreasQzt);
    m_cliente->getLayoutsGrupoAreasQzt(this);
    QVERIFY(layouts.wait(ESPERA_MS));
    QVERIFY(layouts.at(1).at(1).toStringList().isEmpty());
}

void TesteSimuladorGruposQzt::areaQztGravadaVoltaNaLista()
{
    QSignalSpy areas(m_comandos.get(), &comandos::getAreasQztOk);
    QSignalSpy gravada(m_comandos.get(), &comandos::inserirAtualizarAreasQztOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_cliente->getAreasQzt(this);
    QVERIFY(areas.wait(ESPERA_MS));
    // The received areas are stored in m_conf, so the count is read there once the signal has
    // come.
    QCOMPARE(m_conf->getAreasQzt().size(), 3);

    // Id 0 creates an area. The coordinates are multiples of a quarter, which binary fractions
    // hold exactly, and the fourth one is read back below as the second longitude.
    m_cliente->inserirAtualizarAreaQzt(this, 0, QStringLiteral("Nova"), QStringLiteral("d"), -23.5,
                                       -46.25, -23.75, -46.5, true, 2);
    esperarAceito(aceito, Comando::InserirAtualizarAreaQzt);
    // The signal with the new id must have come by the time the acceptance is seen, since nothing
    // waits for it here.
    QCOMPARE(gravada.count(), 1);
    const uint32_t id = gravada.at(0).at(0).value<uint32_t>();
    m_cliente->getAreasQzt(this);
    QVERIFY(areas.wait(ESPERA_MS));
    QCOMPARE(m_conf->getAreasQzt().size(), 4);
    const dadosAreaQzt nova = m_conf->getAreaQzt(id);
    QCOMPARE(nova.getNome(), QStringLiteral("Nova"));
    QCOMPARE(nova.getLongitude2(), -46.5);
    QCOMPARE(nova.getRegra(), true);
    QCOMPARE(nova.getClasse(), 2u);
    // Dated when it was saved, as the server writes its own time.
    QDateTime alterada
        = QDateTime::fromString(nova.getDtAlteracao(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The parsed text counts as local time until this relabels it as UTC without moving the clock
    // reading. On a machine three hours from UTC the difference would otherwise be about 10800
    // seconds, far over the limit of 120.
    alterada.setTimeSpec(Qt::UTC);
    // The validity check is needed because secsTo returns 0 for an invalid date, which would pass
    // the limit.
    QVERIFY2(alterada.isValid() && qAbs(alterada.secsTo(simuladorServidor::agora())) < 120,
             qPrintable(nova.getDtAlteracao()));

    m_cliente->excluirAreaQzt(this, id);
    esperarAceito(aceito, Comando::ExcluirAreaQzt);
    m_cliente->getAreasQzt(this);
    QVERIFY(areas.wait(ESPERA_MS));
    // Deleting the new area leaves the three that were there at the start.
    QCOMPARE(m_conf->getAreasQzt().size(), 3);
}

void TesteSimuladorGruposQzt::grupoDeAreasGravadoVoltaNaLista()
{
    QSignalSpy gravado(m_comandos.get(), &comandos::inserirGrupoAreasQztOk);
    QSignalSpy grupos(m_comandos.get(), &comandos::getGrupoAreasQztOk);
    QSignalSpy areas(m_comandos.get(), &comandos::getAreasQztGrupoOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_cliente->inserirGrupoAreasQzt(this, 0, QStringLiteral("Interior"), {101, 102});
    esperarAceito(aceito, Comando::InserirGrupoAreasQzt);
    QCOMPARE(gravado.count(), 1);
    // The new id is the second argument of this signal, while the signal for a saved area carries
    // it first.
    const uint32_t id = gravado.at(0).at(1).value<uint32_t>();

    m_cliente->getGrupoAreasQzt(this);
    QVERIFY(grupos.wait(ESPERA_MS));
    // Group 50 was there already, and the new group comes after it, so its name is the last one.
    QCOMPARE(grupos.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{50, id}));
    QCOMPARE(grupos.at(0).at(2).toStringList().last(), QStringLiteral("Interior"));

    m_cliente->getAreasQztGrupo(this, id);
    QVERIFY(areas.wait(ESPERA_MS));
    QCOMPARE(areas.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{101, 102}));
    // Area 102 has no description. Its empty text must stay in the list to keep the texts aligned
    // with the ids.
    QCOMPARE(areas.at(0).at(3).toStringList(),
             (QStringList{QStringLiteral("Carga e descarga"), QString()}));

    m_cliente->embarcarGrupoAreasQzt(this, 7, id);
    esperarAceito(aceito, Comando::EmbarcarGrupoAreasQzt);
    m_cliente->desembarcarGrupoAreasQZT(this, 7);
    esperarAceito(aceito, Comando::DesembarcarGrupoAreasQZT);
}

void TesteSimuladorGruposQzt::audioESequenciaDePontos()
{
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy sequencia(m_comandos.get(), &comandos::embarcarSequenciaPontosQztOk);
    m_cliente->getMensagemAudioQzt(this);
    // No signal is watched here: the four audio messages are awaited in m_conf itself.
    QTRY_COMPARE_WITH_TIMEOUT(m_conf->getAudioQzt().size(), 4, ESPERA_MS);
    m_cliente->disparoAudioQzt(this, 7, 2);
    esperarAceito(aceito, Comando::DisparoAudioQzt);

    // Both points go into group 1. The sequence below names layout 1, the one saved here.
    m_cliente->insLayoutGrupoPonto(this, 0, QStringLiteral("Sequ\u00EAncia"), {3, 5}, {1, 1});
    esperarAceito(aceito, Comando::InsLayoutGrupoPonto);
    m_cliente->embarcarSequenciaPontosQzt(this, 7, QByteArray("3;CD Cajamar\n5;Cliente\n"), 1);
    QVERIFY(sequencia.wait(ESPERA_MS));
    // The sequence is answered by its own signal and not by a plain acceptance. The count is 0
    // because esperarAceito took out the earlier ones.
    QCOMPARE(aceito.count(), 0);
    m_cliente->getPontosReferenciaEmbarcadosQzt(this);
    // Point 5 was sent as "Cliente" but comes back as "Cliente Mooca", so the names read back are
    // not those of the text sent.
    const QList<QStringList> esperados{{"3", QStringLiteral("CD Cajamar")},
                                       {"5", QStringLiteral("Cliente Mooca")}};
    QTRY_COMPARE_WITH_TIMEOUT(m_conf->getPontosReferenciaEmbarcadosQzt(), esperados, ESPERA_MS);
}

VELTO_REGISTRAR_TESTE(TesteSimuladorGruposQzt)

} // namespace tst_simuladorgruposqzt

#include "tst_simuladorgruposqzt.moc"
