/*
 * Writes text one character at a time, charging each to a budget and tracking where the line
 * stands. acrescentar filters the character, charges it, asks depois for the new position, lets
 * estenderCorrida insert a break into a long run, then escapes it. comecaLinha makes the same
 * calculation without changing anything, so a caller can ask first. Once cortar has run, nothing
 * more is accepted.
 */
#include "widgets/escritorhtml.h"

#include "widgets/limitadorhtml.h"
#include "widgets/medidashtml.h"
#include "widgets/vocabulariohtml.h"

#include <algorithm>

EscritorHtml::EscritorHtml(int caracteres, bool html)
    : m_restantes(std::max(0, caracteres))
    , m_corridaMaxima(limitadorHtml::CORRIDA_MAXIMA)
    , m_html(html)
{}

void EscritorHtml::setLinha(int fonte, int largura)
{
    m_fonte = fonte;
    m_largura = largura;
    // The run shrinks as the font grows: twice FONTE_BASE halves it. The divisor must not be zero,
    // and the floor of 1 keeps a break from being put before a run's first character.
    m_corridaMaxima = std::clamp(limitadorHtml::CORRIDA_MAXIMA * medidasHtml::FONTE_BASE / fonte, 1,
                                 limitadorHtml::CORRIDA_MAXIMA);
}

void EscritorHtml::quebra()
{
    novaCorrida();
    m_inicioLinha = true;
    m_quebraDepois = false;
    m_x = 0;
    m_s = 0;
}

void EscritorHtml::novaCorrida()
{
    m_corrida = 0;
    m_desdeMarca = 0;
    m_marcas = 0;
    m_brancosDescartaveis = false;
}

void EscritorHtml::blocoNaMarca()
{
    // With 30 characters before the mark and 5 after it, the run becomes 5, not 35.
    m_corrida = m_desdeMarca;
    m_brancosDescartaveis = false;
}

bool EscritorHtml::escreveria(char32_t codigo) const
{
    return !m_esgotado && permitido(codigo)
           && !(m_marcas >= limitadorHtml::MARCAS_POR_CARACTERE && QChar::isMark(codigo));
}

namespace {

// How wide a character may be, in hundredths of its font's size: a tenth over the widest of its
// kind in the desktop's sans fonts, bold included.
int larguraMaxima(char32_t codigo)
{
    if (codigo == ' ')
        return 40;
    if (codigo == 'm' || codigo == 'w' || codigo == 'M' || codigo == 'W' || codigo == '@'
        || codigo == '%' || codigo >= 0x80)
        return 110;
    if (codigo >= 'A' && codigo <= 'Z')
        return 90;
    return 75;
}

} // namespace

EscritorHtml::Posicao EscritorHtml::depois(char32_t codigo) const
{
    // When a new piece starts, the previous one is folded into x and s restarts at zero.
    const bool peca
        = !m_inicioLinha
          && (m_quebraDepois || limitadorHtml::quebraJunto(codigo) || m_corrida >= m_corridaMaxima);
    Posicao posicao{m_x + (peca ? m_s : 0), peca ? 0 : m_s, false};
    if (m_largura == 0) {
        posicao.novaLinha = peca;
        return posicao;
    }
    const int largura = m_largura * 100;
    posicao.s += larguraMaxima(codigo) * m_fonte;
    // Units are hundredths of a pixel: on a 100 px line with a 16 px font, an 'a' adds 1200, so at
    // x = 9000 it reaches 10200, past 10000, and moves down.
    if (posicao.x > 0 && posicao.x + posicao.s > largura) {
        // The piece goes down to a line of its own.
        posicao.x = 0;
        posicao.novaLinha = true;
    } else if (posicao.x == 0 && posicao.s > largura) {
        // Wider than a line: what went past it is a line more where a view wraps anywhere.
        posicao.s -= largura;
        posicao.novaLinha = true;
    }
    return posicao;
}

