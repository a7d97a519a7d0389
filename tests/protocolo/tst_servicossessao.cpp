/*
 * Connects a client object to a loopback peer played by the test and checks both directions of the
 * session protocol. Requests are compared as raw bytes on the peer's side; answers are written
 * from that side, and the tests then look at the signals of cmd and principal, the values in conf
 * or the rows in the tables. The connection from init() has to be up before either direction
 * works. Answers usually go through responder(), which returns once a marker packet behind them
 * has been accepted, so the checks that follow need no waiting.
 */
#include "comum/comando.h"
#include "protocolo/bytes.h"
#include "protocolo/chicotelogin.h"
#include "protocolo/montagemteste.h"
#include "protocolo/parloopback.h"
#include "sessao/userconfigs.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_servicossessao {

using namespace montagem;

// The session services: their requests byte for byte and their answers fed byte for byte.
class TesteServicosSessao : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pedidosByteAByte_data();
    void pedidosByteAByte();
    void configuracaoDoUsuario_data();
    void configuracaoDoUsuario();
    void contexto_data();
    void contexto();
    void tokenDeVideoInteiroEForaDoLog();
    void gerenciadora_data();
    void gerenciadora();
    void veiculosDaGerenciadora();
    void servicosContratadosSemRepetir();
    void idiomasSubstituemATabela_data();
    void idiomasSubstituemATabela();
    void idiomasCortadosNaoDeixamTransacao();

private:
    // Sends the answer and waits for the answer after it, so the first was handled.
    void responder(const QByteArray &resposta);

    std::unique_ptr<chicoteLogin> m_chicote;
    std::unique_ptr<parLoopback> m_par;
};

void TesteServicosSessao::init()
{
    m_chicote = std::make_unique<chicoteLogin>(0);
    m_par = std::make_unique<parLoopback>();
    // The order is fixed: listening gives porta() a port to report, the client then connects to
    // it, and the peer can accept only after that.
    QVERIFY(m_par->escutar());
    m_chicote->principal->setServPorta(QStringLiteral("127.0.0.1"), m_par->porta());
    QVERIFY(m_chicote->principal->conectar());
    QVERIFY(m_par->aceitar());
}

void TesteServicosSessao::cleanup()
{
    m_chicote.reset();
    m_par.reset();
}

void TesteServicosSessao::responder(const QByteArray &resposta)
{
    QSignalSpy marcador(m_chicote->cmd.get(), &comandos::comandoAceito);
    // One write carries both packets, and the client takes them in order, so accepting the marker
    // means it is past the answer.
    m_par->escrever(resposta + cabecalho('A', Comando::Bloquear, 0xBEEF) + blocoEmOrdem({}));
    // The answer under test may emit comandoAceito too, hence the look at the last ticket and not
    // at the count; tested answers must not use ticket 0xBEEF. isEmpty() guards last(), which
    // needs a non-empty list. A timeout returns from responder() only, so the calling test is
    // marked failed but still runs on.
    QTRY_VERIFY(!marcador.isEmpty() && marcador.last().at(1).value<uint16_t>() == 0xBEEF);
}

void TesteServicosSessao::pedidosByteAByte_data()
{
    QTest::addColumn<int>("pedido");
    QTest::addColumn<QByteArray>("esperado");
    // A request with no arguments still carries one parameter: count 1, index 0 and a two-byte
    // length of zero.
    const QByteArray vazio = hexa("01 00 00 00");
    // Each row runs on a new client, so its first request has ticket 0.
    QTest::newRow("isLoginGerenciadora")
        << 0 << cabecalho('C', Comando::IsLoginGerenciadora, 0) + vazio;
    QTest::newRow("getVeiculosGerenciadora")
        << 1 << cabecalho('C', Comando::GetVeiculosGerenciadora, 0) + vazio;
    QTest::newRow("getListaIdiomas") << 2 << cabecalho('C', Comando::GetListaIdiomas, 0) + vazio;
    QTest::newRow("registraLogout") << 3 << cabecalho('C', Comando::RegistraLogout, 0) + vazio;
    // setUserConfigs() takes no values from the caller: language 2 and the time zone come from
    // UserConfigs, filled at the start of the test.
    QTest::newRow("setUserConfigs")
        << 4
        << cabecalho('C', Comando::SetUserConfigs, 0)
               + blocoEmOrdem({numero<uint16_t>(2), "America/Sao_Paulo"});
    // The test passes a date of 600 characters and 511 are expected, so the client must cut the
    // text instead of refusing it. The name travels as Latin-1, with one byte for ã.
    QTest::newRow("logDesconexao com data longa")
        << 5
        << cabecalho('C', Comando::LogDesconexao, 0)
               + blocoEmOrdem({"operador", latin1(QStringLiteral("joão")), numero<uint32_t>(5),
                               numero<uint32_t>(9), QByteArray(511, '2'), numero<uint8_t>(3),
                               "10.0.0.7"});
    // The number 394 given to getInfoSemParametro() goes out as the command code, which has to
    // match GetRotogramas.
    QTest::newRow("getInfoSemParametro 394")
        << 6 << cabecalho('C', Comando::GetRotogramas, 0) + vazio;
    QTest::newRow("getTokenVideoOcorrencia")
        << 7 << cabecalho('C', Comando::GetTokenVideoOcorrencia, 0) + vazio;
}

