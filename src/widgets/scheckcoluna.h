#pragma once

#include <QCheckBox>
#include <QMetaType>

// The check box of one grid column in the column chooser. Its state change names the box
// itself, so one receiver can serve every column.
class sCheckColuna : public QCheckBox
{
    Q_OBJECT

public:
    explicit sCheckColuna(const QString &texto, QWidget *parent = nullptr);

signals:
    void statusAlterado(sCheckColuna *item, int estado);

public slots:
    void alterado(int estado);
};

Q_DECLARE_METATYPE(sCheckColuna *)
