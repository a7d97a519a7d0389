/*
 * Ends a login in two steps. loginVeiculosOk rebuilds the registers menu from the device classes
 * and permissions that m_conf reports for the session, and leaves m_menuRelatoriosJornada ready
 * but empty. loginFinalizado later settles the outcome and, on success, labels the window, sends
 * the remaining requests, readies the map and the grid, and has montarMenusRelatorios fill both
 * report menus. The first step must come before the second, or the driving-time reports have no
 * menu to go to. LoginProfiler marks time the steps throughout.
 */
#include "principal/frmmain.h"

#include "principal/cadastros.h"

#include "admin/frmconfig.h"
#include "comum/nomesacoes.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "dados/dadospontoreferencia.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmprogresso.h"
#include "principal/ordenacaomenu.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/loginprofiler.h"
#include "widgets/textosimples.h"

#include <QAction>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTimer>

#include <algorithm>

// The end of a login: the registers menu by the device classes of the session's vehicles,
// then, once the events connection is in, the post-login requests, the report menus and the
// keep-alive.

namespace {

// Report ids left out in configuration mode.
const QSet<QString> &relatoriosForaDoModoConfiguracao()
{
    static const QSet<QString> ids{
        QStringLiteral("2"),  QStringLiteral("4"),  QStringLiteral("5"),  QStringLiteral("10"),
        QStringLiteral("12"), QStringLiteral("36"), QStringLiteral("43"), QStringLiteral("16"),
        QStringLiteral("42"), QStringLiteral("47"), QStringLiteral("48"), QStringLiteral("50")};
    return ids;
}

// Report ids that go to the driving-time report menu.
const QSet<QString> &relatoriosDeJornada()
{
    // Ids 43, 47, 48 and 50 are also in relatoriosForaDoModoConfiguracao, so in configuration mode
    // montarMenusRelatorios drops them before it consults this set, and only 45 can still get
    // through.
    static const QSet<QString> ids{QStringLiteral("47"), QStringLiteral("48"), QStringLiteral("50"),
                                   QStringLiteral("45"), QStringLiteral("43")};
    return ids;
}

// Positions within one report row of the session model. ColunasRelatorio is the exact length a row
// must have, so the fixed positions can be read without a range check once the length has matched.
enum ColunaRelatorio { RelOid = 0, RelNome = 1, RelIcone = 3, RelMenu = 5, ColunasRelatorio = 8 };

QIcon icone(const char *arquivo)
{
    return QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(arquivo));
}

// The equipment lines of the session's vehicles, each device-class predicate asked once.
unsigned linhasDaSessao(cliConf &conf)
{
    using namespace cadastros;
    unsigned linhas = 0;
    // Several predicates may share one bit: any of the four in the second row sets Qzt. The bits
    // are combined, so a mixed fleet gets the menu entries of all its classes.
    const std::pair<bool, Linha> classes[] = {
        {conf.isKRV(), Krv},
        {conf.isKRV410() || conf.isKRV360() || conf.isKRV520() || conf.isHZL745(), Qzt},
        {conf.isPNQCarga(), PnqCarga},
        {conf.isDLXGSM(), Dlx},
        {conf.isMotos(), Motos},
        {conf.isQuirandela(), Quirandela},
        {conf.isBramolixLight(), BramolixLight},
        {conf.isKorvanCaminhoneiro(), KorvanCaminhoneiro},
        {conf.temTecladoPWX7(), TecladoPwx7},
    };
    for (const auto &classe : classes) {
        if (classe.first)
            linhas |= classe.second;
    }
    return linhas;
}

unsigned condicoesDaSessao(const cliConf &conf)
{
    // Each bit states something that holds for this session, and montarMenuCadastro shows an entry
    // only if every bit it asks for is present. A session with neither a manager login, the
    // online-area permission nor configuration mode gives SemGerenciadora |
    // ForaDoModoConfiguracao, so an entry that also asks for ComAreaOnline stays out.
    unsigned condicoes = 0;
    if (!conf.isLoginGerenciadora())
        condicoes |= cadastros::SemGerenciadora;
    if (conf.getPermVisualizacao() & PermVisualizacao::JanCadAreasOnline)
        condicoes |= cadastros::ComAreaOnline;
    if (!conf.getLoginAdministrador())
        condicoes |= cadastros::ForaDoModoConfiguracao;
    return condicoes;
}

// The lines whose vehicles keep driving time: any of the five.
constexpr unsigned JORNADA = cadastros::Qzt | cadastros::PnqCarga;

} // namespace