void TesteServicosSessao::pedidosByteAByte()
{
    QFETCH(int, pedido);
    QFETCH(QByteArray, esperado);
    UserConfigs::instancia().setIdioma(
        stIdioma(2, QStringLiteral("pt_BR"), QStringLiteral("Português")));
    UserConfigs::instancia().setTimeZone(QStringLiteral("America/Sao_Paulo"));
    tcpClient &c = *m_chicote->principal;
    switch (pedido) {
    case 0:
        c.isLoginGerenciadora(this);
        break;
    case 1:
        c.getVeiculosGerenciadora(this);
        break;
    case 2:
        c.getListaIdiomas(this);
        break;
    case 3:
        c.registraLogout(this);
        break;
    case 4:
        c.setUserConfigs(this);
        break;
    case 5:
        c.logDesconexao(this, QStringLiteral("operador"), QStringLiteral("joão"), 5, 9,
                        QString(600, QLatin1Char('2')), 3, QStringLiteral("10.0.0.7"));
        break;
    case 6:
        c.getInfoSemParametro(this, 394);
        break;
    case 7:
        c.getTokenVideoOcorrencia(this);
        break;
    }
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    // The client also files the request under its ticket, together with the object that made it.
    QCOMPARE(m_chicote->conf.getComando(0).solicitante, static_cast<QObject *>(this));
}

void TesteServicosSessao::configuracaoDoUsuario_data()
{
    QTest::addColumn<QByteArray>("resposta");
    QTest::addColumn<bool>("emite");
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("fuso");
    QTest::newRow("fuso dado") << blocoEmOrdem({numero<uint16_t>(3), "America/Sao_Paulo"}) << true
                               << 3 << "America/Sao_Paulo";
    // The text "0" stands for no time zone and must arrive as an empty string.
    QTest::newRow("\"0\" é nenhum") << blocoEmOrdem({numero<uint16_t>(1), "0"}) << true << 1 << "";
    // Without the time zone the answer is not delivered as configuration and shows up as
    // novoEvento; the last two columns are then not compared.
    QTest::newRow("falta o fuso") << blocoEmOrdem({numero<uint16_t>(1)}) << false << 0 << "";
}

void TesteServicosSessao::configuracaoDoUsuario()
{
    QFETCH(QByteArray, resposta);
    QFETCH(bool, emite);
    QFETCH(int, idioma);
    QFETCH(QString, fuso);
    QSignalSpy configuracao(m_chicote->cmd.get(), &comandos::tratarConfiguracoesLogin);
    QSignalSpy inesperada(m_chicote->principal.get(), &tcpClient::novoEvento);
    responder(cabecalho('A', Comando::GetUserConfigs, 1) + resposta);
    QCOMPARE(configuracao.count(), emite ? 1 : 0);
    QCOMPARE(inesperada.count(), emite ? 0 : 1);
    if (emite) {
        QCOMPARE(configuracao.at(0).at(0).value<uint16_t>(), uint16_t(idioma));
        QCOMPARE(configuracao.at(0).at(1).toString(), fuso);
    }
}

void TesteServicosSessao::contexto_data()
{
    QTest::addColumn<int>("contexto");
    QTest::addColumn<bool>("avisoLigado");
    QTest::addColumn<int>("lookAndFeel");
    QTest::addColumn<bool>("avisa");
    // The notice needs three things at once: context 4, the notice setting on, and a look and feel
    // other than 3. Each of the next three rows breaks just one of them.
    QTest::newRow("misto, aviso ligado, aparência 2") << 4 << true << 2 << true;
    QTest::newRow("misto, já na aparência 3") << 4 << true << 3 << false;
    QTest::newRow("misto, aviso desligado") << 4 << false << 2 << false;
    QTest::newRow("contexto 3") << 3 << true << 2 << false;
    QTest::newRow("contexto 1") << 1 << true << 1 << false;
}

