#pragma once

#include <QRegularExpressionValidator>
#include <QString>

// The text the server and the terminals take in names and short messages: unaccented letters,
// digits, blanks and ! ? * . ( ) - _ only.
namespace textoPermitido {

QString padrao();
QRegularExpressionValidator *validador(QObject *pai);

} // namespace textoPermitido
