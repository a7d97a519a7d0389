#include "capturalog.h"
#include "cliconf.h"
#include "comandos.h"
#include "executor.h"
#include "filteredtablewidget.h"
#include "frmcadacaoembarcada.h"
#include "frmcadacaoembarcadadetalhekrv410.h"
#include "frmcadacaoembarcadakrv410.h"
#include "frmcadarea.h"
#include "frmcadareaonline.h"
#include "frmcadareaqzt.h"
#include "frmcadevento.h"
#include "frmcadeventobramolixlight.h"
#include "frmcadeventodlx.h"
#include "frmcadeventokorvancaminhoneiro.h"
#include "frmcadeventokrv410.h"
#include "frmcadeventomotos.h"
#include "frmcadeventoquirandela.h"
#include "frmcadfrase.h"
#include "frmcadgrpmotorista.h"
#include "frmcadgrupo.h"
#include "frmcadgrupoareasqzt.h"
#include "frmcadgrupocomando.h"
#include "frmcadgrupoferiado.h"
#include "frmcadgrupotdparametros.h"
#include "frmcadgrupoveiculos.h"
#include "frmcadjustificativatempodirecao.h"
#include "frmcadlayoutacaoembarcadakrv410.h"
#include "frmcadlayoutavl.h"
#include "frmcadlayoutmacro.h"
#include "frmcadlayoutmacrokb70.h"
#include "frmcadlayoutteclado.h"
#include "frmcadlogin.h"
#include "frmcadmacrokb70.h"
#include "frmcadmotorista.h"
#include "frmcadpontoreferencia.h"
#include "frmcadrota.h"
#include "frmcadrotaembarcada.h"
#include "frmcadsequenciamacrokb70.h"
#include "frmcadsequenciapontos.h"
#include "frmcadtecladopwx7.h"
#include "frmcadtipomacrokb70.h"
#include "frmcancelarcomando.h"
#include "frmchatlogin.h"
#include "frmconfig.h"
#include "frmconfiggrupoareasqzt.h"
#include "frmconfiggrupoponto.h"
#include "frmconfigurariconeveiculo.h"
#include "frmembarquemultiplosmotoristas.h"
#include "frmlayoutareasqzt.h"
#include "frmlayoutponto.h"
#include "frmlocalizarendereco.h"
#include "frmlog.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "frmnotificacaokorvan.h"
#include "frmregrasxmotgrupo.h"
#include "frmrelatorioacaoembarcadaqzt.h"
#include "frmrelatorioimagens.h"
#include "frmrelatorioposicoes.h"
#include "frmrelatoriostdgerados.h"
#include "frmrotinasagendadas.h"
#include "frmrotogramafalado.h"
#include "frmsenha.h"
#include "frmveiculo.h"
#include "objetosjanela.h"
#include "respondedordialogos.h"
#include "smapa.h"
#include "tabelamonitor.h"
#include "tcpclient.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// Each row of the wiring tables as the connection it names. A row holds when the connection
// between exactly that signal and that slot exists: disconnecting it succeeds. The rows are
// disjoint, so one window serves every row of a table.
struct Linha
{
    const char *descricao;
    std::function<bool(const ObjetosJanela &)> desfazer;
};

// A request of a window to the slot of the same name of the main connection.
#define PEDIDO(Janela, nome)                                                                       \
    Linha                                                                                          \
    {                                                                                              \
#Janela "::" #nome " -> tcpClient::" #nome, [](const ObjetosJanela &o) {                \
            return QObject::disconnect(o.obj<Janela>(), &Janela::nome, o.principal,             \
                                       &tcpClient::nome);                                       \
        }          \
    }

// An answer of the dispatcher to the slot of the same name of a window.
#define RESPOSTA(Janela, nome)                                                                     \
    Linha                                                                                          \
    {                                                                                              \
        "comandos::" #nome " -> " #Janela "::" #nome, [](const ObjetosJanela &o) {                 \
            return QObject::disconnect(o.obj<comandos>(), &comandos::nome, o.obj<Janela>(),        \
                                       &Janela::nome);                                             \
        }                                                                                          \
    }

// Any other row: the sender and its signal, the receiver and its slot or relayed signal.
#define LIGACAO(descricao, emissor, sinal, receptor, slot)                                         \
    Linha                                                                                          \
    {                                                                                              \
        descricao, [](const ObjetosJanela &o) {                                                    \
            return QObject::disconnect(emissor, sinal, receptor, slot);                            \
        }                                                                                          \
    }

