/*
 * Creates the window's QActions and keyboard shortcuts and connects them to the windows, docks and
 * grid commands they drive. criarActions runs the five builders in turn and then joins the session
 * model to the main connection for requests and to the answer dispatcher for replies. Most
 * builders walk a static table and pass each row through novaAcao, which gives the action its
 * object name, translated text and parent. The view and log actions also go into member lists,
 * from which menus can be filled later. Receivers are read from member pointers while connecting,
 * so dialogs, docks, grid, connection and dispatcher must already exist.
 */
#include "principal/frmmain.h"

#include "principal/cadastros.h"

#include "admin/frmconfig.h"
#include "comum/nomesacoes.h"
#include "comum/sdebug.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include "admin/frmnotificacaokorvan.h"
#include "monitor/tabelamonitor.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "widgets/sdockwidget.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>

// Builds the main window's commands and wires the session model's requests and answers for the
// driving-time and custom-phrase windows, which ask through it.
void frmMain::criarActions()
{
    // Meant to run once per window: a second call would build a second set of actions under the
    // same object names, append them to the lists again and double every connection below, so that
    // one request would go out twice.
    VELTO_LOG(SDebug::Testes, "criarActions ()\n");
    criarAcoesPrograma();
    criarAcoesExibir();
    criarAcoesCadastro();
    criarAcoesLogs();
    criarAtalhos();

    // Justifications, time-clock marks and absences: the windows ask through the session model,
    // which relays the answers to them.
    connect(m_conf, &cliConf::carregarJustificativas, m_tcpClientPrincipal,
            &tcpClient::carregarJustificativas);
    // QOverload names the signature that takes the requester, so the compiler can pick one member
    // by its address.
    connect(m_conf, QOverload<QObject *>::of(&cliConf::getTiposTempoDirecao), m_tcpClientPrincipal,
            &tcpClient::getTiposTempoDirecao);
    connect(m_comandos, &comandos::getJustificativaTempoDirecaoOk, m_conf,
            &cliConf::getJustificativaTempoDirecaoOk);
    connect(m_comandos, &comandos::getTiposTempoDirecaoOk, m_conf,
            &cliConf::getTiposTempoDirecaoOk);
    connect(m_conf, &cliConf::buscaMacroAjusteTempoDirecao, m_tcpClientPrincipal,
            &tcpClient::buscaMacroAjusteTempoDirecao);
    connect(m_comandos, &comandos::getMacrosAjusteOk, m_conf, &cliConf::getMacrosAjusteOk);
    // The three writes of adjustment macros, like the absence write below, connect just the
    // request here; the reads around them also connect the answer that comes back through the
    // dispatcher.
    connect(m_conf, &cliConf::insereMacroAjuste, m_tcpClientPrincipal,
            &tcpClient::insereMacroAjuste);
    connect(m_conf, &cliConf::atualizaMacroAjuste, m_tcpClientPrincipal,
            &tcpClient::atualizaMacroAjuste);
    connect(m_conf, &cliConf::excluirMacroAjuste, m_tcpClientPrincipal,
            &tcpClient::excluirMacroAjuste);
    connect(m_conf, &cliConf::getJustificativasAusencia, m_tcpClientPrincipal,
            &tcpClient::getJustificativasAusencia);
    connect(m_comandos, &comandos::getJustificativasAusenciaOk, m_conf,
            &cliConf::getJustificativasAusenciaOk);
    connect(m_conf, &cliConf::salvarEditarExcluirAusencia, m_tcpClientPrincipal,
            &tcpClient::salvarEditarExcluirAusencia);
    connect(m_conf, &cliConf::getAusencias, m_tcpClientPrincipal, &tcpClient::getAusencias);
    connect(m_comandos, &comandos::getAusenciaOk, m_conf, &cliConf::getAusenciaOk);

    // The custom phrases of the spoken route guide.
    connect(m_conf, &cliConf::carregaFrases, m_tcpClientPrincipal, &tcpClient::carregaFrases);
    connect(m_comandos, &comandos::getFraseOk, m_conf, &cliConf::getFraseOk);

    // The look and feel the server chooses for the session.
    connect(m_comandos, &comandos::tratarLookAndFeel, m_frmConfig, &frmConfig::tratarLookAndFeel);
    connect(m_comandos, &comandos::notificarLookAndFeel, this, &frmMain::notificarLookAndFeel);
}

