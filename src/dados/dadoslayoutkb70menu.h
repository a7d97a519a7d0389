/*
 * Holds one entry that dadosLayoutKb70 collects in its list through insMenu(). Each entry also
 * carries the id of its layout, but neither class compares the two, so the code that fills them
 * has to keep them matched.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One button entry of a KB70 keyboard layout (table layout_macro_kb70).
class dadosLayoutKb70Menu
{
public:
    dadosLayoutKb70Menu() = default;
    // Stores tipo as given: an explicit 0 stays 0 and does not turn into the 2 of a default-built
    // entry.
    dadosLayoutKb70Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, const QString &lttmnome,
                        uint8_t lttmpos, uint32_t lttmmttdoidprox, uint16_t atalho, uint8_t tipo,
                        uint32_t prox_default, uint8_t enviar)
        : m_lttmlttdoid(lttmlttdoid)
        , m_lttmmttdoid(lttmmttdoid)
        , m_lttmnome(lttmnome)
        , m_lttmpos(lttmpos)
        , m_lttmmttdoidprox(lttmmttdoidprox)
        , m_atalho(atalho)
        , m_tipo(tipo)
        , m_prox_default(prox_default)
        , m_enviar(enviar)
    {}
    // Declaring the copy operations stops the compiler from adding move operations, so the
    // std::move in dadosLayoutKb70::insMenu() ends up here as a copy. It stays cheap because
    // QString shares its text between copies.
    dadosLayoutKb70Menu(const dadosLayoutKb70Menu &) = default;
    dadosLayoutKb70Menu &operator=(const dadosLayoutKb70Menu &) = default;

    QString nomeClasse() const { return m_classe; }
    uint32_t getLttdoid() const { return m_lttmlttdoid; }
    uint32_t getMttdoid() const { return m_lttmmttdoid; }
    QString getNome() const { return m_lttmnome; }
    uint8_t getPos() const { return m_lttmpos; }
    uint32_t getMttdoidProx() const { return m_lttmmttdoidprox; }
    uint16_t getAtalho() const { return m_atalho; }
    uint8_t getTipo() const { return m_tipo; }
    uint32_t getProxDefault() const { return m_prox_default; }
    uint8_t getEnviar() const { return m_enviar; }

private:
    QString m_classe = QStringLiteral("dadosLayoutKb70Menu");
    uint32_t m_lttmlttdoid = 0;
    uint32_t m_lttmmttdoid = 0;
    QString m_lttmnome;
    uint8_t m_lttmpos = 0;
    uint32_t m_lttmmttdoidprox = 0;
    uint16_t m_atalho = 0;
    // An entry that nobody typed is a plain button (type 2).
    uint8_t m_tipo = 2;
    uint32_t m_prox_default = 0;
    uint8_t m_enviar = 0;
};

Q_DECLARE_METATYPE(dadosLayoutKb70Menu)
