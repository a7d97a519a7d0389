// Login of a fleet against the simulated server on loopback, at 10,000 and at 40,000 vehicles
// (the largest fleet one login carries), half as many pending occurrences: the time from the
// login answer to the end of the login chain, and to the end of the login (the events
// connection logged in). In the same run, the floor: every row the chain stored, in every
// table it filled, read back from the store and inserted through the SQLite C API with one
// prepared statement per table and one transaction per list.
//
//   bench_login_frota [VEHICLES [OCCURRENCES [ROUNDS]]]

#include "comum/sdebug.h"
#include "esperar.h"
#include "protocolo/chicotelogin.h"
#include "suporte/simuladorservidor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Tabela
{
    QString nome;
    QString esquema;
    QStringList colunas;
    QList<QVariantList> linhas;
};

// Rows of each table of the store, by name.
using Contagens = QMap<QString, qint64>;

Contagens contarLinhas(const QString &conexao)
{
    Contagens contagens;
    QSqlDatabase bd = QSqlDatabase::database(conexao, false);
    QSqlQuery nomes(bd);
    nomes.exec(QStringLiteral("select name from sqlite_master where type = 'table' and name "
                              "not like 'sqlite_%'"));
    QStringList tabelas;
    while (nomes.next())
        tabelas << nomes.value(0).toString();
    for (const QString &nome : qAsConst(tabelas)) {
        QSqlQuery contagem(bd);
        contagem.exec(QStringLiteral("select count(*) from ") + nome);
        contagens.insert(nome, contagem.next() ? contagem.value(0).toLongLong() : 0);
    }
    return contagens;
}

// The rows the chain stored: of each table that grew between 'antes' (the login sent) and
// 'depois' (the end of the chain), the rows it gained, in the order they went in. What the
// events connection stores after the chain is not the chain's.
QList<Tabela> copiarTabelas(const QString &conexao, const Contagens &antes,
                            const Contagens &depois)
{
    QList<Tabela> tabelas;
    QSqlDatabase bd = QSqlDatabase::database(conexao, false);
    for (auto it = depois.cbegin(); it != depois.cend(); ++it) {
        const qint64 ja = antes.value(it.key());
        if (it.value() <= ja)
            continue;
        Tabela t;
        t.nome = it.key();
        QSqlQuery esquema(bd);
        esquema.exec(QStringLiteral("select sql from sqlite_master where type = 'table' and "
                                    "name = '%1'")
                         .arg(t.nome));
        if (esquema.next())
            t.esquema = esquema.value(0).toString();
        QSqlQuery linhas(bd);
        linhas.exec(QStringLiteral("select * from %1 order by rowid limit %2 offset %3")
                        .arg(t.nome)
                        .arg(it.value() - ja)
                        .arg(ja));
        const QSqlRecord registro = linhas.record();
        for (int i = 0; i < registro.count(); ++i)
            t.colunas << registro.fieldName(i);
        while (linhas.next()) {
            QVariantList linha;
            for (int i = 0; i < registro.count(); ++i)
                linha << linhas.value(i);
            t.linhas << linha;
        }
        tabelas << t;
    }
    return tabelas;
}

void verificar(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// The floor: every list inserted with one prepared statement inside one transaction. The
// milliseconds of each table go to 'porTabela' when it is given.
double pisoSqlite(const QList<Tabela> &tabelas, QList<double> *porTabela = nullptr)
{
    sqlite3 *db = nullptr;
    verificar(sqlite3_open(":memory:", &db), db);
    for (const Tabela &t : tabelas)
        verificar(sqlite3_exec(db, t.esquema.toUtf8().constData(), nullptr, nullptr, nullptr), db);

    QElapsedTimer relogio;
    relogio.start();
    for (const Tabela &t : tabelas) {
        QElapsedTimer tabela;
        tabela.start();
        QStringList marcas;
        for (int i = 0; i < t.colunas.size(); ++i)
            marcas << QStringLiteral("?");
        const QByteArray sql
            = QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(t.nome, t.colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')))
                  .toUtf8();
        verificar(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        sqlite3_stmt *stmt = nullptr;
        verificar(sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr), db);
        for (const QVariantList &linha : t.linhas) {
            for (int i = 0; i < linha.size(); ++i) {
                const QVariant &v = linha.at(i);
                switch (v.userType()) {
                case QMetaType::Int:
                case QMetaType::LongLong:
                case QMetaType::UInt:
                case QMetaType::ULongLong:
                    sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
                    break;
                case QMetaType::Double:
                    sqlite3_bind_double(stmt, i + 1, v.toDouble());
                    break;
                default:
                    if (v.isNull()) {
                        sqlite3_bind_null(stmt, i + 1);
                    } else {
                        const QString texto = v.toString();
                        sqlite3_bind_text16(stmt, i + 1, texto.utf16(), texto.size() * 2,
                                            SQLITE_TRANSIENT);
                    }
                }
            }
            verificar(sqlite3_step(stmt), db);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        verificar(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        if (porTabela)
            porTabela->append(tabela.nsecsElapsed() / 1e6);
    }
    const double ms = relogio.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    return ms;
}

double mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 2];
}

// One fleet's rounds after a warm-up; false when the server or a login fails.
bool medir(int veiculos, int ocorrencias, int rodadas)
{
    simuladorServidor servidor;
    if (!servidor.iniciar({QStringLiteral("--frota"), QString::number(veiculos),
                           QStringLiteral("--ocorrencias"), QString::number(ocorrencias)})) {
        std::fprintf(stderr, "o servidor simulado não subiu\n");
        return false;
    }
    // Every packet reported as a line would cost this process its parsing.
    servidor.comando(
        {{QStringLiteral("cmd"), QStringLiteral("relatar")}, {QStringLiteral("pacotes"), false}});

    std::vector<double> cadeia;
    std::vector<double> login;
    std::vector<double> piso;
    int linhas = 0;
    for (int rodada = 0; rodada <= rodadas; ++rodada) {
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
        if (!chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo"))
            || !esperar([&] { return chicote.finalizado || chicote.cancelado; }, 300000)
            || !chicote.finalizado) {
            std::fprintf(stderr, "o login não terminou\n");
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
    std::printf("  razao cadeia/piso                        %8.2fx (meta: ate 2x)\n\n",
                mCadeia / mPiso);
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
    const std::vector<int> frotas
        = argc > 1 ? std::vector<int>{std::atoi(argv[1])} : std::vector<int>{10000, 40000};
    const int rodadas = argc > 3 ? std::atoi(argv[3]) : 5;
    for (const int veiculos : frotas) {
        const int ocorrencias = argc > 2 ? std::atoi(argv[2]) : veiculos / 2;
        if (!medir(veiculos, ocorrencias, rodadas))
            return 1;
    }
    return 0;
}
