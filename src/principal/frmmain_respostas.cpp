/*
 * Connects the signals of the command dispatcher, the two server connections and the session model
 * to the windows that act on them. Each ligacoes::respostas overload wires one type of receiver
 * and is picked by the type of the pointer passed, while frmMain::ligarRespostas calls them in a
 * fixed sequence and slips the registers in between through ligarCadastro. Qt calls the slots of a
 * signal in the order of their connection, so moving a call there changes what the program does.
 * The windows, the clients and the session model must exist before ligarRespostas runs, and a
 * second run would connect most slots twice.
 */
#include "principal/frmmain.h"
#include "principal/frmmain_ligacoes.h"

#include "acoes/frmcadacaoembarcadadetalhekrv410.h"
#include "acoes/frmcadacaoembarcadakrv410.h"
#include "acoes/frmcadlayoutacaoembarcadakrv410.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmconfig.h"
#include "admin/frmlog.h"
#include "admin/frmnotificacaokorvan.h"
#include "alertas/frmcadeventodlx.h"
#include "alertas/frmcadeventokorvancaminhoneiro.h"
#include "alertas/frmcadeventokrv410.h"
#include "alertas/frmcancelarcomando.h"
#include "areas/frmcadarea.h"
#include "areas/frmcadareaqzt.h"
#include "areas/frmrelatorioacaoembarcadaqzt.h"
#include "jornada/frmcadtipomacrokb70.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "pontos/frmcadgrupo.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "pontos/frmlocalizarendereco.h"
#include "principal/cadastros.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "relatorios/frmrelatorioimagens.h"
#include "sessao/cliconf.h"
#include "teclado/frmcadlayoutmacrokb70.h"
#include "teclado/frmcadmacrokb70.h"
#include "teclado/frmcadtecladopwx7.h"
#include "veiculo/frmveiculo.h"

#include <algorithm>

// The pointer-to-member form of connect has the compiler check that a slot can take its signal's
// arguments, so a signature changed on one side stops the build instead of failing at run time. Qt
// drops a connection when its sender or receiver is destroyed, which is why none of these
// overloads keeps a handle or disconnects.
void ligacoes::respostas(comandos *despachante, frmNotificacaoKorvan *receptor)
{
    QObject::connect(despachante, &comandos::insereNotificacaoKorvan, receptor,
                     &frmNotificacaoKorvan::insereNotificacaoKorvan);
    QObject::connect(despachante, &comandos::insereNotificacoesKorvan, receptor,
                     &frmNotificacaoKorvan::insereNotificacoesKorvan);
    QObject::connect(despachante, &comandos::removeNotificacaoKorvan, receptor,
                     &frmNotificacaoKorvan::removeNotificacaoKorvan);
    QObject::connect(despachante, &comandos::getNotificacaoKorvanOk, receptor,
                     &frmNotificacaoKorvan::getNotificacaoKorvanOk);
}

void ligacoes::respostas(comandos *despachante, tabelaMonitor *receptor)
{
    // The grid's update switch has several senders: the dispatcher here, the session model in
    // ligarAnuncios, and the main connection, which can only turn updates off, in ligarConexoes. A
    // change to either slot affects all of them.
    QObject::connect(despachante, &comandos::enableUpdateGrid, receptor,
                     &tabelaMonitor::enableUpdateGrid);
    QObject::connect(despachante, &comandos::disableUpdateGrid, receptor,
                     &tabelaMonitor::disableUpdateGrid);
    QObject::connect(despachante, &comandos::getGrupoOk, receptor, &tabelaMonitor::getGrupoOk);
    QObject::connect(despachante, &comandos::getRotasOk, receptor, &tabelaMonitor::getRotasOk);
    QObject::connect(despachante, &comandos::getPontoReferenciaOk, receptor,
                     &tabelaMonitor::getPontoReferenciaOk);
    QObject::connect(despachante, &comandos::getSequenciaMacroKb70Ok, receptor,
                     &tabelaMonitor::getSequenciaMacroKb70Ok);
    // reportOk is shared. Going by the calls in ligarRespostas, the grid's slot runs first, then
    // those of the map, the address window, the vehicle window and the log window. Each of them
    // hears every such answer, including those that another window asked for.
    QObject::connect(despachante, &comandos::reportOk, receptor, &tabelaMonitor::reportOk);
    QObject::connect(despachante, &comandos::getLayoutGruposPontoAtualOk, receptor,
                     &tabelaMonitor::getLayoutGruposPontoAtualOk);
    QObject::connect(despachante, &comandos::getLayoutRotogramaOK, receptor,
                     &tabelaMonitor::getLayoutRotogramaOK);
}

