#include "principal/frmmain.h"
#include "principal/frmmain_ligacoes.h"

#include "acoes/frmcadacaoembarcada.h"
#include "acoes/frmcadacaoembarcadadetalhekrv410.h"
#include "acoes/frmcadacaoembarcadakrv410.h"
#include "acoes/frmcadlayoutacaoembarcadakrv410.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmconfig.h"
#include "admin/frmlog.h"
#include "alertas/frmcadevento.h"
#include "alertas/frmcadeventobramolixlight.h"
#include "alertas/frmcadeventodlx.h"
#include "alertas/frmcadeventokorvancaminhoneiro.h"
#include "alertas/frmcadeventokrv410.h"
#include "alertas/frmcadeventomotos.h"
#include "alertas/frmcadeventoquirandela.h"
#include "alertas/frmcadgrupocomando.h"
#include "alertas/frmcancelarcomando.h"
#include "areas/frmcadarea.h"
#include "areas/frmcadareaonline.h"
#include "areas/frmcadareaqzt.h"
#include "areas/frmcadgrupoareasqzt.h"
#include "areas/frmcadsequenciapontos.h"
#include "areas/frmconfiggrupoareasqzt.h"
#include "areas/frmlayoutareasqzt.h"
#include "areas/frmrelatorioacaoembarcadaqzt.h"
#include "jornada/frmcadgrpmotorista.h"
#include "jornada/frmcadtipomacrokb70.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "motoristas/frmcadmotorista.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "pontos/frmcadgrupo.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmcadrotaembarcada.h"
#include "pontos/frmconfiggrupoponto.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "pontos/frmlayoutponto.h"
#include "principal/frmsenha.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "relatorios/frmrelatorioimagens.h"
#include "rotograma/frmrotogramafalado.h"
#include "sessao/cliconf.h"
#include "teclado/frmcadlayoutavl.h"
#include "teclado/frmcadlayoutmacro.h"
#include "teclado/frmcadlayoutmacrokb70.h"
#include "teclado/frmcadlayoutteclado.h"
#include "teclado/frmcadmacrokb70.h"
#include "teclado/frmcadsequenciamacrokb70.h"
#include "teclado/frmcadtecladopwx7.h"
#include "veiculo/frmveiculo.h"

void ligacoes::pedidos(frmCadRotaEmbarcada *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadRotaEmbarcada::getRotasEmbarcadas, principal,
                     &tcpClient::getRotasEmbarcadas);
    QObject::connect(emissor, &frmCadRotaEmbarcada::delRotasEmbarcadas, principal,
                     &tcpClient::delRotasEmbarcadas);
    QObject::connect(emissor, &frmCadRotaEmbarcada::setRotasEmbarcadas, principal,
                     &tcpClient::setRotasEmbarcadas);
}

void ligacoes::pedidos(FrmCadAreaOnline *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &FrmCadAreaOnline::getPontosArea, principal,
                     &tcpClient::getPontosArea);
    QObject::connect(emissor, &FrmCadAreaOnline::getRotogramaEmbarque, principal,
                     &tcpClient::getRotogramaEmbarque);
    QObject::connect(emissor, &FrmCadAreaOnline::getAreasQzt, principal, &tcpClient::getAreasQzt);
    QObject::connect(emissor, &FrmCadAreaOnline::getAreas, principal, &tcpClient::getAreas);
    QObject::connect(emissor, &FrmCadAreaOnline::excluirAreaQzt, principal,
                     &tcpClient::excluirAreaQzt);
    QObject::connect(emissor, &FrmCadAreaOnline::excluirArea, principal, &tcpClient::excluirArea);
    QObject::connect(emissor, &FrmCadAreaOnline::excluirAreaCircular, principal,
                     &tcpClient::excluirAreaCircular);
    QObject::connect(emissor, &FrmCadAreaOnline::inserirAtualizarAreaCircular, principal,
                     &tcpClient::inserirAtualizarAreaCircular);
    QObject::connect(emissor, &FrmCadAreaOnline::inserirAtualizarAreaQzt, principal,
                     &tcpClient::inserirAtualizarAreaQzt);
    QObject::connect(emissor, &FrmCadAreaOnline::inserirAtualizarAreaComDescricao, principal,
                     &tcpClient::inserirAtualizarAreaComDescricao);
    QObject::connect(emissor, &FrmCadAreaOnline::getAreaCircular, principal,
                     &tcpClient::getAreaCircular);
    QObject::connect(emissor, &FrmCadAreaOnline::autenticacaoAreaOnline, principal,
                     &tcpClient::autenticacaoAreaOnline);
}

