/*
 * Joins the request signals of the grid, the map, the windows and the configuration object to the
 * slots of one tcpClient, so that emitting a signal is all an emitter does to send a request. Each
 * overload of ligacoes::pedidos lists the connections of one emitter type, and the static type of
 * the pointer passed selects the list. frmMain::ligarPedidos runs them for the main window's own
 * objects and adds four signals of the main window itself. The connections are not made unique, so
 * running an overload twice for the same pair would deliver each request twice.
 */
#include "principal/frmmain.h"
#include "principal/frmmain_ligacoes.h"

#include "acoes/frmcadacaoembarcadadetalhekrv410.h"
#include "admin/frmconfig.h"
#include "admin/frmlog.h"
#include "alertas/frmcancelarcomando.h"
#include "areas/frmcadarea.h"
#include "areas/frmcadareaqzt.h"
#include "areas/frmrelatorioacaoembarcadaqzt.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "principal/cadastros.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "relatorios/frmrelatorioimagens.h"
#include "sessao/cliconf.h"
#include "veiculo/frmveiculo.h"

// Emitting one of these signals calls the slot joined to it with the same arguments. The compiler
// checks that the parameter lists fit, but not that the names belong together: two signals with
// equal parameters can be crossed and still build, so compare both names when adding a pair. A
// signal left out gives no error either, since an emission without a receiver simply does nothing.
// The connections end by themselves when the grid or the client is destroyed.
void ligacoes::pedidos(tabelaMonitor *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &tabelaMonitor::setAtuador, principal, &tcpClient::setAtuador);
    QObject::connect(emissor, &tabelaMonitor::pausarGprs, principal, &tcpClient::pausarGprs);
    QObject::connect(emissor, &tabelaMonitor::textoLivreTeclado, principal,
                     &tcpClient::textoLivreTeclado);
    QObject::connect(emissor, &tabelaMonitor::tempoEnvioPosicoes, principal,
                     &tcpClient::tempoEnvioPosicoes);
    QObject::connect(emissor, &tabelaMonitor::tempoEnvioPosicoesIgnDesligada, principal,
                     &tcpClient::tempoEnvioPosicoesIgnDesligada);
    QObject::connect(emissor, &tabelaMonitor::tempoEnvioPosicoesPanico, principal,
                     &tcpClient::tempoEnvioPosicoesPanico);
    QObject::connect(emissor, &tabelaMonitor::mascaramentoEntradas, principal,
                     &tcpClient::mascaramentoEntradas);
    QObject::connect(emissor, &tabelaMonitor::mascaramentoSaidas, principal,
                     &tcpClient::mascaramentoSaidas);
    QObject::connect(emissor, &tabelaMonitor::last, principal, &tcpClient::last);
    // Setting and removing are separate requests here and for velMax below: the Del signal has a
    // slot of its own, rather than a special value passed to the first one.
    QObject::connect(emissor, &tabelaMonitor::tempoParado, principal, &tcpClient::tempoParado);
    QObject::connect(emissor, &tabelaMonitor::tempoParadoDel, principal,
                     &tcpClient::tempoParadoDel);
    QObject::connect(emissor, &tabelaMonitor::velMax, principal, &tcpClient::velMax);
    QObject::connect(emissor, &tabelaMonitor::velMaxDel, principal, &tcpClient::velMaxDel);
    // The maximum and minimum limits each come as two signals, one for the speed and one for its
    // time. These four names differ by a word or two, which makes them easy to cross.
    QObject::connect(emissor, &tabelaMonitor::setVelocidadeMaximaQzt, principal,
                     &tcpClient::setVelocidadeMaximaQzt);
    QObject::connect(emissor, &tabelaMonitor::setTempoVelocidadeMaximaQzt, principal,
                     &tcpClient::setTempoVelocidadeMaximaQzt);
    QObject::connect(emissor, &tabelaMonitor::setVelocidadeMinimaQzt, principal,
                     &tcpClient::setVelocidadeMinimaQzt);
    QObject::connect(emissor, &tabelaMonitor::setTempoVelocidadeMinimaQzt, principal,
                     &tcpClient::setTempoVelocidadeMinimaQzt);
    QObject::connect(emissor, &tabelaMonitor::atiAnaliseRef, principal, &tcpClient::atiAnaliseRef);
    QObject::connect(emissor, &tabelaMonitor::desAnaliseRef, principal, &tcpClient::desAnaliseRef);
    QObject::connect(emissor, &tabelaMonitor::disparoAudioQzt, principal,
                     &tcpClient::disparoAudioQzt);
    QObject::connect(emissor, &tabelaMonitor::relatorioMensagens, principal,
                     &tcpClient::relatorioMensagens);
    QObject::connect(emissor, &tabelaMonitor::relatorioOperacao, principal,
                     &tcpClient::relatorioOperacao);
    QObject::connect(emissor, &tabelaMonitor::relatorioLoginOnline, principal,
                     &tcpClient::relatorioLoginOnline);
    // getGrupoAtual and getGrupo, a few lines below, are different requests with different slots.
    QObject::connect(emissor, &tabelaMonitor::getGrupoAtual, principal, &tcpClient::getGrupoAtual);
    QObject::connect(emissor, &tabelaMonitor::relatorioPosicoes, principal,
                     &tcpClient::relatorioPosicoes);
    QObject::connect(emissor, &tabelaMonitor::getRotas, principal, &tcpClient::getRotas);
    QObject::connect(emissor, &tabelaMonitor::getGrupo, principal, &tcpClient::getGrupo);
    // The singular getPontoReferencia is not the getPontosReferencia that the map and the
    // reference point register use. The image report shares this slot.
    QObject::connect(emissor, &tabelaMonitor::getPontoReferencia, principal,
                     &tcpClient::getPontoReferencia);
    QObject::connect(emissor, &tabelaMonitor::getSequenciaMacroKb70, principal,
                     &tcpClient::getSequenciaMacroKb70);
    QObject::connect(emissor, &tabelaMonitor::trocarRotaVeiculoOperacao, principal,
                     &tcpClient::trocarRotaVeiculoOperacao);
    QObject::connect(emissor, &tabelaMonitor::insPanicoTeste, principal,
                     &tcpClient::insPanicoTeste);
    QObject::connect(emissor, &tabelaMonitor::setSensorInibicao, principal,
                     &tcpClient::setSensorInibicao);
    QObject::connect(emissor, &tabelaMonitor::setTempoReportSatelital, principal,
                     &tcpClient::setTempoReportSatelital);
    QObject::connect(emissor, &tabelaMonitor::getMensagemAudioQzt, principal,
                     &tcpClient::getMensagemAudioQzt);
    QObject::connect(emissor, &tabelaMonitor::setModoSeguroEntrada, principal,
                     &tcpClient::setModoSeguroEntrada);
    QObject::connect(emissor, &tabelaMonitor::setModoSeguroSaida, principal,
                     &tcpClient::setModoSeguroSaida);
    // The map's signal of the same name reaches this slot too, so a change to its parameters has
    // to suit both emitters.
    QObject::connect(emissor, &tabelaMonitor::inserirPontoReferencia, principal,
                     &tcpClient::inserirPontoReferencia);
    QObject::connect(emissor, &tabelaMonitor::getGruposFeriados, principal,
                     &tcpClient::getGruposFeriados);
    QObject::connect(emissor, &tabelaMonitor::getGrupoMotoristas, principal,
                     &tcpClient::getGrupoMotoristas);
    // The grid's other name for the driver groups (getGrupoMotorista) stays unconnected: the
    // grid asks for them with getGrupoMotoristas already, and one request is enough.
    QObject::connect(emissor, &tabelaMonitor::getLayoutRotograma, principal,
                     &tcpClient::getLayoutRotograma);
    QObject::connect(emissor, &tabelaMonitor::bloquear, principal, &tcpClient::bloquear);
    QObject::connect(emissor, &tabelaMonitor::desbloquear, principal, &tcpClient::desbloquear);
    // Starting an operation has three signals, the plain one and the ones ending in
    // SequenciamentoMacroKb70 and Dlx, each with its own slot. fimOperacao is the single signal
    // joined for the end.
    QObject::connect(emissor, &tabelaMonitor::iniOperacao, principal, &tcpClient::iniOperacao);
    QObject::connect(emissor, &tabelaMonitor::iniOperacaoSequenciamentoMacroKb70, principal,
                     &tcpClient::iniOperacaoSequenciamentoMacroKb70);
    QObject::connect(emissor, &tabelaMonitor::iniOperacaoDlx, principal,
                     &tcpClient::iniOperacaoDlx);
    QObject::connect(emissor, &tabelaMonitor::fimOperacao, principal, &tcpClient::fimOperacao);
    QObject::connect(emissor, &tabelaMonitor::inserirInformacao, principal,
                     &tcpClient::inserirInformacao);
    QObject::connect(emissor, &tabelaMonitor::getNotas, principal, &tcpClient::getNotas);
    // The current layout is asked for through several signals: the plain one, PWX7, VLQR, Avl and
    // Kb70. They stand apart in this list, and VLQR has its suffix in the middle of the name, so a
    // search for getLayoutAtual misses it.
    QObject::connect(emissor, &tabelaMonitor::getLayoutAtual, principal,
                     &tcpClient::getLayoutAtual);
    QObject::connect(emissor, &tabelaMonitor::getLayoutAtualPWX7, principal,
                     &tcpClient::getLayoutAtualPWX7);
    QObject::connect(emissor, &tabelaMonitor::getAcaoEmbarcadaAtual, principal,
                     &tcpClient::getAcaoEmbarcadaAtual);
    // The first of five getEventosEntidade requests; KRV410, Dlx, Quirandela and Motos follow
    // further down. A further variant needs a connection of its own, for nothing falls back to
    // this plain one.
    QObject::connect(emissor, &tabelaMonitor::getEventosEntidade, principal,
                     &tcpClient::getEventosEntidade);
    QObject::connect(emissor, &tabelaMonitor::pausaAutomatica, principal,
                     &tcpClient::pausaAutomatica);
    QObject::connect(emissor, &tabelaMonitor::getComandosPendentes, principal,
                     &tcpClient::getComandosPendentes);
    QObject::connect(emissor, &tabelaMonitor::getLayoutVLQRAtual, principal,
                     &tcpClient::getLayoutVLQRAtual);
    QObject::connect(emissor, &tabelaMonitor::getLayoutAtualAvl, principal,
                     &tcpClient::getLayoutAtualAvl);
    QObject::connect(emissor, &tabelaMonitor::executarComando, principal,
                     &tcpClient::executarComando);
    QObject::connect(emissor, &tabelaMonitor::getLayoutAtualKb70, principal,
                     &tcpClient::getLayoutAtualKb70);
    // requisitarImagem and getUltimaImagem also arrive from the image report, through the same two
    // slots.
    QObject::connect(emissor, &tabelaMonitor::requisitarImagem, principal,
                     &tcpClient::requisitarImagem);
    QObject::connect(emissor, &tabelaMonitor::getUltimaImagem, principal,
                     &tcpClient::getUltimaImagem);
    QObject::connect(emissor, &tabelaMonitor::getEventosEntidadeKRV410, principal,
                     &tcpClient::getEventosEntidadeKRV410);
    // The gradual form is a request apart from bloquear, not an argument of it.
    QObject::connect(emissor, &tabelaMonitor::bloquearGradual, principal,
                     &tcpClient::bloquearGradual);
    QObject::connect(emissor, &tabelaMonitor::fusoHorarioKB70, principal,
                     &tcpClient::fusoHorarioKB70);
    QObject::connect(emissor, &tabelaMonitor::fusoHorarioPWX7, principal,
                     &tcpClient::fusoHorarioPWX7);
    QObject::connect(emissor, &tabelaMonitor::setHorimetro, principal, &tcpClient::setHorimetro);
    QObject::connect(emissor, &tabelaMonitor::setHodometro, principal, &tcpClient::setHodometro);
    QObject::connect(emissor, &tabelaMonitor::setarSenhaCoacao, principal,
                     &tcpClient::setarSenhaCoacao);
    // Resetting the alarm state and undoing it are two requests, each with its own slot.
    QObject::connect(emissor, &tabelaMonitor::resetarEstadoAlarme, principal,
                     &tcpClient::resetarEstadoAlarme);
    QObject::connect(emissor, &tabelaMonitor::undoEstadoAlarme, principal,
                     &tcpClient::undoEstadoAlarme);
    // This asks for the layout. The similar getAcaoEmbarcadaAtual, getAcaoEmbarcadaAtualKRV410 and
    // getAcaoEmbarcadaKRV410 are other slots, reached from the grid, the report and the log
    // window.
    QObject::connect(emissor, &tabelaMonitor::getLayoutAcaoEmbarcadaAtualKRV410, principal,
                     &tcpClient::getLayoutAcaoEmbarcadaAtualKRV410);
    QObject::connect(emissor, &tabelaMonitor::getLayoutGruposPontoAtual, principal,
                     &tcpClient::getLayoutGruposPontoAtual);
    QObject::connect(emissor, &tabelaMonitor::getMotoristasEmbarcados, principal,
                     &tcpClient::getMotoristasEmbarcados);
    QObject::connect(emissor, &tabelaMonitor::getEventosEntidadeDlx, principal,
                     &tcpClient::getEventosEntidadeDlx);
    QObject::connect(emissor, &tabelaMonitor::getEventosEntidadeQuirandela, principal,
                     &tcpClient::getEventosEntidadeQuirandela);
    QObject::connect(emissor, &tabelaMonitor::getEventosEntidadeMotos, principal,
                     &tcpClient::getEventosEntidadeMotos);
}