void ligacoes::respostas(comandos *despachante, sMapa *receptor)
{
    QObject::connect(despachante, &comandos::carregarRelatorioPosicoes, receptor,
                     &sMapa::carregarRelatorioPosicoes);
    QObject::connect(despachante, &comandos::getAreaMinimaOk, receptor, &sMapa::getAreaMinimaOk);
    QObject::connect(despachante, &comandos::getPontosRotaOk, receptor, &sMapa::getPontosRotaOk);
    QObject::connect(despachante, &comandos::getPontosAreaOk, receptor, &sMapa::getPontosAreaOk);
    QObject::connect(despachante, &comandos::reportOk, receptor, &sMapa::reportOk);
    QObject::connect(despachante, &comandos::getMapaImagemOk, receptor, &sMapa::getMapaImagemOk);
    // The signal that turns the grid's updates on also ends the map's initial load. The grid is
    // wired before the map, so its slot has already run when terminarCargaInicial is called.
    QObject::connect(despachante, &comandos::enableUpdateGrid, receptor,
                     &sMapa::terminarCargaInicial);
    // The answers to saves are connected from here, so calling salvamentos again for a map that
    // went through this overload would run its three slots twice for each answer.
    salvamentos(despachante, receptor);
}

// A drawing ends on the answer to its own save, matched by ticket: the acceptance of another
// window's insert of the same kind (the grid's reference point, an import's QZT areas) ends
// none.
void ligacoes::salvamentos(comandos *despachante, sMapa *receptor)
{
    // Acceptance and refusal are general signals that carry the answer to whatever command was
    // sent, so the receiver has to sort out its own. A refusal passes through the map first, then
    // frmMain, then the lambda of the vehicle window, in the order that ligarRespostas wires them.
    QObject::connect(despachante, &comandos::comandoAceito, receptor, &sMapa::comandoAceito);
    QObject::connect(despachante, &comandos::comandoRecusado, receptor, &sMapa::comandoRecusado);
    QObject::connect(despachante, &comandos::inserirAtualizarAreasQztOk, receptor,
                     &sMapa::inserirAtualizarAreasQztOk);
}

void ligacoes::respostas(comandos *despachante, frmCadRota *receptor)
{
    // The grid listens to this signal too and is wired earlier, so its getRotasOk runs before this
    // window's.
    QObject::connect(despachante, &comandos::getRotasOk, receptor, &frmCadRota::getRotasOk);
}

void ligacoes::respostas(comandos *despachante, frmCadArea *receptor)
{
    QObject::connect(despachante, &comandos::getAreasOk, receptor, &frmCadArea::getAreasOk);
}

void ligacoes::respostas(comandos *despachante, frmCadPontoReferencia *receptor)
{
    // The plural getPontosReferenciaOk is a different signal from the singular
    // getPontoReferenciaOk, which goes to the grid and to the image report. Mixing up the two
    // names connects the wrong answer, and the compiler objects only if the arguments do not fit.
    QObject::connect(despachante, &comandos::getPontosReferenciaOk, receptor,
                     &frmCadPontoReferencia::getPontosReferenciaOk);
}

void ligacoes::respostas(comandos *despachante, frmCancelarComando *receptor)
{
    QObject::connect(despachante, &comandos::getComandosPendentesOk, receptor,
                     &frmCancelarComando::getComandosPendentesOk);
    QObject::connect(despachante, &comandos::cancelarComandoOk, receptor,
                     &frmCancelarComando::cancelarComandoOk);
}

void ligacoes::respostas(comandos *despachante, frmLocalizarEndereco *receptor)
{
    QObject::connect(despachante, &comandos::reportOk, receptor, &frmLocalizarEndereco::reportOk);
    QObject::connect(despachante, &comandos::getMapaEnderecoOk, receptor,
                     &frmLocalizarEndereco::getMapaEnderecoOk);
}

void ligacoes::respostas(comandos *despachante, frmConfig *receptor)
{
    QObject::connect(despachante, &comandos::getConfTempoExpOk, receptor,
                     &frmConfig::getConfTempoExpOk);
    QObject::connect(despachante, &comandos::getPerfilRestricaoOk, receptor,
                     &frmConfig::getPerfilRestricaoOk);
    QObject::connect(despachante, &comandos::getIpsRestricaoOk, receptor,
                     &frmConfig::getIpsRestricaoOk);
    QObject::connect(despachante, &comandos::getLoginsRestricaoOk, receptor,
                     &frmConfig::getLoginsRestricaoOk);
}

