/*
 * Exercises the process-wide login profiler through its environment variables and public calls,
 * then reads back the CSV files it leaves and checks their names, rows and quoting. Each case, and
 * each data row of a case, runs between init and cleanup, which set up a fresh temporary
 * directory, point the environment at it, and end the profile before the directory goes. Most
 * checks read the file as lines, split a line into fields and index them by column, so the header
 * text, the column enum and the splitter must agree.
 */
#include "sessao/loginprofiler.h"

#include "plataforma/contadoresprocesso.h"
#include "suporte/executor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <limits>
#include <memory>
#include <vector>

namespace {

const QString CABECALHO = QStringLiteral(
    "wall_ts,elapsed_ms,delta_ms,event,detail,count,bytes,working_set_kb,private_kb,"
    "user_cpu_ms,kernel_cpu_ms,thread_id");

// Marks an environment variable that the row leaves unset.
const QString NAO_DEFINIDA = QStringLiteral("<não definida>");
// Stands for the test's own profile directory.
const QString PASTA_TESTE = QStringLiteral("<pasta do teste>");

// Column positions in the order of CABECALHO, used as indexes into a split row. A column added to
// the header needs its entry at the same place here, or later fields are read from the wrong
// column.
enum Campo {
    WallTs,
    Elapsed,
    Delta,
    Evento,
    Detalhe,
    Contagem,
    Bytes,
    WorkingSet,
    Privado,
    CpuUsuario,
    CpuKernel,
    IdThread,
    // Must stay last: counting from 0, it equals the number of columns, 12, which the tests
    // compare with the number of split fields.
    TotalCampos
};

// Splits one CSV line; quoted fields may hold commas and doubled quotes.
QStringList camposCsv(const QString &linha)
{
    QStringList campos;
    QString atual;
    bool entreAspas = false;
    for (int i = 0; i < linha.size(); ++i) {
        const QChar c = linha.at(i);
        if (entreAspas) {
            if (c == QLatin1Char('"')) {
                // Inside quotes, two quotes in a row stand for one literal quote, and the extra
                // step of i consumes the second. The field "a""b" thus gives a"b, while a lone
                // quote closes the quoted part.
                if (i + 1 < linha.size() && linha.at(i + 1) == QLatin1Char('"')) {
                    atual += c;
                    ++i;
                } else {
                    entreAspas = false;
                }
            } else {
                atual += c;
            }
        } else if (c == QLatin1Char('"')) {
            entreAspas = true;
        } else if (c == QLatin1Char(',')) {
            campos << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    // No comma follows the last field, so it is added after the loop. A line ending in a comma
    // therefore yields a final empty field, and an empty line yields one empty field.
    campos << atual;
    return campos;
}

// The file's lines without their line feeds; fails the test when the last one has none.
QStringList lerLinhas(const QString &caminho)
{
    QFile arquivo(caminho);
    // A file that can't be opened, including one with an empty path, gives no lines, so the
    // callers' line counts fail before any line is indexed.
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(arquivo.readAll());
    // An empty file also lands here. The single placeholder line makes the expected line counts,
    // which are 2 or more, fail with a readable cause.
    if (!texto.endsWith(QLatin1Char('\n')))
        return {QStringLiteral("<no final line feed>")};
    // Splitting text that ends in a line feed leaves an empty string at the end: "a\nb\n" gives a,
    // b and an empty entry. Dropping it keeps the size equal to the number of real lines.
    QStringList linhas = texto.split(QLatin1Char('\n'));
    linhas.removeLast();
    return linhas;
}

// A directory that doesn't exist gives an empty list, so tests can ask for "no profile written"
// even when the profiler never created its directory.
QStringList arquivosPerfil(const QString &pasta)
{
    return QDir(pasta).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
}

// Failure is reported as the smallest qint64 rather than -1, because -1 is a value that the memory
// columns may really hold. A missing column reads as an empty string and fails the same way.
qint64 numero(const QStringList &campos, Campo campo)
{
    bool ok = false;
    const qint64 valor = campos.value(campo).toLongLong(&ok);
    return ok ? valor : std::numeric_limits<qint64>::min();
}

// Lets the steady clock move on, so that a delta of 0 cannot pass for a right one.
void deixarPassar(qint64 ms)
{
    QElapsedTimer relogio;
    relogio.start();
    // Spins until at least ms whole milliseconds have passed on this timer; it can return later
    // than that, so callers may rely only on the lower bound.
    while (relogio.elapsed() < ms) {
    }
}

// The two markers are compared before anything is written. An empty valor is not the unset marker:
// it goes to qputenv as an empty value, which the environment rows treat as a case of its own.
void definirVariavel(const char *nome, const QString &valor, const QString &pasta)
{
    if (valor == NAO_DEFINIDA)
        qunsetenv(nome);
    else if (valor == PASTA_TESTE)
        qputenv(nome, pasta.toLocal8Bit());
    else
        qputenv(nome, valor.toLocal8Bit());
}

} // namespace

// The profiler is one per process: every test opens its own profile in its own temporary
// directory through the environment, and the fixture ends whatever profile is left open.
class TesteLoginProfiler : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again around each data
    // row, so rows don't share a directory.
    void init();
    void cleanup();

    // Qt Test pairs a function with its data by the _data suffix; renaming one without the other
    // leaves QFETCH without its columns.
    void cabecalhoENomeDoArquivo_data();
    void cabecalhoENomeDoArquivo();
    void ambiente_data();
    void ambiente();
    void diretorioPadrao();
    void diretorioImpossivel();
    void inicioPreguicoso();
    void finalizarSemPerfil();
    void camposDasLinhas();
    void deltaDaPrimeiraLinha();
    void aspas_data();
    void aspas();
    void perfisNoMesmoMilissegundo();
    void linhasDeOutrasThreads();

private:
    // Not created in advance: the profiler must create it with its parents.
    QString pastaPerfis() const { return m_temp->filePath(QStringLiteral("perfis/login")); }

    // Replaced for each case; resetting it deletes the directory with its contents. pastaPerfis
    // dereferences it, so it may be called only between init and the end of cleanup.
    std::unique_ptr<QTemporaryDir> m_temp;
};

void TesteLoginProfiler::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    // Removes a value inherited from the shell that started the tests. With this variable unset,
    // setting the directory alone is enough to switch the profiler on.
    qunsetenv("VELTO_LOGIN_PROFILE");
    qputenv("VELTO_LOGIN_PROFILE_DIR", pastaPerfis().toLocal8Bit());
}