bool EscritorHtml::comecaLinha(char32_t codigo) const
{
    if (!escreveria(codigo) || QChar::isMark(codigo) || limitadorHtml::quebraLinha(codigo))
        return false;
    return depois(codigo).novaLinha;
}

bool EscritorHtml::acrescentar(char32_t codigo, QString &saida)
{
    if (m_esgotado || !permitido(codigo))
        return false;
    // Checked before any state changes: with 3 left and a weight of 4, the text ends here.
    if (m_restantes < m_peso) {
        cortar(saida);
        return false;
    }
    const bool quebraAqui = limitadorHtml::quebraLinha(codigo);
    const auto categoria = QChar::category(codigo);
    if (categoria == QChar::Mark_NonSpacing || categoria == QChar::Mark_SpacingCombining
        || categoria == QChar::Mark_Enclosing) {
        // A surplus mark is dropped and costs nothing.
        if (m_marcas >= limitadorHtml::MARCAS_POR_CARACTERE)
            return false;
        ++m_marcas;
    } else if (quebraAqui) {
        // Qt drops a blank it may discard: no break there.
        if (!m_brancosDescartaveis) {
            // When the blank is discardable the run goes on, yet the blank is still written and
            // charged below.
            novaCorrida();
            m_quebraDepois = true;
            m_x += m_s + larguraMaxima(' ') * m_fonte;
            m_s = 0;
        }
    } else {
        m_brancosDescartaveis = false;
        // This must come before estenderCorrida, which resets a full run: depois needs the full
        // count to see that a piece starts here.
        const Posicao posicao = depois(codigo);
        m_x = posicao.x;
        m_s = posicao.s;
        m_inicioLinha = false;
        m_quebraDepois = limitadorHtml::quebraJunto(codigo);
        estenderCorrida(saida);
        m_marcas = 0;
    }
    m_restantes -= m_peso;
    escrever(codigo, saida);
    return true;
}

void EscritorHtml::objeto(QString &saida)
{
    m_brancosDescartaveis = false;
    // As wide as a line: what follows goes on the next.
    m_x = m_largura * 100;
    // With x at the full width, whatever piece follows overflows and starts a line; with an
    // unknown width, m_quebraDepois does that.
    m_s = 0;
    m_inicioLinha = false;
    m_quebraDepois = true;
    estenderCorrida(saida);
}

void EscritorHtml::estenderCorrida(QString &saida)
{
    // With a limit of 3, "abcd" gets its break before 'd', and the run is then 1. The inserted
    // break is not charged.
    if (m_corrida >= m_corridaMaxima) {
        vocabularioHtml::acrescentarCodigo(saida, vocabularioHtml::ESPACO_ZERO);
        m_corrida = 0;
        m_desdeMarca = 0;
    }
    ++m_corrida;
    ++m_desdeMarca;
}

void EscritorHtml::cortar(QString &saida)
{
    if (m_esgotado)
        return;
    // The ellipsis would lengthen a full run, so it gets a break first.
    if (m_corrida >= m_corridaMaxima)
        vocabularioHtml::acrescentarCodigo(saida, vocabularioHtml::ESPACO_ZERO);
    vocabularioHtml::acrescentarCodigo(saida, vocabularioHtml::RETICENCIAS);
    m_esgotado = true;
}

bool EscritorHtml::permitido(char32_t codigo)
{
    if (codigo < 0x20)
        return codigo == '\t' || codigo == '\n' || codigo == '\r';
    return codigo != 0x7F && !(codigo >= 0xD800 && codigo <= 0xDFFF) && codigo != 0xFFFE
           && codigo != 0xFFFF && codigo <= 0x10FFFF;
}

void EscritorHtml::escrever(char32_t codigo, QString &saida) const
{
    // An escaped '&' adds five characters to the output but was charged as one.
    if (m_html && codigo == '&')
        saida += QLatin1String("&amp;");
    else if (m_html && codigo == '<')
        saida += QLatin1String("&lt;");
    else if (m_html && codigo == '>')
        saida += QLatin1String("&gt;");
    else
        vocabularioHtml::acrescentarCodigo(saida, codigo);
}
