#include "widgets/reconstrucaohtml.h"

#include <algorithm>
#include <cstring>

// Elements opened and closed: their nesting, the blocks and elements each spends, pictures,
// breaks, rules and lists.

using namespace vocabularioHtml;
using namespace medidasHtml;

// Puts an element on the stack with what foraDasCelulas() asks, so that the question costs
// nothing per character.
void ReconstrucaoHtml::empilhar(Aberto aberto)
{
    const Tipo tipo = aberto.marca->tipo;
    const bool abaixo = !m_pilha.isEmpty() && m_pilha.last().fora;
    aberto.fora = aberto.suprimido                              ? abaixo
                  : tipo == Tipo::Tabela || tipo == Tipo::Linha ? true
                  : tipo == Tipo::Celula                        ? false
                                                                : abaixo;
    aberto.celula = tipo == Tipo::Celula && !aberto.suprimido ? m_pilha.size()
                    : m_pilha.isEmpty()                       ? -1
                                                              : m_pilha.last().celula;
    m_pilha.append(aberto);
}

// What is in force where the next element opens.
ReconstrucaoHtml::Contexto ReconstrucaoHtml::contexto()
{
    if (m_pilha.isEmpty())
        return {FONTE_BASE, false, &m_alturaRestante};
    Contexto vigor = m_pilha.last().vigor;
    vigor.alturaRestante = &m_alturaRestante;
    return vigor;
}

ReconstrucaoHtml::Aberto ReconstrucaoHtml::aberto(const Marca *marca, int tabela, bool suprimido)
{
    const Contexto atual = contexto();
    return {marca, tabela, suprimido, atual};
}

bool ReconstrucaoHtml::cabeElemento(bool bloco) const
{
    return bloco ? cabeBloco(custoBloco())
                 : m_pilha.size() < limitadorHtml::ELEMENTOS_ANINHADOS && m_elementosRestantes > 0;
}

// An element that opens a line and spends the blocks given.
bool ReconstrucaoHtml::cabeBloco(int blocos) const
{
    return cabeElemento(false) && m_blocosRestantes >= blocos && m_alturaRestante > 0;
}

// The blocks an element spends where it opens. Qt makes a cell of every slot of a table's
// grid, an empty one where no cell of the markup stands, before it merges the spans: a row
// spends a slot of each column its table has so far, and a column the table gains spends
// one in each row (abrirCelula). The rows and columns of a table are then the slots it
// makes, however ragged its rows (one row of twenty cells over twenty of one is 420
// cells).
int ReconstrucaoHtml::blocosDaAbertura(const Marca *marca, int tabela) const
{
    return marca->tipo == Tipo::Linha ? m_tabelas.at(tabela).maiorLinha * custoBloco()
                                      : custoBloco();
}

void ReconstrucaoHtml::emitirAbertura(const Marca *marca, const Atributos &atributos, bool bloco,
                                      int tabela)
{
    escreverLinhaPendente();
    Contexto dentro;
    const QString texto = textoAtributos(marca, atributos, &dentro);
    --m_elementosRestantes;
    if (bloco) {
        m_blocosRestantes -= blocosDaAbertura(marca, tabela);
        gastarLinha(alturaLinha(dentro));
    }
    // A table, a row or a list breaks no run: its first cell or item does, and a table
    // with none leaves the text on either side in one run, as a list leaves inline markup
    // before its first item in the run before it.
    switch (marca->tipo) {
    case Tipo::Lista:
        elementoLido(No::Lista);
        break;
    case Tipo::Tabela:
        elementoLido(No::EmLinha);
        m_blocoVazio = false;
        break;
    case Tipo::Linha:
        elementoLido(No::EmLinha);
        break;
    default:
        elementoLido(bloco ? No::Bloco : No::EmLinha);
        break;
    }
    m_atual += QLatin1Char('<') + QLatin1String(marca->nome) + texto + QLatin1Char('>');
    empilhar({marca, tabela, false, dentro});
    if (marca->tipo == Tipo::Tabela)
        m_escritor.setPeso(1 << ++m_tabelasAbertas);
}

