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
#include "admin/frmnotificacaokorvan.h"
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
#include "pontos/frmlocalizarendereco.h"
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

void ligacoes::respostas(comandos *despachante, frmCadRotaEmbarcada *receptor)
{
    QObject::connect(despachante, &comandos::getRotasEmbarcadasOk, receptor,
                     &frmCadRotaEmbarcada::getRotasEmbarcadasOk);
    QObject::connect(despachante, &comandos::delRotasEmbarcadasOk, receptor,
                     &frmCadRotaEmbarcada::delRotasEmbarcadasOk);
    // The register asks about drawing a new route only once the server has taken it.
    QObject::connect(despachante, &comandos::setRotasEmbarcadasOk, receptor,
                     &frmCadRotaEmbarcada::setRotasEmbarcadasOk);
    QObject::connect(despachante, &comandos::embarcarRotaOk, receptor,
                     &frmCadRotaEmbarcada::embarcarRotaOk);
    QObject::connect(despachante, &comandos::desembarcarRotaOk, receptor,
                     &frmCadRotaEmbarcada::desembarcarRotaOk);
}

void ligacoes::respostas(comandos *despachante, FrmCadAreaOnline *receptor)
{
    QObject::connect(despachante, &comandos::getPontosAreaOk, receptor,
                     &FrmCadAreaOnline::getPontosAreaOk);
    QObject::connect(despachante, &comandos::getRotogramaEmbarqueOk, receptor,
                     &FrmCadAreaOnline::getRotogramaEmbarqueOk);
    QObject::connect(despachante, &comandos::getAreasQztOk, receptor,
                     &FrmCadAreaOnline::getAreasQztOk);
    QObject::connect(despachante, &comandos::getAreasOk, receptor, &FrmCadAreaOnline::getAreasOk);
    QObject::connect(despachante, &comandos::getAreaCircularOk, receptor,
                     &FrmCadAreaOnline::getAreaCircularOk);
    QObject::connect(despachante, &comandos::autenticacaoAreaOnlineOk, receptor,
                     &FrmCadAreaOnline::autenticacaoAreaOnlineOk);
    QObject::connect(despachante, &comandos::comandoRecusado, receptor,
                     &FrmCadAreaOnline::comandoRecusado);
}

void ligacoes::respostas(comandos *despachante, frmRotogramaFalado *receptor)
{
    QObject::connect(despachante, &comandos::iuLayoutRotogramaOk, receptor,
                     &frmRotogramaFalado::iuLayoutRotogramaOk);
    QObject::connect(despachante, &comandos::getPontosAreasRotogramaOk, receptor,
                     &frmRotogramaFalado::getPontosAreasRotogramaOk);
    QObject::connect(despachante, &comandos::getAreasQztOk, receptor,
                     &frmRotogramaFalado::getAreasQztOk);
    QObject::connect(despachante, &comandos::getPontosReferenciaOk, receptor,
                     &frmRotogramaFalado::getPontosReferenciaOk);
    QObject::connect(despachante, &comandos::comandoAceito, receptor,
                     &frmRotogramaFalado::comandoAceito);
    QObject::connect(despachante, &comandos::comandoRecusado, receptor,
                     &frmRotogramaFalado::comandoRecusado);
    QObject::connect(despachante, &comandos::getAreaSetasOK, receptor,
                     &frmRotogramaFalado::getAreaSetasOK);
    QObject::connect(despachante, &comandos::getAreasOk, receptor, &frmRotogramaFalado::getAreasOk);
    QObject::connect(despachante, &comandos::getAreaCircularOk, receptor,
                     &frmRotogramaFalado::getAreaCircularOk);
    QObject::connect(despachante, &comandos::autenticacaoAreaSetasOk, receptor,
                     &frmRotogramaFalado::autenticacaoAreaSetasOk);
    QObject::connect(despachante, &comandos::getRotogramasOk, receptor,
                     &frmRotogramaFalado::ackGetRotogramas);
    QObject::connect(despachante, &comandos::getMensagensRotogramasOk, receptor,
                     &frmRotogramaFalado::ackGetMensagensRotogramas);
    QObject::connect(despachante, &comandos::getGruposRotogramaOk, receptor,
                     &frmRotogramaFalado::ackGetGruposRotograma);
    QObject::connect(despachante, &comandos::iuGrupoRotogramaOk, receptor,
                     &frmRotogramaFalado::iuGrupoOk);
}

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
    QObject::connect(despachante, &comandos::enableUpdateGrid, receptor,
                     &sMapa::terminarCargaInicial);
    salvamentos(despachante, receptor);
}

// A drawing ends on the answer to its own save, matched by ticket: the acceptance of another
// window's insert of the same kind (the grid's reference point, an import's QZT areas) ends
// none.
void ligacoes::salvamentos(comandos *despachante, sMapa *receptor)
{
    QObject::connect(despachante, &comandos::comandoAceito, receptor, &sMapa::comandoAceito);
    QObject::connect(despachante, &comandos::comandoRecusado, receptor, &sMapa::comandoRecusado);
    QObject::connect(despachante, &comandos::inserirAtualizarAreasQztOk, receptor,
                     &sMapa::inserirAtualizarAreasQztOk);
}

