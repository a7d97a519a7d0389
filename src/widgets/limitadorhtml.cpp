#include "widgets/limitadorhtml.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <QStringList>
#include <QVector>

namespace {

using Limites = limitadorHtml::Limites;

constexpr char32_t ESPACO_ZERO = 0x200B;
constexpr char32_t RETICENCIAS = 0x2026;
constexpr char32_t SEPARADOR_LINHAS = 0x2028;
constexpr char32_t SEPARADOR_PARAGRAFOS = 0x2029;
// A span larger than any table needs; the table's own cells cap it further.
constexpr int EXTENSAO_LIDA = 100000;
// Attribute values: a picture may be a "data:" URL of a megabyte; anything else is short.
constexpr int IMAGEM_MAXIMA = 1024 * 1024 / 3 * 4 + 256;
constexpr int ENDERECO_MAXIMO = 32 * 1024;
constexpr int TEXTO_ATRIBUTO_MAXIMO = 256;
constexpr int ESTILO_MAXIMO = 1024;
constexpr int DECLARACAO_MAXIMA = 64;
constexpr int MEDIDA_MAXIMA = limitadorHtml::MEDIDA_MAXIMA;

// The entities of HTML 4 and "apos", as Qt's parser knows them, sorted by name.
struct Entidade
{
    const char *nome;
    char32_t codigo;
};
// clang-format off
constexpr Entidade ENTIDADES[] = {
    {"AElig", 198}, {"Aacute", 193}, {"Acirc", 194}, {"Agrave", 192}, {"Alpha", 913},
    {"Aring", 197}, {"Atilde", 195}, {"Auml", 196}, {"Beta", 914}, {"Ccedil", 199}, {"Chi", 935},
    {"Dagger", 8225}, {"Delta", 916}, {"ETH", 208}, {"Eacute", 201}, {"Ecirc", 202},
    {"Egrave", 200}, {"Epsilon", 917}, {"Eta", 919}, {"Euml", 203}, {"Gamma", 915},
    {"Iacute", 205}, {"Icirc", 206}, {"Igrave", 204}, {"Iota", 921}, {"Iuml", 207}, {"Kappa", 922},
    {"Lambda", 923}, {"Mu", 924}, {"Ntilde", 209}, {"Nu", 925}, {"OElig", 338}, {"Oacute", 211},
    {"Ocirc", 212}, {"Ograve", 210}, {"Omega", 937}, {"Omicron", 927}, {"Oslash", 216},
    {"Otilde", 213}, {"Ouml", 214}, {"Phi", 934}, {"Pi", 928}, {"Prime", 8243}, {"Psi", 936},
    {"Rho", 929}, {"Scaron", 352}, {"Sigma", 931}, {"THORN", 222}, {"Tau", 932}, {"Theta", 920},
    {"Uacute", 218}, {"Ucirc", 219}, {"Ugrave", 217}, {"Upsilon", 933}, {"Uuml", 220}, {"Xi", 926},
    {"Yacute", 221}, {"Yuml", 376}, {"Zeta", 918}, {"aacute", 225}, {"acirc", 226}, {"acute", 180},
    {"aelig", 230}, {"agrave", 224}, {"alefsym", 8501}, {"alpha", 945}, {"amp", 38}, {"and", 8743},
    {"ang", 8736}, {"apos", 39}, {"aring", 229}, {"asymp", 8776}, {"atilde", 227}, {"auml", 228},
    {"bdquo", 8222}, {"beta", 946}, {"brvbar", 166}, {"bull", 8226}, {"cap", 8745},
    {"ccedil", 231}, {"cedil", 184}, {"cent", 162}, {"chi", 967}, {"circ", 710}, {"clubs", 9827},
    {"cong", 8773}, {"copy", 169}, {"crarr", 8629}, {"cup", 8746}, {"curren", 164}, {"dArr", 8659},
    {"dagger", 8224}, {"darr", 8595}, {"deg", 176}, {"delta", 948}, {"diams", 9830},
    {"divide", 247}, {"eacute", 233}, {"ecirc", 234}, {"egrave", 232}, {"empty", 8709},
    {"emsp", 8195}, {"ensp", 8194}, {"epsilon", 949}, {"equiv", 8801}, {"eta", 951}, {"eth", 240},
    {"euml", 235}, {"euro", 8364}, {"exist", 8707}, {"fnof", 402}, {"forall", 8704},
    {"frac12", 189}, {"frac14", 188}, {"frac34", 190}, {"frasl", 8260}, {"gamma", 947},
    {"ge", 8805}, {"gt", 62}, {"hArr", 8660}, {"harr", 8596}, {"hearts", 9829}, {"hellip", 8230},
    {"iacute", 237}, {"icirc", 238}, {"iexcl", 161}, {"igrave", 236}, {"image", 8465},
    {"infin", 8734}, {"int", 8747}, {"iota", 953}, {"iquest", 191}, {"isin", 8712}, {"iuml", 239},
    {"kappa", 954}, {"lArr", 8656}, {"lambda", 955}, {"lang", 9001}, {"laquo", 171},
    {"larr", 8592}, {"lceil", 8968}, {"ldquo", 8220}, {"le", 8804}, {"lfloor", 8970},
    {"lowast", 8727}, {"loz", 9674}, {"lrm", 8206}, {"lsaquo", 8249}, {"lsquo", 8216}, {"lt", 60},
    {"macr", 175}, {"mdash", 8212}, {"micro", 181}, {"middot", 183}, {"minus", 8722}, {"mu", 956},
    {"nabla", 8711}, {"nbsp", 160}, {"ndash", 8211}, {"ne", 8800}, {"ni", 8715}, {"not", 172},
    {"notin", 8713}, {"nsub", 8836}, {"ntilde", 241}, {"nu", 957}, {"oacute", 243}, {"ocirc", 244},
    {"oelig", 339}, {"ograve", 242}, {"oline", 8254}, {"omega", 969}, {"omicron", 959},
    {"oplus", 8853}, {"or", 8744}, {"ordf", 170}, {"ordm", 186}, {"oslash", 248}, {"otilde", 245},
    {"otimes", 8855}, {"ouml", 246}, {"para", 182}, {"part", 8706}, {"permil", 8240},
    {"perp", 8869}, {"phi", 966}, {"pi", 960}, {"piv", 982}, {"plusmn", 177}, {"pound", 163},
    {"prime", 8242}, {"prod", 8719}, {"prop", 8733}, {"psi", 968}, {"quot", 34}, {"rArr", 8658},
    {"radic", 8730}, {"rang", 9002}, {"raquo", 187}, {"rarr", 8594}, {"rceil", 8969},
    {"rdquo", 8221}, {"real", 8476}, {"reg", 174}, {"rfloor", 8971}, {"rho", 961}, {"rlm", 8207},
    {"rsaquo", 8250}, {"rsquo", 8217}, {"sbquo", 8218}, {"scaron", 353}, {"sdot", 8901},
    {"sect", 167}, {"shy", 173}, {"sigma", 963}, {"sigmaf", 962}, {"sim", 8764}, {"spades", 9824},
    {"sub", 8834}, {"sube", 8838}, {"sum", 8721}, {"sup", 8835}, {"sup1", 185}, {"sup2", 178},
    {"sup3", 179}, {"supe", 8839}, {"szlig", 223}, {"tau", 964}, {"there4", 8756}, {"theta", 952},
    {"thetasym", 977}, {"thinsp", 8201}, {"thorn", 254}, {"tilde", 732}, {"times", 215},
    {"trade", 8482}, {"uArr", 8657}, {"uacute", 250}, {"uarr", 8593}, {"ucirc", 251},
    {"ugrave", 249}, {"uml", 168}, {"upsih", 978}, {"upsilon", 965}, {"uuml", 252},
    {"weierp", 8472}, {"xi", 958}, {"yacute", 253}, {"yen", 165}, {"yuml", 255}, {"zeta", 950},
    {"zwj", 8205}, {"zwnj", 8204},
};
// clang-format on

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
constexpr Marca MARCAS[] = {
    {"a", Tipo::EmLinha},        {"abbr", Tipo::EmLinha}, {"acronym", Tipo::EmLinha},
    {"address", Tipo::EmLinha},  {"b", Tipo::EmLinha},    {"big", Tipo::EmLinha},
    {"blockquote", Tipo::Bloco}, {"br", Tipo::Quebra},    {"center", Tipo::Bloco},
    {"cite", Tipo::EmLinha},     {"code", Tipo::EmLinha}, {"dd", Tipo::Bloco},
    {"del", Tipo::EmLinha},      {"dfn", Tipo::EmLinha},  {"div", Tipo::Bloco},
    {"dl", Tipo::Bloco},         {"dt", Tipo::Bloco},     {"em", Tipo::EmLinha},
    {"font", Tipo::EmLinha},     {"h1", Tipo::Bloco},     {"h2", Tipo::Bloco},
    {"h3", Tipo::Bloco},         {"h4", Tipo::Bloco},     {"h5", Tipo::Bloco},
    {"h6", Tipo::Bloco},         {"hr", Tipo::Regua},     {"i", Tipo::EmLinha},
    {"iframe", Tipo::Bruto},     {"img", Tipo::Vazio},    {"ins", Tipo::EmLinha},
    {"kbd", Tipo::EmLinha},      {"li", Tipo::ItemLista}, {"noembed", Tipo::Bruto},
    {"noframes", Tipo::Bruto},   {"object", Tipo::Bruto}, {"ol", Tipo::Lista},
    {"p", Tipo::Bloco},          {"pre", Tipo::Bloco},    {"q", Tipo::EmLinha},
    {"s", Tipo::EmLinha},        {"samp", Tipo::EmLinha}, {"script", Tipo::Bruto},
    {"small", Tipo::EmLinha},    {"span", Tipo::EmLinha}, {"strike", Tipo::EmLinha},
    {"strong", Tipo::EmLinha},   {"style", Tipo::Bruto},  {"sub", Tipo::EmLinha},
    {"sup", Tipo::EmLinha},      {"table", Tipo::Tabela}, {"td", Tipo::Celula},
    {"textarea", Tipo::Bruto},   {"th", Tipo::Celula},    {"title", Tipo::Bruto},
    {"tr", Tipo::Linha},         {"tt", Tipo::EmLinha},   {"u", Tipo::EmLinha},
    {"ul", Tipo::Lista},         {"var", Tipo::EmLinha},  {"xmp", Tipo::Bruto},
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
constexpr Atributo ATRIBUTOS[] = {
    {"align", Valor::Palavra}, {"alt", Valor::Texto},          {"bgcolor", Valor::Palavra},
    {"border", Valor::Espaco}, {"cellpadding", Valor::Espaco}, {"cellspacing", Valor::Espaco},
    {"color", Valor::Palavra}, {"colspan", Valor::Extensao},   {"dir", Valor::Palavra},
    {"face", Valor::Texto},    {"height", Valor::Medida},      {"href", Valor::Endereco},
    {"name", Valor::Texto},    {"rowspan", Valor::Extensao},   {"size", Valor::TamanhoFonte},
    {"src", Valor::Imagem},    {"start", Valor::Inteiro},      {"style", Valor::Estilo},
    {"type", Valor::Palavra},  {"valign", Valor::Palavra},     {"width", Valor::Medida},
};

// Style properties Qt's rich text understands and that cost nothing to lay out, besides
// "border-*". No property that names a picture or keeps a line from breaking.
constexpr const char *PROPRIEDADES[] = {
    "background-color",
    "color",
    "font-family",
    "font-size",
    "font-style",
    "font-weight",
    "height",
    "line-height",
    "list-style-type",
    "margin",
    "margin-bottom",
    "margin-left",
    "margin-right",
    "margin-top",
    "min-height",
    "min-width",
    "padding",
    "padding-bottom",
    "padding-left",
    "padding-right",
    "padding-top",
    "page-break-after",
    "page-break-before",
    "text-align",
    "text-decoration",
    "text-indent",
    "vertical-align",
    "white-space",
    "width",
};

template <typename T, std::size_t N>
const T *procurar(const T (&tabela)[N], const char *nome)
{
    const auto *fim = tabela + N;
    const auto *achado = std::lower_bound(tabela, fim, nome, [](const T &item, const char *n) {
        return std::strcmp(item.nome, n) < 0;
    });
    return achado != fim && std::strcmp(nome, achado->nome) == 0 ? achado : nullptr;
}

// A name's characters, in lower case unless it is an entity's, in the buffer given; empty when
// too long to be a known one. No allocation: a tag may carry a million attributes.
constexpr int NOME_MAXIMO = 16;
const char *lerNome(QStringView fonte, int inicio, int fim, char (&nome)[NOME_MAXIMO + 1],
                    bool minusculas = true)
{
    if (fim - inicio > NOME_MAXIMO)
        return "";
    int tamanho = 0;
    for (int i = inicio; i < fim; ++i) {
        const char16_t c = fonte.at(i).unicode();
        nome[tamanho++] = c < 0x80 ? char(minusculas && c >= 'A' && c <= 'Z' ? c | 0x20 : c) : '?';
    }
    nome[tamanho] = '\0';
    return nome;
}

bool propriedadePermitida(const QString &nome)
{
    if (nome.startsWith(QLatin1String("border")))
        return nome.size() <= 32;
    return std::any_of(std::begin(PROPRIEDADES), std::end(PROPRIEDADES),
                       [&nome](const char *p) { return nome == QLatin1String(p); });
}

bool ehLetra(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool ehAlfanumerico(QChar c)
{
    return ehLetra(c) || ehDigito(c);
}

// A digit's value, or -1.
int valorDigito(QChar c, bool hexa)
{
    if (ehDigito(c))
        return c.unicode() - '0';
    if (!hexa)
        return -1;
    const char16_t minuscula = c.unicode() | 0x20;
    return minuscula >= 'a' && minuscula <= 'f' ? minuscula - 'a' + 10 : -1;
}

void acrescentarCodigo(QString &saida, char32_t codigo)
{
    if (QChar::requiresSurrogates(codigo)) {
        saida.append(QChar(QChar::highSurrogate(codigo)));
        saida.append(QChar(QChar::lowSurrogate(codigo)));
    } else {
        saida.append(QChar(char16_t(codigo)));
    }
}

// The code point at a position, and how many units it takes; a lone surrogate reads as an
// invalid code point.
char32_t lerCodigo(QStringView fonte, int pos, int *unidades)
{
    const QChar c = fonte.at(pos);
    *unidades = 1;
    if (c.isHighSurrogate() && pos + 1 < fonte.size() && fonte.at(pos + 1).isLowSurrogate()) {
        *unidades = 2;
        return QChar::surrogateToUcs4(c, fonte.at(pos + 1));
    }
    return c.isSurrogate() ? 0xFFFF : c.unicode();
}

// An entity at a position ('&'): its code point and where it ends, or false when the '&' is
// plain text. Names and numbers are read a few characters at most.
bool lerEntidade(QStringView fonte, int pos, char32_t *codigo, int *fim)
{
    int i = pos + 1;
    const int n = int(fonte.size());
    if (i < n && fonte.at(i) == QLatin1Char('#')) {
        ++i;
        const bool hexa
            = i < n && (fonte.at(i) == QLatin1Char('x') || fonte.at(i) == QLatin1Char('X'));
        if (hexa)
            ++i;
        const int inicio = i;
        quint32 valor = 0;
        // Eight digits at most: past them the value is no code point anyway.
        for (int digito; i < n && i - inicio < 8 && (digito = valorDigito(fonte.at(i), hexa)) >= 0;
             ++i)
            valor = valor * (hexa ? 16 : 10) + quint32(digito);
        if (i == inicio)
            return false;
        if (i < n && fonte.at(i) == QLatin1Char(';'))
            ++i;
        *codigo = valor <= 0x10FFFF ? valor : 0xFFFD;
        *fim = i;
        return true;
    }
    const int inicio = i;
    while (i < n && i - inicio < 10 && ehAlfanumerico(fonte.at(i)))
        ++i;
    if (i == inicio || i >= n || fonte.at(i) != QLatin1Char(';'))
        return false;
    char nome[NOME_MAXIMO + 1];
    const Entidade *entidade = procurar(ENTIDADES, lerNome(fonte, inicio, i, nome, false));
    if (!entidade)
        return false;
    *codigo = entidade->codigo;
    *fim = i + 1;
    return true;
}

// An attribute's value with its entities decoded.
QString decodificar(QStringView valor)
{
    QString saida;
    saida.reserve(int(valor.size()));
    for (int i = 0; i < valor.size();) {
        char32_t codigo;
        int fim;
        if (valor.at(i) == QLatin1Char('&') && lerEntidade(valor, i, &codigo, &fim)) {
            acrescentarCodigo(saida, codigo);
            i = fim;
        } else {
            saida.append(valor.at(i++));
        }
    }
    return saida;
}

bool valorDeEstiloPermitido(const QString &valor)
{
    if (valor.isEmpty() || valor.size() > DECLARACAO_MAXIMA)
        return false;
    const bool cor = valor.startsWith(QLatin1String("rgb"), Qt::CaseInsensitive);
    return std::all_of(valor.cbegin(), valor.cend(), [cor](QChar c) {
        return ehAlfanumerico(c) || QStringLiteral(" #%.,-_'\"!").contains(c)
               || (cor && (c == QLatin1Char('(') || c == QLatin1Char(')')));
    });
}

// The font a document starts with, in pixels: larger than any desktop's default, so that a
// length in its units is never undercounted.
constexpr int FONTE_BASE = 16;
// Qt measures an 'em' by the font's line height, a little more than its size.
constexpr double LINHA_POR_FONTE = 1.25;

// What a style or an attribute may spend, and the font and white space it leaves in force.
struct Contexto
{
    int fonte;     // pixels
    bool preserva; // newlines are kept, and each makes a block
    int *alturaRestante;
};

// A length's value in pixels, from its number and unit with the font in force; false when it
// is no number or has a unit Qt would read as something else. A percentage stays a number.
bool pixels(const QString &token, int fonte, double *px, bool *percentual)
{
    int i = 0;
    const int n = token.size();
    bool negativo = false;
    if (i < n && (token.at(i) == QLatin1Char('+') || token.at(i) == QLatin1Char('-')))
        negativo = token.at(i++) == QLatin1Char('-');
    double numero = 0;
    bool digitos = false;
    for (; i < n && ehDigito(token.at(i)); ++i, digitos = true)
        numero = std::min(numero * 10 + token.at(i).digitValue(), 1e9);
    if (i < n && token.at(i) == QLatin1Char('.')) {
        double escala = 0.1;
        for (++i; i < n && ehDigito(token.at(i)); ++i, escala /= 10, digitos = true)
            numero += token.at(i).digitValue() * escala;
    }
    if (!digitos)
        return false;
    const QString unidade = token.mid(i).toLower();
    struct Unidade
    {
        const char *nome;
        double fator;
    };
    const Unidade unidades[] = {
        {"", 1},
        {"px", 1},
        {"pt", 4.0 / 3},
        {"pc", 16},
        {"in", 96},
        {"cm", 96 / 2.54},
        {"mm", 9.6 / 2.54},
        {"em", fonte * LINHA_POR_FONTE},
        {"ex", double(fonte)},
        {"rem", FONTE_BASE * LINHA_POR_FONTE},
        {"%", 1},
    };
    const auto *achada
        = std::find_if(std::begin(unidades), std::end(unidades),
                       [&unidade](const Unidade &u) { return unidade == QLatin1String(u.nome); });
    if (achada == std::end(unidades))
        return false;
    *percentual = unidade == QLatin1String("%");
    *px = (negativo ? -numero : numero) * achada->fator;
    return true;
}

// Which way a property's lengths go: vertical ones spend the document's height.
enum class Eixo { Nenhum, Horizontal, Vertical, Fonte, Linha };

Eixo eixo(const QString &nome)
{
    if (nome == QLatin1String("font-size"))
        return Eixo::Fonte;
    if (nome == QLatin1String("line-height"))
        return Eixo::Linha;
    for (const char *horizontal : {"margin-left", "margin-right", "padding-left", "padding-right",
                                   "width", "min-width", "text-indent"}) {
        if (nome == QLatin1String(horizontal))
            return Eixo::Horizontal;
    }
    // Shorthands and borders count whole, as if all their lengths were vertical.
    for (const char *vertical : {"margin", "margin-top", "margin-bottom", "padding", "padding-top",
                                 "padding-bottom", "height", "min-height"}) {
        if (nome == QLatin1String(vertical))
            return Eixo::Vertical;
    }
    return nome.startsWith(QLatin1String("border")) ? Eixo::Vertical : Eixo::Nenhum;
}

// The font's size in pixels of a named size (CSS's and <font size>'s), or 0.
int fonteNomeada(const QString &nome, int pai)
{
    struct Nome
    {
        const char *nome;
        int pixels;
    };
    const Nome nomes[] = {{"xx-small", 9}, {"x-small", 10}, {"small", 13},   {"medium", 16},
                          {"large", 18},   {"x-large", 24}, {"xx-large", 32}};
    for (const Nome &n : nomes) {
        if (nome == QLatin1String(n.nome))
            return n.pixels;
    }
    if (nome == QLatin1String("larger"))
        return std::min(limitadorHtml::FONTE_MAXIMA_PX, pai * 6 / 5 + 1);
    if (nome == QLatin1String("smaller"))
        return pai;
    return 0;
}

// A font-size declaration's value within the largest font, and the font it sets; empty to drop
// it. Sizes in px and pt stay as written; relative ones become pixels of the font they
// measure.
QString tamanhoFonte(const QString &conteudo, int *fonte)
{
    const QString valor = conteudo.toLower();
    if (const int nomeada = fonteNomeada(valor, *fonte)) {
        *fonte = nomeada;
        return valor;
    }
    double px = 0;
    bool percentual = false;
    if (!pixels(valor, *fonte, &px, &percentual) || px < 0)
        return QString();
    if (percentual)
        px = px * *fonte / 100;
    else if (valor.endsWith(QLatin1String("em")) && !valor.endsWith(QLatin1String("rem")))
        px /= LINHA_POR_FONTE; // an em of a font is the parent's size, not its line
    const bool absoluto
        = valor.endsWith(QLatin1String("px")) || valor.endsWith(QLatin1String("pt"));
    if (absoluto && px <= limitadorHtml::FONTE_MAXIMA_PX) {
        *fonte = std::max(1, int(std::ceil(px)));
        return valor;
    }
    *fonte = std::max(1, std::min(limitadorHtml::FONTE_MAXIMA_PX, int(std::ceil(px))));
    return QString::number(*fonte) + QStringLiteral("px");
}

// A length in pixels within the largest length and, when vertical, within the height left,
// which it spends.
int limitarPixels(double px, int maximo, int *alturaRestante)
{
    const int limite = alturaRestante ? std::min(maximo, *alturaRestante) : maximo;
    const int valor = int(std::min<double>(std::ceil(std::abs(px)), limite));
    if (alturaRestante)
        *alturaRestante -= valor;
    return px < 0 ? -valor : valor;
}

// A declaration's lengths in pixels, each within its maximum; empty when one has a unit Qt
// would read otherwise. Words ("solid", "auto"), colours and what is inside parentheses stay.
QString comprimentos(const QString &conteudo, Eixo eixoDaPropriedade, const Contexto &contexto)
{
    const bool vertical = eixoDaPropriedade == Eixo::Vertical;
    const bool linha = eixoDaPropriedade == Eixo::Linha;
    // A line is as tall as two of its font's lines at most.
    const int maximo
        = linha ? int(2 * contexto.fonte * LINHA_POR_FONTE) + 1 : limitadorHtml::MEDIDA_MAXIMA;
    QStringList saida;
    int parenteses = 0;
    const QStringList tokens = conteudo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        const bool numero = ehDigito(token.at(0))
                            || (token.size() > 1 && QStringLiteral("+-.").contains(token.at(0))
                                && (ehDigito(token.at(1)) || token.at(1) == QLatin1Char('.')));
        if (parenteses > 0 || !numero) {
            parenteses += token.count(QLatin1Char('(')) - token.count(QLatin1Char(')'));
            saida.append(token);
            continue;
        }
        double px = 0;
        bool percentual = false;
        if (!pixels(token, contexto.fonte, &px, &percentual))
            return QString();
        if (percentual && (eixoDaPropriedade == Eixo::Horizontal || linha)) {
            saida.append(QString::number(int(std::min<double>(std::abs(px), linha ? 200 : 100)))
                         + QLatin1Char('%'));
            continue;
        }
        saida.append(
            QString::number(limitarPixels(px, maximo, vertical ? contexto.alturaRestante : nullptr))
            + QStringLiteral("px"));
    }
    return saida.join(QLatin1Char(' '));
}

// A style attribute's declarations that the client keeps: known properties with short, plain
// values; lengths in pixels of the font in force, capped, the vertical ones spending the
// document's height; no line that cannot break. The font size comes first: the element's
// other lengths in 'em' are of its own font.
QString estilo(const QString &valor, Contexto *contexto)
{
    if (valor.size() > ESTILO_MAXIMO)
        return QString();
    QVector<QPair<QString, QString>> mantidas;
    const QStringList declaracoes = valor.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &declaracao : declaracoes) {
        const int doisPontos = declaracao.indexOf(QLatin1Char(':'));
        if (doisPontos < 0)
            continue;
        const QString nome = declaracao.left(doisPontos).trimmed().toLower();
        const QString conteudo = declaracao.mid(doisPontos + 1).trimmed();
        if (!propriedadePermitida(nome) || !valorDeEstiloPermitido(conteudo))
            continue;
        if (nome == QLatin1String("white-space")) {
            const QString modo = conteudo.toLower();
            if (modo == QLatin1String("normal"))
                contexto->preserva = false;
            else if (modo == QLatin1String("pre-wrap") || modo == QLatin1String("pre-line"))
                contexto->preserva = true;
            else
                continue;
        }
        if (nome == QLatin1String("font-size"))
            mantidas.prepend({nome, conteudo});
        else
            mantidas.append({nome, conteudo});
    }
    QString saida;
    for (const auto &declaracao : qAsConst(mantidas)) {
        const Eixo qual = eixo(declaracao.first);
        const QString conteudo = qual == Eixo::Nenhum ? declaracao.second
                                 : qual == Eixo::Fonte
                                     ? tamanhoFonte(declaracao.second, &contexto->fonte)
                                     : comprimentos(declaracao.second, qual, *contexto);
        if (!conteudo.isEmpty())
            saida += declaracao.first + QLatin1Char(':') + conteudo + QLatin1Char(';');
    }
    return saida;
}

// A number at the start of a value ("120", "50%", "+2"), within the maximum; empty when
// there is none.
QString medida(const QString &valor, int maximo, bool percentual, bool sinal)
{
    const QString v = valor.trimmed();
    int i = 0;
    QString prefixo;
    if (sinal && i < v.size() && (v.at(i) == QLatin1Char('+') || v.at(i) == QLatin1Char('-')))
        prefixo = v.at(i++);
    qint64 numero = 0;
    const int inicio = i;
    while (i < v.size() && ehDigito(v.at(i))) {
        numero = std::min<qint64>(numero * 10 + v.at(i).digitValue(), qint64(maximo) + 1);
        ++i;
    }
    if (i == inicio)
        return QString();
    if (percentual && i < v.size() && v.at(i) == QLatin1Char('%'))
        return QString::number(std::min<qint64>(numero, 100)) + QLatin1Char('%');
    return prefixo + QString::number(std::min<qint64>(numero, maximo));
}

int extensao(const QString &valor)
{
    const QString numero = medida(valor, EXTENSAO_LIDA, false, false);
    return numero.isEmpty() ? 1 : std::max(1, numero.toInt());
}

// The value the client keeps for an attribute, or empty to drop it.
QString valorPermitido(Valor tipo, const QString &bruto)
{
    switch (tipo) {
    case Valor::Medida:
        return medida(bruto, MEDIDA_MAXIMA, true, false);
    case Valor::Espaco:
        return medida(bruto, 16, false, false);
    case Valor::TamanhoFonte:
        return medida(bruto, 7, false, true);
    case Valor::Inteiro:
        return medida(bruto, EXTENSAO_LIDA, false, false);
    case Valor::Palavra: {
        const QString v = bruto.trimmed();
        const bool simples = v.size() <= 32 && std::all_of(v.cbegin(), v.cend(), [](QChar c) {
                                 return ehAlfanumerico(c) || c == QLatin1Char('#')
                                        || c == QLatin1Char('-') || c == QLatin1Char('_');
                             });
        return simples ? v : QString();
    }
    case Valor::Texto:
        return bruto.left(TEXTO_ATRIBUTO_MAXIMO);
    case Valor::Endereco:
        return bruto.size() <= ENDERECO_MAXIMO ? bruto.trimmed() : QString();
    case Valor::Imagem:
        return bruto.size() <= IMAGEM_MAXIMA ? bruto.trimmed() : QString();
    case Valor::Estilo:
    case Valor::Extensao:
        break;
    }
    return QString();
}

// The font inside an element whose own size is relative to its parent's.
int fonteDaMarca(const Marca *marca, int pai)
{
    struct Escala
    {
        const char *nome;
        double fator;
    };
    const Escala escalas[] = {{"big", 1.2}, {"h1", 2}, {"h2", 1.5}, {"h3", 1.17}};
    for (const Escala &escala : escalas) {
        if (std::strcmp(marca->nome, escala.nome) == 0)
            return std::min(limitadorHtml::FONTE_MAXIMA_PX, int(std::ceil(pai * escala.fator)));
    }
    return pai;
}

// The font of a <font size>: 1 to 7, or relative to 3.
int fonteDeTamanho(const QString &valor)
{
    constexpr int PIXELS[] = {10, 13, 16, 18, 24, 32, 48};
    const bool relativo = valor.startsWith(QLatin1Char('+')) || valor.startsWith(QLatin1Char('-'));
    const int tamanho = std::max(1, std::min(7, (relativo ? 3 : 0) + valor.toInt()));
    return PIXELS[tamanho - 1];
}

// The characters of text laid out: each counts against the limit; a run without a break
// opportunity gets one every so many characters, and a character keeps a few combining marks.
class Escritor
{
public:
    Escritor(int caracteres, bool html)
        : m_restantes(std::max(0, caracteres))
        , m_html(html)
    {}

