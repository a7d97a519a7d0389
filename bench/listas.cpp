// The windows that list what the server sends, each given a list at an answer's limit as the
// server would send it, and the VLQR macro editor given the longest macro an answer carries.
// For each: the time from the answer to the last row in the grid (or to the editor built),
// the longest stall of the event loop (a 1 ms timer's largest gap, up to the turn after that,
// in which a view lays its new rows out) and the growth of the
// resident set's peak. The points and QZT areas outside a group, their descriptions as tips,
// and then as many members of that group as it may have.
// The groups' own lists, and the vehicle boxes of the area windows and three others with a
// fleet of that size. The drivers and a rule's driver groups from their answers, and the
// choice windows' lists of vehicles (route embarking, vehicle choice, vehicle icons, several
// drivers' embarking) with a fleet of that size. The lists that a reload empties are loaded
// again with them full (or their windows opened again), so that the rows before go too.
// The macro editor also given a macro of many lines with field descriptors, to its preview.
// The VLQR form sender given the longest macro, as text lines and as fields. Goal: filled
// within 1 s, no stall over 100 ms.
//
//   bench_listas [elementos=50000] [caracteres=60000]
#include "acoes/frmcadlayoutacaoembarcadakrv410.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmlog.h"
#include "alertas/frmcadgrupocomando.h"
#include "areas/frmcadgrupoareasqzt.h"
#include "areas/frmcadsequenciapontos.h"
#include "areas/frmlayoutareasqzt.h"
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

#include "esperar.h"
#include "memoria.h"
#include "metas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr qint64 META_ABERTURA_MS = 1000;
constexpr qint64 META_BLOQUEIO_MS = 100;

struct Medida
{
    qint64 total = -1;
    qint64 maiorBloqueio = 0;
    double picoMiB = 0;
};

// Whether the window has laid in all it was given, and let go of the rows it had before.
bool cargaConcluida(const QObject *janela)
{
    for (const CargaEmTurnos *carga : janela->findChildren<CargaEmTurnos *>())
        if (carga->emAndamento() || carga->descartando())
            return false;
    return true;
}

// Runs `trabalho` with a 1 ms timer watching the loop, until `pronto` (at most a minute).
Medida medir(const std::function<void()> &trabalho, const std::function<bool()> &pronto)
{
    MemoriaProcesso::zerarPico();
    const double antes = MemoriaProcesso::picoMiB();
    Medida m;
    QElapsedTimer ultimo;
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout,
                     [&] { m.maiorBloqueio = std::max(m.maiorBloqueio, ultimo.restart()); });
    QElapsedTimer relogio;
    relogio.start();
    ultimo.start();
    vigia.start();
    trabalho();
    if (esperar(pronto, 60000)) {
        m.total = relogio.elapsed();
        // A view lays its rows out in a turn after they came in: that turn is watched too.
        bool depois = false;
        QTimer::singleShot(0, [&depois] { QTimer::singleShot(0, [&depois] { depois = true; }); });
        esperar([&depois] { return depois; }, 60000);
    }
    m.maiorBloqueio = std::max(m.maiorBloqueio, ultimo.elapsed());
    vigia.stop();
    m.picoMiB = MemoriaProcesso::picoMiB() - antes;
    return m;
}

// The sizing a window's load ends with (its columns to their texts, the window to its table),
// run again over the full table: Qt measures up to a thousand rows of a column.
Medida medirAjuste(const std::function<void()> &ajuste)
{
    return medir(ajuste, [] { return true; });
}

// A fleet of n vehicles in the store (the ids 1 to n, each replacing the one before), its
// plates in no order, each of the equipment model and class given for it.
void guardarFrota(cliConf &conf, int n, const std::function<uint8_t(int)> &modelo,
                  const std::function<uint8_t(int)> &classe)
{
    conf.openSqliteTransaction();
    for (int i = 1; i <= n; ++i)
        conf.insVeiculo(dadosVeiculo(
            uint32_t(i), 1, QStringLiteral("V%1").arg((i * 7919) % n, 6, 10, QLatin1Char('0')),
            QStringLiteral("Volvo FH"), QStringLiteral("Branco"), QStringLiteral("Cavalo"), 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
            QStringLiteral("Rota 1"), QStringLiteral("Nota 1"), QStringLiteral("Nota 2"),
            QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("Frota A"),
            QStringLiteral("Grupo B"), modelo(i), 0, classe(i), 0, uint8_t(i % 11),
            QStringLiteral("2025-01-01 00:00:00"), 0, false));
    conf.commitSqliteTransaction();
}

