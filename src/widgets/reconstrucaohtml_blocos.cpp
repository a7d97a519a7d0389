#include "widgets/reconstrucaohtml.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Text and the blocks Qt makes of it: where Qt's reader begins a block, the newlines and
// separators kept, the lines they spend and the changes of direction.

using namespace vocabularioHtml;
using namespace medidasHtml;

// A character of text, with the blocks, lines and changes of direction Qt makes of it.
void ReconstrucaoHtml::acrescentarTexto(char32_t codigo)
{
    if (foraDasCelulas())
        return;
    // Where newlines are kept ('pre-wrap', 'pre-line', as <pre> is written), Qt ends a
    // block at a carriage return too, and at each of the pair "\r\n".
    if (codigo == '\r' && contexto().preserva)
        codigo = '\n';
    // Qt drops a newline that ends the text of a block where newlines are kept: it is
    // written once what follows is known (fecharAte).
    if (codigo == '\n' && contexto().preserva) {
        escreverLinhaPendente();
        m_linhaPendente = alturaLinha(contexto());
        return;
    }
    if (codigo == SEPARADOR_PARAGRAFOS) {
        if (!cabeLinha(alturaLinha(contexto())))
            codigo = ' ';
    } else if (codigo == SEPARADOR_LINHAS) {
        if (m_elementosRestantes > 0 && m_alturaRestante > 0) {
            --m_elementosRestantes;
            gastarLinha(alturaLinha(contexto()));
        } else {
            codigo = ' ';
        }
    }
    if (limitadorHtml::trocaDirecao(codigo, &m_direcao)) {
        if (m_trocasRestantes < custoBloco()) {
            m_escritor.cortar(m_atual);
            return;
        }
        m_trocasRestantes -= custoBloco();
    }
    if (!cabeCaractere(codigo))
        return;
    // Most text goes on where its element's did, with nothing for Qt's reader to judge.
    if (m_noDecidido && !m_fimPendente && m_linhaPendente == 0)
        m_blocoVazio = !m_escritor.acrescentar(codigo, m_atual) && m_blocoVazio;
    else
        escreverTexto(codigo);
}

// Qt begins no block but where a block opens, and where text follows the end of one with
// nothing between but other ends and elements that hold no text: it reads every run of
// ends at the element or text that follows, and judges then whether they closed a block
// (a table's end undoes what ends before it closed). The text then begins a block, unless
// the block in hand is still empty; an inline element's own text does so too, and so does
// the text of each element nested in it, until another run of ends is read. Elsewhere text
// goes on in the run of the block in hand, however many ends stand before it.
void ReconstrucaoHtml::escreverTexto(char32_t codigo)
{
    if (m_linhaPendente != 0)
        escreverLinhaPendente();
    if (m_fimPendente) {
        m_blocoFechado = m_fimFechaBloco;
        m_fimPendente = false;
        m_no = No::Anonimo;
        m_caracteresAnonimo = 0;
        m_anonimoBranco = true;
        m_anonimoAposBloco = m_fimNaoEmLinha;
        inicioDoNo();
    }
    if (!m_noDecidido && m_escritor.escreveria(codigo))
        primeiroTexto(codigo);
    if (m_escritor.acrescentar(codigo, m_atual))
        m_blocoVazio = false;
}

// Text written before any of its element's that is not blank. Qt takes a line separator
// for text here: a <br> after a block's end begins a block.
void ReconstrucaoHtml::primeiroTexto(char32_t codigo)
{
    if (QChar::isSpace(codigo) && codigo != SEPARADOR_LINHAS) {
        ++m_caracteresAnonimo;
        return;
    }
    m_anonimoBranco = false;
    decidirBloco();
}

// Each piece of a line that Qt may break before may be a line of its own, in a cell as narrow as
// its widest word or a block whose margins leave it no width: a word, a character of a script
// written without spaces, a stretch of a run as wide as the narrowest page. Each spends a
// line's height where it stands; past the height, the text ends there.
bool ReconstrucaoHtml::cabeCaractere(char32_t codigo)
{
    const Contexto vigor = contexto();
    medirLinhas(vigor);
    if (!m_escritor.comecaLinha(codigo) || gastarTexto(alturaLinha(vigor)))
        return true;
    m_escritor.cortar(m_atual);
    return false;
}

// The lines text is laid out in where it stands: on a page no narrower than
// limitadorHtml::LARGURA_MINIMA, less what the blocks around take of it; in a cell, or where
// that leaves less than half of it, as narrow as a word.
void ReconstrucaoHtml::medirLinhas(const Contexto &vigor)
{
    const bool estreita = (!m_pilha.isEmpty() && m_pilha.last().celula >= 0)
                          || vigor.recuo > limitadorHtml::LARGURA_MINIMA / 2;
    m_escritor.setLinha(vigor.fonte, estreita ? 0 : limitadorHtml::LARGURA_MINIMA - vigor.recuo);
}

