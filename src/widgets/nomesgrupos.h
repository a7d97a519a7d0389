#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QObject;
class QRegularExpressionValidator;

// What the registers of loaded groups share: the names they accept, and the fifteen group
// slots whose names travel as one text.
namespace nomesGrupos {

constexpr int QUANTIDADE = 15;
// Slots 1 to 5 are fixed or reserved: the operator names only the others.
constexpr int FIXOS = 5;

// A name holds unaccented letters, digits, blanks and ! ? * . ( ) - _ only: never the
// separator of the slot names.
QRegularExpressionValidator *validadorNome(QObject *pai);
QString padraoNome();

// Gives each field its own validator and disables the fixed and reserved slots.
void prepararCampos(const QList<QLineEdit *> &campos, QObject *pai);

// The texts of the fields in slot order, joined by "@|@".
QString juntar(const QList<QLineEdit *> &campos);

} // namespace nomesGrupos
