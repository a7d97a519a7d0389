#include "suporte/executor.h"

#include "acoes/frmbuscar.h"
#include "acoes/frmcadacaoembarcada.h"
#include "acoes/frmcadlayoutacaoembarcadakrv410.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmlog.h"
#include "admin/frmrelgruposveiculos.h"
#include "alertas/frmcadgrupocomando.h"
#include "areas/frmcadgrupoareasqzt.h"
#include "areas/frmcadsequenciapontos.h"
#include "areas/frmlayoutareasqzt.h"
#include "comum/comando.h"
#include "comum/dadosrotas.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmcadferiados.h"
#include "jornada/frmcadgrpmotorista.h"
#include "jornada/frmcadgrupoferiado.h"
#include "jornada/frmregrasxmotoristas.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "jornada/frmrotinasagendadas.h"
#include "motoristas/frmembarquemotorista.h"
#include "pontos/frmcadgrupo.h"
#include "pontos/frmcadrotaembarcada.h"
#include "protocolo/tcpclient.h"
#include "rotograma/frmcadfrase.h"
#include "sessao/sessaocomloja.h"
#include "suporte/cargaconcluida.h"
#include "suporte/contadoralocacoes.h"
#include "suporte/disposicaolista.h"
#include "suporte/espera.h"
#include "suporte/linhasporturno.h"
#include "suporte/rastreadorsql.h"
#include "suporte/widgetsnaarea.h"
#include "teclado/frmcadlayoutavl.h"
#include "teclado/frmcadlayoutmacro.h"
#include "teclado/frmcadlayoutmacrokb70.h"
#include "teclado/frmcadlayoutteclado.h"
#include "teclado/frmcadtecladopwx7.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace tst_listasnolimite {

namespace {

constexpr int LIMITE_LISTA = int(tcpClient::MAX_ELEMENTOS_RESPOSTA);
// One table's holidays at the cap: the store replaces each by its id through an index.
constexpr int FERIADOS_NUMA_TABELA = LIMITE_LISTA;

QList<stRelatoriosGerados> relatorios(int quantidade)
{
    static const char STATUS[] = {'A', 'G', 'E', 'S'};
    QList<stRelatoriosGerados> lista;
    lista.reserve(quantidade);
    for (int i = 0; i < quantidade; ++i) {
        stRelatoriosGerados r;
        r.id = i + 1;
        r.status = STATUS[i % 4];
        r.nome = QStringLiteral("Relatório %1").arg(i);
        r.url = QStringLiteral("https://relatorios.exemplo/baixar?id=%1").arg(i + 1);
        r.grupoMotorista = i % 3 == 0 ? 0 : 21;
        r.dataInicial = QDate(2025, 2, 1);
        r.dataFinal = QDate(2025, 2, 28);
        r.dataProcessamento = QDate(2025, 1, 1).addDays(i % 365);
        lista.append(r);
    }
    return lista;
}

// Points and QZT areas to be listed outside a group, as their answers leave them in the store.
void pontosEAreas(cliConf &conf, int quantidade)
{
    conf.setPermVisualizacao(~uint64_t(0));
    conf.openSqliteTransaction();
    for (int i = 1; i <= quantidade; ++i) {
        const QString nome = QStringLiteral("Ponto %1").arg((i * 7919) % quantidade);
        conf.insPontoReferencia(dadosPontoReferencia(uint32_t(i), 0, nome, nome, -23.5, -46.6,
                                                     -23.6, -46.5, QString(), 1,
                                                     QStringLiteral("op"), 0));
        conf.inserirAreaQzt(uint32_t(i), QStringLiteral("Área %1").arg((i * 7919) % quantidade),
                            QString(), -23.5, -46.6, -23.6, -46.5, QStringLiteral("op"), QString(),
                            false, 0);
    }
    conf.commitSqliteTransaction();
}

} // namespace

// The windows that list what the server sent, at the largest list one answer carries: each
// fills over several turns of the event loop, a block of rows a turn at most, and makes no
// widget per row (a label or a combo box per row took minutes and gigabytes at these sizes).
// How long they take is the benchmarks' (bench_listas), not a test's.
class ListasNoLimite : protected BancadaJornada
{
protected:
    // The client, with the store's connection its statements can be counted on.
    void iniciarListas()
    {
        const QStringList antes = QSqlDatabase::connectionNames();
        iniciar();
        m_conexao = conexaoNova(antes);
    }

