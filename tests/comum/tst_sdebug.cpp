/*
 * Checks what SDebug writes and where: the layout of a line, the mask that picks categories and
 * outputs, the log file and its protection, and the shortening of function signatures. Screen
 * output is redirected to a Tela, a temporary stream read back from a mark; file output is read
 * from disk while the logger is still alive. Most tests use a logger of their own, but Qt's
 * messages go to the global one, which must be put back as it was.
 */
#include "comum/arquivoprivado.h"
#include "comum/sdebug.h"
#include "suporte/executor.h"
#include "suporte/privado.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Captures what a logger writes to the screen.
class Tela
{
public:
    // The temporary stream is open for both writing and reading, and its file disappears when it
    // is closed.
    Tela()
        : m_arquivo(std::tmpfile())
    {}
    ~Tela() { std::fclose(m_arquivo); }
    FILE *arquivo() const { return m_arquivo; }
    // What was written since the last mark (or since the start).
    QByteArray conteudo() const
    {
        // A stream may not pass from writing to reading without a flush or a seek between them.
        std::fflush(m_arquivo);
        // The position is the end of what was written. The read below stops at that same point, so
        // a second call with nothing logged in between returns the same bytes.
        const long tamanho = std::ftell(m_arquivo) - m_inicio;
        QByteArray dados(static_cast<int>(tamanho), '\0');
        std::fseek(m_arquivo, m_inicio, SEEK_SET);
        const size_t lidos = std::fread(dados.data(), 1, static_cast<size_t>(tamanho), m_arquivo);
        dados.truncate(static_cast<int>(lidos));
        return dados;
    }
    void marcar()
    {
        std::fflush(m_arquivo);
        m_inicio = std::ftell(m_arquivo);
    }

private:
    FILE *m_arquivo;
    long m_inicio = 0;
};

// Turns the screen output on and keeps only what follows the logger's own start-up lines.
void ligarTela(SDebug &logger, Tela &tela)
{
    // The stream goes in before the mask, because iniciaDebug already writes its start-up lines to
    // it; the mark then leaves them out.
    logger.setSaidaTela(tela.arquivo());
    logger.iniciaDebug(SDebug::EscreverTela, QString());
    tela.marcar();
}

// A file that can't be opened gives the same empty result as an empty one, so checks for expected
// text fail in both cases.
QByteArray lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The literal is split because a hex escape takes every hex digit that follows: without the break,
// the "c" of "cio" would be read as part of \xad.
const QByteArray INICIO_DEBUG("In\xed\xad"
                              "cio do debug.\n");

} // namespace

class TesteSDebug : public QObject
{
    Q_OBJECT

private slots:
    void formatoDaLinha()
    {
        // Declared before the logger so that it is destroyed after it: the stream stays open for
        // as long as the logger may use it.
        Tela tela;
        SDebug logger;
        ligarTela(logger, tela);
        logger.log("src/sessao/a.cpp", "main", 163, SDebug::Testes, " iniciou o debug\n");
        // Same source as the call before, so no new file line is expected; the missing line break
        // at the end is added by the logger.
        logger.log("src/sessao/a.cpp", "cliConf::x", 7, SDebug::Metodos, "valor %d %s", 42, "ok");
        logger.log("src/sessao/a.cpp", "m", 8, SDebug::Metodos, "%s", "");
        // an empty format adds no line break of its own
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-zero-length"
        logger.log("src/b.cpp", "Classe::metodoComUmNomeMuitoMaiorQueTrintaECinco", 12345, 1, "");
#pragma GCC diagnostic pop
        // The file line loses the extension and has backslashes. The number is padded to four
        // digits, so 7 gives 0007 while 12345 keeps its five; the method is padded to 35 columns,
        // and a longer name is kept whole.
        const QByteArray esperado = "\nsrc\\sessao\\a\n"
                                    "(0163) main                                | "
                                    " iniciou o debug\n"
                                    "(0007) cliConf::x                          | valor 42 ok\n"
                                    "(0008) m                                   | \n"
                                    "\nsrc\\b\n"
                                    "(12345) Classe::metodoComUmNomeMuitoMaiorQueTrintaECinco | ";
        QCOMPARE(tela.conteudo(), esperado);
    }

    void formatosDoChamadorNaoSaoInterpretadosNoCabecalho()
    {
        Tela tela;
        SDebug logger;
        ligarTela(logger, tela);
        // Were the file or method name used as a format, its %s and %n would consume arguments
        // meant for the message, and %n would write to memory.
        logger.log("src/%n%s.cpp", "metodo%s%n", 1, 1, "%s\n", "x");
        QVERIFY(tela.conteudo().contains("metodo%s%n"));
        QVERIFY(tela.conteudo().endsWith("| x\n"));
    }

