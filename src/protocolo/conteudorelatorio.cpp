/*
 * Unpacks a downloaded zlib report to memory, to a file or into positions. descompactar() holds
 * the only inflate loop: descompactarInteiro() gives it one contiguous destination, while gravar()
 * and lerPosicoes() give it a callback that takes each piece. Pieces are handed over before the
 * stream is known to be whole, so results count only once the outcome is Integro. LeitorPosicoes
 * carries an unfinished line from piece to piece, so ler() needs the pieces in order and
 * concluir() after the last.
 */
#include "protocolo/conteudorelatorio.h"

#include <QStringList>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

// What QString::simplified() takes away from a Latin-1 line: a line of nothing else is no line.
bool soEspacos(const char *dados, int tamanho)
{
    // The cast matters: where char is signed, 0x85 and 0xA0 would be negative and never match. An
    // empty line gives true.
    return std::all_of(dados, dados + tamanho, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u == ' ' || (u >= '\t' && u <= '\r') || u == 0x85 || u == 0xA0;
    });
}

// Whether the line holds at least 'quantos' semicolons.
bool temSeparadores(const char *dados, int tamanho, int quantos)
{
    const char *fim = dados + tamanho;
    // Each hit leaves p on a semicolon and ++p steps past it. With quantos 2, "1;2;d" is hit at
    // offsets 1 and 3 and passes; "1;2" fails on its second search.
    for (const char *p = dados; quantos > 0; ++p, --quantos) {
        p = static_cast<const char *>(std::memchr(p, ';', size_t(fim - p)));
        if (!p)
            return false;
    }
    return true;
}

// The zeros of a report of up to 256 MiB: counted in blocks whose count fits a byte, which
// the compiler counts many bytes at a time (a count into a wide integer took 100-200 ms).
int contarZeros(const char *dados, int tamanho)
{
    // A block of nothing but zeros counts 255, the most a uint8_t holds; with 256 the count would
    // wrap to 0.
    constexpr int BLOCO = 255;
    int total = 0;
    for (int inicio = 0; inicio < tamanho; inicio += BLOCO) {
        const int fim = std::min(tamanho, inicio + BLOCO);
        uint8_t zeros = 0;
        for (int i = inicio; i < fim; ++i)
            zeros += uint8_t(dados[i] == '\0');
        total += zeros;
    }
    return total;
}

} // namespace

ConteudoRelatorio::Paginas ConteudoRelatorio::paginas(const QByteArray &conteudo)
{
    const char *dados = conteudo.constData();
    const int tamanho = conteudo.size();
    Paginas paginas;
    paginas.total = contarZeros(dados, tamanho);
    // Text after the last zero is one more page: "a\0b" has one zero and two pages, "a\0b\0" two
    // zeros and two pages. Empty content has none.
    if (tamanho > 0 && dados[tamanho - 1] != '\0')
        ++paginas.total;
    const void *zero = std::memchr(dados, '\0', size_t(tamanho));
    paginas.fimPrimeira = zero ? int(static_cast<const char *>(zero) - dados) : tamanho;
    return paginas;
}

// The outcome starts as Corrompido, so each exit that sets nothing else reports a bad stream.
ConteudoRelatorio::Descompactado ConteudoRelatorio::descompactar(
    const QByteArray &comprimido, uint32_t tamanho, const std::atomic_bool &cancelado,
    char *contiguo, const std::function<bool(const char *, int)> &pedaco)
{
    Descompactado resultado;
    z_stream fluxo{};
    // zlib declares its input pointer non-const but does not write through it.
    fluxo.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(comprimido.constData()));
    fluxo.avail_in = uInt(comprimido.size());
    resultado.codigoZlib = inflateInit(&fluxo);
    if (resultado.codigoZlib != Z_OK)
        return resultado;
    // Without a destination of its own, each piece is unpacked into the same buffer; one byte
    // past the size announced tells a stream that unpacks to more.
    QByteArray avulso;
    if (!contiguo)
        avulso.resize(int(std::min<uint32_t>(tamanho, PEDACO)));
    char sobra = 0;
    for (;;) {
        // Relaxed order is enough, as the flag guards no other data.
        if (cancelado.load(std::memory_order_relaxed)) {
            resultado.desfecho = Desfecho::Cancelado;
            break;
        }
        // This cannot wrap: a piece never asks for more than is missing, and a byte beyond the
        // size ends the loop. At zero the loop still turns, because inflate() may fill the last
        // piece before it reaches the end of the stream; the one-byte room lets it finish.
        const uint32_t falta = tamanho - uint32_t(resultado.produzidos);
        char *saida = falta == 0 ? &sobra
                      : contiguo ? contiguo + resultado.produzidos
                                 : avulso.data();
        const uInt espaco = falta == 0 ? 1u : uInt(std::min<uint32_t>(falta, PEDACO));
        fluxo.next_out = reinterpret_cast<Bytef *>(saida);
        fluxo.avail_out = espaco;
        resultado.codigoZlib = inflate(&fluxo, Z_NO_FLUSH);
        const int produzidos = int(espaco - fluxo.avail_out);
        resultado.produzidos += uint32_t(produzidos);
        // Tested before the callback, so the surplus byte never reaches the destination.
        if (falta == 0 && produzidos > 0)
            break; // more than announced
        if (produzidos > 0 && pedaco && !pedaco(saida, produzidos)) {
            resultado.desfecho = Desfecho::FalhaDestino;
            break;
        }
        if (resultado.codigoZlib == Z_STREAM_END) {
            if (resultado.produzidos == tamanho)
                resultado.desfecho = Desfecho::Integro;
            break;
        }
        // A stream cut short (no input left) or damaged.
        if (resultado.codigoZlib != Z_OK)
            break;
    }
    inflateEnd(&fluxo);
    return resultado;
}

