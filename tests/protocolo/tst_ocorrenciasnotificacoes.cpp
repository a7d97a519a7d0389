/*
 * Plays the server's part over a loopback connection and checks both directions of the protocol:
 * the bytes the client writes, and the signals, table rows and stored commands that follow an
 * answer. A fresh session and a fresh connection are built before a test and dropped after it, so
 * tickets count from 0 again. Requests are compared with a packet built by hand from a header and
 * a block. Answers go through one helper that returns once the client has read past them, which
 * lets a test check at once, even for a count of zero. An answer with pending occurrences needs a
 * ticket taken from the session first.
 */
#include "comum/comando.h"
#include "protocolo/bytes.h"
#include "protocolo/chicotelogin.h"
#include "protocolo/montagemteste.h"
#include "protocolo/parloopback.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_ocorrenciasnotificacoes {

using namespace montagem;

namespace {

// Eleven fields in wire order; the id, the vehicle and the configuration vary and the rest is
// fixed. The integer types choose how numero writes them, so narrowing a parameter changes the
// packet. The configuration goes in as bytes, so a caller with accents converts it to Latin-1
// first.
QByteArray elementoOcorrencia(uint64_t ocooid, uint32_t veioid, const QByteArray &configuracao)
{
    return blocoEmOrdem({numero(ocooid), numero(veioid), configuracao, "evento",
                         latin1(QStringLiteral("ação")), "2024-05-10 10:00:00", "", "",
                         numero<uint32_t>(1), "vídeo-1", numero<uint32_t>(4)});
}

// The dates are text in day-month-year order, as the server sends them, and an empty conclusao
// leaves the notification open. The login and the plate are sent in both cases.
QByteArray elementoNotificacao(int32_t id, const QByteArray &data, const QByteArray &conclusao)
{
    return blocoEmOrdem({numero(id), numero<int32_t>(2), latin1(QStringLiteral("Manutenção")),
                         latin1(QStringLiteral("Troca de óleo")), data, conclusao, "fulano",
                         "ABC1D23"});
}

} // namespace

// Pending occurrences, operator notifications, operations and the position history: the
// requests byte for byte, the answers fed byte for byte.
class TesteOcorrenciasNotificacoes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void janelaDasPendentesNaZonaDoServidor_data();
    void janelaDasPendentesNaZonaDoServidor();
    void primeiraCargaSegueACadeia();
    void segundaCargaSubstituiUmAUm();
    void pendentesDeUmVeiculoSomam();
    void naoConcluidasEmModoConfiguracaoLeemALista();
    void naoConcluidasNaZonaDaSessao();
    void historicoDeNotificacoes();
    void permissaoNegadaNaoEnvia_data();
    void permissaoNegadaNaoEnvia();
    void pedidosByteAByte();
    void relatorioDePosicoes();

private:
    // Feeds the client an answer and returns when the client has dealt with it.
    void responder(const QByteArray &resposta);
    // The ticket of a request for the pending occurrences: the handler acts only on an answer
    // to a request the session made.
    uint16_t pedirOcorrencias()
    {
        // The ticket comes straight from the session, without a call on the client, and the test
        // puts it in the header of the answer it writes.
        return m_chicote->conf.novoComando(Comando::GetOcorrenciasPendentes, {}, this);
    }

    // The client's side: session, signals, connection and the database the tests query. m_par is
    // the server's end of the same connection. cleanup() releases the two explicitly, in this
    // order.
    std::unique_ptr<chicoteLogin> m_chicote;
    std::unique_ptr<parLoopback> m_par;
};

// The order matters: the port exists once the pair is listening, the client needs it before it
// connects, and the other end can be accepted after that. The session is set to UTC so that
// converted times don't depend on the machine.
void TesteOcorrenciasNotificacoes::init()
{
    m_chicote = std::make_unique<chicoteLogin>(0);
    m_chicote->conf.setTimeZone(QTimeZone::utc());
    m_par = std::make_unique<parLoopback>();
    QVERIFY(m_par->escutar());
    m_chicote->principal->setServPorta(QStringLiteral("127.0.0.1"), m_par->porta());
    QVERIFY(m_chicote->principal->conectar());
    QVERIFY(m_par->aceitar());
}

