// tcpClient: requests refused for their size, and the sizes an answer may have.
#include "protocolo/tcpclient.h"

#include "comum/comando.h"
#include "comum/limitesrequisicao.h"
#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "protocolo/comandos.h"
#include "protocolo/montadorarray.h"
#include "sessao/cliconf.h"

// Shared by the refusals below: listaCabe, avisarRequisicaoGrande and tomarTicket build the reason
// and pass it here, so the box has one title whichever limit was hit. It reports and does nothing
// more. The caller still has to stop before sending, because those reasons tell the user that
// nothing was sent. The reason must arrive already translated.
void tcpClient::avisarNaoEnviado(const QString &motivo)
{
    Notificador::aviso(tr("Requisição não enviada"), motivo);
}

namespace {

// One row of NOMES. Both members are plain values, so the table can be constexpr and needs no
// construction at start-up. The rows are filled in declaration order, so swapping the members
// means swapping them in the rows too.
struct NomeRequisicao
{
    // A code belongs in one row: descricaoRequisicao stops at the first match, so a second row
    // with the same code would never be shown.
    uint16_t codigo;
    // Untranslated source text, a pointer to a literal that lives as long as the program.
    // QT_TRANSLATE_NOOP leaves the literal unchanged and marks it for the translation tools under
    // the context tcpClient. The translation itself happens in descricaoRequisicao, where tr
    // searches the context of the class. A row marked with another context would therefore show
    // its Portuguese text in any language.
    const char *nome;
};

// The requests whose catalogue description names an answer ("... com sucesso"), or that have
// none at all: a notice about them must still say which request it is.
constexpr NomeRequisicao NOMES[] = {
    {Comando::KeepAlive, QT_TRANSLATE_NOOP("tcpClient", "Manutenção da conexão")},
    {Comando::ManipularGrupoPontoAlvo, QT_TRANSLATE_NOOP("tcpClient", "Grupo de pontos alvo")},
    {Comando::GetPontoReferencia,
     QT_TRANSLATE_NOOP("tcpClient", "Consulta de ponto de referência")},
    {Comando::GetMensagensVLQR, QT_TRANSLATE_NOOP("tcpClient", "Lista de mensagens VLQR")},
    {Comando::BloquearGradual, QT_TRANSLATE_NOOP("tcpClient", "Bloqueio gradual")},
    {Comando::FusoHorarioKB70, QT_TRANSLATE_NOOP("tcpClient", "Fuso horário do teclado KB70")},
    {Comando::GetListaPosImagem, QT_TRANSLATE_NOOP("tcpClient", "Lista de posições com imagem")},
    {Comando::GetMacroKb70Atual, QT_TRANSLATE_NOOP("tcpClient", "Macros KB70 embarcadas")},
    {Comando::GetFiltrosMotorista, QT_TRANSLATE_NOOP("tcpClient", "Filtros de motoristas")},
    {Comando::AssociarMotoristasVeiculo, QT_TRANSLATE_NOOP("tcpClient", "Embarque de motoristas")},
    {Comando::DesassociarMotoristasVeiculo,
     QT_TRANSLATE_NOOP("tcpClient", "Desembarque de motoristas")},
    {Comando::GetConfigGrupoPonto,
     QT_TRANSLATE_NOOP("tcpClient", "Configuração de grupos de pontos")},
    {Comando::InsConfigGrupoPonto,
     QT_TRANSLATE_NOOP("tcpClient", "Gravação da configuração de grupos de pontos")},
    {Comando::GetLayoutsGrupoPonto,
     QT_TRANSLATE_NOOP("tcpClient", "Lista de layouts de grupos de pontos")},
    {Comando::InsLayoutGrupoPonto,
     QT_TRANSLATE_NOOP("tcpClient", "Gravação de layout de grupos de pontos")},
    {Comando::GetDetalheLayoutGrupoPonto,
     QT_TRANSLATE_NOOP("tcpClient", "Detalhes de layout de grupos de pontos")},
    {Comando::EmbarcarLayoutGrupoPonto,
     QT_TRANSLATE_NOOP("tcpClient", "Embarque de layout de grupos de pontos")},
    {Comando::DesembarcarLayoutGrupoPonto,
     QT_TRANSLATE_NOOP("tcpClient", "Desembarque de layout de grupos de pontos")},
    {Comando::ExcluirLayoutGrupoPonto,
     QT_TRANSLATE_NOOP("tcpClient", "Exclusão de layout de grupos de pontos")},
    {Comando::GetContraSenhaKRV410, QT_TRANSLATE_NOOP("tcpClient", "Contra-senha QZT")},
    {Comando::DecodificaSenha, QT_TRANSLATE_NOOP("tcpClient", "Decodificação de senha")},
    {Comando::GetMensagemAudioQzt, QT_TRANSLATE_NOOP("tcpClient", "Mensagens de áudio QZT")},
    {Comando::GetMotorista, QT_TRANSLATE_NOOP("tcpClient", "Consulta de motorista")},
    {Comando::GetPontosReferenciaEmbarcadosQzt,
     QT_TRANSLATE_NOOP("tcpClient", "Pontos de referência embarcados QZT")},
    {Comando::RegistraLogout, QT_TRANSLATE_NOOP("tcpClient", "Registro de saída")},
    {Comando::ConfigurarCorIconeVeiculos,
     QT_TRANSLATE_NOOP("tcpClient", "Cor do ícone de veículos")},
    {Comando::GetMotoristas, QT_TRANSLATE_NOOP("tcpClient", "Lista de motoristas")},
    {Comando::AtuPanicoTeste, QT_TRANSLATE_NOOP("tcpClient", "Atualização de teste de pânico")},
    {Comando::IsLoginGerenciadora,
     QT_TRANSLATE_NOOP("tcpClient", "Consulta de login de gerenciadora")},
    {Comando::GetAutorizacaoChat, QT_TRANSLATE_NOOP("tcpClient", "Autorização de chat")},
    {Comando::ListVeiculosPanicoTeste,
     QT_TRANSLATE_NOOP("tcpClient", "Lista de veículos em teste de pânico")},
    {Comando::GetGruposFeriados, QT_TRANSLATE_NOOP("tcpClient", "Lista de grupos de feriados")},
    {Comando::GetFeriados, QT_TRANSLATE_NOOP("tcpClient", "Lista de feriados")},
    {Comando::InsereAtualizaGrupoFeriado,
     QT_TRANSLATE_NOOP("tcpClient", "Gravação de grupo de feriados")},
    {Comando::GetRelatoriosTDgerados,
     QT_TRANSLATE_NOOP("tcpClient", "Relatórios de tempo de direção gerados")},
    {Comando::AtualizarTecladoPWX7,
     QT_TRANSLATE_NOOP("tcpClient", "Gravação de layout de teclado PWX7")},
    {Comando::GetLayoutPWX7, QT_TRANSLATE_NOOP("tcpClient", "Lista de layouts de teclado PWX7")},
    {Comando::GetDetalhesLayoutPWX7,
     QT_TRANSLATE_NOOP("tcpClient", "Detalhes de layout de teclado PWX7")},
    {Comando::ExcluirLayoutTecladoPWX7,
     QT_TRANSLATE_NOOP("tcpClient", "Exclusão de layout de teclado PWX7")},
    {Comando::BuscarVeiculosEmbarcadosPWX7,
     QT_TRANSLATE_NOOP("tcpClient", "Veículos com layout PWX7 embarcado")},
    {Comando::EmbarcarTecladoPWX7,
     QT_TRANSLATE_NOOP("tcpClient", "Embarque de layout de teclado PWX7")},
    {Comando::DesembarcarLayoutPWX7,
     QT_TRANSLATE_NOOP("tcpClient", "Desembarque de layout de teclado PWX7")},
    {Comando::FusoHorarioPWX7, QT_TRANSLATE_NOOP("tcpClient", "Fuso horário do teclado PWX7")},
    {Comando::DecodificaSenhaPWX7, QT_TRANSLATE_NOOP("tcpClient", "Decodificação de senha PWX7")},
    {Comando::GetLayoutAtualPWX7, QT_TRANSLATE_NOOP("tcpClient", "Layout de teclado PWX7 atual")},
    {Comando::GetTiposTempoDirecao, QT_TRANSLATE_NOOP("tcpClient", "Tipos de tempo de direção")},
    {Comando::GetMacroKb70, QT_TRANSLATE_NOOP("tcpClient", "Lista de macros KB70")},
    {Comando::SetTipoTempoDirecaoMacroKb70,
     QT_TRANSLATE_NOOP("tcpClient", "Tipo de tempo de direção de macro KB70")},
    {Comando::GetVeiculoObriFinanceira,
     QT_TRANSLATE_NOOP("tcpClient", "Obrigação financeira do veículo")},
    {Comando::InserirAtualizaRotinaAgendada,
     QT_TRANSLATE_NOOP("tcpClient", "Gravação de rotina agendada")},
    {Comando::GetRotinasAgendadas, QT_TRANSLATE_NOOP("tcpClient", "Lista de rotinas agendadas")},
    {Comando::DecodificaSenhaTRAKON,
     QT_TRANSLATE_NOOP("tcpClient", "Decodificação de senha TRAKON")},
    {Comando::GerarContraSenhaTRAKON, QT_TRANSLATE_NOOP("tcpClient", "Contra-senha TRAKON")},
    {Comando::GetLoginsRestricao, QT_TRANSLATE_NOOP("tcpClient", "Logins do perfil de restrição")},
    {Comando::GetPerfilRestricao, QT_TRANSLATE_NOOP("tcpClient", "Perfis de restrição")},
    {Comando::GetIpsRestricao,
     QT_TRANSLATE_NOOP("tcpClient", "Endereços IP do perfil de restrição")},
    {Comando::InsertUpdatePerfilRestracaoIP,
     QT_TRANSLATE_NOOP("tcpClient", "Gravação de perfil de restrição")},
    {Comando::SetLoginsRestricao,
     QT_TRANSLATE_NOOP("tcpClient", "Associação de logins a perfil de restrição")},
    {Comando::RemovePerfilRestricao,
     QT_TRANSLATE_NOOP("tcpClient", "Exclusão de perfil de restrição")},
    {Comando::GetNotificacaoKorvan, QT_TRANSLATE_NOOP("tcpClient", "Notificações Korvan")},
    {Comando::ConcluirNotificacoes, QT_TRANSLATE_NOOP("tcpClient", "Conclusão de notificações")},
    {Comando::GetNotificacaoKorvanNaoConcluidas,
     QT_TRANSLATE_NOOP("tcpClient", "Notificações Korvan não concluídas")},
    {Comando::IuGrupoRotograma,
     QT_TRANSLATE_NOOP("tcpClient", "Gravação de grupo de rotograma falado")},
    {Comando::ExcluirGrupoRotograma,
     QT_TRANSLATE_NOOP("tcpClient", "Exclusão de grupo de rotograma falado")},
    {Comando::GetMapaImagem, QT_TRANSLATE_NOOP("tcpClient", "Imagem do mapa")},
    {Comando::InserirGrupoVeiculos,
     QT_TRANSLATE_NOOP("tcpClient", "Inserção de grupo de veículos")},
    {Comando::CarregarGrupoVeiculos, QT_TRANSLATE_NOOP("tcpClient", "Lista de grupos de veículos")},
    {Comando::CarregarVeiculosGruposVeiculos,
     QT_TRANSLATE_NOOP("tcpClient", "Veículos de grupos de veículos")},
    {Comando::AssociarVeiculosGruposVeiculos,
     QT_TRANSLATE_NOOP("tcpClient", "Associação de veículos a grupo de veículos")},
    {Comando::CarregarVeiculosGruposVeiculosSelecionados,
     QT_TRANSLATE_NOOP("tcpClient", "Veículos do grupo de veículos selecionado")},
    {Comando::ExcluirGrupoVeiculos,
     QT_TRANSLATE_NOOP("tcpClient", "Exclusão de grupo de veículos")},
    {Comando::CheckLoginsAntesDeExcluir,
     QT_TRANSLATE_NOOP("tcpClient", "Logins do grupo de veículos a excluir")},
    {Comando::GetRotogramas, QT_TRANSLATE_NOOP("tcpClient", "Lista de rotogramas falados")},
    {Comando::GetGruposRotograma, QT_TRANSLATE_NOOP("tcpClient", "Grupos de rotograma falado")},
    {Comando::SetAcoesRotograma, QT_TRANSLATE_NOOP("tcpClient", "Ações de rotograma falado")},
    {Comando::IuLayoutRotograma,
     QT_TRANSLATE_NOOP("tcpClient", "Gravação de layout de rotograma falado")},
    {Comando::ExcluirLayoutRotograma,
     QT_TRANSLATE_NOOP("tcpClient", "Exclusão de layout de rotograma falado")},
    {Comando::GetMensagensRotogramas,
     QT_TRANSLATE_NOOP("tcpClient", "Mensagens de rotograma falado")},
    {Comando::EmbarqueLayoutRotograma,
     QT_TRANSLATE_NOOP("tcpClient", "Embarque de layout de rotograma falado")},
    {Comando::DesembarqueLayoutRotograma,
     QT_TRANSLATE_NOOP("tcpClient", "Desembarque de layout de rotograma falado")},
    {Comando::AtualizarGrupoVeiculos,
     QT_TRANSLATE_NOOP("tcpClient", "Alteração de grupo de veículos")},
    {Comando::CarregarGrupoVeiculosLogin,
     QT_TRANSLATE_NOOP("tcpClient", "Grupos de veículos do login")},
    {Comando::CarregarGrupoVeiculosSelecionadosLogin,
     QT_TRANSLATE_NOOP("tcpClient", "Grupos de veículos selecionados do login")},
    {Comando::AssociarGruposVeiculosLogin,
     QT_TRANSLATE_NOOP("tcpClient", "Associação de grupos de veículos a login")},
    {Comando::CarregarFilhosGruposVeiculos,
     QT_TRANSLATE_NOOP("tcpClient", "Subgrupos de grupo de veículos")},
    {Comando::GetOcoPendVeiooid,
     QT_TRANSLATE_NOOP("tcpClient", "Ocorrências pendentes do veículo")},
    {Comando::GetPontosAreasRotograma,
     QT_TRANSLATE_NOOP("tcpClient", "Pontos e áreas de rotograma falado")},
    {Comando::AssociarPontoAreaGrupoRotograma,
     QT_TRANSLATE_NOOP("tcpClient", "Associação de pontos e áreas a grupo de rotograma falado")},
    {Comando::GetAreaCircular, QT_TRANSLATE_NOOP("tcpClient", "Lista de áreas circulares")},
    {Comando::InsereRegraTempoDirecao,
     QT_TRANSLATE_NOOP("tcpClient", "Inserção de regra de tempo de direção")},
    {Comando::ExcluirRegraTempoDirecao,
     QT_TRANSLATE_NOOP("tcpClient", "Exclusão de regra de tempo de direção")},
    {Comando::GetTempoDirecaoRegras, QT_TRANSLATE_NOOP("tcpClient", "Regras de tempo de direção")},
    {Comando::GetListaIdiomas, QT_TRANSLATE_NOOP("tcpClient", "Lista de idiomas")},
    {Comando::SetUserConfigs,
     QT_TRANSLATE_NOOP("tcpClient", "Gravação das configurações do login")},
    {Comando::DecodificaSenhaHZL745,
     QT_TRANSLATE_NOOP("tcpClient", "Decodificação de senha HZL745")},
    {Comando::GerarContraSenhaHZL745, QT_TRANSLATE_NOOP("tcpClient", "Contra-senha HZL745")},
    {Comando::GetJustificativasAusencia,
     QT_TRANSLATE_NOOP("tcpClient", "Justificativas de ausência")},
    {Comando::SalvarEditarExcluirAusencia, QT_TRANSLATE_NOOP("tcpClient", "Gravação de ausência")},
    {Comando::GetAusencias, QT_TRANSLATE_NOOP("tcpClient", "Lista de ausências")},
    {Comando::AlteraRegraTempoDirecao,
     QT_TRANSLATE_NOOP("tcpClient", "Alteração de regra de tempo de direção")},
    {Comando::SalvarEditarGrupoMotorista,
     QT_TRANSLATE_NOOP("tcpClient", "Gravação de grupo de motoristas")},
    {Comando::ExcluirGrupoMotorista,
     QT_TRANSLATE_NOOP("tcpClient", "Exclusão de grupo de motoristas")},
    {Comando::GetMotoristaGrupo, QT_TRANSLATE_NOOP("tcpClient", "Motoristas do grupo")},
    {Comando::GetDadosMotoristas, QT_TRANSLATE_NOOP("tcpClient", "Dados de motoristas")},
    {Comando::SetGrupoMotorista,
     QT_TRANSLATE_NOOP("tcpClient", "Associação de motoristas a grupo")},
    {Comando::GetTDRegras, QT_TRANSLATE_NOOP("tcpClient", "Lista de regras de tempo de direção")},
    {Comando::CarregarGrupoVeiculosRegra1,
     QT_TRANSLATE_NOOP("tcpClient", "Grupos de veículos da regra")},
    {Comando::CarregarGrupoVeiculosRegra2,
     QT_TRANSLATE_NOOP("tcpClient", "Grupos de veículos selecionados da regra")},
    {Comando::InsertGrupoRegra,
     QT_TRANSLATE_NOOP("tcpClient", "Associação de grupos de veículos a regra")},
    {Comando::EnviarRastreabilidade, QT_TRANSLATE_NOOP("tcpClient", "Registro de rastreabilidade")},
    {Comando::GetContexto, QT_TRANSLATE_NOOP("tcpClient", "Contexto da sessão")},
    {Comando::LogDtDownload, QT_TRANSLATE_NOOP("tcpClient", "Registro de download")},
    {Comando::GetAreaSetas, QT_TRANSLATE_NOOP("tcpClient", "Setas de área")},
    {Comando::InserirAtualizarSeta, QT_TRANSLATE_NOOP("tcpClient", "Gravação de setas de área")},
    {Comando::GetRotogramaEmbarque,
     QT_TRANSLATE_NOOP("tcpClient", "Embarques de rotograma falado")},
    {Comando::AutenticacaoAreaSetas,
     QT_TRANSLATE_NOOP("tcpClient", "Autenticação do editor de setas")},
    {Comando::BlockLayoutKB70, QT_TRANSLATE_NOOP("tcpClient", "Trava de layout de macro KB70")},
    {Comando::GetLayoutRotograma, QT_TRANSLATE_NOOP("tcpClient", "Layouts de rotograma falado")},
    {Comando::EmbarcarRota, QT_TRANSLATE_NOOP("tcpClient", "Embarque de rota")},
    {Comando::DesembarcarRota, QT_TRANSLATE_NOOP("tcpClient", "Desembarque de rota")},
    {Comando::AlteraRegraTempoDirecaoAtiva,
     QT_TRANSLATE_NOOP("tcpClient", "Ativação de regra de tempo de direção")},
    {Comando::InsPanicoTeste, QT_TRANSLATE_NOOP("tcpClient", "Teste de pânico")},
};

} // namespace

