// Login of a fleet on loopback, at 10,000 and at 40,000 vehicles (the largest fleet one login
// carries), half as many pending occurrences: the time from the login answer to the end of the
// login chain, and to the end of the login (the events connection logged in). The simulated
// server answers one login and records its answers; the timed logins get those bytes from a
// loopback server on threads of its own, so that the time is the client's and not the
// interpreter's. In the same run, the floor: every row the chain stored, in every table it
// filled, read back from the store and inserted through the SQLite C API with one prepared
// statement per table and one transaction per list.
//
//   bench_login_frota [VEHICLES [OCCURRENCES [ROUNDS]]]

#include "argumentoslogin.h"
#include "comum/sdebug.h"
#include "esperar.h"
#include "estatistica.h"
#include "metas.h"
#include "nucleos.h"
#include "pisoloja.h"
#include "protocolo/chicotelogin.h"
#include "servidorgravado.h"
#include "suporte/simuladorservidor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// One login of the harness; false when it does not end.
bool logar(chicoteLogin &chicote)
{
    return chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo"))
           && esperar([&] { return chicote.finalizado || chicote.cancelado; }, 300000)
           && chicote.finalizado;
}

// The simulated server's answers to one login, written to the file.
bool gravar(int veiculos, int ocorrencias, const QString &arquivo)
{
    simuladorServidor servidor;
    if (!servidor.iniciar({QStringLiteral("--frota"), QString::number(veiculos),
                           QStringLiteral("--ocorrencias"), QString::number(ocorrencias),
                           QStringLiteral("--gravar"), arquivo})) {
        std::fprintf(stderr, "o servidor simulado não subiu\n");
        return false;
    }
    if (!Nucleos::posicionar(servidor.processo()))
        return false;
    // Every packet reported as a line would cost this process its parsing.
    servidor.comando(
        {{QStringLiteral("cmd"), QStringLiteral("relatar")}, {QStringLiteral("pacotes"), false}});
    chicoteLogin chicote(servidor.porta());
    if (!logar(chicote)) {
        std::fprintf(stderr, "o login gravado não terminou\n");
        return false;
    }
    return true;
}

// One fleet's rounds after a warm-up; false when the server or a login fails.
bool medir(int veiculos, int ocorrencias, int rodadas, Metas &metas)
{
    QTemporaryDir pasta;
    const QString gravacao = pasta.filePath(QStringLiteral("respostas.jsonl"));
    if (!gravar(veiculos, ocorrencias, gravacao))
        return false;
    servidorGravado servidor;
    if (!servidor.carregar(gravacao) || !servidor.iniciar())
        return false;

    std::vector<double> cadeia;
    std::vector<double> login;
    std::vector<double> piso;
    int linhas = 0;
    for (int rodada = 0; rodada <= rodadas; ++rodada) {
        servidor.reiniciar();
        chicoteLogin chicote(servidor.porta());

        QElapsedTimer relogio;
        qint64 aceito = -1;
        qint64 fimCadeia = -1;
        Contagens depois;
        QObject::connect(chicote.cmd.get(), &comandos::loginAceito,
                         [&] { aceito = relogio.nsecsElapsed(); });
        QObject::connect(chicote.cmd.get(), &comandos::iniciarSegundaConexao, [&] {
            fimCadeia = relogio.nsecsElapsed();
            depois = contarLinhas(chicote.conexaoLoja());
        });
        const Contagens antes = contarLinhas(chicote.conexaoLoja());
        relogio.start();
        if (!logar(chicote)) {
            std::fprintf(stderr, "o login não terminou\n");
            return false;
        }
        if (servidor.semResposta() > 0)
            std::printf("  %d pedidos sem resposta gravada\n", servidor.semResposta());
        // A login that ended without its answer or its chain's end seen measured no chain.
        if (aceito < 0 || fimCadeia < aceito) {
            metas.falhar("o login terminou sem a resposta do login ou o fim da cadeia");
            return false;
        }
        const double msCadeia = (fimCadeia - aceito) / 1e6;
        const double msLogin = (relogio.nsecsElapsed() - aceito) / 1e6;
        const QList<Tabela> tabelas = copiarTabelas(chicote.conexaoLoja(), antes, depois);
        const double msPiso = pisoSqlite(tabelas);
        linhas = 0;
        for (const Tabela &t : tabelas)
            linhas += t.linhas.size();
        if (rodada == 0) {
            QList<double> porTabela;
            pisoSqlite(tabelas, &porTabela);
            std::printf("piso por tabela:");
            for (int i = 0; i < tabelas.size(); ++i)
                std::printf(" %s=%d linhas %.1f ms;", qPrintable(tabelas.at(i).nome),
                            int(tabelas.at(i).linhas.size()), porTabela.at(i));
            std::printf("\n");
            continue; // warm-up
        }
        cadeia.push_back(msCadeia);
        login.push_back(msLogin);
        piso.push_back(msPiso);
        std::printf("rodada %d: cadeia %.1f ms, login %.1f ms, piso %.1f ms\n", rodada, msCadeia,
                    msLogin, msPiso);
    }

    const double mCadeia = mediana(cadeia);
    const double mPiso = mediana(piso);
    std::printf("\nlogin de %d veiculos, %d ocorrencias (%d linhas), mediana de %d rodadas\n",
                veiculos, ocorrencias, linhas, rodadas);
    std::printf("  resposta do login -> fim da cadeia      %8.1f ms\n", mCadeia);
    std::printf("  resposta do login -> login concluido    %8.1f ms\n", mediana(login));
    std::printf("  piso: SQLite C API, mesmas linhas        %8.1f ms\n", mPiso);
    char nome[64];
    std::snprintf(nome, sizeof nome, "cadeia/piso a %d veiculos", veiculos);
    std::printf("  razao cadeia/piso                        %8.2fx %s\n\n", mCadeia / mPiso,
                metas.razaoAte(nome, mCadeia, mPiso, 2).c_str());
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // VELTO_BENCH_LOG shows the connection's log on the screen, to see where a chain stops.
    SDebug::instancia().iniciaDebug(qEnvironmentVariableIsSet("VELTO_BENCH_LOG") ? 0x52 : 0,
                                    QString());
    return ArgumentosLogin::medirCadaFrota(
        argc, argv, "bench_login_frota [VEICULOS [OCORRENCIAS [RODADAS]]]", 5, medir);
}
