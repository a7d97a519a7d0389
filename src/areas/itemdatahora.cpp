#include "areas/itemdatahora.h"

#include <QDateTime>
#include <QLocale>

ItemDataHora::ItemDataHora(const QString &texto)
    : QTableWidgetItem(0)
{
    const QDateTime data = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    setText(QLocale::system().toString(data, QLocale::ShortFormat));
    setData(Qt::UserRole, data);
}

ItemDataHora::~ItemDataHora() = default;

bool ItemDataHora::operator<(const QTableWidgetItem &outro) const
{
    return data(Qt::UserRole).toDateTime() < outro.data(Qt::UserRole).toDateTime();
}
