#include "frmmain.h"

#include "cliconf.h"
#include "comandos.h"
#include "frmcadfrase.h"
#include "frmcadgrupoferiado.h"
#include "frmcadgrupotdparametros.h"
#include "frmcadjustificativatempodirecao.h"
#include "frmcadrotaembarcada.h"
#include "frmconfig.h"
#include "frmregrasxmotgrupo.h"
#include "frmrelatoriostdgerados.h"
#include "frmrotinasagendadas.h"
#include "sdebug.h"
#include "tcpclient.h"

#include <QAction>
#include <QMenuBar>

// Builds the main window's commands and, with the entries of the driving-time, embeddable-route
// and custom-phrase windows, wires those windows' requests and answers.
void frmMain::criarActions()
{
    VELTO_LOG("frmMain::criarActions", SDebug::Testes, ">\n");
    m_acaoChat = menuBar()->addAction(tr("Chat-Online"));
    m_acaoChat->setObjectName(QStringLiteral("actionChat"));
    habilitarChat(false);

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