// Takes the route register as it is found under a map. It lists routes through the same getRotas
// slot as the grid, and its requests cover listing, inserting and deleting; updating a route comes
// from the map.
void ligacoes::pedidos(frmCadRota *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadRota::getRotas, principal, &tcpClient::getRotas);
    QObject::connect(emissor, &frmCadRota::getPontosRota, principal, &tcpClient::getPontosRota);
    QObject::connect(emissor, &frmCadRota::excluirRota, principal, &tcpClient::excluirRota);
    // Signal and slot differ in name here: inserirRota goes to inserirRota2, as it does for the
    // map.
    QObject::connect(emissor, &frmCadRota::inserirRota, principal, &tcpClient::inserirRota2);
}

// Nothing here depends on m_mapa, so the overload serves whatever map it is given. The connection
// does not tell maps apart when an answer comes: frmMain::acaoComandoAceito does that by comparing
// the requester stored under the ticket.
void ligacoes::pedidos(sMapa *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &sMapa::getAreaMinima, principal, &tcpClient::getAreaMinima);
    // Inserting and updating an area are separate signals on the map, which carries both because
    // the area register sends only the list and delete requests.
    QObject::connect(emissor, &sMapa::inserirArea, principal, &tcpClient::inserirArea);
    QObject::connect(emissor, &sMapa::atualizarArea, principal, &tcpClient::atualizarArea);
    QObject::connect(emissor, &sMapa::getPontosArea, principal, &tcpClient::getPontosArea);
    QObject::connect(emissor, &sMapa::inserirPontoReferencia, principal,
                     &tcpClient::inserirPontoReferencia);
    QObject::connect(emissor, &sMapa::atualizarPontoReferencia, principal,
                     &tcpClient::atualizarPontoReferencia);
    QObject::connect(emissor, &sMapa::getPontosReferencia, principal,
                     &tcpClient::getPontosReferencia);
    // One slot serves three emitters: the map, frmConfig and cliConf.
    QObject::connect(emissor, &sMapa::enviarRastreabilidade, principal,
                     &tcpClient::enviarRastreabilidade);
    QObject::connect(emissor, &sMapa::getAreasQzt, principal, &tcpClient::getAreasQzt);
    // Unlike the plain areas above, a single signal stands for both inserting and updating. When
    // the server accepts it, frmMain shows the register of the map that asked.
    QObject::connect(emissor, &sMapa::inserirAtualizarAreaQzt, principal,
                     &tcpClient::inserirAtualizarAreaQzt);
    QObject::connect(emissor, &sMapa::inserirRota, principal, &tcpClient::inserirRota2);
    // As with insertion, the slot's name ends in 2 while the signal's does not.
    QObject::connect(emissor, &sMapa::atualizarRota, principal, &tcpClient::atualizarRota2);
}

