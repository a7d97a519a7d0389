/*
 * Swaps the application's translators for those of one language: the named ones left by the
 * previous call are removed, then the program's file and Qt's own are loaded as children of the
 * application.
 */
#include "sessao/tradutor.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// Names the translators this class installs, so that the next language finds them.
const QString NOME_TRADUTOR = QStringLiteral("tradutorIdioma");

void removerInstalados()
{
    const auto instalados = QCoreApplication::instance()->findChildren<QTranslator *>(
        NOME_TRADUTOR, Qt::FindDirectChildrenOnly);
    for (QTranslator *tradutor : instalados) {
        QCoreApplication::removeTranslator(tradutor);
        delete tradutor;
    }
}

bool carregarEInstalar(const QString &nome, const QString &diretorio)
{
    auto tradutor = std::make_unique<QTranslator>();
    if (!tradutor->load(nome, diretorio))
        return false;
    tradutor->setObjectName(NOME_TRADUTOR);
    tradutor->setParent(QCoreApplication::instance());
    // Ownership has already passed to the application through setParent(), so the unique_ptr lets
    // go.
    QCoreApplication::installTranslator(tradutor.release());
    return true;
}

} // namespace

bool Tradutor::instalar(const QLocale &locale) const
{
    removerInstalados();
    // Both files are tried before the results are joined, so a missing Qt translation still leaves
    // the program's installed, though the call returns false.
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
    // French or the C locale, for example, ends here.
    return QLocale(QStringLiteral("pt_BR"));
}
