#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QString>
#include <QtGlobal>

class ContadoresProcesso;

// Times the login chain into one CSV file per login, when VELTO_LOGIN_PROFILE or
// VELTO_LOGIN_PROFILE_DIR switch it on. Each row carries the wall-clock time, elapsed and
// delta milliseconds, an event, a detail, an optional count and byte size, and the process's
// memory and CPU figures. Switched off, a call costs the lock, a flag test and a look at the
// environment.
//
// Any thread may call it. Every public operation holds the mutex for its whole run and uses
// only the private steps, never another public operation, so the mutex need not be recursive.
class LoginProfiler
{
public:
    // The process-wide profiler, created on first use and destroyed at exit.
    static LoginProfiler &instancia();

    // Closes any open profile and, when the environment says so, opens a new one for the
    // given session text.
    void iniciarSessao(const QString &sessao);

    // Adds one row; opens a "lazy" profile first when none is open and the environment
    // says so. A negative count or byte size leaves its field empty.
    void registrar(const QString &evento, const QString &detalhe = QString(), qint64 contagem = -1,
                   qint64 bytes = -1);
    // registrar() on the process-wide profiler, the event named by a literal.
    static void marcar(const char *evento, const QString &detalhe = QString(), qint64 contagem = -1,
                       qint64 bytes = -1);
    // A step's detail: the milliseconds 'relogio' has measured, "duration_ms=N".
    static QString duracao(const QElapsedTimer &relogio);

    // Writes a last row and closes the profile; does nothing when no profile is open.
    void finalizar(const QString &evento, const QString &detalhe = QString(), qint64 contagem = -1,
                   qint64 bytes = -1);

    bool isAtivo() const;

    // The absolute path of the latest profile file, kept after it is closed; empty when the
    // latest attempt to open one wrote none.
    QString caminhoArquivo() const;

private:
    LoginProfiler() = default;
    ~LoginProfiler() = default;
    Q_DISABLE_COPY(LoginProfiler)

    static bool habilitadoPorAmbiente();
    static QString diretorio();
    static QString nomeSeguro(const QString &sessao);
    static QString campoCsv(const QString &texto);
    static ContadoresProcesso contadoresProcesso();

    bool abrirArquivo(const QString &sessao);
    void escreverLinha(const QString &evento, const QString &detalhe, qint64 contagem,
                       qint64 bytes);

    mutable QMutex m_mutex;
    QFile m_file;
    QElapsedTimer m_timer;
    qint64 m_ultimoElapsed = -1;
    bool m_ativo = false;
    QString m_caminhoArquivo;
};