// Request wiring: every window's requests to the main connection.
const std::vector<Linha> PEDIDOS = {
    PEDIDO(frmCadRotaEmbarcada, getRotasEmbarcadas),
    PEDIDO(frmCadRotaEmbarcada, delRotasEmbarcadas),
    PEDIDO(frmCadRotaEmbarcada, setRotasEmbarcadas),
    PEDIDO(FrmCadAreaOnline, getPontosArea),
    PEDIDO(FrmCadAreaOnline, getRotogramaEmbarque),
    PEDIDO(FrmCadAreaOnline, getAreasQzt),
    PEDIDO(FrmCadAreaOnline, getAreas),
    PEDIDO(FrmCadAreaOnline, excluirAreaQzt),
    PEDIDO(FrmCadAreaOnline, excluirArea),
    PEDIDO(FrmCadAreaOnline, excluirAreaCircular),
    PEDIDO(FrmCadAreaOnline, inserirAtualizarAreaCircular),
    PEDIDO(FrmCadAreaOnline, inserirAtualizarAreaQzt),
    PEDIDO(FrmCadAreaOnline, inserirAtualizarAreaComDescricao),
    PEDIDO(FrmCadAreaOnline, getAreaCircular),
    PEDIDO(FrmCadAreaOnline, autenticacaoAreaOnline),
    PEDIDO(frmRotogramaFalado, getInfoSemParametro),
    PEDIDO(frmRotogramaFalado, iuLayoutRotograma),
    PEDIDO(frmRotogramaFalado, iuGrupoRotograma),
    PEDIDO(frmRotogramaFalado, setAcoesRotograma),
    PEDIDO(frmRotogramaFalado, associarPontoAreaGrupoRotograma),
    PEDIDO(frmRotogramaFalado, getAreasQzt),
    PEDIDO(frmRotogramaFalado, getPontosReferencia),
    PEDIDO(frmRotogramaFalado, getAreaSetas),
    PEDIDO(frmRotogramaFalado, getAreas),
    PEDIDO(frmRotogramaFalado, getAreaCircular),
    PEDIDO(frmRotogramaFalado, inserirAtualizarSeta),
    PEDIDO(frmRotogramaFalado, autenticacaoAreaSetas),
    PEDIDO(tabelaMonitor, setAtuador),
    PEDIDO(tabelaMonitor, pausarGprs),
    PEDIDO(tabelaMonitor, textoLivreTeclado),
    PEDIDO(tabelaMonitor, tempoEnvioPosicoes),
    PEDIDO(tabelaMonitor, tempoEnvioPosicoesIgnDesligada),
    PEDIDO(tabelaMonitor, tempoEnvioPosicoesPanico),
    PEDIDO(tabelaMonitor, mascaramentoEntradas),
    PEDIDO(tabelaMonitor, mascaramentoSaidas),
    PEDIDO(tabelaMonitor, last),
    PEDIDO(tabelaMonitor, tempoParado),
    PEDIDO(tabelaMonitor, tempoParadoDel),
    PEDIDO(tabelaMonitor, velMax),
    PEDIDO(tabelaMonitor, velMaxDel),
    PEDIDO(tabelaMonitor, setVelocidadeMaximaQzt),
    PEDIDO(tabelaMonitor, setTempoVelocidadeMaximaQzt),
    PEDIDO(tabelaMonitor, setVelocidadeMinimaQzt),
    PEDIDO(tabelaMonitor, setTempoVelocidadeMinimaQzt),
    PEDIDO(tabelaMonitor, atiAnaliseRef),
    PEDIDO(tabelaMonitor, desAnaliseRef),
    PEDIDO(tabelaMonitor, disparoAudioQzt),
    PEDIDO(tabelaMonitor, relatorioMensagens),
    PEDIDO(tabelaMonitor, relatorioOperacao),
    PEDIDO(tabelaMonitor, relatorioLoginOnline),
    PEDIDO(tabelaMonitor, getGrupoAtual),
    PEDIDO(tabelaMonitor, relatorioPosicoes),
    PEDIDO(tabelaMonitor, getRotas),
    PEDIDO(tabelaMonitor, getGrupo),
    PEDIDO(tabelaMonitor, getPontoReferencia),
    PEDIDO(tabelaMonitor, getSequenciaMacroKb70),
    PEDIDO(tabelaMonitor, trocarRotaVeiculoOperacao),
    PEDIDO(tabelaMonitor, insPanicoTeste),
    PEDIDO(tabelaMonitor, setSensorInibicao),
    PEDIDO(tabelaMonitor, setTempoReportSatelital),
    PEDIDO(tabelaMonitor, getMensagemAudioQzt),
    PEDIDO(tabelaMonitor, setModoSeguroEntrada),
    PEDIDO(tabelaMonitor, setModoSeguroSaida),
    PEDIDO(tabelaMonitor, inserirPontoReferencia),
    PEDIDO(tabelaMonitor, getGruposFeriados),
    PEDIDO(tabelaMonitor, getGrupoMotoristas),
    PEDIDO(tabelaMonitor, getLayoutRotograma),
    PEDIDO(tabelaMonitor, bloquear),
    PEDIDO(tabelaMonitor, desbloquear),
    PEDIDO(tabelaMonitor, iniOperacao),
    PEDIDO(tabelaMonitor, iniOperacaoSequenciamentoMacroKb70),
    PEDIDO(tabelaMonitor, iniOperacaoDlx),
    PEDIDO(tabelaMonitor, fimOperacao),
    PEDIDO(tabelaMonitor, inserirInformacao),
    PEDIDO(tabelaMonitor, getNotas),
    PEDIDO(tabelaMonitor, getLayoutAtual),
    PEDIDO(tabelaMonitor, getLayoutAtualPWX7),
    PEDIDO(tabelaMonitor, getAcaoEmbarcadaAtual),
    PEDIDO(tabelaMonitor, getEventosEntidade),
    PEDIDO(tabelaMonitor, pausaAutomatica),
    PEDIDO(tabelaMonitor, getComandosPendentes),
    PEDIDO(tabelaMonitor, getLayoutVLQRAtual),
    PEDIDO(tabelaMonitor, getLayoutAtualAvl),
    PEDIDO(tabelaMonitor, executarComando),
    PEDIDO(tabelaMonitor, getLayoutAtualKb70),
    PEDIDO(tabelaMonitor, requisitarImagem),
    PEDIDO(tabelaMonitor, getUltimaImagem),
    PEDIDO(tabelaMonitor, getEventosEntidadeKRV410),
    PEDIDO(tabelaMonitor, bloquearGradual),
    PEDIDO(tabelaMonitor, fusoHorarioKB70),
    PEDIDO(tabelaMonitor, fusoHorarioPWX7),
    PEDIDO(tabelaMonitor, setHorimetro),
    PEDIDO(tabelaMonitor, setHodometro),
    PEDIDO(tabelaMonitor, setarSenhaCoacao),
    PEDIDO(tabelaMonitor, resetarEstadoAlarme),
    PEDIDO(tabelaMonitor, undoEstadoAlarme),
    PEDIDO(tabelaMonitor, getLayoutAcaoEmbarcadaAtualKRV410),
    PEDIDO(tabelaMonitor, getLayoutGruposPontoAtual),
    PEDIDO(tabelaMonitor, getMotoristasEmbarcados),
    PEDIDO(tabelaMonitor, getEventosEntidadeDlx),
    PEDIDO(tabelaMonitor, getEventosEntidadeQuirandela),
    PEDIDO(tabelaMonitor, getEventosEntidadeMotos),
    PEDIDO(frmCadRota, getRotas),
    PEDIDO(frmCadRota, getPontosRota),
    PEDIDO(frmCadRota, excluirRota),
    PEDIDO(sMapa, getAreaMinima),
    PEDIDO(sMapa, inserirArea),
    PEDIDO(sMapa, atualizarArea),
    PEDIDO(sMapa, getPontosArea),
    PEDIDO(sMapa, inserirPontoReferencia),
    PEDIDO(sMapa, atualizarPontoReferencia),
    PEDIDO(sMapa, getPontosReferencia),
    PEDIDO(sMapa, enviarRastreabilidade),
    PEDIDO(sMapa, getAreasQzt),
    PEDIDO(sMapa, inserirAtualizarAreaQzt),
    PEDIDO(frmCadArea, getAreas),
    PEDIDO(frmCadArea, excluirArea),
    PEDIDO(frmCadPontoReferencia, getPontosReferencia),
    PEDIDO(frmCadPontoReferencia, excluirPontoReferencia),
    PEDIDO(frmCadEvento, inserirEvento),
    PEDIDO(frmCadEvento, excluirEvento),
    PEDIDO(frmCadEvento, atualizarEvento),
    PEDIDO(frmCadEvento, associarEventoVeiculos),
    PEDIDO(frmCadEvento, getMensagensKB60),
    PEDIDO(frmCadEvento, getAreas),
    PEDIDO(frmCadEvento, getPontosReferencia),
    PEDIDO(frmCadEvento, getMensagensVLQR),
    PEDIDO(frmCadEvento, getAssociacaoEventoVeiculo),
    PEDIDO(frmCadEvento, getGrupoComando),
    PEDIDO(frmCadEvento, getAcaoEmbarcada),
    PEDIDO(frmCadEvento, getEventosEntidade),
    PEDIDO(frmCadLayoutTeclado, getLayoutTeclado),
    PEDIDO(frmCadLayoutTeclado, excluirLayoutTeclado),
    PEDIDO(frmCadLayoutTeclado, getDetalhesLayoutTeclado),
    PEDIDO(frmCadLayoutTeclado, atualizarLayoutTeclado),
    PEDIDO(frmCadLayoutTeclado, embarcarLayoutTeclado),
    PEDIDO(frmCadTecladoPWX7, getLayoutPWX7),
    PEDIDO(frmCadTecladoPWX7, atualizarTecladoPWX7),
    PEDIDO(frmCadTecladoPWX7, getDetalhesLayoutPWX7),
    PEDIDO(frmCadTecladoPWX7, excluirLayoutTecladoPWX7),
    PEDIDO(frmCadTecladoPWX7, buscarVeiculosEmbarcadosPWX7),
    PEDIDO(frmCadTecladoPWX7, embarcarTecladoPWX7),
    PEDIDO(frmCadTecladoPWX7, desembarcarLayoutPWX7),
    PEDIDO(frmCadEventoKorvanCaminhoneiro, getLayoutPWX7),
    PEDIDO(frmCadEventoKorvanCaminhoneiro, getDetalhesLayoutPWX7),
    PEDIDO(frmCadEventoKorvanCaminhoneiro, getMensagensKB70),
    PEDIDO(frmCadEventoKorvanCaminhoneiro, inserirEventoKorvanCaminhoneiro),
    PEDIDO(frmCadEventoKorvanCaminhoneiro, atualizarEventoKorvanCaminhoneiro),
    PEDIDO(frmCadEventoKorvanCaminhoneiro, associarEventoVeiculosKorvanCaminhoneiro),
    PEDIDO(frmCadEventoKorvanCaminhoneiro, getAssociacaoEventoVeiculoKorvanCaminhoneiro),
    PEDIDO(frmCadEventoKorvanCaminhoneiro, getEventosEntidadeKorvanCaminhoneiro),
    PEDIDO(frmCadGrupo, getGrupo),
    PEDIDO(frmCadGrupo, getPontosReferencia),
    PEDIDO(frmCadGrupo, getPontosGrupo),
    PEDIDO(frmCadGrupo, excluirGrupo),
    PEDIDO(frmCadGrupo, manipularGrupoPontoAlvo),
    PEDIDO(frmCadGrupo, embarcarGrupo),
    PEDIDO(frmCadGrupo, desembarcarGrupo),
    PEDIDO(frmCadGrupo, embarcarGrupoPontosMulti),
    PEDIDO(frmCadGrupo, desembarcarGrupoPontosMulti),
    LIGACAO("frmSenha::alterarSenha -> tcpClient::alterarSenha", o.obj<frmSenha>(),
            (QOverload<QObject *, QString, QString>::of(&frmSenha::alterarSenha)), o.principal,
            &tcpClient::alterarSenha),
    PEDIDO(frmCadLogin, inserirLogin),
    PEDIDO(frmCadLogin, getLogins),
    PEDIDO(frmCadLogin, getAssociacaoLoginVeiculo),
    PEDIDO(frmCadLogin, associarLoginVeiculos),
    PEDIDO(frmCadLogin, atualizarLogin),
    PEDIDO(frmCadLogin, excluirLogin),
    PEDIDO(frmCadLogin, getVeiculosGerenciadora),
    PEDIDO(frmCadLogin, carregarFilhosGruposVeiculos),
    PEDIDO(frmCadLogin, carregarGrupoVeiculosLogin),
    PEDIDO(frmCadLogin, carregarGrupoVeiculosSelecionadosLogin),
    PEDIDO(frmCadLogin, associarGruposVeiculosLogin),
    PEDIDO(frmCadGrupoVeiculos, inserirGrupoVeiculos),
    PEDIDO(frmCadGrupoVeiculos, atualizarGrupoVeiculos),
    PEDIDO(frmCadGrupoVeiculos, checkLoginsAntesDeExcluir),
    PEDIDO(frmCadGrupoVeiculos, excluirGrupoVeiculos),
    PEDIDO(frmCadGrupoVeiculos, associarVeiculosGruposVeiculos),
    PEDIDO(frmCadGrupoVeiculos, carregarGrupoVeiculos),
    PEDIDO(frmCadGrupoVeiculos, carregarVeiculosGruposVeiculos),
    PEDIDO(frmCadGrupoVeiculos, carregarVeiculosGruposVeiculosSelecionados),
    PEDIDO(frmCadAcaoEmbarcada, getAcaoEmbarcada),
    PEDIDO(frmCadAcaoEmbarcada, getDetalhesAcaoEmbarcada),
    PEDIDO(frmCadAcaoEmbarcada, insAcaoEmbarcada),
    PEDIDO(frmCadAcaoEmbarcada, excluirAcaoEmbarcada),
    PEDIDO(frmCadAcaoEmbarcada, embarcarAcaoEmbarcada),
    PEDIDO(frmCadAcaoEmbarcada, desembarcarAcaoEmbarcada),
    PEDIDO(frmCancelarComando, cancelarComando),
    PEDIDO(frmCadLayoutMacro, insLayoutMacro),
    PEDIDO(frmCadLayoutMacro, getLayoutMacro),
    PEDIDO(frmCadLayoutMacro, getDetalhesLayoutMacro),
    PEDIDO(frmCadLayoutMacro, excluirLayoutMacro),
    PEDIDO(frmCadLayoutMacro, embarcarLayoutMacro),
    PEDIDO(frmCadLayoutMacro, desembarcarLayoutMacro),
    LIGACAO("frmMain::enviarFormularioVLQR -> tcpClient::enviarFormularioVLQR", o.janela,
            &frmMain::enviarFormularioVLQR, o.principal, &tcpClient::enviarFormularioVLQR),
    LIGACAO("frmMain::enviarFormularioAvl -> tcpClient::enviarFormularioAvl", o.janela,
            &frmMain::enviarFormularioAvl, o.principal, &tcpClient::enviarFormularioAvl),
    LIGACAO("frmMain::enviarFormularioMacroKb70 -> tcpClient::enviarFormularioMacroKb70", o.janela,
            &frmMain::enviarFormularioMacroKb70, o.principal,
            &tcpClient::enviarFormularioMacroKb70),
    LIGACAO("frmMain::getMacroKb70Atual -> tcpClient::getMacroKb70Atual", o.janela,
            &frmMain::getMacroKb70Atual, o.principal, &tcpClient::getMacroKb70Atual),
    LIGACAO("frmMain::logDesconexao -> tcpClient::logDesconexao", o.janela, &frmMain::logDesconexao,
            o.principal, &tcpClient::logDesconexao),
    LIGACAO("frmMain::registraLogout -> tcpClient::registraLogout", o.janela,
            &frmMain::registraLogout, o.principal, &tcpClient::registraLogout),
    PEDIDO(frmCadLayoutAvl, insLayoutAvl),
    PEDIDO(frmCadLayoutAvl, getLayoutAvl),
    PEDIDO(frmCadLayoutAvl, getDetalheLayoutAvl),
    PEDIDO(frmCadLayoutAvl, delLayoutAvl),
    PEDIDO(frmCadLayoutAvl, embarcarLayoutAvl),
    PEDIDO(frmCadLayoutAvl, desembarcarLayoutAvl),
    PEDIDO(frmConfig, getConfTempoExp),
    PEDIDO(frmConfig, setConfTempoExp),
    PEDIDO(frmConfig, setPermissaoEspecial),
    PEDIDO(frmConfig, enviarRastreabilidade),
    PEDIDO(frmConfig, getPerfilRestricao),
    PEDIDO(frmConfig, getIpsRestricao),
    PEDIDO(frmConfig, getLoginsRestricao),
    PEDIDO(frmConfig, insertUpdatePerfilRestracaoIP),
    PEDIDO(frmConfig, setLoginsRestricao),
    PEDIDO(frmConfig, removePerfilRestricao),
    PEDIDO(frmCadGrupoComando, inserirGrupoComando),
    PEDIDO(frmCadGrupoComando, getGrupoComando),
    PEDIDO(frmCadGrupoComando, excluirGrupoComando),
    PEDIDO(frmCadGrupoComando, aplicarGrupoComando),
    PEDIDO(frmCadGrupoComando, getAcaoEmbarcada),
    PEDIDO(frmCadMacroKb70, insMacroKb70),
    PEDIDO(frmCadMacroKb70, getMacroKb70),
    PEDIDO(frmCadMacroKb70, delMacroKb70),
    PEDIDO(frmCadMacroKb70, getDetalheMacroKb70),
    PEDIDO(frmCadTipoMacroKb70, getMacroKb70),
    PEDIDO(frmCadTipoMacroKb70, getTiposTempoDirecao),
    PEDIDO(frmCadTipoMacroKb70, setTipoTempoDirecaoMacroKb70),
    PEDIDO(frmCadTipoMacroKb70, getSequenciaMacroKb70),
    PEDIDO(frmCadLayoutMacroKb70, getMotoristasEmbarcados),
    PEDIDO(frmCadLayoutMacroKb70, insLayoutKb70),
    PEDIDO(frmCadLayoutMacroKb70, delLayoutKb70),
    PEDIDO(frmCadLayoutMacroKb70, blockLayoutKB70),
    PEDIDO(frmCadLayoutMacroKb70, getLayoutKb70),
    PEDIDO(frmCadLayoutMacroKb70, getDetalheLayoutKb70),
    PEDIDO(frmCadLayoutMacroKb70, embarcarLayoutKb70),
    PEDIDO(frmCadLayoutMacroKb70, desembarcarLayoutKb70),
    PEDIDO(frmVeiculo, senhaOffline),
    PEDIDO(frmVeiculo, getDispositivosInibidos),
    PEDIDO(frmVeiculo, getMotorista),
    PEDIDO(frmVeiculo, atualizarOcorrencias),
    PEDIDO(frmVeiculo, getOcorrenciasPendentes),
    PEDIDO(frmVeiculo, getOcoPendVeiooid),
    PEDIDO(frmVeiculo, inserirPontoRefEvento),
    PEDIDO(frmVeiculo, textoLivreTeclado),
    PEDIDO(frmVeiculo, atuPanicoTeste),
    PEDIDO(frmVeiculo, decodificaSenha),
    PEDIDO(frmVeiculo, getContraSenhaKRV410),
    PEDIDO(frmVeiculo, getSenhaMotoPadrao),
    PEDIDO(frmVeiculo, decodificaSenhaPWX7),
    PEDIDO(frmVeiculo, decodificaSenhaTRAKON),
    PEDIDO(frmVeiculo, gerarContraSenhaTRAKON),
    PEDIDO(frmVeiculo, decodificaSenhaHZL745),
    PEDIDO(frmVeiculo, gerarContraSenhaHZL745),
    PEDIDO(frmCadEventoKRV410, inserirEventoKRV410),
    PEDIDO(frmCadEventoKRV410, excluirEventoKRV410),
    PEDIDO(frmCadEventoKRV410, atualizarEventoKRV410),
    PEDIDO(frmCadEventoKRV410, associarEventoVeiculosKRV410),
    PEDIDO(frmCadEventoKRV410, getMensagensKB70),
    PEDIDO(frmCadEventoKRV410, getEventosEntidadeKRV410),
    PEDIDO(frmCadEventoKRV410, getLayoutAcaoEmbarcadaKRV410),
    PEDIDO(frmCadEventoKRV410, getAssociacaoEventoVeiculoKRV410),
    PEDIDO(frmCadEventoKRV410, getPontosReferenciaEmbarcadosQzt),
    PEDIDO(frmRelatorioImagens, getUltimaImagem),
    PEDIDO(frmRelatorioImagens, getListaPosImagem),
    PEDIDO(frmRelatorioImagens, getPontoReferencia),
    PEDIDO(frmRelatorioImagens, requisitarImagem),
    PEDIDO(frmRelatorioAcaoEmbarcadaQzt, getAcaoEmbarcadaAtualKRV410),
    PEDIDO(frmEmbarqueMultiplosMotoristas, getMotoristas),
    PEDIDO(frmEmbarqueMultiplosMotoristas, getMotoristasEmbarcados),
    PEDIDO(frmEmbarqueMultiplosMotoristas, associarMotoristasVeiculo),
    PEDIDO(frmEmbarqueMultiplosMotoristas, desassociarMotoristasVeiculo),
    PEDIDO(frmCadAcaoEmbarcadaKRV410, insAcaoEmbarcadaKRV410),
    PEDIDO(frmCadAcaoEmbarcadaKRV410, excluirAcaoEmbarcadaKRV410),
    PEDIDO(frmCadAcaoEmbarcadaKRV410, getAcaoEmbarcadaKRV410),
    PEDIDO(frmCadAcaoEmbarcadaKRV410, getAcaoEmbarcadaDetalheKRV410),
    PEDIDO(frmCadAcaoEmbarcadaKRV410, getMacroKb70),
    PEDIDO(frmCadAcaoEmbarcadaKRV410, getMotoristas),
    PEDIDO(frmCadAcaoEmbarcadaKRV410, getAreasQzt),
    PEDIDO(frmCadAcaoEmbarcadaKRV410, getPontosReferencia),
    PEDIDO(frmCadAcaoEmbarcadaKRV410, getLayoutsGrupoPonto),
    PEDIDO(frmCadAcaoEmbarcadaKRV410, getLayoutKb70),
    PEDIDO(frmCadAcaoEmbarcadaKRV410, getMensagemAudioQzt),
    PEDIDO(frmCadAcaoEmbarcadaDetalheKRV410, getDetalheLayoutKb70),
    PEDIDO(frmCadAcaoEmbarcadaDetalheKRV410, getConfigGrupoPonto),
    PEDIDO(frmCadLayoutAcaoEmbarcadaKRV410, getMotoristasEmbarcados),
    PEDIDO(frmCadLayoutAcaoEmbarcadaKRV410, getAcaoEmbarcadaKRV410),
    PEDIDO(frmCadLayoutAcaoEmbarcadaKRV410, embarcarLayoutAcaoEmbarcadaKRV410),
    PEDIDO(frmCadLayoutAcaoEmbarcadaKRV410, desembarcarLayoutAcaoEmbarcadaKRV410),
    PEDIDO(frmCadLayoutAcaoEmbarcadaKRV410, insLayoutAcaoEmbarcadaKRV410),
    PEDIDO(frmCadLayoutAcaoEmbarcadaKRV410, excluirLayoutAcaoEmbarcadaKRV410),
    PEDIDO(frmCadLayoutAcaoEmbarcadaKRV410, getLayoutAcaoEmbarcadaKRV410),
    PEDIDO(frmCadLayoutAcaoEmbarcadaKRV410, getLayoutAcaoEmbarcadaDetalheKRV410),
    PEDIDO(frmConfigGrupoPonto, getConfigGrupoPonto),
    PEDIDO(frmConfigGrupoPonto, insConfigGrupoPonto),
    PEDIDO(frmLayoutPonto, getPontosReferencia),
    PEDIDO(frmLayoutPonto, getGrupo),
    PEDIDO(frmLayoutPonto, getConfigGrupoPonto),
    PEDIDO(frmLayoutPonto, getPontosGrupo),
    PEDIDO(frmLayoutPonto, getLayoutsGrupoPonto),
    PEDIDO(frmLayoutPonto, insLayoutGrupoPonto),
    PEDIDO(frmLayoutPonto, getDetalheLayoutGrupoPonto),
    PEDIDO(frmLayoutPonto, excluirLayoutGrupoPonto),
    PEDIDO(frmLayoutPonto, embarcarLayoutGrupoPonto),
    PEDIDO(frmLayoutPonto, desembarcarLayoutGrupoPonto),
    PEDIDO(frmCadAreaQzt, getAreasQzt),
    PEDIDO(frmCadAreaQzt, excluirAreaQzt),
    PEDIDO(frmCadGrupoAreasQZT, getAreasQzt),
    PEDIDO(frmCadGrupoAreasQZT, getGrupoAreasQzt),
    PEDIDO(frmCadGrupoAreasQZT, inserirGrupoAreasQzt),
    PEDIDO(frmCadGrupoAreasQZT, getAreasQztGrupo),
    PEDIDO(frmCadGrupoAreasQZT, excluirGrupoAreasQzt),
    PEDIDO(frmCadGrupoAreasQZT, embarcarGrupoAreasQzt),
    PEDIDO(frmCadGrupoAreasQZT, desembarcarGrupoAreasQZT),
    PEDIDO(frmCadGrpMotorista, getGrupoMotoristas),
    PEDIDO(frmCadMotorista, getFiliais),
    PEDIDO(frmCadMotorista, getMotoristas),
    PEDIDO(frmCadMotorista, getGrupoMotoristas),
    PEDIDO(frmCadMotorista, getListaMotoristas),
    PEDIDO(frmCadMotorista, inserirAtualizarMotorista),
    PEDIDO(frmCadMotorista, getDetalheMotorista),
    PEDIDO(frmCadMotorista, excluirCadastroMotorista),
    PEDIDO(frmCadMotorista, exibirSenhaMotorista),
    PEDIDO(frmCadSequenciaMacroKb70, uploadSequenciaMacroKb70),
    PEDIDO(frmCadSequenciaMacroKb70, getSequenciaMacroKb70),
    PEDIDO(frmCadSequenciaMacroKb70, getDetalheSequenciaMacroKb70),
    PEDIDO(frmCadSequenciaMacroKb70, excluirSequenciaMacroKb70),
    PEDIDO(frmCadSequenciaMacroKb70, embarcarSequenciaMacroKb70),
    PEDIDO(frmCadSequenciaMacroKb70, desembarcarSequenciaMacroKb70),
    PEDIDO(frmCadSequenciaPontos, embarcarSequenciaPontosQzt),
    PEDIDO(frmCadSequenciaPontos, getLayoutsGrupoPonto),
    PEDIDO(frmConfigGrupoAreasQzt, getConfigGrupoAreasQzt),
    PEDIDO(frmConfigGrupoAreasQzt, insConfigGrupoAreasQzt),
    PEDIDO(frmLayoutAreasQzt, getAreasQzt),
    PEDIDO(frmLayoutAreasQzt, getGrupoAreasQzt),
    PEDIDO(frmLayoutAreasQzt, getConfigGrupoAreasQzt),
    PEDIDO(frmLayoutAreasQzt, getLayoutsGrupoAreasQzt),
    PEDIDO(frmLayoutAreasQzt, getDetalheLayoutGrupoAreasQzt),
    PEDIDO(frmLayoutAreasQzt, excluirLayoutGrupoAreasQzt),
    PEDIDO(frmLayoutAreasQzt, insLayoutGrupoAreasQzt),
    PEDIDO(frmLayoutAreasQzt, embarcarLayoutGrupoAreasQzt),
    PEDIDO(frmLayoutAreasQzt, desembarcarLayoutGrupoAreasQzt),
    PEDIDO(frmLayoutAreasQzt, getAreasQztGrupo),
    PEDIDO(frmConfigurarIconeVeiculo, configurarCorIconeVeiculos),
    PEDIDO(frmLog, getLogins),
    PEDIDO(frmLog, getAcaoEmbarcadaKRV410),
    PEDIDO(frmCadEventoDlx, inserirEventoDlx),
    PEDIDO(frmCadEventoDlx, atualizarEventoDlx),
    PEDIDO(frmCadEventoDlx, associarEventoVeiculosDlx),
    PEDIDO(frmCadEventoDlx, getAssociacaoEventoVeiculoDlx),
    PEDIDO(frmCadEventoDlx, getEventosEntidadeDlx),
    PEDIDO(frmCadEventoQuirandela, inserirEventoQuirandela),
    PEDIDO(frmCadEventoQuirandela, atualizarEventoQuirandela),
    PEDIDO(frmCadEventoQuirandela, associarEventoVeiculosQuirandela),
    PEDIDO(frmCadEventoQuirandela, getAssociacaoEventoVeiculoQuirandela),
    PEDIDO(frmCadEventoQuirandela, getEventosEntidadeQuirandela),
    PEDIDO(frmCadEventoBramolixLight, inserirEventoBramolixLight),
    PEDIDO(frmCadEventoBramolixLight, atualizarEventoBramolixLight),
    PEDIDO(frmCadEventoBramolixLight, associarEventoVeiculosBramolixLight),
    PEDIDO(frmCadEventoBramolixLight, getAssociacaoEventoVeiculoBramolixLight),
    PEDIDO(frmCadEventoBramolixLight, getEventosEntidadeBramolixLight),
    PEDIDO(frmCadEventoMotos, inserirEventoMotos),
    PEDIDO(frmCadEventoMotos, atualizarEventoMotos),
    PEDIDO(frmCadEventoMotos, associarEventoVeiculosMotos),
    PEDIDO(frmCadEventoMotos, getAssociacaoEventoVeiculoMotos),
    PEDIDO(frmCadEventoMotos, getEventosEntidadeMotos),
    LIGACAO("frmRotogramaFalado::embarqueRotograma -> tcpClient::embarqueLayoutRotograma",
            o.obj<frmRotogramaFalado>(), &frmRotogramaFalado::embarqueRotograma, o.principal,
            &tcpClient::embarqueLayoutRotograma),
    LIGACAO("sMapa::inserirRota -> tcpClient::inserirRota2", o.obj<sMapa>(), &sMapa::inserirRota,
            o.principal, &tcpClient::inserirRota2),
    LIGACAO("frmCadRota::inserirRota -> tcpClient::inserirRota2", o.obj<frmCadRota>(),
            &frmCadRota::inserirRota, o.principal, &tcpClient::inserirRota2),
    LIGACAO("sMapa::atualizarRota -> tcpClient::atualizarRota2", o.obj<sMapa>(),
            &sMapa::atualizarRota, o.principal, &tcpClient::atualizarRota2),
    LIGACAO("frmCadEventoKRV410::getAreasKRV410 -> tcpClient::getAreas",
            o.obj<frmCadEventoKRV410>(), &frmCadEventoKRV410::getAreasKRV410, o.principal,
            &tcpClient::getAreas),
    LIGACAO("frmCadEventoKRV410::getPontosReferenciaKRV410 -> tcpClient::getPontosReferencia",
            o.obj<frmCadEventoKRV410>(), &frmCadEventoKRV410::getPontosReferenciaKRV410,
            o.principal, &tcpClient::getPontosReferencia),
    LIGACAO("frmCadEventoKRV410::getGrupoComandoKRV410 -> tcpClient::getGrupoComando",
            o.obj<frmCadEventoKRV410>(), &frmCadEventoKRV410::getGrupoComandoKRV410, o.principal,
            &tcpClient::getGrupoComando),
    LIGACAO("frmCadEventoDlx::excluirEventoDlx -> tcpClient::excluirEvento",
            o.obj<frmCadEventoDlx>(), &frmCadEventoDlx::excluirEventoDlx, o.principal,
            &tcpClient::excluirEvento),
    LIGACAO("frmCadEventoQuirandela::excluirEventoQuirandela -> tcpClient::excluirEvento",
            o.obj<frmCadEventoQuirandela>(), &frmCadEventoQuirandela::excluirEventoQuirandela,
            o.principal, &tcpClient::excluirEvento),
    LIGACAO("frmCadEventoBramolixLight::excluirEventoBramolixLight -> tcpClient::excluirEvento",
            o.obj<frmCadEventoBramolixLight>(),
            &frmCadEventoBramolixLight::excluirEventoBramolixLight, o.principal,
            &tcpClient::excluirEvento),
    LIGACAO("frmCadEventoKorvanCaminhoneiro::excluirEventoKorvanCaminhoneiro -> "
            "tcpClient::excluirEvento",
            o.obj<frmCadEventoKorvanCaminhoneiro>(),
            &frmCadEventoKorvanCaminhoneiro::excluirEventoKorvanCaminhoneiro, o.principal,
            &tcpClient::excluirEvento),
    LIGACAO("frmCadEventoMotos::excluirEventoMotos -> tcpClient::excluirEvento",
            o.obj<frmCadEventoMotos>(), &frmCadEventoMotos::excluirEventoMotos, o.principal,
            &tcpClient::excluirEvento),
    LIGACAO("frmMain::sgnKeepAlive -> tcpClient::keepAlive", o.janela, &frmMain::sgnKeepAlive,
            o.principal, &tcpClient::keepAlive),
    PEDIDO(comandos, getNotificacaoKorvanNaoConcluidas),
    LIGACAO("cliConf::enviarRastreabilidade -> tcpClient::enviarRastreabilidade", o.conf,
            &cliConf::enviarRastreabilidade, o.principal, &tcpClient::enviarRastreabilidade),
    LIGACAO("cliConf::sigGetDispositivosInibidos -> tcpClient::getDispositivosInibidos", o.conf,
            &cliConf::sigGetDispositivosInibidos, o.principal, &tcpClient::getDispositivosInibidos),
    LIGACAO("cliConf::sigGetTokenVideoOcorrencia -> tcpClient::getTokenVideoOcorrencia", o.conf,
            &cliConf::sigGetTokenVideoOcorrencia, o.principal, &tcpClient::getTokenVideoOcorrencia),
    LIGACAO("cliConf::excluirGrupoMotorista -> tcpClient::excluirGrupoMotorista", o.conf,
            &cliConf::excluirGrupoMotorista, o.principal, &tcpClient::excluirGrupoMotorista),
    LIGACAO("cliConf::salvarEditarGrupoMotorista -> tcpClient::salvarEditarGrupoMotorista", o.conf,
            &cliConf::salvarEditarGrupoMotorista, o.principal,
            &tcpClient::salvarEditarGrupoMotorista),
    LIGACAO("cliConf::getMotoristaGrupo -> tcpClient::getMotoristaGrupo", o.conf,
            &cliConf::getMotoristaGrupo, o.principal, &tcpClient::getMotoristaGrupo),
    LIGACAO("cliConf::getLogins -> tcpClient::getLogins", o.conf,
            QOverload<QObject *>::of(&cliConf::getLogins), o.principal, &tcpClient::getLogins),
    LIGACAO("cliConf::carregarGrupoVeiculos -> tcpClient::carregarGrupoVeiculos", o.conf,
            &cliConf::carregarGrupoVeiculos, o.principal, &tcpClient::carregarGrupoVeiculos),
};

