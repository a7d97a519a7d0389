/*
 * Offers a list in which several entries can be marked and hands back the marked items, whose ids
 * the caller reads from the user role.
 */
#include "pontos/frmselecaolistwidget.h"

#include "comum/sdebug.h"

frmSelecaoListWidget::frmSelecaoListWidget(QWidget *parent)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    lstwLista->setSelectionMode(QAbstractItemView::MultiSelection);
    lstwLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void frmSelecaoListWidget::preencherLista(const QStringList &nomes, const QList<uint32_t> &ids,
                                          const QString &titulo)
{
    setWindowTitle(titulo);
    lblNome->setText(titulo + QLatin1Char(':'));
    lstwLista->clear();
    const int n = std::min(nomes.size(), ids.size());
    for (int i = 0; i < n; ++i) {
        auto *item = new QListWidgetItem(nomes.at(i));
        item->setData(Qt::UserRole, QVariant::fromValue<uint>(ids.at(i)));
        lstwLista->addItem(item);
    }
}

// The list still owns the returned items: the next preencherLista deletes them through clear, so
// their names and ids have to be read before that and before the dialog is destroyed.
QList<QListWidgetItem *> frmSelecaoListWidget::getItensSelecionados() const
{
    return lstwLista->selectedItems();
}

#include "moc_frmselecaolistwidget.cpp"
