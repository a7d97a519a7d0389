#pragma once

#include <QTableWidget>

// A table whose select-all (the key and the corner button) alternates between selecting
// every row and selecting none, starting with every row.
class QDTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit QDTable(QWidget *parent = nullptr);

public slots:
    void selectAll() override;

private:
    bool m_selecionados = false;
};
