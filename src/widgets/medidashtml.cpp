/*
 * Turns the lengths, font sizes and attribute values of HTML into bounded ones. A style is split
 * into declarations, the ones not permitted are dropped, the font size is settled first, and the
 * other lengths are then measured with it. What is kept also updates the Contexto: its font, line
 * height, indent and whitespace mode. Vertical lengths spend a height reached through
 * alturaRestante, shared by the calls given the same pointer, so earlier lengths leave less for
 * later ones.
 */
#include "widgets/medidashtml.h"

#include "widgets/limitadorhtml.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QPair>
#include <QStringList>
#include <QVector>

namespace medidasHtml {

using namespace vocabularioHtml;

namespace {

// A span larger than any table needs; the table's own cells cap it further.
constexpr int EXTENSAO_LIDA = 100000;
// Counted in characters. An address or a style over its limit is refused whole, while a text
// attribute is cut to its limit.
constexpr int ENDERECO_MAXIMO = 32 * 1024;
constexpr int TEXTO_ATRIBUTO_MAXIMO = 256;
constexpr int ESTILO_MAXIMO = 1024;
constexpr int DECLARACAO_MAXIMA = 64;
constexpr int MEDIDA_MAXIMA = limitadorHtml::MEDIDA_MAXIMA;

// Parentheses pass only in a value that begins with "rgb": "rgb(1,2,3)" is kept and "url(x)"
// refused. A colon or a slash is refused in either case.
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
    // The cap at each digit keeps a long run of digits from growing to infinity.
    for (; i < n && ehDigito(token.at(i)); ++i, digitos = true)
        numero = std::min(numero * 10 + token.at(i).digitValue(), 1e9);
    if (i < n && token.at(i) == QLatin1Char('.')) {
        double escala = 0.1;
        for (++i; i < n && ehDigito(token.at(i)); ++i, escala /= 10, digitos = true)
            numero += token.at(i).digitValue() * escala;
    }
    // Digits on one side of the point are enough: ".5" and "5." are read, a lone "." is not.
    if (!digitos)
        return false;
    // All that follows the number is the unit, so "1e3" has the unit "e3" and fails.
    const QString unidade = token.mid(i).toLower();
    struct Unidade
    {
        const char *nome;
        double fator;
    };
    // An em counts as a line of the font, LINHA_POR_FONTE times its size, and an ex as the size
    // itself. 12pt gives 16 pixels.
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
    // The results are written only past this point; a failure leaves the caller's values as they
    // were.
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
    // By prefix, so "border-left" and "border-width" count as vertical too. A name matched nowhere
    // has no axis, and estilo() keeps its value as written.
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
    // A fifth more and one pixel, in whole numbers: 16 gives 19 + 1 = 20, if the maximum allows
    // it.
    if (nome == QLatin1String("larger"))
        return std::min(limitadorHtml::FONTE_MAXIMA_PX, pai * 6 / 5 + 1);
    // The declaration still says "smaller"; only the size counted for it stays the parent's, which
    // is no less than the one asked.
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
    // On entry *fonte is the parent's font, which relative names and sizes measure; on success it
    // becomes the element's own. A value refused leaves it alone.
    if (const int nomeada = fonteNomeada(valor, *fonte)) {
        *fonte = nomeada;
        return valor;
    }
    double px = 0;
    bool percentual = false;
    if (!pixels(valor, *fonte, &px, &percentual) || px < 0)
        return QString();
    // 150% of a parent's 16 gives 24.
    if (percentual)
        px = px * *fonte / 100;
    else if (valor.endsWith(QLatin1String("em")) && !valor.endsWith(QLatin1String("rem")))
        px /= LINHA_POR_FONTE; // an em of a font is the parent's size, not its line
    const bool absoluto
        = valor.endsWith(QLatin1String("px")) || valor.endsWith(QLatin1String("pt"));
    // "12pt" keeps its text and sets the font to 16. An absolute size over the maximum goes on to
    // the clamp below and is rewritten as the maximum.
    if (absoluto && px <= limitadorHtml::FONTE_MAXIMA_PX) {
        *fonte = std::max(1, int(std::ceil(px)));
        return valor;
    }
    *fonte = std::max(1, std::min(limitadorHtml::FONTE_MAXIMA_PX, int(std::ceil(px))));
    // Written from the font just set, so the text and the size that later lengths measure agree.
    return QString::number(*fonte) + QStringLiteral("px");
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
        // A sign or a point starts a number only when a digit or a point follows, so "-" alone and
        // "#112233" are words.
        const bool numero = ehDigito(token.at(0))
                            || (token.size() > 1 && QStringLiteral("+-.").contains(token.at(0))
                                && (ehDigito(token.at(1)) || token.at(1) == QLatin1Char('.')));
        if (parenteses > 0 || !numero) {
            // The depth carries over tokens: "rgb(1, 2, 3)" splits into "rgb(1,", "2," and "3)",
            // and the middle one is copied because the first opened a parenthesis. Read as a
            // length, it would have the unit "," and drop the declaration.
            parenteses += token.count(QLatin1Char('(')) - token.count(QLatin1Char(')'));
            saida.append(token);
            continue;
        }
        double px = 0;
        bool percentual = false;
        // One unreadable length drops the whole declaration, the tokens already converted
        // included.
        if (!pixels(token, contexto.fonte, &px, &percentual))
            return QString();
        // The sign is dropped and the value capped: "-150%" of a horizontal property becomes
        // "100%". For a vertical one the percentage falls through and its number counts as pixels,
        // so that it too spends the height.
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

// The line height a 'line-height' kept (comprimentos: a percentage or pixels) leaves in force:
// the largest it asks, as Qt makes every line of the element that tall.
void linhaPedida(const QString &conteudo, Contexto *contexto)
{
    // A dropped declaration arrives empty, has no tokens and changes nothing. The maxima only
    // grow, so a smaller line height does not lower one already in force.
    const QStringList tokens = conteudo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        if (token.endsWith(QLatin1Char('%')))
            contexto->proporcaoLinha = std::max(contexto->proporcaoLinha, token.chopped(1).toInt());
        else if (token.endsWith(QLatin1String("px")))
            contexto->linhaFixa = std::max(contexto->linhaFixa, token.chopped(2).toInt());
    }
}

// What a declaration kept (comprimentos: pixels or percentages) takes of a line's width: every
// length of a horizontal margin, padding or indent, and of the shorthands and borders, which
// may be horizontal; a percentage of the narrowest page.
void recuoPedido(const QString &nome, const QString &conteudo, Contexto *contexto)
{
    const bool largura
        = nome.startsWith(QLatin1String("margin")) || nome.startsWith(QLatin1String("padding"))
          || nome.startsWith(QLatin1String("border")) || nome == QLatin1String("text-indent");
    // "width" takes no indent, and neither do the properties of the top or bottom side alone.
    if (!largura || nome.endsWith(QLatin1String("-top")) || nome.endsWith(QLatin1String("-bottom")))
        return;
    // "0px 40px 0px 40px" adds 80, since each length counts whichever side it is for.
    const QStringList tokens = conteudo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        if (token.endsWith(QLatin1Char('%')))
            contexto->recuo
                += std::abs(token.chopped(1).toInt()) * limitadorHtml::LARGURA_MINIMA / 100;
        else if (token.endsWith(QLatin1String("px")))
            contexto->recuo += std::abs(token.chopped(2).toInt());
    }
    // The indent adds up over declarations; the cap, the narrowest page's width, keeps the sum
    // bounded.
    contexto->recuo = std::min(contexto->recuo, limitadorHtml::LARGURA_MINIMA);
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
        // Stops at one over the maximum, so no run of digits overflows, and the return below still
        // cuts it to the maximum.
        numero = std::min<qint64>(numero * 10 + v.at(i).digitValue(), qint64(maximo) + 1);
        ++i;
    }
    // A sign with no digit after it is no number either.
    if (i == inicio)
        return QString();
    if (percentual && i < v.size() && v.at(i) == QLatin1Char('%'))
        return QString::number(std::min<qint64>(numero, 100)) + QLatin1Char('%');
    // What follows the digits is ignored: "120px" gives "120". The sign is put back after the cap,
    // so "+9" with a maximum of 7 gives "+7".
    return prefixo + QString::number(std::min<qint64>(numero, maximo));
}

} // namespace

