#pragma once

#include <QLocale>
#include <QString>

// Installs the program's and Qt's translations for a locale.
class Tradutor
{
public:
    Tradutor() = default;
    Tradutor(const QString &diretorio, const QString &prefixo)
        : m_diretorio(diretorio)
        , m_prefixo(prefixo)
    {}

    // True only when both the program's and Qt's translation loaded. The translators of the
    // language installed before are removed first: a language Qt has no file for (English)
    // would otherwise keep showing Qt's own texts in the previous one.
    bool instalar(const QLocale &locale) const;

    // Maps any locale onto one of the three the program is translated into.
    static QLocale normalizarLocale(const QLocale &locale);

private:
    QString m_diretorio;
    QString m_prefixo;
};
