// Family: the function menu the grid opens for one vehicle.

#include "monitor/smenudefuncoes.h"

#include "comum/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "sessao/cliconf.h"

#include <QAction>
#include <QIcon>

#include <algorithm>
#include <initializer_list>

namespace {

using Slot = void (tabelaMonitor::*)();

// Qt resource prefix that novaAcao, the title entry and the report entries put in front of a bare
// file name; the trailing slash is needed because the parts are simply concatenated.
const QString PASTA_IMAGENS = QStringLiteral(":/main/imagens/");

// What configuration mode does to an entry; outside it every entry stays as built.
enum class Regra { Nenhuma, Desabilitar, Ocultar, DesabilitarOcultar, DesabilitarImagens };

// Type 1 offers the progressive block pair when the vehicle's mpba is 1, the plain pair
// otherwise; every other type has one row.
enum class Mpba { Qualquer, Progressivo, Simples };

// One entry as constant data. The tables hold these and no QAction, since actions need a live menu
// as owner; criarAcoesComandos turns each filled row into an action and conectarAcoes later pairs
// that action with the slot kept here.
struct DefAcao
{
    // Untranslated source text; novaAcao passes it through tr() when the menu is built. Null marks
    // an unused second place in a row, and no action is made for it.
    const char *texto;
    // Null for the two masking entries, which have no picture of their own.
    const char *icone;
    // Null only in unused places, which conectar skips.
    Slot slot;
};

// Where an entry goes: the menu's own top level or one of its sub-menus.
enum Destino { Menu, Comandos, Atuacao, Inibicao, Relatorios, Informacoes, Imagens };

// One row of the command table: the request it answers, the place its actions go and how
// configuration mode treats them. Rows are plain constants, so the per-menu actions live in
// acoesComandos under the same index.
struct DefComando
{
    // The number addComandoOutros is asked for. It repeats only where mpba tells the rows apart,
    // as type 1 does.
    uint8_t tipo;
    // Qualquer makes the row match whatever mpba the vehicle has; the other two values are
    // compared with the variant worked out in addComandoOutros.
    Mpba mpba;
    // Resolved to a real menu by menuDe at the moment of placing, so a sub-menu that is gone by
    // then makes the command drop out.
    Destino destino;
    // Applied each time addComandoOutros places the row, not when the action is built.
    Regra regra;
    // Most rows fill only the first place. Both actions are placed together, in this order.
    std::array<DefAcao, 2> acoes;
};

// Builds the two-place array for a row with a single action: the given entry first, then an
// all-null one that the build and connect steps skip. The outer brace is for std::array and the
// next for the plain array inside it. The slot is given as a bare method name, because the macro
// adds the class.
#define UMA(texto, icone, slot)                                                                    \
    {                                                                                              \
        {                                                                                          \
            {texto, icone, &tabelaMonitor::slot},                                                  \
            {                                                                                      \
                nullptr, nullptr, nullptr                                                          \
            }                                                                                      \
        }                                                                                          \
    }

// Searched from the top by addComandoOutros, which stops at the first row that fits, so a new row
// needs a type of its own or a distinct Mpba. Types without a row, such as 2 or 10, end in the log
// line there. Rows under Comandos, Atuacao and Inibicao carry Regra::Nenhuma because the
// constructor already disables the whole "Comandos" sub-menu in configuration mode. The
// translation context must stay "sMenuDeFuncoes", the one tr() looks in.
const DefComando COMANDOS[] = {
    {1,
     Mpba::Progressivo,
     Atuacao,
     Regra::Nenhuma,
     {{{QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio progressivo"), "bloqueio_on.png",
        &tabelaMonitor::cmdBloqueioOn},
       {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio progressivo"), "bloqueio_off.png",
        &tabelaMonitor::cmdBloqueioOff}}}},
    {1,
     Mpba::Simples,
     Atuacao,
     Regra::Nenhuma,
     {{{QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio"), "bloqueio_on.png",
        &tabelaMonitor::cmdBloqueioOn},
       {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio"), "bloqueio_off.png",
        &tabelaMonitor::cmdBloqueioOff}}}},
    {3, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Pausar conexão GPRS"), "pausar_gprs.png",
         cmdPausarGprs)},
    {4, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar Pânico"), "panico_off.png", cmdPanicoOff)},
    {5, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Texto Livre Teclado"), "texto_livre_teclado.png",
         cmdTextoLivreTeclado)},
    {6, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de envio de posições"),
         "tempo_envio_posicoes.png", cmdTempoEnvioPosicoes)},
    {7, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Mascaramento de entradas"), nullptr,
         cmdMascaramentoEntradas)},
    {8, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Mascaramento de saí\u00AD"
                                             "das"),
         nullptr, cmdMascaramentoSaidas)},
    {9, Mpba::Qualquer, Menu, Regra::Desabilitar,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ver posição no mapa"), "mapa.png", cmdVerMapa)},
    {11, Mpba::Qualquer, Menu, Regra::Desabilitar,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Início de operação"), "operacao_on.png",
         cmdIniOperacao)},
    {12, Mpba::Qualquer, Menu, Regra::Desabilitar,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Fim de operação"), "operacao_off.png",
         cmdFimOperacao)},
    {14, Mpba::Qualquer, Relatorios, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "últimas notas"), "relatorio_ultimas_notas.png",
         cmdGetNotas)},
    {15, Mpba::Qualquer, Menu, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout de teclado atual"),
         "relatorio_layout_atual.png", cmdGetLayoutAtual)},
    {17, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Requisitar posição"), "requisitar_posicao.png",
         cmdLast)},
    {18, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo parado"), "tempo_parado.png", cmdTempoParado)},
    {19, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Velocidade máxima"), "velocidade_maxima.png",
         cmdVelMax)},
    {20, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar análise de referência"),
         "ativar_analise_referencia.png", cmdAtiAnaliseRef)},
    {21, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar análise de referência"),
         "desativar_analise_referencia.png", cmdDesAnaliseRef)},
    {22, Mpba::Qualquer, Relatorios, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De mensagens"), "relatorio_mensagens.png",
         cmdRelatorioMensagens)},
    {23, Mpba::Qualquer, Relatorios, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De operação"), "relatorio_operacao.png",
         cmdRelatorioOperacao)},
    {27, Mpba::Qualquer, Menu, Regra::Desabilitar,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Cancelar comando"), "cancelar_comando.png",
         cmdCancelarComando)},
    {28, Mpba::Qualquer, Inibicao, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir todos os sensores"),
         "inibir_todos_sensores.png", cmdInibirTodosSensores)},
    {29, Mpba::Qualquer, Inibicao, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir todos os sensores"),
         "desinibir_todos_sensores.png", cmdDesinibirTodosSensores)},
    {31, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Intervalo de Posições Satelital"),
         "tempo_report_satelital.png", cmdTempoReportSatelital)},
    {32, Mpba::Qualquer, Informacoes, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir nota 1"), "inserir_nota.png",
         cmdInserirNota1)},
    {33, Mpba::Qualquer, Informacoes, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir nota 2"), "inserir_nota.png",
         cmdInserirNota2)},
    {34, Mpba::Qualquer, Informacoes, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir descrição 1"), "inserir_nota.png",
         cmdInserirDescr1)},
    {35, Mpba::Qualquer, Informacoes, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir descrição 2"), "inserir_nota.png",
         cmdInserirDescr2)},
    {36, Mpba::Qualquer, Informacoes, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir frota"), "inserir_nota.png",
         cmdInserirFrota)},
    {37, Mpba::Qualquer, Informacoes, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir grupo"), "inserir_nota.png",
         cmdInserirGrupo)},
    {38, Mpba::Qualquer, Menu, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout AVL atual"), "relatorio_layout_atual.png",
         cmdGetLayoutAtualAvl)},
    {39, Mpba::Qualquer, Menu, Regra::Desabilitar,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout KB70"), "relatorio_layout_atual.png",
         cmdGetLayoutAtualKb70)},
    {40,
     Mpba::Qualquer,
     Imagens,
     Regra::DesabilitarImagens,
     {{{QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Requisitar Imagem"), "requisitar_imagem.png",
        &tabelaMonitor::cmdRequisitarImagem},
       {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Gravar Imagem"), "requisitar_imagem.png",
        &tabelaMonitor::cmdGravarImagem}}}},
    {41, Mpba::Qualquer, Menu, Regra::Desabilitar,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ver última imagem"), "ultima_imagem.png",
         cmdGetUltimaImagem)},
    {42, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de envio de posições ign desligada"),
         "tempo_envio_posicoes.png", cmdTempoEnvioPosicoesIgnDesligada)},
    {43, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de envio de posições em pânico"),
         "tempo_envio_posicoes.png", cmdTempoEnvioPosicoesPanico)},
    {44, Mpba::Qualquer, Atuacao, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar Bloqueio Gradual"), "bloqueio_on.png",
         cmdBloqueioGradualOn)},
    {45, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Fuso Horário"), "tempo_envio_posicoes.png",
         cmdAjusteFusoHorarioKB70)},
    {46, Mpba::Qualquer, Relatorios, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De imagens"), "relatorio_imagens.png",
         cmdRelatorioImagens)},
    {47, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Texto Livre KB70"), "texto_livre_teclado.png",
         cmdTextoLivreKB70)},
    {48, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Horímetro"), "horimetro.png",
         cmdAjusteHorimetro)},
    {49, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Velocidade máxima"), "velocidade_maxima.png",
         cmdVelMaxQzt)},
    {50, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de análise de velocidade máxima"),
         "tempo_envio_posicoes.png", cmdTempoVelMaxQzt)},
    {51, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Velocidade mí\u00AD"
                                             "nima"),
         "velocidade_maxima.png", cmdVelMinQzt)},
    {52, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de análise de velocidade mí\u00AD"
                                             "nima"),
         "tempo_envio_posicoes.png", cmdTempoVelMinQzt)},
    {53, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Disparo de áudio QZT"), "240.png",
         cmdDisparoAudioQzt)},
    {54, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Odômetro"), "odometro.png",
         cmdAjusteHodometro)},
    {55, Mpba::Qualquer, Relatorios, Regra::Ocultar,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De ação embarcada QZT"), "relatorio_imagens.png",
         cmdRelatorioAcaoEmbarcadaQzt)},
    {56, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Setar Senha de Coação"), "senha_coacao.png",
         cmdSetarSenhaCoacao)},
    {57, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Reset Alarme Limpando o Perfil de Segurança"),
         "reset_estado_alarme.png", cmdResetEstadoAlarme)},
    {58, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Reset Alarme Mantendo Perfil de Segurança"),
         "undo_estado_alarme.png", cmdUndoEstadoAlarme)},
    {59, Mpba::Qualquer, Menu, Regra::Desabilitar,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Criar ponto de referência"),
         "cadastro_ponto_referencia.png", cmdCriarPontoReferencia)},
    {60, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Trocar rota de veí\u00AD"
                                             "culo em operação"),
         "criar_rota_pontos_atuais.png", cmdTrocarRotaVeiculoOperacao)},
    {61, Mpba::Qualquer, Menu, Regra::DesabilitarOcultar,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Chat-Online"), "chat_01.png", cmdChatOnline)},
    {62, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Fuso Horário do PWX7"),
         "tempo_envio_posicoes.png", cmdAjusteFusoHorarioPWX7)},
    {63, Mpba::Qualquer, Menu, Regra::Desabilitar,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout de teclado atual PWX7"),
         "relatorio_layout_atual.png", cmdGetLayoutAtualPWX7)},
    {64, Mpba::Qualquer, Comandos, Regra::Nenhuma,
     UMA(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Texto Livre TRAKON"), "texto_livre_teclado.png",
         cmdTextoLivreKB70)},
};