    bool esgotado() const { return m_esgotado; }
    // What a character costs: inside nested tables, Qt lays it out once for each pass of each
    // table around it.
    void setPeso(int peso) { m_peso = peso; }
    // Where a line may break anyway: a block's start, a line break.
    void quebra()
    {
        m_corrida = 0;
        m_desdeMarca = 0;
        m_marcas = 0;
        m_brancosDescartaveis = false;
    }

    // Where an element's text begins: Qt may begin a block there once it has read the text.
    void marcar() { m_desdeMarca = 0; }
    // A block begun at the mark: its run is what was written since.
    void blocoNaMarca()
    {
        m_corrida = m_desdeMarca;
        m_brancosDescartaveis = false;
    }

    // Qt may drop the blanks that come next (after the end of a block, where a list opens):
    // until other text comes, they break no run.
    void descartarBrancos() { m_brancosDescartaveis = true; }

    // Whether acrescentar would write the character, or the ellipsis of a cut for it.
    bool escreveria(char32_t codigo) const
    {
        return !m_esgotado && permitido(codigo)
               && !(m_marcas >= limitadorHtml::MARCAS_POR_CARACTERE && QChar::isMark(codigo));
    }

    // Whether the character was written.
    bool acrescentar(char32_t codigo, QString &saida)
    {
        if (m_esgotado || !permitido(codigo))
            return false;
        if (m_restantes < m_peso) {
            cortar(saida);
            return false;
        }
        const bool quebraAqui = limitadorHtml::quebraLinha(codigo);
        const auto categoria = QChar::category(codigo);
        if (categoria == QChar::Mark_NonSpacing || categoria == QChar::Mark_SpacingCombining
            || categoria == QChar::Mark_Enclosing) {
            if (m_marcas >= limitadorHtml::MARCAS_POR_CARACTERE)
                return false;
            ++m_marcas;
        } else if (quebraAqui) {
            if (!m_brancosDescartaveis)
                quebra();
        } else {
            m_brancosDescartaveis = false;
            if (m_corrida >= limitadorHtml::CORRIDA_MAXIMA) {
                acrescentarCodigo(saida, ESPACO_ZERO);
                m_corrida = 0;
                m_desdeMarca = 0;
            }
            ++m_corrida;
            ++m_desdeMarca;
            m_marcas = 0;
        }
        m_restantes -= m_peso;
        escrever(codigo, saida);
        return true;
    }

