#pragma once

#include "sessao/userconfigs.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

// What the main-window benchmarks set up once the application exists: the offscreen
// platform's notice at every window that it passes no size hints on kept off the output, a
// folder of their own as the current one, and the language and time zone a new user has.
struct AmbienteJanela
{
    QTemporaryDir pasta;

    AmbienteJanela()
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &texto) {
            if (!texto.contains(QLatin1String("propagateSizeHints")))
                std::fprintf(stderr, "%s\n", qPrintable(texto));
        });
        QDir::setCurrent(pasta.path());
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        UserConfigs::instancia().setTimeZone(QString());
    }
};