int limitarPixels(double px, int maximo, int *alturaRestante)
{
    // With 10 pixels of height left, 12.3 rounds up to 13 and is cut to 10; the next vertical
    // length then gets 0.
    const int limite = alturaRestante ? std::min(maximo, *alturaRestante) : maximo;
    // Compared as a double before the conversion, so a huge length is never cast to an int that
    // cannot hold it.
    const int valor = int(std::min<double>(std::ceil(std::abs(px)), limite));
    // A negative length spends its size too: -12.3 with 100 left returns -13 and leaves 87.
    if (alturaRestante)
        *alturaRestante -= valor;
    return px < 0 ? -valor : valor;
}

QString estilo(const QString &valor, Contexto *contexto)
{
    // Refused whole, as a cut could fall in the middle of a declaration.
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
        // Another mode, such as "nowrap", is dropped and leaves preserva as it was.
        if (nome == QLatin1String("white-space")) {
            const QString modo = conteudo.toLower();
            if (modo == QLatin1String("normal"))
                contexto->preserva = false;
            else if (modo == QLatin1String("pre-wrap") || modo == QLatin1String("pre-line"))
                contexto->preserva = true;
            else
                continue;
        }
        // Goes to the front because em and ex lengths need the element's own font: in
        // "margin:1em;font-size:20px" the margin is measured with 20.
        if (nome == QLatin1String("font-size"))
            mantidas.prepend({nome, conteudo});
        else
            mantidas.append({nome, conteudo});
    }
    QString saida;
    for (const auto &declaracao : qAsConst(mantidas)) {
        const Eixo qual = eixo(declaracao.first);
        // The context goes to comprimentos() as const, yet the height is still spent through its
        // pointer.
        const QString conteudo = qual == Eixo::Nenhum ? declaracao.second
                                 : qual == Eixo::Fonte
                                     ? tamanhoFonte(declaracao.second, &contexto->fonte)
                                     : comprimentos(declaracao.second, qual, *contexto);
        if (qual == Eixo::Linha)
            linhaPedida(conteudo, contexto);
        else if (qual != Eixo::Fonte)
            recuoPedido(declaracao.first, conteudo, contexto);
        if (!conteudo.isEmpty())
            saida += declaracao.first + QLatin1Char(':') + conteudo + QLatin1Char(';');
    }
    return saida;
}

