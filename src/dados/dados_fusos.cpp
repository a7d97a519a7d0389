#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariantList>

// The time zones the operator may choose, numbered by tzid 1, 2, 3... in the platform's order.
void dados::insTimezonesSuportados()
{
    QVariantList nomes;
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    nomes.reserve(ids.size());
    for (const QByteArray &id : ids)
        nomes.append(QString::fromUtf8(id));

    QSqlQuery query(m_db);
    bool ok = query.prepare(QStringLiteral("INSERT INTO timezone(tznome) VALUES (:tz)"));
    if (ok) {
        // One batch, one row per identifier in the list's order.
        query.addBindValue(nomes);
        ok = query.execBatch();
    }
    if (!ok) {
        VELTO_LOG(SDebug::BancoDeDados, " %s %s\n", "insTimezonesSuportados",
                  query.lastError().text().toLatin1().constData());
        m_erro += tr("Erro ao popular tabela timezone");
    }
}