// The "Pausa automática" pair, placed by the constructor itself.
const DefAcao PAUSA[] = {
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar pausa automática"), "ativado.png",
     &tabelaMonitor::cmdPausaAutomaticaAtivar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar pausa automática"), "desativado.png",
     &tabelaMonitor::cmdPausaAutomaticaDesativar},
};

// A device code with its switch-on (or inhibit) and switch-off (or uninhibit) entries; the
// icons follow the code, negated for the second entry. Code 0 marks the all-devices rows,
// which have no icon.
struct DefPar
{
    // Key of the pair in its QHash and also the stem of its icon names: 240 gives "240.png" for
    // the first entry and "-240.png" for the second. It must be unique within a table, since a
    // second row with the same code would replace the first pair.
    uint8_t codigo;
    // Text of the first entry; criarPares builds it without a null check, so each row must have
    // one.
    const char *textoLigar;
    // Runs for the first entry, whether that means switching on, inhibiting or, for code 245 in
    // SAIDAS, releasing.
    Slot slotLigar;
    // Null in a one-way row; criarPares then builds no second action and the pair's desligar stays
    // empty.
    const char *textoDesligar;
    // Null together with textoDesligar, and then ignored by conectar.
    Slot slotDesligar;
};

// Fills a DefPar whose two halves both exist. QT_TRANSLATE_NOOP expands to its text argument, so
// texts that arrive already wrapped in it still end up as plain literals. A one-way row cannot use
// this macro, because it would form the address of a member called nullptr; such a row is written
// out in braces, as 245 is.
#define PAR(codigo, ligar, slotLigar, desligar, slotDesligar)                                      \
    {                                                                                              \
        codigo, QT_TRANSLATE_NOOP("sMenuDeFuncoes", ligar), &tabelaMonitor::slotLigar,             \
            QT_TRANSLATE_NOOP("sMenuDeFuncoes", desligar), &tabelaMonitor::slotDesligar            \
    }

