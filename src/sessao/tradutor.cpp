#include "sessao/tradutor.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool carregarEInstalar(const QString &nome, const QString &diretorio)
{
    auto *tradutor = new QTranslator(QCoreApplication::instance());
    if (!tradutor->load(nome, diretorio)) {
        delete tradutor;
        return false;
    }
    QCoreApplication::installTranslator(tradutor);
    return true;
}

} // namespace

bool Tradutor::instalar(const QLocale &locale) const
{
    const bool programa
        = carregarEInstalar(m_prefixo + QLatin1Char('_') + locale.name(), m_diretorio);
    const bool qt = carregarEInstalar(QStringLiteral("qt_") + locale.name(),
                                      QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    return programa && qt;
}

QLocale Tradutor::normalizarLocale(const QLocale &locale)
{
    const QString nome = locale.name();
    if (nome.startsWith(QLatin1String("en")))
        return QLocale(QStringLiteral("en_GB"));
    if (nome.startsWith(QLatin1String("es")))
        return QLocale(QStringLiteral("es_AR"));
    return QLocale(QStringLiteral("pt_BR"));
}
