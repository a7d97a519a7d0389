#include "widgets/reconstrucaohtml.h"

#include <algorithm>

// Tables: their nesting, rows and cells, the slots of their grid and the spans Qt places.

using namespace vocabularioHtml;
using namespace medidasHtml;

void ReconstrucaoHtml::abrirTabela(const Marca *marca, const Atributos &atributos)
{
    fecharParagrafo();
    if (m_tabelasAbertas < m_limites.tabelasAninhadas && !foraDasCelulas() && cabeElemento(true)) {
        m_tabelas.append(Tabela());
        emitirAbertura(marca, atributos, true, m_tabelas.size() - 1);
        return;
    }
    // Its rows and cells go with it; past twice the nesting, they fall to the table
    // around it, whose cells they then close.
    if (m_pilha.size() < 2 * limitadorHtml::ELEMENTOS_ANINHADOS)
        empilhar(aberto(marca, -1, true));
    separar();
}

// A table, or a row of one, in which no cell has opened: Qt makes no table of it, and the
// text on either side goes on in one run.
bool ReconstrucaoHtml::semCelulas(const Aberto &aberto) const
{
    const bool parte = aberto.marca->tipo == Tipo::Tabela || aberto.marca->tipo == Tipo::Linha;
    return parte && aberto.tabela >= 0 && m_tabelas.at(aberto.tabela).maiorLinha == 0;
}

// Lines of text in a cell make its row taller only past the tallest of the row's other cells,
// and the row makes the cell around its table taller, and so on out to the page, whose height
// they spend: false, and nothing spent, when it has not that much left.
bool ReconstrucaoHtml::gastarTexto(int px)
{
    const int naPagina = crescimento(px);
    if (naPagina > m_alturaRestante)
        return false;
    m_alturaRestante -= naPagina;
    for (int i = m_pilha.isEmpty() ? -1 : m_pilha.last().celula; px > 0 && i >= 0;
         i = i > 0 ? m_pilha.at(i - 1).celula : -1) {
        Aberto &celula = m_pilha[i];
        int &linha = m_tabelas[celula.tabela].alturaLinhas.last();
        celula.alturaTexto += px;
        px = std::max(0, celula.alturaTexto - linha);
        linha = std::max(linha, celula.alturaTexto);
    }
    return true;
}

// How much taller the page grows with 'px' more lines where the text stands.
int ReconstrucaoHtml::crescimento(int px) const
{
    for (int i = m_pilha.isEmpty() ? -1 : m_pilha.last().celula; px > 0 && i >= 0;
         i = i > 0 ? m_pilha.at(i - 1).celula : -1) {
        const Aberto &celula = m_pilha.at(i);
        px = std::max(0, celula.alturaTexto + px - m_tabelas.at(celula.tabela).alturaLinhas.last());
    }
    return px;
}

// The innermost open table, or -1.
int ReconstrucaoHtml::tabelaAberta() const
{
    for (int i = m_pilha.size() - 1; i >= 0; --i) {
        if (m_pilha.at(i).marca->tipo == Tipo::Tabela)
            return i;
    }
    return -1;
}

// The innermost open element of the type above the table at the index, or -1.
int ReconstrucaoHtml::abertoSobre(int indiceTabela, Tipo tipo) const
{
    for (int i = m_pilha.size() - 1; i > indiceTabela; --i) {
        if (m_pilha.at(i).marca->tipo == tipo)
            return i;
    }
    return -1;
}

void ReconstrucaoHtml::abrirLinha(const Marca *marca, const Atributos &atributos)
{
    const int indice = tabelaAberta();
    if (indice < 0 || m_pilha.at(indice).suprimido) {
        separar();
        return;
    }
    fecharAte(indice + 1);
    const int tabela = m_pilha.at(indice).tabela;
    if (!cabeBloco(blocosDaAbertura(marca, tabela))) {
        separar();
        return;
    }
    m_tabelas[tabela].novaLinha();
    emitirAbertura(marca, atributos, true, tabela);
}

void ReconstrucaoHtml::abrirCelula(const Marca *marca, const Atributos &atributos)
{
    const int indice = tabelaAberta();
    if (indice < 0 || m_pilha.at(indice).suprimido) {
        separar();
        return;
    }
    const int tabela = m_pilha.at(indice).tabela;
    const int linha = abertoSobre(indice, Tipo::Linha);
    if (linha >= 0) {
        fecharAte(linha + 1);
    } else {
        // A cell straight in its table opens a row of its own, as Qt's parser does.
        fecharAte(indice + 1);
        const Marca *linhaPropria = vocabularioHtml::marca("tr");
        if (!cabeBloco(blocosDaAbertura(linhaPropria, tabela))) {
            separar();
            return;
        }
        m_tabelas[tabela].novaLinha();
        emitirAbertura(linhaPropria, {}, true, tabela);
    }
    Tabela &dados = m_tabelas[tabela];
    // Within the columns the table has, its slot is its row's; past them, a new column.
    const int naLinha = dados.celulasPorLinha.last();
    const int blocos = naLinha < dados.maiorLinha ? 0 : dados.linhas * custoBloco();
    if (!cabeBloco(blocos)) {
        separar();
        return;
    }
    ++dados.celulasPorLinha.last();
    dados.maiorLinha = std::max(dados.maiorLinha, naLinha + 1);
    // Its spans are known once the whole table has been read: the tag is written then.
    escreverLinhaPendente();
    m_pedacos.append(m_atual);
    m_atual.clear();
    Contexto dentro;
    m_celulas.append({int(m_pedacos.size()), tabela, dados.linhas - 1,
                      extensaoPedida(atributos, "colspan"), extensaoPedida(atributos, "rowspan"),
                      QLatin1Char('<') + QLatin1String(marca->nome)
                          + textoAtributos(marca, atributos, &dentro)});
    m_pedacos.append(QString());
    --m_elementosRestantes;
    m_blocosRestantes -= blocos;
    gastarLinha(alturaLinha(dentro));
    elementoLido(No::Bloco);
    empilhar({marca, tabela, false, dentro});
}