void ligacoes::respostas(comandos *despachante, frmCadRota *receptor)
{
    QObject::connect(despachante, &comandos::getRotasOk, receptor, &frmCadRota::getRotasOk);
}

void ligacoes::respostas(comandos *despachante, frmCadArea *receptor)
{
    QObject::connect(despachante, &comandos::getAreasOk, receptor, &frmCadArea::getAreasOk);
}

void ligacoes::respostas(comandos *despachante, frmCadPontoReferencia *receptor)
{
    QObject::connect(despachante, &comandos::getPontosReferenciaOk, receptor,
                     &frmCadPontoReferencia::getPontosReferenciaOk);
}

void ligacoes::respostas(comandos *despachante, frmCadEvento *receptor)
{
    QObject::connect(despachante, &comandos::getAssociacaoEventoVeiculoOk, receptor,
                     &frmCadEvento::getAssociacaoEventoVeiculoOk);
}

void ligacoes::respostas(comandos *despachante, frmCadLayoutTeclado *receptor)
{
    QObject::connect(despachante, &comandos::getDetalhesLayoutTecladoOk, receptor,
                     &frmCadLayoutTeclado::getDetalhesLayoutTecladoOk);
    QObject::connect(despachante, &comandos::getLayoutTecladoOk, receptor,
                     &frmCadLayoutTeclado::getLayoutTecladoOk);
    QObject::connect(despachante, &comandos::atualizarLayoutTecladoOk, receptor,
                     &frmCadLayoutTeclado::atualizarLayoutTecladoOk);
}

void ligacoes::respostas(comandos *despachante, frmCadTecladoPWX7 *receptor)
{
    QObject::connect(despachante, &comandos::excluirLayoutPWX7Ok, receptor,
                     &frmCadTecladoPWX7::excluirLayoutPWX7Ok);
    QObject::connect(despachante, &comandos::atualizarTecladoPWX7Ok, receptor,
                     &frmCadTecladoPWX7::atualizarTecladoPWX7Ok);
    QObject::connect(despachante, &comandos::getLayoutPWX7Ok, receptor,
                     &frmCadTecladoPWX7::getLayoutPWX7Ok);
    QObject::connect(despachante, &comandos::buscarVeiculosEmbarcadosPWX7Ok, receptor,
                     &frmCadTecladoPWX7::buscarVeiculosEmbarcadosPWX7Ok);
    QObject::connect(despachante,
                     QOverload<uint16_t, QStringList, QStringList, QStringList>::of(
                         &comandos::getDetalhesLayoutPWX7Ok),
                     receptor, &frmCadTecladoPWX7::getDetalhesLayoutPWX7Ok);
    QObject::connect(despachante, &comandos::comandoRecusado, receptor,
                     &frmCadTecladoPWX7::comandoRecusado);
}

void ligacoes::respostas(comandos *despachante, frmCadEventoKorvanCaminhoneiro *receptor)
{
    QObject::connect(despachante, &comandos::getLayoutPWX7Ok, receptor,
                     &frmCadEventoKorvanCaminhoneiro::getLayoutPWX7Ok);
    QObject::connect(
        despachante, &comandos::getAssociacaoEventoVeiculoKorvanCaminhoneiroOk, receptor,
        &frmCadEventoKorvanCaminhoneiro::getAssociacaoEventoVeiculoKorvanCaminhoneiroOk);
}

void ligacoes::respostas(comandos *despachante, frmCadGrupo *receptor)
{
    QObject::connect(despachante, &comandos::getPontosGrupoOk, receptor,
                     &frmCadGrupo::getPontosGrupoOk);
    QObject::connect(despachante, &comandos::getGrupoOk, receptor, &frmCadGrupo::getGrupoOk);
    QObject::connect(despachante, &comandos::inserirGrupoOk, receptor,
                     &frmCadGrupo::inserirGrupoOk);
    QObject::connect(despachante, &comandos::embarcarGrupoPontosMultiOk, receptor,
                     &frmCadGrupo::embarcarGrupoPontosMultiOk);
    QObject::connect(despachante, &comandos::desembarcarGrupoPontosMultiOk, receptor,
                     &frmCadGrupo::desembarcarGrupoPontosMultiOk);
}

void ligacoes::respostas(comandos *despachante, frmCadLogin *receptor)
{
    QObject::connect(despachante, &comandos::getLoginsOk, receptor, &frmCadLogin::getLoginsOk);
    QObject::connect(despachante, &comandos::getAssociacaoLoginVeiculoOk, receptor,
                     &frmCadLogin::getAssociacaoLoginVeiculoOk);
    QObject::connect(despachante, &comandos::carregarFilhosGruposVeiculosOk, receptor,
                     &frmCadLogin::carregarFilhosGruposVeiculosOk);
    QObject::connect(despachante, &comandos::carregarGrupoVeiculosLoginOk, receptor,
                     &frmCadLogin::carregarGrupoVeiculosLoginOk);
    QObject::connect(despachante, &comandos::carregarGrupoVeiculosSelecionadosLoginOk, receptor,
                     &frmCadLogin::carregarGrupoVeiculosSelecionadosLoginOk);
}

