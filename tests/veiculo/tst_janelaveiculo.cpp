/*
 * Fills the vehicle window from vehicles and positions placed in a session store and checks the
 * fields, labels, pictures and tabs that result. Most tests use a local session and call the
 * window's methods directly, playing the server by creating a command with novoComando and passing
 * its ticket to the answer method; one test goes through the simulated server. Data must be stored
 * before mostrarVeiculo reads it, whose last argument is true for a new opening and false for a
 * refresh. Several tests reuse one window for a second vehicle, so that leftovers of the first
 * would show.
 */
#include "suporte/executor.h"

#include "principal/frmmain_ligacoes.h"
#include "protocolo/clientesimulado.h"
#include "sessao/sessaocomloja.h"
#include "suporte/gravadornotificacoes.h"
#include "veiculo/frmveiculo.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace {

// What a test position varies; the rest holds ordinary readings.
struct Leitura
{
    // 0 is an ordinary position, 1 came by satellite with its readings intact, and 2 is the
    // reduced message whose measured fields are blanked.
    uint8_t satelite = 0;
    // The sign does not matter when the name is looked up: -5 finds point 5. 0 stands for no
    // nearby point.
    int32_t pontoCodigo = 0;
    // Metres, shown as kilometres: 1250 becomes 1.25 km.
    uint32_t pontoDistancia = 0;
    // Degrees, shown as a compass direction: 45 becomes NE.
    uint16_t pontoGraus = 0;
    // With 0 the driver field reads as not logged in; another value makes the window ask for the
    // driver's name.
    uint32_t motorista = 0;
    // Signed on purpose: a reading may carry the device code negated, as -50 does for device 50.
    std::array<int16_t, 12> sensores{};
};

// The fixed readings at the end are picked to reach different display cases: temperatures 20.0,
// -40.01 and -125.0 give a value, ERROR and N/A, while humidities 50.0, 0.0 and 100.0 give a
// value, ERROR and the highest value still accepted. Changing one of them changes what
// mensagemSatelite expects.
dadosVeiculo_posicao posicao(uint32_t veioid, const Leitura &l = {})
{
    const auto &s = l.sensores;
    return dadosVeiculo_posicao(
        veioid, QStringLiteral("2024-05-06 07:08:09"), 80, 1, 0, 0, -23.5, -46.25,
        QStringLiteral("Brasil"), QStringLiteral("SP"), QStringLiteral("Campinas"),
        QStringLiteral("Rua A"), QStringLiteral("Centro"), 10, l.satelite, 0, QString(), s[0], s[1],
        s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], 0, 0, 0, 0, 0, 0, 0, 0, 1,
        QStringLiteral("1000"), 125, QStringLiteral("1500"), QStringLiteral("10"),
        QStringLiteral("   "), QStringLiteral("12"), l.pontoCodigo, l.pontoDistancia, l.pontoGraus,
        l.motorista, QStringLiteral("1"), QStringLiteral("12.5"), 20.0, -40.01, -125.0, 50.0, 0.0,
        100.0);
}

// The widgets that configuration mode hides.
const char *const CAMPOS_CONFIGURACAO[] = {"lblAd1",
                                           "lblAd2",
                                           "lblAd3",
                                           "ledtAd1Valor",
                                           "ledtAd2Valor",
                                           "ledtAd3Valor",
                                           "ledtTd1Valor",
                                           "ledtTd2Valor",
                                           "ledtTd3Valor",
                                           "ledtUm1Valor",
                                           "ledtUm2Valor",
                                           "ledtUm3Valor",
                                           "groupBox_5",
                                           "lblMotorista",
                                           "ledtMotorista",
                                           "lblVelocidade",
                                           "lblHodometro",
                                           "lblRpm",
                                           "lblBateria",
                                           "lblHorimetro",
                                           "ledtVelocidade",
                                           "ledtHodometro",
                                           "ledtRpm",
                                           "ledtBateria",
                                           "ledtHorimetro",
                                           "lblIgnicao",
                                           "lblBloqueio",
                                           "lblGps",
                                           "lblSatelite",
                                           "lblOperacao",
                                           "lblPixmapIgnicao",
                                           "lblPixmapBloqueio",
                                           "lblPixmapGps",
                                           "lblPixmapSatelite",
                                           "lblPixmapOperacao",
                                           "lblPixmapPanico",
                                           "lblPixmapPanicoTeste",
                                           "lblPanico",
                                           "lblPanicoTeste"};

// The fourteen fields that a reduced satellite message replaces with two dashes. Configuration
// mode hides them as well, so a new measured field belongs in both lists.
const char *const CAMPOS_MEDIDOS[]
    = {"ledtVelocidade", "ledtHodometro", "ledtRpm",      "ledtBateria",  "ledtHorimetro",
       "ledtAd1Valor",   "ledtAd2Valor",  "ledtAd3Valor", "ledtTd1Valor", "ledtTd2Valor",
       "ledtTd3Valor",   "ledtUm1Valor",  "ledtUm2Valor", "ledtUm3Valor"};

} // namespace

// The vehicle window filled from the store of a session, and opened and refreshed through the
// simulated server.
class TstJanelaVeiculo : public QObject, public ClienteSimulado
{
    Q_OBJECT

    QString texto(QWidget &janela, const char *nome)
    {
        auto *campo = janela.findChild<QLineEdit *>(QLatin1String(nome));
        // A missing field yields a text of its own and not an empty one, so a check that expects
        // an empty field cannot pass because the widget was renamed.
        return campo ? campo->text() : QStringLiteral("<none>");
    }

    // Searches by type alone, which relies on the window holding a single tab widget.
    QTabWidget *abas(QWidget &janela) { return janela.findChild<QTabWidget *>(); }

    bool abaHabilitada(QWidget &janela, const char *pagina)
    {
        QTabWidget *a = abas(janela);
        const int i = a->indexOf(janela.findChild<QWidget *>(QLatin1String(pagina)));
        // A page taken out of the tab widget has index -1 and so counts as disabled, which lets
        // the tests treat removed and disabled pages alike.
        return i >= 0 && a->isTabEnabled(i);
    }

