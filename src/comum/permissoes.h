#pragma once

#include <cstdint>

// The bits of an operator's three permission masks. Every window and command that is guarded
// tests its bit here by name; the login editor sets them from its check boxes, named after
// the same words.

// View mask: which windows open and which of their functions are offered.
namespace PermVisualizacao {
constexpr uint64_t JanCadLogin = 0x1;
constexpr uint64_t JanCadEvento = 0x2;
constexpr uint64_t JanCadLayoutKb60 = 0x4;
constexpr uint64_t JanCadGrupoPontos = 0x8;
constexpr uint64_t JanCadAcaoEmbarcada = 0x10;
constexpr uint64_t JanEvento = 0x20;
constexpr uint64_t JanCadPontoReferencia = 0x40;
constexpr uint64_t JanCadArea = 0x80;
constexpr uint64_t JanCadRota = 0x100;
constexpr uint64_t JanCadLayoutMacro = 0x200;
constexpr uint64_t JanCadLayoutAvl = 0x400;
constexpr uint64_t JanCadGrupoComando = 0x800;
constexpr uint64_t JanCadMacroKb70 = 0x1000;
constexpr uint64_t JanCadLayoutMacroKb70 = 0x2000;
constexpr uint64_t JanCadEmbarqueMotorista = 0x4000;
constexpr uint64_t JanCadAcaoEmbarcadaKRV410 = 0x8000;
constexpr uint64_t JanCadLayoutAcaoEmbarcadaKRV410 = 0x10000;
constexpr uint64_t JanCadAreaQzt = 0x20000;
constexpr uint64_t JanCadGrupoAreasQzt = 0x40000;
constexpr uint64_t JanCadConfigGrupoPontos = 0x80000;
constexpr uint64_t JanCadLayoutGrupoPontos = 0x100000;
constexpr uint64_t JanCadMotorista = 0x200000;
constexpr uint64_t JanCadConfigGrupoAreasQzt = 0x400000;
constexpr uint64_t JanCadLayoutGrupoAreasQzt = 0x800000;
constexpr uint64_t JanCadDirecionamentoVeiculo = 0x1000000;
constexpr uint64_t JanCadSequenciaPontosRef = 0x2000000;
constexpr uint64_t JanCadSequenciaMacroKb70 = 0x4000000;
constexpr uint64_t JanCadAddSequenciaMacroKb70 = 0x8000000;
constexpr uint64_t JanCadRemSequenciaMacroKb70 = 0x10000000;
constexpr uint64_t JanCadGrupoVeiculos = 0x20000000;
constexpr uint64_t JanCadRotogramaFalado = 0x40000000;
constexpr uint64_t JanCadAreasOnline = 0x80000000ULL;
constexpr uint64_t BlockLayoutKB70 = 0x100000000ULL;
} // namespace PermVisualizacao

// Command mask: which commands may be sent to vehicles. 0x1000 has no meaning.
namespace PermComando {
constexpr uint64_t Bloqueio = 0x1;
constexpr uint64_t Operacao = 0x2;
constexpr uint64_t InserirNota = 0x4;
constexpr uint64_t CancelarComando = 0x8;
constexpr uint64_t Atuador = 0x10;
constexpr uint64_t TextoLivre = 0x20;
constexpr uint64_t TempoEnvioPosicoes = 0x40;
constexpr uint64_t RequisitarPosicao = 0x80;
constexpr uint64_t TempoParado = 0x100;
constexpr uint64_t VelocidadeMaxima = 0x200;
constexpr uint64_t AnaliseReferencia = 0x400;
constexpr uint64_t SetSensorInibicao = 0x800;
constexpr uint64_t SetTempoReportSatelital = 0x2000;
constexpr uint64_t SetHorimetro = 0x4000;
constexpr uint64_t ModoSeguro = 0x8000;
constexpr uint64_t SetOdometro = 0x10000;
constexpr uint64_t VelocidadeMinima = 0x20000;
constexpr uint64_t TempoAnaliseVelocidadeMaxima = 0x40000;
constexpr uint64_t TempoAnaliseVelocidadeMinima = 0x80000;
constexpr uint64_t DisparoAudio = 0x100000;
constexpr uint64_t SetarSenhaCoacao = 0x200000;
constexpr uint64_t ResetAlarmeLimpandoPerfilSeguranca = 0x400000;
constexpr uint64_t ResetAlarmeMantendoPerfilSeguranca = 0x800000;
} // namespace PermComando

// Special mask: analysis releases of alert rules and on-board actions.
namespace PermEspecial {
constexpr uint64_t AnalisarAlertaItemCondicao = 0x1;
constexpr uint64_t AnalisarAlertaItemAcao = 0x2;
constexpr uint64_t AnalisarAcaoItemCondicao = 0x4;
constexpr uint64_t AnalisarAcaoItemAcao = 0x8;
} // namespace PermEspecial
