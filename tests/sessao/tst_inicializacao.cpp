/*
 * Checks how the program starts: its command line options, the privacy of its settings and log
 * files, the browser engine's proxy and sandbox, and the choice of language. Some tests run the
 * real executable through executarPrograma and judge its exit code and output streams; the others
 * call Inicializacao, Tradutor and arquivoPrivado inside the test process. A method ending in
 * _data fills a table, and Qt Test runs the method of the same name once for each row. The tests
 * inside the process change state that all of it shares, such as environment variables, the
 * current directory, the application proxy and the default locale, so the order of steps within
 * them matters.
 */
#include "comum/arquivoprivado.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "sessao/tradutor.h"
#include "suporte/caminhos.h"
#include "suporte/executor.h"
#include "suporte/idiomasteste.h"
#include "suporte/observadoraberturas.h"
#include "suporte/privado.h"
#include "suporte/programa.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QNetworkProxy>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

// The order of the fields is the order in which executarPrograma fills them by braces: code,
// standard error, then standard output. Swapping the two byte arrays would still compile and would
// mix up the streams.
struct Saida
{
    // Stays at -1 when the run did not finish; the rows here expect 0 or 1, so such a run cannot
    // pass for a good one.
    int codigo = -1;
    QByteArray erro;
    QByteArray saida;
};

// Runs the real program with offscreen graphics, an empty settings folder and a terminal of
// the given locale.
// With 'peloPath' the program is started by its bare name, found on PATH, as a shell would
// start it.
Saida executarPrograma(const QStringList &argumentos, const QString &diretorio,
                       const QString &locale = QStringLiteral("C.UTF-8"), bool peloPath = false)
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables, so the locale of the machine running the
    // tests has no say in the language or encoding of the messages.
    ambiente.insert(QStringLiteral("LC_ALL"), locale);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The configuration folder is the test's own, so the run neither reads nor changes the
    // settings of whoever runs the tests.
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), diretorio);
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), diretorio);
    processo.setProcessEnvironment(ambiente);
    // File names given as relative paths, and any folder looked up relative to the current
    // directory, resolve inside the test's folder; pluginsNaoVemDoDiretorioAtual depends on this.
    processo.setWorkingDirectory(diretorio);
    const QFileInfo programa(QStringLiteral(VELTO_PROGRAMA));
    // env sets the new PATH first, then looks the bare name up in it and passes that bare name on
    // as argv[0]. Starting the absolute path, as the other branch does, would tell the program its
    // folder. The program's folder goes first in PATH so that no installed copy is found before
    // it.
    if (peloPath)
        processo.start(QStringLiteral("/usr/bin/env"),
                       QStringList{QStringLiteral("PATH=") + programa.absolutePath()
                                       + QLatin1Char(':') + ambiente.value(QStringLiteral("PATH")),
                                   programa.fileName()}
                           + argumentos);
    else
        processo.start(programa.absoluteFilePath(), argumentos);
    // Also false when the program could not be started. The default Saida is returned then, and
    // the destructor of QProcess kills a program that is still running.
    if (!processo.waitForFinished(ESPERA_MS))
        return {};
    return {processo.exitCode(), processo.readAllStandardError(), processo.readAllStandardOutput()};
}

} // namespace

class TesteInicializacao : public QObject
{
    Q_OBJECT

private slots:
    // Rows of options that end the program at once, with the exit code and the exact bytes
    // expected on standard error. The program name is not in these lists, since the process start
    // supplies it; the lists given straight to processarOpcoes begin with it.
    void opcoesQueEncerram_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("erro");

