/*
 * Keeps the texts, the callers' numbers and the sort keys in step, all by order of arrival.
 * Sorting yields only indexes into them, and each row is made from its index when its turn comes.
 * The steps share ownership of the object, so it lives at least as long as they do.
 */
#include "widgets/linhasordenadas.h"

#include <QListWidget>

#include <utility>

LinhasOrdenadas::LinhasOrdenadas(QListWidget *lista, FazerLinha fazer)
    : m_lista(lista)
    , m_fazer(std::move(fazer))
{}

LinhasOrdenadas::~LinhasOrdenadas()
{
    if (m_lista)
        m_lista->setSortingEnabled(true);
}

void LinhasOrdenadas::reservar(int quantidade)
{
    m_ordem->reservar(quantidade);
    m_textos.reserve(quantidade);
    m_referencias.reserve(quantidade);
}

void LinhasOrdenadas::adicionar(const QString &texto, int referencia)
{
    m_ordem->adicionar(texto);
    m_textos.append(texto);
    m_referencias.append(referencia);
}

void LinhasOrdenadas::assentarLinha(int n)
{
    const int i = m_indices.at(n);
    if (m_lista)
        m_lista->addItem(m_fazer(m_referencias.at(i), m_textos.at(i)));
}

QVector<CargaEmTurnos::Passo> LinhasOrdenadas::assentar(
    const std::shared_ptr<LinhasOrdenadas> &linhas)
{
    return {CargaEmTurnos::deUmaVez([linhas] {
                linhas->m_indices
                    = linhas->m_ordem->indicesOrdenados(ListaOrdemLocal::Empates::UltimoPrimeiro);
                // Off before the first row goes in; otherwise the list would search for each one's
                // place.
                if (linhas->m_lista)
                    linhas->m_lista->setSortingEnabled(false);
            }),
            CargaEmTurnos::deUmaVez([linhas] { linhas->m_ordem.reset(); }),
            CargaEmTurnos::porItens([linhas] { return linhas->m_indices.size(); },
                                    [linhas](int n) { linhas->assentarLinha(n); })};
}