QByteArray ConteudoRelatorio::descompactarInteiro(const QByteArray &comprimido, uint32_t tamanho,
                                                  const std::atomic_bool &cancelado,
                                                  Descompactado *desfecho)
{
    // Left unset to spare a fill; the array is returned only when every byte was written.
    QByteArray conteudo(int(tamanho), Qt::Uninitialized);
    *desfecho = descompactar(comprimido, tamanho, cancelado, conteudo.data(), {});
    if (desfecho->desfecho != Desfecho::Integro)
        return QByteArray();
    return conteudo;
}

ConteudoRelatorio::Descompactado ConteudoRelatorio::gravar(QFile &arquivo,
                                                           const QByteArray &comprimido,
                                                           uint32_t tamanho,
                                                           const std::atomic_bool &cancelado,
                                                           QString *erro)
{
    Descompactado resultado
        = descompactar(comprimido, tamanho, cancelado, nullptr,
                       [&arquivo](const char *p, int n) { return arquivo.write(p, n) == n; });
    if (resultado.desfecho == Desfecho::Integro && !arquivo.flush())
        resultado.desfecho = Desfecho::FalhaDestino;
    // The error text is taken before close(), which can reset it. The file is closed on every
    // outcome and keeps whatever was written before a failure.
    if (resultado.desfecho == Desfecho::FalhaDestino)
        *erro = arquivo.errorString();
    arquivo.close();
    return resultado;
}

void ConteudoRelatorio::LeitorPosicoes::ler(const char *dados, int tamanho)
{
    const char *fim = dados + tamanho;
    while (dados < fim) {
        const auto *quebra
            = static_cast<const char *>(std::memchr(dados, '\n', size_t(fim - dados)));
        const char *fimLinha = quebra ? quebra : fim;
        const int trecho = int(fimLinha - dados);
        // With 4000 bytes kept, a further 97 make 4097, over the limit: the line is marked long
        // and its start released.
        if (!m_longa && m_resto.size() + trecho > LIMITE_LINHA_POSICAO) {
            m_longa = true;
            m_resto = QByteArray();
        }
        if (!quebra) {
            if (!m_longa)
                m_resto.append(dados, trecho);
            return;
        }
        // A long line still goes to linha(), so that it is numbered and counted.
        if (m_longa) {
            linha(nullptr, -1);
        } else if (m_resto.isEmpty()) {
            // A line that lies whole in this piece is read in place, without a copy.
            linha(dados, trecho);
        } else {
            m_resto.append(dados, trecho);
            linha(m_resto.constData(), m_resto.size());
        }
        m_resto.clear();
        m_longa = false;
        dados = quebra + 1;
    }
}

// When the content ends in "\n" this passes an empty line, which linha() ignores.
void ConteudoRelatorio::LeitorPosicoes::concluir()
{
    if (m_longa)
        linha(nullptr, -1);
    else
        linha(m_resto.constData(), m_resto.size());
    m_resto = QByteArray();
    m_longa = false;
}

// A line too long to be one comes as (nullptr, -1).
void ConteudoRelatorio::LeitorPosicoes::linha(const char *dados, int tamanho)
{
    // Blank lines and the header are numbered too, so primeiraSemPosicao matches the line in the
    // report.
    const int numero = ++m_numero;
    // The first line names the columns.
    if (numero == 1 || (tamanho >= 0 && soEspacos(dados, tamanho)))
        return;
    // The limit is tested before the fields, so later lines count here even when malformed, and
    // semPosicao covers only those before.
    if (posicoes.size() >= m_limite) {
        ++alemDoLimite;
        return;
    }
    if (tamanho < 0 || !temSeparadores(dados, tamanho, 2)) {
        if (semPosicao++ == 0)
            primeiraSemPosicao = numero;
        return;
    }
    // Two semicolons guarantee three fields, so at(2) is in range. A number that does not parse
    // becomes 0 and the position is kept.
    const QStringList campos = QString::fromLatin1(dados, tamanho).split(QLatin1Char(';'));
    posicoes.append({campos.at(2), campos.at(0).toDouble(), campos.at(1).toDouble()});
}

ConteudoRelatorio::LeitorPosicoes ConteudoRelatorio::lerPosicoes(const QByteArray &comprimido,
                                                                 uint32_t tamanho,
                                                                 const std::atomic_bool &cancelado,
                                                                 int limite,
                                                                 Descompactado *desfecho)
{
    LeitorPosicoes leitor(limite);
    *desfecho
        = descompactar(comprimido, tamanho, cancelado, nullptr, [&leitor](const char *p, int n) {
              leitor.ler(p, n);
              return true;
          });
    // Positions already read from a stream that then fails are dropped with the reader; an empty
    // one is returned.
    if (desfecho->desfecho != Desfecho::Integro)
        return LeitorPosicoes(limite);
    leitor.concluir();
    return leitor;
}
