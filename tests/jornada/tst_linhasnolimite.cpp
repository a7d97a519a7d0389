#include "suporte/espera.h"
#include "suporte/executor.h"

#include "acoes/frmcadacaoembarcadakrv410.h"
#include "admin/frmcadgrupoveiculos.h"
#include "alertas/frmcadgrupocomando.h"
#include "areas/frmcadgrupoareasqzt.h"
#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/strotinaagendada.h"
#include "dados/dadospontoreferencia.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmassociarmotoristasgrupos.h"
#include "jornada/frmcadgrpmotorista.h"
#include "jornada/frmcadgrupoferiado.h"
#include "jornada/frmcadtipomacrokb70.h"
#include "jornada/frmregrasxmotgrupo.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "jornada/frmrotinasagendadas.h"
#include "motoristas/frmcadmotorista.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "pontos/frmcadgrupo.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "pontos/frmembarquerota.h"
#include "protocolo/tcpclient.h"
#include "rotograma/frmrelembarquerotograma.h"
#include "sessao/sessaocomloja.h"
#include "suporte/cargaconcluida.h"
#include "suporte/disposicaolista.h"
#include "suporte/rastreadorsql.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmcadlayoutmacrokb70.h"
#include "teclado/frmcadmacrokb70.h"
#include "teclado/frmcadsequenciamacrokb70.h"
#include "teclado/frmselecionarveiculos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace tst_linhasnolimite {

namespace {

constexpr int LIMITE_LISTA = int(tcpClient::MAX_ELEMENTOS_RESPOSTA);

QString nome(const char *prefixo, int i)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(prefixo)).arg((i * 7919) % LIMITE_LISTA);
}

// The ids of a list's rows, in its order.
QStringList idsDaLista(const QListWidget *lista)
{
    QStringList ids;
    ids.reserve(lista->count());
    for (int i = 0; i < lista->count(); ++i)
        ids << lista->item(i)->data(Qt::UserRole).toString();
    return ids;
}

// The ids in the order of their names as a sorting list keeps them (Qt's models compare texts
// so).
QStringList porNome(QList<std::pair<QString, QString>> nomesEIds)
{
    std::sort(nomesEIds.begin(), nomesEIds.end(),
              [](const auto &a, const auto &b) { return a.first.localeAwareCompare(b.first) < 0; });
    QStringList ids;
    for (const auto &par : qAsConst(nomesEIds))
        ids << par.second;
    return ids;
}

// A register's rows straight into the session's store, in one statement: the store's own
// insert looks each id up in a table without an index first, and 50,000 of them took 45-65 s
// here. 'colunas' are the table's, 'valores' what each takes, of the row number i.
bool encherTabela(const QString &tabela, const QString &colunas, const QString &valores)
{
    for (const QString &nome : QSqlDatabase::connectionNames()) {
        QSqlDatabase banco = QSqlDatabase::database(nome, false);
        if (!banco.isOpen() || !banco.tables().contains(tabela))
            continue;
        QSqlQuery consulta(banco);
        const QString sql
            = QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n "
                             "where i < %1) insert into %2 (%3) select %4 from n")
                  .arg(LIMITE_LISTA)
                  .arg(tabela, colunas, valores);
        if (!consulta.exec(sql))
            qWarning("%s", qPrintable(consulta.lastError().text()));
        return consulta.numRowsAffected() == LIMITE_LISTA;
    }
    return false;
}

// A name as nome() makes it, in SQL.
QString nomeSql(const char *prefixo)
{
    return QStringLiteral("'%1 ' || ((i * 7919) % %2)")
        .arg(QLatin1String(prefixo))
        .arg(LIMITE_LISTA);
}

// The first column of the store's rows: their ids, in the store's order.
QStringList idsDaLoja(const QList<QStringList> &linhas)
{
    QStringList primeiras;
    for (const QStringList &linha : linhas)
        primeiras << linha.value(0);
    return primeiras;
}

// What a window is given and which rows it should then list.
struct Caso
{
    std::unique_ptr<QWidget> janela;
    QList<QListWidget *> listas;
    std::function<void()> abrir;
    // Each list's ids, in the order the window lists them.
    QList<QStringList> esperados;
    // Whether the window lays its rows in over turns of the event loop.
    bool emTurnos = false;
};

} // namespace

// A session whose login sees every window, against a loopback peer.
class BancadaNoLimite : protected BancadaJornada
{
protected:
    void iniciarNoLimite()
    {
        const QStringList antes = QSqlDatabase::connectionNames();
        iniciar();
        m_conf->setPermVisualizacao(~uint64_t(0));
        m_conexao.clear();
        for (const QString &nome : QSqlDatabase::connectionNames())
            if (!antes.contains(nome))
                m_conexao = nome;
    }

    // The session's store connection, for tracing what a window reads.
    QString m_conexao;
};

// The register and choice windows' lists at the largest list an answer carries (or a store
// that holds as many): each row goes in with its id (an id given after the row went in made a
// shown list lay out every row again, for each row), and all are one line high, so that the
// view lays them out without measuring each. The same rows, with the same ids, in the same
// order as before.
class TstLinhasNoLimite : public QObject, private BancadaNoLimite
{
    Q_OBJECT

private slots:
    void init() { iniciarNoLimite(); }
    void cleanup() { encerrarCliente(); }

    void linhasComIdNoLimite_data()
    {
        QTest::addColumn<QString>("janela");
        for (const char *janela :
             {"veículos levados a um grupo", "motoristas", "layouts do rotograma", "macros KB70",
              "layouts de macro KB70", "sequências de macro KB70", "tipos de macro KB70",
              "motoristas e grupos", "grupos de uma regra", "ações KRV410", "ícones de veículos"})
            QTest::newRow(janela) << QString::fromUtf8(janela);
    }

