#pragma once

#include <QHBoxLayout>
#include <QPointer>

class QHeaderView;

// A horizontal layout whose items follow the sections of a header view: item i is placed
// exactly over section i, so a row of widgets stays aligned with a table's columns while
// they are resized, moved or scrolled. Its width is the table's: the row scrolls with the
// columns, and asks for no width of its own (the sum of its items' would widen the window past
// the screen).
class ColumnAlignedLayout : public QHBoxLayout
{
    Q_OBJECT

public:
    ColumnAlignedLayout();
    explicit ColumnAlignedLayout(QWidget *parent);

    void setHeaderView(QHeaderView *header);
    QHeaderView *headerView() const;

    void setGeometry(const QRect &r) override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;

private:
    // Guarded: the table may be destroyed before the filter row.
    QPointer<QHeaderView> m_headerView;
};
