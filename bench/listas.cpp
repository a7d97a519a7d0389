// The windows that list what the server sends, each given a list at an answer's limit as the
// server would send it, and the VLQR macro editor and form sender given the longest macro an
// answer carries. For each row: the time from the answer (or the opening) to the last row in
// the grid (or to the window built), the longest stall of the event loop (a 1 ms timer's
// largest gap, up to the turn after that, in which a view lays its new rows out), the process's
// CPU time over it and the growth of the resident set's peak. Goal: filled within 1 s, no stall
// over 100 ms; a window not filled within a minute fails the run. The rows are one table
// (GRUPOS, each group with the store and windows its rows need) and one runner (rodar).
//
//   bench_listas [ELEMENTS=50000, at least 1] [CHARACTERS=60000, at least 8] [--grupo=NAME...]
//                [--turnos]
#include "acoes/frmcadlayoutacaoembarcadakrv410.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmlog.h"
#include "alertas/frmcadgrupocomando.h"
#include "areas/frmcadarea.h"
#include "areas/frmcadgrupoareasqzt.h"
#include "areas/frmcadsequenciapontos.h"
#include "areas/frmimpareainconsistencias.h"
#include "areas/frmlayoutareasqzt.h"
#include "areas/importacaoareas.h"
#include "areas/verificacaoimportacao.h"
#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/dadosrotas.h"
#include "comum/permissoes.h"
#include "comum/stfrase.h"
#include "comum/strelatoriosgerados.h"
#include "comum/strotinaagendada.h"
#include "dados/dadosveiculo.h"
#include "jornada/frmcadferiados.h"
#include "jornada/frmcadgrpmotorista.h"
#include "jornada/frmcadgrupoferiado.h"
#include "jornada/frmregrasxmotgrupo.h"
#include "jornada/frmregrasxmotoristas.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "jornada/frmrotinasagendadas.h"
#include "motoristas/frmcadmotorista.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "pontos/frmcadgrupo.h"
#include "pontos/frmcadrotaembarcada.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "pontos/frmembarquerota.h"
#include "protocolo/tcpclient.h"
#include "rotograma/frmcadfrase.h"
#include "sessao/cliconf.h"
#include "teclado/frmcadlayoutmacrokb70.h"
#include "teclado/frmenviarformulariovlqr.h"
#include "teclado/frmmacro.h"
#include "teclado/frmselecionarveiculos.h"
#include "widgets/tamanhotabela.h"

#include "argumentos.h"
#include "crescimentopico.h"
#include "esperar.h"
#include "metas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr qint64 META_ABERTURA_MS = 1000;
constexpr qint64 META_BLOQUEIO_MS = 100;
// A window not done by then never fills: the run did not do its work.
constexpr int PRAZO_MS = 60000;
// With --turnos, every turn of the event loop this long is printed with when it ended: a trace
// of the GUI thread's turns, to find which one a stall is.
constexpr qint64 TURNO_MOSTRADO_MS = 10;
bool g_turnos = false;

// One row of the benchmark: what starts the timed work (an answer handed to a window, a window
// opened), whether the window has done it all, and how many elements it lists. 'preparar' runs
// just before, untimed (a window made, the store given what it lists), so that nothing of it runs
// beside the rows measured earlier; 'nota' prints what else the row says, once measured.
struct Caso
{
    std::string nome;
    int elementos;
    std::function<void()> abrir;
    std::function<bool()> pronto;
    std::function<void()> preparar = {};
    std::function<void()> nota = {};
};

struct Medida
{
    qint64 total = -1;
    qint64 maiorBloqueio = 0;
    qint64 cpuMs = 0;
    double picoMiB = 0;
};

qint64 cpuDoProcessoMs()
{
    timespec agora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
    return qint64(agora.tv_sec) * 1000 + agora.tv_nsec / 1000000;
}

// Whether the window has laid in all it was given, and let go of the rows it had before.
bool cargaConcluida(const QObject *janela)
{
    for (const CargaEmTurnos *carga : janela->findChildren<CargaEmTurnos *>())
        if (carga->emAndamento() || carga->descartando())
            return false;
    return true;
}

// Runs `abrir` with a 1 ms timer watching the loop, until `pronto` (at most PRAZO_MS).
Medida medir(const std::function<void()> &abrir, const std::function<bool()> &pronto)
{
    const CrescimentoPico pico;
    Medida m;
    QElapsedTimer ultimo;
    QTimer vigia;
    vigia.setInterval(1);
    QElapsedTimer relogio;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        const qint64 turno = ultimo.restart();
        m.maiorBloqueio = std::max(m.maiorBloqueio, turno);
        if (g_turnos && turno >= TURNO_MOSTRADO_MS)
            std::printf("    turno de %lld ms, terminado a %lld ms\n",
                        static_cast<long long>(turno), static_cast<long long>(relogio.elapsed()));
    });
    const qint64 cpuAntes = cpuDoProcessoMs();
    relogio.start();
    ultimo.start();
    vigia.start();
    abrir();
    if (esperar(pronto, PRAZO_MS)) {
        m.total = relogio.elapsed();
        // A view lays its rows out in a turn after they came in: that turn is watched too.
        bool depois = false;
        QTimer::singleShot(0, [&depois] { QTimer::singleShot(0, [&depois] { depois = true; }); });
        esperar([&depois] { return depois; }, PRAZO_MS);
    }
    m.maiorBloqueio = std::max(m.maiorBloqueio, ultimo.elapsed());
    vigia.stop();
    m.cpuMs = cpuDoProcessoMs() - cpuAntes;
    m.picoMiB = pico.miB();
    return m;
}