// Output commands, built for every profile and placed one by one by addComandoAtuador. The order
// of rows does not set the order in the menu, because the pairs go into a hash and the caller's
// requests decide. None of these codes appears in INIBICOES, so a code leads to one table only.
const DefPar SAIDAS[] = {
    PAR(240, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sirene"), cmdSireneOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sirene"), cmdSireneOff),
    PAR(228, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio de freio da carreta"),
        cmdBloqueioFreioCarretaOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio de freio da carreta"),
        cmdBloqueioFreioCarretaOff),
    PAR(197, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio master"), cmdBloqueioMasterOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio master"), cmdBloqueioMasterOff),
    // The fifth wheel can only be released from here.
    {245, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Destravar quinta roda"),
     &tabelaMonitor::cmdTrava5RodaOn, nullptr, nullptr},
    PAR(252, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú"), cmdTravaBauOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú"), cmdTravaBauOff),
    PAR(253, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú lateral"), cmdTravaBauLateralOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú lateral"), cmdTravaBauLateralOff),
    PAR(254, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú traseira"),
        cmdTravaBauTraseiroOn, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú traseira"),
        cmdTravaBauTraseiroOff),
    PAR(232, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar buzzer"), cmdBuzzerOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar buzzer"), cmdBuzzerOff),
    PAR(211, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar buzzer 2"), cmdBuzzer2On,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar buzzer 2"), cmdBuzzer2Off),
    PAR(233, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar pisca"), cmdPiscaOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar pisca"), cmdPiscaOff),
};

// Inhibit and uninhibit entries for sensor inputs, built only for the Completo and Inibicao
// profiles. addComandoAtuador looks here after SAIDAS, so a code added to both tables would never
// reach this one once the output pairs are built.
const DefPar INIBICOES[] = {
    PAR(196, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir desengate bitrem"), cmdDesengateBitremInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir desengate bitrem"),
        cmdDesengateBitremDesinib),
    PAR(206,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor tampa combustí\u00AD"
                                            "vel"),
        cmdSensorTampaCombustivelInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor tampa combustí\u00AD"
                                            "vel"),
        cmdSensorTampaCombustivelDesinib),
    PAR(207, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor janelas"), cmdSensorJanelasInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor janelas"), cmdSensorJanelasDesinib),
    PAR(227, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir desengate de carreta"),
        cmdDesengateCarretaInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir desengate de carreta"),
        cmdDesengateCarretaDesinib),
    PAR(229, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor violação"), cmdSensorViolacaoInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor violação"), cmdSensorViolacaoDesinib),
    PAR(231, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir violação de painel"),
        cmdViolacaoPainelInib, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir violação de painel"),
        cmdViolacaoPainelDesinib),
    PAR(241, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir desengate"), cmdDesengateInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir desengate"), cmdDesengateDesinib),
    PAR(242, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor de braço articulado descarga"),
        cmdBracoArticuladoInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor de braço articulado descarga"),
        cmdBracoArticuladoDesinib),
    PAR(243, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor de capô"), cmdSensorCapoInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor de capô"), cmdSensorCapoDesinib),
    PAR(246, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor portas"), cmdSensorPortasInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor portas"), cmdSensorPortasDesinib),
    PAR(247, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor porta motorista"),
        cmdSensorPortaMotoristaInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor porta motorista"),
        cmdSensorPortaMotoristaDesinib),
    PAR(248, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor porta carona"),
        cmdSensorPortaCaronaInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor porta carona"),
        cmdSensorPortaCaronaDesinib),
    PAR(249, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor baú"), cmdSensorBauInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor baú"), cmdSensorBauDesinib),
    PAR(250, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor baú lateral"),
        cmdSensorBauLateralInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor baú lateral"),
        cmdSensorBauLateralDesinib),
    PAR(251, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor baú traseiro"),
        cmdSensorBauTraseiroInib,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor baú traseiro"),
        cmdSensorBauTraseiroDesinib),
};

// Safe-mode twins of the output commands. The codes repeat those of SAIDAS but lead to other
// slots, which works because each table fills its own hash. Code 245 has both directions here,
// while 211 has no row, so addComandoModoSeguro places no device pair for it.
const DefPar MODO_SEGURO_SAIDAS[] = {
    PAR(240, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sirene"), cmdSireneModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sirene"), cmdSireneModoSeguroOff),
    PAR(197, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio master"),
        cmdBloqueioMasterModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio master"),
        cmdBloqueioMasterModoSeguroOff),
    PAR(228, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio de freio da carreta"),
        cmdBloqueioFreioCarretaModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio de freio da carreta"),
        cmdBloqueioFreioCarretaModoSeguroOff),
    PAR(245, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava de quinta roda"),
        cmdTrava5RodaModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava de quinta roda"),
        cmdTrava5RodaModoSeguroOff),
    PAR(252, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú"), cmdTravaBauModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú"), cmdTravaBauModoSeguroOff),
    PAR(253, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú lateral"),
        cmdTravaBauLateralModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú lateral"),
        cmdTravaBauLateralModoSeguroOff),
    PAR(254, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú traseira"),
        cmdTravaBauTraseiroModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú traseira"),
        cmdTravaBauTraseiroModoSeguroOff),
    PAR(232, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar buzzer"), cmdBuzzerModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar buzzer"), cmdBuzzerModoSeguroOff),
    PAR(233, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar pisca"), cmdPiscaModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar pisca"), cmdPiscaModoSeguroOff),
};

