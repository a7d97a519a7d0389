#include "principal/frmmain.h"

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
    static const QSet<QString> ids{QStringLiteral("47"), QStringLiteral("48"), QStringLiteral("50"),
                                   QStringLiteral("45"), QStringLiteral("43")};
    return ids;
}

enum ColunaRelatorio { RelOid = 0, RelNome = 1, RelIcone = 3, RelMenu = 5, ColunasRelatorio = 8 };

QIcon icone(const char *arquivo)
{
    return QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(arquivo));
}

} // namespace

void frmMain::loginVeiculosOk(QObject *)
{
    QElapsedTimer relogio;
    relogio.start();
    LoginProfiler::marcar("frmMain.loginVeiculosOk.begin");
    esvaziarMenuCadastro();

    const bool krv = m_conf->isKRV();
    const bool krv410 = m_conf->isKRV410();
    const bool krv360 = m_conf->isKRV360();
    const bool krv520 = m_conf->isKRV520();
    const bool hzl745 = m_conf->isHZL745();
    const bool pnqCarga = m_conf->isPNQCarga();
    const bool dlx = m_conf->isDLXGSM();
    const bool motos = m_conf->isMotos();
    const bool quirandela = m_conf->isQuirandela();
    const bool bramolix = m_conf->isBramolixLight();
    const bool korvan = m_conf->isKorvanCaminhoneiro();
    const bool pwx7 = m_conf->temTecladoPWX7();
    const bool qzt = krv410 || krv360 || krv520 || hzl745;
    const bool algumDosCinco = qzt || pnqCarga;

    auto incluir = [this](bool condicao, std::initializer_list<const char *> nomes) {
        if (!condicao)
            return;
        for (const char *nome : nomes) {
            if (QAction *acao = acaoComando(nome))
                m_acoesCadastro.append(acao);
        }
    };
    incluir(quirandela, {NomeAcao::AlertasQuirandela});
    incluir(bramolix, {NomeAcao::AlertasBramolixLight});
    incluir(korvan, {NomeAcao::AlertasKorvanCaminhoneiro});
    incluir(pwx7, {NomeAcao::LayoutMacroPwx7});
    incluir(krv, {NomeAcao::Alertas});
    incluir(algumDosCinco, {NomeAcao::AlertasQzt});
    incluir(dlx, {NomeAcao::AlertasDlx});
    incluir(motos, {NomeAcao::AlertasMotos});
    incluir(krv, {NomeAcao::AcaoEmbarcada});
    incluir(krv || dlx, {NomeAcao::GrupoPontosEmbarcados});
    incluir(krv, {NomeAcao::LayoutAvl, NomeAcao::LayoutTecladoKb60, NomeAcao::LayoutMacroVlqr});
    incluir(qzt, {NomeAcao::MacrosKb70, NomeAcao::LayoutMacroKb70, NomeAcao::AcaoEmbarcadaQzt,
                  NomeAcao::LayoutAcaoEmbarcadaQzt, NomeAcao::GrupoAreasQzt,
                  NomeAcao::ConfigGrupoPontos, NomeAcao::ConfigGrupoAreasQzt});
    incluir(krv, {NomeAcao::GrupoComandos});
    incluir(algumDosCinco,
            {NomeAcao::EmbarqueMotoristas, NomeAcao::LayoutPontos, NomeAcao::Motorista,
             NomeAcao::SequenciaMacroKb70, NomeAcao::LayoutAreasQzt,
             NomeAcao::UploadPontosReferencia, NomeAcao::GrupoMotoristas});

    if (m_menuCadastro) {
        if (algumDosCinco)
            montarMenuJornada();
        incluir(m_conf->getPermVisualizacao() & PermVisualizacao::JanCadAreasOnline,
                {NomeAcao::DesenharAreaOnline});

        QMenu *rotograma = m_menuCadastro->addMenu(icone("211.png"), tr("&Rotograma Falado"));
        for (const char *nome : {NomeAcao::RotogramaFalado, NomeAcao::FrasesPersonalizadas}) {
            if (QAction *acao = acaoComando(nome))
                rotograma->addAction(acao);
        }
        if (QAction *rota = acaoComando(NomeAcao::RotaEmbarcavel))
            m_menuCadastro->addAction(rota);
        incluir(true, {NomeAcao::Logins, NomeAcao::GruposVeiculos, NomeAcao::AlterarSenha});
        // A menu holds an action once, however often it is added.
        m_menuCadastro->addActions(m_acoesCadastro);
    }

    LoginProfiler::marcar("frmMain.loginVeiculosOk.end", QStringLiteral("duration_ms=%1 actions=%2")
                                                             .arg(relogio.elapsed())
                                                             .arg(m_acoesCadastro.size()));
    emit acertarFiltroColunas();
}

