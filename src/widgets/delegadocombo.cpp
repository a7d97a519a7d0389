/*
 * Draws the cells of an item view as closed combo boxes without keeping a widget in each. Painting
 * and measuring start from the same style option, built from the cell, and use the same style, so
 * the size asked for fits the box drawn. A real QComboBox is made when the view asks for an
 * editor; it gets no entries, and nothing passes between it and the model.
 */
#include "widgets/delegadocombo.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QStyle>

namespace {

QStyleOptionComboBox opcaoCombo(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    QStyleOptionComboBox combo;
    combo.rect = option.rect;
    // Only these two states pass, so a selected or hovered cell does not change how its box is
    // drawn.
    combo.state = option.state & (QStyle::State_Enabled | QStyle::State_HasFocus);
    combo.palette = option.palette;
    combo.fontMetrics = option.fontMetrics;
    combo.direction = option.direction;
    combo.currentText = index.data(Qt::DisplayRole).toString();
    combo.editable = false;
    combo.frame = true;
    return combo;
}

QStyle *estilo(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

DelegadoCombo::~DelegadoCombo() = default;

void DelegadoCombo::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    const QStyleOptionComboBox combo = opcaoCombo(option, index);
    QStyle *s = estilo(option);
    // The frame and arrow come first; the text is a separate control element and must be drawn
    // over them.
    s->drawComplexControl(QStyle::CC_ComboBox, &combo, painter, option.widget);
    s->drawControl(QStyle::CE_ComboBoxLabel, &combo, painter, option.widget);
}

QSize DelegadoCombo::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QStyleOptionComboBox combo = opcaoCombo(option, index);
    const QSize texto = option.fontMetrics.size(Qt::TextSingleLine, combo.currentText);
    return estilo(option)->sizeFromContents(QStyle::CT_ComboBox, &combo, texto, option.widget);
}

QWidget *DelegadoCombo::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                     const QModelIndex &) const
{
    return new QComboBox(parent);
}

// The selector offers nothing of its own yet: what it shows stays the cell's.
void DelegadoCombo::setEditorData(QWidget *, const QModelIndex &) const {}

void DelegadoCombo::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const {}
