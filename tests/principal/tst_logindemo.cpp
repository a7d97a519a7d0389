#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmconfig.h"
#include "comum/comando.h"
#include "comum/nomesacoes.h"
#include "comum/permissoes.h"
#include "jornada/frmeditarrotinatd.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "jornada/frmrotinasagendadas.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "motoristas/frmcadmotorista.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "motoristas/frmmotorista.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/operadorlogin.h"
#include "principal/painel.h"
#include "principal/servidordemo.h"
#include "protocolo/comandos.h"
#include "relatorios/exibicaorelatoriojanela.h"
#include "relatorios/frmrelatorio.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "sessao/userconfigs.h"
#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/pedidosrespondidos.h"
#include "suporte/rastreadorsql.h"
#include "suporte/respondedordialogos.h"
#include "suporte/retencaothreads.h"
#include "suporte/travatrabalhador.h"
#include "suporte/zonadamaquina.h"
#include "widgets/exibidorhtml.h"
#include "widgets/modelorelatorio.h"
#include "widgets/retencaoponteiro.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace tst_logindemo {

namespace {

constexpr int VEICULOS = 5;
const QString SAUDACAO = QStringLiteral("Bem-vindo ao servidor de demonstração, usuario.");

// Holds the turns of a load laid in over turns of the event loop while it lives: its next
// turn's timer is stopped as it fires, and started again at the end, so a picture catches the
// window half loaded. The timer is a member of the load, not a child: told apart by where it
// lies.
class TurnosRetidos : public QObject
{
public:
    explicit TurnosRetidos(const CargaEmTurnos *carga)
        : m_carga(carga)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TurnosRetidos() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (m_relogio)
            m_relogio->start();
    }

    bool retido() const { return m_relogio != nullptr; }

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        const auto inicio = quintptr(m_carga);
        if (evento->type() != QEvent::Timer || quintptr(alvo) < inicio
            || quintptr(alvo) >= inicio + sizeof(CargaEmTurnos))
            return false;
        auto *relogio = qobject_cast<QTimer *>(alvo);
        if (!relogio)
            return false;
        relogio->stop();
        m_relogio = relogio;
        return true;
    }

private:
    const CargaEmTurnos *m_carga;
    QPointer<QTimer> m_relogio;
};

// The driver the operator includes: a Brazilian CPF of valid check digits and a login that no
// driver of the demo holds.
const QString NOME_MOTORISTA = QStringLiteral("Quitéria Bonfim Assunção");
const QString CPF_MOTORISTA = QStringLiteral("123.456.789-09");
constexpr uint32_t LOGIN_MOTORISTA = 60713;

bool listaTem(const QListWidget *lista, const QString &texto)
{
    return !lista->findItems(texto, Qt::MatchExactly).isEmpty();
}

// A new driver included through the driver register as the operator does it: the editor
// filled with the name, a Brazilian CPF and the demo's longest branch, then "Salvar".
// 'preenchido' runs with the editor filled, before "Salvar". What the operator then sees is
// checked: the request went out with what was typed, the server answered that very request,
// and the register's list, asked again on the answer, holds the driver.
void incluirMotorista(frmMain &janela, cliConf &conf, servidorDemo &servidor,
                      RespondedorDialogos &respondedor,
                      const std::function<void(frmMotorista *)> &preenchido = {})
{
    auto *cadastro = janela.findChild<frmCadMotorista *>();
    auto *acao = janela.findChild<QAction *>(QLatin1String(NomeAcao::Motorista));
    const auto *despachante = ObjetosJanela(&janela, &conf).obj<comandos>();
    QVERIFY(cadastro && acao && despachante);
    acao->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(cadastro->isVisible() && cargaConcluida(cadastro), ESPERA_MS);
    QVERIFY(!listaTem(cadastro->lstwMotoristas, NOME_MOTORISTA));
    QSignalSpy gravados(despachante, &comandos::inserirAtualizarMotoristaOk);
    uint32_t filial = 0;
    const int desde = servidor.pacotes().size();
    respondedor.responder(
        QCoreApplication::translate("dlgMotorista", "Cadastro Motorista"),
        QCoreApplication::translate("dlgMotorista", "&Salvar"), [&] {
            auto *editor = qobject_cast<frmMotorista *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            QVERIFY(editor->cmbFilial->count() > 1);
            editor->ledNome->setText(NOME_MOTORISTA);
            editor->cmbTpFunc->setCurrentIndex(1);
            editor->cmbPais->setCurrentIndex(
                editor->cmbPais->findText(QCoreApplication::translate("frmMotorista", "Brasil")));
            editor->cmbTpDocBr->setCurrentIndex(
                editor->cmbTpDocBr->findText(QStringLiteral("CPF")));
            editor->ledNumDocBr->setText(CPF_MOTORISTA);
            int maisLonga = 1;
            for (int i = 1; i < editor->cmbFilial->count(); ++i)
                if (editor->cmbFilial->itemText(i).size()
                    > editor->cmbFilial->itemText(maisLonga).size())
                    maisLonga = i;
            editor->cmbFilial->setCurrentIndex(maisLonga);
            filial = editor->cmbFilial->currentData().toUInt();
            for (QLineEdit *campo : {editor->ledtLogin, editor->ledtSenha, editor->ledtConfSenha})
                campo->setText(QString::number(LOGIN_MOTORISTA));
            // Nothing in the store stands in the save's way: no box comes over the editor.
            bool lida = false;
            QVERIFY(conf.validaMotorista(CPF_MOTORISTA, QStringLiteral("F"), LOGIN_MOTORISTA, 0,
                                         filial, &lida)
                        .isEmpty());
            QVERIFY(lida);
            if (preenchido)
                preenchido(editor);
        });
    cadastro->findChild<QPushButton *>(QStringLiteral("btnAdicionar"))->click();
    QCOMPARE(respondedor.pendentes(), 0);

    const QJsonObject pedido = servidor.esperarPacote(Comando::InserirAtualizarMotorista, desde);
    QVERIFY(!pedido.isEmpty());
    QCOMPARE(servidorDemo::parametro(pedido, 0), QByteArray(4, '\0'));
    QCOMPARE(servidorDemo::parametro(pedido, 1), NOME_MOTORISTA.toLatin1());
    QCOMPARE(servidorDemo::parametro(pedido, 4), QByteArray("F"));
    QCOMPARE(servidorDemo::parametro(pedido, 5), QByteArray("12345678909"));
    QVERIFY(filial > 0);
    QTRY_COMPARE_WITH_TIMEOUT(gravados.count(), 1, ESPERA_MS);
    QCOMPARE(gravados.at(0).at(1).value<uint16_t>(),
             uint16_t(pedido.value(QStringLiteral("ticket")).toInt()));
    QVERIFY(gravados.at(0).at(0).toUInt() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        cargaConcluida(cadastro) && listaTem(cadastro->lstwMotoristas, NOME_MOTORISTA), ESPERA_MS);
    cadastro->close();
    QTRY_VERIFY(!cadastro->isVisible());
}

} // namespace

