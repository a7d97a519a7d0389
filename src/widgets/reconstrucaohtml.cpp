/*
 * Rebuilds rich text from outside out of known tags and attributes, within budgets for reading,
 * characters, blocks, images and height. resultado() moves m_pos over the source: text and
 * entities go to acrescentarTexto(), and a '<' goes to lerMarcacao(), which hands start tags with
 * their attributes to abrir() and end tags to fechar(). A false from these readers means the
 * markup never ends, and the walk stops there. m_fim, the position where reading stops, moves back
 * with each tag and attribute, so dense markup is read less far than plain text. resultado() does
 * not rewind m_pos: call it once.
 */
#include "widgets/reconstrucaohtml.h"

#include <algorithm>
#include <cstring>

// The reading: the text walked once, each tag, attribute, comment and raw content read and
// kept or dropped, what it read counted against the reading.

using namespace vocabularioHtml;
using namespace medidasHtml;

// m_fonte only points into the caller's text, which must outlive this object. It is cut to
// limites.leitura, while m_tamanhoFonte keeps the whole length so that resultado() can tell that
// something was left out.
ReconstrucaoHtml::ReconstrucaoHtml(QStringView fonte, const Limites &limites,
                                   limitadorHtml::Imagens imagens)
    : m_fonte(fonte.left(std::max(0, limites.leitura)))
    , m_tamanhoFonte(int(fonte.size()))
    , m_limites(limites)
    , m_imagens(imagens)
    , m_escritor(limites.caracteres, true)
    , m_fim(limites.leitura)
    , m_elementosRestantes(limites.blocos * limitadorHtml::ELEMENTOS_POR_BLOCO)
    , m_blocosRestantes(limites.blocos)
    , m_imagensRestantes(limites.imagens)
    , m_alturaRestante(limites.altura)
    , m_trocasRestantes(limites.trocasDirecao)
{}

QString ReconstrucaoHtml::resultado()
{
    bool semFim = false;
    const int n = int(m_fonte.size());
    while (m_pos < n && m_pos < m_fim && !m_escritor.esgotado()) {
        const QChar c = m_fonte.at(m_pos);
        if (c == QLatin1Char('<')) {
            // A tag that never ends ends the text: reading on from the next character
            // would read the rest again for every '<' in it.
            if (!lerMarcacao()) {
                semFim = true;
                break;
            }
        } else if (c == QLatin1Char('&')) {
            char32_t codigo = '&';
            int fim = m_pos + 1;
            lerEntidade(m_fonte, m_pos, &codigo, &fim);
            acrescentarTexto(codigo);
            m_pos = fim;
        } else {
            int unidades;
            acrescentarTexto(lerCodigo(m_fonte, m_pos, &unidades));
            m_pos += unidades;
        }
    }
    // What the reading did not reach is cut, as text past the characters is.
    const bool lidoInteiro = semFim ? m_fonte.size() == m_tamanhoFonte : m_pos >= m_tamanhoFonte;
    // An unfinished tag at the end of a source held whole is dropped without a cut. If the source
    // was shortened on entry, the tag may have ended further on, so the text counts as cut.
    if (!lidoInteiro) {
        escreverLinhaPendente();
        m_escritor.cortar(m_atual);
    }
    fecharAte(0);
    escreverLinhaPendente();
    return montar();
}

