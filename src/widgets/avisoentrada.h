#pragma once

class QLineEdit;
class QString;

// A field that refuses some keys (a validator, a mask, a length) says what it takes, so that a
// refused key is never lost without a word: the rule shows as the empty field's placeholder and
// as its tip, and beside the field each time a key is refused.
namespace avisoEntrada {

// 'marcador' is the short form an empty field shows, 'regra' the whole rule.
void explicar(QLineEdit *campo, const QString &marcador, const QString &regra);

} // namespace avisoEntrada