    // The window needs both halves under the same id: the vehicle gives equipment and plate, the
    // position gives readings. Calling this again before the next mostrarVeiculo is how a test
    // gives the window another vehicle to show.
    void guardar(cliConf &conf, uint32_t veioid, const Equipamento &e, const Leitura &l = {})
    {
        conf.insVeiculo(fabricarVeiculo(veioid, e));
        conf.insVeiculo_posicao(posicao(veioid, l));
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }
    // Runs after each test, including those that never connect a client, so it has to cope with
    // having nothing to close.
    void cleanup() { encerrarCliente(); }

    // The grid asks through the session model; the answer opens the window on the vehicle,
    // and a new position of that vehicle asks again in the window's own name.
    void aberturaEAtualizacao()
    {
        conectarCliente();
        m_conf->setPermVisualizacao(0x20);
        Equipamento e;
        e.placa = QStringLiteral("ABC-1234");
        e.modelo = 1;
        guardar(*m_conf, 7, e);
        // Vehicle 8 is stored too, so that its position is ignored below for not being the one
        // shown, and not for being unknown.
        guardar(*m_conf, 8, Equipamento());
        frmVeiculo janela(nullptr, m_conf.get());
        ligacoes::pedidos(m_conf.get(), m_cliente.data());
        ligacoes::pedidos(&janela, m_cliente.data());
        ligacoes::respostas(m_comandos.get(), &janela);
        // The same answer reaches both the window and the session, and the ticket's requester
        // decides which of them acts. For its own request the session emits sigMostrarVeiculo,
        // which is what opens the window.
        connect(m_comandos.get(), &comandos::getDispositivosInibidosOk, m_conf.get(),
                &cliConf::getDispositivosInibidosOk);
        connect(m_conf.get(), &cliConf::sigMostrarVeiculo, &janela,
                [&janela](uint32_t veioid, QList<uint32_t> dispositivos) {
                    // Accepting first ends whatever the window was showing, free text included,
                    // before the vehicle is filled in as a new opening.
                    janela.accept();
                    janela.mostrarVeiculo(veioid, dispositivos, true);
                });
        // Attached after the other receivers: Qt calls slots in the order they were connected, so
        // with direct connections a higher count means the window and the session have already
        // handled the answer.
        QSignalSpy respostas(m_comandos.get(), &comandos::getDispositivosInibidosOk);

        m_conf->getDispositivosInibidos(7);
        const stComando pedido = m_conf->getComando(uint16_t(m_conf->quantidadeComandos() - 1));
        QCOMPARE(pedido.nrComando, int(Comando::GetDispositivosInibidos));
        // The requester is the session although the window will show the result; compare the
        // refresh further down, where the window itself is the requester.
        QCOMPARE(pedido.solicitante, static_cast<QObject *>(m_conf.get()));
        QTRY_VERIFY(janela.isVisible());
        QCOMPARE(janela.windowTitle(), QStringLiteral("ABC-1234"));
        QCOMPARE(texto(janela, "ledtPlaca"), QStringLiteral("ABC-1234"));

        QSignalSpy pedidos(&janela, &frmVeiculo::getDispositivosInibidos);
        janela.insVeiculo_posicao(posicao(8));
        QCOMPARE(pedidos.count(), 0);

        // Leaves the first tab on purpose: a refresh that behaved like an opening would go back to
        // index 0 and be caught below.
        abas(janela)->setCurrentIndex(1);
        // Taken before the position is delivered, so the answer to that refresh is the one that
        // raises the count.
        const int antes = respostas.count();
        janela.insVeiculo_posicao(posicao(7));
        QCOMPARE(pedidos.count(), 1);
        const stComando proprio = m_conf->getComando(uint16_t(m_conf->quantidadeComandos() - 1));
        QCOMPARE(proprio.nrComando, int(Comando::GetDispositivosInibidos));
        QCOMPARE(proprio.solicitante, static_cast<QObject *>(&janela));
        QTRY_VERIFY(respostas.count() > antes);
        // A refresh keeps the tab the operator is on.
        QVERIFY(janela.isVisible());
        QCOMPARE(abas(janela)->currentIndex(), 1);

        // Closed while a refresh is on its way: the late answer leaves it closed, and no
        // later position asks again.
        janela.insVeiculo_posicao(posicao(7));
        QCOMPARE(pedidos.count(), 2);
        const int enviadas = respostas.count();
        janela.close();
        // Waiting for the answer gives the next check its meaning: before it arrives, the window
        // would be closed simply because nothing had tried to fill it.
        QTRY_VERIFY(respostas.count() > enviadas);
        QVERIFY(!janela.isVisible());
        janela.insVeiculo_posicao(posicao(7));
        QCOMPARE(pedidos.count(), 2);
    }

    // A reduced satellite message has no measured values and says so in the group's title;
    // the next ordinary position brings the normal title back.
    void mensagemSatelite()
    {
        SessaoComLoja sessao;
        Leitura reduzida;
        reduzida.satelite = 2;
        guardar(sessao.conf, 1, Equipamento(), reduzida);
        guardar(sessao.conf, 2, Equipamento());
        frmVeiculo janela(nullptr, &sessao.conf);
        auto *grupo = janela.findChild<QGroupBox *>(QStringLiteral("groupBox"));

        janela.mostrarVeiculo(1, {}, true);
        // The stored position does hold ordinary readings, such as 80 for the speed, so the dashes
        // come from the message kind and not from absent data.
        for (const char *nome : CAMPOS_MEDIDOS)
            QCOMPARE(texto(janela, nome), QStringLiteral("- -"));
        QCOMPARE(grupo->title(),
                 QString::fromUtf8("Dados do veículo - inf. reduzida / Mensagem via Satélite"));
        QVERIFY(grupo->styleSheet().contains(QStringLiteral("color:red")));

        // The same window goes on to an ordinary vehicle, so the red style and the long title have
        // to be undone by the filling itself.
        janela.mostrarVeiculo(2, {}, true);
        QCOMPARE(grupo->title(), QString::fromUtf8("Dados do veículo"));
        QVERIFY(grupo->styleSheet().isEmpty());
        QCOMPARE(texto(janela, "ledtVelocidade"), QStringLiteral("80 km/h"));
        // The expected number is read from the store, so this line fixes the unit and the source
        // but not how the odometer text is kept.
        QCOMPARE(texto(janela, "ledtHodometro"),
                 sessao.conf.getVeiculo_posicao(2).getHodometro() + QStringLiteral(" km"));
        QCOMPARE(texto(janela, "ledtBateria"), QStringLiteral("12.5 V"));
        QCOMPARE(texto(janela, "ledtHorimetro"), QStringLiteral("2 h 5 m"));
        // A reading made only of blanks leaves the field empty.
        QCOMPARE(texto(janela, "ledtAd2Valor"), QString());
        // -40.01 falls just under the -40 minimum and is an error, while -125.0 in the next field
        // means that there is no probe.
        QCOMPARE(texto(janela, "ledtTd2Valor"), QStringLiteral("ERROR"));
        QCOMPARE(texto(janela, "ledtTd3Valor"), QStringLiteral("N/A"));
        QCOMPARE(texto(janela, "ledtUm2Valor"), QStringLiteral("ERROR"));
        QCOMPARE(texto(janela, "ledtUm3Valor"), QStringLiteral("100.0"));
        QCOMPARE(texto(janela, "ledtMotorista"), QString::fromUtf8("Não logado"));
    }