// Turns a request code into a name for a notice, trying three sources in order: NOMES, the
// catalogue of comandos, then the bare number. The table has to come first because its rows stand
// in for catalogue texts that describe an answer; with the catalogue first, a refusal could be
// announced with a success text. An unknown code still gets a text, so callers need no test of
// their own.
QString tcpClient::descricaoRequisicao(uint16_t nrComando)
{
    for (const NomeRequisicao &nome : NOMES) {
        if (nome.codigo == nrComando)
            return tr(nome.nome);
    }
    // temDescricao is asked first so that a code without a catalogue entry falls through to the
    // number. U+00AD is the soft hyphen, an invisible hint of where a word may break, and remove
    // takes out all its occurrences. A text held as Blo, soft hyphen, queio comes out as Bloqueio.
    if (comandos::temDescricao(nrComando))
        return comandos::getDescricaoComando(nrComando).remove(QChar(0x00AD));
    // Code 999, if neither source knew it, would read Comando 999.
    return tr("Comando %1").arg(nrComando);
}

// Closes the array and tells whether the list may be sent. Call it after the last item was added
// and before the array is used as a parameter, because the closing is itself the test. quantidade
// has no part in the decision; it goes into the log and the notice. On false the user has already
// been told, so the caller returns without sending and without a second notice.
bool tcpClient::listaCabe(montadorArray &array, int quantidade, uint16_t nrComando)
{
    // Zero counts as success; a negative result means that the items did not fit. The list is
    // refused as a whole and not cut to fit, so the server does not take part of a selection for
    // all of it.
    if (array.finalizar_array() >= 0)
        return true;
    VELTO_LOG(SDebug::Rede | SDebug::Erros, " %u: %d itens não cabem em um pacote; nada enviado.\n",
              unsigned(nrComando), quantidade);
    // arg fills the lowest marker still open, so the name must come before the count. For
    // GetFeriados with 5000 items the text begins "Lista de feriados: a lista tem 5000 itens".
    avisarNaoEnviado(
        tr("%1: a lista tem %2 itens, mais do que cabe em uma requisição. Nada foi enviado.")
            .arg(descricaoRequisicao(nrComando))
            .arg(quantidade));
    return false;
}

