/*
 * Sends requests through the client to a simulated server and checks what comes back, either in
 * the signals of m_comandos or in the store m_conf. The server is started once for the class,
 * while its command state is cleared and the client connected again for each test. Inside a test
 * the steps depend on one another: the id returned by a save is used to find the record in a list,
 * read its details and embed it in a vehicle. Each spy is created before the request whose answer
 * it has to catch.
 */
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/simuladorservidor.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_simuladoracoes {

// The client's embedded actions, KRV410 layouts and camera pictures against the simulated
// server's own state: what one request writes, the next one reads back.
class TesteSimuladorAcoes : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    // Qt Test calls the first two once, before and after the whole class, and init and cleanup
    // around every test below them.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void acaoInseridaVoltaNaListaENoVeiculo();
    void layoutKRV410EmbarcadoVoltaPendente();
    void imagemRequisitadaVoltaInteira();
    void veiculoSemImagemAvisa();
};

void TesteSimuladorAcoes::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorAcoes::cleanupTestCase()
{
    encerrarServidor();
}

void TesteSimuladorAcoes::init()
{
    // Cleared before the client connects, so that a test does not meet records saved by the one
    // before it. When this fails, QVERIFY returns at once and no client is connected.
    QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
    conectarCliente();
}

void TesteSimuladorAcoes::cleanup()
{
    // Qt Test runs this even after a failed check has ended the test early, so the client is
    // closed here and not at the end of each test.
    encerrarCliente();
}

