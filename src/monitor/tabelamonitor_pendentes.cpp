// Family: the grid's commands, answers, event video and report window, still to be built.
// Each slot is here so that the wiring of the main window and of the function menu holds.

#include "monitor/tabelamonitor.h"

#include "comum/sdebug.h"

void tabelaMonitor::cmdSireneOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSireneOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioMasterOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioMasterOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioFreioCarretaOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioFreioCarretaOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTrava5RodaOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTrava5RodaOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauLateralOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauLateralOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauTraseiroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauTraseiroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPanicoOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPausarGprs()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTextoLivreTeclado()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTextoLivreKB70()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTempoEnvioPosicoes()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTempoEnvioPosicoesIgnDesligada()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTempoEnvioPosicoesPanico()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdMascaramentoEntradas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdMascaramentoSaidas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdVerMapa()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioPosicoes()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdIniOperacao()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdFimOperacao()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetNotas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutAtual()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutAtualPWX7()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutAtualAvl()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdLast()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTempoParado()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdVelMax()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdVelMaxQzt()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTempoVelMaxQzt()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdVelMinQzt()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTempoVelMinQzt()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdAtiAnaliseRef()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesAnaliseRef()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioMensagens()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioOperacao()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioLoginOnline()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetGrupoAtual()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBuzzerOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBuzzerOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBuzzer2On()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBuzzer2Off()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPiscaOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPiscaOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetAcaoEmbarcadaAtual()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdCancelarComando()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInibirTodosSensores()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesinibirTodosSensores()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTempoReportSatelital()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdViolacaoPainelInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdViolacaoPainelDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorCapoInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorCapoDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBracoArticuladoInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBracoArticuladoDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateBitremInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateBitremDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateCarretaInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateCarretaDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorViolacaoInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorViolacaoDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortasInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortasDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortaMotoristaInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortaMotoristaDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortaCaronaInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortaCaronaDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauLateralInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauLateralDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauTraseiroInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauTraseiroDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorJanelasInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorJanelasDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorTampaCombustivelInib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorTampaCombustivelDesinib()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::ultimosComandos()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::ultimasPosicoes()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirInformacao(uint8_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirNota1()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirNota2()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirDescr1()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirDescr2()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirFrota()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirGrupo()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdChatOnline()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPanicoTeste()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutAtualKb70()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRequisitarImagem()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGravarImagem()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetUltimaImagem()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdCriarPontoReferencia()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDisparoAudioQzt()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTrocarRotaVeiculoOperacao()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSireneModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSireneModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioMasterModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioMasterModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioFreioCarretaModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioFreioCarretaModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTrava5RodaModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTrava5RodaModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauLateralModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauLateralModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauTraseiroModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTravaBauTraseiroModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBuzzerModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBuzzerModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPiscaModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPiscaModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTodasSaidasModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTodasSaidasModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdViolacaoPainelModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdViolacaoPainelModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorCapoModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorCapoModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBracoArticuladoModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBracoArticuladoModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateBitremModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateBitremModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateCarretaModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesengateCarretaModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorViolacaoModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorViolacaoModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortasModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortasModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortaMotoristaModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortaMotoristaModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortaCaronaModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorPortaCaronaModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauLateralModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauLateralModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauTraseiroModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorBauTraseiroModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorJanelasModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorJanelasModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorTampaCombustivelModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSensorTampaCombustivelModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTodasEntradasModoSeguroOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTodasEntradasModoSeguroOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::montarJanRelatorio(QAction *, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::montarJanRelatorio(QAction *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::reportGetRelatorio(uint32_t, uint32_t, QString, QStringList, uint8_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::reportGetUltimaImagem()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::reportOk(uint16_t, tcpClient *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getRotasOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getPontoReferenciaOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioGradualOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdAjusteFusoHorarioKB70()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdAjusteHorimetro()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdAjusteHodometro()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSetarSenhaCoacao()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdResetEstadoAlarme()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdUndoEstadoAlarme()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdAjusteFusoHorarioPWX7()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioImagens()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioAcaoEmbarcadaQzt()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getLayoutGruposPontoAtualOk(uint16_t, uint32_t, QString, QList<uint32_t>,
                                                QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, QStringList,
                                              QList<uint32_t>, QStringList, QStringList, char,
                                              QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getSequenciaMacroKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::recuperaRelatorioMotoristasEmbarcados(uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPausaAutomaticaAtivar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPausaAutomaticaDesativar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutRotograma(QObject *, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutRotogramaAlteracao(QObject *, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutRotogramaOK(MapIntStr &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::on_tbMonitor_itemDoubleClicked(QTableWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cleanupFinishedBrowsers()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::onVideoTokenAtualizado()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::textoLivreAlterado(QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::on_tbJornada_itemChanged(QTableWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::motorista_textChanged(QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}
