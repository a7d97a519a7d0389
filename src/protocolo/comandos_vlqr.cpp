/*
 * Reads the server's answers about VLQR and AVL layouts off the stream and announces them as Qt
 * signals. The handlers that do their own reading follow one path: take the parameters, give up
 * with -1 if the stream was lost or the block is too short, then ask respondePedido() whether to
 * emit. Reading comes first so that an answer nobody is told about is still consumed. Both layout
 * lists go through lerListaLayouts(), and both AVL detail handlers fill a layoutAvlLido through
 * lerLayoutAvl().
 */
#include "protocolo/comandos.h"

#include "comum/eventoservidor.h"
#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorlista.h"
#include "protocolo/tcpclient.h"

#include <array>
#include <memory>

// Answers of the VLQR and AVL layouts and forms family.

namespace {

// A VLQR layout's content fills at most one parameter: 65535 bytes and the terminator.
constexpr uint32_t TAM_CONTEUDO = 65536;
// The last byte is kept for the terminator, so a name of up to 4095 bytes arrives whole and a
// longer one is cut there.
constexpr size_t TAM_NOME_AVL = 4096;

// One entry of a layout list. In spite of its name it also serves the AVL list, since both
// handlers use lerListaLayouts().
struct elementoLayoutVlqr
{
    uint32_t id = 0;
    char nome[TAM_TEXTO] = {};
    char rotulo[TAM_TEXTO] = {};

    // The order is that of the parameter ids. The array points into this object, so it must not
    // outlive it.
    std::array<destinoParametro, 3> destinos() { return {{id, nome, rotulo}}; }
};

} // namespace

// What lerLayoutAvl() hands back. 'parametros' is the count from parser(), which the callers
// compare with 3: id, name and announced size of the texts.
struct comandos::layoutAvlLido
{
    int32_t parametros = 0;
    uint32_t id = 0;
    QString nome;
    QStringList textos;
};

// The signal comes as a member pointer, so one body serves both lists. The three lists grow
// together in the callback, so the same index speaks of the same layout in each. If the reading
// fails, the entries gathered so far are dropped and nothing is emitted.
int32_t comandos::lerListaLayouts(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                  const char *metodo,
                                  void (comandos::*sinal)(uint16_t, QList<uint32_t>, QStringList,
                                                          QStringList))
{
    leitorLista lista(origem, metodo);
    QList<uint32_t> ids;
    QStringList nomes;
    QStringList rotulos;
    if (!lista.lerTudo<elementoLayoutVlqr>([&](const elementoLayoutVlqr &e) {
            ids.append(e.id);
            nomes.append(QString::fromLatin1(e.nome));
            rotulos.append(QString::fromLatin1(e.rotulo));
        }))
        return falhaLista(origem, nrComando);
    if (respondePedido(metodo, nrComando, nrTicket))
        emit(this->*sinal)(nrTicket, ids, nomes, rotulos);
    return 0;
}

// False means that the stream was lost or the raw texts could not be read. Missing parameters are
// no failure here: they show in layout.parametros, because the two callers judge them differently.
bool comandos::lerLayoutAvl(tcpClient *origem, const char *metodo, layoutAvlLido &layout)
{
    char nome[TAM_NOME_AVL] = {};
    uint32_t tamanho = 0;
    layout.parametros = origem->parser({layout.id, nome, tamanho});
    if (origem->fluxoPerdido())
        return false;
    layout.nome = QString::fromLatin1(nome);
    // The block announced raw bytes: they are taken off the stream even when the answer
    // lacks another parameter, so that the next packet is read from its start.
    return lerTextosBrutos(origem, metodo, tamanho, layout.textos);
}

// Extra texts are accepted; only fewer than TEXTOS_LAYOUT_AVL are refused and logged.
bool comandos::layoutAvlCompleto(const char *metodo, const layoutAvlLido &layout)
{
    if (layout.textos.size() >= tcpClient::TEXTOS_LAYOUT_AVL)
        return true;
    VELTO_LOG_EM(metodo, SDebug::Rede, "ERRO: não conseguiu pegar as msgs. Pegou %d\n",
                 int(layout.textos.size()));
    return false;
}