void ligacoes::respostas(comandos *despachante, frmCadGrupoVeiculos *receptor)
{
    QObject::connect(despachante, &comandos::carregarGrupoVeiculosOk, receptor,
                     &frmCadGrupoVeiculos::carregarGrupoVeiculosOk);
    QObject::connect(despachante, &comandos::carregarVeiculosGruposVeiculosOk, receptor,
                     &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosOk);
    QObject::connect(despachante, &comandos::carregarVeiculosGruposVeiculosSelecionadosOk, receptor,
                     &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionadosOk);
    QObject::connect(despachante, &comandos::checkloginsOk, receptor,
                     &frmCadGrupoVeiculos::checkloginsOk);
}

void ligacoes::respostas(comandos *despachante, frmCadAcaoEmbarcada *receptor)
{
    QObject::connect(despachante, &comandos::getAcaoEmbarcadaOk, receptor,
                     &frmCadAcaoEmbarcada::getAcaoEmbarcadaOk);
    QObject::connect(despachante, &comandos::getAcaoEmbarcadaDetalheOk, receptor,
                     &frmCadAcaoEmbarcada::getAcaoEmbarcadaDetalheOk);
    QObject::connect(despachante, &comandos::insAcaoEmbarcadaOk, receptor,
                     &frmCadAcaoEmbarcada::insAcaoEmbarcadaOk);
    QObject::connect(despachante, &comandos::excluirAcaoEmbarcadaOk, receptor,
                     &frmCadAcaoEmbarcada::excluirAcaoEmbarcadaOk);
}

void ligacoes::respostas(comandos *despachante, frmCancelarComando *receptor)
{
    QObject::connect(despachante, &comandos::getComandosPendentesOk, receptor,
                     &frmCancelarComando::getComandosPendentesOk);
    QObject::connect(despachante, &comandos::cancelarComandoOk, receptor,
                     &frmCancelarComando::cancelarComandoOk);
}

void ligacoes::respostas(comandos *despachante, frmCadLayoutMacro *receptor)
{
    QObject::connect(despachante, &comandos::insLayoutMacroOk, receptor,
                     &frmCadLayoutMacro::insLayoutMacroOk);
    QObject::connect(despachante, &comandos::getLayoutMacroOk, receptor,
                     &frmCadLayoutMacro::getLayoutMacroOk);
    QObject::connect(despachante, &comandos::getLayoutMacroDetalheOk, receptor,
                     &frmCadLayoutMacro::getLayoutMacroDetalheOk);
}

void ligacoes::respostas(comandos *despachante, frmLocalizarEndereco *receptor)
{
    QObject::connect(despachante, &comandos::reportOk, receptor, &frmLocalizarEndereco::reportOk);
    QObject::connect(despachante, &comandos::getMapaEnderecoOk, receptor,
                     &frmLocalizarEndereco::getMapaEnderecoOk);
}

