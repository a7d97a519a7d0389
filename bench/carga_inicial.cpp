// Initial load of 10,000 vehicles and their 10,000 last positions: through the store, as the
// login chain does it (one transaction per list), against the same rows written through the
// SQLite C API with one prepared statement per table inside one transaction (the floor).

#include "argumentos.h"
#include "comum/sdebug.h"
#include "dados/dados.h"
#include "estatistica.h"
#include "metas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Length of both lists, with one position for each vehicle id from 1 up. The store's load also
// checks its two tables against this number, so a list builder that made more or fewer rows would
// abort the run.
constexpr int NUM_VEICULOS = 10000;
// Measured rounds, not counting the warm-up. An odd number gives the median a middle value that
// was really measured.
constexpr int RODADAS = 5;
// The most the store's total time may be, as a multiple of the floor's total.
constexpr double RAZAO_DADOS = 2;

// Builds the vehicles with ids 1 to NUM_VEICULOS, no two alike, since a repeated id would leave
// fewer positions than vehicles to count. The other fields repeat in short cycles (50 clients, 30
// routes, 7 fleets) so that the rows differ without any random input, and every run loads the same
// data.
QList<dadosVeiculo> criarVeiculos()
{
    QList<dadosVeiculo> veiculos;
    veiculos.reserve(NUM_VEICULOS);
    for (int i = 1; i <= NUM_VEICULOS; ++i) {
        // Wraps past 255, which is intended to vary a byte-sized field: vehicle 256 gets 0 and
        // vehicle 300 gets 44.
        const auto n = static_cast<uint8_t>(i);
        veiculos << dadosVeiculo(
            i, 100 + i % 50, QStringLiteral("ABC-%1").arg(i, 4, 10, QLatin1Char('0')),
            QStringLiteral("Scania R450"), QStringLiteral("Branco"),
            QStringLiteral("Veículo %1").arg(i), 1, 2, 203, 0, n, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
            1, 2, 3, 4, 5, 6, 7, n, 0, 1, QStringLiteral("Rota %1").arg(i % 30),
            QStringLiteral("Nota"), QString(), QStringLiteral("Descr"), QString(),
            QStringLiteral("Frota %1").arg(i % 7), QStringLiteral("Grupo"), 1, 2, 34, 0, 3,
            QStringLiteral("2023-06-15 08:30:00"), 1000u + i, i % 2 == 0);
    }
    return veiculos;
}

// Builds one position for each vehicle id that criarVeiculos gives out. The coordinates move by
// 0.00001 degree a row, so the last row lies 0.1 degree from the starting point.
QList<dadosVeiculo_posicao> criarPosicoes()
{
    QList<dadosVeiculo_posicao> posicoes;
    posicoes.reserve(NUM_VEICULOS);
    for (int i = 1; i <= NUM_VEICULOS; ++i) {
        // Two rows in three carry "-125" where every third carries "22", so both branches of
        // temperatura() run in the floor: row 3 keeps its "22", rows 1 and 2 are written as empty
        // text.
        posicoes << dadosVeiculo_posicao(
            i, QStringLiteral("2024-05-06 07:08:09"), i % 120, 1, 0, 1, -23.5 + i * 1e-5,
            -46.6 - i * 1e-5, QStringLiteral("Brasil"), QStringLiteral("SP"),
            QStringLiteral("São Paulo"), QStringLiteral("Avenida Paulista"),
            QStringLiteral("Bela Vista"), i % 2000, 0, 0, QStringLiteral("Base %1").arg(i % 40), 1,
            0, 1, 0, 1, 0, 1, 0, -1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 3,
            QString::number(123456 + i), 3600u * i, QStringLiteral("1800"),
            i % 3 ? QStringLiteral("-125") : QStringLiteral("22"), QStringLiteral("-125"),
            QStringLiteral("5"), i % 40, 150, 90, 7000 + i, QStringLiteral("1"),
            QStringLiteral("12.6"), -125, -125, -125, -125, -125, -125);
    }
    return posicoes;
}

// Milliseconds of each list: the vehicles, then the last positions.
struct Tempos
{
    double veiculos = 0;
    double posicoes = 0;
    double total() const { return veiculos + posicoes; }
};

// ---- through the store ----------------------------------------------------------------------