void TesteSimuladorAcoes::acaoInseridaVoltaNaListaENoVeiculo()
{
    QSignalSpy inserida(m_comandos.get(), &comandos::insAcaoEmbarcadaOk);
    // The 0 stands where an existing id would go, and the server answers with the id it chose. The
    // indexes checked in the detail signal follow the order of these arguments, with the name at 1
    // and the last text at 13.
    m_cliente->insAcaoEmbarcada(this, 0, QStringLiteral("Sirene no pânico"), 30,
                                QStringLiteral("P=1"), QStringLiteral("S1=1"), 300,
                                QStringLiteral("E2=1"), QStringLiteral("S2=0"), 1, QString(),
                                QString(), 254, QStringLiteral("V>80"), QStringLiteral("BZ=1"));
    QVERIFY(inserida.wait(ESPERA_MS));
    const uint32_t acemoid = inserida.at(0).at(1).value<uint32_t>();
    QVERIFY(acemoid != 0);

    // The list comes in several chunks and holds the new action with the others.
    QSignalSpy lista(m_comandos.get(), &comandos::getAcaoEmbarcadaOk);
    m_cliente->getAcaoEmbarcada(this);
    QVERIFY(lista.wait(ESPERA_MS));
    const QList<QStringList> acoes = m_conf->getAcaoEmbarcada();
    QVERIFY(acoes.size() > 3);
    QVERIFY(acoes.contains({QString::number(acemoid), QStringLiteral("Sirene no pânico"),
                            QStringLiteral("operador")}));

    // The slots come back as they went, the time of 300 in its one byte.
    QSignalSpy detalhe(m_comandos.get(), &comandos::getAcaoEmbarcadaDetalheOk);
    m_cliente->getDetalhesAcaoEmbarcada(this, acemoid);
    QVERIFY(detalhe.wait(ESPERA_MS));
    const QVariantList d = detalhe.at(0);
    QCOMPARE(d.at(1).toString(), QStringLiteral("Sirene no pânico"));
    QCOMPARE(d.at(2).toInt(), 30);
    // 300 is 256 + 44, and a single byte keeps just the 44. The 254 at index 11 fits in a byte and
    // returns unchanged.
    QCOMPARE(d.at(5).toInt(), 44);
    QCOMPARE(d.at(6).toString(), QStringLiteral("E2=1"));
    QCOMPARE(d.at(11).toInt(), 254);
    QCOMPARE(d.at(13).toString(), QStringLiteral("BZ=1"));

    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_cliente->embarcarAcaoEmbarcada(this, 5, acemoid);
    QVERIFY(aceito.wait(ESPERA_MS));
    // Created once the embedding has been accepted, so its first entry is the answer to the query
    // below and not an earlier event.
    QSignalSpy aviso(m_comandos.get(), &comandos::novoEvento);
    m_cliente->getAcaoEmbarcadaAtual(this, 5);
    QVERIFY(aviso.wait(ESPERA_MS));
    QCOMPARE(aviso.at(0).at(1).toList(), (QVariantList{QStringLiteral("Ação Embarcada Atual"),
                                                       QStringLiteral("Sirene no pânico")}));
    // Checked last, so that an answer in any step above that cost the connection fails the test.
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteSimuladorAcoes::layoutKRV410EmbarcadoVoltaPendente()
{
    QSignalSpy inserida(m_comandos.get(), &comandos::insAcaoEmbarcadaKRV410Ok);
    m_cliente->insAcaoEmbarcadaKRV410(this, 0, QStringLiteral("Trava na ré"), 45,
                                      QStringLiteral("R=1"), QStringLiteral("S4=1"));
    QVERIFY(inserida.wait(ESPERA_MS));
    const uint32_t aemoid = inserida.at(0).at(1).value<uint32_t>();

    QSignalSpy acoes(m_comandos.get(), &comandos::getAcaoEmbarcadaKRV410Ok);
    m_cliente->getAcaoEmbarcadaKRV410(this);
    QVERIFY(acoes.wait(ESPERA_MS));
    QVERIFY(m_conf->getAcaoEmbarcadaKRV410().contains(
        QStringList{QString::number(aemoid), QStringLiteral("Trava na ré")}));

    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // The members travel as one text of action ids, each followed by a space: a new action with id
    // 12 would give "12 1 ". That makes two members, the new action and action 1, which is why two
    // rows are expected further down though one action was inserted here.
    m_cliente->insLayoutAcaoEmbarcadaKRV410(this, 0, QStringLiteral("Baú"),
                                            QStringLiteral("%1 1 ").arg(aemoid));
    QVERIFY(aceito.wait(ESPERA_MS));
    QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaKRV410Ok);
    m_cliente->getLayoutAcaoEmbarcadaKRV410(this);
    QVERIFY(layouts.wait(ESPERA_MS));
    // The layout's id is looked up by name in the reloaded list. It stays 0 when no row has that
    // name, and toUInt() also gives 0 for text that is no number, so the check after the loop
    // covers both.
    uint32_t laemoid = 0;
    for (const QStringList &layout : m_conf->getLayoutAcaoEmbarcadaKRV410())
        if (layout.value(1) == QStringLiteral("Baú"))
            laemoid = layout.value(0).toUInt();
    QVERIFY(laemoid != 0);

    QSignalSpy detalhe(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaDetalheKRV410Ok);
    m_cliente->getLayoutAcaoEmbarcadaDetalheKRV410(this, laemoid);
    QVERIFY(detalhe.wait(ESPERA_MS));
    const QList<QStringList> membros = m_conf->getLayoutAcaoEmbarcadaDetalheKRV410(laemoid);
    QCOMPARE(membros.size(), 2);
    // A detail row carries the action's own fields after its id, the 45 as text, and the members
    // keep the order in which they were sent.
    QCOMPARE(membros.at(0), (QStringList{QString::number(aemoid), QStringLiteral("Trava na ré"),
                                         "45", "R=1", "S4=1"}));

    aceito.clear();
    m_cliente->embarcarLayoutAcaoEmbarcadaKRV410(this, 5, laemoid);
    QVERIFY(aceito.wait(ESPERA_MS));
    QSignalSpy atual(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaAtualKRV410Ok);
    m_cliente->getLayoutAcaoEmbarcadaAtualKRV410(this, 5);
    QVERIFY(atual.wait(ESPERA_MS));
    const QList<QStringList> linhas = atual.at(0).at(1).value<QList<QStringList>>();
    QCOMPARE(linhas.size(), 2);
    // The first column is skipped; the action's id and name follow it.
    QCOMPARE(linhas.at(0).mid(1),
             (QStringList{QString::number(aemoid), QStringLiteral("Trava na ré")}));
    QCOMPARE(atual.at(0).at(2).value<char>(), 'P');
    // Just the length is checked: a text of the form dd/MM/yyyy hh:mm:ss has 10 + 1 + 8 = 19
    // characters.
    QCOMPARE(atual.at(0).at(3).toString().size(), 19);

    // The signal is overloaded, so its plain address would be ambiguous; QOverload picks the form
    // with two arguments.
    QSignalSpy pagina(m_comandos.get(),
                      QOverload<uint16_t, QString>::of(&comandos::getAcaoEmbarcadaAtualKRV410Ok));
    m_cliente->getAcaoEmbarcadaAtualKRV410(this, 5, aemoid);
    QVERIFY(pagina.wait(ESPERA_MS));
    QVERIFY(pagina.at(0).at(1).toString().contains(QStringLiteral("Trava na ré")));
}

