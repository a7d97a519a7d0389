// Family: output, sensor-inhibit and safe-mode commands.

#include "monitor/tabelamonitor.h"

#include "comum/permissoes.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

// Decides which permission is checked and which signal is emitted in comandoDaTabela(). Saida and
// Inibicao each have their own permission; the two safe-mode families share one permission but
// keep separate signals for inputs and outputs. The family is also what gives a code its meaning:
// 240 under Saida drives the output itself, while 240 under ModoSeguroSaida changes that output's
// safe mode.
enum class Familia { Saida, Inibicao, ModoSeguroEntrada, ModoSeguroSaida };

// What one slot sends: the request, the output, sensor or input type code (0 = every sensor,
// 1 = every output or input in safe mode), the state (1 on / inhibit, 0 off / release) and
// the question the operator answers first.
struct ComandoTabela
{
    // Serves as the search key of the row: a slot finds its data by its own address, so no
    // separate number or name has to be kept in step. Each slot should appear once, because the
    // search stops at the first match and a second row would never be reached.
    void (tabelaMonitor::*slot)();
    // Has to agree with the kind of code in the next field. Nothing checks the pair, so an input
    // code placed under ModoSeguroSaida would be sent as an output.
    Familia familia;
    // Held in 16 bits because the inhibit request passes it on at full width. The other three
    // families narrow it to 8 bits, so their rows must stay at 255 or below; the highest code in
    // the table is 254. A code is not unique: 231 appears under both Inibicao and
    // ModoSeguroEntrada, each time with one row for state 1 and one for state 0.
    uint16_t codigo;
    // Sent as it stands in all four families, without being inverted. For an inhibit row this
    // means that 1 silences the sensor: cmdSensorCapoInib carries 1 and cmdSensorCapoDesinib
    // carries 0.
    uint8_t estado;
    // Points to a string literal, so it stays valid for the whole run and nobody frees it. It
    // holds the untranslated source text; the translation is looked up when the command runs.
    const char *texto;
};