void ligacoes::respostas(comandos *despachante, frmVeiculo *receptor)
{
    QObject::connect(despachante, &comandos::senhaOfflineOk, receptor, &frmVeiculo::senhaOfflineOk);
    QObject::connect(despachante, &comandos::getDispositivosInibidosOk, receptor,
                     &frmVeiculo::getDispositivosInibidosOk);
    // The map is connected to the same signal before this window, so an image answer reaches
    // sMapa::getMapaImagemOk first.
    QObject::connect(despachante, &comandos::getMapaImagemOk, receptor,
                     &frmVeiculo::getMapaImagemOk);
    QObject::connect(despachante, &comandos::reportOk, receptor, &frmVeiculo::reportOk);
    QObject::connect(despachante, &comandos::getMotoristaOk, receptor, &frmVeiculo::getMotoristaOk);
    // The receiver is also passed as the context object, before the lambda. That ties the
    // connection to the window's life, so the captured pointer is not used after the window is
    // destroyed. Without the context the lambda would stay connected as long as the dispatcher
    // lives.
    QObject::connect(despachante, &comandos::comandoRecusado, receptor,
                     [receptor](uint16_t comando, uint16_t ticket, const QString &) {
                         // Refusals of other commands are dropped here and the refusal text is not
                         // used. For example, a refused GetNotas with ticket 7 does nothing in
                         // this window, while a refused GetMotorista with ticket 7 calls
                         // motoristaRecusado(7), which leaves it to the window to match the
                         // ticket.
                         if (comando == Comando::GetMotorista)
                             receptor->motoristaRecusado(ticket);
                     });
    QObject::connect(despachante, &comandos::requestUpdateOccurrences, receptor,
                     &frmVeiculo::requestUpdateOccurrences);
    QObject::connect(despachante, &comandos::decodificaSenhaOk, receptor,
                     &frmVeiculo::decodificaSenhaOk);
    QObject::connect(despachante, &comandos::contraSenhaOk, receptor, &frmVeiculo::contraSenhaOk);
    QObject::connect(despachante, &comandos::getSenhaMotoristaPadraoOk, receptor,
                     &frmVeiculo::getSenhaMotoristaPadraoOk);
    QObject::connect(despachante, &comandos::decodificaSenhaPWX7Ok, receptor,
                     &frmVeiculo::decodificaSenhaPWX7Ok);
    QObject::connect(despachante, &comandos::decodificaSenhaTRAKONOk, receptor,
                     &frmVeiculo::decodificaSenhaTRAKONOk);
    QObject::connect(despachante, &comandos::gerarContraSenhaTRAKONOk, receptor,
                     &frmVeiculo::gerarContraSenhaTRAKONOk);
    QObject::connect(despachante, &comandos::decodificaSenhaHZL745Ok, receptor,
                     &frmVeiculo::decodificaSenhaHZL745Ok);
    QObject::connect(despachante, &comandos::gerarContraSenhaHZL745Ok, receptor,
                     &frmVeiculo::gerarContraSenhaHZL745Ok);
    QObject::connect(despachante, &comandos::getVeiculoObriFinanceiraOk, receptor,
                     &frmVeiculo::atualizarAcessoriosObrigacaoFinanceira);
    QObject::connect(despachante, &comandos::sig_estadoVeiculoPanicoTeste, receptor,
                     &frmVeiculo::slot_estadoVeiculoPanicoTeste);
}

void ligacoes::respostas(comandos *despachante, frmRelatorioImagens *receptor)
{
    // frmMain listens to getUltimaImagemOk as well and is wired before this window, so the main
    // window's slot runs first.
    QObject::connect(despachante, &comandos::getUltimaImagemOk, receptor,
                     &frmRelatorioImagens::getUltimaImagemOk);
    QObject::connect(despachante, &comandos::getListaPosImagemOk, receptor,
                     &frmRelatorioImagens::getListaPosImagemOk);
    QObject::connect(despachante, &comandos::getPontoReferenciaOk, receptor,
                     &frmRelatorioImagens::getPontoReferenciaOk);
    QObject::connect(despachante, &comandos::requisistarImagemOk, receptor,
                     &frmRelatorioImagens::requisistarImagemOk);
}

void ligacoes::respostas(comandos *despachante, frmRelatorioAcaoEmbarcadaQzt *receptor)
{
    // QOverload names the form of the signal that takes a uint16_t and a single QString. The bare
    // address of an overloaded signal is ambiguous and does not compile, and naming another form
    // would connect a different answer.
    QObject::connect(despachante,
                     QOverload<uint16_t, QString>::of(&comandos::getAcaoEmbarcadaAtualKRV410Ok),
                     receptor, &frmRelatorioAcaoEmbarcadaQzt::getAcaoEmbarcadaAtualKRV410Ok);
}

void ligacoes::respostas(comandos *despachante, frmCadAcaoEmbarcadaDetalheKRV410 *receptor)
{
    QObject::connect(despachante, &comandos::getDetalheLayoutKb70Ok, receptor,
                     &frmCadAcaoEmbarcadaDetalheKRV410::getDetalheLayoutKb70Ok);
    QObject::connect(despachante, &comandos::getConfigGrupoPontoOk, receptor,
                     &frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPontoOk);
}