    void mensagemLongaNaoTransborda()
    {
        Tela tela;
        SDebug logger;
        ligarTela(logger, tela);
        const QByteArray longo(20000, 'x');
        logger.log("src/c.cpp", "c", 1, 1, "%s|fim\n", longo.constData());
        // The text after the long argument must also arrive, which shows that neither the 20000
        // characters nor what follows them was cut.
        QVERIFY(tela.conteudo().endsWith(longo + "|fim\n"));
        const QByteArray metodoLongo(9000, 'm');
        logger.log("src/c.cpp", metodoLongo.constData(), 2, 1, "ok\n");
        QVERIFY(tela.conteudo().endsWith(metodoLongo + " | ok\n"));
    }

    // Nothing reaches the console before a debug mask asks for it.
    void loggerNovoNaoEscreve()
    {
        Tela tela;
        SDebug logger;
        logger.setSaidaTela(tela.arquivo());
        // The cast gives both sides the one type that QCOMPARE requires.
        QCOMPARE(int(logger.mascara()), 0);
        logger.log("src/sessao/cliconf.cpp", "cliConf::cliConf", 1, SDebug::Testes,
                   "> Criando objeto\n");
        // The stream operator is a second way into the log, and has to respect the mask as log()
        // does.
        logger << QStringLiteral("nada");
        QVERIFY(tela.conteudo().isEmpty());
    }