void TesteSimuladorAcoes::imagemRequisitadaVoltaInteira()
{
    QSignalSpy requisitada(m_comandos.get(), &comandos::requisistarImagemOk);
    m_cliente->requisitarImagem(this, 5, 0, 1, 1, 1, 5, 1);
    QVERIFY(requisitada.wait(ESPERA_MS));
    // A request that yields a picture is answered with 1; the vehicle without one gets 2 in the
    // next test.
    QCOMPARE(requisitada.at(0).at(1).value<uint8_t>(), uint8_t(1));
    const uint32_t imagem = requisitada.at(0).at(2).value<uint32_t>();

    QSignalSpy recebida(m_comandos.get(), &comandos::getUltimaImagemOk);
    m_cliente->getUltimaImagem(this, 5, 0);
    QVERIFY(recebida.wait(ESPERA_MS));
    QVERIFY(!recebida.at(0).at(2).value<QPixmap>().isNull());
    // Dated in the form the picture lists name their pictures by, in the server's time.
    QDateTime tirada = QDateTime::fromString(recebida.at(0).at(1).toString(),
                                             QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    // fromString() takes the digits as local time. This relabels them as UTC without shifting
    // them; otherwise the difference below would be off by the machine's own offset from UTC.
    tirada.setTimeSpec(Qt::UTC);
    QVERIFY2(tirada.isValid() && qAbs(tirada.secsTo(simuladorServidor::agora())) < 120,
             qPrintable(recebida.at(0).at(1).toString()));

    // The list of a period holds the picture taken in it; that of a period gone by, none.
    const QString formato = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    const QDateTime agora = simuladorServidor::agora();
    QSignalSpy lista(m_comandos.get(), &comandos::getListaPosImagemOk);
    m_cliente->getListaPosImagem(this, 5, agora.addDays(-1).toString(formato),
                                 agora.addDays(1).toString(formato), 10);
    QVERIFY(lista.wait(ESPERA_MS));
    const QString xml = lista.at(0).at(1).toString();
    QVERIFY(xml.contains(QStringLiteral("<imagemref val=\"%1\"/>").arg(imagem)));
    QVERIFY(xml.contains(QStringLiteral("<imagemok val=\"1\"/>")));
    m_cliente->getListaPosImagem(this, 5, agora.addDays(-3).toString(formato),
                                 agora.addDays(-2).toString(formato), 10);
    // wait() returns true only for a signal that arrives after it was called, so this is the
    // second answer, read at index 1.
    QVERIFY(lista.wait(ESPERA_MS));
    QVERIFY2(lista.at(1).at(1).toString().contains(QStringLiteral("<total val=\"0\"/>")),
             qPrintable(lista.at(1).at(1).toString()));
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteSimuladorAcoes::veiculoSemImagemAvisa()
{
    // Created before the requests, so that the notice is recorded whenever it comes.
    GravadorNotificacoes avisos;
    QSignalSpy recebida(m_comandos.get(), &comandos::getUltimaImagemOk);
    QSignalSpy requisitada(m_comandos.get(), &comandos::requisistarImagemOk);
    m_cliente->getUltimaImagem(this, 6, 0);
    // An answer sent after it tells that it was read.
    m_cliente->requisitarImagem(this, 6, 0, 1, 1, 1, 1, 0);
    QVERIFY(requisitada.wait(ESPERA_MS));
    QCOMPARE(requisitada.at(0).at(1).value<uint8_t>(), uint8_t(2));
    // The picture is judged away from the event loop: its notice comes when the decoder is done.
    QTRY_COMPARE_WITH_TIMEOUT(avisos.titulos(), QStringList{QStringLiteral("última imagem")},
                              ESPERA_MS);
    // A zero means something only now that the notice has shown the decoding to be over.
    QCOMPARE(recebida.count(), 0);
}

// The class has Q_OBJECT and is declared in a .cpp, so its generated .moc is included at the end
// of the file; without it the class would not link.
VELTO_REGISTRAR_TESTE(TesteSimuladorAcoes)

} // namespace tst_simuladoracoes

#include "tst_simuladoracoes.moc"
