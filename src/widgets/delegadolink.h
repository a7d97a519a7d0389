#pragma once

#include <QStyledItemDelegate>

// Paints a cell as a link and reports a click on it, so that a list of thousands of links
// costs no widget per row. The link's text and address are read from the row's cell in
// `colunaDados`, under the roles given; a row without an address is painted as usual.
class DelegadoLink : public QStyledItemDelegate
{
    Q_OBJECT

public:
    DelegadoLink(int colunaDados, int papelTexto, int papelEndereco, QObject *parent = nullptr);
    ~DelegadoLink() override;

    // The address of the link painted in the cell, empty where there is none, and its text,
    // painted as it is.
    QString endereco(const QModelIndex &index) const;
    QString texto(const QModelIndex &index) const;

signals:
    void linkAtivado(const QString &endereco);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    const int m_colunaDados;
    const int m_papelTexto;
    const int m_papelEndereco;
};