int alturaLinha(const Contexto &contexto)
{
    // The percentage scales the font's natural line, rounded up; a fixed height in pixels counts
    // only when it is taller.
    const int natural
        = int(std::ceil(contexto.fonte * LINHA_POR_FONTE * contexto.proporcaoLinha / 100));
    return std::max(natural, contexto.linhaFixa);
}

int extensao(const QString &valor)
{
    // No sign is accepted, so "-2" gives 1, as "abc" and "0" do; "3" gives 3.
    const QString numero = medida(valor, EXTENSAO_LIDA, false, false);
    return numero.isEmpty() ? 1 : std::max(1, numero.toInt());
}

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
        // A word that is too long or has another character is refused whole, not trimmed to its
        // valid part.
        const bool simples = v.size() <= 32 && std::all_of(v.cbegin(), v.cend(), [](QChar c) {
                                 return ehAlfanumerico(c) || c == QLatin1Char('#')
                                        || c == QLatin1Char('-') || c == QLatin1Char('_');
                             });
        return simples ? v : QString();
    }
    case Valor::Texto:
        return bruto.left(TEXTO_ATRIBUTO_MAXIMO);
    case Valor::Endereco:
        // Not cut when too long, as a shortened address would lead elsewhere. The size is taken
        // before the spaces are trimmed.
        return bruto.size() <= ENDERECO_MAXIMO ? bruto.trimmed() : QString();
    case Valor::Imagem:
        return bruto.size() <= IMAGEM_MAXIMA ? bruto.trimmed() : QString();
    // These two have functions of their own, estilo() and extensao(), and give an empty value
    // here.
    case Valor::Estilo:
    case Valor::Extensao:
        break;
    }
    return QString();
}

int fonteDaMarca(const Marca *marca, int pai)
{
    struct Escala
    {
        const char *nome;
        double fator;
    };
    // From a parent's 16, "h1" gives 32 and "h3" 18.72, rounded up to 19. A tag not in the table
    // keeps the parent's size.
    const Escala escalas[] = {{"big", 1.2}, {"h1", 2}, {"h2", 1.5}, {"h3", 1.17}};
    for (const Escala &escala : escalas) {
        if (std::strcmp(marca->nome, escala.nome) == 0)
            return std::min(limitadorHtml::FONTE_MAXIMA_PX, int(std::ceil(pai * escala.fator)));
    }
    return pai;
}

int recuoDaMarca(const Marca *marca)
{
    const char *nome = marca->nome;
    if (std::strcmp(nome, "ul") == 0 || std::strcmp(nome, "ol") == 0
        || std::strcmp(nome, "dd") == 0)
        return 40;
    return std::strcmp(nome, "blockquote") == 0 ? 80 : 0;
}

int fonteDeTamanho(const QString &valor)
{
    constexpr int PIXELS[] = {10, 13, 16, 18, 24, 32, 48};
    const bool relativo = valor.startsWith(QLatin1Char('+')) || valor.startsWith(QLatin1Char('-'));
    // A relative size counts from 3: "+2" is 5, which gives 24 pixels, and "-9" is held at 1,
    // which gives 10. Text that is no number reads as 0 and also ends at 1.
    const int tamanho = std::max(1, std::min(7, (relativo ? 3 : 0) + valor.toInt()));
    return PIXELS[tamanho - 1];
}

} // namespace medidasHtml
