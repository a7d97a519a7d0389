#include "monitor/textoscompartilhados.h"

QString TextosCompartilhados::compartilhar(const QString &texto)
{
    if (m_desistiu || texto.isEmpty())
        return texto;
    const auto achado = m_textos.constFind(texto);
    if (achado != m_textos.constEnd()) {
        ++m_repetidos;
        return *achado;
    }
    if (m_textos.size() < LIMITE) {
        ++m_novos;
        m_textos.insert(texto);
    } else if (m_repetidos < m_novos) {
        // A full table that mostly took new texts keeps its copies alive for nothing.
        m_textos = QSet<QString>();
        m_desistiu = true;
    }
    // A full table of repeated texts keeps sharing those it has and takes no more.
    return texto;
}

void TextosCompartilhados::limpar()
{
    m_textos = QSet<QString>();
    m_repetidos = 0;
    m_novos = 0;
    m_desistiu = false;
}