void ligacoes::pedidos(frmRotogramaFalado *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmRotogramaFalado::getInfoSemParametro, principal,
                     &tcpClient::getInfoSemParametro);
    QObject::connect(emissor, &frmRotogramaFalado::iuLayoutRotograma, principal,
                     &tcpClient::iuLayoutRotograma);
    QObject::connect(emissor, &frmRotogramaFalado::iuGrupoRotograma, principal,
                     &tcpClient::iuGrupoRotograma);
    QObject::connect(emissor, &frmRotogramaFalado::setAcoesRotograma, principal,
                     &tcpClient::setAcoesRotograma);
    QObject::connect(emissor, &frmRotogramaFalado::associarPontoAreaGrupoRotograma, principal,
                     &tcpClient::associarPontoAreaGrupoRotograma);
    QObject::connect(emissor, &frmRotogramaFalado::getAreasQzt, principal, &tcpClient::getAreasQzt);
    QObject::connect(emissor, &frmRotogramaFalado::getPontosReferencia, principal,
                     &tcpClient::getPontosReferencia);
    QObject::connect(emissor, &frmRotogramaFalado::getAreaSetas, principal,
                     &tcpClient::getAreaSetas);
    QObject::connect(emissor, &frmRotogramaFalado::getAreas, principal, &tcpClient::getAreas);
    QObject::connect(emissor, &frmRotogramaFalado::getAreaCircular, principal,
                     &tcpClient::getAreaCircular);
    QObject::connect(emissor, &frmRotogramaFalado::inserirAtualizarSeta, principal,
                     &tcpClient::inserirAtualizarSeta);
    QObject::connect(emissor, &frmRotogramaFalado::autenticacaoAreaSetas, principal,
                     &tcpClient::autenticacaoAreaSetas);
    QObject::connect(emissor, &frmRotogramaFalado::embarqueRotograma, principal,
                     &tcpClient::embarqueLayoutRotograma);
    // The loading chain goes out on this connection: its loss ends the editor's wait.
    QObject::connect(principal, &QAbstractSocket::errorOccurred, emissor,
                     &frmRotogramaFalado::conexaoPerdida);
}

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
    QObject::connect(emissor, &tabelaMonitor::tempoParado, principal, &tcpClient::tempoParado);
    QObject::connect(emissor, &tabelaMonitor::tempoParadoDel, principal,
                     &tcpClient::tempoParadoDel);
    QObject::connect(emissor, &tabelaMonitor::velMax, principal, &tcpClient::velMax);
    QObject::connect(emissor, &tabelaMonitor::velMaxDel, principal, &tcpClient::velMaxDel);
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
    QObject::connect(emissor, &tabelaMonitor::getGrupoAtual, principal, &tcpClient::getGrupoAtual);
    QObject::connect(emissor, &tabelaMonitor::relatorioPosicoes, principal,
                     &tcpClient::relatorioPosicoes);
    QObject::connect(emissor, &tabelaMonitor::getRotas, principal, &tcpClient::getRotas);
    QObject::connect(emissor, &tabelaMonitor::getGrupo, principal, &tcpClient::getGrupo);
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
    QObject::connect(emissor, &tabelaMonitor::iniOperacao, principal, &tcpClient::iniOperacao);
    QObject::connect(emissor, &tabelaMonitor::iniOperacaoSequenciamentoMacroKb70, principal,
                     &tcpClient::iniOperacaoSequenciamentoMacroKb70);
    QObject::connect(emissor, &tabelaMonitor::iniOperacaoDlx, principal,
                     &tcpClient::iniOperacaoDlx);
    QObject::connect(emissor, &tabelaMonitor::fimOperacao, principal, &tcpClient::fimOperacao);
    QObject::connect(emissor, &tabelaMonitor::inserirInformacao, principal,
                     &tcpClient::inserirInformacao);
    QObject::connect(emissor, &tabelaMonitor::getNotas, principal, &tcpClient::getNotas);
    QObject::connect(emissor, &tabelaMonitor::getLayoutAtual, principal,
                     &tcpClient::getLayoutAtual);
    QObject::connect(emissor, &tabelaMonitor::getLayoutAtualPWX7, principal,
                     &tcpClient::getLayoutAtualPWX7);
    QObject::connect(emissor, &tabelaMonitor::getAcaoEmbarcadaAtual, principal,
                     &tcpClient::getAcaoEmbarcadaAtual);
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
    QObject::connect(emissor, &tabelaMonitor::requisitarImagem, principal,
                     &tcpClient::requisitarImagem);
    QObject::connect(emissor, &tabelaMonitor::getUltimaImagem, principal,
                     &tcpClient::getUltimaImagem);
    QObject::connect(emissor, &tabelaMonitor::getEventosEntidadeKRV410, principal,
                     &tcpClient::getEventosEntidadeKRV410);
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
    QObject::connect(emissor, &tabelaMonitor::resetarEstadoAlarme, principal,
                     &tcpClient::resetarEstadoAlarme);
    QObject::connect(emissor, &tabelaMonitor::undoEstadoAlarme, principal,
                     &tcpClient::undoEstadoAlarme);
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

void ligacoes::pedidos(frmCadRota *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadRota::getRotas, principal, &tcpClient::getRotas);
    QObject::connect(emissor, &frmCadRota::getPontosRota, principal, &tcpClient::getPontosRota);
    QObject::connect(emissor, &frmCadRota::excluirRota, principal, &tcpClient::excluirRota);
    QObject::connect(emissor, &frmCadRota::inserirRota, principal, &tcpClient::inserirRota2);
}

void ligacoes::pedidos(sMapa *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &sMapa::getAreaMinima, principal, &tcpClient::getAreaMinima);
    QObject::connect(emissor, &sMapa::inserirArea, principal, &tcpClient::inserirArea);
    QObject::connect(emissor, &sMapa::atualizarArea, principal, &tcpClient::atualizarArea);
    QObject::connect(emissor, &sMapa::getPontosArea, principal, &tcpClient::getPontosArea);
    QObject::connect(emissor, &sMapa::inserirPontoReferencia, principal,
                     &tcpClient::inserirPontoReferencia);
    QObject::connect(emissor, &sMapa::atualizarPontoReferencia, principal,
                     &tcpClient::atualizarPontoReferencia);
    QObject::connect(emissor, &sMapa::getPontosReferencia, principal,
                     &tcpClient::getPontosReferencia);
    QObject::connect(emissor, &sMapa::enviarRastreabilidade, principal,
                     &tcpClient::enviarRastreabilidade);
    QObject::connect(emissor, &sMapa::getAreasQzt, principal, &tcpClient::getAreasQzt);
    QObject::connect(emissor, &sMapa::inserirAtualizarAreaQzt, principal,
                     &tcpClient::inserirAtualizarAreaQzt);
    QObject::connect(emissor, &sMapa::inserirRota, principal, &tcpClient::inserirRota2);
    QObject::connect(emissor, &sMapa::atualizarRota, principal, &tcpClient::atualizarRota2);
}

void ligacoes::pedidos(frmCadArea *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadArea::getAreas, principal, &tcpClient::getAreas);
    QObject::connect(emissor, &frmCadArea::excluirArea, principal, &tcpClient::excluirArea);
}

void ligacoes::pedidos(frmCadPontoReferencia *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadPontoReferencia::getPontosReferencia, principal,
                     &tcpClient::getPontosReferencia);
    QObject::connect(emissor, &frmCadPontoReferencia::excluirPontoReferencia, principal,
                     &tcpClient::excluirPontoReferencia);
}

void ligacoes::pedidos(frmCadEvento *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadEvento::inserirEvento, principal, &tcpClient::inserirEvento);
    QObject::connect(emissor, &frmCadEvento::excluirEvento, principal, &tcpClient::excluirEvento);
    QObject::connect(emissor, &frmCadEvento::atualizarEvento, principal,
                     &tcpClient::atualizarEvento);
    QObject::connect(emissor, &frmCadEvento::associarEventoVeiculos, principal,
                     &tcpClient::associarEventoVeiculos);
    QObject::connect(emissor, &frmCadEvento::getMensagensKB60, principal,
                     &tcpClient::getMensagensKB60);
    QObject::connect(emissor, &frmCadEvento::getAreas, principal, &tcpClient::getAreas);
    QObject::connect(emissor, &frmCadEvento::getPontosReferencia, principal,
                     &tcpClient::getPontosReferencia);
    QObject::connect(emissor, &frmCadEvento::getMensagensVLQR, principal,
                     &tcpClient::getMensagensVLQR);
    QObject::connect(emissor, &frmCadEvento::getAssociacaoEventoVeiculo, principal,
                     &tcpClient::getAssociacaoEventoVeiculo);
    QObject::connect(emissor, &frmCadEvento::getGrupoComando, principal,
                     &tcpClient::getGrupoComando);
    QObject::connect(emissor, &frmCadEvento::getAcaoEmbarcada, principal,
                     &tcpClient::getAcaoEmbarcada);
    QObject::connect(emissor, &frmCadEvento::getEventosEntidade, principal,
                     &tcpClient::getEventosEntidade);
}

