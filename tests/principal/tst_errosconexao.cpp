/*
 * Drives a real frmMain against a demo server and checks what each way of losing a connection
 * leaves behind: the box, the top lines of the panel, the login state and the record in the log
 * file. The slots up to fluxoIlegivelNosEventos form one story and depend on their order, because
 * they share the window, the configuration, the dialog responder and demo.log. conexaoRecusada
 * creates the window and the first record, and later slots log in again with entrar() and find the
 * record still pending. The remaining slots build their own window and configuration and call the
 * error handlers directly.
 */
#include "comum/arquivoprivado.h"
#include "principal/frmmain.h"
#include "principal/frmprogresso.h"
#include "principal/operadorlogin.h"
#include "principal/painel.h"
#include "principal/semlogin.h"
#include "principal/servidordemo.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString TEXTO_RECUSADA = QStringLiteral(
    "Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.");
const QString TEXTO_ENCERRADA = QStringLiteral("Conexão encerrada pelo servidor.");
const QString TEXTO_ILEGIVEL
    = QStringLiteral("A conexão com o servidor foi perdida: dados inválidos recebidos.");
// The title is also the key by which the responder is told which box to answer and by which
// vistosCom counts boxes.
const QString TITULO_FALHA = QStringLiteral("Falha na conexão");

// Listening on port 0 lets the system choose a free port. The number is read before the local
// server is destroyed, which closes the listener, so the client then finds nobody there and is
// refused.
quint16 portaFechada()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    return servidor.serverPort();
}

// A disconnection log, in the user's private folder where the client keeps it.
QString arquivoLog(const QString &nome)
{
    return QDir(arquivoPrivado::pasta()).filePath(nome);
}

// A file that cannot be opened reads as empty. Callers then take fields with value(n), which gives
// an empty array when the field does not exist, so a missing log fails the comparison instead of
// an index check.
QByteArray conteudo(const QString &nome)
{
    QFile entrada(arquivoLog(nome));
    return entrada.open(QIODevice::ReadOnly) ? entrada.readAll() : QByteArray();
}

// The responder keeps every box it has seen, so this is a running total over the shared
// responder's life: 1 after the first refusal, 2 after the second.
int vistosCom(const RespondedorDialogos &respondedor, const QString &titulo)
{
    int quantos = 0;
    for (const auto &visto : respondedor.vistos())
        quantos += visto.titulo == titulo ? 1 : 0;
    return quantos;
}

} // namespace