// The register only lists and deletes. New and changed areas are sent by the map, so a change to
// how an area is saved belongs with the sMapa connections.
void ligacoes::pedidos(frmCadArea *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadArea::getAreas, principal, &tcpClient::getAreas);
    QObject::connect(emissor, &frmCadArea::excluirArea, principal, &tcpClient::excluirArea);
}

// The same split as for areas: listing and deleting start here, inserting and updating start from
// the map. getPontosReferencia is shared with the map.
void ligacoes::pedidos(frmCadPontoReferencia *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadPontoReferencia::getPontosReferencia, principal,
                     &tcpClient::getPontosReferencia);
    QObject::connect(emissor, &frmCadPontoReferencia::excluirPontoReferencia, principal,
                     &tcpClient::excluirPontoReferencia);
}

// Cancelling is this window's single request.
void ligacoes::pedidos(frmCancelarComando *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCancelarComando::cancelarComando, principal,
                     &tcpClient::cancelarComando);
}

// Wires the reads and writes of the configuration window. Each value has its own signal in each
// direction, so a new setting that is both read and saved needs two connections.
void ligacoes::pedidos(frmConfig *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmConfig::getConfTempoExp, principal, &tcpClient::getConfTempoExp);
    QObject::connect(emissor, &frmConfig::setConfTempoExp, principal, &tcpClient::setConfTempoExp);
    QObject::connect(emissor, &frmConfig::setPermissaoEspecial, principal,
                     &tcpClient::setPermissaoEspecial);
    QObject::connect(emissor, &frmConfig::enviarRastreabilidade, principal,
                     &tcpClient::enviarRastreabilidade);
    // The access restrictions are read by three requests, for profiles, addresses and logins. The
    // emission of one does not bring the others.
    QObject::connect(emissor, &frmConfig::getPerfilRestricao, principal,
                     &tcpClient::getPerfilRestricao);
    QObject::connect(emissor, &frmConfig::getIpsRestricao, principal, &tcpClient::getIpsRestricao);
    QObject::connect(emissor, &frmConfig::getLoginsRestricao, principal,
                     &tcpClient::getLoginsRestricao);
    // One signal stands for inserting and updating a profile, while removal has its own.
    QObject::connect(emissor, &frmConfig::insertUpdatePerfilRestracaoIP, principal,
                     &tcpClient::insertUpdatePerfilRestracaoIP);
    QObject::connect(emissor, &frmConfig::setLoginsRestricao, principal,
                     &tcpClient::setLoginsRestricao);
    QObject::connect(emissor, &frmConfig::removePerfilRestricao, principal,
                     &tcpClient::removePerfilRestricao);
}