// The client goes first, so it is no longer there to react when its peer closes.
void TesteOcorrenciasNotificacoes::cleanup()
{
    m_chicote.reset();
    m_par.reset();
}

// A second packet, an acceptance with ticket 0xBEEF, follows the answer in the same write. TCP
// keeps the order, so when that ticket shows up the answer has been read whole; an answer read
// short or long would leave the marker misaligned and the wait would time out. The macro then
// returns from this helper alone: the failure is recorded and the calling test goes on.
void TesteOcorrenciasNotificacoes::responder(const QByteArray &resposta)
{
    QSignalSpy marcador(m_chicote->cmd.get(), &comandos::comandoAceito);
    m_par->escrever(resposta + cabecalho('A', Comando::Bloquear, 0xBEEF) + blocoEmOrdem({}));
    // The last signal is looked at, not the first, because the answer itself may be an acceptance
    // with its own ticket, as the position report is.
    QTRY_VERIFY(!marcador.isEmpty() && marcador.last().at(1).value<uint16_t>() == 0xBEEF);
}

// The session's zone changes from row to row and the expected bytes don't, which is the point of
// the test.
void TesteOcorrenciasNotificacoes::janelaDasPendentesNaZonaDoServidor_data()
{
    QTest::addColumn<QByteArray>("zonaSessao");
    QTest::newRow("sessão em UTC") << QByteArray("UTC");
    QTest::newRow("sessão em Tóquio") << QByteArray("Asia/Tokyo");
}