void ligacoes::pedidos(frmCadLayoutTeclado *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadLayoutTeclado::getLayoutTeclado, principal,
                     &tcpClient::getLayoutTeclado);
    QObject::connect(emissor, &frmCadLayoutTeclado::excluirLayoutTeclado, principal,
                     &tcpClient::excluirLayoutTeclado);
    QObject::connect(emissor, &frmCadLayoutTeclado::getDetalhesLayoutTeclado, principal,
                     &tcpClient::getDetalhesLayoutTeclado);
    QObject::connect(emissor, &frmCadLayoutTeclado::atualizarLayoutTeclado, principal,
                     &tcpClient::atualizarLayoutTeclado);
    QObject::connect(emissor, &frmCadLayoutTeclado::embarcarLayoutTeclado, principal,
                     &tcpClient::embarcarLayoutTeclado);
}

void ligacoes::pedidos(frmCadTecladoPWX7 *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadTecladoPWX7::getLayoutPWX7, principal,
                     &tcpClient::getLayoutPWX7);
    QObject::connect(emissor, &frmCadTecladoPWX7::atualizarTecladoPWX7, principal,
                     &tcpClient::atualizarTecladoPWX7);
    QObject::connect(emissor, &frmCadTecladoPWX7::getDetalhesLayoutPWX7, principal,
                     &tcpClient::getDetalhesLayoutPWX7);
    QObject::connect(emissor, &frmCadTecladoPWX7::excluirLayoutTecladoPWX7, principal,
                     &tcpClient::excluirLayoutTecladoPWX7);
    QObject::connect(emissor, &frmCadTecladoPWX7::buscarVeiculosEmbarcadosPWX7, principal,
                     &tcpClient::buscarVeiculosEmbarcadosPWX7);
    QObject::connect(emissor, &frmCadTecladoPWX7::embarcarTecladoPWX7, principal,
                     &tcpClient::embarcarTecladoPWX7);
    QObject::connect(emissor, &frmCadTecladoPWX7::desembarcarLayoutPWX7, principal,
                     &tcpClient::desembarcarLayoutPWX7);
}

void ligacoes::pedidos(frmCadEventoKorvanCaminhoneiro *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadEventoKorvanCaminhoneiro::getLayoutPWX7, principal,
                     &tcpClient::getLayoutPWX7);
    QObject::connect(emissor, &frmCadEventoKorvanCaminhoneiro::getDetalhesLayoutPWX7, principal,
                     &tcpClient::getDetalhesLayoutPWX7);
    QObject::connect(emissor, &frmCadEventoKorvanCaminhoneiro::getMensagensKB70, principal,
                     &tcpClient::getMensagensKB70);
    QObject::connect(emissor, &frmCadEventoKorvanCaminhoneiro::inserirEventoKorvanCaminhoneiro,
                     principal, &tcpClient::inserirEventoKorvanCaminhoneiro);
    QObject::connect(emissor, &frmCadEventoKorvanCaminhoneiro::atualizarEventoKorvanCaminhoneiro,
                     principal, &tcpClient::atualizarEventoKorvanCaminhoneiro);
    QObject::connect(emissor,
                     &frmCadEventoKorvanCaminhoneiro::associarEventoVeiculosKorvanCaminhoneiro,
                     principal, &tcpClient::associarEventoVeiculosKorvanCaminhoneiro);
    QObject::connect(emissor,
                     &frmCadEventoKorvanCaminhoneiro::getAssociacaoEventoVeiculoKorvanCaminhoneiro,
                     principal, &tcpClient::getAssociacaoEventoVeiculoKorvanCaminhoneiro);
    QObject::connect(emissor, &frmCadEventoKorvanCaminhoneiro::getEventosEntidadeKorvanCaminhoneiro,
                     principal, &tcpClient::getEventosEntidadeKorvanCaminhoneiro);
    QObject::connect(emissor, &frmCadEventoKorvanCaminhoneiro::excluirEventoKorvanCaminhoneiro,
                     principal, &tcpClient::excluirEvento);
}

void ligacoes::pedidos(frmCadGrupo *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadGrupo::getGrupo, principal, &tcpClient::getGrupo);
    QObject::connect(emissor, &frmCadGrupo::getPontosReferencia, principal,
                     &tcpClient::getPontosReferencia);
    QObject::connect(emissor, &frmCadGrupo::getPontosGrupo, principal, &tcpClient::getPontosGrupo);
    QObject::connect(emissor, &frmCadGrupo::excluirGrupo, principal, &tcpClient::excluirGrupo);
    QObject::connect(emissor, &frmCadGrupo::manipularGrupoPontoAlvo, principal,
                     &tcpClient::manipularGrupoPontoAlvo);
    QObject::connect(emissor, &frmCadGrupo::embarcarGrupo, principal, &tcpClient::embarcarGrupo);
    QObject::connect(emissor, &frmCadGrupo::desembarcarGrupo, principal,
                     &tcpClient::desembarcarGrupo);
    QObject::connect(emissor, &frmCadGrupo::embarcarGrupoPontosMulti, principal,
                     &tcpClient::embarcarGrupoPontosMulti);
    QObject::connect(emissor, &frmCadGrupo::desembarcarGrupoPontosMulti, principal,
                     &tcpClient::desembarcarGrupoPontosMulti);
}

void ligacoes::pedidos(frmSenha *emissor, tcpClient *principal)
{
    QObject::connect(emissor, QOverload<QObject *, QString, QString>::of(&frmSenha::alterarSenha),
                     principal, &tcpClient::alterarSenha);
}

void ligacoes::pedidos(frmCadLogin *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadLogin::inserirLogin, principal, &tcpClient::inserirLogin);
    QObject::connect(emissor, &frmCadLogin::getLogins, principal, &tcpClient::getLogins);
    QObject::connect(emissor, &frmCadLogin::getAssociacaoLoginVeiculo, principal,
                     &tcpClient::getAssociacaoLoginVeiculo);
    QObject::connect(emissor, &frmCadLogin::associarLoginVeiculos, principal,
                     &tcpClient::associarLoginVeiculos);
    QObject::connect(emissor, &frmCadLogin::atualizarLogin, principal, &tcpClient::atualizarLogin);
    QObject::connect(emissor, &frmCadLogin::excluirLogin, principal, &tcpClient::excluirLogin);
    QObject::connect(emissor, &frmCadLogin::getVeiculosGerenciadora, principal,
                     &tcpClient::getVeiculosGerenciadora);
    QObject::connect(emissor, &frmCadLogin::carregarFilhosGruposVeiculos, principal,
                     &tcpClient::carregarFilhosGruposVeiculos);
    QObject::connect(emissor, &frmCadLogin::carregarGrupoVeiculosLogin, principal,
                     &tcpClient::carregarGrupoVeiculosLogin);
    QObject::connect(emissor, &frmCadLogin::carregarGrupoVeiculosSelecionadosLogin, principal,
                     &tcpClient::carregarGrupoVeiculosSelecionadosLogin);
    QObject::connect(emissor, &frmCadLogin::associarGruposVeiculosLogin, principal,
                     &tcpClient::associarGruposVeiculosLogin);
}