// Safe-mode entries for the same codes as INIBICOES. They share no code with MODO_SEGURO_SAIDAS,
// which lets addComandoModoSeguro test the outputs first and the inputs second without ambiguity.
const DefPar MODO_SEGURO_ENTRADAS[] = {
    PAR(231, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar violação de painel"),
        cmdViolacaoPainelModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar violação de painel"),
        cmdViolacaoPainelModoSeguroOff),
    PAR(243, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor de capô"),
        cmdSensorCapoModoSeguroOn, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor de capô"),
        cmdSensorCapoModoSeguroOff),
    PAR(242, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor de braço articulado"),
        cmdBracoArticuladoModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor de braço articulado"),
        cmdBracoArticuladoModoSeguroOff),
    PAR(241, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar desengate"), cmdDesengateModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar desengate"), cmdDesengateModoSeguroOff),
    PAR(196, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar desengate bitrem"),
        cmdDesengateBitremModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar desengate bitrem"),
        cmdDesengateBitremModoSeguroOff),
    PAR(227, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar desengate de carreta"),
        cmdDesengateCarretaModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar desengate de carreta"),
        cmdDesengateCarretaModoSeguroOff),
    PAR(229, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor violação"),
        cmdSensorViolacaoModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor violação"),
        cmdSensorViolacaoModoSeguroOff),
    PAR(246, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor portas"),
        cmdSensorPortasModoSeguroOn, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor portas"),
        cmdSensorPortasModoSeguroOff),
    PAR(247, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor porta motorista"),
        cmdSensorPortaMotoristaModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor porta motorista"),
        cmdSensorPortaMotoristaModoSeguroOff),
    PAR(248, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor porta carona"),
        cmdSensorPortaCaronaModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor porta carona"),
        cmdSensorPortaCaronaModoSeguroOff),
    PAR(249, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor baú"), cmdSensorBauModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor baú"), cmdSensorBauModoSeguroOff),
    PAR(250, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor baú lateral"),
        cmdSensorBauLateralModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor baú lateral"),
        cmdSensorBauLateralModoSeguroOff),
    PAR(251, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor baú traseiro"),
        cmdSensorBauTraseiroModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor baú traseiro"),
        cmdSensorBauTraseiroModoSeguroOff),
    PAR(207, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor janelas"),
        cmdSensorJanelasModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor janelas"),
        cmdSensorJanelasModoSeguroOff),
    PAR(206,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor tampa de combustí\u00AD"
                                            "vel"),
        cmdSensorTampaCombustivelModoSeguroOn,
        QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor tampa de combustí\u00AD"
                                            "vel"),
        cmdSensorTampaCombustivelModoSeguroOff),
};

// Kept out of the table above because it stands for no single device: it is never looked up by
// code, and addComandoModoSeguro places its pair once, ahead of the device entries.
const DefPar TODAS_SAIDAS = PAR(0,
                                QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar todas as saí\u00AD"
                                                                    "das"),
                                cmdTodasSaidasModoSeguroOn,
                                QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar todas as saí\u00AD"
                                                                    "das"),
                                cmdTodasSaidasModoSeguroOff);
// Input counterpart of TODAS_SAIDAS; its pair is built for every Completo vehicle but not placed
// for the classes accepted by classeLeve.
const DefPar TODAS_ENTRADAS
    = PAR(0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar todas as entradas"),
          cmdTodasEntradasModoSeguroOn,
          QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar todas as entradas"),
          cmdTodasEntradasModoSeguroOff);

#undef PAR
#undef UMA

// Linear search over a short literal list. The list holds uint32_t so that the same helper serves
// 8-bit models and classes as well as report ids, which widen without loss.
bool contem(std::initializer_list<uint32_t> valores, uint32_t valor)
{
    return std::find(valores.begin(), valores.end(), valor) != valores.end();
}

// The models whose menus carry the full report sub-rule and the safe-mode entries.
bool modeloCompleto(uint8_t modelo)
{
    // Narrower than Perfil::Completo: models 0 and 10 can have that profile yet fail this test,
    // and relatorioOferecido gives each of them a report rule of its own.
    return contem({1, 8, 13, 15, 18, 22}, modelo);
}

template <typename Tabela>
const DefPar *buscarPar(const Tabela &tabela, uint8_t codigo)
{
    for (const DefPar &def : tabela) {
        if (def.codigo == codigo)
            return &def;
    }
    return nullptr;
}

// Single gate for all the wiring here. Tables may have empty halves and pairs may not have been
// built for the profile, so a null action or slot means there is nothing to connect.
void conectar(QAction *acao, tabelaMonitor *grade, Slot slot)
{
    // grade is not tested: conectarAcoes returns early when the parent is not a grid. The slots
    // take no argument, and Qt drops the checked flag that triggered carries.
    if (acao && slot)
        QObject::connect(acao, &QAction::triggered, grade, slot);
}

} // namespace

