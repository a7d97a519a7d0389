#include "widgets/escritorhtml.h"

#include "widgets/limitadorhtml.h"
#include "widgets/vocabulariohtml.h"

using namespace vocabularioHtml;

void EscritorHtml::quebra()
{
    m_corrida = 0;
    m_desdeMarca = 0;
    m_marcas = 0;
    m_brancosDescartaveis = false;
}

void EscritorHtml::blocoNaMarca()
{
    m_corrida = m_desdeMarca;
    m_brancosDescartaveis = false;
}

bool EscritorHtml::escreveria(char32_t codigo) const
{
    return !m_esgotado && permitido(codigo)
           && !(m_marcas >= limitadorHtml::MARCAS_POR_CARACTERE && QChar::isMark(codigo));
}

bool EscritorHtml::acrescentar(char32_t codigo, QString &saida)
{
    if (m_esgotado || !permitido(codigo))
        return false;
    if (m_restantes < m_peso) {
        cortar(saida);
        return false;
    }
    const bool quebraAqui = limitadorHtml::quebraLinha(codigo);
    const auto categoria = QChar::category(codigo);
    if (categoria == QChar::Mark_NonSpacing || categoria == QChar::Mark_SpacingCombining
        || categoria == QChar::Mark_Enclosing) {
        if (m_marcas >= limitadorHtml::MARCAS_POR_CARACTERE)
            return false;
        ++m_marcas;
    } else if (quebraAqui) {
        if (!m_brancosDescartaveis)
            quebra();
    } else {
        m_brancosDescartaveis = false;
        if (m_corrida >= limitadorHtml::CORRIDA_MAXIMA) {
            acrescentarCodigo(saida, ESPACO_ZERO);
            m_corrida = 0;
            m_desdeMarca = 0;
        }
        ++m_corrida;
        ++m_desdeMarca;
        m_marcas = 0;
    }
    m_restantes -= m_peso;
    escrever(codigo, saida);
    return true;
}

void EscritorHtml::objeto(QString &saida)
{
    m_brancosDescartaveis = false;
    if (m_corrida >= limitadorHtml::CORRIDA_MAXIMA) {
        acrescentarCodigo(saida, ESPACO_ZERO);
        m_corrida = 0;
        m_desdeMarca = 0;
    }
    ++m_corrida;
    ++m_desdeMarca;
}

void EscritorHtml::cortar(QString &saida)
{
    if (m_esgotado)
        return;
    if (m_corrida >= limitadorHtml::CORRIDA_MAXIMA)
        acrescentarCodigo(saida, ESPACO_ZERO);
    acrescentarCodigo(saida, RETICENCIAS);
    m_esgotado = true;
}

bool EscritorHtml::permitido(char32_t codigo)
{
    if (codigo < 0x20)
        return codigo == '\t' || codigo == '\n' || codigo == '\r';
    return codigo != 0x7F && !(codigo >= 0xD800 && codigo <= 0xDFFF) && codigo != 0xFFFE
           && codigo != 0xFFFF && codigo <= 0x10FFFF;
}

void EscritorHtml::escrever(char32_t codigo, QString &saida) const
{
    if (m_html && codigo == '&')
        saida += QLatin1String("&amp;");
    else if (m_html && codigo == '<')
        saida += QLatin1String("&lt;");
    else if (m_html && codigo == '>')
        saida += QLatin1String("&gt;");
    else
        acrescentarCodigo(saida, codigo);
}