    void abrirNoLimite(const QString &janela, int quantidade)
    {
        m_conf->insGrupoMotorista(21, QStringLiteral("Carga"), 1, 0);
        std::unique_ptr<QDialog> dialogo;
        QTableWidget *tabela = nullptr;
        QAbstractItemView *vista = nullptr;
        std::function<void()> abrir;
        // The table a window reads its list from a part at a time: read whole by the store in
        // one statement, 50,000 driver groups or holiday tables held the loop 77-98 ms.
        QString lidaEmPartes;
        if (janela == QLatin1String("relatorios")) {
            auto *j = new frmRelatoriosTDgerados(nullptr, m_conf.get());
            dialogo.reset(j);
            j->QDialog::show();
            const QList<stRelatoriosGerados> lista = relatorios(quantidade);
            abrir = [j, lista] { j->getRelatoriosTDgeradosOK(0, lista); };
            // A view of its own model: a row is shown once its texts are made.
            vista = j->findChild<QTableView *>(QStringLiteral("twRelatorios"));
        } else if (janela == QLatin1String("rotinas")) {
            auto *j = new frmRotinasAgendadas(nullptr, m_conf.get());
            dialogo.reset(j);
            j->QDialog::show();
            QList<stRotinaAgendada> rotinas;
            for (int i = 0; i < quantidade; ++i) {
                stRotinaAgendada r;
                r.id = i + 1;
                r.grupoMotorista = i % 2 == 0 ? 0 : 21;
                r.diaInicio = 1 + i % 28;
                r.diaFim = 28;
                r.nome = QStringLiteral("Rotina %1").arg((i * 7919) % quantidade);
                rotinas.append(r);
            }
            abrir = [j, rotinas] { j->getRotinasAgendadasTDok(0, rotinas); };
            tabela = j->findChild<QTableWidget *>(QStringLiteral("twRotinas"));
        } else if (janela == QLatin1String("feriados")) {
            m_conf->openSqliteTransaction();
            for (int i = 1; i <= quantidade; ++i)
                m_conf->insGrupoFeriado(QString::number(i),
                                        QStringLiteral("Tabela %1").arg((i * 7919) % quantidade));
            m_conf->commitSqliteTransaction();
            auto *j = new frmCadGrupoFeriado(nullptr, m_conf.get());
            dialogo.reset(j);
            j->QDialog::show();
            abrir = [j] { j->getFeriadosOK(0); };
            tabela = j->findChild<QTableWidget *>(QStringLiteral("twGrupos"));
            lidaEmPartes = QStringLiteral("from feriado_grupo");
        } else if (janela == QLatin1String("uma tabela")) {
            m_conf->openSqliteTransaction();
            for (int i = 1; i <= quantidade; ++i)
                m_conf->insFeriado(QString::number(i), QStringLiteral("1"),
                                   QStringLiteral("Feriado %1").arg((i * 7919) % quantidade),
                                   QDate(2025, 1, 1).addDays(i % 365).toString(Qt::ISODate));
            m_conf->commitSqliteTransaction();
            // The editor loads as it is made: the dialog is made by the call measured.
            abrir = [this, &dialogo, &tabela] {
                dialogo = std::make_unique<frmCadFeriados>(nullptr, m_conf.get(), 1,
                                                           QStringLiteral("Tabela"));
                tabela = dialogo->findChild<QTableWidget *>(QStringLiteral("twFeriados"));
            };
        } else if (janela == QLatin1String("frases")) {
            auto *j = new frmCadFrase(nullptr, m_conf.get());
            dialogo.reset(j);
            QList<stFrase> frases;
            for (int i = 0; i < quantidade; ++i)
                frases.append({i + 1, QStringLiteral("A"),
                               QStringLiteral("Frase %1").arg((i * 7919) % quantidade),
                               QStringLiteral("Texto")});
            const uint16_t ticket = m_conf->novoComando(Comando::CarregaFrases, QVariant(), j);
            abrir = [j, ticket, frases] { j->getFraseOk(ticket, frases); };
            vista = j->findChild<QListWidget *>(QStringLiteral("lstTitFrases"));
        } else if (janela == QLatin1String("pontos")) {
            pontosEAreas(*m_conf, quantidade);
            auto *j = new frmCadGrupo(nullptr, m_conf.get());
            dialogo.reset(j);
            j->show();
            j->getGrupoOk(m_conf->novoComando(Comando::GetGrupo, QVariant(), j), {7, 8},
                          {QStringLiteral("Grupo"), QStringLiteral("Outro")}, {0, 0});
            // The second group: the list takes the first as its current one with the focus.
            auto *grupos = j->findChild<QListWidget *>(QStringLiteral("lstGrupos"));
            abrir = [grupos] { grupos->setCurrentRow(1); };
            vista = j->findChild<QListWidget *>(QStringLiteral("lstFora"));
        } else if (janela == QLatin1String("areas")) {
            pontosEAreas(*m_conf, quantidade);
            auto *j = new frmCadGrupoAreasQZT(nullptr, m_conf.get());
            dialogo.reset(j);
            j->show();
            j->getGrupoAreasQztOk(m_conf->novoComando(Comando::GetGrupoAreasQzt, QVariant(), j),
                                  {7, 8}, {QStringLiteral("Grupo"), QStringLiteral("Outro")});
            auto *grupos = j->findChild<QListWidget *>(QStringLiteral("lstwGrupoAreasQzt"));
            abrir = [grupos] { grupos->setCurrentRow(1); };
            vista = j->findChild<QListWidget *>(QStringLiteral("lstwAreaQztFora"));
        } else if (janela == QLatin1String("rotas")) {
            auto *j = new frmCadRotaEmbarcada(nullptr, m_conf.get());
            dialogo.reset(j);
            j->show();
            auto rotas = std::make_shared<QList<DadosRotas>>();
            for (int i = 0; i < quantidade; ++i) {
                DadosRotas r;
                r.idRota = uint32_t(i + 1);
                qsnprintf(r.rtenome, sizeof r.rtenome, "Rota %06d", (i * 7919) % quantidade);
                r.rtedisponivel = uint8_t(i % 2);
                rotas->append(r);
            }
            abrir = [j, rotas] { j->getRotasEmbarcadasOk(rotas.get()); };
            // A view of its own model: a row is shown once its route is in place.
            vista = j->findChild<QTableView *>(QStringLiteral("lstwLayoutsCadRotaEmbarcada"));
        } else {
            m_conf->openSqliteTransaction();
            for (int i = 1; i < quantidade; ++i)
                m_conf->insGrupoMotorista(uint32_t(100 + i), QStringLiteral("Grupo %1").arg(i), 1,
                                          0);
            m_conf->commitSqliteTransaction();
            auto *j = new frmRegrasxMotoristas(nullptr, m_conf.get());
            dialogo.reset(j);
            abrir = [j] { j->show(); };
            tabela = j->findChild<QTableWidget *>(QStringLiteral("twRegras"));
            lidaEmPartes = QStringLiteral("from grupoMotorista");
        }
        // The last row filled: a grid grows its rows ahead of their items.
        const auto inteira = [&] {
            const QAbstractItemView *v = tabela ? tabela : vista;
            if (!v || v->model()->rowCount() != quantidade)
                return false;
            if (!tabela)
                return true;
            return tabela->item(quantidade - 1, qMax(0, tabela->columnCount() - 2)) != nullptr;
        };
        bool inteiraNaChamada = false;
        const RastreadorSql rastreador(m_conexao);
        QVERIFY(rastreador.ativo());
        LinhasPorTurno porTurno;
        if (const QAbstractItemView *v = tabela ? tabela : vista)
            porTurno.observar(v->model());
        abrir();
        inteiraNaChamada = inteira();
        // A view the call made is counted from where the call left it.
        if (!porTurno.observado())
            porTurno.observar((tabela ? tabela : vista)->model());
        QTRY_VERIFY_WITH_TIMEOUT(inteira() && cargaConcluida(dialogo.get()), ESPERA_MS);
        qInfo("%s: %d linhas em %d turnos com linhas, no máximo %d num turno", qPrintable(janela),
              quantidade, porTurno.turnosComLinhas(), porTurno.maiorTurno());
        if (tabela)
            vista = tabela;
        QVERIFY(vista);
        QCOMPARE(vista->model()->rowCount(), quantidade);
        // No turn of the event loop lays in more than a block of rows, whatever the machine.
        QVERIFY2(porTurno.maiorTurno() <= CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(porTurno.maiorTurno())));
        if (!lidaEmPartes.isEmpty() && quantidade >= FERIADOS_NUMA_TABELA) {
            const int leituras = rastreador.contar(lidaEmPartes);
            QVERIFY2(leituras > 1, qPrintable(QString::number(leituras)));
        }
        // At the cap, laid in over several turns of the event loop, never whole in the turn
        // that brought it (the routes' sort alone held the loop 650 ms).
        if (quantidade >= FERIADOS_NUMA_TABELA) {
            QVERIFY(!inteiraNaChamada);
            QVERIFY2(porTurno.turnosComLinhas() > 1,
                     qPrintable(QString::number(porTurno.turnosComLinhas())));
        }
        // Moving through the rows leaves at most the current row's editor.
        const int ultimaColuna = vista->model()->columnCount() - 1;
        vista->setCurrentIndex(vista->model()->index(0, ultimaColuna));
        vista->setCurrentIndex(vista->model()->index(quantidade - 1, ultimaColuna));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(widgetsNaArea(vista) <= 1, qPrintable(QString::number(widgetsNaArea(vista))));
        // Filled whole: the last row too.
        if (tabela)
            QVERIFY(tabela->item(quantidade - 1, 0));
        if (janela == QLatin1String("relatorios"))
            QVERIFY(!vista->model()->index(quantidade - 1, 1).data().toString().isEmpty());
    }

    QString m_conexao;
};