void ligacoes::pedidos(frmCadGrupoVeiculos *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadGrupoVeiculos::inserirGrupoVeiculos, principal,
                     &tcpClient::inserirGrupoVeiculos);
    QObject::connect(emissor, &frmCadGrupoVeiculos::atualizarGrupoVeiculos, principal,
                     &tcpClient::atualizarGrupoVeiculos);
    QObject::connect(emissor, &frmCadGrupoVeiculos::checkLoginsAntesDeExcluir, principal,
                     &tcpClient::checkLoginsAntesDeExcluir);
    QObject::connect(emissor, &frmCadGrupoVeiculos::excluirGrupoVeiculos, principal,
                     &tcpClient::excluirGrupoVeiculos);
    QObject::connect(emissor, &frmCadGrupoVeiculos::associarVeiculosGruposVeiculos, principal,
                     &tcpClient::associarVeiculosGruposVeiculos);
    QObject::connect(emissor, &frmCadGrupoVeiculos::carregarGrupoVeiculos, principal,
                     &tcpClient::carregarGrupoVeiculos);
    QObject::connect(emissor, &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculos, principal,
                     &tcpClient::carregarVeiculosGruposVeiculos);
    QObject::connect(emissor, &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionados,
                     principal, &tcpClient::carregarVeiculosGruposVeiculosSelecionados);
}

void ligacoes::pedidos(frmCadAcaoEmbarcada *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadAcaoEmbarcada::getAcaoEmbarcada, principal,
                     &tcpClient::getAcaoEmbarcada);
    QObject::connect(emissor, &frmCadAcaoEmbarcada::getDetalhesAcaoEmbarcada, principal,
                     &tcpClient::getDetalhesAcaoEmbarcada);
    QObject::connect(emissor, &frmCadAcaoEmbarcada::insAcaoEmbarcada, principal,
                     &tcpClient::insAcaoEmbarcada);
    QObject::connect(emissor, &frmCadAcaoEmbarcada::excluirAcaoEmbarcada, principal,
                     &tcpClient::excluirAcaoEmbarcada);
    QObject::connect(emissor, &frmCadAcaoEmbarcada::embarcarAcaoEmbarcada, principal,
                     &tcpClient::embarcarAcaoEmbarcada);
    QObject::connect(emissor, &frmCadAcaoEmbarcada::desembarcarAcaoEmbarcada, principal,
                     &tcpClient::desembarcarAcaoEmbarcada);
}

void ligacoes::pedidos(frmCancelarComando *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCancelarComando::cancelarComando, principal,
                     &tcpClient::cancelarComando);
}

void ligacoes::pedidos(frmCadLayoutMacro *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadLayoutMacro::insLayoutMacro, principal,
                     &tcpClient::insLayoutMacro);
    QObject::connect(emissor, &frmCadLayoutMacro::getLayoutMacro, principal,
                     &tcpClient::getLayoutMacro);
    QObject::connect(emissor, &frmCadLayoutMacro::getDetalhesLayoutMacro, principal,
                     &tcpClient::getDetalhesLayoutMacro);
    QObject::connect(emissor, &frmCadLayoutMacro::excluirLayoutMacro, principal,
                     &tcpClient::excluirLayoutMacro);
    QObject::connect(emissor, &frmCadLayoutMacro::embarcarLayoutMacro, principal,
                     &tcpClient::embarcarLayoutMacro);
    QObject::connect(emissor, &frmCadLayoutMacro::desembarcarLayoutMacro, principal,
                     &tcpClient::desembarcarLayoutMacro);
}

void ligacoes::pedidos(frmCadLayoutAvl *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadLayoutAvl::insLayoutAvl, principal, &tcpClient::insLayoutAvl);
    QObject::connect(emissor, &frmCadLayoutAvl::getLayoutAvl, principal, &tcpClient::getLayoutAvl);
    QObject::connect(emissor, &frmCadLayoutAvl::getDetalheLayoutAvl, principal,
                     &tcpClient::getDetalheLayoutAvl);
    QObject::connect(emissor, &frmCadLayoutAvl::delLayoutAvl, principal, &tcpClient::delLayoutAvl);
    QObject::connect(emissor, &frmCadLayoutAvl::embarcarLayoutAvl, principal,
                     &tcpClient::embarcarLayoutAvl);
    QObject::connect(emissor, &frmCadLayoutAvl::desembarcarLayoutAvl, principal,
                     &tcpClient::desembarcarLayoutAvl);
}

void ligacoes::pedidos(frmConfig *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmConfig::getConfTempoExp, principal, &tcpClient::getConfTempoExp);
    QObject::connect(emissor, &frmConfig::setConfTempoExp, principal, &tcpClient::setConfTempoExp);
    QObject::connect(emissor, &frmConfig::setPermissaoEspecial, principal,
                     &tcpClient::setPermissaoEspecial);
    QObject::connect(emissor, &frmConfig::enviarRastreabilidade, principal,
                     &tcpClient::enviarRastreabilidade);
    QObject::connect(emissor, &frmConfig::getPerfilRestricao, principal,
                     &tcpClient::getPerfilRestricao);
    QObject::connect(emissor, &frmConfig::getIpsRestricao, principal, &tcpClient::getIpsRestricao);
    QObject::connect(emissor, &frmConfig::getLoginsRestricao, principal,
                     &tcpClient::getLoginsRestricao);
    QObject::connect(emissor, &frmConfig::insertUpdatePerfilRestracaoIP, principal,
                     &tcpClient::insertUpdatePerfilRestracaoIP);
    QObject::connect(emissor, &frmConfig::setLoginsRestricao, principal,
                     &tcpClient::setLoginsRestricao);
    QObject::connect(emissor, &frmConfig::removePerfilRestricao, principal,
                     &tcpClient::removePerfilRestricao);
}

void ligacoes::pedidos(frmCadGrupoComando *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadGrupoComando::inserirGrupoComando, principal,
                     &tcpClient::inserirGrupoComando);
    QObject::connect(emissor, &frmCadGrupoComando::getGrupoComando, principal,
                     &tcpClient::getGrupoComando);
    QObject::connect(emissor, &frmCadGrupoComando::excluirGrupoComando, principal,
                     &tcpClient::excluirGrupoComando);
    QObject::connect(emissor, &frmCadGrupoComando::aplicarGrupoComando, principal,
                     &tcpClient::aplicarGrupoComando);
    QObject::connect(emissor, &frmCadGrupoComando::getAcaoEmbarcada, principal,
                     &tcpClient::getAcaoEmbarcada);
}

