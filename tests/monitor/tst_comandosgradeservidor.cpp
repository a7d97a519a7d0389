/*
 * Invokes the grid's command slots by name, answers the dialogs they open, and compares the
 * resulting packet with an expected hex string. The server runs for the whole test class, while
 * the client, filter boxes, grid and dialog responder are rebuilt around each test function or
 * data row. Each run goes through executar, which arranges the answers before the slot runs and
 * then checks that none is left over. From there the data-driven test follows the request to the
 * server and waits for its acceptance, and the masking test checks for notifications instead of
 * packets.
 */
#include "monitor/janelaaberta.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/clientesimulado.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

// The grid's commands as they reach the simulated server through the main window's wiring:
// the bytes on the wire, and the server's acceptance.
class TesteComandosGradeServidor : public QObject, public ClienteSimulado
{
    Q_OBJECT

    std::vector<std::unique_ptr<QLineEdit>> caixas;
    // Non-owning pointers into caixas. The grid is given the address of this list, so both
    // containers are emptied only after the grid is destroyed.
    QList<QLineEdit *> filtros;
    std::unique_ptr<tabelaMonitor> tabela;
    std::unique_ptr<RespondedorDialogos> r;
    // Second responder for a dialog that opens while r is still busy with its own. Unlike r, it is
    // not recreated by init.
    RespondedorDialogos aninhado;

    // What a case does in the grid: the slot, and what the operator answers.
    struct Caso
    {
        const char *nome;
        const char *slot;
        // Receives the fixture and the window that is open, so it can fill in fields before
        // queuing the button to press.
        std::function<void(TesteComandosGradeServidor &, QWidget *)> responder;
        // The packet, with "TT TT" standing for the ticket.
        const char *esperado;
    };

    // Called once to build the data rows and again in each row to fetch the case by index, so the
    // order must be the same on every call.
    static QList<Caso> casos()
    {
        const auto sim = [](TesteComandosGradeServidor &t, QWidget *) {
            t.r->responder(QStringLiteral("Envio de comando"), QStringLiteral("&Sim"));
        };
        // Types nothing, so the packet carries whatever value the dialog opened with: 08 07 00 00
        // is 1800 and F4 FF FF FF is -12, both little-endian 32-bit.
        const auto ok = [](TesteComandosGradeServidor &t, QWidget *d) {
            t.r->responder(d->windowTitle(), QStringLiteral("&Ok"));
        };
        return {
            {"sirene", "cmdSireneOn", sim,
             "43 09 00 TT TT 02 00 04 00 D2 04 00 00 01 0F 00 01 00 02 00 01 00 02 00 01 00 F0 "
             "01 01 00 01"},
            {"inibir todos", "cmdInibirTodosSensores", sim,
             "43 6B 00 TT TT 04 00 04 00 D2 04 00 00 01 01 00 00 02 01 00 01 03 02 00 00 00"},
            {"modo seguro de todas as saídas", "cmdTodasSaidasModoSeguroOn", sim,
             "43 D7 00 TT TT 02 00 04 00 D2 04 00 00 01 0F 00 01 00 02 00 01 00 02 00 01 00 01 "
             "01 01 00 01"},
            {"satelital", "cmdTempoReportSatelital", ok,
             "43 6D 00 TT TT 02 00 04 00 D2 04 00 00 01 04 00 08 07 00 00"},
            {"fuso KB70", "cmdAjusteFusoHorarioKB70", ok,
             "43 9F 00 TT TT 02 00 04 00 D2 04 00 00 01 04 00 F4 FF FF FF"},
            {"odômetro", "cmdAjusteHodometro",
             [](TesteComandosGradeServidor &t, QWidget *d) {
                 // The dot groups thousands and the comma marks the decimal: 12345.6 travels as
                 // the integer 123456, which is 40 E2 01 00 in the packet.
                 d->findChild<QLineEdit *>()->setText(QStringLiteral("012.345,6"));
                 t.r->responder(d->windowTitle(), QStringLiteral("&Ok"));
             },
             "43 9D 00 TT TT 02 00 04 00 D2 04 00 00 01 04 00 40 E2 01 00"},
            {"senha de coação", "cmdSetarSenhaCoacao",
             [](TesteComandosGradeServidor &t, QWidget *d) {
                 d->findChild<QLineEdit *>(QStringLiteral("ledtSenhaCoacao"))
                     ->setText(QStringLiteral("65535"));
                 t.r->responder(d->windowTitle(), QStringLiteral("Ok"));
                 // The confirmation opens while the first answer is being given.
                 t.aninhado.responder(d->windowTitle(), QStringLiteral("&Sim"));
             },
             "43 E1 00 TT TT 02 00 04 00 D2 04 00 00 01 02 00 FF FF"},
        };
    }

