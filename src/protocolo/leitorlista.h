#pragma once

#include "protocolo/tcpclient.h"
#include "protocolo/transacaoloja.h"

#include <QVector>

#include <cstdint>

// Reads a chunked list answer from the connection that received it: the chunk count (one
// byte, or four for the few answers whose count is 32-bit), then each chunk (an array of
// elements, each a parameter block). The failures are logged under the handler's name with
// the texts every list handler shares; a chunk that cannot be read leaves the stream lost,
// and the connection closes.
class leitorLista
{
public:
    enum LarguraQuantidade : uint8_t { Quantidade8 = 1, Quantidade32 = 4 };

    leitorLista(tcpClient *origem, const char *metodo, LarguraQuantidade largura = Quantidade8)
        : m_origem(origem)
        , m_metodo(metodo)
        , m_largura(largura)
    {}

    // Reads the chunk count; false when it cannot be read.
    bool lerQuantidade();
    uint32_t quantidade() const { return m_quantidade; }

    // Reads the next chunk and opens its array; false when it cannot be read.
    bool lerChunk();

    // Decodes the elements of the chunk just read, one by one, each into a fresh Elemento
    // (every field zero or empty), and hands each to the function.
    template <typename Elemento, typename Funcao>
    void paraCadaElemento(Funcao &&funcao)
    {
        for (;;) {
            Elemento elemento{};
            auto destinos = elemento.destinos();
            if (m_origem->get_next_element(destinos.data(), destinos.size()) < 0)
                return;
            funcao(elemento);
        }
    }

    // Reads every chunk, decoding each element into a fresh Elemento; 'aoFimDoChunk' runs
    // after the elements of each chunk. False when the count or a chunk cannot be read.
    template <typename Elemento, typename Funcao, typename FimDoChunk>
    bool lerTudo(Funcao &&funcao, FimDoChunk &&aoFimDoChunk)
    {
        return porChunk([&](uint32_t) {
            paraCadaElemento<Elemento>(funcao);
            aoFimDoChunk();
        });
    }

    // The same, each chunk's elements handed to the function, which stores them, inside one
    // store transaction: the chunk is already read whole, so no wait for the network falls
    // inside it, and a list of thousands of rows costs a commit a chunk, not one a row.
    template <typename Elemento, typename Funcao>
    bool lerTudoNaLoja(cliConf *conf, Funcao &&funcao)
    {
        return porChunk([&](uint32_t) {
            transacaoLoja transacao(conf);
            paraCadaElemento<Elemento>(funcao);
            transacao.confirmar();
        });
    }

    // The whole list read first and only then stored: 'limpar' and then 'gravar' for each
    // element, inside one store transaction. A list cut short stores nothing and leaves the
    // table as it was; no wait for the network falls inside the transaction.
    template <typename Elemento, typename Limpar, typename Gravar>
    bool lerTudoEGravar(cliConf *conf, Limpar &&limpar, Gravar &&gravar)
    {
        QVector<Elemento> elementos;
        if (!lerTudo<Elemento>([&](const Elemento &e) { elementos.append(e); }))
            return false;
        transacaoLoja transacao(conf);
        limpar();
        for (const Elemento &e : qAsConst(elementos))
            gravar(e);
        transacao.confirmar();
        return true;
    }

    template <typename Elemento, typename Funcao>
    bool lerTudo(Funcao &&funcao)
    {
        return lerTudo<Elemento>(funcao, [] {});
    }

    // The same for a list whose first chunk opens with a header of another shape: that
    // element is decoded into 'cabecalho', which keeps what it held when no element came.
    template <typename Cabecalho, typename Elemento, typename Funcao>
    bool lerTudoComCabecalho(Cabecalho &cabecalho, Funcao &&funcao)
    {
        return porChunk([&](uint32_t i) {
            if (i == 0) {
                auto destinos = cabecalho.destinos();
                if (m_origem->get_next_element(destinos.data(), destinos.size()) < 0)
                    return;
            }
            paraCadaElemento<Elemento>(funcao);
        });
    }

    // Takes the chunks still to come off the stream without decoding them, so that the next
    // packet is read from its start.
    bool descartarChunks();

private:
    // Reads the count, then each chunk, handing its index to 'chunk' once it is read whole;
    // false when the count or a chunk cannot be read.
    template <typename Chunk>
    bool porChunk(Chunk &&chunk)
    {
        if (!lerQuantidade())
            return false;
        for (uint32_t i = 0; i < m_quantidade; ++i) {
            if (!lerChunk())
                return false;
            chunk(i);
        }
        return true;
    }

    tcpClient *m_origem;
    const char *m_metodo;
    LarguraQuantidade m_largura;
    uint32_t m_quantidade = 0;
    uint32_t m_lidos = 0;
};
