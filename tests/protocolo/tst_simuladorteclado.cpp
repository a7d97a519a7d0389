/*
 * Runs the client against the simulated server and checks keyboard layouts, message reports and
 * computed passwords by what comes back. The server starts once for the class, while init() clears
 * its keyboard state and connects a client for each test, and cleanup() closes that client. A test
 * sends a request through m_cliente and reads the outcome from a signal of m_comandos, often
 * through esperar(). Acceptances, refusals and notices share general signals, so their spies are
 * read by emission index, in the order the requests were sent. The KB60 detail test compares raw
 * answer bytes instead.
 */
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace tst_simuladorteclado {

// The client's keyboard layouts, terminal messages and server-computed passwords against the
// simulated server's own state.
class TesteSimuladorTeclado : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void detalheKb60ByteAByte();
    void layoutKb60IdaEVolta();
    void layoutPWX7IdaEVolta();
    void relatorioDeMensagensEmChunks();
    void relatorioDeMensagensDoPeriodo();
    void senhasCalculadasPeloServidor();
    void recusasChegamAoCliente();

private:
    // Returns the arguments of the first emission, or an empty list when none comes within
    // ESPERA_MS. Callers that use at() count on the answer having arrived.
    template <typename Sinal>
    QList<QVariant> esperar(Sinal sinal, const std::function<void()> &pedir);
};

void TesteSimuladorTeclado::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorTeclado::cleanupTestCase()
{
    encerrarServidor();
}

void TesteSimuladorTeclado::init()
{
    // The round trips count on starting from the demo layouts: the first one saved gets id 100 and
    // the lists hold the demo ids beside it. The KB60 test doesn't delete what it saved, so the
    // next start depends on this command.
    QVERIFY(m_servidor->comando({{"cmd", "teclado"}, {"limpar", true}}));
    conectarCliente();
}

void TesteSimuladorTeclado::cleanup()
{
    // Every answer of the family was read whole: the connection is still up.
    const bool conectado = m_cliente && m_cliente->state() == QAbstractSocket::ConnectedState;
    // The state is read before closing, which would change it, and checked afterwards, because a
    // failing QVERIFY returns at once and would leave the client open. The null test covers an
    // init() that stopped before connecting.
    encerrarCliente();
    QVERIFY(conectado);
}

template <typename Sinal>
QList<QVariant> TesteSimuladorTeclado::esperar(Sinal sinal, const std::function<void()> &pedir)
{
    // The spy must exist before the request goes out, or it could miss the emission. wait() then
    // runs the event loop, which lets the socket deliver the answer.
    QSignalSpy espiao(m_comandos.get(), sinal);
    pedir();
    if (!espiao.wait(ESPERA_MS))
        return {};
    return espiao.takeFirst();
}

// The detail of a KB60 layout: the name and the count, then the 35 texts right after the
// block.
void TesteSimuladorTeclado::detalheKb60ByteAByte()
{
    // Each text ends in a zero byte and its number has two digits, so the sizes are fixed: 15 of
    // 12 bytes, 15 of 11 and 5 of 9, which makes 180 + 165 + 45 = 390.
    QByteArray textos;
    for (const char *grupo : {"Mensagem", "Defeito", "Texto"})
        for (int i = 1; i <= (qstrcmp(grupo, "Texto") == 0 ? 5 : 15); ++i)
            textos += QByteArray(grupo) + ' ' + QByteArray::number(i).rightJustified(2, '0') + '\0';
    // After 41 for an accepted answer, 37 00 and 05 00 repeat the request's bytes, and 02 counts
    // the parameters. Parameter 0 has length 06 00 and holds the name in Latin-1, where E3 is ã.
    // Parameter 1 has length 04 00 and holds the size of the texts in little-endian order, so 390
    // goes as 86 01 00 00. The texts follow outside both parameters.
    const QByteArray esperado = hexa("41 37 00 05 00 02 00 06 00 50 61 64 72 E3 6F 01 04 00")
                                + le(textos.size(), 4) + textos;
    QCOMPARE(
        comoHexa(respostaCrua(hexa("43 37 00 05 00 01 00 04 00 01 00 00 00"), esperado.size())),
        comoHexa(esperado));
}

