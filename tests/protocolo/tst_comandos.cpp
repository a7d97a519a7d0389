#include "protocolo/bytes.h"
#include "sessao/cliconf.h"
#include "protocolo/comandos.h"
#include "suporte/executor.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// A translation of the context "comandos" held in memory: finds a text only when its key
// matches byte for byte, as the compiled translations do.
class tradutorMemoria : public QTranslator
{
public:
    QHash<QByteArray, QString> textos;

    bool isEmpty() const override { return false; }
    QString translate(const char *contexto, const char *fonte, const char *, int) const override
    {
        if (qstrcmp(contexto, "comandos") != 0)
            return QString();
        return textos.value(QByteArray(fonte));
    }
};

const QString SEM_DESCRICAO = QStringLiteral("Resposta de comando não definida");

} // namespace

// The dispatcher: its tables, the catalogue of codes and the generic handlers.
class TesteComandos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void todaPosicaoTemTratador();
    void tratadoresGenericosPorCodigo();
    void tratadoresDoLoginEDosEventos();
    void descricoes_data();
    void descricoes();
    void descricoesComHifenSuave();
    void descricaoTraduzidaPelaChaveExata();
    void recusaTraduzidaDoCodigo220_data();
    void recusaTraduzidaDoCodigo220();
    void anexarEntregaAConexao();

private:
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_comandos;
};

void TesteComandos::init()
{
    m_conf = std::make_unique<cliConf>();
    m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
}

void TesteComandos::cleanup()
{
    m_comandos.reset();
    m_conf.reset();
}

void TesteComandos::todaPosicaoTemTratador()
{
    for (uint16_t c = 0; c < comandos::NUM_COMANDOS; ++c) {
        QVERIFY2(m_comandos->tratadorAck(c), qPrintable(QString::number(c)));
        QVERIFY2(m_comandos->tratadorNack(c), qPrintable(QString::number(c)));
    }
    for (uint16_t e = 0; e < comandos::NUM_EVENTOS; ++e)
        QVERIFY(m_comandos->tratadorEvento(e));
    QVERIFY(!m_comandos->tratadorAck(693));
    QVERIFY(!m_comandos->tratadorNack(693));
    QVERIFY(!m_comandos->tratadorEvento(10));
}

void TesteComandos::tratadoresGenericosPorCodigo()
{
    int acksGenericos = 0;
    int nacksGenericos = 0;
    QSet<int> stubsAck;
    QSet<int> stubsNack;
    QSet<int> traduzidos;
    for (uint16_t c = 0; c < comandos::NUM_COMANDOS; ++c) {
        const auto ack = m_comandos->tratadorAck(c);
        const auto nack = m_comandos->tratadorNack(c);
        acksGenericos += ack == &comandos::ack_generico;
        nacksGenericos += nack == &comandos::nack_generico;
        if (ack == &comandos::stub_comando && c <= 466)
            stubsAck << c;
        if (nack == &comandos::stub_comando && c <= 466 && ack != &comandos::stub_comando)
            stubsNack << c;
        if (nack == &comandos::nack_generico_erro_traduzido)
            traduzidos << c;
        if (c >= 467) {
            QVERIFY(ack == &comandos::stub_comando);
            QVERIFY(nack == &comandos::stub_comando);
        }
    }
    QCOMPARE(acksGenericos, 146);
    QCOMPARE(nacksGenericos, 381);
    QCOMPARE(traduzidos, (QSet<int>{220}));
    // Of the 393 codes of the catalogue, these are answered by the stub itself.
    QVERIFY(stubsAck.contains(0) && stubsAck.contains(16) && stubsAck.contains(43)
            && stubsAck.contains(83) && stubsAck.contains(84));
    QVERIFY(!stubsAck.contains(85));
    QCOMPARE(stubsNack, (QSet<int>{365, 374}));
    QVERIFY(m_comandos->tratadorAck(85) == &comandos::ack_report);
    QVERIFY(m_comandos->tratadorNack(85) == &comandos::nack_generico);
    QVERIFY(m_comandos->tratadorEvento(0) == &comandos::stub_comando);
    // Families not in this build yet: their packets end the stream.
    QVERIFY(m_comandos->tratadorAck(27) == &comandos::tratador_indisponivel);
    QVERIFY(m_comandos->tratadorAck(316) == &comandos::tratador_indisponivel);
}