// Answer and event wiring: answers, notices of the connections and
// announcements of the session model.
const std::vector<Linha> RESPOSTAS = {
    RESPOSTA(frmCadRotaEmbarcada, getRotasEmbarcadasOk),
    RESPOSTA(frmCadRotaEmbarcada, delRotasEmbarcadasOk),
    RESPOSTA(frmCadRotaEmbarcada, embarcarRotaOk),
    RESPOSTA(frmCadRotaEmbarcada, desembarcarRotaOk),
    RESPOSTA(FrmCadAreaOnline, getPontosAreaOk),
    RESPOSTA(FrmCadAreaOnline, getRotogramaEmbarqueOk),
    RESPOSTA(FrmCadAreaOnline, getAreasQztOk),
    RESPOSTA(FrmCadAreaOnline, getAreasOk),
    RESPOSTA(FrmCadAreaOnline, getAreaCircularOk),
    RESPOSTA(FrmCadAreaOnline, autenticacaoAreaOnlineOk),
    RESPOSTA(frmRotogramaFalado, iuLayoutRotogramaOk),
    RESPOSTA(frmRotogramaFalado, getPontosAreasRotogramaOk),
    RESPOSTA(frmRotogramaFalado, getAreasQztOk),
    RESPOSTA(frmRotogramaFalado, getPontosReferenciaOk),
    RESPOSTA(frmRotogramaFalado, comandoAceito),
    RESPOSTA(frmRotogramaFalado, getAreaSetasOK),
    RESPOSTA(frmRotogramaFalado, getAreasOk),
    RESPOSTA(frmRotogramaFalado, getAreaCircularOk),
    RESPOSTA(frmRotogramaFalado, autenticacaoAreaSetasOk),
    RESPOSTA(frmNotificacaoKorvan, insereNotificacaoKorvan),
    RESPOSTA(frmNotificacaoKorvan, insereNotificacoesKorvan),
    RESPOSTA(frmNotificacaoKorvan, removeNotificacaoKorvan),
    RESPOSTA(frmNotificacaoKorvan, getNotificacaoKorvanOk),
    RESPOSTA(tabelaMonitor, enableUpdateGrid),
    RESPOSTA(tabelaMonitor, disableUpdateGrid),
    RESPOSTA(tabelaMonitor, getGrupoOk),
    RESPOSTA(tabelaMonitor, getRotasOk),
    RESPOSTA(tabelaMonitor, getPontoReferenciaOk),
    RESPOSTA(tabelaMonitor, getSequenciaMacroKb70Ok),
    RESPOSTA(tabelaMonitor, reportOk),
    RESPOSTA(tabelaMonitor, getLayoutGruposPontoAtualOk),
    RESPOSTA(tabelaMonitor, getMotoristasEmbarcadosOk),
    RESPOSTA(sMapa, carregarRelatorioPosicoes),
    RESPOSTA(sMapa, getAreaMinimaOk),
    RESPOSTA(sMapa, getPontosRotaOk),
    RESPOSTA(sMapa, getPontosAreaOk),
    RESPOSTA(sMapa, reportOk),
    RESPOSTA(sMapa, getMapaImagemOk),
    RESPOSTA(frmCadRota, getRotasOk),
    RESPOSTA(frmCadArea, getAreasOk),
    RESPOSTA(frmCadPontoReferencia, getPontosReferenciaOk),
    RESPOSTA(frmCadEvento, getAssociacaoEventoVeiculoOk),
    RESPOSTA(frmCadLayoutTeclado, getDetalhesLayoutTecladoOk),
    RESPOSTA(frmCadLayoutTeclado, getLayoutTecladoOk),
    RESPOSTA(frmCadLayoutTeclado, atualizarLayoutTecladoOk),
    RESPOSTA(frmCadTecladoPWX7, excluirLayoutPWX7Ok),
    RESPOSTA(frmCadTecladoPWX7, atualizarTecladoPWX7Ok),
    RESPOSTA(frmCadTecladoPWX7, getLayoutPWX7Ok),
    RESPOSTA(frmCadTecladoPWX7, buscarVeiculosEmbarcadosPWX7Ok),
    LIGACAO("comandos::getDetalhesLayoutPWX7Ok -> frmCadTecladoPWX7::getDetalhesLayoutPWX7Ok",
            o.obj<comandos>(),
            (QOverload<uint16_t, QStringList, QStringList, QStringList>::of(
                &comandos::getDetalhesLayoutPWX7Ok)),
            o.obj<frmCadTecladoPWX7>(), &frmCadTecladoPWX7::getDetalhesLayoutPWX7Ok),
    RESPOSTA(frmCadEventoKorvanCaminhoneiro, getLayoutPWX7Ok),
    RESPOSTA(frmCadEventoKorvanCaminhoneiro, getAssociacaoEventoVeiculoKorvanCaminhoneiroOk),
    RESPOSTA(frmCadGrupo, getPontosGrupoOk),
    RESPOSTA(frmCadGrupo, getGrupoOk),
    RESPOSTA(frmCadGrupo, inserirGrupoOk),
    RESPOSTA(frmCadGrupo, embarcarGrupoPontosMultiOk),
    RESPOSTA(frmCadGrupo, desembarcarGrupoPontosMultiOk),
    RESPOSTA(frmCadLogin, getLoginsOk),
    RESPOSTA(frmCadLogin, getAssociacaoLoginVeiculoOk),
    RESPOSTA(frmCadLogin, carregarFilhosGruposVeiculosOk),
    RESPOSTA(frmCadLogin, carregarGrupoVeiculosLoginOk),
    RESPOSTA(frmCadLogin, carregarGrupoVeiculosSelecionadosLoginOk),
    RESPOSTA(frmCadGrupoVeiculos, carregarGrupoVeiculosOk),
    RESPOSTA(frmCadGrupoVeiculos, carregarVeiculosGruposVeiculosOk),
    RESPOSTA(frmCadGrupoVeiculos, carregarVeiculosGruposVeiculosSelecionadosOk),
    RESPOSTA(frmCadGrupoVeiculos, checkloginsOk),
    RESPOSTA(frmCadAcaoEmbarcada, getAcaoEmbarcadaOk),
    RESPOSTA(frmCadAcaoEmbarcada, getAcaoEmbarcadaDetalheOk),
    RESPOSTA(frmCadAcaoEmbarcada, insAcaoEmbarcadaOk),
    RESPOSTA(frmCadAcaoEmbarcada, excluirAcaoEmbarcadaOk),
    RESPOSTA(frmCancelarComando, getComandosPendentesOk),
    RESPOSTA(frmCancelarComando, cancelarComandoOk),
    RESPOSTA(frmCadLayoutMacro, insLayoutMacroOk),
    RESPOSTA(frmCadLayoutMacro, getLayoutMacroOk),
    RESPOSTA(frmCadLayoutMacro, getLayoutMacroDetalheOk),
    RESPOSTA(frmLocalizarEndereco, reportOk),
    RESPOSTA(frmLocalizarEndereco, getMapaEnderecoOk),
    RESPOSTA(frmCadLayoutAvl, insLayoutAvlOk),
    RESPOSTA(frmCadLayoutAvl, getLayoutAvlOk),
    RESPOSTA(frmCadLayoutAvl, getDetalheLayoutAvlOk),
    RESPOSTA(frmConfig, getConfTempoExpOk),
    RESPOSTA(frmConfig, getPerfilRestricaoOk),
    RESPOSTA(frmConfig, getIpsRestricaoOk),
    RESPOSTA(frmConfig, getLoginsRestricaoOk),
    RESPOSTA(frmCadGrupoComando, inserirGrupoComandoOk),
    RESPOSTA(frmCadGrupoComando, getGrupoComandoOk),
    RESPOSTA(frmCadMacroKb70, insMacroKb70Ok),
    RESPOSTA(frmCadMacroKb70, getMacroKb70Ok),
    RESPOSTA(frmCadMacroKb70, delMacroOk),
    RESPOSTA(frmCadMacroKb70, getDetalheMacroKb70Ok),
    RESPOSTA(frmCadTipoMacroKb70, getMacroKb70Ok),
    RESPOSTA(frmCadTipoMacroKb70, getTiposTempoDirecaoOk),
    RESPOSTA(frmCadTipoMacroKb70, comandoAceito),
    RESPOSTA(frmCadLayoutMacroKb70, getMotoristasEmbarcadosOk),
    RESPOSTA(frmCadLayoutMacroKb70, insLayoutKb70Ok),
    RESPOSTA(frmCadLayoutMacroKb70, blockLayoutKb70Ok),
    RESPOSTA(frmCadLayoutMacroKb70, getLayoutKb70Ok),
    RESPOSTA(frmCadLayoutMacroKb70, getDetalheLayoutKb70Ok),
    RESPOSTA(frmVeiculo, senhaOfflineOk),
    RESPOSTA(frmVeiculo, getDispositivosInibidosOk),
    RESPOSTA(frmVeiculo, getMapaImagemOk),
    RESPOSTA(frmVeiculo, reportOk),
    RESPOSTA(frmVeiculo, getMotoristaOk),
    RESPOSTA(frmVeiculo, requestUpdateOccurrences),
    RESPOSTA(frmVeiculo, decodificaSenhaOk),
    RESPOSTA(frmVeiculo, contraSenhaOk),
    RESPOSTA(frmVeiculo, getSenhaMotoristaPadraoOk),
    RESPOSTA(frmVeiculo, decodificaSenhaPWX7Ok),
    RESPOSTA(frmVeiculo, decodificaSenhaTRAKONOk),
    RESPOSTA(frmVeiculo, gerarContraSenhaTRAKONOk),
    RESPOSTA(frmVeiculo, decodificaSenhaHZL745Ok),
    RESPOSTA(frmVeiculo, gerarContraSenhaHZL745Ok),
    RESPOSTA(frmCadEventoKRV410, getAssociacaoEventoVeiculoKRV410Ok),
    RESPOSTA(frmRelatorioImagens, getUltimaImagemOk),
    RESPOSTA(frmRelatorioImagens, getListaPosImagemOk),
    RESPOSTA(frmRelatorioImagens, getPontoReferenciaOk),
    RESPOSTA(frmRelatorioImagens, requisistarImagemOk),
    LIGACAO("comandos::getAcaoEmbarcadaAtualKRV410Ok -> "
            "frmRelatorioAcaoEmbarcadaQzt::getAcaoEmbarcadaAtualKRV410Ok",
            o.obj<comandos>(),
            (QOverload<uint16_t, QString>::of(&comandos::getAcaoEmbarcadaAtualKRV410Ok)),
            o.obj<frmRelatorioAcaoEmbarcadaQzt>(),
            &frmRelatorioAcaoEmbarcadaQzt::getAcaoEmbarcadaAtualKRV410Ok),
    RESPOSTA(frmEmbarqueMultiplosMotoristas, getMotoristasOk),
    RESPOSTA(frmEmbarqueMultiplosMotoristas, getMotoristasEmbarcadosOk),
    RESPOSTA(frmEmbarqueMultiplosMotoristas, comandoAceitoEmbarqueMotoristaMultiplo),
    RESPOSTA(frmCadAcaoEmbarcadaKRV410, insAcaoEmbarcadaKRV410Ok),
    RESPOSTA(frmCadAcaoEmbarcadaKRV410, getAcaoEmbarcadaKRV410Ok),
    RESPOSTA(frmCadAcaoEmbarcadaKRV410, getAcaoEmbarcadaDetalheKRV410Ok),
    RESPOSTA(frmCadAcaoEmbarcadaKRV410, getMacroKb70Ok),
    RESPOSTA(frmCadAcaoEmbarcadaKRV410, getMotoristasOk),
    RESPOSTA(frmCadAcaoEmbarcadaKRV410, getAreasQztOk),
    RESPOSTA(frmCadAcaoEmbarcadaKRV410, getLayoutsGrupoPontoOk),
    RESPOSTA(frmCadAcaoEmbarcadaKRV410, getLayoutKb70Ok),
    RESPOSTA(frmCadAcaoEmbarcadaDetalheKRV410, getDetalheLayoutKb70Ok),
    RESPOSTA(frmCadAcaoEmbarcadaDetalheKRV410, getConfigGrupoPontoOk),
    RESPOSTA(frmCadLayoutAcaoEmbarcadaKRV410, getMotoristasEmbarcadosOk),
    RESPOSTA(frmCadLayoutAcaoEmbarcadaKRV410, getAcaoEmbarcadaKRV410Ok),
    RESPOSTA(frmCadLayoutAcaoEmbarcadaKRV410, getLayoutAcaoEmbarcadaKRV410Ok),
    RESPOSTA(frmCadLayoutAcaoEmbarcadaKRV410, getLayoutAcaoEmbarcadaDetalheKRV410Ok),
    RESPOSTA(frmConfigGrupoPonto, getConfigGrupoPontoOk),
    RESPOSTA(frmLayoutPonto, getGrupoOk),
    RESPOSTA(frmLayoutPonto, getConfigGrupoPontoOk),
    RESPOSTA(frmLayoutPonto, getPontosGrupoOk),
    RESPOSTA(frmLayoutPonto, getLayoutsGrupoPontoOk),
    RESPOSTA(frmLayoutPonto, getDetalheLayoutGrupoPontoOk),
    RESPOSTA(frmCadAreaQzt, getAreasQztOk),
    RESPOSTA(frmCadGrupoAreasQZT, getGrupoAreasQztOk),
    RESPOSTA(frmCadGrupoAreasQZT, getAreasQztGrupoOk),
    RESPOSTA(frmCadGrupoAreasQZT, inserirGrupoAreasQztOk),
    RESPOSTA(frmCadSequenciaMacroKb70, uploadSequenciaMacroKb70Ok),
    RESPOSTA(frmCadSequenciaMacroKb70, getSequenciaMacroKb70Ok),
    RESPOSTA(frmCadSequenciaMacroKb70, getDetalheSequenciaMacroKb70Ok),
    RESPOSTA(frmCadSequenciaMacroKb70, embarcarSequenciaMacroKb70Ok),
    RESPOSTA(frmCadSequenciaMacroKb70, desembarcarSequenciaMacroKb70Ok),
    RESPOSTA(frmCadSequenciaPontos, embarcarSequenciaPontosQztOk),
    RESPOSTA(frmCadSequenciaPontos, getLayoutsGrupoPontoOk),
    RESPOSTA(frmCadMotorista, getListaMotoristasOk),
    RESPOSTA(frmCadMotorista, inserirAtualizarMotoristaOk),
    RESPOSTA(frmCadMotorista, getDetalheMotoristaOk),
    RESPOSTA(frmConfigGrupoAreasQzt, getConfigGrupoAreasQztOk),
    RESPOSTA(frmLayoutAreasQzt, getConfigGrupoAreasQztOk),
    RESPOSTA(frmLayoutAreasQzt, getLayoutsGrupoAreasQztOk),
    RESPOSTA(frmLayoutAreasQzt, getDetalheLayoutGrupoAreasQztOk),
    RESPOSTA(frmLayoutAreasQzt, getGrupoAreasQztOk),
    RESPOSTA(frmLayoutAreasQzt, getAreasQztGrupoOk),
    RESPOSTA(frmConfigurarIconeVeiculo, configurarCorIconeVeiculosOk),
    RESPOSTA(frmLog, getLoginsOk),
    RESPOSTA(frmLog, getAcaoEmbarcadaKRV410Ok),
    RESPOSTA(frmLog, reportOk),
    RESPOSTA(frmCadEventoDlx, getAssociacaoEventoVeiculoDlxOk),
    RESPOSTA(frmCadEventoQuirandela, getAssociacaoEventoVeiculoQuirandelaOk),
    RESPOSTA(frmCadEventoBramolixLight, getAssociacaoEventoVeiculoBramolixLightOk),
    RESPOSTA(frmCadEventoMotos, getAssociacaoEventoVeiculoMotosOk),
    LIGACAO("comandos::getRotogramasOk -> frmRotogramaFalado::ackGetRotogramas", o.obj<comandos>(),
            &comandos::getRotogramasOk, o.obj<frmRotogramaFalado>(),
            &frmRotogramaFalado::ackGetRotogramas),
    LIGACAO("comandos::getMensagensRotogramasOk -> frmRotogramaFalado::ackGetMensagensRotogramas",
            o.obj<comandos>(), &comandos::getMensagensRotogramasOk, o.obj<frmRotogramaFalado>(),
            &frmRotogramaFalado::ackGetMensagensRotogramas),
    LIGACAO("comandos::getGruposRotogramaOk -> frmRotogramaFalado::ackGetGruposRotograma",
            o.obj<comandos>(), &comandos::getGruposRotogramaOk, o.obj<frmRotogramaFalado>(),
            &frmRotogramaFalado::ackGetGruposRotograma),
    LIGACAO("comandos::iuGrupoRotogramaOk -> frmRotogramaFalado::iuGrupoOk", o.obj<comandos>(),
            &comandos::iuGrupoRotogramaOk, o.obj<frmRotogramaFalado>(),
            &frmRotogramaFalado::iuGrupoOk),
    LIGACAO("comandos::inserirAreaOk -> sMapa::ocultarArea", o.obj<comandos>(),
            &comandos::inserirAreaOk, o.obj<sMapa>(), &sMapa::ocultarArea),
    LIGACAO("comandos::inserirPontoReferenciaOk -> sMapa::ocultarPontoReferencia",
            o.obj<comandos>(), &comandos::inserirPontoReferenciaOk, o.obj<sMapa>(),
            &sMapa::ocultarPontoReferencia),
    LIGACAO("comandos::getVeiculoObriFinanceiraOk -> "
            "frmVeiculo::atualizarAcessoriosObrigacaoFinanceira",
            o.obj<comandos>(), &comandos::getVeiculoObriFinanceiraOk, o.obj<frmVeiculo>(),
            &frmVeiculo::atualizarAcessoriosObrigacaoFinanceira),
    LIGACAO("comandos::sig_estadoVeiculoPanicoTeste -> frmVeiculo::slot_estadoVeiculoPanicoTeste",
            o.obj<comandos>(), &comandos::sig_estadoVeiculoPanicoTeste, o.obj<frmVeiculo>(),
            &frmVeiculo::slot_estadoVeiculoPanicoTeste),
    LIGACAO("comandos::inserirAtualizarAreasQztOk -> sMapa::ocultarAreaQzt", o.obj<comandos>(),
            &comandos::inserirAtualizarAreasQztOk, o.obj<sMapa>(), &sMapa::ocultarAreaQzt),
    LIGACAO("comandos::grupoMotoristaOk -> frmCadGrpMotorista::getListaGrpMotoristas",
            o.obj<comandos>(), &comandos::grupoMotoristaOk, o.obj<frmCadGrpMotorista>(),
            &frmCadGrpMotorista::getListaGrpMotoristas),
    LIGACAO("comandos::getLayoutRotogramaOK -> tabelaMonitor::getLayoutRotogramaOK",
            o.obj<comandos>(), &comandos::getLayoutRotogramaOK, o.obj<tabelaMonitor>(),
            &tabelaMonitor::getLayoutRotogramaOK),
    LIGACAO("comandos::getMensagensKB60Ok -> cliConf::getMensagensKB60Ok", o.obj<comandos>(),
            &comandos::getMensagensKB60Ok, o.conf, &cliConf::getMensagensKB60Ok),
    LIGACAO("comandos::getMensagensVLQROk -> cliConf::getMensagensVLQROk", o.obj<comandos>(),
            &comandos::getMensagensVLQROk, o.conf, &cliConf::getMensagensVLQROk),
    LIGACAO("comandos::inserirEventoOk -> cliConf::inserirEventoOk", o.obj<comandos>(),
            &comandos::inserirEventoOk, o.conf, &cliConf::inserirEventoOk),
    LIGACAO("comandos::excluirEventoOk -> cliConf::excluirEventoOk", o.obj<comandos>(),
            &comandos::excluirEventoOk, o.conf, &cliConf::excluirEventoOk),
    LIGACAO("comandos::atualizarEventoOk -> cliConf::atualizarEventoOk", o.obj<comandos>(),
            &comandos::atualizarEventoOk, o.conf, &cliConf::atualizarEventoOk),
    LIGACAO("comandos::associarEventoVeiculoOk -> cliConf::associarEventoVeiculoOk",
            o.obj<comandos>(), &comandos::associarEventoVeiculoOk, o.conf,
            &cliConf::associarEventoVeiculoOk),
    LIGACAO("comandos::getDispositivosInibidosOk -> cliConf::getDispositivosInibidosOk",
            o.obj<comandos>(), &comandos::getDispositivosInibidosOk, o.conf,
            &cliConf::getDispositivosInibidosOk),
    LIGACAO("comandos::getMensagensKB70Ok -> cliConf::getMensagensKB70Ok", o.obj<comandos>(),
            &comandos::getMensagensKB70Ok, o.conf, &cliConf::getMensagensKB70Ok),
    LIGACAO("comandos::getMotoristasOk -> cliConf::getMotoristasOk", o.obj<comandos>(),
            &comandos::getMotoristasOk, o.conf, &cliConf::getMotoristasOk),
    LIGACAO("comandos::getLoginsOk -> cliConf::emit_getLoginsOk", o.obj<comandos>(),
            &comandos::getLoginsOk, o.conf, &cliConf::emit_getLoginsOk),
    LIGACAO("comandos::carregarGrupoVeiculosOk -> cliConf::emit_carregarGrupoVeiculosOk",
            o.obj<comandos>(), &comandos::carregarGrupoVeiculosOk, o.conf,
            &cliConf::emit_carregarGrupoVeiculosOk),
    LIGACAO("comandos::inserirEventoQuirandelaOk -> cliConf::inserirEventoQuirandelaOk",
            o.obj<comandos>(), &comandos::inserirEventoQuirandelaOk, o.conf,
            &cliConf::inserirEventoQuirandelaOk),
    LIGACAO("comandos::excluirEventoQuirandelaOk -> cliConf::excluirEventoDlxOk", o.obj<comandos>(),
            &comandos::excluirEventoQuirandelaOk, o.conf, &cliConf::excluirEventoDlxOk),
    LIGACAO("comandos::atualizarEventoQuirandelaOk -> cliConf::atualizarEventoQuirandelaOk",
            o.obj<comandos>(), &comandos::atualizarEventoQuirandelaOk, o.conf,
            &cliConf::atualizarEventoQuirandelaOk),
    LIGACAO("comandos::associarEventoVeiculoQuirandelaOk -> cliConf::associarEventoVeiculoDlxOk",
            o.obj<comandos>(), &comandos::associarEventoVeiculoQuirandelaOk, o.conf,
            &cliConf::associarEventoVeiculoDlxOk),
    LIGACAO("comandos::excluirEventoDlxOk -> cliConf::excluirEventoDlxOk", o.obj<comandos>(),
            &comandos::excluirEventoDlxOk, o.conf, &cliConf::excluirEventoDlxOk),
    LIGACAO("comandos::inserirEventoBramolixLightOk -> cliConf::inserirEventoBramolixLightOk",
            o.obj<comandos>(), &comandos::inserirEventoBramolixLightOk, o.conf,
            &cliConf::inserirEventoBramolixLightOk),
    LIGACAO("comandos::excluirEventoBramolixLightOk -> cliConf::excluirEventoDlxOk",
            o.obj<comandos>(), &comandos::excluirEventoBramolixLightOk, o.conf,
            &cliConf::excluirEventoDlxOk),
    LIGACAO("comandos::atualizarEventoBramolixLightOk -> cliConf::atualizarEventoBramolixLightOk",
            o.obj<comandos>(), &comandos::atualizarEventoBramolixLightOk, o.conf,
            &cliConf::atualizarEventoBramolixLightOk),
    LIGACAO("comandos::associarEventoVeiculoBramolixLightOk -> cliConf::associarEventoVeiculoDlxOk",
            o.obj<comandos>(), &comandos::associarEventoVeiculoBramolixLightOk, o.conf,
            &cliConf::associarEventoVeiculoDlxOk),
    LIGACAO(
        "comandos::inserirEventoKorvanCaminhoneiroOk -> cliConf::inserirEventoKorvanCaminhoneiroOk",
        o.obj<comandos>(), &comandos::inserirEventoKorvanCaminhoneiroOk, o.conf,
        &cliConf::inserirEventoKorvanCaminhoneiroOk),
    LIGACAO("comandos::excluirEventoKorvanCaminhoneiroOk -> cliConf::excluirEventoDlxOk",
            o.obj<comandos>(), &comandos::excluirEventoKorvanCaminhoneiroOk, o.conf,
            &cliConf::excluirEventoDlxOk),
    LIGACAO("comandos::atualizarEventoKorvanCaminhoneiroOk -> "
            "cliConf::atualizarEventoKorvanCaminhoneiroOk",
            o.obj<comandos>(), &comandos::atualizarEventoKorvanCaminhoneiroOk, o.conf,
            &cliConf::atualizarEventoKorvanCaminhoneiroOk),
    LIGACAO("comandos::associarEventoVeiculoKorvanCaminhoneiroOk -> "
            "cliConf::associarEventoVeiculoDlxOk",
            o.obj<comandos>(), &comandos::associarEventoVeiculoKorvanCaminhoneiroOk, o.conf,
            &cliConf::associarEventoVeiculoDlxOk),
    LIGACAO("comandos::inserirEventoDlxOk -> cliConf::inserirEventoDlxOk", o.obj<comandos>(),
            &comandos::inserirEventoDlxOk, o.conf, &cliConf::inserirEventoDlxOk),
    LIGACAO("comandos::atualizarEventoDlxOk -> cliConf::atualizarEventoDlxOk", o.obj<comandos>(),
            &comandos::atualizarEventoDlxOk, o.conf, &cliConf::atualizarEventoDlxOk),
    LIGACAO("comandos::associarEventoVeiculoDlxOk -> cliConf::associarEventoVeiculoDlxOk",
            o.obj<comandos>(), &comandos::associarEventoVeiculoDlxOk, o.conf,
            &cliConf::associarEventoVeiculoDlxOk),
    LIGACAO("comandos::inserirEventoMotosOk -> cliConf::inserirEventoMotosOk", o.obj<comandos>(),
            &comandos::inserirEventoMotosOk, o.conf, &cliConf::inserirEventoMotosOk),
    LIGACAO("comandos::excluirEventoMotosOk -> cliConf::excluirEventoDlxOk", o.obj<comandos>(),
            &comandos::excluirEventoMotosOk, o.conf, &cliConf::excluirEventoDlxOk),
    LIGACAO("comandos::atualizarEventoMotosOk -> cliConf::atualizarEventoMotosOk",
            o.obj<comandos>(), &comandos::atualizarEventoMotosOk, o.conf,
            &cliConf::atualizarEventoMotosOk),
    LIGACAO("comandos::associarEventoVeiculoMotosOk -> cliConf::associarEventoVeiculoDlxOk",
            o.obj<comandos>(), &comandos::associarEventoVeiculoMotosOk, o.conf,
            &cliConf::associarEventoVeiculoDlxOk),
    LIGACAO("comandos::habilitarChat -> frmMain::habilitaChat", o.obj<comandos>(),
            &comandos::habilitarChat, o.janela, &frmMain::habilitaChat),
    LIGACAO("comandos::tratarConfiguracoesLogin -> frmMain::tratarConfiguracoesLogin",
            o.obj<comandos>(), &comandos::tratarConfiguracoesLogin, o.janela,
            &frmMain::tratarConfiguracoesLogin),
    LIGACAO("comandos::loginAceito -> frmMain::loginAceito", o.obj<comandos>(),
            &comandos::loginAceito, o.janela, &frmMain::loginAceito),
    LIGACAO("comandos::loginRecusado -> frmMain::loginRecusado", o.obj<comandos>(),
            &comandos::loginRecusado, o.janela, &frmMain::loginRecusado),
    LIGACAO("comandos::loginProgresso -> frmMain::loginProgresso", o.obj<comandos>(),
            &comandos::loginProgresso, o.janela, &frmMain::loginProgresso),
    LIGACAO("comandos::comandoRecusado -> frmMain::comandoRecusado", o.obj<comandos>(),
            &comandos::comandoRecusado, o.janela, &frmMain::comandoRecusado),
    LIGACAO("comandos::comandoComErro -> frmMain::comandoComErro", o.obj<comandos>(),
            &comandos::comandoComErro, o.janela, &frmMain::comandoComErro),
    LIGACAO("comandos::comandoAceito -> frmMain::comandoAceito", o.obj<comandos>(),
            &comandos::comandoAceito, o.janela, &frmMain::comandoAceito),
    LIGACAO("comandos::novoEvento -> frmMain::novoEvento", o.obj<comandos>(), &comandos::novoEvento,
            o.janela, &frmMain::novoEvento),
    LIGACAO("comandos::iniciarSegundaConexao -> frmMain::iniciarSegundaConexao", o.obj<comandos>(),
            &comandos::iniciarSegundaConexao, o.janela, &frmMain::iniciarSegundaConexao),
    LIGACAO("comandos::loginFinalizado -> frmMain::loginFinalizado", o.obj<comandos>(),
            &comandos::loginFinalizado, o.janela, &frmMain::loginFinalizado),
    LIGACAO("comandos::progresso -> frmMain::progresso", o.obj<comandos>(), &comandos::progresso,
            o.janela, &frmMain::progresso),
    LIGACAO("comandos::getNotasOk -> frmMain::getNotasOk", o.obj<comandos>(), &comandos::getNotasOk,
            o.janela, &frmMain::getNotasOk),
    LIGACAO("comandos::relatorioMensagensOk -> frmMain::relatorioMensagensOk", o.obj<comandos>(),
            &comandos::relatorioMensagensOk, o.janela, &frmMain::relatorioMensagensOk),
    LIGACAO("comandos::relatorioOperacaoOk -> frmMain::relatorioOperacaoOk", o.obj<comandos>(),
            &comandos::relatorioOperacaoOk, o.janela, &frmMain::relatorioOperacaoOk),
    LIGACAO("comandos::relatorioLoginOnlineOk -> frmMain::relatorioLoginOnlineOk",
            o.obj<comandos>(), &comandos::relatorioLoginOnlineOk, o.janela,
            &frmMain::relatorioLoginOnlineOk),
    LIGACAO("comandos::sig_relatorioVeiculosPanicoTeste -> frmMain::relatorioVeiculosPanicoTeste",
            o.obj<comandos>(), &comandos::sig_relatorioVeiculosPanicoTeste, o.janela,
            &frmMain::relatorioVeiculosPanicoTeste),
    LIGACAO("comandos::getLayoutPWX7Ok -> frmMain::getLayoutPWX7Ok", o.obj<comandos>(),
            &comandos::getLayoutPWX7Ok, o.janela, &frmMain::getLayoutPWX7Ok),
    LIGACAO("comandos::getDetalhesLayoutPWX7Ok -> frmMain::getDetalhesLayoutPWX7Ok",
            o.obj<comandos>(),
            (QOverload<uint16_t, QStringList, QStringList, QStringList, QStringList>::of(
                &comandos::getDetalhesLayoutPWX7Ok)),
            o.janela, &frmMain::getDetalhesLayoutPWX7Ok),
    LIGACAO("comandos::getLayoutAtualPWX7Ok -> frmMain::getLayoutAtualPWX7Ok", o.obj<comandos>(),
            &comandos::getLayoutAtualPWX7Ok, o.janela, &frmMain::getLayoutAtualPWX7Ok),
    LIGACAO("comandos::getLayoutVLQRAtualOk -> frmMain::getLayoutVLQRAtualOk", o.obj<comandos>(),
            &comandos::getLayoutVLQRAtualOk, o.janela, &frmMain::getLayoutVLQRAtualOk),
    LIGACAO("comandos::getLayoutAtualAvlOk -> frmMain::getLayoutAtualAvlOk", o.obj<comandos>(),
            &comandos::getLayoutAtualAvlOk, o.janela, &frmMain::getLayoutAtualAvlOk),
    LIGACAO("comandos::getMacroKb70AtualOk -> frmMain::getMacroKb70AtualOk", o.obj<comandos>(),
            &comandos::getMacroKb70AtualOk, o.janela, &frmMain::getMacroKb70AtualOk),
    LIGACAO("comandos::getLayoutAtualMacroKb70Ok -> frmMain::getLayoutAtualMacroKb70Ok",
            o.obj<comandos>(), &comandos::getLayoutAtualMacroKb70Ok, o.janela,
            &frmMain::getLayoutAtualMacroKb70Ok),
    LIGACAO("comandos::getUltimaImagemOk -> frmMain::getUltimaImagemOk", o.obj<comandos>(),
            &comandos::getUltimaImagemOk, o.janela, &frmMain::getUltimaImagemOk),
    LIGACAO("comandos::loginVeiculosOk -> frmMain::loginVeiculosOk", o.obj<comandos>(),
            &comandos::loginVeiculosOk, o.janela, &frmMain::loginVeiculosOk),
    LIGACAO("comandos::getLayoutAcaoEmbarcadaAtualKRV410Ok -> "
            "frmMain::getLayoutAcaoEmbarcadaAtualKRV410Ok",
            o.obj<comandos>(), &comandos::getLayoutAcaoEmbarcadaAtualKRV410Ok, o.janela,
            &frmMain::getLayoutAcaoEmbarcadaAtualKRV410Ok),
    LIGACAO("tcpClient::disableUpdateGrid -> tabelaMonitor::disableUpdateGrid", o.principal,
            &tcpClient::disableUpdateGrid, o.obj<tabelaMonitor>(),
            &tabelaMonitor::disableUpdateGrid),
    LIGACAO("tcpClient::novoEvento -> frmMain::novoEvento", o.eventos, &tcpClient::novoEvento,
            o.janela, &frmMain::novoEvento),
    LIGACAO("tcpClient::novoEvento -> frmMain::novoEvento", o.principal, &tcpClient::novoEvento,
            o.janela, &frmMain::novoEvento),
    LIGACAO("tcpClient::error -> frmMain::loginErro", o.principal, &QAbstractSocket::errorOccurred,
            o.janela, &frmMain::loginErro),
    LIGACAO("tcpClient::error -> frmMain::loginErroRec", o.eventos, &QAbstractSocket::errorOccurred,
            o.janela, &frmMain::loginErroRec),
    LIGACAO("tcpClient::fecharJanelaAguardeQZT -> frmCadEventoKRV410::fecharJanelaAguardeQZT",
            o.eventos, &tcpClient::fecharJanelaAguardeQZT, o.obj<frmCadEventoKRV410>(),
            &frmCadEventoKRV410::fecharJanelaAguardeQZT),
    LIGACAO("tcpClient::fecharJanelaAguardeDLX -> frmCadEventoDlx::fecharJanelaAguardeDLX",
            o.eventos, &tcpClient::fecharJanelaAguardeDLX, o.obj<frmCadEventoDlx>(),
            &frmCadEventoDlx::fecharJanelaAguardeDLX),
    LIGACAO("cliConf::sigInsVeiculo -> tabelaMonitor::insVeiculo", o.conf, &cliConf::sigInsVeiculo,
            o.obj<tabelaMonitor>(), &tabelaMonitor::insVeiculo),
    LIGACAO("cliConf::sigInsVeiculo_posicao -> tabelaMonitor::insVeiculo_posicao", o.conf,
            &cliConf::sigInsVeiculo_posicao, o.obj<tabelaMonitor>(),
            &tabelaMonitor::insVeiculo_posicao),
    LIGACAO("cliConf::sigInsVeiculo_posicao -> frmVeiculo::insVeiculo_posicao", o.conf,
            &cliConf::sigInsVeiculo_posicao, o.obj<frmVeiculo>(), &frmVeiculo::insVeiculo_posicao),
    LIGACAO("cliConf::sigInsVeiculo_posicao -> sMapa::insVeiculo_posicao", o.conf,
            &cliConf::sigInsVeiculo_posicao, o.obj<sMapa>(), &sMapa::insVeiculo_posicao),
    LIGACAO("cliConf::removerVeiculo -> tabelaMonitor::removerVeiculo", o.conf,
            &cliConf::removerVeiculo, o.obj<tabelaMonitor>(), &tabelaMonitor::removerVeiculo),
    LIGACAO("cliConf::removerVeiculo -> sMapa::removerVeiculo", o.conf, &cliConf::removerVeiculo,
            o.obj<sMapa>(), &sMapa::removerVeiculo),
    LIGACAO("cliConf::insVeiculo_posicao_carga_inicial -> "
            "tabelaMonitor::insVeiculo_posicao_carga_inicial",
            o.conf, &cliConf::insVeiculo_posicao_carga_inicial, o.obj<tabelaMonitor>(),
            &tabelaMonitor::insVeiculo_posicao_carga_inicial),
    LIGACAO(
        "cliConf::insVeiculo_posicao_carga_inicial -> frmVeiculo::insVeiculo_posicao_carga_inicial",
        o.conf, &cliConf::insVeiculo_posicao_carga_inicial, o.obj<frmVeiculo>(),
        &frmVeiculo::insVeiculo_posicao_carga_inicial),
    LIGACAO("cliConf::insVeiculo_posicao_carga_inicial -> sMapa::insVeiculo_posicao_carga_inicial",
            o.conf, &cliConf::insVeiculo_posicao_carga_inicial, o.obj<sMapa>(),
            &sMapa::insVeiculo_posicao_carga_inicial),
    LIGACAO("cliConf::disableUpdateGrid -> tabelaMonitor::disableUpdateGrid", o.conf,
            &cliConf::disableUpdateGrid, o.obj<tabelaMonitor>(), &tabelaMonitor::disableUpdateGrid),
    LIGACAO("cliConf::enableUpdateGrid -> tabelaMonitor::enableUpdateGrid", o.conf,
            &cliConf::enableUpdateGrid, o.obj<tabelaMonitor>(), &tabelaMonitor::enableUpdateGrid),
    LIGACAO("cliConf::sigInsOcorrencia -> tabelaMonitor::insOcorrencia", o.conf,
            &cliConf::sigInsOcorrencia, o.obj<tabelaMonitor>(), &tabelaMonitor::insOcorrencia),
    LIGACAO("cliConf::sigInsOcorrenciasCargaInicial -> tabelaMonitor::insOcorrenciasCargaInicial",
            o.conf, &cliConf::sigInsOcorrenciasCargaInicial, o.obj<tabelaMonitor>(),
            &tabelaMonitor::insOcorrenciasCargaInicial),
    LIGACAO("cliConf::atualizarOcorrencia -> tabelaMonitor::atualizarOcorrencia", o.conf,
            &cliConf::atualizarOcorrencia, o.obj<tabelaMonitor>(),
            &tabelaMonitor::atualizarOcorrencia),
    LIGACAO("cliConf::removerOcorrencia -> tabelaMonitor::atualizarOcorrencia", o.conf,
            &cliConf::removerOcorrencia, o.obj<tabelaMonitor>(),
            &tabelaMonitor::atualizarOcorrencia),
    LIGACAO("cliConf::sigInsOcorrencia -> frmMain::atualizarOcorrencia", o.conf,
            &cliConf::sigInsOcorrencia, o.janela, &frmMain::atualizarOcorrencia),
    LIGACAO("cliConf::sigInsOcorrenciasCargaInicial -> frmMain::atualizarOcorrenciasCargaInicial",
            o.conf, &cliConf::sigInsOcorrenciasCargaInicial, o.janela,
            &frmMain::atualizarOcorrenciasCargaInicial),
    LIGACAO("cliConf::atualizarOcorrencia -> frmMain::atualizarOcorrencia", o.conf,
            &cliConf::atualizarOcorrencia, o.janela, &frmMain::atualizarOcorrencia),
    LIGACAO("cliConf::removerOcorrencia -> frmMain::atualizarOcorrencia", o.conf,
            &cliConf::removerOcorrencia, o.janela, &frmMain::atualizarOcorrencia),
    LIGACAO("cliConf::sigMostrarVeiculo -> frmMain::mostrarVeiculo", o.conf,
            &cliConf::sigMostrarVeiculo, o.janela,
            (QOverload<uint32_t, QList<uint32_t>>::of(&frmMain::mostrarVeiculo))),
    LIGACAO("cliConf::sigInsOcorrencia -> frmVeiculo::insOcorrencia", o.conf,
            &cliConf::sigInsOcorrencia, o.obj<frmVeiculo>(), &frmVeiculo::insOcorrencia),
    LIGACAO("cliConf::sigInsOcorrenciasCargaInicial -> frmVeiculo::insOcorrenciasCargaInicial",
            o.conf, &cliConf::sigInsOcorrenciasCargaInicial, o.obj<frmVeiculo>(),
            &frmVeiculo::insOcorrenciasCargaInicial),
    LIGACAO("cliConf::atualizarOcorrencia -> frmVeiculo::atualizarOcorrencia", o.conf,
            &cliConf::atualizarOcorrencia, o.obj<frmVeiculo>(), &frmVeiculo::atualizarOcorrencia),
    LIGACAO("cliConf::removerOcorrencia -> frmVeiculo::atualizarOcorrencia", o.conf,
            &cliConf::removerOcorrencia, o.obj<frmVeiculo>(), &frmVeiculo::atualizarOcorrencia),
};

