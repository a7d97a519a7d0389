#include "admin/qdtable.h"

QDTable::QDTable(QWidget *parent)
    : QTableWidget(parent)
{}

void QDTable::selectAll()
{
    // Flipped before acting and never reset, so a refill of the table does not restart it.
    const bool limpar = m_selecionados;
    m_selecionados = !m_selecionados;
    if (limpar)
        clearSelection();
    else
        QTableWidget::selectAll();
}

#include "moc_qdtable.cpp"