// The one runner: a row's figures against its goals. A window that never filled measured
// nothing: the run fails, whatever its figures would read.
void rodar(const Caso &caso, Metas &metas)
{
    if (caso.preparar)
        caso.preparar();
    const Medida m = medir(caso.abrir, caso.pronto);
    if (m.total < 0) {
        std::printf("%-40s %6d elementos: nao se completou em %d ms\n", caso.nome.c_str(),
                    caso.elementos, PRAZO_MS);
        metas.falhar((caso.nome + ": a janela nao se completou").c_str());
        return;
    }
    std::printf(
        "%-40s %6d elementos: %6lld ms %s, maior bloqueio %4lld ms %s, cpu %5lld ms, "
        "pico +%.0f MiB\n",
        caso.nome.c_str(), caso.elementos, static_cast<long long>(m.total),
        metas.ate((caso.nome + ": aberta").c_str(), double(m.total), META_ABERTURA_MS, " ms")
            .c_str(),
        static_cast<long long>(m.maiorBloqueio),
        metas
            .ate((caso.nome + ": maior bloqueio").c_str(), double(m.maiorBloqueio),
                 META_BLOQUEIO_MS, " ms")
            .c_str(),
        static_cast<long long>(m.cpuMs), m.picoMiB);
    metas.exigir(std::isfinite(m.picoMiB), (caso.nome + ": o pico de memoria nao se leu").c_str());
    if (caso.nota)
        caso.nota();
    std::fflush(stdout);
}

// The store and the sizes every group of rows shares.
struct Bancada
{
    cliConf conf;
    int n = 0;
    int caracteres = 0;
    int gruposMotorista = 0;

    // The driver groups 1 to 'ate' in the store, those missing added.
    void guardarGruposMotorista(int ate)
    {
        conf.openSqliteTransaction();
        for (int i = gruposMotorista + 1; i <= ate; ++i)
            conf.insGrupoMotorista(uint32_t(i), QStringLiteral("Grupo %1").arg(i), 1, 0);
        conf.commitSqliteTransaction();
        gruposMotorista = std::max(gruposMotorista, ate);
    }

    // A fleet of n vehicles in the store (the ids 1 to n, each replacing the one before), its
    // plates in no order, each of the equipment model and class given for it.
    void guardarFrota(const std::function<uint8_t(int)> &modelo,
                      const std::function<uint8_t(int)> &classe)
    {
        conf.openSqliteTransaction();
        for (int i = 1; i <= n; ++i)
            conf.insVeiculo(dadosVeiculo(
                uint32_t(i), 1, QStringLiteral("V%1").arg((i * 7919) % n, 6, 10, QLatin1Char('0')),
                QStringLiteral("Volvo FH"), QStringLiteral("Branco"), QStringLiteral("Cavalo"), 0,
                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                QStringLiteral("Rota 1"), QStringLiteral("Nota 1"), QStringLiteral("Nota 2"),
                QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("Frota A"),
                QStringLiteral("Grupo B"), modelo(i), 0, classe(i), 0, uint8_t(i % 11),
                QStringLiteral("2025-01-01 00:00:00"), 0, false));
        conf.commitSqliteTransaction();
    }

    // A name of 'n' that sorts far from its neighbours'.
    QString nome(const char *prefixo, int i) const
    {
        return QStringLiteral("%1 %2").arg(QLatin1String(prefixo)).arg((i * 7919) % n);
    }
};

// A window made for a group's rows, kept until its last row is measured.
template <typename Janela, typename... Argumentos>
std::shared_ptr<Janela> fazer(Argumentos &&...argumentos)
{
    return std::make_shared<Janela>(std::forward<Argumentos>(argumentos)...);
}

template <typename Filho>
Filho *filho(const QObject *janela, const char *nome)
{
    return janela->findChild<Filho *>(QLatin1String(nome));
}

// A window made by the preparation of its first row, and the list or box its rows watch; kept
// until the group's last row is measured.
template <typename Janela, typename Vista = QListWidget>
struct Feita
{
    std::unique_ptr<Janela> janela;
    Vista *vista = nullptr;

    Janela *operator->() const { return janela.get(); }
    void fazer(std::unique_ptr<Janela> nova, const char *nomeVista)
    {
        janela = std::move(nova);
        vista = filho<Vista>(janela.get(), nomeVista);
    }
    // Whether the view lists that many rows and the window is done with them.
    bool com(int linhas) const
    {
        return janela && vista && vista->count() == linhas && cargaConcluida(janela.get());
    }
};

template <typename Janela, typename Vista = QListWidget>
std::shared_ptr<Feita<Janela, Vista>> feita()
{
    return std::make_shared<Feita<Janela, Vista>>();
}

// The sizing a window's load ends with (its columns to their texts, the window to its table),
// run again over the full table: Qt measures up to a thousand rows of a column.
Caso ajuste(std::string nome, int elementos, std::function<void()> ajustar)
{
    return {std::move(nome), elementos, std::move(ajustar), [] { return true; }};
}

// ---- The groups of rows, each with the store and windows its rows need.

std::vector<Caso> relatoriosGerados(Bancada &b)
{
    // The reports name groups 1 to 50; never more groups than the list's elements, which the
    // rules' and the groups' windows list after it.
    b.guardarGruposMotorista(std::min(b.n, 50));
    QList<stRelatoriosGerados> lista;
    static const char STATUS[] = {'A', 'G', 'E', 'S'};
    for (int i = 0; i < b.n; ++i) {
        stRelatoriosGerados r;
        r.id = i + 1;
        r.status = STATUS[i % 4];
        r.nome = QStringLiteral("Relatório de jornada %1").arg(i);
        r.url = QStringLiteral("https://relatorios.exemplo/baixar?id=%1").arg(i + 1);
        r.grupoMotorista = i % 51;
        r.dataInicial = QDate(2025, 1, 1).addDays(i % 28);
        r.dataFinal = r.dataInicial.addDays(27);
        r.dataProcessamento = QDate(2025, 1, 1).addDays(i % 365);
        lista.append(r);
    }
    auto janela = fazer<frmRelatoriosTDgerados>(nullptr, &b.conf);
    janela->resize(897, 352);
    janela->QDialog::show();
    const QAbstractItemModel *tabela = filho<QTableView>(janela.get(), "twRelatorios")->model();
    return {{"relatórios gerados", b.n,
             [janela, lista] { janela->getRelatoriosTDgeradosOK(0, lista); },
             [janela, tabela, n = b.n] {
                 return tabela->rowCount() == n && cargaConcluida(janela.get());
             }}};
}