class TstListasNoLimite : public QObject, private ListasNoLimite
{
    Q_OBJECT

private slots:
    void init() { iniciarListas(); }
    void cleanup() { encerrarCliente(); }

    void abreSemWidgetPorLinha_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("quantidade");
        QTest::newRow("relatórios gerados, poucos") << "relatorios" << 8;
        QTest::newRow("relatórios gerados no limite") << "relatorios" << LIMITE_LISTA;
        QTest::newRow("grupos x regras, poucos") << "regras" << 8;
        QTest::newRow("grupos x regras no limite") << "regras" << LIMITE_LISTA;
        QTest::newRow("rotas embarcáveis, poucas") << "rotas" << 8;
        QTest::newRow("rotas embarcáveis no limite") << "rotas" << LIMITE_LISTA;
        QTest::newRow("rotinas agendadas, poucas") << "rotinas" << 8;
        QTest::newRow("rotinas agendadas no limite") << "rotinas" << LIMITE_LISTA;
        QTest::newRow("tabelas de feriados, poucas") << "feriados" << 8;
        QTest::newRow("tabelas de feriados no limite") << "feriados" << LIMITE_LISTA;
    }

    void abreSemWidgetPorLinha()
    {
        QFETCH(QString, janela);
        QFETCH(int, quantidade);
        abrirNoLimite(janela, quantidade);
    }
};

// The same for the registers' lists (a class of its own, so that each stays well inside a
// class's time limit on a loaded machine).
class TstCadastrosNoLimite : public QObject, private ListasNoLimite
{
    Q_OBJECT

private slots:
    void init() { iniciarListas(); }
    void cleanup() { encerrarCliente(); }

