/*
 * Walks the text one character at a time with a state machine that tells plain text, references,
 * tags, quoted values and sections apart. For each character passar first asks corte whether a cut
 * goes before it, then avancar moves the state and may set the refusal. All of this state lives in
 * the object between calls, so a piece may end anywhere, even inside a tag; one object serves one
 * document, its pieces given in order.
 */
#include "comum/filtroxml.h"

namespace {

const QLatin1String CDATA("[CDATA[");

} // namespace

QLatin1String FiltroXml::corte()
{
    // Never inside a line break or a surrogate pair, which would read otherwise in two, nor
    // inside a reference or after what may begin a section's end.
    if (m_contagem < TRECHO || m_retorno || m_alto)
        return QLatin1String();
    if (m_estado == Estado::Texto || (m_estado == Estado::Secao && m_vistos == 0)) {
        // After 65,536 characters the cut goes before the next one; where it has to wait, the
        // count keeps growing and the first allowed place takes it.
        m_contagem = 0;
        return m_estado == Estado::Texto ? QLatin1String("<!---->") : m_corte;
    }
    return QLatin1String();
}

void FiltroXml::abrirSecao(char16_t fecho, int fechos, QLatin1String corte)
{
    m_estado = Estado::Secao;
    m_fecho = fecho;
    m_fechos = fechos;
    m_vistos = 0;
    m_corte = corte;
    m_contagem = 0;
}

bool FiltroXml::passar(const QStringRef &trecho, QString &saida)
{
    // A refusal is final, so linha() stays at the line that caused it.
    if (m_recusa != Recusa::Nenhuma)
        return false;
    const int inicio = saida.size();
    saida.reserve(inicio + trecho.size());
    int copiado = 0;
    for (int i = 0; i < trecho.size(); ++i) {
        const QChar c = trecho.at(i);
        const QLatin1String antes = corte();
        if (antes.size() > 0) {
            saida += trecho.mid(copiado, i - copiado);
            saida += antes;
            copiado = i;
        }
        if (!avancar(c)) {
            saida.truncate(inicio);
            return false;
        }
    }
    saida += trecho.mid(copiado);
    return true;
}

bool FiltroXml::avancar(QChar c)
{
    const char16_t u = c.unicode();
    // As the reader counts them: "\r\n", '\r' and '\n' are one break each.
    if (u == '\r' || (u == '\n' && !m_retorno))
        ++m_linha;
    // Set after the line count, which needs the previous character: the '\n' of "\r\n" must not
    // count again.
    m_retorno = u == '\r';
    m_alto = c.isHighSurrogate();
    ++m_contagem;
    switch (m_estado) {
    case Estado::Texto:
        if (u == '<')
            m_estado = Estado::Menor;
        else if (u == '&')
            m_estado = Estado::Referencia;
        break;
    case Estado::Referencia:
        if (u == ';')
            m_estado = Estado::Texto;
        else if (u == '<')
            m_estado = Estado::Menor;
        break;
    case Estado::Menor:
        if (u == '!') {
            m_estado = Estado::Exclamacao;
        } else if (u == '?') {
            // An instruction must start with a target name, so the cut reopens it with one.
            abrirSecao('?', 1, QLatin1String("?><?v "));
        } else {
            m_estado = Estado::Marcacao;
            m_atributos = 0;
        }
        break;
    case Estado::Exclamacao:
        if (u == '-') {
            m_estado = Estado::ExclamacaoHifen;
        } else if (u == '[') {
            m_estado = Estado::CDataPrefixo;
            // The '[' just read is already the first matched character.
            m_prefixo = 1;
        } else {
            m_recusa = Recusa::Declaracao;
        }
        break;
    case Estado::ExclamacaoHifen:
        if (u == '-')
            abrirSecao('-', 2, QLatin1String("--><!--"));
        else
            m_recusa = Recusa::Declaracao;
        break;
    case Estado::CDataPrefixo:
        if (u != CDATA.at(m_prefixo))
            m_recusa = Recusa::Declaracao;
        else if (++m_prefixo == CDATA.size())
            abrirSecao(']', 2, QLatin1String("]]><![CDATA["));
        break;
    case Estado::Marcacao:
        if (u == '>') {
            m_estado = Estado::Texto;
            m_contagem = 0;
        } else if (u == '"' || u == '\'') {
            // A '>' or '=' in a quoted value is data; only the same quote ends it.
            m_estado = Estado::Aspas;
            m_aspas = c;
        } else if (u == '=' && ++m_atributos > MAX_ATRIBUTOS) {
            // 64 '=' signs outside quotes pass, the 65th is refused.
            m_recusa = Recusa::Atributos;
        }
        break;
    case Estado::Aspas:
        if (c == m_aspas)
            m_estado = Estado::Marcacao;
        break;
    case Estado::Secao:
        // A comment ends at its first "-->", a section at its first "]]>", an instruction at
        // its first "?>", as the reader ends them; a "--" inside a comment is the reader's
        // error to find.
        if (u == '>' && m_vistos == m_fechos) {
            m_estado = Estado::Texto;
            m_contagem = 0;
        } else if (u == m_fecho) {
            // Capped so that a longer run still closes: in "]]]>" the third ']' leaves the count
            // at 2 and the '>' ends the section.
            m_vistos = qMin(m_vistos + 1, m_fechos);
        } else {
            m_vistos = 0;
        }
        break;
    }
    return m_recusa == Recusa::Nenhuma;
}
