/*
 * Looks up tags, attributes, style properties and entities in constant tables, and turns character
 * references into code points. lerNome copies a name into the caller's fixed buffer, and the
 * resulting C string is what marca and atributo search for. lerEntidade takes the same path for
 * entity names, while decodificar calls it at each '&' and appends the result through
 * acrescentarCodigo. Nothing but the constant tables is shared between calls.
 */
#include "widgets/vocabulariohtml.h"

#include <algorithm>
#include <cstring>

namespace vocabularioHtml {

namespace {

// The entities of HTML 4 and "apos", as Qt's parser knows them, sorted by name.
struct Entidade
{
    // Case is part of the name: "Dagger" is 8225 and "dagger" is 8224. The order is strcmp's, by
    // byte, so upper-case names come before lower-case ones.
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

// Must stay sorted by name in byte order, as MARCAS must, because procurar searches both by
// halves: an entry out of place could be missed or hide others. "cellpadding" precedes
// "cellspacing" since 'p' comes before 's'.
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

// Binary search over a table sorted by strcmp order; N is deduced from the array, so adding an
// entry needs no count changed. Works for any entry type with a 'nome' field.
template <typename T, std::size_t N>
const T *procurar(const T (&tabela)[N], const char *nome)
{
    const auto *fim = tabela + N;
    const auto *achado = std::lower_bound(tabela, fim, nome, [](const T &item, const char *n) {
        return std::strcmp(item.nome, n) < 0;
    });
    // lower_bound gives the first entry not below the name, which may be just a neighbour: "bold"
    // in MARCAS lands on "br", and the comparison turns that into null. The end test comes first,
    // because a name past the last entry yields 'fim', which must not be read.
    return achado != fim && std::strcmp(nome, achado->nome) == 0 ? achado : nullptr;
}

// A digit's value, or -1.
int valorDigito(QChar c, bool hexa)
{
    if (ehDigito(c))
        return c.unicode() - '0';
    if (!hexa)
        return -1;
    // Setting bit 0x20 folds 'A'-'F' onto 'a'-'f' and brings no other character into that range.
    // 'C' (0x43) becomes 'c' (0x63), and 99 - 97 + 10 gives 12.
    const char16_t minuscula = c.unicode() | 0x20;
    return minuscula >= 'a' && minuscula <= 'f' ? minuscula - 'a' + 10 : -1;
}

} // namespace

const Marca *marca(const char *nome)
{
    return procurar(MARCAS, nome);
}

const Atributo *atributo(const char *nome)
{
    return procurar(ATRIBUTOS, nome);
}

// Reads the half-open range from 'inicio' to 'fim'. A name of 16 characters still fits, with the
// array's 17th place for the terminator. For a longer one the buffer is left unwritten and a
// separate empty string is returned, so callers must use the returned pointer and not 'nome'.
const char *lerNome(QStringView fonte, int inicio, int fim, char (&nome)[NOME_MAXIMO + 1],
                    bool minusculas)
{
    if (fim - inicio > NOME_MAXIMO)
        return "";
    int tamanho = 0;
    for (int i = inicio; i < fim; ++i) {
        const char16_t c = fonte.at(i).unicode();
        // A non-ASCII unit becomes '?', which appears in no table name, so an accented lookalike
        // cannot match a known one. Only A-Z gets the case bit: 'H' (0x48) becomes 'h' (0x68),
        // while digits and signs stay as they are.
        nome[tamanho++] = c < 0x80 ? char(minusculas && c >= 'A' && c <= 'Z' ? c | 0x20 : c) : '?';
    }
    nome[tamanho] = '\0';
    return nome;
}

bool propriedadePermitida(const QString &nome)
{
    // The prefix stands for the whole border family, so "border-bottom-color", 19 characters,
    // passes without being listed; a name over 32 characters is refused. Both tests are
    // case-sensitive and expect the name in lower case.
    if (nome.startsWith(QLatin1String("border")))
        return nome.size() <= 32;
    // A linear scan, so unlike the other tables this one does not depend on its order.
    return std::any_of(std::begin(PROPRIEDADES), std::end(PROPRIEDADES),
                       [&nome](const char *p) { return nome == QLatin1String(p); });
}

void acrescentarCodigo(QString &saida, char32_t codigo)
{
    // A code point above 0xFFFF takes two UTF-16 units: 0x1F600 is appended as 0xD83D and then
    // 0xDE00.
    if (QChar::requiresSurrogates(codigo)) {
        saida.append(QChar(QChar::highSurrogate(codigo)));
        saida.append(QChar(QChar::lowSurrogate(codigo)));
    } else {
        saida.append(QChar(char16_t(codigo)));
    }
}

// 'pos' must lie inside the text, as it is read without a check; only the unit after it is tested
// against the end.
char32_t lerCodigo(QStringView fonte, int pos, int *unidades)
{
    const QChar c = fonte.at(pos);
    *unidades = 1;
    if (c.isHighSurrogate() && pos + 1 < fonte.size() && fonte.at(pos + 1).isLowSurrogate()) {
        *unidades = 2;
        return QChar::surrogateToUcs4(c, fonte.at(pos + 1));
    }
    // 0xFFFF is a Unicode noncharacter. The unit count stays 1 here, so a caller advancing by it
    // steps over the lone half and still reads the unit that follows.
    return c.isSurrogate() ? 0xFFFF : c.unicode();
}

// Assumes the '&' at 'pos' without testing it. 'codigo' and 'fim' are written only when the result
// is true.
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
        // Eight digits cannot overflow 32 bits: the largest values are 0xFFFFFFFF in hexadecimal
        // and 99,999,999 in decimal. For "&#x41;" the steps are 4, then 4 * 16 + 1 = 65.
        quint32 valor = 0;
        // Eight digits at most: past them the value is no code point anyway.
        for (int digito; i < n && i - inicio < 8 && (digito = valorDigito(fonte.at(i), hexa)) >= 0;
             ++i)
            valor = valor * (hexa ? 16 : 10) + quint32(digito);
        // "&#;" and "&#x" without a digit stay plain text.
        if (i == inicio)
            return false;
        // The semicolon is optional after a number, so "&#65 " gives 65 and ends at the blank. A
        // value past 0x10FFFF still counts as read, but yields the replacement character 0xFFFD.
        if (i < n && fonte.at(i) == QLatin1Char(';'))
            ++i;
        *codigo = valor <= 0x10FFFF ? valor : 0xFFFD;
        *fim = i;
        return true;
    }
    const int inicio = i;
    // Ten characters cover the longest name in the table, "thetasym" with eight, and stay within
    // lerNome's limit. A longer run stops at its eleventh character, which is not a semicolon, and
    // is refused below.
    while (i < n && i - inicio < 10 && ehAlfanumerico(fonte.at(i)))
        ++i;
    if (i == inicio || i >= n || fonte.at(i) != QLatin1Char(';'))
        return false;
    char nome[NOME_MAXIMO + 1];
    // The name keeps its case here, because "Prime" (8243) and "prime" (8242) are different
    // entities.
    const Entidade *entidade = procurar(ENTIDADES, lerNome(fonte, inicio, i, nome, false));
    if (!entidade)
        return false;
    *codigo = entidade->codigo;
    *fim = i + 1;
    return true;
}

// Decodes in a single pass and does not read its own output again: "&amp;lt;" becomes "&lt;", not
// "<".
QString decodificar(QStringView valor)
{
    QString saida;
    // The source length is enough, since a reference is longer than what it decodes to: "&lt;"
    // takes four units and gives one.
    saida.reserve(int(valor.size()));
    for (int i = 0; i < valor.size();) {
        char32_t codigo;
        int fim;
        // 'codigo' and 'fim' hold a value only after a true result. An '&' that starts no entity,
        // as in "a & b", is copied like any other character.
        if (valor.at(i) == QLatin1Char('&') && lerEntidade(valor, i, &codigo, &fim)) {
            acrescentarCodigo(saida, codigo);
            i = fim;
        } else {
            saida.append(valor.at(i++));
        }
    }
    return saida;
}

} // namespace vocabularioHtml