void frmMain::loginVeiculosOk(QObject *)
{
    QElapsedTimer relogio;
    relogio.start();
    LoginProfiler::marcar("frmMain.loginVeiculosOk.begin");
    // The old entries go first, so that a second login in the same run doesn't add its own below
    // those of the previous session.
    esvaziarMenuCadastro();
    if (m_menuCadastro)
        montarMenuCadastro();
    LoginProfiler::marcar("frmMain.loginVeiculosOk.end", QStringLiteral("duration_ms=%1 actions=%2")
                                                             .arg(relogio.elapsed())
                                                             .arg(m_acoesCadastro.size()));
    emit acertarFiltroColunas();
}

// Walks the table of registers once and puts each permitted command into the menu its place names.
// An entry needs at least one device class in common with the session, unless it is marked for all
// of them, and must have all its conditions met. For example, an entry for Qzt | Dlx shows in a
// fleet of Dlx alone, while one for Qzt does not.
void frmMain::montarMenuCadastro()
{
    const unsigned linhasSessao = linhasDaSessao(*m_conf);
    const unsigned condicoesSessao = condicoesDaSessao(*m_conf);
    const auto mostra = [&](const cadastros::Cadastro &linha) {
        return (linha.linhas == cadastros::TodasAsLinhas || (linha.linhas & linhasSessao) != 0)
               && (linha.condicoes & condicoesSessao) == linha.condicoes;
    };

    // The driving-time sub-menus, for the device classes that keep driving time.
    QMenu *configuracoes = nullptr;
    // Stays null when the session has no driving-time class or is a manager login; entries meant
    // for it are then skipped by the null test at the end of the loop.
    QMenu *administracao = nullptr;
    if (linhasSessao & JORNADA) {
        QMenu *jornada = m_menuCadastro->addMenu(icone("tempoDirecao.png"), tr("&Jornada"));
        configuracoes = jornada->addMenu(icone("settings.gif"), tr("&Configurações"));
        m_menuRelatoriosJornada
            = jornada->addMenu(icone("cadastro_layout_macro.png"), tr("&Relatórios"));
        // In configuration mode the sub-menu is still created, so montarMenusRelatorios can fill
        // it, but it can't be opened.
        if (m_conf->getLoginAdministrador())
            m_menuRelatoriosJornada->setEnabled(false);
        connect(m_menuRelatoriosJornada, &QMenu::triggered, this,
                &frmMain::checkIfRelatoriosGerados);
        if (!m_conf->isLoginGerenciadora())
            administracao
                = jornada->addMenu(icone("relatorio_login_online.png"), tr("&Administração"));
    }
    // A theme's sub-menu, made with its first entry.
    QHash<int, QMenu *> temas;
    const auto menuDoTema = [this, &temas](cadastros::Lugar lugar) -> QMenu * {
        // The reference points into the hash, so assigning to it below also records the new
        // sub-menu for the next entry of the same theme. A place without a row in submenus() stays
        // null and its entries are left out.
        QMenu *&menu = temas[int(lugar)];
        if (menu)
            return menu;
        for (const cadastros::Submenu &submenu : cadastros::submenus()) {
            if (submenu.lugar == lugar)
                menu = m_menuCadastro->addMenu(icone(submenu.icone), tr(submenu.titulo));
        }
        return menu;
    };

    for (const cadastros::Cadastro &linha : cadastros::tabela()) {
        // acaoComando may have no action for a row; such rows are skipped before the conditions
        // are tested.
        QAction *acao = acaoComando(linha.acao);
        if (!acao || !mostra(linha))
            continue;
        QMenu *menu = nullptr;
        switch (linha.lugar) {
        case cadastros::Lugar::Cadastro:
            menu = m_menuCadastro;
            break;
        case cadastros::Lugar::JornadaConfiguracoes:
            menu = configuracoes;
            break;
        case cadastros::Lugar::JornadaAdministracao:
            menu = administracao;
            break;
        case cadastros::Lugar::JornadaRelatorios:
            // Placed with the session's reports (montarMenusRelatorios).
            break;
        default:
            menu = menuDoTema(linha.lugar);
            break;
        }
        if (menu) {
            // The actions belong to the commands, not to this menu, and are only shown in it.
            // m_acoesCadastro lists the ones placed here.
            menu->addAction(acao);
            m_acoesCadastro.append(acao);
        }
    }
}

