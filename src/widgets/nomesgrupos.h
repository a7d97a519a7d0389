#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QObject;

// What the registers of loaded groups share: the fifteen group slots whose names travel as
// one text.
namespace nomesGrupos {

constexpr int QUANTIDADE = 15;
// Slots 1 to 5 are fixed or reserved: the operator names only the others.
constexpr int FIXOS = 5;

// Gives each field its own validator and a label naming its slot, and disables the fixed and
// reserved slots.
void prepararCampos(const QList<QLineEdit *> &campos, QObject *pai);

// Fills the fields from a usable answer (exactly fifteen names): the two fixed names given,
// the reserved slots empty, the others as the server names them. False for any other answer.
bool preencher(const QList<QLineEdit *> &campos, const QStringList &nomes, const QString &fixo1,
               const QString &fixo2);

// The texts of the fields in slot order, joined by "@|@".
QString juntar(const QList<QLineEdit *> &campos);

} // namespace nomesGrupos
