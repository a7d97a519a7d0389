/*
 * Joins the main window, the grid, the map, the registers and the server connection through Qt
 * signals, so that an event in one runs code in another. The plain member pointers must already
 * lead to live objects when these methods run. No connection made directly here asks to be unique,
 * so running a method twice would run its slots twice per signal. Where one signal has several
 * receivers, direct slots run in the order of the connect calls. One link is not a signal: the map
 * is given a function that asks the grid about a vehicle.
 */
#include "principal/frmmain.h"
#include "principal/frmmain_ligacoes.h"

#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmconfig.h"
#include "admin/frmlog.h"
#include "admin/frmnotificacaokorvan.h"
#include "areas/frmcadarea.h"
#include "areas/frmcadareaonline.h"
#include "areas/frmcadareaqzt.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmcadrotaembarcada.h"
#include "pontos/frmlocalizarendereco.h"
#include "principal/frmlogin.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "rotograma/frmrotogramafalado.h"
#include "sessao/cliconf.h"
#include "veiculo/frmveiculo.h"
#include "widgets/filteredtablewidget.h"
#include "widgets/frmchatlogin.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

// The filter row above the grid, and the relay that closes the loading screens of the
// driving-time windows.
void frmMain::ligarFiltros()
{
    // QOverload picks the filtrar that takes no arguments, so whatever the signal carries is
    // dropped for the main window. As direct slots run in connection order, filtrar comes before
    // the grid's filtrarColunas below.
    connect(m_filtroColunas, &FilteredTableWidget::filtrarColunas, this,
            QOverload<>::of(&frmMain::filtrar));
    connect(m_filtroColunas, &FilteredTableWidget::filtrarColunas, m_tabelaMonitor,
            &tabelaMonitor::filtrarColunas);
    connect(this, &frmMain::acertarFiltroColunas, m_filtroColunas,
            &FilteredTableWidget::invalidateAlignedLayout);
    connect(this, &frmMain::closeLoadScreen, m_conf, &cliConf::closeLoadScreen);
}

// Wired before the other windows: the register hears a refusal of its own commands before the
// main window's box about it opens.
void frmMain::ligarRotaEmbarcada()
{
    ligarCadastro<frmCadRotaEmbarcada>();
}

// Adds to the common wiring of ligarCadastro the one signal that this window hands to the main
// window.
void frmMain::ligarAreaOnline()
{
    ligarCadastro<FrmCadAreaOnline>();
    connect(cadastro<FrmCadAreaOnline>(), &FrmCadAreaOnline::novoEvento, this,
            &frmMain::novoEvento);
}

// The spoken route guide and the online area drawing keep each other up to date.
void frmMain::ligarRotograma()
{
    ligarCadastro<frmRotogramaFalado>();
    // The two connections run in opposite directions, so a slot that always emitted its own
    // window's signal back would make the two call each other without end. They also rely on
    // cadastro giving the same instance on each call, as ligarAreaOnline wires that same window.
    connect(cadastro<FrmCadAreaOnline>(), &FrmCadAreaOnline::updateDadosRotograma,
            cadastro<frmRotogramaFalado>(), &frmRotogramaFalado::updateDadosDeRotograma);
    connect(cadastro<frmRotogramaFalado>(), &frmRotogramaFalado::atualizaAreasGrupos,
            cadastro<FrmCadAreaOnline>(), &FrmCadAreaOnline::atualizaAreaGrupos);
}

void frmMain::ligarNotificacoes()
{
    ligacoes::respostas(m_comandos, m_frmNotificacaoKorvan);
    // Updates go from the notification window to the main window; clearing, below, goes the other
    // way under the same name on both sides.
    connect(m_frmNotificacaoKorvan, &frmNotificacaoKorvan::atualizarNotificacoes, this,
            &frmMain::atualizarNotificacoes);
    connect(this, &frmMain::clearNotificacoes, m_frmNotificacaoKorvan,
            &frmNotificacaoKorvan::clearNotificacoes);
}

