#pragma once

#include <QTableWidgetItem>

// A list cell that shows a date-time in the system's short format and sorts by it.
class ItemDataHora : public QTableWidgetItem
{
public:
    explicit ItemDataHora(const QString &texto);
    ~ItemDataHora() override;

    bool operator<(const QTableWidgetItem &outro) const override;
};
