#include "principal/frmmain.h"

#include "principal/cadastros.h"

#include "comum/nomesacoes.h"
#include "widgets/caixaespontanea.h"
#include "widgets/retransmissorproxynavegador.h"

#include "acoes/frmcadacaoembarcadadetalhekrv410.h"
#include "admin/frmconfig.h"
#include "admin/frmlog.h"
#include "admin/frmnotificacaokorvan.h"
#include "alertas/frmcancelarcomando.h"
#include "areas/frmrelatorioacaoembarcadaqzt.h"
#include "comum/sdebug.h"
#include "comum/versao.h"
#include "jornada/frmassociarmotoristasgrupos.h"
#include "jornada/frmcadausencia.h"
#include "jornada/frmcadgrupoedit.h"
#include "jornada/frmfiltrocadausencia.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "principal/frmlogin.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "relatorios/frmrelatorio.h"
#include "relatorios/frmrelatorioimagens.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "sessao/relogiosessao.h"
#include "teclado/frmenviarformulariokb70.h"
#include "teclado/frmlayoutembarcado.h"
#include "veiculo/frmveiculo.h"
#include "widgets/filteredtablewidget.h"
#include "widgets/frmchatlogin.h"
#include "widgets/limitadorjanelas.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QFrame>
#include <QHostAddress>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The login packet carries this Qt version whatever Qt the program is built with: it is a
// field of the protocol.
const char *const VERSAO_QT = "5.15.2";

const char *const CHAT_ESPANHOL = "https://chat.korvan.com.br/atendimento?lang=es";
const char *const CHAT_PORTUGUES = "https://chat.korvan.com.br/atendimento?lang=pt-BR";

QString textoVersao()
{
    return QString::fromLatin1(Versao::TEXTO);
}

// The chat page of the language the session runs in, the application's default locale: the
// service's chat answers in Spanish or, for every other language, in Portuguese.
QString enderecoChat()
{
    return QString::fromLatin1(QLocale().language() == QLocale::Spanish ? CHAT_ESPANHOL
                                                                        : CHAT_PORTUGUES);
}

} // namespace