void ReconstrucaoHtml::abrir(const Marca *marca, const Atributos &atributos)
{
    // In a table but in none of its cells, only inline markup and the table's own parts
    // are kept (foraDasCelulas); a table there keeps its text, not its tags.
    const bool parteDeTabela = marca->tipo == Tipo::Linha || marca->tipo == Tipo::Celula;
    if (marca->tipo != Tipo::EmLinha && marca->tipo != Tipo::Tabela && !parteDeTabela
        && foraDasCelulas())
        return;
    switch (marca->tipo) {
    case Tipo::Quebra:
        if (m_elementosRestantes > 0 && m_alturaRestante > 0) {
            escreverLinhaPendente();
            --m_elementosRestantes;
            gastarLinha(alturaLinha(contexto()));
            // Qt holds a line separator in it, text that may begin a block.
            elementoLido(No::EmLinha);
            if (!m_noDecidido)
                decidirBloco();
            m_blocoVazio = false;
            m_atual += QLatin1String("<br>");
            m_escritor.quebra();
            vazioLido();
        } else {
            separar();
        }
        return;
    case Tipo::Vazio:
        if (m_imagens == limitadorHtml::Imagens::Todas)
            imagem(marca, atributos);
        else
            imagemPropria(marca, atributos);
        return;
    case Tipo::Regua:
        fecharParagrafo();
        if (m_elementosRestantes > 0 && m_blocosRestantes >= custoBloco()) {
            escreverLinhaPendente();
            --m_elementosRestantes;
            m_blocosRestantes -= custoBloco();
            Contexto dentro;
            // Qt gives the rule a block, and reads its end as a block's.
            elementoLido(No::Bloco);
            m_blocoVazio = false;
            vazioLido();
            m_fimFechaBloco = true;
            m_fimNaoEmLinha = true;
            m_escritor.descartarBrancos();
            m_atual += QLatin1String("<hr") + textoAtributos(marca, atributos, &dentro)
                       + QLatin1Char('>');
        }
        separar();
        return;
    case Tipo::EmLinha:
        if (cabeElemento(false))
            emitirAbertura(marca, atributos, false, -1);
        return;
    case Tipo::ItemLista:
        fecharIrmao(marca, {"ol", "ul", "table", "td", "th"});
        Q_FALLTHROUGH();
    case Tipo::Bloco:
    case Tipo::Lista:
        abrirBloco(marca, atributos);
        return;
    case Tipo::Tabela:
        abrirTabela(marca, atributos);
        return;
    case Tipo::Linha:
        abrirLinha(marca, atributos);
        return;
    case Tipo::Celula:
        abrirCelula(marca, atributos);
        return;
    case Tipo::Ignorado:
    case Tipo::Bruto:
        return;
    }
}

void ReconstrucaoHtml::abrirBloco(const Marca *marca, const Atributos &atributos)
{
    const int lista = listaDoTermo(marca);
    if (lista == -1) {
        separar();
        return;
    }
    if (lista >= 0)
        fecharAte(lista + 1);
    fecharParagrafo();
    if (cabeElemento(true))
        emitirAbertura(marca, atributos, true, -1);
    else
        separar();
}

// Where a term or a description goes: Qt puts either straight in its definition list,
// closing whatever stands between, a term around a description too (-2 for any other
// element, which stays where it opens). With no list open in its cell (-1), Qt looks for
// one up the whole document, closes every table on the way and splits each in two.
int ReconstrucaoHtml::listaDoTermo(const Marca *marca) const
{
    if (std::strcmp(marca->nome, "dt") != 0 && std::strcmp(marca->nome, "dd") != 0)
        return -2;
    for (int i = m_pilha.size() - 1; i >= 0; --i) {
        const Aberto &aberto = m_pilha.at(i);
        if (std::strcmp(aberto.marca->nome, "dl") == 0)
            return i;
        const Tipo tipo = aberto.marca->tipo;
        if (!aberto.suprimido
            && (tipo == Tipo::Tabela || tipo == Tipo::Linha || tipo == Tipo::Celula))
            return -1;
    }
    return -1;
}

// Closes an open element of the same tag within its list or cell: an item, a cell or a
// paragraph that HTML lets end where the next begins.
void ReconstrucaoHtml::fecharIrmao(const Marca *marca, std::initializer_list<const char *> limites)
{
    for (int i = m_pilha.size() - 1; i >= 0; --i) {
        const char *nome = m_pilha.at(i).marca->nome;
        if (m_pilha.at(i).marca == marca) {
            fecharAte(i);
            return;
        }
        if (std::any_of(limites.begin(), limites.end(),
                        [nome](const char *l) { return std::strcmp(l, nome) == 0; }))
            return;
    }
}

