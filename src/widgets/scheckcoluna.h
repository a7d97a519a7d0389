#pragma once

#include <QCheckBox>
#include <QMetaType>

// The check box of one grid column in the column chooser. Its state change names the box
// itself, so one receiver can serve every column. Narrower than its name, it shows the name
// elided and the whole name in its tool tip, so a narrow chooser stays readable without
// scrolling sideways.
class sCheckColuna : public QCheckBox
{
    Q_OBJECT

public:
    explicit sCheckColuna(const QString &texto, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

signals:
    void statusAlterado(sCheckColuna *item, int estado);

public slots:
    void alterado(int estado);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    bool cortado() const { return width() < sizeHint().width(); }
};

Q_DECLARE_METATYPE(sCheckColuna *)