// Reads a tag, comment or declaration at '<'; false when it never ends.
bool ReconstrucaoHtml::lerMarcacao()
{
    m_fim -= limitadorHtml::CUSTO_MARCA;
    const int n = int(m_fonte.size());
    const QChar proximo = m_pos + 1 < n ? m_fonte.at(m_pos + 1) : QChar();
    if (proximo == QLatin1Char('!') || proximo == QLatin1Char('?')) {
        const bool comentario = m_fonte.mid(m_pos).startsWith(QLatin1String("<!--"));
        const int fim = int(comentario ? m_fonte.indexOf(QLatin1String("-->"), m_pos + 4)
                                       : m_fonte.indexOf(QLatin1Char('>'), m_pos));
        if (fim < 0)
            return false;
        m_pos = fim + (comentario ? 3 : 1);
        return true;
    }
    const bool fechamento = proximo == QLatin1Char('/');
    const int inicioNome = m_pos + (fechamento ? 2 : 1);
    // In "a < 5" the '<' is text: it is written and only it is passed, so the rest is read as
    // usual.
    if (inicioNome >= n || !ehLetra(m_fonte.at(inicioNome))) {
        acrescentarTexto('<');
        ++m_pos;
        return true;
    }
    int i = inicioNome;
    while (i < n && ehAlfanumerico(m_fonte.at(i)))
        ++i;
    char nome[NOME_MAXIMO + 1];
    const Marca *marca = vocabularioHtml::marca(lerNome(m_fonte, inicioNome, i, nome));
    if (fechamento) {
        const int fim = int(m_fonte.indexOf(QLatin1Char('>'), i));
        if (fim < 0)
            return false;
        m_pos = fim + 1;
        if (marca)
            fechar(marca);
        return true;
    }
    Atributos atributos;
    if (!lerAtributos(&i, &atributos))
        return false;
    m_pos = i;
    // An unknown tag is dropped alone: m_pos is already past it, so what it encloses is still
    // read.
    if (!marca)
        return true;
    if (marca->tipo == Tipo::Bruto)
        return pularConteudo(marca);
    abrir(marca, atributos);
    return true;
}

// Reads the attributes up to the tag's '>' and keeps the known ones, the first of each
// name; false when the tag never ends.
bool ReconstrucaoHtml::lerAtributos(int *pos, Atributos *atributos)
{
    const int n = int(m_fonte.size());
    int i = *pos;
    while (true) {
        while (i < n && (m_fonte.at(i).isSpace() || m_fonte.at(i) == QLatin1Char('/')))
            ++i;
        if (i >= n)
            return false;
        if (m_fonte.at(i) == QLatin1Char('>')) {
            *pos = i + 1;
            return true;
        }
        // Charged for dropped attributes too, so a tag crowded with unknown ones still uses up the
        // reading.
        m_fim -= limitadorHtml::CUSTO_ATRIBUTO;
        const int inicioNome = i;
        // A '=' where a name should start leaves the name empty and is consumed below as the sign,
        // so each turn of the loop moves on.
        while (i < n && !m_fonte.at(i).isSpace() && m_fonte.at(i) != QLatin1Char('=')
               && m_fonte.at(i) != QLatin1Char('>') && m_fonte.at(i) != QLatin1Char('/'))
            ++i;
        char buffer[NOME_MAXIMO + 1];
        const char *nome = lerNome(m_fonte, inicioNome, i, buffer);
        while (i < n && m_fonte.at(i).isSpace())
            ++i;
        int inicioValor = i;
        int fimValor = i;
        if (i < n && m_fonte.at(i) == QLatin1Char('=')) {
            ++i;
            while (i < n && m_fonte.at(i).isSpace())
                ++i;
            if (i >= n)
                return false;
            const QChar aspas = m_fonte.at(i);
            if (aspas == QLatin1Char('"') || aspas == QLatin1Char('\'')) {
                // Inside quotes a '>' belongs to the value, so only the same quote ends it.
                const int fecha = int(m_fonte.indexOf(aspas, i + 1));
                if (fecha < 0)
                    return false;
                inicioValor = i + 1;
                fimValor = fecha;
                i = fecha + 1;
            } else {
                inicioValor = i;
                while (i < n && !m_fonte.at(i).isSpace() && m_fonte.at(i) != QLatin1Char('>'))
                    ++i;
                fimValor = i;
            }
        }
        const Atributo *atributo = vocabularioHtml::atributo(nome);
        const bool repetido
            = std::any_of(atributos->cbegin(), atributos->cend(),
                          [atributo](const auto &a) { return a.first == atributo; });
        // Measured before decoding, so an oversized value is never decoded: the limit comes to
        // 349,525 * 4 + 256 = 1,398,356 characters. Such a value is dropped, not cut, and leaves
        // its name free for a later one.
        if (atributo && !repetido && fimValor - inicioValor <= IMAGEM_MAXIMA)
            atributos->append(
                {atributo, decodificar(m_fonte.mid(inicioValor, fimValor - inicioValor))});
    }
}