// Window links and the main window's own connections.
const std::vector<Linha> VINCULOS = {
    LIGACAO("FilteredTableWidget::filtrarColunas -> frmMain::filtrar", o.obj<FilteredTableWidget>(),
            &FilteredTableWidget::filtrarColunas, o.janela, QOverload<>::of(&frmMain::filtrar)),
    LIGACAO("FilteredTableWidget::filtrarColunas -> tabelaMonitor::filtrarColunas",
            o.obj<FilteredTableWidget>(), &FilteredTableWidget::filtrarColunas,
            o.obj<tabelaMonitor>(), &tabelaMonitor::filtrarColunas),
    LIGACAO("frmMain::acertarFiltroColunas -> FilteredTableWidget::invalidateAlignedLayout",
            o.janela, &frmMain::acertarFiltroColunas, o.obj<FilteredTableWidget>(),
            &FilteredTableWidget::invalidateAlignedLayout),
    LIGACAO("frmMain::closeLoadScreen -> cliConf::closeLoadScreen", o.janela,
            &frmMain::closeLoadScreen, o.conf, &cliConf::closeLoadScreen),
    LIGACAO("frmLogin::finished -> frmMain::iniciarLogin", o.obj<frmLogin>(), &QDialog::finished,
            o.janela, &frmMain::iniciarLogin),
    LIGACAO("QPushButton frmLogin::botaoConfigurar::clicked -> frmConfig::exec",
            o.obj<frmLogin>()->botaoConfigurar(), &QPushButton::clicked, o.obj<frmConfig>(),
            &frmConfig::exec),
    LIGACAO("frmConfig::accepted -> sMapa::configServMapa", o.obj<frmConfig>(), &QDialog::accepted,
            o.obj<sMapa>(), &sMapa::configServMapa),
    LIGACAO("frmConfig::signalExibirEscolhaReiniciarVeltoIdioma -> "
            "frmMain::slotExibirEscolhaReiniciarVeltoIdioma",
            o.obj<frmConfig>(), &frmConfig::signalExibirEscolhaReiniciarVeltoIdioma, o.janela,
            &frmMain::slotExibirEscolhaReiniciarVeltoIdioma),
    LIGACAO("frmConfig::signalProxyAlterado -> frmMain::slotProxyAlterado", o.obj<frmConfig>(),
            &frmConfig::signalProxyAlterado, o.janela, &frmMain::slotProxyAlterado),
    LIGACAO("frmConfig::ajustarTamColunas -> tabelaMonitor::ajustarTamColunas", o.obj<frmConfig>(),
            &frmConfig::ajustarTamColunas, o.obj<tabelaMonitor>(),
            &tabelaMonitor::ajustarTamColunas),
    LIGACAO("frmConfig::ajustarTamLinhas -> tabelaMonitor::ajustarTamLinhas", o.obj<frmConfig>(),
            &frmConfig::ajustarTamLinhas, o.obj<tabelaMonitor>(), &tabelaMonitor::ajustarTamLinhas),
    LIGACAO("frmConfig::signalEnviarUserConfigs -> frmMain::slotEnviarUserConfigs",
            o.obj<frmConfig>(), &frmConfig::signalEnviarUserConfigs, o.janela,
            &frmMain::slotEnviarUserConfigs),
    LIGACAO("frmConfig::repintarTabela -> tabelaMonitor::repintarTabela", o.obj<frmConfig>(),
            &frmConfig::repintarTabela, o.obj<tabelaMonitor>(), &tabelaMonitor::repintarTabela),
    LIGACAO("frmConfig::keepCLicked -> frmMain::keepCLicked", o.obj<frmConfig>(),
            &frmConfig::keepCLicked, o.janela, &frmMain::keepCLicked),
    LIGACAO("frmNotificacaoKorvan::atualizarNotificacoes -> frmMain::atualizarNotificacoes",
            o.obj<frmNotificacaoKorvan>(), &frmNotificacaoKorvan::atualizarNotificacoes, o.janela,
            &frmMain::atualizarNotificacoes),
    LIGACAO("frmMain::clearNotificacoes -> frmNotificacaoKorvan::clearNotificacoes", o.janela,
            &frmMain::clearNotificacoes, o.obj<frmNotificacaoKorvan>(),
            &frmNotificacaoKorvan::clearNotificacoes),
    LIGACAO("tabelaMonitor::mostraTelaChatLogin -> frmChatLogin::mostraTelaLogin",
            o.obj<tabelaMonitor>(), &tabelaMonitor::mostraTelaChatLogin, o.obj<frmChatLogin>(),
            QOverload<const QString &>::of(&frmChatLogin::mostraTelaLogin)),
    LIGACAO("tabelaMonitor::verMapa -> sMapa::verMapa", o.obj<tabelaMonitor>(),
            &tabelaMonitor::verMapa, o.obj<sMapa>(), &sMapa::verMapa),
    LIGACAO("tabelaMonitor::setVeiculoHidden -> sMapa::setVeiculoHidden", o.obj<tabelaMonitor>(),
            &tabelaMonitor::setVeiculoHidden, o.obj<sMapa>(), &sMapa::setVeiculoHidden),
    LIGACAO("tabelaMonitor::relatorioPosicoes -> frmRelatorioPosicoes::iniciaRelatorioPosicoes",
            o.obj<tabelaMonitor>(), &tabelaMonitor::relatorioPosicoes,
            o.obj<frmRelatorioPosicoes>(), &frmRelatorioPosicoes::iniciaRelatorioPosicoes),
    LIGACAO(
        "QPushButton frmRelatorioPosicoes::botaoMapa::clicked -> sMapa::carregarRelatorioPosicoes",
        o.obj<frmRelatorioPosicoes>()->botaoMapa(), &QPushButton::clicked, o.obj<sMapa>(),
        &sMapa::carregarRelatorioPosicoes),
    LIGACAO("frmEmbarqueMultiplosMotoristas::recuperaRelatorioMotoristasEmbarcados -> "
            "tabelaMonitor::recuperaRelatorioMotoristasEmbarcados",
            o.obj<frmEmbarqueMultiplosMotoristas>(),
            &frmEmbarqueMultiplosMotoristas::recuperaRelatorioMotoristasEmbarcados,
            o.obj<tabelaMonitor>(), &tabelaMonitor::recuperaRelatorioMotoristasEmbarcados),
    LIGACAO("tabelaMonitor::getRelatorioImagens -> frmMain::getRelatorioImagens",
            o.obj<tabelaMonitor>(), &tabelaMonitor::getRelatorioImagens, o.janela,
            &frmMain::getRelatorioImagens),
    LIGACAO("frmCadRota::adicionarRota -> sMapa::adicionarRota", o.obj<frmCadRota>(),
            &frmCadRota::adicionarRota, o.obj<sMapa>(), &sMapa::adicionarRota),
    LIGACAO("frmCadRota::criarRotaPontos -> sMapa::criarRotaPontos", o.obj<frmCadRota>(),
            &frmCadRota::criarRotaPontos, o.obj<sMapa>(), &sMapa::criarRotaPontos),
    LIGACAO("frmCadRota::removerRota -> sMapa::removerRota", o.obj<frmCadRota>(),
            &frmCadRota::removerRota, o.obj<sMapa>(), &sMapa::removerRota),
    LIGACAO("frmCadArea::adicionarArea -> sMapa::adicionarArea", o.obj<frmCadArea>(),
            &frmCadArea::adicionarArea, o.obj<sMapa>(), &sMapa::adicionarArea),
    LIGACAO("frmCadArea::exibirArea -> sMapa::exibirArea", o.obj<frmCadArea>(),
            &frmCadArea::exibirArea, o.obj<sMapa>(), &sMapa::exibirArea),
    LIGACAO("frmCadArea::removerArea -> sMapa::removerArea", o.obj<frmCadArea>(),
            &frmCadArea::removerArea, o.obj<sMapa>(), &sMapa::removerArea),
    LIGACAO("frmCadPontoReferencia::adicionarPontoReferencia -> sMapa::adicionarPontoReferencia",
            o.obj<frmCadPontoReferencia>(), &frmCadPontoReferencia::adicionarPontoReferencia,
            o.obj<sMapa>(), &sMapa::adicionarPontoReferencia),
    LIGACAO("frmCadPontoReferencia::exibirPontoReferencia -> sMapa::exibirPontoReferencia",
            o.obj<frmCadPontoReferencia>(), &frmCadPontoReferencia::exibirPontoReferencia,
            o.obj<sMapa>(), &sMapa::exibirPontoReferencia),
    LIGACAO("frmCadPontoReferencia::removerPontoReferencia -> sMapa::removerPontoReferencia",
            o.obj<frmCadPontoReferencia>(), &frmCadPontoReferencia::removerPontoReferencia,
            o.obj<sMapa>(), &sMapa::removerPontoReferencia),
    LIGACAO("frmCadPontoReferencia::editar_ponto_referencia -> sMapa::editar_ponto_referencia",
            o.obj<frmCadPontoReferencia>(), &frmCadPontoReferencia::editar_ponto_referencia,
            o.obj<sMapa>(), &sMapa::editar_ponto_referencia),
    LIGACAO("frmCadAreaQzt::adicionarAreaQzt -> sMapa::adicionarAreaQzt", o.obj<frmCadAreaQzt>(),
            &frmCadAreaQzt::adicionarAreaQzt, o.obj<sMapa>(), &sMapa::adicionarAreaQzt),
    LIGACAO("frmCadAreaQzt::exibirAreaQzt -> sMapa::exibirAreaQzt", o.obj<frmCadAreaQzt>(),
            &frmCadAreaQzt::exibirAreaQzt, o.obj<sMapa>(), &sMapa::exibirAreaQzt),
    LIGACAO("frmCadAreaQzt::removerAreaQzt -> sMapa::removerAreaQzt", o.obj<frmCadAreaQzt>(),
            &frmCadAreaQzt::removerAreaQzt, o.obj<sMapa>(), &sMapa::removerAreaQzt),
    LIGACAO("frmCadAreaQzt::editarAreaQzt -> sMapa::editarAreaQzt", o.obj<frmCadAreaQzt>(),
            &frmCadAreaQzt::editarAreaQzt, o.obj<sMapa>(), &sMapa::editarAreaQzt),
    LIGACAO("FrmCadAreaOnline::novoEvento -> frmMain::novoEvento", o.obj<FrmCadAreaOnline>(),
            &FrmCadAreaOnline::novoEvento, o.janela, &frmMain::novoEvento),
    LIGACAO("FrmCadAreaOnline::updateDadosRotograma -> frmRotogramaFalado::updateDadosDeRotograma",
            o.obj<FrmCadAreaOnline>(), &FrmCadAreaOnline::updateDadosRotograma,
            o.obj<frmRotogramaFalado>(), &frmRotogramaFalado::updateDadosDeRotograma),
    LIGACAO("frmRotogramaFalado::atualizaAreasGrupos -> FrmCadAreaOnline::atualizaAreaGrupos",
            o.obj<frmRotogramaFalado>(), &frmRotogramaFalado::atualizaAreasGrupos,
            o.obj<FrmCadAreaOnline>(), &FrmCadAreaOnline::atualizaAreaGrupos),
    LIGACAO("QListWidget dockAlertas::itemClicked -> frmMain::eventoSelecionado",
            o.lista("dockAlertas"), &QListWidget::itemClicked, o.janela,
            &frmMain::eventoSelecionado),
    LIGACAO("QListWidget dockMensagens::itemClicked -> frmMain::eventoSelecionado",
            o.lista("dockMensagens"), &QListWidget::itemClicked, o.janela,
            &frmMain::eventoSelecionado),
    LIGACAO("QListWidget dockMacros::itemClicked -> frmMain::eventoSelecionado",
            o.lista("dockMacros"), &QListWidget::itemClicked, o.janela,
            &frmMain::eventoSelecionado),
    LIGACAO("frmCadLogin::showCadGruposVeiculos -> frmCadGrupoVeiculos::show", o.obj<frmCadLogin>(),
            &frmCadLogin::showCadGruposVeiculos, o.obj<frmCadGrupoVeiculos>(),
            &frmCadGrupoVeiculos::show),
    LIGACAO("frmCadGrupoVeiculos::showCadLogin -> frmCadLogin::show", o.obj<frmCadGrupoVeiculos>(),
            &frmCadGrupoVeiculos::showCadLogin, o.obj<frmCadLogin>(), &frmCadLogin::show),
    LIGACAO("tabelaMonitor::report -> frmMain::report", o.obj<tabelaMonitor>(),
            &tabelaMonitor::report, o.janela, &frmMain::report),
    LIGACAO("sMapa::report -> frmMain::report", o.obj<sMapa>(), &sMapa::report, o.janela,
            &frmMain::report),
    LIGACAO("frmLocalizarEndereco::report -> frmMain::report", o.obj<frmLocalizarEndereco>(),
            &frmLocalizarEndereco::report, o.janela, &frmMain::report),
    LIGACAO("frmVeiculo::report -> frmMain::report", o.obj<frmVeiculo>(), &frmVeiculo::report,
            o.janela, &frmMain::report),
    LIGACAO("frmLog::report -> frmMain::report", o.obj<frmLog>(), &frmLog::report, o.janela,
            &frmMain::report),
    LIGACAO("QTimer timerPopup::timeout -> frmMain::mostrarPopup", o.timerPopup(), &QTimer::timeout,
            o.janela, &frmMain::mostrarPopup),
    LIGACAO("QTimer timerKeepAlive::timeout -> frmMain::estouroKeep", o.timerKeepAlive(),
            &QTimer::timeout, o.janela, &frmMain::estouroKeep),
    LIGACAO("frmMain::signalExibirEscolhaReiniciarVeltoIdioma -> "
            "frmMain::slotExibirEscolhaReiniciarVeltoIdioma",
            o.janela, &frmMain::signalExibirEscolhaReiniciarVeltoIdioma, o.janela,
            &frmMain::slotExibirEscolhaReiniciarVeltoIdioma),
    LIGACAO("frmMain::signalWriteSettings -> frmMain::slotWriteSettings", o.janela,
            &frmMain::signalWriteSettings, o.janela, &frmMain::slotWriteSettings),
    LIGACAO("frmMain::signalEnviarUserConfigs -> frmMain::slotEnviarUserConfigs", o.janela,
            &frmMain::signalEnviarUserConfigs, o.janela, &frmMain::slotEnviarUserConfigs),
    LIGACAO("frmMain::abreLayoutEmbarcado -> frmMain::abreLayoutEmbarcadoOk", o.janela,
            &frmMain::abreLayoutEmbarcado, o.janela, &frmMain::abreLayoutEmbarcadoOk),
};