void relatar(Metas &metas, const char *nome, int quantidade, const Medida &m)
{
    const std::string nomeAbertura = std::string(nome) + ": aberta";
    const std::string nomeBloqueio = std::string(nome) + ": maior bloqueio";
    std::printf(
        "%-34s %6d elementos: %6lld ms %s, maior bloqueio %4lld ms %s, pico +%.0f MiB\n", nome,
        quantidade, static_cast<long long>(m.total),
        metas
            .ate(nomeAbertura.c_str(), double(m.total < 0 ? 60000 : m.total), META_ABERTURA_MS,
                 " ms")
            .c_str(),
        static_cast<long long>(m.maiorBloqueio),
        metas.ate(nomeBloqueio.c_str(), double(m.maiorBloqueio), META_BLOQUEIO_MS, " ms").c_str(),
        m.picoMiB);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt()
                           : int(tcpClient::MAX_ELEMENTOS_RESPOSTA);
    const int caracteres = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 60000;
    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return Metas::SAIDA_FALHA;
    Metas metas;
    int falhas = 0;

    {
        conf.openSqliteTransaction();
        for (int i = 1; i <= 50; ++i)
            conf.insGrupoMotorista(uint32_t(i), QStringLiteral("Grupo %1").arg(i), 1, 0);
        conf.commitSqliteTransaction();
        QList<stRelatoriosGerados> lista;
        static const char STATUS[] = {'A', 'G', 'E', 'S'};
        for (int i = 0; i < n; ++i) {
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
        frmRelatoriosTDgerados janela(nullptr, &conf);
        janela.resize(897, 352);
        janela.QDialog::show();
        const QAbstractItemModel *tabela
            = janela.findChild<QTableView *>(QStringLiteral("twRelatorios"))->model();
        const Medida m = medir([&] { janela.getRelatoriosTDgeradosOK(0, lista); },
                               [&] { return tabela->rowCount() == n && cargaConcluida(&janela); });
        falhas += m.total < 0;
        relatar(metas, "relatórios gerados", n, m);
    }
    {
        conf.openSqliteTransaction();
        for (int i = 51; i <= n; ++i)
            conf.insGrupoMotorista(uint32_t(i), QStringLiteral("Grupo %1").arg(i), 1, 0);
        conf.commitSqliteTransaction();
        frmRegrasxMotoristas janela(nullptr, &conf);
        auto *tabela = janela.findChild<QTableWidget *>(QStringLiteral("twRegras"));
        // Opened twice: the second time over the full table.
        for (const char *nome : {"grupos x regras", "grupos x regras, janela reaberta"}) {
            const Medida m = medir([&] { janela.show(); },
                                   [&] {
                                       return tabela->rowCount() == n && tabela->item(n - 1, 1)
                                              && cargaConcluida(&janela);
                                   });
            falhas += m.total < 0;
            relatar(metas, nome, n, m);
        }
    }
    {
        QList<DadosRotas> rotas;
        for (int i = 0; i < n; ++i) {
            DadosRotas r;
            r.idRota = uint32_t(i + 1);
            qsnprintf(r.rtenome, sizeof r.rtenome, "Rota %06d", (i * 7919) % n);
            r.rtedisponivel = uint8_t(i % 2);
            rotas.append(r);
        }
        frmCadRotaEmbarcada janela(nullptr, &conf);
        janela.show();
        auto *tabela
            = janela.findChild<QTableWidget *>(QStringLiteral("lstwLayoutsCadRotaEmbarcada"));
        const int antes = tabela->rowCount();
        Medida m = medir([&] { janela.getRotasEmbarcadasOk(&rotas); },
                         [&] {
                             return tabela->rowCount() == antes + n
                                    && tabela->item(antes + n - 1, frmCadRotaEmbarcada::ColGeroid);
                         });
        falhas += m.total < 0;
        relatar(metas, "rotas embarcáveis", n, m);
        // Opened again over the full grid: it empties it and asks for the routes afresh.
        m = medir([&] { janela.exibir(); },
                  [&] { return tabela->rowCount() == 0 && cargaConcluida(&janela); });
        falhas += m.total < 0;
        relatar(metas, "rotas embarcáveis, janela reaberta", n, m);
    }
    {
        conf.openSqliteTransaction();
        for (uint32_t i = 1; i <= 20; ++i)
            conf.insCliente(i, QStringLiteral("Cliente %1").arg(i), QString(), QString());
        conf.commitSqliteTransaction();
        QList<stRotinaAgendada> rotinas;
        for (int i = 0; i < n; ++i) {
            stRotinaAgendada r;
            r.id = i + 1;
            r.grupoMotorista = i % 60;
            r.cliente = 1 + i % 20;
            r.diaInicio = 1 + i % 28;
            r.diaFim = 28;
            r.nome = QStringLiteral("Rotina %1").arg((i * 7919) % n);
            rotinas.append(r);
        }
        frmRotinasAgendadas janela(nullptr, &conf);
        janela.QDialog::show();
        auto *tabela = janela.findChild<QTableWidget *>(QStringLiteral("twRotinas"));
        // Answered twice: the second time over the full table.
        for (const char *nome : {"rotinas agendadas", "rotinas agendadas, de novo"}) {
            const Medida m = medir([&] { janela.getRotinasAgendadasTDok(0, rotinas); },
                                   [&] {
                                       return tabela->rowCount() == n && tabela->item(n - 1, 3)
                                              && cargaConcluida(&janela);
                                   });
            falhas += m.total < 0;
            relatar(metas, nome, n, m);
        }
        relatar(metas, "rotinas agendadas, colunas", n, medirAjuste([&] {
                    tamanhoTabela::ajustarColunas(tabela);
                    tamanhoTabela::ajustarJanela(&janela, {tabela});
                }));
    }
    // The holiday tables and one table's holidays, as the answer leaves them in the store.
    {
        conf.openSqliteTransaction();
        for (int i = 1; i <= n; ++i) {
            conf.insGrupoFeriado(QString::number(i),
                                 QStringLiteral("Tabela %1").arg((i * 7919) % n));
            conf.insFeriado(
                QString::number(i), QStringLiteral("1"),
                QStringLiteral("Feriado %1").arg((i * 7919) % n),
                QDate(2025, 1, 1).addDays(i % 365).toString(QStringLiteral("dd/MM/yyyy")));
        }
        conf.commitSqliteTransaction();
        frmCadGrupoFeriado grupos(nullptr, &conf);
        grupos.QDialog::show();
        auto *tabela = grupos.findChild<QTableWidget *>(QStringLiteral("twGrupos"));
        Medida m;
        // Answered twice: the second time over the full table.
        for (const char *nome : {"tabelas de feriados", "tabelas de feriados, de novo"}) {
            m = medir([&] { grupos.getFeriadosOK(0); },
                      [&] {
                          return tabela->rowCount() == n && tabela->item(n - 1, 0)
                                 && cargaConcluida(&grupos);
                      });
            falhas += m.total < 0;
            relatar(metas, nome, n, m);
        }
        relatar(metas, "tabelas de feriados, colunas", n, medirAjuste([&] {
                    tamanhoTabela::alargarColunas(tabela);
                    tamanhoTabela::ajustarJanela(&grupos, {tabela});
                }));
        std::unique_ptr<frmCadFeriados> feriados;
        m = medir(
            [&] {
                feriados
                    = std::make_unique<frmCadFeriados>(nullptr, &conf, 1, QStringLiteral("Tabela"));
                feriados->show();
            },
            [&] {
                const QTableWidget *t
                    = feriados ? feriados->findChild<QTableWidget *>(QStringLiteral("twFeriados"))
                               : nullptr;
                return t && t->rowCount() == n && t->item(n - 1, 1)
                       && cargaConcluida(feriados.get());
            });
        falhas += m.total < 0;
        relatar(metas, "feriados de uma tabela", n, m);
        if (feriados) {
            auto *tabela = feriados->findChild<QTableWidget *>(QStringLiteral("twFeriados"));
            relatar(metas, "feriados de uma tabela, colunas", n, medirAjuste([&] {
                        tamanhoTabela::alargarColunas(tabela);
                        tamanhoTabela::ajustarJanela(feriados.get(), {tabela});
                    }));
        }
    }
    // The points outside a group and the QZT areas outside one, each with its description as
    // its tip, as the store holds them after their answers.
    {
        conf.setPermVisualizacao(~uint64_t(0));
        conf.openSqliteTransaction();
        for (int i = 1; i <= n; ++i) {
            const QString nome = QStringLiteral("Ponto %1").arg((i * 7919) % n);
            conf.insPontoReferencia(dadosPontoReferencia(
                uint32_t(i), 0, nome, nome + QStringLiteral(" <descrição> & mais"), -23.5, -46.6,
                -23.6, -46.5, QString(), 1, QStringLiteral("op"), 0));
            conf.inserirAreaQzt(uint32_t(i), QStringLiteral("Área %1").arg((i * 7919) % n),
                                QStringLiteral("Descrição da área %1").arg(i), -23.5, -46.6, -23.6,
                                -46.5, QStringLiteral("op"), QString(), false, 0);
        }
        conf.commitSqliteTransaction();
        frmCadGrupo janela(nullptr, &conf);
        janela.show();
        janela.getGrupoOk(conf.novoComando(Comando::GetGrupo, QVariant(), &janela), {7},
                          {QStringLiteral("Clientes")}, {0});
        auto *grupos = janela.findChild<QListWidget *>(QStringLiteral("lstGrupos"));
        auto *fora = janela.findChild<QListWidget *>(QStringLiteral("lstFora"));
        Medida m = medir([&] { grupos->setCurrentRow(0); },
                         [&] { return fora->count() == n && cargaConcluida(&janela); });
        falhas += m.total < 0;
        relatar(metas, "pontos fora do grupo", n, m);
        // As many members as a group may have, the last points first: each member was looked
        // for in the whole list outside.
        QList<uint32_t> membros;
        for (int i = 0; i < std::min(n, int(frmCadGrupo::MAX_PONTOS)); ++i)
            membros << uint32_t(n - i);
        auto *dentro = janela.findChild<QListWidget *>(QStringLiteral("lstDentro"));
        m = medir(
            [&] {
                janela.getPontosGrupoOk(
                    conf.novoComando(Comando::GetPontosGrupo, QVariantList{7u}, &janela), membros,
                    {}, {}, {});
            },
            [&] {
                return dentro->count() == membros.size() && fora->count() == n - membros.size()
                       && cargaConcluida(&janela);
            });
        falhas += m.total < 0;
        relatar(metas, "pontos de um grupo", membros.size(), m);
        // Opened again, with both lists full: the rows before go.
        m = medir(
            [&] { janela.show(); },
            [&] { return fora->count() == 0 && dentro->count() == 0 && cargaConcluida(&janela); });
        falhas += m.total < 0;
        relatar(metas, "pontos, janela reaberta", n, m);

        frmCadGrupoAreasQZT areas(nullptr, &conf);
        areas.show();
        areas.getGrupoAreasQztOk(conf.novoComando(Comando::GetGrupoAreasQzt, QVariant(), &areas),
                                 {7}, {QStringLiteral("Grupo")});
        auto *gruposAreas = areas.findChild<QListWidget *>(QStringLiteral("lstwGrupoAreasQzt"));
        auto *areasFora = areas.findChild<QListWidget *>(QStringLiteral("lstwAreaQztFora"));
        m = medir([&] { gruposAreas->setCurrentRow(0); },
                  [&] { return areasFora->count() == n && cargaConcluida(&areas); });
        falhas += m.total < 0;
        relatar(metas, "áreas QZT fora do grupo", n, m);
        auto *areasDentro = areas.findChild<QListWidget *>(QStringLiteral("lstwAreaQztDentro"));
        m = medir(
            [&] {
                areas.getAreasQztGrupoOk(
                    conf.novoComando(Comando::GetAreasQztGrupo, QVariantList{7u}, &areas), membros,
                    {}, {});
            },
            [&] {
                return areasDentro->count() == membros.size()
                       && areasFora->count() == n - membros.size() && cargaConcluida(&areas);
            });
        falhas += m.total < 0;
        relatar(metas, "áreas QZT de um grupo", membros.size(), m);
        m = medir([&] { areas.show(); },
                  [&] {
                      return areasFora->count() == 0 && areasDentro->count() == 0
                             && cargaConcluida(&areas);
                  });
        falhas += m.total < 0;
        relatar(metas, "áreas QZT, janela reaberta", n, m);
    }
    // The groups' own lists, as long as an answer may carry.
    {
        QList<uint32_t> ids;
        QStringList nomes;
        for (int i = 0; i < n; ++i) {
            ids << uint32_t(i + 1);
            nomes << QStringLiteral("Grupo %1").arg((i * 7919) % n);
        }
        frmCadGrupo pontos(nullptr, &conf);
        pontos.show();
        auto *grupos = pontos.findChild<QListWidget *>(QStringLiteral("lstGrupos"));
        Medida m = medir(
            [&] {
                pontos.getGrupoOk(conf.novoComando(Comando::GetGrupo, QVariant(), &pontos), ids,
                                  nomes, QVector<uint8_t>(n, 0).toList());
            },
            [&] { return grupos->count() == n && cargaConcluida(&pontos); });
        falhas += m.total < 0;
        relatar(metas, "grupos de pontos", n, m);

        frmCadGrupoAreasQZT areas(nullptr, &conf);
        areas.show();
        auto *gruposAreas = areas.findChild<QListWidget *>(QStringLiteral("lstwGrupoAreasQzt"));
        m = medir(
            [&] {
                areas.getGrupoAreasQztOk(
                    conf.novoComando(Comando::GetGrupoAreasQzt, QVariant(), &areas), ids, nomes);
            },
            [&] { return gruposAreas->count() == n && cargaConcluida(&areas); });
        falhas += m.total < 0;
        relatar(metas, "grupos de áreas QZT", n, m);
    }
    // The sibling group registers' own lists: vehicle groups from their answer, driver groups
    // (already in the store, as many) and command groups from the store.
    {
        QList<QStringList> linhas;
        for (int i = 0; i < n; ++i)
            linhas << QStringList{QString::number(i + 1),
                                  QStringLiteral("Grupo %1").arg((i * 7919) % n)};
        frmCadGrupoVeiculos veiculos(nullptr, &conf);
        veiculos.QDialog::show();
        auto *lista = veiculos.findChild<QListWidget *>(QStringLiteral("tabListaGrupos"));
        Medida m = medir(
            [&] {
                veiculos.carregarGrupoVeiculosOk(
                    conf.novoComando(Comando::CarregarGrupoVeiculos, QVariant(), &veiculos),
                    linhas);
            },
            [&] { return lista->count() == n && cargaConcluida(&veiculos); });
        falhas += m.total < 0;
        relatar(metas, "grupos de veículos", n, m);
        // Opened again over the full list: it empties it and asks for the groups afresh.
        m = medir([&] { veiculos.show(); },
                  [&] { return lista->count() == 0 && cargaConcluida(&veiculos); });
        falhas += m.total < 0;
        relatar(metas, "grupos de veículos, janela reaberta", n, m);

        frmCadGrpMotorista motoristas(nullptr, &conf);
        motoristas.QDialog::show();
        lista = motoristas.findChild<QListWidget *>(QStringLiteral("lstwGrupos"));
        // Answered twice: the second time over the full list.
        for (const char *nome : {"grupos de motoristas", "grupos de motoristas, de novo"}) {
            m = medir([&] { motoristas.getListaGrpMotoristas(0, 0); },
                      [&] { return lista->count() == n && cargaConcluida(&motoristas); });
            falhas += m.total < 0;
            relatar(metas, nome, n, m);
        }

        conf.openSqliteTransaction();
        for (int i = 1; i <= n; ++i)
            conf.insGrupoComando(uint32_t(i), QStringLiteral("Grupo %1").arg((i * 7919) % n),
                                 QString());
        conf.commitSqliteTransaction();
        frmCadGrupoComando comandos(nullptr, &conf);
        comandos.QDialog::show();
        lista = comandos.findChild<QListWidget *>(QStringLiteral("lstwGrupoComando"));
        // Answered twice: the second time over the full list.
        for (const char *nome : {"grupos de comandos", "grupos de comandos, de novo"}) {
            m = medir(
                [&] {
                    comandos.getGrupoComandoOk(
                        conf.novoComando(Comando::GetGrupoComando, QVariant(), &comandos));
                },
                [&] { return lista->count() == n && cargaConcluida(&comandos); });
            falhas += m.total < 0;
            relatar(metas, nome, n, m);
        }
    }
    // The vehicle boxes of the area windows, with as many vehicles (of the models they take)
    // in the store.
    {
        static const uint8_t MODELOS[] = {1, 8, 13, 22};
        guardarFrota(
            conf, n, [](int i) { return MODELOS[i % 4]; }, [](int) { return 0; });
        // Each window made beforehand (with the main window), and opened.
        const auto abrir = [&](QDialog &janela, const std::function<void()> &mostrar,
                               const char *caixa, const char *nome) {
            auto *veiculos = janela.findChild<QComboBox *>(QLatin1String(caixa));
            const Medida m = medir(
                mostrar, [&] { return veiculos->count() == n + 1 && cargaConcluida(&janela); });
            falhas += m.total < 0;
            relatar(metas, nome, n, m);
        };
        frmCadGrupoAreasQZT areas(nullptr, &conf);
        abrir(
            areas, [&] { areas.show(); }, "cbmVeiculos", "veículos, grupos de áreas QZT");
        frmLayoutAreasQzt layouts(nullptr, &conf);
        abrir(
            layouts, [&] { layouts.show(); }, "cmbVeiculos", "veículos, layouts de áreas QZT");
        frmCadSequenciaPontos sequencia(nullptr, &conf);
        abrir(
            sequencia, [&] { sequencia.show(); }, "cmbVeiculoEmbarcar",
            "veículos, sequência de pontos");
        // The other windows whose boxes list every vehicle of these models.
        frmCadLayoutMacroKb70 macroKb70(nullptr, &conf);
        abrir(
            macroKb70, [&] { macroKb70.show(); }, "cmbVeiculos", "veículos, layouts de macro KB70");
        frmCadLayoutAcaoEmbarcadaKRV410 acoesKrv410(nullptr, &conf);
        abrir(
            acoesKrv410, [&] { acoesKrv410.show(); }, "cmbVeiculos",
            "veículos, layouts de ações KRV410");
        frmLog log(nullptr, &conf);
        abrir(
            log, [&] { log.mostrar(nullptr); }, "cmbVeiculo", "veículos, log");
    }
    // The registers' and choice windows' lists of what the server sent: the drivers (some of
    // them generic, with a tip) and a rule's driver groups, from their answers.
    {
        QList<QStringList> motoristas;
        QList<QStringList> grupos;
        for (int i = 1; i <= n; ++i) {
            motoristas << QStringList{QString::number(i),
                                      QStringLiteral("Motorista %1").arg((i * 7919) % n), QString(),
                                      QString::number(i % 10 == 0 ? 1 : 0)};
            grupos << QStringList{QString::number(i),
                                  QStringLiteral("Grupo %1").arg((i * 7919) % n)};
        }
        frmCadMotorista cadastro(nullptr, &conf);
        auto *lista = cadastro.findChild<QListWidget *>(QStringLiteral("lstwMotoristas"));
        const uint16_t ticket
            = conf.novoComando(Comando::GetListaMotoristas, QVariant(), &cadastro);
        Medida m = medir([&] { cadastro.getListaMotoristasOk(motoristas, ticket); },
                         [&] { return lista->count() == n && cargaConcluida(&cadastro); });
        falhas += m.total < 0;
        relatar(metas, "motoristas", n, m);
        // The same answer again, and the window opened again (it asks for the list afresh).
        m = medir(
            [&] {
                cadastro.getListaMotoristasOk(
                    motoristas,
                    conf.novoComando(Comando::GetListaMotoristas, QVariant(), &cadastro));
            },
            [&] { return lista->count() == n && cargaConcluida(&cadastro); });
        falhas += m.total < 0;
        relatar(metas, "motoristas, de novo", n, m);
        m = medir([&] { cadastro.show(); },
                  [&] { return lista->count() == 0 && cargaConcluida(&cadastro); });
        falhas += m.total < 0;
        relatar(metas, "motoristas, janela reaberta", n, m);

        frmRegrasXMotGrupo regras(nullptr, &conf);
        regras.QDialog::show();
        lista = regras.findChild<QListWidget *>(QStringLiteral("tbwGruposRegra1"));
        const uint16_t pedido
            = conf.novoComando(Comando::CarregarGrupoVeiculosRegra1, QVariant(), &regras);
        m = medir([&] { regras.carregarGrupoRegra1Ok(pedido, grupos); },
                  [&] { return lista->count() == n && cargaConcluida(&regras); });
        falhas += m.total < 0;
        relatar(metas, "grupos de uma regra", n, m);
    }
    // The choice windows' lists of vehicles with a fleet at the cap of models and classes that
    // some of them take: each read the fleet's whole records.
    {
        static const uint8_t MODELOS[] = {18, 22, 1, 8, 0};
        static const uint8_t CLASSES[] = {135, 142, 0};
        guardarFrota(
            conf, n, [](int i) { return MODELOS[i % 5]; }, [](int i) { return CLASSES[i % 3]; });
        // What each lists, counted from the models and classes as each filters them.
        int rota = 0;
        int kb70 = 0;
        for (int i = 1; i <= n; ++i) {
            const int modelo = MODELOS[i % 5];
            rota += (modelo == 18 || modelo == 22) && CLASSES[i % 3] != 0;
            kb70 += modelo != 0;
        }
        const auto relatarLista = [&](const char *nome, int esperados,
                                      const std::function<QWidget *()> &abrir) {
            QWidget *janela = nullptr;
            const Medida m
                = medir([&] { janela = abrir(); },
                        [&] {
                            const auto *lista = janela ? janela->findChild<QListWidget *>(
                                                    QStringLiteral("lstwVeiculos"))
                                                       : nullptr;
                            return lista && lista->count() == esperados && cargaConcluida(janela);
                        });
            falhas += m.total < 0;
            relatar(metas, nome, esperados, m);
        };
        std::unique_ptr<frmEmbarqueRota> embarque;
        relatarLista("veículos, embarque de rota", rota, [&] {
            embarque = std::make_unique<frmEmbarqueRota>(nullptr, &conf, 1, QStringLiteral("Rota"),
                                                         QStringLiteral("10"), false, false, false,
                                                         false);
            return embarque.get();
        });
        // The filter cleared, with the list full.
        const auto limparFiltro = [](QWidget *janela) {
            janela->findChild<QAbstractButton *>(QStringLiteral("btnLimpar"))->click();
            return janela;
        };
        relatarLista("veículos, embarque de rota, de novo", rota,
                     [&] { return limparFiltro(embarque.get()); });
        std::unique_ptr<frmSelecionarVeiculos> selecao;
        relatarLista("veículos, seleção de veículos", kb70, [&] {
            selecao = std::make_unique<frmSelecionarVeiculos>(nullptr, &conf, QStringLiteral("x"),
                                                              1, 0, 0);
            return selecao.get();
        });
        relatarLista("veículos, seleção de veículos, de novo", kb70,
                     [&] { return limparFiltro(selecao.get()); });
        frmConfigurarIconeVeiculo icones(nullptr, &conf);
        icones.QDialog::show();
        relatarLista("veículos, ícones", n, [&] {
            icones.carregarVeiculos();
            return &icones;
        });
        // Again, with the list full: the rows before go too.
        relatarLista("veículos, ícones, de novo", n, [&] {
            icones.carregarVeiculos();
            return &icones;
        });
        frmEmbarqueMultiplosMotoristas multiplos(nullptr, &conf);
        auto *placas = multiplos.findChild<QComboBox *>(QStringLiteral("cbPlaca"));
        const Medida m
            = medir([&] { multiplos.show(); }, [&] { return placas->count() == kb70 + 1; });
        falhas += m.total < 0;
        relatar(metas, "veículos, vários motoristas", kb70, m);
    }
    {
        QList<stFrase> frases;
        for (int i = 0; i < n; ++i)
            frases.append({i + 1, QStringLiteral("U"),
                           QStringLiteral("Frase %1").arg((i * 7919) % n),
                           QStringLiteral("Texto")});
        frmCadFrase janela(nullptr, &conf);
        auto *lista = janela.findChild<QListWidget *>();
        const uint16_t ticket = conf.novoComando(Comando::CarregaFrases, QVariant(), &janela);
        const Medida m = medir([&] { janela.getFraseOk(ticket, frases); },
                               [&] { return lista->count() == n && cargaConcluida(&janela); });
        falhas += m.total < 0;
        relatar(metas, "frases", n, m);
    }
    // The macro editor given the longest stored macro in two shapes: one line, and lines
    // with field descriptors (its screen's preview is one paragraph of as many lines).
    {
        QString linhas;
        QString descritores;
        for (int i = 0; i < caracteres / 3; ++i)
            linhas += QStringLiteral("l|");
        for (int i = 0; i < caracteres / 7; ++i)
            descritores += i == 0 ? QStringLiteral("0001C011") : QStringLiteral("9900C000");
        const struct
        {
            const char *nome;
            QString macro;
            int elementos;
        } formas[] = {
            {"editor de macro VLQR, uma linha",
             QStringLiteral("010201:Longa:") + QString(caracteres, QLatin1Char('x'))
                 + QStringLiteral("|[0000C000]"),
             caracteres},
            {"editor de macro VLQR, linhas",
             QStringLiteral("010201:Linhas:") + linhas + QLatin1Char('[') + descritores
                 + QLatin1Char(']'),
             caracteres / 3},
        };
        for (const auto &forma : formas) {
            std::unique_ptr<frmMacro> editor;
            const Medida m
                = medir([&] { editor = std::make_unique<frmMacro>(forma.macro, QString(), 0, 0); },
                        [&] {
                            return editor && !editor->txtMacroFinal->document()->isEmpty()
                                   && cargaConcluida(editor.get());
                        });
            falhas += m.total < 0;
            relatar(metas, forma.nome, forma.elementos, m);
        }
    }
    // The form sender at the macro's cap, in its two shapes: a text of many lines (a label
    // each, before) and a block of as many fields as it holds.
    {
        QString texto;
        for (int i = 0; i < caracteres / 2; ++i)
            texto += QStringLiteral("x|");
        QString campos;
        for (int i = 0; i < caracteres / 8; ++i)
            campos += QStringLiteral("%1%2C101")
                          .arg(i % 100, 2, 10, QLatin1Char('0'))
                          .arg(i / 100 % 100, 2, 10, QLatin1Char('0'));
        const struct
        {
            const char *nome;
            QString macro;
            int elementos;
        } formas[] = {
            {"formulário VLQR, linhas de texto",
             QStringLiteral("010201:Texto:") + texto + QStringLiteral("[0000C000]"),
             caracteres / 2},
            {"formulário VLQR, campos",
             QStringLiteral("010201:Campos:") + QString(100, QLatin1Char('|')) + QLatin1Char('[')
                 + campos + QLatin1Char(']'),
             caracteres / 8},
        };
        for (const auto &forma : formas) {
            std::unique_ptr<frmEnviarFormularioVLQR> formulario;
            const Medida m = medir(
                [&] {
                    formulario = std::make_unique<frmEnviarFormularioVLQR>(
                        QStringLiteral("ABC1234"), QStringLiteral("Macro"), forma.macro, nullptr,
                        QDateTime::currentDateTime());
                    formulario->show();
                },
                [&] {
                    return formulario && formulario->isVisible()
                           && cargaConcluida(formulario.get());
                });
            falhas += m.total < 0;
            relatar(metas, forma.nome, forma.elementos, m);
            std::printf("%-34s %d widgets\n", "",
                        int(formulario->findChildren<QWidget *>().size()));
        }
    }
    if (falhas > 0)
        return Metas::SAIDA_FALHA;
    return metas.concluir();
}