    void modeloEquipamento()
    {
        SessaoComLoja sessao;
        Equipamento sat;
        sat.modelo = 1;
        // Class 108 refines the name of model 1. For the trailer below, class 106 replaces the
        // model's name altogether, whatever the model.
        sat.classe = 108;
        guardar(sessao.conf, 1, sat);
        Equipamento carreta;
        carreta.modelo = 3;
        carreta.classe = 106;
        guardar(sessao.conf, 2, carreta);
        Equipamento semNome;
        semNome.modelo = 7;
        guardar(sessao.conf, 3, semNome);
        frmVeiculo janela(nullptr, &sessao.conf);
        janela.mostrarVeiculo(1, {}, true);
        QCOMPARE(texto(janela, "ledtEqModelo"), QStringLiteral("BRAMOLIX LIGHT SAT"));
        janela.mostrarVeiculo(2, {}, true);
        QCOMPARE(texto(janela, "ledtEqModelo"), QStringLiteral("CARRETA"));
        janela.mostrarVeiculo(3, {}, true);
        // The empty result must overwrite the name left by the trailer shown just before.
        QCOMPARE(texto(janela, "ledtEqModelo"), QString());
    }

    void limiteTextoLivre_data()
    {
        QTest::addColumn<int>("serial0");
        QTest::addColumn<int>("serial1");
        QTest::addColumn<int>("limite");
        QTest::newRow("235") << 235 << 0 << 160;
        // The device is found on the second port here and on the first in the row above, so both
        // ports are searched.
        QTest::newRow("224") << 0 << 224 << 900;
        QTest::newRow("202") << 202 << 0 << 230;
        // Without a known device on either port the limit falls back to 125 characters.
        QTest::newRow("nenhum") << 0 << 0 << 125;
        // With both devices present 235 wins although it sits on the second port: the limit is 160
        // and not the 900 of device 224. Priority goes by device, not by port.
        QTest::newRow("235 e 224") << 224 << 235 << 160;
    }

    void limiteTextoLivre()
    {
        QFETCH(int, serial0);
        QFETCH(int, serial1);
        QFETCH(int, limite);
        SessaoComLoja sessao;
        Equipamento e;
        e.serial0 = uint8_t(serial0);
        e.serial1 = uint8_t(serial1);
        guardar(sessao.conf, 4, e);
        frmVeiculo janela(nullptr, &sessao.conf);
        // Connected before the opening, because the signal is sent while the vehicle is being
        // filled in; attached later, the spy would count nothing.
        QSignalSpy panico(&janela, &frmVeiculo::atuPanicoTeste);
        janela.mostrarVeiculo(4, {}, true);
        QCOMPARE(int(janela.getLimiteCaracteres()), limite);
        QCOMPARE(panico.count(), 1);
    }