    // An inline object (a picture): one character of the run it stands in, as Qt lays it out.
    void objeto(QString &saida)
    {
        m_brancosDescartaveis = false;
        if (m_corrida >= limitadorHtml::CORRIDA_MAXIMA) {
            acrescentarCodigo(saida, ESPACO_ZERO);
            m_corrida = 0;
            m_desdeMarca = 0;
        }
        ++m_corrida;
        ++m_desdeMarca;
    }

    // Ends the text here, with an ellipsis that says so.
    void cortar(QString &saida)
    {
        if (m_esgotado)
            return;
        if (m_corrida >= limitadorHtml::CORRIDA_MAXIMA)
            acrescentarCodigo(saida, ESPACO_ZERO);
        acrescentarCodigo(saida, RETICENCIAS);
        m_esgotado = true;
    }

private:
    static bool permitido(char32_t codigo)
    {
        if (codigo < 0x20)
            return codigo == '\t' || codigo == '\n' || codigo == '\r';
        return codigo != 0x7F && !(codigo >= 0xD800 && codigo <= 0xDFFF) && codigo != 0xFFFE
               && codigo != 0xFFFF && codigo <= 0x10FFFF;
    }

    void escrever(char32_t codigo, QString &saida) const
    {
        if (m_html && codigo == '&')
            saida += QLatin1String("&amp;");
        else if (m_html && codigo == '<')
            saida += QLatin1String("&lt;");
        else if (m_html && codigo == '>')
            saida += QLatin1String("&gt;");
        else
            acrescentarCodigo(saida, codigo);
    }