void ligacoes::respostas(comandos *despachante, frmCadAreaQzt *receptor)
{
    QObject::connect(despachante, &comandos::getAreasQztOk, receptor,
                     &frmCadAreaQzt::getAreasQztOk);
}

void ligacoes::respostas(comandos *despachante, frmConfigurarIconeVeiculo *receptor)
{
    QObject::connect(despachante, &comandos::configurarCorIconeVeiculosOk, receptor,
                     &frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk);
}

void ligacoes::respostas(comandos *despachante, frmLog *receptor)
{
    // The session model receives the same answer through emit_getLoginsOk but is wired after this
    // window. When this slot runs, that one has not yet run for the answer at hand, so code here
    // cannot count on its effects.
    QObject::connect(despachante, &comandos::getLoginsOk, receptor, &frmLog::getLoginsOk);
    QObject::connect(despachante, &comandos::getAcaoEmbarcadaKRV410Ok, receptor,
                     &frmLog::getAcaoEmbarcadaKRV410Ok);
    QObject::connect(despachante, &comandos::reportOk, receptor, &frmLog::reportOk);
}

void ligacoes::respostas(comandos *despachante, cliConf *receptor)
{
    QObject::connect(despachante, &comandos::getMensagensKB60Ok, receptor,
                     &cliConf::getMensagensKB60Ok);
    QObject::connect(despachante, &comandos::getMensagensVLQROk, receptor,
                     &cliConf::getMensagensVLQROk);
    // The events without a family name in their signals have slots of their own for all four
    // answers: insert, delete, update and association with a vehicle. The families further down
    // share some of theirs.
    QObject::connect(despachante, &comandos::inserirEventoOk, receptor, &cliConf::inserirEventoOk);
    QObject::connect(despachante, &comandos::excluirEventoOk, receptor, &cliConf::excluirEventoOk);
    QObject::connect(despachante, &comandos::atualizarEventoOk, receptor,
                     &cliConf::atualizarEventoOk);
    QObject::connect(despachante, &comandos::associarEventoVeiculoOk, receptor,
                     &cliConf::associarEventoVeiculoOk);
    QObject::connect(despachante, &comandos::getMensagensKB70Ok, receptor,
                     &cliConf::getMensagensKB70Ok);
    QObject::connect(despachante, &comandos::getLoginsOk, receptor, &cliConf::emit_getLoginsOk);
    QObject::connect(despachante, &comandos::carregarGrupoVeiculosOk, receptor,
                     &cliConf::emit_carregarGrupoVeiculosOk);
    QObject::connect(despachante, &comandos::inserirEventoQuirandelaOk, receptor,
                     &cliConf::inserirEventoQuirandelaOk);
    // Deletions of the Quirandela, Bramolix Light, Korvan Caminhoneiro, Motos and Dlx events all
    // end in excluirEventoDlxOk, while each of these families keeps its own slots for insertion
    // and update. A change to that slot therefore touches five families, and nothing in the
    // connection tells it which one sent the answer.
    QObject::connect(despachante, &comandos::excluirEventoQuirandelaOk, receptor,
                     &cliConf::excluirEventoDlxOk);
    QObject::connect(despachante, &comandos::atualizarEventoQuirandelaOk, receptor,
                     &cliConf::atualizarEventoQuirandelaOk);
    // Associations with a vehicle are shared in the same way: the five families whose deletions
    // meet in one slot also meet in associarEventoVeiculoDlxOk. A new family can join these two
    // slots only if its signals carry arguments that they accept.
    QObject::connect(despachante, &comandos::associarEventoVeiculoQuirandelaOk, receptor,
                     &cliConf::associarEventoVeiculoDlxOk);
    QObject::connect(despachante, &comandos::excluirEventoDlxOk, receptor,
                     &cliConf::excluirEventoDlxOk);
    QObject::connect(despachante, &comandos::inserirEventoBramolixLightOk, receptor,
                     &cliConf::inserirEventoBramolixLightOk);
    QObject::connect(despachante, &comandos::excluirEventoBramolixLightOk, receptor,
                     &cliConf::excluirEventoDlxOk);
    QObject::connect(despachante, &comandos::atualizarEventoBramolixLightOk, receptor,
                     &cliConf::atualizarEventoBramolixLightOk);
    QObject::connect(despachante, &comandos::associarEventoVeiculoBramolixLightOk, receptor,
                     &cliConf::associarEventoVeiculoDlxOk);
    QObject::connect(despachante, &comandos::inserirEventoKorvanCaminhoneiroOk, receptor,
                     &cliConf::inserirEventoKorvanCaminhoneiroOk);
    QObject::connect(despachante, &comandos::excluirEventoKorvanCaminhoneiroOk, receptor,
                     &cliConf::excluirEventoDlxOk);
    QObject::connect(despachante, &comandos::atualizarEventoKorvanCaminhoneiroOk, receptor,
                     &cliConf::atualizarEventoKorvanCaminhoneiroOk);
    QObject::connect(despachante, &comandos::associarEventoVeiculoKorvanCaminhoneiroOk, receptor,
                     &cliConf::associarEventoVeiculoDlxOk);
    QObject::connect(despachante, &comandos::inserirEventoDlxOk, receptor,
                     &cliConf::inserirEventoDlxOk);
    QObject::connect(despachante, &comandos::atualizarEventoDlxOk, receptor,
                     &cliConf::atualizarEventoDlxOk);
    QObject::connect(despachante, &comandos::associarEventoVeiculoDlxOk, receptor,
                     &cliConf::associarEventoVeiculoDlxOk);
    QObject::connect(despachante, &comandos::inserirEventoMotosOk, receptor,
                     &cliConf::inserirEventoMotosOk);
    QObject::connect(despachante, &comandos::excluirEventoMotosOk, receptor,
                     &cliConf::excluirEventoDlxOk);
    QObject::connect(despachante, &comandos::atualizarEventoMotosOk, receptor,
                     &cliConf::atualizarEventoMotosOk);
    QObject::connect(despachante, &comandos::associarEventoVeiculoMotosOk, receptor,
                     &cliConf::associarEventoVeiculoDlxOk);
}

