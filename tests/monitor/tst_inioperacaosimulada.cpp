/*
 * Drives the grid's start command through a real client against a simulated server, then checks
 * the packets that server recorded. Request signals leave the grid for tcpClient, the answers come
 * back as signals of comandos, and the answer that completes the lists opens the dialog, which a
 * callback fills and accepts. One server lasts for the whole class, while init() connects again
 * and builds a new grid for each data row. The recorded packets are therefore filtered by
 * connection number before they are compared.
 */
#include "comum/comando.h"
#include "monitor/acaodialogo.h"
#include "monitor/tabelamonitor.h"
#include "protocolo/clientesimulado.h"
#include "sessao/sessaocomloja.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "suporte/ticketsnavolta.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

// The whole start of an operation against the simulated server, wired as the main window
// wires the grid: the answers come through the real handlers.
class TesteInicioOperacaoSimulada : public QObject, private ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The server has to be up before it can take the fleet command below.
        iniciarServidor();
        // The routes are the demo fleet's.
        QVERIFY(m_servidor->comando({{"cmd", "frota"}, {"veiculos", 3}}));
    }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        // All 64 permission bits are set, so no missing right stops the start.
        m_conf->setPermComando(~uint64_t(0));
        // One box per column: m_caixas owns the boxes, while m_filtros lists raw pointers to them
        // and is itself handed to the grid by address.
        for (int i = 0; i < tabelaMonitor::QuantidadeColunas; ++i) {
            m_caixas.push_back(std::make_unique<QLineEdit>());
            m_filtros.append(m_caixas.back().get());
        }
        m_grade = std::make_unique<tabelaMonitor>(nullptr, m_conf.get(), &m_filtros);
        tabelaMonitor *g = m_grade.get();
        tcpClient *c = m_cliente.data();
        comandos *d = m_comandos.get();
        // Outgoing half: each request signal of the grid goes to the client slot that sends it.
        connect(g, &tabelaMonitor::getMotoristasEmbarcados, c, &tcpClient::getMotoristasEmbarcados);
        connect(g, &tabelaMonitor::getGrupo, c, &tcpClient::getGrupo);
        connect(g, &tabelaMonitor::getRotas, c, &tcpClient::getRotas);
        connect(g, &tabelaMonitor::getSequenciaMacroKb70, c, &tcpClient::getSequenciaMacroKb70);
        connect(g, &tabelaMonitor::iniOperacao, c, &tcpClient::iniOperacao);
        connect(g, &tabelaMonitor::iniOperacaoDlx, c, &tcpClient::iniOperacaoDlx);
        connect(g, &tabelaMonitor::iniOperacaoSequenciamentoMacroKb70, c,
                &tcpClient::iniOperacaoSequenciamentoMacroKb70);
        // Returning half: without one of these four the grid would wait for that answer and the
        // dialog would not open.
        connect(d, &comandos::getMotoristasEmbarcadosOk, g,
                &tabelaMonitor::getMotoristasEmbarcadosOk);
        connect(d, &comandos::getGrupoOk, g, &tabelaMonitor::getGrupoOk);
        connect(d, &comandos::getRotasOk, g, &tabelaMonitor::getRotasOk);
        connect(d, &comandos::getSequenciaMacroKb70Ok, g, &tabelaMonitor::getSequenciaMacroKb70Ok);
    }

    void cleanup()
    {
        // The grid goes first because it was given the address of m_filtros and the session's
        // m_conf; the boxes and the client can only go after it.
        m_grade.reset();
        m_caixas.clear();
        m_filtros.clear();
        encerrarCliente();
    }

    // The lists the simulator serves fill the boxes; the start names the chosen route and
    // target group and carries the rules. So too once the session's tickets have gone round,
    // past requests of the grid's own still waiting: each answer is matched to its request.
    void inicioCompleto_data()
    {
        QTest::addColumn<bool>("naVolta");
        QTest::newRow("tabela nova") << false;
        QTest::newRow("tickets na volta, pendentes no caminho") << true;
    }

    void inicioCompleto()
    {
        // Tickets have 16 bits, so 65535 is followed by 0. The waiting ones lie on both sides of
        // that wrap and leave 1 out, and they carry the drivers command and this grid as
        // requester, so command and requester alone cannot identify an answer.
        QFETCH(bool, naVolta);
        if (naVolta)
            levarTicketsAVolta(*m_conf, 65533, {65534, 65535, 0, 2},
                               Comando::GetMotoristasEmbarcados, m_grade.get());
        Equipamento e;
        e.modelo = 5;
        e.classe = 2;
        e.satelital = 0;
        e.placa = QStringLiteral("SIM-0042");
        dadosVeiculo v = fabricarVeiculo(42, e);
        m_conf->insVeiculo(v);
        m_grade->insVeiculo(v);
        // The start command acts on the current row, so the row is chosen before it is called.
        m_grade->setCurrentCell(m_grade->buscarLinhaVeiculo(42), tabelaMonitor::ColPlaca);

        int rotas = 0;
        int grupos = 0;
        uint32_t rotoid = 0;
        uint32_t grpooid = 0;
        AcaoDialogo acao(QStringLiteral("SIM-0042 - Iní\u00ADcio de operação"), [&](QDialog *d) {
            auto *cboRota = d->findChild<QComboBox *>(QStringLiteral("cboRota"));
            auto *cboGrupo = d->findChild<QComboBox *>(QStringLiteral("cboGrupo"));
            rotas = cboRota->count();
            grupos = cboGrupo->count();
            // The last entry is taken because the first route entry means no route.
            cboRota->setCurrentIndex(cboRota->count() - 1);
            cboGrupo->setCurrentIndex(cboGrupo->count() - 1);
            rotoid = cboRota->currentData().toUInt();
            grpooid = cboGrupo->currentData().toUInt();
            d->accept();
        });
        // Armed before the command, since the confirmation appears while the test is still waiting
        // for the dialog callback to finish.
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Envio de comando"), QStringLiteral("&Sim"));
        m_grade->cmdIniOperacao();
        QTRY_VERIFY_WITH_TIMEOUT(acao.executada(), ESPERA_MS);
        QVERIFY(rotas > 1);
        QVERIFY(grupos > 1);
        QVERIFY(rotoid != 0);
        QVERIFY(grpooid != 0);

        QJsonObject inicio;
        // The assignment sits inside the condition so that every poll reads the server again; an
        // empty object means the packet has not arrived.
        QTRY_VERIFY_WITH_TIMEOUT(!(inicio = pacote(Comando::IniOperacao)).isEmpty(), ESPERA_MS);
        const QJsonArray p = inicio.value("parametros").toArray();
        // Vehicle 42 is 0x2A, sent as four bytes with the lowest first.
        QCOMPARE(p.at(0).toObject().value("hex").toString(), QStringLiteral("2a000000"));
        QCOMPARE(p.at(1).toObject().value("hex").toString(), paraHexa(rotoid));
        QCOMPARE(p.at(2).toObject().value("hex").toString(), paraHexa(grpooid));
        const QString regras = QString::fromLatin1(
            QByteArray::fromHex(p.at(3).toObject().value("hex").toString().toLatin1()));
        QVERIFY2(regras.startsWith(QStringLiteral("515 ")), qPrintable(regras));

        // The exact list also catches a repeated or extra request, which looking up single codes
        // would miss.
        QList<int> ordem;
        for (const QJsonObject &q : m_servidor->pacotes())
            if (q.value("conexao").toInt() == m_conexoes)
                ordem << q.value("codigo").toInt();
        QCOMPARE(ordem,
                 (QList<int>{Comando::GetMotoristasEmbarcados, Comando::GetGrupo, Comando::GetRotas,
                             Comando::GetSequenciaMacroKb70, Comando::IniOperacao}));
    }

private:
    // Gives the first packet with this code on the current connection, or an empty object, which
    // lets the caller poll.
    QJsonObject pacote(int codigo) const
    {
        for (const QJsonObject &q : m_servidor->pacotes())
            if (q.value("conexao").toInt() == m_conexoes && q.value("codigo").toInt() == codigo)
                return q;
        return {};
    }

    // Writes the value lowest byte first, as the packets carry it: 300 is 0x12C and gives
    // "2c010000".
    static QString paraHexa(uint32_t valor)
    {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b.append(char((valor >> (8 * i)) & 0xFF));
        return QString::fromLatin1(b.toHex());
    }

    std::unique_ptr<tabelaMonitor> m_grade;
    QList<QLineEdit *> m_filtros;
    std::vector<std::unique_ptr<QLineEdit>> m_caixas;
};

VELTO_REGISTRAR_TESTE(TesteInicioOperacaoSimulada)
#include "tst_inioperacaosimulada.moc"
