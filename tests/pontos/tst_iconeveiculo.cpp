/*
 * Runs the icon-colour dialog against a simulated server from end to end. ClienteSimulado supplies
 * the server, the client, the command handler and the store; init() joins the dialog to them, so a
 * press of the button goes out through the client and the answer returns through the command
 * handler to the dialog, which then changes the store. The list is filled in turns of the event
 * loop, so a test waits for the load to end before it reads rows. One server serves the whole
 * class, so packets are counted from a position noted just before the step under test.
 */
#include "comum/comando.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "pontos/veiculosrota.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

// The icon-colour dialog against the simulated server: what it offers, what it sends, and
// when the new colour reaches the store.
class TesteIconeVeiculo : public QObject, private ClienteSimulado
{
    Q_OBJECT

private:
    // Holds a plain pointer to the store of ClienteSimulado, so cleanup() releases it before the
    // client side is shut down.
    std::unique_ptr<frmConfigurarIconeVeiculo> m_janela;
    std::unique_ptr<RespondedorDialogos> m_respondedor;

    QListWidget *lista() const { return m_janela->findChild<QListWidget *>("lstwVeiculos"); }
    QComboBox *combo() const { return m_janela->findChild<QComboBox *>("cmbIcone"); }

    // Returns only when the whole list is in. Reading rows right after carregarVeiculos() could
    // find some or none of them.
    void abrir()
    {
        m_janela->limpar();
        m_janela->carregarVeiculos();
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
    }

    // Compares the plate, which is the text before the first blank: "AAA-1111 - Transportes Lima -
    // Prata" gives "AAA-1111". A plate held by two vehicles selects both rows, one not in the list
    // is passed over in silence, and what was selected before stays selected.
    void escolher(const QStringList &placas)
    {
        for (int i = 0; i < lista()->count(); ++i)
            if (placas.contains(lista()->item(i)->text().section(QLatin1Char(' '), 0, 0)))
                lista()->item(i)->setSelected(true);
    }

    void alterar() { m_janela->findChild<QPushButton *>("btnAlterarIcone")->click(); }