        // In the terminal's encoding, UTF-8 here.
        const QByteArray versao("velto vers\xc3\xa3o 4.32.0\n");
        const QByteArray sintaxe("Erro de sintaxe.\n");
        // The first option that ends the program decides: the version alone is printed, with no
        // help after it.
        QTest::newRow("versao antes de ajuda") << QStringList{"--versao", "--help"} << 0 << versao;
        QTest::newRow("version") << QStringList{"--version"} << 0 << versao;
        QTest::newRow("-v") << QStringList{"-v"} << 0 << versao;
        QTest::newRow("-d 0") << QStringList{"-d", "0"} << 1 << sintaxe;
        QTest::newRow("-d abc") << QStringList{"-d", "abc"} << 1 << sintaxe;
        // 256 cut to eight bits is 0, so it is refused just like 0. 300 leaves 300 - 256 = 44 and
        // is accepted, as mascaraDebug_data shows.
        QTest::newRow("-d 256") << QStringList{"-d", "256"} << 1 << sintaxe;
        QTest::newRow("-d final") << QStringList{"-d"} << 1 << sintaxe;
        // With no name after -a there is no path to explain, so the message stops after the code.
        // The literal is split after \xb3 because a hex escape takes in every hex digit that
        // follows, and the "d" of "digo" is one.
        QTest::newRow("-a final") << QStringList{"-a"} << 1
                                  << QByteArray("Arquivo inv\xc3\xa1lido.\nC\xc3\xb3"
                                                "digo de erro do arquivo: 5\n");
    }

    void opcoesQueEncerram()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QByteArray, erro);
        // A new folder for each row, so settings written by one run cannot affect the next.
        QTemporaryDir dir;
        const Saida saida = executarPrograma(argumentos, dir.path());
        QCOMPARE(saida.codigo, codigo);
        QCOMPARE(saida.erro, erro);
        // No debug line without a debug mask.
        QCOMPARE(saida.saida, QByteArray());
    }

    // The settings hold the proxy's password and the operator's choices. Left readable by
    // others by an earlier start, or not there yet, they are the user's alone once the program
    // has started, with their content kept.
    void configuracaoPrivada_data()
    {
        QTest::addColumn<bool>("existente");
        QTest::newRow("existente legivel por outros") << true;
        QTest::newRow("primeira execucao") << false;
    }

    // The run only prints the version, yet must leave the folder and the file private: the
    // protection cannot depend on the program getting past its options.
    void configuracaoPrivada()
    {
        QFETCH(bool, existente);
        QTemporaryDir dir;
        // executarPrograma makes dir the configuration folder, so these two names must match the
        // ones the program uses for its settings; otherwise the test would prepare and inspect
        // files the program does not touch.
        const QString pasta = dir.filePath(QStringLiteral("Vondreli"));
        const QString arquivo = QDir(pasta).filePath(QStringLiteral("rutaplena.conf"));
        const QByteArray conteudo("[janProxy]\nhost=proxy.local\n");
        if (existente) {
            QVERIFY(QDir().mkpath(pasta));
            QFile escrito(arquivo);
            QVERIFY(escrito.open(QIODevice::WriteOnly));
            escrito.write(conteudo);
            // Closing flushes the text to disk before the other process can read it.
            escrito.close();
            // Gives mode 0644 to the file and, with the three execute bits added below, 0755 to
            // the folder. The modes are set outright because a strict umask could have made both
            // private already, and the test would then prove nothing.
            const auto todos = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                               | QFileDevice::ReadGroup | QFileDevice::ReadOther;
            QVERIFY(QFile::setPermissions(arquivo, todos));
            QVERIFY(QFile::setPermissions(pasta, todos | QFileDevice::ExeOwner
                                                     | QFileDevice::ExeGroup
                                                     | QFileDevice::ExeOther));
        }
        QCOMPARE(executarPrograma({"--versao"}, dir.path()).codigo, 0);
        QVERIFY(soDoUsuario(pasta));
        QVERIFY(soDoUsuario(arquivo));
        QFile lido(arquivo);
        // Opening for reading fails on a missing file, so a first run must have created it, and
        // the next check wants it empty.
        QVERIFY(lido.open(QIODevice::ReadOnly));
        QCOMPARE(lido.readAll(), existente ? conteudo : QByteArray());
    }

    // Started by its bare name from PATH, the program searches no folder of the current
    // directory for plug-ins, not even one named like itself that another account made there:
    // none of those folders is opened (inotify sees every opening of a watched folder).
    void pluginsNaoVemDoDiretorioAtual()
    {
        QTemporaryDir dir;
        // Started through PATH, the program gets just this name as argv[0]. Read as a path, it
        // would point into the current directory, at the planted folder of the same name.
        const QString nome = QFileInfo(QStringLiteral(VELTO_PROGRAMA)).fileName();
        ObservadorAberturas observador;
        QStringList plantadas;
        // The empty suffix stands for the folder named like the program itself; the others are
        // folders below it where Qt plug-ins are commonly kept. Each is created before it is
        // watched, since inotify can only watch what exists.
        for (const char *sub : {"", "/imageformats", "/platforms", "/plugins/imageformats"}) {
            plantadas << dir.filePath(nome + QLatin1String(sub));
            QVERIFY(QDir().mkpath(plantadas.last()));
            QVERIFY(observador.observar(plantadas.last()));
        }
        const Saida saida
            = executarPrograma({"--versao"}, dir.path(), QStringLiteral("C.UTF-8"), true);
        // Must be read before the listing below, which opens a planted folder itself and would be
        // taken for the program's doing.
        const bool aberta = observador.houveAbertura();
        // The watch itself works: listing a planted folder here is seen.
        QDir(plantadas.last()).entryList();
        QCOMPARE(saida.codigo, 0);
        QVERIFY2(!aberta, "the program opened a folder of the current directory");
        QVERIFY(observador.houveAbertura());
    }

    // "--debug 0" alone would be a syntax error with code 1, as the "-d 0" row expects. Code 0 and
    // no such message show that help ends the program before the later options are looked at.
    void ajudaTemHifenSuaveENaoExecutaDebug()
    {
        QTemporaryDir dir;
        const Saida saida = executarPrograma({"--help", "--debug", "0"}, dir.path());
        QCOMPARE(saida.codigo, 0);
        // Only the start, one line in the middle and the end of the text are checked, so options
        // can be added between them without changing this test.
        QVERIFY(saida.erro.startsWith(" -h, --help\tExibe a ajuda\n -v, --versao\t"));
        // "saída" with a soft hyphen between "í" and "da", in UTF-8
        QVERIFY(saida.erro.contains(QByteArray("Entrada e sa\xc3\xad\xc2\xad"
                                               "da dos m\xc3\xa9todos")));
        QVERIFY(saida.erro.endsWith(
            "\t(64): Escrever na tela\n"
            "\tA m\xc3\xa1scara vai de 1 a 255: some as categorias desejadas.\n\n"));
        QVERIFY(!saida.erro.contains("Erro de sintaxe."));
    }

    // Masks that processarOpcoes accepts or ignores; the ones it refuses are in
    // opcoesQueEncerram_data.
    void mascaraDebug_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("mascara");
        QTest::addColumn<QString>("arquivo");
        // The mask is kept in eight bits: 300 - 256 = 44.
        QTest::newRow("300 vira 44") << QStringList{"velto", "-d", "300"} << 44 << QString();
        QTest::newRow("forma longa") << QStringList{"velto", "--debug", "5"} << 5 << QString();
        // A value glued to the option, a different letter case and the "=" form are not
        // recognised. They are passed over without an error, so the mask stays 0 and the start
        // goes on.
        QTest::newRow("-d3 ignorado")
            << QStringList{"velto", "-d3", "--Debug", "3", "--debug=3"} << 0 << QString();
        // values stay in the list: -a takes "-d" as its file name, -d still finds its mask
        QTest::newRow("-a -d 5") << QStringList{"velto", "-a", "-d", "5"} << 5
                                 << QStringLiteral("-d");
        // The first entry is the program's name, so a "-v" there must not print the version and
        // end the start.
        QTest::newRow("posicao 0 ignorada") << QStringList{"-v"} << 0 << QString();
    }

    void mascaraDebug()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, mascara);
        QFETCH(QString, arquivo);
        QTemporaryDir dir;
        // The row "-a -d 5" makes processarOpcoes open a log file named "-d" relative to the
        // current directory; this keeps it inside the temporary folder.
        QDir::setCurrent(dir.path());
        cliConf conf;
        uint8_t obtida = 0;
        QString log;
        // An empty result means that the start goes on; a value is the exit code, such as the 1
        // for a refused log file. Rows without a mask or a log file rely on the 0 and the empty
        // string set above.
        QVERIFY(!Inicializacao::processarOpcoes(argumentos, conf, obtida, log).has_value());
        QCOMPARE(int(obtida), mascara);
        QCOMPARE(log, arquivo);
    }

    // A bad port does not stop the start, unlike a bad mask: it only ends up as 0 in the
    // configuration.
    void porta_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("porta");
        QTest::newRow("sem valor") << QStringList{"velto", "-p"} << 8515;
        QTest::newRow("abc") << QStringList{"velto", "-p", "abc"} << 0;
        // 70000 does not fit in 16 bits and gives 0. It is not cut down to 70000 - 65536 = 4464,
        // as happens to the port in proxyDoNavegador_data.
        QTest::newRow("70000") << QStringList{"velto", "--porta", "70000"} << 0;
        QTest::newRow("9000") << QStringList{"velto", "-p", "9000"} << 9000;
    }

    void porta()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, porta);
        cliConf conf;
        uint8_t mascara = 0;
        QString log;
        QVERIFY(!Inicializacao::processarOpcoes(argumentos, conf, mascara, log).has_value());
        QCOMPARE(int(conf.getPorta()), porta);
    }

    // processarOpcoes itself empties the file named by -a, so the old text goes even when no mask
    // is given. It also has to narrow the permissions of a file that already existed, which was
    // created here with whatever the umask allowed.
    void arquivoDeLogEsvaziadoMesmoSemDebug()
    {
        QTemporaryDir dir;
        const QString caminho = dir.filePath(QStringLiteral("log.txt"));
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("conteudo antigo");
        arquivo.close();
        cliConf conf;
        uint8_t mascara = 0;
        QString log;
        QVERIFY(!Inicializacao::processarOpcoes({"velto", "-a", caminho}, conf, mascara, log)
                     .has_value());
        QCOMPARE(QFileInfo(caminho).size(), 0);
        QCOMPARE(log, caminho);
        QVERIFY(soDoUsuario(caminho));
    }

    // A link that another account planted under the log's name is refused, and the file it
    // points at is not emptied.
    void arquivoDeLogNaoSegueLink()
    {
        QTemporaryDir dir;
        const QString vitima = dir.filePath(QStringLiteral("vitima"));
        QFile arquivo(vitima);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("segredo");
        arquivo.close();
        const QString caminho = dir.filePath(QStringLiteral("log.txt"));
        // The log's name becomes a symbolic link to the file with content; a plain open for
        // writing would follow it and truncate the target.
        QVERIFY(QFile::link(vitima, caminho));
        cliConf conf;
        uint8_t mascara = 0;
        QString log;
        // 1 is the exit code handed back to end the start, the same that the whole program returns
        // for a link in arquivoDeLogInvalidoDizPorque.
        QCOMPARE(Inicializacao::processarOpcoes({"velto", "-a", caminho}, conf, mascara, log),
                 std::optional<int>(1));
        // "segredo" has 7 bytes, so this size means that nothing was cut off.
        QCOMPARE(QFileInfo(vitima).size(), qint64(7));
    }

    // A log file that cannot be had is named with the reason, after the line and the named
    // code the operator's scripts may rely on: a bare number tells nothing to mend and reads
    // like the exit status.
    void arquivoDeLogInvalidoDizPorque_data()
    {
        // obstaculo is a keyword that the test method compares to decide what to put in the log's
        // place, so a new row needs a branch there too; an unknown word falls into the case of the
        // missing folder.
        QTest::addColumn<QString>("obstaculo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("link") << "link"
                              << "é um link simbólico";
        QTest::newRow("fifo") << "fifo"
                              << "não é um arquivo comum";
        QTest::newRow("pasta") << "pasta"
                               << "não é um arquivo comum";
        QTest::newRow("pasta inexistente") << "pasta inexistente"
                                           << "a pasta não existe";
    }

    void arquivoDeLogInvalidoDizPorque()
    {
        QFETCH(QString, obstaculo);
        QFETCH(QString, motivo);
        QTemporaryDir dir;
        QString caminho = dir.filePath(QStringLiteral("log.txt"));
        QStringList argumentos{QStringLiteral("-a")};
        // The link points at a file that is never created, so the reason must speak of the link
        // and not of a missing target. A plain open of a fifo for writing waits for a reader; a
        // program that did so would not finish in time and would give code -1.
        if (obstaculo == QLatin1String("link"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("vitima")), caminho));
        else if (obstaculo == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(caminho).constData(), 0600) == 0);
        else if (obstaculo == QLatin1String("pasta"))
            QVERIFY(QDir().mkdir(caminho));
        else
            caminho = dir.filePath(QStringLiteral("nao/ha/log.txt"));
        // Added only now because the last branch above replaces the path.
        argumentos << caminho;
        const Saida saida = executarPrograma(argumentos, dir.path());
        QCOMPARE(saida.codigo, 1);
        // The messages are in Portuguese because the run has empty settings and the C.UTF-8
        // locale, which is neither English nor Spanish; normalizarLocale_data has the same rule
        // for "C".
        QCOMPARE(QString::fromUtf8(saida.erro),
                 QStringLiteral("Arquivo inválido.\nCódigo de erro do arquivo: 5\n") + caminho
                     + QStringLiteral(": ") + motivo + QLatin1Char('\n'));
    }

    // The C library says its reasons in English whatever the operator's language: each
    // reason reads in the language installed, never as the system's words.
    void motivoNoIdiomaDoOperador_data()
    {
        // An erro of 0 means that the reason is worked out from a path in a missing folder;
        // another value is an errno whose text is asked for directly.
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("erro");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("pt_BR pasta inexistente") << "pt_BR" << 0 << "a pasta não existe";
        QTest::newRow("es_AR pasta inexistente") << "es_AR" << 0 << "la carpeta no existe";
        QTest::newRow("en_GB pasta inexistente") << "en_GB" << 0 << "the folder does not exist";
        QTest::newRow("es_AR permissao") << "es_AR" << int(EACCES) << "permiso denegado";
        QTest::newRow("en_GB somente leitura")
            << "en_GB" << int(EROFS) << "the file system is read-only";
        QTest::newRow("en_GB sem espaco")
            << "en_GB" << int(ENOSPC) << "there is no space left on the disk";
        // EPIPE stands for the errors without a sentence of their own: they are shown by number in
        // the operator's language. Where EPIPE is 32, as on Linux, the text is "error 32 del
        // sistema".
        QTest::newRow("es_AR desconhecido")
            << "es_AR" << int(EPIPE) << QStringLiteral("error %1 del sistema").arg(EPIPE);
    }

    void motivoNoIdiomaDoOperador()
    {
        QFETCH(QString, idioma);
        QFETCH(int, erro);
        QFETCH(QString, esperado);
        // A named object and not a temporary, so that it lives until the texts below have been
        // built and compared.
        const TraducaoInstalada traducao(idioma);
        QVERIFY(traducao.carregada());
        QTemporaryDir dir;
        // motivoFalha finds the reason by itself from the path, whose folders "nao/ha" do not
        // exist. motivoSistema is handed the errno, so a full or read-only disk needs no real one.
        const QString motivo
            = erro == 0
                  ? arquivoPrivado::motivoFalha(dir.filePath(QStringLiteral("nao/ha/log.txt")))
                  : arquivoPrivado::motivoSistema(erro);
        QCOMPARE(motivo, esperado);
    }

    // "antes" is what the test method puts in the variable beforehand; a row that expects it says
    // that the flags are left untouched. A usable proxy replaces the whole value and is not
    // appended to it.
    void proxyDoNavegador_data()
    {
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("completo") << true << "proxy.local"
                                  << "3128" << QByteArray("--proxy-server=proxy.local:3128");
        QTest::newRow("desabilitado") << false << "proxy.local"
                                      << "3128" << QByteArray("antes");
        QTest::newRow("host vazio") << true << ""
                                    << "3128" << QByteArray("antes");
        // The port is cut to 16 bits: 65536 - 65536 = 0, and port 0 counts as having no proxy to
        // set.
        QTest::newRow("porta 65536 vale 0") << true << "proxy.local"
                                            << "65536" << QByteArray("antes");
        // 70000 - 65536 = 4464, which is not 0, so the proxy is set with that port.
        QTest::newRow("porta 70000 vale 4464") << true << "p"
                                               << "70000" << QByteArray("--proxy-server=p:4464");
    }

    void proxyDoNavegador()
    {
        QFETCH(bool, habilitado);
        QFETCH(QString, host);
        QFETCH(QString, porta);
        QFETCH(QByteArray, esperado);
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "antes");
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("janProxy/habilitado"), habilitado);
        settings.setValue(QStringLiteral("janProxy/host"), host);
        settings.setValue(QStringLiteral("janProxy/porta"), porta);
        Inicializacao::configurarProxyNavegador(settings);
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), esperado);
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    }

    // Chromium aborts the whole process at its first web view when it runs as root with its
    // sandbox on; the program, not only the tests' environment, must turn it off there.
    void sandboxDoNavegador_data()
    {
        // The user id is a parameter of configurarNavegador, so the case of root, id 0, can be
        // tested from any account.
        QTest::addColumn<uint>("usuario");
        QTest::addColumn<bool>("semSandbox");
        QTest::newRow("root") << 0u << true;
        QTest::newRow("usuario comum") << 1000u << false;
    }

    void sandboxDoNavegador()
    {
        QFETCH(uint, usuario);
        QFETCH(bool, semSandbox);
        // qgetenv gives an empty array both for an unset variable and for an empty one, so whether
        // it was set is kept apart.
        const bool noAmbiente = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
        const QByteArray doAmbiente = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        // Cleared first, so that finding it set after the call can only be the work of
        // configurarNavegador.
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("janProxy/habilitado"), true);
        settings.setValue(QStringLiteral("janProxy/host"), QStringLiteral("proxy.local"));
        settings.setValue(QStringLiteral("janProxy/porta"), QStringLiteral("3128"));
        // The result tells the caller whether the sandbox was turned off; it must agree with the
        // environment variable read next.
        const bool informado = Inicializacao::configurarNavegador(settings, usuario);
        const bool desligada = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
        const QByteArray opcoes = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        // The results are already in locals and the environment is tidied before the first
        // QCOMPARE, because a failing QCOMPARE returns from the method at once and would skip
        // these lines.
        if (noAmbiente)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", doAmbiente);
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        QCOMPARE(informado, semSandbox);
        QCOMPARE(desligada, semSandbox);
        // The proxy still reaches the engine either way.
        QCOMPARE(opcoes, QByteArray("--proxy-server=proxy.local:3128"));
    }

    // What the engine was given on its command line wins; without it, the application proxy.
    void proxyUsadoPeloNavegador_data()
    {
        QTest::addColumn<QByteArray>("opcoes");
        QTest::addColumn<bool>("proxyDaAplicacao");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("porta");
        QTest::newRow("linha de comando")
            << QByteArray("--proxy-server=p.local:3128") << false << "p.local" << 3128;
        // The scheme is dropped and the other option passed over. The application proxy is set in
        // this row too, so it also shows that the command line wins.
        QTest::newRow("com esquema e outras opcoes")
            << QByteArray("--no-sandbox --proxy-server=http://10.0.0.2:8080") << true << "10.0.0.2"
            << 8080;
        // An address without a port gives no proxy at all: it does not fall back to the
        // application proxy, though one is set here.
        QTest::newRow("sem porta") << QByteArray("--proxy-server=p.local") << true << "" << 0;
        // Flags without --proxy-server count as no choice, so the application proxy is used.
        QTest::newRow("proxy da aplicacao")
            << QByteArray("--no-sandbox") << true << "app.local" << 3129;
        QTest::newRow("nenhum") << QByteArray() << false << "" << 0;
    }

    void proxyUsadoPeloNavegador()
    {
        QFETCH(QByteArray, opcoes);
        QFETCH(bool, proxyDaAplicacao);
        QFETCH(QString, host);
        QFETCH(int, porta);
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", opcoes);
        // This host and port differ from those in the command line rows, so the result tells which
        // source was used.
        if (proxyDaAplicacao)
            QNetworkProxy::setApplicationProxy(
                QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("app.local"), 3129));
        const QNetworkProxy proxy = Inicializacao::proxyNavegador();
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        // Put back before the checks, since a failing one returns early and the next row would
        // otherwise inherit this proxy.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QCOMPARE(proxy.hostName(), host);
        QCOMPARE(int(proxy.port()), porta);
        // The table has no column for the type: an empty host stands for no proxy, and the other
        // rows expect an HTTP one.
        QCOMPARE(proxy.type(), host.isEmpty() ? QNetworkProxy::NoProxy : QNetworkProxy::HttpProxy);
    }

    // Three locales are the only results expected: English variants give en_GB, Spanish ones
    // es_AR, and the rest pt_BR, whether pt_PT, French or "C".
    void normalizarLocale_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");
        for (const char *en : {"en_US", "en_AU", "en_GB"})
            QTest::newRow(en) << en << "en_GB";
        for (const char *es : {"es_ES", "es_MX", "es_AR"})
            QTest::newRow(es) << es << "es_AR";
        for (const char *pt : {"pt_PT", "fr_FR", "C"})
            QTest::newRow(pt) << pt << "pt_BR";
    }

    void normalizarLocale()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        QCOMPARE(Tradutor::normalizarLocale(QLocale(entrada)).name(), saida);
    }

    // idioma is the stored choice before the call and idiomaDepois the one after it; sistema
    // stands in for the operator's system locale, so the test does not depend on the machine.
    void escolhaDoIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("idiomaDepois");
        // With no stored choice, only the Spanish system writes one back; the English system and
        // the German one below pick a locale but leave the setting empty.
        QTest::newRow("vazio em sistema espanhol") << ""
                                                   << "es_ES"
                                                   << "es_AR"
                                                   << "es_AR";
        QTest::newRow("vazio em sistema ingles") << ""
                                                 << "en_US"
                                                 << "en_GB"
                                                 << "";
        QTest::newRow("vazio em outro sistema") << ""
                                                << "de_DE"
                                                << "pt_BR"
                                                << "";
        QTest::newRow("en_US escolhido") << "en_US"
                                         << "de_DE"
                                         << "en_GB"
                                         << "en_US";
        // A stored choice beats the system's locale even when it has no translation: fr_FR gives
        // pt_BR, not the es_AR that the Spanish system would give, and the setting keeps fr_FR.
        QTest::newRow("fr_FR escolhido") << "fr_FR"
                                         << "es_ES"
                                         << "pt_BR"
                                         << "fr_FR";
    }

    void escolhaDoIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, sistema);
        QFETCH(QString, locale);
        QFETCH(QString, idiomaDepois);
        cliConf conf;
        conf.setIdioma(idioma);
        QCOMPARE(Inicializacao::escolherLocale(conf, QLocale(sistema)).name(), locale);
        // QLocale() is the process default, so this checks that escolherLocale installs the locale
        // as well as returning it.
        QCOMPARE(QLocale().name(), locale);
        QCOMPARE(conf.getIdioma(), idiomaDepois);
    }

    // The source texts are Portuguese and translate returns them unchanged when it finds no
    // translation, so each comparison fails if none was installed. The second half shows that a
    // later choice takes over from the earlier one in the same process.
    void traducaoDoProgramaInstalada()
    {
        cliConf conf;
        conf.setIdioma(QStringLiteral("en_GB"));
        Inicializacao::escolherLocale(conf, QLocale::c());
        QCOMPARE(QCoreApplication::translate("QApplication", "Erro de sintaxe."),
                 QStringLiteral("Syntax error."));
        conf.setIdioma(QStringLiteral("es_AR"));
        Inicializacao::escolherLocale(conf, QLocale::c());
        QCOMPARE(QCoreApplication::translate("QApplication", "Erro de sintaxe."),
                 QStringLiteral("Error de sintaxis."));
    }

    void semTraducaoDoQtAindaInstalaADoPrograma()
    {
        // A folder without Qt's own file: the program's translation loads, the result is false.
        const Tradutor tradutor(QStringLiteral(":/translations/"), QStringLiteral("velto"));
        // Makes sure that the program's own file is there, so that a false result further down can
        // be put down to Qt's file.
        QVERIFY(QFile::exists(QStringLiteral(":/translations/velto_es_AR.qm")));
        const bool ambos = tradutor.instalar(QLocale(QStringLiteral("es_AR")));
        // Whether Qt's Spanish file is installed varies between machines, so the expected result
        // is looked up: instalar must report true only when both translations loaded.
        const bool temQt = QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath)
                                         + QStringLiteral("/qt_es.qm"));
        QCOMPARE(ambos, temQt);
        // With no file of the program's in this folder, the result must be false even on a machine
        // that has Qt's translation.
        const Tradutor semPrograma(QStringLiteral("/nao/existe"), QStringLiteral("velto"));
        QVERIFY(!semPrograma.instalar(QLocale(QStringLiteral("es_AR"))));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the code moc generates for it is included
// here, after the declaration it needs.
VELTO_REGISTRAR_TESTE(TesteInicializacao)
#include "tst_inicializacao.moc"
