#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One entry of the catalogue of conditions and actions (table atuador).
class dadosAtuador
{
public:
    dadosAtuador() = default;
    dadosAtuador(uint16_t atuoid, const QString &atudescricao, uint8_t atutipo,
                 uint8_t atutpequipamento)
        : m_atuoid(atuoid)
        , m_atudescricao(atudescricao)
        , m_atutipo(atutipo)
        , m_atutpequipamento(atutpequipamento)
    {}

    QString nomeClasse() const { return m_classe; }
    uint16_t getAtuoid() const { return m_atuoid; }
    QString getDescricao() const { return m_atudescricao; }
    // The group: the character code of a letter or sign.
    uint8_t getTipo() const { return m_atutipo; }
    // Bit mask of the device families the entry applies to.
    uint8_t getTpEquipamento() const { return m_atutpequipamento; }

private:
    QString m_classe = QStringLiteral("dadosAtuador");
    uint16_t m_atuoid = 0;
    QString m_atudescricao;
    uint8_t m_atutipo = 0;
    uint8_t m_atutpequipamento = 0;
};

Q_DECLARE_METATYPE(dadosAtuador)