// The window ends now and starts six hours before, written in São Paulo time whatever the
// session's zone. At 14:00 there it is 17:00 in UTC and already 02:00 of the 11th in Tokyo, yet
// both rows expect 08:00 to 14:00 of the 10th. The first number in the block is the filter order
// set here, 2.
void TesteOcorrenciasNotificacoes::janelaDasPendentesNaZonaDoServidor()
{
    QFETCH(QByteArray, zonaSessao);
    m_chicote->conf.setTimeZone(QTimeZone(zonaSessao));
    m_chicote->conf.setOrdemFiltro(2);
    const QDateTime quatorzeHoras(QDate(2024, 5, 10), QTime(14, 0),
                                  QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
    // The clock hands the instant over in UTC, so the expected 14:00 can come only from the
    // client's own conversion.
    m_chicote->principal->setRelogio([quatorzeHoras] { return quatorzeHoras.toUTC(); });
    m_chicote->principal->getOcorrenciasPendentes(this);
    const QByteArray esperado = cabecalho('C', Comando::GetOcorrenciasPendentes, 0)
                                + blocoEmOrdem({numero<uint32_t>(2), numero<uint32_t>(10),
                                                "2024-05-10 08:00:00", "2024-05-10 14:00:00"});
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
}

// While the session isn't marked as loaded, an answer is the first load: it replaces the table,
// announces the whole load with one signal and lets the login chain go on. Occurrence 1 is there
// beforehand to prove the replacement: 2 rows remain, not 3.
void TesteOcorrenciasNotificacoes::primeiraCargaSegueACadeia()
{
    m_chicote->conf.insOcorrencia(dadosOcorrencia(1, 1, "x", "", "", "", "", "", 0, "", "", 0));
    QSignalSpy segue(m_chicote->cmd.get(), &comandos::loginOcorrenciasPendentesOk);
    QSignalSpy carga(&m_chicote->conf, &cliConf::sigInsOcorrenciasCargaInicial);
    // Both occurrences travel in one block. The configuration "7 A|macro|x" is split, "7 A" to
    // ocoeventoconf and "macro" to ocotextomacro, while "56 Porta|baú" must stay in one piece, bar
    // and accent included.
    responder(
        cabecalho('A', Comando::GetOcorrenciasPendentes, pedirOcorrencias())
        + listaDeBlocos({{elementoOcorrencia(7, 3, "7 A|macro|x"),
                          elementoOcorrencia(8, 3, latin1(QStringLiteral("56 Porta|baú")))}}));
    QCOMPARE(segue.count(), 1);
    QCOMPARE(carga.count(), 1);
    QCOMPARE(m_chicote->contar("ocorrencia"), 2);
    QCOMPARE(m_chicote
                 ->valor("select ocoeventoconf || '#' || ocotextomacro || '#' || ocovideoid "
                         "from ocorrencia where ocooid = 7")
                 .toString(),
             QStringLiteral("7 A#macro#vídeo-1"));
    QCOMPARE(m_chicote->valor("select ocoeventoconf from ocorrencia where ocooid = 8").toString(),
             QStringLiteral("56 Porta|baú"));
    // The load leaves both session flags set and reports one step of progress.
    QVERIFY(m_chicote->conf.getOcorrenciasCarregadas());
    QVERIFY(m_chicote->conf.getCargaInicialConcluida());
    QCOMPARE(m_chicote->progresso.size(), 1);

    // Empty, the first answer still empties the table and goes on.
    m_chicote->conf.setOcorrenciasCarregadas(false);
    // With the flag cleared above, this answer counts as a first load again. The spy accumulates,
    // so the chain signal goes from 1 to 2, and the two rows of the previous answer are gone.
    responder(cabecalho('A', Comando::GetOcorrenciasPendentes, pedirOcorrencias())
              + listaDeBlocos({}));
    QCOMPARE(segue.count(), 2);
    QCOMPARE(m_chicote->contar("ocorrencia"), 0);
}

// Once the session is marked as loaded, the table is still replaced, but the occurrences are
// announced one by one and a request to update the view takes the place of the login chain.
// Occurrence 1 goes, 7 and 9 stay, and no progress is reported.
void TesteOcorrenciasNotificacoes::segundaCargaSubstituiUmAUm()
{
    m_chicote->conf.setOcorrenciasCarregadas(true);
    m_chicote->conf.insOcorrencia(dadosOcorrencia(1, 1, "x", "", "", "", "", "", 0, "", "", 0));
    QSignalSpy segue(m_chicote->cmd.get(), &comandos::loginOcorrenciasPendentesOk);
    QSignalSpy atualizar(m_chicote->cmd.get(), &comandos::requestUpdateOccurrences);
    // Created after occurrence 1 was inserted, so it counts just the two insertions of the answer.
    // These come in two blocks of one element, unlike the single block of the first load.
    QSignalSpy uma(&m_chicote->conf, &cliConf::sigInsOcorrencia);
    responder(
        cabecalho('A', Comando::GetOcorrenciasPendentes, pedirOcorrencias())
        + listaDeBlocos({{elementoOcorrencia(7, 3, "7 A")}, {elementoOcorrencia(9, 4, "8 B")}}));
    QCOMPARE(segue.count(), 0);
    QCOMPARE(atualizar.count(), 1);
    QCOMPARE(uma.count(), 2);
    QCOMPARE(m_chicote->contar("ocorrencia"), 2);
    QVERIFY(m_chicote->progresso.isEmpty());
}

// An answer for one vehicle adds to the table instead of replacing it: occurrence 1 stays and 7
// joins it, 2 rows. The request ends with the vehicle, 3, after the filter order and the same 10
// that the general request carries.
void TesteOcorrenciasNotificacoes::pendentesDeUmVeiculoSomam()
{
    m_chicote->conf.insOcorrencia(dadosOcorrencia(1, 1, "x", "", "", "", "", "", 0, "", "", 0));
    QSignalSpy atualizar(m_chicote->cmd.get(), &comandos::requestUpdateOccurrences);
    m_chicote->principal->getOcoPendVeiooid(this, 3);
    const QByteArray pedido
        = cabecalho('C', Comando::GetOcoPendVeiooid, 0)
          + blocoEmOrdem({numero<uint32_t>(1), numero<uint32_t>(10), numero<uint32_t>(3)});
    QCOMPARE(comoHexa(m_par->receber(pedido.size())), comoHexa(pedido));
    responder(cabecalho('A', Comando::GetOcoPendVeiooid, 0)
              + listaDeBlocos({{elementoOcorrencia(7, 3, "7 A")}}));
    QCOMPARE(atualizar.count(), 1);
    QCOMPARE(m_chicote->contar("ocorrencia"), 2);
}

// With an administrator login the list of open notifications is read and thrown away without a
// signal. It has two blocks, so skipping just the first would leave the second to be taken for a
// header. The context packet behind it must still be understood and the socket must report no
// error.
void TesteOcorrenciasNotificacoes::naoConcluidasEmModoConfiguracaoLeemALista()
{
    m_chicote->conf.setLoginAdministrador(true);
    QSignalSpy notificacoes(m_chicote->cmd.get(), &comandos::insereNotificacoesKorvan);
    QSignalSpy contexto(m_chicote->cmd.get(), &comandos::tratarLookAndFeel);
    QSignalSpy erro(m_chicote->principal.get(), &QAbstractSocket::errorOccurred);
    // The packet after the dropped list must be read from its start.
    responder(cabecalho('A', Comando::GetNotificacaoKorvanNaoConcluidas, 1)
              + listaDeBlocos({{elementoNotificacao(1, "10-05-2024 14:00:00", "")},
                               {elementoNotificacao(2, "10-05-2024 15:00:00", "")}})
              + cabecalho('A', Comando::GetContexto, 2) + blocoEmOrdem({numero<uint16_t>(3)}));
    QCOMPARE(notificacoes.count(), 0);
    QCOMPARE(contexto.count(), 1);
    QCOMPARE(erro.count(), 0);
}

// The server's times are read three hours behind UTC and shown in the session's zone, here UTC:
// 14:00 becomes 17:00, and the conclusion at 16:30 becomes 19:30. Two blocks give one signal with
// a list of two.
void TesteOcorrenciasNotificacoes::naoConcluidasNaZonaDaSessao()
{
    QSignalSpy notificacoes(m_chicote->cmd.get(), &comandos::insereNotificacoesKorvan);
    responder(
        cabecalho('A', Comando::GetNotificacaoKorvanNaoConcluidas, 1)
        + listaDeBlocos({{elementoNotificacao(1, "10-05-2024 14:00:00", "")},
                         {elementoNotificacao(2, "10-05-2024 15:00:00", "10-05-2024 16:30:00")}}));
    QCOMPARE(notificacoes.count(), 1);
    const auto lista = notificacoes.at(0).at(0).value<QList<notificacaoKorvan>>();
    QCOMPARE(lista.size(), 2);
    QCOMPARE(lista.at(0).getId(), 1);
    QCOMPARE(lista.at(0).getData(), QStringLiteral("10-05-2024 17:00:00"));
    QCOMPARE(lista.at(0).getNomeTipo(), QStringLiteral("Manutenção"));
    QCOMPARE(lista.at(0).getMensagem(), QStringLiteral("Troca de óleo"));
    QCOMPARE(lista.at(1).getDataConclusao(), QStringLiteral("10-05-2024 19:30:00"));
    QCOMPARE(lista.at(1).getLoginConclusao(), QStringLiteral("fulano"));
    QCOMPARE(lista.at(1).getPlaca(), QStringLiteral("ABC1D23"));
}

// The period and the plate go out as the caller wrote them. Unlike the open notifications, the
// history emits one signal per element, so two elements in one block give two.
void TesteOcorrenciasNotificacoes::historicoDeNotificacoes()
{
    QSignalSpy uma(m_chicote->cmd.get(), &comandos::getNotificacaoKorvanOk);
    m_chicote->principal->getNotificacaoKorvan(this, QStringLiteral("01-05-2024"),
                                               QStringLiteral("10-05-2024"),
                                               QStringLiteral("ABC1D23"));
    const QByteArray pedido = cabecalho('C', Comando::GetNotificacaoKorvan, 0)
                              + blocoEmOrdem({"01-05-2024", "10-05-2024", "ABC1D23"});
    QCOMPARE(comoHexa(m_par->receber(pedido.size())), comoHexa(pedido));
    responder(cabecalho('A', Comando::GetNotificacaoKorvan, 0)
              + listaDeBlocos({{elementoNotificacao(4, "10-05-2024 14:00:00", ""),
                                blocoEmOrdem({numero<int32_t>(5)})}}));
    // The first element has type 2, a message and a plate. A value left over from it would show in
    // the second, which must come out with zero and empty strings.
    QCOMPARE(uma.count(), 2);
    // The second element carries only its id: nothing of the first is kept.
    const notificacaoKorvan segunda = uma.at(1).at(0).value<notificacaoKorvan>();
    QCOMPARE(segunda.getId(), 5);
    QCOMPARE(segunda.getTipo(), 0);
    QCOMPARE(segunda.getMensagem(), QString());
    QCOMPARE(segunda.getPlaca(), QString());
}

// The column pedido picks the call made in the test, bit is the permission that call needs, and
// esperado is its packet. iniOperacaoDlx shares the command and the permission of iniOperacao and
// differs by its empty last text.
void TesteOcorrenciasNotificacoes::permissaoNegadaNaoEnvia_data()
{
    QTest::addColumn<int>("pedido");
    QTest::addColumn<uint64_t>("bit");
    QTest::addColumn<QByteArray>("esperado");
    QTest::newRow("last") << 0 << uint64_t(0x80)
                          << cabecalho('C', Comando::Last, 0)
                                 + blocoEmOrdem({numero<uint32_t>(42)});
    QTest::newRow("iniOperacao") << 1 << uint64_t(0x2)
                                 << cabecalho('C', Comando::IniOperacao, 0)
                                        + blocoEmOrdem({numero<uint32_t>(42), numero<uint32_t>(3),
                                                        numero<uint32_t>(4),
                                                        latin1(QStringLiteral("Operação"))});
    QTest::newRow("iniOperacaoDlx")
        << 2 << uint64_t(0x2)
        << cabecalho('C', Comando::IniOperacao, 0)
               + blocoEmOrdem({numero<uint32_t>(42), numero<uint32_t>(3), numero<uint32_t>(4), ""});
    QTest::newRow("fimOperacao") << 3 << uint64_t(0x2)
                                 << cabecalho('C', Comando::FimOperacao, 0)
                                        + blocoEmOrdem({numero<uint32_t>(42)});
}

void TesteOcorrenciasNotificacoes::permissaoNegadaNaoEnvia()
{
    QFETCH(int, pedido);
    QFETCH(uint64_t, bit);
    QFETCH(QByteArray, esperado);
    // Runs the row's request; the test calls it twice, first denied and then allowed.
    const auto pedir = [&] {
        tcpClient &c = *m_chicote->principal;
        switch (pedido) {
        case 0:
            c.last(this, 42);
            break;
        case 1:
            c.iniOperacao(this, 42, 3, 4, QStringLiteral("Operação"));
            break;
        case 2:
            c.iniOperacaoDlx(this, 42, 3, 4);
            break;
        case 3:
            c.fimOperacao(this, 42);
            break;
        }
    };
    // Every permission except the one in question: for 0x80 the mask is 0xFFFFFFFFFFFFFF7F. The
    // refusal must come from that single bit, and it gives one critical notice and registers no
    // command.
    m_chicote->conf.setPermComando(~bit);
    GravadorNotificacoes avisos;
    pedir();
    QCOMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().first().tipo, Notificador::Tipo::Critico);
    QCOMPARE(avisos.vistas().first().titulo, QStringLiteral("Restrição"));
    QCOMPARE(avisos.vistas().first().texto, QStringLiteral("Permissão negada!"));
    QCOMPARE(m_chicote->conf.quantidadeComandos(), 0);

    // Now that bit alone, which has to be enough. The expected header has ticket 0, so the refused
    // attempt must not have used up a number.
    m_chicote->conf.setPermComando(bit);
    pedir();
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    if (pedido == 0)
        QCOMPARE(m_chicote->conf.getComando(0).parametros.toList(), QVariantList{42u});
}