// The requests and answers of the driving-time, embeddable-route and
// phrase windows, wired with the actions.
const std::vector<Linha> ACOES = {
    PEDIDO(frmRotinasAgendadas, getGrupoMotoristas),
    PEDIDO(frmRotinasAgendadas, getGruposFeriados),
    PEDIDO(frmRotinasAgendadas, inserirAtualizaRotinaAgendada),
    LIGACAO("comandos::inserirAtualizarRotinaAgendadaOK -> "
            "frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK",
            o.obj<comandos>(), &comandos::inserirAtualizarRotinaAgendadaOK,
            o.obj<frmRotinasAgendadas>(), &frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK),
    LIGACAO("frmRotinasAgendadas::getRotinasAgendadasTD -> tcpClient::getRotinasAgendadas",
            o.obj<frmRotinasAgendadas>(), &frmRotinasAgendadas::getRotinasAgendadasTD, o.principal,
            &tcpClient::getRotinasAgendadas),
    LIGACAO("comandos::getRotinasAgendadasOK -> frmRotinasAgendadas::getRotinasAgendadasTDok",
            o.obj<comandos>(), &comandos::getRotinasAgendadasOK, o.obj<frmRotinasAgendadas>(),
            &frmRotinasAgendadas::getRotinasAgendadasTDok),
    PEDIDO(frmCadGrupoFeriado, getFeriados),
    PEDIDO(frmCadGrupoFeriado, getGruposFeriados),
    LIGACAO("comandos::getFeriadosOk -> frmCadGrupoFeriado::getFeriadosOK", o.obj<comandos>(),
            &comandos::getFeriadosOk, o.obj<frmCadGrupoFeriado>(),
            &frmCadGrupoFeriado::getFeriadosOK),
    PEDIDO(frmCadGrupoFeriado, insereAtualizaGrupoFeriado),
    RESPOSTA(frmCadGrupoFeriado, insereAtualizaGrupoFeriadoOK),
    PEDIDO(frmRelatoriosTDgerados, getRelatoriosTDgerados),
    PEDIDO(frmRelatoriosTDgerados, logDtDownload),
    RESPOSTA(frmRelatoriosTDgerados, getRelatoriosTDgeradosOK),
    PEDIDO(frmRelatoriosTDgerados, getGrupoMotoristas),
    LIGACAO("frmRegrasXMotGrupo::getRegrasTD -> tcpClient::getTDRegras",
            o.obj<frmRegrasXMotGrupo>(), &frmRegrasXMotGrupo::getRegrasTD, o.principal,
            &tcpClient::getTDRegras),
    RESPOSTA(frmRegrasXMotGrupo, getRegrasTDOk),
    PEDIDO(frmRegrasXMotGrupo, carregarGrupoVeiculosRegra1),
    LIGACAO("comandos::carregarGrupoVeiculosRegra1Ok -> frmRegrasXMotGrupo::carregarGrupoRegra1Ok",
            o.obj<comandos>(), &comandos::carregarGrupoVeiculosRegra1Ok,
            o.obj<frmRegrasXMotGrupo>(), &frmRegrasXMotGrupo::carregarGrupoRegra1Ok),
    PEDIDO(frmRegrasXMotGrupo, carregarGrupoVeiculosRegra2),
    LIGACAO("comandos::carregarGrupoVeiculosRegra2Ok -> frmRegrasXMotGrupo::carregarGrupoRegra2Ok",
            o.obj<comandos>(), &comandos::carregarGrupoVeiculosRegra2Ok,
            o.obj<frmRegrasXMotGrupo>(), &frmRegrasXMotGrupo::carregarGrupoRegra2Ok),
    PEDIDO(frmRegrasXMotGrupo, insertGrupoRegra),
    RESPOSTA(frmRegrasXMotGrupo, insertGrupoRegraOk),
    LIGACAO("cliConf::carregarJustificativas -> tcpClient::carregarJustificativas", o.conf,
            &cliConf::carregarJustificativas, o.principal, &tcpClient::carregarJustificativas),
    LIGACAO("cliConf::getTiposTempoDirecao -> tcpClient::getTiposTempoDirecao", o.conf,
            QOverload<QObject *>::of(&cliConf::getTiposTempoDirecao), o.principal,
            &tcpClient::getTiposTempoDirecao),
    PEDIDO(FrmCadJustificativaTempoDirecao, apagaJustificativas),
    PEDIDO(FrmCadJustificativaTempoDirecao, atualizaJustificativas),
    LIGACAO("comandos::getJustificativaTempoDirecaoOk -> cliConf::getJustificativaTempoDirecaoOk",
            o.obj<comandos>(), &comandos::getJustificativaTempoDirecaoOk, o.conf,
            &cliConf::getJustificativaTempoDirecaoOk),
    LIGACAO("comandos::getTiposTempoDirecaoOk -> cliConf::getTiposTempoDirecaoOk",
            o.obj<comandos>(), &comandos::getTiposTempoDirecaoOk, o.conf,
            &cliConf::getTiposTempoDirecaoOk),
    LIGACAO("cliConf::buscaMacroAjusteTempoDirecao -> tcpClient::buscaMacroAjusteTempoDirecao",
            o.conf, &cliConf::buscaMacroAjusteTempoDirecao, o.principal,
            &tcpClient::buscaMacroAjusteTempoDirecao),
    LIGACAO("comandos::getMacrosAjusteOk -> cliConf::getMacrosAjusteOk", o.obj<comandos>(),
            &comandos::getMacrosAjusteOk, o.conf, &cliConf::getMacrosAjusteOk),
    LIGACAO("cliConf::insereMacroAjuste -> tcpClient::insereMacroAjuste", o.conf,
            &cliConf::insereMacroAjuste, o.principal, &tcpClient::insereMacroAjuste),
    LIGACAO("cliConf::atualizaMacroAjuste -> tcpClient::atualizaMacroAjuste", o.conf,
            &cliConf::atualizaMacroAjuste, o.principal, &tcpClient::atualizaMacroAjuste),
    LIGACAO("cliConf::excluirMacroAjuste -> tcpClient::excluirMacroAjuste", o.conf,
            &cliConf::excluirMacroAjuste, o.principal, &tcpClient::excluirMacroAjuste),
    LIGACAO("cliConf::getJustificativasAusencia -> tcpClient::getJustificativasAusencia", o.conf,
            &cliConf::getJustificativasAusencia, o.principal,
            &tcpClient::getJustificativasAusencia),
    LIGACAO("comandos::getJustificativasAusenciaOk -> cliConf::getJustificativasAusenciaOk",
            o.obj<comandos>(), &comandos::getJustificativasAusenciaOk, o.conf,
            &cliConf::getJustificativasAusenciaOk),
    LIGACAO("cliConf::salvarEditarExcluirAusencia -> tcpClient::salvarEditarExcluirAusencia",
            o.conf, &cliConf::salvarEditarExcluirAusencia, o.principal,
            &tcpClient::salvarEditarExcluirAusencia),
    LIGACAO("cliConf::getAusencias -> tcpClient::getAusencias", o.conf, &cliConf::getAusencias,
            o.principal, &tcpClient::getAusencias),
    LIGACAO("comandos::getAusenciaOk -> cliConf::getAusenciaOk", o.obj<comandos>(),
            &comandos::getAusenciaOk, o.conf, &cliConf::getAusenciaOk),
    PEDIDO(frmCadRotaEmbarcada, embarcarRota),
    PEDIDO(frmCadRotaEmbarcada, desembarcarRota),
    LIGACAO("cliConf::carregaFrases -> tcpClient::carregaFrases", o.conf, &cliConf::carregaFrases,
            o.principal, &tcpClient::carregaFrases),
    PEDIDO(frmCadFrase, apagaFrases),
    PEDIDO(frmCadFrase, atualizaFrases),
    LIGACAO("comandos::getFraseOk -> cliConf::getFraseOk", o.obj<comandos>(), &comandos::getFraseOk,
            o.conf, &cliConf::getFraseOk),
    LIGACAO("frmCadGrupoTDParametros::getRegrasTempoDirecao -> tcpClient::getTempoDirecaoRegras",
            o.obj<frmCadGrupoTDParametros>(), &frmCadGrupoTDParametros::getRegrasTempoDirecao,
            o.principal, &tcpClient::getTempoDirecaoRegras),
    RESPOSTA(frmCadGrupoTDParametros, getRegrasTempoDirecaoOk),
    LIGACAO(
        "frmCadGrupoTDParametros::inserirRegraTempoDirecao -> tcpClient::insereRegraTempoDirecao",
        o.obj<frmCadGrupoTDParametros>(), &frmCadGrupoTDParametros::inserirRegraTempoDirecao,
        o.principal, &tcpClient::insereRegraTempoDirecao),
    LIGACAO(
        "frmCadGrupoTDParametros::updateRegraTempoDirecao -> tcpClient::alteraRegraTempoDirecao",
        o.obj<frmCadGrupoTDParametros>(), &frmCadGrupoTDParametros::updateRegraTempoDirecao,
        o.principal, &tcpClient::alteraRegraTempoDirecao),
    LIGACAO("frmCadGrupoTDParametros::delRegraTempoDirecao -> tcpClient::insereRegraTempoDirecao",
            o.obj<frmCadGrupoTDParametros>(), &frmCadGrupoTDParametros::delRegraTempoDirecao,
            o.principal, &tcpClient::insereRegraTempoDirecao),
    PEDIDO(frmCadGrupoTDParametros, alteraRegraTempoDirecaoAtiva),
    LIGACAO("comandos::inserirAtualizarRegraTempoDirecaoOK -> "
            "frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK",
            o.obj<comandos>(), &comandos::inserirAtualizarRegraTempoDirecaoOK,
            o.obj<frmCadGrupoTDParametros>(),
            &frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK),
    LIGACAO("comandos::atualizarRegraTempoDirecaoOK -> "
            "frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK",
            o.obj<comandos>(), &comandos::atualizarRegraTempoDirecaoOK,
            o.obj<frmCadGrupoTDParametros>(),
            &frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK),
    LIGACAO("comandos::alterarRegraTempoDirecaoAtivaOK -> "
            "frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK",
            o.obj<comandos>(), &comandos::alterarRegraTempoDirecaoAtivaOK,
            o.obj<frmCadGrupoTDParametros>(),
            &frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK),
    RESPOSTA(frmConfig, tratarLookAndFeel),
    LIGACAO("comandos::notificarLookAndFeel -> frmMain::notificarLookAndFeel", o.obj<comandos>(),
            &comandos::notificarLookAndFeel, o.janela, &frmMain::notificarLookAndFeel),
};