// Has three ways out, and each closes the profiler with its own result: already cancelled, failed,
// or ready. The cancelled case is tested first, so that a late result can't log in a session that
// has already been ended.
void frmMain::loginFinalizado(bool erro)
{
    VELTO_LOG(SDebug::Testes, "loginFinalizado()\n");
    LoginProfiler::marcar(
        "frmMain.loginFinalizado.begin",
        QStringLiteral("erro=%1 cancelado=%2").arg(int(erro)).arg(int(m_loginCancelado)));
    LoginProfiler &perfilador = LoginProfiler::instancia();
    if (m_loginCancelado) {
        // The login was already ended by a cancel, a refusal or an error.
        VELTO_LOG(SDebug::Testes, "***************** erro no login ********************\n");
        perfilador.finalizar(QStringLiteral("login.cancelled"));
        return;
    }
    if (erro) {
        cancelarLogin(false);
        perfilador.finalizar(QStringLiteral("login.failed"),
                             QStringLiteral("loginFinalizado_erro=1"));
        enviarLogDesconexao();
        return;
    }

    const bool modoConfiguracao = m_conf->getLoginAdministrador();
    definirEstadoLogin(Logado);
    if (m_acaoChat) {
        m_acaoChat->setEnabled(!modoConfiguracao);
        m_acaoChat->setVisible(!modoConfiguracao);
    }
    if (m_frmProgresso)
        m_frmProgresso->hide();
    VELTO_LOG(SDebug::Testes, "***************** logado com sucesso ********************\n");
    mensagemNova(tr("Logado com sucesso"), true);

    QElapsedTimer relogio;
    relogio.start();
    // Timed on its own because it works on the local database and runs before the window is
    // usable.
    m_conf->criarIndices();
    LoginProfiler::marcar("frmMain.createDatabaseIndexes.done", LoginProfiler::duracao(relogio));

    if (m_rotuloFusoHorario)
        m_rotuloFusoHorario->setText(m_conf->getNomeFusoHorario(m_conf->getTimeZone())
                                     + QStringLiteral(" (") + m_conf->getTextoFusoHorario()
                                     + QLatin1Char(')'));
    if (m_rotuloLogin)
        m_rotuloLogin->setText(
            textoSimples(tr("Login: %1 / %2").arg(m_conf->getUsuario(), m_conf->getLoginSessao())));

    habilitarAcoes({NomeAcao::JanelaMapa}, true);
    // The map window is enabled for every login, this command only outside configuration mode.
    if (!modoConfiguracao)
        habilitarAcoes({NomeAcao::GoogleEarth}, true);
    habilitarAcoes({NomeAcao::VinculoMotoristasGrupo, NomeAcao::Logins, NomeAcao::AlterarSenha},
                   true);

    enviarPedidosPosLogin();
    LoginProfiler::marcar("frmMain.postLoginRequests.sent");

    relogio.restart();
    m_frmConfig->logon();
    LoginProfiler::marcar("frmMain.janConfig.logon.done", LoginProfiler::duracao(relogio));

    relogio.restart();
    m_mapa->configServMapa();
    m_mapa->setEnabled(true);
    m_mapa->getMapaImagem();
    LoginProfiler::marcar("frmMain.mapaMonitor.init.done", LoginProfiler::duracao(relogio));

    relogio.restart();
    m_tabelaMonitor->setLogado(true);
    m_tabelaMonitor->selectRow(0);
    LoginProfiler::marcar("frmMain.tbMonitor.ready", LoginProfiler::duracao(relogio));

    relogio.restart();
    // Must come before ordenarMenu: it places the last driving-time entries, which the registers
    // menu contains, so sorting earlier would miss them.
    const int relatorios = montarMenusRelatorios();
    ordenacaoMenu::ordenarMenu(m_menuCadastro);
    LoginProfiler::marcar("frmMain.reportMenus.done",
                          QStringLiteral("duration_ms=%1 relatorios=%2 relatorios_menu=%3")
                              .arg(relogio.elapsed())
                              .arg(relatorios)
                              .arg(m_relatoriosPrincipais.size()));

    // The timer starts only now, once the login has succeeded; the cancelled and failed paths
    // return before reaching it.
    if (m_conf->getKeepAlive())
        m_timerKeepAlive->start(m_intervaloKeepAlive);
    m_conf->setCargaInicialConcluida(true);

    relogio.restart();
    carregarPontosReferencia();
    LoginProfiler::marcar("frmMain.carregarPontosReferencia.done", LoginProfiler::duracao(relogio));

    // From here on the grid shows the vehicles' event videos, and may put their icons in.
    m_conf->setExibirVideoEvento(true);
    m_conf->setVideoIconesAplicados(true);
    relogio.restart();
    // Runs after the two flags above are set, since they are what allow the icons into the grid.
    aplicarIconesVideo();
    LoginProfiler::marcar("frmMain.aplicarIconesVideo.done", LoginProfiler::duracao(relogio));

    enviarLogDesconexao();
    perfilador.finalizar(QStringLiteral("login.ready"),
                         QStringLiteral("frmMain.loginFinalizado.end"));
}