    void abreSemWidgetPorLinha_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("quantidade");
        QTest::newRow("feriados de uma tabela, poucos") << "uma tabela" << 8;
        QTest::newRow("feriados de uma tabela no limite") << "uma tabela" << FERIADOS_NUMA_TABELA;
        QTest::newRow("frases, poucas") << "frases" << 8;
        QTest::newRow("frases no limite") << "frases" << LIMITE_LISTA;
        QTest::newRow("pontos fora de um grupo, poucos") << "pontos" << 8;
        QTest::newRow("pontos fora de um grupo no limite") << "pontos" << LIMITE_LISTA;
        QTest::newRow("áreas QZT fora de um grupo, poucas") << "areas" << 8;
        QTest::newRow("áreas QZT fora de um grupo no limite") << "areas" << LIMITE_LISTA;
    }

    void abreSemWidgetPorLinha()
    {
        QFETCH(QString, janela);
        QFETCH(int, quantidade);
        abrirNoLimite(janela, quantidade);
    }

    // A long table of holidays saved as soon as its editor opens, while its rows are still
    // laid in, and again once the operator has edited the first: every holiday goes, in the
    // grid's order, with the edit.
    void feriadosSalvosInteiros()
    {
        m_conf->openSqliteTransaction();
        for (int i = 1; i <= FERIADOS_NUMA_TABELA; ++i)
            m_conf->insFeriado(
                QString::number(i), QStringLiteral("1"), QStringLiteral("Feriado %1").arg(i % 1000),
                QDate(2025, 1, 1).addDays(i % 365).toString(QStringLiteral("dd/MM/yyyy")));
        m_conf->commitSqliteTransaction();
        const auto salvar = [](frmCadFeriados &editor) {
            editor.findChild<QPushButton *>(QStringLiteral("btnSalvar"))->click();
            QCOMPARE(editor.result(), int(QDialog::Accepted));
            QCOMPARE(editor.feriados.size(), FERIADOS_NUMA_TABELA);
            // By the date's text, day first, then by the name.
            for (int i = 2; i < editor.feriados.size(); ++i) {
                const stFeriado &a = editor.feriados.at(i - 1);
                const stFeriado &b = editor.feriados.at(i);
                const QString da = a.data.toString(QStringLiteral("dd/MM/yyyy"));
                const QString db = b.data.toString(QStringLiteral("dd/MM/yyyy"));
                if (da > db || (da == db && a.nome.localeAwareCompare(b.nome) > 0))
                    QFAIL(qPrintable(QString::number(i)));
            }
        };
        {
            frmCadFeriados editor(nullptr, m_conf.get(), 1, QStringLiteral("Tabela"));
            QVERIFY(!cargaConcluida(&editor));
            salvar(editor);
        }
        frmCadFeriados editor(nullptr, m_conf.get(), 1, QStringLiteral("Tabela"));
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(&editor), ESPERA_MS);
        editor.findChild<QTableWidget *>(QStringLiteral("twFeriados"))
            ->item(0, 1)
            ->setText(QStringLiteral("Editado"));
        salvar(editor);
        QCOMPARE(editor.feriados.at(0).nome, QStringLiteral("Editado"));
    }

    // A table's holidays, among another table's, read from the store a part at a time: the
    // editor's first turn holds only a part of them (their read whole held the loop 90-103 ms
    // at the cap), and the editor ends with every one of its table's, in the store's order.
    void feriadosLidosEmPartes()
    {
        m_conf->openSqliteTransaction();
        for (int i = 1; i <= FERIADOS_NUMA_TABELA / 4 * 5; ++i)
            m_conf->insFeriado(QString::number(i), QString::number(i % 5 == 0 ? 2 : 1),
                               QStringLiteral("Feriado %1").arg(i % 1000),
                               QDate(2025, 1, 1).addDays(i % 365).toString(Qt::ISODate));
        m_conf->commitSqliteTransaction();
        const auto ids = [](const QList<stFeriado> &feriados) {
            QList<int> lista;
            for (const stFeriado &f : feriados)
                lista << f.id;
            return lista;
        };
        frmCadFeriados editor(nullptr, m_conf.get(), 1, QStringLiteral("Tabela"));
        QVERIFY2(editor.feriados.size() < FERIADOS_NUMA_TABELA,
                 qPrintable(QString::number(editor.feriados.size())));
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(&editor), ESPERA_MS);
        QCOMPARE(ids(editor.feriados), ids(m_conf->getFeriadosByGrupo(1)));
        QCOMPARE(editor.feriados.size(), FERIADOS_NUMA_TABELA);
        const auto *tabela = editor.findChild<QTableWidget *>(QStringLiteral("twFeriados"));
        QCOMPARE(tabela->rowCount(), FERIADOS_NUMA_TABELA);
        QSet<int> naGrade;
        for (int linha = 0; linha < tabela->rowCount(); ++linha)
            naGrade << tabela->item(linha, 0)->data(Qt::UserRole).toInt();
        const QList<int> daTabela = ids(editor.feriados);
        QCOMPARE(naGrade, QSet<int>(daTabela.cbegin(), daTabela.cend()));
    }

    // A group saved as soon as its members are answered, while the lists are still laid in:
    // every member goes, in the answer's order, and the points outside end whole, in the
    // store's order.
    void pontosDeUmGrupoSalvosInteiros()
    {
        pontosEAreas(*m_conf, LIMITE_LISTA);
        // The vehicle choice the window holds reads the fleet as it is made: read slowly, past a
        // turn's budget, its rows wait for a later turn, as on a busy machine.
        std::vector<std::unique_ptr<RastreadorSql>> lentos;
        for (const QString &conexao : QSqlDatabase::connectionNames())
            lentos.push_back(std::make_unique<RastreadorSql>(conexao, [](const QString &comando) {
                if (comando.contains(QLatin1String("from veiculo where")))
                    QThread::msleep(2 * CargaEmTurnos::ORCAMENTO_MS);
            }));
        frmCadGrupo janela(nullptr, m_conf.get());
        lentos.clear();
        janela.show();
        janela.getGrupoOk(m_conf->novoComando(Comando::GetGrupo, QVariant(), &janela), {7},
                          {QStringLiteral("Grupo")}, {0});
        auto *fora = janela.findChild<QListWidget *>(QStringLiteral("lstFora"));
        janela.findChild<QListWidget *>(QStringLiteral("lstGrupos"))->setCurrentRow(0);
        // As many members as a group may have, the last point first.
        QList<uint32_t> membros;
        for (int i = 0; i < frmCadGrupo::MAX_PONTOS; ++i)
            membros << uint32_t(LIMITE_LISTA - i * 61);
        janela.getPontosGrupoOk(
            m_conf->novoComando(Comando::GetPontosGrupo, QVariantList{7u}, &janela), membros, {},
            {}, {});
        QVERIFY(!cargaConcluida(&janela));
        QSignalSpy salvo(&janela, &frmCadGrupo::manipularGrupoPontoAlvo);
        janela.findChild<QPushButton *>(QStringLiteral("btnSalvar"))->click();
        QCOMPARE(salvo.count(), 1);
        QCOMPARE(salvo.at(0).at(3).value<QList<uint32_t>>(), membros);
        QVERIFY(cargaConcluida(&janela, Qt::FindDirectChildrenOnly));
        const QSet<uint32_t> dentro(membros.cbegin(), membros.cend());
        int linha = 0;
        for (const dadosPontoReferencia &ponto : m_conf->getPontosReferencia(true, false)) {
            if (!dentro.contains(ponto.getPoreoid()))
                QCOMPARE(fora->item(linha++)->data(Qt::UserRole).toUInt(), ponto.getPoreoid());
        }
        QCOMPARE(fora->count(), linha);
    }

    // The same for the QZT areas.
    void areasDeUmGrupoSalvasInteiras()
    {
        pontosEAreas(*m_conf, LIMITE_LISTA);
        frmCadGrupoAreasQZT janela(nullptr, m_conf.get());
        janela.show();
        janela.getGrupoAreasQztOk(
            m_conf->novoComando(Comando::GetGrupoAreasQzt, QVariant(), &janela), {7},
            {QStringLiteral("Grupo")});
        auto *fora = janela.findChild<QListWidget *>(QStringLiteral("lstwAreaQztFora"));
        janela.findChild<QListWidget *>(QStringLiteral("lstwGrupoAreasQzt"))->setCurrentRow(0);
        const QList<uint32_t> membros{9, 3, 5};
        janela.getAreasQztGrupoOk(
            m_conf->novoComando(Comando::GetAreasQztGrupo, QVariantList{7u}, &janela), membros, {},
            {});
        QVERIFY(!cargaConcluida(&janela));
        QSignalSpy salvo(&janela, &frmCadGrupoAreasQZT::inserirGrupoAreasQzt);
        janela.findChild<QPushButton *>(QStringLiteral("btnSalvar"))->click();
        QCOMPARE(salvo.count(), 1);
        QCOMPARE(salvo.at(0).at(3).value<QList<uint32_t>>(), membros);
        int linha = 0;
        for (const dadosAreaQzt &area : m_conf->getAreasQzt()) {
            if (!membros.contains(area.getAreqztoid()))
                QCOMPARE(fora->item(linha++)->data(Qt::UserRole).toUInt(), area.getAreqztoid());
        }
        QCOMPARE(fora->count(), linha);
    }
};