void TesteServicosSessao::contexto()
{
    QFETCH(int, contexto);
    QFETCH(bool, avisoLigado);
    QFETCH(int, lookAndFeel);
    QFETCH(bool, avisa);
    m_chicote->conf.setNotificaLf(avisoLigado);
    m_chicote->conf.setLookAndFeel(uint16_t(lookAndFeel));
    QSignalSpy trata(m_chicote->cmd.get(), &comandos::tratarLookAndFeel);
    QSignalSpy aviso(m_chicote->cmd.get(), &comandos::notificarLookAndFeel);
    responder(cabecalho('A', Comando::GetContexto, 1)
              + blocoEmOrdem({numero<uint16_t>(uint16_t(contexto))}));
    QCOMPARE(trata.count(), 1);
    QCOMPARE(trata.at(0).at(0).value<uint16_t>(), uint16_t(contexto));
    QCOMPARE(aviso.count(), avisa ? 1 : 0);
}

void TesteServicosSessao::tokenDeVideoInteiroEForaDoLog()
{
    const QByteArray token(2048, 'k');
    QSignalSpy atualizado(&m_chicote->conf, &cliConf::sigVideoTokenAtualizado);
    QSignalSpy aceito(m_chicote->cmd.get(), &comandos::comandoAceito);
    CapturaLog log;
    // Written without responder(), because comandoAceito must be counted once here and the marker
    // would add a second.
    m_par->escrever(
        cabecalho('A', Comando::GetTokenVideoOcorrencia, 33)
        + blocoEmOrdem({token, "Bearer", numero<uint32_t>(3600), "https://video.exemplo/"}));
    QTRY_COMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(Comando::GetTokenVideoOcorrencia));
    QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), uint16_t(33));
    QCOMPARE(atualizado.count(), 1);
    QCOMPARE(m_chicote->conf.videoToken(), QString::fromLatin1(token));
    QCOMPARE(m_chicote->conf.videoTipo(), QStringLiteral("Bearer"));
    QCOMPARE(m_chicote->conf.videoExpira(), 3600u);
    QCOMPARE(m_chicote->conf.videoEndpoint(), QStringLiteral("https://video.exemplo/"));
    QVERIFY(log.texto().contains(QStringLiteral("token(len=2048)")));
    // The token is one repeated letter, so a logged piece of eight or more characters would be
    // caught wherever it was taken from.
    QVERIFY(!log.texto().contains(QStringLiteral("kkkkkkkk")));
}

void TesteServicosSessao::gerenciadora_data()
{
    QTest::addColumn<QByteArray>("resposta");
    QTest::addColumn<bool>("gerenciadora");
    // Just the value 1 sets the flag; 2 and a missing value both clear it.
    QTest::newRow("1") << blocoEmOrdem({numero<uint32_t>(1)}) << true;
    QTest::newRow("2") << blocoEmOrdem({numero<uint32_t>(2)}) << false;
    QTest::newRow("sem valor") << blocoEmOrdem({}) << false;
}

void TesteServicosSessao::gerenciadora()
{
    QFETCH(QByteArray, resposta);
    QFETCH(bool, gerenciadora);
    // Starts from the opposite value, so the check passes only if the answer wrote the flag, also
    // when it brings no value.
    m_chicote->conf.setLoginGerenciadora(!gerenciadora);
    responder(cabecalho('A', Comando::IsLoginGerenciadora, 1) + resposta);
    QCOMPARE(m_chicote->conf.isLoginGerenciadora(), gerenciadora);
}

void TesteServicosSessao::veiculosDaGerenciadora()
{
    responder(cabecalho('A', Comando::GetVeiculosGerenciadora, 1)
              + listaDeBlocos({{blocoEmOrdem({numero<uint32_t>(10), "ABC1D23",
                                              latin1(QStringLiteral("Transportes São João"))}),
                                blocoEmOrdem({numero<uint32_t>(11), "XYZ-9876"})}}));
    QCOMPARE(m_chicote->contar("veiculo_gerenciadora"), 2);
    QCOMPARE(m_chicote->valor("select veigclinome from veiculo_gerenciadora where veigoid = 10")
                 .toString(),
             QStringLiteral("Transportes São João"));
    // The second block has no name. It must read as empty and not keep Transportes São João from
    // the block before.
    QCOMPARE(m_chicote->valor("select veigclinome from veiculo_gerenciadora where veigoid = 11")
                 .toString(),
             QString());
}