// Windows that open, fill or refresh one another, the occurrence summaries, the requests
// for a temporary connection and the main window's own signals to its own slots. The
// grid's positions report reaches the server first and the report window second.
void frmMain::ligarVinculos()
{
    // Looked up by type among the map's descendants, so the map must have built the address window
    // before this runs. With no match the pointer is null.
    auto *localizar = m_mapa->findChild<frmLocalizarEndereco *>();
    // QDialog emits finished on acceptance and on rejection alike, so iniciarLogin runs after
    // either.
    connect(m_frmLogin, &QDialog::finished, this, &frmMain::iniciarLogin);
    // The connection drops what exec returns; an accepted dialog acts through the accepted signal
    // in the next connection, which a cancelled one does not emit.
    connect(m_frmLogin->botaoConfigurar(), &QPushButton::clicked, m_frmConfig, &frmConfig::exec);
    connect(m_frmConfig, &QDialog::accepted, m_mapa, &sMapa::configServMapa);
    connect(m_frmConfig, &frmConfig::signalExibirEscolhaReiniciarVeltoIdioma, this,
            &frmMain::slotExibirEscolhaReiniciarVeltoIdioma);
    connect(m_frmConfig, &frmConfig::signalProxyAlterado, this, &frmMain::slotProxyAlterado);
    connect(m_frmConfig, &frmConfig::ajustarTamColunas, m_tabelaMonitor,
            &tabelaMonitor::ajustarTamColunas);
    connect(m_frmConfig, &frmConfig::ajustarTamLinhas, m_tabelaMonitor,
            &tabelaMonitor::ajustarTamLinhas);
    connect(m_frmConfig, &frmConfig::signalEnviarUserConfigs, this,
            &frmMain::slotEnviarUserConfigs);
    connect(m_frmConfig, &frmConfig::repintarTabela, m_tabelaMonitor,
            &tabelaMonitor::repintarTabela);
    // mostraTelaLogin and, below, verMapa are picked by their parameter types, because a bare
    // address of an overloaded method does not compile here.
    connect(m_tabelaMonitor, &tabelaMonitor::mostraTelaChatLogin, m_frmChatLogin,
            QOverload<const QString &>::of(&frmChatLogin::mostraTelaLogin));
    connect(m_tabelaMonitor, &tabelaMonitor::verMapa, m_mapa,
            qOverload<double, double, bool>(&sMapa::verMapa));
    // The map shows what the grid's filters let through, whichever filter it is.
    m_mapa->setFiltroVeiculos([grade = QPointer<tabelaMonitor>(m_tabelaMonitor)](uint32_t veioid) {
        // The guarded pointer turns null when the grid is destroyed, so the map may keep this
        // function longer than the grid lives. From then on it answers true and hides nothing.
        return !grade || grade->veiculoMostrado(veioid);
    });
    // The function above answers only when it is called; these two signals are how the grid tells
    // the map that something has changed.
    connect(m_tabelaMonitor, &tabelaMonitor::setVeiculoHidden, m_mapa, &sMapa::setVeiculoHidden);
    connect(m_tabelaMonitor, &tabelaMonitor::filtrosAlterados, m_mapa, &sMapa::refiltrarVeiculos);
    // The report window comes second only while the server's connection to this signal is made
    // before this method runs.
    connect(m_tabelaMonitor, &tabelaMonitor::relatorioPosicoes, m_frmRelatorioPosicoes,
            &frmRelatorioPosicoes::iniciaRelatorioPosicoes);
    connect(m_frmRelatorioPosicoes->botaoMapa(), &QPushButton::clicked, m_mapa,
            &sMapa::carregarRelatorioPosicoes);
    connect(cadastro<frmEmbarqueMultiplosMotoristas>(),
            &frmEmbarqueMultiplosMotoristas::recuperaRelatorioMotoristasEmbarcados, m_tabelaMonitor,
            &tabelaMonitor::recuperaRelatorioMotoristasEmbarcados);
    connect(m_tabelaMonitor, &tabelaMonitor::getRelatorioImagens, this,
            &frmMain::getRelatorioImagens);
    ligarCadastrosMapa(m_mapa);
    // One slot serves the three lists and the signal carries the clicked item, not its list, so
    // telling the lists apart there takes the item's listWidget() or sender().
    connect(m_listaAlertas, &QListWidget::itemClicked, this, &frmMain::eventoSelecionado);
    connect(m_listaMensagens, &QListWidget::itemClicked, this, &frmMain::eventoSelecionado);
    connect(m_listaMacros, &QListWidget::itemClicked, this, &frmMain::eventoSelecionado);
    connect(cadastro<frmCadLogin>(), &frmCadLogin::showCadGruposVeiculos,
            cadastro<frmCadGrupoVeiculos>(), &frmCadGrupoVeiculos::show);
    connect(cadastro<frmCadGrupoVeiculos>(), &frmCadGrupoVeiculos::showCadLogin,
            cadastro<frmCadLogin>(), &frmCadLogin::show);
    connect(m_tabelaMonitor, &tabelaMonitor::report, this, &frmMain::report);
    connect(m_mapa, &sMapa::report, this, &frmMain::report);
    // If the lookup at the top found nothing, Qt warns about the null sender and makes no
    // connection; the other sources of report keep working.
    connect(localizar, &frmLocalizarEndereco::report, this, &frmMain::report);
    connect(m_frmVeiculo, &frmVeiculo::report, this, &frmMain::report);
    connect(m_frmLog, &frmLog::report, this, &frmMain::report);
    // This slot and slotEnviarUserConfigs have two sources, the settings window above and the main
    // window's own signal, so a change in either slot affects both paths. By default a signal
    // emitted from the window's own thread runs the slot at once, and one from another thread is
    // queued.
    connect(this, &frmMain::signalExibirEscolhaReiniciarVeltoIdioma, this,
            &frmMain::slotExibirEscolhaReiniciarVeltoIdioma);
    connect(this, &frmMain::signalWriteSettings, this, &frmMain::slotWriteSettings);
    connect(this, &frmMain::signalEnviarUserConfigs, this, &frmMain::slotEnviarUserConfigs);
    connect(this, &frmMain::abreLayoutEmbarcado, this, &frmMain::abreLayoutEmbarcadoOk);
}

// The keep-alive tick, and the main window's own requests: keep-alive, disconnection log
// and logout.
void frmMain::ligarManutencao()
{
    connect(this, &frmMain::logDesconexao, m_tcpClientPrincipal, &tcpClient::logDesconexao);
    connect(this, &frmMain::registraLogout, m_tcpClientPrincipal, &tcpClient::registraLogout);
    connect(this, &frmMain::sgnKeepAlive, m_tcpClientPrincipal, &tcpClient::keepAlive);
    // The timer does not reach the client directly: its tick runs estouroKeep, and the client's
    // keepAlive runs when the main window emits sgnKeepAlive.
    connect(m_timerKeepAlive, &QTimer::timeout, this, &frmMain::estouroKeep);
}

// The settings window gets both pedidos, with the main connection, and respostas, with the command
// object; the notification window gets respostas alone.
void frmMain::ligarConfiguracoes()
{
    connect(m_frmConfig, &frmConfig::keepCLicked, this, &frmMain::keepCLicked);
    ligacoes::pedidos(m_frmConfig, m_tcpClientPrincipal);
    ligacoes::respostas(m_comandos, m_frmConfig);
}
