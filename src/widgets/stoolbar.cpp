/*
 * Computes one effective visibility and gives it to both the base class and the signal.
 */
#include "widgets/stoolbar.h"

sToolBar::sToolBar(const QString &titulo, QWidget *parent, bool fixo)
    : QToolBar(titulo, parent)
    , m_fixo(fixo)
{}

void sToolBar::setVisible(bool visivel)
{
    const bool aplicado = m_fixo || visivel;
    QToolBar::setVisible(aplicado);
    emit visible(aplicado);
}