void ligacoes::pedidos(frmCadMacroKb70 *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadMacroKb70::insMacroKb70, principal, &tcpClient::insMacroKb70);
    QObject::connect(emissor, &frmCadMacroKb70::getMacroKb70, principal, &tcpClient::getMacroKb70);
    QObject::connect(emissor, &frmCadMacroKb70::delMacroKb70, principal, &tcpClient::delMacroKb70);
    QObject::connect(emissor, &frmCadMacroKb70::getDetalheMacroKb70, principal,
                     &tcpClient::getDetalheMacroKb70);
}

void ligacoes::pedidos(frmCadTipoMacroKb70 *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadTipoMacroKb70::getMacroKb70, principal,
                     &tcpClient::getMacroKb70);
    QObject::connect(emissor, &frmCadTipoMacroKb70::getTiposTempoDirecao, principal,
                     &tcpClient::getTiposTempoDirecao);
    QObject::connect(emissor, &frmCadTipoMacroKb70::setTipoTempoDirecaoMacroKb70, principal,
                     &tcpClient::setTipoTempoDirecaoMacroKb70);
    QObject::connect(emissor, &frmCadTipoMacroKb70::getSequenciaMacroKb70, principal,
                     &tcpClient::getSequenciaMacroKb70);
}

void ligacoes::pedidos(frmCadLayoutMacroKb70 *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadLayoutMacroKb70::getMotoristasEmbarcados, principal,
                     &tcpClient::getMotoristasEmbarcados);
    QObject::connect(emissor, &frmCadLayoutMacroKb70::insLayoutKb70, principal,
                     &tcpClient::insLayoutKb70);
    QObject::connect(emissor, &frmCadLayoutMacroKb70::delLayoutKb70, principal,
                     &tcpClient::delLayoutKb70);
    QObject::connect(emissor, &frmCadLayoutMacroKb70::blockLayoutKB70, principal,
                     &tcpClient::blockLayoutKB70);
    QObject::connect(emissor, &frmCadLayoutMacroKb70::getLayoutKb70, principal,
                     &tcpClient::getLayoutKb70);
    QObject::connect(emissor, &frmCadLayoutMacroKb70::getDetalheLayoutKb70, principal,
                     &tcpClient::getDetalheLayoutKb70);
    QObject::connect(emissor, &frmCadLayoutMacroKb70::embarcarLayoutKb70, principal,
                     &tcpClient::embarcarLayoutKb70);
    QObject::connect(emissor, &frmCadLayoutMacroKb70::desembarcarLayoutKb70, principal,
                     &tcpClient::desembarcarLayoutKb70);
}

void ligacoes::pedidos(frmVeiculo *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmVeiculo::senhaOffline, principal, &tcpClient::senhaOffline);
    QObject::connect(emissor, &frmVeiculo::getDispositivosInibidos, principal,
                     &tcpClient::getDispositivosInibidos);
    QObject::connect(emissor, &frmVeiculo::getMotorista, principal, &tcpClient::getMotorista);
    QObject::connect(emissor, &frmVeiculo::atualizarOcorrencias, principal,
                     &tcpClient::atualizarOcorrencias);
    QObject::connect(emissor, &frmVeiculo::getOcorrenciasPendentes, principal,
                     &tcpClient::getOcorrenciasPendentes);
    QObject::connect(emissor, &frmVeiculo::getOcoPendVeiooid, principal,
                     &tcpClient::getOcoPendVeiooid);
    QObject::connect(emissor, &frmVeiculo::inserirPontoRefEvento, principal,
                     &tcpClient::inserirPontoRefEvento);
    QObject::connect(emissor, &frmVeiculo::textoLivreTeclado, principal,
                     &tcpClient::textoLivreTeclado);
    QObject::connect(emissor, &frmVeiculo::atuPanicoTeste, principal, &tcpClient::atuPanicoTeste);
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

void ligacoes::pedidos(frmCadEventoKRV410 *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadEventoKRV410::inserirEventoKRV410, principal,
                     &tcpClient::inserirEventoKRV410);
    QObject::connect(emissor, &frmCadEventoKRV410::excluirEventoKRV410, principal,
                     &tcpClient::excluirEventoKRV410);
    QObject::connect(emissor, &frmCadEventoKRV410::atualizarEventoKRV410, principal,
                     &tcpClient::atualizarEventoKRV410);
    QObject::connect(emissor, &frmCadEventoKRV410::associarEventoVeiculosKRV410, principal,
                     &tcpClient::associarEventoVeiculosKRV410);
    QObject::connect(emissor, &frmCadEventoKRV410::getMensagensKB70, principal,
                     &tcpClient::getMensagensKB70);
    QObject::connect(emissor, &frmCadEventoKRV410::getEventosEntidadeKRV410, principal,
                     &tcpClient::getEventosEntidadeKRV410);
    QObject::connect(emissor, &frmCadEventoKRV410::getLayoutAcaoEmbarcadaKRV410, principal,
                     &tcpClient::getLayoutAcaoEmbarcadaKRV410);
    QObject::connect(emissor, &frmCadEventoKRV410::getAssociacaoEventoVeiculoKRV410, principal,
                     &tcpClient::getAssociacaoEventoVeiculoKRV410);
    QObject::connect(emissor, &frmCadEventoKRV410::getPontosReferenciaEmbarcadosQzt, principal,
                     &tcpClient::getPontosReferenciaEmbarcadosQzt);
    QObject::connect(emissor, &frmCadEventoKRV410::getAreasKRV410, principal, &tcpClient::getAreas);
    QObject::connect(emissor, &frmCadEventoKRV410::getPontosReferenciaKRV410, principal,
                     &tcpClient::getPontosReferencia);
    QObject::connect(emissor, &frmCadEventoKRV410::getGrupoComandoKRV410, principal,
                     &tcpClient::getGrupoComando);
}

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

void ligacoes::pedidos(frmRelatorioAcaoEmbarcadaQzt *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmRelatorioAcaoEmbarcadaQzt::getAcaoEmbarcadaAtualKRV410, principal,
                     &tcpClient::getAcaoEmbarcadaAtualKRV410);
}

