/*
 * Compares the length in UTF-16 units with the label limit; a text exactly at the limit passes
 * unchanged.
 */
#include "widgets/textosimples.h"

#include "widgets/documentohtmlseguro.h"
#include "widgets/limitadorhtml.h"

QString textoSimples(const QString &texto)
{
    constexpr int caracteres = documentoHtmlSeguro::LIMITES_ROTULO.caracteres;
    return texto.size() <= caracteres ? texto : limitadorHtml::texto(texto, caracteres);
}