// The group registers' own lists and the lists of the same shape: each class stays well
// inside a class's time limit under the sanitizers on a loaded machine.
class TstGruposNoLimite : public QObject, private ListasNoLimite
{
    Q_OBJECT

private slots:
    void init() { iniciar(); }
    void cleanup() { encerrarCliente(); }

    // The group registers' own lists at the cap: their rows go in with their data (a row's
    // data given after it went in made the shown list lay out every row again, 400-850 ms for
    // 50,000 groups), all one line high, so that the view lays them out without measuring each
    // (250-280 ms in the turn after the answer): the view lays them out in less than half of
    // what measuring each row once takes on the same machine.
    void listasDeGruposNoLimite_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::newRow("grupos de pontos") << "pontos";
        QTest::newRow("grupos de áreas QZT") << "areas";
        QTest::newRow("grupos de veículos") << "veiculos";
        QTest::newRow("grupos de motoristas") << "motoristas";
        QTest::newRow("grupos de comandos") << "comandos";
        QTest::newRow("busca de áreas QZT") << "busca";
        QTest::newRow("veículos de um relatório") << "relatorio";
        QTest::newRow("logins") << "logins";
    }

    void listasDeGruposNoLimite()
    {
        QFETCH(QString, janela);
        m_conf->setPermVisualizacao(~uint64_t(0));
        QList<uint32_t> ids;
        QStringList nomes;
        QList<QStringList> linhas;
        for (int i = 0; i < LIMITE_LISTA; ++i) {
            ids << uint32_t(i + 1);
            nomes << QStringLiteral("Grupo %1").arg((i * 7919) % LIMITE_LISTA);
            linhas << QStringList{QString::number(i + 1), nomes.last()};
        }
        std::unique_ptr<QWidget> dialogo;
        std::function<void()> abrir;
        QString lista;
        if (janela == QLatin1String("pontos")) {
            auto *j = new frmCadGrupo(nullptr, m_conf.get());
            dialogo.reset(j);
            j->show();
            const QList<uint8_t> alvos = QVector<uint8_t>(LIMITE_LISTA, 0).toList();
            abrir = [this, j, ids, nomes, alvos] {
                j->getGrupoOk(m_conf->novoComando(Comando::GetGrupo, QVariant(), j), ids, nomes,
                              alvos);
            };
            lista = QStringLiteral("lstGrupos");
        } else if (janela == QLatin1String("areas")) {
            auto *j = new frmCadGrupoAreasQZT(nullptr, m_conf.get());
            dialogo.reset(j);
            j->show();
            abrir = [this, j, ids, nomes] {
                j->getGrupoAreasQztOk(m_conf->novoComando(Comando::GetGrupoAreasQzt, QVariant(), j),
                                      ids, nomes);
            };
            lista = QStringLiteral("lstwGrupoAreasQzt");
        } else if (janela == QLatin1String("veiculos")) {
            auto *j = new frmCadGrupoVeiculos(nullptr, m_conf.get());
            dialogo.reset(j);
            j->QDialog::show();
            abrir = [this, j, linhas] {
                j->carregarGrupoVeiculosOk(
                    m_conf->novoComando(Comando::CarregarGrupoVeiculos, QVariant(), j), linhas);
            };
            lista = QStringLiteral("tabListaGrupos");
        } else if (janela == QLatin1String("motoristas")) {
            m_conf->openSqliteTransaction();
            for (int i = 0; i < LIMITE_LISTA; ++i)
                m_conf->insGrupoMotorista(ids.at(i), nomes.at(i), 1, 0);
            m_conf->commitSqliteTransaction();
            auto *j = new frmCadGrpMotorista(nullptr, m_conf.get());
            dialogo.reset(j);
            j->QDialog::show();
            abrir = [j] { j->getListaGrpMotoristas(0, 0); };
            lista = QStringLiteral("lstwGrupos");
        } else if (janela == QLatin1String("busca")) {
            pontosEAreas(*m_conf, LIMITE_LISTA);
            auto *j = new frmBuscar(nullptr, m_conf.get(), frmBuscar::AreasQzt);
            dialogo.reset(j);
            j->show();
            // Every name has a character.
            j->findChild<QLineEdit *>(QStringLiteral("ledtBuscar"))->setText(QStringLiteral("."));
            abrir = [j] { j->findChild<QPushButton *>(QStringLiteral("btnBuscar"))->click(); };
            lista = QStringLiteral("lstwRespostas");
        } else if (janela == QLatin1String("relatorio")) {
            m_conf->openSqliteTransaction();
            for (int i = 0; i < LIMITE_LISTA; ++i) {
                Equipamento e;
                e.placa = nomes.at(i);
                m_conf->insVeiculo(fabricarVeiculo(ids.at(i), e));
            }
            m_conf->commitSqliteTransaction();
            auto *j = new FrmRelGruposVeiculos(nullptr, m_conf.get(), 10);
            dialogo.reset(j);
            j->show();
            // The vehicles, chosen among logins, groups and vehicles.
            abrir = [j] {
                j->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(2);
            };
            lista = QStringLiteral("listWidget");
        } else if (janela == QLatin1String("logins")) {
            m_conf->openSqliteTransaction();
            for (int i = 0; i < LIMITE_LISTA; ++i)
                m_conf->insLogin(ids.at(i), nomes.at(i), nomes.at(i), QString(), QString(), 0, 0,
                                 0);
            m_conf->commitSqliteTransaction();
            auto *j = new frmCadLogin(nullptr, m_conf.get());
            dialogo.reset(j);
            j->QDialog::show();
            abrir = [this, j] {
                j->getLoginsOk(m_conf->novoComando(Comando::GetLogins, QVariant(), j));
            };
            lista = QStringLiteral("lstwLogins");
        } else {
            m_conf->openSqliteTransaction();
            for (int i = 0; i < LIMITE_LISTA; ++i)
                m_conf->insGrupoComando(ids.at(i), nomes.at(i), QString());
            m_conf->commitSqliteTransaction();
            auto *j = new frmCadGrupoComando(nullptr, m_conf.get());
            dialogo.reset(j);
            j->QDialog::show();
            abrir = [this, j] {
                j->getGrupoComandoOk(m_conf->novoComando(Comando::GetGrupoComando, QVariant(), j));
            };
            lista = QStringLiteral("lstwGrupoComando");
        }
        auto *grupos = dialogo->findChild<QListWidget *>(lista);
        QVERIFY(grupos);
        QSignalSpy dados(grupos->model(), &QAbstractItemModel::dataChanged);
        LinhasPorTurno porTurno(grupos->model());
        abrir();
        const bool inteiraNaChamada = grupos->count() == LIMITE_LISTA;
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(dialogo.get()), ESPERA_MS);
        QCOMPARE(grupos->count(), LIMITE_LISTA);
        QCOMPARE(dados.count(), 0);
        // The registers that read their groups from the store read them in a turn of their
        // own and lay them in over the next ones (read and listed in one, 47-77 ms); the search,
        // the report's choice and the logins lay theirs in a block a turn at most too.
        if (janela == QLatin1String("motoristas") || janela == QLatin1String("comandos")
            || janela == QLatin1String("busca") || janela == QLatin1String("relatorio")
            || janela == QLatin1String("logins")) {
            QVERIFY(!inteiraNaChamada);
            QVERIFY2(porTurno.maiorTurno() <= CargaEmTurnos::LINHAS_POR_BLOCO,
                     qPrintable(QString::number(porTurno.maiorTurno())));
        }
        verificarDisposicaoSemMedirCada(grupos, janela);
    }
};