std::vector<Caso> regrasPorGrupo(Bancada &b)
{
    b.guardarGruposMotorista(b.n);
    auto janela = fazer<frmRegrasxMotoristas>(nullptr, &b.conf);
    auto *tabela = filho<QTableWidget>(janela.get(), "twRegras");
    const auto cheia = [janela, tabela, n = b.n] {
        return tabela->rowCount() == n && tabela->item(n - 1, 1) && cargaConcluida(janela.get());
    };
    // Opened twice: the second time over the full table.
    return {{"grupos x regras", b.n, [janela] { janela->show(); }, cheia},
            {"grupos x regras, janela reaberta", b.n, [janela] { janela->show(); }, cheia}};
}

std::vector<Caso> rotasEmbarcaveis(Bancada &b)
{
    auto rotas = std::make_shared<QList<DadosRotas>>();
    for (int i = 0; i < b.n; ++i) {
        DadosRotas r;
        r.idRota = uint32_t(i + 1);
        qsnprintf(r.rtenome, sizeof r.rtenome, "Rota %06d", (i * 7919) % b.n);
        r.rtedisponivel = uint8_t(i % 2);
        rotas->append(r);
    }
    auto janela = fazer<frmCadRotaEmbarcada>(nullptr, &b.conf);
    janela->show();
    const QAbstractItemModel *grade
        = filho<QAbstractItemView>(janela.get(), "lstwLayoutsCadRotaEmbarcada")->model();
    const int antes = grade->rowCount();
    return {{"rotas embarcáveis", b.n,
             [janela, rotas] { janela->getRotasEmbarcadasOk(rotas.get()); },
             [janela, grade, total = antes + b.n] {
                 return grade->rowCount() == total && cargaConcluida(janela.get());
             }},
            // Opened again over the full grid: it empties it and asks for the routes afresh.
            {"rotas embarcáveis, janela reaberta", b.n, [janela] { janela->exibir(); },
             [janela, grade] { return grade->rowCount() == 0 && cargaConcluida(janela.get()); }}};
}

std::vector<Caso> rotinasAgendadas(Bancada &b)
{
    b.conf.openSqliteTransaction();
    for (uint32_t i = 1; i <= 20; ++i)
        b.conf.insCliente(i, QStringLiteral("Cliente %1").arg(i), QString(), QString());
    b.conf.commitSqliteTransaction();
    QList<stRotinaAgendada> rotinas;
    for (int i = 0; i < b.n; ++i) {
        stRotinaAgendada r;
        r.id = i + 1;
        r.grupoMotorista = i % 60;
        r.cliente = 1 + i % 20;
        r.diaInicio = 1 + i % 28;
        r.diaFim = 28;
        r.nome = b.nome("Rotina", i);
        rotinas.append(r);
    }
    auto janela = fazer<frmRotinasAgendadas>(nullptr, &b.conf);
    janela->QDialog::show();
    auto *tabela = filho<QTableWidget>(janela.get(), "twRotinas");
    const auto responder = [janela, rotinas] { janela->getRotinasAgendadasTDok(0, rotinas); };
    const auto cheia = [janela, tabela, n = b.n] {
        return tabela->rowCount() == n && tabela->item(n - 1, 3) && cargaConcluida(janela.get());
    };
    // Answered twice: the second time over the full table.
    return {{"rotinas agendadas", b.n, responder, cheia},
            {"rotinas agendadas, de novo", b.n, responder, cheia},
            ajuste("rotinas agendadas, colunas", b.n, [janela, tabela] {
                tamanhoTabela::ajustarColunas(tabela);
                tamanhoTabela::ajustarJanela(janela.get(), {tabela});
            })};
}

// The holiday tables and one table's holidays, as the answer leaves them in the store.
std::vector<Caso> feriados(Bancada &b)
{
    b.conf.openSqliteTransaction();
    for (int i = 1; i <= b.n; ++i) {
        b.conf.insGrupoFeriado(QString::number(i), b.nome("Tabela", i));
        b.conf.insFeriado(
            QString::number(i), QStringLiteral("1"), b.nome("Feriado", i),
            QDate(2025, 1, 1).addDays(i % 365).toString(QStringLiteral("dd/MM/yyyy")));
    }
    b.conf.commitSqliteTransaction();
    auto grupos = fazer<frmCadGrupoFeriado>(nullptr, &b.conf);
    grupos->QDialog::show();
    auto *tabela = filho<QTableWidget>(grupos.get(), "twGrupos");
    const auto responder = [grupos] { grupos->getFeriadosOK(0); };
    const auto cheia = [grupos, tabela, n = b.n] {
        return tabela->rowCount() == n && tabela->item(n - 1, 0) && cargaConcluida(grupos.get());
    };
    // Made as it is opened: the holidays of one table are read as the editor opens.
    auto umaTabela = std::make_shared<std::unique_ptr<frmCadFeriados>>();
    const auto tabelaDeFeriados = [umaTabela] {
        return *umaTabela ? filho<QTableWidget>(umaTabela->get(), "twFeriados") : nullptr;
    };
    return {{"tabelas de feriados", b.n, responder, cheia},
            // Answered twice: the second time over the full table.
            {"tabelas de feriados, de novo", b.n, responder, cheia},
            ajuste("tabelas de feriados, colunas", b.n,
                   [grupos, tabela] {
                       tamanhoTabela::alargarColunas(tabela);
                       tamanhoTabela::ajustarJanela(grupos.get(), {tabela});
                   }),
            {"feriados de uma tabela", b.n,
             [umaTabela, conf = &b.conf] {
                 *umaTabela
                     = std::make_unique<frmCadFeriados>(nullptr, conf, 1, QStringLiteral("Tabela"));
                 (*umaTabela)->show();
             },
             [umaTabela, tabelaDeFeriados, n = b.n] {
                 const QTableWidget *t = tabelaDeFeriados();
                 return t && t->rowCount() == n && t->item(n - 1, 1)
                        && cargaConcluida(umaTabela->get());
             }},
            ajuste("feriados de uma tabela, colunas", b.n, [umaTabela, tabelaDeFeriados] {
                if (QTableWidget *t = tabelaDeFeriados()) {
                    tamanhoTabela::alargarColunas(t);
                    tamanhoTabela::ajustarJanela(umaTabela->get(), {t});
                }
            })};
}

