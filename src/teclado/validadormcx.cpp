/*
 * Checks a JSON document against constant tables of rules. The public methods choose a table and
 * aplicar walks it, testing each key with tipoConfere and calling itself for the members of
 * objects and list elements. The first rule that fails writes its message through falhar, and the
 * false travels back through every caller, so the order of the rows decides which message is
 * reported. The header is checked before the list of macros, and the items come last.
 */
#include "teclado/validadormcx.h"

#include <QJsonArray>

#include <cstddef>
#include <iterator>

namespace {

// Presente accepts any value, null included, as long as the key exists. The others test the JSON
// type without converting, so the string "12" does not pass as Numero.
enum class Tipo { Presente, Texto, Numero, Objeto, Lista };

// One rule of the format: the key, what its value must be, the message when it is not, and
// for objects (or the elements of lists) the rules of their members, walked in order.
struct Regra
{
    const char *chave;
    Tipo tipo;
    const char *mensagem;
    // A rule without members keeps the null pointer and a count of zero; aplicar looks at the
    // count before it uses the pointer.
    const Regra *membros = nullptr;
    std::size_t quantosMembros = 0;
};

// The count is deduced from the array, so a row added to a member table is walked without a number
// to update. Only the table's address is kept, so it must live as long as the rule.
template <std::size_t N>
constexpr Regra comMembros(const char *chave, Tipo tipo, const char *mensagem,
                           const Regra (&membros)[N])
{
    return {chave, tipo, mensagem, membros, N};
}

constexpr Regra REGRAS_CABECALHO[] = {
    {"version", Tipo::Presente, "version"},      {"name", Tipo::Texto, "name"},
    {"description", Tipo::Texto, "description"}, {"creationDate", Tipo::Texto, "creation date"},
    {"nMacros", Tipo::Presente, "nMacros"},
};

// The members of "dimensions" carry no prefix in their messages, unlike the others.
constexpr Regra REGRAS_DIMENSOES[] = {
    {"height", Tipo::Numero, "height"},
    {"width", Tipo::Numero, "width"},
    {"x", Tipo::Numero, "x"},
    {"y", Tipo::Numero, "y"},
};

// These rules apply to each element of the list, not to the list itself.
constexpr Regra REGRAS_FLUXO[] = {
    {"idMacro", Tipo::Numero, "fluxoMacros -> idMacro"},
    {"nome", Tipo::Texto, "fluxoMacros -> nome"},
    {"posicao", Tipo::Numero, "fluxoMacros -> posicao"},
};

constexpr Regra REGRAS_POSICAO[] = {
    {"x", Tipo::Numero, "position -> x"},
    {"y", Tipo::Numero, "position -> y"},
};

constexpr Regra REGRAS_VIOLACOES[] = {
    {"id", Tipo::Numero, "violacoes -> id"},
    {"reacao", Tipo::Numero, "violacoes -> reacao"},
    {"tempo", Tipo::Numero, "violacoes -> tempo"},
};

// The member tables must be declared above this one. "automacao" has no member table, so it only
// has to be a list, whatever it holds.
constexpr Regra REGRAS_MACRO[] = {
    {"atalho", Tipo::Presente, "atalho"},
    {"automacao", Tipo::Lista, "automacao"},
    {"confirmacao", Tipo::Texto, "confirmacao"},
    comMembros("dimensions", Tipo::Objeto, "dimensions", REGRAS_DIMENSOES),
    comMembros("fluxoMacros", Tipo::Lista, "fluxoMacros", REGRAS_FLUXO),
    {"formulario", Tipo::Texto, "formulario"},
    {"idMacro", Tipo::Presente, "idMacro"},
    {"informacao", Tipo::Presente, "informacao"},
    {"nome", Tipo::Texto, "nome"},
    {"num", Tipo::Presente, "num"},
    comMembros("position", Tipo::Objeto, "position", REGRAS_POSICAO),
    {"sigla", Tipo::Texto, "sigla"},
    {"validacoes", Tipo::Presente, "validacoes"},
    comMembros("violacoes", Tipo::Lista, "violacoes", REGRAS_VIOLACOES),
};

bool tipoConfere(const QJsonObject &objeto, const Regra &regra)
{
    const QString chave = QString::fromLatin1(regra.chave);
    // Without this test an absent key would pass as Presente, which does not look at the value.
    if (!objeto.contains(chave))
        return false;
    const QJsonValue valor = objeto.value(chave);
    switch (regra.tipo) {
    case Tipo::Presente:
        return true;
    case Tipo::Texto:
        return valor.isString();
    case Tipo::Numero:
        return valor.isDouble();
    case Tipo::Objeto:
        return valor.isObject();
    case Tipo::Lista:
        return valor.isArray();
    }
    return false;
}

// Returns false in every case, so that a caller can store the message and leave in one statement.
// A null 'mensagem' just means that the caller wants no text.
bool falhar(QString *mensagem, const char *texto)
{
    if (mensagem)
        *mensagem = QString::fromLatin1(texto);
    return false;
}

// Keys that no rule names are ignored. With "dimensions" holding a good height and the width "10"
// as a string, the object rule passes, the inner walk stops with "width", and x and y are not
// looked at.
bool aplicar(const QJsonObject &objeto, const Regra *regras, std::size_t quantas, QString *mensagem)
{
    for (std::size_t i = 0; i < quantas; ++i) {
        const Regra &regra = regras[i];
        if (!tipoConfere(objeto, regra))
            return falhar(mensagem, regra.mensagem);
        if (regra.quantosMembros == 0)
            continue;
        const QJsonValue valor = objeto.value(QString::fromLatin1(regra.chave));
        if (regra.tipo == Tipo::Objeto) {
            if (!aplicar(valor.toObject(), regra.membros, regra.quantosMembros, mensagem))
                return false;
            continue;
        }
        // An element that is not an object counts as an empty one.
        const QJsonArray elementos = valor.toArray();
        // An empty list has nothing to walk and passes.
        for (const QJsonValue &elemento : elementos) {
            if (!aplicar(elemento.toObject(), regra.membros, regra.quantosMembros, mensagem))
                return false;
        }
    }
    return true;
}

} // namespace