// A new user's first run, as scripts/executar.sh makes it: the client with the demo's
// settings against the demo server, logged in with the password alone, logged off and in
// again. The server greets; nothing else asks anything.
class TesteLoginDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_servidor.prepararDemo(m_pasta, VEICULOS, m_conf));
        m_conf.setKeepAlive(true);
        // As the program starts it: no zone until the main window reads one.
        m_conf.setTimeZone(QTimeZone());
    }

    void loginPeloDialogo()
    {
        responderLogin();
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        m_janela->setIntervaloKeepAlive(100);
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
        QCOMPARE(m_operador.pendentes(), 0);

        // The server's greeting, twice (a box, then a notice), and nothing else; then the
        // chain and the events connection.
        QCOMPARE(m_respondedor.vistos().size(), 2);
        for (const RespondedorDialogos::DialogoVisto &visto : m_respondedor.vistos())
            QCOMPARE(visto.texto, SAUDACAO);
        QTRY_COMPARE(m_servidor.pacotes(QStringLiteral("L"), 1).size(), 2);
        QCOMPARE(m_conf.getVeiculos(0).size(), VEICULOS);
        QVERIFY(painel::negrito(*m_janela, QStringLiteral("Logado com sucesso")));
        QVERIFY(painel::linhas(*m_janela).contains(QStringLiteral("Efetuando login no sistema")));
        // The panel keeps the greeting once, though two boxes showed it.
        QCOMPARE(painel::linhas(*m_janela).count(SAUDACAO), 1);
        auto *rotulo = m_janela->findChild<QLabel *>(QStringLiteral("rotuloLogin"));
        QCOMPARE(rotulo->text(), QStringLiteral("Login: usuario / demo"));
        // The File menu's entry now logs off, and says so.
        QCOMPARE(entradaLogin()->text(), QStringLiteral("&Logoff"));
    }

    // The first login of the run names the zone the client shows its times in, on the main
    // connection as on the events one, though the machine's zone is one the store does not
    // list: the server writes its texts in that zone from the first login on.
    void primeiroLoginNomeiaOFusoDaSessao()
    {
        const QByteArray fuso = m_conf.getTimeZone().id();
        QCOMPARE(fuso, QByteArrayLiteral("Etc/UTC"));
        const QList<QJsonObject> logins = m_servidor.pacotes(QStringLiteral("L"), 1);
        QCOMPARE(logins.size(), 2);
        for (const QJsonObject &login : logins)
            QCOMPARE(servidorDemo::parametro(login, 7), fuso);
        QCOMPARE(m_servidor.sessao().value(QStringLiteral("fuso")).toString(),
                 QString::fromLatin1(fuso));
    }

    // The server answers every request of the login and of its completion, and the client
    // reads each answer: once all are answered the session is still up, with the
    // registrations in the store.
    void sessaoSegueComOsCadastrosNaLoja()
    {
        const ObjetosJanela objetos(m_janela.get(), &m_conf);
        QVERIFY(objetos.principal);
        QSignalSpy erro(objetos.principal, &QAbstractSocket::errorOccurred);
        QSignalSpy desconexao(objetos.principal, &QAbstractSocket::disconnected);
        // The table of requests starts again at each login.
        QTRY_VERIFY_WITH_TIMEOUT(m_conf.quantidadeComandos() > 0 && pedidosRespondidos(m_conf, 0),
                                 ESPERA_MS);
        QCOMPARE(erro.count(), 0);
        QCOMPARE(desconexao.count(), 0);
        QCOMPARE(objetos.principal->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(m_janela->estadoLogin(), 1);
        QVERIFY(!painel::linhas(*m_janela).contains(QStringLiteral("Falha na conexão.")));

        QVERIFY(m_conf.getRotas().size() > 1);
        QVERIFY(m_conf.getPontosReferencia(false, false).size() > 1);
        QVERIFY(m_conf.getAreas().size() > 1);
        QVERIFY(!m_conf.getAcaoEmbarcada().isEmpty());
        QVERIFY(!m_conf.getMacroKb70().isEmpty());
        QVERIFY(!m_conf.getMotoristas(false).isEmpty());
        QVERIFY(!m_conf.getMensagensTeclado(0).isEmpty());
        QVERIFY(!m_conf.getMensagensTeclado(1).isEmpty());
    }

    // Every request the login and its completion sent has a reader for its answer.
    void cadaPedidoDoLoginTemLeitor()
    {
        const int conexao = m_servidor.pacotes(QStringLiteral("L"), 1)
                                .first()
                                .value(QStringLiteral("conexao"))
                                .toInt();
        const QList<int> codigos = m_servidor.codigos(conexao);
        for (const int codigo : {26, 41, 79, 88, 113, 317, 363, 410})
            QVERIFY2(codigos.contains(codigo), qPrintable(QString::number(codigo)));
        const comandos *despachante = ObjetosJanela(m_janela.get(), &m_conf).obj<comandos>();
        QVERIFY(despachante);
        for (const int codigo : codigos) {
            const comandos::tratador tratador = despachante->tratadorAck(uint16_t(codigo));
            QVERIFY2(tratador && tratador != &comandos::stub_comando,
                     qPrintable(QString::number(codigo)));
        }
    }

    // Idle time on the main connection sends a keep-alive: a 'K' packet with command 0.
    void keepAliveNaConexaoPrincipal()
    {
        const int conexao = m_servidor.pacotes(QStringLiteral("L"), 1)
                                .first()
                                .value(QStringLiteral("conexao"))
                                .toInt();
        QTRY_VERIFY_WITH_TIMEOUT(!m_servidor.pacotes(QStringLiteral("K"), 0).isEmpty(), ESPERA_MS);
        const QJsonObject keepAlive = m_servidor.pacotes(QStringLiteral("K"), 0).first();
        QCOMPARE(keepAlive.value(QStringLiteral("conexao")).toInt(), conexao);
        QVERIFY(servidorDemo::parametro(keepAlive, 0).isEmpty());
        QVERIFY(ObjetosJanela(m_janela.get(), &m_conf).timerKeepAlive()->isActive());
    }

    // Each kind of occurrence the demo sends lands in its summary with a text of its kind:
    // the free texts and the macros carry what the driver typed (a message item), the alerts
    // carry none.
    void ocorrenciasNoResumoDoSeuTipo()
    {
        const ObjetosJanela objetos(m_janela.get(), &m_conf);
        QListWidget *mensagens = objetos.lista("dockMensagens");
        QListWidget *macros = objetos.lista("dockMacros");
        QListWidget *alertas = objetos.lista("dockAlertas");
        QVERIFY(mensagens && macros && alertas);
        for (const int evento : {0, 1, 2, 3, 6, 8, 9})
            QVERIFY(m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("evento")},
                                        {QStringLiteral("tipo"), QStringLiteral("ocorrencia")},
                                        {QStringLiteral("veioid"), 1},
                                        {QStringLiteral("eveoid"), evento}}));
        QTRY_VERIFY(mensagens->count() > 0 && macros->count() > 0 && alertas->count() > 0);
        const QRegularExpression mensagem(QStringLiteral("^\\d+ M "));
        const auto configuracoes = [](const QListWidget *lista) {
            QStringList textos;
            for (int i = 0; i < lista->count(); ++i)
                textos << lista->item(i)->data(Qt::UserRole).toString();
            return textos;
        };
        for (const QListWidget *lista : {mensagens, macros})
            for (const QString &configuracao : configuracoes(lista))
                QVERIFY2(mensagem.match(configuracao).hasMatch(), qPrintable(configuracao));
        for (const QString &configuracao : configuracoes(alertas))
            QVERIFY2(!mensagem.match(configuracao).hasMatch(), qPrintable(configuracao));
    }

    void logoff()
    {
        QSignalSpy logout(m_janela.get(), &frmMain::registraLogout);
        m_respondedor.responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        m_janela->logar();
        QCOMPARE(m_respondedor.vistos().last().texto,
                 QStringLiteral("Tem certeza que deseja efetuar logoff?"));
        QCOMPARE(logout.count(), 1);
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        QTRY_COMPARE(m_servidor.pacotes(QStringLiteral("C"), 271).size(), 1);
        QVERIFY(servidorDemo::parametro(m_servidor.pacotes(QStringLiteral("C"), 271).first(), 0)
                    .isEmpty());
        QVERIFY(painel::negrito(*m_janela, QStringLiteral("Logoff")));

        QVERIFY(m_janela->findChild<QMenu *>(QStringLiteral("menuCadastro"))->actions().isEmpty());
        QCOMPARE(m_janela->findChild<QLabel *>(QStringLiteral("rotuloLogin"))->text(),
                 QStringLiteral("Login:"));
        QCOMPARE(entradaLogin()->text(), QStringLiteral("&Login"));
        QCOMPARE(m_conf.getVeiculos(0).size(), 0);
        // No keep-alive goes to a closed connection.
        QVERIFY(!ObjetosJanela(m_janela.get(), &m_conf).timerKeepAlive()->isActive());
    }

    void loginDeNovo()
    {
        responderLogin();
        m_janela->logar();
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
        QCOMPARE(m_conf.getVeiculos(0).size(), VEICULOS);
        QTRY_COMPARE(m_servidor.pacotes(QStringLiteral("L"), 1).size(), 4);
    }

    // Closing asks, hands the logout to the main connection and ends the loop with 0.
    void sair()
    {
        QSignalSpy logout(m_janela.get(), &frmMain::registraLogout);
        m_respondedor.responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        QTimer::singleShot(0, m_janela.get(), &QWidget::close);
        QCOMPARE(qApp->exec(), 0);
        QCOMPARE(logout.count(), 1);
        QTRY_COMPARE(m_servidor.pacotes(QStringLiteral("C"), 271).size(), 2);
    }

    void cleanupTestCase() { m_janela.reset(); }