// Builds the frame of the menu, then every action the profile may need, then connects them. Most
// commands are only created here; they become visible when addComandoOutros, addComandoAtuador or
// addComandoModoSeguro places them. The parent should be a tabelaMonitor, or conectarAcoes leaves
// the entries unwired. A null conf is accepted: it means normal mode, no automatic pause sub-menu
// and no catalogue reports. The profile is computed from the parameters, so it does not depend on
// the order in which members are initialised.
sMenuDeFuncoes::sMenuDeFuncoes(const QString &titulo, QWidget *parent, cliConf *conf,
                               uint8_t equipModelo, uint8_t equipClasse, uint32_t veioid)
    : QMenu(titulo, parent)
    , conf(conf)
    , tipoClasse(QStringLiteral("sMenuDeFuncoes"))
    , equipModelo(equipModelo)
    , equipClasse(equipClasse)
    , veioid(veioid)
    , perfilVeiculo(perfil(equipModelo, equipClasse))
{
    // An administrator login is what counts as configuration mode; with no conf the menu behaves
    // as for an ordinary user.
    const bool modoConfiguracao = conf && conf->getLoginAdministrador();

    // The plate heads the menu; choosing it does nothing.
    auto *tituloAcao
        = new QAction(QIcon(PASTA_IMAGENS + QStringLiteral("veiculo_mapa.png")), titulo, this);
    // Nothing is connected to this action, here or in conectarAcoes.
    addAction(tituloAcao);
    addSeparator();

    // Must exist before the steps below, which hang the panic test, the output, inhibition and
    // pause sub-menus on it.
    menuComandos = addMenu(tr("Comandos"));
    // Disabling the parent entry closes off everything nested in it, including the output and
    // inhibition sub-menus, so the rows that go there need no rule of their own.
    menuComandos->setEnabled(!modoConfiguracao);

    // Built and wired for every vehicle, shown only where the equipment has the test.
    acaoTestePanico
        = novaAcao(QT_TR_NOOP("Teste Pânico"), QStringLiteral("panico_teste.png"), menuComandos);
    // For model 24 the action still exists and is still connected, but stays out of the menu.
    // Being owned by an object does not show an action; only addAction does.
    if (equipModelo != 24)
        menuComandos->addAction(acaoTestePanico);

    // Assumed present and withdrawn only for the profile without it; removerMenuAtuacao relies on
    // this flag to know whether there is a sub-menu to delete.
    temMenuAtuacao = true;
    // The profile decides which sub-menus exist, and the placing methods drop entries whose
    // sub-menu is null. A Saidas vehicle therefore gets the output sub-menu but no place for
    // inhibition entries.
    switch (perfilVeiculo) {
    case Perfil::Completo:
    case Perfil::Inibicao:
        menuAtuacao = menuComandos->addMenu(tr("Atuação"));
        menuInibicao = menuComandos->addMenu(tr("Inibição"));
        break;
    case Perfil::Saidas:
        menuAtuacao = menuComandos->addMenu(tr("Atuação"));
        break;
    case Perfil::Nenhum:
        temMenuAtuacao = false;
        break;
    }

    // Has to precede the catalogue step further down, which adds straight to it. Table rows bound
    // for this sub-menu, such as types 22 and 23, are placed after construction and so follow the
    // catalogue reports.
    menuRelatorios = addMenu(tr("Relatórios"));
    menuInformacoes = addMenu(tr("Informações"));

    // Also builds the automatic pause pair, so it must run before the block that places
    // acoesPausa.
    criarAcoesComandos();
    // Runs for every profile, even one without an output sub-menu, because code 228 is placed
    // directly in "Comandos".
    criarAcoesAtuacao();

    // The pause actions exist for every vehicle; only one with obligation 2666 gets the sub-menu
    // that shows them.
    if (conf && conf->isVeiculoObrigacaoFinanceira(veioid, 2666)) {
        menuPausaAutomatica = menuComandos->addMenu(tr("Pausa automática"));
        menuPausaAutomatica->addAction(acoesPausa[0]);
        menuPausaAutomatica->addAction(acoesPausa[1]);
    }

    // For the other profiles the inhibition hash stays empty, so addComandoAtuador finds no sensor
    // code and ignores it.
    if (perfilVeiculo == Perfil::Completo || perfilVeiculo == Perfil::Inibicao)
        criarAcoesInibicao();
    // Only this profile fills the safe-mode hashes and the two all-devices pairs.
    if (perfilVeiculo == Perfil::Completo)
        criarAcoesModoSeguro();

    // Both branches read the same catalogue; configuration mode keeps a far shorter selection of
    // it.
    if (modoConfiguracao)
        criarAcoesRelatoriosModoConfiguracao();
    else
        criarAcoesRelatorios();

    // Last on purpose: it walks the hashes and lists filled above, and an action created after it
    // would never reach the grid.
    conectarAcoes();
}

// The actions and sub-menus are children of the menu (or of "Comandos") and go with it.
sMenuDeFuncoes::~sMenuDeFuncoes() = default;

// Classes that get a reduced menu: addComandoModoSeguro leaves out their safe-mode inputs, and
// relatorioModelosCompletos holds them to a fixed list of reports.
bool sMenuDeFuncoes::classeLeve(uint8_t classe)
{
    return contem({107, 108, 116, 117}, classe);
}

// Sorts a model and class into the profile that decides which sub-menus and pairs the constructor
// builds. The tests run from the richest profile down and the first match wins, so moving one can
// change the result for vehicles that satisfy two of them.
sMenuDeFuncoes::Perfil sMenuDeFuncoes::perfil(uint8_t m, uint8_t c)
{
    // Seven models qualify whatever their class, while model 0 qualifies unless its class is 24.
    // Model 12 with class 34 is Completo; model 0 with class 24 falls through every test and ends
    // as Nenhum.
    if (contem({1, 8, 10, 13, 15, 18, 22}, m) || (m == 0 && c != 24)
        || (contem({6, 12, 14}, m) && c == 34))
        return Perfil::Completo;
    // Both halves must hold: model 3 with class 41 gives Inibicao, but model 3 with class 34 gives
    // Nenhum.
    if ((c == 41 || c == 47) && contem({3, 6, 12, 14}, m))
        return Perfil::Inibicao;
    // The two model groups accept different classes: model 19 with class 180 gives Saidas, model 6
    // with class 180 gives Nenhum.
    if ((contem({6, 14}, m) && contem({34, 177, 179}, c))
        || (contem({19, 23, 25}, m) && contem({177, 179, 180}, c)))
        return Perfil::Saidas;
    return Perfil::Nenhum;
}

// Creates an action without placing it; dono owns it and deletes it. The text comes from a table,
// so it is translated here at run time, which works because the tables mark their literals for the
// translation tools.
QAction *sMenuDeFuncoes::novaAcao(const char *texto, const QString &icone, QObject *dono)
{
    // An empty name must give an empty icon, since the prefix alone would name the folder and not
    // a picture.
    return new QAction(icone.isEmpty() ? QIcon() : QIcon(PASTA_IMAGENS + icone), tr(texto), dono);
}

