#include "admin/frmconfig.h"
#include "comum/arquivoprivado.h"
#include "comum/comando.h"
#include "comum/nomesacoes.h"
#include "mapa/miniservidor.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "principal/cadastros.h"
#include "principal/frmmain.h"
#include "principal/frmprogresso.h"
#include "principal/idiomadoteste.h"
#include "principal/linkgoogleearth.h"
#include "principal/objetosjanela.h"
#include "principal/operadorlogin.h"
#include "principal/ordenacaomenu.h"
#include "principal/painel.h"
#include "principal/semlogin.h"
#include "principal/servidordemo.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "suporte/idiomasteste.h"
#include "suporte/privado.h"
#include "suporte/respondedordialogos.h"
#include "veiculo/frmveiculo.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QJsonArray>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace tst_sessaofrmmain {

namespace {

quint16 portaFechada()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    return servidor.serverPort();
}

// What the desktop services were asked to open.
class abridorUrls : public QObject
{
    Q_OBJECT

public:
    abridorUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abrir"); }
    ~abridorUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> abertas;

public slots:
    void abrir(const QUrl &url) { abertas.append(url); }
};

// The commands that need a session: disabled before the login and after its end.
const char *const COMANDOS_SESSAO[] = {
    "&Janela de mapa",
    "&Vínculo Motoristas Grupo",
    "Log&ins",
    "Alterar sen&ha",
};

QStringList textos(const QList<QAction *> &acoes)
{
    QStringList lista;
    for (const QAction *acao : acoes)
        lista.append(acao->text());
    return lista;
}

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The texts of a menu's entries and of its sub-menus' entries.
QStringList textosComSubmenus(const QMenu *menu)
{
    QStringList lista;
    for (const QAction *acao : menu->actions()) {
        lista.append(acao->text());
        if (acao->menu())
            lista += textosComSubmenus(acao->menu());
    }
    return lista;
}

// How an entry reads to the operator, without accents or case: entries with a mnemonic
// first (as the Portuguese ones, which begin with it, have always come), then by the text
// shown, without the mark.
QString textoVisto(const QAction *acao)
{
    QString texto = acao->text();
    const bool comMnemonico = !QKeySequence::mnemonic(texto).isEmpty();
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return (comMnemonico ? QLatin1Char('0') : QLatin1Char('1'))
           + ordenacaoMenu::removerAcentos(texto).toLower();
}

// Notes each run of entries of 'menu' (between separators) and of its sub-menus that does
// not read in that order; returns how many entries it looked at.
int conferirOrdem(const QMenu *menu, QStringList &foraDeOrdem)
{
    int conferidos = 0;
    QString anterior;
    for (const QAction *acao : menu->actions()) {
        if (acao->isSeparator()) {
            anterior.clear();
            continue;
        }
        const QString visto = textoVisto(acao);
        if (visto < anterior)
            foraDeOrdem << QStringLiteral("%1: \"%2\" after \"%3\"")
                               .arg(menu->title(), acao->text(), anterior);
        anterior = visto;
        ++conferidos;
        if (acao->menu())
            conferidos += conferirOrdem(acao->menu(), foraDeOrdem);
    }
    return conferidos;
}

QStringList idsRelatorios(const QMenu *menu)
{
    QStringList ids;
    for (const QAction *acao : menu->actions())
        ids.append(acao->data().toString());
    return ids;
}

// The network-link file that the main window writes for Google Earth.
QString arquivoLink()
{
    return QDir(miniServidor::pastaArquivos())
        .filePath(QString::fromLatin1(linkGoogleEarth::NOME_ARQUIVO));
}

} // namespace