void ligacoes::respostas(comandos *despachante, frmMain *receptor)
{
    QObject::connect(despachante, &comandos::habilitarChat, receptor, &frmMain::habilitaChat);
    QObject::connect(despachante, &comandos::tratarConfiguracoesLogin, receptor,
                     &frmMain::tratarConfiguracoesLogin);
    QObject::connect(despachante, &comandos::loginAceito, receptor, &frmMain::loginAceito);
    QObject::connect(despachante, &comandos::loginRecusado, receptor, &frmMain::loginRecusado);
    QObject::connect(despachante, &comandos::loginProgresso, receptor, &frmMain::loginProgresso);
    QObject::connect(despachante, &comandos::comandoRecusado, receptor, &frmMain::comandoRecusado);
    QObject::connect(despachante, &comandos::comandoComErro, receptor, &frmMain::comandoComErro);
    QObject::connect(despachante, &comandos::comandoAceito, receptor, &frmMain::comandoAceito);
    // frmMain::novoEvento is also connected directly to both server connections in ligarConexoes,
    // so the dispatcher is one of three senders and the slot cannot assume where an event came
    // from.
    QObject::connect(despachante, &comandos::novoEvento, receptor, &frmMain::novoEvento);
    QObject::connect(despachante, &comandos::iniciarSegundaConexao, receptor,
                     &frmMain::iniciarSegundaConexao);
    QObject::connect(despachante, &comandos::loginFinalizado, receptor, &frmMain::loginFinalizado);
    QObject::connect(despachante, &comandos::progresso, receptor, &frmMain::progresso);
    // The five report slots that start here hear every answer of their kind and filter it
    // themselves through pedidoDaGrade. Each opens a modal window, so a receiver connected to the
    // same signal after frmMain would be called only once the operator has closed the report.
    QObject::connect(despachante, &comandos::getNotasOk, receptor, &frmMain::getNotasOk);
    QObject::connect(despachante, &comandos::relatorioMensagensOk, receptor,
                     &frmMain::relatorioMensagensOk);
    QObject::connect(despachante, &comandos::relatorioOperacaoOk, receptor,
                     &frmMain::relatorioOperacaoOk);
    QObject::connect(despachante, &comandos::relatorioLoginOnlineOk, receptor,
                     &frmMain::relatorioLoginOnlineOk);
    QObject::connect(despachante, &comandos::sig_relatorioVeiculosPanicoTeste, receptor,
                     &frmMain::relatorioVeiculosPanicoTeste);
    QObject::connect(despachante, &comandos::getLayoutPWX7Ok, receptor, &frmMain::getLayoutPWX7Ok);
    // The signal has to be named with its full argument list, a uint16_t and four QStringList, for
    // the same reason as the other QOverload in these connections. If the signal's parameters
    // change, this list must change with them.
    QObject::connect(despachante,
                     QOverload<uint16_t, QStringList, QStringList, QStringList, QStringList>::of(
                         &comandos::getDetalhesLayoutPWX7Ok),
                     receptor, &frmMain::getDetalhesLayoutPWX7Ok);
    QObject::connect(despachante, &comandos::getLayoutAtualPWX7Ok, receptor,
                     &frmMain::getLayoutAtualPWX7Ok);
    QObject::connect(despachante, &comandos::getLayoutVLQRAtualOk, receptor,
                     &frmMain::getLayoutVLQRAtualOk);
    QObject::connect(despachante, &comandos::getLayoutAtualAvlOk, receptor,
                     &frmMain::getLayoutAtualAvlOk);
    QObject::connect(despachante, &comandos::getMacroKb70AtualOk, receptor,
                     &frmMain::getMacroKb70AtualOk);
    QObject::connect(despachante, &comandos::getLayoutAtualMacroKb70Ok, receptor,
                     &frmMain::getLayoutAtualMacroKb70Ok);
    QObject::connect(despachante, &comandos::getUltimaImagemOk, receptor,
                     &frmMain::getUltimaImagemOk);
    QObject::connect(despachante, &comandos::loginVeiculosOk, receptor, &frmMain::loginVeiculosOk);
    QObject::connect(despachante, &comandos::getLayoutAcaoEmbarcadaAtualKRV410Ok, receptor,
                     &frmMain::getLayoutAcaoEmbarcadaAtualKRV410Ok);
}