struct Ordem
{
    const char *descricao;
    std::function<void(const ObjetosJanela &)> emitir;
    QStringList receptores;
};

// The order of the receivers of the signals that have more than one. The receivers log
// their entry, and the entries must come in this order.
const std::vector<Ordem> ORDEM = {
    {"comandos::comandoRecusado",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->comandoRecusado(463, 0, QString()); },
     {"frmCadRotaEmbarcada::embarqueOK", "frmMain::comandoRecusado"}},
    {"comandos::getPontosAreaOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getPontosAreaOk({}, {}, {}, {}); },
     {"FrmCadAreaOnline::getPontosAreaOk", "sMapa::getPontosAreaOk"}},
    {"comandos::getAreasQztOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getAreasQztOk({}); },
     {"FrmCadAreaOnline::getAreasQztOk", "frmRotogramaFalado::getAreasQztOk",
      "frmCadAcaoEmbarcadaKRV410::getAreasQztOk", "frmCadAreaQzt::getAreasQztOk"}},
    {"comandos::getAreasOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getAreasOk({}); },
     {"FrmCadAreaOnline::getAreasOk", "frmRotogramaFalado::getAreasOk", "frmCadArea::getAreasOk"}},
    {"comandos::getAreaCircularOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getAreaCircularOk({}); },
     {"FrmCadAreaOnline::getAreaCircularOk", "frmRotogramaFalado::getAreaCircularOk"}},
    {"comandos::getPontosReferenciaOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getPontosReferenciaOk({}); },
     {"frmRotogramaFalado::getPontosReferenciaOk", "frmCadPontoReferencia::getPontosReferenciaOk"}},
    {"comandos::comandoAceito",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->comandoAceito({}, {}); },
     {"frmRotogramaFalado::comandoAceito", "frmMain::comandoAceito",
      "frmCadTipoMacroKb70::comandoAceito"}},
    {"cliConf::sigInsVeiculo_posicao",
     [](const ObjetosJanela &o) { emit o.conf->sigInsVeiculo_posicao({}); },
     {"tabelaMonitor::insVeiculo_posicao", "frmVeiculo::insVeiculo_posicao",
      "sMapa::insVeiculo_posicao"}},
    {"cliConf::removerVeiculo",
     [](const ObjetosJanela &o) { emit o.conf->removerVeiculo({}); },
     {"tabelaMonitor::removerVeiculo", "sMapa::removerVeiculo"}},
    {"cliConf::insVeiculo_posicao_carga_inicial",
     [](const ObjetosJanela &o) {
         QList<dadosVeiculo_posicao> v0{};
         emit o.conf->insVeiculo_posicao_carga_inicial(v0);
     },
     {"tabelaMonitor::insVeiculo_posicao_carga_inicial",
      "frmVeiculo::insVeiculo_posicao_carga_inicial", "sMapa::insVeiculo_posicao_carga_inicial"}},
    {"tabelaMonitor::relatorioPosicoes",
     [](const ObjetosJanela &o) {
         emit o.obj<tabelaMonitor>()->relatorioPosicoes({}, {}, {}, {}, {});
     },
     {"tcpClient::relatorioPosicoes", "frmRelatorioPosicoes::iniciaRelatorioPosicoes"}},
    {"comandos::getGrupoOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getGrupoOk({}, {}, {}, {}); },
     {"tabelaMonitor::getGrupoOk", "frmCadGrupo::getGrupoOk", "frmLayoutPonto::getGrupoOk"}},
    {"comandos::getRotasOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getRotasOk({}); },
     {"tabelaMonitor::getRotasOk", "frmCadRota::getRotasOk"}},
    {"comandos::getPontoReferenciaOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getPontoReferenciaOk({}, {}); },
     {"tabelaMonitor::getPontoReferenciaOk", "frmRelatorioImagens::getPontoReferenciaOk"}},
    {"comandos::getSequenciaMacroKb70Ok",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getSequenciaMacroKb70Ok({}); },
     {"tabelaMonitor::getSequenciaMacroKb70Ok",
      "frmCadSequenciaMacroKb70::getSequenciaMacroKb70Ok"}},
    {"comandos::reportOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->reportOk({}, {}); },
     {"tabelaMonitor::reportOk", "sMapa::reportOk", "frmLocalizarEndereco::reportOk",
      "frmVeiculo::reportOk", "frmLog::reportOk"}},
    {"comandos::getLayoutPWX7Ok",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getLayoutPWX7Ok({}, {}, {}, {}); },
     {"frmCadTecladoPWX7::getLayoutPWX7Ok", "frmCadEventoKorvanCaminhoneiro::getLayoutPWX7Ok",
      "frmMain::getLayoutPWX7Ok"}},
    {"comandos::getPontosGrupoOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getPontosGrupoOk({}, {}, {}, {}, {}); },
     {"frmCadGrupo::getPontosGrupoOk", "frmLayoutPonto::getPontosGrupoOk"}},
    {"cliConf::sigInsOcorrencia",
     [](const ObjetosJanela &o) { emit o.conf->sigInsOcorrencia({}); },
     {"tabelaMonitor::insOcorrencia", "frmMain::atualizarOcorrencia", "frmVeiculo::insOcorrencia"}},
    {"cliConf::sigInsOcorrenciasCargaInicial",
     [](const ObjetosJanela &o) { emit o.conf->sigInsOcorrenciasCargaInicial({}); },
     {"tabelaMonitor::insOcorrenciasCargaInicial", "frmMain::atualizarOcorrenciasCargaInicial",
      "frmVeiculo::insOcorrenciasCargaInicial"}},
    {"cliConf::atualizarOcorrencia",
     [](const ObjetosJanela &o) {
         dadosOcorrencia v0{};
         emit o.conf->atualizarOcorrencia(v0);
     },
     {"tabelaMonitor::atualizarOcorrencia", "frmMain::atualizarOcorrencia",
      "frmVeiculo::atualizarOcorrencia"}},
    {"cliConf::removerOcorrencia",
     [](const ObjetosJanela &o) {
         dadosOcorrencia v0{};
         emit o.conf->removerOcorrencia(v0);
     },
     {"tabelaMonitor::atualizarOcorrencia", "frmMain::atualizarOcorrencia",
      "frmVeiculo::atualizarOcorrencia"}},
    {"comandos::getLoginsOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getLoginsOk({}); },
     {"frmCadLogin::getLoginsOk", "frmLog::getLoginsOk", "cliConf::emit_getLoginsOk"}},
    {"comandos::carregarGrupoVeiculosOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->carregarGrupoVeiculosOk({}, {}); },
     {"frmCadGrupoVeiculos::carregarGrupoVeiculosOk", "cliConf::emit_carregarGrupoVeiculosOk"}},
    {"comandos::getMapaImagemOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getMapaImagemOk({}, {}, {}, {}); },
     {"sMapa::getMapaImagemOk", "frmVeiculo::getMapaImagemOk"}},
    {"comandos::getDispositivosInibidosOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getDispositivosInibidosOk({}, {}); },
     {"cliConf::getDispositivosInibidosOk", "frmVeiculo::getDispositivosInibidosOk"}},
    {"comandos::getMacroKb70Ok",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getMacroKb70Ok({}); },
     {"frmCadMacroKb70::getMacroKb70Ok", "frmCadTipoMacroKb70::getMacroKb70Ok",
      "frmCadAcaoEmbarcadaKRV410::getMacroKb70Ok"}},
    {"comandos::getMotoristasEmbarcadosOk",
     [](const ObjetosJanela &o) {
         emit o.obj<comandos>()->getMotoristasEmbarcadosOk({}, {}, {}, {}, {}, {}, {}, {});
     },
     {"frmCadLayoutMacroKb70::getMotoristasEmbarcadosOk",
      "frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk",
      "frmCadLayoutAcaoEmbarcadaKRV410::getMotoristasEmbarcadosOk",
      "tabelaMonitor::getMotoristasEmbarcadosOk"}},
    {"comandos::getLayoutKb70Ok",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getLayoutKb70Ok({}); },
     {"frmCadLayoutMacroKb70::getLayoutKb70Ok", "frmCadAcaoEmbarcadaKRV410::getLayoutKb70Ok"}},
    {"comandos::getDetalheLayoutKb70Ok",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getDetalheLayoutKb70Ok({}); },
     {"frmCadLayoutMacroKb70::getDetalheLayoutKb70Ok",
      "frmCadAcaoEmbarcadaDetalheKRV410::getDetalheLayoutKb70Ok"}},
    {"comandos::getUltimaImagemOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getUltimaImagemOk({}, {}, {}); },
     {"frmMain::getUltimaImagemOk", "frmRelatorioImagens::getUltimaImagemOk"}},
    {"comandos::getMotoristasOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getMotoristasOk({}, {}); },
     {"frmEmbarqueMultiplosMotoristas::getMotoristasOk", "cliConf::getMotoristasOk",
      "frmCadAcaoEmbarcadaKRV410::getMotoristasOk"}},
    {"comandos::getAcaoEmbarcadaKRV410Ok",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getAcaoEmbarcadaKRV410Ok({}); },
     {"frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok",
      "frmCadLayoutAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok",
      "frmLog::getAcaoEmbarcadaKRV410Ok"}},
    {"comandos::getLayoutsGrupoPontoOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getLayoutsGrupoPontoOk({}, {}, {}); },
     {"frmCadAcaoEmbarcadaKRV410::getLayoutsGrupoPontoOk", "frmLayoutPonto::getLayoutsGrupoPontoOk",
      "frmCadSequenciaPontos::getLayoutsGrupoPontoOk"}},
    {"comandos::getConfigGrupoPontoOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getConfigGrupoPontoOk({}, {}); },
     {"frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPontoOk",
      "frmConfigGrupoPonto::getConfigGrupoPontoOk", "frmLayoutPonto::getConfigGrupoPontoOk"}},
    {"comandos::getGrupoAreasQztOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getGrupoAreasQztOk({}, {}, {}); },
     {"frmCadGrupoAreasQZT::getGrupoAreasQztOk", "frmLayoutAreasQzt::getGrupoAreasQztOk"}},
    {"comandos::getAreasQztGrupoOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getAreasQztGrupoOk({}, {}, {}, {}); },
     {"frmCadGrupoAreasQZT::getAreasQztGrupoOk", "frmLayoutAreasQzt::getAreasQztGrupoOk"}},
    {"comandos::getConfigGrupoAreasQztOk",
     [](const ObjetosJanela &o) { emit o.obj<comandos>()->getConfigGrupoAreasQztOk({}, {}); },
     {"frmConfigGrupoAreasQzt::getConfigGrupoAreasQztOk",
      "frmLayoutAreasQzt::getConfigGrupoAreasQztOk"}},
};