// A paragraph holds no block: one open among the inline elements on top ends here.
void ReconstrucaoHtml::fecharParagrafo()
{
    for (int i = m_pilha.size() - 1; i >= 0; --i) {
        const Marca *marca = m_pilha.at(i).marca;
        if (std::strcmp(marca->nome, "p") == 0) {
            fecharAte(i);
            return;
        }
        if (marca->tipo != Tipo::EmLinha)
            return;
    }
}

// An end tag closes its element and those opened inside it; one without an open element
// goes. Inline and block end tags stop at a table's parts, as in HTML.
void ReconstrucaoHtml::fechar(const Marca *marca)
{
    const bool parteDeTabela
        = marca->tipo == Tipo::Tabela || marca->tipo == Tipo::Linha || marca->tipo == Tipo::Celula;
    for (int i = m_pilha.size() - 1; i >= 0; --i) {
        const Marca *aberta = m_pilha.at(i).marca;
        if (aberta == marca) {
            fecharAte(i);
            return;
        }
        const bool barreira
            = aberta->tipo == Tipo::Tabela
              || (!parteDeTabela && (aberta->tipo == Tipo::Linha || aberta->tipo == Tipo::Celula));
        if (barreira)
            return;
    }
}

// Closes the open elements from the top down to the index given, that one included.
void ReconstrucaoHtml::fecharAte(int indice)
{
    while (m_pilha.size() > indice) {
        const Aberto aberto = m_pilha.takeLast();
        const Tipo tipo = aberto.marca->tipo;
        // Qt drops it: written as it came, so that no newline before it ends the text.
        if (!aberto.suprimido && m_linhaPendente != 0
            && (tipo == Tipo::Bloco || tipo == Tipo::ItemLista || tipo == Tipo::Lista)) {
            m_linhaPendente = 0;
            m_atual += QLatin1Char('\n');
        } else {
            escreverLinhaPendente();
        }
        if (aberto.suprimido) {
            separar();
            continue;
        }
        m_atual += QStringLiteral("</") + QLatin1String(aberto.marca->nome) + QLatin1Char('>');
        if (aberto.marca->tipo == Tipo::Tabela)
            m_escritor.setPeso(1 << --m_tabelasAbertas);
        fimLido(aberto);
    }
}

// Written as the text it stands for, where the picture stood: counted as any other text, on one
// line.
void ReconstrucaoHtml::textoAlternativo(const Atributos &atributos)
{
    for (const auto &atributo : atributos) {
        if (std::strcmp(atributo.first->nome, "alt") != 0)
            continue;
        const QString texto = valorPermitido(atributo.first->valor, atributo.second);
        for (int i = 0; i < texto.size() && !m_escritor.esgotado();) {
            int unidades;
            const char32_t codigo = lerCodigo(texto, i, &unidades);
            const bool quebra
                = codigo < 0x20 || codigo == SEPARADOR_LINHAS || codigo == SEPARADOR_PARAGRAFOS;
            acrescentarTexto(quebra ? char32_t(' ') : codigo);
            i += unidades;
        }
        return;
    }
}

// A picture is a piece of its line too, which a line may break on either side of.
void ReconstrucaoHtml::imagem(const Marca *marca, const Atributos &atributos)
{
    medirLinhas(contexto());
    if (m_elementosRestantes > 0 && m_imagensRestantes > 0
        && (!m_escritor.objetoComecaLinha() || gastarTexto(alturaLinha(contexto())))) {
        escreverLinhaPendente();
        --m_elementosRestantes;
        --m_imagensRestantes;
        Contexto dentro;
        // A picture goes into the block in hand, whatever ended before it.
        elementoLido(No::EmLinha);
        m_blocoVazio = false;
        m_escritor.objeto(m_atual);
        m_atual += QLatin1Char('<') + QLatin1String(marca->nome)
                   + textoAtributos(marca, atributos, &dentro) + QLatin1Char('>');
        vazioLido();
    }
}

// Only the program's own picture is kept; any other is its alternative text.
void ReconstrucaoHtml::imagemPropria(const Marca *marca, Atributos atributos)
{
    const auto origem = std::find_if(atributos.begin(), atributos.end(), [](const auto &a) {
        return std::strcmp(a.first->nome, "src") == 0;
    });
    if (origem == atributos.end() || !limitadorHtml::imagemPropria(origem->second)) {
        textoAlternativo(atributos);
        return;
    }
    // A label finds the program's resources by their path alone (":/x", not "qrc:/x").
    origem->second = origem->second.trimmed();
    if (!origem->second.startsWith(QLatin1Char(':')))
        origem->second.remove(0, int(std::strlen("qrc")));
    imagem(marca, atributos);
}
