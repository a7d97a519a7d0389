/*
 * Saves, changes, deletes and lists custom phrases through the client and checks that the
 * simulated server's next list shows the result. Requests leave through m_cliente and the answers
 * come back as signals of m_comandos, which the tests catch with spies set up before sending. One
 * test also compares raw bytes, and a data table drives the refusals. The server runs for the
 * whole class, while each test gets its own client connection.
 */
#include "comum/stfrase.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/tcpclient.h"
#include "suporte/espera.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_simuladorfrases {

namespace {

// Flattens each phrase to "id status title", such as "10 A Pedágio", so that one comparison covers
// both content and order. Status and title go in through the same arg call, so a percent marker
// inside the status is not replaced by the title.
QStringList titulos(const QList<stFrase> &frases)
{
    QStringList lista;
    for (const stFrase &f : frases)
        lista << QStringLiteral("%1 %2 %3").arg(f.id).arg(f.status, f.titulo);
    return lista;
}

} // namespace

// The client's custom phrases against the simulated server's own state: what is saved or
// deleted shows in the next list.
class TesteSimuladorFrases : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listaEmChunksComAsPredefinidas();
    void inserirInativarEApagar();
    void recusasDoServidor_data();
    void recusasDoServidor();

private:
    // Asks for the phrases of the status and waits for them.
    QList<stFrase> listar(const QString &status);
};

void TesteSimuladorFrases::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorFrases::cleanupTestCase()
{
    encerrarServidor();
}

void TesteSimuladorFrases::init()
{
    // When the command fails, QVERIFY returns before the client connects, and Qt Test then skips
    // the test function.
    QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
    conectarCliente();
}

void TesteSimuladorFrases::cleanup()
{
    encerrarCliente();
}

QList<stFrase> TesteSimuladorFrases::listar(const QString &status)
{
    // A timeout gives an empty list, which fails the callers' comparisons because they expect
    // phrases. Each call has its own spy, so index 0 is the answer to this request.
    QSignalSpy lista(m_comandos.get(), &comandos::getFraseOk);
    m_cliente->carregaFrases(this, status);
    if (!lista.wait(ESPERA_MS))
        return {};
    return lista.at(0).at(1).value<QList<stFrase>>();
}

// The simulator's own bytes, read apart from the client's codec: the inactive phrase and
// the two predefined ones, two per chunk.
void TesteSimuladorFrases::listaEmChunksComAsPredefinidas()
{
    // The texts are in Latin-1, one byte per accented letter: E7 and E3 are the "çã" of "Atenção".
    const QByteArray esperado = resposta(
        446, 5,
        lista({{{U(0, 13), s(1, "I"), s(2, "Obras"), s(3, "Obras na pista, siga pela direita")},
                {U(0, 1), s(1, "P"), s(2, "Curva"),
                 s(3, "Aten\xE7\xE3o: curva perigosa \xE0 frente")}},
               {{U(0, 2), s(1, "P"), s(2, "Escola"),
                 s(3, "Reduza a velocidade: \xE1rea escolar")}}}));
    // In the request, BE 01 is 446 with the low byte first, 05 00 is the 5 also given to resposta,
    // and 49 is the letter I. Comparing as hex text makes a mismatch readable.
    QCOMPARE(comoHexa(respostaCrua(hexa("43 BE 01 05 00 01 00 01 00 49"), esperado.size())),
             comoHexa(esperado));

    // The predefined phrases close the list whichever status is asked for: here 10, 11 and 12 come
    // first, then 1 and 2.
    const QList<stFrase> ativas = listar(QStringLiteral("A"));
    QCOMPARE(titulos(ativas), (QStringList{QStringLiteral("10 A Pedágio"), "11 A Balança",
                                           "12 A Descanso", "1 P Curva", "2 P Escola"}));
    QCOMPARE(ativas.at(0).frase, QStringLiteral("Pedágio em 2 km, tenha o cartão à mão"));
}