// --- VLQR macro layouts

int32_t comandos::ack_inserirLayoutMacro(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirLayoutMacro()");
    return anunciarIdCriado(origem, nrComando, nrTicket, Q_FUNC_INFO, &comandos::insLayoutMacroOk);
}

int32_t comandos::ack_getLayoutMacro(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutMacro()");
    return lerListaLayouts(origem, nrComando, nrTicket, Q_FUNC_INFO, &comandos::getLayoutMacroOk);
}

int32_t comandos::ack_getLayoutMacroDetalhe(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutMacroDetalhe()");
    // make_unique zeroes the array, so it starts as an empty text.
    const auto conteudo = std::make_unique<char[]>(TAM_CONTEUDO);
    // A pointer carries no array size, so size and text flag are given by hand. The flag reserves
    // the terminator that fromLatin1() relies on below.
    const int32_t lidos = origem->parser({destinoParametro(conteudo.get(), TAM_CONTEUDO, true)});
    if (lidos < 1 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " ack_getLayoutMacroDetalhe erro ret = %d\n", lidos);
        return -1;
    }
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getLayoutMacroDetalheOk(nrTicket, QString::fromLatin1(conteudo.get()));
    return 0;
}

// Needs all of id, name and content. Unlike its AVL counterpart, a shorter block is a plain
// failure with no popup.
int32_t comandos::ack_getLayoutVLQRAtual(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutVLQRAtual()");
    uint32_t id = 0;
    char nome[TAM_TEXTO] = {};
    const auto conteudo = std::make_unique<char[]>(TAM_CONTEUDO);
    const int32_t lidos
        = origem->parser({id, nome, destinoParametro(conteudo.get(), TAM_CONTEUDO, true)});
    if (lidos < 3 || origem->fluxoPerdido())
        return -1;
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getLayoutVLQRAtualOk(nrTicket, id, QString::fromLatin1(nome),
                                  QString::fromLatin1(conteudo.get()));
    return 0;
}

int32_t comandos::ack_getMensagensVLQR(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getMensagensVLQR()");
    return anunciarTextosBrutos(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                &comandos::getMensagensVLQROk);
}

// --- AVL layouts

int32_t comandos::ack_insLayoutAvl(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_insLayoutAvl()");
    return anunciarIdCriado(origem, nrComando, nrTicket, Q_FUNC_INFO, &comandos::insLayoutAvlOk);
}

int32_t comandos::ack_getLayoutAvl(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutAvl()");
    return lerListaLayouts(origem, nrComando, nrTicket, Q_FUNC_INFO, &comandos::getLayoutAvlOk);
}

// The parameter count is tested before the texts, so a short block does not also log missing
// texts. The id is read but is not part of this signal.
int32_t comandos::ack_getDetalheLayoutAvl(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getDetalheLayoutAvl()");
    layoutAvlLido layout;
    if (!lerLayoutAvl(origem, Q_FUNC_INFO, layout))
        return -1;
    if (layout.parametros < 3 || !layoutAvlCompleto(Q_FUNC_INFO, layout))
        return -1;
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getDetalheLayoutAvlOk(nrTicket, layout.nome, layout.textos);
    return 0;
}

int32_t comandos::ack_getLayoutAtualAvl(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutAtualAvl()");
    layoutAvlLido layout;
    if (!lerLayoutAvl(origem, Q_FUNC_INFO, layout))
        return -1;
    // An incomplete block is how the server says that the vehicle has no AVL layout.
    if (layout.parametros < 3) {
        if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
            emit novoEvento(EventoServidor::Popup,
                            {tr("Layout Atual"), tr("Nenhum layout AVL embarcado.")});
        return 0;
    }
    // All three parameters are present by now, so too few texts mean a broken layout rather than
    // none, and the answer fails.
    if (!layoutAvlCompleto(Q_FUNC_INFO, layout))
        return -1;
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getLayoutAtualAvlOk(nrTicket, layout.id, layout.nome, layout.textos);
    return 0;
}
