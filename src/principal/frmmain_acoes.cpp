#include "principal/frmmain.h"

#include "admin/frmconfig.h"
#include "comum/nomesacoes.h"
#include "comum/sdebug.h"
#include "jornada/frmcadgrupoferiado.h"
#include "jornada/frmcadgrupotdparametros.h"
#include "jornada/frmcadjustificativatempodirecao.h"
#include "jornada/frmregrasxmotgrupo.h"
#include "jornada/frmregrasxmotoristas.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "jornada/frmrotinasagendadas.h"
#include "pontos/frmcadrotaembarcada.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "rotograma/frmcadfrase.h"
#include "sessao/cliconf.h"

#include "acoes/frmcadacaoembarcada.h"
#include "acoes/frmcadacaoembarcadakrv410.h"
#include "acoes/frmcadlayoutacaoembarcadakrv410.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmnotificacaokorvan.h"
#include "alertas/frmcadevento.h"
#include "alertas/frmcadeventobramolixlight.h"
#include "alertas/frmcadeventodlx.h"
#include "alertas/frmcadeventokorvancaminhoneiro.h"
#include "alertas/frmcadeventokrv410.h"
#include "alertas/frmcadeventomotos.h"
#include "alertas/frmcadeventoquirandela.h"
#include "alertas/frmcadgrupocomando.h"
#include "areas/frmcadareaonline.h"
#include "areas/frmcadgrupoareasqzt.h"
#include "areas/frmcadsequenciapontos.h"
#include "areas/frmconfiggrupoareasqzt.h"
#include "areas/frmlayoutareasqzt.h"
#include "jornada/frmcadgrpmotorista.h"
#include "jornada/frmcadtipomacrokb70.h"
#include "monitor/tabelamonitor.h"
#include "motoristas/frmcadmotorista.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "pontos/frmcadgrupo.h"
#include "pontos/frmconfiggrupoponto.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "pontos/frmlayoutponto.h"
#include "principal/frmsenha.h"
#include "rotograma/frmrotogramafalado.h"
#include "teclado/frmcadlayoutavl.h"
#include "teclado/frmcadlayoutmacro.h"
#include "teclado/frmcadlayoutmacrokb70.h"
#include "teclado/frmcadlayoutteclado.h"
#include "teclado/frmcadmacrokb70.h"
#include "teclado/frmcadsequenciamacrokb70.h"
#include "teclado/frmcadtecladopwx7.h"
#include "widgets/sdockwidget.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>