    void linhasComIdNoLimite()
    {
        QFETCH(QString, janela);
        Caso caso;
        preparar(janela, caso);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!caso.listas.isEmpty());
        QList<std::shared_ptr<QSignalSpy>> espioes;
        for (QListWidget *lista : qAsConst(caso.listas)) {
            QVERIFY(lista->uniformItemSizes());
            espioes << std::make_shared<QSignalSpy>(lista->model(),
                                                    &QAbstractItemModel::dataChanged);
        }
        caso.abrir();
        if (caso.emTurnos)
            QVERIFY(!cargaConcluida(caso.janela.get()));
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(caso.janela.get()), ESPERA_MS);
        for (int i = 0; i < caso.listas.size(); ++i) {
            QListWidget *lista = caso.listas.at(i);
            QCOMPARE(lista->count(), caso.esperados.at(i).size());
            QCOMPARE(idsDaLista(lista), caso.esperados.at(i));
            QCOMPARE(espioes.at(i)->count(), 0);
            verificarDisposicaoSemMedirCada(lista, janela);
        }
    }

    // The macro types window names each macro's sequence, at the cap: the sequences' names read
    // in one statement, not one for each macro that belongs to a sequence.
    void tiposDeMacroComSequenciaNoLimite()
    {
        constexpr int SEQUENCIAS = 100;
        m_conf->openSqliteTransaction();
        for (int s = 1; s <= SEQUENCIAS; ++s)
            m_conf->insSequenciaMacroKb70(uint32_t(s), nome("Sequência", s));
        m_conf->commitSqliteTransaction();
        // Macros of no sequence (0) among those of one.
        QVERIFY(encherTabela(QStringLiteral("macro_teclado_kb70"),
                             QStringLiteral("mttdoid, mttdnome, mttdconteudo, mttdmacro, "
                                            "mttdinicial, mttdtmttoid, mttdsqmoid"),
                             QStringLiteral("i, %1, '', '', 0, 0, i % %2")
                                 .arg(nomeSql("Macro"))
                                 .arg(SEQUENCIAS + 1)));
        QStringList esperados;
        for (const QStringList &macro : m_conf->getMacroKb70()) {
            const int sequencia = macro.value(5).toInt();
            esperados << (sequencia > 0 ? QStringLiteral("%1 (%2)").arg(
                              macro.value(1), nome("Sequência", sequencia))
                                        : macro.value(1));
        }
        frmCadTipoMacroKb70 janela(nullptr, m_conf.get());
        janela.QDialog::show();
        auto *lista = janela.findChild<QListWidget *>(QStringLiteral("lstwLista_2"));
        const RastreadorSql rastreador(m_conexao);
        QVERIFY(rastreador.ativo());
        janela.getMacroKb70Ok(ticket(Comando::GetMacroKb70, &janela));
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(&janela), ESPERA_MS);
        QStringList listados;
        for (int i = 0; i < lista->count(); ++i)
            listados << lista->item(i)->text();
        QCOMPARE(listados, esperados);
        const int leiturasDeNomes = rastreador.contar(QStringLiteral("from sequenciamento_macros"));
        QVERIFY2(leiturasDeNomes <= 1, qPrintable(QString::number(leiturasDeNomes)));
    }

    // The generated reports at the cap share a few statuses, groups and periods: each of those
    // texts is written once for every row that shows it (each row translated its status and
    // wrote its period again, three texts and five allocations a row for 50,000 rows).
    void textosRepetidosDosRelatoriosNoLimite()
    {
        static const char STATUS[] = {'A', 'G', 'E', 'S'};
        m_conf->insGrupoMotorista(21, QStringLiteral("Carga"), 1, 0);
        QList<stRelatoriosGerados> lista;
        for (int i = 0; i < LIMITE_LISTA; ++i) {
            stRelatoriosGerados r;
            r.id = i + 1;
            r.status = STATUS[i % 4];
            r.nome = nome("Relatório", i);
            r.url = QStringLiteral("https://relatorios.exemplo/baixar?id=%1").arg(i + 1);
            r.grupoMotorista = i % 3 == 0 ? 0 : 21;
            r.dataInicial = QDate(2025, 1, 1).addDays(28 * (i % 3));
            r.dataFinal = r.dataInicial.addDays(27);
            r.dataProcessamento = QDate(2025, 1, 1).addDays(i % 365);
            lista.append(r);
        }
        frmRelatoriosTDgerados janela(nullptr, m_conf.get());
        janela.QDialog::show();
        const QAbstractItemModel *tabela
            = janela.findChild<QTableView *>(QStringLiteral("twRelatorios"))->model();
        janela.getRelatoriosTDgeradosOK(0, lista);
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(&janela), ESPERA_MS);
        QCOMPARE(tabela->rowCount(), LIMITE_LISTA);
        // The columns of status, group and period (by their headers, as the operator reads them).
        QList<int> colunas;
        for (int c = 0; c < tabela->columnCount(); ++c)
            if (QStringList{QStringLiteral("Status"), QStringLiteral("Grupo de Motoristas"),
                            QStringLiteral("Período")}
                    .contains(tabela->headerData(c, Qt::Horizontal).toString()))
                colunas << c;
        QCOMPARE(colunas.size(), 3);
        for (const int coluna : qAsConst(colunas)) {
            QHash<QString, QString> primeiros;
            int distintos = 0;
            for (int linha = 0; linha < tabela->rowCount(); ++linha) {
                const QString texto = tabela->index(linha, coluna).data().toString();
                auto primeiro = primeiros.find(texto);
                if (primeiro == primeiros.end())
                    primeiro = primeiros.insert(texto, texto);
                distintos += !texto.isSharedWith(*primeiro);
            }
            QVERIFY2(
                distintos == 0,
                qPrintable(QStringLiteral("%1: %2 textos repetidos").arg(coluna).arg(distintos)));
            QVERIFY(primeiros.size() <= 4);
        }
    }

    // A driver edited while the register's list is still laid in: the whole list is laid in
    // first, and the driver asked for is the one the operator stood on.
    void motoristaEditadoNaCarga()
    {
        QList<QStringList> linhas;
        for (int i = 1; i <= LIMITE_LISTA; ++i)
            linhas << QStringList{QString::number(i), nome("Motorista", i), QString(),
                                  QStringLiteral("0")};
        frmCadMotorista janela(nullptr, m_conf.get());
        auto *lista = janela.findChild<QListWidget *>(QStringLiteral("lstwMotoristas"));
        QSignalSpy linhasPostas(lista->model(), &QAbstractItemModel::rowsInserted);
        janela.getListaMotoristasOk(linhas, ticket(Comando::GetListaMotoristas, &janela));
        QVERIFY(!cargaConcluida(&janela));
        // The first rows, in a turn of their own.
        QVERIFY(lista->count() > 0 || linhasPostas.wait(ESPERA_MS));
        QVERIFY(!cargaConcluida(&janela));
        lista->setCurrentRow(0);
        const QString escolhido = lista->currentItem()->data(Qt::UserRole).toString();
        QSignalSpy pedido(&janela, &frmCadMotorista::getDetalheMotorista);
        janela.findChild<QPushButton *>(QStringLiteral("btnEditar"))->click();
        QVERIFY(cargaConcluida(&janela));
        QCOMPARE(lista->count(), LIMITE_LISTA);
        QCOMPARE(pedido.count(), 1);
        QCOMPARE(pedido.at(0).at(1).toString(), escolhido);
    }