// Three requests leave without waiting for answers, and their headers carry tickets 0, 1 and 2.
// The occurrence id doesn't fit in 32 bits: cut down, 9000000001 would arrive as 410065409.
void TesteOcorrenciasNotificacoes::pedidosByteAByte()
{
    tcpClient &c = *m_chicote->principal;
    c.atualizarOcorrencias(this, 9000000001ull, 4, 42, 'O', QStringLiteral("4 Comando expirado"));
    c.getNotificacaoKorvanNaoConcluidas(this);
    c.concluirNotificacoes(this, 17);
    const QByteArray esperado
        = cabecalho('C', Comando::AtualizarOcorrencias, 0)
          + blocoEmOrdem({numero<uint64_t>(9000000001ull), numero<uint32_t>(4),
                          numero<uint32_t>(42), "O", "4 Comando expirado"})
          + cabecalho('C', Comando::GetNotificacaoKorvanNaoConcluidas, 1) + hexa("01 00 00 00")
          + cabecalho('C', Comando::ConcluirNotificacoes, 2) + blocoEmOrdem({numero<uint32_t>(17)});
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    // The command kept in the session holds the values in the order of the call. The character 'O'
    // is stored as its integer code, though it travels as text.
    QCOMPARE(m_chicote->conf.getComando(0).parametros.toList(),
             (QVariantList{qint64(9000000001ll), 4u, 42u, int('O'),
                           QStringLiteral("4 Comando expirado")}));
}