namespace {

// The methods whose entry the log shows, in the order it shows them.
QStringList metodosRegistrados(const QString &log)
{
    QStringList metodos;
    for (const QString &linha : log.split(QLatin1Char('\n'))) {
        const int fim = linha.indexOf(QLatin1String(" | "));
        const int inicio = linha.indexOf(QLatin1String(") "));
        if (linha.startsWith(QLatin1Char('(')) && inicio > 0 && fim > inicio)
            metodos.append(linha.mid(inicio + 2, fim - inicio - 2).trimmed());
    }
    return metodos;
}

void adicionarLinhas(const std::vector<Linha> &tabela)
{
    QTest::addColumn<int>("indice");
    for (size_t i = 0; i < tabela.size(); ++i)
        QTest::newRow(tabela[i].descricao) << int(i);
}

} // namespace

// Every connection of the wiring tables exists between exactly the signal and the slot named.
class TesteTabelasLigacoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QVERIFY(m_janela->construida());
        m_objetos = std::make_unique<ObjetosJanela>(m_janela.get(), &m_conf);
    }

    void cleanupTestCase()
    {
        m_objetos.reset();
        m_janela.reset();
    }

    void pedidos_data() { adicionarLinhas(PEDIDOS); }
    void pedidos() { verificar(PEDIDOS); }
    void respostas_data() { adicionarLinhas(RESPOSTAS); }
    void respostas() { verificar(RESPOSTAS); }
    void vinculos_data() { adicionarLinhas(VINCULOS); }
    void vinculos() { verificar(VINCULOS); }
    void acoes_data() { adicionarLinhas(ACOES); }
    void acoes() { verificar(ACOES); }