    // 'desde' is the number of packets already logged when the test took its note, which leaves
    // out those of the connection and of earlier tests.
    QList<QJsonObject> pacotesDe(int codigo, int desde) const
    {
        return pacotesDoCodigo(*m_servidor, codigo, desde);
    }

private slots:
    // The server is started once for the class, while the client, the store and the dialog are
    // made anew for each test.
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_conf->insCliente(1, QStringLiteral("Transportes Lima"), QString(), QString());
        m_conf->insVeiculo(veiculoDeTeste(11, QStringLiteral("AAA-1111"), 0, 0));
        m_conf->insVeiculo(veiculoDeTeste(12, QStringLiteral("BBB-2222"), 0, 0));
        m_conf->insVeiculo(veiculoDeTeste(13, QStringLiteral("CCC-3333"), 0, 0));
        // The last argument is the client, and 77 is not in the store. This vehicle tests the
        // empty client name in the list.
        m_conf->insVeiculo(veiculoDeTeste(14, QStringLiteral("DDD-4444"), 0, 0, 77));
        m_janela = std::make_unique<frmConfigurarIconeVeiculo>(nullptr, m_conf.get());
        // The dialog knows neither the network nor the command handler. These two links are its
        // way out and back: without the first no request leaves, without the second the success
        // message and the new colours never come.
        QObject::connect(m_janela.get(), &frmConfigurarIconeVeiculo::configurarCorIconeVeiculos,
                         m_cliente.data(), &tcpClient::configurarCorIconeVeiculos);
        QObject::connect(m_comandos.get(), &comandos::configurarCorIconeVeiculosOk, m_janela.get(),
                         &frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk);
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        m_respondedor.reset();
        m_janela.reset();
        encerrarCliente();
    }

    void coresNaOrdemDoCombo()
    {
        const QStringList nomes{"Selecione...", "Amarelo", "Azul",  "Branco",  "Cian",  "Cinza",
                                "Laranja",      "Marrom",  "Preto", "Violeta", "Verde", "Vermelho"};
        // The colours follow the alphabet, not their codes: row 1 is 10 and row 6 is 0. The code
        // must therefore come from the data of the entry, never from its row. -1 marks the first
        // entry, which is no colour.
        const QList<int> cores{-1, 10, 2, 9, 4, 5, 0, 3, 1, 7, 6, 8};
        QCOMPARE(combo()->count(), nomes.size());
        for (int i = 0; i < nomes.size(); ++i) {
            QCOMPARE(combo()->itemText(i), nomes.at(i));
            const QVariant dado = combo()->itemData(i);
            // A missing value converts to 0, which is the code of "Laranja", so isValid() has to
            // be asked before toInt().
            QCOMPARE(dado.isValid() ? dado.toInt() : -1, cores.at(i));
            QCOMPARE(combo()->itemIcon(i).isNull(), i == 0);
        }
        // The codes end at 10, so 11 is the first without an icon, and the answer is an empty
        // name.
        QCOMPARE(frmConfigurarIconeVeiculo::iconeDaCor(11), QString());
    }

    // Each entry: plate, client, colour text; a client not stored leaves its place empty.
    // Filters narrow one another over plate, client and colour, whatever the case.
    void listaEFiltros()
    {
        abrir();
        QCOMPARE(lista()->count(), 4);
        QCOMPARE(lista()->item(0)->text(), QStringLiteral("AAA-1111 - Transportes Lima - Prata"));
        QCOMPARE(lista()->item(3)->text(), QStringLiteral("DDD-4444 -  - Prata"));
        QCOMPARE(lista()->item(0)->data(Qt::UserRole).toUInt(), 11u);
        auto *texto = m_janela->findChild<QLineEdit *>("ledtTexto");
        texto->setText(QStringLiteral("lima"));
        m_janela->findChild<QToolButton *>("tbtnFiltrar")->click();
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        // Vehicle 14 drops out because its client name is empty. The lower-case "lima" still finds
        // "Transportes Lima" in the other three.
        QCOMPARE(lista()->count(), 3);
        texto->setText(QStringLiteral("bbb"));
        m_janela->findChild<QToolButton *>("tbtnFiltrar")->click();
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(lista()->count(), 1);
        // Clearing brings back the rows the filters took out and empties the text field too.
        m_janela->findChild<QToolButton *>("tbtnFiltroLimpar")->click();
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(lista()->count(), 4);
        QVERIFY(texto->text().isEmpty());
    }

    void semCorOuSemVeiculo()
    {
        abrir();
        // Connecting has already put packets in the log, so a refusal is shown by an unchanged
        // count and not by an empty log.
        const int antes = m_servidor->pacotes().size();
        escolher({"AAA-1111"});
        // Each answer is set up before its click, as the message is raised within the click. First
        // there is a vehicle without a colour, then a colour without a vehicle.
        m_respondedor->responder(QString::fromUtf8("Configurar ícone veículo"), "OK");
        alterar();
        combo()->setCurrentIndex(1);
        lista()->clearSelection();
        m_respondedor->responder(QString::fromUtf8("Configurar ícone veículo"), "OK");
        alterar();
        QCOMPARE(m_respondedor->vistos().size(), 2);
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 QString::fromUtf8("é necessário selecionar um ícone!"));
        QCOMPARE(m_respondedor->vistos().at(1).texto,
                 QString::fromUtf8("é necessário selecionar um ou mais veículos!"));
        QCOMPARE(m_servidor->pacotes().size(), antes);
    }

    // One request for the three vehicles; the colour is stored once the server takes it.
    void tresVeiculosNumPedido()
    {
        abrir();
        const int antes = m_servidor->pacotes().size();
        escolher({"AAA-1111", "BBB-2222", "CCC-3333"});
        // Row 1 holds colour 10, the value expected in the store at the end.
        combo()->setCurrentIndex(1);
        QSignalSpy redesenho(m_conf.get(), &cliConf::sigInsVeiculo_posicao);
        alterar();
        // The click has returned but the event loop has not run, so no answer can have arrived.
        // The store must be untouched here, while the form is already cleared for the next choice.
        QCOMPARE(redesenho.count(), 0);
        QCOMPARE(int(m_conf->getVeiculo(11).getCorIcone()), 0);
        QCOMPARE(combo()->currentIndex(), 0);
        QCOMPARE(lista()->selectedItems().size(), 0);
        // It is early enough to set this up after the click: the success message waits for the
        // server's answer, which is handled only once the next line runs the event loop.
        m_respondedor->responder(QString::fromUtf8("Configurar ícone veículo"), "OK");
        QTRY_COMPARE_WITH_TIMEOUT(m_respondedor->vistos().size(), 1, ESPERA_MS);
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 QString::fromUtf8("ícone(s) alterado(s) com sucesso!"));
        const QList<QJsonObject> pedidos = pacotesDe(Comando::ConfigurarCorIconeVeiculos, antes);
        QCOMPARE(pedidos.size(), 1);
        // The ticket is not known beforehand, so it is read from the packet and put into the
        // expected bytes, low byte first: 0x0102 would be written 02 01.
        const auto ticket = uint16_t(pedidos.at(0).value("ticket").toInt());
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(pedidos.at(0))),
                 comoHexa(hexa("43 12 01") + QByteArray(1, char(ticket & 0xFF))
                          + QByteArray(1, char(ticket >> 8))
                          + hexa("02 00 01 00 0A 01 1E 00 01 00 02 00 03 00"
                                 " 01 00 04 00 0B 00 00 00 01 00 04 00 0C 00 00 00"
                                 " 01 00 04 00 0D 00 00 00")));
        // The store tells of each vehicle on its own, so one request for three gives three
        // signals. Vehicle 14 was not selected and keeps colour 0.
        QCOMPARE(redesenho.count(), 3);
        for (uint32_t veioid : {11u, 12u, 13u})
            QCOMPARE(int(m_conf->getVeiculo(veioid).getCorIcone()), 10);
        QCOMPARE(int(m_conf->getVeiculo(14).getCorIcone()), 0);
    }

    // A refused request leaves the colours as they were.
    void recusaNaoMudaACor()
    {
        // The rule must be in place before the request is sent. It makes the server answer this
        // one command with a refusal.
        QVERIFY(m_servidor->regra(Comando::ConfigurarCorIconeVeiculos,
                                  {{"tipo", "recusar"}, {"texto", "Ocupado"}}));
        abrir();
        escolher({"AAA-1111"});
        combo()->setCurrentIndex(11);
        QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
        alterar();
        // Waiting for the refusal gives the two checks after it their meaning. Before the answer
        // the colour would be 0 in any case.
        QVERIFY(recusado.wait(ESPERA_MS));
        QCOMPARE(int(m_conf->getVeiculo(11).getCorIcone()), 0);
        QVERIFY(m_respondedor->vistos().isEmpty());
    }

    // A reload lays the list in afresh and lets the rows before go in later turns, not in its
    // own (a fleet at the cap held the loop 79-84 ms freeing them).
    void recargaLiberaAsLinhasDepois()
    {
        // One transaction for all the inserts. Outside one, SQLite commits each statement by
        // itself, which would make 200 of them slow.
        m_conf->openSqliteTransaction();
        for (uint32_t i = 100; i < 300; ++i)
            m_conf->insVeiculo(veiculoDeTeste(i, QStringLiteral("V-%1").arg(i), 0, 0));
        m_conf->commitSqliteTransaction();
        abrir();
        QCOMPARE(lista()->count(), 204);
        auto *carga = m_janela->findChild<CargaEmTurnos *>();
        m_janela->carregarVeiculos();
        // Asked in the same turn as the reload, before any event runs: the old rows must still be
        // waiting to be freed. If they had been freed within the call, this would be false.
        QVERIFY(carga->descartando());
        // Loading and discarding end separately, so both are awaited. The count is then 204 again,
        // the 4 of init() and the 200 added here, with none of the old rows left among them.
        QTRY_VERIFY(cargaConcluida(m_janela.get()) && !carga->descartando());
        QCOMPARE(lista()->count(), 204);
        QCOMPARE(lista()->item(0)->text(), QStringLiteral("AAA-1111 - Transportes Lima - Prata"));
    }

    // A filter over a long list keeps the rows it keeps as they were (order, ties, icons, the
    // operator's choice) and takes the others out at once: taken out one by one, each told to
    // the view, a fleet at the cap held the loop.
    void filtroNaoTiraLinhaPorLinha()
    {
        m_conf->openSqliteTransaction();
        for (uint32_t i = 100; i < 2100; ++i)
            m_conf->insVeiculo(veiculoDeTeste(i, QStringLiteral("F-%1").arg(i), 0, 0, 1,
                                              QStringLiteral("Grupo"), QStringLiteral("Frota")));
        // Tied texts: the same plate, client and colour.
        m_conf->insVeiculo(veiculoDeTeste(5001, QStringLiteral("F-1TIE"), 0, 0));
        m_conf->insVeiculo(veiculoDeTeste(5002, QStringLiteral("F-1TIE"), 0, 0));
        m_conf->commitSqliteTransaction();
        abrir();
        const auto linhas = [this] {
            QList<QPair<QString, uint32_t>> l;
            for (int i = 0; i < lista()->count(); ++i)
                l.append({lista()->item(i)->text(), lista()->item(i)->data(Qt::UserRole).toUInt()});
            return l;
        };
        // Taken from the list as it stood before the filter, so it fixes the order too. "f-1"
        // keeps F-100 to F-199, F-1000 to F-1999 and the two tied rows, 1,102 of 2,006.
        QList<QPair<QString, uint32_t>> esperadas;
        for (const auto &l : linhas())
            if (l.first.contains(QStringLiteral("f-1"), Qt::CaseInsensitive))
                esperadas.append(l);
        QVERIFY(esperadas.size() > 1000 && esperadas.size() < lista()->count());
        // F-200 is chosen although the filter takes it out. The selection afterwards must be the
        // other two plates, which are three rows.
        escolher({"F-1500", "F-1TIE", "F-200"});
        QSignalSpy tiradas(lista()->model(), &QAbstractItemModel::rowsRemoved);

        m_janela->findChild<QLineEdit *>("ledtTexto")->setText(QStringLiteral("f-1"));
        m_janela->findChild<QToolButton *>("tbtnFiltrar")->click();
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        // The view is told of removals once at most. Removal row by row would give about 900
        // signals.
        QVERIFY2(tiradas.size() <= 1, qPrintable(QString::number(tiradas.size())));
        QCOMPARE(linhas(), esperadas);
        QStringList escolhidas;
        for (const QListWidgetItem *item : lista()->selectedItems())
            escolhidas << QString::number(item->data(Qt::UserRole).toUInt());
        escolhidas.sort();
        QCOMPARE(escolhidas, (QStringList{"1500", "5001", "5002"}));
        for (int i = 0; i < lista()->count(); ++i)
            QVERIFY(!lista()->item(i)->icon().isNull());

        // A second filter narrows the first; one that takes nothing out leaves the list alone.
        m_janela->findChild<QLineEdit *>("ledtTexto")->setText(QStringLiteral("TIE"));
        m_janela->findChild<QToolButton *>("tbtnFiltrar")->click();
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QList<QPair<QString, uint32_t>> empatadas;
        for (const auto &l : qAsConst(esperadas))
            if (l.first.contains(QStringLiteral("tie"), Qt::CaseInsensitive))
                empatadas.append(l);
        QCOMPARE(empatadas.size(), 2);
        QCOMPARE(linhas(), empatadas);
        // The address of the row serves as its identity: a list built again would hold new items,
        // even with the same texts.
        const QListWidgetItem *primeira = lista()->item(0);
        m_janela->findChild<QToolButton *>("tbtnFiltrar")->click();
        // Checked without waiting: when no row has to go, the filter must be finished by the time
        // the click returns.
        QVERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(lista()->item(0), primeira);
    }

    // Another window's acceptance of the same code is not this dialog's business.
    void respostaDeOutroPedido()
    {
        QObject outro;
        QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
        // Sent straight through the client in the name of another object, for a vehicle that this
        // test's store holds. The dialog is linked to the same command handler, so only the sender
        // of the request tells it apart.
        m_cliente->configurarCorIconeVeiculos(&outro, 3, {11});
        // The server did accept, so the missing message and the unchanged colour come from the
        // dialog leaving the answer alone, not from the answer being late.
        QVERIFY(aceito.wait(ESPERA_MS));
        QVERIFY(m_respondedor->vistos().isEmpty());
        QCOMPARE(int(m_conf->getVeiculo(11).getCorIcone()), 0);
    }
};

// A class with Q_OBJECT declared in a .cpp file needs its generated .moc file included after it,
// or its slots would not link.
VELTO_REGISTRAR_TESTE(TesteIconeVeiculo)

#include "tst_iconeveiculo.moc"
