#pragma once

#include "comum/stausencia.h"

#include <QMap>
#include <QString>
#include <QTableWidget>

// A read-only cell carrying its row (or another number) as user data.
inline QTableWidgetItem *celulaPonto(const QString &texto, int dado)
{
    auto *item = new QTableWidgetItem(texto);
    item->setData(Qt::UserRole, dado);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The absences in answer order, one row each; the last column's cell carries the absence's id
// when `idNaUltimaColuna`, else its row like the others. Each row's absence goes into `mapa`.
inline void preencherAusencias(QTableWidget *tabela, const QList<stAusencia> &lista,
                               QMap<int32_t, stAusencia> *mapa, bool idNaUltimaColuna)
{
    tabela->clearContents();
    tabela->setRowCount(0);
    mapa->clear();
    for (int r = 0; r < lista.size(); ++r) {
        const stAusencia &a = lista.at(r);
        tabela->insertRow(r);
        tabela->setItem(r, 0, celulaPonto(a.justificativa, r));
        tabela->setItem(r, 1, celulaPonto(a.dataInicial.toString(QStringLiteral("dd/MM/yyyy")), r));
        tabela->setItem(r, 2,
                        celulaPonto(a.dataFinal.toString(QStringLiteral("dd/MM/yyyy")),
                                    idNaUltimaColuna ? a.id : r));
        mapa->insert(r, a);
    }
}