void ligacoes::pedidos(frmEmbarqueMultiplosMotoristas *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmEmbarqueMultiplosMotoristas::getMotoristas, principal,
                     &tcpClient::getMotoristas);
    QObject::connect(emissor, &frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcados, principal,
                     &tcpClient::getMotoristasEmbarcados);
    QObject::connect(emissor, &frmEmbarqueMultiplosMotoristas::associarMotoristasVeiculo, principal,
                     &tcpClient::associarMotoristasVeiculo);
    QObject::connect(emissor, &frmEmbarqueMultiplosMotoristas::desassociarMotoristasVeiculo,
                     principal, &tcpClient::desassociarMotoristasVeiculo);
}

void ligacoes::pedidos(frmCadAcaoEmbarcadaKRV410 *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadAcaoEmbarcadaKRV410::insAcaoEmbarcadaKRV410, principal,
                     &tcpClient::insAcaoEmbarcadaKRV410);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaKRV410::excluirAcaoEmbarcadaKRV410, principal,
                     &tcpClient::excluirAcaoEmbarcadaKRV410);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410, principal,
                     &tcpClient::getAcaoEmbarcadaKRV410);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaDetalheKRV410, principal,
                     &tcpClient::getAcaoEmbarcadaDetalheKRV410);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaKRV410::getMacroKb70, principal,
                     &tcpClient::getMacroKb70);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaKRV410::getMotoristas, principal,
                     &tcpClient::getMotoristas);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaKRV410::getAreasQzt, principal,
                     &tcpClient::getAreasQzt);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaKRV410::getPontosReferencia, principal,
                     &tcpClient::getPontosReferencia);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaKRV410::getLayoutsGrupoPonto, principal,
                     &tcpClient::getLayoutsGrupoPonto);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaKRV410::getLayoutKb70, principal,
                     &tcpClient::getLayoutKb70);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaKRV410::getMensagemAudioQzt, principal,
                     &tcpClient::getMensagemAudioQzt);
}

void ligacoes::pedidos(frmCadAcaoEmbarcadaDetalheKRV410 *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadAcaoEmbarcadaDetalheKRV410::getDetalheLayoutKb70, principal,
                     &tcpClient::getDetalheLayoutKb70);
    QObject::connect(emissor, &frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPonto, principal,
                     &tcpClient::getConfigGrupoPonto);
}

void ligacoes::pedidos(frmCadLayoutAcaoEmbarcadaKRV410 *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadLayoutAcaoEmbarcadaKRV410::getMotoristasEmbarcados, principal,
                     &tcpClient::getMotoristasEmbarcados);
    QObject::connect(emissor, &frmCadLayoutAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410, principal,
                     &tcpClient::getAcaoEmbarcadaKRV410);
    QObject::connect(emissor, &frmCadLayoutAcaoEmbarcadaKRV410::embarcarLayoutAcaoEmbarcadaKRV410,
                     principal, &tcpClient::embarcarLayoutAcaoEmbarcadaKRV410);
    QObject::connect(emissor,
                     &frmCadLayoutAcaoEmbarcadaKRV410::desembarcarLayoutAcaoEmbarcadaKRV410,
                     principal, &tcpClient::desembarcarLayoutAcaoEmbarcadaKRV410);
    QObject::connect(emissor, &frmCadLayoutAcaoEmbarcadaKRV410::insLayoutAcaoEmbarcadaKRV410,
                     principal, &tcpClient::insLayoutAcaoEmbarcadaKRV410);
    QObject::connect(emissor, &frmCadLayoutAcaoEmbarcadaKRV410::excluirLayoutAcaoEmbarcadaKRV410,
                     principal, &tcpClient::excluirLayoutAcaoEmbarcadaKRV410);
    QObject::connect(emissor, &frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaKRV410,
                     principal, &tcpClient::getLayoutAcaoEmbarcadaKRV410);
    QObject::connect(emissor, &frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaDetalheKRV410,
                     principal, &tcpClient::getLayoutAcaoEmbarcadaDetalheKRV410);
}

void ligacoes::pedidos(frmConfigGrupoPonto *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmConfigGrupoPonto::getConfigGrupoPonto, principal,
                     &tcpClient::getConfigGrupoPonto);
    QObject::connect(emissor, &frmConfigGrupoPonto::insConfigGrupoPonto, principal,
                     &tcpClient::insConfigGrupoPonto);
}

void ligacoes::pedidos(frmLayoutPonto *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmLayoutPonto::getPontosReferencia, principal,
                     &tcpClient::getPontosReferencia);
    QObject::connect(emissor, &frmLayoutPonto::getGrupo, principal, &tcpClient::getGrupo);
    QObject::connect(emissor, &frmLayoutPonto::getConfigGrupoPonto, principal,
                     &tcpClient::getConfigGrupoPonto);
    QObject::connect(emissor, &frmLayoutPonto::getPontosGrupo, principal,
                     &tcpClient::getPontosGrupo);
    QObject::connect(emissor, &frmLayoutPonto::getLayoutsGrupoPonto, principal,
                     &tcpClient::getLayoutsGrupoPonto);
    QObject::connect(emissor, &frmLayoutPonto::insLayoutGrupoPonto, principal,
                     &tcpClient::insLayoutGrupoPonto);
    QObject::connect(emissor, &frmLayoutPonto::getDetalheLayoutGrupoPonto, principal,
                     &tcpClient::getDetalheLayoutGrupoPonto);
    QObject::connect(emissor, &frmLayoutPonto::excluirLayoutGrupoPonto, principal,
                     &tcpClient::excluirLayoutGrupoPonto);
    QObject::connect(emissor, &frmLayoutPonto::embarcarLayoutGrupoPonto, principal,
                     &tcpClient::embarcarLayoutGrupoPonto);
    QObject::connect(emissor, &frmLayoutPonto::desembarcarLayoutGrupoPonto, principal,
                     &tcpClient::desembarcarLayoutGrupoPonto);
}

void ligacoes::pedidos(frmCadAreaQzt *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadAreaQzt::getAreasQzt, principal, &tcpClient::getAreasQzt);
    QObject::connect(emissor, &frmCadAreaQzt::excluirAreaQzt, principal,
                     &tcpClient::excluirAreaQzt);
}

void ligacoes::pedidos(frmCadGrupoAreasQZT *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadGrupoAreasQZT::getAreasQzt, principal,
                     &tcpClient::getAreasQzt);
    QObject::connect(emissor, &frmCadGrupoAreasQZT::getGrupoAreasQzt, principal,
                     &tcpClient::getGrupoAreasQzt);
    QObject::connect(emissor, &frmCadGrupoAreasQZT::inserirGrupoAreasQzt, principal,
                     &tcpClient::inserirGrupoAreasQzt);
    QObject::connect(emissor, &frmCadGrupoAreasQZT::getAreasQztGrupo, principal,
                     &tcpClient::getAreasQztGrupo);
    QObject::connect(emissor, &frmCadGrupoAreasQZT::excluirGrupoAreasQzt, principal,
                     &tcpClient::excluirGrupoAreasQzt);
    QObject::connect(emissor, &frmCadGrupoAreasQZT::embarcarGrupoAreasQzt, principal,
                     &tcpClient::embarcarGrupoAreasQzt);
    QObject::connect(emissor, &frmCadGrupoAreasQZT::desembarcarGrupoAreasQZT, principal,
                     &tcpClient::desembarcarGrupoAreasQZT);
}