// Wires the vehicle window. Several of its slots also serve other emitters, so a changed parameter
// list there has to suit them too.
void ligacoes::pedidos(frmVeiculo *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmVeiculo::senhaOffline, principal, &tcpClient::senhaOffline);
    // cliConf reaches this slot as well, through sigGetDispositivosInibidos.
    QObject::connect(emissor, &frmVeiculo::getDispositivosInibidos, principal,
                     &tcpClient::getDispositivosInibidos);
    QObject::connect(emissor, &frmVeiculo::getMotorista, principal, &tcpClient::getMotorista);
    QObject::connect(emissor, &frmVeiculo::atualizarOcorrencias, principal,
                     &tcpClient::atualizarOcorrencias);
    // The pending occurrences are asked for in two ways, by this signal and by getOcoPendVeiooid,
    // and each has its own slot.
    QObject::connect(emissor, &frmVeiculo::getOcorrenciasPendentes, principal,
                     &tcpClient::getOcorrenciasPendentes);
    QObject::connect(emissor, &frmVeiculo::getOcoPendVeiooid, principal,
                     &tcpClient::getOcoPendVeiooid);
    QObject::connect(emissor, &frmVeiculo::inserirPontoRefEvento, principal,
                     &tcpClient::inserirPontoRefEvento);
    // The grid sends free text through the same slot.
    QObject::connect(emissor, &frmVeiculo::textoLivreTeclado, principal,
                     &tcpClient::textoLivreTeclado);
    QObject::connect(emissor, &frmVeiculo::atuPanicoTeste, principal, &tcpClient::atuPanicoTeste);
    // Decoding has a slot for each variant: the plain one, PWX7, TRAKON and HZL745. TRAKON and
    // HZL745 are paired with a gerarContraSenha request, while KRV410 has getContraSenhaKRV410 and
    // no decoding signal here.
    QObject::connect(emissor, &frmVeiculo::decodificaSenha, principal, &tcpClient::decodificaSenha);
    QObject::connect(emissor, &frmVeiculo::getContraSenhaKRV410, principal,
                     &tcpClient::getContraSenhaKRV410);
    QObject::connect(emissor, &frmVeiculo::getSenhaMotoPadrao, principal,
                     &tcpClient::getSenhaMotoPadrao);
    QObject::connect(emissor, &frmVeiculo::decodificaSenhaPWX7, principal,
                     &tcpClient::decodificaSenhaPWX7);
    QObject::connect(emissor, &frmVeiculo::decodificaSenhaTRAKON, principal,
                     &tcpClient::decodificaSenhaTRAKON);
    QObject::connect(emissor, &frmVeiculo::gerarContraSenhaTRAKON, principal,
                     &tcpClient::gerarContraSenhaTRAKON);
    QObject::connect(emissor, &frmVeiculo::decodificaSenhaHZL745, principal,
                     &tcpClient::decodificaSenhaHZL745);
    QObject::connect(emissor, &frmVeiculo::gerarContraSenhaHZL745, principal,
                     &tcpClient::gerarContraSenhaHZL745);
}