// Creates the actions for every command row and for the pause pair, whatever the vehicle. All
// belong to this menu and not to the sub-menu that later shows them.
void sMenuDeFuncoes::criarAcoesComandos()
{
    // Each row appends exactly one element, even when half of it is empty, so acoesComandos[i]
    // always belongs to COMANDOS[i]. addComandoOutros and conectarAcoes depend on that match;
    // skipping a row here would attach commands to the wrong slots.
    for (const DefComando &def : COMANDOS) {
        // The braces set both pointers to null, which is what remains for the second place of a
        // single-action row.
        std::array<QAction *, 2> acoes{};
        for (size_t i = 0; i < def.acoes.size(); ++i) {
            // A null icon name turns into an empty string on the way, and novaAcao then leaves the
            // picture out.
            if (def.acoes[i].texto)
                acoes[i] = novaAcao(def.acoes[i].texto, QLatin1String(def.acoes[i].icone), this);
        }
        acoesComandos.append(acoes);
    }
    // acoesPausa follows the order of PAUSA, activate first, and must not be longer than that
    // table.
    for (size_t i = 0; i < acoesPausa.size(); ++i)
        acoesPausa[i] = novaAcao(PAUSA[i].texto, QLatin1String(PAUSA[i].icone), this);
}

template <typename Tabela>
void sMenuDeFuncoes::criarPares(const Tabela &tabela, QHash<uint8_t, Par> &acoes)
{
    // Shared by the device tables: each row becomes a pair stored under its code, so that placing
    // needs only the device code. Nothing is shown yet.
    for (const DefPar &def : tabela) {
        // Counts on Par starting with null pointers: a one-way row never assigns desligar, and
        // colocar and conectar both test it.
        Par par;
        par.ligar
            = novaAcao(def.textoLigar, QString::number(def.codigo) + QLatin1String(".png"), this);
        // Code 245 in SAIDAS has no second text, so only its release entry is created.
        if (def.textoDesligar) {
            // The code is widened to int before being negated, so 240 gives "-240.png" and not a
            // wrapped unsigned value.
            par.desligar = novaAcao(
                def.textoDesligar, QString::number(-int(def.codigo)) + QLatin1String(".png"), this);
        }
        // Inserting under an existing code would replace the pair, leaving the earlier actions
        // alive under this menu but out of reach.
        acoes.insert(def.codigo, par);
    }
}

void sMenuDeFuncoes::criarAcoesAtuacao()
{
    criarPares(SAIDAS, acoesSaidas);
}

void sMenuDeFuncoes::criarAcoesInibicao()
{
    // Fills a hash separate from the outputs, which lets addComandoAtuador tell from the hash
    // alone which sub-menu a code belongs to.
    criarPares(INIBICOES, acoesInibicao);
}

// Builds the whole safe-mode set at once. The entries wait unplaced until addComandoModoSeguro
// asks for each code.
void sMenuDeFuncoes::criarAcoesModoSeguro()
{
    // Kept apart from acoesSaidas because the same code, for example 240, has a normal siren pair
    // there and a safe-mode pair here.
    criarPares(MODO_SEGURO_SAIDAS, acoesModoSeguroSaidas);
    criarPares(MODO_SEGURO_ENTRADAS, acoesModoSeguroEntradas);
    // The all-outputs and all-inputs pairs have no picture.
    todasSaidas = {new QAction(tr(TODAS_SAIDAS.textoLigar), this),
                   new QAction(tr(TODAS_SAIDAS.textoDesligar), this)};
    // Owned by this menu like the device pairs, so they outlive any sub-menu that shows them.
    todasEntradas = {new QAction(tr(TODAS_ENTRADAS.textoLigar), this),
                     new QAction(tr(TODAS_ENTRADAS.textoDesligar), this)};
}

// Walks the table and not the hash, because the slots are stored only in the table. The table
// given must be the one that filled the hash, or the entries would run another table's commands.
template <typename Tabela>
void sMenuDeFuncoes::conectarPares(const Tabela &tabela, const QHash<uint8_t, Par> &acoes)
{
    auto *grade = qobject_cast<tabelaMonitor *>(parentWidget());
    for (const DefPar &def : tabela) {
        // A code that was never built returns a default pair with null actions, which conectar
        // ignores. That is how the inhibition table passes harmlessly for a vehicle with the
        // Saidas profile.
        const Par par = acoes.value(def.codigo);
        conectar(par.ligar, grade, def.slotLigar);
        conectar(par.desligar, grade, def.slotDesligar);
    }
}

// Each built entry reaches its grid slot once, whether or not the grid places it.
void sMenuDeFuncoes::conectarAcoes()
{
    // The receiver is found through the parent given to the constructor, checked as a
    // tabelaMonitor at run time.
    auto *grade = qobject_cast<tabelaMonitor *>(parentWidget());
    // With any other parent, or none, the menu still opens and shows its entries, but choosing
    // them has no effect.
    if (!grade)
        return;
    // Uses the shared index of the action list and the command table. Types 47 and 64 name the
    // same slot, which simply receives both actions.
    for (int i = 0; i < acoesComandos.size(); ++i) {
        for (size_t j = 0; j < 2; ++j)
            conectar(acoesComandos[i][j], grade, COMANDOS[i].acoes[j].slot);
    }
    // Connected even when the constructor did not create the pause sub-menu; an unplaced action
    // just never fires from this menu.
    for (size_t i = 0; i < acoesPausa.size(); ++i)
        conectar(acoesPausa[i], grade, PAUSA[i].slot);
    conectar(acaoTestePanico, grade, &tabelaMonitor::cmdPanicoTeste);
    // The four table calls run for every profile; where a hash was left empty they connect
    // nothing.
    conectarPares(SAIDAS, acoesSaidas);
    conectarPares(INIBICOES, acoesInibicao);
    conectarPares(MODO_SEGURO_SAIDAS, acoesModoSeguroSaidas);
    conectarPares(MODO_SEGURO_ENTRADAS, acoesModoSeguroEntradas);
    // Outside the Completo profile these pairs were never filled, and conectar skips their null
    // actions.
    conectar(todasSaidas.ligar, grade, TODAS_SAIDAS.slotLigar);
    conectar(todasSaidas.desligar, grade, TODAS_SAIDAS.slotDesligar);
    conectar(todasEntradas.ligar, grade, TODAS_ENTRADAS.slotLigar);
    conectar(todasEntradas.desligar, grade, TODAS_ENTRADAS.slotDesligar);
}

// Turns a Destino into the live sub-menu, or null when that sub-menu does not exist, as after
// removerMenuAtuacao. The parameter is an int because Destino is local to this file and a class
// declaration outside it cannot name the type.
QMenu *sMenuDeFuncoes::menuDe(int destino) const
{
    switch (destino) {
    case Comandos:
        return menuComandos;
    case Atuacao:
        return menuAtuacao;
    case Inibicao:
        return menuInibicao;
    case Relatorios:
        return menuRelatorios;
    case Informacoes:
        return menuInformacoes;
    case Imagens:
        return menuImagens;
    default:
        // Destino Menu means this menu itself. The method is const while callers need to add
        // entries, hence the cast.
        return const_cast<sMenuDeFuncoes *>(this);
    }
}