void TesteSimuladorFrases::inserirInativarEApagar()
{
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // Id 0 asks for a new phrase, which the server numbers 100.
    m_cliente->atualizaFrases(this, 0, QStringLiteral("A"), QStringLiteral("Neblina"),
                              QStringLiteral("Neblina na serra, acenda os faróis"));
    QVERIFY(aceito.wait(ESPERA_MS));
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(Comando::AtualizaFrases));
    const QList<stFrase> ativas = listar(QStringLiteral("A"));
    // The new phrase follows 10, 11 and 12, at index 3. On a shorter list mid gives an empty list
    // and the comparison fails before at(3) is reached.
    QCOMPARE(titulos(ativas).mid(3, 1), QStringList{QStringLiteral("100 A Neblina")});
    QCOMPARE(ativas.at(3).frase, QStringLiteral("Neblina na serra, acenda os faróis"));

    aceito.clear();
    // An existing id changes that phrase in place: 12 leaves the active list and joins the
    // inactive one.
    m_cliente->atualizaFrases(this, 12, QStringLiteral("I"), QStringLiteral("Descanso"),
                              QStringLiteral("Ponto de descanso fechado"));
    QVERIFY(aceito.wait(ESPERA_MS));
    QCOMPARE(
        titulos(listar(QStringLiteral("I"))),
        (QStringList{QStringLiteral("12 I Descanso"), "13 I Obras", "1 P Curva", "2 P Escola"}));

    // Without this, at(0) below would still hold the acceptance of the earlier update instead of
    // the deletion.
    aceito.clear();
    m_cliente->apagaFrases(this, 100);
    QVERIFY(aceito.wait(ESPERA_MS));
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(Comando::ApagaFrases));
    // Besides the deleted 100, phrase 12 is missing too, because it was made inactive above.
    QCOMPARE(
        titulos(listar(QStringLiteral("A"))),
        (QStringList{QStringLiteral("10 A Pedágio"), "11 A Balança", "1 P Curva", "2 P Escola"}));
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

// Here "caso" selects the request in the switch of the test, "codigo" is the command that must be
// refused and "texto" the reason given. A predefined phrase is refused for deletion with the same
// text as an unknown id.
void TesteSimuladorFrases::recusasDoServidor_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("lista de outro status") << 0 << 446 << "Status de frase inválido";
    QTest::newRow("frase que não existe") << 1 << 447 << "Frase inexistente";
    QTest::newRow("sem título") << 2 << 447 << "Informe o título da frase";
    QTest::newRow("apagar a que não existe") << 3 << 448 << "Frase inexistente";
    QTest::newRow("apagar uma predefinida") << 4 << 448 << "Frase inexistente";
}

void TesteSimuladorFrases::recusasDoServidor()
{
    QFETCH(int, caso);
    QFETCH(int, codigo);
    QFETCH(QString, texto);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QSignalSpy lista(m_comandos.get(), &comandos::getFraseOk);
    switch (caso) {
    case 0:
        // P appears as a status in the lists, but it can't be asked for on its own.
        m_cliente->carregaFrases(this, QStringLiteral("P"));
        break;
    case 1:
        m_cliente->atualizaFrases(this, 77, QStringLiteral("A"), QStringLiteral("T"),
                                  QStringLiteral("F"));
        break;
    case 2:
        // The title is empty while id, status and text are acceptable for a new phrase, so the
        // refusal can only be about the title.
        m_cliente->atualizaFrases(this, 0, QStringLiteral("A"), QString(), QStringLiteral("F"));
        break;
    case 3:
        m_cliente->apagaFrases(this, 77);
        break;
    default:
        m_cliente->apagaFrases(this, 1);
    }
    QVERIFY(recusado.wait(ESPERA_MS));
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
    QCOMPARE(recusado.at(0).at(2).toString(), texto);
    // A refused list request must not also deliver a list, and a refusal must leave the connection
    // open.
    QCOMPARE(lista.count(), 0);
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

VELTO_REGISTRAR_TESTE(TesteSimuladorFrases)

} // namespace tst_simuladorfrases

#include "tst_simuladorfrases.moc"
