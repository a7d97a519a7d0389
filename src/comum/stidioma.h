#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

// One row of the server's language list. Id 1 means "follow the operating system".
class stIdioma
{
public:
    static constexpr uint16_t ID_SISTEMA = 1;

    stIdioma() = default;
    stIdioma(uint16_t id, const QString &locale, const QString &nome)
        : m_id(id)
        , m_locale(locale)
        , m_nome(nome)
    {}

    void setId(uint16_t id) { m_id = id; }
    void setLocale(const QString &locale) { m_locale = locale; }
    void setNome(const QString &nome) { m_nome = nome; }
    uint16_t getId() const { return m_id; }
    // The row that stands for the operating system's own language.
    bool segueSistema() const { return m_id == ID_SISTEMA; }
    QString getLocale() const { return m_locale; }
    QString getNome() const { return m_nome; }

    // The id sent to the server: id 1 (the operating system's) is resolved from the language
    // the session runs in, the application's default locale, which start-up set from the
    // system's.
    uint16_t getIdServidor(const QLocale &sessao = QLocale()) const;

private:
    uint16_t m_id = 0;
    QString m_locale;
    QString m_nome;
};
