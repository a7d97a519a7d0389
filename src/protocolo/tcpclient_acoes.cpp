/*
 * Turns each call about embedded actions into one request packet: the call is logged, its values
 * are laid out by a format string with one letter per value, and the packet is sent. Two helpers
 * at the end serve the requests that carry no value or a single id; those that load or unload
 * something on a vehicle go through requisicaoVeiculo and requisicaoVeiculoValor, which refuse
 * vehicle 0. The parametros argument is not part of the packet's values: it is filed with the
 * command and the requester when the ticket is taken. No method here reports whether the request
 * left.
 */
#include "protocolo/tcpclient.h"

// Requests of the embedded actions family: the macro terminals' actions and the KRV410
// actions and layouts.

// --- embedded actions of the macro terminals

void tcpClient::insAcaoEmbarcada(QObject *solicitante, uint32_t acemoid, QString acemnome,
                                 int tempo1, QString condicao1, QString acao1, int tempo2,
                                 QString condicao2, QString acao2, int tempo3, QString condicao3,
                                 QString acao3, int tempo4, QString condicao4, QString acao4)
{
    // After the id and the name come four slots of three values, so slot n has its time under id
    // 3n - 1, its condition under 3n and its action under 3n + 1: slot 4 uses 11, 12 and 13. A
    // time of 300 goes out as 44 (300 - 256) and -1 as 255, so callers must keep times within 0 to
    // 255.
    logRequisicao(Q_FUNC_INFO);
    // A slot's time travels in one byte: only its low 8 bits go out.
    enviarRequisicao(Comando::InsAcaoEmbarcada, acemoid, solicitante, "Usussussussuss",
                     {{acemoid, 0},
                      {acemnome, 1},
                      {uint8_t(tempo1), 2},
                      {condicao1, 3},
                      {acao1, 4},
                      {uint8_t(tempo2), 5},
                      {condicao2, 6},
                      {acao2, 7},
                      {uint8_t(tempo3), 8},
                      {condicao3, 9},
                      {acao3, 10},
                      {uint8_t(tempo4), 11},
                      {condicao4, 12},
                      {acao4, 13}});
}

void tcpClient::excluirAcaoEmbarcada(QObject *solicitante, uint32_t logoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirAcaoEmbarcada, logoid, solicitante, logoid);
}

void tcpClient::getAcaoEmbarcada(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetAcaoEmbarcada, solicitante);
}

void tcpClient::getDetalhesAcaoEmbarcada(QObject *solicitante, uint32_t acemoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetDetalhesAcaoEmbarcada, acemoid, solicitante, acemoid);
}

void tcpClient::getAcaoEmbarcadaAtual(QObject *solicitante, uint32_t veioid)
{
    // Files nothing for the answer, unlike getAcaoEmbarcadaAtualKRV410, which files the vehicle.
    requisicaoId(Q_FUNC_INFO, Comando::GetAcaoEmbarcadaAtual, QVariant(), solicitante, veioid);
}

void tcpClient::desembarcarAcaoEmbarcada(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::DesembarcarAcaoEmbarcada, veioid, solicitante, veioid);
}

void tcpClient::embarcarAcaoEmbarcada(QObject *solicitante, uint32_t veioid, uint32_t acemoid)
{
    // The action is what gets filed with the ticket; the vehicle is only sent. "UU" covers both
    // ids in order: the vehicle under 0, the action under 1.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::EmbarcarAcaoEmbarcada, acemoid, solicitante,
                           veioid, "UU", {acemoid, 1});
}

// --- KRV410 actions and layouts

void tcpClient::insAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t aemoid, QString aemnome,
                                       uint16_t aemtempo, QString aemcondicao, QString aemacao)
{
    // The time is 16 bits wide and goes out whole, so 300 stays 300 here. Unlike insAcaoEmbarcada,
    // this files no id for the answer.
    logRequisicao(Q_FUNC_INFO);
    // Parameter 2 is a reserved byte, always 0; the time follows the texts.
    enviarRequisicao(Comando::InsAcaoEmbarcadaKRV410, QVariant(), solicitante, "Usussh",
                     {{aemoid, 0},
                      {aemnome, 1},
                      {uint8_t(0), 2},
                      {aemcondicao, 3},
                      {aemacao, 4},
                      {aemtempo, 5}});
}

void tcpClient::excluirAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t aemoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirAcaoEmbarcadaKRV410, aemoid, solicitante, aemoid);
}

void tcpClient::getAcaoEmbarcadaKRV410(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetAcaoEmbarcadaKRV410, solicitante);
}

void tcpClient::getAcaoEmbarcadaDetalheKRV410(QObject *solicitante, uint32_t aemoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetAcaoEmbarcadaDetalheKRV410, aemoid, solicitante, aemoid);
}

void tcpClient::getAcaoEmbarcadaAtualKRV410(QObject *solicitante, uint32_t veioid, uint32_t aemoid)
{
    logRequisicao(Q_FUNC_INFO);
    // Two ids do not fit requisicaoId, so the request is built here; neither id is tested for 0.
    enviarRequisicao(Comando::GetAcaoEmbarcadaAtualKRV410, veioid, solicitante, "UU",
                     {{veioid, 0}, {aemoid, 1}});
}

void tcpClient::desembarcarLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::DesembarcarLayoutAcaoEmbarcadaKRV410, veioid,
                      solicitante, veioid);
}

void tcpClient::embarcarLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t veioid,
                                                  uint32_t laemoid)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::EmbarcarLayoutAcaoEmbarcadaKRV410, laemoid,
                           solicitante, veioid, "UU", {laemoid, 1});
}

void tcpClient::insLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t laemoid,
                                             QString laemnome, QString aemoids)
{
    logRequisicao(Q_FUNC_INFO);
    // The layout's actions travel as the caller's single text under id 2, not as an array; nothing
    // here splits or checks it.
    enviarRequisicao(Comando::InsLayoutAcaoEmbarcadaKRV410, laemoid, solicitante, "Uss",
                     {{laemoid, 0}, {laemnome, 1}, {aemoids, 2}});
}

void tcpClient::excluirLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t laemoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirLayoutAcaoEmbarcadaKRV410, laemoid, solicitante,
                 laemoid);
}

void tcpClient::getLayoutAcaoEmbarcadaKRV410(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetLayoutAcaoEmbarcadaKRV410, solicitante);
}

void tcpClient::getLayoutAcaoEmbarcadaAtualKRV410(QObject *solicitante, uint32_t veioid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetLayoutAcaoEmbarcadaAtualKRV410, veioid, solicitante,
                 veioid);
}

void tcpClient::getLayoutAcaoEmbarcadaDetalheKRV410(QObject *solicitante, uint32_t laemoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetLayoutAcaoEmbarcadaDetalheKRV410, laemoid, solicitante,
                 laemoid);
}

// The caller passes its own Q_FUNC_INFO, since one taken here would log this helper's name for
// every request.
void tcpClient::requisicaoVazia(const char *requisicao, uint16_t nrComando, QObject *solicitante)
{
    logRequisicao(requisicao);
    enviarVazia(nrComando, solicitante);
}

// Sends id alone under parameter 0 and files parametros apart, so the two may differ:
// getAcaoEmbarcadaAtual files nothing. Unlike requisicaoVeiculo, it lets id 0 through.
void tcpClient::requisicaoId(const char *requisicao, uint16_t nrComando, const QVariant &parametros,
                             QObject *solicitante, uint32_t id)
{
    logRequisicao(requisicao);
    enviarRequisicao(nrComando, parametros, solicitante, "U", {{id, 0}});
}
