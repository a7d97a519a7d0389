#pragma once

#include <QPointer>
#include <QRegExpValidator>

class QLineEdit;

// A regular-expression validator for a line edit with an input mask. The mask keeps its
// unfilled positions blank, and a blank matches none of the pattern's characters: a plain
// validator would call a number with a digit taken out invalid, so that once the field held a
// whole number no key could change it. Here a blank counts as a position still to be typed:
// a text whose blanks, filled, would match is Intermediate, as a text that can still grow into
// a match is. Without a mask on the field it is the plain validator.
class validadorMascara : public QRegExpValidator
{
public:
    // 'preenchimento' stands in for a blank: a character the mask takes at every position it
    // leaves blank.
    validadorMascara(const QString &padrao, QLineEdit *campo, QChar preenchimento, QObject *pai);

    State validate(QString &texto, int &posicao) const override;

private:
    QPointer<QLineEdit> m_campo;
    QChar m_preenchimento;
};