// The windows' boxes of vehicles at the fleet's cap, in two classes of their own for the
// same reason: each row stores a fleet of 50,000 and reads it whole.
class CaixasNoLimite : protected ListasNoLimite
{
protected:
    // The windows' boxes of vehicles with a fleet at the cap: the same vehicles, in the same
    // order, read in a statement or two of a few columns, and filled without work for each
    // vehicle that allocates (each box was filled from the fleet's whole records, or from 31 of
    // their columns as texts, entry by entry, and held the loop 420-1600 ms at a load of 25).
    // What is counted, not timed, holds on a loaded machine and under the sanitizers alike.
    void verificarCaixa(const QString &janela)
    {
        m_conf->setPermVisualizacao(~uint64_t(0));
        // Mostly the models, accessories and classes the boxes take, some that only some take,
        // some none does.
        static const uint8_t MODELOS[] = {1, 8, 13, 22, 15, 0, 18};
        static const uint8_t ACESSORIOS[] = {235, 238, 203, 0};
        // The terminals' windows list most of the fleet, as the others do.
        uint8_t acessorioDaJanela = 0;
        if (janela == QStringLiteral("layouts de teclado")
            || janela == QStringLiteral("layouts AVL"))
            acessorioDaJanela = 235;
        else if (janela == QStringLiteral("layouts de macro"))
            acessorioDaJanela = 238;
        else if (janela == QStringLiteral("teclado PWX7"))
            acessorioDaJanela = 203;
        m_conf->openSqliteTransaction();
        for (int i = 1; i <= LIMITE_LISTA; ++i) {
            Equipamento e;
            e.modelo = MODELOS[i % 7];
            e.classe = i % 11 == 0 ? 24 : i % 13 == 0 ? 106 : 0;
            e.classeNova = i % 17 == 0 ? 107 : i % 19 == 0 ? 401 : 0;
            e.serial0
                = acessorioDaJanela != 0 && i % 4 != 0 ? acessorioDaJanela : ACESSORIOS[i % 4];
            e.serial1 = i % 9 == 0 ? 235 : 0;
            e.satelital = i % 3 != 0 ? 1 : 0;
            e.placa = QStringLiteral("V%1").arg((i * 7919) % LIMITE_LISTA, 6, 10, QLatin1Char('0'));
            m_conf->insVeiculo(fabricarVeiculo(uint32_t(i), e));
        }
        m_conf->commitSqliteTransaction();

        // What each window's box lists, judged from the vehicles' whole records.
        const auto modelos = [](QSet<int> aceitos) {
            return
                [aceitos](const dadosVeiculo &v) { return aceitos.contains(v.getEquipModelo()); };
        };
        const auto acessorio = [](int numero) {
            return [numero](const dadosVeiculo &v) {
                return v.getSerial0() == numero || v.getSerial1() == numero;
            };
        };
        const QSet<uint32_t> semLayout{107, 108, 140, 161, 172, 173, 390, 391, 398, 399, 400, 401};
        const auto kb70ComLayout = [semLayout](const dadosVeiculo &v) {
            return QSet<int>{1, 8, 13, 22}.contains(v.getEquipModelo())
                   && !semLayout.contains(v.getEquipClasseNova());
        };
        std::unique_ptr<QDialog> dialogo;
        std::function<void()> abrir;
        QString nomeCaixa;
        QString primeira = QStringLiteral("Selecione...");
        QVariant dadoPrimeira;
        std::function<bool(const dadosVeiculo &)> aceito = modelos({1, 8, 13, 22});
        // The boxes of terminals by accessory list the vehicles in the store's order.
        bool porPlaca = true;
        bool aoMostrar = false;
        const auto abrirAoMostrar = [&](auto *j) {
            dialogo.reset(j);
            abrir = [j] { j->show(); };
            aoMostrar = true;
        };
        if (janela == QStringLiteral("grupos de áreas QZT")) {
            abrirAoMostrar(new frmCadGrupoAreasQZT(nullptr, m_conf.get()));
            nomeCaixa = QStringLiteral("cbmVeiculos");
        } else if (janela == QStringLiteral("layouts de áreas QZT")) {
            abrirAoMostrar(new frmLayoutAreasQzt(nullptr, m_conf.get()));
            nomeCaixa = QStringLiteral("cmbVeiculos");
            aceito = modelos({1, 8, 13, 22, 15, 18});
        } else if (janela == QStringLiteral("sequência de pontos")) {
            abrirAoMostrar(new frmCadSequenciaPontos(nullptr, m_conf.get()));
            nomeCaixa = QStringLiteral("cmbVeiculoEmbarcar");
            aceito = modelos({1, 8, 13, 22, 15, 18});
        } else if (janela == QStringLiteral("grupos de comandos")) {
            auto *j = new frmCadGrupoComando(nullptr, m_conf.get());
            dialogo.reset(j);
            // The groups' answer, which clears the form.
            abrir = [this, j] {
                j->getGrupoComandoOk(m_conf->novoComando(Comando::GetGrupoComando, QVariant(), j));
            };
            nomeCaixa = QStringLiteral("cboVeiculos");
            aceito = [](const dadosVeiculo &v) {
                return v.getEquipModelo() == 0 && v.getEquipClasse() != 24;
            };
        } else if (janela == QStringLiteral("embarque de motoristas")) {
            auto *j = new frmEmbarqueMotorista(nullptr, m_conf.get());
            dialogo.reset(j);
            // The drivers' answer lists the vehicles.
            abrir = [this, j] {
                j->getMotoristasOk(m_conf->novoComando(Comando::GetMotoristas, QVariant(), j), {});
            };
            nomeCaixa = QStringLiteral("cbVeiculos");
            aceito = modelos({1, 8});
        } else if (janela == QStringLiteral("layouts de teclado")) {
            abrirAoMostrar(new frmCadLayoutTeclado(nullptr, m_conf.get()));
            nomeCaixa = QStringLiteral("cmbVeiculos");
            aceito = [acessorio](const dadosVeiculo &v) {
                return acessorio(235)(v) && v.getEquipClasse() != 24 && v.getEquipClasse() != 106;
            };
        } else if (janela == QStringLiteral("layouts AVL")) {
            abrirAoMostrar(new frmCadLayoutAvl(nullptr, m_conf.get()));
            nomeCaixa = QStringLiteral("cmbVeiculos");
            aceito = [acessorio](const dadosVeiculo &v) {
                return acessorio(235)(v) && v.getSatelital() != 0;
            };
            porPlaca = false;
        } else if (janela == QStringLiteral("layouts de macro")) {
            auto *j = new frmCadLayoutMacro(nullptr, m_conf.get());
            dialogo.reset(j);
            // The layouts' answer, which clears the form.
            abrir = [this, j] {
                j->getLayoutMacroOk(m_conf->novoComando(Comando::GetLayoutMacro, QVariant(), j), {},
                                    {}, {});
            };
            nomeCaixa = QStringLiteral("cboVeiculos");
            aceito = [acessorio](const dadosVeiculo &v) {
                return acessorio(238)(v) && v.getEquipClasse() != 24;
            };
            porPlaca = false;
        } else if (janela == QStringLiteral("teclado PWX7")) {
            abrirAoMostrar(new frmCadTecladoPWX7(nullptr, m_conf.get()));
            nomeCaixa = QStringLiteral("comboBox");
            aceito = [acessorio](const dadosVeiculo &v) {
                return acessorio(203)(v) && v.getEquipClasse() != 24;
            };
            porPlaca = false;
        } else if (janela == QStringLiteral("layouts de macro KB70")) {
            abrirAoMostrar(new frmCadLayoutMacroKb70(nullptr, m_conf.get()));
            nomeCaixa = QStringLiteral("cmbVeiculos");
            aceito = kb70ComLayout;
        } else if (janela == QStringLiteral("ações embarcadas")) {
            abrirAoMostrar(new frmCadAcaoEmbarcada(nullptr, m_conf.get()));
            nomeCaixa = QStringLiteral("cboVeiculos");
            aceito = [](const dadosVeiculo &v) {
                return v.getEquipModelo() == 0 && v.getEquipClasse() != 24;
            };
        } else if (janela == QStringLiteral("layouts de ações KRV410")) {
            abrirAoMostrar(new frmCadLayoutAcaoEmbarcadaKRV410(nullptr, m_conf.get()));
            nomeCaixa = QStringLiteral("cmbVeiculos");
            primeira = QStringLiteral("Selecione");
            aceito = kb70ComLayout;
        } else {
            auto *j = new frmLog(nullptr, m_conf.get());
            dialogo.reset(j);
            abrir = [j] { j->mostrar(nullptr); };
            nomeCaixa = QStringLiteral("cmbVeiculo");
            primeira = QStringLiteral("Todos");
            // Every vehicle, in the server's words.
            dadoPrimeira = QStringLiteral("%");
            aceito = [](const dadosVeiculo &) { return true; };
        }
        auto *caixa = dialogo->findChild<QComboBox *>(nomeCaixa);
        QVERIFY(caixa);
        // A window that lists the vehicles as it opens reads none as it is made (with the main
        // window, before the session has a fleet).
        if (aoMostrar)
            QVERIFY2(caixa->count() <= 1, qPrintable(QString::number(caixa->count())));
        QStringList esperadas{primeira};
        QStringList trakon;
        QList<dadosVeiculo> veiculos = m_conf->getVeiculos(0);
        if (!porPlaca)
            std::sort(veiculos.begin(), veiculos.end(),
                      [](const dadosVeiculo &a, const dadosVeiculo &b) {
                          return a.getVeioid() < b.getVeioid();
                      });
        for (const dadosVeiculo &v : qAsConst(veiculos)) {
            if (!aceito(v))
                continue;
            // The sequence's box lists the KB70 terminals first, then the Trakon ones.
            const bool depois = janela == QStringLiteral("sequência de pontos")
                                && (v.getEquipModelo() == 15 || v.getEquipModelo() == 18);
            (depois ? trakon : esperadas)
                << v.getPlaca() + QLatin1Char(' ') + QString::number(v.getVeioid());
        }
        esperadas += trakon;
        QVERIFY(esperadas.size() > LIMITE_LISTA / 10);

        QVERIFY(ContadorAlocacoes::ativo());
        const RastreadorSql rastreador(m_conexao);
        QVERIFY(rastreador.ativo());
        const ContadorAlocacoes alocacoes;
        abrir();
        const qint64 alocadas = alocacoes.quantas();
        qInfo("%s: %d veículos, %d comandos, %lld alocações", qPrintable(janela),
              caixa->count() - 1, rastreador.contar(QString()), alocadas);

        QStringList listadas{caixa->itemText(0)};
        QCOMPARE(caixa->itemData(0), dadoPrimeira);
        for (int i = 1; i < caixa->count(); ++i)
            listadas << caixa->itemText(i) + QLatin1Char(' ')
                            + QString::number(caixa->itemData(i).toUInt());
        QCOMPARE(listadas.size(), esperadas.size());
        QCOMPARE(listadas, esperadas);
        // The fleet read once for each line of terminals the box lists, a few columns a
        // vehicle: never the whole records (47 columns) nor the terminal windows' 31 texts, and
        // no statement for each vehicle.
        const QStringList leituras = rastreador.comandos(QStringLiteral("from veiculo"));
        const int linhasDeTerminais = janela == QStringLiteral("sequência de pontos") ? 2 : 1;
        QVERIFY2(leituras.size() == linhasDeTerminais,
                 qPrintable(leituras.join(QLatin1Char('\n')).left(2000)));
        for (const QString &leitura : leituras)
            QVERIFY2(colunasLidas(leitura) <= COLUNAS_DA_CAIXA, qPrintable(leitura));
        QVERIFY2(rastreador.contar(QString()) <= 30,
                 qPrintable(QString::number(rastreador.contar(QString()))));
        // The boxes allocate a few hundred times; a set of classes made for each vehicle as the
        // box is filtered did 58,001 times.
        QVERIFY2(alocadas < LIMITE_LISTA / 10, qPrintable(QString::number(alocadas)));
        caixa->clear();
        QCOMPARE(caixa->count(), 0);
    }

private:
    // The plate, the id and what a box filters by.
    static constexpr int COLUNAS_DA_CAIXA = 6;

