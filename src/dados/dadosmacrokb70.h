/*
 * Groups a macro with the fields that belong to it. The macro is built first with its own columns,
 * then insCampo() is called once for each field, and getCampos() returns them in that order.
 */
#pragma once

#include "dados/dadosmacrokb70campo.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

// A KB70 terminal macro with its fields (table macro_teclado_kb70).
class dadosMacroKb70
{
public:
    // Starts with id 0 and no fields and, unlike the other constructor, logs nothing.
    dadosMacroKb70() = default;
    dadosMacroKb70(uint32_t mttdoid, const QString &mttdnome, const QString &mttdconteudo,
                   const QString &mttdmacro, uint8_t mttdinicial);

    // Appends a copy of the field at the end of the list.
    void insCampo(dadosMacroKb70Campo campo);

    QString nomeClasse() const { return m_classe; }
    uint32_t getMttdoid() const { return m_mttdoid; }
    QString getNome() const { return m_mttdnome; }
    QString getConteudo() const { return m_mttdconteudo; }
    QString getMacro() const { return m_mttdmacro; }
    uint8_t getInicial() const { return m_mttdinicial; }
    // Returns a list that shares its data until one side changes, so editing the result leaves the
    // macro as it was.
    QList<dadosMacroKb70Campo> getCampos() const { return m_campos; }

private:
    QString m_classe = QStringLiteral("dadosMacroKb70");
    uint32_t m_mttdoid = 0;
    QString m_mttdnome;
    QString m_mttdconteudo;
    QString m_mttdmacro;
    uint8_t m_mttdinicial = 0;
    QList<dadosMacroKb70Campo> m_campos;
};

Q_DECLARE_METATYPE(dadosMacroKb70)
