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

    // True only when both the program's and Qt's translation loaded. Translators that load
    // stay installed for the rest of the process (the newest is searched first).
    bool instalar(const QLocale &locale) const;

    // Maps any locale onto one of the three the program is translated into.
    static QLocale normalizarLocale(const QLocale &locale);

private:
    QString m_diretorio;
    QString m_prefixo;
};