void TesteLoginProfiler::cleanup()
{
    // Must come before m_temp.reset(), so that no open profile is left in a directory being
    // deleted. With no profile open the call does nothing, so cases that already ended theirs are
    // fine.
    LoginProfiler::instancia().finalizar(QStringLiteral("teste.fim"));
    QVERIFY(!LoginProfiler::instancia().isAtivo());
    qunsetenv("VELTO_LOGIN_PROFILE");
    qunsetenv("VELTO_LOGIN_PROFILE_DIR");
    m_temp.reset();
}

void TesteLoginProfiler::cabecalhoENomeDoArquivo_data()
{
    QTest::addColumn<QString>("sessao");
    QTest::addColumn<QString>("nomeSeguro");

    const QString bmp80 = QString(80, QLatin1Char('x'));
    // Takes two QChars as a surrogate pair, which lets the last row tell a limit in characters
    // from a limit in QChars.
    const QString negritoA = QString::fromUcs4(U"\U0001D400"); // a letter outside the BMP

    QTest::newRow("sessão do login") << QStringLiteral("load_occurrences_yes_admin_no")
                                     << QStringLiteral("load_occurrences_yes_admin_no");
    // An empty session name falls back to a fixed word, so the file name never ends in a bare
    // underscore.
    QTest::newRow("vazia") << QString() << QStringLiteral("login");
    // Each refused character becomes its own underscore, without merging: the question mark and
    // the quote after f give two.
    QTest::newRow("separadores") << QStringLiteral("a b/c\\d:e*f?\"g\"")
                                 << QStringLiteral("a_b_c_d_e_f__g_");
    QTest::newRow("pontos e hífens")
        << QStringLiteral("v-4.32.0_x") << QStringLiteral("v-4.32.0_x");
    // Dots are kept but slashes are not, so a session name can't lead the file out of the profile
    // directory.
    QTest::newRow("caminho relativo") << QStringLiteral("../..") << QStringLiteral(".._..");
    QTest::newRow("outras escritas")
        << QStringLiteral("São Paulo Ωμέγα 東京 ٣") << QStringLiteral("São_Paulo_Ωμέγα_東京_٣");
    QTest::newRow("quebras e tabulação") << QStringLiteral("a\r\nb\tc") << QStringLiteral("a__b_c");
    QTest::newRow("cortada em 80") << bmp80 + QStringLiteral("yz") << bmp80;
    QTest::newRow("80 exatos") << bmp80 << bmp80;
    // The expected name is 79 plain letters and one wide letter: 80 characters but 81 QChars.
    // Cutting at 80 QChars would leave half a surrogate pair.
    QTest::newRow("corte após letra fora do BMP")
        << QString(79, QLatin1Char('x')) + negritoA + QStringLiteral("yz")
        << QString(79, QLatin1Char('x')) + negritoA;
}