// The points outside a group and the QZT areas outside one, each with its description as its
// tip, as the store holds them after their answers; then as many members of that group as it
// may have, the last points first (each member was looked for in the whole list outside); then
// each window opened again with both lists full, so that the rows before go.
std::vector<Caso> pontosEAreasDeUmGrupo(Bancada &b)
{
    const int n = b.n;
    b.conf.openSqliteTransaction();
    for (int i = 1; i <= n; ++i) {
        const QString nome = b.nome("Ponto", i);
        b.conf.insPontoReferencia(dadosPontoReferencia(
            uint32_t(i), 0, nome, nome + QStringLiteral(" <descrição> & mais"), -23.5, -46.6, -23.6,
            -46.5, QString(), 1, QStringLiteral("op"), 0));
        b.conf.inserirAreaQzt(uint32_t(i), b.nome("Área", i),
                              QStringLiteral("Descrição da área %1").arg(i), -23.5, -46.6, -23.6,
                              -46.5, QStringLiteral("op"), QString(), false, 0);
    }
    b.conf.commitSqliteTransaction();
    QList<uint32_t> membros;
    for (int i = 0; i < std::min(n, int(frmCadGrupo::MAX_PONTOS)); ++i)
        membros << uint32_t(n - i);
    const int m = membros.size();
    cliConf *conf = &b.conf;

    // The lists outside and inside the group; the view watched is the list outside.
    struct Listas
    {
        QListWidget *grupos = nullptr;
        QListWidget *dentro = nullptr;
    };
    auto pontos = feita<frmCadGrupo>();
    auto listasPontos = std::make_shared<Listas>();
    auto areas = feita<frmCadGrupoAreasQZT>();
    auto listasAreas = std::make_shared<Listas>();
    const auto vazias = [](const auto &janela, const std::shared_ptr<Listas> &listas) {
        return [janela, listas] { return janela->com(0) && listas->dentro->count() == 0; };
    };
    return {
        {"pontos fora do grupo", n, [listasPontos] { listasPontos->grupos->setCurrentRow(0); },
         [pontos, n] { return pontos->com(n); },
         [pontos, listasPontos, conf] {
             pontos->fazer(std::make_unique<frmCadGrupo>(nullptr, conf), "lstFora");
             listasPontos->grupos = filho<QListWidget>(pontos->janela.get(), "lstGrupos");
             listasPontos->dentro = filho<QListWidget>(pontos->janela.get(), "lstDentro");
             pontos->janela->show();
             pontos->janela->getGrupoOk(
                 conf->novoComando(Comando::GetGrupo, QVariant(), pontos->janela.get()), {7},
                 {QStringLiteral("Clientes")}, {0});
         }},
        {"pontos de um grupo", m,
         [pontos, conf, membros] {
             pontos->janela->getPontosGrupoOk(
                 conf->novoComando(Comando::GetPontosGrupo, QVariantList{7u}, pontos->janela.get()),
                 membros, {}, {}, {});
         },
         [pontos, listasPontos, n, m] {
             return pontos->com(n - m) && listasPontos->dentro->count() == m;
         }},
        {"pontos, janela reaberta", n, [pontos] { pontos->janela->show(); },
         vazias(pontos, listasPontos)},
        {"áreas QZT fora do grupo", n, [listasAreas] { listasAreas->grupos->setCurrentRow(0); },
         [areas, n] { return areas->com(n); },
         [areas, listasAreas, conf] {
             areas->fazer(std::make_unique<frmCadGrupoAreasQZT>(nullptr, conf), "lstwAreaQztFora");
             listasAreas->grupos = filho<QListWidget>(areas->janela.get(), "lstwGrupoAreasQzt");
             listasAreas->dentro = filho<QListWidget>(areas->janela.get(), "lstwAreaQztDentro");
             areas->janela->show();
             areas->janela->getGrupoAreasQztOk(
                 conf->novoComando(Comando::GetGrupoAreasQzt, QVariant(), areas->janela.get()), {7},
                 {QStringLiteral("Grupo")});
         }},
        {"áreas QZT de um grupo", m,
         [areas, conf, membros] {
             areas->janela->getAreasQztGrupoOk(conf->novoComando(Comando::GetAreasQztGrupo,
                                                                 QVariantList{7u},
                                                                 areas->janela.get()),
                                               membros, {}, {});
         },
         [areas, listasAreas, n, m] {
             return areas->com(n - m) && listasAreas->dentro->count() == m;
         }},
        {"áreas QZT, janela reaberta", n, [areas] { areas->janela->show(); },
         vazias(areas, listasAreas)}};
}

