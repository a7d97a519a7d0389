#pragma once

#include <QDockWidget>

// A dock window that reports every show and hide, also by its own close button, so the
// menu action that toggles it can stay in step.
class sDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit sDockWidget(const QString &titulo, QWidget *parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void visible(bool visivel);

public slots:
    void setVisible(bool visivel) override;
};
