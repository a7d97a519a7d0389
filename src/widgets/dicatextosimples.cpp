#include "widgets/dicatextosimples.h"

#include "widgets/limitadorhtml.h"

namespace {

// A tip is a name or a line: a few hundred characters say all it can.
constexpr int CARACTERES_DICA = 1024;

} // namespace

QString dicaTextoSimples(const QString &texto)
{
    if (texto.isEmpty())
        return QString();
    // Bounded like any text from outside: a tip is laid out as rich text.
    return QStringLiteral("<p style=\"white-space:pre\">")
           + limitadorHtml::texto(texto, CARACTERES_DICA).toHtmlEscaped() + QStringLiteral("</p>");
}
