#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;
class QFontMetrics;

// Paints entries that end in a count in brackets, as the occurrence summaries list them
// ("Alarma: Puertas EN ESTADO ACTIVO (5)"): an entry wider than its view keeps its count in
// view and gives up the end of its description instead ("Alarma: Puertas EN EST… (5)"), the
// whole entry in its tool tip. The count is what the operator acts on; a view that scrolled
// sideways to show it hid it behind the scroll bar at every narrow width.
class DelegadoContagem : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    ~DelegadoContagem() override;

    // 'texto' as it shows in 'largura' pixels: whole where it fits, else its description
    // elided before the count; a text without a count is elided at its end.
    static QString textoNaLargura(const QString &texto, const QFontMetrics &metricas, int largura);
    // The text the entry at 'indice' shows in 'vista' as the view stands.
    QString textoMostrado(const QAbstractItemView *vista, const QModelIndex &indice) const;

    // As wide as the count alone: the view never scrolls sideways, and each entry is laid out
    // as wide as the view.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
