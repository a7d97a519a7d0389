#include "widgets/scomboevento.h"

#include "widgets/dicatextosimples.h"

sComboEvento::sComboEvento(QWidget *parent)
    : QComboBox(parent)
{}

void sComboEvento::setToolTip(const QString &texto)
{
    // The entries are the server's names, shown as they are and never laid out as HTML.
    QComboBox::setToolTip(dicaTextoSimples(texto));
}