// The groups' own lists, as long as an answer may carry.
std::vector<Caso> gruposDePontosEAreas(Bancada &b)
{
    QList<uint32_t> ids;
    QStringList nomes;
    for (int i = 0; i < b.n; ++i) {
        ids << uint32_t(i + 1);
        nomes << b.nome("Grupo", i);
    }
    cliConf *conf = &b.conf;
    auto pontos = feita<frmCadGrupo>();
    auto areas = feita<frmCadGrupoAreasQZT>();
    return {{"grupos de pontos", b.n,
             [pontos, conf, ids, nomes, n = b.n] {
                 pontos->janela->getGrupoOk(
                     conf->novoComando(Comando::GetGrupo, QVariant(), pontos->janela.get()), ids,
                     nomes, QVector<uint8_t>(n, 0).toList());
             },
             [pontos, n = b.n] { return pontos->com(n); },
             [pontos, conf] {
                 pontos->fazer(std::make_unique<frmCadGrupo>(nullptr, conf), "lstGrupos");
                 pontos->janela->show();
             }},
            {"grupos de áreas QZT", b.n,
             [areas, conf, ids, nomes] {
                 areas->janela->getGrupoAreasQztOk(
                     conf->novoComando(Comando::GetGrupoAreasQzt, QVariant(), areas->janela.get()),
                     ids, nomes);
             },
             [areas, n = b.n] { return areas->com(n); },
             [areas, conf] {
                 areas->fazer(std::make_unique<frmCadGrupoAreasQZT>(nullptr, conf),
                              "lstwGrupoAreasQzt");
                 areas->janela->show();
             }}};
}

// The sibling group registers' own lists: vehicle groups from their answer, driver groups
// (already in the store, as many) and command groups from the store. Each answered or opened
// twice: the second time over the full list.
std::vector<Caso> outrosGrupos(Bancada &b)
{
    const int n = b.n;
    cliConf *conf = &b.conf;
    QList<QStringList> linhas;
    for (int i = 0; i < n; ++i)
        linhas << QStringList{QString::number(i + 1), b.nome("Grupo", i)};
    auto veiculos = feita<frmCadGrupoVeiculos>();
    auto motoristas = feita<frmCadGrpMotorista>();
    auto comandos = feita<frmCadGrupoComando>();
    const auto motoristasPedidos
        = [motoristas] { motoristas->janela->getListaGrpMotoristas(0, 0); };
    const auto comandosPedidos = [comandos, conf] {
        comandos->janela->getGrupoComandoOk(
            conf->novoComando(Comando::GetGrupoComando, QVariant(), comandos->janela.get()));
    };
    return {{"grupos de veículos", n,
             [veiculos, conf, linhas] {
                 veiculos->janela->carregarGrupoVeiculosOk(
                     conf->novoComando(Comando::CarregarGrupoVeiculos, QVariant(),
                                       veiculos->janela.get()),
                     linhas);
             },
             [veiculos, n] { return veiculos->com(n); },
             [veiculos, conf] {
                 veiculos->fazer(std::make_unique<frmCadGrupoVeiculos>(nullptr, conf),
                                 "tabListaGrupos");
                 veiculos->janela->QDialog::show();
             }},
            // Opened again over the full list: it empties it and asks for the groups afresh.
            {"grupos de veículos, janela reaberta", n, [veiculos] { veiculos->janela->show(); },
             [veiculos] { return veiculos->com(0); }},
            {"grupos de motoristas", n, motoristasPedidos,
             [motoristas, n] { return motoristas->com(n); },
             [motoristas, conf, &b] {
                 b.guardarGruposMotorista(b.n);
                 motoristas->fazer(std::make_unique<frmCadGrpMotorista>(nullptr, conf),
                                   "lstwGrupos");
                 motoristas->janela->QDialog::show();
             }},
            {"grupos de motoristas, de novo", n, motoristasPedidos,
             [motoristas, n] { return motoristas->com(n); }},
            {"grupos de comandos", n, comandosPedidos, [comandos, n] { return comandos->com(n); },
             [comandos, conf, &b] {
                 conf->openSqliteTransaction();
                 for (int i = 1; i <= b.n; ++i)
                     conf->insGrupoComando(uint32_t(i), b.nome("Grupo", i), QString());
                 conf->commitSqliteTransaction();
                 comandos->fazer(std::make_unique<frmCadGrupoComando>(nullptr, conf),
                                 "lstwGrupoComando");
                 comandos->janela->QDialog::show();
             }},
            {"grupos de comandos, de novo", n, comandosPedidos,
             [comandos, n] { return comandos->com(n); }}};
}

// The vehicle boxes of the area windows and of the others whose boxes list every vehicle of
// the models they take, with as many vehicles of those models in the store. Each window made
// beforehand (as the main window makes it), then opened.
std::vector<Caso> caixasDeVeiculos(Bancada &b)
{
    static const uint8_t MODELOS[] = {1, 8, 13, 22};
    b.guardarFrota([](int i) { return MODELOS[i % 4]; }, [](int) { return 0; });
    cliConf *conf = &b.conf;
    std::vector<Caso> casos;
    // 'mostrar' opens the window as the main window does.
    const auto caso = [&](auto janela, const char *caixa, const char *nome, auto mostrar) {
        using Janela = typename std::decay_t<decltype(*janela->janela)>;
        casos.push_back({nome, b.n, [janela, mostrar] { mostrar(*janela->janela); },
                         [janela, n = b.n] { return janela->com(n + 1); },
                         [janela, conf, caixa] {
                             janela->fazer(std::make_unique<Janela>(nullptr, conf), caixa);
                         }});
    };
    // The window's own show, where it has one: it loads what it lists.
    const auto mostrar = [](auto &janela) { janela.show(); };
    caso(feita<frmCadGrupoAreasQZT, QComboBox>(), "cbmVeiculos", "veículos, grupos de áreas QZT",
         mostrar);
    caso(feita<frmLayoutAreasQzt, QComboBox>(), "cmbVeiculos", "veículos, layouts de áreas QZT",
         mostrar);
    caso(feita<frmCadSequenciaPontos, QComboBox>(), "cmbVeiculoEmbarcar",
         "veículos, sequência de pontos", mostrar);
    caso(feita<frmCadLayoutMacroKb70, QComboBox>(), "cmbVeiculos",
         "veículos, layouts de macro KB70", mostrar);
    caso(feita<frmCadLayoutAcaoEmbarcadaKRV410, QComboBox>(), "cmbVeiculos",
         "veículos, layouts de ações KRV410", mostrar);
    caso(feita<frmLog, QComboBox>(), "cmbVeiculo", "veículos, log",
         [](frmLog &log) { log.mostrar(nullptr); });
    return casos;
}

