/*
 * Implements the parts of the macro class that write to the log: the filling constructor and the
 * appending of fields.
 */
#include "dados/dadosmacrokb70.h"

#include "comum/sdebug.h"

dadosMacroKb70::dadosMacroKb70(uint32_t mttdoid, const QString &mttdnome,
                               const QString &mttdconteudo, const QString &mttdmacro,
                               uint8_t mttdinicial)
    : m_mttdoid(mttdoid)
    , m_mttdnome(mttdnome)
    , m_mttdconteudo(mttdconteudo)
    , m_mttdmacro(mttdmacro)
    , m_mttdinicial(mttdinicial)
{
    VELTO_LOG(SDebug::Metodos, "dadosMacroKb70::dadosMacroKb70(5)\n");
}

void dadosMacroKb70::insCampo(dadosMacroKb70Campo campo)
{
    VELTO_LOG(SDebug::Metodos, "dadosMacroKb70::insCampo()\n");
    // Fields keep the order of the calls, and a repeated field is stored again, since nothing is
    // compared here.
    m_campos.append(std::move(campo));
}
