/*
 * Keeps count of the chunks announced and the chunks taken, so that a list can be read or skipped
 * without running past its end. lerQuantidade comes first, since it sets both counters. A failed
 * read reports the stream lost before returning false.
 */
#include "protocolo/leitorlista.h"

#include "comum/sdebug.h"
#include "protocolo/codecparametros.h"

bool leitorLista::lerQuantidade()
{
    uint8_t quantidade[4] = {};
    if (m_origem->leia(quantidade, m_largura) != m_largura) {
        SDebug::instancia().log(__FILE__, m_metodo, __LINE__, SDebug::Rede, "%s\n",
                                " Erro ao obter quantidade de arrays.");
        m_origem->perderFluxo("quantidade de arrays ilegível");
        return false;
    }
    m_quantidade = m_largura == Quantidade32 ? codecParametros::ler32(quantidade) : quantidade[0];
    m_lidos = 0;
    // A count no answer can fill is refused before its first chunk is waited for.
    if (m_quantidade > tcpClient::MAX_CHUNKS_RESPOSTA) {
        VELTO_LOG_EM(m_metodo, SDebug::Rede | SDebug::Erros, " %u arrays: acima do limite.\n",
                     m_quantidade);
        m_origem->perderFluxo("quantidade de arrays acima do limite");
        return false;
    }
    return true;
}

bool leitorLista::lerChunk()
{
    // The counter is tested first, so asking beyond the announced chunks fails without touching
    // the connection.
    if (m_lidos >= m_quantidade || m_origem->parser_array() == 255) {
        SDebug::instancia().log(__FILE__, m_metodo, __LINE__, SDebug::Rede, "%s\n",
                                " Erro ao obter dados do array.");
        m_origem->perderFluxo("chunk ilegível");
        return false;
    }
    ++m_lidos;
    m_origem->get_array_count(0);
    return true;
}

bool leitorLista::descartarChunks()
{
    // Starts from the chunks already taken: with 5 announced and 2 read, it takes 3.
    while (m_lidos < m_quantidade) {
        if (!lerChunk())
            return false;
    }
    return true;
}
