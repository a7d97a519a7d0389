/*
 * Checks input against one pattern whose star also lets an empty text match; 'pai' owns the
 * validator.
 */
#include "widgets/textopermitido.h"

#include <QRegularExpression>

namespace textoPermitido {

QString padrao()
{
    return QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)");
}

QRegularExpressionValidator *validador(QObject *pai)
{
    return new QRegularExpressionValidator(QRegularExpression(padrao()), pai);
}

} // namespace textoPermitido