// One row for each slot defined by the macro at the end. A new command needs three things: the
// slot declared in the class, a row here, and a macro line. A declared slot without the macro line
// has no body and fails to link once it is used; a macro line without a row compiles and is only
// caught when the command runs. QT_TRANSLATE_NOOP merely marks the text for the translation tools,
// and its context must remain the class name, because that is the context tr() searches later. The
// order of the rows does not affect the result.
const ComandoTabela COMANDOS_TABELA[] = {
    {&tabelaMonitor::cmdSireneOn, Familia::Saida, 240, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sirene?")},
    {&tabelaMonitor::cmdSireneOff, Familia::Saida, 240, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sirene?")},
    {&tabelaMonitor::cmdBloqueioMasterOn, Familia::Saida, 197, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar o bloqueio master?")},
    {&tabelaMonitor::cmdBloqueioMasterOff, Familia::Saida, 197, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar o bloqueio master?")},
    {&tabelaMonitor::cmdBloqueioFreioCarretaOn, Familia::Saida, 228, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar bloqueio de freio da Carreta?")},
    {&tabelaMonitor::cmdBloqueioFreioCarretaOff, Familia::Saida, 228, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar bloqueio de freio da Carreta?")},
    {&tabelaMonitor::cmdTrava5RodaOn, Familia::Saida, 245, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja destravar quinta roda?")},
    {&tabelaMonitor::cmdTrava5RodaOff, Familia::Saida, 245, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava de quinta roda?")},
    {&tabelaMonitor::cmdTravaBauOn, Familia::Saida, 252, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú?")},
    {&tabelaMonitor::cmdTravaBauOff, Familia::Saida, 252, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú?")},
    {&tabelaMonitor::cmdTravaBauLateralOn, Familia::Saida, 253, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú lateral?")},
    {&tabelaMonitor::cmdTravaBauLateralOff, Familia::Saida, 253, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú lateral?")},
    {&tabelaMonitor::cmdTravaBauTraseiroOn, Familia::Saida, 254, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú traseiro?")},
    {&tabelaMonitor::cmdTravaBauTraseiroOff, Familia::Saida, 254, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú traseiro?")},
    {&tabelaMonitor::cmdBuzzerOn, Familia::Saida, 232, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar buzzer?")},
    {&tabelaMonitor::cmdBuzzerOff, Familia::Saida, 232, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar buzzer?")},
    {&tabelaMonitor::cmdBuzzer2On, Familia::Saida, 211, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar buzzer 2?")},
    {&tabelaMonitor::cmdBuzzer2Off, Familia::Saida, 211, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar buzzer 2?")},
    {&tabelaMonitor::cmdPiscaOn, Familia::Saida, 233, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar Pisca?")},
    {&tabelaMonitor::cmdPiscaOff, Familia::Saida, 233, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar Pisca?")},
    {&tabelaMonitor::cmdInibirTodosSensores, Familia::Inibicao, 0, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir todos os sensores?")},
    {&tabelaMonitor::cmdDesinibirTodosSensores, Familia::Inibicao, 0, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir todos os sensores?")},
    {&tabelaMonitor::cmdViolacaoPainelInib, Familia::Inibicao, 231, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir violação de painel?")},
    {&tabelaMonitor::cmdViolacaoPainelDesinib, Familia::Inibicao, 231, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir violação de painel?")},
    {&tabelaMonitor::cmdSensorCapoInib, Familia::Inibicao, 243, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor de capô?")},
    {&tabelaMonitor::cmdSensorCapoDesinib, Familia::Inibicao, 243, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor de capô?")},
    {&tabelaMonitor::cmdBracoArticuladoInib, Familia::Inibicao, 242, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja inibir sensor de braço articulado descarga?")},
    {&tabelaMonitor::cmdBracoArticuladoDesinib, Familia::Inibicao, 242, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desinibir sensor de braço articulado descarga?")},
    {&tabelaMonitor::cmdDesengateInib, Familia::Inibicao, 241, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir desengate?")},
    {&tabelaMonitor::cmdDesengateDesinib, Familia::Inibicao, 241, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir desengate?")},
    {&tabelaMonitor::cmdDesengateBitremInib, Familia::Inibicao, 196, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir desengate bitrem?")},
    {&tabelaMonitor::cmdDesengateBitremDesinib, Familia::Inibicao, 196, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir desengate bitrem?")},
    {&tabelaMonitor::cmdDesengateCarretaInib, Familia::Inibicao, 227, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir desengate de carreta?")},
    {&tabelaMonitor::cmdDesengateCarretaDesinib, Familia::Inibicao, 227, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir desengate de carreta?")},
    {&tabelaMonitor::cmdSensorViolacaoInib, Familia::Inibicao, 229, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor violação?")},
    {&tabelaMonitor::cmdSensorViolacaoDesinib, Familia::Inibicao, 229, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor violação?")},
    {&tabelaMonitor::cmdSensorPortasInib, Familia::Inibicao, 246, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor portas?")},
    {&tabelaMonitor::cmdSensorPortasDesinib, Familia::Inibicao, 246, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor portas?")},
    {&tabelaMonitor::cmdSensorPortaMotoristaInib, Familia::Inibicao, 247, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor porta motorista?")},
    {&tabelaMonitor::cmdSensorPortaMotoristaDesinib, Familia::Inibicao, 247, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desinibir sensor porta motorista?")},
    {&tabelaMonitor::cmdSensorPortaCaronaInib, Familia::Inibicao, 248, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor porta carona?")},
    {&tabelaMonitor::cmdSensorPortaCaronaDesinib, Familia::Inibicao, 248, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor porta carona?")},
    {&tabelaMonitor::cmdSensorBauInib, Familia::Inibicao, 249, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor baú?")},
    {&tabelaMonitor::cmdSensorBauDesinib, Familia::Inibicao, 249, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor baú?")},
    {&tabelaMonitor::cmdSensorBauLateralInib, Familia::Inibicao, 250, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor baú lateral?")},
    {&tabelaMonitor::cmdSensorBauLateralDesinib, Familia::Inibicao, 250, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor baú lateral?")},
    {&tabelaMonitor::cmdSensorBauTraseiroInib, Familia::Inibicao, 251, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor bau traseiro?")},
    {&tabelaMonitor::cmdSensorBauTraseiroDesinib, Familia::Inibicao, 251, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor baú traseiro?")},
    {&tabelaMonitor::cmdSensorJanelasInib, Familia::Inibicao, 207, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor janelas?")},
    {&tabelaMonitor::cmdSensorJanelasDesinib, Familia::Inibicao, 207, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor janelas?")},
    {&tabelaMonitor::cmdSensorTampaCombustivelInib, Familia::Inibicao, 206, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja inibir sensor tampa combustí\u00ADvel?")},
    {&tabelaMonitor::cmdSensorTampaCombustivelDesinib, Familia::Inibicao, 206, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desinibir tampa combustí\u00ADvel?")},
    {&tabelaMonitor::cmdSireneModoSeguroOn, Familia::ModoSeguroSaida, 240, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sirene em modo seguro?")},
    {&tabelaMonitor::cmdSireneModoSeguroOff, Familia::ModoSeguroSaida, 240, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sirene em modo seguro?")},
    {&tabelaMonitor::cmdBloqueioMasterModoSeguroOn, Familia::ModoSeguroSaida, 197, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar o modo seguro do bloqueio master?")},
    {&tabelaMonitor::cmdBloqueioMasterModoSeguroOff, Familia::ModoSeguroSaida, 197, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar o modo seguro do bloqueio master?")},
    {&tabelaMonitor::cmdBloqueioFreioCarretaModoSeguroOn, Familia::ModoSeguroSaida, 228, 1,
     QT_TRANSLATE_NOOP(
         "tabelaMonitor",
         "Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?")},
    {&tabelaMonitor::cmdBloqueioFreioCarretaModoSeguroOff, Familia::ModoSeguroSaida, 228, 0,
     QT_TRANSLATE_NOOP(
         "tabelaMonitor",
         "Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?")},
    {&tabelaMonitor::cmdTrava5RodaModoSeguroOn, Familia::ModoSeguroSaida, 245, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar quinta roda em modo seguro?")},
    {&tabelaMonitor::cmdTrava5RodaModoSeguroOff, Familia::ModoSeguroSaida, 245, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar quinta roda em modo seguro?")},
    {&tabelaMonitor::cmdTravaBauModoSeguroOn, Familia::ModoSeguroSaida, 252, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú em modo seguro?")},
    {&tabelaMonitor::cmdTravaBauModoSeguroOff, Familia::ModoSeguroSaida, 252, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar trava baú em modo seguro?")},
    {&tabelaMonitor::cmdTravaBauLateralModoSeguroOn, Familia::ModoSeguroSaida, 253, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar trava baú lateral em modo seguro?")},
    {&tabelaMonitor::cmdTravaBauLateralModoSeguroOff, Familia::ModoSeguroSaida, 253, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar trava baú lateral em modo seguro?")},
    {&tabelaMonitor::cmdTravaBauTraseiroModoSeguroOn, Familia::ModoSeguroSaida, 254, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar trava baú traseiro em modo seguro?")},
    {&tabelaMonitor::cmdTravaBauTraseiroModoSeguroOff, Familia::ModoSeguroSaida, 254, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar trava baú traseiro em modo seguro?")},
    {&tabelaMonitor::cmdBuzzerModoSeguroOn, Familia::ModoSeguroSaida, 232, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar buzzer em modo seguro?")},
    {&tabelaMonitor::cmdBuzzerModoSeguroOff, Familia::ModoSeguroSaida, 232, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar buzzer em modo seguro?")},
    {&tabelaMonitor::cmdPiscaModoSeguroOn, Familia::ModoSeguroSaida, 233, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar pisca em modo seguro?")},
    {&tabelaMonitor::cmdPiscaModoSeguroOff, Familia::ModoSeguroSaida, 233, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar pisca em modo seguro?")},
    {&tabelaMonitor::cmdTodasSaidasModoSeguroOn, Familia::ModoSeguroSaida, 1, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar todas as saí\u00AD"
                                        "das em modo seguro?")},
    {&tabelaMonitor::cmdTodasSaidasModoSeguroOff, Familia::ModoSeguroSaida, 1, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar todas as saí\u00AD"
                                        "das em modo seguro?")},
    {&tabelaMonitor::cmdViolacaoPainelModoSeguroOn, Familia::ModoSeguroEntrada, 231, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar violação de painel em modo seguro?")},
    {&tabelaMonitor::cmdViolacaoPainelModoSeguroOff, Familia::ModoSeguroEntrada, 231, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar violação de painel em modo seguro?")},
    {&tabelaMonitor::cmdSensorCapoModoSeguroOn, Familia::ModoSeguroEntrada, 243, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar sensor de capô em modo seguro?")},
    {&tabelaMonitor::cmdSensorCapoModoSeguroOff, Familia::ModoSeguroEntrada, 243, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar sensor de capô em modo seguro?")},
    {&tabelaMonitor::cmdBracoArticuladoModoSeguroOn, Familia::ModoSeguroEntrada, 242, 1,
     QT_TRANSLATE_NOOP(
         "tabelaMonitor",
         "Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?")},
    {&tabelaMonitor::cmdBracoArticuladoModoSeguroOff, Familia::ModoSeguroEntrada, 242, 0,
     QT_TRANSLATE_NOOP(
         "tabelaMonitor",
         "Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?")},
    {&tabelaMonitor::cmdDesengateModoSeguroOn, Familia::ModoSeguroEntrada, 241, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar desengate em modo seguro?")},
    {&tabelaMonitor::cmdDesengateModoSeguroOff, Familia::ModoSeguroEntrada, 241, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar desengate em modo seguro?")},
    {&tabelaMonitor::cmdDesengateBitremModoSeguroOn, Familia::ModoSeguroEntrada, 196, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar desengate bitrem em modo seguro?")},
    {&tabelaMonitor::cmdDesengateBitremModoSeguroOff, Familia::ModoSeguroEntrada, 196, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar desengate bitrem em modo seguro?")},
    {&tabelaMonitor::cmdDesengateCarretaModoSeguroOn, Familia::ModoSeguroEntrada, 227, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar desengate de carreta em modo seguro?")},
    {&tabelaMonitor::cmdDesengateCarretaModoSeguroOff, Familia::ModoSeguroEntrada, 227, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar desengate de carreta em modo seguro?")},
    {&tabelaMonitor::cmdSensorViolacaoModoSeguroOn, Familia::ModoSeguroEntrada, 229, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar sensor violação em modo seguro?")},
    {&tabelaMonitor::cmdSensorViolacaoModoSeguroOff, Familia::ModoSeguroEntrada, 229, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar sensor violação em modo seguro?")},
    {&tabelaMonitor::cmdSensorPortasModoSeguroOn, Familia::ModoSeguroEntrada, 246, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar sensor portas em modo seguro?")},
    {&tabelaMonitor::cmdSensorPortasModoSeguroOff, Familia::ModoSeguroEntrada, 246, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar sensor portas em modo seguro?")},
    {&tabelaMonitor::cmdSensorPortaMotoristaModoSeguroOn, Familia::ModoSeguroEntrada, 247, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar sensor porta motorista em modo seguro?")},
    {&tabelaMonitor::cmdSensorPortaMotoristaModoSeguroOff, Familia::ModoSeguroEntrada, 247, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar sensor porta motorista em modo seguro?")},
    {&tabelaMonitor::cmdSensorPortaCaronaModoSeguroOn, Familia::ModoSeguroEntrada, 248, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar sensor porta carona em modo seguro?")},
    {&tabelaMonitor::cmdSensorPortaCaronaModoSeguroOff, Familia::ModoSeguroEntrada, 248, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar sensor porta carona em modo seguro?")},
    {&tabelaMonitor::cmdSensorBauModoSeguroOn, Familia::ModoSeguroEntrada, 249, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar sensor baú em modo seguro?")},
    {&tabelaMonitor::cmdSensorBauModoSeguroOff, Familia::ModoSeguroEntrada, 249, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar sensor baú em modo seguro?")},
    {&tabelaMonitor::cmdSensorBauLateralModoSeguroOn, Familia::ModoSeguroEntrada, 250, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar sensor baú lateral em modo seguro?")},
    {&tabelaMonitor::cmdSensorBauLateralModoSeguroOff, Familia::ModoSeguroEntrada, 250, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar sensor baú lateral em modo seguro?")},
    {&tabelaMonitor::cmdSensorBauTraseiroModoSeguroOn, Familia::ModoSeguroEntrada, 251, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar sensor baú traseiro em modo seguro?")},
    {&tabelaMonitor::cmdSensorBauTraseiroModoSeguroOff, Familia::ModoSeguroEntrada, 251, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar sensor baú traseiro em modo seguro?")},
    {&tabelaMonitor::cmdSensorJanelasModoSeguroOn, Familia::ModoSeguroEntrada, 207, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar sensor janelas em modo seguro?")},
    {&tabelaMonitor::cmdSensorJanelasModoSeguroOff, Familia::ModoSeguroEntrada, 207, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar sensor janelas em modo seguro?")},
    {&tabelaMonitor::cmdSensorTampaCombustivelModoSeguroOn, Familia::ModoSeguroEntrada, 206, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar sensor tampa combustível em modo seguro?")},
    {&tabelaMonitor::cmdSensorTampaCombustivelModoSeguroOff, Familia::ModoSeguroEntrada, 206, 0,
     QT_TRANSLATE_NOOP(
         "tabelaMonitor",
         "Tem certeza que deseja desativar sensor tampa combustível em modo seguro?")},
    {&tabelaMonitor::cmdTodasEntradasModoSeguroOn, Familia::ModoSeguroEntrada, 1, 1,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja ativar todas as entradas em modo seguro?")},
    {&tabelaMonitor::cmdTodasEntradasModoSeguroOff, Familia::ModoSeguroEntrada, 1, 0,
     QT_TRANSLATE_NOOP("tabelaMonitor",
                       "Tem certeza que deseja desativar todas as entradas em modo seguro?")},
};

} // namespace

// Common body of the table-driven slots. It finds the row of the slot, translates the question,
// and lets the family choose the permission and the signal. No signal leaves without a target
// returned by alvoConfirmado(), called here for outputs and inhibits and inside the two helper
// methods for safe mode. The method returns nothing, so a slot cannot tell whether its command was
// sent.
void tabelaMonitor::comandoDaTabela(SlotComando slot)
{
    // A linear search by member pointer. It runs once for each operator command over a small fixed
    // table, so there is no index to build or to keep in step with the rows.
    const auto *c = std::find_if(std::begin(COMANDOS_TABELA), std::end(COMANDOS_TABELA),
                                 [slot](const ComandoTabela &e) { return e.slot == slot; });
    // Reaching the end means a slot was given a macro line but no row, which is a programming
    // mistake and not something the operator can cause. Debug builds stop here, at the first use
    // of the command.
    Q_ASSERT(c != std::end(COMANDOS_TABELA));
    // Q_ASSERT disappears from release builds by default, so this test is what keeps the code
    // below from reading past the end of the table. The command then ends without a question and
    // without a signal.
    if (c == std::end(COMANDOS_TABELA))
        return;
    // Translated on each call and not when the table is built. The table is a static object,
    // possibly set up before any translator is installed, so a text translated there would be
    // fixed in the source language.
    const QString texto = tr(c->texto);
    // Used by three of the four families. The conversion keeps only the low 8 bits, so 254 passes
    // unchanged, while a code of 300 would arrive as 44, which is another device altogether. The
    // inhibit branch reads the field directly instead.
    const auto codigo = static_cast<uint8_t>(c->codigo);
    // There is no default branch on purpose of coverage: each enumerator has its own case, and
    // compilers that warn about unhandled enumerators can then point here when a family is added.
    // Without a case, a new family would end silently with nothing sent.
    switch (c->familia) {
    case Familia::Saida:
        // The permission and the question go together into alvoConfirmado(), and the target comes
        // back only if the command may go on. The signal takes the vehicle from that result, not
        // from a second look at the current row, so the vehicle confirmed is the vehicle
        // commanded.
        if (const auto alvo = alvoConfirmado(PermComando::Atuador, texto))
            emit setAtuador(this, alvo->veioid, codigo, c->estado);
        break;
    case Familia::Inibicao:
        // Checks a permission of its own, so being allowed to drive outputs does not by itself
        // allow silencing sensors. The code goes out in its full 16 bits, and here 0 is a real
        // value, the one that addresses every sensor; it must not be treated as "no code".
        if (const auto alvo = alvoConfirmado(PermComando::SetSensorInibicao, texto))
            emit setSensorInibicao(this, alvo->veioid, c->codigo, c->estado);
        break;
    case Familia::ModoSeguroEntrada:
        // The confirmation happens inside the helper, so none is asked here; adding one would put
        // the question to the operator twice. For the whole group the code is 1, not the 0 that
        // the inhibit family uses, so the two group rows cannot be copied from one family to the
        // other.
        enviarModoSeguroEntrada(texto, codigo, c->estado);
        break;
    case Familia::ModoSeguroSaida:
        // Mirrors the input case but ends in a different signal. For example,
        // cmdTodasSaidasModoSeguroOff arrives with code 1 and state 0, which releases safe mode on
        // every output, while cmdTodasEntradasModoSeguroOff has the same two numbers and touches
        // the inputs. Only the family keeps them apart.
        enviarModoSeguroSaida(texto, codigo, c->estado);
        break;
    }
}

// Takes its values as arguments and not as a table row, so it does not depend on the lookup. The
// text must already be translated, since it is used as it comes, and the code must already fit in
// 8 bits.
void tabelaMonitor::enviarModoSeguroEntrada(const QString &texto, uint8_t atgoid, uint8_t estado)
{
    // The target exists only inside this if. Without a confirmed one the method ends quietly, and
    // the caller gets no sign that nothing was sent.
    if (const auto alvo = alvoConfirmado(PermComando::ModoSeguro, texto))
        emit setModoSeguroEntrada(this, alvo->veioid, atgoid, estado);
}

// Output counterpart of enviarModoSeguroEntrada(), with the same arguments and the same rules. The
// compiler cannot notice a mix-up between the two, because their parameter lists are identical;
// the family in the table row is what selects the right one.
void tabelaMonitor::enviarModoSeguroSaida(const QString &texto, uint8_t atgoid, uint8_t estado)
{
    // Uses the same permission as the input side, so an operator holds both safe-mode rights or
    // neither. Splitting them would need a change in both helpers.
    if (const auto alvo = alvoConfirmado(PermComando::ModoSeguro, texto))
        emit setModoSeguroSaida(this, alvo->veioid, atgoid, estado);
}

// The menu offers "Desativar Pânico", but no command for it is known: the entry does nothing
// rather than send a guess to the vehicle.
void tabelaMonitor::cmdPanicoOff() {}

// Writes the body of one slot. The name is used twice, as the method being defined and as the key
// to look up, so a slot cannot end up running another slot's row through a typing slip. The class
// must still declare each slot, since this gives only the definition. The lines below take no
// semicolon because the expansion already ends with the closing brace. The macro is removed after
// the last use so that its name does not reach other code.
#define COMANDO_DA_TABELA(nome)                                                                    \
    void tabelaMonitor::nome()                                                                     \
    {                                                                                              \
        comandoDaTabela(&tabelaMonitor::nome);                                                     \
    }

// Traced through, cmdSireneOn() calls comandoDaTabela() with its own address, finds the row with
// Saida, 240 and 1, asks the siren question under the Atuador permission, and then emits
// setAtuador with the vehicle, 240 and 1. cmdSireneModoSeguroOn() carries the same two numbers but
// ends in setModoSeguroSaida. cmdPanicoOff() stays out of this list because it has no row:
// generated from the macro, it would stop at the assertion in a debug build.
COMANDO_DA_TABELA(cmdSireneOn)
COMANDO_DA_TABELA(cmdSireneOff)
COMANDO_DA_TABELA(cmdBloqueioMasterOn)
COMANDO_DA_TABELA(cmdBloqueioMasterOff)
COMANDO_DA_TABELA(cmdBloqueioFreioCarretaOn)
COMANDO_DA_TABELA(cmdBloqueioFreioCarretaOff)
COMANDO_DA_TABELA(cmdTrava5RodaOn)
COMANDO_DA_TABELA(cmdTrava5RodaOff)
COMANDO_DA_TABELA(cmdTravaBauOn)
COMANDO_DA_TABELA(cmdTravaBauOff)
COMANDO_DA_TABELA(cmdTravaBauLateralOn)
COMANDO_DA_TABELA(cmdTravaBauLateralOff)
COMANDO_DA_TABELA(cmdTravaBauTraseiroOn)
COMANDO_DA_TABELA(cmdTravaBauTraseiroOff)
COMANDO_DA_TABELA(cmdBuzzerOn)
COMANDO_DA_TABELA(cmdBuzzerOff)
COMANDO_DA_TABELA(cmdBuzzer2On)
COMANDO_DA_TABELA(cmdBuzzer2Off)
COMANDO_DA_TABELA(cmdPiscaOn)
COMANDO_DA_TABELA(cmdPiscaOff)
COMANDO_DA_TABELA(cmdInibirTodosSensores)
COMANDO_DA_TABELA(cmdDesinibirTodosSensores)
COMANDO_DA_TABELA(cmdViolacaoPainelInib)
COMANDO_DA_TABELA(cmdViolacaoPainelDesinib)
COMANDO_DA_TABELA(cmdSensorCapoInib)
COMANDO_DA_TABELA(cmdSensorCapoDesinib)
COMANDO_DA_TABELA(cmdBracoArticuladoInib)
COMANDO_DA_TABELA(cmdBracoArticuladoDesinib)
COMANDO_DA_TABELA(cmdDesengateInib)
COMANDO_DA_TABELA(cmdDesengateDesinib)
COMANDO_DA_TABELA(cmdDesengateBitremInib)
COMANDO_DA_TABELA(cmdDesengateBitremDesinib)
COMANDO_DA_TABELA(cmdDesengateCarretaInib)
COMANDO_DA_TABELA(cmdDesengateCarretaDesinib)
COMANDO_DA_TABELA(cmdSensorViolacaoInib)
COMANDO_DA_TABELA(cmdSensorViolacaoDesinib)
COMANDO_DA_TABELA(cmdSensorPortasInib)
COMANDO_DA_TABELA(cmdSensorPortasDesinib)
COMANDO_DA_TABELA(cmdSensorPortaMotoristaInib)
COMANDO_DA_TABELA(cmdSensorPortaMotoristaDesinib)
COMANDO_DA_TABELA(cmdSensorPortaCaronaInib)
COMANDO_DA_TABELA(cmdSensorPortaCaronaDesinib)
COMANDO_DA_TABELA(cmdSensorBauInib)
COMANDO_DA_TABELA(cmdSensorBauDesinib)
COMANDO_DA_TABELA(cmdSensorBauLateralInib)
COMANDO_DA_TABELA(cmdSensorBauLateralDesinib)
COMANDO_DA_TABELA(cmdSensorBauTraseiroInib)
COMANDO_DA_TABELA(cmdSensorBauTraseiroDesinib)
COMANDO_DA_TABELA(cmdSensorJanelasInib)
COMANDO_DA_TABELA(cmdSensorJanelasDesinib)
COMANDO_DA_TABELA(cmdSensorTampaCombustivelInib)
COMANDO_DA_TABELA(cmdSensorTampaCombustivelDesinib)
COMANDO_DA_TABELA(cmdSireneModoSeguroOn)
COMANDO_DA_TABELA(cmdSireneModoSeguroOff)
COMANDO_DA_TABELA(cmdBloqueioMasterModoSeguroOn)
COMANDO_DA_TABELA(cmdBloqueioMasterModoSeguroOff)
COMANDO_DA_TABELA(cmdBloqueioFreioCarretaModoSeguroOn)
COMANDO_DA_TABELA(cmdBloqueioFreioCarretaModoSeguroOff)
COMANDO_DA_TABELA(cmdTrava5RodaModoSeguroOn)
COMANDO_DA_TABELA(cmdTrava5RodaModoSeguroOff)
COMANDO_DA_TABELA(cmdTravaBauModoSeguroOn)
COMANDO_DA_TABELA(cmdTravaBauModoSeguroOff)
COMANDO_DA_TABELA(cmdTravaBauLateralModoSeguroOn)
COMANDO_DA_TABELA(cmdTravaBauLateralModoSeguroOff)
COMANDO_DA_TABELA(cmdTravaBauTraseiroModoSeguroOn)
COMANDO_DA_TABELA(cmdTravaBauTraseiroModoSeguroOff)
COMANDO_DA_TABELA(cmdBuzzerModoSeguroOn)
COMANDO_DA_TABELA(cmdBuzzerModoSeguroOff)
COMANDO_DA_TABELA(cmdPiscaModoSeguroOn)
COMANDO_DA_TABELA(cmdPiscaModoSeguroOff)
COMANDO_DA_TABELA(cmdTodasSaidasModoSeguroOn)
COMANDO_DA_TABELA(cmdTodasSaidasModoSeguroOff)
COMANDO_DA_TABELA(cmdViolacaoPainelModoSeguroOn)
COMANDO_DA_TABELA(cmdViolacaoPainelModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorCapoModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorCapoModoSeguroOff)
COMANDO_DA_TABELA(cmdBracoArticuladoModoSeguroOn)
COMANDO_DA_TABELA(cmdBracoArticuladoModoSeguroOff)
COMANDO_DA_TABELA(cmdDesengateModoSeguroOn)
COMANDO_DA_TABELA(cmdDesengateModoSeguroOff)
COMANDO_DA_TABELA(cmdDesengateBitremModoSeguroOn)
COMANDO_DA_TABELA(cmdDesengateBitremModoSeguroOff)
COMANDO_DA_TABELA(cmdDesengateCarretaModoSeguroOn)
COMANDO_DA_TABELA(cmdDesengateCarretaModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorViolacaoModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorViolacaoModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorPortasModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorPortasModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorPortaMotoristaModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorPortaMotoristaModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorPortaCaronaModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorPortaCaronaModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorBauModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorBauModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorBauLateralModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorBauLateralModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorBauTraseiroModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorBauTraseiroModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorJanelasModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorJanelasModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorTampaCombustivelModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorTampaCombustivelModoSeguroOff)
COMANDO_DA_TABELA(cmdTodasEntradasModoSeguroOn)
COMANDO_DA_TABELA(cmdTodasEntradasModoSeguroOff)

#undef COMANDO_DA_TABELA