void TesteLoginProfiler::cabecalhoENomeDoArquivo()
{
    QFETCH(QString, sessao);
    QFETCH(QString, nomeSeguro);

    // The bounds are widened by a millisecond on each side, since the time in the file name has
    // only millisecond precision.
    const QDateTime antes = QDateTime::currentDateTime().addMSecs(-1);
    LoginProfiler::instancia().iniciarSessao(sessao);
    const QDateTime depois = QDateTime::currentDateTime().addMSecs(1);
    QVERIFY(LoginProfiler::instancia().isAtivo());

    const QString caminho = LoginProfiler::instancia().caminhoArquivo();
    const QFileInfo info(caminho);
    QVERIFY(info.isAbsolute());
    QVERIFY(info.exists());
    QCOMPARE(info.absolutePath(), QDir(pastaPerfis()).absolutePath());
    // Exactly one file: starting a session must not leave a second CSV beside the one it reports.
    QCOMPARE(arquivosPerfil(pastaPerfis()), QStringList{info.fileName()});

    // The groups are the opening time, the process id and the session part. The last group accepts
    // anything, so a wrongly cleaned name still matches here and fails in the comparison with
    // nomeSeguro, which shows both texts.
    const QRegularExpression padrao(
        QStringLiteral("^velto_login_(\\d{8}_\\d{6}_\\d{3})_pid(\\d+)_(.*)\\.csv$"));
    const QRegularExpressionMatch partes = padrao.match(info.fileName());
    QVERIFY2(partes.hasMatch(), qPrintable(info.fileName()));
    // The text holds no zone, so it is parsed as local time and compared with the local bounds
    // above; the rows themselves carry UTC.
    const QDateTime aberto
        = QDateTime::fromString(partes.captured(1), QStringLiteral("yyyyMMdd_hhmmss_zzz"));
    QVERIFY(aberto.isValid());
    QVERIFY(aberto >= antes && aberto <= depois);
    QCOMPARE(partes.captured(2), QString::number(QCoreApplication::applicationPid()));
    QCOMPARE(partes.captured(3), nomeSeguro);

    const QStringList linhas = lerLinhas(caminho);
    // The header and the start row must be readable while the profile is still open, so they can't
    // wait in a buffer until the end.
    QCOMPARE(linhas.size(), 2);
    QCOMPARE(linhas.at(0), CABECALHO);
    const QStringList inicio = camposCsv(linhas.at(1));
    QCOMPARE(inicio.size(), int(TotalCampos));
    QCOMPARE(inicio.at(Evento), QStringLiteral("profile.start"));
    // The detail keeps the session text uncut and changes only line breaks, unlike the file name.
    // For "a\r\nb\tc" the name has a__b_c, while the detail has a, two spaces, b, the tab and c.
    QString detalheEsperado = sessao;
    detalheEsperado.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    QCOMPARE(inicio.at(Detalhe), detalheEsperado);
    QCOMPARE(inicio.at(Contagem), QString());
    QCOMPARE(inicio.at(Bytes), QString());
}

// Covers when the environment enables profiling. A directory that isn't blank switches it on,
// unless the other variable, trimmed and without regard to case, is exactly 0, false or off; 00
// and offline therefore leave it on. A blank directory counts as unset.
void TesteLoginProfiler::ambiente_data()
{
    QTest::addColumn<QString>("perfil");
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<bool>("ativo");

    QTest::newRow("nada definido") << NAO_DEFINIDA << NAO_DEFINIDA << false;
    QTest::newRow("só a pasta") << NAO_DEFINIDA << PASTA_TESTE << true;
    QTest::newRow("perfil vazio, pasta") << QString() << PASTA_TESTE << true;
    QTest::newRow("perfil em branco, pasta") << QStringLiteral(" \t ") << PASTA_TESTE << true;
    QTest::newRow("pasta em branco") << NAO_DEFINIDA << QStringLiteral("   ") << false;
    QTest::newRow("1") << QStringLiteral("1") << PASTA_TESTE << true;
    QTest::newRow("yes") << QStringLiteral("yes") << PASTA_TESTE << true;
    QTest::newRow("00") << QStringLiteral("00") << PASTA_TESTE << true;
    QTest::newRow("offline") << QStringLiteral("offline") << PASTA_TESTE << true;
    QTest::newRow("0") << QStringLiteral("0") << PASTA_TESTE << false;
    QTest::newRow("false") << QStringLiteral("false") << PASTA_TESTE << false;
    QTest::newRow("FALSE") << QStringLiteral("FALSE") << PASTA_TESTE << false;
    QTest::newRow("off") << QStringLiteral("off") << PASTA_TESTE << false;
    QTest::newRow(" OFF ") << QStringLiteral(" OFF ") << PASTA_TESTE << false;
    QTest::newRow("tab Off LF") << QStringLiteral("\tOff\n") << PASTA_TESTE << false;
    QTest::newRow("0 sem pasta") << QStringLiteral("0") << NAO_DEFINIDA << false;
}