// Connection errors of a session and the disconnection log sent at the next login.
class TesteErrosConexao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        // conexaoRecusada later looks for stray logs in the current directory, so that directory
        // must start as an empty one belonging to this run.
        QDir::setCurrent(m_pasta.path());
        // Its logins offer a stored time zone, which the tests decline.
        QVERIFY(m_servidor.iniciar(3, {QStringLiteral("--oferecer-fuso")}));
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        m_servidor.apontar(m_conf);
        // The option has to be turned on here. opcaoDesligada relies on a new cliConf leaving it
        // off.
        m_conf.setEnviarLogConexao(true);
        servidorDemo::guardar(m_conf);
    }

    // One box, two bold lines, the session ended and its record written.
    void conexaoRecusada()
    {
        // This port stays in m_conf for segundaFalhaTambemEncerra too;
        // registroEnviadoNoLoginSeguinte points the configuration back at the server.
        m_conf.setPorta(portaFechada());
        servidorDemo::guardar(m_conf);
        // Both answers are queued before the window exists, because its constructor already runs
        // the login and shows the failure box. The checks below therefore need no waiting.
        m_operador.entrar(QStringLiteral("demo"), QStringLiteral("demo"));
        m_respondedor.responder(TITULO_FALHA, QStringLiteral("OK"));
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);

        QCOMPARE(vistosCom(m_respondedor, TITULO_FALHA), 1);
        QCOMPARE(m_respondedor.vistos().last().texto, TEXTO_RECUSADA);
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        // The newest messages are at the top of the panel, which is why later tests read only the
        // first two lines even after several sessions.
        const QStringList linhas = painel::linhas(*m_janela);
        QCOMPARE(linhas.mid(0, 2),
                 (QStringList{TEXTO_RECUSADA, QStringLiteral("Falha na conexão.")}));
        // Counting over the whole panel catches a failure reported twice, which the first two
        // lines alone would not show.
        QCOMPARE(linhas.count(QStringLiteral("Falha na conexão.")), 1);
        QVERIFY(painel::negrito(*m_janela, QStringLiteral("Falha na conexão.")));
        QVERIFY(painel::negrito(*m_janela, TEXTO_RECUSADA));
        QVERIFY(!linhas.contains(QStringLiteral("Login cancelado")));

        const QByteArray linha = conteudo(QStringLiteral("demo.log"));
        // Never in the current directory, which another account may share.
        QVERIFY(QDir::current().entryList({QStringLiteral("*.log")}, QDir::Files).isEmpty());
        QVERIFY(!linha.contains('\n'));
        // Each field is closed by a bar, so six fields split into seven pieces and the last one is
        // empty. For example, "operador|demo|1|2|2024-01-01 00:00|260|" has the date at index 4
        // and the error sum at index 5.
        QVERIFY(linha.endsWith('|'));
        const QList<QByteArray> campos = linha.split('|');
        QCOMPARE(campos.size(), 7);
        QCOMPARE(campos.at(0), QByteArray("operador"));
        QCOMPARE(campos.at(1), QByteArray("demo"));
        // 4 is the code of a refusal on the main connection, as in the "recusada" row of
        // textosECodigos_data.
        QCOMPARE(campos.at(5), QByteArray("4"));
        QVERIFY(QDateTime::fromString(QString::fromLatin1(campos.at(4)),
                                      QStringLiteral("yyyy-MM-dd hh:mm"))
                    .isValid());
        // Kept so that the next tests can prove the file unchanged and compare the packet with it
        // field by field.
        m_registro = linha;
    }

    // A second failed attempt, with no acceptance between them, also shows its box and ends;
    // the first session's record stays pending in the file.
    void segundaFalhaTambemEncerra()
    {
        m_operador.entrar(QStringLiteral("demo"), QStringLiteral("demo"));
        m_respondedor.responder(TITULO_FALHA, QStringLiteral("OK"));
        // logar() works both ways: on a logged-out window it starts a login, and on a logged-in
        // one it ends the session, which is how sair() uses it.
        m_janela->logar();
        QCOMPARE(vistosCom(m_respondedor, TITULO_FALHA), 2);
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        // A progress window left visible would mean that the failed attempt did not finish its
        // cleaning up.
        for (const frmProgresso *progresso : m_janela->findChildren<frmProgresso *>())
            QVERIFY(!progresso->isVisible());
        QCOMPARE(conteudo(QStringLiteral("demo.log")), m_registro);
    }

    // The next completed login sends the pending record as command 258.
    void registroEnviadoNoLoginSeguinte()
    {
        m_servidor.apontar(m_conf);
        entrar();
        // Exactly one, since the two refused attempts never reached this server.
        QTRY_COMPARE(m_servidor.pacotes(QStringLiteral("C"), 258).size(), 1);
        const QList<QJsonObject> enviados = m_servidor.pacotes(QStringLiteral("C"), 258);
        const QList<QByteArray> campos = m_registro.split('|');
        const QJsonObject &pacote = enviados.first();
        QCOMPARE(servidorDemo::parametro(pacote, 0), campos.at(0));
        QCOMPARE(servidorDemo::parametro(pacote, 1), campos.at(1));
        // Fields 2 and 3 are decimal text in the file but four bytes in the packet, low byte
        // first. They are zero for the refused session, while a "1" arrives as 01 00 00 00 in the
        // next test.
        QCOMPARE(servidorDemo::parametro(pacote, 2), QByteArray(4, '\0'));
        QCOMPARE(servidorDemo::parametro(pacote, 3), QByteArray(4, '\0'));
        QCOMPARE(servidorDemo::parametro(pacote, 4), campos.at(4));
        // The sum also changes form: the text "4" in the file becomes a single byte of value 4.
        QCOMPARE(servidorDemo::parametro(pacote, 5), QByteArray(1, '\x04'));
        QCOMPARE(servidorDemo::parametro(pacote, 6), QByteArray());
        // The file stays.
        QCOMPARE(conteudo(QStringLiteral("demo.log")), m_registro);
    }

    // A sum too large for its 8 bits is sent as the largest it can carry.
    void somaGrandeEnviadaSaturada()
    {
        // The window is still logged in from the previous test, and only a new login sends the
        // pending record.
        sair();
        QFile arquivo(arquivoLog(QStringLiteral("demo.log")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write("operador|demo|1|2|2024-01-01 00:00|260|");
        // Closing flushes the hand-made record to disk before the login reads it.
        arquivo.close();
        entrar();
        // One packet from the previous test and one from this login.
        QTRY_COMPARE(m_servidor.pacotes(QStringLiteral("C"), 258).size(), 2);
        const QJsonObject pacote = m_servidor.pacotes(QStringLiteral("C"), 258).last();
        QCOMPARE(servidorDemo::parametro(pacote, 2), QByteArray::fromHex("01000000"));
        // 260 does not fit in one byte. Cut to its low 8 bits it would arrive as 260 - 256 = 4,
        // which reads as a refused connection, so 255 is expected instead.
        QCOMPARE(servidorDemo::parametro(pacote, 5), QByteArray(1, '\xff'));
    }

    // The whole session ends in the turn that sees the loss, before the operator reads the
    // box: the events connection is closed, no timer of the session can write any more, and
    // one box is shown.
    void conexaoPrincipalEncerradaPeloServidor()
    {
        const auto logins = m_servidor.pacotes(QStringLiteral("L"), 1);
        // Each login leaves two packets, the main connection's first and the events connection's
        // second. With two logins so far the list has four entries, and index 4 - 2 = 2 is the
        // current main connection.
        const int principal = logins.at(logins.size() - 2).value(QStringLiteral("conexao")).toInt();
        const auto *eventos = m_janela->findChild<tcpClient *>(QStringLiteral("tcpClientEventos"));
        const auto *keepAlive = m_janela->findChild<QTimer *>(QStringLiteral("timerKeepAlive"));
        QVERIFY(eventos && keepAlive);
        // Both must be alive beforehand, or finding them stopped later would prove nothing.
        QCOMPARE(eventos->state(), QAbstractSocket::ConnectedState);
        QVERIFY(keepAlive->isActive());
        // These three start at the opposite of what is expected, so a probe that never sees the
        // box fails the test. They are declared before the timer, which is therefore destroyed
        // first and cannot write to them afterwards.
        bool caixaVista = false;
        QAbstractSocket::SocketState eventosNaCaixa = QAbstractSocket::ConnectedState;
        bool keepAliveNaCaixa = true;
        QTimer sonda;
        // The state must be sampled while the box is still open, and the test's own code is only
        // resumed later. The probe runs inside the box's nested event loop and records the first
        // sighting only.
        connect(&sonda, &QTimer::timeout, this, [&] {
            const auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (caixaVista || !caixa || caixa->windowTitle() != TITULO_FALHA)
                return;
            caixaVista = true;
            eventosNaCaixa = eventos->state();
            keepAliveNaCaixa = keepAlive->isActive();
        });
        // A zero interval fires on every pass of the event loop, so the box is caught even though
        // it is answered automatically.
        sonda.start(0);
        const int vistos = m_respondedor.vistos().size();
        m_respondedor.responder(TITULO_FALHA, QStringLiteral("OK"));
        QVERIFY(m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("fechar")},
                                    {QStringLiteral("conexao"), principal}}));
        QTRY_COMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        QVERIFY(caixaVista);
        QCOMPARE(eventosNaCaixa, QAbstractSocket::UnconnectedState);
        QVERIFY(!keepAliveNaCaixa);
        // Boxes of any title count here, so a second one about the events connection would also
        // fail.
        QCOMPARE(m_respondedor.vistos().size(), vistos + 1);
        QCOMPARE(m_respondedor.vistos().last().texto, TEXTO_ENCERRADA);
        QCOMPARE(painel::linhas(*m_janela).mid(0, 2),
                 (QStringList{TEXTO_ENCERRADA, QStringLiteral("Falha na conexão.")}));
        const QList<QByteArray> campos = conteudo(QStringLiteral("demo.log")).split('|');
        QCOMPARE(campos.value(5), QByteArray("1"));
        // The last answer the main connection dispatched.
        QVERIFY(campos.value(2).toUInt() != 0);
    }

    // The events connection's errors end the session without a box.
    void conexaoEventosEncerradaPeloServidor()
    {
        entrar();
        // Counted after entrar(), because the dialogs answered during the login are in the list
        // too.
        const int vistos = m_respondedor.vistos().size();
        const auto logins = m_servidor.pacotes(QStringLiteral("L"), 1);
        const int eventos = logins.last().value(QStringLiteral("conexao")).toInt();
        QVERIFY(m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("fechar")},
                                    {QStringLiteral("conexao"), eventos}}));
        QTRY_COMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        QCOMPARE(m_respondedor.vistos().size(), vistos);
        QCOMPARE(painel::linhas(*m_janela).mid(0, 2),
                 (QStringList{TEXTO_ENCERRADA, QStringLiteral("Falha na segunda conexão.")}));
        QVERIFY(painel::negrito(*m_janela, QStringLiteral("Falha na segunda conexão.")));
        // The same closing by the server is 1 on the main connection and 16 on the events
        // connection.
        QCOMPARE(conteudo(QStringLiteral("demo.log")).split('|').value(5), QByteArray("16"));
    }

    // A stream the client cannot read is closed by the client, not by the server: the
    // operator reads the client's reason and the log records an error of another kind.
    void fluxoIlegivelNaPrincipal()
    {
        entrar();
        const auto logins = m_servidor.pacotes(QStringLiteral("L"), 1);
        const int principal = logins.at(logins.size() - 2).value(QStringLiteral("conexao")).toInt();
        m_respondedor.responder(TITULO_FALHA, QStringLiteral("OK"));
        QVERIFY(m_servidor.falha(QStringLiteral("lixo"), principal));
        QTRY_COMPARE(m_janela->estadoLogin(), 0);
        QCOMPARE(m_respondedor.vistos().last().titulo, TITULO_FALHA);
        QCOMPARE(m_respondedor.vistos().last().texto, TEXTO_ILEGIVEL);
        QCOMPARE(painel::linhas(*m_janela).mid(0, 2),
                 (QStringList{TEXTO_ILEGIVEL, QStringLiteral("Falha na conexão.")}));
        QVERIFY(!painel::linhas(*m_janela).mid(0, 2).contains(TEXTO_ENCERRADA));
        // 8 stands for errors other than refused, closed and host not found; a closing by the
        // server would have given 1.
        QCOMPARE(conteudo(QStringLiteral("demo.log")).split('|').value(5), QByteArray("8"));
    }

    void fluxoIlegivelNosEventos()
    {
        // Taken before the login, since the login itself sends one more record.
        const int registros = m_servidor.pacotes(QStringLiteral("C"), 258).size();
        entrar();
        // The record of the previous session goes to the server with the login.
        QTRY_COMPARE(m_servidor.pacotes(QStringLiteral("C"), 258).size(), registros + 1);
        QCOMPARE(servidorDemo::parametro(m_servidor.pacotes(QStringLiteral("C"), 258).last(), 5),
                 QByteArray(1, '\x08'));
        const int vistos = m_respondedor.vistos().size();
        const auto logins = m_servidor.pacotes(QStringLiteral("L"), 1);
        const int eventos = logins.last().value(QStringLiteral("conexao")).toInt();
        QVERIFY(m_servidor.falha(QStringLiteral("lixo"), eventos));
        QTRY_COMPARE(m_janela->estadoLogin(), 0);
        QCOMPARE(m_respondedor.vistos().size(), vistos);
        QCOMPARE(painel::linhas(*m_janela).mid(0, 2),
                 (QStringList{TEXTO_ILEGIVEL, QStringLiteral("Falha na segunda conexão.")}));
        QCOMPARE(conteudo(QStringLiteral("demo.log")).split('|').value(5), QByteArray("8"));
    }

    // Each row gives the text and the code expected from each connection. For the three named
    // errors the events code is 16 times the main one (1 and 16, 2 and 32, 4 and 64), while any
    // other error is 8 on both.
    void textosECodigos_data()
    {
        QTest::addColumn<int>("erro");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("principal");
        QTest::addColumn<QByteArray>("eventos");
        QTest::newRow("recusada") << int(QAbstractSocket::ConnectionRefusedError) << TEXTO_RECUSADA
                                  << QByteArray("4") << QByteArray("64");
        QTest::newRow("encerrada") << int(QAbstractSocket::RemoteHostClosedError) << TEXTO_ENCERRADA
                                   << QByteArray("1") << QByteArray("16");
        QTest::newRow("naoEncontrado")
            << int(QAbstractSocket::HostNotFoundError)
            << QStringLiteral("Servidor não encontrado. Por favor verifique o servidor e a porta.")
            << QByteArray("2") << QByteArray("32");
        // The handlers are called without a socket having failed, and "Unknown error" is what Qt
        // reports for a device with no error set.
        QTest::newRow("outro") << int(QAbstractSocket::SocketTimeoutError)
                               << QStringLiteral("O seguinte erro ocorreu: Unknown error.")
                               << QByteArray("8") << QByteArray("8");
    }

    // Runs each row through both handlers, in separate scopes with their own window. The logins
    // differ by prefix and row, as in p-recusada and e-recusada, so every case writes a new file
    // and no pending record from another case stands in its place.
    void textosECodigos()
    {
        QFETCH(int, erro);
        QFETCH(QString, texto);
        QFETCH(QByteArray, principal);
        QFETCH(QByteArray, eventos);
        const auto tipo = static_cast<QAbstractSocket::SocketError>(erro);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        {
            cliConf conf;
            conf.setLogin(QStringLiteral("p-") + tag);
            conf.setEnviarLogConexao(true);
            servidorDemo::guardar(conf);
            SemLogin semLogin;
            frmMain janela(&conf, qApp);
            RespondedorDialogos respondedor;
            respondedor.responder(TITULO_FALHA, QStringLiteral("OK"));
            janela.loginErro(tipo);
            // value(0) turns a box that never appeared into a failed comparison with an empty
            // text.
            QCOMPARE(respondedor.vistos().value(0).texto, texto);
            QCOMPARE(painel::linhas(janela).value(0), texto);
            QCOMPARE(conteudo(QStringLiteral("p-%1.log").arg(tag)).split('|').value(5), principal);
        }
        {
            cliConf conf;
            conf.setLogin(QStringLiteral("e-") + tag);
            conf.setEnviarLogConexao(true);
            servidorDemo::guardar(conf);
            SemLogin semLogin;
            frmMain janela(&conf, qApp);
            // No answer is queued for this window, because errors of the events connection show no
            // box.
            janela.loginErroRec(tipo);
            QCOMPARE(painel::linhas(janela).mid(0, 2),
                     (QStringList{texto, QStringLiteral("Falha na segunda conexão.")}));
            QCOMPARE(conteudo(QStringLiteral("e-%1.log").arg(tag)).split('|').value(5), eventos);
        }
    }

    // With the option off nothing is written and nothing is sent.
    void opcaoDesligada()
    {
        cliConf conf;
        m_servidor.apontar(conf);
        conf.setLogin(QStringLiteral("desligado"));
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QSignalSpy enviado(&janela, &frmMain::logDesconexao);
        janela.loginErroRec(QAbstractSocket::RemoteHostClosedError);
        QVERIFY(!QFile::exists(arquivoLog(QStringLiteral("desligado.log"))));
        // Finishing a login is the moment a pending record would be sent, so the spy must stay at
        // zero after it.
        janela.loginFinalizado(true);
        QCOMPARE(enviado.count(), 0);
    }

    // A login that cannot name a file in the working directory writes nowhere; the ending
    // goes on.
    void loginQueNaoNomeiaArquivo()
    {
        QTemporaryDir pasta;
        const QString anterior = QDir::currentPath();
        QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("trabalho")));
        // Working one level down keeps a stray file detectable: from trabalho, "../fora" with
        // ".log" added leads to fora.log in the temporary folder, which is checked below and
        // removed with it.
        QDir::setCurrent(pasta.filePath(QStringLiteral("trabalho")));
        cliConf conf;
        conf.setLogin(QStringLiteral("../fora"));
        conf.setEnviarLogConexao(true);
        servidorDemo::guardar(conf);
        {
            SemLogin semLogin;
            frmMain janela(&conf, qApp);
            janela.loginErroRec(QAbstractSocket::RemoteHostClosedError);
            QCOMPARE(janela.estadoLogin(), frmMain::Deslogado);
        }
        // Restored before the last two checks, which leave the slot when they fail, and before the
        // temporary folder is deleted.
        QDir::setCurrent(anterior);
        QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("fora.log"))));
        QVERIFY(QDir(pasta.filePath(QStringLiteral("trabalho"))).entryList(QDir::Files).isEmpty());
    }

    // The window is destroyed here, while the application and the configuration it points to still
    // exist.
    void cleanupTestCase() { m_janela.reset(); }

