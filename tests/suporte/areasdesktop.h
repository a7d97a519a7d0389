#pragma once

#include <QLatin1String>
#include <QRect>
#include <QString>
#include <QTest>

// Rows "idioma" and "area" for a window checked in the three languages on a laptop's 1280x800
// and 1024x768 desktops: the available area is the screen without a panel of 24 pixels.
inline void linhasIdiomaEArea()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QRect>("area");
    for (const char *idioma : {"pt_BR", "es_AR", "en_GB"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 1280x800").arg(QLatin1String(idioma))))
            << QString::fromLatin1(idioma) << QRect(0, 24, 1280, 776);
        QTest::newRow(qPrintable(QStringLiteral("%1 1024x768").arg(QLatin1String(idioma))))
            << QString::fromLatin1(idioma) << QRect(0, 24, 1024, 744);
    }
}
