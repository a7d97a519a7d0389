/*
 * Keeps one rule in memory as a value that is filled at construction and then only read or
 * assigned over as a whole. The texts are stored as the caller passes them, so the time zone stays
 * a string and no QTimeZone is built or checked here.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One alert rule (table evento).
class dadosEvento
{
public:
    // Gives id 0 and null strings, a state that exists until a filled object is assigned over it.
    dadosEvento() = default;
    dadosEvento(uint32_t eveoid, const QString &eveevento, const QString &eveacao,
                const QString &evelogin, uint8_t evetpequipamento, const QString &evetimezone)
        : m_eveoid(eveoid)
        , m_eveevento(eveevento)
        , m_eveacao(eveacao)
        , m_evelogin(evelogin)
        , m_evetpequipamento(evetpequipamento)
        , m_evetimezone(evetimezone)
    {}

    QString nomeClasse() const { return m_classe; }
    uint32_t getEveoid() const { return m_eveoid; }
    QString getEvento() const { return m_eveevento; }
    QString getAcao() const { return m_eveacao; }
    QString getLogin() const { return m_evelogin; }
    uint8_t getTpEquipamento() const { return m_evetpequipamento; }
    QString getTimezone() const { return m_evetimezone; }

private:
    QString m_classe = QStringLiteral("dadosEvento");
    uint32_t m_eveoid = 0;
    QString m_eveevento;
    QString m_eveacao;
    QString m_evelogin;
    uint8_t m_evetpequipamento = 0;
    QString m_evetimezone;
};

Q_DECLARE_METATYPE(dadosEvento)