void TesteLoginProfiler::ambiente()
{
    QFETCH(QString, perfil);
    QFETCH(QString, pasta);
    QFETCH(bool, ativo);

    definirVariavel("VELTO_LOGIN_PROFILE", perfil, pastaPerfis());
    definirVariavel("VELTO_LOGIN_PROFILE_DIR", pasta, pastaPerfis());

    LoginProfiler &perfilador = LoginProfiler::instancia();
    perfilador.iniciarSessao(QStringLiteral("ambiente"));
    QCOMPARE(perfilador.isAtivo(), ativo);
    // A row can open a profile by itself, so the state is checked again: a switched-off profiler
    // must stay off here, and an open one must take the row into the same file.
    perfilador.registrar(QStringLiteral("tcp.getClientes.begin"));
    QCOMPARE(perfilador.isAtivo(), ativo);

    const QStringList arquivos = arquivosPerfil(pastaPerfis());
    if (!ativo) {
        QVERIFY(arquivos.isEmpty());
        QVERIFY(perfilador.caminhoArquivo().isEmpty());
        return;
    }
    QCOMPARE(arquivos.size(), 1);
    const QStringList linhas = lerLinhas(perfilador.caminhoArquivo());
    // The header, the profile.start row and the row just registered.
    QCOMPARE(linhas.size(), 3);
    QCOMPARE(camposCsv(linhas.at(2)).value(Evento), QStringLiteral("tcp.getClientes.begin"));
}

void TesteLoginProfiler::diretorioPadrao()
{
    // With the profile switched on and no directory given, the file goes to login-profile beside
    // the test executable.
    qputenv("VELTO_LOGIN_PROFILE", "on");
    qunsetenv("VELTO_LOGIN_PROFILE_DIR");

    LoginProfiler &perfilador = LoginProfiler::instancia();
    perfilador.iniciarSessao(QStringLiteral("padrao"));
    // The path is taken and the profile ended before any check, so the file is closed by the time
    // the guard removes it.
    const QString caminho = perfilador.caminhoArquivo();
    perfilador.finalizar(QStringLiteral("login.ready"));

    // Leaves the build tree as it was, also when a check below fails.
    const QString pasta
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("login-profile"));
    // A failing QVERIFY or QCOMPARE returns from the function at once; the guard's destructor
    // still runs then. Code placed after the checks would be skipped.
    const auto limpar = qScopeGuard([&] {
        if (!caminho.isEmpty())
            QFile::remove(caminho);
        // rmdir removes only an empty directory, so profiles that other runs left there survive.
        QDir().rmdir(pasta);
    });

    QVERIFY(!caminho.isEmpty());
    QCOMPARE(QFileInfo(caminho).absolutePath(), QDir(pasta).absolutePath());
    QCOMPARE(lerLinhas(caminho).size(), 3);
    QVERIFY(arquivosPerfil(pastaPerfis()).isEmpty());
}

void TesteLoginProfiler::diretorioImpossivel()
{
    // A directory below a plain file can be neither found nor created.
    QFile bloqueio(m_temp->filePath(QStringLiteral("arquivo")));
    QVERIFY(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    qputenv("VELTO_LOGIN_PROFILE_DIR",
            (bloqueio.fileName() + QStringLiteral("/sub")).toLocal8Bit());

    LoginProfiler &perfilador = LoginProfiler::instancia();
    perfilador.iniciarSessao(QStringLiteral("sem_pasta"));
    QVERIFY(!perfilador.isAtivo());
    QVERIFY(perfilador.caminhoArquivo().isEmpty());

    // A row without an open profile tries to open one, so this repeats the impossible creation by
    // the lazy path. It must fail as quietly as the explicit start.
    perfilador.registrar(QStringLiteral("tcp.getClientes.begin"));
    QVERIFY(!perfilador.isAtivo());
    QVERIFY(perfilador.caminhoArquivo().isEmpty());
    perfilador.finalizar(QStringLiteral("login.failed"));
    // Only the blocking file remains: neither the failed starts nor the end may create anything
    // elsewhere in the temporary directory.
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("arquivo")});
}

