/*
 * Pairs the id of a sequence with its name, as a value set at construction; the macros that make
 * up the sequence are not held here.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// A KB70 macro sequence (table sequenciamento_macros).
class dadosSequenciaMacroKb70
{
public:
    // Leaves id 0 and a null name.
    dadosSequenciaMacroKb70() = default;
    dadosSequenciaMacroKb70(uint32_t sqmoid, const QString &sqmnome)
        : m_sqmoid(sqmoid)
        , m_sqmnome(sqmnome)
    {}

    QString nomeClasse() const { return m_classe; }
    uint32_t getSqmoid() const { return m_sqmoid; }
    QString getNome() const { return m_sqmnome; }

private:
    QString m_classe = QStringLiteral("dadosSequenciaMacroKb70");
    uint32_t m_sqmoid = 0;
    QString m_sqmnome;
};

Q_DECLARE_METATYPE(dadosSequenciaMacroKb70)