void TesteServicosSessao::servicosContratadosSemRepetir()
{
    QSignalSpy pronto(m_chicote->cmd.get(), &comandos::getVeiculoObriFinanceiraOk);
    responder(cabecalho('A', Comando::GetPermObriFinanceira, 1)
              + listaDeBlocos({{blocoEmOrdem({numero<uint32_t>(5), numero<uint32_t>(1),
                                              numero<uint32_t>(10), numero<uint8_t>(1)})}}));
    // The three blocks sent here hold two different items, since the first two are equal. With the
    // row from the first answer that makes 1 + 2 = 3 rows, so this answer adds to the table and
    // does not replace it.
    responder(cabecalho('A', Comando::GetVeiculoObriFinanceira, 2)
              + listaDeBlocos({{blocoEmOrdem({numero<uint32_t>(5), numero<uint32_t>(2)}),
                                blocoEmOrdem({numero<uint32_t>(5), numero<uint32_t>(2)})},
                               {blocoEmOrdem({numero<uint32_t>(6), numero<uint32_t>(2)})}}));
    QCOMPARE(pronto.count(), 1);
    // The store keeps one row per vehicle, item and action: the repeated item is not added.
    QCOMPARE(m_chicote->contar("obrigacao_financeira"), 3);
    QCOMPARE(m_chicote
                 ->valor("select atgoid from obrigacao_financeira where veioid = 5 and "
                         "obroid = 1")
                 .toInt(),
             10);
}

void TesteServicosSessao::idiomasSubstituemATabela_data()
{
    QTest::addColumn<QByteArray>("resposta");
    QTest::addColumn<int>("linhas");
    QTest::newRow("duas linhas") << listaDeBlocos(
        {{blocoEmOrdem({numero<uint16_t>(2), "pt_BR", latin1(QStringLiteral("Português"))}),
          blocoEmOrdem({numero<uint16_t>(3), "es_AR"})}})
                                 << 2;
    QTest::newRow("lista vazia") << listaDeBlocos({}) << 0;
}

void TesteServicosSessao::idiomasSubstituemATabela()
{
    QFETCH(QByteArray, resposta);
    QFETCH(int, linhas);
    // The old row makes replacement visible: if languages were merely added, the counts would be 3
    // and 1 instead of 2 and 0.
    m_chicote->conf.insIdioma(9, QStringLiteral("xx_XX"), QStringLiteral("Antigo"));
    responder(cabecalho('A', Comando::GetListaIdiomas, 1) + resposta);
    QCOMPARE(m_chicote->contar("idioma"), linhas);
    if (linhas) {
        QCOMPARE(m_chicote->valor("select idinome from idioma where idioid = 2").toString(),
                 QStringLiteral("Português"));
        // The language id and the texts start empty for every element.
        QCOMPARE(m_chicote->valor("select idinome from idioma where idioid = 3").toString(),
                 QString());
    }
}

void TesteServicosSessao::idiomasCortadosNaoDeixamTransacao()
{
    m_chicote->conf.insIdioma(9, QStringLiteral("xx_XX"), QStringLiteral("Antigo"));
    // Lowers the read limit so that the client gives up on the missing bytes while QTRY_COMPARE is
    // still waiting.
    m_chicote->principal->setTempoLimiteLeitura(200);
    QSignalSpy erro(m_chicote->principal.get(), &QAbstractSocket::errorOccurred);
    const QByteArray inteira
        = cabecalho('A', Comando::GetListaIdiomas, 1)
          + listaDeBlocos({{blocoEmOrdem({numero<uint16_t>(2), "pt_BR", "Portugues"})},
                           {blocoEmOrdem({numero<uint16_t>(3), "es_AR", "Espanol"})}});
    // The cut falls inside the second group, after the first language has arrived whole.
    // responder() would not do here, as its marker would be read as the missing bytes.
    m_par->escrever(inteira.left(inteira.size() - 6));
    QTRY_COMPARE(erro.count(), 1);
    // Still one row, and the old one: neither the clearing of the table nor the first language may
    // remain after the failed read.
    QCOMPARE(m_chicote->contar("idioma"), 1);
    QCOMPARE(m_chicote->valor("select idinome from idioma").toString(), QStringLiteral("Antigo"));
    // No transaction was left open under the session.
    QVERIFY(m_chicote->executar(QStringLiteral("begin")));
    QVERIFY(m_chicote->executar(QStringLiteral("rollback")));
}

VELTO_REGISTRAR_TESTE(TesteServicosSessao)

} // namespace tst_servicossessao

#include "tst_servicossessao.moc"
