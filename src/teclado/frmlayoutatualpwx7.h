#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace Ui {
class frmLayoutAtualPWX7;
}

// The PWX7 keyboard layout embarked in a vehicle, read-only: its name and one row per macro
// (key, macro number, text).
class frmLayoutAtualPWX7 : public QDialog
{
    Q_OBJECT

public:
    explicit frmLayoutAtualPWX7(QWidget *parent);
    ~frmLayoutAtualPWX7() override;

    void carregarDados(const QString &nome, const QList<uint32_t> &teclas,
                       const QList<uint32_t> &macros, const QStringList &textos);

private slots:
    void on_btnFechar_clicked();

private:
    std::unique_ptr<Ui::frmLayoutAtualPWX7> m_ui;
};