// The texts arrive as untranslated literals marked with QT_TR_NOOP and are translated here at run
// time, in this class's translation context. icone, atalho and dica may be null; nome and texto
// may not. The action is a child of the window but is not yet added to any widget, and Qt serves
// its shortcut only once a menu, tool bar or other widget holds it.
QAction *frmMain::novaAcao(const char *nome, const char *icone, const char *texto,
                           const char *atalho, const char *dica)
{
    // The icon name is a file name within the resource folder: "sair.png" becomes
    // ":/main/imagens/sair.png". A null name makes an action with text alone.
    auto *acao
        = icone ? new QAction(QIcon(QStringLiteral(":/main/imagens/") + QString::fromUtf8(icone)),
                              tr(texto), this)
                : new QAction(tr(texto), this);
    // The object name is the key by which other code finds the action, so it must stay unique
    // among the window's actions and must not be translated.
    acao->setObjectName(QLatin1String(nome));
    // The key sequence is translated too, so that a language may choose its own keys.
    if (atalho)
        acao->setShortcut(QKeySequence(tr(atalho), QKeySequence::NativeText));
    if (dica)
        acao->setStatusTip(tr(dica));
    return acao;
}

void frmMain::criarAcoesPrograma()
{
    connect(novaAcao(NomeAcao::JanelaMapa, "novo_mapa.png", QT_TR_NOOP("&Janela de mapa"),
                     QT_TR_NOOP("Ctrl+N"), QT_TR_NOOP("&Janela do mapa")),
            &QAction::triggered, this, &frmMain::novaJanelaMapa);
    // Leaving goes through QWidget::close, so this command passes through closeEvent just as the
    // window's own close button does, instead of ending the application directly.
    connect(novaAcao(NomeAcao::Sair, "sair.png", QT_TR_NOOP("&Sair"), QT_TR_NOOP("Ctrl+Q"),
                     QT_TR_NOOP("Sair do sistema")),
            &QAction::triggered, this, &QWidget::close);
    connect(novaAcao(NomeAcao::SobreQt, "sobreqt.png", QT_TR_NOOP("&Sobre Qt"), nullptr,
                     QT_TR_NOOP("Sobre a biblioteca Qt")),
            &QAction::triggered, qApp, &QApplication::aboutQt);
    connect(novaAcao(NomeAcao::Login, "password.png", QT_TR_NOOP("&Login"), QT_TR_NOOP("Ctrl+L"),
                     QT_TR_NOOP("Efetuar login no sistema")),
            &QAction::triggered, this, &frmMain::logar);
    connect(novaAcao(NomeAcao::ConfigurarSistema, "configurar.png",
                     QT_TR_NOOP("&Configurar sistema"), QT_TR_NOOP("Ctrl+O"),
                     QT_TR_NOOP("Configurações do sistema")),
            &QAction::triggered, m_frmConfig, &frmConfig::exec);
    // tr looks a text up by its exact characters, and these literals hold a soft hyphen (U+00AD)
    // after the accented i. Changing a character here also changes the key under which a
    // translation is found.
    connect(novaAcao(NomeAcao::ConfigurarIconeVeiculo, "veiculo_0.png",
                     QT_TR_NOOP("Conf&igurar í\u00AD"
                                "cone veí\u00AD"
                                "culo"),
                     nullptr,
                     QT_TR_NOOP("Configurações do í\u00AD"
                                "cone do veí\u00AD"
                                "culo")),
            &QAction::triggered, m_frmConfigurarIconeVeiculo, &frmConfigurarIconeVeiculo::exec);
    connect(novaAcao(NomeAcao::GoogleEarth, "earth.png",
                     QT_TR_NOOP("&Ver veí\u00AD"
                                "culos no Google Earth"),
                     QT_TR_NOOP("Ctrl+P"),
                     QT_TR_NOOP("Visualizar veí\u00AD"
                                "culos no Google Earth")),
            &QAction::triggered, this, &frmMain::chamarGoogleEarth);
}

