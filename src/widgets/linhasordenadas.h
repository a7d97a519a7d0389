#pragma once

#include "comum/cargaemturnos.h"
#include "comum/ordemlocal.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QListWidget;
class QListWidgetItem;

// The rows of a list that sorts itself (its sorting on), laid in over turns of the event loop
// in the order it keeps them, without its own search for each row's place: the list compared
// the texts of some 16 pairs a row, each comparison collating both (50,000 rows cost 360 ms
// more than unsorted ones). The rows are told first, their collation keys made as they come;
// then sorted once and laid in with the list's sorting off, on again once the load is over or
// dropped, for the rows the operator moves into it afterwards.
class LinhasOrdenadas
{
public:
    // Makes the row of 'referencia' (the caller's own number for it) with its text.
    using FazerLinha = std::function<QListWidgetItem *(int referencia, const QString &texto)>;

    LinhasOrdenadas(QListWidget *lista, FazerLinha fazer);
    ~LinhasOrdenadas();
    Q_DISABLE_COPY_MOVE(LinhasOrdenadas)

    void reservar(int quantidade);
    void adicionar(const QString &texto, int referencia);

    // The stretches that sort the rows told and lay them in, after those that tell them.
    static QVector<CargaEmTurnos::Passo> assentar(const std::shared_ptr<LinhasOrdenadas> &linhas);

private:
    void assentarLinha(int n);

    QPointer<QListWidget> m_lista;
    FazerLinha m_fazer;
    // Let go once sorted, in a step of its own: 50,000 collation keys took 10-17 ms to free,
    // in the load's last turn beside its last rows.
    std::unique_ptr<ListaOrdemLocal> m_ordem = std::make_unique<ListaOrdemLocal>();
    QVector<QString> m_textos;
    QVector<int> m_referencias;
    QVector<int> m_indices;
};