void TesteSimuladorTeclado::layoutKb60IdaEVolta()
{
    QStringList mensagens;
    QStringList defeitos;
    for (int i = 0; i < 15; ++i) {
        mensagens << QStringLiteral("Mensagem %1").arg(i);
        defeitos << QStringLiteral("Defeito %1").arg(i);
    }
    const QStringList preconfigurados{"A", "B", QStringLiteral("Ç")};
    // Id 0 asks for a new layout. The server chooses the id and the signal brings it as its second
    // argument.
    const auto gravado = esperar(&comandos::atualizarLayoutTecladoOk, [&] {
        m_cliente->atualizarLayoutTeclado(this, 0, QStringLiteral("Nova"), mensagens, defeitos,
                                          preconfigurados);
    });
    QCOMPARE(gravado.size(), 2);
    const uint32_t novo = gravado.at(1).value<uint32_t>();
    QCOMPARE(novo, 100u);

    const auto lista
        = esperar(&comandos::getLayoutTecladoOk, [&] { m_cliente->getLayoutTeclado(this); });
    QCOMPARE(lista.at(1).value<QList<uint32_t>>(), (QList<uint32_t>{1, 2, 100}));
    QCOMPARE(lista.at(2).toStringList().last(), QStringLiteral("Nova"));

    const auto detalhe = esperar(&comandos::getDetalhesLayoutTecladoOk,
                                 [&] { m_cliente->getDetalhesLayoutTeclado(this, novo); });
    QCOMPARE(detalhe.at(1).toString(), QStringLiteral("Nova"));
    QCOMPARE(detalhe.at(2).toStringList(), mensagens);
    QCOMPARE(detalhe.at(3).toStringList(), defeitos);
    // The detail comes back with 5 preset texts, so the 3 that were sent are followed by 2 empty
    // ones.
    QCOMPARE(detalhe.at(4).toStringList(), (preconfigurados + QStringList{"", ""}));

    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_cliente->embarcarLayoutTeclado(this, 1234, novo);
    QVERIFY(aceito.wait(ESPERA_MS));
    // The name of the current layout comes as a notice, inside a list whose item 1 is the text.
    // One spy serves both requests: emission 0 answers for vehicle 1234 and emission 1 for vehicle
    // 99, which has no layout loaded.
    QSignalSpy aviso(m_comandos.get(), &comandos::novoEvento);
    m_cliente->getLayoutAtual(this, 1234);
    QVERIFY(aviso.wait(ESPERA_MS));
    QCOMPARE(aviso.at(0).at(1).toList().value(1).toString(), QStringLiteral("Nova"));
    m_cliente->getLayoutAtual(this, 99);
    QVERIFY(aviso.wait(ESPERA_MS));
    QCOMPARE(aviso.at(1).at(1).toList().value(1).toString(),
             QStringLiteral("Nenhum layout de teclado embarcado."));

    const auto kb60
        = esperar(&comandos::getMensagensKB60Ok, [&] { m_cliente->getMensagensKB60(this); });
    QCOMPARE(kb60.at(1).toStringList().size(), 10);
    QCOMPARE(kb60.at(1).toStringList().at(1), QStringLiteral("Parada para refeição"));
}