void ligacoes::pedidos(frmCadGrpMotorista *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadGrpMotorista::getGrupoMotoristas, principal,
                     &tcpClient::getGrupoMotoristas);
}

void ligacoes::pedidos(frmCadMotorista *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadMotorista::getFiliais, principal, &tcpClient::getFiliais);
    QObject::connect(emissor, &frmCadMotorista::getMotoristas, principal,
                     &tcpClient::getMotoristas);
    QObject::connect(emissor, &frmCadMotorista::getGrupoMotoristas, principal,
                     &tcpClient::getGrupoMotoristas);
    QObject::connect(emissor, &frmCadMotorista::getListaMotoristas, principal,
                     &tcpClient::getListaMotoristas);
    QObject::connect(emissor, &frmCadMotorista::inserirAtualizarMotorista, principal,
                     &tcpClient::inserirAtualizarMotorista);
    QObject::connect(emissor, &frmCadMotorista::getDetalheMotorista, principal,
                     &tcpClient::getDetalheMotorista);
    QObject::connect(emissor, &frmCadMotorista::excluirCadastroMotorista, principal,
                     &tcpClient::excluirCadastroMotorista);
    QObject::connect(emissor, &frmCadMotorista::exibirSenhaMotorista, principal,
                     &tcpClient::exibirSenhaMotorista);
}

void ligacoes::pedidos(frmCadSequenciaMacroKb70 *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadSequenciaMacroKb70::uploadSequenciaMacroKb70, principal,
                     &tcpClient::uploadSequenciaMacroKb70);
    QObject::connect(emissor, &frmCadSequenciaMacroKb70::getSequenciaMacroKb70, principal,
                     &tcpClient::getSequenciaMacroKb70);
    QObject::connect(emissor, &frmCadSequenciaMacroKb70::getDetalheSequenciaMacroKb70, principal,
                     &tcpClient::getDetalheSequenciaMacroKb70);
    QObject::connect(emissor, &frmCadSequenciaMacroKb70::excluirSequenciaMacroKb70, principal,
                     &tcpClient::excluirSequenciaMacroKb70);
    QObject::connect(emissor, &frmCadSequenciaMacroKb70::embarcarSequenciaMacroKb70, principal,
                     &tcpClient::embarcarSequenciaMacroKb70);
    QObject::connect(emissor, &frmCadSequenciaMacroKb70::desembarcarSequenciaMacroKb70, principal,
                     &tcpClient::desembarcarSequenciaMacroKb70);
}

void ligacoes::pedidos(frmCadSequenciaPontos *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadSequenciaPontos::embarcarSequenciaPontosQzt, principal,
                     &tcpClient::embarcarSequenciaPontosQzt);
    QObject::connect(emissor, &frmCadSequenciaPontos::getLayoutsGrupoPonto, principal,
                     &tcpClient::getLayoutsGrupoPonto);
}

void ligacoes::pedidos(frmConfigGrupoAreasQzt *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmConfigGrupoAreasQzt::getConfigGrupoAreasQzt, principal,
                     &tcpClient::getConfigGrupoAreasQzt);
    QObject::connect(emissor, &frmConfigGrupoAreasQzt::insConfigGrupoAreasQzt, principal,
                     &tcpClient::insConfigGrupoAreasQzt);
}

void ligacoes::pedidos(frmLayoutAreasQzt *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmLayoutAreasQzt::getAreasQzt, principal, &tcpClient::getAreasQzt);
    QObject::connect(emissor, &frmLayoutAreasQzt::getGrupoAreasQzt, principal,
                     &tcpClient::getGrupoAreasQzt);
    QObject::connect(emissor, &frmLayoutAreasQzt::getConfigGrupoAreasQzt, principal,
                     &tcpClient::getConfigGrupoAreasQzt);
    QObject::connect(emissor, &frmLayoutAreasQzt::getLayoutsGrupoAreasQzt, principal,
                     &tcpClient::getLayoutsGrupoAreasQzt);
    QObject::connect(emissor, &frmLayoutAreasQzt::getDetalheLayoutGrupoAreasQzt, principal,
                     &tcpClient::getDetalheLayoutGrupoAreasQzt);
    QObject::connect(emissor, &frmLayoutAreasQzt::excluirLayoutGrupoAreasQzt, principal,
                     &tcpClient::excluirLayoutGrupoAreasQzt);
    QObject::connect(emissor, &frmLayoutAreasQzt::insLayoutGrupoAreasQzt, principal,
                     &tcpClient::insLayoutGrupoAreasQzt);
    QObject::connect(emissor, &frmLayoutAreasQzt::embarcarLayoutGrupoAreasQzt, principal,
                     &tcpClient::embarcarLayoutGrupoAreasQzt);
    QObject::connect(emissor, &frmLayoutAreasQzt::desembarcarLayoutGrupoAreasQzt, principal,
                     &tcpClient::desembarcarLayoutGrupoAreasQzt);
    QObject::connect(emissor, &frmLayoutAreasQzt::getAreasQztGrupo, principal,
                     &tcpClient::getAreasQztGrupo);
}

void ligacoes::pedidos(frmConfigurarIconeVeiculo *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmConfigurarIconeVeiculo::configurarCorIconeVeiculos, principal,
                     &tcpClient::configurarCorIconeVeiculos);
}

void ligacoes::pedidos(frmLog *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmLog::getLogins, principal, &tcpClient::getLogins);
    QObject::connect(emissor, &frmLog::getAcaoEmbarcadaKRV410, principal,
                     &tcpClient::getAcaoEmbarcadaKRV410);
}

void ligacoes::pedidos(frmCadEventoDlx *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadEventoDlx::inserirEventoDlx, principal,
                     &tcpClient::inserirEventoDlx);
    QObject::connect(emissor, &frmCadEventoDlx::atualizarEventoDlx, principal,
                     &tcpClient::atualizarEventoDlx);
    QObject::connect(emissor, &frmCadEventoDlx::associarEventoVeiculosDlx, principal,
                     &tcpClient::associarEventoVeiculosDlx);
    QObject::connect(emissor, &frmCadEventoDlx::getAssociacaoEventoVeiculoDlx, principal,
                     &tcpClient::getAssociacaoEventoVeiculoDlx);
    QObject::connect(emissor, &frmCadEventoDlx::getEventosEntidadeDlx, principal,
                     &tcpClient::getEventosEntidadeDlx);
    QObject::connect(emissor, &frmCadEventoDlx::excluirEventoDlx, principal,
                     &tcpClient::excluirEvento);
}