void TesteLoginProfiler::inicioPreguicoso()
{
    LoginProfiler &perfilador = LoginProfiler::instancia();

    // Switched off, a row opens nothing; the environment is looked at again on every row.
    qputenv("VELTO_LOGIN_PROFILE", "off");
    perfilador.registrar(QStringLiteral("antes"));
    QVERIFY(!perfilador.isAtivo());
    QVERIFY(arquivosPerfil(pastaPerfis()).isEmpty());

    qunsetenv("VELTO_LOGIN_PROFILE");
    // The first row after the switch is lifted opens the profile without iniciarSessao. The -1
    // values mean "no value" and are written as empty fields.
    perfilador.registrar(QStringLiteral("tcp.getClientes.begin"), QString(), -1, -1);
    QVERIFY(perfilador.isAtivo());
    const QString caminho = perfilador.caminhoArquivo();
    QVERIFY2(caminho.endsWith(QStringLiteral("_lazy.csv")), qPrintable(caminho));

    // The lazy profile stays open for the rows that follow.
    perfilador.registrar(QStringLiteral("tcp.getClientes.sent"), QString(), -1, 13);
    QCOMPARE(perfilador.caminhoArquivo(), caminho);
    QCOMPARE(arquivosPerfil(pastaPerfis()).size(), 1);

    const QStringList linhas = lerLinhas(caminho);
    // The header, the automatic start row with the session name lazy, and the two registered rows.
    // The row refused while switched off is not written later.
    QCOMPARE(linhas.size(), 4);
    QCOMPARE(linhas.at(0), CABECALHO);
    const QStringList inicio = camposCsv(linhas.at(1));
    QCOMPARE(inicio.value(Evento), QStringLiteral("profile.start"));
    QCOMPARE(inicio.value(Detalhe), QStringLiteral("lazy"));
    QCOMPARE(inicio.value(Contagem), QString());
    QCOMPARE(inicio.value(Bytes), QString());
    QCOMPARE(inicio.value(Delta), QStringLiteral("0"));
    QCOMPARE(camposCsv(linhas.at(2)).value(Evento), QStringLiteral("tcp.getClientes.begin"));
    QCOMPARE(camposCsv(linhas.at(3)).value(Bytes), QStringLiteral("13"));
}

void TesteLoginProfiler::finalizarSemPerfil()
{
    LoginProfiler &perfilador = LoginProfiler::instancia();
    QVERIFY(!perfilador.isAtivo());

    // Unlike registrar, an end never opens a profile, even though init has left the environment
    // enabling one.
    perfilador.finalizar(QStringLiteral("login.ready"),
                         QStringLiteral("frmMain.loginFinalizado.end"));
    QVERIFY(!perfilador.isAtivo());
    QVERIFY(arquivosPerfil(pastaPerfis()).isEmpty());

    perfilador.iniciarSessao(QStringLiteral("uma"));
    perfilador.finalizar(QStringLiteral("login.ready"),
                         QStringLiteral("frmMain.loginFinalizado.end"));
    QVERIFY(!perfilador.isAtivo());
    // The path stays available after the end, which lets the tests read a finished file.
    const QString caminho = perfilador.caminhoArquivo();
    QCOMPARE(lerLinhas(caminho).size(), 3);

    // A second end finds the profile closed and leaves its file alone.
    perfilador.finalizar(QStringLiteral("login.cancelled"));
    const QStringList linhas = lerLinhas(caminho);
    QCOMPARE(linhas.size(), 3);
    QCOMPARE(camposCsv(linhas.at(2)).value(Evento), QStringLiteral("login.ready"));
    QCOMPARE(camposCsv(linhas.at(2)).value(Detalhe), QStringLiteral("frmMain.loginFinalizado.end"));
}