// Skips a style sheet's, script's or title's content and its end tag.
bool ReconstrucaoHtml::pularConteudo(const Marca *marca)
{
    // The '>' is left out of the search so that "</style >" ends the content as well.
    const QString fim = QStringLiteral("</") + QLatin1String(marca->nome);
    const int inicio = int(m_fonte.indexOf(fim, m_pos, Qt::CaseInsensitive));
    if (inicio < 0)
        return false;
    const int depois = int(m_fonte.indexOf(QLatin1Char('>'), inicio));
    if (depois < 0)
        return false;
    m_pos = depois + 1;
    return true;
}

// The attributes kept, lengths within the height left, and what the element leaves in
// force inside it.
QString ReconstrucaoHtml::textoAtributos(const Marca *marca, const Atributos &atributos,
                                         Contexto *dentro)
{
    *dentro = contexto();
    // The element's own font goes in first, because lengths in its style are measured by it.
    dentro->fonte = fonteDaMarca(marca, dentro->fonte);
    dentro->recuo = std::min(dentro->recuo + recuoDaMarca(marca), limitadorHtml::LARGURA_MINIMA);
    // A <pre> of Qt never wraps its lines: here it wraps them, as 'pre-wrap' does, so that
    // no line of it is longer than the page.
    const bool pre = std::strcmp(marca->nome, "pre") == 0;
    dentro->preserva = dentro->preserva || pre;
    bool comEstilo = false;
    QString saida;
    for (const auto &atributo : atributos) {
        const Valor tipo = atributo.first->valor;
        // Spans are not written here; extensaoPedida() reads them by name.
        if (tipo == Valor::Extensao)
            continue;
        QString valor = tipo == Valor::Estilo ? estilo(atributo.second, dentro)
                                              : valorPermitido(tipo, atributo.second);
        // Added before the test for an empty value, so a <pre> whose whole style was dropped still
        // wraps.
        if (tipo == Valor::Estilo && pre) {
            valor.prepend(QStringLiteral("white-space:pre-wrap;"));
            comEstilo = true;
        }
        if (valor.isEmpty())
            continue;
        // Attributes are taken in source order, so this font also measures a style that comes
        // after it.
        if (tipo == Valor::TamanhoFonte)
            dentro->fonte = fonteDeTamanho(valor);
        // A percentage passes as it is; a height in pixels is capped and taken from the height
        // left for the whole document.
        if (std::strcmp(atributo.first->nome, "height") == 0 && !valor.endsWith(QLatin1Char('%')))
            valor = QString::number(
                limitarPixels(valor.toInt(), limitadorHtml::MEDIDA_MAXIMA, &m_alturaRestante));
        // Escaped again, since decoding may have turned an entity into a quote that would end the
        // value early.
        saida += QLatin1Char(' ') + QLatin1String(atributo.first->nome) + QStringLiteral("=\"")
                 + valor.toHtmlEscaped() + QLatin1Char('"');
    }
    if (pre && !comEstilo)
        saida += QStringLiteral(" style=\"white-space:pre-wrap;\"");
    return saida;
}

// A tag without the attribute spans 1, the same least value that extensao() gives.
int ReconstrucaoHtml::extensaoPedida(const Atributos &atributos, const char *nome)
{
    for (const auto &atributo : atributos) {
        if (std::strcmp(atributo.first->nome, nome) == 0)
            return extensao(atributo.second);
    }
    return 1;
}
