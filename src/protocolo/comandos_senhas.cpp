/*
 * Parses answers made of one block of fixed fields and emits the decoded values together with the
 * ticket number. The handlers follow the same order: parse into zeroed locals, reject a short
 * block or a lost stream, ask respondePedido, then emit. A rejected block returns before
 * respondePedido is called, whereas an answer that respondePedido refuses returns 0 without a
 * signal. Answers with equal fields share a reader that receives the signal as a member pointer.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/tcpclient.h"

#include <array>

// Answers of the passwords that the server decodes and the counter-passwords it computes.
// A text longer than its buffer is cut there.

namespace {

// Passwords, counter-passwords and times: 31 characters and the terminator.
constexpr uint32_t TAM_SENHA = 32;

// Reads up to the terminator, so the buffer must hold one. The callers zero their buffers first,
// and the QString owns its characters, so it may outlive them.
QString texto(const char *buffer)
{
    return QString::fromLatin1(buffer);
}

} // namespace

// Kept apart from lerContraSenha by two differences: the buffer holds TAM_TEXTO bytes instead of
// TAM_SENHA, and a failure is logged and returns -1 instead of 1.
int32_t comandos::ack_senhaOffline(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_senhaOffline()");
    char contraSenha[TAM_TEXTO] = {};
    const int32_t lidos = origem->parser({contraSenha});
    if (lidos < 1 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " comando =%u ret =%d\n", unsigned(nrComando), lidos);
        return -1;
    }
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit senhaOfflineOk(nrTicket, texto(contraSenha));
    return 0;
}

// Reads the single text that three of the answers consist of. A failure returns 1, without a log
// line or a signal.
int32_t comandos::lerContraSenha(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                 const char *metodo, void (comandos::*sinal)(uint16_t, QString))
{
    char contraSenha[TAM_SENHA] = {};
    // The parser call must stay on the left: || evaluates it first, so fluxoPerdido() is asked
    // about the stream as this read left it.
    if (origem->parser({contraSenha}) < 1 || origem->fluxoPerdido())
        return 1;
    if (respondePedido(metodo, nrComando, nrTicket))
        emit(this->*sinal)(nrTicket, texto(contraSenha));
    return 0;
}

int32_t comandos::ack_getContraSenha(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getContraSenhaOk()");
    return lerContraSenha(origem, nrComando, nrTicket, Q_FUNC_INFO, &comandos::contraSenhaOk);
}

int32_t comandos::ack_gerarContraSenhaTRAKON(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_decodificaSenha()");
    return lerContraSenha(origem, nrComando, nrTicket, Q_FUNC_INFO,
                          &comandos::gerarContraSenhaTRAKONOk);
}

int32_t comandos::ack_gerarContraSenhaHZL745(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_decodificaSenha()");
    return lerContraSenha(origem, nrComando, nrTicket, Q_FUNC_INFO,
                          &comandos::gerarContraSenhaHZL745Ok);
}

int32_t comandos::ack_decodificaSenha(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_decodificaSenha()");
    double latitude = 0;
    double longitude = 0;
    uint8_t dia = 0;
    char hora[TAM_SENHA] = {};
    uint8_t operacao = 0;
    uint8_t dispositivo = 0;
    uint8_t modo = 0;
    // The brace order is the wire order, and 7 is the number of its entries. Both must change
    // together: a block that yields six values returns 1 and none of them is announced.
    if (origem->parser({latitude, longitude, dia, hora, operacao, dispositivo, modo}) < 7
        || origem->fluxoPerdido())
        return 1;
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit decodificaSenhaOk(nrTicket, latitude, longitude, dia, texto(hora), operacao,
                               dispositivo, modo);
    return 0;
}

int32_t comandos::ack_decodificaSenhaPWX7(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_decodificaSenha()");
    char contraSenha[TAM_SENHA] = {};
    uint8_t dia = 0;
    char hora[TAM_SENHA] = {};
    double latitude = 0;
    double longitude = 0;
    uint8_t saida = 0;
    // The field order differs from ack_decodificaSenha: here the text, day and time come before
    // the coordinates. All six values are required.
    if (origem->parser({contraSenha, dia, hora, latitude, longitude, saida}) < 6
        || origem->fluxoPerdido())
        return 1;
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit decodificaSenhaPWX7Ok(nrTicket, texto(contraSenha), dia, texto(hora), latitude,
                                   longitude, saida);
    return 0;
}

// Reads five fixed fields followed by the terminal's input and output states, then splits the
// states into two vectors for the signal.
int32_t comandos::lerSenhaTerminal(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                   const char *metodo,
                                   void (comandos::*sinal)(uint16_t, uint8_t, QString, double,
                                                           double, QVector<int32_t>,
                                                           QVector<int32_t>, uint8_t))
{
    uint8_t dia = 0;
    char hora[TAM_SENHA] = {};
    double latitude = 0;
    double longitude = 0;
    uint8_t alarme = 0;
    // One array holds inputs and then outputs, as they follow each other on the wire. Its elements
    // must stay in place until the parser has written to them through destinos.
    std::array<int32_t, tcpClient::ENTRADAS_TERMINAL + tcpClient::SAIDAS_TERMINAL> estados{};
    std::array<destinoParametro, 5 + tcpClient::ENTRADAS_TERMINAL + tcpClient::SAIDAS_TERMINAL>
        destinos{{dia, hora, latitude, longitude, alarme}};
    // The first five destinations are taken, so state k goes to position 5 + k. With 2 inputs and
    // 3 outputs, for instance, there would be 10 destinations and states 0 to 4 would fill
    // positions 5 to 9.
    for (size_t k = 0; k < estados.size(); ++k)
        destinos[5 + k] = destinoParametro(estados[k]);
    // The size is cast to a signed type because, compared with an unsigned one, a negative count
    // from the parser would become a huge number and pass as complete.
    if (origem->parser(destinos.data(), destinos.size()) < int32_t(destinos.size())
        || origem->fluxoPerdido())
        return 1;
    if (!respondePedido(metodo, nrComando, nrTicket))
        return 0;
    // The end of the range is excluded, and the outputs start at that same position. With 2 inputs
    // and 3 outputs, entradas takes states 0 and 1 and saidas takes 2 to 4.
    const QVector<int32_t> entradas(estados.begin(),
                                    estados.begin() + tcpClient::ENTRADAS_TERMINAL);
    const QVector<int32_t> saidas(estados.begin() + tcpClient::ENTRADAS_TERMINAL, estados.end());
    // alarme is fifth on the wire but last in the signal, after the two vectors.
    emit(this->*sinal)(nrTicket, dia, texto(hora), latitude, longitude, entradas, saidas, alarme);
    return 0;
}

// This answer and the HZL745 one below have the same fields, so a change in lerSenhaTerminal
// affects both.
int32_t comandos::ack_decodificaSenhaTRAKON(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_decodificaSenha()");
    return lerSenhaTerminal(origem, nrComando, nrTicket, Q_FUNC_INFO,
                            &comandos::decodificaSenhaTRAKONOk);
}

int32_t comandos::ack_decodificaSenhaHZL745(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_decodificaSenha()");
    return lerSenhaTerminal(origem, nrComando, nrTicket, Q_FUNC_INFO,
                            &comandos::decodificaSenhaHZL745Ok);
}