// The registers' and choice windows' lists of what the server sent: the drivers (some of them
// generic, with a tip) and a rule's driver groups, from their answers.
std::vector<Caso> motoristasEGruposDeUmaRegra(Bancada &b)
{
    QList<QStringList> motoristas;
    QList<QStringList> grupos;
    for (int i = 1; i <= b.n; ++i) {
        motoristas << QStringList{QString::number(i), b.nome("Motorista", i), QString(),
                                  QString::number(i % 10 == 0 ? 1 : 0)};
        grupos << QStringList{QString::number(i), b.nome("Grupo", i)};
    }
    cliConf *conf = &b.conf;
    auto cadastro = feita<frmCadMotorista>();
    auto regras = feita<frmRegrasXMotGrupo>();
    const auto responder = [cadastro, conf, motoristas] {
        cadastro->janela->getListaMotoristasOk(
            motoristas,
            conf->novoComando(Comando::GetListaMotoristas, QVariant(), cadastro->janela.get()));
    };
    const auto cheia = [cadastro, n = b.n] { return cadastro->com(n); };
    return {
        {"motoristas", b.n, responder, cheia,
         [cadastro, conf] {
             cadastro->fazer(std::make_unique<frmCadMotorista>(nullptr, conf), "lstwMotoristas");
         }},
        // The same answer again, and the window opened again (it asks for the list afresh).
        {"motoristas, de novo", b.n, responder, cheia},
        {"motoristas, janela reaberta", b.n, [cadastro] { cadastro->janela->show(); },
         [cadastro] { return cadastro->com(0); }},
        {"grupos de uma regra", b.n,
         [regras, conf, grupos] {
             regras->janela->carregarGrupoRegra1Ok(
                 conf->novoComando(Comando::CarregarGrupoVeiculosRegra1, QVariant(),
                                   regras->janela.get()),
                 grupos);
         },
         [regras, n = b.n] { return regras->com(n); },
         [regras, conf] {
             regras->fazer(std::make_unique<frmRegrasXMotGrupo>(nullptr, conf), "tbwGruposRegra1");
             regras->janela->QDialog::show();
         }}};
}

// The choice windows' lists of vehicles with a fleet at the cap of models and classes that
// some of them take: each read the fleet's whole records. Each list loaded again with its
// filter cleared, or reloaded, with the list full: the rows before go too.
std::vector<Caso> escolhasDeVeiculos(Bancada &b)
{
    static const uint8_t MODELOS[] = {18, 22, 1, 8, 0};
    static const uint8_t CLASSES[] = {135, 142, 0};
    b.guardarFrota([](int i) { return MODELOS[i % 5]; }, [](int i) { return CLASSES[i % 3]; });
    // What each lists, counted from the models and classes as each filters them.
    int rota = 0;
    int kb70 = 0;
    for (int i = 1; i <= b.n; ++i) {
        const int modelo = MODELOS[i % 5];
        rota += (modelo == 18 || modelo == 22) && CLASSES[i % 3] != 0;
        kb70 += modelo != 0;
    }
    cliConf *conf = &b.conf;
    auto embarque = feita<frmEmbarqueRota>();
    auto selecao = feita<frmSelecionarVeiculos>();
    auto icones = feita<frmConfigurarIconeVeiculo>();
    auto multiplos = feita<frmEmbarqueMultiplosMotoristas, QComboBox>();
    const auto limparFiltro
        = [](QWidget *janela) { filho<QAbstractButton>(janela, "btnLimpar")->click(); };
    const auto recarregarIcones = [icones] { icones->janela->carregarVeiculos(); };
    return {
        {"veículos, embarque de rota", rota,
         [embarque, conf] {
             embarque->fazer(std::make_unique<frmEmbarqueRota>(
                                 nullptr, conf, 1, QStringLiteral("Rota"), QStringLiteral("10"),
                                 false, false, false, false),
                             "lstwVeiculos");
         },
         [embarque, rota] { return embarque->com(rota); }},
        {"veículos, embarque de rota, de novo", rota,
         [embarque, limparFiltro] { limparFiltro(embarque->janela.get()); },
         [embarque, rota] { return embarque->com(rota); }},
        {"veículos, seleção de veículos", kb70,
         [selecao, conf] {
             selecao->fazer(std::make_unique<frmSelecionarVeiculos>(nullptr, conf,
                                                                    QStringLiteral("x"), 1, 0, 0),
                            "lstwVeiculos");
         },
         [selecao, kb70] { return selecao->com(kb70); }},
        {"veículos, seleção de veículos, de novo", kb70,
         [selecao, limparFiltro] { limparFiltro(selecao->janela.get()); },
         [selecao, kb70] { return selecao->com(kb70); }},
        {"veículos, ícones", b.n, recarregarIcones, [icones, n = b.n] { return icones->com(n); },
         [icones, conf] {
             icones->fazer(std::make_unique<frmConfigurarIconeVeiculo>(nullptr, conf),
                           "lstwVeiculos");
             icones->janela->QDialog::show();
         }},
        // Again, with the list full: the rows before go too.
        {"veículos, ícones, de novo", b.n, recarregarIcones,
         [icones, n = b.n] { return icones->com(n); }},
        {"veículos, vários motoristas", kb70, [multiplos] { multiplos->janela->show(); },
         // The box's first entry is the choice of none.
         [multiplos, kb70] { return multiplos->com(kb70 + 1); },
         [multiplos, conf] {
             multiplos->fazer(std::make_unique<frmEmbarqueMultiplosMotoristas>(nullptr, conf),
                              "cbPlaca");
         }}};
}

