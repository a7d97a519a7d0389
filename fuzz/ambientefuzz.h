#pragma once

// What the fuzz targets share: a widget application on the offscreen platform (answers and
// imports open windows and decode pictures), the log kept quiet unless VELTO_FUZZ_LOG=1, a
// session model with its store and the dispatcher, and a way to hand bytes to a connection as
// if the server had sent them.

#include "comum/sdebug.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QVariant>

#include <cstdint>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho);

namespace fuzz {

inline bool plataformaSemTela()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

// The application, created once for the whole run.
struct aplicacao
{
    int argc = 1;
    char nome[16] = "fuzz";
    char *argv[2] = {nome, nullptr};
    bool semTela = plataformaSemTela();
    QApplication app{argc, argv};

    aplicacao()
    {
        // Qt keeps the pixmaps of every icon it has drawn in its pixmap cache, by the icon's
        // own key, and each window that opens makes its icons anew: an input that opened one
        // ended with more blocks than it began with, so libFuzzer ran it again and scanned the
        // whole heap for leaks (a report of a few bytes took 0.26-0.68 s instead of 0.02).
        // The cache keeps nothing here, so that an input leaves the heap as it found it.
        QPixmapCache::setCacheLimit(0);
        SDebug::instancia().iniciaDebug(
            qEnvironmentVariableIsSet("VELTO_FUZZ_LOG") ? SDebug::EscreverTela | 0x1F : 0,
            QString());
    }
};

inline aplicacao &app()
{
    static auto *a = new aplicacao;
    return *a;
}

// Loads Qt's fonts and styles once, before the first input: they take seconds under the
// sanitizers, which would count against the first input's time limit. So does the memory a
// page at the bounds takes the first time: the allocator's quarantine holds freed blocks back,
// and every fresh page costs a fault, so the first large input took twice as long as the same
// input again (1.1 s against 0.5 s). A few pages of the largest kinds are laid out here.
inline void aquecerTextoRico()
{
    app();
    const QString paginas[] = {
        QStringLiteral("<table><tr><td><b>a</b> <i>b</i> \u05D0</td></tr></table>"),
        QStringLiteral("<p style=\"white-space:pre-wrap\">")
            + QStringLiteral("x&#10;<b>a</b>a\u200B").repeated(2000) + QStringLiteral("</p>"),
        QStringLiteral("<p style=\"font-size:72pt\">x</p>").repeated(200)
            + QStringLiteral("<table><tr><td>a b</td></tr></table>").repeated(200),
    };
    for (int volta = 0; volta < 3; ++volta) {
        for (const QString &pagina : paginas) {
            QTextDocument documento;
            documento.setHtml(pagina);
            documento.setTextWidth(400);
            documento.documentLayout()->documentSize();
        }
    }
}

// Runs the target on 'entrada' from its initialisation, twice: what a first input loads once
// (the store, a window with its style and fonts, a worker thread, the first growth of Qt's
// lists and caches) is loaded before the first input, whose time limit it would fill (under
// the sanitizers the first KML route took 3.5 s, the same route again 0.3 s), and after which
// libFuzzer would scan the whole heap for leaks.
inline void aquecer(const QByteArray &entrada)
{
    for (int volta = 0; volta < 2; ++volta)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(entrada.constData()),
                               size_t(entrada.size()));
}

// The session model with a store, and the dispatcher over it.
struct sessao
{
    cliConf conf;
    comandos cmd{nullptr, &conf};

    // Nobody answers a dialog here: a save asks for no file, a question is answered no.
    sessao()
    {
        conf.iniciarBd();
        cmd.setEscolhaArquivo(
            [](const QString &, const QString &, const QString &) { return QString(); });
        cmd.setPergunta([](const QString &, const QString &) { return false; });
    }

    // Ticket t becomes a pending request of code t, in the session model's name, so that an
    // answer whose ticket is its own code finds the request it answers; 'codigo' records
    // 'parametros' with its request. Answered tickets are retired: every input starts anew.
    void pedirTudo(int codigo = -1, const QVariant &parametros = QVariant())
    {
        conf.limparComandos();
        for (int c = 0; c < comandos::NUM_COMANDOS; ++c)
            conf.novoComando(c, c == codigo ? parametros : QVariant(), &conf);
    }
};

// Writes the bytes into the far end of a socket pair that 'conexao' takes as its own, closes
// that end for writing and turns the event loop until the reader has taken everything and
// seen the end of the stream (at most two seconds). 'antes' runs once the connection is up,
// before any byte is written. The connection is deleted at the end.
template <typename Antes>
void alimentar(tcpClient *conexao, const uint8_t *dados, size_t tamanho, Antes &&antes)
{
    int par[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0) {
        delete conexao;
        return;
    }
    conexao->setTempoLimiteLeitura(20);
    if (!conexao->setSocketDescriptor(par[0])) {
        delete conexao;
        ::close(par[0]);
        ::close(par[1]);
        return;
    }
    antes(conexao);
    size_t escritos = 0;
    while (escritos < tamanho) {
        const ssize_t n = ::write(par[1], dados + escritos, tamanho - escritos);
        if (n <= 0)
            break;
        escritos += static_cast<size_t>(n);
    }
    ::shutdown(par[1], SHUT_WR);

    QElapsedTimer relogio;
    relogio.start();
    while (conexao->state() != QAbstractSocket::UnconnectedState && relogio.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    conexao->abort();
    delete conexao;
    ::close(par[1]);
}

inline void alimentar(tcpClient *conexao, const uint8_t *dados, size_t tamanho)
{
    alimentar(conexao, dados, tamanho, [](tcpClient *) {});
}

// Answers every modal dialog that opens while it lives: message boxes are closed, other
// dialogs accepted with what they hold, so that code under test which asks the operator
// goes on without one.
class respondedorModal
{
public:
    respondedorModal()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            QWidget *janela = QApplication::activeModalWidget();
            if (auto *caixa = qobject_cast<QMessageBox *>(janela))
                caixa->done(0);
            else if (auto *dialogo = qobject_cast<QDialog *>(janela))
                dialogo->accept();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// A register that imports a file the operator picks, with every question it asks answered:
// the picker always gives 'arquivo', in a folder of the run's own, and gravar() puts an input
// there.
template <typename Janela>
struct importacao
{
    fuzz::sessao sessao;
    QTemporaryDir pasta;
    QString arquivo;
    Janela janela{nullptr, &sessao.conf};
    respondedorModal respondedor;

    explicit importacao(const QString &nome)
        : arquivo(pasta.filePath(nome))
    {
        janela.setSeletorArquivo([this](QWidget *) { return arquivo; });
    }

    bool gravar(const uint8_t *dados, size_t tamanho) const
    {
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return saida.write(reinterpret_cast<const char *>(dados), qint64(tamanho))
               == qint64(tamanho);
    }
};

} // namespace fuzz
