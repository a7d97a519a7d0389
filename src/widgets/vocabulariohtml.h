#pragma once

#include <QString>
#include <QStringView>

// What rich text from outside is read as: the tags and attributes the client knows and how
// each takes part in a document, the style properties it lets through, the entities Qt's
// parser knows, and names, code points and entities read without allocating (a tag may carry
// a million attributes).
namespace vocabularioHtml {

constexpr char32_t ESPACO_ZERO = 0x200B;
constexpr char32_t RETICENCIAS = 0x2026;
constexpr char32_t SEPARADOR_LINHAS = 0x2028;
constexpr char32_t SEPARADOR_PARAGRAFOS = 0x2029;

// How a tag takes part in the document's structure.
enum class Tipo {
    Ignorado, // the tag goes, its text stays
    Bruto,    // the tag and its content go: style sheets, scripts, titles
    EmLinha,
    Vazio,  // an inline tag without content: a picture
    Quebra, // a line break
    Regua,  // a horizontal rule: a block without content
    Bloco,
    Lista,
    ItemLista,
    Tabela,
    Linha,
    Celula,
};

struct Marca
{
    const char *nome;
    Tipo tipo;
};

// What an attribute's value may be.
enum class Valor {
    Medida, // pixels or a percentage
    Espaco, // a table's border, spacing or padding
    TamanhoFonte,
    Inteiro,
    Palavra, // a colour, an alignment
    Texto,
    Endereco,
    Imagem,
    Estilo,
    Extensao, // colspan, rowspan: capped by the table
};

struct Atributo
{
    const char *nome;
    Valor valor;
};

// A known tag or attribute by its name in lower case; null for any other.
const Marca *marca(const char *nome);
const Atributo *atributo(const char *nome);

// A style property Qt's rich text understands and that costs nothing to lay out.
bool propriedadePermitida(const QString &nome);

// A name's characters, in lower case unless it is an entity's, in the buffer given; empty when
// too long to be a known one. No allocation: a tag may carry a million attributes.
constexpr int NOME_MAXIMO = 16;
const char *lerNome(QStringView fonte, int inicio, int fim, char (&nome)[NOME_MAXIMO + 1],
                    bool minusculas = true);

inline bool ehLetra(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

inline bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

inline bool ehAlfanumerico(QChar c)
{
    return ehLetra(c) || ehDigito(c);
}

void acrescentarCodigo(QString &saida, char32_t codigo);
// The code point at a position, and how many units it takes; a lone surrogate reads as an
// invalid code point.
char32_t lerCodigo(QStringView fonte, int pos, int *unidades);
// An entity at a position ('&'): its code point and where it ends, or false when the '&' is
// plain text. Names and numbers are read a few characters at most.
bool lerEntidade(QStringView fonte, int pos, char32_t *codigo, int *fim);
// An attribute's value with its entities decoded.
QString decodificar(QStringView valor);

} // namespace vocabularioHtml
