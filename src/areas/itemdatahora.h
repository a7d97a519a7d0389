#pragma once

#include <QTableWidgetItem>

class ConversorDataHora;

// A list cell that shows a date-time of the server in the session's zone and language (short
// format) and sorts by it; a date alone is shown as a date, with no zone to convert.
class ItemDataHora : public QTableWidgetItem
{
public:
    ItemDataHora(const QString &textoServidor, const ConversorDataHora &conversor);
    ~ItemDataHora() override;

    bool operator<(const QTableWidgetItem &outro) const override;
};