// Three of these four slots already serve the grid. getListaPosImagem is the one joined to this
// window alone.
void ligacoes::pedidos(frmRelatorioImagens *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmRelatorioImagens::getUltimaImagem, principal,
                     &tcpClient::getUltimaImagem);
    QObject::connect(emissor, &frmRelatorioImagens::getListaPosImagem, principal,
                     &tcpClient::getListaPosImagem);
    QObject::connect(emissor, &frmRelatorioImagens::getPontoReferencia, principal,
                     &tcpClient::getPontoReferencia);
    QObject::connect(emissor, &frmRelatorioImagens::requisitarImagem, principal,
                     &tcpClient::requisitarImagem);
}

// The slot here ends in AtualKRV410. The grid's getAcaoEmbarcadaAtual is another request, despite
// the close name.
void ligacoes::pedidos(frmRelatorioAcaoEmbarcadaQzt *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmRelatorioAcaoEmbarcadaQzt::getAcaoEmbarcadaAtualKRV410, principal,
                     &tcpClient::getAcaoEmbarcadaAtualKRV410);
}

// The suffixes do not match on purpose of the pair: a KRV410 window asks for getDetalheLayoutKb70,
// and signal and slot agree on that name.
void ligacoes::pedidos(frmCadAcaoEmbarcadaDetalheKRV410 *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadAcaoEmbarcadaDetalheKRV410::getDetalheLayoutKb70, principal,
                     &tcpClient::getDetalheLayoutKb70);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPonto, principal,
                     &tcpClient::getConfigGrupoPonto);
}