void TesteComandos::tratadoresDoLoginEDosEventos()
{
    const QList<QPair<int, comandos::tratador>> acks{
        {1, &comandos::ack_login},
        {4, &comandos::ack_getClientes},
        {368, &comandos::ack_getClientes},
        {5, &comandos::ack_getVeiculos},
        {6, &comandos::ack_getLastVeiculos},
        {8, &comandos::ack_getAtuadores},
        {15, &comandos::ack_relatorioPosicoes},
        {26, &comandos::ack_getRota},
        {41, &comandos::ack_getPontosReferencia},
        {42, &comandos::ack_getOcorrenciasPendentes},
        {79, &comandos::ack_getMensagensKB60},
        {88, &comandos::ack_getAcaoEmbarcada},
        {113, &comandos::ack_getMensagensVLQR},
        {123, &comandos::ack_getRelatorios2},
        {257, &comandos::ack_getVeiculosGerenciadora},
        {317, &comandos::ack_getMotoristas},
        {318, &comandos::ack_getPermObriFinanceira},
        {338, &comandos::ack_isLoginGerenciadora},
        {345, &comandos::ack_getAutorizacaoChat},
        {363, &comandos::ack_getMacroComTipoKb70},
        {365, &comandos::ack_getVeiculoObriFinanceira},
        {377, &comandos::ack_getNotificacaoKorvan},
        {385, &comandos::ack_getNotificacaoKorvanNaoConcluidas},
        {405, &comandos::ack_getOcoPendVeiooid},
        {410, &comandos::ack_getArea},
        {421, &comandos::ack_getListaIdiomas},
        {422, &comandos::ack_getUserConfigs},
        {450, &comandos::ack_getContexto},
        {466, &comandos::ack_getTokenVideoOcorrencia}};
    for (const auto &[codigo, tratador] : acks)
        QVERIFY2(m_comandos->tratadorAck(static_cast<uint16_t>(codigo)) == tratador,
                 qPrintable(QString::number(codigo)));
    for (int codigo : {1, 42})
        QVERIFY(m_comandos->tratadorNack(static_cast<uint16_t>(codigo)) == &comandos::nack_login);
    for (int codigo : {4, 5, 6, 8, 368})
        QVERIFY(m_comandos->tratadorNack(static_cast<uint16_t>(codigo))
                == &comandos::nack_processaLogin);
    const QList<comandos::tratador> eventos{
        &comandos::stub_comando,      &comandos::evt_atuCliente,    &comandos::evt_atuVeiculo,
        &comandos::evt_remCliente,    &comandos::evt_remVeiculo,    &comandos::evt_posicao,
        &comandos::evt_ocorrencia,    &comandos::evt_atuOcorrencia, &comandos::evt_popup,
        &comandos::evt_notificacao_korvan};
    for (int e = 0; e < eventos.size(); ++e)
        QVERIFY2(m_comandos->tratadorEvento(static_cast<uint16_t>(e)) == eventos.at(e),
                 qPrintable(QString::number(e)));
}

void TesteComandos::descricoes_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("descricao");

    QTest::newRow("1") << 1 << QStringLiteral("Comando de login");
    QTest::newRow("0") << 0 << QStringLiteral("Comando desconhecido");
    QTest::newRow("16 tem texto") << 16 << QStringLiteral("Comando de rastreamento");
    QTest::newRow("129") << 129 << QStringLiteral("Solicitação de grupos de comandos");
    QTest::newRow("334") << 334 << QStringLiteral("Comando de alertas Bramolix Light");
    QTest::newRow("343") << 343 << QStringLiteral("Comando de alertas Korvan Caminhoneiro");
    QTest::newRow("319 sem hífen") << 319
        << QStringLiteral("Comando para obter as últimas senhas do motorista padrão do veículo.");
    QTest::newRow("466") << 466 << QStringLiteral("Comando token de video de ocorrencia");
    QTest::newRow("43") << 43 << SEM_DESCRICAO;
    QTest::newRow("111 sem texto") << 111 << SEM_DESCRICAO;
    QTest::newRow("35 fora do catálogo") << 35 << SEM_DESCRICAO;
    QTest::newRow("467") << 467 << SEM_DESCRICAO;
    QTest::newRow("999") << 999 << SEM_DESCRICAO;
    QTest::newRow("65535") << 65535 << SEM_DESCRICAO;
}