// Builds the main window's commands and, with the entries of the driving-time, embeddable-route
// and custom-phrase windows, wires those windows' requests and answers.
void frmMain::criarActions()
{
    VELTO_LOG(SDebug::Testes, "criarActions ()\n");
    criarAcoesPrograma();
    criarAcoesExibir();
    criarAcoesCadastro();
    criarAcoesJornada();
    criarAcoesLogs();
    criarAtalhos();

    // The scheduled routines of the driving-time reports.
    connect(m_frmRotinasAgendadas, &frmRotinasAgendadas::getGrupoMotoristas, m_tcpClientPrincipal,
            &tcpClient::getGrupoMotoristas);
    connect(m_frmRotinasAgendadas, &frmRotinasAgendadas::getGruposFeriados, m_tcpClientPrincipal,
            &tcpClient::getGruposFeriados);
    connect(m_frmRotinasAgendadas, &frmRotinasAgendadas::inserirAtualizaRotinaAgendada,
            m_tcpClientPrincipal, &tcpClient::inserirAtualizaRotinaAgendada);
    connect(m_comandos, &comandos::inserirAtualizarRotinaAgendadaOK, m_frmRotinasAgendadas,
            &frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK);
    connect(m_frmRotinasAgendadas, &frmRotinasAgendadas::getRotinasAgendadasTD,
            m_tcpClientPrincipal, &tcpClient::getRotinasAgendadas);
    connect(m_comandos, &comandos::getRotinasAgendadasOK, m_frmRotinasAgendadas,
            &frmRotinasAgendadas::getRotinasAgendadasTDok);

    // The holiday tables.
    connect(m_frmCadGrupoFeriado, &frmCadGrupoFeriado::getFeriados, m_tcpClientPrincipal,
            &tcpClient::getFeriados);
    connect(m_frmCadGrupoFeriado, &frmCadGrupoFeriado::getGruposFeriados, m_tcpClientPrincipal,
            &tcpClient::getGruposFeriados);
    connect(m_comandos, &comandos::getFeriadosOk, m_frmCadGrupoFeriado,
            &frmCadGrupoFeriado::getFeriadosOK);
    connect(m_frmCadGrupoFeriado, &frmCadGrupoFeriado::insereAtualizaGrupoFeriado,
            m_tcpClientPrincipal, &tcpClient::insereAtualizaGrupoFeriado);
    connect(m_comandos, &comandos::insereAtualizaGrupoFeriadoOK, m_frmCadGrupoFeriado,
            &frmCadGrupoFeriado::insereAtualizaGrupoFeriadoOK);

    // The generated driving-time reports.
    connect(m_frmRelatoriosTDgerados, &frmRelatoriosTDgerados::getRelatoriosTDgerados,
            m_tcpClientPrincipal, &tcpClient::getRelatoriosTDgerados);
    connect(m_frmRelatoriosTDgerados, &frmRelatoriosTDgerados::logDtDownload, m_tcpClientPrincipal,
            &tcpClient::logDtDownload);
    connect(m_comandos, &comandos::getRelatoriosTDgeradosOK, m_frmRelatoriosTDgerados,
            &frmRelatoriosTDgerados::getRelatoriosTDgeradosOK);
    connect(m_frmRelatoriosTDgerados, &frmRelatoriosTDgerados::getGrupoMotoristas,
            m_tcpClientPrincipal, &tcpClient::getGrupoMotoristas);

    // The driving-time rules linked to driver groups.
    connect(m_frmRegrasXMotGrupo, &frmRegrasXMotGrupo::getRegrasTD, m_tcpClientPrincipal,
            &tcpClient::getTDRegras);
    connect(m_comandos, &comandos::getRegrasTDOk, m_frmRegrasXMotGrupo,
            &frmRegrasXMotGrupo::getRegrasTDOk);
    connect(m_frmRegrasXMotGrupo, &frmRegrasXMotGrupo::carregarGrupoVeiculosRegra1,
            m_tcpClientPrincipal, &tcpClient::carregarGrupoVeiculosRegra1);
    connect(m_comandos, &comandos::carregarGrupoVeiculosRegra1Ok, m_frmRegrasXMotGrupo,
            &frmRegrasXMotGrupo::carregarGrupoRegra1Ok);
    connect(m_frmRegrasXMotGrupo, &frmRegrasXMotGrupo::carregarGrupoVeiculosRegra2,
            m_tcpClientPrincipal, &tcpClient::carregarGrupoVeiculosRegra2);
    connect(m_comandos, &comandos::carregarGrupoVeiculosRegra2Ok, m_frmRegrasXMotGrupo,
            &frmRegrasXMotGrupo::carregarGrupoRegra2Ok);
    connect(m_frmRegrasXMotGrupo, &frmRegrasXMotGrupo::insertGrupoRegra, m_tcpClientPrincipal,
            &tcpClient::insertGrupoRegra);
    connect(m_comandos, &comandos::insertGrupoRegraOk, m_frmRegrasXMotGrupo,
            &frmRegrasXMotGrupo::insertGrupoRegraOk);

    // Justifications, time-clock marks and absences: the windows ask through the session model,
    // which relays the answers to them.
    connect(m_conf, &cliConf::carregarJustificativas, m_tcpClientPrincipal,
            &tcpClient::carregarJustificativas);
    connect(m_conf, QOverload<QObject *>::of(&cliConf::getTiposTempoDirecao), m_tcpClientPrincipal,
            &tcpClient::getTiposTempoDirecao);
    connect(m_frmCadJustificativaTempoDirecao,
            &FrmCadJustificativaTempoDirecao::apagaJustificativas, m_tcpClientPrincipal,
            &tcpClient::apagaJustificativas);
    connect(m_frmCadJustificativaTempoDirecao,
            &FrmCadJustificativaTempoDirecao::atualizaJustificativas, m_tcpClientPrincipal,
            &tcpClient::atualizaJustificativas);
    connect(m_comandos, &comandos::getJustificativaTempoDirecaoOk, m_conf,
            &cliConf::getJustificativaTempoDirecaoOk);
    connect(m_comandos, &comandos::getTiposTempoDirecaoOk, m_conf,
            &cliConf::getTiposTempoDirecaoOk);
    connect(m_conf, &cliConf::buscaMacroAjusteTempoDirecao, m_tcpClientPrincipal,
            &tcpClient::buscaMacroAjusteTempoDirecao);
    connect(m_comandos, &comandos::getMacrosAjusteOk, m_conf, &cliConf::getMacrosAjusteOk);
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

    // Embedding routes into vehicles.
    connect(m_frmCadRotaEmbarcada, &frmCadRotaEmbarcada::embarcarRota, m_tcpClientPrincipal,
            &tcpClient::embarcarRota);
    connect(m_frmCadRotaEmbarcada, &frmCadRotaEmbarcada::desembarcarRota, m_tcpClientPrincipal,
            &tcpClient::desembarcarRota);

    // The custom phrases of the spoken route guide.
    connect(m_conf, &cliConf::carregaFrases, m_tcpClientPrincipal, &tcpClient::carregaFrases);
    connect(m_frmCadFrase, &frmCadFrase::apagaFrases, m_tcpClientPrincipal,
            &tcpClient::apagaFrases);
    connect(m_frmCadFrase, &frmCadFrase::atualizaFrases, m_tcpClientPrincipal,
            &tcpClient::atualizaFrases);
    connect(m_comandos, &comandos::getFraseOk, m_conf, &cliConf::getFraseOk);

    // The driving-time rules. A deletion is an insert-or-update request with the delete
    // operation, so both go to the same request.
    connect(m_frmCadGrupoTDParametros, &frmCadGrupoTDParametros::getRegrasTempoDirecao,
            m_tcpClientPrincipal, &tcpClient::getTempoDirecaoRegras);
    connect(m_comandos, &comandos::getRegrasTempoDirecaoOk, m_frmCadGrupoTDParametros,
            &frmCadGrupoTDParametros::getRegrasTempoDirecaoOk);
    connect(m_frmCadGrupoTDParametros, &frmCadGrupoTDParametros::inserirRegraTempoDirecao,
            m_tcpClientPrincipal, &tcpClient::insereRegraTempoDirecao);
    connect(m_frmCadGrupoTDParametros, &frmCadGrupoTDParametros::updateRegraTempoDirecao,
            m_tcpClientPrincipal, &tcpClient::alteraRegraTempoDirecao);
    connect(m_frmCadGrupoTDParametros, &frmCadGrupoTDParametros::delRegraTempoDirecao,
            m_tcpClientPrincipal, &tcpClient::insereRegraTempoDirecao);
    connect(m_frmCadGrupoTDParametros, &frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtiva,
            m_tcpClientPrincipal, &tcpClient::alteraRegraTempoDirecaoAtiva);
    connect(m_comandos, &comandos::inserirAtualizarRegraTempoDirecaoOK, m_frmCadGrupoTDParametros,
            &frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK);
    connect(m_comandos, &comandos::atualizarRegraTempoDirecaoOK, m_frmCadGrupoTDParametros,
            &frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK);
    connect(m_comandos, &comandos::alterarRegraTempoDirecaoAtivaOK, m_frmCadGrupoTDParametros,
            &frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK);

    // The look and feel the server chooses for the session.
    connect(m_comandos, &comandos::tratarLookAndFeel, m_frmConfig, &frmConfig::tratarLookAndFeel);
    connect(m_comandos, &comandos::notificarLookAndFeel, this, &frmMain::notificarLookAndFeel);
}