// Lists and deletes QZT areas; saving one is the map's inserirAtualizarAreaQzt. The list request
// uses the same slot as the map's.
void ligacoes::pedidos(frmCadAreaQzt *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadAreaQzt::getAreasQzt, principal, &tcpClient::getAreasQzt);
    QObject::connect(emissor, &frmCadAreaQzt::excluirAreaQzt, principal,
                     &tcpClient::excluirAreaQzt);
}

// The window has one request to wire, the one that sends the icon colours.
void ligacoes::pedidos(frmConfigurarIconeVeiculo *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmConfigurarIconeVeiculo::configurarCorIconeVeiculos, principal,
                     &tcpClient::configurarCorIconeVeiculos);
}

// getLogins reaches the same slot as the cliConf signal of that name, so both emitters depend on
// its parameters.
void ligacoes::pedidos(frmLog *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmLog::getLogins, principal, &tcpClient::getLogins);
    QObject::connect(emissor, &frmLog::getAcaoEmbarcadaKRV410, principal,
                     &tcpClient::getAcaoEmbarcadaKRV410);
}

// The signal needs an instance of comandos to come from, although getDescricaoComando is called on
// the class without one.
void ligacoes::pedidos(comandos *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &comandos::getNotificacaoKorvanNaoConcluidas, principal,
                     &tcpClient::getNotificacaoKorvanNaoConcluidas);
}