// The main window's session: cancels, refusals, configuration mode, the registers and report
// menus, the temporary connection, Google Earth, the last image and the keep-alive switch.
class TesteSessaoFrmMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        QDir::setCurrent(m_pasta.path());
        // Its logins offer a stored time zone, which the tests decline.
        QVERIFY(m_servidor.iniciar(4, {QStringLiteral("--oferecer-fuso")}));
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
    }

    void init()
    {
        m_conf = std::make_unique<cliConf>();
        m_servidor.apontar(*m_conf);
        m_conf->setEnviarLogConexao(true);
        servidorDemo::guardar(*m_conf);
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        m_janela.reset();
        m_respondedor.reset();
        m_conf.reset();
        // A session that ends at once leaves its map's picture on the way; on a slow machine
        // the server would see its connection and packets during the next test.
        QVERIFY(m_servidor.esperarConexoesEncerradas());
    }

    // Cancelling from the progress dialog writes "Login cancelado" and no record; late
    // reports of that login change nothing.
    void cancelarPeloProgresso()
    {
        segurarProximoLogin();
        m_operador.entrar(QStringLiteral("cancela"), QStringLiteral("demo"));
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        QCOMPARE(m_janela->estadoLogin(), frmMain::Logando);
        // While logging in the File menu's entry cancels the login, and says so.
        auto *entrada = m_janela->findChild<QAction *>(QLatin1String(NomeAcao::Login));
        QCOMPARE(entrada->text(), QStringLiteral("Cancelar &login"));
        frmProgresso *progresso = m_janela->findChild<frmProgresso *>();
        QVERIFY(progresso && progresso->isVisible());
        QCOMPARE(progresso->windowTitle(), QStringLiteral("Processo de login"));
        // Wide enough for its title beside a window manager's buttons.
        QVERIFY(progresso->width()
                >= progresso->fontMetrics().horizontalAdvance(progresso->windowTitle()) + 120);

        progresso->findChild<QPushButton *>()->click();
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        QCOMPARE(entrada->text(), QStringLiteral("&Login"));
        QCOMPARE(painel::linhas(*m_janela).value(0), QStringLiteral("Login cancelado"));
        QVERIFY(!painel::negrito(*m_janela, QStringLiteral("Login cancelado")));
        QVERIFY(!progresso->isVisible());
        QVERIFY(
            !QFile::exists(QDir(arquivoPrivado::pasta()).filePath(QStringLiteral("cancela.log"))));

        const QString rotulo = progresso->labelText();
        m_janela->loginProgresso(3, 7, QStringLiteral("Obtendo dados: Veículos"));
        QVERIFY(!progresso->isVisible());
        QCOMPARE(progresso->labelText(), rotulo);
        m_janela->loginFinalizado(false);
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
    }

    // "&Login" during a login asks to cancel it and opens no second login dialog.
    void logarDuranteOLoginPerguntaCancelar()
    {
        segurarProximoLogin();
        m_operador.entrar(QStringLiteral("cancela"), QStringLiteral("demo"));
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        QCOMPARE(m_janela->estadoLogin(), frmMain::Logando);
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        m_janela->logar();
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QStringLiteral("Tem certeza que deseja cancelar o login?"));
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        QCOMPARE(painel::linhas(*m_janela).value(0), QStringLiteral("Login cancelado"));
        QCOMPARE(m_janela->findChildren<frmProgresso *>().size(), 1);
    }

    // A progress report with an empty label keeps the label.
    void progressoSemTextoMantemRotulo()
    {
        segurarProximoLogin();
        m_operador.entrar(QStringLiteral("cancela"), QStringLiteral("demo"));
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        m_janela->loginProgresso(1, 7, QStringLiteral("Obtendo dados: Clientes"));
        m_janela->loginProgresso(2, 7, QString());
        frmProgresso *progresso = m_janela->findChild<frmProgresso *>();
        QCOMPARE(progresso->labelText(), QStringLiteral("Obtendo dados: Clientes"));
        QCOMPARE(progresso->value(), 2);
        QCOMPARE(progresso->maximum(), 7);
    }

    // A refusal writes "Login recusado", ends the session with its record, then shows the
    // server's reason.
    void loginRecusado()
    {
        m_operador.entrar(QStringLiteral("recusa"), QStringLiteral("errada"));
        m_respondedor->responder(QStringLiteral("Ruta Plena - 4.32.0"), QStringLiteral("OK"));
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        QTRY_COMPARE(m_respondedor->pendentes(), 0);
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QStringLiteral("Usuário ou senha inválidos."));
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        const QStringList linhas = painel::linhas(*m_janela);
        QCOMPARE(linhas.value(0), QStringLiteral("Login recusado"));
        QVERIFY(!linhas.contains(QStringLiteral("Login cancelado")));
        // The disconnection log, in the user's private folder.
        QVERIFY(
            QFile::exists(QDir(arquivoPrivado::pasta()).filePath(QStringLiteral("recusa.log"))));
    }

    // Configuration mode: its notice, no settings, the reduced report menu, no chat, and the
    // post-login requests all the same.
    void modoConfiguracao()
    {
        m_operador.entrar(QStringLiteral("demo"), QStringLiteral("demo"), true);
        m_respondedor->responder(QStringLiteral("Modo Configuração"), QStringLiteral("OK"));
        responderSaudacoes(m_respondedor.get());
        QVERIFY(!m_conf->getExibirVideoEvento() && !m_conf->getVideoIconesAplicados());
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
        // The completed login lets the grid show event videos and put their icons in.
        QVERIFY(m_conf->getExibirVideoEvento());
        QVERIFY(m_conf->getVideoIconesAplicados());
        QCOMPARE(
            m_respondedor->vistos().value(0).texto,
            QStringLiteral("Modo configuração ativado, neste modo não há atualização de "
                           "posições, os recursos são limitados a cadastros e configurações."));
        auto *relatorios = m_janela->findChild<QMenu *>(QStringLiteral("menuRelatorios"));
        QStringList ids = idsRelatorios(relatorios);
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QStringList{"1", "6", "7", "8"}));
        auto *chat = m_janela->findChild<QAction *>(QStringLiteral("actionChat"));
        QVERIFY(!chat->isVisible() && !chat->isEnabled());
        for (const char *doca :
             {"dockMensagensSistema", "dockAlertas", "dockMensagens", "dockMacros"})
            QVERIFY2(m_janela->findChild<QDockWidget *>(QLatin1String(doca))->isHidden(), doca);

        // The eleven post-login requests, in their order, then the grid's own start-up requests
        // (the driver groups once), then the disconnection record; the reference points are
        // asked for again after the login chain, which other operators may have changed.
        const QList<int> esperados{26,  41,  410, 125, 129, 88,  79,  113, 363,
                                   317, 450, 210, 151, 21,  279, 347, 207, 258};
        QTRY_COMPARE(codigosPrincipal().mid(codigosPrincipal().size() - esperados.size()),
                     esperados);
        QCOMPARE(codigosPrincipal().count(41), 2);
        QCOMPARE(codigosPrincipal().count(207), 1);

        // A logoff puts the normal view back.
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        m_janela->logar();
        for (const char *doca :
             {"dockMensagensSistema", "dockAlertas", "dockMensagens", "dockMacros"})
            QVERIFY2(!m_janela->findChild<QDockWidget *>(QLatin1String(doca))->isHidden(), doca);
        QVERIFY(relatorios->actions().isEmpty());
    }

    // Outside configuration mode: every report the catalogue puts in a menu, sorted; the
    // registers menu from the session's commands, sorted, with hidden entries left out.
    void menusDaSessao()
    {
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        for (const char *texto : COMANDOS_SESSAO)
            QVERIFY2(!acao(texto)->isEnabled(), texto);
        acao("Grupos &de Veículos")->setVisible(false);
        m_operador.entrar(QStringLiteral("demo"), QStringLiteral("demo"));
        responderSaudacoes(m_respondedor.get());
        m_janela->logar();
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);

        auto *relatorios = m_janela->findChild<QMenu *>(QStringLiteral("menuRelatorios"));
        QStringList ids = idsRelatorios(relatorios);
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QStringList{"1", "2", "5", "6", "7", "8"}));
        const QList<QAction *> entradasRelatorios = relatorios->actions();
        QVERIFY(std::is_sorted(entradasRelatorios.begin(), entradasRelatorios.end(),
                               &ordenacaoMenu::compararAcoes));

        auto *cadastro = m_janela->findChild<QMenu *>(QStringLiteral("menuCadastro"));
        const QStringList entradas = textosComSubmenus(cadastro);
        for (const char *texto : {"&Rotograma Falado", "Ro&ta Embarcável", "Log&ins",
                                  "Alterar sen&ha", "Desenhar Área &Online"})
            QVERIFY2(entradas.contains(QString::fromUtf8(texto)), texto);
        QVERIFY(!entradas.contains(QStringLiteral("Grupos &de Veículos")));
        const QList<QAction *> entradasCadastro = cadastro->actions();
        QVERIFY(std::is_sorted(entradasCadastro.begin(), entradasCadastro.end(),
                               &ordenacaoMenu::compararAcoes));
        QMenu *rotograma = nullptr;
        for (QAction *entrada : cadastro->actions()) {
            if (entrada->menu() && entrada->text() == QLatin1String("&Rotograma Falado"))
                rotograma = entrada->menu();
        }
        QVERIFY(rotograma);
        QCOMPARE(textos(rotograma->actions()),
                 (QStringList{"&Frases Personalizadas", "&Rotograma Falado"}));
        for (const char *texto : COMANDOS_SESSAO)
            QVERIFY2(acao(texto)->isEnabled(), texto);

        // The ending empties both menus and disables what needs a session.
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        m_janela->logar();
        QVERIFY(cadastro->actions().isEmpty());
        QVERIFY(cadastro->findChildren<QMenu *>().isEmpty());
        QVERIFY(relatorios->actions().isEmpty());
        for (const char *texto : COMANDOS_SESSAO)
            QVERIFY2(!acao(texto)->isEnabled(), texto);
    }

    // A session's end empties and closes each register window whose row says so, and leaves
    // the others as they are: every register the main window holds shown, then a logoff.
    void fimDaSessaoFechaOsCadastros()
    {
        entrarSemJanelaDeLogin();
        QList<QPair<const cadastros::Cadastro *, QPointer<QWidget>>> abertas;
        for (const cadastros::Cadastro &linha : cadastros::tabela()) {
            if (!linha.classe)
                continue;
            QWidget *janela = nullptr;
            for (QObject *filho : m_janela->children()) {
                if (filho->metaObject() == linha.classe)
                    janela = qobject_cast<QWidget *>(filho);
            }
            QVERIFY2(janela, linha.acao);
            janela->show();
            abertas.append({&linha, janela});
        }
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        m_janela->logar();
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        QStringList abertasAinda;
        QStringList fechadas;
        for (const auto &aberta : qAsConst(abertas)) {
            QVERIFY2(aberta.second, aberta.first->acao);
            if (aberta.first->encerrar && aberta.second->isVisible())
                abertasAinda << QLatin1String(aberta.first->acao);
            if (!aberta.first->encerrar && !aberta.second->isVisible())
                fechadas << QLatin1String(aberta.first->acao);
            aberta.second->close();
        }
        QVERIFY2(abertasAinda.isEmpty(), qPrintable(abertasAinda.join(QLatin1Char(' '))));
        QVERIFY2(fechadas.isEmpty(), qPrintable(fechadas.join(QLatin1Char(' '))));
    }

    void menusEmOrdemAlfabetica_data() { linhasDeIdioma(); }

    // In every language each sorted menu of a session, sub-menus too, reads alphabetically by
    // what the operator sees, wherever a translation puts its mnemonic; in Portuguese the
    // fixed menus read as the program has always listed them.
    void menusEmOrdemAlfabetica()
    {
        QFETCH(QString, idioma);
        const IdiomaDoTeste traducao(idioma);
        m_operador.entrar(QStringLiteral("demo"), QStringLiteral("demo"));
        servidorDemo::responderSaudacaoSemReiniciar(*m_respondedor);
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);

        QStringList foraDeOrdem;
        int conferidos = 0;
        for (QAction *titulo : m_janela->menuBar()->actions()) {
            // "&Arquivo" keeps its own order.
            if (titulo->menu() && titulo->menu()->objectName() != QLatin1String("menuArquivo"))
                conferidos += conferirOrdem(titulo->menu(), foraDeOrdem);
        }
        QVERIFY2(foraDeOrdem.isEmpty(), qPrintable(foraDeOrdem.join(QLatin1Char('\n'))));
        QVERIFY(conferidos > 40);

        if (idioma != QLatin1String("pt_BR"))
            return;
        // The texts as the table lists them, without the soft hyphens some carry.
        const auto menu = [this](const char *nome) {
            QStringList lista
                = textos(m_janela->findChild<QMenu *>(QLatin1String(nome))->actions());
            return lista.replaceInStrings(QString(QChar(0x00AD)), QString());
        };
        QCOMPARE(
            menu("menuExibir"),
            (QStringList{"&Arquivo", "&Exibir", "&Ferramentas", "Fi&ltro", "F&iltro de Colunas",
                         "Res&umos", "", "&Colunas", "&Mapa do monitor", "Mensa&gens",
                         // The look and feel of the session names the notifications.
                         u("&Notificações Vondreli"), "Re&sumo de Alertas", "Resumo &de Macros",
                         "&Resumo de Mensagens"}));
        QCOMPARE(menu("menuFerramentas"),
                 (QStringList{u("Conf&igurar ícone veículo"), "&Configurar sistema",
                              "&Janela de mapa", u("&Ver veículos no Google Earth")}));
        QCOMPARE(
            menu("menuLogs"),
            (QStringList{u("De associação de Grupos de veículos"), u("De associação de veículos"),
                         u("De configuração de restrição de condição e ação de alerta e "
                           "ação embarcada"),
                         u("De erro ao embarcar ação embarcada QZT"),
                         u("De tempo de expiração de comando GPRS e satelital")}));
    }

    // report(x) opens a third connection and attaches it to the session with the session id
    // and token; a second request of the same requester replaces it.
    void conexaoTemporaria()
    {
        entrarSemJanelaDeLogin();
        auto *grade = m_janela->findChild<tabelaMonitor *>();
        // The map windows ask for their pictures on temporary connections of their own, and
        // the attaches of earlier sessions carry tickets that this session's table reuses:
        // only this session's attaches in the grid's name count.
        const int anteriores = m_servidor.pacotes(QStringLiteral("R"), 85).size();
        const auto anexosDe = [this, anteriores](QObject *quem) {
            QList<QJsonObject> anexos;
            const QList<QJsonObject> todos = m_servidor.pacotes(QStringLiteral("R"), 85);
            for (int i = anteriores; i < todos.size(); ++i) {
                const QJsonObject &a = todos.at(i);
                if (m_conf->getComando(uint16_t(a.value(QStringLiteral("ticket")).toInt()))
                        .solicitante
                    == quem)
                    anexos.append(a);
            }
            return anexos;
        };
        const auto temporarias = [this] {
            return m_janela->findChildren<tcpClient *>(QStringLiteral("tcpClientTemporaria"));
        };
        const QList<tcpClient *> dosOutros = temporarias();
        m_janela->report(grade);
        QTRY_COMPARE(anexosDe(grade).size(), 1);
        const QJsonObject anexo = anexosDe(grade).last();
        QCOMPARE(anexo.value(QStringLiteral("pid")).toInt(),
                 m_servidor.sessao().value(QStringLiteral("pid")).toInt());
        QCOMPARE(anexo.value(QStringLiteral("token")).toString(),
                 m_servidor.sessao().value(QStringLiteral("token")).toString());
        const stComando pedido
            = m_conf->getComando(uint16_t(anexo.value(QStringLiteral("ticket")).toInt()));
        QCOMPARE(pedido.nrComando, int32_t(Comando::Report));
        QCOMPARE(pedido.solicitante, grade);

        QPointer<tcpClient> primeira;
        for (tcpClient *conexao : temporarias()) {
            if (!dosOutros.contains(conexao))
                primeira = conexao;
        }
        QVERIFY(primeira);
        const int vivas = temporarias().size();
        m_janela->report(grade);
        QTRY_VERIFY(!primeira);
        // The grid's own is replaced; the other requesters keep theirs.
        QCOMPARE(temporarias().size(), vivas);
        QTRY_COMPARE(anexosDe(grade).size(), 2);
    }

    // The login's picture of the docked map is asked once, on one temporary connection; two
    // requesters asking at once each get their own, and a requester asking again before its
    // connection is made asks once.
    void conexaoTemporariaPorSolicitante()
    {
        const int conexoesAntes = m_servidor.conexoesAteAqui();
        QVERIFY(conexoesAntes > 0);
        const int anexosAntes = m_servidor.pacotes(QStringLiteral("R"), Comando::Report).size();
        const int mapasAntes
            = m_servidor.pacotes(QStringLiteral("C"), Comando::GetMapaImagem).size();
        entrarSemJanelaDeLogin();
        auto *doca = m_janela->findChild<sMapa *>();
        QVERIFY(doca);
        QTRY_COMPARE(pedidosDe(Comando::GetMapaImagem, doca, mapasAntes).size(), 1);
        QCOMPARE(pedidosDe(Comando::Report, doca, anexosAntes, QStringLiteral("R")).size(), 1);
        // The main, the events and one temporary connection.
        QCOMPARE(conexoesAceitas() - conexoesAntes, 3);

        m_janela->novaJanelaMapa();
        sMapa *separado = nullptr;
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            if (janela->objectName() == QLatin1String("janelaMapa"))
                separado = janela->findChild<sMapa *>();
        }
        QVERIFY(separado);
        QTRY_COMPARE(pedidosDe(Comando::GetMapaImagem, separado, mapasAntes).size(), 1);

        const int anexos = m_servidor.pacotes(QStringLiteral("R"), Comando::Report).size();
        const int pedidos = m_servidor.pacotes(QStringLiteral("C"), Comando::GetMapaImagem).size();
        const int conexoes = m_servidor.conexoesAteAqui();
        QVERIFY(conexoes > 0);
        m_janela->report(doca);
        m_janela->report(separado);
        m_janela->report(doca);
        QTRY_COMPARE(pedidosDe(Comando::GetMapaImagem, doca, pedidos).size(), 1);
        QTRY_COMPARE(pedidosDe(Comando::GetMapaImagem, separado, pedidos).size(), 1);
        QCOMPARE(pedidosDe(Comando::Report, doca, anexos, QStringLiteral("R")).size(), 1);
        QCOMPARE(pedidosDe(Comando::Report, separado, anexos, QStringLiteral("R")).size(), 1);
        QCOMPARE(conexoesAceitas() - conexoes, 2);
    }

    void conexaoTemporariaSemServidor()
    {
        m_conf->setPorta(portaFechada());
        servidorDemo::guardar(*m_conf);
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        const int anexos = m_servidor.pacotes(QStringLiteral("R"), 85).size();
        m_respondedor->responder(QStringLiteral("Erro de conexão"), QStringLiteral("OK"));
        // The attempt does not hold the event loop: the refusal comes back through it.
        m_janela->report(m_janela.get());
        QVERIFY(m_respondedor->vistos().isEmpty());
        QTRY_COMPARE(m_respondedor->vistos().value(0).texto,
                     QStringLiteral("Erro ao abrir conexão temporária. Tente novamente!"));
        QCOMPARE(m_servidor.pacotes(QStringLiteral("R"), 85).size(), anexos);
    }

    // Before a login has been accepted there is no feed to show: nothing is written or opened.
    void googleEarthAntesDoLogin()
    {
        abridorUrls abridor;
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        QFile::remove(arquivoLink());
        m_janela->chamarGoogleEarth();
        QVERIFY(!QFile::exists(arquivoLink()));
        QVERIFY(abridor.abertas.isEmpty());
    }

    void googleEarth()
    {
        abridorUrls abridor;
        m_conf->setPortaPadraoGoogle(8090);
        servidorDemo::guardar(*m_conf);
        entrarSemJanelaDeLogin();
        m_janela->findChild<frmConfig *>()->setTempoUpdateGoogle(QTime(0, 1, 30));
        const int antes = m_respondedor->vistos().size();
        m_respondedor->responder(QStringLiteral("Google Earth"), QStringLiteral("OK"));
        m_janela->chamarGoogleEarth();
        // In the user's private folder, readable by them alone: it carries the feed's secret.
        const QString arquivo = arquivoLink();
        // Whether a program opens it or not (no Google Earth runs here), the operator is told
        // where it is.
        QTRY_COMPARE(m_respondedor->vistos().size(), antes + 1);
        QCOMPARE(m_respondedor->vistos().at(antes).texto,
                 QStringLiteral("O link do Google Earth foi gravado em %1. Abra esse arquivo no "
                                "Google Earth para acompanhar as posições dos veículos.")
                     .arg(QDir::toNativeSeparators(arquivo)));
        QVERIFY(soDoUsuario(arquivo));
        QVERIFY(!QFile::exists(QString::fromLatin1(linkGoogleEarth::NOME_ARQUIVO)));
        QFile lido(arquivo);
        QVERIFY(lido.open(QIODevice::ReadOnly));
        // The link points at the port the feed listens on: any free one unless fixed.
        const auto *feed = m_janela->findChild<miniServidor *>();
        QVERIFY(feed);
        QVERIFY(feed->getPorta() != 0);
        QCOMPARE(lido.readAll(),
                 linkGoogleEarth::documento(feed->endereco(), QTime(0, 1, 30)).toUtf8());
        QVERIFY(feed->endereco().startsWith(
            QStringLiteral("http://127.0.0.1:%1/").arg(feed->getPorta())));
        QCOMPARE(abridor.abertas, QList<QUrl>{QUrl::fromLocalFile(arquivo)});
    }

    // A link another account planted where the network-link file goes is not followed, and
    // the operator learns why Google Earth does not open instead of nothing at all.
    void googleEarthComLinkPlantado()
    {
        abridorUrls abridor;
        servidorDemo::guardar(*m_conf);
        entrarSemJanelaDeLogin();
        QTemporaryDir outra;
        QFile::remove(arquivoLink());
        QVERIFY(QFile::link(outra.filePath(QStringLiteral("alvo")), arquivoLink()));
        // The login's own boxes were seen before.
        const int antes = m_respondedor->vistos().size();
        m_respondedor->responder(QStringLiteral("Google Earth"), QStringLiteral("OK"));
        m_janela->chamarGoogleEarth();
        QTRY_COMPARE(m_respondedor->vistos().size(), antes + 1);
        QCOMPARE(m_respondedor->vistos().at(antes).texto,
                 QStringLiteral("O arquivo %1 não pôde ser gravado: é um link simbólico.")
                     .arg(arquivoLink()));
        QVERIFY(abridor.abertas.isEmpty());
        QVERIFY(!QFile::exists(outra.filePath(QStringLiteral("alvo"))));
        QVERIFY(QFile::remove(arquivoLink()));
    }

    // The grid's last image is cached and opens the vehicle window on its image tab; the same
    // answer for another requester leaves the vehicle window alone.
    void ultimaImagem()
    {
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        auto *veiculo = m_janela->findChild<frmVeiculo *>();
        QPixmap imagem(4, 4);
        imagem.fill(Qt::red);

        const uint16_t outro
            = m_conf->novoComando(Comando::GetUltimaImagem, QVariant(7u), m_janela.get());
        m_janela->getUltimaImagemOk(outro, QStringLiteral("2024-01-01 10:00:00"), imagem);
        QVERIFY(!veiculo->isMostrarImagem());

        auto *grade = m_janela->findChild<tabelaMonitor *>();
        const uint16_t outroComando
            = m_conf->novoComando(Comando::RequisitarImagem, QVariant(7u), grade);
        m_janela->getUltimaImagemOk(outroComando, QStringLiteral("2024-01-01 10:00:00"), imagem);
        QVERIFY(!veiculo->isMostrarImagem());

        const uint16_t ticket = m_conf->novoComando(Comando::GetUltimaImagem, QVariant(7u), grade);
        m_janela->getUltimaImagemOk(ticket, QStringLiteral("2024-01-01 10:00:00"), imagem);
        QVERIFY(veiculo->isMostrarImagem());
        // The store does not know vehicle 7: the image goes under id 0.
        QVERIFY(!m_conf->getVeiImagem(0).isNull());
    }

    // A proxy changed during a session: "&Não" keeps the session and stores nothing yet,
    // "&Sim" logs off and stores the new values.
    void proxyAlteradoNaSessao_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<frmMain::EstadoLogin>("estado");
        QTest::addColumn<QString>("hostGuardado");
        QTest::newRow("nao") << QStringLiteral("&Não") << frmMain::Logado << QString();
        QTest::newRow("sim") << QStringLiteral("&Sim") << frmMain::Deslogado
                             << QStringLiteral("proxy.novo");
    }

    void proxyAlteradoNaSessao()
    {
        QFETCH(QString, resposta);
        QFETCH(frmMain::EstadoLogin, estado);
        QFETCH(QString, hostGuardado);
        QSettings(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"))
            .remove(QStringLiteral("janProxy"));
        entrarSemJanelaDeLogin();
        m_conf->setProxyHost(QStringLiteral("proxy.novo"));
        m_respondedor->responder(m_janela->windowTitle(), resposta);
        emit m_janela->findChild<frmConfig *>()->signalProxyAlterado();
        QCOMPARE(
            m_respondedor->vistos().last().texto,
            QStringLiteral("Para aplicar as novas configurações de proxy é necessário realizar "
                           "um novo login.\r\nDeseja fazer logoff agora?"));
        QCOMPARE(m_janela->estadoLogin(), estado);
        QCOMPARE(QSettings(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"))
                     .value(QStringLiteral("janProxy/host"))
                     .toString(),
                 hostGuardado);
    }

    // The keep-alive switch starts the timer only in a session and stops it in every state.
    void opcaoKeepAlive()
    {
        entrarSemJanelaDeLogin();
        QTimer *timer = ObjetosJanela(m_janela.get(), m_conf.get()).timerKeepAlive();
        // Reading the settings switches keep-alive on: the session starts with the timer.
        QVERIFY(timer->isActive());
        m_janela->keepCLicked(false);
        QVERIFY(!timer->isActive());
        m_janela->keepCLicked(true);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 60000);
        m_janela->keepCLicked(false);
        QVERIFY(!timer->isActive());
        m_janela->keepCLicked(true);
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        m_janela->logar();
        QVERIFY(!timer->isActive());
        m_janela->keepCLicked(true);
        QVERIFY(!timer->isActive());
    }

    void chatNoModoConfiguracao()
    {
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        auto *chat = m_janela->findChild<QAction *>(QStringLiteral("actionChat"));
        m_janela->habilitarChat(true);
        m_janela->habilitaChat(false);
        QVERIFY(!chat->isVisible() && !chat->isEnabled());
        m_janela->habilitaChat(true);
        QVERIFY(chat->isVisible() && chat->isEnabled());
        m_conf->setLoginAdministrador(true);
        m_janela->habilitaChat(false);
        QVERIFY(chat->isVisible() && chat->isEnabled());
    }

    // The server's language and time zone for the operator.
    void configuracoesDoOperador_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<int>("idiomaGuardado");
        QTest::addColumn<QString>("fusoGuardado");
        QTest::newRow("sistema") << 1 << "America/Sao_Paulo" << 1 << "America/Sao_Paulo";
        QTest::newRow("desconhecido") << 99 << "" << 4 << "";
        QTest::newRow("fusoInvalido") << 1 << "Marte/Olimpo" << 1 << "";
        QTest::newRow("fusoNulo") << 1 << QString() << 1 << "";
    }

    void configuracoesDoOperador()
    {
        QFETCH(int, idioma);
        QFETCH(QString, fuso);
        QFETCH(int, idiomaGuardado);
        QFETCH(QString, fusoGuardado);
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        UserConfigs::instancia().setIdioma(stIdioma(4, QStringLiteral("en_GB"), QString()));
        // The restart question that follows is not this test's matter.
        disconnect(m_janela.get(), &frmMain::signalExibirEscolhaReiniciarVeltoIdioma, nullptr,
                   nullptr);
        QSignalSpy escolha(m_janela.get(), &frmMain::signalExibirEscolhaReiniciarVeltoIdioma);
        m_janela->tratarConfiguracoesLogin(uint16_t(idioma), fuso);
        QCOMPARE(int(UserConfigs::instancia().getIdioma().getId()), idiomaGuardado);
        QCOMPARE(UserConfigs::instancia().getTimeZone(), fusoGuardado);
        QCOMPARE(escolha.count(), 1);
        QCOMPARE(escolha.at(0).at(0).value<char>(), 'm');
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        UserConfigs::instancia().setTimeZone(QString());
    }

    void loginComEmail()
    {
        segurarProximoLogin();
        m_operador.entrar({QStringLiteral("ana@empresa"), QStringLiteral("cancela"),
                           QStringLiteral("demo"), false, false});
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        QVERIFY(m_conf->isLoginEmail());
        m_janela->cancelarLogin(false);
    }