private:
    template <typename Janela>
    Janela *criar(Caso &caso, Janela *janela)
    {
        caso.janela.reset(janela);
        return janela;
    }

    uint16_t ticket(Comando::Codigo codigo, QObject *janela)
    {
        return m_conf->novoComando(codigo, QVariant(), janela);
    }

    void preparar(const QString &janela, Caso &caso)
    {
        QStringList ids;
        for (int i = 1; i <= LIMITE_LISTA; ++i)
            ids << QString::number(i);
        if (janela == QStringLiteral("veículos levados a um grupo")) {
            auto *j = criar(caso, new frmCadGrupoVeiculos(nullptr, m_conf.get()));
            j->QDialog::show();
            j->carregarGrupoVeiculosOk(ticket(Comando::CarregarGrupoVeiculos, j),
                                       {{QStringLiteral("7"), QStringLiteral("Grupo")}});
            QList<QStringList> veiculos;
            for (int i = 1; i <= LIMITE_LISTA; ++i)
                veiculos << QStringList{QString::number(i), nome("V", i),
                                        QStringLiteral("Cliente")};
            auto *fora = j->findChild<QListWidget *>(QStringLiteral("tab_lista_veiculos"));
            j->carregarVeiculosGruposVeiculosOk(ticket(Comando::CarregarVeiculosGruposVeiculos, j),
                                                veiculos);
            j->carregarVeiculosGruposVeiculosSelecionadosOk(
                ticket(Comando::CarregarVeiculosGruposVeiculosSelecionados, j), {});
            // Every vehicle, in the plates' order that both lists keep.
            caso.esperados << idsDaLista(fora);
            fora->selectAll();
            caso.listas << j->findChild<QListWidget *>(QStringLiteral("tab_lista_veiculos_grupo"));
            auto respondedor = std::make_shared<RespondedorDialogos>();
            caso.abrir = [j, respondedor] {
                respondedor->responder(QStringLiteral("Cadastro de Grupo de Veículos."),
                                       QStringLiteral("&Sim"));
                j->findChild<QPushButton *>(QStringLiteral("btnAddVeiculoGrupo"))->click();
            };
        } else if (janela == QStringLiteral("motoristas")) {
            auto *j = criar(caso, new frmCadMotorista(nullptr, m_conf.get()));
            QList<QStringList> linhas;
            QList<std::pair<QString, QString>> nomes;
            for (int i = 1; i <= LIMITE_LISTA; ++i) {
                // Some generic drivers, shown with a mark and a tip.
                const bool generico = i % 10 == 0;
                linhas << QStringList{QString::number(i), nome("Motorista", i), QString(),
                                      generico ? QStringLiteral("1") : QStringLiteral("0")};
                nomes.append({(generico ? QStringLiteral("*") : QString()) + nome("Motorista", i),
                              QString::number(i)});
            }
            // The list sorts them.
            caso.esperados << porNome(nomes);
            caso.listas << j->findChild<QListWidget *>(QStringLiteral("lstwMotoristas"));
            caso.emTurnos = true;
            const uint16_t t = ticket(Comando::GetListaMotoristas, j);
            caso.abrir = [j, linhas, t] { j->getListaMotoristasOk(linhas, t); };
        } else if (janela == QStringLiteral("layouts do rotograma")) {
            auto *j = criar(caso, new frmRelEmbarqueRotograma(nullptr, m_conf.get()));
            j->montarJanela();
            j->show();
            auto layouts = std::make_shared<MapIntStr>();
            for (int i = 1; i <= LIMITE_LISTA; ++i)
                layouts->insert(i, nome("Layout", i));
            caso.esperados << ids;
            caso.listas << j->findChild<QListWidget *>(QStringLiteral("listWidget_layouts"));
            caso.abrir = [j, layouts] { j->getLayoutRotogramaOk(*layouts); };
        } else if (janela == QStringLiteral("macros KB70")
                   || janela == QStringLiteral("tipos de macro KB70")) {
            QVERIFY(encherTabela(QStringLiteral("macro_teclado_kb70"),
                                 QStringLiteral("mttdoid, mttdnome, mttdconteudo, "
                                                "mttdmacro, mttdinicial, mttdtmttoid, "
                                                "mttdsqmoid"),
                                 QStringLiteral("i, %1, '', '', 0, 0, 0").arg(nomeSql("Macro"))));
            caso.esperados << idsDaLoja(m_conf->getMacroKb70());
            if (janela == QStringLiteral("macros KB70")) {
                auto *j = criar(caso, new frmCadMacroKb70(nullptr, m_conf.get()));
                j->QDialog::show();
                caso.listas << j->findChild<QListWidget *>(QStringLiteral("lstwLista"));
                const uint16_t t = ticket(Comando::GetMacroKb70, j);
                caso.abrir = [j, t] { j->getMacroKb70Ok(t); };
            } else {
                auto *j = criar(caso, new frmCadTipoMacroKb70(nullptr, m_conf.get()));
                j->QDialog::show();
                caso.listas << j->findChild<QListWidget *>(QStringLiteral("lstwLista_2"));
                const uint16_t t = ticket(Comando::GetMacroKb70, j);
                caso.abrir = [j, t] { j->getMacroKb70Ok(t); };
            }
        } else if (janela == QStringLiteral("layouts de macro KB70")) {
            QVERIFY(encherTabela(QStringLiteral("layout_teclado_kb70"),
                                 QStringLiteral("lttdoid, lttdnome, lttdlogin, lttdtravado"),
                                 QStringLiteral("i, %1, 'op', 0").arg(nomeSql("Layout"))));
            caso.esperados << idsDaLoja(m_conf->getLayoutKb70());
            auto *j = criar(caso, new frmCadLayoutMacroKb70(nullptr, m_conf.get()));
            j->QDialog::show();
            caso.listas << j->findChild<QListWidget *>(QStringLiteral("lstwLayoutMacroKb70"));
            const uint16_t t = ticket(Comando::GetLayoutKb70, j);
            caso.abrir = [j, t] { j->getLayoutKb70Ok(t); };
        } else if (janela == QStringLiteral("sequências de macro KB70")) {
            m_conf->openSqliteTransaction();
            for (int i = 1; i <= LIMITE_LISTA; ++i)
                m_conf->insSequenciaMacroKb70(uint32_t(i), nome("Sequência", i));
            m_conf->commitSqliteTransaction();
            QStringList daLoja;
            for (const dadosSequenciaMacroKb70 &s : m_conf->getSequenciaMacroKb70())
                daLoja << QString::number(s.getSqmoid());
            caso.esperados << daLoja;
            auto *j = criar(caso, new frmCadSequenciaMacroKb70(nullptr, m_conf.get()));
            j->QDialog::show();
            caso.listas << j->findChild<QListWidget *>(QStringLiteral("lstwSequenciaMacroKb70"));
            const uint16_t t = ticket(Comando::GetSequenciaMacroKb70, j);
            caso.abrir = [j, t] { j->getSequenciaMacroKb70Ok(t); };
        } else if (janela == QStringLiteral("motoristas e grupos")) {
            auto *j = criar(caso, new frmassociarmotoristasgrupos(nullptr, m_conf.get()));
            j->QDialog::show();
            QList<QStringList> motoristas;
            QList<QStringList> vinculos;
            for (int i = 1; i <= LIMITE_LISTA; ++i) {
                motoristas << QStringList{QString::number(i), nome("Motorista", i)};
                vinculos << QStringList{QString::number(i), QString::number(i % 7)};
            }
            j->getListaMotoristasOk(motoristas, ticket(Comando::GetListaMotoristas, j));
            // Both lists sort their rows.
            QList<std::pair<QString, QString>> nomes;
            for (int i = 1; i <= LIMITE_LISTA; ++i)
                nomes.append({nome("Motorista", i), QString::number(i)});
            caso.esperados << porNome(nomes) << porNome(nomes);
            caso.listas << j->findChild<QListWidget *>(QStringLiteral("listWidget_2"))
                        << j->findChild<QListWidget *>(QStringLiteral("listWidget"));
            const uint16_t t = ticket(Comando::GetDadosMotoristas, j);
            caso.abrir = [j, t, vinculos] { j->getDadosMotoristasOk(t, vinculos); };
        } else if (janela == QStringLiteral("grupos de uma regra")) {
            auto *j = criar(caso, new frmRegrasXMotGrupo(nullptr, m_conf.get()));
            j->QDialog::show();
            QList<QStringList> grupos;
            QList<std::pair<QString, QString>> nomes;
            for (int i = 1; i <= LIMITE_LISTA; ++i) {
                grupos << QStringList{QString::number(i), nome("Grupo", i)};
                nomes.append({nome("Grupo", i), QString::number(i)});
            }
            // The list sorts them.
            caso.esperados << porNome(nomes);
            caso.listas << j->findChild<QListWidget *>(QStringLiteral("tbwGruposRegra1"));
            caso.emTurnos = true;
            const uint16_t t = ticket(Comando::CarregarGrupoVeiculosRegra1, j);
            caso.abrir = [j, t, grupos] { j->carregarGrupoRegra1Ok(t, grupos); };
        } else if (janela == QStringLiteral("ações KRV410")) {
            QVERIFY(encherTabela(QStringLiteral("acao_embarcada_krv410"),
                                 QStringLiteral("aemoid, aemnome, aemtempo, aemcondicao, "
                                                "aemacao"),
                                 QStringLiteral("i, %1, 0, '', ''").arg(nomeSql("Ação"))));
            caso.esperados << idsDaLoja(m_conf->getAcaoEmbarcadaKRV410());
            auto *j = criar(caso, new frmCadAcaoEmbarcadaKRV410(nullptr, m_conf.get(), nullptr));
            j->QDialog::show();
            caso.listas << j->findChild<QListWidget *>(QStringLiteral("lstwAcoes"));
            const uint16_t t = ticket(Comando::GetAcaoEmbarcadaKRV410, j);
            caso.abrir = [j, t] { j->getAcaoEmbarcadaKRV410Ok(t); };
        } else {
            m_conf->openSqliteTransaction();
            for (int i = 1; i <= LIMITE_LISTA; ++i) {
                Equipamento e;
                e.placa = nome("V", i);
                m_conf->insVeiculo(fabricarVeiculo(uint32_t(i), e));
            }
            m_conf->commitSqliteTransaction();
            QStringList daLoja;
            for (const dadosVeiculo &v : m_conf->getVeiculos(0))
                daLoja << QString::number(v.getVeioid());
            caso.esperados << daLoja;
            auto *j = criar(caso, new frmConfigurarIconeVeiculo(nullptr, m_conf.get()));
            j->QDialog::show();
            caso.listas << j->findChild<QListWidget *>(QStringLiteral("lstwVeiculos"));
            caso.abrir = [j] { j->carregarVeiculos(); };
        }
    }
};