    int m_restantes;
    int m_peso = 1;
    int m_corrida = 0;
    int m_marcas = 0;
    // The run written since the mark.
    int m_desdeMarca = 0;
    bool m_brancosDescartaveis = false;
    bool m_html;
    bool m_esgotado = false;
};

// The HTML rebuilt: tags read one by one, each kept, changed or dropped as the limits say.
class Reconstrucao
{
public:
    Reconstrucao(QStringView fonte, const Limites &limites)
        : m_fonte(fonte.left(std::max(0, limites.leitura)))
        , m_tamanhoFonte(int(fonte.size()))
        , m_limites(limites)
        , m_escritor(limites.caracteres, true)
        , m_fim(limites.leitura)
        , m_elementosRestantes(limites.blocos * limitadorHtml::ELEMENTOS_POR_BLOCO)
        , m_blocosRestantes(limites.blocos)
        , m_imagensRestantes(limites.imagens)
        , m_alturaRestante(limites.altura)
        , m_trocasRestantes(limites.trocasDirecao)
    {}

    QString resultado()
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
        const bool lidoInteiro
            = semFim ? m_fonte.size() == m_tamanhoFonte : m_pos >= m_tamanhoFonte;
        if (!lidoInteiro) {
            escreverLinhaPendente();
            m_escritor.cortar(m_atual);
        }
        fecharAte(0);
        escreverLinhaPendente();
        return montar();
    }

