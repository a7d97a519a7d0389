/*
 * Sends the server a vehicle id with a typed password, to be decoded or answered with a
 * counter-password. The plain password requests hand both values to requisicaoVeiculoValor and
 * differ only in their command. The two generators that also carry terminal states meet in
 * gerarContraSenhaTerminal, which brings both state lists to a fixed length and builds the whole
 * parameter list itself. Methods that call enviarRequisicao directly check the vehicle with
 * veiculoInformado first and send nothing when that check fails.
 */
#include "protocolo/tcpclient.h"

#include "comum/sdebug.h"

#include <array>

// Requests of the passwords that the server decodes and the counter-passwords it computes.
// The passwords go out as typed and are never logged.

namespace {

// The first 'N' values of the list, zero where it falls short.
template <size_t N>
std::array<int32_t, N> tabelaFixa(const QVector<int32_t> &lista)
{
    // The braces zero the whole array, so positions the list does not reach stay 0. The loop ends
    // with whichever is shorter: for N = 5, the list {1, 0, 1} gives {1, 0, 1, 0, 0}, and a list
    // of seven values loses its last two.
    std::array<int32_t, N> tabela{};
    for (size_t k = 0; k < N && int(k) < lista.size(); ++k)
        tabela[k] = lista.at(int(k));
    return tabela;
}

} // namespace

void tcpClient::senhaOffline(QObject *solicitante, uint32_t veioid, QString senha)
{
    VELTO_LOG(SDebug::Rede, "%s\n", "senhaOffline()");
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::SenhaOffline, veioid, solicitante, veioid, "Us",
                           {senha, 1}, false);
}

void tcpClient::getContraSenhaKRV410(QObject *solicitante, uint32_t veioid, uint8_t opcao1,
                                     uint8_t opcao2, uint8_t opcao3, QString senha)
{
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // Parameter numbers follow the format letters from 0: U is the 32-bit vehicle id, the three u
    // are the one-byte options, s is the password. The letters and the list must change together.
    enviarRequisicao(Comando::GetContraSenhaKRV410, veioid, solicitante, "Uuuus",
                     {{veioid, 0}, {opcao1, 1}, {opcao2, 2}, {opcao3, 3}, {senha, 4}});
}

void tcpClient::decodificaSenha(QObject *solicitante, uint32_t veioid, QString senha)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::DecodificaSenha, veioid, solicitante, veioid, "Us",
                           {senha, 1}, false);
}

void tcpClient::decodificaSenhaPWX7(QObject *solicitante, uint32_t veioid, QString senha)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::DecodificaSenhaPWX7, veioid, solicitante, veioid,
                           "Us", {senha, 1}, false);
}

void tcpClient::decodificaSenhaTRAKON(QObject *solicitante, uint32_t veioid, QString senha)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::DecodificaSenhaTRAKON, veioid, solicitante, veioid,
                           "Us", {senha, 1}, false);
}

void tcpClient::decodificaSenhaHZL745(QObject *solicitante, uint32_t veioid, QString senha)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::DecodificaSenhaHZL745, veioid, solicitante, veioid,
                           "Us", {senha, 1}, false);
}

void tcpClient::gerarContraSenhaTRAKON(QObject *solicitante, uint32_t veioid, QString senha,
                                       uint32_t operacao, QVector<int32_t> entradas,
                                       QVector<int32_t> saidas)
{
    gerarContraSenhaTerminal(Comando::GerarContraSenhaTRAKON, solicitante, veioid, senha, operacao,
                             entradas, saidas);
}

void tcpClient::gerarContraSenhaHZL745(QObject *solicitante, uint32_t veioid, QString senha,
                                       uint32_t operacao, QVector<int32_t> entradas,
                                       QVector<int32_t> saidas)
{
    gerarContraSenhaTerminal(Comando::GerarContraSenhaHZL745, solicitante, veioid, senha, operacao,
                             entradas, saidas);
}

void tcpClient::gerarContraSenhaTerminal(uint16_t nrComando, QObject *solicitante, uint32_t veioid,
                                         const QString &senha, uint32_t operacao,
                                         const QVector<int32_t> &entradas,
                                         const QVector<int32_t> &saidas)
{
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // The terminal always reports all 13 states, so the request always carries them.
    const auto e = tabelaFixa<ENTRADAS_TERMINAL>(entradas);
    const auto s = tabelaFixa<SAIDAS_TERMINAL>(saidas);
    // Sixteen letters match ids 0 to 15: vehicle, password and operation, then eight inputs at 3
    // to 10 and five outputs at 11 to 15. The operation is cut to its low byte to fit the letter
    // u, so 257 would go out as 1. A state is identified only by its position, so reordering the
    // lines would assign it to another input or output.
    enviarRequisicao(nrComando, veioid, solicitante, "Usuiiiiiiiiiiiii",
                     {{veioid, 0},
                      {senha, 1},
                      {uint8_t(operacao), 2},
                      {e[0], 3},
                      {e[1], 4},
                      {e[2], 5},
                      {e[3], 6},
                      {e[4], 7},
                      {e[5], 8},
                      {e[6], 9},
                      {e[7], 10},
                      {s[0], 11},
                      {s[1], 12},
                      {s[2], 13},
                      {s[3], 14},
                      {s[4], 15}});
}
