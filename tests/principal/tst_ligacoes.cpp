/*
 * Checks the main window's signal wiring in two ways, each class building one frmMain and sharing
 * it among its tests. The first class takes the connections of the wiring tables apart one at a
 * time, so a row passes when there was a connection to undo. The second emits signals and reads
 * the captured log, a signal spy or the commands recorded in cliConf to see who was reached, how
 * often and in which order. It needs a window of its own, because the first class leaves its
 * window with connections removed.
 */
#include "alertas/frmcadeventobramolixlight.h"
#include "alertas/frmcadeventodlx.h"
#include "alertas/frmcadeventokorvancaminhoneiro.h"
#include "alertas/frmcadeventomotos.h"
#include "alertas/frmcadeventoquirandela.h"
#include "monitor/tabelamonitor.h"
#include "pontos/frmcadrotaembarcada.h"
#include "principal/cadastros.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/semlogin.h"
#include "principal/tabelasligacoes.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The methods whose entry the log shows, in the order it shows them.
QStringList metodosRegistrados(const QString &log)
{
    // Reads the name between the first ") " and the first " | " of a line that starts with "(".
    // For "(x) A::b | >" inicio is 2 and fim is 8, so mid(4, 4) gives "A::b". Lines of another
    // shape, such as continuation text, are skipped, and a method entered twice is listed twice.
    QStringList metodos;
    for (const QString &linha : log.split(QLatin1Char('\n'))) {
        const int fim = linha.indexOf(QLatin1String(" | "));
        const int inicio = linha.indexOf(QLatin1String(") "));
        if (linha.startsWith(QLatin1Char('(')) && inicio > 0 && fim > inicio)
            metodos.append(linha.mid(inicio + 2, fim - inicio - 2).trimmed());
    }
    return metodos;
}

void adicionarLinhas(const std::vector<Linha> &tabela)
{
    // The row carries just the index, so the test must look it up in the same table that was
    // passed here.
    QTest::addColumn<int>("indice");
    for (size_t i = 0; i < tabela.size(); ++i)
        QTest::newRow(tabela[i].descricao) << int(i);
}

} // namespace

// Every connection of the wiring tables exists between exactly the signal and the slot named.
class TesteTabelasLigacoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // semLogin lives until this function returns, so it is in force throughout the
        // construction of frmMain. When construida() is false the QVERIFY leaves m_objetos null,
        // and Qt Test then runs none of the test functions.
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QVERIFY(m_janela->construida());
        m_objetos = std::make_unique<ObjetosJanela>(m_janela.get(), &m_conf);
    }

    void cleanupTestCase()
    {
        // m_objetos was built from the raw window pointer, so it goes before the window does.
        m_objetos.reset();
        m_janela.reset();
    }

    // Qt Test calls the _data function first and then the test once per row. Both halves of a pair
    // must name the same table, or the index would pick another row.
    void pedidos_data() { adicionarLinhas(tabelaPedidos()); }
    void pedidos() { verificar(tabelaPedidos()); }
    void respostas_data() { adicionarLinhas(tabelaRespostas()); }
    void respostas() { verificar(tabelaRespostas()); }
    void vinculos_data() { adicionarLinhas(tabelaVinculos()); }
    void vinculos() { verificar(tabelaVinculos()); }
    void acoes_data() { adicionarLinhas(tabelaAcoes()); }
    void acoes() { verificar(tabelaAcoes()); }

    // Every request and answer a register's row names is wired, once.
    void cadastros_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("fio");
        const std::vector<cadastros::Cadastro> &tabela = cadastros::tabela();
        // One data row per wire rather than per register, so a failure names the wire. A register
        // without wires adds no row.
        for (size_t linha = 0; linha < tabela.size(); ++linha) {
            const std::vector<cadastros::Fio> &fios = tabela[linha].ligacoes;
            for (size_t fio = 0; fio < fios.size(); ++fio)
                QTest::newRow(qPrintable(fios[fio].descricao())) << int(linha) << int(fio);
        }
    }

    void cadastros()
    {
        QFETCH(int, linha);
        QFETCH(int, fio);
        const cadastros::Cadastro &cadastro = cadastros::tabela().at(size_t(linha));
        QWidget *janela = nullptr;
        // findChildren also returns subclasses, so the meta-object is compared to accept the exact
        // class alone. A null classe matches nothing and leaves janela null, which fails the check
        // below.
        for (QWidget *filho : m_janela->findChildren<QWidget *>()) {
            if (cadastro.classe && filho->metaObject() == cadastro.classe)
                janela = filho;
        }
        QVERIFY2(janela, "the row makes no window");
        const cadastros::Pontas pontas{m_objetos->principal, m_objetos->obj<comandos>()};
        const cadastros::Fio &ligacao = cadastro.ligacoes.at(size_t(fio));
        // The count must be exactly 1: 0 would mean that the wire is missing, and 2 that the same
        // pair was connected twice and the slot would run twice per signal.
        QCOMPARE(ligacao.desligar(janela, pontas), 1);
    }