private:
    // Needs an existing, logged-out window and m_conf pointing at the server. The answers are
    // queued first, because the dialogs open while logar() is running.
    void entrar()
    {
        m_operador.entrar(QStringLiteral("demo"), QStringLiteral("demo"));
        servidorDemo::responderSaudacao(m_respondedor);
        // The time zone question carries the main window's own title, and so does the logout
        // question answered in sair().
        m_respondedor.responder(m_janela->windowTitle(), QStringLiteral("&Não"));
        // Packets accumulate over all logins, so the wait below is for two more than there were
        // before.
        const int logins = m_servidor.pacotes(QStringLiteral("L"), 1).size();
        m_janela->logar();
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
        // The main and the events connection's logins, as the server saw them.
        QTRY_COMPARE(m_servidor.pacotes(QStringLiteral("L"), 1).size(), logins + 2);
    }

    // Needs a logged-in window. The logout is complete when logar() returns, so the state is
    // compared without waiting.
    void sair()
    {
        m_respondedor.responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        m_janela->logar();
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
    }

    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    cliConf m_conf;
    operadorLogin m_operador;
    RespondedorDialogos m_respondedor;
    // Declared after the configuration, server and responder, so it would be destroyed before them
    // even if cleanupTestCase had not released it.
    std::unique_ptr<frmMain> m_janela;
    QByteArray m_registro;
};

VELTO_REGISTRAR_TESTE(TesteErrosConexao)
#include "tst_errosconexao.moc"
