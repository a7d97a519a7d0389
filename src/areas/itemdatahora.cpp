/*
 * Builds a table cell from a server's date text and sorts it by time. The constructor tries a full
 * date-time converted by the ConversorDataHora, then a bare date, then shows the text as received;
 * the value under Qt::UserRole is what operator< compares.
 */
#include "areas/itemdatahora.h"

#include "dados/conversordatahora.h"

#include <QDateTime>
#include <QLocale>

namespace {
const QString FORMATO_DATA_HORA = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString FORMATO_DATA = QStringLiteral("yyyy-MM-dd");
} // namespace

// QLocale() is the session's language (the start-up installs it as the default), never the
// machine's.
ItemDataHora::ItemDataHora(const QString &textoServidor, const ConversorDataHora &conversor)
    : QTableWidgetItem(0)
{
    const QString local = conversor.converterDataHoraDoServidor(textoServidor, FORMATO_DATA_HORA);
    const QDateTime dataHora = QDateTime::fromString(local, FORMATO_DATA_HORA);
    if (dataHora.isValid()) {
        setText(QLocale().toString(dataHora, QLocale::ShortFormat));
        setData(Qt::UserRole, dataHora);
        return;
    }
    // Uses the first ten characters of the unconverted text, so a zone shift cannot move the day.
    const QDate data = QDate::fromString(textoServidor.left(FORMATO_DATA.size()), FORMATO_DATA);
    if (data.isValid())
        setText(QLocale().toString(data, QLocale::ShortFormat));
    else
        setText(textoServidor);
    // A bare date sorts at the start of its day; text that is no date stores an invalid date-time.
    setData(Qt::UserRole, data.startOfDay());
}

ItemDataHora::~ItemDataHora() = default;

bool ItemDataHora::operator<(const QTableWidgetItem &outro) const
{
    return data(Qt::UserRole).toDateTime() < outro.data(Qt::UserRole).toDateTime();
}