void TesteLoginProfiler::camposDasLinhas()
{
    LoginProfiler &perfilador = LoginProfiler::instancia();
    // UTC bounds, because the time column is written in UTC with a trailing Z.
    const QDateTime antes = QDateTime::currentDateTimeUtc().addMSecs(-1);
    perfilador.iniciarSessao(QStringLiteral("campos"));
    perfilador.registrar(QStringLiteral("tcp.getClientes.sent"), QString(), -1, 13);
    perfilador.registrar(QStringLiteral("ack_getClientes.done"),
                         QStringLiteral("arrays=1 duration_ms=2"), 42, -1);
    // Zero is a real value and is written as 0; only the negative "no value" gives an empty field.
    perfilador.registrar(QStringLiteral("zeros"), QString(), 0, 0);
    // 1LL << 40 is 1099511627776, too large for 32 bits, so a narrowed byte count would show up in
    // the last row.
    perfilador.finalizar(QStringLiteral("login.ready"),
                         QStringLiteral("frmMain.loginFinalizado.end"), 7, 1LL << 40);
    const QDateTime depois = QDateTime::currentDateTimeUtc().addMSecs(1);
    QVERIFY(!perfilador.isAtivo());

    const QStringList linhas = lerLinhas(perfilador.caminhoArquivo());
    QCOMPARE(linhas.size(), 6);

    // Expected texts of one row; the array follows the order of the calls above, with the start
    // row that iniciarSessao adds in front.
    struct Esperado
    {
        const char *evento;
        const char *detalhe;
        const char *contagem;
        const char *bytes;
    };
    const Esperado esperados[] = {
        {"profile.start", "campos", "", ""},
        {"tcp.getClientes.sent", "", "", "13"},
        {"ack_getClientes.done", "arrays=1 duration_ms=2", "42", ""},
        {"zeros", "", "0", "0"},
        {"login.ready", "frmMain.loginFinalizado.end", "7", "1099511627776"},
    };

    // Where this kernel file is absent, the memory columns must hold -1 on every row; where it
    // exists, they must be positive.
    const bool memoriaLegivel = QFile::exists(QStringLiteral("/proc/self/smaps_rollup"));
    const QString idThread = QString::number(ContadoresProcesso::idThreadAtual());
    // Checks the raw text, since splitting drops the quotes. The time, event and detail are quoted
    // even when empty, the numbers never are, count and bytes may be blank, and the memory and CPU
    // columns may carry a minus sign.
    const QRegularExpression formatoLinha(
        QStringLiteral("^\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z\",\\d+,\\d+,"
                       "\"[^\"]*\",\"[^\"]*\",\\d*,\\d*,-?\\d+,-?\\d+,-?\\d+,-?\\d+,\\d+$"));
    qint64 elapsedAnterior = 0;
    for (int i = 0; i < 5; ++i) {
        // Skips the header: row i of the expected array is line i + 1 of the file.
        const QString &linha = linhas.at(i + 1);
        QVERIFY2(formatoLinha.match(linha).hasMatch(), qPrintable(linha));
        const QStringList campos = camposCsv(linha);
        QCOMPARE(campos.size(), int(TotalCampos));

        const QDateTime quando = QDateTime::fromString(campos.at(WallTs), Qt::ISODateWithMs);
        QVERIFY(quando.isValid());
        QCOMPARE(quando.timeSpec(), Qt::UTC);
        QVERIFY(quando >= antes && quando <= depois);

        const qint64 elapsed = numero(campos, Elapsed);
        QVERIFY(elapsed >= elapsedAnterior);
        // Apart from the start row, which has 0, a delta is the difference between two written
        // elapsed values, with no rounding gap: elapsed 5 followed by 8 must give 3.
        QCOMPARE(numero(campos, Delta), i == 0 ? 0 : elapsed - elapsedAnterior);
        elapsedAnterior = elapsed;

        QCOMPARE(campos.at(Evento), QString::fromUtf8(esperados[i].evento));
        QCOMPARE(campos.at(Detalhe), QString::fromUtf8(esperados[i].detalhe));
        QCOMPARE(campos.at(Contagem), QString::fromUtf8(esperados[i].contagem));
        QCOMPARE(campos.at(Bytes), QString::fromUtf8(esperados[i].bytes));

        if (memoriaLegivel) {
            QVERIFY(numero(campos, WorkingSet) > 0);
            QVERIFY(numero(campos, Privado) > 0);
        } else {
            QCOMPARE(numero(campos, WorkingSet), qint64(-1));
            QCOMPARE(numero(campos, Privado), qint64(-1));
        }
        QVERIFY(numero(campos, CpuUsuario) >= 0);
        QVERIFY(numero(campos, CpuKernel) >= 0);
        QCOMPARE(campos.at(IdThread), idThread);
    }
}