// A block for a line, when one is left, spent.
bool ReconstrucaoHtml::cabeLinha(int altura)
{
    if (m_blocosRestantes < custoBloco() || m_alturaRestante <= 0)
        return false;
    m_blocosRestantes -= custoBloco();
    gastarLinha(altura);
    return true;
}

// The newline held back (acrescentarTexto), where something but a block's end follows it.
void ReconstrucaoHtml::escreverLinhaPendente()
{
    if (m_linhaPendente == 0)
        return;
    const int altura = std::exchange(m_linhaPendente, 0);
    escreverTexto(cabeLinha(altura) ? '\n' : ' ');
}

// Where the text of an element, or the text after ends, begins.
void ReconstrucaoHtml::inicioDoNo()
{
    m_noDecidido = false;
    m_blocoVazioNoInicio = m_blocoVazio;
    m_inicioDoNo = m_atual.size();
    m_escritor.marcar();
}

// The first text of an element or after ends that is not blank: Qt judges whether a
// block begins where that text began, blanks before it included.
void ReconstrucaoHtml::decidirBloco()
{
    m_noDecidido = true;
    if (m_no == No::Lista) {
        m_escritor.blocoNaMarca();
        m_blocoFechado = false;
        return;
    }
    if (m_no == No::Bloco || !m_blocoFechado || m_blocoVazioNoInicio)
        return;
    if (cabeLinha(alturaLinha(contexto()))) {
        m_escritor.blocoNaMarca();
        return;
    }
    // With no block left, an empty inline element first: Qt reads its end as closing no
    // block, and the text goes on in the block in hand.
    m_atual.insert(m_inicioDoNo, QLatin1String("<span></span>"));
    m_blocoFechado = false;
}

// One blank straight after the end of anything but inline elements: Qt drops it when a tag
// follows, and reads that tag as if it came straight after those ends.
bool ReconstrucaoHtml::anonimoDescartado() const
{
    return m_no == No::Anonimo && !m_fimPendente && m_caracteresAnonimo == 1 && m_anonimoBranco
           && m_anonimoAposBloco;
}

// An element Qt reads, with the ends read before it.
void ReconstrucaoHtml::elementoLido(No no)
{
    bool fechou = true;
    if (m_fimPendente)
        m_blocoFechado = m_fimFechaBloco;
    else if (m_no == No::Anonimo && !anonimoDescartado())
        m_blocoFechado = false;
    else
        fechou = m_no == No::Anonimo;
    m_fimPendente = false;
    if (fechou && m_blocoFechado && no == No::EmLinha)
        m_blocoVazio = false;
    if (no == No::Bloco) {
        m_escritor.quebra();
        m_blocoVazio = true;
        m_blocoFechado = false;
    } else if (no == No::Lista) {
        m_escritor.descartarBrancos();
    }
    m_no = no;
    if (!m_pilha.isEmpty())
        m_pilha.last().filhos = true;
    inicioDoNo();
}

// An element that holds nothing (a picture, a break): Qt reads what follows as after its
// end, an end of no block.
void ReconstrucaoHtml::vazioLido()
{
    m_fimPendente = true;
    m_fimFechaBloco = false;
    m_fimNaoEmLinha = false;
}

// An element's end, as Qt judges it where it reads the run of ends it belongs to.
void ReconstrucaoHtml::fimLido(const Aberto &aberto)
{
    if (!m_fimPendente) {
        // After one blank Qt drops, the ends before it are read with these.
        const bool juntos = anonimoDescartado();
        m_fimFechaBloco = juntos && m_blocoFechado;
        m_fimNaoEmLinha = juntos;
        m_fimPendente = true;
    }
    const Tipo tipo = aberto.marca->tipo;
    if (tipo == Tipo::EmLinha)
        return;
    m_fimNaoEmLinha = true;
    m_escritor.descartarBrancos();
    if (tipo == Tipo::Tabela) {
        m_fimFechaBloco = false;
        // Text after a table Qt made goes into the block after it; a table with no cell
        // was never made, and the text on either side is one run.
        if (!semCelulas(aberto))
            m_escritor.quebra();
    } else if (std::strcmp(aberto.marca->nome, "div") != 0 || aberto.filhos) {
        // A <div> that holds only text closes no block.
        m_fimFechaBloco = true;
    }
}

// A tag that was dropped still separates the words on either side.
void ReconstrucaoHtml::separar()
{
    if (!foraDasCelulas())
        escreverTexto(' ');
}