void frmMain::montarMenuJornada()
{
    QMenu *jornada = m_menuCadastro->addMenu(icone("tempoDirecao.png"), tr("&Jornada"));
    QMenu *configuracoes = jornada->addMenu(icone("settings.gif"), tr("&Configurações"));
    m_menuRelatoriosJornada
        = jornada->addMenu(icone("cadastro_layout_macro.png"), tr("&Relatórios"));
    if (m_conf->getLoginAdministrador())
        m_menuRelatoriosJornada->setEnabled(false);
    connect(m_menuRelatoriosJornada, &QMenu::triggered, this, &frmMain::checkIfRelatoriosGerados);

    QList<const char *> nomesConfiguracao{NomeAcao::AgendamentoMensal, NomeAcao::CadastroFeriados,
                                          NomeAcao::ConfiguracaoMacro, NomeAcao::Regras};
    if (!m_conf->isLoginGerenciadora()) {
        QMenu *administracao
            = jornada->addMenu(icone("relatorio_login_online.png"), tr("&Administração"));
        for (const char *nome : {NomeAcao::Justificativas, NomeAcao::ManutencaoPonto}) {
            if (QAction *acao = acaoComando(nome))
                administracao->addAction(acao);
        }
        nomesConfiguracao.append(NomeAcao::VinculoRegrasGrupos);
        nomesConfiguracao.append(NomeAcao::MotoristasXRegras);
        if (QAction *vinculo = acaoComando(NomeAcao::VinculoMotoristasGrupo))
            m_acoesCadastro.append(vinculo);
    }
    for (const char *nome : qAsConst(nomesConfiguracao)) {
        if (QAction *acao = acaoComando(nome))
            configuracoes->addAction(acao);
    }
}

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
    const int relatorios = montarMenusRelatorios();
    ordenacaoMenu::ordenarMenu(m_menuCadastro);
    LoginProfiler::marcar("frmMain.reportMenus.done",
                          QStringLiteral("duration_ms=%1 relatorios=%2 relatorios_menu=%3")
                              .arg(relogio.elapsed())
                              .arg(relatorios)
                              .arg(m_relatoriosPrincipais.size()));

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

int frmMain::montarMenusRelatorios()
{
    const QList<QStringList> linhas = m_conf->getRelatorios();
    const bool modoConfiguracao = m_conf->getLoginAdministrador();
    m_relatoriosPrincipais.clear();
    m_relatoriosJornada.clear();
    for (const QStringList &linha : linhas) {
        if (linha.size() != ColunasRelatorio)
            continue;
        if (linha.at(RelMenu).trimmed() == QLatin1String("1"))
            continue;
        const QString reloid = linha.at(RelOid);
        if (modoConfiguracao && relatoriosForaDoModoConfiguracao().contains(reloid))
            continue;
        auto *acao = new QAction(QIcon(QStringLiteral(":/main/imagens/") + linha.at(RelIcone)),
                                 linha.at(RelNome), this);
        acao->setData(reloid);
        m_acoesRelatorios.append(acao);
        if (relatoriosDeJornada().contains(reloid))
            m_relatoriosJornada.append(acao);
        else
            m_relatoriosPrincipais.append(acao);
    }
    if (!modoConfiguracao) {
        if (QAction *gerados = acaoComando(NomeAcao::RelatoriosGerados))
            m_relatoriosJornada.append(gerados);
    }
    if (m_menuRelatoriosJornada)
        m_menuRelatoriosJornada->addActions(m_relatoriosJornada);
    std::sort(m_relatoriosPrincipais.begin(), m_relatoriosPrincipais.end(),
              &ordenacaoMenu::compararAcoes);
    if (m_menuRelatorios)
        m_menuRelatorios->addActions(m_relatoriosPrincipais);
    verificarExibicaoRelatorios();
    verificarExibicaoRelatorios_direcao();
    return linhas.size();
}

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