Tempos cargaPeloDados(const QList<dadosVeiculo> &veiculos,
                      const QList<dadosVeiculo_posicao> &posicoes, QString *schema)
{
    // Each call builds its own store, before the clock starts, so opening it is not part of the
    // figures. The tables have to start out empty, or the exact row count checked below would not
    // hold.
    dados bd(nullptr);
    if (!bd.getErro().isEmpty())
        std::abort();

    // The clock covers opening the transaction, the inserts and the commit, the same span that
    // cargaPelaApiC times, so that the ratio compares like with like.
    QElapsedTimer relogio;
    relogio.start();
    bd.openSqliteTransaction();
    for (const dadosVeiculo &veiculo : veiculos)
        bd.insVeiculo(veiculo);
    bd.commitSqliteTransaction();
    Tempos tempos;
    tempos.veiculos = relogio.nsecsElapsed() / 1e6;
    // Restarted after the first commit, so the positions are timed apart from the vehicles and
    // Tempos::total() adds two spans that do not overlap.
    relogio.restart();
    bd.openSqliteTransaction();
    bd.insVeiculo_posicao_carga_inicial(posicoes);
    bd.commitSqliteTransaction();
    tempos.posicoes = relogio.nsecsElapsed() / 1e6;

    // Read only once both lists are timed, so the check costs the measurement nothing. An error
    // ends the process, because the time of a failed load would pass for a fast one.
    const QString erro = bd.getErro();
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        std::abort();
    }
    // A load that stored less than it was given measured nothing.
    for (const char *tabela : {"veiculo", "veiculo_posicao"}) {
        // The false argument looks the store's connection up by name without trying to open it, so
        // the count runs on the very database that was just loaded.
        QSqlQuery contagem(QSqlDatabase::database(bd.getNomeConexao(), false));
        if (!contagem.exec(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela)))
            || !contagem.next() || contagem.value(0).toInt() != NUM_VEICULOS) {
            std::fprintf(stderr, "a carga nao gravou as %d linhas de %s\n", NUM_VEICULOS, tabela);
            std::abort();
        }
    }
    // Filled only for a caller that passes an empty string; the measured rounds pass nullptr and
    // skip it. The floor creates its tables from this text, which gives both sides the same
    // columns and constraints.
    if (schema && schema->isEmpty()) {
        QSqlQuery query(QSqlDatabase::database(bd.getNomeConexao(), false));
        query.exec(QStringLiteral("select sql from sqlite_master where name in "
                                  "('veiculo', 'veiculo_posicao')"));
        QStringList partes;
        while (query.next())
            partes << query.value(0).toString();
        *schema = partes.join(QStringLiteral(";\n"));
    }
    return tempos;
}

// ---- the floor: SQLite C API ----------------------------------------------------------------

