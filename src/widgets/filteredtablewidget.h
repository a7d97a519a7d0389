#pragma once

#include <QList>
#include <QWidget>

class ColumnAlignedLayout;
class QLineEdit;
class QTableView;

// A row of filter line edits above a table, one per column, kept over their columns. It does
// no filtering: the owner keeps the edits in its own list (index = column, also in the edit's
// "INDICE" property) and filters whenever filtrarColunas() is emitted.
class FilteredTableWidget : public QWidget
{
    Q_OBJECT

public:
    FilteredTableWidget(QWidget *parent, QTableView *tabela, QWidget *areaFiltro,
                        QList<QLineEdit *> *filtros);

signals:
    void filtrarColunas();

public slots:
    void limparFiltros();
    void invalidateAlignedLayout();
    void realizarPesquisa();
    void limparCampo(const QString &texto);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void criarFiltros();
    QLineEdit *criarFiltro(int coluna);
    // The width a filter needs to show its placeholder whole, frame and margins included.
    static int larguraPlaceholder(const QLineEdit *filtro);
    // Widens each column narrower than its filter's placeholder, so that the row reads whole
    // in every language.
    void alargarColunas();

    ColumnAlignedLayout *m_layoutAlinhado = nullptr;
    QWidget *m_areaFiltro = nullptr;
    QTableView *m_tabela = nullptr;
    QList<QLineEdit *> *m_filtros = nullptr;
};
