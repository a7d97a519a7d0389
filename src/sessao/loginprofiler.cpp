/*
 * Writes timed rows about a login to a CSV file. iniciarSessao(), or the first registrar() without
 * an open profile, has abrirArquivo() create the file, write the header and start the clock;
 * escreverLinha() then adds each row with its times and process counters. A profile counts as open
 * only while m_ativo is set and m_file is open. finalizar() ends it, yet a later registrar() opens
 * a new file if the environment still allows it.
 */
#include "sessao/loginprofiler.h"

#include "comum/sdebug.h"
#include "plataforma/contadoresprocesso.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTextStream>
#include <QVector>

namespace {

// The twelve columns must keep the order in which escreverLinha() writes its fields.
const char *const CABECALHO
    = "wall_ts,elapsed_ms,delta_ms,event,detail,count,bytes,working_set_kb,private_kb,"
      "user_cpu_ms,kernel_cpu_ms,thread_id\n";

constexpr int TAMANHO_MAXIMO_NOME = 80;

// Two profiles of the same session opened within one millisecond get the same name; the
// later one takes a numbered name instead of truncating the earlier file.
constexpr int TENTATIVAS_NOME = 100;

QString numeroOpcional(qint64 valor)
{
    // Zero is a real figure and is written; only negative values mean "not given".
    return valor < 0 ? QString() : QString::number(valor);
}

} // namespace

LoginProfiler &LoginProfiler::instancia()
{
    static LoginProfiler perfilador;
    return perfilador;
}

void LoginProfiler::iniciarSessao(const QString &sessao)
{
    QMutexLocker trava(&m_mutex);
    if (m_file.isOpen()) {
        m_file.flush();
        m_file.close();
    }
    // Cleared before the environment is read, so a session with profiling switched off does not
    // report the previous session's file.
    m_caminhoArquivo.clear();
    m_ultimoElapsed = -1;
    m_ativo = habilitadoPorAmbiente();
    if (m_ativo && abrirArquivo(sessao)) {
        escreverLinha(QStringLiteral("profile.start"), sessao, -1, -1);
        m_file.flush();
    }
}

void LoginProfiler::marcar(const char *evento, const QString &detalhe, qint64 contagem,
                           qint64 bytes)
{
    // The event is read as Latin-1, so its literal should be plain ASCII; accented text belongs in
    // the detail.
    instancia().registrar(QString::fromLatin1(evento), detalhe, contagem, bytes);
}

QString LoginProfiler::duracao(const QElapsedTimer &relogio)
{
    return QStringLiteral("duration_ms=%1").arg(relogio.elapsed());
}

void LoginProfiler::registrar(const QString &evento, const QString &detalhe, qint64 contagem,
                              qint64 bytes)
{
    QMutexLocker trava(&m_mutex);
    // With no open profile the environment is read again on each call, so profiling can start
    // midway. After a failed opening the next call tries again, since abrirArquivo() resets
    // m_ativo.
    if (!m_ativo || !m_file.isOpen()) {
        if (!habilitadoPorAmbiente())
            return;
        m_ativo = true;
        const QString preguicoso = QStringLiteral("lazy");
        if (!abrirArquivo(preguicoso))
            return;
        escreverLinha(QStringLiteral("profile.start"), preguicoso, -1, -1);
    }
    escreverLinha(evento, detalhe, contagem, bytes);
    m_file.flush();
}

void LoginProfiler::finalizar(const QString &evento, const QString &detalhe, qint64 contagem,
                              qint64 bytes)
{
    QMutexLocker trava(&m_mutex);
    // Unlike registrar(), this never opens a file, so a second call straight after the first
    // writes nothing.
    if (!m_ativo || !m_file.isOpen())
        return;
    escreverLinha(evento, detalhe, contagem, bytes);
    m_file.flush();
    m_file.close();
    m_ativo = false;
}

bool LoginProfiler::isAtivo() const
{
    QMutexLocker trava(&m_mutex);
    return m_ativo && m_file.isOpen();
}

QString LoginProfiler::caminhoArquivo() const
{
    QMutexLocker trava(&m_mutex);
    return m_caminhoArquivo;
}

bool LoginProfiler::habilitadoPorAmbiente()
{
    const QString perfil
        = QString::fromLocal8Bit(qgetenv("VELTO_LOGIN_PROFILE")).trimmed().toLower();
    // A non-empty VELTO_LOGIN_PROFILE decides alone: "0" or " OFF " switches profiling off even
    // with a directory set, and any other text, "no" included, switches it on. Only when it is
    // empty does the directory variable count.
    if (!perfil.isEmpty())
        return perfil != QLatin1String("0") && perfil != QLatin1String("false")
               && perfil != QLatin1String("off");
    return !QString::fromLocal8Bit(qgetenv("VELTO_LOGIN_PROFILE_DIR")).trimmed().isEmpty();
}