// Qt shows an action once per menu: placing it again moves it to the end.
void sMenuDeFuncoes::colocar(QMenu *menu, const Par &par)
{
    // A null menu means the vehicle has no such sub-menu, and the entry is silently left out.
    if (!menu)
        return;
    // The first entry goes above the second, so activate precedes deactivate and inhibit precedes
    // uninhibit.
    if (par.ligar)
        menu->addAction(par.ligar);
    if (par.desligar)
        menu->addAction(par.desligar);
}

// Places the command row for one type and applies its configuration-mode rule. Calls decide the
// order of entries, as each one appends to the end of its menu. A type with no row changes nothing
// apart from the log.
void sMenuDeFuncoes::addComandoOutros(uint8_t tipo, uint8_t mpba)
{
    // Read again on each call and not kept from the constructor.
    const bool modoConfiguracao = conf && conf->getLoginAdministrador();
    // Any mpba other than 1 counts as the plain variant, including 0.
    const Mpba variante = mpba == 1 ? Mpba::Progressivo : Mpba::Simples;
    for (int i = 0; i < acoesComandos.size(); ++i) {
        const DefComando &def = COMANDOS[i];
        // For type 1 with mpba 0 the progressive row is passed over and the plain row right after
        // it is taken. For every other type mpba has no influence.
        if (def.tipo != tipo || (def.mpba != Mpba::Qualquer && def.mpba != variante))
            continue;
        QMenu *menu = menuDe(def.destino);
        // The row was found but its sub-menu is absent, so this leaves without the log line, which
        // is meant for unknown types. Type 44, for example, ends here once removerMenuAtuacao has
        // deleted the output sub-menu.
        if (!menu)
            return;
        const std::array<QAction *, 2> &acoes = acoesComandos[i];
        // acoes[1] is null for single-action rows and colocar skips it.
        colocar(menu, {acoes[0], acoes[1]});
        switch (def.regra) {
        case Regra::Nenhuma:
            break;
        case Regra::Desabilitar:
            // Touching only the first action is enough, because the rows with this rule and the
            // two below hold a single one. A two-action row would need both handled.
            acoes[0]->setEnabled(!modoConfiguracao);
            break;
        case Regra::Ocultar:
            acoes[0]->setVisible(!modoConfiguracao);
            break;
        case Regra::DesabilitarOcultar:
            acoes[0]->setEnabled(!modoConfiguracao);
            acoes[0]->setVisible(!modoConfiguracao);
            break;
        case Regra::DesabilitarImagens:
            // Type 40 places two entries, so the rule acts on the sub-menu that holds them and
            // covers both at once.
            menu->setEnabled(!modoConfiguracao);
            break;
        }
        // Ends the search at the first match; without it the loop would run on and reach the log
        // line for a type that was placed.
        return;
    }
    VELTO_LOG(SDebug::Metodos, "Comando não definido no menu de comandos. tipo = %d\n", tipo);
}

// Places the entries for one device code the vehicle has: outputs first, then sensor inhibition. A
// code in neither hash is ignored without a log, which is also what happens to sensor codes when
// the profile built no inhibition pairs.
void sMenuDeFuncoes::addComandoAtuador(uint8_t atgoid)
{
    if (acoesSaidas.contains(atgoid)) {
        // The trailer brake sits in "Comandos" itself, beside the output sub-menu.
        colocar(atgoid == 228 ? menuComandos : menuAtuacao, acoesSaidas.value(atgoid));
    } else if (acoesInibicao.contains(atgoid)) {
        colocar(menuInibicao, acoesInibicao.value(atgoid));
    }
}

// Places the safe-mode entries for one device code. The first call also puts in the all-devices
// pairs, so they head their sub-menus whichever device comes first.
void sMenuDeFuncoes::addComandoModoSeguro(uint8_t atgoid)
{
    VELTO_LOG(SDebug::Metodos, "addComandoModoSeguro(uint8_t atgoid)\n");
    // Classes 107, 108, 116 and 117 get safe-mode outputs but no inputs. For class 107, code 249
    // places no device pair; for class 34 it goes to the sensor sub-menu.
    const bool semEntradas = classeLeve(equipClasse);
    // The flag keeps the pair at the top: adding it again would move it below the device entries.
    // It is set even when colocar finds no sub-menu, so the safe-mode sub-menus must exist before
    // the first call.
    if (!todasSaidasAdicionadas) {
        colocar(menuModoSeguroAtuadores, todasSaidas);
        todasSaidasAdicionadas = true;
    }
    // For the reduced classes the flag simply stays false and the test repeats on each call.
    if (!todasEntradasAdicionadas && !semEntradas) {
        colocar(menuModoSeguroSensores, todasEntradas);
        todasEntradasAdicionadas = true;
    }
    if (acoesModoSeguroSaidas.contains(atgoid))
        colocar(menuModoSeguroAtuadores, acoesModoSeguroSaidas.value(atgoid));
    else if (acoesModoSeguroEntradas.contains(atgoid) && !semEntradas)
        colocar(menuModoSeguroSensores, acoesModoSeguroEntradas.value(atgoid));
}

// Drops the output sub-menu when the vehicle turns out to have no actuators. Afterwards
// addComandoAtuador still places code 228, but other outputs and the rows bound for Atuacao are
// left out. Calling it again does nothing, because the flag has been cleared.
void sMenuDeFuncoes::removerMenuAtuacao(bool temAtuadores)
{
    if (!temMenuAtuacao || temAtuadores)
        return;
    // Its entries stay owned by the menu; only the sub-menu goes.
    delete menuAtuacao;
    // The pointer must be cleared, since colocar and menuDe decide by null whether the sub-menu
    // exists; a stale one would be used after deletion.
    menuAtuacao = nullptr;
    temMenuAtuacao = false;
}