// A window class without an overload of its own converts to QWidget* and ends up here. A forgotten
// overload is therefore not a build error: it shows only at run time, when the window goes to
// cadastros::ligar. The first member is null because only the dispatcher is known here, whereas
// ligarCadastro passes the main connection as well.
void ligacoes::respostas(comandos *despachante, QWidget *cadastro)
{
    cadastros::ligar(cadastro, {nullptr, despachante});
}

// Every answer reaches the windows that listen to it, in the order in which they act on it:
// where one answer has several receivers, the order of these calls is the order of the
// receivers' slots. A register is named here where it hears such an answer before a window
// wired after it; every other row of the registers table is wired last, in the table's order
// (tests/principal/tabelaordem.cpp holds the orders that matter).
void frmMain::ligarRespostas()
{
    // The grid comes first, so it acts before the other receivers of any answer they share in
    // these calls. For getRotasOk, for example, its slot runs and then that of frmCadRota, which
    // is wired two calls further down.
    ligacoes::respostas(m_comandos, m_tabelaMonitor);
    ligacoes::respostas(m_comandos, m_mapa);
    // These windows belong to the map and are looked up by type among its descendants, at any
    // depth. findChild returns null when there is none, and connect then only prints a warning and
    // makes no connection, so the map must have created them before this point. The template
    // argument also decides which overload is called.
    ligacoes::respostas(m_comandos, m_mapa->findChild<frmCadRota *>());
    ligacoes::respostas(m_comandos, m_mapa->findChild<frmCadArea *>());
    ligacoes::respostas(m_comandos, m_mapa->findChild<frmCadPontoReferencia *>());
    // This register and the next come before frmMain, so on an answer that they share with it
    // their slots run first. Without these two calls they would still be wired by ligarCadastros,
    // but behind frmMain and the windows that follow it.
    ligarCadastro<frmCadTecladoPWX7>();
    ligarCadastro<frmCadEventoKorvanCaminhoneiro>();
    ligacoes::respostas(m_comandos, this);
    ligarCadastro<frmCadGrupo>();
    ligarCadastro<frmCadLogin>();
    ligarCadastro<frmCadGrupoVeiculos>();
    ligacoes::respostas(m_comandos, m_frmCancelarComando);
    ligacoes::respostas(m_comandos, m_mapa->findChild<frmLocalizarEndereco *>());
    ligarCadastro<frmCadMacroKb70>();
    ligarCadastro<frmCadTipoMacroKb70>();
    ligarCadastro<frmCadLayoutMacroKb70>();
    // The session model records the inhibited devices before the vehicle window shows them.
    connect(m_comandos, &comandos::getDispositivosInibidosOk, m_conf,
            &cliConf::getDispositivosInibidosOk);
    ligacoes::respostas(m_comandos, m_frmVeiculo);
    ligarCadastro<frmCadEventoKRV410>();
    ligacoes::respostas(m_comandos, m_frmRelatorioImagens);
    ligacoes::respostas(m_comandos, m_frmRelatorioAcaoEmbarcadaQzt);
    ligarCadastro<frmEmbarqueMultiplosMotoristas>();
    // The session model gets most of its connections near the end. This one is made here, so on
    // getMotoristasOk it runs after the receivers wired above and before those wired below.
    connect(m_comandos, &comandos::getMotoristasOk, m_conf, &cliConf::getMotoristasOk);
    ligarCadastro<frmCadAcaoEmbarcadaKRV410>();
    ligacoes::respostas(m_comandos, m_frmCadAcaoEmbarcadaDetalheKRV410);
    ligarCadastro<frmCadLayoutAcaoEmbarcadaKRV410>();
    // The grid hears of the drivers loaded in a vehicle after the windows that load them.
    connect(m_comandos, &comandos::getMotoristasEmbarcadosOk, m_tabelaMonitor,
            &tabelaMonitor::getMotoristasEmbarcadosOk);
    ligacoes::respostas(m_comandos, m_mapa->findChild<frmCadAreaQzt *>());
    ligacoes::respostas(m_comandos, m_frmConfigurarIconeVeiculo);
    ligacoes::respostas(m_comandos, m_frmLog);
    // Placed after the windows wired by name, this gives them the shared answers first. The two
    // connections made separately above are the exceptions, where the session model has to hear an
    // answer at another point of the sequence.
    ligacoes::respostas(m_comandos, m_conf);
    // This has to stay after the named calls. Run earlier, it would wire the whole table in the
    // table's order, and each later ligarCadastro would find its flag set and return, so the
    // intended order would be lost without any message.
    ligarCadastros();
    // The last two calls connect signals of other senders, the clients and the session model, so
    // their place after the dispatcher's connections does not alter the order in which an answer
    // is handled. The order inside each of them still counts.
    ligarConexoes();
    ligarAnuncios();
}