private:
    // The server holds its answer to the next login for a minute: the login stays under way.
    void segurarProximoLogin()
    {
        QVERIFY(m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("regra")},
                                    {QStringLiteral("codigo"), 1},
                                    {QStringLiteral("resposta"),
                                     QJsonObject{{QStringLiteral("tipo"), QStringLiteral("bruto")},
                                                 {QStringLiteral("hex"), QString()},
                                                 {QStringLiteral("atraso_ms"), 60000}}},
                                    {QStringLiteral("vezes"), 1}}));
    }

    static void responderSaudacoes(RespondedorDialogos *respondedor)
    {
        servidorDemo::responderSaudacao(*respondedor);
        respondedor->responder(QStringLiteral("Ruta Plena - 4.32.0"), QStringLiteral("&Não"));
    }

    void entrarSemJanelaDeLogin()
    {
        m_operador.entrar(QStringLiteral("demo"), QStringLiteral("demo"));
        responderSaudacoes(m_respondedor.get());
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
    }

    QAction *acao(const char *texto) const
    {
        for (QAction *acao :
             m_janela->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (acao->text() == QString::fromUtf8(texto))
                return acao;
        }
        return nullptr;
    }

    // The requests of that code the server received from the nth on, in a requester's name.
    QList<QJsonObject> pedidosDe(int codigo, const QObject *solicitante, int desde,
                                 const QString &tipo = QStringLiteral("C"))
    {
        QList<QJsonObject> achados;
        const QList<QJsonObject> todos = m_servidor.pacotes(tipo, codigo);
        for (int i = desde; i < todos.size(); ++i) {
            const auto ticket = uint16_t(todos.at(i).value(QStringLiteral("ticket")).toInt());
            if (m_conf->getComando(ticket).solicitante == solicitante)
                achados.append(todos.at(i));
        }
        return achados;
    }

    int conexoesAceitas()
    {
        int n = 0;
        while (m_servidor.esperarConexao(n + 1, 0))
            ++n;
        return n;
    }

    QList<int> codigosPrincipal()
    {
        const auto logins = m_servidor.pacotes(QStringLiteral("L"), 1);
        const int principal = logins.at(logins.size() - 2).value(QStringLiteral("conexao")).toInt();
        return m_servidor.codigos(principal);
    }

    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    operadorLogin m_operador;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteSessaoFrmMain)

} // namespace tst_sessaofrmmain

#include "tst_sessaofrmmain.moc"