void frmMain::criarAcoesExibir()
{
    // Tool-bar and filter switches; the tool bars and the grid filters bind them later.
    static const struct
    {
        // The table is static and so outlives the window, which is built again at each restart
        // pass. It therefore keeps source texts, not translated ones; storing the result of tr
        // here would freeze the language of the first pass.
        const char *nome;
        const char *texto;
        const char *dica;
        bool marcada;
    } alternancias[] = {
        {NomeAcao::BarraArquivo, QT_TR_NOOP("&Arquivo"), QT_TR_NOOP("Barra de ferramentas Arquivo"),
         true},
        {NomeAcao::BarraExibir, QT_TR_NOOP("&Exibir"), QT_TR_NOOP("Barra de ferramentas Exibir"),
         true},
        {NomeAcao::BarraResumos, QT_TR_NOOP("Res&umos"), QT_TR_NOOP("Barra de ferramentas Resumos"),
         true},
        {NomeAcao::BarraFerramentas, QT_TR_NOOP("&Ferramentas"),
         QT_TR_NOOP("Barra de ferramentas Ferramentas"), true},
        {NomeAcao::Filtro, QT_TR_NOOP("Fi&ltro"), QT_TR_NOOP("Barra de ferramentas Filtro"), true},
        {NomeAcao::FiltroColunas, QT_TR_NOOP("F&iltro de Colunas"),
         QT_TR_NOOP("Barra de ferramentas Filtro de Colunas"), false},
    };
    for (const auto &a : alternancias) {
        QAction *acao = novaAcao(a.nome, nullptr, a.texto, nullptr, a.dica);
        // Checkable is set first because only a checkable action can be checked. The column filter
        // row, for example, ends up checkable but unchecked, while the other five start checked.
        acao->setCheckable(true);
        acao->setChecked(a.marcada);
        m_acoesExibir.append(acao);
    }

    // Dock switches, bound both ways so that closing a dock by its own button unchecks them.
    // Their icon texts hold the summary counters.
    static const struct
    {
        const char *nome;
        const char *icone;
        const char *texto;
        const char *atalho;
        const char *dica;
        const char *textoIcone;
        // The object name of the dock this row switches, which must match the name given when the
        // dock was built.
        const char *doca;
    } docas[] = {
        {NomeAcao::Mensagens, "mensagens.png", QT_TR_NOOP("Mensa&gens"), QT_TR_NOOP("Ctrl+S"),
         QT_TR_NOOP("Janela de mensagens"), " ", "dockMensagensSistema"},
        {NomeAcao::Colunas, "colunas.png", QT_TR_NOOP("&Colunas"), QT_TR_NOOP("Ctrl+B"),
         QT_TR_NOOP("Janela de colunas"), " ", "dockColunas"},
        {NomeAcao::ResumoAlertas, "resumo_eventos.png", QT_TR_NOOP("Re&sumo de Alertas"),
         QT_TR_NOOP("Ctrl+E"), QT_TR_NOOP("Janela de resumo de alertas"), "0", "dockAlertas"},
        {NomeAcao::ResumoMensagens, "resumo_texto_livre.png", QT_TR_NOOP("&Resumo de Mensagens"),
         QT_TR_NOOP("Ctrl+R"), QT_TR_NOOP("Janela de resumo de mensagens"), "0", "dockMensagens"},
        {NomeAcao::ResumoMacros, "resumo_macro_vlqr.png", QT_TR_NOOP("Resumo &de Macros"),
         QT_TR_NOOP("Ctrl+T"), QT_TR_NOOP("Janela de resumo de macros"), "0", "dockMacros"},
        {NomeAcao::MapaMonitor, "mapa.png", QT_TR_NOOP("&Mapa do monitor"), QT_TR_NOOP("Ctrl+M"),
         QT_TR_NOOP("Janela do mapa do monitor"), " ", "dockMapa"},
    };
    for (const auto &d : docas) {
        QAction *acao = novaAcao(d.nome, d.icone, d.texto, d.atalho, d.dica);
        // Qt falls back to the action's text when no icon text is set, so rows without a counter
        // set a single space to show nothing there.
        acao->setIconText(QString::fromLatin1(d.textoIcone));
        acao->setCheckable(true);
        acao->setChecked(true);
        m_acoesDocas.append(acao);
        // A dock that is not found leaves its action in place but connected to nothing, without
        // any error, so the docks must be created and named before this runs.
        if (auto *doca = findChild<sDockWidget *>(QLatin1String(d.doca))) {
            // triggered fires when the user activates the action, not when setChecked is called.
            // The connection back from the dock can therefore correct the check mark without
            // setting the dock's visibility again.
            connect(acao, &QAction::triggered, doca, &sDockWidget::setVisible);
            connect(doca, &sDockWidget::visible, acao, &QAction::setChecked);
        }
    }

    QAction *notificacoes = novaAcao(NomeAcao::Notificacoes, "rutaplena.png",
                                     QT_TR_NOOP("&Notificações"), nullptr, nullptr);
    notificacoes->setIconText(QStringLiteral("0"));
    // The window is also the connection's context object, so the connection ends with it and the
    // lambda cannot run on a destroyed window.
    connect(notificacoes, &QAction::triggered, m_frmNotificacaoKorvan,
            [janela = m_frmNotificacaoKorvan] { janela->show(); });
    // This entry opens a window and is not checkable, yet it joins the dock list as its last item;
    // code that walks the list must not expect a dock behind each action.
    m_acoesDocas.append(notificacoes);
}