void TesteLoginProfiler::deltaDaPrimeiraLinha()
{
    LoginProfiler &perfilador = LoginProfiler::instancia();

    perfilador.iniciarSessao(QStringLiteral("primeira"));
    // Puts at least 3 ms between the start row and the next one, so the checks below separate a
    // measured delta from one left at 0.
    deixarPassar(3);
    perfilador.registrar(QStringLiteral("tcp.getClientes.begin"));
    const QStringList primeira = lerLinhas(perfilador.caminhoArquivo());
    QCOMPARE(primeira.size(), 3);
    const QStringList inicio = camposCsv(primeira.at(1));
    const QStringList linha = camposCsv(primeira.at(2));
    QCOMPARE(numero(inicio, Delta), qint64(0));
    QVERIFY(numero(linha, Elapsed) >= 3);
    QCOMPARE(numero(linha, Delta), numero(linha, Elapsed) - numero(inicio, Elapsed));

    // A new profile measures from its own start, not from the last row of the previous one.
    perfilador.iniciarSessao(QStringLiteral("segunda"));
    const QStringList segunda = lerLinhas(perfilador.caminhoArquivo());
    QCOMPARE(segunda.size(), 2);
    const QStringList reinicio = camposCsv(segunda.at(1));
    QCOMPARE(numero(reinicio, Delta), qint64(0));
    // The earlier row had at least 3 ms on its clock, so a smaller value here shows that elapsed
    // time was restarted too.
    QVERIFY(numero(reinicio, Elapsed) < numero(linha, Elapsed));
}

// The second column is the field exactly as it stands in the file, outer quotes included.
void TesteLoginProfiler::aspas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("campo");

    QTest::newRow("simples") << QStringLiteral("abc") << QStringLiteral("\"abc\"");
    QTest::newRow("vazio") << QString() << QStringLiteral("\"\"");
    QTest::newRow("aspas") << QStringLiteral("disse \"oi\"")
                           << QStringLiteral("\"disse \"\"oi\"\"\"");
    // One quote becomes four: the outer pair around the doubled one.
    QTest::newRow("só uma aspa") << QStringLiteral("\"") << QStringLiteral("\"\"\"\"");
    QTest::newRow("vírgula") << QStringLiteral("a,b") << QStringLiteral("\"a,b\"");
    // Each line break character becomes one space, so a carriage return and line feed together
    // leave two.
    QTest::newRow("quebras de linha")
        << QStringLiteral("l1\r\nl2\nl3\rl4") << QStringLiteral("\"l1  l2 l3 l4\"");
    QTest::newRow("acentos") << QStringLiteral("São Paulo – ação")
                             << QStringLiteral("\"São Paulo – ação\"");
}

void TesteLoginProfiler::aspas()
{
    QFETCH(QString, texto);
    QFETCH(QString, campo);

    LoginProfiler &perfilador = LoginProfiler::instancia();
    perfilador.iniciarSessao(QStringLiteral("aspas"));
    perfilador.registrar(QStringLiteral("ev"), texto, 1, 2);
    // The same text is passed as the event of the closing row, so both text columns are held to
    // one quoting rule.
    perfilador.finalizar(texto, QStringLiteral("fim"));

    // One line per row: a line break in a text must not split its row.
    const QStringList linhas = lerLinhas(perfilador.caminhoArquivo());
    QCOMPARE(linhas.size(), 4);
    // The neighbouring columns are part of the searched text, so a field with stray characters
    // before or after it doesn't match.
    const QString comoDetalhe = QStringLiteral(",\"ev\",") + campo + QStringLiteral(",1,2,");
    QVERIFY2(linhas.at(2).contains(comoDetalhe), qPrintable(linhas.at(2)));
    // The three commas after "fim" enclose the empty count and bytes, which this call to finalizar
    // leaves out.
    const QString comoEvento = QLatin1Char(',') + campo + QStringLiteral(",\"fim\",,,");
    QVERIFY2(linhas.at(3).contains(comoEvento), qPrintable(linhas.at(3)));
    QCOMPARE(camposCsv(linhas.at(2)).size(), int(TotalCampos));
    QCOMPARE(camposCsv(linhas.at(3)).size(), int(TotalCampos));
}