    // The columns a statement selects: those between its select and its first from.
    static int colunasLidas(const QString &comando)
    {
        const int inicio = comando.indexOf(QStringLiteral("select "), 0, Qt::CaseInsensitive);
        const int fim = comando.indexOf(QStringLiteral(" from "), inicio, Qt::CaseInsensitive);
        if (inicio < 0 || fim < 0)
            return std::numeric_limits<int>::max();
        const QStringRef lista = comando.midRef(inicio + 7, fim - inicio - 7);
        return lista.contains(QLatin1Char('*')) ? std::numeric_limits<int>::max()
                                                : int(lista.count(QLatin1Char(','))) + 1;
    }
};

// The boxes of the area, command, driver, action and log windows.
class TstCaixasVeiculosNoLimite : public QObject, private CaixasNoLimite
{
    Q_OBJECT

private slots:
    void init() { iniciarListas(); }
    void cleanup() { encerrarCliente(); }

    void caixasDeVeiculosNoLimite_data()
    {
        QTest::addColumn<QString>("janela");
        for (const char *janela :
             {"grupos de áreas QZT", "layouts de áreas QZT", "sequência de pontos",
              "grupos de comandos", "embarque de motoristas", "ações embarcadas", "log"})
            QTest::newRow(janela) << QString::fromUtf8(janela);
    }

