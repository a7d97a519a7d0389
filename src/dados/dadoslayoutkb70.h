#pragma once

#include "dados/dadoslayoutkb70menu.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

// A KB70 keyboard layout with its button entries (table layout_teclado_kb70).
class dadosLayoutKb70
{
public:
    dadosLayoutKb70() = default;
    dadosLayoutKb70(uint32_t lttdoid, const QString &lttdnome, uint8_t lttdtravado)
        : m_lttdoid(lttdoid)
        , m_lttdnome(lttdnome)
        , m_lttdtravado(lttdtravado)
    {}

    // Appends a copy of the entry at the end of the list.
    void insMenu(dadosLayoutKb70Menu menu) { m_menus.append(std::move(menu)); }

    QString nomeClasse() const { return m_classe; }
    uint32_t getLttdoid() const { return m_lttdoid; }
    QString getNome() const { return m_lttdnome; }
    uint8_t getTravado() const { return m_lttdtravado; }
    QList<dadosLayoutKb70Menu> getMenus() const { return m_menus; }

private:
    QString m_classe = QStringLiteral("dadosLayoutKb70");
    uint32_t m_lttdoid = 0;
    QString m_lttdnome;
    uint8_t m_lttdtravado = 0;
    QList<dadosLayoutKb70Menu> m_menus;
};

Q_DECLARE_METATYPE(dadosLayoutKb70)
