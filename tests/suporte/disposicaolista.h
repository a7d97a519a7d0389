#pragma once

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QTest>

// Passes every call to the view's own delegate, counting the rows it is asked to measure.
class DelegadoQueConta : public QAbstractItemDelegate
{
public:
    explicit DelegadoQueConta(QAbstractItemDelegate *proprio)
        : m_proprio(proprio)
    {}

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao,
               const QModelIndex &indice) const override
    {
        m_proprio->paint(pintor, opcao, indice);
    }

    QSize sizeHint(const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        ++m_medidas;
        return m_proprio->sizeHint(opcao, indice);
    }

    int medidas() const { return m_medidas; }

private:
    QAbstractItemDelegate *m_proprio;
    mutable int m_medidas = 0;
};

// Whether a long list's rows are laid out without measuring each (Qt's measure of a row lays
// its text out; a list of rows one line high measures one). Counted rather than timed against
// the measure of every row, which a loaded machine can turn either way.
inline void verificarDisposicaoSemMedirCada(QAbstractItemView *lista, const QString &nome)
{
    QAbstractItemDelegate *proprio = lista->itemDelegate();
    DelegadoQueConta contador(proprio);
    lista->setItemDelegate(&contador);
    lista->doItemsLayout();
    lista->setItemDelegate(proprio);
    qInfo("%s: %d linhas dispostas medindo %d", qPrintable(nome), lista->model()->rowCount(),
          contador.medidas());
    QVERIFY2(contador.medidas() <= 2, qPrintable(QString::number(contador.medidas())));
}
