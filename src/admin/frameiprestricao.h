#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRegExpValidator;

// One allowed IPv4 address of an access profile, with the buttons that add a row below the
// list and remove this one.
class FrameIpRestricao : public QFrame
{
    Q_OBJECT

public:
    explicit FrameIpRestricao(QWidget *parent = nullptr);
    ~FrameIpRestricao() override;

    // Whether the whole text is an address, not merely the start of one.
    bool isValido() const;

    QLabel *lblIp = nullptr;
    QLineEdit *lineEditIp = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnRem = nullptr;

signals:
    void removerIpRestricao(QWidget *linha);

private slots:
    void btnRemClicked();

private:
    QHBoxLayout *m_layout = nullptr;
    QRegExpValidator *m_validador = nullptr;
};
