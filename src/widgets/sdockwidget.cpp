/*
 * Applies the new visibility before emitting the signal, so receivers find the change made.
 */
#include "widgets/sdockwidget.h"

sDockWidget::sDockWidget(const QString &titulo, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(titulo, parent, flags)
{}

void sDockWidget::setVisible(bool visivel)
{
    QDockWidget::setVisible(visivel);
    emit visible(visivel);
}
