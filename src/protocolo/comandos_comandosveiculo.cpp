/*
 * Turns the answers about panic tests and icon colours into signals, without going through the
 * session store or respondePedido(). Each handler reads its parameters first and emits only if the
 * read succeeded. descartarBloco() serves answers whose content does not matter, including those
 * of other command families.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/listaresposta.h"
#include "protocolo/tcpclient.h"

// Answers of the vehicle commands that carry data: the panic tests and the icon colours.
// Every other vehicle command is answered through ack_generico.

bool comandos::descartarBloco(tcpClient *origem, const char *metodo)
{
    // With no destinations the parameters are read and dropped. The count goes only to the log: an
    // empty block is a success, and a lost stream is the one failure.
    const int32_t lidos = origem->parser(nullptr, 0);
    if (!origem->fluxoPerdido())
        return true;
    VELTO_LOG_EM(metodo, SDebug::Rede, " erro ret = %d\n", lidos);
    return false;
}

int32_t comandos::ack_panicoTeste(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_panicoTeste()");
    uint32_t veioid = 0;
    // The id must be present for the answer to count, but it is not passed on.
    const int32_t lidos = origem->parser({veioid});
    if (lidos < 1 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " erro ret = %d\n", lidos);
        return -1;
    }
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int32_t comandos::ack_atuPanicoTeste(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_atuPanicoTeste()");
    uint32_t veioid = 0;
    uint8_t estado = 0;
    const int32_t lidos = origem->parser({veioid, estado});
    // Without the vehicle the state belongs to no window; a missing state reads as "not in
    // panic test".
    if (lidos < 1 || veioid == 0 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " erro ret = %d\n", lidos);
        return -1;
    }
    emit sig_estadoVeiculoPanicoTeste(veioid, estado);
    return 0;
}

int32_t comandos::ack_listVeiculosPanicoTeste(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_listVeiculosPanicoTeste()");
    uint32_t veioid = 0;
    uint8_t emTeste = 0;
    QString veiculos;
    const int32_t resultado = listaResposta::ler(
        origem, Q_FUNC_INFO, {veioid, emTeste},
        [&] {
            // All elements share these two variables: without the reset, one lacking its state
            // would inherit that of the element before.
            veioid = 0;
            emTeste = 0;
        },
        [&](int32_t) {
            if (emTeste != 0)
                veiculos += QString::number(veioid) + QLatin1Char(',');
        });
    if (resultado != 0)
        return resultado;
    // Takes off the last comma: "12,7," becomes "12,7", and an empty list stays empty.
    veiculos.chop(1);
    emit sig_relatorioVeiculosPanicoTeste(nrTicket, veiculos);
    return 0;
}

int32_t comandos::ack_configurarCorIconeVeiculos(tcpClient *origem, uint16_t nrComando,
                                                 uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_configurarCorIconeVeiculos()");
    if (!descartarBloco(origem, Q_FUNC_INFO))
        return 1;
    emit comandoAceito(nrComando, nrTicket);
    emit configurarCorIconeVeiculosOk(nrTicket);
    return 0;
}