// The register entries, each opening its row's window; the tool bars and the session's menu
// place them later.
void frmMain::criarAcoesCadastro()
{
    const std::vector<cadastros::Cadastro> &tabela = cadastros::tabela();
    for (size_t i = 0; i < tabela.size(); ++i) {
        const cadastros::Cadastro &linha = tabela.at(i);
        QAction *acao = novaAcao(linha.acao, linha.icone, linha.texto, linha.atalho, linha.dica);
        // m_cadastros runs parallel to the table, so row i's window is at index i. It must be
        // filled beforehand: at() throws if it is shorter than the table.
        QWidget *janela = m_cadastros.at(i);
        // A null window cannot be a connection's context, so such a row uses the main window
        // instead. The lambda holds a reference to the table row, which must stay at its address
        // for as long as the action lives.
        connect(acao, &QAction::triggered, janela ? janela : this, [this, &linha, janela] {
            // The row's opener receives the window pointer as it stands, null included, and must
            // then make the window itself.
            linha.abrir({janela, this, m_conf});
        });
    }
}

void frmMain::criarAcoesLogs()
{
    // The log viewer reads the data to choose the log, whatever the menu's order.
    static const struct
    {
        const char *nome;
        const char *texto;
        // The number the action carries as its data; it identifies the log to the viewer, so
        // reordering rows is harmless but changing a number selects another log.
        int log;
        const char *dica;
    } logs[] = {
        {NomeAcao::LogAssociacaoGruposVeiculos,
         QT_TR_NOOP("De associação de Grupos de veí\u00AD"
                    "culos"),
         46,
         QT_TR_NOOP("Janela para log de associação de Grupos de veí\u00AD"
                    "culos")},
        {NomeAcao::LogAssociacaoVeiculos,
         QT_TR_NOOP("De associação de veí\u00AD"
                    "culos"),
         27,
         QT_TR_NOOP("Janela para log de associação de veí\u00AD"
                    "culos")},
        {NomeAcao::LogErroEmbarqueQzt, QT_TR_NOOP("De erro ao embarcar ação embarcada QZT"), 28,
         QT_TR_NOOP("Janela para log de erro ao embarcar ação embarcada QZT")},
        {NomeAcao::LogExpiracaoComando,
         QT_TR_NOOP("De tempo de expiração de comando GPRS e satelital"), 29,
         QT_TR_NOOP("Janela para log de tempo de expiração de comando GPRS e satelital")},
        {NomeAcao::LogRestricao,
         QT_TR_NOOP("De configuração de restrição de condição e ação de alerta e ação "
                    "embarcada"),
         30,
         QT_TR_NOOP("Janela para log de configuração de restrição de condição e ação de "
                    "alerta e ação embarcada")},
    };
    for (const auto &l : logs) {
        QAction *acao = novaAcao(l.nome, "relatorio_ultimas_notas.png", l.texto, nullptr, l.dica);
        // Stored as an int inside a QVariant: the vehicle association entry, for example, carries
        // 27. No trigger is connected here, so the actions do nothing until other code connects
        // them or their menu.
        acao->setData(l.log);
        m_acoesLogs.append(acao);
    }
}

