#pragma once

#include <QComboBox>

// A combo box whose tool tip can be set by a signal: connected to its own activated text,
// the tool tip shows the whole chosen entry even when the box is narrower.
class sComboEvento : public QComboBox
{
    Q_OBJECT

public:
    explicit sComboEvento(QWidget *parent = nullptr);

public slots:
    void setToolTip(const QString &texto);
};