    // Whether text was left out past the characters.
    bool cortado() const { return m_escritor.esgotado(); }

private:
    struct Aberto
    {
        const Marca *marca;
        int tabela;          // for a table, a row or a cell: its table; -1 for a dropped table
        bool suprimido;      // a table past the nesting: its tags go, its text stays
        int fonte;           // the font in force inside it, in pixels
        bool preserva;       // whether its newlines are kept, each a block
        bool fora = false;   // whether what opens inside it is in a table but in none of its cells
        bool filhos = false; // whether an element has opened straight inside it
    };

    // How Qt's reader takes the element whose text it reads: a block's own text is in the
    // block it began; a list's own text begins one; inline elements' text and text after an
    // end (Qt keeps it in an element of no name) begin one only after the end of a block.
    enum class No { Bloco, Lista, EmLinha, Anonimo };

    // Puts an element on the stack with what foraDasCelulas() asks, so that the question costs
    // nothing per character.
    void empilhar(Aberto aberto)
    {
        const Tipo tipo = aberto.marca->tipo;
        const bool abaixo = !m_pilha.isEmpty() && m_pilha.last().fora;
        aberto.fora = aberto.suprimido                              ? abaixo
                      : tipo == Tipo::Tabela || tipo == Tipo::Linha ? true
                      : tipo == Tipo::Celula                        ? false
                                                                    : abaixo;
        m_pilha.append(aberto);
    }