// The text of 600 digits is longer than the request accepts and goes out cut to its first 511,
// with the fields after it intact.
void TesteOcorrenciasNotificacoes::relatorioDePosicoes()
{
    m_chicote->principal->relatorioPosicoes(this, 42, QString(600, QLatin1Char('1')),
                                            QStringLiteral("2024-05-10 14:00:00"), 50);
    const QByteArray pedido = cabecalho('C', Comando::RelatorioPosicoes, 0)
                              + blocoEmOrdem({numero<uint32_t>(42), QByteArray(511, '1'),
                                              "2024-05-10 14:00:00", numero<uint16_t>(50)});
    QCOMPARE(comoHexa(m_par->receber(pedido.size())), comoHexa(pedido));

    QSignalSpy aceito(m_chicote->cmd.get(), &comandos::comandoAceito);
    // A complete line of 26 fields in wire order; the speed, 80, is the second and the city the
    // ninth.
    const QByteArray linha = blocoEmOrdem({"2024-05-10 13:00:00",
                                           numero<uint8_t>(80),
                                           numero<uint8_t>(1),
                                           numero<uint8_t>(0),
                                           numero<uint8_t>(90),
                                           real(-23.5),
                                           real(-46.6),
                                           "SP",
                                           latin1(QStringLiteral("São Paulo")),
                                           "Avenida Paulista",
                                           "Bela Vista",
                                           numero<uint16_t>(1500),
                                           numero<uint8_t>(9),
                                           numero<uint8_t>(0),
                                           numero<uint8_t>(1),
                                           numero<uint16_t>(1800),
                                           "Base",
                                           numero<uint32_t>(123456),
                                           numero<uint32_t>(0),
                                           numero<uint32_t>(0),
                                           "12.6",
                                           "1",
                                           numero<uint32_t>(0),
                                           "21",
                                           "22",
                                           "23"});
    // The second line has just its date and must still become a row. The first acceptance caught
    // is the report's, since the marker's comes after it.
    responder(cabecalho('A', Comando::RelatorioPosicoes, 0)
              + listaDeBlocos({{linha, blocoEmOrdem({"2024-05-10 13:01:00"})}}));
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(Comando::RelatorioPosicoes));
    QCOMPARE(m_chicote->contar("relatorio_posicoes"), 2);
    QCOMPARE(m_chicote->valor("select municipio from relatorio_posicoes where velocidade = 80")
                 .toString(),
             QStringLiteral("São Paulo"));
    // In SQL a null equals neither 0 nor '', so this count of 1 also shows that missing fields are
    // stored as zero and empty text.
    QCOMPARE(m_chicote
                 ->valor("select count(*) from relatorio_posicoes where velocidade = 0 and "
                         "municipio = ''")
                 .toInt(),
             1);
}

VELTO_REGISTRAR_TESTE(TesteOcorrenciasNotificacoes)

} // namespace tst_ocorrenciasnotificacoes

#include "tst_ocorrenciasnotificacoes.moc"