namespace {

// Connects an entry to the window it opens. The call goes through the window's own type
// because several windows declare a show() of their own that QWidget's would bypass.
template <class Janela>
void abrirCom(QAction *acao, Janela *janela)
{
    QObject::connect(acao, &QAction::triggered, janela, [janela] { janela->show(); });
}

} // namespace

QAction *frmMain::novaAcao(const char *nome, const char *icone, const char *texto,
                           const char *atalho, const char *dica)
{
    auto *acao
        = icone ? new QAction(QIcon(QStringLiteral(":/main/imagens/") + QString::fromUtf8(icone)),
                              tr(texto), this)
                : new QAction(tr(texto), this);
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
        acao->setIconText(QString::fromLatin1(d.textoIcone));
        acao->setCheckable(true);
        acao->setChecked(true);
        m_acoesDocas.append(acao);
        if (auto *doca = findChild<sDockWidget *>(QLatin1String(d.doca))) {
            connect(acao, &QAction::triggered, doca, &sDockWidget::setVisible);
            connect(doca, &sDockWidget::visible, acao, &QAction::setChecked);
        }
    }

    QAction *notificacoes = novaAcao(NomeAcao::Notificacoes, "rutaplena.png",
                                     QT_TR_NOOP("&Notificações"), nullptr, nullptr);
    notificacoes->setIconText(QStringLiteral("0"));
    connect(notificacoes, &QAction::triggered, m_frmNotificacaoKorvan,
            [janela = m_frmNotificacaoKorvan] { janela->show(); });
    m_acoesDocas.append(notificacoes);
}