// The spans of one table's cells (its indices in m_celulas, in order), as Qt places them:
// each cell of a row at the first column no span from a row above covers. No row is wider
// than the table's widest row has cells, which its rows spent (blocosDaAbertura); no span
// covers another's columns, nor runs past the rows there are; a row without cells, or with
// more than the columns the spans from above leave it, ends those spans above it, so that a
// cell begins in every row. Qt's grid then has the slots that were spent, and each cell of
// the markup a slot of its own: cells crowded out of Qt's grid end in its last cell, one
// run. The work is a pass over the columns of each row: the slots the rows spent.
void ReconstrucaoHtml::distribuir(const Tabela &tabela, const QVector<int> &indices,
                                  QVector<int> &colunas, QVector<int> &linhas) const
{
    const int largura = tabela.maiorLinha;
    // For each column, the row where the span over it ends (past it), and its cell.
    QVector<int> ate(largura, 0);
    QVector<int> dona(largura, -1);
    int proxima = 0;
    for (int linha = 0; linha < tabela.linhas; ++linha) {
        const int celulas = tabela.celulasPorLinha.at(linha);
        int livres = int(
            std::count_if(ate.cbegin(), ate.cend(), [linha](int fim) { return fim <= linha; }));
        if (celulas == 0 || celulas > livres) {
            for (int coluna = 0; coluna < largura; ++coluna) {
                if (ate.at(coluna) <= linha)
                    continue;
                const int celula = dona.at(coluna);
                linhas[celula] = linha - m_celulas.at(celula).linha;
                ate[coluna] = linha;
            }
            livres = largura;
        }
        int coluna = 0;
        int fimLivre = 0;
        for (int k = 0; k < celulas; ++k) {
            const int celula = indices.at(proxima++);
            while (coluna < largura - 1 && ate.at(coluna) > linha)
                ++coluna;
            fimLivre = std::max(fimLivre, coluna);
            while (fimLivre < largura && ate.at(fimLivre) <= linha)
                ++fimLivre;
            // Enough free columns stay for the cells after it.
            const int largo = std::max(1, std::min({m_celulas.at(celula).colunas, fimLivre - coluna,
                                                    livres - (celulas - k - 1)}));
            const int alto = std::min(m_celulas.at(celula).linhas, tabela.linhas - linha);
            colunas[celula] = largo;
            linhas[celula] = alto;
            if (alto > 1) {
                std::fill(ate.begin() + coluna, ate.begin() + coluna + largo, linha + alto);
                std::fill(dona.begin() + coluna, dona.begin() + coluna + largo, celula);
            }
            livres -= largo;
            coluna += largo;
        }
    }
}

// The text with each cell's tag written, its spans as distribuir leaves them.
QString ReconstrucaoHtml::montar()
{
    m_pedacos.append(m_atual);
    QVector<QVector<int>> porTabela(m_tabelas.size());
    for (int i = 0; i < m_celulas.size(); ++i)
        porTabela[m_celulas.at(i).tabela].append(i);
    QVector<int> colunas(m_celulas.size(), 1);
    QVector<int> linhas(m_celulas.size(), 1);
    for (int tabela = 0; tabela < m_tabelas.size(); ++tabela)
        distribuir(m_tabelas.at(tabela), porTabela.at(tabela), colunas, linhas);
    for (int i = 0; i < m_celulas.size(); ++i) {
        const Celula &celula = m_celulas.at(i);
        QString &tag = m_pedacos[celula.pedaco];
        tag = celula.abertura;
        if (colunas.at(i) > 1)
            tag += QStringLiteral(" colspan=\"%1\"").arg(colunas.at(i));
        if (linhas.at(i) > 1)
            tag += QStringLiteral(" rowspan=\"%1\"").arg(linhas.at(i));
        tag += QLatin1Char('>');
    }
    int tamanho = 0;
    for (const QString &pedaco : qAsConst(m_pedacos))
        tamanho += pedaco.size();
    QString saida;
    saida.reserve(tamanho);
    for (const QString &pedaco : qAsConst(m_pedacos))
        saida += pedaco;
    return saida;
}
