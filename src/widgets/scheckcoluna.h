#pragma once

#include <QCheckBox>
#include <QMetaType>

// The check box of one grid column in the column chooser. Its state change names the box
// itself, so one receiver can serve every column. Narrower than its name, it shows the name on
// two lines, broken at a space, and taller by a line; narrower than that, the name elided and
// whole in its tool tip, so a narrow chooser stays readable without scrolling sideways.
class sCheckColuna : public QCheckBox
{
    Q_OBJECT

public:
    explicit sCheckColuna(const QString &texto, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largura) const override;
    // The name as the box shows it at that width: whole on one line or two, or elided.
    QString textoVisto(int largura) const;

signals:
    void statusAlterado(sCheckColuna *item, int estado);

public slots:
    void alterado(int estado);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    // The room the name has beside the box in a box of that width.
    int espacoDoNome(int largura) const;
};

Q_DECLARE_METATYPE(sCheckColuna *)
