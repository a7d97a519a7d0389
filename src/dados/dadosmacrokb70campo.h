/*
 * Describes one field as a set of numbers that dadosMacroKb70 stores in its list. The values are
 * kept as passed, and the macro id in each field is not compared with the macro that receives it.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One field of a KB70 terminal macro (table detalhe_macro_teclado_kb70).
class dadosMacroKb70Campo
{
public:
    dadosMacroKb70Campo() = default;
    // All the arguments are integers that convert into one another, so the compiler does not catch
    // a wrong order. The type and the column are 16 bits wide, while the function and the required
    // flag must fit in 0 to 255.
    dadosMacroKb70Campo(uint32_t dttdoid, uint32_t dttdmttdoid, uint16_t dttdtipo,
                        uint8_t dttdfuncao, uint16_t dttdcoluna, uint8_t dttdobrigatorio)
        : m_dttdoid(dttdoid)
        , m_dttdmttdoid(dttdmttdoid)
        , m_dttdtipo(dttdtipo)
        , m_dttdfuncao(dttdfuncao)
        , m_dttdcoluna(dttdcoluna)
        , m_dttdobrigatorio(dttdobrigatorio)
    {}
    // With the copy declared, no move operation is generated, so insCampo() copies the field even
    // through std::move.
    dadosMacroKb70Campo(const dadosMacroKb70Campo &) = default;
    dadosMacroKb70Campo &operator=(const dadosMacroKb70Campo &) = default;

    QString nomeClasse() const { return m_classe; }
    uint32_t getDttdoid() const { return m_dttdoid; }
    uint32_t getMttdoid() const { return m_dttdmttdoid; }
    uint16_t getTipo() const { return m_dttdtipo; }
    uint8_t getFuncao() const { return m_dttdfuncao; }
    uint16_t getColuna() const { return m_dttdcoluna; }
    uint8_t getObrigatorio() const { return m_dttdobrigatorio; }

private:
    QString m_classe = QStringLiteral("dadosMacroKb70Campo");
    uint32_t m_dttdoid = 0;
    uint32_t m_dttdmttdoid = 0;
    uint16_t m_dttdtipo = 0;
    uint8_t m_dttdfuncao = 0;
    uint16_t m_dttdcoluna = 0;
    uint8_t m_dttdobrigatorio = 0;
};

Q_DECLARE_METATYPE(dadosMacroKb70Campo)