// Reads one catalogue line into typed fields, of which only positions 0, 1, 3 and 5 are used. Any
// other number of fields gives an empty optional, and criarAcoesCatalogo skips that line.
std::optional<sMenuDeFuncoes::LinhaRelatorio> sMenuDeFuncoes::lerLinhaRelatorio(
    const QStringList &linha)
{
    if (linha.size() != 8)
        return std::nullopt;
    LinhaRelatorio r;
    bool ok = false;
    // The id is kept as text beside its number: the number serves the rules in relatorioOferecido,
    // the text goes unchanged into the action's data.
    r.reloidTexto = linha.at(0);
    r.reloid = linha.at(0).toUInt(&ok);
    if (!ok)
        r.reloid = 0;
    r.relnome = linha.at(1);
    r.relicone = linha.at(3);
    // Only the value 1 counts as a menu report later, so text that is not a number, read as 0,
    // keeps the report off most menus.
    r.relmenu = linha.at(5).toUInt(&ok);
    if (!ok)
        r.relmenu = 0;
    return r;
}

void sMenuDeFuncoes::criarAcoesRelatorios()
{
    // Normal mode: the choice follows model, class and, for some reports, the vehicle's contracts
    // and devices.
    criarAcoesCatalogo(false);
}

void sMenuDeFuncoes::criarAcoesRelatoriosModoConfiguracao()
{
    // Configuration mode: only reports 13 and 25 can pass, and only with the menu flag set.
    criarAcoesCatalogo(true);
}

// Adds the offered reports to the "Relatórios" sub-menu in catalogue order. Lines that are
// malformed or not offered leave no action behind.
void sMenuDeFuncoes::criarAcoesCatalogo(bool modoConfiguracao)
{
    // Without a configuration there is no catalogue. This check also protects
    // relatorioModelosCompletos and temDispositivoRelatorio53, which use conf directly and are
    // reached only from here.
    if (!conf)
        return;
    const QList<QStringList> catalogo = conf->getRelatorios();
    for (const QStringList &campos : catalogo) {
        const std::optional<LinhaRelatorio> linha = lerLinhaRelatorio(campos);
        if (!linha || !relatorioOferecido(*linha, modoConfiguracao))
            continue;
        auto *acao = new QAction(QIcon(PASTA_IMAGENS + linha->relicone), linha->relnome, this);
        // conectarAcoes does not wire these actions; the report id travels in the action's data,
        // where whoever handles the choice can read it.
        acao->setData(linha->reloidTexto);
        acoesRelatorios.append(acao);
        menuRelatorios->addAction(acao);
    }
}

// Decides whether one report belongs in this vehicle's menu. The tests go from special cases to
// the general one and each returns at once, so their order is part of the rule: mode first, then
// model, then class within a group of models.
bool sMenuDeFuncoes::relatorioOferecido(const LinhaRelatorio &linha, bool modoConfiguracao)
{
    const uint32_t id = linha.reloid;
    const bool menu = linha.relmenu == 1;
    const uint8_t m = equipModelo;
    const uint8_t c = equipClasse;
    // Being static, the list keeps its backing array for the whole run. It is the fallback for
    // models and classes without a rule of their own.
    static const std::initializer_list<uint32_t> basicos = {11, 13, 18, 25};
    static const std::initializer_list<uint32_t> dlx = {1, 8, 9, 11, 13, 15, 18, 19, 25, 33, 34};

    // Comes before every model rule, so an administrator sees the same two reports for any
    // vehicle.
    if (modoConfiguracao)
        return menu && (id == 13 || id == 25);
    // Placed before the relmenu test because model 24 uses its fixed list whatever the flag says.
    // Report 33 is offered to it even with relmenu 0.
    if (m == 24)
        return contem({1, 11, 13, 15, 18, 19, 25, 33}, id);
    // From here on a report must carry the menu flag, whatever the model.
    if (!menu)
        return false;
    // Class 24 gets the short list; other classes of model 0 get everything but four reports, so a
    // report new to the catalogue appears for them without a change here.
    if (m == 0)
        return c == 24 ? contem(basicos, id) : !contem({24, 26, 28, 43}, id);
    if (modeloCompleto(m))
        return relatorioModelosCompletos(id);
    // Model 10 shares the Completo profile but has a closed list, so a new report must be added
    // here to show up.
    if (m == 10)
        return contem({1, 6, 7, 8, 9, 11, 13, 15, 18, 19, 25, 33, 34, 35}, id);
    // Only the models listed here go on to the class rules. Model 5, for instance, gets the basic
    // four whatever its class.
    if (!contem({3, 4, 6, 9, 11, 12, 14, 19, 20, 23, 25, 26}, m))
        return contem(basicos, id);
    // Class 178 counts only together with model 20 or 26. Report 33 is thus offered to model 20
    // with class 178, while model 19 with class 178 falls to the basic list and does not get it.
    if (contem({41, 47, 103}, c) || (c == 178 && (m == 20 || m == 26)))
        return contem(dlx, id);
    // An exclusion rule like the one for model 0: all menu reports pass except these four.
    if (c == 34)
        return !contem({24, 26, 28, 43}, id);
    if (c == 106 || c == 162)
        return contem(dlx, id);
    // Differs from the basic list in one place: report 15 takes the place of 11.
    if (c == 177)
        return contem({13, 15, 18, 25}, id);
    return contem(basicos, id);
}

// Rule for the models accepted by modeloCompleto. Reports 43 and 53 are settled first, by contract
// and by device, so a vehicle of a reduced class can still get them although its list below names
// neither.
bool sMenuDeFuncoes::relatorioModelosCompletos(uint32_t reloid)
{
    if (reloid == 43)
        return conf->isVeiculoObrigacaoFinanceira(veioid, 1260);
    if (reloid == 53)
        return temDispositivoRelatorio53();
    // Never offered to these models, whatever the catalogue says.
    if (reloid == 20 || reloid == 21)
        return false;
    // Reduced classes are held to a closed list; the other classes fall through and receive every
    // remaining menu report.
    if (classeLeve(equipClasse))
        return contem({1, 6, 7, 8, 9, 11, 13, 15, 18, 19, 25, 26, 33, 34, 35}, reloid);
    return true;
}

// Report 53 needs one of its devices on a serial port, a sensor input or an output.
bool sMenuDeFuncoes::temDispositivoRelatorio53()
{
    // Stops at the first hit: one device of the three, found in any of the three places, is
    // enough. The queries are repeated for each code, so a vehicle with none of them costs nine
    // lookups.
    for (const uint8_t codigo : {56, 57, 204}) {
        if (conf->temDispositivoSerial(veioid, codigo) || conf->temSensor(veioid, codigo)
            || conf->temAtuador(veioid, codigo))
            return true;
    }
    // Reached only when no code was found anywhere, and report 53 is then left out.
    return false;
}