void ligacoes::pedidos(frmCadEventoQuirandela *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadEventoQuirandela::inserirEventoQuirandela, principal,
                     &tcpClient::inserirEventoQuirandela);
    QObject::connect(emissor, &frmCadEventoQuirandela::atualizarEventoQuirandela, principal,
                     &tcpClient::atualizarEventoQuirandela);
    QObject::connect(emissor, &frmCadEventoQuirandela::associarEventoVeiculosQuirandela, principal,
                     &tcpClient::associarEventoVeiculosQuirandela);
    QObject::connect(emissor, &frmCadEventoQuirandela::getAssociacaoEventoVeiculoQuirandela,
                     principal, &tcpClient::getAssociacaoEventoVeiculoQuirandela);
    QObject::connect(emissor, &frmCadEventoQuirandela::getEventosEntidadeQuirandela, principal,
                     &tcpClient::getEventosEntidadeQuirandela);
    QObject::connect(emissor, &frmCadEventoQuirandela::excluirEventoQuirandela, principal,
                     &tcpClient::excluirEvento);
}

void ligacoes::pedidos(frmCadEventoBramolixLight *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadEventoBramolixLight::inserirEventoBramolixLight, principal,
                     &tcpClient::inserirEventoBramolixLight);
    QObject::connect(emissor, &frmCadEventoBramolixLight::atualizarEventoBramolixLight, principal,
                     &tcpClient::atualizarEventoBramolixLight);
    QObject::connect(emissor, &frmCadEventoBramolixLight::associarEventoVeiculosBramolixLight,
                     principal, &tcpClient::associarEventoVeiculosBramolixLight);
    QObject::connect(emissor, &frmCadEventoBramolixLight::getAssociacaoEventoVeiculoBramolixLight,
                     principal, &tcpClient::getAssociacaoEventoVeiculoBramolixLight);
    QObject::connect(emissor, &frmCadEventoBramolixLight::getEventosEntidadeBramolixLight,
                     principal, &tcpClient::getEventosEntidadeBramolixLight);
    QObject::connect(emissor, &frmCadEventoBramolixLight::excluirEventoBramolixLight, principal,
                     &tcpClient::excluirEvento);
}

void ligacoes::pedidos(frmCadEventoMotos *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &frmCadEventoMotos::inserirEventoMotos, principal,
                     &tcpClient::inserirEventoMotos);
    QObject::connect(emissor, &frmCadEventoMotos::atualizarEventoMotos, principal,
                     &tcpClient::atualizarEventoMotos);
    QObject::connect(emissor, &frmCadEventoMotos::associarEventoVeiculosMotos, principal,
                     &tcpClient::associarEventoVeiculosMotos);
    QObject::connect(emissor, &frmCadEventoMotos::getAssociacaoEventoVeiculoMotos, principal,
                     &tcpClient::getAssociacaoEventoVeiculoMotos);
    QObject::connect(emissor, &frmCadEventoMotos::getEventosEntidadeMotos, principal,
                     &tcpClient::getEventosEntidadeMotos);
    QObject::connect(emissor, &frmCadEventoMotos::excluirEventoMotos, principal,
                     &tcpClient::excluirEvento);
}

void ligacoes::pedidos(comandos *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &comandos::getNotificacaoKorvanNaoConcluidas, principal,
                     &tcpClient::getNotificacaoKorvanNaoConcluidas);
}

void ligacoes::pedidos(cliConf *emissor, tcpClient *principal)
{
    QObject::connect(emissor, &cliConf::enviarRastreabilidade, principal,
                     &tcpClient::enviarRastreabilidade);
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
    QObject::connect(emissor, QOverload<QObject *>::of(&cliConf::getLogins), principal,
                     &tcpClient::getLogins);
    QObject::connect(emissor, &cliConf::carregarGrupoVeiculos, principal,
                     &tcpClient::carregarGrupoVeiculos);
}

// Every window asks the server through the main connection; the windows whose connections
// are made as they are created are not repeated here.
void frmMain::ligarPedidos()
{
    ligacoes::pedidos(m_tabelaMonitor, m_tcpClientPrincipal);
    ligacoes::pedidos(m_mapa->findChild<frmCadRota *>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_mapa, m_tcpClientPrincipal);
    ligacoes::pedidos(m_mapa->findChild<frmCadArea *>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_mapa->findChild<frmCadPontoReferencia *>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadEvento>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadLayoutTeclado>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadTecladoPWX7>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadEventoKorvanCaminhoneiro>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadGrupo>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmSenha>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadLogin>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadGrupoVeiculos>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadAcaoEmbarcada>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmCancelarComando, m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadLayoutMacro>(), m_tcpClientPrincipal);
    connect(this, &frmMain::enviarFormularioVLQR, m_tcpClientPrincipal,
            &tcpClient::enviarFormularioVLQR);
    connect(this, &frmMain::enviarFormularioAvl, m_tcpClientPrincipal,
            &tcpClient::enviarFormularioAvl);
    connect(this, &frmMain::enviarFormularioMacroKb70, m_tcpClientPrincipal,
            &tcpClient::enviarFormularioMacroKb70);
    connect(this, &frmMain::getMacroKb70Atual, m_tcpClientPrincipal, &tcpClient::getMacroKb70Atual);
    ligacoes::pedidos(cadastro<frmCadLayoutAvl>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadGrupoComando>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadMacroKb70>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadTipoMacroKb70>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadLayoutMacroKb70>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmVeiculo, m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadEventoKRV410>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmRelatorioImagens, m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmRelatorioAcaoEmbarcadaQzt, m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmEmbarqueMultiplosMotoristas>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadAcaoEmbarcadaKRV410>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmCadAcaoEmbarcadaDetalheKRV410, m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadLayoutAcaoEmbarcadaKRV410>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmConfigGrupoPonto>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmLayoutPonto>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_mapa->findChild<frmCadAreaQzt *>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadGrupoAreasQZT>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadGrpMotorista>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadMotorista>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadSequenciaMacroKb70>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadSequenciaPontos>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmConfigGrupoAreasQzt>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmLayoutAreasQzt>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmConfigurarIconeVeiculo, m_tcpClientPrincipal);
    ligacoes::pedidos(m_frmLog, m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadEventoDlx>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadEventoQuirandela>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadEventoBramolixLight>(), m_tcpClientPrincipal);
    ligacoes::pedidos(cadastro<frmCadEventoMotos>(), m_tcpClientPrincipal);
    ligacoes::pedidos(m_comandos, m_tcpClientPrincipal);
    ligacoes::pedidos(m_conf, m_tcpClientPrincipal);
}