std::vector<Caso> frases(Bancada &b)
{
    QList<stFrase> lista;
    for (int i = 0; i < b.n; ++i)
        lista.append({i + 1, QStringLiteral("U"), b.nome("Frase", i), QStringLiteral("Texto")});
    auto janela = fazer<frmCadFrase>(nullptr, &b.conf);
    auto *frases = janela->findChild<QListWidget *>();
    const uint16_t ticket = b.conf.novoComando(Comando::CarregaFrases, QVariant(), janela.get());
    return {{"frases", b.n, [janela, ticket, lista] { janela->getFraseOk(ticket, lista); },
             [janela, frases, n = b.n] {
                 return frases->count() == n && cargaConcluida(janela.get());
             }}};
}

// The polygon register given its list; an area import at the record cap: its inconsistency
// dialog filled and every row of it ticked; and the check of 9,729 areas against the stored
// ones (as many circular areas as the list).
std::vector<Caso> areas(Bancada &b)
{
    const int n = b.n;
    b.conf.openSqliteTransaction();
    for (int i = 0; i < n; ++i) {
        b.conf.insArea(uint32_t(i + 1), b.nome("Area", i), 4, QStringLiteral("op"),
                       QStringLiteral("2024-01-01 10:00:00"), 0, 0);
        b.conf.inserirAreaCircular(uint32_t(i + 1), b.nome("Circulo", i), QStringLiteral("d"),
                                   -25.0, -49.0, 10, QStringLiteral("op"),
                                   QStringLiteral("2024-01-01 10:00:00"), 0, 0);
    }
    b.conf.commitSqliteTransaction();
    auto cadastro = fazer<frmCadArea>(nullptr, &b.conf);
    auto *lista = filho<QListWidget>(cadastro.get(), "lstAreas");

    struct Importacao
    {
        QList<stAreaImportacao> registros;
        std::unique_ptr<frmImpAreaInconsistencias> dialogo;
        QTableWidget *tabela = nullptr;
        std::unique_ptr<VerificacaoImportacao> verificacao;
        bool verificada = false;
    };
    auto imp = std::make_shared<Importacao>();
    constexpr int registros = importacaoAreas::MAXIMO_REGISTROS;
    cliConf *conf = &b.conf;
    QByteArray arquivo;
    constexpr int AREAS_DO_ARQUIVO = 9729;
    for (int i = 0; i < AREAS_DO_ARQUIVO; ++i)
        arquivo += QStringLiteral("\"CIR\";\"Circulo %1\";\"D\";90;-25.5,-49.5\r\n")
                       .arg(i * 3)
                       .toLatin1();
    return {
        {"áreas (cadastro)", n, [cadastro] { cadastro->carregaAreas(); },
         [cadastro, lista, n] { return lista->count() == n && cargaConcluida(cadastro.get()); }},
        {"importação de áreas: inconsistências", registros,
         [imp, conf] {
             imp->dialogo = std::make_unique<frmImpAreaInconsistencias>(nullptr, conf,
                                                                        &imp->registros, QString());
             imp->tabela = filho<QTableWidget>(imp->dialogo.get(), "listaAreas_2");
         },
         [imp] {
             return imp->tabela->rowCount() == registros && cargaConcluida(imp->dialogo.get());
         },
         [imp, conf] {
             imp->registros = importacaoAreas::ler(QByteArray(" \n").repeated(registros / 2));
             importacaoAreas::verificar(imp->registros, conf);
         }},
        {"importação de áreas: selecionar todos", registros,
         [imp] { filho<QPushButton>(imp->dialogo.get(), "btnSelecionarTudo")->click(); },
         [imp] { return filho<QPushButton>(imp->dialogo.get(), "btnExcluir")->isEnabled(); }},
        {"importação de áreas: verificação", AREAS_DO_ARQUIVO,
         [imp, arquivo] { imp->verificacao->iniciar(arquivo); }, [imp] { return imp->verificada; },
         [imp, conf] {
             imp->dialogo.reset();
             imp->verificacao = std::make_unique<VerificacaoImportacao>(nullptr, conf);
             QObject::connect(imp->verificacao.get(), &VerificacaoImportacao::concluida,
                              [imp](const VerificacaoImportacao::Resultado &r) {
                                  imp->verificada = r.inconsistente;
                              });
         }}};
}