    // What is in force where the next element opens.
    Contexto contexto()
    {
        if (m_pilha.isEmpty())
            return {FONTE_BASE, false, &m_alturaRestante};
        return {m_pilha.last().fonte, m_pilha.last().preserva, &m_alturaRestante};
    }

    Aberto aberto(const Marca *marca, int tabela, bool suprimido)
    {
        const Contexto atual = contexto();
        return {marca, tabela, suprimido, atual.fonte, atual.preserva};
    }

    // A character of text, with the blocks, lines and changes of direction Qt makes of it.
    void acrescentarTexto(char32_t codigo)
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
            m_fonteLinhaPendente = contexto().fonte;
            return;
        }
        if (codigo == SEPARADOR_PARAGRAFOS) {
            if (!cabeLinha(contexto().fonte))
                codigo = ' ';
        } else if (codigo == SEPARADOR_LINHAS) {
            if (m_elementosRestantes > 0 && m_alturaRestante > 0) {
                --m_elementosRestantes;
                gastarLinha(contexto().fonte);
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
        // Most text goes on where its element's did, with nothing for Qt's reader to judge.
        if (m_noDecidido && !m_fimPendente && m_fonteLinhaPendente == 0)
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
    void escreverTexto(char32_t codigo)
    {
        if (m_fonteLinhaPendente != 0)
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
    void primeiroTexto(char32_t codigo)
    {
        if (QChar::isSpace(codigo) && codigo != SEPARADOR_LINHAS) {
            ++m_caracteresAnonimo;
            return;
        }
        m_anonimoBranco = false;
        decidirBloco();
    }

    // A block for a line, when one is left, spent.
    bool cabeLinha(int fonte)
    {
        if (m_blocosRestantes < custoBloco() || m_alturaRestante <= 0)
            return false;
        m_blocosRestantes -= custoBloco();
        gastarLinha(fonte);
        return true;
    }

    // The newline held back (acrescentarTexto), where something but a block's end follows it.
    void escreverLinhaPendente()
    {
        if (m_fonteLinhaPendente == 0)
            return;
        const int fonte = std::exchange(m_fonteLinhaPendente, 0);
        escreverTexto(cabeLinha(fonte) ? '\n' : ' ');
    }

    // Where the text of an element, or the text after ends, begins.
    void inicioDoNo()
    {
        m_noDecidido = false;
        m_blocoVazioNoInicio = m_blocoVazio;
        m_inicioDoNo = m_atual.size();
        m_escritor.marcar();
    }

    // The first text of an element or after ends that is not blank: Qt judges whether a
    // block begins where that text began, blanks before it included.
    void decidirBloco()
    {
        m_noDecidido = true;
        if (m_no == No::Lista) {
            m_escritor.blocoNaMarca();
            m_blocoFechado = false;
            return;
        }
        if (m_no == No::Bloco || !m_blocoFechado || m_blocoVazioNoInicio)
            return;
        if (cabeLinha(contexto().fonte)) {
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
    bool anonimoDescartado() const
    {
        return m_no == No::Anonimo && !m_fimPendente && m_caracteresAnonimo == 1 && m_anonimoBranco
               && m_anonimoAposBloco;
    }

    // An element Qt reads, with the ends read before it.
    void elementoLido(No no)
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
    void vazioLido()
    {
        m_fimPendente = true;
        m_fimFechaBloco = false;
        m_fimNaoEmLinha = false;
    }

    // An element's end, as Qt judges it where it reads the run of ends it belongs to.
    void fimLido(const Aberto &aberto)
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
    struct Tabela
    {
        int linhas = 0;
        int maiorLinha = 0;
        QVector<int> celulasPorLinha;

        void novaLinha()
        {
            ++linhas;
            celulasPorLinha.append(0);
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

    // Reads a tag, comment or declaration at '<'; false when it never ends.
    bool lerMarcacao()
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
        if (inicioNome >= n || !ehLetra(m_fonte.at(inicioNome))) {
            acrescentarTexto('<');
            ++m_pos;
            return true;
        }
        int i = inicioNome;
        while (i < n && ehAlfanumerico(m_fonte.at(i)))
            ++i;
        char nome[NOME_MAXIMO + 1];
        const Marca *marca = procurar(MARCAS, lerNome(m_fonte, inicioNome, i, nome));
        if (fechamento) {
            const int fim = int(m_fonte.indexOf(QLatin1Char('>'), i));
            if (fim < 0)
                return false;
            m_pos = fim + 1;
            if (marca)
                fechar(marca);
            return true;
        }
        QVector<QPair<const Atributo *, QString>> atributos;
        if (!lerAtributos(&i, &atributos))
            return false;
        m_pos = i;
        if (!marca)
            return true;
        if (marca->tipo == Tipo::Bruto)
            return pularConteudo(marca);
        abrir(marca, atributos);
        return true;
    }

    // Reads the attributes up to the tag's '>' and keeps the known ones, the first of each
    // name; false when the tag never ends.
    bool lerAtributos(int *pos, QVector<QPair<const Atributo *, QString>> *atributos)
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
            m_fim -= limitadorHtml::CUSTO_ATRIBUTO;
            const int inicioNome = i;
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
            const Atributo *atributo = procurar(ATRIBUTOS, nome);
            const bool repetido
                = std::any_of(atributos->cbegin(), atributos->cend(),
                              [atributo](const auto &a) { return a.first == atributo; });
            if (atributo && !repetido && fimValor - inicioValor <= IMAGEM_MAXIMA)
                atributos->append(
                    {atributo, decodificar(m_fonte.mid(inicioValor, fimValor - inicioValor))});
        }
    }

    // Skips a style sheet's, script's or title's content and its end tag.
    bool pularConteudo(const Marca *marca)
    {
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
    QString textoAtributos(const Marca *marca,
                           const QVector<QPair<const Atributo *, QString>> &atributos,
                           Contexto *dentro)
    {
        *dentro = contexto();
        dentro->fonte = fonteDaMarca(marca, dentro->fonte);
        // A <pre> of Qt never wraps its lines: here it wraps them, as 'pre-wrap' does, so that
        // no line of it is longer than the page.
        const bool pre = std::strcmp(marca->nome, "pre") == 0;
        dentro->preserva = dentro->preserva || pre;
        bool comEstilo = false;
        QString saida;
        for (const auto &atributo : atributos) {
            const Valor tipo = atributo.first->valor;
            if (tipo == Valor::Extensao)
                continue;
            QString valor = tipo == Valor::Estilo ? estilo(atributo.second, dentro)
                                                  : valorPermitido(tipo, atributo.second);
            if (tipo == Valor::Estilo && pre) {
                valor.prepend(QStringLiteral("white-space:pre-wrap;"));
                comEstilo = true;
            }
            if (valor.isEmpty())
                continue;
            if (tipo == Valor::TamanhoFonte)
                dentro->fonte = fonteDeTamanho(valor);
            if (std::strcmp(atributo.first->nome, "height") == 0
                && !valor.endsWith(QLatin1Char('%')))
                valor = QString::number(
                    limitarPixels(valor.toInt(), MEDIDA_MAXIMA, &m_alturaRestante));
            saida += QLatin1Char(' ') + QLatin1String(atributo.first->nome) + QStringLiteral("=\"")
                     + valor.toHtmlEscaped() + QLatin1Char('"');
        }
        if (pre && !comEstilo)
            saida += QStringLiteral(" style=\"white-space:pre-wrap;\"");
        return saida;
    }

    static int extensaoPedida(const QVector<QPair<const Atributo *, QString>> &atributos,
                              const char *nome)
    {
        for (const auto &atributo : atributos) {
            if (std::strcmp(atributo.first->nome, nome) == 0)
                return extensao(atributo.second);
        }
        return 1;
    }

    // What a block costs where it opens, as a character does (Escritor::setPeso).
    int custoBloco() const { return 1 << m_tabelasAbertas; }

    bool cabeElemento(bool bloco) const
    {
        return bloco ? cabeBloco(custoBloco())
                     : m_pilha.size() < limitadorHtml::ELEMENTOS_ANINHADOS
                           && m_elementosRestantes > 0;
    }

    // An element that opens a line and spends the blocks given.
    bool cabeBloco(int blocos) const
    {
        return cabeElemento(false) && m_blocosRestantes >= blocos && m_alturaRestante > 0;
    }

    // The blocks an element spends where it opens. Qt makes a cell of every slot of a table's
    // grid, an empty one where no cell of the markup stands, before it merges the spans: a row
    // spends a slot of each column its table has so far, and a column the table gains spends
    // one in each row (abrirCelula). The rows and columns of a table are then the slots it
    // makes, however ragged its rows (one row of twenty cells over twenty of one is 420
    // cells).
    int blocosDaAbertura(const Marca *marca, int tabela) const
    {
        return marca->tipo == Tipo::Linha ? m_tabelas.at(tabela).maiorLinha * custoBloco()
                                          : custoBloco();
    }

    // A line that a block or a break begins spends the height, at the font it is in: two
    // hundred lines of a 72 pt font are a box of 24,000 px.
    void gastarLinha(int fonte) { m_alturaRestante -= int(std::ceil(fonte * LINHA_POR_FONTE)); }

    void emitirAbertura(const Marca *marca,
                        const QVector<QPair<const Atributo *, QString>> &atributos, bool bloco,
                        int tabela)
    {
        escreverLinhaPendente();
        Contexto dentro;
        const QString texto = textoAtributos(marca, atributos, &dentro);
        --m_elementosRestantes;
        if (bloco) {
            m_blocosRestantes -= blocosDaAbertura(marca, tabela);
            gastarLinha(dentro.fonte);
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
        empilhar({marca, tabela, false, dentro.fonte, dentro.preserva});
        if (marca->tipo == Tipo::Tabela)
            m_escritor.setPeso(1 << ++m_tabelasAbertas);
    }

    // A tag that was dropped still separates the words on either side.
    void separar()
    {
        if (!foraDasCelulas())
            escreverTexto(' ');
    }

    void abrir(const Marca *marca, const QVector<QPair<const Atributo *, QString>> &atributos)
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
                gastarLinha(contexto().fonte);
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
            if (m_elementosRestantes > 0 && m_imagensRestantes > 0) {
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

    void abrirBloco(const Marca *marca, const QVector<QPair<const Atributo *, QString>> &atributos)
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

    void abrirTabela(const Marca *marca, const QVector<QPair<const Atributo *, QString>> &atributos)
    {
        fecharParagrafo();
        if (m_tabelasAbertas < m_limites.tabelasAninhadas && !foraDasCelulas()
            && cabeElemento(true)) {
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
    bool semCelulas(const Aberto &aberto) const
    {
        const bool parte = aberto.marca->tipo == Tipo::Tabela || aberto.marca->tipo == Tipo::Linha;
        return parte && aberto.tabela >= 0 && m_tabelas.at(aberto.tabela).maiorLinha == 0;
    }

    // In a table or a row but in none of its cells, whatever stands around it but a table
    // past the nesting: Qt drops text there, or moves it into a cell's run or a block of its
    // own, as the table goes; a picture into the text before the table or its last cell; a
    // block, a list or a break where the table ends. All of it goes.
    bool foraDasCelulas() const { return !m_pilha.isEmpty() && m_pilha.last().fora; }

    // The innermost open table, or -1.
    int tabelaAberta() const
    {
        for (int i = m_pilha.size() - 1; i >= 0; --i) {
            if (m_pilha.at(i).marca->tipo == Tipo::Tabela)
                return i;
        }
        return -1;
    }

    // Where a term or a description goes: Qt puts either straight in its definition list,
    // closing whatever stands between, a term around a description too (-2 for any other
    // element, which stays where it opens). With no list open in its cell (-1), Qt looks for
    // one up the whole document, closes every table on the way and splits each in two.
    int listaDoTermo(const Marca *marca) const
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

    // The innermost open element of the type above the table at the index, or -1.
    int abertoSobre(int indiceTabela, Tipo tipo) const
    {
        for (int i = m_pilha.size() - 1; i > indiceTabela; --i) {
            if (m_pilha.at(i).marca->tipo == tipo)
                return i;
        }
        return -1;
    }

    void abrirLinha(const Marca *marca, const QVector<QPair<const Atributo *, QString>> &atributos)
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

    void abrirCelula(const Marca *marca, const QVector<QPair<const Atributo *, QString>> &atributos)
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
            const Marca *linhaPropria = procurar(MARCAS, "tr");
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
                          extensaoPedida(atributos, "colspan"),
                          extensaoPedida(atributos, "rowspan"),
                          QLatin1Char('<') + QLatin1String(marca->nome)
                              + textoAtributos(marca, atributos, &dentro)});
        m_pedacos.append(QString());
        --m_elementosRestantes;
        m_blocosRestantes -= blocos;
        gastarLinha(dentro.fonte);
        elementoLido(No::Bloco);
        empilhar({marca, tabela, false, dentro.fonte, dentro.preserva});
    }

    // Closes an open element of the same tag within its list or cell: an item, a cell or a
    // paragraph that HTML lets end where the next begins.
    void fecharIrmao(const Marca *marca, std::initializer_list<const char *> limites)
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
    void fecharParagrafo()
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
    void fechar(const Marca *marca)
    {
        const bool parteDeTabela = marca->tipo == Tipo::Tabela || marca->tipo == Tipo::Linha
                                   || marca->tipo == Tipo::Celula;
        for (int i = m_pilha.size() - 1; i >= 0; --i) {
            const Marca *aberta = m_pilha.at(i).marca;
            if (aberta == marca) {
                fecharAte(i);
                return;
            }
            const bool barreira
                = aberta->tipo == Tipo::Tabela
                  || (!parteDeTabela
                      && (aberta->tipo == Tipo::Linha || aberta->tipo == Tipo::Celula));
            if (barreira)
                return;
        }
    }

    // Closes the open elements from the top down to the index given, that one included.
    void fecharAte(int indice)
    {
        while (m_pilha.size() > indice) {
            const Aberto aberto = m_pilha.takeLast();
            const Tipo tipo = aberto.marca->tipo;
            // Qt drops it: written as it came, so that no newline before it ends the text.
            if (!aberto.suprimido && m_fonteLinhaPendente != 0
                && (tipo == Tipo::Bloco || tipo == Tipo::ItemLista || tipo == Tipo::Lista)) {
                m_fonteLinhaPendente = 0;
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

    // The spans of one table's cells (its indices in m_celulas, in order), as Qt places them:
    // each cell of a row at the first column no span from a row above covers. No row is wider
    // than the table's widest row has cells, which its rows spent (blocosDaAbertura); no span
    // covers another's columns, nor runs past the rows there are; a row without cells, or with
    // more than the columns the spans from above leave it, ends those spans above it, so that a
    // cell begins in every row. Qt's grid then has the slots that were spent, and each cell of
    // the markup a slot of its own: cells crowded out of Qt's grid end in its last cell, one
    // run. The work is a pass over the columns of each row: the slots the rows spent.
    void distribuir(const Tabela &tabela, const QVector<int> &indices, QVector<int> &colunas,
                    QVector<int> &linhas) const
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
                const int largo
                    = std::max(1, std::min({m_celulas.at(celula).colunas, fimLivre - coluna,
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
    QString montar()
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

    // The text up to the reading's limit, and its whole length.
    const QStringView m_fonte;
    const int m_tamanhoFonte;
    const Limites m_limites;
    Escritor m_escritor;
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
    // The font of a newline held back, or 0.
    int m_fonteLinhaPendente = 0;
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

} // namespace

bool limitadorHtml::trocaDirecao(char32_t codigo, Direcao *direcao)
{
    Direcao nova;
    switch (QChar::direction(codigo)) {
    case QChar::DirL:
        nova = Direcao::Esquerda;
        break;
    case QChar::DirR:
    case QChar::DirAL:
        nova = Direcao::Direita;
        break;
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
    const bool troca = *direcao != Direcao::Nenhuma && nova != *direcao;
    *direcao = nova;
    return troca;
}

bool limitadorHtml::quebraLinha(char32_t codigo)
{
    // A carriage return, a vertical tab and a form feed are spaces to Unicode, but Qt's HTML
    // reader drops them from preformatted text: the run goes on through them.
    return codigo == ESPACO_ZERO
           || (QChar::isSpace(codigo) && codigo != 0xA0 && codigo != 0x2007 && codigo != 0x202F
               && codigo != '\r' && codigo != '\v' && codigo != '\f');
}

QString limitadorHtml::html(QStringView html, const Limites &limites, bool *cortado)
{
    Reconstrucao reconstrucao(html, limites);
    QString resultado = reconstrucao.resultado();
    if (cortado)
        *cortado = reconstrucao.cortado();
    return resultado;
}

QString limitadorHtml::texto(QStringView texto, int caracteres)
{
    Escritor escritor(caracteres, false);
    QString saida;
    saida.reserve(
        int(std::min<qsizetype>(texto.size(), caracteres + caracteres / CORRIDA_MAXIMA + 2)));
    // Characters that show nothing (controls, marks past a few) are read, but not without end.
    const int leitura = int(std::min<qsizetype>(texto.size(), qsizetype(caracteres) * 16 + 4096));
    // Each line is a block of the label or the tip that shows it; past a few, a space.
    int linhas = caracteres / 8;
    // And so is each change of direction.
    int trocas = caracteres / 8;
    Direcao direcao = Direcao::Nenhuma;
    int i = 0;
    while (i < leitura && !escritor.esgotado()) {
        int unidades;
        char32_t codigo = lerCodigo(texto, i, &unidades);
        // Qt's HTML reader drops a carriage return from a tip's preformatted text: the marks
        // after one go on the character before it, so it is no character here either.
        if (codigo == '\r') {
            i += unidades;
            continue;
        }
        if (codigo == '\n' || codigo == SEPARADOR_LINHAS || codigo == SEPARADOR_PARAGRAFOS)
            codigo = linhas-- > 0 ? codigo : ' ';
        if (trocaDirecao(codigo, &direcao) && trocas-- <= 0) {
            escritor.cortar(saida);
            break;
        }
        escritor.acrescentar(codigo, saida);
        i += unidades;
    }
    if (i < texto.size())
        escritor.cortar(saida);
    return saida;
}