    void caixasDeVeiculosNoLimite()
    {
        QFETCH(QString, janela);
        verificarCaixa(janela);
    }
};

// The boxes of the terminal layouts' windows.
class TstCaixasTerminaisNoLimite : public QObject, private CaixasNoLimite
{
    Q_OBJECT

private slots:
    void init() { iniciarListas(); }
    void cleanup() { encerrarCliente(); }

    void caixasDeVeiculosNoLimite_data()
    {
        QTest::addColumn<QString>("janela");
        for (const char *janela :
             {"layouts de teclado", "layouts AVL", "layouts de macro", "teclado PWX7",
              "layouts de macro KB70", "layouts de ações KRV410"})
            QTest::newRow(janela) << QString::fromUtf8(janela);
    }

    void caixasDeVeiculosNoLimite()
    {
        QFETCH(QString, janela);
        verificarCaixa(janela);
    }
};

VELTO_REGISTRAR_TESTE(TstListasNoLimite)
VELTO_REGISTRAR_TESTE(TstCadastrosNoLimite)
VELTO_REGISTRAR_TESTE(TstGruposNoLimite)
VELTO_REGISTRAR_TESTE(TstCaixasVeiculosNoLimite)
VELTO_REGISTRAR_TESTE(TstCaixasTerminaisNoLimite)

} // namespace tst_listasnolimite

#include "tst_listasnolimite.moc"