// The choice windows' lists of vehicles with a fleet at the cap: the same vehicles, in the same
// order, read in the columns they show (each window read the fleet's whole records, 47 columns
// a vehicle, and the multiple-driver window put its box's entries in one by one). The fleet is
// stored once for the class: 50,000 vehicles stored for each row were most of its time.
class TstVeiculosNoLimite : public QObject, private BancadaNoLimite
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        iniciarNoLimite();
        // Models and classes that some windows take and some do not, of a few clients.
        static const uint8_t MODELOS[] = {1, 8, 13, 15, 18, 22, 0};
        static const uint8_t CLASSES[] = {135, 142, 0, 24, 107, 173};
        m_conf->openSqliteTransaction();
        for (int i = 1; i <= LIMITE_LISTA; ++i) {
            Equipamento e;
            e.modelo = MODELOS[i % 7];
            e.classe = CLASSES[i % 6];
            e.clioid = uint32_t(1 + i % CLIENTES);
            e.placa = nome("V", i);
            m_conf->insVeiculo(fabricarVeiculo(uint32_t(i), e));
        }
        m_conf->commitSqliteTransaction();
        // Each vehicle's last position, its ignition on for the odd ids.
        QVERIFY(encherTabela(QStringLiteral("veiculo_posicao"),
                             QStringLiteral("veipveioid, veipignicao"),
                             QStringLiteral("i, i % 2")));
    }
    void cleanupTestCase() { encerrarCliente(); }

    void listasDeVeiculosNoLimite_data()
    {
        QTest::addColumn<QString>("janela");
        for (const char *janela : {"embarque de rota", "seleção de veículos", "ícones de veículos",
                                   "embarque de vários motoristas"})
            QTest::newRow(janela) << QString::fromUtf8(janela);
    }

    void listasDeVeiculosNoLimite()
    {
        QFETCH(QString, janela);
        const auto entre = [](std::initializer_list<int> valores, int valor) {
            return std::find(valores.begin(), valores.end(), valor) != valores.end();
        };
        std::function<bool(const dadosVeiculo &)> aceito;
        std::unique_ptr<QWidget> dialogo;
        std::function<void()> abrir;
        std::function<QStringList()> listados;
        // A box that lists them, given them whole.
        QComboBox *caixa = nullptr;
        const auto daLista = [&dialogo] {
            return idsDaLista(dialogo->findChild<QListWidget *>(QStringLiteral("lstwVeiculos")));
        };
        if (janela == QStringLiteral("embarque de rota")) {
            aceito = [entre](const dadosVeiculo &v) {
                return entre({18, 22}, v.getEquipModelo())
                       && entre({135, 142, 143, 144, 145, 161, 172, 173}, v.getEquipClasse());
            };
            // The window lists the fleet as it is made.
            abrir
                = [this, &dialogo] { dialogo = abrirEscolha(QStringLiteral("embarque de rota")); };
            listados = daLista;
        } else if (janela == QStringLiteral("seleção de veículos")) {
            aceito = [entre](const dadosVeiculo &v) {
                return entre({1, 8, 13, 15, 18, 22}, v.getEquipModelo())
                       && v.getEquipClasse() != 107 && v.getEquipClasse() != 108;
            };
            abrir = [this, &dialogo] {
                dialogo = abrirEscolha(QStringLiteral("seleção de veículos"));
            };
            listados = daLista;
        } else if (janela == QStringLiteral("ícones de veículos")) {
            aceito = [](const dadosVeiculo &) { return true; };
            auto *j = new frmConfigurarIconeVeiculo(nullptr, m_conf.get());
            dialogo.reset(j);
            abrir = [j] { j->carregarVeiculos(); };
            listados = daLista;
        } else {
            aceito = [entre](const dadosVeiculo &v) {
                return entre({1, 8, 13, 15, 18, 22}, v.getEquipModelo());
            };
            auto *j = new frmEmbarqueMultiplosMotoristas(nullptr, m_conf.get());
            dialogo.reset(j);
            // The window reads the fleet as it opens, and lists it in its box of plates, which
            // stays off until it holds every vehicle.
            abrir = [j] { j->show(); };
            caixa = j->findChild<QComboBox *>(QStringLiteral("cbPlaca"));
            listados = [caixa] {
                QStringList ids;
                for (int i = 1; i < caixa->count(); ++i)
                    ids << caixa->itemData(i).toString();
                return ids;
            };
        }
        QStringList esperados;
        for (const dadosVeiculo &v : m_conf->getVeiculos(0))
            if (aceito(v))
                esperados << QString::number(v.getVeioid());
        QVERIFY(esperados.size() > LIMITE_LISTA / 10);

        // Opened once before it is traced, as the operator opens it again.
        abrir();
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(dialogo.get()), ESPERA_MS);
        const RastreadorSql rastreador(m_conexao);
        QVERIFY(rastreador.ativo());
        abrir();
        // A list laid in over turns of the event loop is not whole yet.
        QVERIFY(!cargaConcluida(dialogo.get()));
        if (caixa)
            QVERIFY(!caixa->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(dialogo.get()), ESPERA_MS);
        QCOMPARE(listados(), esperados);
        if (caixa)
            QVERIFY(caixa->isEnabled());
        // The window reads the columns it shows, in a statement or a few: never the fleet's whole
        // records, nor a statement for each vehicle or client. (Timed against the whole read,
        // the sanitizers left it a margin of 15 %.)
        const int leituras = rastreador.contar(QStringLiteral("from veiculo"));
        QCOMPARE(rastreador.contar(QStringLiteral("veivideovigilancia from veiculo")), 0);
        // The icon window shows the plate, client and colour alone: the other texts, converted
        // and copied for each vehicle, were half of its read.
        if (janela == QStringLiteral("ícones de veículos"))
            QCOMPARE(rastreador.contar(QStringLiteral("veimodelo_marca")), 0);
        QVERIFY(leituras >= 1);
        QVERIFY2(rastreador.contar(QString()) <= 30,
                 qPrintable(QString::number(rastreador.contar(QString()))));
        // Read a part at a time: the whole fleet read in one statement held the loop 94-117 ms.
        QVERIFY2(leituras > 1, qPrintable(QString::number(leituras)));
    }

    // The vehicle choice and route embarking windows filtered with a fleet at the cap: each
    // client's name read once, not once for each vehicle, and the ignition of every vehicle in
    // one statement, not a position read for each; the filtered rows laid in over turns.
    void filtrosNoLimite_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("leiturasAteh");
        QTest::newRow("seleção de veículos, cliente") << "seleção de veículos"
                                                      << "cliente"
                                                      << "from cliente" << CLIENTES;
        QTest::newRow("embarque de rota, cliente") << "embarque de rota"
                                                   << "cliente"
                                                   << "from cliente" << CLIENTES;
        QTest::newRow("seleção de veículos, ignição") << "seleção de veículos"
                                                      << "ignição"
                                                      << "from veiculo_posicao" << 1;
    }

    void filtrosNoLimite()
    {
        QFETCH(QString, janela);
        QFETCH(QString, filtro);
        QFETCH(QString, tabela);
        QFETCH(int, leiturasAteh);
        const std::unique_ptr<QDialog> dialogo = abrirEscolha(janela);
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(dialogo.get()), ESPERA_MS);
        auto *lista = dialogo->findChild<QListWidget *>(QStringLiteral("lstwVeiculos"));
        const QStringList todos = idsDaLista(lista);
        QVERIFY(todos.size() > LIMITE_LISTA / 10);
        // The rows whose ignition is on (odd ids), in the list's order; none of an unknown
        // client.
        QStringList esperados;
        if (filtro == QStringLiteral("cliente")) {
            dialogo->findChild<QLineEdit *>(QStringLiteral("ledtCliente"))
                ->setText(QStringLiteral("nenhum cliente tem este nome"));
        } else {
            dialogo->findChild<QComboBox *>(QStringLiteral("cmbIgnicao"))->setCurrentIndex(1);
            for (const QString &id : todos)
                if (id.toUInt() % 2 == 1)
                    esperados << id;
        }
        const RastreadorSql rastreador(m_conexao);
        QVERIFY(rastreador.ativo());
        dialogo->findChild<QAbstractButton *>(QStringLiteral("btnFiltrar"))->click();
        if (!esperados.isEmpty())
            QVERIFY(!cargaConcluida(dialogo.get()));
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(dialogo.get()), ESPERA_MS);
        QCOMPARE(idsDaLista(lista), esperados);
        const int leituras = rastreador.contar(tabela);
        QVERIFY2(leituras <= leiturasAteh, qPrintable(QString::number(leituras)));
    }