    void pontoReferenciaProximo_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        // Point 5 is the one with a name in the store, and 1250 metres at 45 degrees read as 1.25
        // km NE.
        QTest::newRow("conhecido") << 5 << "1.25 km NE de Base Norte";
        QTest::newRow("negativo") << -5 << "1.25 km NE de Base Norte";
        // The position carries a distance and a direction here too, but without a name for point 9
        // the whole text stays empty.
        QTest::newRow("desconhecido") << 9 << "";
        QTest::newRow("nenhum") << 0 << "";
        // The smallest 32-bit integer has no positive counterpart in the same type, so dropping
        // its sign there would overflow. It has to end as an unknown point with an empty text.
        QTest::newRow("menor inteiro") << int(std::numeric_limits<int32_t>::min()) << "";
    }

    void pontoReferenciaProximo()
    {
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        SessaoComLoja sessao;
        sessao.conf.setNomePontoReferencia(5, QStringLiteral("Base Norte"));
        Leitura l;
        l.pontoCodigo = codigo;
        l.pontoDistancia = 1250;
        l.pontoGraus = 45;
        guardar(sessao.conf, 6, Equipamento(), l);
        frmVeiculo janela(nullptr, &sessao.conf);
        janela.mostrarVeiculo(6, {}, true);
        // The column variable texto hides the method of the same name, hence the explicit this.
        QCOMPARE(this->texto(janela, "ledtReferencia"), texto);
    }

    // An inhibited sensor says so whatever the sign of its reading.
    void sensorInibido()
    {
        SessaoComLoja sessao;
        sessao.conf.insAtuador(dadosAtuador(50, QStringLiteral("Porta"), 1, 1));
        Equipamento e;
        e.sensores[0] = 50;
        e.sensores[1] = 50;
        Leitura l;
        l.sensores[0] = -50;
        l.sensores[1] = 0;
        guardar(sessao.conf, 3, e, l);
        frmVeiculo janela(nullptr, &sessao.conf);
        // Both sensors hold device 50 and that device is inhibited, yet only sensor 1 gets the
        // mark, because its reading is -50. Sensor 2 reads 0 and keeps the plain name.
        janela.mostrarVeiculo(3, {50}, true);
        auto *sensor1 = janela.findChild<QLabel *>(QStringLiteral("lblSensor1"));
        QCOMPARE(sensor1->text(), QStringLiteral("Porta (inibido)"));
        QVERIFY(!sensor1->isHidden());
        QCOMPARE(janela.findChild<QLabel *>(QStringLiteral("lblSensor2"))->text(),
                 QStringLiteral("Porta"));
        // No device is set for sensors 3 and 4, so no name from the first two may appear in them.
        QVERIFY(janela.findChild<QLabel *>(QStringLiteral("lblSensor3"))->text().isEmpty());
        QVERIFY(janela.findChild<QLabel *>(QStringLiteral("lblSensor4"))->isHidden());
    }

    void modoConfiguracao()
    {
        SessaoComLoja sessao;
        sessao.conf.setPermVisualizacao(0x20);
        Equipamento e;
        // Model, serial device and permission are chosen so that an ordinary login has the five
        // tabs checked at the end enabled; what is disabled before that comes from the
        // administrator login alone.
        e.modelo = 1;
        e.serial0 = 235;
        guardar(sessao.conf, 2, e);
        frmVeiculo janela(nullptr, &sessao.conf);

        // The login kind is read at each filling, so switching it and showing the vehicle again is
        // enough; the window need not be rebuilt.
        sessao.conf.setLoginAdministrador(true);
        janela.mostrarVeiculo(2, {}, true);
        QVERIFY(abas(janela)->isTabEnabled(0));
        // Starts at 1 because the vehicle data tab is the one that stays usable in configuration
        // mode.
        for (int i = 1; i < abas(janela)->count(); ++i)
            QVERIFY(!abas(janela)->isTabEnabled(i));
        // Fixes the length of the list, so that an entry dropped by mistake does not quietly
        // shrink what the loops below cover.
        QCOMPARE(int(std::size(CAMPOS_CONFIGURACAO)), 39);
        for (const char *nome : CAMPOS_CONFIGURACAO)
            QVERIFY2(janela.findChild<QWidget *>(QLatin1String(nome))->isHidden(), nome);

        sessao.conf.setLoginAdministrador(false);
        janela.mostrarVeiculo(2, {}, true);
        for (const char *nome : CAMPOS_CONFIGURACAO)
            QVERIFY2(!janela.findChild<QWidget *>(QLatin1String(nome))->isHidden(), nome);
        // The Trakon security page is left out because device 235 selects the ordinary one.
        for (const char *aba :
             {"tabImagem", "tabSegurancaAtuacao", "tabAlertas", "tabTextoLivre", "tabMacros"})
            QVERIFY2(abaHabilitada(janela, aba), aba);
    }

    // Re-enabling the tabs for a new filling does not give a vehicle back the tabs its
    // equipment cannot use.
    void regrasDeAbasPorVeiculo_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("serial");
        QTest::addColumn<quint64>("permissao");
        QTest::addColumn<QStringList>("desabilitadas");
        // Model 3 loses only the picture tab; the security, alert, text and macro tabs stay.
        QTest::newRow("sem camera") << 3 << 0 << 235 << quint64(0x20) << QStringList{"tabImagem"};
        // Class 34 shuts the tabs that send something to the vehicle and keeps pictures and
        // alerts.
        QTest::newRow("classe 34")
            << 1 << 34 << 235 << quint64(0x20)
            << QStringList{"tabSegurancaAtuacao", "tabTextoLivre", "tabMacros"};
        // Same equipment as a fully enabled vehicle but with permission 0, so only the alert tab
        // depends on the 0x20 bit.
        QTest::newRow("sem ocorrencias")
            << 1 << 0 << 235 << quint64(0) << QStringList{"tabAlertas"};
        QTest::newRow("modelo 24")
            << 24 << 0 << 235 << quint64(0x20)
            << QStringList{"tabImagem", "tabSegurancaAtuacao", "tabTextoLivre", "tabMacros"};
    }

    void regrasDeAbasPorVeiculo()
    {
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(int, serial);
        QFETCH(quint64, permissao);
        QFETCH(QStringList, desabilitadas);
        SessaoComLoja sessao;
        sessao.conf.setPermVisualizacao(permissao);
        Equipamento e;
        e.modelo = uint8_t(modelo);
        e.classe = uint8_t(classe);
        e.serial0 = uint8_t(serial);
        guardar(sessao.conf, 5, e);
        frmVeiculo janela(nullptr, &sessao.conf);
        janela.setMostrarTextoLivre(true);
        janela.mostrarVeiculo(5, {}, true);
        // Each page is checked both ways: those listed must be disabled and the others must be
        // enabled, so a rule that reaches too far fails as well.
        for (const char *aba :
             {"tabImagem", "tabSegurancaAtuacao", "tabAlertas", "tabTextoLivre", "tabMacros"})
            QCOMPARE(abaHabilitada(janela, aba), !desabilitadas.contains(QLatin1String(aba)));
        // Free text was asked for and its tab is enabled, yet with no permission the window opens
        // on the data tab.
        if (permissao == 0)
            QCOMPARE(abas(janela)->currentIndex(), 0);
    }

    // The device on the serial ports picks the security tab and the groups on it.
    void abaSeguranca_data()
    {
        QTest::addColumn<int>("serial");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QStringList>("visiveis");
        QTest::addColumn<QStringList>("ocultos");
        // Each keypad line has its own groups: 235 uses grpSenha, 224 the KRV410 ones and 203 the
        // V5T one. The hidden column lists groups of the other lines.
        QTest::newRow("235") << 235 << 3 << "tabSegurancaAtuacao" << QStringList{"grpSenha"}
                             << QStringList{"grpSenha410", "frame", "grpGeraContraSenhaKRV410",
                                            "OperacaoSolicitadaV5T"};
        QTest::newRow("224") << 224 << 3 << "tabSegurancaAtuacao"
                             << QStringList{"grpSenha410", "frame", "grpDadosPosicao",
                                            "grpOpSolicitada"}
                             << QStringList{"grpSenha", "grpMotoristaPadrao",
                                            "OperacaoSolicitadaV5T"};
        QTest::newRow("203") << 203 << 3 << "tabSegurancaAtuacao"
                             << QStringList{"OperacaoSolicitadaV5T"}
                             << QStringList{"grpSenha", "grpOpSolicitada"};
        // Device 202 moves security to the Trakon page by itself; the row below shows that 224
        // does so only on model 22.
        QTest::newRow("202") << 202 << 3 << "tabSegurancaTrakon" << QStringList{} << QStringList{};
        QTest::newRow("224 no HZL745")
            << 224 << 22 << "tabSegurancaTrakon" << QStringList{} << QStringList{};
    }

    void abaSeguranca()
    {
        QFETCH(int, serial);
        QFETCH(int, modelo);
        QFETCH(QString, pagina);
        QFETCH(QStringList, visiveis);
        QFETCH(QStringList, ocultos);
        SessaoComLoja sessao;
        Equipamento e;
        e.serial1 = uint8_t(serial);
        e.modelo = uint8_t(modelo);
        guardar(sessao.conf, 1, e);
        guardar(sessao.conf, 2, Equipamento());
        frmVeiculo janela(nullptr, &sessao.conf);
        janela.mostrarVeiculo(1, {}, true);
        QTabWidget *a = abas(janela);
        // The form is built with seven pages. Showing a vehicle takes out the security page it
        // does not use, which leaves six, and the one kept has to sit at index 2 whichever it is.
        QCOMPARE(a->count(), 6);
        QCOMPARE(a->widget(2)->objectName(), pagina);
        QCOMPARE(a->tabText(2), QString::fromUtf8("Segurança de Atuação"));
        for (const QString &nome : visiveis)
            QVERIFY2(!janela.findChild<QWidget *>(nome)->isHidden(), qPrintable(nome));
        for (const QString &nome : ocultos)
            QVERIFY2(janela.findChild<QWidget *>(nome)->isHidden(), qPrintable(nome));

        // The next vehicle gets the ordinary security tab back in its place.
        janela.mostrarVeiculo(2, {}, true);
        // The ordinary page was out of the tab widget for the Trakon rows, so it has to go back to
        // index 2 and not to the end, where the tabs after it would shift.
        QCOMPARE(a->widget(2)->objectName(), QStringLiteral("tabSegurancaAtuacao"));
        QCOMPARE(a->count(), 6);
    }

    // Whatever the keypad, the security tab shows each group heading once: the groups of another
    // keypad line, or of none, are hidden.
    void abaSegurancaSemTitulosRepetidos_data()
    {
        QTest::addColumn<int>("serial");
        QTest::newRow("offline password") << 235;
        QTest::newRow("KRV410") << 224;
        QTest::newRow("V5T") << 203;
        QTest::newRow("no keypad") << 0;
    }

    void abaSegurancaSemTitulosRepetidos()
    {
        QFETCH(int, serial);
        SessaoComLoja sessao;
        Equipamento e;
        e.serial1 = uint8_t(serial);
        e.modelo = 3;
        guardar(sessao.conf, 1, e);
        frmVeiculo janela(nullptr, &sessao.conf);
        janela.mostrarVeiculo(1, {}, true);
        auto *pagina = janela.findChild<QWidget *>(QStringLiteral("tabSegurancaAtuacao"));
        QVERIFY(pagina);
        QStringList titulos;
        for (const QGroupBox *grupo : pagina->findChildren<QGroupBox *>())
            if (grupo->isVisibleTo(pagina))
                titulos << grupo->title().toLower();
        for (const QString &titulo : qAsConst(titulos))
            QVERIFY2(titulos.count(titulo) == 1, qPrintable(titulos.join(QStringLiteral(", "))));
    }

    void acessorios()
    {
        SessaoComLoja sessao;
        sessao.conf.insAtuador(dadosAtuador(245, QStringLiteral("Teclado"), 1, 1));
        Equipamento e;
        // The keypad on the serial port fills the first accessory and the satellite unit the
        // third; places 2 and 4 stay hidden instead of being closed up.
        e.serial0 = 245;
        e.satelital = 1;
        guardar(sessao.conf, 3, e);
        frmVeiculo janela(nullptr, &sessao.conf);
        auto rotulo = [&janela](const char *nome) {
            return janela.findChild<QLabel *>(QLatin1String(nome));
        };
        janela.mostrarVeiculo(3, {}, true);
        QCOMPARE(rotulo("lblAcessorio1")->text(), QStringLiteral("Teclado"));
        QVERIFY(rotulo("lblAcessorio2")->isHidden());
        QCOMPARE(rotulo("lblAcessorio3")->text(), QStringLiteral("Satelital"));
        QVERIFY(rotulo("lblAcessorio4")->isHidden());

        // Storing the services changes nothing on screen by itself; the labels follow only when
        // the refresh method runs on a visible window.
        sessao.conf.insObrigacaoFinanceira(3, 1712, 1, 1);
        sessao.conf.insObrigacaoFinanceira(3, 7069, 1, 1);
        // A hidden window is not refreshed; a visible one follows the new services.
        janela.hide();
        janela.atualizarAcessoriosObrigacaoFinanceira();
        QCOMPARE(rotulo("lblAcessorio1")->text(), QStringLiteral("Teclado"));
        janela.show();
        janela.atualizarAcessoriosObrigacaoFinanceira();
        QCOMPARE(rotulo("lblAcessorio1")->text(), QStringLiteral("Teclado Inteligente"));
        // The fourth place was hidden at the opening and has to be shown again by the refresh, not
        // just given a text.
        QCOMPARE(rotulo("lblAcessorio4")->text(), QString::fromUtf8("Vídeo Vigilância"));
        QVERIFY(!rotulo("lblAcessorio4")->isHidden());
    }

    // Every terminal or keyboard a serial port may hold has its picture.
    void figurasDosAcessorios()
    {
        SessaoComLoja sessao;
        frmVeiculo janela(nullptr, &sessao.conf);
        const auto *figura = janela.findChild<QLabel *>(QStringLiteral("lblPixmapAcessorio1"));
        for (const uint8_t codigo : {202, 203, 224, 235, 236, 238, 239, 245}) {
            sessao.conf.insAtuador(dadosAtuador(codigo, QStringLiteral("Terminal"), 1, 1));
            Equipamento e;
            e.serial0 = codigo;
            // The device code also serves as vehicle id, so each turn stores and shows a vehicle
            // of its own in the same window.
            guardar(sessao.conf, codigo, e);
            janela.mostrarVeiculo(codigo, {}, true);
            QVERIFY2(!figura->pixmap(Qt::ReturnByValue).isNull(),
                     qPrintable(QString::number(codigo)));
        }
    }

    void abaInicial_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("pagina");
        QTest::newRow("nenhuma") << 0 << ""
                                 << "tabDados";
        // When several tabs are asked for, the order is alerts, pictures, free text, macros; this
        // row and those after it remove one winner at a time.
        QTest::newRow("imagem vence") << 0 << "ITM"
                                      << "tabImagem";
        QTest::newRow("texto vence macros") << 0 << "TM"
                                            << "tabTextoLivre";
        QTest::newRow("macros") << 0 << "M"
                                << "tabMacros";
        QTest::newRow("alertas vence todas") << 0 << "ITMA"
                                             << "tabAlertas";
        // For class 103 a request for pictures or free text is ignored and the window opens on the
        // data tab.
        QTest::newRow("classe 103") << 103 << "IT"
                                    << "tabDados";
        // Class 24 still honours alerts, even with pictures asked for at the same time.
        QTest::newRow("classe 24 alertas") << 24 << "IA"
                                           << "tabAlertas";
    }

    void abaInicial()
    {
        QFETCH(int, classe);
        QFETCH(QString, flags);
        QFETCH(QString, pagina);
        SessaoComLoja sessao;
        // Permission, model and serial device keep the requested tabs enabled, so the rows test
        // the choice of tab and not whether it is available.
        sessao.conf.setPermVisualizacao(0x20);
        Equipamento e;
        e.modelo = 1;
        e.serial0 = 235;
        e.classe = uint8_t(classe);
        guardar(sessao.conf, 9, e);
        frmVeiculo janela(nullptr, &sessao.conf);
        janela.setMostrarImagem(flags.contains('I'));
        janela.setMostrarTextoLivre(flags.contains('T'));
        janela.setMostrarMacros(flags.contains('M'));
        janela.setMostrarAlertas(flags.contains('A'));
        janela.mostrarVeiculo(9, {}, true);
        QCOMPARE(abas(janela)->currentWidget()->objectName(), pagina);
        // The flags last until that one opening.
        janela.mostrarVeiculo(9, {}, true);
        // The first opening uses up the flags, so the same vehicle opened again lands on the data
        // tab.
        QCOMPARE(abas(janela)->currentIndex(), 0);
    }

    // Both security tabs show the map picture of a decoded position, whichever asked.
    void mapaDaSenha()
    {
        SessaoComLoja sessao;
        guardar(sessao.conf, 2, Equipamento());
        frmVeiculo janela(nullptr, &sessao.conf);
        janela.mostrarVeiculo(2, {}, true);
        QPixmap mapa(250, 250);
        mapa.fill(Qt::green);
        // Both tickets carry the same command number and differ only in the requester, so the
        // requester alone decides whether the picture is accepted.
        const uint16_t alheio = sessao.conf.novoComando(386, QVariant(), &sessao.conf);
        janela.getMapaImagemOk(alheio, QStringLiteral("Outra"), QStringLiteral("RJ"), mapa);
        QVERIFY(texto(janela, "edtMunicipioPosicao").isEmpty());

        const uint16_t proprio = sessao.conf.novoComando(386, QVariant(), &janela);
        janela.getMapaImagemOk(proprio, QStringLiteral("Campinas"), QStringLiteral("SP"), mapa);
        QCOMPARE(texto(janela, "edtMunicipioPosicao"), QStringLiteral("Campinas"));
        QCOMPARE(texto(janela, "edtUfPosicao"), QStringLiteral("SP"));
        // The two pages are filled together although only one is in the tab widget at a time; the
        // other still belongs to the window, which is why it can be found by name.
        QCOMPARE(texto(janela, "ledtMunicipioTRAKON"), QStringLiteral("Campinas"));
        QCOMPARE(texto(janela, "ledtUFTRAKON"), QStringLiteral("SP"));
        for (const char *nome : {"lblImagemMapa", "lblMapaTrakon"})
            QCOMPARE(
                janela.findChild<QLabel *>(QLatin1String(nome))->pixmap(Qt::ReturnByValue).size(),
                QSize(250, 250));
        // A missing connection ends the attach answer without a request.
        const uint16_t anexo = sessao.conf.novoComando(85, QVariant(), &janela);
        janela.reportOk(anexo, nullptr);
    }

    // The status lights and the block output follow the position; a reduced satellite message
    // shows "no information" instead.
    void figuras_data()
    {
        QTest::addColumn<int>("satelite");
        QTest::addColumn<int>("mpba");
        QTest::addColumn<bool>("configuracao");
        QTest::addColumn<QString>("ignicao");
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("normal") << 0 << 0 << false << "ativado.png"
                                << "-234.png"
                                << "Bloqueio";
        // Satellite value 1 keeps the ordinary pictures. The changed label comes from mpba, which
        // marks the block as progressive.
        QTest::newRow("progressivo") << 1 << 1 << false << "ativado.png"
                                     << "-234.png"
                                     << "Bloqueio progressivo";
        // Value 2 replaces both ignition and block pictures, but the satellite light stays on, as
        // it does for any value other than 0.
        QTest::newRow("reduzida") << 2 << 0 << false << "0.png"
                                  << "0.png"
                                  << "Bloqueio";
        // Configuration mode blanks only the output picture; the ignition picture is still set
        // from the position.
        QTest::newRow("configuracao") << 0 << 0 << true << "ativado.png"
                                      << "0.png"
                                      << "Bloqueio";
    }

    void figuras()
    {
        QFETCH(int, satelite);
        QFETCH(int, mpba);
        QFETCH(bool, configuracao);
        QFETCH(QString, ignicao);
        QFETCH(QString, saida);
        QFETCH(QString, rotulo);
        SessaoComLoja sessao;
        // Set before the vehicle is shown, since the filling reads it.
        sessao.conf.setLoginAdministrador(configuracao);
        // The block output is on port 1 or is progressive.
        const dadosVeiculo base = fabricarVeiculo(4);
        // Plate, make and the other identity fields are copied from an ordinary vehicle. The rest
        // is written out in constructor order so that the output port and mpba can be set, which
        // makes the position of each number matter.
        sessao.conf.insVeiculo(dadosVeiculo(
            4, base.getClioid(), base.getPlaca(), base.getModeloMarca(), base.getCor(),
            base.getDescricao(), 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, QString(), QString(), QString(), QString(), QString(), QString(), QString(),
            3, 0, 0, uint8_t(mpba), 0, QStringLiteral("2024-01-02 03:04:05"), 0, false));
        Leitura l;
        l.satelite = uint8_t(satelite);
        sessao.conf.insVeiculo_posicao(posicao(4, l));
        frmVeiculo janela(nullptr, &sessao.conf);
        janela.mostrarVeiculo(4, {}, true);
        auto figura = [&janela](const char *nome) {
            return janela.findChild<QLabel *>(QLatin1String(nome))
                ->pixmap(Qt::ReturnByValue)
                .toImage();
        };
        auto recurso = [](const QString &nome) {
            const QImage imagem(QStringLiteral(":/main/imagens/") + nome);
            return imagem.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        // Both images are brought to one format first, because QImage treats images of different
        // formats as unequal even when they look the same.
        auto igual = [&](const char *nome, const QString &arquivo) {
            return figura(nome).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                   == recurso(arquivo);
        };
        // A wrong resource name loads as a null image, and two null images compare equal, so this
        // check has to come before the comparisons.
        QVERIFY(!recurso(ignicao).isNull());
        QVERIFY(igual("lblPixmapIgnicao", ignicao));
        QVERIFY(igual("lblPixmapAtuador", saida));
        QVERIFY(igual("lblPixmapSatelite", satelite ? "ativado.png" : "desativado.png"));
        QCOMPARE(janela.findChild<QLabel *>(QStringLiteral("lblAtuador"))->text(), rotulo);
    }

    // The initial load of positions refreshes the shown vehicle once, in the window's name.
    void cargaInicial()
    {
        SessaoComLoja sessao;
        guardar(sessao.conf, 2, Equipamento());
        frmVeiculo janela(nullptr, &sessao.conf);
        janela.mostrarVeiculo(2, {}, true);
        QSignalSpy pedidos(&janela, &frmVeiculo::getDispositivosInibidos);
        // The shown vehicle sits between two others, so neither the first nor the last entry of
        // the load can be taken for it by accident.
        QList<dadosVeiculo_posicao> carga = {posicao(5), posicao(2), posicao(6)};
        janela.insVeiculo_posicao_carga_inicial(carga);
        QCOMPARE(pedidos.count(), 1);
        // The second argument of the signal is the vehicle id.
        QCOMPARE(pedidos.at(0).at(1).value<uint32_t>(), 2u);
    }

    // Answers meant for another requester change nothing; the window's own refresh it, but
    // only while it is open.
    void respostasPorTicket()
    {
        SessaoComLoja sessao;
        sessao.conf.insAtuador(dadosAtuador(50, QStringLiteral("Porta"), 1, 1));
        Equipamento e;
        e.sensores[0] = 50;
        Leitura l;
        l.sensores[0] = 50;
        guardar(sessao.conf, 2, e, l);
        frmVeiculo janela(nullptr, &sessao.conf);
        janela.mostrarVeiculo(2, {}, true);
        auto *sensor = janela.findChild<QLabel *>(QStringLiteral("lblSensor1"));
        QCOMPARE(sensor->text(), QStringLiteral("Porta"));

        const uint16_t alheio = sessao.conf.novoComando(131, QVariant(2u), &sessao.conf);
        // The list would mark the sensor as inhibited if it were used, so the unchanged label
        // shows that the ticket was turned down.
        janela.getDispositivosInibidosOk(alheio, {50});
        QCOMPARE(sensor->text(), QStringLiteral("Porta"));
        const uint16_t proprio = sessao.conf.novoComando(131, QVariant(2u), &janela);
        janela.getDispositivosInibidosOk(proprio, {50});
        QCOMPARE(sensor->text(), QStringLiteral("Porta (inibido)"));
        janela.close();
        const uint16_t tardio = sessao.conf.novoComando(131, QVariant(2u), &janela);
        // This ticket does belong to the window, and an empty list would remove the mark. The
        // label keeps it because a closed window ignores even its own answers.
        janela.getDispositivosInibidosOk(tardio, {});
        QVERIFY(!janela.isVisible());
        QCOMPARE(sensor->text(), QStringLiteral("Porta (inibido)"));

        const uint16_t outraSenha = sessao.conf.novoComando(146, QVariant(), &sessao.conf);
        janela.senhaOfflineOk(outraSenha, QStringLiteral("999"));
        // Showing the vehicle has already cleared the text the form starts with, and the answer to
        // another requester leaves the field empty.
        QCOMPARE(texto(janela, "ledtContraSenha"), QString());
        const uint16_t senha = sessao.conf.novoComando(146, QVariant(), &janela);
        janela.senhaOfflineOk(senha, QStringLiteral("12345"));
        QCOMPARE(texto(janela, "ledtContraSenha"), QStringLiteral("12345"));
        // A ticket that was never taken is nobody's.
        janela.senhaOfflineOk(60000, QStringLiteral("0"));
        QCOMPARE(texto(janela, "ledtContraSenha"), QStringLiteral("12345"));
    }

    void salvarImagem()
    {
        SessaoComLoja sessao;
        GravadorNotificacoes gravador;
        Equipamento e;
        e.placa = QStringLiteral("XYZ-9876");
        e.modelo = 1;
        guardar(sessao.conf, 3, e);
        QPixmap imagem(8, 8);
        imagem.fill(Qt::blue);
        sessao.conf.setVeiImagem(3, imagem, QStringLiteral("2024/01/02 10:20:30"));
        frmVeiculo janela(nullptr, &sessao.conf);
        janela.mostrarVeiculo(3, {}, true);
        auto *salvar = janela.findChild<QPushButton *>(QStringLiteral("btnSalvarImagem"));
        QVERIFY(!salvar->isHidden());

        QTemporaryDir pasta;
        QStringList sugeridos;
        QString escolhido = pasta.filePath(QStringLiteral("foto.png"));
        // The chooser replaces the file dialog and captures escolhido by reference, so each later
        // assignment decides what the next click receives.
        janela.setEscolhaArquivo([&](const QString &, const QString &sugerido, const QString &) {
            sugeridos.append(sugerido);
            return escolhido;
        });
        salvar->click();
        // The suggested name joins the plate and the picture's time without slashes or colons:
        // 2024/01/02 10:20:30 becomes 20240102 102030, in the user's home folder.
        QCOMPARE(sugeridos.value(0),
                 QDir::home().filePath(QStringLiteral("XYZ-9876-20240102 102030.png")));
        QVERIFY(QFile::exists(escolhido));
        QCOMPARE(gravador.quantidade(), 0);

        // An empty path is a cancelled dialog, which must end quietly and without a warning.
        escolhido = QString();
        salvar->click();
        QCOMPARE(gravador.quantidade(), 0);

        // The folder does not exist, so saving fails and the operator gets one warning with the
        // plate as its title and the full path in its text.
        escolhido = pasta.filePath(QStringLiteral("nao/existe/foto.png"));
        salvar->click();
        const auto avisos = gravador.tomar();
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos.at(0).tipo, Notificador::Tipo::Aviso);
        QCOMPARE(avisos.at(0).titulo, QStringLiteral("XYZ-9876"));
        QCOMPARE(avisos.at(0).texto, QString::fromUtf8("Não pode salvar em ") + escolhido + ".");

        // Vehicle 4 has no stored picture, so the button shown for vehicle 3 has to disappear.
        guardar(sessao.conf, 4, Equipamento());
        janela.mostrarVeiculo(4, {}, true);
        QVERIFY(salvar->isHidden());
    }

    // An answer acts only when the window asked for it.
    void respostaDeOutroSolicitante()
    {
        SessaoComLoja sessao;
        Leitura l;
        l.motorista = 321;
        guardar(sessao.conf, 2, Equipamento(), l);
        frmVeiculo janela(nullptr, &sessao.conf);
        QSignalSpy motorista(&janela, &frmVeiculo::getMotorista);
        janela.mostrarVeiculo(2, {}, true);
        QCOMPARE(motorista.count(), 1);
        // The third argument is the driver id taken from the stored position.
        QCOMPARE(motorista.at(0).at(2).value<uint32_t>(), 321u);

        const uint16_t alheio = sessao.conf.novoComando(217, QVariant(), &sessao.conf);
        janela.getMotoristaOk(alheio, QStringLiteral("Outro"));
        // While the name is not known the field reads as not logged in, and another requester's
        // answer does not change that.
        QCOMPARE(texto(janela, "ledtMotorista"), QString::fromUtf8("Não logado"));
        const uint16_t proprio = sessao.conf.novoComando(217, QVariant(), &janela);
        janela.getMotoristaOk(proprio, QStringLiteral("Maria"));
        QCOMPARE(texto(janela, "ledtMotorista"), QStringLiteral("Maria"));
    }

    // The driver's name is asked once: refreshes neither repeat a pending lookup nor a refused
    // one (each refusal is a box for the operator); an answered name is kept; a new opening asks
    // again what was refused.
    void nomeDoMotoristaPedidoUmaVez()
    {
        SessaoComLoja sessao;
        Leitura l;
        l.motorista = 321;
        guardar(sessao.conf, 2, Equipamento(), l);
        // The position of vehicle 2 is already built, so reusing the same variable for vehicle 3
        // leaves driver 321 in place.
        l.motorista = 654;
        guardar(sessao.conf, 3, Equipamento(), l);
        frmVeiculo janela(nullptr, &sessao.conf);
        QSignalSpy motorista(&janela, &frmVeiculo::getMotorista);

        janela.mostrarVeiculo(2, {}, true);
        // These two are refreshes while the first lookup is still pending; the count stays at 1.
        janela.mostrarVeiculo(2, {}, false);
        janela.mostrarVeiculo(2, {}, false);
        QCOMPARE(motorista.count(), 1);
        // A refusal settles the lookup for this opening: the refresh that follows stays at 1, and
        // the new opening after it brings the count to 2.
        janela.motoristaRecusado(sessao.conf.novoComando(217, QVariant(), &janela));
        janela.mostrarVeiculo(2, {}, false);
        QCOMPARE(motorista.count(), 1);
        janela.mostrarVeiculo(2, {}, true);
        QCOMPARE(motorista.count(), 2);

        // The answer is tied to driver 321, the one asked for last. Vehicle 3 has driver 654,
        // still unknown, so opening it makes the third request.
        janela.getMotoristaOk(sessao.conf.novoComando(217, QVariant(), &janela),
                              QStringLiteral("Maria"));
        janela.mostrarVeiculo(3, {}, true);
        QCOMPARE(motorista.count(), 3);
        janela.getMotoristaOk(sessao.conf.novoComando(217, QVariant(), &janela),
                              QStringLiteral("Pedro"));
        QCOMPARE(texto(janela, "ledtMotorista"), QStringLiteral("Pedro"));
        janela.mostrarVeiculo(2, {}, true);
        // Even a new opening does not ask again for a driver already answered; the name comes from
        // what was kept and replaces Pedro in the field.
        QCOMPARE(motorista.count(), 3);
        QCOMPARE(texto(janela, "ledtMotorista"), QStringLiteral("Maria"));
    }
};

VELTO_REGISTRAR_TESTE(TstJanelaVeiculo)
#include "tst_janelaveiculo.moc"
