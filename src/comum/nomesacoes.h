/*
 * Fixes at compile time the strings that tie an action to the code that looks it up. Whoever sets
 * an object name and whoever searches for it must use the same constant: a mistyped constant does
 * not compile, while a mistyped literal compiles and merely finds nothing. Each value is "act"
 * followed by the constant's own name, so the two are renamed together.
 */
#pragma once

// The object names of the main window's actions. The window finds its own actions by these
// names, never by their texts: a text is translated and may be retyped without notice.
namespace NomeAcao {

// Program and session.
constexpr char JanelaMapa[] = "actJanelaMapa";
// A constexpr at namespace scope gives each source file that includes the header its own copy, so
// these are compared by content, never by address.
constexpr char Sair[] = "actSair";
constexpr char SobreQt[] = "actSobreQt";
// A search needs the whole name: "actLogin" is also the beginning of "actLogins", a different
// action among the registers.
constexpr char Login[] = "actLogin";
constexpr char ConfigurarSistema[] = "actConfigurarSistema";
constexpr char ConfigurarIconeVeiculo[] = "actConfigurarIconeVeiculo";
constexpr char GoogleEarth[] = "actGoogleEarth";

// Tool-bar and filter switches.
constexpr char BarraArquivo[] = "actBarraArquivo";
constexpr char BarraExibir[] = "actBarraExibir";
constexpr char BarraResumos[] = "actBarraResumos";
constexpr char BarraFerramentas[] = "actBarraFerramentas";
// Also the beginning of the next name; a match by prefix would take both.
constexpr char Filtro[] = "actFiltro";
constexpr char FiltroColunas[] = "actFiltroColunas";

// Dock switches and the notifications.
constexpr char Mensagens[] = "actMensagens";
// Distinct from actFiltroColunas, which sits with the filter switches; a match by ending would
// confuse the two.
constexpr char Colunas[] = "actColunas";
constexpr char ResumoAlertas[] = "actResumoAlertas";
constexpr char ResumoMensagens[] = "actResumoMensagens";
constexpr char ResumoMacros[] = "actResumoMacros";
constexpr char MapaMonitor[] = "actMapaMonitor";
constexpr char Notificacoes[] = "actNotificacoes";

// Registers and configuration windows.
constexpr char Alertas[] = "actAlertas";
// "actAlertas" begins this name and five more at the end of the group, so it does not identify the
// general action unless it is compared up to its end.
constexpr char AlertasQzt[] = "actAlertasQzt";
constexpr char LayoutTecladoKb60[] = "actLayoutTecladoKb60";
constexpr char GrupoPontosEmbarcados[] = "actGrupoPontosEmbarcados";
constexpr char AlterarSenha[] = "actAlterarSenha";
constexpr char VinculoMotoristasGrupo[] = "actVinculoMotoristasGrupo";
constexpr char Logins[] = "actLogins";
constexpr char GruposVeiculos[] = "actGruposVeiculos";
constexpr char AcaoEmbarcada[] = "actAcaoEmbarcada";
constexpr char LayoutMacroVlqr[] = "actLayoutMacroVlqr";
constexpr char LayoutAvl[] = "actLayoutAvl";
constexpr char GrupoComandos[] = "actGrupoComandos";
constexpr char MacrosKb70[] = "actMacrosKb70";
constexpr char DesenharAreaOnline[] = "actDesenharAreaOnline";
constexpr char RotogramaFalado[] = "actRotogramaFalado";
constexpr char RotaEmbarcavel[] = "actRotaEmbarcavel";
constexpr char FrasesPersonalizadas[] = "actFrasesPersonalizadas";
constexpr char LayoutMacroPwx7[] = "actLayoutMacroPwx7";
constexpr char LayoutMacroKb70[] = "actLayoutMacroKb70";
constexpr char EmbarqueMotoristas[] = "actEmbarqueMotoristas";
constexpr char AcaoEmbarcadaQzt[] = "actAcaoEmbarcadaQzt";
constexpr char LayoutAcaoEmbarcadaQzt[] = "actLayoutAcaoEmbarcadaQzt";
// Not to be taken for GrupoPontosEmbarcados or LayoutPontos: the three are separate actions, as
// are the three for Qzt areas.
constexpr char ConfigGrupoPontos[] = "actConfigGrupoPontos";
constexpr char LayoutPontos[] = "actLayoutPontos";
constexpr char GrupoAreasQzt[] = "actGrupoAreasQzt";
constexpr char Motorista[] = "actMotorista";
constexpr char GrupoMotoristas[] = "actGrupoMotoristas";
constexpr char SequenciaMacroKb70[] = "actSequenciaMacroKb70";
constexpr char UploadPontosReferencia[] = "actUploadPontosReferencia";
constexpr char ConfigGrupoAreasQzt[] = "actConfigGrupoAreasQzt";
constexpr char LayoutAreasQzt[] = "actLayoutAreasQzt";
constexpr char AlertasDlx[] = "actAlertasDlx";
constexpr char AlertasMotos[] = "actAlertasMotos";
constexpr char AlertasQuirandela[] = "actAlertasQuirandela";
constexpr char AlertasBramolixLight[] = "actAlertasBramolixLight";
constexpr char AlertasKorvanCaminhoneiro[] = "actAlertasKorvanCaminhoneiro";

// Driving time.
constexpr char ConfiguracaoMacro[] = "actConfiguracaoMacro";
constexpr char AgendamentoMensal[] = "actAgendamentoMensal";
constexpr char CadastroFeriados[] = "actCadastroFeriados";
constexpr char RelatoriosGerados[] = "actRelatoriosGerados";
constexpr char VinculoRegrasGrupos[] = "actVinculoRegrasGrupos";
constexpr char MotoristasXRegras[] = "actMotoristasXRegras";
// Shares its ending with actMotoristasXRegras above.
constexpr char Regras[] = "actRegras";
constexpr char Justificativas[] = "actJustificativas";
constexpr char ManutencaoPonto[] = "actManutencaoPonto";

// Logs.
constexpr char LogAssociacaoGruposVeiculos[] = "actLogAssociacaoGruposVeiculos";
// Only "Grupos" in the middle tells the name above from this one.
constexpr char LogAssociacaoVeiculos[] = "actLogAssociacaoVeiculos";
constexpr char LogErroEmbarqueQzt[] = "actLogErroEmbarqueQzt";
constexpr char LogExpiracaoComando[] = "actLogExpiracaoComando";
// The prefix "actLog" does not pick out this group, for actLogin and actLogins begin with it too.
constexpr char LogRestricao[] = "actLogRestricao";

} // namespace NomeAcao