frmMain::frmMain(cliConf *conf, QApplication *app, QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_conf(conf)
    , m_app(app)
{
    VELTO_LOG(SDebug::Testes, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmMain"));
    // Every window of the program, this one first, opens within the screen.
    if (m_app)
        m_app->installEventFilter(new LimitadorJanelas(this));
    m_versao = textoVersao();
    m_fraMonitor = new QFrame(this);
    m_fraMonitor->setObjectName(QStringLiteral("fraMonitor"));
    setCentralWidget(m_fraMonitor);
    setWindowTitle(tr("Ruta Plena - %1").arg(m_versao));
    m_conf->setLookAndFeelPadrao(2);

    if (!criarLoja())
        return;

    m_conf->setVersaoQt(QString::fromLatin1(VERSAO_QT));
    m_conf->setInformacoesSistema(informacoesSistemaOperacional());
    readFeatureToggles();
    readTimeZone();
    criarGrade();

    definirEstadoLogin(Deslogado);
    m_conf->setOcorrenciasCarregadas(false);
    m_loginCancelado = false;

    m_frmLogin = new frmLogin(this, m_conf);
    m_frmConfig = new frmConfig(this, m_conf, m_app, this, textoVersao());

    m_comandos = new comandos(this, m_conf);
    frmRelatorio::instalarEm(m_comandos);
    // The report download asks through the windows' dialogs: the protocol knows none. It asks
    // when the report comes in, over whatever window the operator is in by then.
    m_comandos->setEscolhaArquivo(
        [](const QString &titulo, const QString &inicial, const QString &filtro) {
            QFileDialog dialogo(nullptr, titulo, inicial, filtro);
            dialogo.setFileMode(QFileDialog::AnyFile);
            dialogo.setAcceptMode(QFileDialog::AcceptSave);
            return caixaEspontanea::exibir(dialogo) == QDialog::Accepted
                       ? dialogo.selectedFiles().value(0)
                       : QString();
        });
    m_comandos->setPergunta([](const QString &titulo, const QString &texto) {
        return caixaEspontanea::perguntar(titulo, texto, tr("&Sim"), tr("&Não"));
    });
    m_timerKeepAlive = new QTimer(this);
    m_timerKeepAlive->setObjectName(QStringLiteral("timerKeepAlive"));
    m_tcpClientPrincipal
        = new tcpClient(this, m_conf, m_comandos, tcpClient::Principal, m_timerKeepAlive);
    m_tcpClientPrincipal->setObjectName(QStringLiteral("tcpClientPrincipal"));
    m_tcpClientEventos = new tcpClient(this, m_conf, m_comandos, tcpClient::Eventos, nullptr);
    m_tcpClientEventos->setObjectName(QStringLiteral("tcpClientEventos"));

    criarDialogos();
    criarCadastros();
    ligarRotaEmbarcada();

    m_frmFiltroCadAusencia = new frmFiltroCadAusencia(this, m_conf);
    m_frmCadAusencia = new frmCadAusencia(this, m_conf, 0, QString(), frmCadAusencia::Adicionar, 0,
                                          hojeDaSessao(*m_conf), hojeDaSessao(*m_conf));
    m_frmChatLogin = new frmChatLogin(this, enderecoChat(), m_conf);
    ligarAreaOnline();
    ligarRotograma();
    m_frmNotificacaoKorvan = new frmNotificacaoKorvan(this, m_conf, m_tcpClientPrincipal);
    ligarNotificacoes();

    criarDockWindows();
    criarActions();
    criarMenus();
    criarToolBars();
    criarStatusBar();
    // Nothing to show a map of, nor anyone to link, before a login.
    habilitarAcoes({NomeAcao::JanelaMapa, NomeAcao::GoogleEarth, NomeAcao::VinculoMotoristasGrupo,
                    NomeAcao::Logins, NomeAcao::AlterarSenha},
                   false);
    aplicarToggleFusoHorario();

    ligarPedidos();
    ligarRespostas();
    ligarVinculos();
    criarTimerPopup();
    ligarManutencao();
    ligarConfiguracoes();

    readSettings(true);
    // The engine asks page by page; every page the program makes relays its question here.
    connect(&RetransmissorProxyNavegador::instancia(),
            &RetransmissorProxyNavegador::proxyAuthenticationRequired, this,
            &frmMain::slotWebEngineProxyAuthenticationRequired, Qt::DirectConnection);
    desabilitarAteLogin();

    m_construida = true;
    showMaximized();
    logar();

    if (m_tcpClientPrincipal->state() == QAbstractSocket::ConnectedState)
        m_enderecoLocal = m_tcpClientPrincipal->localAddress().toString();
    m_menuRelatoriosJornada = nullptr;
}

frmMain::~frmMain()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
    // Further map windows have no parent: they go with the window that opened them, those of
    // an ended session too if still waiting.
    qDeleteAll(m_janelasMapa);
    for (const QPointer<QMainWindow> &janela : qAsConst(m_janelasMapaDescartadas))
        delete janela.data();
}

void frmMain::setVisible(bool visivel)
{
    // A window whose store could not be created is never shown: the program is ending.
    if (visivel && !m_construida)
        return;
    QMainWindow::setVisible(visivel);
}

bool frmMain::criarLoja()
{
    const QString erro = m_conf->iniciarBd();
    if (erro.isEmpty())
        return true;

    VELTO_LOG(SDebug::Erros, " erro=%s\n", qPrintable(erro));
    QMessageBox::critical(this, windowTitle(), erro, QMessageBox::Ok);
    // Nothing more is built on a store that does not exist. The event loop has not started
    // yet: it ends with the failure code as soon as it runs.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(CODIGO_FALHA_LOJA); }, Qt::QueuedConnection);
    return false;
}

void frmMain::criarGrade()
{
    m_tabelaMonitor = new tabelaMonitor(m_fraMonitor, m_conf, &m_filtrosColunas);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_areaFiltros = new QWidget(this);
    m_areaFiltros->setObjectName(QStringLiteral("areaFiltrosColunas"));
    m_filtroColunas
        = new FilteredTableWidget(this, m_tabelaMonitor, m_areaFiltros, &m_filtrosColunas);
    ligarFiltros();
    layout->addWidget(m_filtroColunas, 0);
    m_fraMonitor->setLayout(layout);
}

// Every dialog of the program is made once, up front, in this order, the registers after them;
// a dialog is only shown later and emptied when a login ends.
void frmMain::criarDialogos()
{
    m_frmRelatorioPosicoes = new frmRelatorioPosicoes(this, m_conf);
    m_frmAssociarMotoristasGrupos = new frmassociarmotoristasgrupos(this, m_conf);
    m_frmCancelarComando = new frmCancelarComando(this, m_conf);
    m_frmVeiculo = new frmVeiculo(this, m_conf);
    // The action list opens this one detail editor for every action.
    m_frmCadAcaoEmbarcadaDetalheKRV410
        = new frmCadAcaoEmbarcadaDetalheKRV410(this, m_conf, 0, QString(), 0);
    m_frmRelatorioImagens = new frmRelatorioImagens(this, m_conf);
    m_frmLayoutEmbarcado = new frmLayoutEmbarcado(this, m_conf);
    m_frmEnviarFormularioKB70 = new frmEnviarFormularioKB70(this, m_conf);
    m_frmRelatorioAcaoEmbarcadaQzt = new frmRelatorioAcaoEmbarcadaQzt(this, m_conf);
    m_frmLog = new frmLog(this, m_conf);
    m_frmConfigurarIconeVeiculo = new frmConfigurarIconeVeiculo(this, m_conf);
    m_frmCadGrupoEdit = new frmCadGrupoEdit(this, m_conf, 0, QString(), QString());
}

void frmMain::criarCadastros()
{
    const std::vector<cadastros::Cadastro> &tabela = cadastros::tabela();
    m_cadastros.reserve(tabela.size());
    for (const cadastros::Cadastro &linha : tabela)
        m_cadastros.push_back(linha.criar ? linha.criar(this, m_conf) : nullptr);
    m_cadastrosLigados.assign(m_cadastros.size(), false);
}

QWidget *frmMain::cadastroDaClasse(const QMetaObject &classe) const
{
    for (QWidget *janela : m_cadastros) {
        if (janela && janela->metaObject() == &classe)
            return janela;
    }
    return nullptr;
}

void frmMain::criarTimerPopup()
{
    m_timerPopup = new QTimer(this);
    m_timerPopup->setObjectName(QStringLiteral("timerPopup"));
    connect(m_timerPopup, &QTimer::timeout, this, &frmMain::mostrarPopup);
    m_timerPopup->start(1000);
}

// The map and the entries that need a session wait for the end of a login.
void frmMain::desabilitarAteLogin()
{
    m_mapa->setEnabled(false);
}

#include "moc_frmmain.cpp"