// A register's requests and answers, as its row names them, wired once.
void frmMain::ligarCadastro(QWidget *janela)
{
    // The window's position in m_cadastros is also the position of its flag in m_cadastrosLigados:
    // the window at index 3 is guarded by flag 3. The two must therefore keep the same length and
    // order.
    const auto linha = std::find(m_cadastros.cbegin(), m_cadastros.cend(), janela);
    // Null is tested separately because the table may hold null entries, and find would match one
    // of them. The check exists only in builds with assertions. Without it, a window that is not
    // in the table yields an index equal to the table's length, which the bounds check of at()
    // rejects with an exception if the flags have that same length.
    Q_ASSERT(janela && linha != m_cadastros.cend());
    const auto indice = size_t(linha - m_cadastros.cbegin());
    // The flag is what lets ligarCadastros walk the entire table after some registers were wired
    // by name. A second call for a window ends here, where connecting again would make its slots
    // run twice for each signal.
    if (m_cadastrosLigados.at(indice))
        return;
    // Set before the connections are made, so a call for the same window from inside
    // cadastros::ligar would return at the test above.
    m_cadastrosLigados.at(indice) = true;
    cadastros::ligar(janela, {m_tcpClientPrincipal, m_comandos});
}

// The registers not wired yet, in the table's order.
void frmMain::ligarCadastros()
{
    // Null entries are skipped here because ligarCadastro requires a window and would stop at its
    // assertion.
    for (QWidget *janela : m_cadastros) {
        if (janela)
            ligarCadastro(janela);
    }
}

// The connections' own notices: server events, lost connections and the waiting windows of
// the rule editors, which the events connection closes.
void frmMain::ligarConexoes()
{
    connect(m_tcpClientPrincipal, &tcpClient::disableUpdateGrid, m_tabelaMonitor,
            &tabelaMonitor::disableUpdateGrid);
    // Events arrive on either connection and go to the same slot, so what frmMain does with an
    // event does not depend on the connection that brought it.
    connect(m_tcpClientEventos, &tcpClient::novoEvento, this, &frmMain::novoEvento);
    connect(m_tcpClientPrincipal, &tcpClient::novoEvento, this, &frmMain::novoEvento);
    // Each connection has its own error slot, which is how frmMain knows which one failed.
    // errorOccurred is also emitted when the server closes the connection, so an orderly close
    // takes this path too and not just a network fault.
    connect(m_tcpClientPrincipal, &QAbstractSocket::errorOccurred, this, &frmMain::loginErro);
    connect(m_tcpClientEventos, &QAbstractSocket::errorOccurred, this, &frmMain::loginErroRec);
    // cadastro<>() has to give an existing window here and in the connections below, as a null
    // receiver would leave the notice without effect.
    connect(m_tcpClientEventos, &tcpClient::fecharJanelaAguardeQZT, cadastro<frmCadEventoKRV410>(),
            &frmCadEventoKRV410::fecharJanelaAguardeQZT);
    connect(m_tcpClientEventos, &tcpClient::fecharJanelaAguardeDLX, cadastro<frmCadEventoDlx>(),
            &frmCadEventoDlx::fecharJanelaAguardeDLX);
    // The requests of the wait go out on the main connection: its loss ends the wait too.
    connect(m_tcpClientPrincipal, &QAbstractSocket::errorOccurred, cadastro<frmCadEventoDlx>(),
            &frmCadEventoDlx::fecharJanelaAguardeDLX);
    // The slot runs on every error of the main connection, whether or not a waiting window is
    // open, so it must tolerate being called with nothing to close. It comes after loginErro,
    // which was connected first: if that slot blocks, the wait stays on screen until it returns.
    connect(m_tcpClientPrincipal, &QAbstractSocket::errorOccurred, cadastro<frmCadEventoKRV410>(),
            &frmCadEventoKRV410::fecharJanelaAguardeQZT);
}