// The reference points are asked for again although the login chain asked for them: another
// operator may have changed them while the chain ran. The canned messages are asked for in the
// session model's name, the only requester whose answer it stores.
void frmMain::enviarPedidosPosLogin()
{
    tcpClient *principal = m_tcpClientPrincipal;
    principal->getRotas(this);
    principal->getPontosReferencia(this);
    principal->getAreas(this);
    principal->getConfTempoExp(this);
    principal->getGrupoComando(this, m_conf->getGrupoComandoUltimo());
    principal->getAcaoEmbarcada(this);
    principal->getMensagensKB60(m_conf);
    principal->getMensagensVLQR(m_conf);
    principal->getMacroKb70(this);
    principal->getMotoristas(this);
    principal->getContexto(this);
}

// Makes one action for each usable report row, splits them between the driving-time and the main
// list, and fills both menus. Returns the number of rows received, including those skipped, which
// the profiler mark reports beside the number that reached the main list.
int frmMain::montarMenusRelatorios()
{
    const QList<QStringList> linhas = m_conf->getRelatorios();
    const bool modoConfiguracao = m_conf->getLoginAdministrador();
    m_relatoriosPrincipais.clear();
    m_relatoriosJornada.clear();
    for (const QStringList &linha : linhas) {
        // A row of another length is dropped whole rather than read by position, which could go
        // past its end.
        if (linha.size() != ColunasRelatorio)
            continue;
        // A row whose menu column holds 1 gets no action; spaces around the digit are ignored.
        if (linha.at(RelMenu).trimmed() == QLatin1String("1"))
            continue;
        const QString reloid = linha.at(RelOid);
        if (modoConfiguracao && relatoriosForaDoModoConfiguracao().contains(reloid))
            continue;
        // The window owns the action, and m_acoesRelatorios keeps track of it whichever list it
        // joins. The report id travels in its data, so whoever receives the triggered action can
        // tell which report to open.
        auto *acao = new QAction(QIcon(QStringLiteral(":/main/imagens/") + linha.at(RelIcone)),
                                 linha.at(RelNome), this);
        acao->setData(reloid);
        m_acoesRelatorios.append(acao);
        if (relatoriosDeJornada().contains(reloid))
            m_relatoriosJornada.append(acao);
        else
            m_relatoriosPrincipais.append(acao);
    }
    // The second source of driving-time entries: rows montarMenuCadastro left for this step. They
    // are appended after the session's own reports, and only the configuration-mode condition is
    // applied to them here.
    for (const cadastros::Cadastro &linha : cadastros::tabela()) {
        if (linha.lugar != cadastros::Lugar::JornadaRelatorios
            || (modoConfiguracao && (linha.condicoes & cadastros::ForaDoModoConfiguracao)))
            continue;
        if (QAction *acao = acaoComando(linha.acao))
            m_relatoriosJornada.append(acao);
    }
    // Null when the session has no driving-time class, as montarMenuCadastro then makes no such
    // sub-menu.
    if (m_menuRelatoriosJornada)
        m_menuRelatoriosJornada->addActions(m_relatoriosJornada);
    // Only the main list is sorted here; the driving-time list keeps the order in which it was
    // filled.
    std::sort(m_relatoriosPrincipais.begin(), m_relatoriosPrincipais.end(),
              &ordenacaoMenu::compararAcoes);
    if (m_menuRelatorios)
        m_menuRelatorios->addActions(m_relatoriosPrincipais);
    verificarExibicaoRelatorios();
    verificarExibicaoRelatorios_direcao();
    return linhas.size();
}

// Hands the stored reference points to the map by id. The switch that shows them is disabled while
// this runs and ends enabled but unchecked, and the map isn't called at all when there are no
// points.
void frmMain::carregarPontosReferencia()
{
    VELTO_LOG(SDebug::Metodos, "carregarPontosReferencia()\n");
    QAction *exibir = m_mapa->acaoVisPontosReferencia();
    exibir->setEnabled(false);
    const QList<dadosPontoReferencia> pontos = m_conf->getPontosReferencia(false, true);
    QList<uint32_t> ids;
    ids.reserve(pontos.size());
    for (const dadosPontoReferencia &ponto : pontos)
        ids.append(ponto.getPoreoid());
    if (!ids.isEmpty())
        m_mapa->exibirPontoReferencia(ids);
    exibir->setEnabled(true);
    exibir->setChecked(false);
}
