#include "widgets/dicatextosimples.h"

QString dicaTextoSimples(const QString &texto)
{
    if (texto.isEmpty())
        return QString();
    return QStringLiteral("<p style=\"white-space:pre\">") + texto.toHtmlEscaped()
           + QStringLiteral("</p>");
}