void ligacoes::respostas(comandos *despachante, frmCadLayoutAvl *receptor)
{
    QObject::connect(despachante, &comandos::insLayoutAvlOk, receptor,
                     &frmCadLayoutAvl::insLayoutAvlOk);
    QObject::connect(despachante, &comandos::getLayoutAvlOk, receptor,
                     &frmCadLayoutAvl::getLayoutAvlOk);
    QObject::connect(despachante, &comandos::getDetalheLayoutAvlOk, receptor,
                     &frmCadLayoutAvl::getDetalheLayoutAvlOk);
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

void ligacoes::respostas(comandos *despachante, frmCadGrupoComando *receptor)
{
    QObject::connect(despachante, &comandos::inserirGrupoComandoOk, receptor,
                     &frmCadGrupoComando::inserirGrupoComandoOk);
    QObject::connect(despachante, &comandos::getGrupoComandoOk, receptor,
                     &frmCadGrupoComando::getGrupoComandoOk);
}

void ligacoes::respostas(comandos *despachante, frmCadMacroKb70 *receptor)
{
    QObject::connect(despachante, &comandos::insMacroKb70Ok, receptor,
                     &frmCadMacroKb70::insMacroKb70Ok);
    QObject::connect(despachante, &comandos::getMacroKb70Ok, receptor,
                     &frmCadMacroKb70::getMacroKb70Ok);
    QObject::connect(despachante, &comandos::delMacroOk, receptor, &frmCadMacroKb70::delMacroOk);
    QObject::connect(despachante, &comandos::getDetalheMacroKb70Ok, receptor,
                     &frmCadMacroKb70::getDetalheMacroKb70Ok);
}

void ligacoes::respostas(comandos *despachante, frmCadTipoMacroKb70 *receptor)
{
    QObject::connect(despachante, &comandos::getMacroKb70Ok, receptor,
                     &frmCadTipoMacroKb70::getMacroKb70Ok);
    QObject::connect(despachante, &comandos::getTiposTempoDirecaoOk, receptor,
                     &frmCadTipoMacroKb70::getTiposTempoDirecaoOk);
    QObject::connect(despachante, &comandos::comandoAceito, receptor,
                     &frmCadTipoMacroKb70::comandoAceito);
}

void ligacoes::respostas(comandos *despachante, frmCadLayoutMacroKb70 *receptor)
{
    QObject::connect(despachante, &comandos::getMotoristasEmbarcadosOk, receptor,
                     &frmCadLayoutMacroKb70::getMotoristasEmbarcadosOk);
    QObject::connect(despachante, &comandos::insLayoutKb70Ok, receptor,
                     &frmCadLayoutMacroKb70::insLayoutKb70Ok);
    QObject::connect(despachante, &comandos::blockLayoutKb70Ok, receptor,
                     &frmCadLayoutMacroKb70::blockLayoutKb70Ok);
    QObject::connect(despachante, &comandos::getLayoutKb70Ok, receptor,
                     &frmCadLayoutMacroKb70::getLayoutKb70Ok);
    QObject::connect(despachante, &comandos::getDetalheLayoutKb70Ok, receptor,
                     &frmCadLayoutMacroKb70::getDetalheLayoutKb70Ok);
}

void ligacoes::respostas(comandos *despachante, frmVeiculo *receptor)
{
    QObject::connect(despachante, &comandos::senhaOfflineOk, receptor, &frmVeiculo::senhaOfflineOk);
    QObject::connect(despachante, &comandos::getDispositivosInibidosOk, receptor,
                     &frmVeiculo::getDispositivosInibidosOk);
    QObject::connect(despachante, &comandos::getMapaImagemOk, receptor,
                     &frmVeiculo::getMapaImagemOk);
    QObject::connect(despachante, &comandos::reportOk, receptor, &frmVeiculo::reportOk);
    QObject::connect(despachante, &comandos::getMotoristaOk, receptor, &frmVeiculo::getMotoristaOk);
    QObject::connect(despachante, &comandos::comandoRecusado, receptor,
                     [receptor](uint16_t comando, uint16_t ticket, const QString &) {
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

void ligacoes::respostas(comandos *despachante, frmCadEventoKRV410 *receptor)
{
    QObject::connect(despachante, &comandos::getAssociacaoEventoVeiculoKRV410Ok, receptor,
                     &frmCadEventoKRV410::getAssociacaoEventoVeiculoKRV410Ok);
    // A refused links request never brings the answer the register's wait dialog waits for.
    QObject::connect(despachante, &comandos::comandoRecusado, receptor,
                     [receptor](uint16_t comando, uint16_t, const QString &) {
                         if (comando == Comando::GetAssociacaoEventoVeiculoKRV410)
                             receptor->fecharJanelaAguardeQZT();
                     });
}

void ligacoes::respostas(comandos *despachante, frmRelatorioImagens *receptor)
{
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
    QObject::connect(despachante,
                     QOverload<uint16_t, QString>::of(&comandos::getAcaoEmbarcadaAtualKRV410Ok),
                     receptor, &frmRelatorioAcaoEmbarcadaQzt::getAcaoEmbarcadaAtualKRV410Ok);
}

void ligacoes::respostas(comandos *despachante, frmEmbarqueMultiplosMotoristas *receptor)
{
    QObject::connect(despachante, &comandos::getMotoristasOk, receptor,
                     &frmEmbarqueMultiplosMotoristas::getMotoristasOk);
    QObject::connect(despachante, &comandos::getMotoristasEmbarcadosOk, receptor,
                     &frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk);
    QObject::connect(despachante, &comandos::comandoAceitoEmbarqueMotoristaMultiplo, receptor,
                     &frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo);
}

void ligacoes::respostas(comandos *despachante, frmCadAcaoEmbarcadaKRV410 *receptor)
{
    QObject::connect(despachante, &comandos::insAcaoEmbarcadaKRV410Ok, receptor,
                     &frmCadAcaoEmbarcadaKRV410::insAcaoEmbarcadaKRV410Ok);
    QObject::connect(despachante, &comandos::getAcaoEmbarcadaKRV410Ok, receptor,
                     &frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok);
    QObject::connect(despachante, &comandos::getAcaoEmbarcadaDetalheKRV410Ok, receptor,
                     &frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaDetalheKRV410Ok);
    QObject::connect(despachante, &comandos::getMacroKb70Ok, receptor,
                     &frmCadAcaoEmbarcadaKRV410::getMacroKb70Ok);
    QObject::connect(despachante, &comandos::getMotoristasOk, receptor,
                     &frmCadAcaoEmbarcadaKRV410::getMotoristasOk);
    QObject::connect(despachante, &comandos::getAreasQztOk, receptor,
                     &frmCadAcaoEmbarcadaKRV410::getAreasQztOk);
    QObject::connect(despachante, &comandos::getLayoutsGrupoPontoOk, receptor,
                     &frmCadAcaoEmbarcadaKRV410::getLayoutsGrupoPontoOk);
    QObject::connect(despachante, &comandos::getLayoutKb70Ok, receptor,
                     &frmCadAcaoEmbarcadaKRV410::getLayoutKb70Ok);
    QObject::connect(despachante, &comandos::comandoRecusado, receptor,
                     &frmCadAcaoEmbarcadaKRV410::comandoRecusado);
}

void ligacoes::respostas(comandos *despachante, frmCadAcaoEmbarcadaDetalheKRV410 *receptor)
{
    QObject::connect(despachante, &comandos::getDetalheLayoutKb70Ok, receptor,
                     &frmCadAcaoEmbarcadaDetalheKRV410::getDetalheLayoutKb70Ok);
    QObject::connect(despachante, &comandos::getConfigGrupoPontoOk, receptor,
                     &frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPontoOk);
}

void ligacoes::respostas(comandos *despachante, frmCadLayoutAcaoEmbarcadaKRV410 *receptor)
{
    QObject::connect(despachante, &comandos::getMotoristasEmbarcadosOk, receptor,
                     &frmCadLayoutAcaoEmbarcadaKRV410::getMotoristasEmbarcadosOk);
    QObject::connect(despachante, &comandos::getAcaoEmbarcadaKRV410Ok, receptor,
                     &frmCadLayoutAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok);
    QObject::connect(despachante, &comandos::getLayoutAcaoEmbarcadaKRV410Ok, receptor,
                     &frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaKRV410Ok);
    QObject::connect(despachante, &comandos::getLayoutAcaoEmbarcadaDetalheKRV410Ok, receptor,
                     &frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaDetalheKRV410Ok);
}

void ligacoes::respostas(comandos *despachante, frmConfigGrupoPonto *receptor)
{
    QObject::connect(despachante, &comandos::getConfigGrupoPontoOk, receptor,
                     &frmConfigGrupoPonto::getConfigGrupoPontoOk);
}

void ligacoes::respostas(comandos *despachante, frmLayoutPonto *receptor)
{
    QObject::connect(despachante, &comandos::getGrupoOk, receptor, &frmLayoutPonto::getGrupoOk);
    QObject::connect(despachante, &comandos::getConfigGrupoPontoOk, receptor,
                     &frmLayoutPonto::getConfigGrupoPontoOk);
    QObject::connect(despachante, &comandos::getPontosGrupoOk, receptor,
                     &frmLayoutPonto::getPontosGrupoOk);
    QObject::connect(despachante, &comandos::getLayoutsGrupoPontoOk, receptor,
                     &frmLayoutPonto::getLayoutsGrupoPontoOk);
    QObject::connect(despachante, &comandos::getDetalheLayoutGrupoPontoOk, receptor,
                     &frmLayoutPonto::getDetalheLayoutGrupoPontoOk);
}

void ligacoes::respostas(comandos *despachante, frmCadAreaQzt *receptor)
{
    QObject::connect(despachante, &comandos::getAreasQztOk, receptor,
                     &frmCadAreaQzt::getAreasQztOk);
}

void ligacoes::respostas(comandos *despachante, frmCadGrupoAreasQZT *receptor)
{
    QObject::connect(despachante, &comandos::getGrupoAreasQztOk, receptor,
                     &frmCadGrupoAreasQZT::getGrupoAreasQztOk);
    QObject::connect(despachante, &comandos::getAreasQztGrupoOk, receptor,
                     &frmCadGrupoAreasQZT::getAreasQztGrupoOk);
    QObject::connect(despachante, &comandos::inserirGrupoAreasQztOk, receptor,
                     &frmCadGrupoAreasQZT::inserirGrupoAreasQztOk);
}

void ligacoes::respostas(comandos *despachante, frmCadSequenciaMacroKb70 *receptor)
{
    QObject::connect(despachante, &comandos::uploadSequenciaMacroKb70Ok, receptor,
                     &frmCadSequenciaMacroKb70::uploadSequenciaMacroKb70Ok);
    QObject::connect(despachante, &comandos::getSequenciaMacroKb70Ok, receptor,
                     &frmCadSequenciaMacroKb70::getSequenciaMacroKb70Ok);
    QObject::connect(despachante, &comandos::getDetalheSequenciaMacroKb70Ok, receptor,
                     &frmCadSequenciaMacroKb70::getDetalheSequenciaMacroKb70Ok);
    QObject::connect(despachante, &comandos::embarcarSequenciaMacroKb70Ok, receptor,
                     &frmCadSequenciaMacroKb70::embarcarSequenciaMacroKb70Ok);
    QObject::connect(despachante, &comandos::desembarcarSequenciaMacroKb70Ok, receptor,
                     &frmCadSequenciaMacroKb70::desembarcarSequenciaMacroKb70Ok);
}

void ligacoes::respostas(comandos *despachante, frmCadSequenciaPontos *receptor)
{
    QObject::connect(despachante, &comandos::embarcarSequenciaPontosQztOk, receptor,
                     &frmCadSequenciaPontos::embarcarSequenciaPontosQztOk);
    QObject::connect(despachante, &comandos::getLayoutsGrupoPontoOk, receptor,
                     &frmCadSequenciaPontos::getLayoutsGrupoPontoOk);
}

void ligacoes::respostas(comandos *despachante, frmCadMotorista *receptor)
{
    QObject::connect(despachante, &comandos::getListaMotoristasOk, receptor,
                     &frmCadMotorista::getListaMotoristasOk);
    QObject::connect(despachante, &comandos::inserirAtualizarMotoristaOk, receptor,
                     &frmCadMotorista::inserirAtualizarMotoristaOk);
    QObject::connect(despachante, &comandos::getDetalheMotoristaOk, receptor,
                     &frmCadMotorista::getDetalheMotoristaOk);
    QObject::connect(despachante, &comandos::comandoAceito, receptor,
                     &frmCadMotorista::comandoAceito);
}

void ligacoes::respostas(comandos *despachante, frmConfigGrupoAreasQzt *receptor)
{
    QObject::connect(despachante, &comandos::getConfigGrupoAreasQztOk, receptor,
                     &frmConfigGrupoAreasQzt::getConfigGrupoAreasQztOk);
}

void ligacoes::respostas(comandos *despachante, frmLayoutAreasQzt *receptor)
{
    QObject::connect(despachante, &comandos::getConfigGrupoAreasQztOk, receptor,
                     &frmLayoutAreasQzt::getConfigGrupoAreasQztOk);
    QObject::connect(despachante, &comandos::getLayoutsGrupoAreasQztOk, receptor,
                     &frmLayoutAreasQzt::getLayoutsGrupoAreasQztOk);
    QObject::connect(despachante, &comandos::getDetalheLayoutGrupoAreasQztOk, receptor,
                     &frmLayoutAreasQzt::getDetalheLayoutGrupoAreasQztOk);
    QObject::connect(despachante, &comandos::getGrupoAreasQztOk, receptor,
                     &frmLayoutAreasQzt::getGrupoAreasQztOk);
    QObject::connect(despachante, &comandos::getAreasQztGrupoOk, receptor,
                     &frmLayoutAreasQzt::getAreasQztGrupoOk);
}

void ligacoes::respostas(comandos *despachante, frmConfigurarIconeVeiculo *receptor)
{
    QObject::connect(despachante, &comandos::configurarCorIconeVeiculosOk, receptor,
                     &frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk);
}

void ligacoes::respostas(comandos *despachante, frmLog *receptor)
{
    QObject::connect(despachante, &comandos::getLoginsOk, receptor, &frmLog::getLoginsOk);
    QObject::connect(despachante, &comandos::getAcaoEmbarcadaKRV410Ok, receptor,
                     &frmLog::getAcaoEmbarcadaKRV410Ok);
    QObject::connect(despachante, &comandos::reportOk, receptor, &frmLog::reportOk);
}

void ligacoes::respostas(comandos *despachante, frmCadEventoDlx *receptor)
{
    QObject::connect(despachante, &comandos::getAssociacaoEventoVeiculoDlxOk, receptor,
                     &frmCadEventoDlx::getAssociacaoEventoVeiculoDlxOk);
    // A refused links request never brings the answer the editor's wait dialog waits for.
    QObject::connect(despachante, &comandos::comandoRecusado, receptor,
                     [receptor](uint16_t comando, uint16_t, const QString &) {
                         if (comando == Comando::GetAssociacaoEventoVeiculoDlx)
                             receptor->fecharJanelaAguardeDLX();
                     });
}

void ligacoes::respostas(comandos *despachante, frmCadEventoQuirandela *receptor)
{
    QObject::connect(despachante, &comandos::getAssociacaoEventoVeiculoQuirandelaOk, receptor,
                     &frmCadEventoQuirandela::getAssociacaoEventoVeiculoQuirandelaOk);
}

void ligacoes::respostas(comandos *despachante, frmCadEventoBramolixLight *receptor)
{
    QObject::connect(despachante, &comandos::getAssociacaoEventoVeiculoBramolixLightOk, receptor,
                     &frmCadEventoBramolixLight::getAssociacaoEventoVeiculoBramolixLightOk);
}

void ligacoes::respostas(comandos *despachante, frmCadEventoMotos *receptor)
{
    QObject::connect(despachante, &comandos::getAssociacaoEventoVeiculoMotosOk, receptor,
                     &frmCadEventoMotos::getAssociacaoEventoVeiculoMotosOk);
}

void ligacoes::respostas(comandos *despachante, frmCadGrpMotorista *receptor)
{
    QObject::connect(despachante, &comandos::grupoMotoristaOk, receptor,
                     QOverload<uint16_t, uint16_t>::of(&frmCadGrpMotorista::getListaGrpMotoristas));
}

void ligacoes::respostas(comandos *despachante, cliConf *receptor)
{
    QObject::connect(despachante, &comandos::getMensagensKB60Ok, receptor,
                     &cliConf::getMensagensKB60Ok);
    QObject::connect(despachante, &comandos::getMensagensVLQROk, receptor,
                     &cliConf::getMensagensVLQROk);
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
    QObject::connect(despachante, &comandos::excluirEventoQuirandelaOk, receptor,
                     &cliConf::excluirEventoDlxOk);
    QObject::connect(despachante, &comandos::atualizarEventoQuirandelaOk, receptor,
                     &cliConf::atualizarEventoQuirandelaOk);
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
    QObject::connect(despachante, &comandos::novoEvento, receptor, &frmMain::novoEvento);
    QObject::connect(despachante, &comandos::iniciarSegundaConexao, receptor,
                     &frmMain::iniciarSegundaConexao);
    QObject::connect(despachante, &comandos::loginFinalizado, receptor, &frmMain::loginFinalizado);
    QObject::connect(despachante, &comandos::progresso, receptor, &frmMain::progresso);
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
// Every answer reaches the windows that listen to it, in the order in which they act on it:
// where one answer has several receivers, the order of these calls is the order of the
// receivers' slots.
void frmMain::ligarRespostas()
{
    ligacoes::respostas(m_comandos, m_tabelaMonitor);
    ligacoes::respostas(m_comandos, m_mapa);
    ligacoes::respostas(m_comandos, m_mapa->findChild<frmCadRota *>());
    ligacoes::respostas(m_comandos, m_mapa->findChild<frmCadArea *>());
    ligacoes::respostas(m_comandos, m_mapa->findChild<frmCadPontoReferencia *>());
    ligacoes::respostas(m_comandos, cadastro<frmCadEvento>());
    ligacoes::respostas(m_comandos, cadastro<frmCadLayoutTeclado>());
    ligacoes::respostas(m_comandos, cadastro<frmCadTecladoPWX7>());
    ligacoes::respostas(m_comandos, cadastro<frmCadEventoKorvanCaminhoneiro>());
    ligacoes::respostas(m_comandos, this);
    ligacoes::respostas(m_comandos, cadastro<frmCadGrupo>());
    ligacoes::respostas(m_comandos, cadastro<frmCadLogin>());
    ligacoes::respostas(m_comandos, cadastro<frmCadGrupoVeiculos>());
    ligacoes::respostas(m_comandos, cadastro<frmCadAcaoEmbarcada>());
    ligacoes::respostas(m_comandos, m_frmCancelarComando);
    ligacoes::respostas(m_comandos, cadastro<frmCadLayoutMacro>());
    ligacoes::respostas(m_comandos, m_mapa->findChild<frmLocalizarEndereco *>());
    ligacoes::respostas(m_comandos, cadastro<frmCadLayoutAvl>());
    ligacoes::respostas(m_comandos, cadastro<frmCadGrupoComando>());
    ligacoes::respostas(m_comandos, cadastro<frmCadMacroKb70>());
    ligacoes::respostas(m_comandos, cadastro<frmCadTipoMacroKb70>());
    ligacoes::respostas(m_comandos, cadastro<frmCadLayoutMacroKb70>());
    // The session model records the inhibited devices before the vehicle window shows them.
    connect(m_comandos, &comandos::getDispositivosInibidosOk, m_conf,
            &cliConf::getDispositivosInibidosOk);
    ligacoes::respostas(m_comandos, m_frmVeiculo);
    ligacoes::respostas(m_comandos, cadastro<frmCadEventoKRV410>());
    ligacoes::respostas(m_comandos, m_frmRelatorioImagens);
    ligacoes::respostas(m_comandos, m_frmRelatorioAcaoEmbarcadaQzt);
    ligacoes::respostas(m_comandos, cadastro<frmEmbarqueMultiplosMotoristas>());
    connect(m_comandos, &comandos::getMotoristasOk, m_conf, &cliConf::getMotoristasOk);
    ligacoes::respostas(m_comandos, cadastro<frmCadAcaoEmbarcadaKRV410>());
    ligacoes::respostas(m_comandos, m_frmCadAcaoEmbarcadaDetalheKRV410);
    ligacoes::respostas(m_comandos, cadastro<frmCadLayoutAcaoEmbarcadaKRV410>());
    // The grid hears of the drivers loaded in a vehicle after the windows that load them.
    connect(m_comandos, &comandos::getMotoristasEmbarcadosOk, m_tabelaMonitor,
            &tabelaMonitor::getMotoristasEmbarcadosOk);
    ligacoes::respostas(m_comandos, cadastro<frmConfigGrupoPonto>());
    ligacoes::respostas(m_comandos, cadastro<frmLayoutPonto>());
    ligacoes::respostas(m_comandos, m_mapa->findChild<frmCadAreaQzt *>());
    ligacoes::respostas(m_comandos, cadastro<frmCadGrupoAreasQZT>());
    ligacoes::respostas(m_comandos, cadastro<frmCadSequenciaMacroKb70>());
    ligacoes::respostas(m_comandos, cadastro<frmCadSequenciaPontos>());
    ligacoes::respostas(m_comandos, cadastro<frmCadMotorista>());
    ligacoes::respostas(m_comandos, cadastro<frmConfigGrupoAreasQzt>());
    ligacoes::respostas(m_comandos, cadastro<frmLayoutAreasQzt>());
    ligacoes::respostas(m_comandos, m_frmConfigurarIconeVeiculo);
    ligacoes::respostas(m_comandos, m_frmLog);
    ligacoes::respostas(m_comandos, cadastro<frmCadEventoDlx>());
    ligacoes::respostas(m_comandos, cadastro<frmCadEventoQuirandela>());
    ligacoes::respostas(m_comandos, cadastro<frmCadEventoBramolixLight>());
    ligacoes::respostas(m_comandos, cadastro<frmCadEventoMotos>());
    ligacoes::respostas(m_comandos, cadastro<frmCadGrpMotorista>());
    ligacoes::respostas(m_comandos, m_conf);
    ligarConexoes();
    ligarAnuncios();
}

// The connections' own notices: server events, lost connections and the waiting windows of
// the rule editors, which the events connection closes.
void frmMain::ligarConexoes()
{
    connect(m_tcpClientPrincipal, &tcpClient::disableUpdateGrid, m_tabelaMonitor,
            &tabelaMonitor::disableUpdateGrid);
    connect(m_tcpClientEventos, &tcpClient::novoEvento, this, &frmMain::novoEvento);
    connect(m_tcpClientPrincipal, &tcpClient::novoEvento, this, &frmMain::novoEvento);
    connect(m_tcpClientPrincipal, &QAbstractSocket::errorOccurred, this, &frmMain::loginErro);
    connect(m_tcpClientEventos, &QAbstractSocket::errorOccurred, this, &frmMain::loginErroRec);
    connect(m_tcpClientEventos, &tcpClient::fecharJanelaAguardeQZT, cadastro<frmCadEventoKRV410>(),
            &frmCadEventoKRV410::fecharJanelaAguardeQZT);
    connect(m_tcpClientEventos, &tcpClient::fecharJanelaAguardeDLX, cadastro<frmCadEventoDlx>(),
            &frmCadEventoDlx::fecharJanelaAguardeDLX);
    // The requests of the wait go out on the main connection: its loss ends the wait too.
    connect(m_tcpClientPrincipal, &QAbstractSocket::errorOccurred, cadastro<frmCadEventoDlx>(),
            &frmCadEventoDlx::fecharJanelaAguardeDLX);
    connect(m_tcpClientPrincipal, &QAbstractSocket::errorOccurred, cadastro<frmCadEventoKRV410>(),
            &frmCadEventoKRV410::fecharJanelaAguardeQZT);
}

// What the session model announces after a change of vehicles, positions or occurrences.
// An updated or removed occurrence reaches the main window's slot by value.
void frmMain::ligarAnuncios()
{
    connect(m_conf, &cliConf::sigInsVeiculo, m_tabelaMonitor, &tabelaMonitor::insVeiculo);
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
    connect(m_conf, &cliConf::sigInsOcorrenciasCargaInicial, m_tabelaMonitor,
            &tabelaMonitor::insOcorrenciasCargaInicial);
    connect(m_conf, &cliConf::atualizarOcorrencia, m_tabelaMonitor,
            &tabelaMonitor::atualizarOcorrencia);
    connect(m_conf, &cliConf::removerOcorrencia, m_tabelaMonitor,
            &tabelaMonitor::atualizarOcorrencia);
    connect(m_conf, &cliConf::sigInsOcorrencia, this, &frmMain::atualizarOcorrencia);
    connect(m_conf, &cliConf::sigInsOcorrenciasCargaInicial, this,
            &frmMain::atualizarOcorrenciasCargaInicial);
    connect(m_conf, &cliConf::atualizarOcorrencia, this, &frmMain::atualizarOcorrencia);
    connect(m_conf, &cliConf::removerOcorrencia, this, &frmMain::atualizarOcorrencia);
    connect(m_conf, &cliConf::sigMostrarVeiculo, this,
            QOverload<uint32_t, QList<uint32_t>>::of(&frmMain::mostrarVeiculo));
    connect(m_conf, &cliConf::sigInsOcorrencia, m_frmVeiculo, &frmVeiculo::insOcorrencia);
    connect(m_conf, &cliConf::sigInsOcorrenciasCargaInicial, m_frmVeiculo,
            &frmVeiculo::insOcorrenciasCargaInicial);
    connect(m_conf, &cliConf::atualizarOcorrencia, m_frmVeiculo, &frmVeiculo::atualizarOcorrencia);
    connect(m_conf, &cliConf::removerOcorrencia, m_frmVeiculo, &frmVeiculo::atualizarOcorrencia);
}
