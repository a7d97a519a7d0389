#pragma once

#include <QCollator>
#include <QHash>
#include <QString>
#include <QVector>

#include <vector>

// The order of QString::localeAwareCompare, the order a table widget sorts its texts in, for
// many texts at once: one collation key per distinct text, made once, where the comparison
// itself collates both texts of every pair it compares. Texts can be added a few at a time
// (a long list over several turns of the event loop); texts the order holds equal share a place.
class OrdemLocal
{
public:
    OrdemLocal();

    // The text's number among the distinct texts added so far.
    int adicionar(const QString &texto);
    // The place in the order of each distinct text, by its number.
    QVector<int> posicoes() const;

private:
    QCollator m_colacao;
    QHash<QString, int> m_numeros;
    std::vector<QCollatorSortKey> m_chaves;
};

// Each text's place in that order.
QVector<int> posicoesOrdemLocal(const QVector<QString> &textos);