private:
    static constexpr int CLIENTES = 10;

    std::unique_ptr<QDialog> abrirEscolha(const QString &janela)
    {
        if (janela == QStringLiteral("seleção de veículos"))
            return std::make_unique<frmSelecionarVeiculos>(nullptr, m_conf.get(),
                                                           QStringLiteral("x"), 1, 0, 0);
        return std::make_unique<frmEmbarqueRota>(nullptr, m_conf.get(), 1, QStringLiteral("Rota"),
                                                 QStringLiteral("10"), false, false, false, false);
    }
};

// A reload of a register's or choice window's list (or table) empties it at once and lets the rows
// before go in later turns, not in the reload's own (50,000 rows freed in one go held the event
// loop 79-84 ms); the list is laid in again with the same rows in the same order. A list a few
// steps long is enough: a step's worth or less is cleared at once.
class TstRecargasDasListas : public QObject, private BancadaNoLimite
{
    Q_OBJECT

private slots:
    void init() { iniciarNoLimite(); }
    void cleanup() { encerrarCliente(); }

    void recargaLiberaAsLinhasDepois_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("recarga");
        const char *casos[][2] = {
            {"motoristas", "nova resposta"},
            {"motoristas", "janela reaberta"},
            {"grupos de comandos", "nova resposta"},
            {"grupos de pontos", "pontos do grupo"},
            {"grupos de pontos", "janela reaberta"},
            {"grupos de áreas QZT", "áreas do grupo"},
            {"grupos de áreas QZT", "janela reaberta"},
            {"embarque de rota", "filtro limpo"},
            {"embarque de rota", "filtro"},
            {"seleção de veículos", "filtro limpo"},
            {"seleção de veículos", "filtro"},
            {"grupos de motoristas", "nova resposta"},
            {"grupos de motoristas", "janela reaberta"},
            {"tabelas de feriados", "nova resposta"},
            {"rotinas agendadas", "nova resposta"},
        };
        for (const auto &caso : casos)
            QTest::addRow("%s, %s", caso[0], caso[1])
                << QString::fromUtf8(caso[0]) << QString::fromUtf8(caso[1]);
    }

    void recargaLiberaAsLinhasDepois()
    {
        QFETCH(QString, janela);
        QFETCH(QString, recarga);
        Recarga caso;
        preparar(janela, recarga, caso);
        if (QTest::currentTestFailed())
            return;
        QWidget *j = caso.janela.get();
        caso.carregar();
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(j), ESPERA_MS);
        const QStringList antes = linhasDe(caso);
        QCOMPARE(antes.size(), LINHAS);
        QVERIFY(!descartando(j));

        caso.recarregar();
        QVERIFY(descartando(j));
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(j) && !descartando(j), ESPERA_MS);
        // A window opened again waits for its answer with its list empty.
        QCOMPARE(linhasDe(caso), caso.esvaziada ? QStringList() : antes);
    }