private:
    void verificar(const std::vector<Linha> &tabela)
    {
        QFETCH(int, indice);
        QVERIFY2(tabela.at(size_t(indice)).desfazer(*m_objetos), "the connection is missing");
    }

    cliConf m_conf;
    std::unique_ptr<frmMain> m_janela;
    std::unique_ptr<ObjetosJanela> m_objetos;
};

// What the wiring does when signals are emitted: the order of the receivers, the relays and the
// requests that several windows share.
class TesteEfeitosLigacoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QVERIFY(m_janela->construida());
        m_objetos = std::make_unique<ObjetosJanela>(m_janela.get(), &m_conf);
        // The receivers that leave no line of their own are made visible in the log.
        auto *rota = m_objetos->obj<frmCadRotaEmbarcada>();
        connect(rota, &frmCadRotaEmbarcada::embarqueOK, this,
                [] { VELTO_LOG("frmCadRotaEmbarcada::embarqueOK", SDebug::Testes, ">\n"); });
        connect(&m_conf, &cliConf::getLoginsOk, this,
                [] { VELTO_LOG("cliConf::emit_getLoginsOk", SDebug::Testes, ">\n"); });
        connect(&m_conf, &cliConf::carregarGrupoVeiculosOk, this,
                [] { VELTO_LOG("cliConf::emit_carregarGrupoVeiculosOk", SDebug::Testes, ">\n"); });
    }

    void cleanupTestCase()
    {
        m_objetos.reset();
        m_janela.reset();
    }

    void ordemDosReceptores_data()
    {
        QTest::addColumn<int>("indice");
        for (size_t i = 0; i < ORDEM.size(); ++i)
            QTest::newRow(ORDEM[i].descricao) << int(i);
    }

    void ordemDosReceptores()
    {
        QFETCH(int, indice);
        const Ordem &linha = ORDEM.at(size_t(indice));
        QStringList metodos;
        {
            CapturaLog log;
            linha.emitir(*m_objetos);
            metodos = metodosRegistrados(log.texto());
        }
        int anterior = -1;
        for (const QString &receptor : linha.receptores) {
            const int posicao = metodos.indexOf(receptor, anterior + 1);
            QVERIFY2(posicao > anterior,
                     qPrintable(receptor + QLatin1String(" not reached in order: ")
                                + metodos.join(QLatin1String(", "))));
            anterior = posicao;
        }
    }

    // The grid's positions report asks the server first and prepares the report window second.
    void relatorioPosicoesPrimeiroAoServidor()
    {
        CapturaLog log;
        emit m_objetos->obj<tabelaMonitor>()->relatorioPosicoes(nullptr, 7, QString(), QString(),
                                                                1);
        const QStringList metodos = metodosRegistrados(log.texto());
        const int servidor = metodos.indexOf(QStringLiteral("tcpClient::relatorioPosicoes"));
        const int janela
            = metodos.indexOf(QStringLiteral("frmRelatorioPosicoes::iniciaRelatorioPosicoes"));
        QVERIFY(servidor >= 0);
        QVERIFY(janela > servidor);
    }

    // Only the refusals of the route register's own commands end its wait.
    void recusaSoDosComandosDaRotaEmbarcada_data()
    {
        QTest::addColumn<int>("comando");
        QTest::addColumn<int>("repasses");
        QTest::newRow("embarcar rota") << 463 << 1;
        QTest::newRow("desembarcar rota") << 464 << 1;
        QTest::newRow("gravar rota embarcada") << 462 << 0;
        QTest::newRow("regra de alerta") << 17 << 0;
        QTest::newRow("login") << 1 << 0;
    }

    void recusaSoDosComandosDaRotaEmbarcada()
    {
        QFETCH(int, comando);
        QFETCH(int, repasses);
        QSignalSpy embarque(m_objetos->obj<frmCadRotaEmbarcada>(),
                            &frmCadRotaEmbarcada::embarqueOK);
        emit m_objetos->obj<comandos>()->comandoRecusado(uint16_t(comando), 3,
                                                         QStringLiteral("recusado"));
        QCOMPARE(embarque.count(), repasses);
    }

    // Deleting a rule in any device line's editor sends the one deletion request, with the
    // editor as the ticket's requester.
    void exclusaoDeRegraDasLinhas_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::newRow("DLX") << QStringLiteral("frmCadEventoDlx");
        QTest::newRow("Quirandela") << QStringLiteral("frmCadEventoQuirandela");
        QTest::newRow("Bramolix Light") << QStringLiteral("frmCadEventoBramolixLight");
        QTest::newRow("Korvan Caminhoneiro") << QStringLiteral("frmCadEventoKorvanCaminhoneiro");
        QTest::newRow("Motos") << QStringLiteral("frmCadEventoMotos");
    }

    void exclusaoDeRegraDasLinhas()
    {
        QFETCH(QString, editor);
        const ObjetosJanela &o = *m_objetos;
        QObject *janela = nullptr;
        const int antes = m_conf.quantidadeComandos();
        if (editor == QLatin1String("frmCadEventoDlx")) {
            janela = o.obj<frmCadEventoDlx>();
            emit o.obj<frmCadEventoDlx>()->excluirEventoDlx(janela, 7);
        } else if (editor == QLatin1String("frmCadEventoQuirandela")) {
            janela = o.obj<frmCadEventoQuirandela>();
            emit o.obj<frmCadEventoQuirandela>()->excluirEventoQuirandela(janela, 7);
        } else if (editor == QLatin1String("frmCadEventoBramolixLight")) {
            janela = o.obj<frmCadEventoBramolixLight>();
            emit o.obj<frmCadEventoBramolixLight>()->excluirEventoBramolixLight(janela, 7);
        } else if (editor == QLatin1String("frmCadEventoKorvanCaminhoneiro")) {
            janela = o.obj<frmCadEventoKorvanCaminhoneiro>();
            emit o.obj<frmCadEventoKorvanCaminhoneiro>()->excluirEventoKorvanCaminhoneiro(janela,
                                                                                          7);
        } else {
            janela = o.obj<frmCadEventoMotos>();
            emit o.obj<frmCadEventoMotos>()->excluirEventoMotos(janela, 7);
        }
        QCOMPARE(m_conf.quantidadeComandos(), antes + 1);
        const stComando pedido = m_conf.getComando(uint16_t(antes));
        QCOMPARE(pedido.nrComando, 18);
        QCOMPARE(pedido.solicitante, janela);
        QCOMPARE(pedido.parametros.toList().value(0).toUInt(), 7u);
    }

    // Signals that the wiring leaves without a receiver.
    void semReceptor()
    {
        QVERIFY(!QObject::disconnect(m_objetos->obj<tabelaMonitor>(),
                                     &tabelaMonitor::getGrupoMotorista, nullptr, nullptr));
        QVERIFY(!QObject::disconnect(m_objetos->obj<comandos>(), &comandos::setRotasEmbarcadasOk,
                                     nullptr, nullptr));
        QVERIFY(!QObject::disconnect(m_janela.get(), &frmMain::filtrarColunas, nullptr, nullptr));
        QVERIFY(!QObject::disconnect(m_janela.get(), QOverload<QAction *>::of(&frmMain::triggered),
                                     nullptr, nullptr));
        QVERIFY(!QObject::disconnect(m_janela.get(), QOverload<>::of(&frmMain::triggered), nullptr,
                                     nullptr));
        QVERIFY(!QObject::disconnect(m_janela.get(), QOverload<QString>::of(&frmMain::filtrar),
                                     nullptr, nullptr));
    }

private:
    cliConf m_conf;
    std::unique_ptr<frmMain> m_janela;
    std::unique_ptr<ObjetosJanela> m_objetos;
};

VELTO_REGISTRAR_TESTE(TesteTabelasLigacoes)
VELTO_REGISTRAR_TESTE(TesteEfeitosLigacoes)
#include "tst_ligacoes.moc"
