#include "widgets/scomboevento.h"

sComboEvento::sComboEvento(QWidget *parent)
    : QComboBox(parent)
{}

void sComboEvento::setToolTip(const QString &texto)
{
    QComboBox::setToolTip(texto);
}