void verificar(int rc, sqlite3 *db, int esperado = SQLITE_OK)
{
    if (rc != esperado) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// Binds the UTF-16 text as it lies in memory; the length is in bytes, two for each code unit.
// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the characters must stay in
// place until passo() has run the statement. A value worked out for the row is therefore held in a
// local variable of the loop body.
void texto(sqlite3_stmt *stmt, int i, const QString &valor)
{
    sqlite3_bind_text16(stmt, i, valor.utf16(), valor.size() * 2, SQLITE_STATIC);
}

// Runs the statement for one row. An insert returns no rows, so SQLITE_DONE is the success code
// here, not SQLITE_OK. The reset is needed before the next row, as SQLite refuses to bind to a
// statement that has not been reset; it leaves the old bindings in place, so each row binds every
// parameter again.
void passo(sqlite3 *db, sqlite3_stmt *stmt)
{
    verificar(sqlite3_step(stmt), db, SQLITE_DONE);
    sqlite3_reset(stmt);
}

// The placeholders have no numbers, so the order of the columns here is the order of the binds in
// cargaPelaApiC. A column moved on one side alone would put values under the wrong name without an
// error, given SQLite's loose column types.
const char SQL_VEICULO[]
    = "INSERT INTO veiculo (veioid, veiclioid, veiplaca, veimodelo_marca, veicor, veidescricao, "
      "porta_panico, porta_bloqueio, veiserial0, veiserial1, veisensor1, veisensor2, veisensor3, "
      "veisensor4, veisensor5, veisensor6, veisensor7, veisensor8, veisensor9, veisensor10, "
      "veisensor11, veisensor12, veiatuador1, veiatuador2, veiatuador3, veiatuador4, veiatuador5, "
      "veiatuador6, veiatuador7, veiatuador8, veisatelital, veioperacao, veirota, veinota1, "
      "veinota2, veidescr1, veidescr2, veifrota, veigrupo, veiEquipModelo, veicameras, "
      "veiEquipClasse, mpba, veiCorIcone, veivideovigilancia, veidtcriacao, veiEquipClasseNova) "
      "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
      "?,?,?,?,?)";

// Numbered placeholders let the insert and the update share one set of 56 bound values. The
// conflict clause needs a unique key on veipveioid, which comes with the copied schema. The ids
// are distinct and the table starts empty, so each row takes the insert path, though the statement
// still carries the update.
const char SQL_POSICAO[]
    = "INSERT INTO veiculo_posicao(veipveioid, veipdata, veipvelocidade, veipignicao, "
      "veipbloqueio, veipbateria, veiplatitude, veiplongitude, veipestado, veipmunicipio, "
      "veiprua, veipbairro, veipnumero, veipsatelite, veipmemoria, veipporenome, sensor1, "
      "sensor2, sensor3, sensor4, sensor5, sensor6, sensor7, sensor8, sensor9, sensor10, "
      "sensor11, sensor12, atuador1, atuador2, atuador3, atuador4, atuador5, atuador6, atuador7, "
      "atuador8, gps, veiphodometro, veiphorimetro, veiprpm, veiptemperatura1, veiptemperatura2, "
      "veiptemperatura3, veippontoreferencia_cod, veippontoreferencia_dist, "
      "veippontoreferencia_graus, veipmotoristalogin, veipGps2, veipBateria2, veippais, "
      "tempDig1, tempDig2, tempDig3, umidDig1, umidDig2, umidDig3) VALUES "
      "(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21,?22,?23,?24,"
      "?25,?26,?27,?28,?29,?30,?31,?32,?33,?34,?35,?36,?37,?38,?39,?40,?41,?42,?43,?44,?45,?46,"
      "?47,?48,?49,?50,?51,?52,?53,?54,?55,?56) ON CONFLICT(veipveioid) DO UPDATE SET "
      "veipdata=?2, veipvelocidade=?3, veipignicao=?4, veipbloqueio=?5, veipbateria=?6, "
      "veiplatitude=?7, veiplongitude=?8, veipestado=?9, veipmunicipio=?10, veiprua=?11, "
      "veipbairro=?12, veipnumero=?13, veipsatelite=?14, veipmemoria=?15, veipporenome=?16, "
      "sensor1=?17, sensor2=?18, sensor3=?19, sensor4=?20, sensor5=?21, sensor6=?22, "
      "sensor7=?23, sensor8=?24, sensor9=?25, sensor10=?26, sensor11=?27, sensor12=?28, "
      "atuador1=?29, atuador2=?30, atuador3=?31, atuador4=?32, atuador5=?33, atuador6=?34, "
      "atuador7=?35, atuador8=?36, gps=?37, veiphodometro=?38, veiphorimetro=?39, veiprpm=?40, "
      "veiptemperatura1=?41, veiptemperatura2=?42, veiptemperatura3=?43, "
      "veippontoreferencia_cod=?44, veippontoreferencia_dist=?45, veippontoreferencia_graus=?46, "
      "veipmotoristalogin=?47, veipGps2=?48, veipBateria2=?49, veippais=?50, tempDig1=?51, "
      "tempDig2=?52, tempDig3=?53, umidDig1=?54, umidDig2=?55, umidDig3=?56";

// Turns a text that reads as the whole number -125 into an empty one and passes any other through:
// "22" stays "22", and so does a text that is no number.
QString temperatura(const QString &valor)
{
    bool ok = false;
    return (valor.toInt(&ok) == -125 && ok) ? QStringLiteral("") : valor;
}

// Writes the same rows into a new in-memory database with one prepared statement a table, and
// returns the time of each list. Opening, the settings and the tables come before the clock
// starts, closing comes after it is read.
Tempos cargaPelaApiC(const QList<dadosVeiculo> &veiculos,
                     const QList<dadosVeiculo_posicao> &posicoes, const QString &schema)
{
    sqlite3 *db = nullptr;
    verificar(sqlite3_open(":memory:", &db), db);
    // The page size has to be set before the first table exists, because a database that already
    // has content keeps the size it was created with.
    verificar(sqlite3_exec(db, "PRAGMA page_size = 32768; PRAGMA synchronous = OFF", nullptr,
                           nullptr, nullptr),
              db);
    verificar(sqlite3_exec(db, schema.toUtf8().constData(), nullptr, nullptr, nullptr), db);

    QElapsedTimer relogio;
    relogio.start();

    verificar(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *stmt = nullptr;
    verificar(sqlite3_prepare_v2(db, SQL_VEICULO, -1, &stmt, nullptr), db);
    for (const dadosVeiculo &v : veiculos) {
        // SQLite numbers parameters from 1. The counter advances with each bind, so a bind added
        // or removed shifts all that follow: after 6 single fields, 4 numbers, 12 sensors and 8
        // actuators, getSatelital() lands on parameter 31.
        int i = 1;
        sqlite3_bind_int64(stmt, i++, v.getVeioid());
        sqlite3_bind_int64(stmt, i++, v.getClioid());
        texto(stmt, i++, v.getPlaca());
        texto(stmt, i++, v.getModeloMarca());
        texto(stmt, i++, v.getCor());
        texto(stmt, i++, v.getDescricao());
        for (int valor : {v.getPortaPanico(), v.getPortaBloqueio(), v.getSerial0(), v.getSerial1()})
            sqlite3_bind_int(stmt, i++, valor);
        for (int n = 1; n <= 12; ++n)
            sqlite3_bind_int(stmt, i++, v.getSensor(n));
        for (int n = 1; n <= 8; ++n)
            sqlite3_bind_int(stmt, i++, v.getAtuador(n));
        sqlite3_bind_int(stmt, i++, v.getSatelital());
        sqlite3_bind_int(stmt, i++, v.getOperacao());
        for (const QString &t : {v.getRota(), v.getNota1(), v.getNota2(), v.getDescr1(),
                                 v.getDescr2(), v.getFrota(), v.getGrupo()})
            texto(stmt, i++, t);
        for (int valor :
             {v.getEquipModelo(), v.getCameras(), v.getEquipClasse(), v.getMpba(), v.getCorIcone()})
            sqlite3_bind_int(stmt, i++, valor);
        sqlite3_bind_int(stmt, i++, v.getVideovigilancia() ? 1 : 0);
        // Kept in a named variable because texto() binds its characters without a copy and passo()
        // still has to read them.
        const QString criacao = v.getDtCriacao().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        texto(stmt, i++, criacao);
        sqlite3_bind_int64(stmt, i++, v.getEquipClasseNova());
        passo(db, stmt);
    }
    // The same pointer receives the second statement below, so the first must be released here;
    // otherwise it would leak and sqlite3_close would refuse to close the database.
    sqlite3_finalize(stmt);
    verificar(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    Tempos tempos;
    tempos.veiculos = relogio.nsecsElapsed() / 1e6;
    relogio.restart();

    verificar(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    verificar(sqlite3_prepare_v2(db, SQL_POSICAO, -1, &stmt, nullptr), db);
    for (const dadosVeiculo_posicao &p : posicoes) {
        // The count has to agree with the numbers in SQL_POSICAO: the sensors take 17 to 28, the
        // actuators 29 to 36, getGps() 37, and the last six readings 51 to 56.
        int i = 1;
        sqlite3_bind_int64(stmt, i++, p.getVeioid());
        texto(stmt, i++, p.getData());
        for (int valor : {p.getVelocidade(), p.getIgnicao(), p.getBloqueio(), p.getBateria()})
            sqlite3_bind_int(stmt, i++, valor);
        sqlite3_bind_double(stmt, i++, p.getLatitude());
        sqlite3_bind_double(stmt, i++, p.getLongitude());
        for (const QString &t : {p.getEstado(), p.getMunicipio(), p.getRua(), p.getBairro()})
            texto(stmt, i++, t);
        sqlite3_bind_int(stmt, i++, p.getNumero());
        sqlite3_bind_int(stmt, i++, p.getSatelite());
        sqlite3_bind_int(stmt, i++, p.getMemoria());
        texto(stmt, i++, p.getPoreNome());
        for (int n = 1; n <= 12; ++n)
            sqlite3_bind_int(stmt, i++, p.getSensor(n));
        for (int n = 1; n <= 8; ++n)
            sqlite3_bind_int(stmt, i++, p.getAtuador(n));
        sqlite3_bind_int(stmt, i++, p.getGps());
        // Divides the value by ten and keeps one decimal: row 1 carries "123457" and is written as
        // "12345.7". The conversion is inside the timed span, as part of the work for each row.
        const QString hodometro = QString::number(p.getHodometro().toDouble() / 10.0, 'f', 1);
        texto(stmt, i++, hodometro);
        sqlite3_bind_int64(stmt, i++, p.getHorimetro());
        texto(stmt, i++, p.getRpm());
        const QString t1 = temperatura(p.getTemperatura1());
        const QString t2 = temperatura(p.getTemperatura2());
        const QString t3 = temperatura(p.getTemperatura3());
        texto(stmt, i++, t1);
        texto(stmt, i++, t2);
        texto(stmt, i++, t3);
        sqlite3_bind_int(stmt, i++, p.getPontoReferenciaCod());
        sqlite3_bind_int64(stmt, i++, p.getPontoReferenciaDist());
        sqlite3_bind_int(stmt, i++, p.getPontoReferenciaGraus());
        sqlite3_bind_int64(stmt, i++, p.getMotoristaLogin());
        texto(stmt, i++, p.getGps2());
        texto(stmt, i++, p.getBateria2());
        texto(stmt, i++, p.getPais());
        for (double valor : {p.getTempDig1(), p.getTempDig2(), p.getTempDig3(), p.getUmidDig1(),
                             p.getUmidDig2(), p.getUmidDig3()})
            sqlite3_bind_double(stmt, i++, valor);
        passo(db, stmt);
    }
    sqlite3_finalize(stmt);
    verificar(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);

    tempos.posicoes = relogio.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    return tempos;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Argumentos argumentos(argc, argv, "bench_carga_inicial");
    argumentos.semMaisQue(0);
    if (!argumentos.validos())
        return argumentos.uso();
    SDebug::instancia().iniciaDebug(0, QString());

    const QList<dadosVeiculo> veiculos = criarVeiculos();
    const QList<dadosVeiculo_posicao> posicoes = criarPosicoes();

    QString schema;
    // Has to come before any call of cargaPelaApiC, which cannot create its tables without the
    // schema. The times of both warm-up loads are dropped.
    cargaPeloDados(veiculos, posicoes, &schema); // warm-up; also yields the schema
    cargaPelaApiC(veiculos, posicoes, schema);

    std::vector<Tempos> tempoDados;
    std::vector<Tempos> tempoApiC;
    // The two loads take turns within each round, so that a slow spell of the machine falls on
    // both rather than on one side of the ratio.
    for (int rodada = 0; rodada < RODADAS; ++rodada) {
        tempoDados.push_back(cargaPeloDados(veiculos, posicoes, nullptr));
        tempoApiC.push_back(cargaPelaApiC(veiculos, posicoes, schema));
    }

    // Takes the median of one column at a time, so the printed total need not be the sum of the
    // other two. Rounds of 10+5, 20+1 and 30+3 ms give 20 and 3, but a total of 21. The parameter
    // is a plain function pointer, so the selectors below must capture nothing.
    const auto medianaDe = [](const std::vector<Tempos> &tempos, double (*campo)(const Tempos &)) {
        std::vector<double> valores;
        for (const Tempos &t : tempos)
            valores.push_back(campo(t));
        return mediana(valores);
    };
    const auto veiculosDe = [](const Tempos &t) { return t.veiculos; };
    const auto posicoesDe = [](const Tempos &t) { return t.posicoes; };
    const auto totalDe = [](const Tempos &t) { return t.total(); };

    std::printf("carga inicial: %d veiculos + %d posicoes, mediana de %d rodadas (ms)\n",
                NUM_VEICULOS, NUM_VEICULOS, RODADAS);
    std::printf("%-22s %10s %10s %10s\n", "", "veiculos", "posicoes", "total");
    std::printf("%-22s %10.1f %10.1f %10.1f\n", "dados (Qt SQL)", medianaDe(tempoDados, veiculosDe),
                medianaDe(tempoDados, posicoesDe), medianaDe(tempoDados, totalDe));
    std::printf("%-22s %10.1f %10.1f %10.1f\n", "SQLite C API (piso)",
                medianaDe(tempoApiC, veiculosDe), medianaDe(tempoApiC, posicoesDe),
                medianaDe(tempoApiC, totalDe));
    // Each ratio divides one median by the other; it is not the median of the ratios of single
    // rounds.
    std::printf("%-22s %9.2fx %9.2fx %9.2fx\n", "razao dados/piso",
                medianaDe(tempoDados, veiculosDe) / medianaDe(tempoApiC, veiculosDe),
                medianaDe(tempoDados, posicoesDe) / medianaDe(tempoApiC, posicoesDe),
                medianaDe(tempoDados, totalDe) / medianaDe(tempoApiC, totalDe));
    // The store's own work on top of SQLite's (binding through Qt SQL, its records, one
    // transaction a list), on the load the login waits for; docs/performance.md gives the
    // figures it was set from.
    Metas metas;
    // Only the total is held to the goal, the two lists are printed for information. With 300 ms
    // against a floor of 160 ms the ratio is 1.88, within the limit of 2.
    std::printf("%-22s %32s\n", "meta do total",
                metas
                    .razaoAte("carga inicial, dados / piso", medianaDe(tempoDados, totalDe),
                              medianaDe(tempoApiC, totalDe), RAZAO_DADOS)
                    .c_str());
    return metas.concluir();
}