// The macro editor given the longest stored macro in two shapes: one line, and lines with
// field descriptors (its screen's preview is one paragraph of as many lines).
std::vector<Caso> editorDeMacro(Bancada &b)
{
    const int caracteres = b.caracteres;
    QString linhas;
    QString descritores;
    for (int i = 0; i < caracteres / 3; ++i)
        linhas += QStringLiteral("l|");
    for (int i = 0; i < caracteres / 7; ++i)
        descritores += i == 0 ? QStringLiteral("0001C011") : QStringLiteral("9900C000");
    const auto caso = [](const char *nome, int elementos, const QString &macro) {
        auto editor = std::make_shared<std::unique_ptr<frmMacro>>();
        return Caso{nome, elementos,
                    [editor, macro] {
                        *editor = std::make_unique<frmMacro>(macro, QString(), 0, 0);
                        // Shown as its opener's exec shows it: a view never shown lays nothing out.
                        (*editor)->show();
                    },
                    [editor] {
                        return *editor && !(*editor)->txtMacroFinal->document()->isEmpty()
                               && cargaConcluida(editor->get());
                    }};
    };
    return {caso("editor de macro VLQR, uma linha", caracteres,
                 QStringLiteral("010201:Longa:") + QString(caracteres, QLatin1Char('x'))
                     + QStringLiteral("|[0000C000]")),
            caso("editor de macro VLQR, linhas", caracteres / 3,
                 QStringLiteral("010201:Linhas:") + linhas + QLatin1Char('[') + descritores
                     + QLatin1Char(']'))};
}

// The form sender at the macro's cap, in its two shapes: a text of many lines (a label each,
// before) and a block of as many fields as it holds; each with its count of widgets.
std::vector<Caso> formularioVlqr(Bancada &b)
{
    const int caracteres = b.caracteres;
    QString texto;
    for (int i = 0; i < caracteres / 2; ++i)
        texto += QStringLiteral("x|");
    QString campos;
    for (int i = 0; i < caracteres / 8; ++i)
        campos += QStringLiteral("%1%2C101")
                      .arg(i % 100, 2, 10, QLatin1Char('0'))
                      .arg(i / 100 % 100, 2, 10, QLatin1Char('0'));
    const auto caso = [](const char *nome, int elementos, const QString &macro) {
        auto formulario = std::make_shared<std::unique_ptr<frmEnviarFormularioVLQR>>();
        return Caso{nome,
                    elementos,
                    [formulario, macro] {
                        *formulario = std::make_unique<frmEnviarFormularioVLQR>(
                            QStringLiteral("ABC1234"), QStringLiteral("Macro"), macro, nullptr,
                            QDateTime::currentDateTime());
                        (*formulario)->show();
                    },
                    [formulario] {
                        return *formulario && (*formulario)->isVisible()
                               && cargaConcluida(formulario->get());
                    },
                    {},
                    [formulario] {
                        std::printf("%-40s %d widgets\n", "",
                                    int((*formulario)->findChildren<QWidget *>().size()));
                    }};
    };
    return {caso("formulário VLQR, linhas de texto", caracteres / 2,
                 QStringLiteral("010201:Texto:") + texto + QStringLiteral("[0000C000]")),
            caso("formulário VLQR, campos", caracteres / 8,
                 QStringLiteral("010201:Campos:") + QString(100, QLatin1Char('|'))
                     + QLatin1Char('[') + campos + QLatin1Char(']'))};
}

// The groups of rows in the order they run: a group's store set-up may build on an earlier
// one's (the driver groups, the fleet), and each makes what it needs when run alone.
const struct
{
    const char *nome;
    std::vector<Caso> (*casos)(Bancada &);
} GRUPOS[] = {
    {"relatorios", relatoriosGerados},
    {"regras", regrasPorGrupo},
    {"rotas", rotasEmbarcaveis},
    {"rotinas", rotinasAgendadas},
    {"feriados", feriados},
    {"membros", pontosEAreasDeUmGrupo},
    {"grupos", gruposDePontosEAreas},
    {"outrosgrupos", outrosGrupos},
    {"caixas", caixasDeVeiculos},
    {"motoristas", motoristasEGruposDeUmaRegra},
    {"escolhas", escolhasDeVeiculos},
    {"frases", frases},
    {"areas", areas},
    {"macro", editorDeMacro},
    {"formulario", formularioVlqr},
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // --grupo=NAME (repeatable) runs those groups of rows alone, for a profile of them.
    QStringList escolhidos;
    QStringList argumentos;
    for (const QString &argumento : QCoreApplication::arguments().mid(1)) {
        if (argumento.startsWith(QLatin1String("--grupo=")))
            escolhidos << argumento.section(QLatin1Char('='), 1);
        else if (argumento == QLatin1String("--turnos"))
            g_turnos = true;
        else
            argumentos << argumento;
    }
    Argumentos numeros(argumentos, "bench_listas [ELEMENTOS] [CARACTERES] [--grupo=NOME...] "
                                   "[--turnos]");
    Bancada bancada;
    bancada.n = numeros.inteiro(1, int(tcpClient::MAX_ELEMENTOS_RESPOSTA), 1, "ELEMENTOS");
    // The form's fields take eight characters each: fewer make a form of none.
    bancada.caracteres = numeros.inteiro(2, 60000, 8, "CARACTERES");
    numeros.semMaisQue(2);
    // A group named that is none of them would leave a run that measured nothing.
    for (const QString &escolhido : qAsConst(escolhidos))
        if (std::none_of(std::begin(GRUPOS), std::end(GRUPOS),
                         [&](const auto &g) { return escolhido == QLatin1String(g.nome); }))
            numeros.recusarPor(QStringLiteral("grupo desconhecido: ") + escolhido);
    if (!numeros.validos())
        return numeros.uso();
    if (!bancada.conf.iniciarBd().isEmpty())
        return Metas::SAIDA_FALHA;
    // The operator may open every window (the several-driver window refuses to open otherwise).
    bancada.conf.setPermVisualizacao(~uint64_t(0));
    Metas metas;
    for (const auto &grupo : GRUPOS) {
        if (!escolhidos.isEmpty() && !escolhidos.contains(QLatin1String(grupo.nome)))
            continue;
        for (const Caso &caso : grupo.casos(bancada))
            rodar(caso, metas);
    }
    return metas.concluir();
}