void TesteSimuladorTeclado::layoutPWX7IdaEVolta()
{
    // Each line ends in \r\n and holds two numbers and a text, with ^ in place of the spaces
    // inside the text, since a plain space separates the fields.
    const auto gravado = esperar(&comandos::atualizarTecladoPWX7Ok, [&] {
        m_cliente->atualizarTecladoPWX7(this, 0, QStringLiteral("Rota Sul"),
                                        QStringLiteral("1 11 Sair^da^base\r\n2 22 Chegar\r\n"));
    });
    const uint32_t novo = gravado.value(0).value<uint32_t>();
    QCOMPARE(novo, 100u);

    const auto lista = esperar(&comandos::getLayoutPWX7Ok, [&] { m_cliente->getLayoutPWX7(this); });
    QCOMPARE(lista.at(1).value<QList<uint32_t>>(), (QList<uint32_t>{1, 100}));
    QCOMPARE(lista.at(2).toStringList(), (QStringList{"Entregas", "Rota Sul"}));

    // The signal is overloaded, so QOverload has to name the signature that carries the four
    // lists.
    const auto tabela = esperar(
        QOverload<uint16_t, QStringList, QStringList, QStringList, QStringList>::of(
            &comandos::getDetalhesLayoutPWX7Ok),
        [&] { m_cliente->getDetalhesLayoutPWX7(this, novo, QStringLiteral("Rota Sul")); });
    // The lists are parallel columns: index 0 of each gives the row 100, 1, 11, Sair^da^base. The
    // text keeps its ^ here, while the layout read back from the vehicle further down has spaces.
    QCOMPARE(tabela.at(1).toStringList(), (QStringList{"100", "100"}));
    QCOMPARE(tabela.at(2).toStringList(), (QStringList{"1", "2"}));
    QCOMPARE(tabela.at(3).toStringList(), (QStringList{"11", "22"}));
    QCOMPARE(tabela.at(4).toStringList(), (QStringList{"Sair^da^base", "Chegar"}));

    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    m_cliente->embarcarTecladoPWX7(this, 1234, novo);
    m_cliente->fusoHorarioPWX7(this, 1234, -3);
    // Both acceptances use the same signal and may arrive together. Polling the total handles
    // that, whereas a second wait() would need one more emission. The later check for 3 goes on
    // from this count.
    QTRY_COMPARE_WITH_TIMEOUT(aceito.count(), 2, ESPERA_MS);

    const auto veiculos = esperar(&comandos::buscarVeiculosEmbarcadosPWX7Ok,
                                  [&] { m_cliente->buscarVeiculosEmbarcadosPWX7(this, novo); });
    QCOMPARE(veiculos.at(0).value<QList<uint32_t>>(), (QList<uint32_t>{1234}));

    const auto atual = esperar(&comandos::getLayoutAtualPWX7Ok,
                               [&] { m_cliente->getLayoutAtualPWX7(this, 1234); });
    QCOMPARE(atual.at(1).toString(), QStringLiteral("Rota Sul"));
    QCOMPARE(atual.at(2).value<QList<uint32_t>>(), (QList<uint32_t>{1, 2}));
    QCOMPARE(atual.at(3).value<QList<uint32_t>>(), (QList<uint32_t>{11, 22}));
    QCOMPARE(atual.at(4).toStringList(), (QStringList{"Sair da base", "Chegar"}));

    m_cliente->desembarcarLayoutPWX7(this, 1234);
    QTRY_COMPARE_WITH_TIMEOUT(aceito.count(), 3, ESPERA_MS);
    QSignalSpy aviso(m_comandos.get(), &comandos::novoEvento);
    m_cliente->getLayoutAtualPWX7(this, 1234);
    QVERIFY(aviso.wait(ESPERA_MS));
    QCOMPARE(aviso.at(0).at(1).toList().value(1).toString(),
             QStringLiteral("Nenhum layout de teclado embarcado."));

    QSignalSpy excluido(m_comandos.get(), &comandos::excluirLayoutPWX7Ok);
    m_cliente->excluirLayoutTecladoPWX7(this, novo);
    QVERIFY(excluido.wait(ESPERA_MS));
    const auto depois
        = esperar(&comandos::getLayoutPWX7Ok, [&] { m_cliente->getLayoutPWX7(this); });
    QCOMPARE(depois.at(1).value<QList<uint32_t>>(), (QList<uint32_t>{1}));
}

void TesteSimuladorTeclado::relatorioDeMensagensEmChunks()
{
    // The first emission must already hold all 25 rows, however the report was split on its way.
    // Its lists are parallel columns with one entry per message.
    const auto relatorio = esperar(&comandos::relatorioMensagensOk, [&] {
        m_cliente->relatorioMensagens(this, 1234, QStringLiteral("2026-03-01 00:00"),
                                      QStringLiteral("2026-03-02 00:00"), 25);
    });
    QCOMPARE(relatorio.at(1).toStringList().size(), 25);
    QCOMPARE(relatorio.at(2).toStringList().size(), 25);
    QVERIFY(relatorio.at(1).toStringList().first().startsWith(QStringLiteral("2026-03-01 ")));
    QCOMPARE(relatorio.at(3).toStringList().first(), QStringLiteral("Teclado"));
}

// The messages of the last hours as the grid asks for them: sent within the period, never
// later than now, newest first.
void TesteSimuladorTeclado::relatorioDeMensagensDoPeriodo()
{
    // The request carries no seconds. With an end at 12:00:30, the start 09:00:30 goes out as
    // 09:00, so a message at 09:00:10 is valid though earlier than inicio. The 60 seconds allowed
    // below cover this.
    const QString formatoPedido = QStringLiteral("yyyy-MM-dd hh:mm");
    const QDateTime fim = simuladorServidor::agora();
    const QDateTime inicio = fim.addSecs(-3 * 3600);
    const auto relatorio = esperar(&comandos::relatorioMensagensOk, [&] {
        m_cliente->relatorioMensagens(this, 1234, inicio.toString(formatoPedido),
                                      fim.toString(formatoPedido), 10);
    });
    const QStringList datas = relatorio.at(1).toStringList();
    QCOMPARE(datas.size(), 10);
    // Starting one minute past the end bounds the first row. After that it holds the previous
    // row's time, so each row must be strictly older and two equal times would fail.
    QDateTime anterior = fim.addSecs(60);
    for (const QString &texto : datas) {
        QDateTime data = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The text names no zone, so fromString() takes it as local time. Setting the spec keeps
        // the digits and reads them as UTC, whereas toUTC() would shift them.
        data.setTimeSpec(Qt::UTC);
        QVERIFY2(data >= inicio.addSecs(-60) && data < anterior, qPrintable(texto));
        anterior = data;
    }
}

