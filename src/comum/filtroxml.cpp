#include "comum/filtroxml.h"

namespace {

const QLatin1String CDATA("[CDATA[");

} // namespace

QLatin1String FiltroXml::corte()
{
    // Never inside a line break or a surrogate pair, which would read otherwise in two.
    if (m_contagem < TRECHO || m_retorno || m_alto)
        return QLatin1String();
    // Only where the part before ends as its kind may end: not inside a reference, nor after a
    // '-' of a comment, a '?' of an instruction or a ']' of a section.
    switch (m_estado) {
    case Estado::Texto:
        m_contagem = 0;
        return QLatin1String("<!---->");
    case Estado::Comentario:
        m_contagem = 0;
        return QLatin1String("--><!--");
    case Estado::Instrucao:
        m_contagem = 0;
        return QLatin1String("?><?v ");
    case Estado::CData:
        m_contagem = 0;
        return QLatin1String("]]><![CDATA[");
    default:
        return QLatin1String();
    }
}

bool FiltroXml::passar(const QStringRef &trecho, QString &saida)
{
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
            m_estado = Estado::Instrucao;
            m_contagem = 0;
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
            m_prefixo = 1;
        } else {
            recusar(Recusa::Declaracao);
        }
        break;
    case Estado::ExclamacaoHifen:
        if (u != '-') {
            recusar(Recusa::Declaracao);
            break;
        }
        m_estado = Estado::Comentario;
        m_contagem = 0;
        break;
    case Estado::CDataPrefixo:
        if (u != CDATA.at(m_prefixo)) {
            recusar(Recusa::Declaracao);
            break;
        }
        if (++m_prefixo == CDATA.size()) {
            m_estado = Estado::CData;
            m_contagem = 0;
        }
        break;
    case Estado::Marcacao:
        if (u == '>') {
            m_estado = Estado::Texto;
            m_contagem = 0;
        } else if (u == '"' || u == '\'') {
            m_estado = Estado::Aspas;
            m_aspas = c;
        } else if (u == '=' && ++m_atributos > MAX_ATRIBUTOS) {
            recusar(Recusa::Atributos);
        }
        break;
    case Estado::Aspas:
        if (c == m_aspas)
            m_estado = Estado::Marcacao;
        break;
    case Estado::Instrucao:
        if (u == '?')
            m_estado = Estado::InstrucaoInterrogacao;
        break;
    case Estado::InstrucaoInterrogacao:
        if (u == '>') {
            m_estado = Estado::Texto;
            m_contagem = 0;
        } else if (u != '?') {
            m_estado = Estado::Instrucao;
        }
        break;
    case Estado::Comentario:
        if (u == '-')
            m_estado = Estado::ComentarioHifen;
        break;
    case Estado::ComentarioHifen:
        m_estado = u == '-' ? Estado::ComentarioHifenHifen : Estado::Comentario;
        break;
    case Estado::ComentarioHifenHifen:
        if (u == '>') {
            m_estado = Estado::Texto;
            m_contagem = 0;
        } else if (u != '-') {
            m_estado = Estado::Comentario;
        }
        break;
    case Estado::CData:
        if (u == ']')
            m_estado = Estado::CDataColchete;
        break;
    case Estado::CDataColchete:
        m_estado = u == ']' ? Estado::CDataColcheteColchete : Estado::CData;
        break;
    case Estado::CDataColcheteColchete:
        if (u == '>') {
            m_estado = Estado::Texto;
            m_contagem = 0;
        } else if (u != ']') {
            m_estado = Estado::CData;
        }
        break;
    }
    return m_recusa == Recusa::Nenhuma;
}
