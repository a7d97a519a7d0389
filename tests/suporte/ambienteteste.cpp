#include "suporte/ambienteteste.h"

#include "comum/sdebug.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> g_diretorio;
}

void AmbienteTeste::preparar()
{
    g_diretorio = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", g_diretorio->path().toLocal8Bit());
    qputenv("HOME", g_diretorio->path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", g_diretorio->path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (g_diretorio->path() + QStringLiteral("/dados")).toLocal8Bit());
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("VELTO_LOGIN_PROFILE");
    qunsetenv("VELTO_LOGIN_PROFILE_DIR");
    qunsetenv("VELTO_LOGIN_PROFILE_DETAIL");
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // The browser engine's sandbox cannot start under root, as the tests may run; the engine
    // also needs shared OpenGL contexts, asked for before the application object.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void AmbienteTeste::configurarNucleo()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    // Quiet unless a test turns the logger on for itself.
    SDebug::instancia().iniciaDebug(0, QString());
}

QString AmbienteTeste::diretorioConfiguracao()
{
    return g_diretorio ? g_diretorio->path() : QString();
}
