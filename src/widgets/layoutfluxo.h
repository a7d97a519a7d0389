#pragma once

#include <QLayout>
#include <QList>

// Places its items side by side and starts a new line where the next one would pass the
// right edge, like words in a paragraph: an item is never split, so a picture and the text
// that names it, put in one item, stay together on whatever line they land.
class LayoutFluxo : public QLayout
{
    Q_OBJECT

public:
    explicit LayoutFluxo(QWidget *parent = nullptr);
    ~LayoutFluxo() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int indice) const override;
    QLayoutItem *takeAt(int indice) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int largura) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &area) override;

private:
    // Lays the items out within 'area' (only measuring when 'aplicar' is false) and returns
    // the height they take, margins included.
    int dispor(const QRect &area, bool aplicar) const;

    QList<QLayoutItem *> m_itens;
};