void frmMain::criarAcoesCadastro()
{
    abrirCom(novaAcao(NomeAcao::Alertas, "cadastro_evento.png", QT_TR_NOOP("&Alertas"),
                      QT_TR_NOOP("Ctrl+1"), QT_TR_NOOP("Janela para cadastro de alertas")),
             m_frmCadEvento);
    abrirCom(novaAcao(NomeAcao::AlertasQzt, "cadastro_evento.png", QT_TR_NOOP("Alertas Q&ZT"),
                      QT_TR_NOOP("Ctrl+2"), QT_TR_NOOP("Janela para cadastro de alertas QZT")),
             m_frmCadEventoKRV410);
    abrirCom(novaAcao(NomeAcao::LayoutTecladoKb60, "cadastro_layout_teclado_kb60.png",
                      QT_TR_NOOP("Layout de Teclado KB&60"), QT_TR_NOOP("Ctrl+6"),
                      QT_TR_NOOP("Janela para cadastro de layout de teclado")),
             m_frmCadLayoutTeclado);
    abrirCom(novaAcao(NomeAcao::GrupoPontosEmbarcados, "cadastro_grupo_pontos_embarcados.png",
                      QT_TR_NOOP("Grupo de po&ntos embarcados"), QT_TR_NOOP("Ctrl+4"),
                      QT_TR_NOOP("Janela para cadastro de grupo de pontos embarcados")),
             m_frmCadGrupo);
    abrirCom(novaAcao(NomeAcao::AlterarSenha, "password.png", QT_TR_NOOP("Alterar sen&ha"),
                      QT_TR_NOOP("Ctrl+="),
                      QT_TR_NOOP("Janela para alterar a senha do usuário logado")),
             m_frmSenha);
    connect(novaAcao(NomeAcao::VinculoMotoristasGrupo, "cadastro_motorista.png",
                     QT_TR_NOOP("&Vínculo Motoristas Grupo"), nullptr,
                     QT_TR_NOOP("Janela para associar motoristas a grupo de motoristas")),
            &QAction::triggered, this, &frmMain::abrirJanelaAssociarMotoristas);
    abrirCom(novaAcao(NomeAcao::Logins, "cadastro_login.png", QT_TR_NOOP("Log&ins"),
                      QT_TR_NOOP("Ctrl+-"), QT_TR_NOOP("Janela para cadastro de logins")),
             m_frmCadLogin);
    abrirCom(novaAcao(NomeAcao::GruposVeiculos, "add_grupos_veiculos.png",
                      QT_TR_NOOP("Grupos &de Veículos"), QT_TR_NOOP("Ctrl+alt+2"),
                      QT_TR_NOOP("Janela para cadastro de grupos de veiculos")),
             m_frmCadGrupoVeiculos);
    abrirCom(novaAcao(NomeAcao::AcaoEmbarcada, "cadastro_acao_embarcada.png",
                      QT_TR_NOOP("&Ação Embarcada"), QT_TR_NOOP("Ctrl+3"),
                      QT_TR_NOOP("Janela para cadastro de ações embarcadas")),
             m_frmCadAcaoEmbarcada);
    abrirCom(novaAcao(NomeAcao::LayoutMacroVlqr, "cadastro_layout_macro.png",
                      QT_TR_NOOP("Layout &Macro VLQR"), QT_TR_NOOP("Ctrl+7"),
                      QT_TR_NOOP("Janela para cadastro layout de macros VLQR")),
             m_frmCadLayoutMacro);
    abrirCom(novaAcao(NomeAcao::LayoutAvl, "cadastro_layout_macro.png", QT_TR_NOOP("La&yout AVL"),
                      QT_TR_NOOP("Ctrl+5"), QT_TR_NOOP("Janela para cadastro layout AVL")),
             m_frmCadLayoutAvl);
    abrirCom(novaAcao(NomeAcao::GrupoComandos, "cadastro_grupo_comando.png",
                      QT_TR_NOOP("&Grupo de comandos"), QT_TR_NOOP("Ctrl+0"),
                      QT_TR_NOOP("Janela para cadastro de grupos de comandos")),
             m_frmCadGrupoComando);
    abrirCom(novaAcao(NomeAcao::MacrosKb70, "cadastro_layout_kb70.png", QT_TR_NOOP("Macros KB7&0"),
                      QT_TR_NOOP("Ctrl+8"), QT_TR_NOOP("Janela para cadastro de macros KB70")),
             m_frmCadMacroKb70);
    connect(novaAcao(NomeAcao::DesenharAreaOnline, "desenhar-area-online.png",
                     QT_TR_NOOP("Desenhar Área &Online"), nullptr, nullptr),
            &QAction::triggered, m_frmCadAreaOnline, &FrmCadAreaOnline::exibir);
    connect(novaAcao(NomeAcao::RotogramaFalado, "232.png", QT_TR_NOOP("&Rotograma Falado"), nullptr,
                     nullptr),
            &QAction::triggered, m_frmRotogramaFalado, &frmRotogramaFalado::exibir);
    connect(novaAcao(NomeAcao::RotaEmbarcavel, "RotaEmbarcada/MenuCadRotaEmbarcada.png",
                     QT_TR_NOOP("Ro&ta Embarcável"), nullptr, nullptr),
            &QAction::triggered, m_frmCadRotaEmbarcada, &frmCadRotaEmbarcada::exibir);
    // The window tests the operator's right; it is shown only when the right is granted.
    QAction *frases = novaAcao(NomeAcao::FrasesPersonalizadas, "editar.png",
                               QT_TR_NOOP("&Frases Personalizadas"), nullptr, nullptr);
    connect(frases, &QAction::triggered, m_frmCadFrase, [janela = m_frmCadFrase] {
        if (janela->mostra_janela())
            janela->show();
    });
    abrirCom(novaAcao(NomeAcao::LayoutMacroPwx7, "cadastro_layout_kb70.png",
                      QT_TR_NOOP("Layout Macro P&WX7"), nullptr,
                      QT_TR_NOOP("Janela para cadastro de Layout Teclado PWX1")),
             m_frmCadTecladoPWX7);
    abrirCom(novaAcao(NomeAcao::LayoutMacroKb70, "cadastro_layout_macro.png",
                      QT_TR_NOOP("Layout Macro KB&70"), QT_TR_NOOP("Ctrl+9"),
                      QT_TR_NOOP("Janela para cadastro layout macro KB70")),
             m_frmCadLayoutMacroKb70);
    abrirCom(novaAcao(NomeAcao::EmbarqueMotoristas, "embarque_motorista.png",
                      QT_TR_NOOP("&Embarque de Motoristas"), QT_TR_NOOP("Ctrl+Shift+3"),
                      QT_TR_NOOP("Janela para embarque de motoristas")),
             m_frmEmbarqueMultiplosMotoristas);
    abrirCom(novaAcao(NomeAcao::AcaoEmbarcadaQzt, "cadastro_layout_macro.png",
                      QT_TR_NOOP("Ação Em&barcada QZT"), QT_TR_NOOP("Ctrl+Shift+1"),
                      QT_TR_NOOP("Janela para cadastro ação embarcada KB70")),
             m_frmCadAcaoEmbarcadaKRV410);
    abrirCom(novaAcao(NomeAcao::LayoutAcaoEmbarcadaQzt, "cadastro_layout_macro.png",
                      QT_TR_NOOP("Layout de Ação &Embarcada QZT"), QT_TR_NOOP("Ctrl+Shift+2"),
                      QT_TR_NOOP("Janela para cadastro layout de ação embarcada KB70")),
             m_frmCadLayoutAcaoEmbarcadaKRV410);
    abrirCom(novaAcao(NomeAcao::ConfigGrupoPontos, "config_grupo_pontos.png",
                      QT_TR_NOOP("&Configuração de Grupo de Pontos"), QT_TR_NOOP("Ctrl+Shift+4"),
                      QT_TR_NOOP("Janela para configuração de grupos de pontos")),
             m_frmConfigGrupoPonto);
    abrirCom(novaAcao(NomeAcao::LayoutPontos, "layout_pontos.png", QT_TR_NOOP("Layout de &Pontos"),
                      QT_TR_NOOP("Ctrl+Shift+5"), QT_TR_NOOP("Janela para layout de pontos")),
             m_frmLayoutPonto);
    abrirCom(novaAcao(NomeAcao::GrupoAreasQzt, "grupo_areas_qzt.png",
                      QT_TR_NOOP("&Grupo de áreas QZT embarcadas"), QT_TR_NOOP("Ctrl+Shift+6"),
                      QT_TR_NOOP("Janela para cadastro de grupo de áreas QZT embarcadas")),
             m_frmCadGrupoAreasQZT);
    abrirCom(novaAcao(NomeAcao::Motorista, "cadastro_motorista.png", QT_TR_NOOP("&Motorista"),
                      QT_TR_NOOP("Ctrl+Shift+7"), QT_TR_NOOP("Janela para cadastro de motoristas")),
             m_frmCadMotorista);
    abrirCom(novaAcao(NomeAcao::GrupoMotoristas, "cadastro_grupo_motorista.png",
                      QT_TR_NOOP("Grupo &de Motoristas"), nullptr,
                      QT_TR_NOOP("Janela para cadastro grupo de motoristas")),
             m_frmCadGrpMotorista);
    abrirCom(novaAcao(NomeAcao::SequenciaMacroKb70, "cadastro_macro_kb70_upload.png",
                      QT_TR_NOOP("&Sequência de macro KB70/TraKON"), QT_TR_NOOP("Ctrl+Shift+8"),
                      QT_TR_NOOP("Janela para upload de sequência de macro KB70")),
             m_frmCadSequenciaMacroKb70);
    abrirCom(novaAcao(NomeAcao::UploadPontosReferencia, "cadastro_ponto_referencia_upload.png",
                      QT_TR_NOOP("&Upload pontos de referência"), QT_TR_NOOP("Ctrl+Shift+9"),
                      QT_TR_NOOP("Janela para upload de pontos de referência")),
             m_frmCadSequenciaPontos);
    abrirCom(novaAcao(NomeAcao::ConfigGrupoAreasQzt, "config_grupo_areas_qzt.png",
                      QT_TR_NOOP("Con&figuração de Grupo de áreas QZT"), QT_TR_NOOP("Ctrl+alt+0"),
                      QT_TR_NOOP("Janela para configuração de grupos de áreas QZT")),
             m_frmConfigGrupoAreasQzt);
    abrirCom(novaAcao(NomeAcao::LayoutAreasQzt, "layout_areas_qzt.png",
                      QT_TR_NOOP("&Layout de Áreas QZT"), QT_TR_NOOP("Ctrl+alt+1"),
                      QT_TR_NOOP("Janela para layout de áreas QZT")),
             m_frmLayoutAreasQzt);
    abrirCom(novaAcao(NomeAcao::AlertasDlx, "cadastro_evento.png",
                      QT_TR_NOOP("Alertas DLX/PNQ-&350"), nullptr,
                      QT_TR_NOOP("Janela para cadastro de alertas DLX/PNQ-350")),
             m_frmCadEventoDlx);
    abrirCom(novaAcao(NomeAcao::AlertasMotos, "cadastro_evento.png", QT_TR_NOOP("A&lertas Motos"),
                      nullptr, QT_TR_NOOP("Janela para cadastro de alertas Motos")),
             m_frmCadEventoMotos);
    abrirCom(novaAcao(NomeAcao::AlertasQuirandela, "cadastro_evento.png",
                      QT_TR_NOOP("Alertas &Quirandela"), nullptr,
                      QT_TR_NOOP("Janela para cadastro de alertas Quirandela")),
             m_frmCadEventoQuirandela);
    abrirCom(novaAcao(NomeAcao::AlertasBramolixLight, "cadastro_evento.png",
                      QT_TR_NOOP("Alertas Bramoli&x Light"), nullptr,
                      QT_TR_NOOP("Janela para cadastro de alertas Bramolix Light")),
             m_frmCadEventoBramolixLight);
    abrirCom(novaAcao(NomeAcao::AlertasKorvanCaminhoneiro, "cadastro_evento.png",
                      QT_TR_NOOP("Alertas &Korvan Caminhoneiro"), nullptr,
                      QT_TR_NOOP("Janela para cadastro de alertas Korvan Caminhoneiro")),
             m_frmCadEventoKorvanCaminhoneiro);
}

