#pragma once

#include <QToolBar>

// A tool bar that reports every show and hide. A fixed tool bar refuses to be hidden and
// reports itself visible, so the menu action that tried to hide it is checked again.
class sToolBar : public QToolBar
{
    Q_OBJECT

public:
    sToolBar(const QString &titulo, QWidget *parent = nullptr, bool fixo = false);

    bool isFixo() const { return m_fixo; }

signals:
    void visible(bool visivel);

public slots:
    void setVisible(bool visivel) override;

private:
    bool m_fixo;
};
