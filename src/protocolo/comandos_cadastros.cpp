#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/leitorlista.h"
#include "protocolo/substituirtabela.h"
#include "protocolo/tcpclient.h"
#include "protocolo/transacaoloja.h"
#include "sessao/cliconf.h"

#include <QVector>

#include <array>
#include <memory>
#include <utility>

// Answers of the registrations and on-board configuration family: the lists the session
// keeps in the store (routes, reference points, embedded actions, KB70 macros) and
// the canned messages of the driver terminals and the raw blocks of texts they come in.

namespace {

constexpr uint32_t TAM_TEXTO = 512;
constexpr uint32_t TAM_MACRO = 65536;

struct rota
{
    uint32_t rotoid;
    QString rotnome;
    uint32_t rotraio;
    uint16_t rotquantveiculos;
    uint16_t rotquantpontos;
    QString rotlogin;
};

struct elementoRota
{
    uint32_t rotoid = 0;
    char rotnome[TAM_TEXTO] = {};
    uint32_t rotraio = 0;
    uint16_t rotquantveiculos = 0;
    uint16_t rotquantpontos = 0;
    char rotlogin[TAM_TEXTO] = {};

    std::array<destinoParametro, 6> destinos()
    {
        return {{rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin}};
    }
    rota registro() const
    {
        return {rotoid,         QString::fromLatin1(rotnome), rotraio, rotquantveiculos,
                rotquantpontos, QString::fromLatin1(rotlogin)};
    }
};

struct elementoPontoReferencia
{
    uint32_t poreoid = 0;
    uint32_t poreid_embarcado = 0;
    char porenome[TAM_TEXTO] = {};
    char poredescricao[TAM_TEXTO] = {};
    double porelatitude1 = 0;
    double porelongitude1 = 0;
    double porelatitude2 = 0;
    double porelongitude2 = 0;
    char poreacao[TAM_TEXTO] = {};
    uint8_t poreembarcado = 0;
    char porelogin[TAM_TEXTO] = {};
    uint8_t porejafoiembarcado = 0;

    std::array<destinoParametro, 12> destinos()
    {
        return {{poreoid, poreid_embarcado, porenome, poredescricao, porelatitude1, porelongitude1,
                 porelatitude2, porelongitude2, poreacao, poreembarcado, porelogin,
                 porejafoiembarcado}};
    }
    dadosPontoReferencia registro() const
    {
        return dadosPontoReferencia(poreoid, poreid_embarcado, QString::fromLatin1(porenome),
                                    QString::fromLatin1(poredescricao), porelatitude1,
                                    porelongitude1, porelatitude2, porelongitude2,
                                    QString::fromLatin1(poreacao), poreembarcado,
                                    QString::fromLatin1(porelogin), porejafoiembarcado);
    }
};

struct acaoEmbarcada
{
    uint32_t acemoid;
    QString acemnome;
    QString acemlogin;
};

struct elementoAcaoEmbarcada
{
    uint32_t acemoid = 0;
    char acemnome[TAM_TEXTO] = {};
    char acemlogin[TAM_TEXTO] = {};

    std::array<destinoParametro, 3> destinos() { return {{acemoid, acemnome, acemlogin}}; }
    acaoEmbarcada registro() const
    {
        return {acemoid, QString::fromLatin1(acemnome), QString::fromLatin1(acemlogin)};
    }
};

struct macroKb70
{
    uint32_t mttdoid;
    QString mttdnome;
    QString mttdconteudo;
    QString mttdmacro;
    uint8_t mttdinicial;
    uint32_t mttdtmttoid;
    uint32_t mttdsqmoid;
};

// The NUL-ended texts of a raw block; bytes after the last NUL belong to no text.
QStringList textosDoBloco(const uint8_t *bytes, uint32_t tamanho)
{
    QStringList textos;
    uint32_t inicio = 0;
    for (uint32_t i = 0; i < tamanho; ++i) {
        if (bytes[i] != 0)
            continue;
        textos.append(
            QString::fromLatin1(reinterpret_cast<const char *>(bytes + inicio), int(i - inicio)));
        inicio = i + 1;
    }
    return textos;
}

} // namespace

bool comandos::respondePedido(const char *metodo, uint16_t nrComando, uint16_t nrTicket) const
{
    const int32_t pedido = m_conf->getComando(nrTicket).nrComando;
    if (pedido == nrComando)
        return true;
    VELTO_LOG_EM(metodo, SDebug::Rede, " ticket %u registrou o comando %d; resposta ignorada\n",
                 unsigned(nrTicket), pedido);
    return false;
}

int32_t comandos::falhaLista(tcpClient *origem, uint16_t nrComando)
{
    // The list is told apart from the next packet only by reading it whole: what is left of
    // it cannot be skipped.
    origem->erroComando(nrComando);
    origem->perderFluxo("lista ilegível");
    return 1;
}