// A missing header reads as an empty object and its missing version as 0, so this can be called on
// a root that was not checked before.
double ValidadorMcx::versao(const QJsonObject &raiz)
{
    return raiz.value(QStringLiteral("header"))
        .toObject()
        .value(QStringLiteral("version"))
        .toDouble(0.0);
}

bool ValidadorMcx::validarCabecalho(const QJsonObject &cabecalho, QString *mensagem) const
{
    return aplicar(cabecalho, REGRAS_CABECALHO, std::size(REGRAS_CABECALHO), mensagem);
}

bool ValidadorMcx::validarMacro(const QJsonObject &macro, QString *mensagem) const
{
    return aplicar(macro, REGRAS_MACRO, std::size(REGRAS_MACRO), mensagem);
}

bool ValidadorMcx::validar(const QJsonObject &raiz, QString *mensagem) const
{
    // Text that is not JSON and a root that is not an object both arrive here empty.
    if (raiz.isEmpty())
        return falhar(mensagem, "Invalid Json content");
    // Tested before the conversion, because toObject() turns any other value into an empty object
    // and the message would then be "version" instead of "header".
    const QJsonValue cabecalho = raiz.value(QStringLiteral("header"));
    if (!cabecalho.isObject())
        return falhar(mensagem, "header");
    if (!validarCabecalho(cabecalho.toObject(), mensagem))
        return false;
    const QJsonValue macros = raiz.value(QStringLiteral("macros"));
    if (!macros.isArray())
        return falhar(mensagem, "macros");
    // The list of macros has to exist in every version, but below the minimum its items are not
    // looked at: 2099 ends here, 2100 goes on.
    if (versao(raiz) < VERSAO_MINIMA)
        return true;
    const QJsonArray itens = macros.toArray();
    for (const QJsonValue &item : itens) {
        // An item that is not an object arrives empty and fails at the first rule, "atalho".
        if (!validarMacro(item.toObject(), mensagem))
            return false;
    }
    return true;
}