void TesteComandos::descricoes()
{
    QFETCH(int, codigo);
    QFETCH(QString, descricao);
    QCOMPARE(comandos::getDescricaoComando(static_cast<uint16_t>(codigo)), descricao);
}

void TesteComandos::descricoesComHifenSuave()
{
    const QList<int> comHifen{5,   6,   14,  20,  28,  29,  50,  67,  68,  95,
                              156, 211, 212, 215, 222, 257, 269, 278, 284};
    int comTexto = 0;
    QList<int> achados;
    for (uint16_t c = 0; c <= 466; ++c) {
        const QString d = comandos::getDescricaoComando(c);
        if (d != SEM_DESCRICAO)
            ++comTexto;
        if (d.contains(QChar(0x00AD))) {
            achados << c;
            QVERIFY(d.contains(QStringLiteral("í\u00AD")));
        }
    }
    QCOMPARE(comTexto, 280);
    QCOMPARE(achados, comHifen);
    QCOMPARE(comandos::getDescricaoComando(5), QStringLiteral("Comando de veí\u00ADculos"));
}

void TesteComandos::descricaoTraduzidaPelaChaveExata()
{
    tradutorMemoria tradutor;
    tradutor.textos.insert(QByteArray("Comando de veí\xC2\xAD" "culos"), QStringLiteral("Vehicles command"));
    tradutor.textos.insert(QByteArray("Resposta de comando não definida"),
                           QStringLiteral("Undefined command answer"));
    QCoreApplication::installTranslator(&tradutor);
    const QString veiculos = comandos::getDescricaoComando(5);
    const QString indefinida = comandos::getDescricaoComando(43);
    QCoreApplication::removeTranslator(&tradutor);
    QCOMPARE(veiculos, QStringLiteral("Vehicles command"));
    QCOMPARE(indefinida, QStringLiteral("Undefined command answer"));
}

void TesteComandos::recusaTraduzidaDoCodigo220_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("texto do catálogo") << QByteArray("Erro na quantidade de parametros")
                                       << QStringLiteral("Wrong number of parameters");
    QTest::newRow("fora do catálogo") << QByteArray("Macro inexistente")
                                      << QStringLiteral("Macro inexistente");
    QTest::newRow("UTF-8") << QByteArray("Sequ\xC3\xAAncia inv\xC3\xA1lida")
                           << QStringLiteral("Sequência inválida");
}

void TesteComandos::recusaTraduzidaDoCodigo220()
{
    QFETCH(QByteArray, texto);
    QFETCH(QString, esperado);
    tradutorMemoria tradutor;
    tradutor.textos.insert(QByteArray("Erro na quantidade de parametros"),
                           QStringLiteral("Wrong number of parameters"));
    QCoreApplication::installTranslator(&tradutor);

    parLoopback par;
    QVERIFY(par.escutar());
    tcpClient conexao(nullptr, m_conf.get(), m_comandos.get(), tcpClient::Principal);
    conexao.setServPorta(QStringLiteral("127.0.0.1"), par.porta());
    QVERIFY(conexao.conectar());
    QVERIFY(par.aceitar());
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QByteArray pacote = hexa("4E DC 00 04 00 01 00");
    pacote.append(char(texto.size() & 0xFF)).append(char(texto.size() >> 8)).append(texto);
    par.escrever(pacote);
    const bool chegou = recusado.wait(5000);
    QCoreApplication::removeTranslator(&tradutor);
    QVERIFY(chegou);
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(220));
    QCOMPARE(recusado.at(0).at(2).toString(), esperado);
}

void TesteComandos::anexarEntregaAConexao()
{
    parLoopback par;
    QVERIFY(par.escutar());
    tcpClient conexao(nullptr, m_conf.get(), m_comandos.get(), tcpClient::Temporaria);
    conexao.setServPorta(QStringLiteral("127.0.0.1"), par.porta());
    QVERIFY(conexao.conectar());
    QVERIFY(par.aceitar());
    QSignalSpy pronta(m_comandos.get(), &comandos::reportOk);
    par.escrever(hexa("41 55 00 2A 00"));
    QVERIFY(pronta.wait(5000));
    QCOMPARE(pronta.at(0).at(0).value<uint16_t>(), uint16_t(42));
    QCOMPARE(pronta.at(0).at(1).value<tcpClient *>(), &conexao);
    QCOMPARE(conexao.getUltimoComando(), uint16_t(85));
}

VELTO_REGISTRAR_TESTE(TesteComandos)
#include "tst_comandos.moc"
