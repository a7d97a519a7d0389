// Family: output, sensor-inhibit and safe-mode commands.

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

void tabelaMonitor::cmdInibirTodosSensores()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesinibirTodosSensores()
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
