#pragma once

#include "widgets/escritorhtml.h"
#include "widgets/limitadorhtml.h"
#include "widgets/medidashtml.h"
#include "widgets/vocabulariohtml.h"

#include <QPair>
#include <QString>
#include <QStringView>
#include <QVector>

#include <cmath>
#include <initializer_list>

// The HTML rebuilt by limitadorHtml::html: tags read one by one, each kept, changed or dropped
// as the limits say, and the text written as Qt's reader will take it, so that what the limits
// count is what Qt makes of it (blocks, lines, tables and their slots).
class ReconstrucaoHtml
{
public:
    using Limites = limitadorHtml::Limites;

    ReconstrucaoHtml(QStringView fonte, const Limites &limites,
                     limitadorHtml::Imagens imagens = limitadorHtml::Imagens::Todas);

    QString resultado();

    // Whether text was left out past the characters.
    bool cortado() const { return m_escritor.esgotado(); }

private:
    using Marca = vocabularioHtml::Marca;
    using Tipo = vocabularioHtml::Tipo;
    using Atributo = vocabularioHtml::Atributo;
    using Atributos = QVector<QPair<const Atributo *, QString>>;
    using Contexto = medidasHtml::Contexto;

    struct Aberto
    {
        const Marca *marca;
        int tabela;          // for a table, a row or a cell: its table; -1 for a dropped table
        bool suprimido;      // a table past the nesting: its tags go, its text stays
        Contexto vigor;      // the font, white space and line height in force inside it
        bool fora = false;   // whether what opens inside it is in a table but in none of its cells
        bool filhos = false; // whether an element has opened straight inside it
        int celula = -1;     // the innermost open cell it is in, or is, by its index
        int alturaTexto = 0; // for a cell: the height its text and tables take (gastarTexto)
    };

    // How Qt's reader takes the element whose text it reads: a block's own text is in the
    // block it began; a list's own text begins one; inline elements' text and text after an
    // end (Qt keeps it in an element of no name) begin one only after the end of a block.
    enum class No { Bloco, Lista, EmLinha, Anonimo };

    struct Tabela
    {
        int linhas = 0;
        int maiorLinha = 0;
        QVector<int> celulasPorLinha;
        // Of each row, the height of its tallest cell's text so far.
        QVector<int> alturaLinhas;

        void novaLinha()
        {
            ++linhas;
            celulasPorLinha.append(0);
            alturaLinhas.append(0);
        }
    };
    struct Celula
    {
        int pedaco;
        int tabela;
        int linha;
        int colunas;
        int linhas;
        QString abertura;
    };

    // The reading (reconstrucaohtml.cpp).
    bool lerMarcacao();
    bool lerAtributos(int *pos, Atributos *atributos);
    bool pularConteudo(const Marca *marca);
    QString textoAtributos(const Marca *marca, const Atributos &atributos, Contexto *dentro);
    static int extensaoPedida(const Atributos &atributos, const char *nome);

    // Text and blocks (reconstrucaohtml_blocos.cpp).
    void acrescentarTexto(char32_t codigo);
    void escreverTexto(char32_t codigo);
    void primeiroTexto(char32_t codigo);
    bool cabeLinha(int altura);
    bool cabeCaractere(char32_t codigo);
    void medirLinhas(const Contexto &vigor);
    bool gastarTexto(int px);
    int crescimento(int px) const;
    void escreverLinhaPendente();
    void inicioDoNo();
    void decidirBloco();
    bool anonimoDescartado() const;
    void elementoLido(No no);
    void vazioLido();
    void fimLido(const Aberto &aberto);
    void separar();
    // A line that a block or a break begins spends the height, as tall as a line is where it
    // begins (medidasHtml::alturaLinha): two hundred lines of a 72 pt font are a box of
    // 24,000 px.
    void gastarLinha(int altura) { m_alturaRestante -= altura; }

    // Elements (reconstrucaohtml_elementos.cpp).
    void empilhar(Aberto aberto);
    Contexto contexto();
    Aberto aberto(const Marca *marca, int tabela, bool suprimido);
    // What a block costs where it opens, as a character does (EscritorHtml::setPeso).
    int custoBloco() const { return 1 << m_tabelasAbertas; }
    bool cabeElemento(bool bloco) const;
    bool cabeBloco(int blocos) const;
    int blocosDaAbertura(const Marca *marca, int tabela) const;
    void emitirAbertura(const Marca *marca, const Atributos &atributos, bool bloco, int tabela);
    void abrir(const Marca *marca, const Atributos &atributos);
    void abrirBloco(const Marca *marca, const Atributos &atributos);
    int listaDoTermo(const Marca *marca) const;
    void fecharIrmao(const Marca *marca, std::initializer_list<const char *> limites);
    void fecharParagrafo();
    void fechar(const Marca *marca);
    void fecharAte(int indice);
    void imagem(const Marca *marca, const Atributos &atributos);
    void imagemPropria(const Marca *marca, Atributos atributos);
    // A picture the text may not show, as its alternative text.
    void textoAlternativo(const Atributos &atributos);

    // Tables (reconstrucaohtml_tabelas.cpp).
    void abrirTabela(const Marca *marca, const Atributos &atributos);
    bool semCelulas(const Aberto &aberto) const;
    // In a table or a row but in none of its cells, whatever stands around it but a table
    // past the nesting: Qt drops text there, or moves it into a cell's run or a block of its
    // own, as the table goes; a picture into the text before the table or its last cell; a
    // block, a list or a break where the table ends. All of it goes.
    bool foraDasCelulas() const { return !m_pilha.isEmpty() && m_pilha.last().fora; }
    int tabelaAberta() const;
    int abertoSobre(int indiceTabela, Tipo tipo) const;
    void abrirLinha(const Marca *marca, const Atributos &atributos);
    void abrirCelula(const Marca *marca, const Atributos &atributos);
    void distribuir(const Tabela &tabela, const QVector<int> &indices, QVector<int> &colunas,
                    QVector<int> &linhas) const;
    QString montar();

    // The text up to the reading's limit, and its whole length.
    const QStringView m_fonte;
    const int m_tamanhoFonte;
    const Limites m_limites;
    const limitadorHtml::Imagens m_imagens;
    EscritorHtml m_escritor;
    int m_pos = 0;
    // Where the reading ends: each tag and attribute read brings it nearer.
    int m_fim;
    int m_elementosRestantes;
    int m_blocosRestantes;
    int m_imagensRestantes;
    int m_alturaRestante;
    int m_trocasRestantes;
    limitadorHtml::Direcao m_direcao = limitadorHtml::Direcao::Nenhuma;
    int m_tabelasAbertas = 0;
    // The height of the line a newline held back begins, or 0.
    int m_linhaPendente = 0;
    // Qt's reader, as far as it decides where blocks begin (escreverTexto).
    bool m_fimPendente = false;   // ends read since the last element or text
    bool m_fimFechaBloco = false; // whether, read together, they close a block
    bool m_fimNaoEmLinha = false; // whether one of them is of anything but an inline element
    bool m_blocoFechado = false;
    bool m_blocoVazio = true;
    No m_no = No::Bloco;
    bool m_noDecidido = false;
    bool m_blocoVazioNoInicio = true;
    int m_inicioDoNo = 0;
    int m_caracteresAnonimo = 0;
    bool m_anonimoBranco = true;
    bool m_anonimoAposBloco = false;
    QString m_atual;
    QVector<QString> m_pedacos;
    QVector<Aberto> m_pilha;
    QVector<Tabela> m_tabelas;
    QVector<Celula> m_celulas;
};