void TesteLoginProfiler::perfisNoMesmoMilissegundo()
{
    // Starts in quick succession share the millisecond of their file names; none of them
    // may truncate the file of another.
    LoginProfiler &perfilador = LoginProfiler::instancia();
    constexpr int quantidade = 20;
    QStringList caminhos;
    for (int i = 0; i < quantidade; ++i) {
        // Starting again without an end replaces the open profile; each round must therefore move
        // the following row to a new file.
        perfilador.iniciarSessao(QStringLiteral("igual"));
        perfilador.registrar(QStringLiteral("linha"), QString::number(i));
        caminhos << perfilador.caminhoArquivo();
    }
    perfilador.finalizar(QStringLiteral("login.ready"));

    QCOMPARE(QSet<QString>(caminhos.cbegin(), caminhos.cend()).size(), quantidade);
    QCOMPARE(arquivosPerfil(pastaPerfis()).size(), quantidade);
    // The optional number after the session name is what tells files apart when their time,
    // process and session are equal.
    const QRegularExpression padrao(
        QStringLiteral("^velto_login_\\d{8}_\\d{6}_\\d{3}_pid\\d+_igual(_\\d+)?\\.csv$"));
    for (int i = 0; i < quantidade; ++i) {
        QVERIFY2(padrao.match(QFileInfo(caminhos.at(i)).fileName()).hasMatch(),
                 qPrintable(caminhos.at(i)));
        const QStringList linhas = lerLinhas(caminhos.at(i));
        // The header, the start row and the numbered row come first; more rows after them are
        // accepted, since a profile replaced by the next start may get others.
        QVERIFY(linhas.size() >= 3);
        QCOMPARE(camposCsv(linhas.at(1)).value(Evento), QStringLiteral("profile.start"));
        // The round number in the detail proves that each row went to the file of its own round.
        QCOMPARE(camposCsv(linhas.at(2)).value(Detalhe), QString::number(i));
    }
}

void TesteLoginProfiler::linhasDeOutrasThreads()
{
    LoginProfiler &perfilador = LoginProfiler::instancia();
    perfilador.iniciarSessao(QStringLiteral("threads"));

    constexpr int threads = 4;
    constexpr int linhasPorThread = 100;
    // Long rows of one repeated letter: text from another thread's row landing in the middle would
    // break the field count or the comparison of the detail.
    const QString detalheLongo(300, QLatin1Char('d'));
    std::vector<std::unique_ptr<QThread>> trabalhadores;
    for (int t = 0; t < threads; ++t) {
        const QString evento = QStringLiteral("thread.%1").arg(t);
        // The captures are copies, so the worker depends on no local of this function except what
        // it owns; it reaches the shared profiler through instancia().
        trabalhadores.emplace_back(QThread::create([evento, detalheLongo] {
            for (int i = 0; i < linhasPorThread; ++i)
                LoginProfiler::instancia().registrar(evento, detalheLongo, i, i);
        }));
    }
    for (auto &trabalhador : trabalhadores)
        trabalhador->start();
    // The test thread writes while the workers may still be running, which makes it the fifth
    // writer.
    for (int i = 0; i < linhasPorThread; ++i)
        perfilador.registrar(QStringLiteral("principal"), detalheLongo, i, i);
    // All workers must be done before the profile ends, because a later row would open a lazy
    // profile of its own and be missing from this file.
    for (auto &trabalhador : trabalhadores)
        QVERIFY(trabalhador->wait(30000));
    perfilador.finalizar(QStringLiteral("login.ready"));

    const QStringList linhas = lerLinhas(perfilador.caminhoArquivo());
    // The header, the start row, five writers with 100 rows each and the closing row: 503 lines,
    // so no row is lost or split.
    QCOMPARE(linhas.size(), 1 + 1 + (threads + 1) * linhasPorThread + 1);

    const QString idPrincipal = QString::number(ContadoresProcesso::idThreadAtual());
    QHash<QString, QString> idPorEvento;
    QHash<QString, int> proximoPorEvento;
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList campos = camposCsv(linhas.at(i));
        QCOMPARE(campos.size(), int(TotalCampos));
        const QString evento = campos.at(Evento);
        // The start and closing rows have no running number and would upset the counts below.
        if (!evento.startsWith(QLatin1String("thread.")) && evento != QLatin1String("principal"))
            continue;
        QCOMPARE(campos.at(Detalhe), detalheLongo);
        // Each thread's rows keep their order and their thread's id.
        QCOMPARE(numero(campos, Contagem), qint64(proximoPorEvento[evento]++));
        // The first row of an event has no stored id and is compared with itself; later rows are
        // compared with the id stored from the row before.
        QCOMPARE(idPorEvento.value(evento, campos.at(IdThread)), campos.at(IdThread));
        idPorEvento.insert(evento, campos.at(IdThread));
    }
    QCOMPARE(idPorEvento.value(QStringLiteral("principal")), idPrincipal);
    QSet<QString> ids;
    for (const QString &id : idPorEvento)
        ids.insert(id);
    // Iterating the hash gives its values, so the set holds the distinct ids; five of them mean
    // that no two writers were logged under the same thread.
    QCOMPARE(ids.size(), threads + 1);
}

VELTO_REGISTRAR_TESTE(TesteLoginProfiler)
#include "tst_loginprofiler.moc"