// Wires the requests that start in the session's configuration object rather than in a window.
// Among them are the driver group changes, which have their own delete, save and read signals.
void ligacoes::pedidos(cliConf *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &cliConf::enviarRastreabilidade, principal,
                     &tcpClient::enviarRastreabilidade);
    // The sig prefix keeps this signal apart from cliConf::getDispositivosInibidos, the method
    // that frmMain::mostrarVeiculo calls. The slot has no prefix.
    QObject::connect(emissor, &cliConf::sigGetDispositivosInibidos, principal,
                     &tcpClient::getDispositivosInibidos);
    QObject::connect(emissor, &cliConf::sigGetTokenVideoOcorrencia, principal,
                     &tcpClient::getTokenVideoOcorrencia);
    QObject::connect(emissor, &cliConf::excluirGrupoMotorista, principal,
                     &tcpClient::excluirGrupoMotorista);
    QObject::connect(emissor, &cliConf::salvarEditarGrupoMotorista, principal,
                     &tcpClient::salvarEditarGrupoMotorista);
    QObject::connect(emissor, &cliConf::getMotoristaGrupo, principal,
                     &tcpClient::getMotoristaGrupo);
    // QOverload names the getLogins that takes one QObject pointer. The plain address of an
    // overloaded member is ambiguous and would not compile.
    QObject::connect(emissor, QOverload<QObject *>::of(&cliConf::getLogins), principal,
                     &tcpClient::getLogins);
    QObject::connect(emissor, &cliConf::carregarGrupoVeiculos, principal,
                     &tcpClient::carregarGrupoVeiculos);
}

// Takes the widgets that have no overload of their own and hands them to cadastros::ligar. An
// exact pointer type wins over the conversion to QWidget, so a frmLog pointer still selects its
// own list. The reverse needs care: if a window's overload is not declared where the call is made,
// the call can still build and land here instead.
void ligacoes::pedidos(QWidget *cadastro, tcpClient *principal)
{
    // The braces fill the argument by position: the client first, then a null for the second
    // object, which this call does not supply.
    cadastros::ligar(cadastro, {principal, nullptr});
}

// Every window asks the server through the main connection; the registers' requests are wired
// with their answers (ligarRespostas), and the windows whose connections are made as they are
// created are not repeated here.
void frmMain::ligarPedidos()
{
    // The objects must exist before this runs, since each pointer is read now and later
    // assignments to the members change nothing. The order of the calls is free, because each one
    // joins the signals of a different emitter.
    ligacoes::pedidos(m_tabelaMonitor, m_tcpClientPrincipal);
    // findChild searches the whole tree under m_mapa and gives null when the register has not been
    // created yet. Connecting a null emitter only logs a warning, and the register's requests
    // would then go nowhere. Registers under the further map windows are not reached from here.
    ligacoes::pedidos(m_mapa->findChild<frmCadRota *>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_mapa, m_tcpClientPrincipal);
    ligacoes::pedidos(m_mapa->findChild<frmCadArea *>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_mapa->findChild<frmCadPontoReferencia *>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmCancelarComando, m_tcpClientPrincipal);
    // These four signals belong to the main window itself, which has no overload in ligacoes, so
    // they are joined directly.
    connect(this, &frmMain::enviarFormularioVLQR, m_tcpClientPrincipal,
            &tcpClient::enviarFormularioVLQR);
    connect(this, &frmMain::enviarFormularioAvl, m_tcpClientPrincipal,
            &tcpClient::enviarFormularioAvl);
    connect(this, &frmMain::enviarFormularioMacroKb70, m_tcpClientPrincipal,
            &tcpClient::enviarFormularioMacroKb70);
    connect(this, &frmMain::getMacroKb70Atual, m_tcpClientPrincipal, &tcpClient::getMacroKb70Atual);
    ligacoes::pedidos(m_frmVeiculo, m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmRelatorioImagens, m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmRelatorioAcaoEmbarcadaQzt, m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmCadAcaoEmbarcadaDetalheKRV410, m_tcpClientPrincipal);
    // Found under the main map like the route, area and reference point registers above, so it too
    // has to be created before this call.
    ligacoes::pedidos(m_mapa->findChild<frmCadAreaQzt *>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmConfigurarIconeVeiculo, m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmLog, m_tcpClientPrincipal);
    ligacoes::pedidos(m_comandos, m_tcpClientPrincipal);
    // The configuration object is an emitter like the windows: without this call, its requests,
    // such as the one for the inhibited devices, would not reach the client.
    ligacoes::pedidos(m_conf, m_tcpClientPrincipal);
}
