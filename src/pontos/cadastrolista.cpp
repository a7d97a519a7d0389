/*
 * Builds a list dialog and works on its rows. montar() installs the layout and hands back an empty
 * column, which botao() then fills from top to bottom; the other functions hide, read or select
 * the rows of the list they are given. No state is kept between calls.
 */
#include "pontos/cadastrolista.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cadastroLista {

QVBoxLayout *montar(QDialog *dialogo, const QString &rotuloLista, const QString &rotuloFiltro,
                    QLineEdit *filtro, QListWidget *lista)
{
    // Adds to the flags already set. Qt hides a visible window when its flags change, so this
    // belongs before the dialog is shown.
    dialogo->setWindowFlags(dialogo->windowFlags() | Qt::WindowMinimizeButtonHint
                            | Qt::WindowMaximizeButtonHint);
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(rotuloLista, dialogo));
    esquerda->addWidget(new QLabel(rotuloFiltro, dialogo));
    esquerda->addWidget(filtro);
    esquerda->addWidget(lista);
    auto *direita = new QVBoxLayout;
    auto *linha = new QHBoxLayout;
    linha->addLayout(esquerda);
    linha->addLayout(direita);
    auto *principal = new QVBoxLayout(dialogo);
    principal->addLayout(linha);
    return direita;
}

QPushButton *botao(QDialog *dialogo, QVBoxLayout *coluna, const char *nome, const QString &texto,
                   const QString &icone)
{
    auto *b = new QPushButton(texto, dialogo);
    b->setObjectName(QLatin1String(nome));
    if (!icone.isEmpty())
        b->setIcon(QIcon(icone));
    coluna->addWidget(b);
    return b;
}

void filtrar(QListWidget *lista, const QString &filtro)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem *item = lista->item(i);
        // Set both ways, so a shorter filter brings back rows hidden by a longer one.
        item->setHidden(!item->text().contains(filtro, Qt::CaseInsensitive));
    }
}

QList<uint32_t> idsSelecionados(const QListWidget *lista)
{
    QList<uint32_t> ids;
    for (const QListWidgetItem *item : lista->selectedItems())
        ids.append(item->data(Qt::UserRole).toUInt());
    return ids;
}

// One range, told the view once: selected one by one, each row added a range the view walked
// again at the next, and 50,000 rows took minutes.
void selecionarTodos(QListWidget *lista)
{
    // With no rows the last index would be row -1, which is not a valid end for the range.
    if (lista->count() == 0)
        return;
    const QAbstractItemModel *modelo = lista->model();
    lista->selectionModel()->select(
        QItemSelection(modelo->index(0, 0), modelo->index(lista->count() - 1, 0)),
        QItemSelectionModel::Select);
}

} // namespace cadastroLista
