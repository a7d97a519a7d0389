#include "comum/textoscompartilhados.h"

QString TextosCompartilhados::compartilhar(const QString &texto)
{
    if (m_desistiu || texto.isEmpty())
        return texto;
    // Rows one after the other often hold the same text (a fleet's town, a state word, a
    // constant of the writer's): the last text kept answers them with a comparison, not a
    // hash of the text and a search of the table.
    if (texto == m_ultimo) {
        ++m_repetidos;
        return m_ultimo;
    }
    ++m_buscas;
    const auto achado = m_textos.constFind(texto);
    if (achado != m_textos.constEnd()) {
        ++m_repetidos;
        m_ultimo = *achado;
        return m_ultimo;
    }
    if (m_textos.size() < LIMITE) {
        ++m_novos;
        m_ultimo = *m_textos.insert(texto);
    } else if (m_repetidos < m_novos) {
        // A full table that mostly took new texts keeps its copies alive for nothing.
        m_textos = QSet<QString>();
        m_ultimo = QString();
        m_desistiu = true;
    }
    // A full table of repeated texts keeps sharing those it has and takes no more.
    return texto;
}

void TextosCompartilhados::limpar()
{
    m_textos = QSet<QString>();
    m_ultimo = QString();
    m_buscas = 0;
    m_repetidos = 0;
    m_novos = 0;
    m_desistiu = false;
}