// Counterpart of listaCabe for a request that is too large as a whole, with no item count to give.
// It measures nothing: the caller has already found that the request does not fit, and must call
// this without having sent any of it, or the notice would be false. Unlike listaCabe, it writes no
// log line.
void tcpClient::avisarRequisicaoGrande(uint16_t nrComando)
{
    avisarNaoEnviado(tr("%1: a requisição não cabe em um pacote. Nada foi enviado.")
                         .arg(descricaoRequisicao(nrComando)));
}

// Registers the request with m_conf, together with its parameters and requester, and returns the
// ticket it was given. An empty result means that the request was refused, and the caller must
// then give up the send. The optional keeps a refusal apart from the number, so no ticket value
// has to be set aside as an error, not even 0.
std::optional<uint16_t> tcpClient::tomarTicket(uint16_t nrComando, const QVariant &parametros,
                                               QObject *solicitante)
{
    bool aceito = false;
    // The flag decides, not the number: ticket has a meaning just when aceito comes back true.
    // Since aceito starts as false, a call that left it untouched would count as a refusal.
    const uint16_t ticket = m_conf->novoComando(nrComando, parametros, solicitante, &aceito);
    if (aceito)
        return ticket;
    // The log gets a line for each refusal, while the box depends on the count. Three refusals in
    // a row log the counts 1, 2 and 3 and open one box, at the first. The count is read after
    // novoComando so that it includes the present refusal; read earlier, the first would not give
    // 1.
    VELTO_LOG(SDebug::Rede | SDebug::Erros,
              " %u: os %d tickets aguardam resposta (%lld recusas seguidas); nada enviado.\n",
              unsigned(nrComando), cliConf::TICKETS,
              static_cast<long long>(m_conf->recusasSeguidas()));
    // One box for a run of refusals: an import goes on asking while the tickets stay taken.
    if (m_conf->recusasSeguidas() == 1)
        avisarNaoEnviado(tr("%1: %2 requisições aguardam a resposta do servidor, o máximo que a "
                            "sessão acompanha. Nada foi enviado; tente de novo quando o servidor "
                            "responder.")
                             .arg(descricaoRequisicao(nrComando))
                             .arg(cliConf::TICKETS));
    // Also reached by the refusals that open no box. A loop that sends many requests must look at
    // this result to know that one was dropped.
    return std::nullopt;
}

// Gives the most elements an answer may have, from the code of its request alone. A code without a
// case gets the general limit, so a new request needs an entry here just when its answers call for
// a different ceiling. Nothing is compared here: the caller has to apply the value.
uint32_t tcpClient::maximoElementos(uint16_t nrComando)
{
    switch (nrComando) {
    case Comando::GetPontosRota:
        return MAX_PONTOS_ROTA;
    case Comando::GetPontosGrupo:
        return MAX_PONTOS_GRUPO;
    // Contracted services: a row for each item of each vehicle (and each action an item
    // governs), several to a vehicle.
    case Comando::GetPermObriFinanceira:
    // Both requests share one fixed value. The function does not know how many vehicles are
    // involved and does not multiply by them.
    case Comando::GetVeiculoObriFinanceira:
        return MAX_ELEMENTOS_POR_VEICULO;
    default:
        return MAX_ELEMENTOS_RESPOSTA;
    }
}