private:
    void verificar(const std::vector<Linha> &tabela)
    {
        QFETCH(int, indice);
        // Undoing doubles as the check and uses the connection up, so two rows that describe the
        // same single connection could not both pass.
        QVERIFY2(tabela.at(size_t(indice)).desfazer(*m_objetos), "the connection is missing");
    }

    // Declared first so that it is destroyed last: the window and m_objetos are both built with
    // its address.
    cliConf m_conf;
    std::unique_ptr<frmMain> m_janela;
    std::unique_ptr<ObjetosJanela> m_objetos;
};

// What the wiring does when signals are emitted: the order of the receivers, the relays and the
// requests that several windows share.
class TesteEfeitosLigacoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QVERIFY(m_janela->construida());
        m_objetos = std::make_unique<ObjetosJanela>(m_janela.get(), &m_conf);
        // The receivers that leave no line of their own are made visible in the log.
        auto *rota = m_objetos->obj<frmCadRotaEmbarcada>();
        // Qt calls receivers in the order they were connected. These lambdas are connected after
        // the window has done its own wiring, so for direct connections their log line follows the
        // receivers already attached to that signal.
        connect(rota, &frmCadRotaEmbarcada::embarqueOK, this,
                [] { VELTO_LOG_EM("frmCadRotaEmbarcada::embarqueOK", SDebug::Testes, ">\n"); });
        connect(&m_conf, &cliConf::getLoginsOk, this,
                [] { VELTO_LOG_EM("cliConf::emit_getLoginsOk", SDebug::Testes, ">\n"); });
        connect(&m_conf, &cliConf::carregarGrupoVeiculosOk, this, [] {
            VELTO_LOG_EM("cliConf::emit_carregarGrupoVeiculosOk", SDebug::Testes, ">\n");
        });
    }

    void cleanupTestCase()
    {
        m_objetos.reset();
        m_janela.reset();
    }

    void ordemDosReceptores_data()
    {
        QTest::addColumn<int>("indice");
        for (size_t i = 0; i < tabelaOrdem().size(); ++i)
            QTest::newRow(tabelaOrdem()[i].descricao) << int(i);
    }

    void ordemDosReceptores()
    {
        QFETCH(int, indice);
        const Ordem &linha = tabelaOrdem().at(size_t(indice));
        // A refusal opens its box.
        if (QLatin1String(linha.descricao) == QLatin1String("comandos::comandoRecusado"))
            m_respondedor.responder(QStringLiteral("Comando recusado"), QStringLiteral("OK"));
        // Filled inside the block and used after it, so the capture has ended before a check can
        // fail and print its message.
        QStringList metodos;
        {
            CapturaLog log;
            linha.emitir(*m_objetos);
            metodos = metodosRegistrados(log.texto());
        }
        // Looks for the receivers as an ordered subsequence, so other methods may stand between
        // them. With A, X, B in the log, the list A, B is found at 0 and 2. The list B, A finds B
        // at 2, then searches for A from 3, gets -1 and fails. A receiver listed twice needs two
        // entries in the log.
        int anterior = -1;
        for (const QString &receptor : linha.receptores) {
            const int posicao = metodos.indexOf(receptor, anterior + 1);
            QVERIFY2(posicao > anterior,
                     qPrintable(receptor + QLatin1String(" not reached in order: ")
                                + metodos.join(QLatin1String(", "))));
            anterior = posicao;
        }
    }

    // The grid's positions report asks the server first and prepares the report window second.
    void relatorioPosicoesPrimeiroAoServidor()
    {
        CapturaLog log;
        emit m_objetos->obj<tabelaMonitor>()->relatorioPosicoes(nullptr, 7, QString(), QString(),
                                                                1);
        const QStringList metodos = metodosRegistrados(log.texto());
        const int servidor = metodos.indexOf(QStringLiteral("tcpClient::relatorioPosicoes"));
        const int janela
            = metodos.indexOf(QStringLiteral("frmRelatorioPosicoes::iniciaRelatorioPosicoes"));
        // indexOf gives -1 for a method that never ran. Once servidor is known to be 0 or more,
        // the next check also proves that janela was found.
        QVERIFY(servidor >= 0);
        QVERIFY(janela > servidor);
    }

    // The grid's start-up asks for the driver groups once: with the grid as requester and the
    // groups' command, under getGrupoMotoristas; its other name sends nothing.
    void gruposDeMotoristasDaGrade()
    {
        tabelaMonitor *grade = m_objetos->obj<tabelaMonitor>();
        // The table already holds earlier commands, so only those added from this count on are
        // examined: with 4 before and 6 after, indices 4 and 5. Other requests of the start-up are
        // allowed and skipped.
        const int antes = m_conf.quantidadeComandos();
        grade->setLogado(true);
        int grupos = 0;
        for (int i = antes; i < m_conf.quantidadeComandos(); ++i) {
            const stComando pedido = m_conf.getComando(uint16_t(i));
            if (pedido.nrComando != int32_t(Comando::GetGrupoMotoristas))
                continue;
            ++grupos;
            QCOMPARE(pedido.solicitante, grade);
        }
        QCOMPARE(grupos, 1);
    }

    // Only the refusals of the route register's own commands end its wait.
    void recusaSoDosComandosDaRotaEmbarcada_data()
    {
        QTest::addColumn<int>("comando");
        // How many times embarqueOK must be emitted for a refusal of that command: 1 when the
        // refusal is relayed, 0 when it is not.
        QTest::addColumn<int>("repasses");
        QTest::newRow("embarcar rota") << 463 << 1;
        QTest::newRow("desembarcar rota") << 464 << 1;
        QTest::newRow("gravar rota embarcada") << 462 << 0;
        QTest::newRow("regra de alerta") << 17 << 0;
        QTest::newRow("login") << 1 << 0;
    }

    void recusaSoDosComandosDaRotaEmbarcada()
    {
        QFETCH(int, comando);
        QFETCH(int, repasses);
        // A new spy for each row, so its count starts at zero.
        QSignalSpy embarque(m_objetos->obj<frmCadRotaEmbarcada>(),
                            &frmCadRotaEmbarcada::embarqueOK);
        // The answer is queued before the signal is emitted, because the box opens while the emit
        // is still running. Rows that expect no relay need it too.
        m_respondedor.responder(QStringLiteral("Comando recusado"), QStringLiteral("OK"));
        emit m_objetos->obj<comandos>()->comandoRecusado(uint16_t(comando), 3,
                                                         QStringLiteral("recusado"));
        QCOMPARE(embarque.count(), repasses);
    }

    // Deleting a rule in any device line's editor sends the one deletion request, with the
    // editor as the ticket's requester.
    void exclusaoDeRegraDasLinhas_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::newRow("DLX") << QStringLiteral("frmCadEventoDlx");
        QTest::newRow("Quirandela") << QStringLiteral("frmCadEventoQuirandela");
        QTest::newRow("Bramolix Light") << QStringLiteral("frmCadEventoBramolixLight");
        QTest::newRow("Korvan Caminhoneiro") << QStringLiteral("frmCadEventoKorvanCaminhoneiro");
        QTest::newRow("Motos") << QStringLiteral("frmCadEventoMotos");
    }

    void exclusaoDeRegraDasLinhas()
    {
        QFETCH(QString, editor);
        const ObjetosJanela &o = *m_objetos;
        QObject *janela = nullptr;
        // Taken before the emit, since it is also the index the new request will get.
        const int antes = m_conf.quantidadeComandos();
        if (editor == QLatin1String("frmCadEventoDlx")) {
            janela = o.obj<frmCadEventoDlx>();
            emit o.obj<frmCadEventoDlx>()->excluirEventoDlx(janela, 7);
        } else if (editor == QLatin1String("frmCadEventoQuirandela")) {
            janela = o.obj<frmCadEventoQuirandela>();
            emit o.obj<frmCadEventoQuirandela>()->excluirEventoQuirandela(janela, 7);
        } else if (editor == QLatin1String("frmCadEventoBramolixLight")) {
            janela = o.obj<frmCadEventoBramolixLight>();
            emit o.obj<frmCadEventoBramolixLight>()->excluirEventoBramolixLight(janela, 7);
        } else if (editor == QLatin1String("frmCadEventoKorvanCaminhoneiro")) {
            janela = o.obj<frmCadEventoKorvanCaminhoneiro>();
            emit o.obj<frmCadEventoKorvanCaminhoneiro>()->excluirEventoKorvanCaminhoneiro(janela,
                                                                                          7);
        } else {
            // Names not matched above end here, so a row added to the data needs a branch of its
            // own before this one.
            janela = o.obj<frmCadEventoMotos>();
            emit o.obj<frmCadEventoMotos>()->excluirEventoMotos(janela, 7);
        }
        // Exactly one new command makes the lookup below unambiguous: with 12 before there must be
        // 13 now, and the request is at index 12.
        QCOMPARE(m_conf.quantidadeComandos(), antes + 1);
        const stComando pedido = m_conf.getComando(uint16_t(antes));
        QCOMPARE(pedido.nrComando, int32_t(Comando::ExcluirEvento));
        QCOMPARE(pedido.solicitante, janela);
        // value(0) on an empty list gives an invalid QVariant, which converts to 0, so a missing
        // parameter fails the comparison with 7 instead of reading out of range.
        QCOMPARE(pedido.parametros.toList().value(0).toUInt(), 7u);
    }

    // Signals that the wiring leaves without a receiver.
    void semReceptor()
    {
        // With a null receiver and method, disconnect drops every connection of the signal and
        // returns true if there was one. A false result therefore proves that nobody was
        // listening.
        QVERIFY(!QObject::disconnect(m_objetos->obj<tabelaMonitor>(),
                                     &tabelaMonitor::getGrupoMotorista, nullptr, nullptr));
        QVERIFY(!QObject::disconnect(m_janela.get(), &frmMain::filtrarColunas, nullptr, nullptr));
        // triggered is overloaded, so each signature is selected explicitly and checked
        // separately.
        QVERIFY(!QObject::disconnect(m_janela.get(), QOverload<QAction *>::of(&frmMain::triggered),
                                     nullptr, nullptr));
        QVERIFY(!QObject::disconnect(m_janela.get(), QOverload<>::of(&frmMain::triggered), nullptr,
                                     nullptr));
    }

private:
    cliConf m_conf;
    std::unique_ptr<frmMain> m_janela;
    std::unique_ptr<ObjetosJanela> m_objetos;
    RespondedorDialogos m_respondedor;
};

// Both classes use Q_OBJECT inside a .cpp, so the moc output has to be included after their
// definitions.
VELTO_REGISTRAR_TESTE(TesteTabelasLigacoes)
VELTO_REGISTRAR_TESTE(TesteEfeitosLigacoes)
#include "tst_ligacoes.moc"