void frmMain::criarAcoesJornada()
{
    abrirCom(novaAcao(NomeAcao::ConfiguracaoMacro, "tempoDirecaoMacro.png",
                      QT_TR_NOOP("&Configuração de Macro"), nullptr,
                      QT_TR_NOOP("Janela para configuração de tempo de direção - macro KB70")),
             m_frmCadTipoMacroKb70);
    abrirCom(novaAcao(NomeAcao::AgendamentoMensal, "tempoDirecao_agendar.png",
                      QT_TR_NOOP("&Agendamento Mensal"), nullptr,
                      QT_TR_NOOP("Janela para gerenciar os agendamentos do relatorio do tempo de "
                                 "direção")),
             m_frmRotinasAgendadas);
    abrirCom(novaAcao(NomeAcao::CadastroFeriados, "tempoDirecao_feriado.png",
                      QT_TR_NOOP("Cadastro de &Feriados"), nullptr, nullptr),
             m_frmCadGrupoFeriado);
    abrirCom(novaAcao(NomeAcao::RelatoriosGerados, "tempoDirecao_relatorio.png",
                      QT_TR_NOOP("&Relatórios Gerados"), nullptr, nullptr),
             m_frmRelatoriosTDgerados);
    connect(novaAcao(NomeAcao::VinculoRegrasGrupos, "tempoDirecao_feriado.png",
                     QT_TR_NOOP("&Vinculo de Regras a Grupos"), nullptr, nullptr),
            &QAction::triggered, this, [this] { m_frmRegrasXMotGrupo->exibir(); });
    abrirCom(novaAcao(NomeAcao::MotoristasXRegras, "tempoDirecao_feriado.png",
                      QT_TR_NOOP("&Motoristas x regras"), nullptr, nullptr),
             m_frmRegrasxMotoristas);
    connect(novaAcao(NomeAcao::Regras, "tempoDirecao_feriado.png", QT_TR_NOOP("&Regras"), nullptr,
                     nullptr),
            &QAction::triggered, this, &frmMain::abrirRegras);
    connect(novaAcao(NomeAcao::Justificativas, "justificativa_add.gif",
                     QT_TR_NOOP("Justificativas"), nullptr, nullptr),
            &QAction::triggered, m_frmCadJustificativaTempoDirecao,
            &FrmCadJustificativaTempoDirecao::mostra_janela);
    connect(novaAcao(NomeAcao::ManutencaoPonto, "time.gif", QT_TR_NOOP("Manutenção de Ponto"),
                     nullptr, nullptr),
            &QAction::triggered, this, &frmMain::abrirManutecaoPonto);
}

