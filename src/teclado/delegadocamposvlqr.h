#pragma once

#include <QStyledItemDelegate>

// The one editor of a VLQR form, made for the field being typed into with that field's rules:
// a line of at most the field's width for a text or a number, a date or a time editor. Tab and
// Enter take the typing on to the next field, Shift+Tab back.
class DelegadoCamposVLQR : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

signals:
    // The field typed into is done with; the typing goes on `passo` fields further.
    void avancar(int passo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