private:
    static constexpr int LINHAS = 3 * CargaEmTurnos::ITENS_POR_PASSO;

    struct Recarga
    {
        std::unique_ptr<QWidget> janela;
        // A list's rows by their ids, or a table's by the texts of one column.
        QListWidget *lista = nullptr;
        QTableWidget *tabela = nullptr;
        int coluna = 0;
        std::function<void()> carregar;
        std::function<void()> recarregar;
        bool esvaziada = false;
    };

    static QStringList linhasDe(const Recarga &caso)
    {
        if (caso.lista)
            return idsDaLista(caso.lista);
        QStringList textos;
        for (int i = 0; i < caso.tabela->rowCount(); ++i) {
            const QTableWidgetItem *celula = caso.tabela->item(i, caso.coluna);
            textos << (celula ? celula->text() : QString());
        }
        return textos;
    }

    static bool descartando(const QObject *janela)
    {
        const QList<CargaEmTurnos *> cargas = janela->findChildren<CargaEmTurnos *>();
        return std::any_of(cargas.cbegin(), cargas.cend(),
                           [](const CargaEmTurnos *c) { return c->descartando(); });
    }

    uint16_t ticket(Comando::Codigo codigo, QObject *janela, const QVariant &parametros = {})
    {
        return m_conf->novoComando(codigo, parametros, janela);
    }

    static void clicar(QWidget *janela, const char *botao)
    {
        janela->findChild<QAbstractButton *>(QLatin1String(botao))->click();
    }

    void preparar(const QString &janela, const QString &recarga, Recarga &caso)
    {
        caso.esvaziada = recarga == QStringLiteral("janela reaberta");
        if (janela == QStringLiteral("motoristas")) {
            auto *j = new frmCadMotorista(nullptr, m_conf.get());
            caso.janela.reset(j);
            QList<QStringList> linhas;
            for (int i = 1; i <= LINHAS; ++i)
                linhas << QStringList{QString::number(i), nome("Motorista", i), QString(),
                                      QStringLiteral("0")};
            caso.carregar = [this, j, linhas] {
                j->getListaMotoristasOk(linhas, ticket(Comando::GetListaMotoristas, j));
            };
            caso.recarregar
                = caso.esvaziada ? std::function<void()>([j] { j->show(); }) : caso.carregar;
            caso.lista = j->findChild<QListWidget *>(QStringLiteral("lstwMotoristas"));
        } else if (janela == QStringLiteral("grupos de motoristas")) {
            m_conf->openSqliteTransaction();
            for (int i = 1; i <= LINHAS; ++i)
                m_conf->insGrupoMotorista(uint32_t(i), nome("Grupo", i), 1, 0);
            m_conf->commitSqliteTransaction();
            auto *j = new frmCadGrpMotorista(nullptr, m_conf.get());
            caso.janela.reset(j);
            caso.carregar = [j] { j->getListaGrpMotoristas(0, 0); };
            caso.recarregar
                = caso.esvaziada ? std::function<void()>([j] { j->show(); }) : caso.carregar;
            caso.lista = j->findChild<QListWidget *>(QStringLiteral("lstwGrupos"));
        } else if (janela == QStringLiteral("tabelas de feriados")) {
            m_conf->openSqliteTransaction();
            for (int i = 1; i <= LINHAS; ++i)
                m_conf->insGrupoFeriado(QString::number(i), nome("Tabela", i));
            m_conf->commitSqliteTransaction();
            auto *j = new frmCadGrupoFeriado(nullptr, m_conf.get());
            caso.janela.reset(j);
            caso.carregar = [j] { j->getFeriadosOK(0); };
            caso.recarregar = caso.carregar;
            caso.tabela = j->findChild<QTableWidget *>(QStringLiteral("twGrupos"));
        } else if (janela == QStringLiteral("rotinas agendadas")) {
            QList<stRotinaAgendada> rotinas;
            for (int i = 1; i <= LINHAS; ++i) {
                stRotinaAgendada r;
                r.id = i;
                r.nome = nome("Rotina", i);
                rotinas.append(r);
            }
            auto *j = new frmRotinasAgendadas(nullptr, m_conf.get());
            caso.janela.reset(j);
            caso.carregar = [j, rotinas] { j->getRotinasAgendadasTDok(0, rotinas); };
            caso.recarregar = caso.carregar;
            caso.tabela = j->findChild<QTableWidget *>(QStringLiteral("twRotinas"));
            // The routine's name, the last column.
            caso.coluna = 3;
        } else if (janela == QStringLiteral("grupos de comandos")) {
            m_conf->openSqliteTransaction();
            for (int i = 1; i <= LINHAS; ++i)
                m_conf->insGrupoComando(uint32_t(i), nome("Grupo", i), QString());
            m_conf->commitSqliteTransaction();
            auto *j = new frmCadGrupoComando(nullptr, m_conf.get());
            caso.janela.reset(j);
            j->show();
            caso.carregar
                = [this, j] { j->getGrupoComandoOk(ticket(Comando::GetGrupoComando, j)); };
            caso.recarregar = caso.carregar;
            caso.lista = j->findChild<QListWidget *>(QStringLiteral("lstwGrupoComando"));
        } else if (janela == QStringLiteral("grupos de pontos")
                   || janela == QStringLiteral("grupos de áreas QZT")) {
            m_conf->openSqliteTransaction();
            for (int i = 1; i <= LINHAS; ++i) {
                m_conf->insPontoReferencia(
                    dadosPontoReferencia(uint32_t(i), 0, nome("Ponto", i), QString(), -23.5, -46.6,
                                         -23.6, -46.5, QString(), 1, QStringLiteral("op"), 0));
                m_conf->inserirAreaQzt(uint32_t(i), nome("Área", i), QString(), -23.5, -46.6, -23.6,
                                       -46.5, QStringLiteral("op"), QString(), false, 0);
            }
            m_conf->commitSqliteTransaction();
            if (janela == QStringLiteral("grupos de pontos")) {
                auto *j = new frmCadGrupo(nullptr, m_conf.get());
                caso.janela.reset(j);
                j->show();
                j->getGrupoOk(ticket(Comando::GetGrupo, j), {7}, {QStringLiteral("Grupo")}, {0});
                caso.lista = j->findChild<QListWidget *>(QStringLiteral("lstFora"));
                auto *grupos = j->findChild<QListWidget *>(QStringLiteral("lstGrupos"));
                caso.carregar = [grupos] { grupos->setCurrentRow(0); };
                caso.recarregar
                    = caso.esvaziada ? std::function<void()>([j] { j->show(); }) : [this, j] {
                          j->getPontosGrupoOk(ticket(Comando::GetPontosGrupo, j, QVariantList{7u}),
                                              {}, {}, {}, {});
                      };
            } else {
                auto *j = new frmCadGrupoAreasQZT(nullptr, m_conf.get());
                caso.janela.reset(j);
                j->show();
                j->getGrupoAreasQztOk(ticket(Comando::GetGrupoAreasQzt, j), {7},
                                      {QStringLiteral("Grupo")});
                caso.lista = j->findChild<QListWidget *>(QStringLiteral("lstwAreaQztFora"));
                auto *grupos = j->findChild<QListWidget *>(QStringLiteral("lstwGrupoAreasQzt"));
                caso.carregar = [grupos] { grupos->setCurrentRow(0); };
                caso.recarregar
                    = caso.esvaziada ? std::function<void()>([j] { j->show(); }) : [this, j] {
                          j->getAreasQztGrupoOk(
                              ticket(Comando::GetAreasQztGrupo, j, QVariantList{7u}), {}, {}, {});
                      };
            }
        } else {
            // A fleet that both windows list whole: route devices of a class that takes routes.
            m_conf->openSqliteTransaction();
            for (int i = 1; i <= LINHAS; ++i) {
                Equipamento e;
                e.modelo = 18;
                e.classe = 135;
                e.placa = nome("V", i);
                m_conf->insVeiculo(fabricarVeiculo(uint32_t(i), e));
            }
            m_conf->commitSqliteTransaction();
            // Each lists the fleet as it is made; the filter keeps every plate.
            caso.carregar = [] {};
            if (janela == QStringLiteral("embarque de rota"))
                caso.janela = std::make_unique<frmEmbarqueRota>(
                    nullptr, m_conf.get(), 1, QStringLiteral("Rota"), QStringLiteral("10"), false,
                    false, false, false);
            else
                caso.janela = std::make_unique<frmSelecionarVeiculos>(nullptr, m_conf.get(),
                                                                      QStringLiteral("x"), 1, 0, 0);
            QWidget *j = caso.janela.get();
            j->findChild<QLineEdit *>(QStringLiteral("ledtPlaca"))->setText(QStringLiteral("V"));
            caso.recarregar = [j, recarga] {
                clicar(j, recarga == QStringLiteral("filtro") ? "btnFiltrar" : "btnLimpar");
            };
            caso.lista = j->findChild<QListWidget *>(QStringLiteral("lstwVeiculos"));
        }
        QVERIFY(caso.lista || caso.tabela);
    }
};

VELTO_REGISTRAR_TESTE(TstLinhasNoLimite)
VELTO_REGISTRAR_TESTE(TstVeiculosNoLimite)
VELTO_REGISTRAR_TESTE(TstRecargasDasListas)

} // namespace tst_linhasnolimite

#include "tst_linhasnolimite.moc"