QString LoginProfiler::diretorio()
{
    const QString escolhido = QString::fromLocal8Bit(qgetenv("VELTO_LOGIN_PROFILE_DIR")).trimmed();
    if (!escolhido.isEmpty())
        return escolhido;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("login-profile"));
}

QString LoginProfiler::nomeSeguro(const QString &sessao)
{
    // Walks code points, not UTF-16 units, so a letter outside the BMP is kept whole and the
    // cut never splits a surrogate pair.
    const QVector<uint> pontos = (sessao.isEmpty() ? QStringLiteral("login") : sessao).toUcs4();
    QString seguro;
    int mantidos = 0;
    for (const uint ponto : pontos) {
        if (mantidos == TAMANHO_MAXIMO_NOME)
            break;
        // Replacing the rest keeps path separators out of the file name: "ana/1 b" becomes
        // "ana_1_b".
        const bool aceito = QChar::isLetter(ponto) || QChar::isDigit(ponto) || ponto == '_'
                            || ponto == '-' || ponto == '.';
        if (aceito)
            seguro.append(QString::fromUcs4(&ponto, 1));
        else
            seguro.append(QLatin1Char('_'));
        ++mantidos;
    }
    return seguro;
}

QString LoginProfiler::campoCsv(const QString &texto)
{
    QString campo = texto;
    // Inner quotes are doubled before the outer ones are added, or those would be doubled too: a"b
    // becomes "a""b". Line breaks turn into spaces so that each row stays on one line.
    campo.replace(QLatin1Char('"'), QLatin1String("\"\""));
    campo.replace(QLatin1Char('\r'), QLatin1Char(' '));
    campo.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + campo + QLatin1Char('"');
}

ContadoresProcesso LoginProfiler::contadoresProcesso()
{
    return ContadoresProcesso::lerAtuais();
}

bool LoginProfiler::abrirArquivo(const QString &sessao)
{
    const QString pasta = diretorio();
    if (!QDir().mkpath(pasta)) {
        VELTO_LOG(SDebug::Erros, "cannot create profile directory %s\n", qUtf8Printable(pasta));
        m_ativo = false;
        m_caminhoArquivo.clear();
        return false;
    }

    const QString base
        = QStringLiteral("velto_login_%1_pid%2_%3")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")),
                   QString::number(QCoreApplication::applicationPid()), nomeSeguro(sessao));
    const QDir dir(pasta);
    for (int tentativa = 1; tentativa <= TENTATIVAS_NOME; ++tentativa) {
        const QString nome = tentativa == 1 ? base + QLatin1String(".csv")
                                            : base + QLatin1Char('_') + QString::number(tentativa)
                                                  + QLatin1String(".csv");
        m_caminhoArquivo = QDir::cleanPath(dir.absoluteFilePath(nome));
        m_file.setFileName(m_caminhoArquivo);
        // NewOnly makes the opening fail when the name is taken, so the check and the creation are
        // one step. The names tried are base.csv, base_2.csv and so on up to base_100.csv.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate
                        | QIODevice::NewOnly)) {
            m_file.write(CABECALHO);
            // The clock starts after the header is written, so creating the folder and file is not
            // counted.
            m_timer.restart();
            m_ultimoElapsed = -1;
            return true;
        }
        // No file under that name means the failure was not a clash, and another number would not
        // help.
        if (!QFileInfo::exists(m_caminhoArquivo))
            break;
    }

    VELTO_LOG(SDebug::Erros, "cannot create %s: %s\n", qUtf8Printable(m_caminhoArquivo),
              qUtf8Printable(m_file.errorString()));
    m_ativo = false;
    m_caminhoArquivo.clear();
    return false;
}

void LoginProfiler::escreverLinha(const QString &evento, const QString &detalhe, qint64 contagem,
                                  qint64 bytes)
{
    const qint64 elapsed = m_timer.isValid() ? m_timer.elapsed() : 0;
    // The first row has no predecessor and gets 0; after a row at 100 ms, one at 120 ms gets 20.
    // The time is taken before the counters are read, so that cost falls into the next row's
    // delta.
    const qint64 delta = m_ultimoElapsed < 0 ? 0 : elapsed - m_ultimoElapsed;
    m_ultimoElapsed = elapsed;

    const ContadoresProcesso contadores = contadoresProcesso();

    // The stream's destructor hands its buffer to m_file on return, which is why the callers flush
    // the file only afterwards. The codec is set before the first field so that accents do not
    // depend on the machine's locale.
    QTextStream saida(&m_file);
    saida.setCodec("UTF-8");
    // This time is in UTC, whereas the file's name carries local time.
    saida << campoCsv(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)) << ',' << elapsed
          << ',' << delta << ',' << campoCsv(evento) << ',' << campoCsv(detalhe) << ','
          << numeroOpcional(contagem) << ',' << numeroOpcional(bytes) << ','
          << contadores.workingSetKb() << ',' << contadores.privadoKb() << ','
          << contadores.cpuUsuarioMs() << ',' << contadores.cpuKernelMs() << ','
          << ContadoresProcesso::idThreadAtual() << '\n';
}