bool comandos::lerTextosBrutos(tcpClient *origem, const char *metodo, uint32_t tamanho,
                               QStringList &textos)
{
    if (tamanho > tcpClient::TAM_BUFFER) {
        VELTO_LOG_EM(metodo, SDebug::Rede | SDebug::Erros, " bloco de %u bytes recusado\n",
                     tamanho);
        origem->perderFluxo("bloco de textos acima do limite");
        return false;
    }
    uint8_t *bytes = origem->bufferRecepcao();
    if (origem->leia(bytes, tamanho) != tamanho)
        return false;
    textos = textosDoBloco(bytes, tamanho);
    return true;
}

int32_t comandos::anunciarTextosBrutos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                       const char *metodo,
                                       void (comandos::*sinal)(uint16_t, QStringList))
{
    uint32_t tamanho = 0;
    const int32_t lidos = origem->parser({tamanho});
    if (origem->fluxoPerdido())
        return -1;
    // Without its byte count the answer carries nothing, and nothing is said.
    if (lidos < 1) {
        VELTO_LOG_EM(metodo, SDebug::Rede, "%s\n", " sem a quantidade de bytes");
        return 0;
    }
    QStringList textos;
    if (!lerTextosBrutos(origem, metodo, tamanho, textos))
        return -1;
    if (respondePedido(metodo, nrComando, nrTicket))
        emit(this->*sinal)(nrTicket, textos);
    return 0;
}

int32_t comandos::ack_getRota(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getRota()");
    return substituirTabela<elementoRota>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparRotas,
        [this](const rota &r) {
            m_conf->insRota(r.rotoid, r.rotnome, r.rotraio, r.rotquantveiculos, r.rotquantpontos,
                            r.rotlogin);
        },
        &comandos::getRotasOk);
}

int32_t comandos::ack_getPontosReferencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getPontosReferencia()");
    return substituirTabela<elementoPontoReferencia>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparPontosReferencia,
        [this](const dadosPontoReferencia &ponto) { m_conf->insPontoReferencia(ponto); },
        &comandos::getPontosReferenciaOk);
}

int32_t comandos::ack_getAcaoEmbarcada(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAcaoEmbarcada()");
    return substituirTabela<elementoAcaoEmbarcada>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparAcaoEmbarcada,
        [this](const acaoEmbarcada &a) {
            m_conf->insAcaoEmbarcada(a.acemoid, a.acemnome, a.acemlogin);
        },
        &comandos::getAcaoEmbarcadaOk);
}

int32_t comandos::ack_getMacroComTipoKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getMacroComTipoKb70()");
    // The destinations outlive the elements: an element without the initial flag is taken as
    // initial only when it is the answer's first.
    uint32_t mttdoid = 0;
    char mttdnome[TAM_TEXTO];
    const auto mttdconteudo = std::make_unique<char[]>(TAM_MACRO);
    const auto mttdmacro = std::make_unique<char[]>(TAM_MACRO);
    uint32_t mttdtmttoid = 0;
    uint32_t mttdsqmoid = 0;
    uint8_t mttdinicial = 1;
    const std::array<destinoParametro, 7> destinos{
        {mttdoid, mttdnome, destinoParametro(mttdconteudo.get(), TAM_MACRO, true),
         destinoParametro(mttdmacro.get(), TAM_MACRO, true), mttdtmttoid, mttdsqmoid, mttdinicial}};

    leitorLista lista(origem, Q_FUNC_INFO, leitorLista::Quantidade32);
    if (!lista.lerQuantidade())
        return falhaLista(origem, nrComando);
    QVector<macroKb70> macros;
    for (uint32_t i = 0; i < lista.quantidade(); ++i) {
        if (!lista.lerChunk())
            return falhaLista(origem, nrComando);
        for (;;) {
            mttdoid = mttdtmttoid = mttdsqmoid = 0;
            mttdnome[0] = mttdconteudo[0] = mttdmacro[0] = '\0';
            if (origem->get_next_element(destinos.data(), destinos.size()) < 0)
                break;
            macros.append(
                {mttdoid, QString::fromLatin1(mttdnome), QString::fromLatin1(mttdconteudo.get()),
                 QString::fromLatin1(mttdmacro.get()), mttdinicial, mttdtmttoid, mttdsqmoid});
            mttdinicial = 0;
        }
    }
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;

    transacaoLoja transacao(m_conf);
    m_conf->limparMacroKb70();
    for (const macroKb70 &m : qAsConst(macros))
        m_conf->insMacroKb70(m.mttdoid, m.mttdnome, m.mttdconteudo, m.mttdmacro, m.mttdinicial,
                             int32_t(m.mttdtmttoid), int32_t(m.mttdsqmoid));
    transacao.confirmar();
    emit getMacroKb70Ok(nrTicket);
    return 0;
}