    // Routed to the logger, Qt's messages reach the handler in place before (the console's)
    // no more: a warning is a log line, written only once a mask asks for lines.
    void mensagensDoQtVaoAoLog()
    {
        // Static because a lambda that becomes a plain function pointer can't capture; cleared
        // because it outlives a single run of the test.
        static QStringList anteriores;
        anteriores.clear();
        // Installed before the routing, so that this is the handler the logger replaces. The one
        // returned here is the test run's own, restored at the end.
        const QtMessageHandler doTeste
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                        const QString &texto) { anteriores.append(texto); });
        SDebug::encaminharMensagensQt();
        SDebug &global = SDebug::instancia();
        Tela tela;
        global.setSaidaTela(tela.arquivo());
        qWarning("antes da mascara");
        // Read before ligarTela, whose mark would hide anything written so far.
        const QByteArray semMascara = tela.conteudo();
        ligarTela(global, tela);
        qWarning("QIODevice::write (tcpClient): device not open");
        const QByteArray escrito = tela.conteudo();
        // Everything global is restored before the first check, since a failing check returns at
        // once and would leave the global logger pointing at a stream that Tela has closed.
        global.iniciaDebug(0, QString());
        global.setSaidaTela(stdout);
        qInstallMessageHandler(doTeste);
        QCOMPARE(semMascara, QByteArray());
        QVERIFY2(escrito.endsWith(" | QIODevice::write (tcpClient): device not open\n"),
                 escrito.constData());
        QCOMPARE(anteriores, QStringList());
    }

    void mascaraZeroSilencia()
    {
        Tela tela;
        SDebug logger;
        logger.setSaidaTela(tela.arquivo());
        logger.iniciaDebug(0, QString());
        // 0xFF has every category bit set, yet shares none with a mask of zero.
        logger.log("src/d.cpp", "d", 1, 0xFF, "nada\n");
        logger << QStringLiteral("nada");
        QVERIFY(tela.conteudo().isEmpty());
    }

    void arquivoRecebeApenasCategoriasDaMascara_data()
    {
        QTest::addColumn<int>("mascara");
        QTest::addColumn<bool>("temInicio");
        QTest::addColumn<bool>("temCategoria1");
        QTest::addColumn<bool>("temCategoria4");
        // 32 alone turns on the file without any category, 33 adds category 1 and 36 adds category
        // 4. The opening line follows category 1, so it is missing with 32 and 36.
        QTest::newRow("32") << 32 << false << false << false;
        QTest::newRow("33") << 33 << true << true << false;
        QTest::newRow("36") << 36 << false << false << true;
    }

    void arquivoRecebeApenasCategoriasDaMascara()
    {
        QFETCH(int, mascara);
        QFETCH(bool, temInicio);
        QFETCH(bool, temCategoria1);
        QFETCH(bool, temCategoria4);
        QTemporaryDir dir;
        const QString caminho = dir.filePath(QStringLiteral("velto.log"));
        SDebug logger;
        // The spaces around the path are there to be trimmed: arquivo() must return it without
        // them.
        logger.iniciaDebug(static_cast<uint8_t>(mascara),
                           QStringLiteral("  ") + caminho + QStringLiteral(" "));
        QCOMPARE(logger.arquivo(), caminho);
        logger.log("src/e.cpp", "e", 1, SDebug::Metodos, "categoria um");
        logger.log("src/e.cpp", "e", 2, SDebug::BancoDeDados, "categoria quatro\n");
        // The logger still exists here, so its lines must reach the file as they are logged, not
        // when it is destroyed.
        const QByteArray conteudo = lerArquivo(caminho);
        QCOMPARE(conteudo.startsWith(INICIO_DEBUG), temInicio);
        QVERIFY(conteudo.contains(" iniciaDebug( )\n"));
        QVERIFY(conteudo.contains(" Debug bit 5(32)  ativo: Escrever em arquivo\n"));
        QCOMPARE(conteudo.contains("categoria um\n"), temCategoria1);
        QCOMPARE(conteudo.contains("categoria quatro\n"), temCategoria4);
        // Split for the same reason as INICIO_DEBUG: "d" and "a" are hex digits too.
        QCOMPARE(conteudo.contains("Debug bit  0(1)  ativo: Entrada e sa\xed\xad"
                                   "da"),
                 temCategoria1);
        // Another account reads nothing of it.
        QVERIFY(soDoUsuario(caminho));
    }

    // A link that another account planted where the log goes, before the start or between
    // two lines: the file it points at is neither emptied nor written.
    void naoSegueLink_data()
    {
        QTest::addColumn<bool>("antesDoInicio");
        QTest::newRow("antes do inicio") << true;
        QTest::newRow("entre linhas") << false;
    }

    void naoSegueLink()
    {
        QFETCH(bool, antesDoInicio);
        QTemporaryDir dir;
        const QString vitima = dir.filePath(QStringLiteral("vitima"));
        QFile arquivoVitima(vitima);
        QVERIFY(arquivoVitima.open(QIODevice::WriteOnly));
        arquivoVitima.write("segredo");
        arquivoVitima.close();
        const QString caminho = dir.filePath(QStringLiteral("velto.log"));
        if (antesDoInicio)
            QVERIFY(QFile::link(vitima, caminho));
        SDebug logger;
        logger.iniciaDebug(SDebug::EscreverArquivo | SDebug::Metodos, caminho);
        if (!antesDoInicio) {
            // The real log has to go first, as a link can't be made over an existing name. That
            // the removal succeeds also shows that the start created the file.
            QVERIFY(QFile::remove(caminho));
            QVERIFY(QFile::link(vitima, caminho));
        }
        logger.log("src/l.cpp", "l", 1, SDebug::Metodos, "linha\n");
        QCOMPARE(lerArquivo(vitima), QByteArray("segredo"));
    }

    // A relative name is kept in the user's private folder, not in the current directory.
    void nomeRelativoNaPastaDoUsuario()
    {
        QTemporaryDir trabalho;
        const QString anterior = QDir::currentPath();
        QVERIFY(QDir::setCurrent(trabalho.path()));
        SDebug logger;
        logger.iniciaDebug(SDebug::EscreverArquivo | SDebug::Metodos, QStringLiteral("rel.log"));
        logger.log("src/r.cpp", "r", 1, SDebug::Metodos, "relativo\n");
        // Restored before the checks, so that a failure doesn't leave later tests in a folder
        // about to be deleted.
        QVERIFY(QDir::setCurrent(anterior));
        QVERIFY(QDir(trabalho.path()).isEmpty());
        const QString esperado = QDir(arquivoPrivado::pasta()).filePath(QStringLiteral("rel.log"));
        QCOMPARE(logger.arquivo(), esperado);
        QVERIFY(lerArquivo(esperado).contains("relativo\n"));
        QVERIFY(soDoUsuario(esperado));
        // This file lies in the user's own folder, which no QTemporaryDir cleans up.
        QVERIFY(QFile::remove(esperado));
    }

    void cabecalhoPerdidoQuandoFiltrado()
    {
        // The header depends on the previous call, not on what reached the file.
        QTemporaryDir dir;
        const QString caminho = dir.filePath(QStringLiteral("h.log"));
        SDebug logger;
        // 36 is 32 + 4: the file, with category 4 only.
        logger.iniciaDebug(36, caminho);
        logger.log("src/f.cpp", "f", 1, SDebug::BancoDeDados, "primeiro\n");
        // Filtered out, but it still makes src\g the latest source. The next call comes from the
        // same source and so writes no file line, leaving "segundo" under the heading of src\f.
        logger.log("src/g.cpp", "g", 1, SDebug::Metodos, "filtrado\n");
        logger.log("src/g.cpp", "g", 2, SDebug::BancoDeDados, "segundo\n");
        const QByteArray conteudo = lerArquivo(caminho);
        QVERIFY(conteudo.contains("\nsrc\\f\n(0001) f"));
        QVERIFY(!conteudo.contains("src\\g"));
        QVERIFY(
            conteudo.endsWith("primeiro\n(0002) g                                   | segundo\n"));
    }

    void arquivoInacessivelNaoPara()
    {
        Tela tela;
        SDebug logger;
        logger.setSaidaTela(tela.arquivo());
        // Screen, file and category 1 together: the file can't be created in a folder that doesn't
        // exist, and the screen must still get its lines.
        logger.iniciaDebug(64 | 32 | 1, QStringLiteral("/nao/existe/velto.log"));
        logger.log("src/h.cpp", "h", 1, 1, "na tela\n");
        QVERIFY(tela.conteudo().endsWith("na tela\n"));
    }

    // GCC's and clang's spellings of a function signature, down to "Class::method".
    void nomeDoMetodo_data()
    {
        QTest::addColumn<QByteArray>("assinatura");
        QTest::addColumn<QByteArray>("nome");
        const auto linha = [](const char *a, const char *n) {
            // The signature doubles as the row's name, so a failure shows which spelling broke.
            QTest::newRow(a) << QByteArray(a) << QByteArray(n);
        };
        linha("void tcpClient::status(QAbstractSocket::SocketState)", "tcpClient::status");
        linha("tcpClient::tcpClient(tcpClient::Papel, cliConf*, QObject*)", "tcpClient::tcpClient");
        linha("virtual tcpClient::~tcpClient()", "tcpClient::~tcpClient");
        // The return type has spaces, commas and a nested template of its own, so cutting at the
        // first space would not find the name.
        linha("QList<QPair<int, QString> > dados::getPares(const QMap<int, int>&) const",
              "dados::getPares");
        linha("const char* comandos::descricao(uint16_t)", "comandos::descricao");
        linha("QString& cliConf::nome()", "cliConf::nome");
        linha("dadosOcorrencia {anonymous}::LeitorOcorrencia::ler(const QSqlQuery&) const",
              "LeitorOcorrencia::ler");
        linha(
            "dadosOcorrencia (anonymous namespace)::LeitorOcorrencia::ler(const QSqlQuery &) const",
            "LeitorOcorrencia::ler");
        // A lambda is named after the function that holds it, in GCC's spelling here and in
        // clang's below.
        linha("cliConf::iniciarBd()::<lambda(const QString&, const QString&)>",
              "cliConf::iniciarBd");
        linha("auto cliConf::iniciarBd()::(anonymous class)::operator()(const QString &) const",
              "cliConf::iniciarBd");
        linha("void velto::esperar(T) [with T = int]", "velto::esperar");
        linha("int main(int, char**)", "main");
        // Here operator() is the method itself and stays, unlike the one of the lambda above; its
        // parentheses must not be taken for the parameter list.
        linha("bool tabela::operator()(int) const", "tabela::operator()");
        // Without a parameter list there is nothing to strip, and an empty signature stays empty.
        linha("cliConf::isKRV", "cliConf::isKRV");
        linha("", "");
    }

    void nomeDoMetodo()
    {
        QFETCH(QByteArray, assinatura);
        QFETCH(QByteArray, nome);
        QCOMPARE(SDebug::nomeMetodo(assinatura.constData()), nome);
    }

    void linhaNomeiaAFuncaoQueRegistra()
    {
        Tela tela;
        SDebug logger;
        logger.setSaidaTela(tela.arquivo());
        logger.iniciaDebug(64 | 1, QString());
        // Uses the real macros, so the path and the signature are those of the compiler at hand,
        // not samples.
        logger.log(__FILE__, Q_FUNC_INFO, __LINE__, 1, "x\n");
        QVERIFY2(tela.conteudo().contains(") TesteSDebug::linhaNomeiaAFuncaoQueRegistra | x\n"),
                 tela.conteudo().constData());
        // The file line names the source from the project's root, whatever path the compiler
        // was handed (ccache passes paths relative to the build folder).
        QVERIFY2(tela.conteudo().contains("\ntests\\comum\\tst_sdebug\n"),
                 tela.conteudo().constData());
        QVERIFY2(!tela.conteudo().contains(".."), tela.conteudo().constData());
    }
};

VELTO_REGISTRAR_TESTE(TesteSDebug)
#include "tst_sdebug.moc"