// A managing company's login has no driving-time rules of its own.
void frmMain::abrirRegras()
{
    if (m_conf->isLoginGerenciadora()) {
        QMessageBox::critical(this, tr("Atenção!"), tr("Função indisponível para Gerenciadoras"));
        return;
    }
    m_frmCadGrupoTDParametros->show();
}

void frmMain::criarAcoesLogs()
{
    // The log viewer reads the data to choose the log, whatever the menu's order.
    static const struct
    {
        const char *nome;
        const char *texto;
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
        acao->setData(l.log);
        m_acoesLogs.append(acao);
    }
}

void frmMain::criarAtalhos()
{
    const auto atalho = [this](const QString &teclas) {
        auto *curto = new QShortcut(QKeySequence(teclas, QKeySequence::NativeText), this);
        curto->setContext(Qt::WindowShortcut);
        return curto;
    };
    connect(atalho(tr("Ctrl+A")), &QShortcut::activated, m_tabelaMonitor,
            &tabelaMonitor::ultimosComandos);
    connect(atalho(tr("Ctrl+D")), &QShortcut::activated, m_tabelaMonitor,
            &tabelaMonitor::ultimasPosicoes);
    connect(atalho(tr("Ctrl+G")), &QShortcut::activated, this, [this] { mostrarVeiculo(); });
    connect(atalho(tr("Ctrl+I")), &QShortcut::activated, this, &frmMain::mostrarVeiculoImagem);
    connect(atalho(tr("Ctrl+H")), &QShortcut::activated, this, &frmMain::mostrarVeiculoAlerta);
    connect(atalho(tr("Ctrl+J")), &QShortcut::activated, this, &frmMain::mostrarVeiculoTexto);
    connect(atalho(tr("Ctrl+K")), &QShortcut::activated, this, &frmMain::mostrarVeiculoMacro);
    m_atalhoFiltro = atalho(tr("Ctrl+F"));
    // These three are fixed keys of the grid's commands, whatever the language.
    connect(atalho(QStringLiteral("Ctrl+Shift+R")), &QShortcut::activated, m_tabelaMonitor,
            &tabelaMonitor::cmdRequisitarImagem);
    connect(atalho(QStringLiteral("Ctrl+Shift+G")), &QShortcut::activated, m_tabelaMonitor,
            &tabelaMonitor::cmdGravarImagem);
    connect(atalho(QStringLiteral("Ctrl+Shift+T")), &QShortcut::activated, m_tabelaMonitor,
            &tabelaMonitor::cmdTextoLivreKB70);
}