void frmMain::criarAtalhos()
{
    // Each shortcut is a child of the window, which frees it, and responds while this window is
    // the active one. Unlike an action's shortcut, it works without any menu or tool bar entry.
    const auto atalho = [this](const QString &teclas) {
        auto *curto = new QShortcut(QKeySequence(teclas, QKeySequence::NativeText), this);
        curto->setContext(Qt::WindowShortcut);
        return curto;
    };
    connect(atalho(tr("Ctrl+A")), &QShortcut::activated, m_tabelaMonitor,
            &tabelaMonitor::ultimosComandos);
    connect(atalho(tr("Ctrl+D")), &QShortcut::activated, m_tabelaMonitor,
            &tabelaMonitor::ultimasPosicoes);
    // A lambda is needed because mostrarVeiculo is overloaded and activated carries no vehicle;
    // the plain call picks the one-argument form with its default of 0.
    connect(atalho(tr("Ctrl+G")), &QShortcut::activated, this, [this] { mostrarVeiculo(); });
    connect(atalho(tr("Ctrl+I")), &QShortcut::activated, this, &frmMain::mostrarVeiculoImagem);
    connect(atalho(tr("Ctrl+H")), &QShortcut::activated, this, &frmMain::mostrarVeiculoAlerta);
    connect(atalho(tr("Ctrl+J")), &QShortcut::activated, this, &frmMain::mostrarVeiculoTexto);
    connect(atalho(tr("Ctrl+K")), &QShortcut::activated, this, &frmMain::mostrarVeiculoMacro);
    // Kept in a member rather than connected here, so that the key can be tied to its target
    // elsewhere.
    m_atalhoFiltro = atalho(tr("Ctrl+F"));
    // These three are fixed keys of the grid's commands, whatever the language.
    connect(atalho(QStringLiteral("Ctrl+Shift+R")), &QShortcut::activated, m_tabelaMonitor,
            &tabelaMonitor::cmdRequisitarImagem);
    connect(atalho(QStringLiteral("Ctrl+Shift+G")), &QShortcut::activated, m_tabelaMonitor,
            &tabelaMonitor::cmdGravarImagem);
    connect(atalho(QStringLiteral("Ctrl+Shift+T")), &QShortcut::activated, m_tabelaMonitor,
            &tabelaMonitor::cmdTextoLivreKB70);
}