    void executar(const char *slot,
                  const std::function<void(TesteComandosGradeServidor &, QWidget *)> &responder)
    {
        // Set up before the slot is invoked, because the slot runs synchronously and the answer
        // has to be given while its window is still open.
        enquantoAberto(this, [this, responder](QWidget *w) {
            QVERIFY(w);
            responder(*this, w);
        });
        QVERIFY(QMetaObject::invokeMethod(tabela.get(), slot));
        // An answer left pending means that an expected dialog never appeared.
        QCOMPARE(r->pendentes(), 0);
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_conf->setPermComando(0xFFFFFFFFull);
        for (int i = 0; i < tabelaMonitor::QuantidadeColunas; ++i) {
            caixas.push_back(std::make_unique<QLineEdit>());
            filtros.append(caixas.back().get());
        }
        tabela = std::make_unique<tabelaMonitor>(nullptr, m_conf.get(), &filtros);
        // Connects the grid's requests to the client, so both must already exist.
        ligacoes::pedidos(tabela.get(), m_cliente.data());
        Equipamento e;
        e.placa = QStringLiteral("WIR0001");
        e.modelo = 8;
        dadosVeiculo v = fabricarVeiculo(1234, e);
        m_conf->insVeiculo(v);
        tabela->insVeiculo(v);
        // Makes the vehicle's row current, so the commands target it; its code 1234 is the D2 04
        // in every expected packet.
        tabela->setCurrentCell(tabela->buscarLinhaVeiculo(1234), tabelaMonitor::ColPlaca);
        r = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        // Teardown runs from user to used: the grid goes before the filters it points to, and the
        // client side, whose configuration the grid also holds, goes last.
        r.reset();
        tabela.reset();
        filtros.clear();
        caixas.clear();
        encerrarCliente();
    }

    void bytes_data() { ClienteRequisicoes::linhasDosCasos(casos()); }

    // The request leaves with its bytes and the simulated server accepts it.
    void bytes()
    {
        QFETCH(int, caso);
        const Caso c = casos().at(caso);
        // The spy and the packet count are both taken before the command runs, so a quick reply
        // cannot be missed.
        QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
        const int antes = m_servidor->pacotes().size();
        executar(c.slot, c.responder);
        QVERIFY(m_servidor->esperarPacotes(antes + 1));
        // The ticket is not fixed in the table; it is derived from the command count after
        // sending, the newest command having the number count - 1.
        const uint16_t ticket = uint16_t(m_conf->quantidadeComandos() - 1);
        QByteArray bytesTicket;
        // Low byte first, as on the wire: ticket 258 becomes 02 01.
        bytesTicket.append(char(ticket & 0xFF)).append(char(ticket >> 8));
        const QString textoTicket = comoHexa(bytesTicket);
        const QString esperado
            = QString::fromLatin1(c.esperado).replace(QStringLiteral("TT TT"), textoTicket);
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(m_servidor->pacotes().last())), esperado);
        QTRY_COMPARE(aceito.count(), 1);
        QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), ticket);
    }

    // Masking has no command to send: once confirmed, the operator is told so, and nothing
    // leaves before the next request.
    void mascaramentoAvisado()
    {
        GravadorNotificacoes avisos;
        const int antes = m_servidor->pacotes().size();
        const auto sim = [](TesteComandosGradeServidor &t, QWidget *) {
            t.r->responder(QStringLiteral("Envio de comando"), QStringLiteral("&Sim"));
        };
        executar("cmdMascaramentoEntradas", sim);
        executar("cmdMascaramentoSaidas", sim);
        QCOMPARE(avisos.quantidade(), 2);
        QCOMPARE(avisos.vistas().at(0).titulo, QString::fromUtf8("Comando indisponível"));
        QVERIFY(avisos.vistas().at(0).texto.contains(QString::fromUtf8("Nenhum comando foi "
                                                                       "enviado")));
        // This request acts as a marker: if masking had sent anything, the total would exceed one
        // new packet. The leading bytes then confirm that the packet is this one.
        executar("cmdPausarGprs", sim);
        QVERIFY(m_servidor->esperarPacotes(antes + 1));
        QCOMPARE(m_servidor->pacotes().size(), antes + 1);
        QCOMPARE(simuladorServidor::bytesDe(m_servidor->pacotes().last()).mid(0, 3),
                 hexa("43 0A 00"));
    }
};

VELTO_REGISTRAR_TESTE(TesteComandosGradeServidor)
#include "tst_comandosgradeservidor.moc"