private:
    QAction *entradaLogin() const
    {
        return m_janela->findChild<QAction *>(QLatin1String(NomeAcao::Login));
    }

    // The dialog, with the password alone, and the server's greeting in its two boxes.
    void responderLogin()
    {
        m_operador.entrarSenha(QStringLiteral("demo"));
        servidorDemo::responderSaudacao(m_respondedor);
    }

    // The machine's zone a link that the store's list of zones leaves out, as on the machines
    // that run the demo.
    ZonaDaMaquina m_zona{QByteArrayLiteral("Etc/UTC")};
    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    cliConf m_conf;
    operadorLogin m_operador;
    RespondedorDialogos m_respondedor;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteLoginDemo)

// The demo fleet scripts/executar.sh starts reads as one fleet: the drivers are told apart by
// their names, the vehicle groups hold the fleet's own vehicles, and no two lines of the alert
// summary read alike.
class TesteDadosDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_servidor.prepararDemo(m_pasta, FROTA_DEMO, m_conf));
        m_operador.entrarSenha(QStringLiteral("demo"));
        servidorDemo::responderSaudacao(m_respondedor);
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
    }

    void cleanupTestCase() { m_janela.reset(); }

    void motoristasDeNomesDistintos()
    {
        QStringList nomes;
        for (const QStringList &motorista : m_conf.getMotoristas(false))
            nomes << motorista.value(1);
        QVERIFY(nomes.size() >= FROTA_DEMO);
        nomes.sort();
        for (int i = 1; i < nomes.size(); ++i)
            QVERIFY2(nomes.at(i) != nomes.at(i - 1), qPrintable(nomes.at(i)));
    }

    void gruposComVeiculosDaFrota()
    {
        QSet<QString> placas;
        for (const dadosVeiculo &veiculo : m_conf.getVeiculos(0))
            placas.insert(veiculo.getPlaca());
        QVERIFY(!placas.isEmpty());
        auto *acao = m_janela->findChild<QAction *>(QLatin1String(NomeAcao::GruposVeiculos));
        QVERIFY(acao);
        acao->trigger();
        auto *janela = m_janela->findChild<frmCadGrupoVeiculos *>();
        QVERIFY(janela);
        QTRY_VERIFY(janela->tabListaGrupos->count() > 0);
        janela->tabListaGrupos->setCurrentRow(0);
        QTRY_VERIFY(janela->tab_lista_veiculos->count() > 0
                    && janela->tab_lista_veiculos_grupo->count() > 0);
        for (const QListWidget *lista :
             {janela->tab_lista_veiculos, janela->tab_lista_veiculos_grupo})
            for (int i = 0; i < lista->count(); ++i) {
                const QString texto = lista->item(i)->text();
                QVERIFY2(placas.contains(texto.section(QStringLiteral(" - "), 0, 0)),
                         qPrintable(texto));
            }
        janela->close();
    }

    // A panic and a panic test of one vehicle are two lines, each saying which it is.
    void resumoSemLinhasIguais()
    {
        auto *contador = m_janela->findChild<QAction *>(QLatin1String(NomeAcao::ResumoAlertas));
        QVERIFY(contador);
        const int antes = contador->iconText().toInt();
        for (const int evento : {0, 9})
            QVERIFY(m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("evento")},
                                        {QStringLiteral("tipo"), QStringLiteral("ocorrencia")},
                                        {QStringLiteral("veioid"), 1},
                                        {QStringLiteral("eveoid"), evento}}));
        QTRY_VERIFY(contador->iconText().toInt() >= antes + 2);
        QListWidget *alertas = ObjetosJanela(m_janela.get(), &m_conf).lista("dockAlertas");
        QVERIFY(alertas);
        // The count in brackets at the end aside.
        const QRegularExpression contagem(QStringLiteral(" \\(\\d+\\)$"));
        QStringList textos;
        for (int i = 0; i < alertas->count(); ++i)
            textos << alertas->item(i)->text().remove(contagem);
        textos.sort();
        for (int i = 1; i < textos.size(); ++i)
            QVERIFY2(textos.at(i) != textos.at(i - 1), qPrintable(textos.at(i)));
    }

    // A new driver, of the demo's longest branch and with a Brazilian CPF, saved from the driver
    // register: sent, answered and listed.
    void motoristaIncluido() { incluirMotorista(*m_janela, m_conf, m_servidor, m_respondedor); }