// What the session model announces after a change of vehicles, positions or occurrences.
// An updated or removed occurrence reaches the main window's slot by value.
void frmMain::ligarAnuncios()
{
    connect(m_conf, &cliConf::sigInsVeiculo, m_tabelaMonitor, &tabelaMonitor::insVeiculo);
    // A new position goes to the grid, then to the vehicle window, then to the map, and the
    // positions of the initial load follow the same order further down. Rearranging these lines
    // changes which window acts first.
    connect(m_conf, &cliConf::sigInsVeiculo_posicao, m_tabelaMonitor,
            &tabelaMonitor::insVeiculo_posicao);
    connect(m_conf, &cliConf::sigInsVeiculo_posicao, m_frmVeiculo, &frmVeiculo::insVeiculo_posicao);
    connect(m_conf, &cliConf::sigInsVeiculo_posicao, m_mapa, &sMapa::insVeiculo_posicao);
    connect(m_conf, &cliConf::removerVeiculo, m_tabelaMonitor, &tabelaMonitor::removerVeiculo);
    connect(m_conf, &cliConf::removerVeiculo, m_mapa, &sMapa::removerVeiculo);
    connect(m_conf, &cliConf::insVeiculo_posicao_carga_inicial, m_tabelaMonitor,
            &tabelaMonitor::insVeiculo_posicao_carga_inicial);
    connect(m_conf, &cliConf::insVeiculo_posicao_carga_inicial, m_frmVeiculo,
            &frmVeiculo::insVeiculo_posicao_carga_inicial);
    connect(m_conf, &cliConf::insVeiculo_posicao_carga_inicial, m_mapa,
            &sMapa::insVeiculo_posicao_carga_inicial);
    connect(m_conf, &cliConf::disableUpdateGrid, m_tabelaMonitor,
            &tabelaMonitor::disableUpdateGrid);
    connect(m_conf, &cliConf::enableUpdateGrid, m_tabelaMonitor, &tabelaMonitor::enableUpdateGrid);
    connect(m_conf, &cliConf::sigInsOcorrencia, m_tabelaMonitor, &tabelaMonitor::insOcorrencia);
    // The occurrences of the initial load have a signal of their own, so each of the three
    // receivers handles them in a slot apart from the one for a single new occurrence.
    connect(m_conf, &cliConf::sigInsOcorrenciasCargaInicial, m_tabelaMonitor,
            &tabelaMonitor::insOcorrenciasCargaInicial);
    connect(m_conf, &cliConf::atualizarOcorrencia, m_tabelaMonitor,
            &tabelaMonitor::atualizarOcorrencia);
    // A removal goes to the same slot as an update, here and for the other two receivers. The
    // connection does not say which of the two happened, so a slot that needs to know has to find
    // out from the occurrence it receives or from the session model.
    connect(m_conf, &cliConf::removerOcorrencia, m_tabelaMonitor,
            &tabelaMonitor::atualizarOcorrencia);
    // The main window goes one step further than the grid and the vehicle window: insertion,
    // update and removal all call its atualizarOcorrencia, while those two have an insOcorrencia
    // for the first. A change to this slot must hold for all three cases.
    connect(m_conf, &cliConf::sigInsOcorrencia, this, &frmMain::atualizarOcorrencia);
    connect(m_conf, &cliConf::sigInsOcorrenciasCargaInicial, this,
            &frmMain::atualizarOcorrenciasCargaInicial);
    connect(m_conf, &cliConf::atualizarOcorrencia, this, &frmMain::atualizarOcorrencia);
    connect(m_conf, &cliConf::removerOcorrencia, this, &frmMain::atualizarOcorrencia);
    // The main window's mostrarVeiculo is picked by its arguments, a uint32_t and a list of
    // uint32_t, because an overloaded slot cannot be named by its bare address.
    connect(m_conf, &cliConf::sigMostrarVeiculo, this,
            QOverload<uint32_t, QList<uint32_t>>::of(&frmMain::mostrarVeiculo));
    // The vehicle window is connected last to the occurrence signals, so the slots of the grid and
    // then of frmMain have already run for the same occurrence when its own is called.
    connect(m_conf, &cliConf::sigInsOcorrencia, m_frmVeiculo, &frmVeiculo::insOcorrencia);
    connect(m_conf, &cliConf::sigInsOcorrenciasCargaInicial, m_frmVeiculo,
            &frmVeiculo::insOcorrenciasCargaInicial);
    connect(m_conf, &cliConf::atualizarOcorrencia, m_frmVeiculo, &frmVeiculo::atualizarOcorrencia);
    connect(m_conf, &cliConf::removerOcorrencia, m_frmVeiculo, &frmVeiculo::atualizarOcorrencia);
}
