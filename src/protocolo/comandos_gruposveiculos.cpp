#include "protocolo/comandos.h"

#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "protocolo/repasselista.h"
#include "protocolo/tcpclient.h"

#include <array>

// Answers of the vehicle-group family.
//
// The server writes these texts in UTF-8, unlike the other families; each is read into a
// field of 4096 bytes, so a longer one is cut at 4095 bytes.

namespace {

constexpr size_t TAM_TEXTO_GRUPO = 4096;

// A group: its id and name.
struct elementoGrupoVeiculos
{
    uint32_t id = 0;
    char nome[TAM_TEXTO_GRUPO] = {};

    std::array<destinoParametro, 2> destinos() { return {{id, nome}}; }
    QStringList registro() const { return {QString::number(id), QString::fromUtf8(nome)}; }
};

// A vehicle of a group's lists: its id and the two texts the windows join with " - ".
struct elementoVeiculoGrupo
{
    uint32_t id = 0;
    char primeiro[TAM_TEXTO_GRUPO] = {};
    char segundo[TAM_TEXTO_GRUPO] = {};

    std::array<destinoParametro, 3> destinos() { return {{id, primeiro, segundo}}; }
    QStringList registro() const
    {
        return {QString::number(id), QString::fromUtf8(primeiro), QString::fromUtf8(segundo)};
    }
};

// A vehicle under a group of the login register's trees; the server repeats in each the
// row and the tree that the request named.
struct elementoFilho
{
    uint32_t id = 0;
    char primeiro[TAM_TEXTO_GRUPO] = {};
    char segundo[TAM_TEXTO_GRUPO] = {};
    uint32_t linhaArvore = 0;
    uint32_t arvore = 0;

    std::array<destinoParametro, 5> destinos()
    {
        return {{id, primeiro, segundo, linhaArvore, arvore}};
    }
    QStringList registro() const
    {
        return {QString::number(id), QString::fromUtf8(primeiro), QString::fromUtf8(segundo),
                QString::number(linhaArvore), QString::number(arvore)};
    }
};

} // namespace

int32_t comandos::lerAssociacao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                const char *metodo, const char *titulo)
{
    // The value says nothing the register uses: only its absence matters.
    uint32_t resultado = 0;
    const int32_t lidos = origem->parser({resultado});
    if (origem->fluxoPerdido())
        return -1;
    if (!respondePedido(metodo, nrComando, nrTicket))
        return 0;
    if (lidos >= 1)
        return 0;
    VELTO_LOG_EM(metodo, SDebug::Rede, " erro ret = %d\n", lidos);
    Notificador::critico(tr(titulo), tr("Erro ao fazer a associacao."));
    return 1;
}

int32_t comandos::ack_carregarGrupoVeiculos(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_carregarGrupoVeiculos()");
    return repassarRegistros<elementoGrupoVeiculos>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                                    &comandos::carregarGrupoVeiculosOk);
}

int32_t comandos::ack_carregarGrupoVeiculosLogin(tcpClient *origem, uint16_t nrComando,
                                                 uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_carregarGrupoVeiculosLogin()");
    return repassarRegistros<elementoGrupoVeiculos>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                                    &comandos::carregarGrupoVeiculosLoginOk);
}

int32_t comandos::ack_carregarGrupoVeiculosSelecionadosLogin(tcpClient *origem, uint16_t nrComando,
                                                             uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_carregarGrupoVeiculosSelecionadosLogin()");
    return repassarRegistros<elementoGrupoVeiculos>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        &comandos::carregarGrupoVeiculosSelecionadosLoginOk);
}

int32_t comandos::ack_carregarVeiculosGruposVeiculos(tcpClient *origem, uint16_t nrComando,
                                                     uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_carregarVeiculosGruposVeiculos()");
    return repassarRegistros<elementoVeiculoGrupo>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                                   &comandos::carregarVeiculosGruposVeiculosOk);
}

int32_t comandos::ack_carregarVeiculosGruposVeiculosSelecionados(tcpClient *origem,
                                                                 uint16_t nrComando,
                                                                 uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_carregarVeiculosGruposVeiculosSelecionados()");
    return repassarRegistros<elementoVeiculoGrupo>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        &comandos::carregarVeiculosGruposVeiculosSelecionadosOk);
}

int32_t comandos::ack_carregarFilhosGruposVeiculos(tcpClient *origem, uint16_t nrComando,
                                                   uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_carregarFilhosGruposVeiculos()");
    QList<QStringList> linhas;
    // The register finds the tree and its row in the last element: 0 and 0 without one.
    uint32_t linhaArvore = 0;
    uint32_t arvore = 0;
    return repassarLista<elementoFilho>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoFilho &e) {
            linhas.append(e.registro());
            linhaArvore = e.linhaArvore;
            arvore = e.arvore;
        },
        [&] { emit carregarFilhosGruposVeiculosOk(nrTicket, linhas, linhaArvore, arvore); });
}

int32_t comandos::ack_associarVeiculosGruposVeiculos(tcpClient *origem, uint16_t nrComando,
                                                     uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_associarVeiculosGruposVeiculos()");
    return lerAssociacao(origem, nrComando, nrTicket, Q_FUNC_INFO,
                         QT_TR_NOOP("Associar Veiculos com o Grupo"));
}

int32_t comandos::ack_associarGruposVeiculosLogin(tcpClient *origem, uint16_t nrComando,
                                                  uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_associarGruposVeiculosLogin()");
    return lerAssociacao(origem, nrComando, nrTicket, Q_FUNC_INFO,
                         QT_TR_NOOP("Associar Grupos de Veiculos com o Login"));
}

// The signal carries no ticket: every register that listens takes the answer as its own, so
// only an answer to a request of this code reaches them.
int32_t comandos::ack_checkLoginsAssociadosAGrupo(tcpClient *origem, uint16_t nrComando,
                                                  uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_checkLoginsAssociadosAGrupo()");
    uint32_t valor = 0;
    const int32_t lidos = origem->parser({valor});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 1) {
        VELTO_LOG(SDebug::Rede, " erro ret = %d\n", lidos);
        return 1;
    }
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit checkloginsOk(valor);
    return 0;
}