void TesteSimuladorTeclado::senhasCalculadasPeloServidor()
{
    const auto offline = esperar(&comandos::senhaOfflineOk, [&] {
        m_cliente->senhaOffline(this, 1234, QStringLiteral("77"));
    });
    QCOMPARE(offline.at(1).toString().size(), 6);

    const QString senha = QStringLiteral("12345-67890-12345");
    const auto decodificada = esperar(&comandos::decodificaSenhaOk,
                                      [&] { m_cliente->decodificaSenha(this, 1234, senha); });
    QCOMPARE(decodificada.at(1).toDouble(), -23.5505);
    QCOMPARE(decodificada.at(6).value<uint8_t>(), uint8_t(57));
    const auto contra = esperar(&comandos::contraSenhaOk, [&] {
        m_cliente->getContraSenhaKRV410(this, 1234, 1, 0, 0, senha);
    });
    QCOMPARE(contra.at(1).toString().size(), 17);

    const auto pwx7 = esperar(&comandos::decodificaSenhaPWX7Ok, [&] {
        m_cliente->decodificaSenhaPWX7(this, 1234, QStringLiteral("9876"));
    });
    QCOMPARE(pwx7.at(1).toString().size(), 6);
    QVERIFY(pwx7.at(6).value<uint32_t>() < 8);

    const auto trakonDecodificada = esperar(&comandos::decodificaSenhaTRAKONOk, [&] {
        m_cliente->decodificaSenhaTRAKON(this, 1234, QStringLiteral("5555"));
    });
    const auto hzl745Decodificada = esperar(&comandos::decodificaSenhaHZL745Ok, [&] {
        m_cliente->decodificaSenhaHZL745(this, 1234, QStringLiteral("5555"));
    });
    // Both terminals must decode the same password into 8 inputs and 5 outputs. qAbs() fixes only
    // the magnitude of the first of each and leaves the sign open.
    for (const QList<QVariant> &terminal : {trakonDecodificada, hzl745Decodificada}) {
        const auto entradas = terminal.at(5).value<QVector<int32_t>>();
        const auto saidas = terminal.at(6).value<QVector<int32_t>>();
        QCOMPARE(entradas.size(), 8);
        QCOMPARE(saidas.size(), 5);
        QCOMPARE(qAbs(entradas.at(0)), 57);
        QCOMPARE(qAbs(saidas.at(0)), 234);
    }
    // The magnitudes found by decoding, 57 and 234, go back in as input and output. Given equal
    // data, both terminals must produce the same 8 characters.
    const auto trakon = esperar(&comandos::gerarContraSenhaTRAKONOk, [&] {
        m_cliente->gerarContraSenhaTRAKON(this, 1234, QStringLiteral("5555"), 0, {57}, {234});
    });
    const auto hzl745 = esperar(&comandos::gerarContraSenhaHZL745Ok, [&] {
        m_cliente->gerarContraSenhaHZL745(this, 1234, QStringLiteral("5555"), 0, {57}, {234});
    });
    QCOMPARE(trakon.at(1).toString().size(), 8);
    QCOMPARE(hzl745.at(1).toString(), trakon.at(1).toString());
}

void TesteSimuladorTeclado::recusasChegamAoCliente()
{
    // The requests leave back to back, and the checks by index need the refusals in that same
    // order. Each emission carries the command code first and the reason at index 2.
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    m_cliente->senhaOffline(this, 1234, QStringLiteral("300"));
    m_cliente->getDetalhesLayoutTeclado(this, 999);
    m_cliente->fusoHorarioPWX7(this, 1234, 20);
    QTRY_COMPARE_WITH_TIMEOUT(recusado.count(), 3, ESPERA_MS);
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(Comando::SenhaOffline));
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Senha inválida"));
    QCOMPARE(recusado.at(1).at(2).toString(), QStringLiteral("Layout inexistente"));
    QCOMPARE(recusado.at(2).at(2).toString(), QStringLiteral("Fuso horário inválido"));
}

VELTO_REGISTRAR_TESTE(TesteSimuladorTeclado)

} // namespace tst_simuladorteclado

#include "tst_simuladorteclado.moc"