private:
    static constexpr int FROTA_DEMO = 50;

    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    cliConf m_conf;
    operadorLogin m_operador;
    RespondedorDialogos m_respondedor;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteDadosDemo)

// With VELTO_CAPTURAS naming a folder, pictures of the demo of scripts/executar.sh as an
// operator's screen shows them (scripts/captura_tela.sh): the login as it opens over the main
// window (login.png), the main window logged in, maximized,
// as principal.png, and the whole screen, window manager's frames included, as tela.png; the
// map docked on the first vehicle ("Ver posição no mapa") as mapa.png; then, each window closed
// before the next, a column filter that matches nothing, the grid sorted by position date under
// a resting pointer while positions arrive, a map window, three registers and two journey
// windows as they open, the registers menu and its longest sub-menu open, the generated
// driving-time reports, the vehicle icons window narrowed by its filter, the vehicle window on its
// alerts, the on-line logins report, the first vehicle's positions report, a report in HTML as its
// window opens with the page still being made and once it shows it, a report's PDF being written,
// the several drivers' loading window with its box of plates still being filled and once filled, a
// new driver's editor and its branch list (the driver then saved), a new login's editor, a new
// monthly schedule's report options, a route refused on the docked map, and the settings window
// opened a second time. Its fixed waits let the window manager and the paint settle before a
// picture; what comes by the event loop is waited for by its state. VELTO_CAPTURA_IDIOMA names the
// language (pt_BR, es_AR, en_GB; Portuguese of the system's choice when unset), which the files'
// names then end in, and which the demo server answers in too.
class TesteCapturaDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_pasta = qEnvironmentVariable("VELTO_CAPTURAS");
        if (m_pasta.isEmpty())
            QSKIP("VELTO_CAPTURAS names no folder");
        QVERIFY(QDir().mkpath(m_pasta));
        m_idioma = qEnvironmentVariable("VELTO_CAPTURA_IDIOMA");
        QVERIFY2(m_idioma.isEmpty() || IDIOMAS_DEMO.contains(m_idioma), qPrintable(m_idioma));
        QVERIFY(m_trabalho.isValid());
        QDir::setCurrent(m_trabalho.path());

        QVERIFY(m_servidor.iniciar(FROTA_DEMO, opcoesServidor()));
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        UserConfigs::instancia().setTimeZone(QString());
        m_servidor.apontar(m_conf);
        QVERIFY(servidorDemo::prepararPerfil(m_servidor.porta()));
        // The language the client keeps in its settings, read at start-up as the program does.
        {
            QSettings loja(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
            loja.setValue(QStringLiteral("regiaoIdioma/idioma"), m_idioma);
        }
        if (!m_idioma.isEmpty()) {
            m_conf.setIdioma(m_idioma);
            Inicializacao::escolherLocale(m_conf, QLocale(QStringLiteral("pt_BR")));
        }
        // The login as it opens over the main window, once the window manager has maximized
        // that.
        bool loginSalvo = false;
        m_operador.antesDaProxima([this, &loginSalvo] {
            assentar(ASSENTAR_GERENCIADOR_MS);
            loginSalvo = salvarTela(QStringLiteral("login"));
        });
        m_operador.entrarSenha(QStringLiteral("demo"));
        servidorDemo::responderSaudacao(m_respondedor);

        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QVERIFY(loginSalvo);
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
        // Maximized on the screen it is shown on (scripts/captura_tela.sh gives it its size).
        m_janela->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
        m_grade = m_janela->findChild<tabelaMonitor *>();
        QVERIFY(m_grade);
    }

    void cleanupTestCase()
    {
        m_janela.reset();
        if (m_pasta.isEmpty())
            return;
        QSettings(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"))
            .remove(QStringLiteral("regiaoIdioma"));
        if (!m_idioma.isEmpty()) {
            cliConf portugues;
            portugues.setIdioma(QStringLiteral("pt_BR"));
            Inicializacao::escolherLocale(portugues, QLocale(QStringLiteral("pt_BR")));
        }
    }

    void principalLogado()
    {
        // The dock's map with its picture, and a few seconds of live positions on the grid.
        const graphicsViewMapa *vista = m_janela->findChild<sMapa *>()->view();
        QTRY_VERIFY_WITH_TIMEOUT(!vista->m_pixmap.isNull() && m_grade->rowCount() > 0, ESPERA_MS);
        assentar(ASSENTAR_POSICOES_MS);
        QVERIFY(m_janela->grab().save(arquivo("principal")));
        QVERIFY(salvarTela("tela"));
        m_grade->setCurrentCell(0, 0);
        // The map centred on the vehicle: the picture of that view.
        const qint64 anterior = vista->m_pixmap.cacheKey();
        QVERIFY(QMetaObject::invokeMethod(m_grade, "cmdVerMapa"));
        QTRY_VERIFY_WITH_TIMEOUT(vista->m_pixmap.cacheKey() != anterior, ESPERA_MS);
        assentar();
        QVERIFY(salvarTela("mapa"));
        // The map's vehicle filtered the grid to its plate: the whole fleet again, as the
        // operator would have it before the pictures that follow.
        auto *mostrarTudo = m_janela->findChild<QToolButton *>(QStringLiteral("botaoMostrarTudo"));
        QVERIFY(mostrarTudo);
        QTest::mouseClick(mostrarTudo, Qt::LeftButton);
        QTRY_VERIFY(m_grade->model()->rowCount() > 1);
    }

    // View → Column filter, and a plate that no vehicle has typed into the plate's filter.
    void filtroDeColunasSemResultado()
    {
        QAction *acao = acaoJanela(NomeAcao::FiltroColunas);
        QVERIFY(acao);
        if (!acao->isChecked())
            acao->trigger();
        QLineEdit *filtro = nullptr;
        for (QLineEdit *campo : m_janela->findChild<QWidget *>(QStringLiteral("areaFiltrosColunas"))
                                    ->findChildren<QLineEdit *>())
            if (campo->property("INDICE").toInt() == tabelaMonitor::ColPlaca)
                filtro = campo;
        QVERIFY(filtro);
        QTRY_VERIFY(filtro->isVisible());
        QTest::mouseClick(filtro, Qt::LeftButton);
        QTest::keyClicks(filtro, QStringLiteral("ZZZ9Z99"));
        QTest::keyClick(filtro, Qt::Key_Return);
        QTRY_COMPARE(m_grade->model()->rowCount(), 0);
        assentar();
        QVERIFY(salvarTela("filtro_colunas"));
        acao->trigger();
        QTRY_VERIFY(m_grade->model()->rowCount() > 0);
    }

    // Sorted by position date, newest first, with the pointer resting on the third row while
    // positions arrive: the rows stay where they are and the grid says that it holds them.
    void gradeOrdenadaSobOPonteiro()
    {
        QHeaderView *cabecalho = m_grade->horizontalHeader();
        m_grade->scrollTo(m_grade->model()->index(0, tabelaMonitor::ColDataPosicao));
        const auto clicarCabecalho = [&] {
            const int x = cabecalho->sectionViewportPosition(tabelaMonitor::ColDataPosicao)
                          + cabecalho->sectionSize(tabelaMonitor::ColDataPosicao) / 2;
            QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {},
                              QPoint(x, cabecalho->height() / 2));
        };
        clicarCabecalho();
        if (cabecalho->sortIndicatorOrder() != Qt::DescendingOrder)
            clicarCabecalho();
        QCOMPARE(cabecalho->sortIndicatorSection(), int(tabelaMonitor::ColDataPosicao));
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(m_grade), ESPERA_MS);
        const int linha = qMin(2, m_grade->model()->rowCount() - 1);
        QVERIFY(linha >= 0);
        const QRect celula = m_grade->visualRect(m_grade->model()->index(linha, 0));
        QTest::mouseMove(m_grade->viewport(), celula.center());
        const QLabel *aviso = m_grade->retencaoPonteiro()->aviso();
        if (!QTest::qWaitFor([aviso] { return aviso && aviso->isVisible(); }, ESPERA_MS))
            qWarning("no update was held back under the pointer");
        assentar();
        QVERIFY(salvarTela("grade_retida"));
        // The pointer leaves the grid: the rows take their places.
        QTest::mouseMove(m_janela->statusBar());
        QTRY_VERIFY(!aviso || !aviso->isVisible());
    }

    // Where windows of their own open over the main window: a further map window and the
    // registers, as the screen shows them.
    void janelasAoAbrir()
    {
        for (const char *nome :
             {NomeAcao::JanelaMapa, NomeAcao::AlertasQzt, NomeAcao::MacrosKb70, NomeAcao::Motorista,
              NomeAcao::AgendamentoMensal, NomeAcao::CadastroFeriados,
              NomeAcao::GrupoPontosEmbarcados, NomeAcao::GrupoAreasQzt}) {
            const QList<QWidget *> antes = QApplication::topLevelWidgets();
            QAction *entrada = acaoJanela(nome);
            QVERIFY2(entrada, nome);
            abrirEAssentar([entrada] { entrada->trigger(); });
            QVERIFY(salvarTela(QStringLiteral("aberta_%1").arg(QLatin1String(nome))));
            fecharAbertas(antes);
        }
    }

    // The registers menu opened from its title in the menu bar, as the whole demo fleet fills
    // it.
    void menuCadastroAberto()
    {
        auto *menu = m_janela->findChild<QMenu *>(QStringLiteral("menuCadastro"));
        QVERIFY(menu);
        QMenuBar *barra = m_janela->menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {},
                          barra->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::qWait(1000);
        QVERIFY(salvarTela("menu_cadastro"));
        // And its longest sub-menu open beside it.
        QAction *maior = nullptr;
        for (QAction *acao : menu->actions()) {
            if (acao->menu()
                && (!maior || acao->menu()->actions().size() > maior->menu()->actions().size()))
                maior = acao;
        }
        if (maior) {
            menu->setActiveAction(maior);
            QTRY_VERIFY(maior->menu()->isVisible());
            QTest::qWait(1000);
            QVERIFY(salvarTela("menu_cadastro_submenu"));
        }
        menu->close();
        QTRY_VERIFY(!menu->isVisible());
    }

    // The driving-time reports the server generated, once their rows are in the grid.
    void relatoriosGeradosAoAbrir()
    {
        auto *relatorios = m_janela->findChild<frmRelatoriosTDgerados *>();
        QAction *acao = acaoJanela(NomeAcao::RelatoriosGerados);
        QVERIFY(relatorios && acao);
        acao->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(relatorios->isVisible()
                                     && relatorios->twRelatorios->model()->rowCount() > 0
                                     && cargaConcluida(relatorios),
                                 ESPERA_MS);
        assentar();
        QVERIFY(salvarTela("relatorios_gerados"));
        relatorios->close();
        QTRY_VERIFY(!relatorios->isVisible());
    }

    // The vehicle icons window, modal, with its list narrowed to the first row's customer.
    void iconesVeiculoFiltrados()
    {
        auto *icones = m_janela->findChild<frmConfigurarIconeVeiculo *>();
        QAction *acao = acaoJanela(NomeAcao::ConfigurarIconeVeiculo);
        QVERIFY(icones && acao);
        bool salva = false;
        m_respondedor.responder(icones->windowTitle(), QString(), [&] {
            QListWidget *lista = icones->lstwVeiculos;
            QVERIFY(QTest::qWaitFor([&] { return cargaConcluida(icones) && lista->count() > 1; },
                                    ESPERA_MS));
            const int todos = lista->count();
            const QString cliente = lista->item(0)->text().section(QStringLiteral(" - "), 1, 1);
            icones->ledtTexto->setText(cliente);
            icones->tbtnFiltrar->click();
            QVERIFY(QTest::qWaitFor([&] { return cargaConcluida(icones); }, ESPERA_MS));
            QVERIFY(lista->count() > 0 && lista->count() < todos);
            assentar();
            salva = salvarTela("icones_veiculo_filtrados");
        });
        acao->trigger();
        QCOMPARE(m_respondedor.pendentes(), 0);
        QVERIFY(salva);
        QVERIFY(!icones->isVisible());
    }

    // The vehicle window of the first row on its alerts, as the grid's shortcut opens it.
    void veiculoAoAbrir()
    {
        m_grade->setCurrentCell(0, 0);
        const QList<QWidget *> antes = QApplication::topLevelWidgets();
        abrirEAssentar(
            [this] { QVERIFY(QMetaObject::invokeMethod(m_janela.get(), "mostrarVeiculoAlerta")); });
        QVERIFY(salvarTela(QStringLiteral("aberta_veiculo")));
        fecharAbertas(antes);
    }

    // The grid's report of the operators on line, modal, closed by its own button.
    void relatorioAoAbrir()
    {
        m_grade->setCurrentCell(0, 0);
        bool salva = false;
        // It opens with the server's answer in it.
        m_respondedor.responder(QCoreApplication::translate("frmMain", "Relatório de login online"),
                                QCoreApplication::translate("frmMain", "&Fechar"), [&] {
                                    assentar();
                                    salva = salvarTela("relatorio");
                                });
        QVERIFY(QMetaObject::invokeMethod(m_grade, "cmdRelatorioLoginOnline"));
        QTRY_COMPARE_WITH_TIMEOUT(m_respondedor.pendentes(), 0, ESPERA_MS);
        QVERIFY(salva);
    }

    // A report of the demo's catalogue asked in HTML through the grid's dialog: its window as
    // it opens with its first page still being made ("Carregando…", the worker that makes the
    // pages held), then with the page shown.
    void relatorioHtmlAoAbrir()
    {
        const QList<dadosVeiculo> veiculos = m_conf.getVeiculos(0);
        QVERIFY(!veiculos.isEmpty());
        const QString titulo = m_conf.getRelatorio(RELATORIO_HTML).value(1);
        QVERIFY(!titulo.isEmpty());
        auto trava = std::make_unique<TravaTrabalhador>(frmRelatorio::trabalhador());
        m_respondedor.responder(titulo, QCoreApplication::translate("tabelaMonitor", "&Ok"));
        QAction entrada;
        entrada.setData(RELATORIO_HTML);
        m_grade->montarJanRelatorio(&entrada, veiculos.first().getVeioid());
        QCOMPARE(m_respondedor.pendentes(), 0);
        QPointer<frmRelatorio> relatorio;
        QTRY_VERIFY_WITH_TIMEOUT((relatorio = m_janela->findChild<frmRelatorio *>())
                                     && relatorio->isVisible(),
                                 ESPERA_MS);
        QVERIFY(QTest::qWaitForWindowExposed(relatorio));
        assentar();
        QVERIFY(relatorio->aguardando());
        QCOMPARE(relatorio->pagina()->toPlainText(), exibidorHtml::avisoCarregando());
        QVERIFY(salvarTela("relatorio_html_carregando"));
        trava->liberar();
        QTRY_VERIFY_WITH_TIMEOUT(!relatorio->aguardando(), ESPERA_MS);
        assentar();
        QVERIFY(salvarTela("relatorio_html"));
        m_paginaRelatorio = relatorio->conteudo();
        m_textoPagina = relatorio->pagina()->toPlainText();
        relatorio->close();
        QTRY_VERIFY(!relatorio || !relatorio->isVisible());
    }

    // The first vehicle's last positions, the widest report, as it opens once its rows are in.
    void relatorioPosicoesAoAbrir()
    {
        auto *relatorio = m_janela->findChild<frmRelatorioPosicoes *>();
        QVERIFY(relatorio);
        m_grade->setCurrentCell(0, 0);
        QVERIFY(QMetaObject::invokeMethod(m_grade, "ultimasPosicoes"));
        QTRY_VERIFY_WITH_TIMEOUT(relatorio->isVisible() && relatorio->relatorio()
                                     && relatorio->relatorio()->completo()
                                     && relatorio->relatorio()->rowCount() > 0,
                                 ESPERA_MS);
        assentar();
        QVERIFY(salvarTela("relatorio_posicoes"));
        relatorio->close();
        QTRY_VERIFY(!relatorio->isVisible());
    }

    // A report that offers the PDF export, its PDF being written: the toolbar's progress and
    // its Cancel button, the export held on its thread with PAGINA_RETIDA pages drawn. The demo's
    // catalogue has no report with the export: the window opens as the dispatcher opens each
    // report, each of its pages the demo's page of handled occurrences.
    void relatorioPdfExportando()
    {
        QVERIFY(m_paginaRelatorio.endsWith('>'));
        // The NUL that ends a page stands where its last '>' was, which the window gives back:
        // a whole page and a NUL after it read with a stray '>' under the table.
        QByteArray conteudo;
        for (int i = 0; i < PAGINAS_PDF; ++i)
            conteudo += m_paginaRelatorio.chopped(1) + '\0';
        auto *despachante = ObjetosJanela(m_janela.get(), &m_conf).obj<comandos>();
        QVERIFY(despachante);
        QPointer<frmRelatorio> relatorio = qobject_cast<frmRelatorio *>(
            ExibicaoRelatorioJanela(despachante)
                .mostrar(conteudo, ConteudoRelatorio::paginas(conteudo), &m_conf, RELATORIO_PDF));
        QVERIFY(relatorio);
        QVERIFY(QTest::qWaitForWindowExposed(relatorio));
        QTRY_VERIFY_WITH_TIMEOUT(!relatorio->aguardando(), ESPERA_MS);
        QCOMPARE(relatorio->pagina()->toPlainText(), m_textoPagina);
        relatorio->setEscolhaArquivo([this](const QString &, const QString &, const QString &) {
            return m_trabalho.filePath(QStringLiteral("relatorio.pdf"));
        });
        // The progress is told ten times a second at most: past the page before the one held
        // the export waits longer than that, and the bar then shows the pages drawn.
        RetencaoThreads retencao;
        const auto deAntes = std::make_shared<std::atomic<bool>>(false);
        frmRelatorio::setObservadorExportacao(
            [reter = retencao.gancho(), deAntes](int pagina, bool impressa) {
                if (impressa && pagina == PAGINA_RETIDA - 1) {
                    QThread::msleep(150);
                    *deAntes = true;
                } else if (!impressa && pagina == PAGINA_RETIDA && *deAntes) {
                    reter();
                }
            });
        QSignalSpy concluida(relatorio.data(), &frmRelatorio::exportacaoConcluida);
        relatorio->actSalvarPdf_triggered();
        QVERIFY(relatorio->exportando());
        QVERIFY(retencao.esperarChegada());
        QTRY_COMPARE(relatorio->progressoPdf()->value(), PAGINA_RETIDA);
        assentar();
        // Looked at in the picture: a toolbar too narrow folds them into its menu.
        if (!relatorio->progressoPdf()->isVisible() || !relatorio->cancelarPdf()->isVisible())
            qWarning("the export's progress or its Cancel button is out of the toolbar");
        QVERIFY(salvarTela("relatorio_pdf_exportando"));
        relatorio->cancelarPdf()->click();
        retencao.liberar();
        QTRY_COMPARE_WITH_TIMEOUT(concluida.count(), 1, ESPERA_MS);
        frmRelatorio::exportador()->waitForDone();
        frmRelatorio::setObservadorExportacao({});
        relatorio->close();
        delete relatorio.data();
    }

    // The several drivers' loading window as its entry opens it: its box of plates off while
    // the fleet is being laid in, then with the fleet in it. A fleet of thousands takes more
    // than the first turn to read; the demo's fleet takes less, so its first part is read as
    // slowly as a large fleet's (past a turn's budget) and the turns after it held.
    void embarqueMotoristasAoAbrir()
    {
        QVERIFY(m_conf.getPermVisualizacao() & PermVisualizacao::JanCadEmbarqueMotorista);
        auto *embarque = m_janela->findChild<frmEmbarqueMultiplosMotoristas *>();
        QVERIFY(embarque);
        auto *placas = embarque->findChild<QComboBox *>(QStringLiteral("cbPlaca"));
        auto *carga = embarque->findChild<CargaEmTurnos *>();
        QAction *acao = acaoJanela(NomeAcao::EmbarqueMotoristas);
        QVERIFY(placas && carga && acao && acao->isEnabled());
        {
            const TurnosRetidos turnos(carga);
            {
                std::vector<std::unique_ptr<RastreadorSql>> lentos;
                for (const QString &conexao : QSqlDatabase::connectionNames())
                    lentos.push_back(
                        std::make_unique<RastreadorSql>(conexao, [](const QString &comando) {
                            if (comando.contains(QLatin1String("from veiculo where")))
                                QThread::msleep(2 * CargaEmTurnos::ORCAMENTO_MS);
                        }));
                acao->trigger();
            }
            QVERIFY(!cargaConcluida(embarque));
            QTRY_VERIFY_WITH_TIMEOUT(embarque->isVisible(), ESPERA_MS);
            QVERIFY(QTest::qWaitForWindowExposed(embarque));
            assentar();
            QVERIFY(turnos.retido() && !placas->isEnabled());
            QVERIFY(salvarTela("embarque_motoristas_carregando"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(embarque), ESPERA_MS);
        QVERIFY(placas->isEnabled() && placas->count() > 1);
        assentar();
        QVERIFY(salvarTela("embarque_motoristas"));
        embarque->close();
        QTRY_VERIFY(!embarque->isVisible());
    }

    // A new driver from the driver register, which offers every branch, with a Brazilian CPF
    // and the demo's longest branch chosen; then with the branch list open; then saved.
    void motoristaAoIncluir()
    {
        bool salvas = false;
        incluirMotorista(*m_janela, m_conf, m_servidor, m_respondedor, [&](frmMotorista *editor) {
            QComboBox *filial = editor->cmbFilial;
            assentar();
            const bool fechada = salvarTela("motorista_editor");
            filial->showPopup();
            QVERIFY(QTest::qWaitFor([filial] { return filial->view()->isVisible(); }, ESPERA_MS));
            assentar();
            salvas = fechada && salvarTela("motorista_filiais");
            filial->hidePopup();
        });
        QVERIFY(salvas);
    }

    // A new login's editor from the login register, on the tab of the windows it may open.
    void loginDetalheAoIncluir()
    {
        editorNovoAoAbrir(NomeAcao::Logins, m_janela->findChild<frmCadLogin *>(),
                          QCoreApplication::translate("dlgCadLoginDetalhe", "Cadastro de logins"),
                          QStringLiteral("login_detalhe"));
    }

    // A new monthly driving-time schedule, on the tab of its journey report's options.
    void rotinaAoIncluir()
    {
        editorNovoAoAbrir(
            NomeAcao::AgendamentoMensal, m_janela->findChild<frmRotinasAgendadas *>(),
            QCoreApplication::translate("frmEditarRotinaTD",
                                        "Agendamento Mensal Tempo de Direção - %1")
                .arg(QCoreApplication::translate("frmEditarRotinaTD", "Novo Agendamento")),
            QStringLiteral("rotina_opcionais"), [] {
                auto *editor = qobject_cast<frmEditarRotinaTD *>(QApplication::activeModalWidget());
                QVERIFY(editor);
                editor->tabWidget->setCurrentIndex(editor->tabWidget->count() - 1);
            });
    }

    // A route drawn on the docked map, its save refused by the server: the map's status line
    // says so, and what became of the drawing.
    void mapaComSalvamentoRecusado()
    {
        auto *mapa = m_janela->findChild<sMapa *>();
        QVERIFY(mapa);
        // Its picture in first: the notice of a picture received would take the line.
        QTRY_VERIFY_WITH_TIMEOUT(!mapa->view()->m_pixmap.isNull() && !mapa->lendoTrilha(),
                                 ESPERA_MS);
        QTRY_VERIFY_WITH_TIMEOUT(mapa->mensagem().isEmpty(), ESPERA_MS);
        QVERIFY(m_servidor.regra(Comando::InserirRota2,
                                 {{QStringLiteral("tipo"), QStringLiteral("recusar")},
                                  {QStringLiteral("texto"), QStringLiteral("Nome já utilizado")}}));
        mapa->acao(sMapa::DesenharRota)->setChecked(true);
        const QPoint centro = mapa->view()->viewport()->rect().center();
        for (const QPoint &deslocamento : {QPoint(-60, -30), QPoint(0, 20), QPoint(70, -10)}) {
            double latitude = 0.0;
            double longitude = 0.0;
            QVERIFY(mapa->pixelParaCoordenada(centro + deslocamento, latitude, longitude));
            mapa->inserirPontoRota(QString(), 0, latitude, longitude);
        }
        QVERIFY(mapa->pontosDesenhados() >= 2);
        m_respondedor.responder(QCoreApplication::translate("sMapa", "Salvar rota"),
                                QCoreApplication::translate("sMapa", "&Ok"));
        // The refusal's own box, from the main window, is closed for the picture of the map.
        m_respondedor.responder(QCoreApplication::translate("frmMain", "Comando recusado"),
                                QString());
        mapa->acaoSalvar()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(m_respondedor.pendentes() == 0 && !mapa->salvamentoPendente(),
                                 ESPERA_MS);
        QVERIFY(mapa->mensagem().contains(QStringLiteral("Nome já utilizado")));
        assentar();
        QVERIFY(salvarTela("mapa_recusa"));
        mapa->acao(sMapa::DesenharRota)->setChecked(false);
    }

    // The settings window opened, closed by "Cancelar" and opened again.
    void configuracoesReabertas()
    {
        auto *configuracoes = m_janela->findChild<frmConfig *>();
        QVERIFY(configuracoes);
        QAction *acao = acaoJanela(NomeAcao::ConfigurarSistema);
        QVERIFY(acao);
        auto *cancelar = configuracoes->findChild<QPushButton *>(QStringLiteral("btnCancelar"));
        QVERIFY(cancelar);
        // It shows itself once the server's answers came; it is closed once they all did.
        int desde = m_conf.quantidadeComandos();
        acao->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(configuracoes->isVisible() && pedidosRespondidos(m_conf, desde),
                                 ESPERA_MS);
        cancelar->click();
        QTRY_VERIFY(!configuracoes->isVisible());
        desde = m_conf.quantidadeComandos();
        acao->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(configuracoes->isVisible() && pedidosRespondidos(m_conf, desde),
                                 ESPERA_MS);
        assentar();
        QVERIFY(salvarTela("configuracoes_reaberta"));
        cancelar->click();
        QTRY_VERIFY(!configuracoes->isVisible());
    }

private:
    // The fleet and the traffic scripts/executar.sh starts.
    static constexpr int FROTA_DEMO = 50;
    // Before a picture, what the program cannot wait on: the window manager's frames and
    // placement, and the paint that follows; the window manager's maximizing of the main
    // window under the login; live positions moving on the grid.
    static constexpr int ASSENTAR_MS = 1500;
    static constexpr int ASSENTAR_GERENCIADOR_MS = 2000;
    static constexpr int ASSENTAR_POSICOES_MS = 3000;

    // This class runs only when pictures are asked for: its fixed waits are for them alone.
    static void assentar(int ms = ASSENTAR_MS) { QTest::qWait(ms); }

    // 'abrir' opens windows; then every request sent meanwhile has had its answer, and every
    // window shown has laid its lists in.
    void abrirEAssentar(const std::function<void()> &abrir)
    {
        const int desde = m_conf.quantidadeComandos();
        abrir();
        QTRY_VERIFY_WITH_TIMEOUT(pedidosRespondidos(m_conf, desde), ESPERA_MS);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != m_janela.get() && w->isVisible())
                QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(w), ESPERA_MS);
        assentar();
    }

    // The register of the entry 'acao' opened, and the editor its "Adicionar" opens pictured as
    // 'arquivo' once 'preparar' has run in it, then given up.
    void editorNovoAoAbrir(const char *acao, QWidget *cadastro, const QString &titulo,
                           const QString &arquivo, const std::function<void()> &preparar = {})
    {
        QAction *entrada = acaoJanela(acao);
        QVERIFY(cadastro && entrada);
        abrirEAssentar([entrada] { entrada->trigger(); });
        QVERIFY(cadastro->isVisible());
        bool salva = false;
        m_respondedor.responder(titulo, QString(), [&] {
            if (preparar)
                preparar();
            assentar();
            salva = salvarTela(arquivo);
        });
        cadastro->findChild<QPushButton *>(QStringLiteral("btnAdicionar"))->click();
        QCOMPARE(m_respondedor.pendentes(), 0);
        QVERIFY(salva);
        cadastro->close();
        QTRY_VERIFY(!cadastro->isVisible());
    }

    // Closes the windows opened since 'antes' and those left visible over the main window.
    void fecharAbertas(const QList<QWidget *> &antes)
    {
        QList<QPointer<QWidget>> fechadas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!antes.contains(w) || (w != m_janela.get() && w->isVisible())) {
                w->close();
                fechadas.append(w);
            }
        for (const QPointer<QWidget> &w : qAsConst(fechadas))
            QTRY_VERIFY(!w || !w->isVisible());
    }
    // The demo catalogue's handled occurrences, a report of a period in HTML alone.
    static constexpr uint32_t RELATORIO_HTML = 8;
    // A report whose window offers the PDF export, of a few pages, held at its fifth.
    static constexpr uint32_t RELATORIO_PDF = 53;
    static constexpr int PAGINAS_PDF = 12;
    static constexpr int PAGINA_RETIDA = 4;
    // The demo's languages by the ids of its language list, which its stored preferences name.
    inline static const QHash<QString, int> IDIOMAS_DEMO{
        {QStringLiteral("pt_BR"), 2}, {QStringLiteral("es_AR"), 3}, {QStringLiteral("en_GB"), 4}};

    // The demo server keeps the operator's language in its preferences, as the real server
    // keeps what the client stored: the login's user settings then name the capture's
    // language, and the server's own texts come in it.
    QStringList opcoesServidor() const
    {
        QStringList opcoes{QStringLiteral("--taxa"), QStringLiteral("5")};
        if (m_idioma.isEmpty())
            return opcoes;
        const QString arquivo = m_trabalho.filePath(QStringLiteral("preferencias.json"));
        QFile preferencias(arquivo);
        if (!preferencias.open(QIODevice::WriteOnly))
            return opcoes;
        preferencias.write(
            QJsonDocument(QJsonObject{{QStringLiteral("idioma"), IDIOMAS_DEMO.value(m_idioma)},
                                      {QStringLiteral("fuso"), QString()}})
                .toJson());
        return opcoes << QStringLiteral("--preferencias") << arquivo;
    }

    QString arquivo(const QString &nome) const
    {
        return QDir(m_pasta).absoluteFilePath(
            nome + (m_idioma.isEmpty() ? QString() : QLatin1Char('_') + m_idioma)
            + QStringLiteral(".png"));
    }

    bool salvarTela(const QString &nome) const
    {
        return QGuiApplication::primaryScreen()->grabWindow(0).save(arquivo(nome));
    }

    QAction *acaoJanela(const char *nome) const
    {
        return m_janela->findChild<QAction *>(QLatin1String(nome));
    }

    QString m_pasta;
    QString m_idioma;
    // The demo's report in HTML, as its window showed it: the pages of the PDF's report.
    QByteArray m_paginaRelatorio;
    QString m_textoPagina;
    QTemporaryDir m_trabalho;
    servidorDemo m_servidor;
    cliConf m_conf;
    operadorLogin m_operador;
    RespondedorDialogos m_respondedor;
    std::unique_ptr<frmMain> m_janela;
    tabelaMonitor *m_grade = nullptr;
};

VELTO_REGISTRAR_TESTE(TesteCapturaDemo)

} // namespace tst_logindemo

#include "tst_logindemo.moc"
